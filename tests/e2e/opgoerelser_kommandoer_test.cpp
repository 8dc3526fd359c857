// The statement commands and the voucher list of the accounting module's "Beregninger" menu, through its own start-up
// on a real customer: the voucher list opens, switches and prints, and the income statement prints from its preview,
// the stand-in tax module answering the calculation.

#include <QApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "accounting/calc/shared.h"
#include "accounting/asset_items.h"
#include "accounting/capital_items.h"
#include "accounting/income_items.h"
#include "accounting/pr_block.h"
#include "accounting/securities.h"
#include "accounting/shell/pr_kunde.h"
#include "accounting/shell/pr_settings.h"
#include "accounting/statements/print_codes.h"
#include "accounting/statements/prn_styles.h"
#include "accounting/windows/pr_main_form.h"
#include "accounting/windows/regnskabsmodul_start.h"
#include "accounting/windows/ud_bilag.h"
#include "customer_data/start_options.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "opgoerelse_e2e.h"
#include "pr_e2e.h"
#include "print/kw_printer.h"
#include "print/qt/qt_printer.h"
#include "print/windows/view_print.h"

namespace quarel::e2e {
namespace {

namespace fs = std::filesystem;
using accounting::testutil::SkattemodulAttrap;
using accounting::windows::TfUdBilag;

class OpgKommandoer : public OpgoerelseE2E {
 protected:
  // The next "Vælg person" is answered with person 1.
  void VaelgPerson1() {
    haand.Goer("Vælg person", [](QWidget& d) {
      auto* p1 = d.findChild<QRadioButton*>(QStringLiteral("radPers1"));
      ASSERT_NE(p1, nullptr);
      p1->setChecked(true);
      Knap(d, "OK")->click();
    });
  }
  // The voucher table's rows, cell by cell.
  static std::vector<std::vector<std::string>> Raekker(TfUdBilag& v) {
    std::vector<std::vector<std::string>> r;
    for (int i = 0; i < v.BilagGrid().RowCount(); ++i) {
      r.emplace_back();
      for (int c = 0; c < v.BilagGrid().ColCount(); ++c) r.back().push_back(v.BilagGrid().DisplayText(i, c));
    }
    return r;
  }
};

TEST_F(OpgKommandoer, TheVoucherListOpensSwitchesPrintsAndClosesWhenTheMainWindowIsActivated) {
  Kunde(1);
  StartPR();
  Menu({"Beregninger", "Bilagsliste"});
  TfUdBilag* vindue = TfUdBilag::Aktuel();
  ASSERT_NE(vindue, nullptr);
  EXPECT_EQ(vindue->windowTitle().toStdString(), "Bilagsliste");
  using R = std::vector<std::vector<std::string>>;
  const R alle = {{"Bilag", "Person", "Færdig", "Tekst", "Dette år", "Sidste år", "Forrige år"},
                  {"7", "", "", "Kontant beholdning - Kasse", "2.400", "0", "0"},
                  {"12", "", "", "Bankmellemværender - Lønkonto", "18.500", "0", "0"},
                  {"12", "1", "", "Personlig Indkomst - Løn", "325.000", "0", "0"},
                  {"", "", "", "Note: Lønsedler for hele året", "", "", ""}};
  EXPECT_EQ(Raekker(*vindue), alle);
  EXPECT_EQ(vindue->PrivatforbrugGrid().DisplayText(0, 3), "2011");
  Foto("bilagsliste");

  // Duplicates only, and back: the same list again.
  vindue->DubBtn->click();
  EXPECT_EQ(vindue->windowTitle().toStdString(), "Bilagsliste - dubletter");
  EXPECT_EQ(vindue->DubBtn->text().toStdString(), "Vi&s alle bilag");
  EXPECT_EQ(Raekker(*vindue), (R{alle[0], alle[2], alle[3], alle[4]}));
  vindue->DubBtn->click();
  EXPECT_EQ(Raekker(*vindue), alle);
  EXPECT_EQ(vindue->windowTitle().toStdString(), "Bilagsliste");

  // Printed from the preview; the window stays while the preview runs.
  const std::string pdf = folders.root() + "/bilagsliste.pdf";
  bool aabenUnderVisning = false;
  UdskrivFraVisning(pdf, [&aabenUnderVisning] { aabenUnderVisning = TfUdBilag::Aktuel() != nullptr; });
  QTimer::singleShot(0, vindue->VisPrnBtn, &QPushButton::click);
  ASSERT_TRUE(VentTil("the preview answered and " + pdf + " printed",
                      [&] { return haand.Besvaret("Vis udskrift") && fs::exists(pdf); }, 30'000))
      << SeteDialoger(haand);
  ASSERT_TRUE(VentTil("the list's text in " + pdf, [&] { return PdfTekst(pdf).find("Kasse") != std::string::npos; },
                      10'000));
  GemPdf(pdf, "bilagsliste");
  EXPECT_TRUE(aabenUnderVisning);
  EXPECT_EQ(TfUdBilag::Aktuel(), vindue);
  const std::string tekst = PdfTekst(pdf);
  for (const char* t : {"Bilag", "Person", "Færdig", "Tekst", "Dette år", "Sidste år", "Forrige år",
                        "Kontant beholdning - Kasse", "Bankmellemværender - Lønkonto", "Personlig Indkomst - Løn",
                        "325.000", "Note: Lønsedler for hele året", "Privatforbrug", "2009"})
    EXPECT_NE(tekst.find(t), std::string::npos) << t << "\n" << tekst;

  // The main window activated: the list closes.
  pr->Hovedvindue().Area()->setActiveSubWindow(nullptr);
  pr->Hovedvindue().activateWindow();
  EXPECT_TRUE(VentTil("the voucher list closed", [] { return TfUdBilag::Aktuel() == nullptr; }, 5'000));
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().tekst;
}

TEST_F(OpgKommandoer, TheIncomeStatementOfTheChosenPersonPrintsTheCustomersSalaryFromItsPreview) {
  Kunde(1);
  MedSkattemodul();
  StartPR();

  VaelgPerson1();
  const std::string tekst = UdskrivOpgoerelse("Indkomstopgørelse", "indkomstopgoerelse", "Jens");
  EXPECT_GE(skat->Anmodninger(), 1);
  // The title with the person's name ("_" breaks the line), the sections in their order, the salary as the
  // customer's data hold it.
  const std::size_t titel = tekst.find("Indkomstopgørelse for 2014");
  ASSERT_NE(titel, std::string::npos) << tekst;
  EXPECT_EQ(tekst.find("Jens Ærø", titel), tekst.find('\n', titel) + 1) << tekst;
  std::size_t ved = titel;
  for (const char* afsnit : {"PERSONLIG INDKOMST", "KAPITALINDKOMST", "LIGNINGSMÆSSIGE FRADRAG",
                             "SKATTEPLIGTIG INDKOMST", "AKTIEINDKOMST", "SAMLET INDKOMST"}) {
    const std::size_t her = tekst.find(afsnit, ved);
    ASSERT_NE(her, std::string::npos) << afsnit << " after " << ved << "\n" << tekst;
    ved = her;
  }
  EXPECT_NE(tekst.find("325.000"), std::string::npos) << tekst;
  // A fresh installation's statements carry the default header: the program, the page, the firm and the date.
  EXPECT_EQ(ManglerStandardSidehoved(tekst, accounting::kPRModulTitel, "Revisorerne"), std::vector<std::string>{})
      << tekst;
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().tekst;
}

TEST_F(OpgKommandoer, TheWealthStatementAndCapitalExplanationOfACouplePrintTheHouseholds) {
  Kunde(1);
  MedSkattemodul();
  StartPR();

  const std::string f = UdskrivOpgoerelse("Formueopgørelse", "formueopgoerelse", "Lønkonto");
  // The bank account and the cash as the customer's data hold them (assets 20.900), the residual tax of the tax
  // module's results as a debt (12.345,67), and the equity 20.900 - 12.346 = 8.554.
  for (const char* t : {"AKTIVER", "PASSIVER", "18.500", "2.400", "20.900", "12.346", "8.554"})
    EXPECT_NE(f.find(t), std::string::npos) << t << "\n" << f;

  const std::string k = UdskrivOpgoerelse("Kapitalforklaring", "kapitalforklaring", "Egenkapital");
  // The closing equity is the wealth statement's, so no difference is told.
  const std::size_t eku = k.rfind("Egenkapital ultimo");
  ASSERT_NE(eku, std::string::npos) << k;
  EXPECT_NE(k.find("8.554", eku), std::string::npos) << k;
  EXPECT_FALSE(haand.HarSet("Der er en difference"));
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().tekst;
}

// The grey background of last year's figures set in "Systemopsætning" shows in the next statement and in
// "Vis udskrift": they build the print styles from the settings as they are then.
TEST_F(OpgKommandoer, TheStatementsTakeTheGreyToneSetInSystemopsaetning) {
  Kunde(1);
  MedSkattemodul();
  StartPR();
  // Last year's figures on a grey background; the print choice builds the styles as it closes.
  haand.Goer("Udskriftsvalg", [](QWidget& d) {
    auto* raster = d.findChild<QCheckBox*>(QStringLiteral("chkExAarRaster"));
    ASSERT_NE(raster, nullptr);
    raster->setChecked(true);
    Knap(d, "Annuller")->click();
  });
  Menu({"Fil", "Udskriv..."});
  ASSERT_TRUE(VentPaaSvar("Udskriftsvalg"));
  // The shade of last year's figure in the style the statement prints its lines in, while its preview shows.
  print::COLORREF vist = 0;
  const auto visning = [&vist](QWidget& d) {
    const print::TSectionDef* normal = accounting::PRPrnDf().FindStyle("NORMTYPE_YES");
    ASSERT_NE(normal, nullptr);
    vist = normal->ShadeColors.at(4);
    qobject_cast<QDialog*>(&d)->reject();
  };
  const auto graa = [this](int trin) {
    haand.Goer("Systemopsætning", [trin](QWidget& d) {
      auto* farve = d.findChild<QSlider*>(QStringLiteral("ColorTrackBar"));
      ASSERT_NE(farve, nullptr);
      farve->setValue(trin);
      Knap(d, "OK")->click();
    });
    Menu({"System", "Systemopsætning..."});
    ASSERT_TRUE(VentPaaSvar("Systemopsætning")) << trin;
  };
  graa(5);
  VaelgPerson1();
  haand.Goer("Vis udskrift", visning);
  Menu({"Beregninger", "Indkomstopgørelse"});
  ASSERT_TRUE(VentPaaSvar("Vis udskrift", 30'000));
  EXPECT_EQ(vist, accounting::GraaToneFarve(50));

  graa(8);
  haand.Goer("Vis udskrift", [](QWidget& d) {
    auto* liste = d.findChild<QListWidget*>(QStringLiteral("ListBox1"));
    ASSERT_NE(liste, nullptr);
    liste->setCurrentRow(0);
    QTimer::singleShot(0, d.findChild<QPushButton*>(QStringLiteral("VisBtn")), &QPushButton::click);
  });
  haand.Goer("Vis udskrift", visning);
  Menu({"Fil", "Vis udskrift..."});
  // The preview's rule is the latest of the caption: the preview shown from the list, then the list gone too.
  ASSERT_TRUE(VentTil("the preview from the list answered and the list closed", [this] {
    return haand.Besvaret("Vis udskrift") && QApplication::activeModalWidget() == nullptr;
  }, 30'000)) << SeteDialoger(haand);
  EXPECT_EQ(vist, accounting::GraaToneFarve(80));
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().tekst;
}

// A new customer's car and shares of last year, entered this year: the capital explanation's last-year column opens
// with them, as it takes last year's bank balance, and closes at the wealth statement's last year without a
// difference.
TEST_F(OpgKommandoer, LastYearsCarAndSharesEnterTheCapitalExplanationsLastYear) {
  Kunde(2);
  {
    auto blok = accounting::LaesPRKundeBlok(Fil());
    ASSERT_NE(blok, nullptr);
    accounting::TRKundeObj& k = blok->GetRKunde();
    auto& bil = accounting::TilfoejPost(*k.AktivListe, std::make_unique<accounting::TAktivObj>());
    bil.Tekst = "Bil";
    bil.Andel1 = 100;
    bil.SetFormue(1, 180'000);
    bil.SetFormue(2, 180'000);
    auto& aktie = accounting::TilfoejPost(*k.AktieListe, std::make_unique<accounting::TAktieObj>());
    aktie.Tekst = "Aktier A/S";
    aktie.Andel1 = 100;
    aktie.Princip = 2;
    for (int y = 1; y <= 2; ++y) {
      aktie.SetNominel(y, 100);
      aktie.SetKursValue(y, 28'000);
    }
    auto& bank = accounting::TilfoejPost(*k.BankMlmListe, std::make_unique<accounting::TBankMlmObj>());
    bank.Tekst = "Opsparing";
    bank.Andel1 = 100;
    bank.SetFormue(1, 40'000);
    bank.SetFormue(2, 40'000);
    ASSERT_TRUE(accounting::GemPRKundeBlok(Fil(), *blok));
  }
  MedSkattemodul();
  StartPR();

  const std::string k = UdskrivOpgoerelse("Kapitalforklaring", "kapitalforklaring_sidste_aar", "Egenkapital");
  EXPECT_FALSE(haand.HarSet("Der er en difference"));
  // Last year's opening equity: the car and the shares (208.000); the bank balance of 40.000 is last year's saving.
  std::istringstream linjer(k);
  std::string primo;
  for (std::string l; std::getline(linjer, l);)
    if (l.find("Egenkapital primo") != std::string::npos) primo = l;
  EXPECT_NE(primo.find("248.000"), std::string::npos) << k;  // this year: last year's closing equity
  EXPECT_NE(primo.find("208.000"), std::string::npos) << k;
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().tekst;
}


// A machine without a printer: the program's printer is the PDF file printer, with no file named yet. "Udskriv" in
// the preview, of a statement command as of "Vis udskrift...", asks for the printer in the print dialog first; a
// file that cannot be written is told in Danish. Nothing reaches the unhandled-error box, which writes the crash report.
TEST_F(OpgKommandoer, WithoutAPrinterUdskrivInThePreviewAsksForThePrinterAndTellsAFailureInDanish) {
  Kunde(1);
  MedSkattemodul();
  StartPR();
  const auto udskriv = [](QWidget& d) {
    ASSERT_NE(dynamic_cast<print::windows::TViewForm*>(&d), nullptr) << d.metaObject()->className();
    QTimer::singleShot(0, Knap(d, "Udskriv"), &QAbstractButton::click);
  };

  // "Vis udskrift..." > "Vis...", to a file in a folder that does not exist.
  haand.Goer("Vis udskrift", [](QWidget& d) {
    auto* liste = d.findChild<QListWidget*>(QStringLiteral("ListBox1"));
    ASSERT_NE(liste, nullptr);
    const auto fundne = liste->findItems(QStringLiteral("Kapitalforklaring - Person 1"), Qt::MatchExactly);
    ASSERT_EQ(fundne.size(), 1);
    liste->setCurrentItem(fundne.front());
    QTimer::singleShot(0, d.findChild<QPushButton*>(QStringLiteral("VisBtn")), &QPushButton::click);
  });
  haand.Goer("Vis udskrift", udskriv);
  UdskrivTilFil(haand, folders.root() + "/findes-ikke/kapital.pdf");
  haand.Svar("Der er opstået en fejl ved udskrivning.", "OK");
  Menu({"Fil", "Vis udskrift..."});
  ASSERT_TRUE(VentTil("the preview and the failure's box answered, the list closed", [this] {
    return haand.Besvaret("Vis udskrift") && haand.Besvaret("Der er opstået en fejl ved udskrivning.") &&
           QApplication::activeModalWidget() == nullptr;
  }, 30'000)) << SeteDialoger(haand);
  EXPECT_NE(SetTekst(haand, "Der er opstået en fejl").find("Valgte printer er ugyldig"), std::string::npos);

  // The statement command, on the machine as it was: the dialog's file gets the statement.
  print::KWPrinter().SetOutputFile({});
  const std::string pdf = folders.root() + "/kapital.pdf";
  haand.Goer("Vis udskrift", udskriv);
  UdskrivTilFil(haand, pdf);
  Menu({"Beregninger", "Kapitalforklaring"});
  ASSERT_TRUE(VentTil("the capital explanation in " + pdf,
                      [&] { return PdfTekst(pdf).find("Egenkapital") != std::string::npos; }, 30'000))
      << SeteDialoger(haand);
  EXPECT_FALSE(haand.FejlboksSet());
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().tekst;
}

// "Undertrykkelse af nul-beløb linier" in "Udskriftsvalg": ticked, a line whose figures are zero in every printed
// column is left out of the printed statement while a line of last year's figure alone stays, and so is a section
// within a main section whose lines are all left out and whose sum is zero (the customer has no provisions), while
// the main sections and the totals print;
// cleared, the zero line and the section print with their figures.
TEST_F(OpgKommandoer, TheZeroSuppressionOfThePrintDialogLeavesOutTheLinesOfZero) {
  Kunde(1);
  {
    auto blok = accounting::LaesPRKundeBlok(Fil());
    ASSERT_NE(blok, nullptr);
    accounting::TRKundeObj& k = blok->GetRKunde();
    auto& bil = accounting::TilfoejPost(*k.AktivListe, std::make_unique<accounting::TAktivObj>());
    bil.Tekst = "Solgt bil";
    bil.Andel1 = 100;
    auto& konto = accounting::TilfoejPost(*k.BankMlmListe, std::make_unique<accounting::TBankMlmObj>());
    konto.Tekst = "Lukket konto";
    konto.Andel1 = 100;
    konto.SetFormue(2, 5'000);
    ASSERT_TRUE(accounting::GemPRKundeBlok(Fil(), *blok));
  }
  MedSkattemodul();
  StartPR();
  // The line of the printout that starts with the caption, its blanks squeezed; empty when there is none.
  const auto linje = [](const std::string& tekst, const std::string& start) {
    std::istringstream in(tekst);
    for (std::string l; std::getline(in, l);) {
      std::istringstream ord(l);
      std::string samlet;
      for (std::string o; ord >> o;) samlet += (samlet.empty() ? "" : " ") + o;
      if (samlet.rfind(start, 0) == 0) return samlet;
    }
    return std::string();
  };
  const auto udskriv = [this](bool nul, const std::string& pdf) {
    haand.Goer("Udskriftsvalg", [nul](QWidget& d) {
      auto* alle = d.findChild<QListWidget*>(QStringLiteral("ListAll"));
      ASSERT_NE(alle, nullptr);
      const auto fundne = alle->findItems(QStringLiteral("Formueopgørelse - Person 1"), Qt::MatchExactly);
      if (!fundne.empty()) {
        alle->clearSelection();
        fundne.front()->setSelected(true);
        d.findChild<QPushButton*>(QStringLiteral("AddSpdBtn"))->click();
      }
      auto* boks = d.findChild<QCheckBox*>(QStringLiteral("chkNoZero"));
      ASSERT_NE(boks, nullptr);
      ASSERT_EQ(boks->text(), QStringLiteral("Undertrykkelse af nul-beløb linier"));
      boks->setChecked(nul);
      QTimer::singleShot(0, d.findChild<QPushButton*>(QStringLiteral("UdskrivBtn")), &QPushButton::click);
    });
    UdskrivTilFil(haand, pdf);
    Menu({"Fil", "Udskriv..."});
    EXPECT_TRUE(VentTil("the wealth statement in " + pdf,
                        [&] { return PdfTekst(pdf).find("AKTIVER I ALT") != std::string::npos; }, 30'000))
        << SeteDialoger(haand);
    GemPdf(pdf, fs::path(pdf).stem().string());
    return PdfTekst(pdf);
  };
  const std::string med = udskriv(true, folders.root() + "/med.pdf");
  EXPECT_EQ(linje(med, "Solgt bil"), "") << med;
  EXPECT_EQ(linje(med, "Lukket konto"), "Lukket konto 0 18.500 5.000") << med;
  EXPECT_EQ(linje(med, "HENSÆTTELSER"), "") << med;
  EXPECT_EQ(linje(med, "AKTIVER I ALT"), "AKTIVER I ALT 20.900 5.000") << med;
  const std::string uden = udskriv(false, folders.root() + "/uden.pdf");
  EXPECT_EQ(linje(uden, "Solgt bil"), "Solgt bil 0 0") << uden;
  EXPECT_EQ(linje(uden, "HENSÆTTELSER TIL UDSKUDT SKAT I ALT"), "HENSÆTTELSER TIL UDSKUDT SKAT I ALT 0 0") << uden;
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().tekst;
}

}  // namespace
}  // namespace quarel::e2e
