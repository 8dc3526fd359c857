// The print dialog and the printer set-up on the program's printer: what the dialog offers by its
// options, and that only a confirmed dialog hands its choice to the printer.

#include "ui/qt/printer_dialogs.h"

#include <QComboBox>
#include <QPrintDialog>
#include <QPrinter>

#include "qt_fixture.h"
#include "support/privat_cups.h"
#include "ui/qt/sdi_main.h"

namespace quarel::ui {
namespace {

// A program printer that records what the dialogs hand it.
class PrinterDialoger : public testutil::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ProgramPrinter p;
    p.Apply = [this](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QString::fromStdString(folders.root() + "/ud.pdf"));
      printer.setCopyCount(kopier);
    };
    p.Take = [this](const QPrinter& printer) {
      ++taget;
      kopier = printer.copyCount();
      tilFil = printer.outputFormat() == QPrinter::PdfFormat;
      fil = printer.outputFileName().toStdString();
      printernavn = printer.printerName().toStdString();
    };
    p.Setup = [this](QWidget*) { return ++opsat > 0; };
    SetProgramPrinter(std::move(p));
  }
  void TearDown() override {
    SetProgramPrinter({});
    WindowTest::TearDown();
  }
  int taget = 0;
  int kopier = 1;
  int opsat = 0;
  bool tilFil = false;
  std::string fil, printernavn;
};

TEST_F(PrinterDialoger, ThePrintDialogOffersWhatItsOptionsAskForAndHandsOnlyAConfirmedChoiceOn) {
  struct Tilfaelde {
    unsigned options;
    bool fil, sider, markering;
  };
  for (const Tilfaelde t :
       {Tilfaelde{0, true, false, false}, Tilfaelde{poPrintToFile | poPageNums | poSelection, true, true, true},
        Tilfaelde{poPrintToFile | poDisablePrintToFile, false, false, false}}) {
    TPrintDialog d;
    d.Options = t.options;
    bool somFil = false, sider = false, markering = false;
    QAbstractPrintDialog::PrintRange omfang = QAbstractPrintDialog::CurrentPage;
    d.VedVisning = [&](QPrintDialog& dlg) {
      somFil = dlg.testOption(QAbstractPrintDialog::PrintToFile);
      sider = dlg.testOption(QAbstractPrintDialog::PrintPageRange);
      markering = dlg.testOption(QAbstractPrintDialog::PrintSelection);
      omfang = dlg.printRange();
      dlg.reject();
    };
    // Cancelled: false, and the printer is not touched.
    EXPECT_FALSE(d.Execute());
    EXPECT_EQ(taget, 0);
    EXPECT_EQ(somFil, t.fil) << t.options;
    EXPECT_EQ(sider, t.sider) << t.options;
    EXPECT_EQ(markering, t.markering) << t.options;
    EXPECT_EQ(omfang, QAbstractPrintDialog::AllPages);
  }
  // Confirmed with collation on (the module's print selection asks for it) and three copies.
  TPrintDialog d;
  d.Collate = true;
  d.Copies = 3;
  d.VedVisning = [](QPrintDialog& dlg) { dlg.accept(); };
  EXPECT_TRUE(d.Execute());
  EXPECT_EQ(taget, 1);
  EXPECT_EQ(kopier, 3);
  EXPECT_EQ(d.Copies, 3);
  EXPECT_TRUE(d.Collate);
  EXPECT_TRUE(d.PrintToFile);
  EXPECT_EQ(d.PrintRange, TPrintRange::prAllPages);
}

// Qt's dialog opens on the system's default printer; the file printer the program's printer holds is the
// choice a plain OK confirms, and a printer chosen by name in the dialog is the one handed on.
TEST_F(PrinterDialoger, WithADefaultPrinterOkPrintsWhereTheProgramsPrinterIsAndAChosenPrinterIsHandedOn) {
  testing::PrivatCups cups("Kontor");
  ASSERT_TRUE(cups.Klar()) << cups.Grund();
  TPrintDialog d;
  QString vist;
  d.VedVisning = [&vist](QPrintDialog& dlg) {
    vist = dlg.findChild<QComboBox*>(QStringLiteral("printers"))->currentText();
    dlg.accept();
  };
  ASSERT_TRUE(d.Execute());
  EXPECT_EQ(vist, QPrintDialog::tr("Print to File (PDF)"));
  EXPECT_TRUE(tilFil);
  EXPECT_EQ(fil, folders.root() + "/ud.pdf");
  EXPECT_TRUE(d.PrintToFile);

  d.VedVisning = [](QPrintDialog& dlg) {
    auto* printere = dlg.findChild<QComboBox*>(QStringLiteral("printers"));
    printere->setCurrentIndex(printere->findText(QStringLiteral("Kontor")));
    dlg.accept();
  };
  ASSERT_TRUE(d.Execute());
  EXPECT_FALSE(tilFil);
  EXPECT_EQ(printernavn, "Kontor");
  EXPECT_FALSE(d.PrintToFile);
}

TEST_F(PrinterDialoger, TheSetUpIsTheProgramPrintersAndWithoutOneTheUserIsTold) {
  TPrinterSetupDlg s;
  EXPECT_TRUE(s.Execute());
  EXPECT_EQ(opsat, 1);
  SetProgramPrinter({});
  ui.shown.clear();
  EXPECT_FALSE(s.Execute());
  EXPECT_FALSE(TPrintDialog().Execute());
  ASSERT_EQ(ui.shown.size(), 2u);
  EXPECT_EQ(ui.shown[0].text, "Udskrivning er ikke tilgængelig i dette program.");
}

}  // namespace
}  // namespace quarel::ui
