#pragma once
// The accounting module's statements through its own start-up: the commands of the menu bar, the preview printing
// on the PDF file printer, and the stand-in tax module answering the calculation requests.

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "accounting/calc/shared.h"
#include "accounting/capital_items.h"
#include "accounting/income_items.h"
#include "accounting/pr_block.h"
#include "accounting/shell/pr_kunde.h"
#include "e2e_vinduer.h"
#include "pr_e2e.h"
#include "print/kw_printer.h"
#include "print/qt/qt_printer.h"
#include "print/windows/view_print.h"

namespace quarel::e2e {

class OpgoerelseE2E : public PRModulE2E {
 protected:
  // A customer of civil status civilSt with a salary of person 1 (voucher 12, with a note), a bank account
  // (voucher 12) and cash (voucher 7).
  void Kunde(int civilSt) {
    SkrivKunde(civilSt);
    accounting::TPrvdPRKundeObj blok;
    accounting::TRKundeObj& k = blok.GetRKunde();
    auto& loen = accounting::TilfoejPost(*k.GetPerson(1).LonIndkList, std::make_unique<accounting::TLonIndkObj>());
    loen.SkNr = 202;
    loen.Tekst = "Løn";
    loen.BilagNr = 12;
    loen.SetIndkomst(1, 325'000);
    loen.NoteObj = std::make_unique<base::TObjStringList>();
    loen.NoteObj->Add("Lønsedler for hele året");
    auto& bank = accounting::TilfoejPost(*k.BankMlmListe, std::make_unique<accounting::TBankMlmObj>());
    bank.Tekst = "Lønkonto";
    bank.BilagNr = 12;
    bank.Andel1 = 100;
    bank.SetFormue(1, 18'500);
    auto& kasse = accounting::TilfoejPost(*k.KontantListe, std::make_unique<accounting::TKontantObj>());
    kasse.Tekst = "Kasse";
    kasse.BilagNr = 7;
    kasse.Andel1 = 100;
    kasse.SetTal(1, 2'400);
    ASSERT_TRUE(accounting::GemPRKundeBlok(Fil(), blok));
  }
  void Menu(const std::vector<std::string>& sti) {
    QAction* punkt = MenupunktI(*pr->Hovedvindue().menuBar(), sti);
    ASSERT_NE(punkt, nullptr) << sti.back();
    ASSERT_TRUE(punkt->isEnabled()) << sti.back();
    Udloes(*punkt);
  }
  // The preview answered with its print button, which prints on the chosen printer: here the PDF file printer, as
  // the system's default printer writing the file. imens runs while the preview is shown.
  void UdskrivFraVisning(const std::string& pdf, std::function<void()> imens = {}) {
    print::TKWPrinter& printer = print::KWPrinter();
    const auto& navne = printer.GetPrinters();
    for (std::size_t i = 0; i < navne.size(); ++i)
      if (navne[i].Printer.Device == print::qt::kPdfPrinterName)
        printer.SetPrinterIndex(static_cast<std::int32_t>(i));
    printer.SetOutputFile(pdf);
    haand.Goer("Vis udskrift", [imens](QWidget& d) {
      ASSERT_NE(dynamic_cast<print::windows::TViewForm*>(&d), nullptr) << d.metaObject()->className();
      if (imens) imens();
      QTimer::singleShot(0, Knap(d, "Udskriv"), &QAbstractButton::click);
    });
  }

  // The statement command of the menu, printed from its preview: the printout's text once it holds kendetegn.
  std::string UdskrivOpgoerelse(const char* punkt, const std::string& navn, const char* kendetegn) {
    namespace fs = std::filesystem;
    const std::string pdf = folders.root() + "/" + navn + ".pdf";
    UdskrivFraVisning(pdf);
    Menu({"Beregninger", punkt});
    EXPECT_TRUE(VentPaaSvar("Vis udskrift", 30'000));
    EXPECT_TRUE(VentTil(pdf + " printed", [&] { return fs::exists(pdf); }, 30'000));
    EXPECT_TRUE(VentPaa([&] { return PdfTekst(pdf).find(kendetegn) != std::string::npos; }, 10'000)) << PdfTekst(pdf);
    GemPdf(pdf, navn);
    return PdfTekst(pdf);
  }
  // The printout beside the windows' pictures, to look at by hand.
  static void GemPdf(const std::string& pdf, const std::string& navn) { FotoPdf(pdf, navn); }
};

}  // namespace quarel::e2e
