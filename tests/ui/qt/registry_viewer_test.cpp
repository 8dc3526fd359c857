/*
 * The registry viewer is tried both as a bare window and as a modal dialog. The first test writes
 * known values and hands the tree to the window directly. The second goes through Execute, with a
 * timer playing the user, and opens the dialog twice to see the splitter position carried over in
 * the registry.
 */
#include "ui/qt/registry_viewer.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

#include "base/sys_regi.h"
#include "qt_fixture.h"

namespace quarel::ui {
namespace {

class RegistryViewerWindow : public testutil::WindowTest {};

TEST_F(RegistryViewerWindow, ShowsTheChosenKeysValuesWithTips) {
  const std::string key = "Software\\Quarel Dataform\\QVProg";
  platform::registryWriteValue(platform::RegistryRoot::CurrentUser, key, "Datasti",
                               platform::RegistryValue::ofString("/home/revisor/Quarel/Data"));
  // This value lies one key deeper, so it must be missing from the parent's table and appear only
  // when the subkey is chosen.
  platform::registryWriteValue(platform::RegistryRoot::CurrentUser, key + "\\Vinduer", "Left",
                               platform::RegistryValue::ofInteger(120));
  TfRegDBInfo window;
  window.BuildTreeView(BuildRegDBTree(ExpandRegDBKeys(TaxModuleRegDBKeys()), "QVProg"), RegDBSortType::None);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Informationer fra registreringsdatabase"));
  ASSERT_EQ(window.Tree()->topLevelItemCount(), 1);
  EXPECT_EQ(window.Tree()->topLevelItem(0)->text(0), QStringLiteral("Quarel Dataform (HKEY_CURRENT_USER)"));
  EXPECT_EQ(window.Tree()->currentItem()->text(0), QStringLiteral("QVProg"));
  ASSERT_EQ(window.Values()->rowCount(), 1);
  EXPECT_EQ(window.Values()->item(0, 1)->text(), QStringLiteral("/home/revisor/Quarel/Data"));
  EXPECT_EQ(window.Values()->item(0, 0)->toolTip(),
            QString::fromUtf8("Navn: Datasti\nVærdi: /home/revisor/Quarel/Data"));
  // Changing the current item refills the table; the integer 120 is shown as plain digits.
  window.Tree()->setCurrentItem(window.Tree()->currentItem()->child(0));
  ASSERT_EQ(window.Values()->rowCount(), 1);
  EXPECT_EQ(window.Values()->item(0, 1)->text(), QStringLiteral("120"));
  window.show();
  window.Tree()->expandAll();
  SaveShot(window, QStringLiteral("registry_viewer"));
}

TEST_F(RegistryViewerWindow, EmptyViewerSaysSoAndTheSplitterIsKept) {
  TRegDBInfo info;
  info.RegDBKeys = TaxModuleRegDBKeys();
  int width = 0;
  // Queued before Execute, which returns only when the dialog closes; the timer fires inside the
  // dialog's own event loop.
  QTimer::singleShot(0, [&] {
    auto* window = qobject_cast<TfRegDBInfo*>(QApplication::activeModalWidget());
    ASSERT_NE(window, nullptr);
    // This test has written no registry values, so the notice stands in place of the tree.
    EXPECT_TRUE(window->Empty()->isVisible());
    EXPECT_FALSE(window->Tree()->isVisible());
    width = window->Splitter()->sizes().value(0);
    const QList<int> sizes = window->Splitter()->sizes();
    // The total width is kept, so Qt has no reason to rescale the panes: 300 and 300 would become
    // 150 and 450.
    window->Splitter()->setSizes({150, sizes.value(0) + sizes.value(1) - 150});
    SaveShot(*window, QStringLiteral("registry_viewer_empty"));
    window->accept();
  });
  EXPECT_TRUE(info.Execute());
  // Half the window when nothing was stored.
  EXPECT_EQ(width, 300);
  // The fallback is 0, so 150 can only come from a stored position.
  EXPECT_EQ(base::ReadIntFromRegDB(0, base::GetAppRegKey("RegDBInfo"), "SplitterPosition", 0), 150);
  QTimer::singleShot(0, [&] {
    auto* window = qobject_cast<TfRegDBInfo*>(QApplication::activeModalWidget());
    ASSERT_NE(window, nullptr);
    width = window->Splitter()->sizes().value(0);
    // Rejecting makes Execute return false, yet the stored width was already applied on opening.
    window->reject();
  });
  EXPECT_FALSE(info.Execute());
  EXPECT_EQ(width, 150);
}

}  // namespace
}  // namespace quarel::ui
