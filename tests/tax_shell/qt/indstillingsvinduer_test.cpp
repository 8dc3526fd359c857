/*
 * Drives the system setup, firm details and ini editor windows through their widgets and click
 * handlers, then checks what was stored. Starting values come from registry keys, the shared ini
 * file, the customer_data globals or a file on disk, and have to be in place before the window
 * reads them. Results are read back from the same places, so a test covers both what is shown and
 * what OK or closing writes. Messages collect in ui.shown, and an answer has to be queued before
 * the call that asks the question.
 */
#include "tax_shell/qt/indstillingsvinduer.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "base/settings.h"
#include "base/sys_ini.h"
#include "base/sys_regi.h"
#include "support/temp_dir.h"
#include "tax_shell/stoetterutiner.h"
#include "ui/qt/qt_fixture.h"

namespace quarel::tax_shell {
namespace {

namespace cd = customer_data;

// The settings folder and customer_data values are globals that outlive a test, so TearDown
// empties them. Otherwise the firm set by one test would still be there in the next.
class Indstillingsvinduer : public ui::testutil::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Indstillingsmappe = folders.settings();
    cd::Stier.DataSti = folders.root() + "/data";
  }
  void TearDown() override {
    Indstillingsmappe.clear();
    cd::Stier = {};
    cd::Firma = {};
    WindowTest::TearDown();
  }
};

TEST_F(Indstillingsvinduer, SystemSettingsShowAndStore) {
  base::WriteStrToRegDB(0, base::GetAppRegKey("DefaultSetting"), "Toolbar", "standard");
  TfSystemSetup dialog;
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Systemopsætning"));
  EXPECT_EQ(dialog.rbKundeliste->text(), QStringLiteral("Brug Quarel:Zori kundeliste"));
  // Only the exact "STANDARD" is the standard set.
  EXPECT_TRUE(dialog.raAlle->isChecked());
  EXPECT_TRUE(dialog.rbKundeliste->isChecked() && dialog.rbKundeliste->isEnabled());
  dialog.show();
  SaveShot(dialog, QStringLiteral("systemopsaetning"));

  // With the file dialogs chosen the list's check boxes go, but their values are still stored.
  dialog.rbDialog->setChecked(true);
  // isVisible is false for every child of a window that was never shown, so this check only means
  // something after show().
  EXPECT_FALSE(dialog.ChkTastNr->isVisible());
  EXPECT_FALSE(dialog.chkLbNrList->isVisible());
  dialog.ChkTastNr->setChecked(false);
  dialog.raSlutSkat->setChecked(true);
  dialog.KWOk1Click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  const SystemIndstillinger s = SystemIndstillinger::Laes();
  // One check for three values: each has to be false. They come from the hidden check box, the
  // choice of rbDialog and the lower-case "standard".
  EXPECT_FALSE(s.TastNummer || s.BrugKundeliste || s.ToolbarStandard);
  EXPECT_TRUE(s.Slutskat);
}

TEST_F(Indstillingsvinduer, CustomerListWithoutItsYearFolderAsksForTheDataPlacementFirst) {
  // Stored as false explicitly, so that the read after the refused OK shows that nothing was
  // written.
  base::WriteBoolToRegDB(0, base::GetAppRegKey("DefaultSetting"), "AutoEnter", false);
  TfSystemSetup dialog;
  dialog.chkAutoEnter->setChecked(true);
  int spurgt = 0;
  // Answers false on the first call (1 > 1) and true on the second (2 > 1). The first OK therefore
  // leaves the dialog open and the second accepts it.
  dialog.DataPlacering = [&spurgt] { return ++spurgt > 1; };
  dialog.KWOk1Click();
  EXPECT_EQ(spurgt, 1);
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(SystemIndstillinger::Laes().AutoEnter);
  dialog.KWOk1Click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(SystemIndstillinger::Laes().AutoEnter);
}

TEST_F(Indstillingsvinduer, LockedCustomerListChoiceShowsTheSharedIni) {
  // The registry says true and the shared ini says false. With the choice locked by
  // VaelgBrugKundeliste, the ini value wins and both radio buttons are disabled.
  base::WriteBoolToRegDB(0, base::CommonSettingsRegKey("Kundeliste"), "BrugKundeliste", true);
  base::IniWriteBool(Faellesinifil(), "Kundeliste", "VaelgBrugKundeliste", false);
  base::IniWriteBool(Faellesinifil(), "Kundeliste", "BrugKundeliste", false);
  TfSystemSetup dialog;
  EXPECT_FALSE(dialog.rbKundeliste->isEnabled() || dialog.rbDialog->isEnabled());
  EXPECT_TRUE(dialog.rbDialog->isChecked());
}

TEST_F(Indstillingsvinduer, FirmDetailsRefuseAShortSeNumber) {
  cd::Firma.FirmaNavn = "Revisorhuset ApS";
  cd::Firma.FirmaSEnummer = "12345678";
  TfFirmaOpl dialog;
  dialog.VisFirmaOplysninger(cd::Firma);
  EXPECT_FALSE(dialog.edNavn->isEnabled());
  EXPECT_EQ(dialog.edNavn->text(), QStringLiteral("Revisorhuset ApS"));
  dialog.show();
  SaveShot(dialog, QStringLiteral("firmaoplysninger"));
  dialog.edCVRSE->setText(QStringLiteral("123456"));
  dialog.edAdr1->setText(QStringLiteral("Torvet 1"));
  dialog.KWOk1Click();
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "CVR/SE-nr. skal være på 8 cifre.");
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  // The refused number is left selected, ready to be typed over. The address is still empty in the
  // global, so the number is checked before any field is copied.
  EXPECT_EQ(dialog.edCVRSE->selectedText(), QStringLiteral("123456"));
  EXPECT_EQ(cd::Firma.FirmaAdr1, "");
  dialog.edCVRSE->setText(QStringLiteral("00000000"));
  dialog.KWOk1Click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(cd::Firma.FirmaAdr1, "Torvet 1");
  EXPECT_EQ(base::ReadStrFromRegDB(0, base::CommonSettingsRegKey("Firmaoplysninger"), "FirmaAdr1", ""), "Torvet 1");
}

TEST_F(Indstillingsvinduer, EditorLoadsSavesAndAsksBeforeLosingChanges) {
  TfSkatEditor editor(folders.home() + "/.quarel");
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text,
            "Denne editor er lavet til brug for Quarel Dataform's\r\nsupportmedarbejdere. Al brug af editoren på egen "
            "hånd\r\ner derfor på eget ansvar!!!");
  EXPECT_FALSE(editor.Memo()->isEnabled());
  // Before anything was loaded there is no file to save to.
  editor.GemBtnClick();
  // The file name in the message is empty, which leaves the space before the full stop.
  EXPECT_EQ(ui.shown.back().text, "Kan ikke gemme .");
  editor.KonvBtnClick();
  EXPECT_EQ(ui.shown.back().text, "Filen QVKONV.LOG kunne ikke findes...");

  const std::string fil = folders.root() + "/Quarel.ini";
  // The file holds ø as the single byte F8 and ends its lines with CR LF. The memo shows Unicode
  // text with plain line feeds and no empty last line; saving has to turn both back.
  quarel::testing::writeFileBytes(fil, "[Support]\r\nTelefon=70 20 30 40\r\nNavn=K\xf8ge\r\n");
  ASSERT_TRUE(editor.HentFil(fil));
  EXPECT_EQ(editor.FilNavn()->text(), QString::fromStdString(fil));
  EXPECT_EQ(editor.Memo()->toPlainText(), QString::fromUtf8("[Support]\nTelefon=70 20 30 40\nNavn=Køge"));
  editor.Memo()->appendPlainText(QStringLiteral("Email=a@b.dk"));
  editor.show();
  SaveShot(editor, QStringLiteral("support_editor"));
  // Cancel keeps the window, Yes saves and closes.
  ui.queueAnswer(platform::Answer::Cancel);
  // done() asks first because the appended line is unsaved. Cancel has to leave the window open
  // with its text.
  editor.done(QDialog::Accepted);
  EXPECT_TRUE(editor.isVisible());
  ui.queueAnswer(platform::Answer::Yes);
  editor.done(QDialog::Accepted);
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(quarel::testing::readFileBytes(fil),
            "[Support]\r\nTelefon=70 20 30 40\r\nNavn=K\xf8ge\r\nEmail=a@b.dk\r\n");

  // A failed load also empties the memo, so the previous file's text does not stay on show.
  EXPECT_FALSE(editor.HentFil(folders.root() + "/mangler.log"));
  EXPECT_EQ(ui.shown.back().text, "Kan ikke hente " + folders.root() + "/mangler.log.");
  EXPECT_TRUE(editor.Memo()->toPlainText().isEmpty());
}

}  // namespace
}  // namespace quarel::tax_shell
