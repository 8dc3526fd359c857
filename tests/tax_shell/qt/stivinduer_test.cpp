/*
 * Exercises the dialogs for choosing and repairing folders, and the path from a missing data
 * folder to a new one. The first three tests call the dialogs directly, without a main window, and
 * check what they enable, return and create on disk. The last one installs the dialogs for a main
 * window and lets the data folder check open one itself. A timer then plays the user, since a
 * modal dialog holds up the test until it closes.
 */
#include "tax_shell/qt/stivinduer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

#include <filesystem>

#include "customer_data/system_opsaetning.h"
#include "tax_shell/qt/dialoger.h"
#include "tax_shell/qt/main_form.h"
#include "tax_shell/shell_miljoe.h"
#include "ui/qt/history_combo.h"
#include "ui/qt/qt_fixture.h"

namespace quarel::tax_shell {
namespace {

namespace fs = std::filesystem;
namespace cd = customer_data;

class Stivinduer : public ui::testutil::WindowTest {
 protected:
  // The dialog hooks are process-wide, so they are emptied here to keep one test from leaving its
  // hooks to the next.
  void TearDown() override {
    cd::Stidialoger() = {};
    WindowTest::TearDown();
  }
};

TEST_F(Stivinduer, DataPlacementKeepsOkOffForOneFolderTwice) {
  fs::create_directories(folders.home() + "/Quarel/Data");
  cd::StiRecord stier;
  stier.DataSti = folders.home() + "/Quarel/Data";
  stier.SystemSti = folders.program() + "/System";
  TfDataPlac dialog;
  dialog.VisStier(stier, "2014", "QV:Zori");
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Vedligeholdelse af stihenvisninger"));
  EXPECT_TRUE(dialog.btnOK->isEnabled());
  EXPECT_FALSE(dialog.edSys->isEnabled());
  // The same folder as the data folder, spelled with other letter case and a trailing slash. OK
  // must go off, so the comparison has to see through both differences.
  dialog.coArkiv->setEditText(QString::fromStdString(folders.home() + "/quarel/data/"));
  EXPECT_FALSE(dialog.btnOK->isEnabled());
  dialog.coArkiv->setEditText(QString::fromStdString(folders.home() + "/Quarel/Arkiv"));
  EXPECT_TRUE(dialog.btnOK->isEnabled());
  dialog.show();
  SaveShot(dialog, QStringLiteral("vedligeholdelse-af-stihenvisninger"));
  dialog.btnOKClick();
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  // The year given to VisStier is appended to the chosen archive: ".../Quarel/Arkiv" becomes
  // ".../Quarel/Arkiv/2014". The test made no archive folder, so its existence shows that the
  // dialog created it.
  dialog.GemStier(stier);
  EXPECT_EQ(stier.ArkivAarsMappe, folders.home() + "/Quarel/Arkiv/2014");
  EXPECT_TRUE(fs::is_directory(stier.ArkivAarsMappe));
}

TEST_F(Stivinduer, TheChooserStaysOpenForAnExistingName) {
  fs::create_directories(folders.home() + "/Kunder/2014");
  TDirForm form;
  form.VisMappe(folders.home() + "/Kunder");
  form.show();
  EXPECT_EQ(form.Mappe(), folders.home() + "/Kunder");
  // Switches the form from browsing to naming a new folder: the button now offers the way back,
  // and the list and the delete button are off until then.
  form.CreateBtnClick();
  EXPECT_EQ(form.CreateBtn->text(), QStringLiteral("&Oversigt"));
  EXPECT_FALSE(form.DirectoryListBox1->isEnabled());
  EXPECT_FALSE(form.DeleteBtn->isEnabled());
  form.DirEdit->setText(QStringLiteral("2014"));
  SaveShot(form, QStringLiteral("vaelg-bibliotek"));
  // "2014" was created at the top of the test, so OK must report it and leave the form open for
  // another name. "2015" is free and is created below.
  form.OkBtnClick();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(ui.shown.back().text, "Kan ikke oprette bibliotek:\n\r    " + folders.home() + "/Kunder/2014");
  form.DirEdit->setText(QStringLiteral("2015"));
  form.OkBtnClick();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(form.Mappe(), folders.home() + "/Kunder/2015");
  EXPECT_TRUE(fs::is_directory(folders.home() + "/Kunder/2015"));
}

TEST_F(Stivinduer, PathRepairFillsTheFoldersByTheChoice) {
  fs::create_directories(folders.windows());
  cd::StiDialoger::Stihenvisninger s;
  s.gammelData = "/gammel/data";
  s.programData = folders.home() + "/Quarel/Data";
  TfRetStihenvisninger dialog;
  dialog.SaetStier(s);
  // A child of a hidden dialog is not visible either, so the two visibility checks below mean
  // something only after show.
  dialog.show();
  EXPECT_FALSE(dialog.pnlWarning->isVisible());
  EXPECT_FALSE(dialog.pnlArkivsti->isVisible());  // both archives empty
  EXPECT_FALSE(dialog.cbData2005->isEnabled());
  dialog.rgAction->button(1)->click();  // "Brug de gamle stihenvisninger"
  EXPECT_EQ(dialog.cbData2005->currentText(), QStringLiteral("/gammel/data"));
  dialog.rgAction->button(3)->click();  // "Ret stihenvisninger"
  EXPECT_TRUE(dialog.cbData2005->isEnabled());
  EXPECT_TRUE(dialog.cbData2004->isEnabled());
  SaveShot(dialog, QStringLiteral("kontrol-af-stihenvisninger"));
  dialog.cbAskAgain->setChecked(false);
  cd::StiDialoger::Stihenvisninger ud;
  dialog.HentStier(ud);
  // The folder comes back as it was handed in, even after both choices were clicked.
  EXPECT_EQ(ud.programData, s.programData);
  EXPECT_FALSE(dialog.SpoergIgen());
}

using StartAfStier = testutil::ShellMiljoe;

TEST_F(StartAfStier, AMissingDataFolderAsksForOneInsteadOfEndingTheProgram) {
  const std::string ny = folders.home() + "/Kunder";
  bool vist = false;
  QTimer vagt;
  // Runs inside the event loop of whichever modal dialog is open. A tick that finds neither dialog
  // does nothing, and the next one tries again.
  QObject::connect(&vagt, &QTimer::timeout, [&] {
    // The question of the calculation type at start is answered "no".
    if (auto* t = qobject_cast<TfSkatType*>(QApplication::activeModalWidget())) t->reject();
    auto* d = qobject_cast<TfDataPlac*>(QApplication::activeModalWidget());
    if (d == nullptr) return;
    vist = true;
    d->coData->setEditText(QString::fromStdString(ny));
    d->btnOKClick();
  });
  vagt.start(50);
  TMainForm vindue({"QuarelRada2014"});
  InstallerStidialoger(&vindue);
  cd::Stier.DataSti = folders.home() + "/Findes/Ikke";
  // Queued beforehand, because the check below does not return until its questions and dialogs
  // have been answered.
  ui.queueAnswer(platform::Answer::Yes);
  EXPECT_TRUE(cd::KontrollerDataSti(true));
  EXPECT_TRUE(vist);
  EXPECT_EQ(cd::Stier.DataSti, ny);
  // The year folder is derived from the new data folder, "/Kunder" giving "/Kunder/2014", and must
  // exist although the test created neither.
  EXPECT_EQ(cd::Stier.AarsMappe, ny + "/2014");
  EXPECT_TRUE(fs::is_directory(ny + "/2014"));
  ASSERT_FALSE(ui.shown.empty());
  EXPECT_NE(ui.shown[0].text.find("Stien til dine data (" + folders.home() + "/Findes/Ikke) ikke fundet."),
            std::string::npos);
  // The hooks were installed with a pointer to the local window, so they are removed before it
  // goes out of scope. The TearDown of ShellMiljoe does not touch them.
  cd::Stidialoger() = {};
}

}  // namespace
}  // namespace quarel::tax_shell
