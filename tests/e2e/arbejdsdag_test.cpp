// An accountant's day in the tax module: the preliminary assessment's tax card on paper and on screen, a
// single customer's person 2, the own church rate and the question about own rates, the round trip through
// the accounting module, the captions of the input windows and the master data's rates, and the customer
// list.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <sstream>

#include "customer_data/skat_kunde.h"
#include "customer_data/work_areas.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "support/temp_dir.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/tables/calc_type.h"
#include "tax_exchange/test_beregning.h"
#include "tax_forms/results/resultat_tabel.h"
#include "tax_forms/windows/tf_resultat.h"
#include "tax_shell/qt/main_form.h"
#include "tax_shell/qt/startside.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {
namespace {

namespace fs = std::filesystem;
namespace cd = customer_data;

using Arbejdsdag = E2E;

const char* const kEgneSatser = "selvdefinerede kommuneskatteprocenter";
const char* const kIngenKirkesats = "ingen kirkeskatteprocent";

// How many of the dialogs seen hold the text.
int AntalSet(const Haand& haand, const std::string& tekst) {
  int n = 0;
  for (const Dialogspor& d : haand.Set()) n += (d.titel + d.tekst).find(tekst) != std::string::npos;
  return n;
}

// "Forskudsskat/slutskat...": the calculation type of the open customer.
void VaelgForskudsskat(E2E& t) {
  t.haand.Goer("Beregningstype", [](QWidget& d) {
    for (QRadioButton* r : d.findChildren<QRadioButton*>())
      if (r->text() == QStringLiteral("&Forskudsskat")) r->setChecked(true);
    Knap(d, "OK")->click();
  });
  t.Vaelg({"Rediger", "Forskudsskat/slutskat..."});
  ASSERT_TRUE(t.VentPaaSvar("Beregningstype"));
  ASSERT_EQ(tax_calc::HentBeregningstype(t.Hoved().Model().BeregningObj()), tax_calc::Forskudsskat);
}

void GemSom(E2E& t, const std::string& nr) {
  t.haand.Goer("Gem kunde", [nr](QWidget& d) {
    Skriv(d, "NytKundeNr", nr);
    Knap(d, "OK")->click();
  });
  t.Vaelg({"Fil", "Gem kunde"});
  ASSERT_TRUE(t.VentPaaSvar("Gem kunde"));
  ASSERT_TRUE(
      E2E::VentTil("the customer's file written", [&] { return fs::exists(t.DataMappe() + "/" + nr + ".4D1"); }));
}

// A whole number of kroner as the windows and printouts show it.
std::string Kroner(double v) {
  const long long n = std::llround(v);
  std::string cifre = std::to_string(n < 0 ? -n : n);
  for (int i = static_cast<int>(cifre.size()) - 3; i > 0; i -= 3) cifre.insert(static_cast<std::size_t>(i), ".");
  return (n < 0 ? "-" : "") + cifre;
}

TEST_F(Arbejdsdag, ThePreliminaryAssessmentPrintsTheTaxCardThatTheResultWindowShows) {
  Start();
  OpretKunde(*this, "010175-1234", "Anders And", "2100", "101");
  VaelgForskudsskat(*this);
  IndtastBeloeb(*this, {"Rediger", "Personlig indkomst"}, "201", "400000");
  Vaelg({"Beregninger", "Beregn skat"});

  // The deductions per week, fortnight and month as the result window shows them.
  Vaelg({"Beregninger", "Indkomst og skatteberegning"});
  tax_forms::TfResultatVindue* vindue = nullptr;
  ASSERT_TRUE(VentTil("the result window shown", [&] {
    for (QWidget* w : QApplication::allWidgets())
      if (auto* v = dynamic_cast<tax_forms::TfResultatVindue*>(w); v != nullptr && v->isVisible()) vindue = v;
    return vindue != nullptr;
  }));
  std::vector<std::string> vist;
  for (std::int32_t nr : {13088, 13086, 13087}) {
    const tax_forms::ResultatRaekke* r = nullptr;
    for (int side = 0; r == nullptr && side < vindue->Model().AntalSider(); ++side)
      r = vindue->Model().FindRaekke(side, nr);
    ASSERT_NE(r, nullptr) << nr;
    const tax_forms::ResultatVaerdi v = tax_forms::ResultatCelleData(1, {}, *r);
    ASSERT_TRUE(std::holds_alternative<double>(v)) << nr;
    vist.push_back(Kroner(std::get<double>(v)));
  }
  // The deduction per day is a truncated one: converting it again gives other figures than the
  // calculation's, which come from the unrounded one.
  const double dag = Hoved().Model().BeregningObj().R3[1].DagFradr;
  ASSERT_GT(dag, 0);
  const std::vector<std::string> fraDagen = {Kroner(std::trunc(dag * 365 / 52)), Kroner(std::trunc(dag * 365 / 26)),
                                             Kroner(std::trunc(dag * 365 / 12))};
  ASSERT_NE(fraDagen, vist) << "the case tells the two apart only when they differ";

  const std::string pdf = folders.root() + "/forskudsopgoerelse.pdf";
  haand.Goer("Udskriftsvalg", [](QWidget& d) {
    IngenUdskrifter(d);
    Afkryds(d, "Person 1", QString::fromUtf8("Forskudsopgørelse"));
    Knap(d, "Udskriv")->click();
  });
  UdskrivTilFil(haand, pdf);
  Vaelg({"Fil", "Udskriv..."});
  ASSERT_TRUE(VentTil("the PDF file written", [&] { return fs::exists(pdf) && fs::file_size(pdf) > 0; }));
  FotoPdf(pdf, "forskudsopgoerelse");
  const std::string tekst = PdfTekst(pdf);
  // The tax card's line of deductions: the one with the monthly figure.
  std::string linje;
  std::istringstream linjer(tekst);
  for (std::string l; linje.empty() && std::getline(linjer, l);)
    if (l.find(vist[2]) != std::string::npos) linje = l;
  ASSERT_FALSE(linje.empty()) << "the tax card has no deductions line with the monthly " << vist[2] << ":\n" << tekst;
  for (const std::string& v : vist) EXPECT_NE(linje.find(v), std::string::npos) << linje << " lacks " << v;
  for (const std::string& v : fraDagen) EXPECT_EQ(linje.find(" " + v), std::string::npos) << linje;
}


// Types into the named field of the master data window as the keyboard does, and leaves it with Tab.
void SkrivFelt(QWidget& d, const char* navn, const std::string& tekst) {
  auto* w = d.findChild<QWidget*>(QString::fromLatin1(navn));
  ASSERT_NE(w, nullptr) << navn;
  w->setFocus();
  QLineEdit* linje = qobject_cast<QLineEdit*>(w);
  if (linje == nullptr) linje = w->findChild<QLineEdit*>();
  ASSERT_NE(linje, nullptr) << navn;
  linje->selectAll();
  QTest::keyClicks(linje, QString::fromStdString(tekst));
  QTest::keyClick(linje, Qt::Key_Tab);
}

TEST_F(Arbejdsdag, ASingleWageEarnersCalculationHoldsNothingForAPersonTwo) {
  Start();
  OpretKunde(*this, "010175-1234", "Anders And", "2100", "101");
  IndtastBeloeb(*this, {"Rediger", "Personlig indkomst"}, "201", "400000");
  Vaelg({"Beregninger", "Beregn skat"});
  const tax_calc::Beregning& b = Hoved().Model().BeregningObj();
  ASSERT_TRUE(b.Beregnet);

  // The figures a test run stores and compares: person 1 has taxes, a person 2 who is not there has no
  // figure at all (no green check paid out to it as residual tax, nothing else).
  tax_exchange::TestTal tal{};
  tax_exchange::UdfyldTestTal(tal, b.R1, b.R3, b.Underskud, {});
  const auto& noegler = tax_exchange::TestNoegler();
  EXPECT_NE(tal[0][1] + tal[1][1] + tal[2][1], 0.0) << "person 1 was calculated";
  for (int i = 0; i < tax_exchange::kAntalTestTal; ++i)
    EXPECT_EQ(tal[static_cast<std::size_t>(i)][2], 0.0) << noegler[static_cast<std::size_t>(i)] << "_2";
}

TEST_F(Arbejdsdag, AnOwnChurchRateEndsTheMissingRateWarningAndTheOwnRatesAreAskedAboutOncePerOpening) {
  Start();
  haand.Altid(kIngenKirkesats, "OK");
  // A church member of København, whose church rate the shipped data do not hold, without an own rate.
  haand.Goer("Stamdata", [](QWidget& d) {
    d.findChild<QRadioButton*>(QStringLiteral("rbUgift"))->click();
    SkrivFelt(d, "edtCprnrP1", "010175-1234");
    SkrivFelt(d, "edtNavnP1", "Anders And");
    SkrivFelt(d, "cbxPostNrP1", "2100");
    SkrivFelt(d, "cbxKommuneNrP1", "101");
    Knap(d, "OK")->click();
  });
  Vaelg({"Fil", "Opret ny kunde..."});
  ASSERT_TRUE(VentPaaSvar("Stamdata"));
  ASSERT_TRUE(VentTil("the new customer open", [this] { return Hoved().Model().FKundeAaben; }));
  GemSom(*this, "20021");
  const int foer = AntalSet(haand, kIngenKirkesats);
  EXPECT_EQ(foer, 1) << "the missing rate is told once";

  // The customer's own church rate, entered in the master data: OK has nothing more to warn about.
  haand.Goer("Definér satser", [](QWidget& d) {
    SkrivFelt(d, "KirkePct", "0,80");
    Knap(d, "OK")->click();
  });
  haand.Goer("Stamdata", [](QWidget& d) {
    d.findChild<QAbstractButton*>(QStringLiteral("btnSelvDefP1"))->click();
    d.findChild<QAbstractButton*>(QStringLiteral("KWOk1"))->click();
  });
  Vaelg({"Rediger", "Ret kundestamdata..."});
  ASSERT_TRUE(VentPaaSvar("Stamdata"));
  EXPECT_EQ(AntalSet(haand, kIngenKirkesats), foer) << "the OK warned of the rate just entered";
  EXPECT_EQ(Hoved().Model().BeregningObj().Stamdata.Pct2(1), 0.80);
  Vaelg({"Fil", "Gem kunde"});
  Vaelg({"Beregninger", "Beregn skat"});
  EXPECT_EQ(AntalSet(haand, kIngenKirkesats), foer);

  // Each opening asks once whether the own rates are to give way to the year's.
  for (int gang = 1; gang <= 2; ++gang) {
    Vaelg({"Fil", "Luk kunde"});
    haand.Svar(kEgneSatser, "Nej");
    AabnKunde(*this, "20021");
    EXPECT_EQ(AntalSet(haand, kEgneSatser), gang);
  }
  EXPECT_EQ(AntalSet(haand, kIngenKirkesats), foer);
}

TEST_F(Arbejdsdag, TheMasterDataShowTheRatesOfTheMunicipalityWhoseNumberIsBeingTyped) {
  Start();
  // The rates follow the number while it is typed, before the field is left.
  std::vector<std::string> satser;
  haand.Svar("Kundedata er ændret. Ønsker du at bevare ændringerne?", "Nej");
  haand.Goer("Stamdata", [&satser](QWidget& d) {
    auto* nr = d.findChild<QComboBox*>(QStringLiteral("cbxKommuneNrP1"));
    auto* sats = d.findChild<QLabel*>(QStringLiteral("lblKommuneSatsP1"));
    if (nr != nullptr && sats != nullptr) {
      nr->setFocus();
      for (const char* komNr : {"101", "147"}) {
        nr->lineEdit()->selectAll();
        QTest::keyClicks(nr->lineEdit(), QString::fromLatin1(komNr));
        satser.push_back(sats->text().trimmed().toStdString());
        Foto(std::string("stamdata_kommune_") + komNr);
      }
    }
    Knap(d, "Annuller")->click();
  });
  Vaelg({"Fil", "Opret ny kunde..."});
  ASSERT_TRUE(VentPaaSvar("Stamdata"));
  // The municipal tax of 2014: København 23,80 %, Frederiksberg 22,80 %.
  EXPECT_EQ(satser, (std::vector<std::string>{"23,80", "22,80"}));
}

TEST_F(Arbejdsdag, TheWageOfBox11AndTheEmploymentDeductionShowWhatTheirCaptionsSay) {
  Start();
  OpretKunde(*this, "010175-1234", "Anders And", "2100", "101");
  IndtastBeloeb(*this, {"Rediger", "Personlig indkomst"}, "201", "400000");
  // Field 202, the wage before the labour market contribution, as box 11 of the return prints it.
  EXPECT_EQ(CelleTekst(*this, {"Rediger", "Personlig indkomst"}, "202"), "400.000");
  Foto("personlig_indkomst");
  // The employment deduction of 2014: 7,65 % of 400.000, at most 25.000.
  EXPECT_EQ(CelleTekst(*this, {"Rediger", "Ligningsmæssige fradrag"}, "490"), "25.000");
  Foto("ligningsmaessige_fradrag");
}

TEST_F(Arbejdsdag, ARoundTripThroughTheAccountingModuleAsksOnceAndSaysThatTheCalculationTypeChanged) {
  Start();
  OpretKunde(*this, "1505601234", "Jens Hansen", "2100", "101");
  VaelgForskudsskat(*this);
  IndtastBeloeb(*this, {"Rediger", "Personlig indkomst"}, "201", "400000");
  GemSom(*this, "4711");

  // Once the module has opened the customer the session ends it, which closes it as a user's close does: it
  // transfers its figures, asks this tax module to calculate, and ends.
  const SoeskendeStop stop("QuarelPR2014");
  haand.Altid(kEgneSatser, "Nej");
  haand.Svar("Ønsker du at starte Regnskabsmodulet nu?", "Ja");
  haand.Svar("Beregningstypen er ændret fra forskudsskat til slutskat", "OK");
  const int spurgt = AntalSet(haand, kEgneSatser);
  Vaelg({"Rediger", "Start regnskabsmodul"});
  ASSERT_TRUE(stop.Stoppet()) << "the module never ran";
  ASSERT_NE(cd::KundeDataObj(), nullptr);
  EXPECT_EQ(cd::KundeDataObj()->PRActive, 1);
  EXPECT_EQ(AntalSet(haand, kEgneSatser) - spurgt, 1) << "one return, one question about the own rates";
  EXPECT_EQ(tax_calc::HentBeregningstype(Hoved().Model().BeregningObj()), tax_calc::Slutskat);

  // The wage is the accounting module's, which has none, and its row is locked.
  EXPECT_EQ(CelleTekst(*this, {"Rediger", "Personlig indkomst"}, "201"), "0");
  EXPECT_EQ(FeltLaast(*this, {"Rediger", "Personlig indkomst"}, "201"), 1);
}

// The leftmost x of any word of the PDF file, in points from the paper's edge, as pdftotext measures it.
double VenstreKant(const std::string& pdf) {
  QProcess p;
  p.start("pdftotext", {"-bbox", QString::fromStdString(pdf), "-"});
  if (!p.waitForFinished(30'000)) return -1;
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  double mindst = 1e9;
  for (qsizetype at = html.indexOf(QStringLiteral("xMin=\"")); at >= 0;
       at = html.indexOf(QStringLiteral("xMin=\""), at + 1))
    mindst = std::min(mindst, html.mid(at + 6, html.indexOf(QLatin1Char('"'), at + 6) - at - 6).toDouble());
  return mindst;
}

TEST_F(Arbejdsdag, TheCustomerListPrintsInsideAMarginWithItsHeadingWhole) {
  Start();
  OpretKunde(*this, "010175-1234", "Anders And", "2100", "101");
  GemSom(*this, "20031");
  const std::string pdf = folders.root() + "/kundeliste.pdf";
  // No number: the customer list.
  haand.Goer("Indtast kundenummer...", [](QWidget& d) {
    if (auto* nr = d.findChild<QLineEdit*>(QStringLiteral("edKundeNr"))) nr->clear();
    Knap(d, "OK")->click();
  });
  haand.Goer("Kundeliste", [](QWidget& d) {
    QAction* udskriv = nullptr;
    for (QAction* a : d.findChildren<QAction*>())
      if (a->text() == QStringLiteral("&Udskriv kundeliste...")) udskriv = a;
    ASSERT_NE(udskriv, nullptr);
    auto* dialog = qobject_cast<QDialog*>(&d);
    ASSERT_NE(dialog, nullptr);
    QTimer::singleShot(0, dialog, [udskriv, dialog] {
      udskriv->trigger();
      dialog->reject();
    });
  });
  UdskrivTilFil(haand, pdf);
  Vaelg({"Fil", "Åbn..."});
  ASSERT_TRUE(VentTil("the PDF file written", [&] { return fs::exists(pdf) && fs::file_size(pdf) > 0; }));
  FotoPdf(pdf, "kundeliste");
  const std::string tekst = PdfTekst(pdf);
  std::istringstream linjer(tekst);
  std::vector<std::string> l;
  for (std::string s; std::getline(linjer, s);)
    if (s.find_first_not_of(' ') != std::string::npos) l.push_back(s.substr(s.find_first_not_of(' ')));
  ASSERT_GE(l.size(), 4u) << tekst;
  // The heading's title and its date and time, each whole on its line, above the columns.
  EXPECT_EQ(l[0], "Udskrift af kundeliste fra Quarel:Zori 2014 Skattemodul.") << tekst;
  EXPECT_EQ(l[1].size(), std::string("dd-mm-yyyy hh:mm").size()) << l[1];
  EXPECT_EQ(l[2].rfind("Kundenummer", 0), 0u) << l[2];
  EXPECT_NE(tekst.find("Anders And"), std::string::npos);
  // A margin of 15 mm (42,5 points) from the paper's edge: the printer's 5 mm and the printout's 10 mm.
  EXPECT_GE(VenstreKant(pdf), 40.0);
}

// The README's way of entering a church rate once for an installation: the rate in the shipped municipal
// data beside the programs. A church member of that municipality then needs no own rate.
TEST_F(Arbejdsdag, AChurchRateEnteredInTheInstallationsMunicipalDataServesEveryCustomerOfTheMunicipality) {
  const std::string fil = Programmappe() + "/Indstillinger/pbk2014.xml";
  std::string data = quarel::testing::readFileBytes(fil);
  const std::size_t kommune = data.find("<Kommune komnr=\"101\"");
  ASSERT_NE(kommune, std::string::npos);
  const std::string aar = "<KomPct aarstal=\"2014\" kommunePct=\"23.80\"";
  const std::size_t linje = data.find(aar, kommune);
  ASSERT_NE(linje, std::string::npos);
  data.insert(linje + aar.size(), " kirkePct=\"0.80\"");
  quarel::testing::writeFileBytes(fil, data);

  Start();
  std::string kirkesats;
  haand.Goer("Stamdata", [&kirkesats](QWidget& d) {
    d.findChild<QRadioButton*>(QStringLiteral("rbUgift"))->click();
    SkrivFelt(d, "edtCprnrP1", "010175-1234");
    SkrivFelt(d, "edtNavnP1", "Anders And");
    SkrivFelt(d, "cbxPostNrP1", "2100");
    SkrivFelt(d, "cbxKommuneNrP1", "101");
    if (auto* sats = d.findChild<QLabel*>(QStringLiteral("lblKirkeSatsP1")))
      kirkesats = sats->text().trimmed().toStdString();
    d.findChild<QAbstractButton*>(QStringLiteral("KWOk1"))->click();
  });
  Vaelg({"Fil", "Opret ny kunde..."});
  ASSERT_TRUE(VentPaaSvar("Stamdata"));
  ASSERT_TRUE(VentTil("the new customer open", [this] { return Hoved().Model().FKundeAaben; }));
  EXPECT_EQ(kirkesats, "0,80");
  IndtastBeloeb(*this, {"Rediger", "Personlig indkomst"}, "201", "400000");
  Vaelg({"Beregninger", "Beregn skat"});
  EXPECT_FALSE(haand.HarSet(kIngenKirkesats));
  const tax_calc::Beregning& b = Hoved().Model().BeregningObj();
  EXPECT_FALSE(b.Stamdata.SelvDef(1));
  EXPECT_EQ(b.Stamdata.Pct2(1), 0.80);
  EXPECT_GT(b.R3[1].KirkeSkat, 0);
}

TEST_F(Arbejdsdag, TheStartPageComesBackAfterTheCustomerListIsRebuilt) {
  Start();
  ASSERT_TRUE(Hoved().Startside().isVisible());
  haand.Svar("Kundelisten indeholder ingen kunder.", "OK");
  Vaelg({"System", "Lokal kundeliste"});
  ASSERT_TRUE(VentPaaSvar("Kundelisten indeholder ingen kunder."));
  EXPECT_TRUE(VentTil("the start page shown", [this] { return Hoved().Startside().isVisible(); }));
  Foto("startside_efter_genopbygning");
}

}  // namespace
}  // namespace quarel::e2e
