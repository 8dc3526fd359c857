/*
 * Drives the online menu and its search dialog against settings and links the tests write
 * themselves. The first test sets up the ini values and the link file, starts the menu on an
 * existing help menu, and compares the entries of both menus. The second fills in the search
 * dialog, reads the choice back, and then searches without a portal.
 */
#include "ui/qt/online/online_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <filesystem>

#include "base/sys_ini.h"
#include "support/temp_dir.h"
#include "ui/qt/qt_fixture.h"

namespace quarel::ui {
namespace {

class OnlineMenuTest : public testutil::WindowTest {};

QStringList Tekster(const QMenu& menu) {
  QStringList tekster;
  for (QAction* a : menu.actions()) tekster << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return tekster;
}

TEST_F(OnlineMenuTest, LinksOfTheWorkingCopyAndTheSupportMail) {
  base::IniWriteStr(folders.settings() + "/Quarel.ini", "Online", "Hjemmeside", "https://www.quarel.test");
  base::IniWriteStr(folders.settings() + "/Quarel.ini", "Support", "Email", "support@quarel.test");
  std::filesystem::create_directories(folders.settings());
  // One direct link and one group with a link inside. The top level should show
  // "Ligningsvejledningen" and "Satser", while the nested "2014" does not appear there.
  quarel::testing::writeFileBytes(folders.settings() + "/onlinelinks.xml",
                                  "<links version=\"1.2\"><program navn=\"skattemodul\">"
                                  "<link tekst=\"Ligningsvejledningen\" url=\"https://a.test/lv\"/>"
                                  "<gruppe tekst=\"Satser\"><link tekst=\"2014\" url=\"https://a.test/s\"/></gruppe>"
                                  "</program></links>");
  QMainWindow vindue;
  QMenu* hjaelp = vindue.menuBar()->addMenu(QStringLiteral("&Hjælp"));
  QAction* om = hjaelp->addAction(QStringLiteral("&Om programmet..."));
  // The last entry of the help menu is handed over too, because the support item and its separator
  // are expected above it, not at the end.
  OnlineMenu online(vindue.menuBar(), hjaelp->menuAction(), hjaelp, om, "skattemodul");
  quarel::testing::TempDir bruger;
  online.Start(bruger.path());
  // The test wrote the links to the settings folder alone, so a file here shows that Start placed
  // a copy under the user folder.
  EXPECT_TRUE(std::filesystem::exists(bruger.file("links/onlinelinks.xml")));
  EXPECT_EQ(online.Menu()->title(), QStringLiteral("https://www.quarel.test"));
  EXPECT_EQ(Tekster(*online.Menu()),
            (QStringList{"https://www.quarel.test", "Quarel Søg ...", "-", "Ligningsvejledningen", "Satser"}));
  EXPECT_EQ(Tekster(*hjaelp), (QStringList{"&Kontakt support", "-", "&Om programmet..."}));
  // A rebuild replaces the links, it does not add to them.
  online.ByggLinks();
  EXPECT_EQ(online.Menu()->actions().size(), 5);
  vindue.show();
  online.Menu()->popup(vindue.mapToGlobal(QPoint(0, 0)));
  SaveShot(*online.Menu(), QStringLiteral("online_menu"));
  online.Menu()->hide();
}

TEST_F(OnlineMenuTest, SearchDialog) {
  TfSearchQuarel dialog;
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Søg faglig information ..."));
  EXPECT_EQ(dialog.Perspektiv()->count(), 5);
  EXPECT_EQ(dialog.Perspektiv()->itemText(2), QStringLiteral("Moms og afgifter"));
  // The outer spaces should be trimmed away, while the ampersand inside the text must come through
  // as typed.
  dialog.eSoegeord()->setText(QStringLiteral("  moms & fradrag "));
  dialog.Perspektiv()->setCurrentIndex(2);
  dialog.Ekskluder()->setChecked(true);
  const Soegning s = dialog.Valgt();
  EXPECT_EQ(s.soegeord, "moms & fradrag");
  EXPECT_EQ(s.perspektiv, TPerspective::perspectiveMoms);
  EXPECT_TRUE(s.ekskluderEksterne);
  dialog.show();
  SaveShot(dialog, QStringLiteral("soeg"));
  // Without a portal nothing opens, and the user is told.
  EXPECT_FALSE(SoegQuarel(nullptr, "moms"));
  // The size is asserted first because shown[0] would be out of range on an empty list.
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_NE(ui.shown[0].text.find("Søgningen er slået fra"), std::string::npos);
}

}  // namespace
}  // namespace quarel::ui
