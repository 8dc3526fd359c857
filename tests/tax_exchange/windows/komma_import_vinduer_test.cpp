// The comma-import dialog and the error list offscreen, the dialog on a real customer.

#include "tax_exchange/windows/komma_import_vinduer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdlib>
#include <string>

#include "customer_data/felt_kode.h"
#include "customer_data/work_areas.h"
#include "integration/program_miljoe.h"
#include "support/temp_dir.h"
#include "tax_exchange/windows/billede.h"

namespace quarel::tax_exchange {
namespace {

namespace cd = customer_data;
using quarel::testing::writeFileBytes;

// The class adds nothing of its own to ProgramMiljoe; it gives the suite its name, while the
// folders, the scripted ui, b() and the customer helpers come from the base.
class KommaImportVinduer : public integration::ProgramMiljoe {};

TEST_F(KommaImportVinduer, ImportsASmallFileIntoTheOpenCustomer) {
  SkrivKundefil("1234567.4D1", Enlig());
  Aabn("1234567.4D1");
  const std::string fil = folders.root() + "/data.txt";
  // The name is written in single bytes, F8 for ø and C6 for Æ, and is compared below with the
  // plain text "Søren Ærø", so the import has to convert the characters too.
  writeFileBytes(fil, "PERSON,1\r\nNAVN,S\xF8ren \xC6r\xF8\r\n0307,1000\r\n");
  int markeret = 0;
  TfImportK dlg(nullptr, folders.root() + "/Quarel.ini", b(), "1234567.4D1", [&markeret] { ++markeret; });
  EXPECT_EQ(dlg.edSepa()->text(), QStringLiteral(","));
  EXPECT_EQ(dlg.edIndi()->text(), QStringLiteral("\""));
  EXPECT_TRUE(dlg.ChkNulstil()->isChecked());
  dlg.edFilNavn()->setText(QString::fromStdString(fil));
  Billede(dlg, "tfimportk");

  // The answer has to be queued before ImportBtnClick, since a question is asked and answered
  // inside that call.
  ui.queueAnswer(platform::Answer::Yes);
  dlg.ImportBtnClick();
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(cd::Omraader().stamdata.Navn(1), "Søren Ærø");
  EXPECT_DOUBLE_EQ(cd::Omraader().skatRec.Beloeb(cd::FeltKode("0307"), 1, 1), 1000);
  EXPECT_GT(markeret, 0);
  EXPECT_EQ(ui.shown.back().text, "Import af kommasepareretfil er nu slut.");
}

TEST_F(KommaImportVinduer, AnEmptyNameKeepsTheDialogOpenOnTheName) {
  TfImportK dlg(nullptr, folders.root() + "/Quarel.ini", b(), "1234567.4D1", {});
  dlg.show();
  // The focus starts on another field, so that finding it on the file name afterwards proves that
  // the dialog moved it.
  dlg.edSepa()->setFocus();
  dlg.ImportBtnClick();
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_EQ(dlg.focusWidget(), dlg.edFilNavn());
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Den angivne import-fil findes ikke. Angiv et nyt filnavn.");
}

TEST_F(KommaImportVinduer, ErrorListShowsTheFilesAndGrows) {
  const std::string log = folders.root() + "/Import.log";
  const std::string komma = folders.root() + "/1234567.cs1";
  writeFileBytes(log,
                 "Quarel:Zori 2014 Version 2.03\r\n\r\nImportfejl i linje 1: Person skal v\xE6re 1 eller 2.\r\n"
                 "-------> 'PERSON,3'<-------\r\n");
  writeFileBytes(komma, "PERSON,3\r\n");
  TVisImportFejl vindue(nullptr, log, komma);
  vindue.show();
  // The window opens low with the text hidden; showing the log is what raises it from 236 to 480.
  EXPECT_EQ(vindue.height(), 236);
  EXPECT_FALSE(vindue.Memo()->isVisible());
  Billede(vindue, "visimportfejl_lav");
  vindue.btnImportLog()->click();
  EXPECT_EQ(vindue.height(), 480);
  EXPECT_TRUE(vindue.Memo()->isVisible());
  EXPECT_TRUE(vindue.btnPrint()->isEnabled());
  EXPECT_TRUE(vindue.Memo()->toPlainText().contains(QString::fromUtf8("Person skal være 1 eller 2.")));
  Billede(vindue, "visimportfejl_log");
  // One text is shown at a time: turning to the comma file makes the log button offer the log
  // again, while the other button now offers to hide.
  vindue.btnVisKommaFil()->click();
  EXPECT_EQ(vindue.btnImportLog()->text(), QStringLiteral("&Vis importlog"));
  EXPECT_EQ(vindue.btnVisKommaFil()->text(), QStringLiteral("Vis ikke &kommafil"));
  vindue.btnSletKommafil()->click();
  // Once the comma file is deleted, it can be neither shown nor deleted again, so both its buttons
  // close.
  EXPECT_FALSE(vindue.btnVisKommaFil()->isEnabled());
  EXPECT_FALSE(vindue.btnSletKommafil()->isEnabled());
}

}  // namespace
}  // namespace quarel::tax_exchange
