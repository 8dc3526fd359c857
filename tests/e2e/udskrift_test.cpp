// A customer calculated, its result windows opened, its annual statement printed to a PDF file and
// previewed, and its data exported to XML, all from the program's menus.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "support/privat_cups.h"
#include "support/temp_dir.h"
#include "platform/codec.h"
#include "print/windows/view_print.h"
#include "base/dates.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/ejendom.h"
#include "customer_data/linje_lister.h"
#include "customer_data/skat_kunde.h"
#include "tax_forms/windows/tf_nettoloen.h"
#include "tax_shell/qt/main_form.h"
#include "ui/qt/just_edit.h"

namespace quarel::e2e {
namespace {

namespace fs = std::filesystem;

using Kunde2Xml = E2E;
using Nettoloen = E2E;
using AlleUdskrifter = E2E;

class Udskrift : public E2E {
 protected:
  void SetUp() override {
    Start();
    OpretKunde(*this, "010175-1234", "Anders And", "8000", "751");
    IndtastBeloeb(*this, {"Rediger", "Personlig indkomst"}, "201", "400000");
  }
};

// "Vis" on the annual statement of person 1 in the list of the printouts of "Vis udskrift på skærm".
void VisAarsopgoerelsenFraListen(QWidget& d) {
  auto* liste = d.findChild<QListWidget*>();
  ASSERT_NE(liste, nullptr);
  const auto fundet = liste->findItems(QString::fromUtf8("Årsopgørelse for person 1"), Qt::MatchExactly);
  ASSERT_EQ(fundet.size(), 1);
  liste->setCurrentItem(fundet.front());
  Knap(d, "Vis")->click();
}

TEST_F(Udskrift, CalculateShowEveryResultWindowPrintTheAnnualStatementAndPreviewIt) {
  Vaelg({"Beregninger", "Beregn skat"});
  for (const char* vindue :
       {"Indkomst og skatteberegning", "Specifikation", "Virksomhedsbeløb", "Fremførte underskud"}) {
    Vaelg({"Beregninger", vindue});
    QMdiSubWindow* aktiv = Hoved().findChild<QMdiArea*>()->activeSubWindow();
    EXPECT_TRUE(aktiv != nullptr && aktiv->isVisible()) << vindue << " opened no window";
  }

  const std::string pdf = folders.root() + "/aarsopgoerelse.pdf";
  haand.Goer("Udskriftsvalg", [](QWidget& d) {
    IngenUdskrifter(d);
    Afkryds(d, "Person 1", QString::fromUtf8("Årsopgørelse"));
    Knap(d, "Udskriv")->click();
  });
  UdskrivTilFil(haand, pdf);
  Vaelg({"Fil", "Udskriv..."});
  ASSERT_TRUE(VentPaaSvar("Udskriftsvalg"));
  ASSERT_TRUE(VentTil(pdf + " written", [&] { return fs::exists(pdf) && fs::file_size(pdf) > 0; }));
  const std::string tekst = PdfTekst(pdf);
  EXPECT_NE(tekst.find("Anders And"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find("Side 1 af 2"), std::string::npos) << tekst;
  // The total tax worked by the public 2014 rules: labour market contribution 8 % of 400.000 = 32.000;
  // personal income 368.000; employment deduction 7,65 % of 400.000, at most 25.000; taxable income
  // 343.000; bottom tax 6,83 % of 368.000, health contribution 5 %, municipal tax (Aarhus) 24,40 % and
  // the own church tax 0,85 % of 343.000, less the values of the personal allowance 42.800 at 6,83 %,
  // 5 % and 25,25 %: 32.000 + 25.134,40 + 17.150 + 83.692 + 2.915,50 - 2.923,24 - 2.140 - 10.807
  // = 145.021,66.
  EXPECT_NE(tekst.find("145.022"), std::string::npos) << tekst;

  // The list of the printouts shows the annual statement in the preview, on its first page.
  int side = -1;
  haand.Goer("Vælg udskrift fra listen", VisAarsopgoerelsenFraListen);
  haand.Goer("Vis udskrift", [&side](QWidget& d) {
    auto* vindue = dynamic_cast<print::windows::TViewForm*>(&d);
    ASSERT_NE(vindue, nullptr) << "the preview is a " << d.metaObject()->className();
    ASSERT_TRUE(VentTil("the preview's page", [vindue] { return !vindue->Model().PageText.empty(); }));
    side = vindue->Model().PageIndex();
    Foto("vis_udskrift");
    vindue->reject();
  });
  // The list stays open for the next printout until it is closed; its help button shows its topic.
  haand.Svar("Der findes ingen hjælp til emne 92156", "OK");
  haand.Goer("Vælg udskrift fra listen", [](QWidget& d) {
    Knap(d, "Hjælp")->click();
    Knap(d, "Luk")->click();
  });
  Vaelg({"Fil", "Vis udskrift på skærm"});
  ASSERT_TRUE(VentPaaSvar("Vælg udskrift fra listen"));
  EXPECT_TRUE(side >= 0) << "no preview opened";
  EXPECT_EQ(side, 0);
  EXPECT_EQ(VisteHjaelpeemner(haand), std::vector<int>{92156});
}

// The print dialog's "Vis" with nothing ticked stores that choice; "Vis udskrift på skærm" still lists every
// printout that fits the customer, a final-tax return.
TEST_F(Udskrift, VisUdskriftPaaSkaermListsEveryPrintoutWhateverTheDialogLastHadTicked) {
  haand.Svar("Ingen udskrifter valgt.", "OK");
  haand.Goer("Udskriftsvalg", [this](QWidget& d) {
    IngenUdskrifter(d);
    Knap(d, "Vis")->click();
    EXPECT_TRUE(VentPaaSvar("Ingen udskrifter valgt."));
    Knap(d, "Annuller")->click();
  });
  Vaelg({"Fil", "Udskriv..."});
  ASSERT_TRUE(VentPaaSvar("Udskriftsvalg"));
  ASSERT_TRUE(haand.HarSet("Ingen udskrifter valgt."));

  QStringList liste;
  haand.Goer("Vælg udskrift fra listen", [&liste](QWidget& d) {
    auto* l = d.findChild<QListWidget*>();
    ASSERT_NE(l, nullptr);
    for (int i = 0; i < l->count(); ++i) liste << l->item(i)->text();
    Knap(d, "Luk")->click();
  });
  Vaelg({"Fil", "Vis udskrift på skærm"});
  ASSERT_TRUE(VentPaaSvar("Vælg udskrift fra listen"));
  EXPECT_FALSE(liste.isEmpty()) << "no list of printouts";
  for (const char* udskrift : {"Koncentreret skatteberegning", "Detaljeret skatteberegning", "Satser og grænsebeløb",
                               "Selvangivelse for person 1", "Årsopgørelse for person 1"})
    EXPECT_TRUE(liste.contains(QString::fromUtf8(udskrift))) << udskrift << ": " << liste.join(", ").toStdString();
  EXPECT_FALSE(liste.join(",").contains(QStringLiteral("Forskud"))) << "a final-tax return has no preliminary forms";
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().tekst;
}

// The number of pages of a PDF file.
int PdfSider(const std::string& pdf) {
  const std::string sider = PdfInfo(pdf, "Pages");
  return sider.empty() || sider.find_first_not_of("0123456789") != std::string::npos ? -1 : std::stoi(sider);
}

// Prints the annual statement of person 1 through "Fil" > "Udskriv..." to the printer (the file
// printer into the PDF file when no printer is named).
void UdskrivAarsopgoerelse(E2E& t, const std::string& pdf, int kopier = 1, const QString& printer = {}) {
  t.haand.Goer("Udskriftsvalg", [](QWidget& d) {
    IngenUdskrifter(d);
    Afkryds(d, "Person 1", QString::fromUtf8("Årsopgørelse"));
    Knap(d, "Udskriv")->click();
  });
  if (printer.isEmpty()) UdskrivTilFil(t.haand, pdf, kopier);
  else UdskrivTil(t.haand, printer, {}, kopier);
  t.Vaelg({"Fil", "Udskriv..."});
  ASSERT_TRUE(t.VentPaaSvar("Udskriftsvalg"));
  if (printer.isEmpty()) {
    ASSERT_TRUE(E2E::VentTil(pdf + " written", [&] { return fs::exists(pdf) && fs::file_size(pdf) > 0; }));
  }
}

TEST_F(Udskrift, TwoCopiesGiveThePagesTwiceAndTheHeaderEditorsChangeShowsOnTheNextPrint) {
  Vaelg({"Beregninger", "Beregn skat"});
  const std::string en = folders.root() + "/en.pdf";
  UdskrivAarsopgoerelse(*this, en);
  const int sider = PdfSider(en);
  ASSERT_GT(sider, 0);

  haand.Goer("Definition af toptekster, Dansk", [](QWidget& d) {
    auto* tekst = d.findChild<QLineEdit*>(QStringLiteral("OpfTextP1"));
    ASSERT_NE(tekst, nullptr);
    tekst->setFocus();
    tekst->selectAll();
    QTest::keyClicks(tekst, QStringLiteral("Revisor Testesen"));
    Knap(d, "OK")->click();
  });
  Vaelg({"Fil", "Toptekster"});
  ASSERT_TRUE(VentPaaSvar("Definition af toptekster, Dansk"));
  const std::string to = folders.root() + "/to.pdf";
  UdskrivAarsopgoerelse(*this, to, 2);
  EXPECT_EQ(PdfSider(to), 2 * sider);
  const std::string tekst = PdfTekst(to);
  EXPECT_NE(tekst.find("Revisor Testesen"), std::string::npos) << tekst;
}

TEST_F(Udskrift, APrintThatCannotStartSaysWhyInDanish) {
  Vaelg({"Beregninger", "Beregn skat"});
  haand.Svar("Valgte printer er ugyldig", "OK");
  haand.Goer("Udskriftsvalg", [](QWidget& d) {
    IngenUdskrifter(d);
    Afkryds(d, "Person 1", QString::fromUtf8("Årsopgørelse"));
    Knap(d, "Udskriv")->click();
  });
  // A file in a folder that does not exist cannot be written.
  UdskrivTilFil(haand, folders.root() + "/findes-ikke/aarsopgoerelse.pdf");
  haand.Goer("Udskriftsvalg", [](QWidget& d) { Knap(d, "Annuller")->click(); });
  Vaelg({"Fil", "Udskriv..."});
  ASSERT_TRUE(VentPaaSvar("Udskriftsvalg"));
  EXPECT_TRUE(haand.HarSet("Der er opstået en fejl ved udskrivning."));
}

// "Ønsket lønudbetaling": a wanted payout of person 1 (the window's first amount), and its printout.
void UdskrivNettoloen(QWidget& d) {
  auto* udbetaling = d.findChild<QLineEdit*>();
  ASSERT_NE(udbetaling, nullptr);
  udbetaling->setFocus();
  udbetaling->selectAll();
  QTest::keyClicks(udbetaling, QStringLiteral("250000"));
  Knap(d, "Udskriv")->click();
}

TEST_F(Udskrift, TheNetSalaryWindowPrintsItsPrintout) {
  Vaelg({"Beregninger", "Beregn skat"});
  // The PDF file printer with its file, as the print dialog left it.
  const std::string foerste = folders.root() + "/aarsopgoerelse.pdf";
  UdskrivAarsopgoerelse(*this, foerste);
  fs::remove(foerste);
  bool vist = false;
  haand.Goer("Ønsket lønudbetaling", UdskrivNettoloen);
  haand.Goer("Vis udskrift", [&vist](QWidget& d) {
    auto* vindue = dynamic_cast<print::windows::TViewForm*>(&d);
    ASSERT_NE(vindue, nullptr);
    vist = true;
    Knap(d, "Udskriv")->click();
  });
  haand.Goer("Ønsket lønudbetaling", [](QWidget& d) { Knap(d, "Luk")->click(); });
  Vaelg({"Beregninger", "Nettoløn..."});
  ASSERT_TRUE(VentPaaSvar("Ønsket lønudbetaling"));
  EXPECT_TRUE(vist) << "the net salary shows in no preview";
  ASSERT_TRUE(VentTil(foerste + " written", [&] { return fs::exists(foerste) && fs::file_size(foerste) > 0; }));
  EXPECT_NE(PdfTekst(foerste).find("Anders And"), std::string::npos);
}

// A couple whose person 2 is taxed under the researcher scheme: the net-salary window says why, leaves
// person 2's inputs locked and solves person 1 alone, and its printout shows person 1 alone.
TEST_F(Nettoloen, AResearcherTakesNoPartInTheWindowNorInThePrintout) {
  const std::string fil = DataMappe() + "/12345.4D1";
  SkrivKundefil(
      fil,
      [](customer_data::StamdataRecType& sd) {
        sd.SetCivilSt(1);
        sd.SetNavn(2, "Karen Ærø");
        sd.SetCprNr(2, base::StrToCprLong("0203621236"));
        sd.SetPgf48E(2, true);
      },
      [](customer_data::TPrvdSkatKundeObj& skat) {
        Slutskat(skat);
        SaetBeloeb(skat, "1201", 1, 400'000);
        SaetBeloeb(skat, "0334", 2, 300'000);
      });
  Start({"QuarelRada2014", fil});
  ASSERT_TRUE(VentTil("the customer of the file open", [this] { return Hoved().Model().KundeAaben(); }));
  const std::string pdf = folders.root() + "/nettoloen.pdf";
  PrintervalgTilFil(haand, pdf);
  Vaelg({"Fil", "Printervalg..."});
  ASSERT_TRUE(VentPaaSvar("Printeropsætning"));
  haand.Svar("Programmet kan ikke beregne nettoløn for personer omfattet af KSL §§ 48 E-F", "OK");
  haand.Goer("Ønsket lønudbetaling", [](QWidget& d) {
    auto* vindue = dynamic_cast<tax_forms::TfUNetto*>(&d);
    ASSERT_NE(vindue, nullptr) << d.metaObject()->className();
    EXPECT_TRUE(vindue->Udbetaling(1).isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{&vindue->Udbetaling(2), &vindue->AndenSkat(2), &vindue->AM(2),
                                                      &vindue->Tekniker(2)})
      EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    vindue->Udbetaling(1).setFocus();
    vindue->Udbetaling(1).selectAll();
    QTest::keyClicks(&vindue->Udbetaling(1), QStringLiteral("250000"));
    Knap(d, "Udskriv")->click();
  });
  haand.Goer("Vis udskrift", [](QWidget& d) { Knap(d, "Udskriv")->click(); });
  haand.Goer("Ønsket lønudbetaling", [](QWidget& d) { Knap(d, "Luk")->click(); });
  Vaelg({"Beregninger", "Nettoløn..."});
  ASSERT_TRUE(VentPaaSvar("Ønsket lønudbetaling"));
  ASSERT_TRUE(VentTil(pdf + " written", [&] { return fs::exists(pdf) && fs::file_size(pdf) > 0; }));
  const std::string tekst = PdfTekst(pdf);
  EXPECT_TRUE(haand.UbrugteRegler().empty()) << ::testing::PrintToString(haand.UbrugteRegler());
  EXPECT_NE(tekst.find("Jens Ærø"), std::string::npos) << tekst;
  EXPECT_EQ(tekst.find("Karen Ærø"), std::string::npos) << tekst;
  EXPECT_EQ(tekst.find("Person 2"), std::string::npos) << tekst;
}

// A customer of one kind of tax with a wage of 400.000 from one employer and a house whose current value
// is 2.000.000.
void SkrivKundeMedHus(const std::string& fil, std::uint8_t art) {
  SkrivKundefil(fil, {}, [art](customer_data::TPrvdSkatKundeObj& skat) {
    auto* type = skat.KundeObj().IndObj().FindFeltAs<customer_data::TSToggFeltObj>("2901");
    for (int p = 1; p <= 2; ++p) type->SetValue(p, 255 - art);
    SaetBeloeb(skat, "1201", 1, 400'000);
    // The wage specified by its employer.
    auto linje = std::make_unique<customer_data::TSSpcLineObj>();
    linje->SetTekst("Firma A");
    linje->Beloeb.at(0) = 400'000;
    skat.KundeObj().IndObj().FindFeltAs<customer_data::TSDoubFeltObj>("1201")->GetSpcFelt(1, 1).AddLine(std::move(linje));
    namespace ejd = customer_data::ejd;
    auto hus = std::make_unique<customer_data::TSSpcEjdObj>();
    hus->Record().Set<std::uint8_t>(ejd::EjdType.offset, 2);
    hus->Record().Set<std::uint8_t>(ejd::Dansk.offset, 1);
    hus->Record().Set<double>(ejd::Andel.Nr(1), 100);
    hus->Record().Set<double>(ejd::EjdBerGrlAktuel.offset, 2'000'000);
    // Entered while single, as now.
    customer_data::SaetEjdHusstand(hus->Record(), {2, 0, 0, 0, 0, 0, 0, 0});
    skat.GetEjendomme().Add(std::move(hus));
  });
}

struct Valgt {
  const char* gruppe;
  const char* boks;
  const char* tal;  // a figure the printout shows of its own
};

// Prints the one printout of the print selection from the menus into the PDF file and answers its text.
std::string UdskrivEn(E2E& t, const Valgt& v, const std::string& pdf) {
  t.haand.Goer("Udskriftsvalg", [&v](QWidget& d) {
    IngenUdskrifter(d);
    Afkryds(d, QString::fromUtf8(v.gruppe), QString::fromUtf8(v.boks));
    Knap(d, "Udskriv")->click();
  });
  UdskrivTilFil(t.haand, pdf);
  t.Vaelg({"Fil", "Udskriv..."});
  EXPECT_TRUE(t.VentPaaSvar("Udskriftsvalg"));
  if (const ::testing::AssertionResult skrevet =
          E2E::VentTil(pdf + " written", [&] { return fs::exists(pdf) && fs::file_size(pdf) > 0; });
      !skrevet)
    return std::string("(no PDF file: ") + skrevet.message() + ")";
  return PdfTekst(pdf);
}

// Prints every printout of the list from the menus, each into a PDF file of its own, for the customer of
// the file started from the desktop: each shows the customer's name and its figure.
void UdskrivHverForSig(E2E& t, const std::string& fil, const std::vector<Valgt>& udskrifter) {
  t.Start({"QuarelRada2014", fil});
  ASSERT_TRUE(E2E::VentTil("the customer of the file open", [&t] { return t.Hoved().Model().KundeAaben(); }));
  int n = 0;
  for (const Valgt& v : udskrifter) {
    SCOPED_TRACE(std::string(v.gruppe) + ": " + v.boks);
    const std::string tekst = UdskrivEn(t, v, t.folders.root() + "/udskrift" + std::to_string(++n) + ".pdf");
    EXPECT_NE(tekst.find("Jens Ærø"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find(v.tal), std::string::npos) << tekst;
  }
  EXPECT_TRUE(t.haand.UbrugteRegler().empty()) << ::testing::PrintToString(t.haand.UbrugteRegler());
}

// Every printout of the print selection is printed from the menus to PDF, each showing the customer's name
// and a figure of its own: the labour market contribution is 8 % of the wage of 400.000, 32.000; the
// personal allowance of 2014 is 42.800; the house's value is 2.000.000. Final tax offers the return, the
// annual statement, the sub-specifications, the calculations, the property details and the rates.
TEST_F(AlleUdskrifter, EveryPrintoutOfFinalTaxPrintsToPdfWithTheCustomerAndItsOwnFigure) {
  const std::string fil = DataMappe() + "/12345.4D1";
  SkrivKundeMedHus(fil, 1);
  UdskrivHverForSig(*this, fil,
                    {{"Person 1", "Selvangivelse", "400.000"},
                     {"Person 1", "Årsopgørelse", "32.000"},
                     {"Person 1", "Underspecifikationer", "400.000"},
                     {"Fælles oplysninger", "Koncentreret skatteberegning", "32.000"},
                     {"Fælles oplysninger", "Detaljeret skatteberegning", "32.000"},
                     {"Fælles oplysninger", "Detaljer om ejendomme", "2.000.000"},
                     {"Fælles oplysninger", "Satser og grænsebeløb", "42.800"}});
}

// Preliminary tax offers the preliminary income form, its property value tax form and the assessment.
TEST_F(AlleUdskrifter, EveryPrintoutOfPreliminaryTaxPrintsToPdfWithTheCustomerAndItsOwnFigure) {
  const std::string fil = DataMappe() + "/12345.4D1";
  SkrivKundeMedHus(fil, 2);
  // After the year the program offers final tax instead; the customer keeps preliminary tax.
  haand.Svar("Ønskes forskudsskat ændret til slutskat", "Nej");
  UdskrivHverForSig(*this, fil,
                    {{"Person 1", "Forskudsskema", "400.000"},
                     {"Person 1", "Forskudsskema - Ejendomsværdiskat", "2.000.000"},
                     {"Person 1", "Forskudsopgørelse", "32.000"}});
}

// The preview's "Udskriv" prints at once on the printer last chosen: the file printer's file, which holds
// the last print, is replaced only when the user agrees. Each PDF carries its printout's name.
TEST_F(Udskrift, ThePreviewsPrintAsksBeforeItReplacesTheFileOfTheLastPrint) {
  Vaelg({"Beregninger", "Beregn skat"});
  const std::string pdf = folders.root() + "/udskrift.pdf";
  UdskrivAarsopgoerelse(*this, pdf);
  EXPECT_EQ(PdfInfo(pdf, "Title"), "Årsopgørelse");
  const std::string aarsopgoerelse = testing::readFileBytes(pdf);
  for (const char* svar : {"Nej", "Ja"}) {
    haand.Goer("Ønsket lønudbetaling", UdskrivNettoloen);
    haand.Goer("Vis udskrift", [](QWidget& d) { Knap(d, "Udskriv")->click(); });
    haand.Svar("findes allerede", svar);
    haand.Goer("Ønsket lønudbetaling", [](QWidget& d) { Knap(d, "Luk")->click(); });
    Vaelg({"Beregninger", "Nettoløn..."});
    ASSERT_TRUE(VentPaaSvar("Ønsket lønudbetaling")) << svar;
    EXPECT_TRUE(haand.HarSet(pdf + " findes allerede.\nVil du overskrive den?")) << svar;
    if (std::string(svar) == "Nej") {
      EXPECT_EQ(testing::readFileBytes(pdf), aarsopgoerelse) << "replaced without leave";
    }
  }
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_NE(testing::readFileBytes(pdf), aarsopgoerelse) << "agreed to, the file holds the new print";
  EXPECT_NE(PdfTekst(pdf).find("Anders And"), std::string::npos);
  EXPECT_EQ(PdfInfo(pdf, "Title"), "Nettoløn");
}

// A machine without printer queues (not among the runs with a default printer).
using UdskriftUdenPrinterkoeer = Udskrift;

// On a machine without printer queues, before anything was chosen in "Printervalg", the preview's "Udskriv" prints
// where the printer dialogs would: on the printer they offer, into the file they propose, and says where the file
// went, once: the next print into it asks before it replaces the file. The preview is not ended by a refusal.
TEST_F(UdskriftUdenPrinterkoeer, ThePreviewsPrintBeforeAnyPrinterWasChosenGoesWhereThePrinterDialogWould) {
  Vaelg({"Beregninger", "Beregn skat"});
  QString printer;
  std::string fil;
  haand.Goer("Printeropsætning", [&](QWidget& d) {
    if (auto* printere = d.findChild<QComboBox*>(QStringLiteral("printers"))) printer = printere->currentText();
    if (auto* navn = d.findChild<QLineEdit*>(QStringLiteral("filename"))) fil = navn->text().toStdString();
    qobject_cast<QDialog*>(&d)->reject();
  });
  Vaelg({"Fil", "Printervalg..."});
  ASSERT_TRUE(VentPaaSvar("Printeropsætning"));
  ASSERT_EQ(printer, FilPrinterNavn());
  ASSERT_FALSE(fil.empty());
  ASSERT_FALSE(fs::exists(fil));

  const std::string gemt = "Udskriften er gemt i PDF-filen " + fil + ".";
  const auto fortalt = [this] {
    int n = 0;
    for (const Dialogspor& d : haand.Set()) n += d.tekst.find("Udskriften er gemt i") != std::string::npos;
    return n;
  };
  const auto udskrivFraVisningen = [&](const std::string& hvornaar) {
    haand.Goer("Vælg udskrift fra listen", VisAarsopgoerelsenFraListen);
    haand.Goer("Vis udskrift", [](QWidget& d) {
      auto* vindue = dynamic_cast<print::windows::TViewForm*>(&d);
      ASSERT_NE(vindue, nullptr) << "the preview is a " << d.metaObject()->className();
      ASSERT_TRUE(VentTil("the preview's page", [vindue] { return !vindue->Model().PageText.empty(); }));
      Knap(d, "Udskriv")->click();
    });
    haand.Goer("Vælg udskrift fra listen", [](QWidget& d) { Knap(d, "Luk")->click(); });
    Vaelg({"Fil", "Vis udskrift på skærm"});
    ASSERT_TRUE(VentPaaSvar("Vælg udskrift fra listen")) << hvornaar;
    EXPECT_FALSE(haand.HarSet("Valgte printer er ugyldig")) << SeteDialoger(haand);
    EXPECT_TRUE(haand.Uventede().empty()) << hvornaar << "\n" << SeteDialoger(haand);
  };
  haand.Svar(gemt, "OK");
  udskrivFraVisningen("the first print");
  ASSERT_TRUE(VentTil(fil + " written", [&] { return fs::exists(fil) && fs::file_size(fil) > 0; }));
  EXPECT_NE(PdfTekst(fil).find("Anders And"), std::string::npos);
  EXPECT_EQ(PdfInfo(fil, "Title"), "Årsopgørelse");
  EXPECT_EQ(fortalt(), 1) << "the print did not say where it went: " << gemt << "\n" << SeteDialoger(haand);

  haand.Svar(fil + " findes allerede", "Ja");
  udskrivFraVisningen("the second print");
  EXPECT_TRUE(haand.UbrugteRegler().empty()) << SeteDialoger(haand);
  EXPECT_EQ(fortalt(), 1) << "after the second print\n" << SeteDialoger(haand);
}

// The header and footer editors name their two tabs: the first page's and the other pages' lines.
TEST_F(Udskrift, TheHeaderAndFooterEditorsNameTheirTabs) {
  for (const char* art : {"toptekster", "bundtekster"}) {
    std::vector<std::string> faner;
    haand.Goer(std::string("Definition af ") + art + ", Dansk", [&faner](QWidget& d) {
      auto* sider = d.findChild<QTabWidget*>();
      ASSERT_NE(sider, nullptr);
      for (int i = 0; i < sider->count(); ++i) faner.push_back(sider->tabText(i).toStdString());
      Foto("sidehoved_faner");
      qobject_cast<QDialog*>(&d)->reject();
    });
    Vaelg({"Fil", std::string(art) == "toptekster" ? "Toptekster" : "Bundtekster"});
    ASSERT_TRUE(VentPaaSvar(std::string("Definition af ") + art + ", Dansk"));
    EXPECT_EQ(faner, (std::vector<std::string>{std::string("Forside - ") + art, std::string("Rest. sider - ") + art}));
  }
}

// The program started with "/TEST" offers the export of the customer's data to XML in "Datahåndtering".
TEST_F(Kunde2Xml, ASavedCustomerExportsItsDataToXml) {
  Start({"QuarelRada2014", "/TEST", "/O=ABC"}, false);
  OpretKunde(*this, "010175-1234", "Anders And", "8000", "751");
  IndtastBeloeb(*this, {"Rediger", "Personlig indkomst"}, "201", "400000");
  haand.Goer("Gem kunde", [](QWidget& d) {
    Skriv(d, "NytKundeNr", "20008");
    Knap(d, "OK")->click();
  });
  Vaelg({"Fil", "Gem kunde"});
  ASSERT_TRUE(VentPaaSvar("Gem kunde"));
  const std::string xml = folders.root() + "/20008.xml";
  haand.Goer("Eksporter kundens data til XML", [this](QWidget& d) {
    auto* dialog = qobject_cast<QFileDialog*>(&d);
    ASSERT_NE(dialog, nullptr);
    dialog->setDirectory(QString::fromStdString(folders.root()));
    d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("20008.xml"));
    QMetaObject::invokeMethod(dialog, "accept");
  });
  Vaelg({"Datahåndtering", "Eksporter kundens data til XML"});
  ASSERT_TRUE(VentPaaSvar("Eksporter kundens data til XML"));
  ASSERT_TRUE(VentTil(xml + " written", [&] { return fs::exists(xml) && fs::file_size(xml) > 0; }));
  const std::string indhold = platform::cp1252ToUtf8(testing::readFileBytes(xml));
  EXPECT_NE(indhold.find("<Felt id=\"Fornavn\" person=\"1\">Anders</Felt>"), std::string::npos)
      << indhold.substr(0, 600);
  EXPECT_NE(indhold.find("400000"), std::string::npos) << "the wage is not in the export";
}

// The same program with a CUPS server of its own, whose one queue is the system's default printer.
class CupsUdskrift : public Udskrift {
 protected:
  testing::PrivatCups cups{"Quarel_E2E"};
  void SetUp() override {
    if (!cups.Klar()) GTEST_SKIP() << "a CUPS server of the test's own cannot run here: " << cups.Grund();
    Udskrift::SetUp();
  }
};

// The file printer chosen in "Printervalg" is what the print dialog's OK prints on, though the system
// has a default printer; a queue added while the program runs is offered and used.
TEST_F(CupsUdskrift, OkPrintsOnThePdfFileChosenInPrintervalgAndAQueueAddedWhileRunningIsUsed) {
  Vaelg({"Beregninger", "Beregn skat"});
  const std::string pdf = folders.root() + "/valgt.pdf";
  haand.Goer("Udskriftsvalg", [](QWidget& d) {
    IngenUdskrifter(d);
    Afkryds(d, "Person 1", QString::fromUtf8("Årsopgørelse"));
    QPointer<QWidget> dialog(&d);
    QTimer::singleShot(0, &d, [dialog] {
      if (dialog != nullptr) Knap(*dialog, "Printervalg")->click();
      if (dialog != nullptr) Knap(*dialog, "Udskriv")->click();
    });
  });
  haand.Goer("Printeropsætning", [pdf](QWidget& d) {
    VaelgPrinter(d, FilPrinterNavn(), pdf);
    Knap(d, "OK")->click();
  });
  QString vist;
  haand.Goer("Udskriv", [&vist](QWidget& d) {
    vist = d.findChild<QComboBox*>(QStringLiteral("printers"))->currentText();
    Foto("udskriv_efter_printervalg");
    qobject_cast<QDialog*>(&d)->accept();
  });
  Vaelg({"Fil", "Udskriv..."});
  ASSERT_TRUE(VentPaaSvar("Udskriftsvalg"));
  ASSERT_TRUE(VentTil(pdf + " written", [&] { return fs::exists(pdf) && fs::file_size(pdf) > 0; }));
  EXPECT_EQ(vist, FilPrinterNavn());
  EXPECT_NE(PdfTekst(pdf).find("Anders And"), std::string::npos);
  EXPECT_TRUE(cups.Job().empty()) << "the default printer got the job";

  ASSERT_TRUE(cups.TilfoejKoe("Ny_printer"));
  const std::string foer = testing::readFileBytes(pdf);
  UdskrivAarsopgoerelse(*this, {}, 1, QStringLiteral("Ny_printer"));
  ASSERT_TRUE(VentTil("a job in the new queue", [this] { return !cups.Job("Ny_printer").empty(); }, 60'000));
  EXPECT_NE(PdfTekst(cups.Job("Ny_printer").back()).find("Anders And"), std::string::npos);
  EXPECT_TRUE(cups.Job("Quarel_E2E").empty());
  EXPECT_EQ(testing::readFileBytes(pdf), foer);
  EXPECT_TRUE(haand.UbrugteRegler().empty());
}

TEST_F(CupsUdskrift, APrintToACupsQueueAfterAPdfFileIsACupsJobAndLeavesTheFileAlone) {
  Vaelg({"Beregninger", "Beregn skat"});
  const std::string pdf = folders.root() + "/aarsopgoerelse.pdf";
  UdskrivAarsopgoerelse(*this, pdf);
  const auto skrevet = fs::last_write_time(pdf);
  const std::string foer = testing::readFileBytes(pdf);

  UdskrivAarsopgoerelse(*this, {}, 1, QStringLiteral("Quarel_E2E"));
  ASSERT_TRUE(VentTil("a job in the CUPS queue", [this] { return !cups.Job().empty(); }, 60'000));
  const std::string job = cups.Job().back();
  EXPECT_NE(PdfTekst(job).find("Anders And"), std::string::npos) << "the job is not the annual statement";
  EXPECT_EQ(fs::last_write_time(pdf), skrevet) << "the print to the printer went into the PDF file again";
  EXPECT_EQ(testing::readFileBytes(pdf), foer);
}

}  // namespace
}  // namespace quarel::e2e
