/*
 * Two dialogs are filled from the running system and the running program. The system information
 * is compared with a fresh reading, since its rows depend on the machine. The window list is tried
 * on a main window with two child windows, one minimised, and then with nothing to list.
 */
#include "ui/qt/system_info_dialogs.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QMdiArea>
#include <QTabWidget>
#include <QTableWidget>

#include "qt_fixture.h"
#include "ui/qt/sdi_main.h"

namespace quarel::ui {
namespace {

class SystemInfoDialogs : public testutil::WindowTest {};

TEST_F(SystemInfoDialogs, SystemInformationShowsBothPages) {
  TfSysInfo window;
  window.Fill(SystemInfoRows(SystemFacts::Read(96)), ReadMountRows());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Systeminformation"));
  EXPECT_EQ(window.Pages()->tabText(0), QStringLiteral("&Program/system"));
  EXPECT_EQ(window.Pages()->tabText(1), QStringLiteral("&Disk status"));
  ASSERT_EQ(window.ProgramGrid()->rowCount(), static_cast<int>(SystemInfoRows(SystemFacts::Read(96)).size()));
  EXPECT_EQ(window.ProgramGrid()->item(1, 0)->text(), QStringLiteral("Programsti"));
  // The root file system is always mounted.
  bool root = false;
  // The order of the mounts varies between machines, so every row is searched; once found, root
  // stays true.
  for (int r = 0; r < window.DiskGrid()->rowCount(); ++r) root = root || window.DiskGrid()->item(r, 0)->text() == "/";
  EXPECT_TRUE(root);
  // Smaller than the window allows: Qt holds a resize to the minimum size, which leaves 578 by
  // 365.
  window.resize(400, 200);
  EXPECT_EQ(window.width(), 578);
  EXPECT_EQ(window.height(), 365);
  window.show();
  SaveShot(window, QStringLiteral("system_info_1"));
  window.Pages()->setCurrentIndex(1);
  SaveShot(window, QStringLiteral("system_info_2"));
}

TEST_F(SystemInfoDialogs, WindowListBringsAMinimisedChildBackInItsNormalSize) {
  TfKWSDI main;
  Activate(main);
  QMdiSubWindow* first = main.Area()->addSubWindow(new QWidget);
  first->setWindowTitle(QStringLiteral("Lønindkomst"));
  first->show();
  QMdiSubWindow* second = main.Area()->addSubWindow(new QWidget);
  second->setWindowTitle(QStringLiteral("Aktieindkomst"));
  second->show();
  main.Area()->setActiveSubWindow(second);
  first->showMinimized();
  // Minimising a child can move the activation, so the second is made active again. The first is
  // then both minimised and behind it.
  main.Area()->setActiveSubWindow(second);

  TfWinList list;
  list.FillFromProgram(true);
  // The program may have other windows open, so only a lower bound is asked for; the rows read
  // below need these two.
  ASSERT_GE(list.List()->count(), 2);
  EXPECT_EQ(list.List()->item(0)->text(), QStringLiteral("Aktieindkomst"));
  // The window behind the active one is offered.
  EXPECT_EQ(list.List()->currentRow(), 1);
  EXPECT_EQ(list.List()->item(1)->text(), QStringLiteral("Lønindkomst"));
  // The preselected row is confirmed untouched, so a plain OK switches to the previous window and
  // also restores it from its minimised state.
  list.KWOk1Click();
  EXPECT_FALSE(first->isMinimized());
  EXPECT_EQ(main.Area()->activeSubWindow(), first);
  EXPECT_EQ(list.result(), QDialog::Accepted);

  TfWinList empty;
  empty.Fill(ArrangeWindowList({}, true));
  // -1 is Qt's value for no current row; OK must cope with it and still close as accepted.
  EXPECT_EQ(empty.List()->currentRow(), -1);
  empty.KWOk1Click();
  EXPECT_EQ(empty.result(), QDialog::Accepted);

  list.setWindowTitle(QStringLiteral("Aktive vinduer"));
  list.resize(350, 240);
  list.show();
  SaveShot(list, QStringLiteral("window_list"));
}

}  // namespace
}  // namespace quarel::ui
