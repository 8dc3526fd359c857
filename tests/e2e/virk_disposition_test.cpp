// The business module's surplus disposition as a user reaches it: the VSO
// disposition from the menu bar by caption, a wanted personal income typed
// with keys, OK, the file saved with the disposition done, and the tax window
// of the module in the main window's area.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QToolTip>
#include <QKeySequence>
#include <QLineEdit>
#include <QMdiArea>
#include <QMessageBox>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>

#include "../business/shell/virk_kunde.h"
#include "business/virk_beregning.h"
#include "business/virk_blok.h"
#include "business/virk_skatteberegning.h"
#include "business/windows/disp_vinduer.h"
#include "business/windows/sim_vinduer.h"
#include "business/windows/virk_main_form.h"
#include "business/windows/virksomhedsmodul_start.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/start_options.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "support/temp_dir.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {
namespace {

namespace fs = std::filesystem;
using business::Persontype;
using P = business::Persontype;

class VirkDisposition : public E2E {
 protected:
  VirkDisposition() {
    fs::create_directories(folders.root() + "/run");
    fs::permissions(folders.root() + "/run", fs::perms::owner_all);
  }
  ~VirkDisposition() override { virk.reset(); }

  // A real customer whose person 1 runs one business under VSO: a surplus of
  // 400,000, a basis of 500,000 and withdrawals of 300,000 in the year.
  std::string Start(std::uint8_t ordning = business::kVSO,
                    const std::function<void(business::VirkModul&)>& tilpas = {}) {
    const std::string fil = business::testutil::SkrivVirkKunde(DataMappe(), "Kunde 1.4D1", {"Snedkeren"});
    EXPECT_FALSE(fil.empty());
    business::VirkModul m;
    business::LaesVirkKunde(fil)->HentVirkData(m.Data);
    m.Data.Virk(1)[business::VirkRecType::HovedTal][business::HovedTalType::VResOpg1] = 400'000;
    business::OpdaterVirkPrPerson(m);
    m.Person(1)[P::UseVOiAar] = ordning;
    m.Person(1)[P::UseVOExAar] = ordning == business::kVSO ? business::kIngenOrdning : ordning;
    m.Person(1)[P::Input][business::InputType::KAOAfkGrP] = 100'000;
    m.Person(1)[P::Input][business::InputType::KAOMdiAar] = 12;
    m.Person(1)[P::Input][business::InputType::VSOOpl][business::VSOOplType::IndsKtoP1] = 500'000;
    m.Person(1)[P::Input][business::InputType::VSOOpl][business::VSOOplType::VHaevn] = 300'000;
    business::BeregnVirkTotaler(m);
    if (tilpas) tilpas(m);
    EXPECT_TRUE(business::GemVirkArbejdsomraade(fil, m.Data, "XYZ"));
    const std::vector<std::string> args = customer_data::ByggeModulKommandolinje(
        Programmappe() + "/QuarelVirk2014", "ABC", DataMappe(), "Kunde 1.4D1", "Revisorerne", "2.00", "2.09", "");
    int kode = -1;
    virk = business::Virksomhedsmodul::Start(args, kode);
    EXPECT_NE(virk, nullptr) << kode;
    if (virk != nullptr) {
      EXPECT_TRUE(VentTil("the module open on its customer, its start-up's boxes answered", [this] {
        return virk->Hovedvindue().Aabnet() && QApplication::activeModalWidget() == nullptr;
      }));
    }
    return fil;
  }
  QAction* Punkt(const std::vector<std::string>& sti) { return MenupunktI(*virk->Hovedvindue().menuBar(), sti); }
  // 300,000 typed with keys as the wanted personal income (text 1235) of the disposition's first page;
  // answers its row.
  static int TastOensketPersonligIndkomst(business::TfDispVindue& w) {
    ui::GridModel& g = w.View(0).Grid();
    const int raekke = w.Model().RaekkeForTekst(0, 1235);
    EXPECT_TRUE(g.SetCurrent(raekke, 1));
    w.activateWindow();
    w.View(0).setFocus();
    EXPECT_TRUE(VentTil("the focus in the disposition", [&w] { return QApplication::focusWidget() == &w.View(0); }));
    Tast("300000");
    Tryk(Qt::Key_Return);
    EXPECT_TRUE(VentTil("the income entered", [&] { return !g.IsEditing(); }));
    if (g.IsEditing()) Tryk(Qt::Key_Return);
    EXPECT_EQ(g.DisplayText(raekke, 1), "300.000");
    return raekke;
  }

  std::unique_ptr<business::Virksomhedsmodul> virk;
};

// The session ends (SIGTERM) while the VSO disposition is open with a figure typed: the module closes it
// unanswered and saves nothing of it; the customer record and the tax data stay as they were.
TEST_F(VirkDisposition, TheSessionEndingWhileTheDispositionIsOpenSavesNothingOfIt) {
  const std::string fil = Start();
  ASSERT_NE(virk, nullptr);
  business::VirkData foer;
  business::LaesVirkKunde(fil)->HentVirkData(foer);
  QAction* disp = Punkt({"Rediger", "Overskudsdisponering VSO..."});
  ASSERT_NE(disp, nullptr);
  bool tastet = false;
  haand.Goer("Overskudsdisponering, virksomhedsordningen", [&](QWidget& d) {
    auto* w = qobject_cast<business::TfDispVindue*>(&d);
    ASSERT_NE(w, nullptr);
    TastOensketPersonligIndkomst(*w);
    tastet = true;
    // The window stays open; the session's end reaches the module through its event loop.
    ::raise(SIGTERM);
  });
  // The command from the running program's event loop, which the session's end ends.
  QTimer::singleShot(0, disp, &QAction::trigger);
  EXPECT_EQ(virk->Koer(), 0);
  ASSERT_TRUE(tastet);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
  business::VirkData gemt;
  business::LaesVirkKunde(fil)->HentVirkData(gemt);
  EXPECT_TRUE(std::ranges::equal(gemt.KundeRec.Bytes(), foer.KundeRec.Bytes()));
  EXPECT_FALSE(gemt.KundeRec.Person(1)[P::OverDispOK]);
  auto blok = customer_data::LaesSkatKundeBlok(fil);
  ASSERT_TRUE(blok);
  EXPECT_EQ(blok->KundeObj().DispositionGennemfoert, 0);
}

TEST_F(VirkDisposition, TheVSODispositionFromTheMenuIsSavedDoneAndTheTaxWindowAndASimulationShowTheRun) {
  const std::string fil = Start();
  ASSERT_NE(virk, nullptr);
  // The printouts go to a PDF file, chosen in "Printervalg" as a user does whose system has a printer.
  const std::string pdf = folders.root() + "/simulering.pdf";
  haand.Goer("Printeropsætning", [pdf](QWidget& d) {
    VaelgPrinter(d, FilPrinterNavn(), pdf);
    Knap(d, "OK")->click();
  });
  QAction* printervalg = Punkt({"Fil", "Printervalg..."});
  ASSERT_NE(printervalg, nullptr);
  Udloes(*printervalg);
  QAction* disp = Punkt({"Rediger", "Overskudsdisponering VSO..."});
  ASSERT_NE(disp, nullptr);
  ASSERT_TRUE(disp->isEnabled());
  // The tax window is offered only once the disposition is done.
  QAction* skat = Punkt({"Beregninger", "Skatteberegning"});
  ASSERT_NE(skat, nullptr);
  EXPECT_FALSE(skat->isEnabled());

  bool udfyldt = false;
  haand.Goer("Overskudsdisponering, virksomhedsordningen", [&](QWidget& d) {
    auto* w = qobject_cast<business::TfDispVindue*>(&d);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(TastOensketPersonligIndkomst(*w), 46);
    const ui::GridModel& g = w->View(0).Grid();
    EXPECT_EQ(g.DisplayText(51, 1), "67.950");
    Foto("disp_vso");
    // The calculator from the popup menu, Alt+C.
    auto* lommeregner = w->findChild<QAction*>(QStringLiteral("Lommeregner1"));
    ASSERT_NE(lommeregner, nullptr);
    EXPECT_EQ(lommeregner->shortcut(), QKeySequence(Qt::ALT | Qt::Key_C));
    w->Faner().setCurrentIndex(1);
    Foto("disp_vso_side2");
    w->Faner().setCurrentIndex(0);
    udfyldt = true;
    w->OKKnap().click();
  });
  Udloes(*disp);
  ASSERT_TRUE(udfyldt);
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;

  business::VirkData gemt;
  business::LaesVirkKunde(fil)->HentVirkData(gemt);
  EXPECT_TRUE(gemt.KundeRec.Person(1)[P::OverDispOK]);
  auto blok = customer_data::LaesSkatKundeBlok(fil);
  ASSERT_TRUE(blok);
  EXPECT_EQ(blok->KundeObj().DispositionGennemfoert, 1);
  EXPECT_EQ(blok->KundeObj().VirkSkattesats, 24.5);

  ASSERT_TRUE(skat->isEnabled());
  Udloes(*skat);
  QMdiArea* omraade = virk->Hovedvindue().Area();
  ASSERT_TRUE(VentTil("the tax calculation in front",
                      [omraade] { return qobject_cast<business::TfBeregnSkat*>(omraade->activeSubWindow()); }));
  auto* w = qobject_cast<business::TfBeregnSkat*>(omraade->activeSubWindow());
  EXPECT_EQ(w->windowTitle().toStdString(), "Skatteberegning");
  tax_calc::ResultatRec res{};
  ASSERT_TRUE(business::BeregnSkatMedVirk(virk->Model().Modul, res));
  ASSERT_GT(res[1].SamletSkatNetto, 0);
  const ui::GridModel& g = w->View().Grid();
  EXPECT_EQ(g.Amount(4, 1), std::round(res[1].SamletSkatNetto));
  EXPECT_NEAR(g.Amount(0, 1) + g.Amount(1, 1) + g.Amount(2, 1) + g.Amount(3, 1), g.Amount(4, 1), 2);

  Foto("skatteberegning");

  // The year-end figures of the disposition in a window of their own.
  QAction* ultimo = Punkt({"Beregninger", "Ultimo specifikationer"});
  ASSERT_NE(ultimo, nullptr);
  ASSERT_TRUE(ultimo->isEnabled());
  Udloes(*ultimo);
  ASSERT_TRUE(VentTil("the year-end figures in front",
                      [omraade] { return qobject_cast<business::TfBeregnUlt*>(omraade->activeSubWindow()); }));
  auto* ult = qobject_cast<business::TfBeregnUlt*>(omraade->activeSubWindow());
  EXPECT_EQ(ult->View().Grid().DisplayText(1, 1), "400.000");
  Foto("ultimo");

  // The simulation of the personal income: the interval as offered, the
  // deferred-tax rates typed, then the result in the area.
  QAction* sim = Punkt({"Beregninger", "Simulering", "Personlig indkomst"});
  ASSERT_NE(sim, nullptr);
  ASSERT_TRUE(sim->isEnabled());
  haand.Goer("Simulering personlig indkomst", [](QWidget& d) {
    Foto("sim_interval");
    if (QAbstractButton* ok = Knap(d, "OK")) ok->click();
  });
  haand.Goer("Definér satser for udskudt skat", [](QWidget& d) {
    auto* skatPct = d.findChild<QLineEdit*>(QStringLiteral("SkatPct"));
    ASSERT_NE(skatPct, nullptr);
    skatPct->setText(QStringLiteral("45,00"));
    Foto("sim_satser");
    if (QAbstractButton* ok = Knap(d, "OK")) ok->click();
  });
  Udloes(*sim);
  ASSERT_TRUE(VentTil("the simulation in front",
                      [omraade] { return qobject_cast<business::TfSimVis*>(omraade->activeSubWindow()); }));
  auto* vis = qobject_cast<business::TfSimVis*>(omraade->activeSubWindow());
  EXPECT_EQ(vis->windowTitle().toStdString(), "Simulering personlig indkomst");
  EXPECT_EQ(vis->View().Grid().Text(1, 0), " 45,00 %");
  EXPECT_EQ(vis->View().Grid().Amount(3, 1), 257'550);
  EXPECT_EQ(virk->Model().Modul.UdskudtSkatPct, 0.45);
  Foto("sim_vis");
  // "&Udskriv" prints the simulation's steps on the program's printer.
  ASSERT_NE(vis->UdskrivKnap(), nullptr);
  ASSERT_TRUE(vis->UdskrivKnap()->isEnabled());
  vis->UdskrivKnap()->click();
  ASSERT_TRUE(fs::exists(pdf));
  const std::string tekst = PdfTekst(pdf);
  EXPECT_NE(tekst.find("Simulering personlig indkomst"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find("21."), std::string::npos) << tekst;
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;

  QTimer::singleShot(0, &virk->Hovedvindue(), [this] { virk->Hovedvindue().close(); });
  EXPECT_EQ(virk->Koer(), 0);
}

// The tax window that a recalculation on the disposition hid comes back when the disposition is cancelled.
TEST_F(VirkDisposition, TheTaxWindowHiddenByARecalculationIsShownAgainWhenTheDispositionIsCancelled) {
  Start();
  ASSERT_NE(virk, nullptr);
  QAction* disp = Punkt({"Rediger", "Overskudsdisponering VSO..."});
  ASSERT_NE(disp, nullptr);
  // The disposition done once, as in the test above.
  const auto skriv = [](business::TfDispVindue& w, const char* beloeb) {
    ui::GridModel& g = w.View(0).Grid();
    ASSERT_TRUE(g.SetCurrent(w.Model().RaekkeForTekst(0, 1235), 1));
    w.activateWindow();
    w.View(0).setFocus();
    ASSERT_TRUE(VentTil("the focus in the disposition", [&w] { return QApplication::focusWidget() == &w.View(0); }));
    Tast(beloeb);
    Tryk(Qt::Key_Return);
    ASSERT_TRUE(VentTil("the income entered", [&] { return !g.IsEditing(); }));
  };
  haand.Goer("Overskudsdisponering, virksomhedsordningen", [&skriv](QWidget& d) {
    auto* w = qobject_cast<business::TfDispVindue*>(&d);
    ASSERT_NE(w, nullptr);
    skriv(*w, "300000");
    w->OKKnap().click();
  });
  Udloes(*disp);
  QAction* skat = Punkt({"Beregninger", "Skatteberegning"});
  ASSERT_TRUE(skat != nullptr && skat->isEnabled());
  Udloes(*skat);
  QMdiArea* omraade = virk->Hovedvindue().Area();
  ASSERT_TRUE(VentTil("the tax calculation in front",
                      [omraade] { return qobject_cast<business::TfBeregnSkat*>(omraade->activeSubWindow()); }));
  QPointer<business::TfBeregnSkat> vindue = qobject_cast<business::TfBeregnSkat*>(omraade->activeSubWindow());
  ASSERT_TRUE(vindue->isVisible());

  bool skjultUnderDisposition = false;
  haand.Goer("Overskudsdisponering, virksomhedsordningen", [&](QWidget& d) {
    auto* w = qobject_cast<business::TfDispVindue*>(&d);
    ASSERT_NE(w, nullptr);
    skriv(*w, "250000");
    skjultUnderDisposition = vindue != nullptr && !vindue->isVisible();
    w->AnnullerKnap().click();
  });
  haand.Maaske("Ønsket personlig indkomst", [](QWidget& d) { Knap(d, "OK")->click(); });
  haand.Svar("Ønskes ændringerne gemt?", "Nej");
  Udloes(*disp);
  EXPECT_TRUE(skjultUnderDisposition);
  ASSERT_FALSE(vindue.isNull());
  EXPECT_TRUE(vindue->isVisible());
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
  QTimer::singleShot(0, &virk->Hovedvindue(), [this] { virk->Hovedvindue().close(); });
  EXPECT_EQ(virk->Koer(), 0);
}

// One line of a printout's PDF text: its caption and its amount, each matched whole.
struct Skemalinje {
  const char* tekst;
  const char* beloeb;  // nullptr for a heading
};

// The lines in this order in the text, each a line of its own with its caption and its amount beside it; the first
// missing one is answered, empty when all are there.
std::string ManglendeLinje(const std::string& tekst, const std::vector<Skemalinje>& linjer) {
  std::vector<std::string> l;
  std::istringstream ind(tekst);
  for (std::string s; std::getline(ind, s);) l.push_back(s);
  std::size_t fra = 0;
  for (const Skemalinje& s : linjer) {
    const auto bogstaveligt = [](const std::string& t) {
      return std::regex_replace(t, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
    };
    const std::regex r("^ *" + bogstaveligt(s.tekst) + (s.beloeb ? " {2,}" + bogstaveligt(s.beloeb) : "") + " *$");
    while (fra < l.size() && !std::regex_match(l[fra], r)) ++fra;
    if (fra == l.size()) return std::string(s.tekst) + (s.beloeb ? std::string("  ") + s.beloeb : "");
    ++fra;
  }
  return {};
}

// The carpenter of Start, his disposition done in the window with the minimum personal income, and his result
// scheme and concentrated sum scheme printed from "Udskriv..." to a PDF file. Worked by hand from the 2014 rules of
// the business scheme: a surplus of 400,000 and withdrawals of 300,000 leave 100,000 saved after the business tax of
// 24.5 %, 132,450 before it (100,000 / 0.755), whose tax of 32,450 counts as withdrawn first. The capital return is
// 2 % of the basis of 500,000, 10,000; the rest of the withdrawals is personal income, 300,000 - 32,450 - 10,000 =
// 257,550. The deposit account stays at its 500,000, and the basis at the end is the tax balance of 600,000.
TEST_F(VirkDisposition, TheResultSchemeAndTheConcentratedSumSchemeOfACarpenterPrintHisDispositionByHand) {
  Start(business::kVSO, [](business::VirkModul& m) {
    m.Data.Virk(1)[business::VirkRecType::HovedTal][business::HovedTalType::VIndest1] = 600'000;
    business::BeregnVirkTotaler(m);
  });
  ASSERT_NE(virk, nullptr);
  QAction* disp = Punkt({"Rediger", "Overskudsdisponering VSO..."});
  ASSERT_NE(disp, nullptr);
  haand.Goer("Overskudsdisponering, virksomhedsordningen", [](QWidget& d) {
    auto* w = qobject_cast<business::TfDispVindue*>(&d);
    ASSERT_NE(w, nullptr);
    w->OKKnap().click();
  });
  Udloes(*disp);
  ASSERT_TRUE(VentPaaSvar("Overskudsdisponering, virksomhedsordningen"));

  const std::string pdf = folders.root() + "/vso_skemaer.pdf";
  haand.Goer("Udskriftsvalg", [](QWidget& d) {
    // The printouts' boxes are named p<printout>_<person>; the settings beside them stay as they are.
    for (QCheckBox* boks : d.findChildren<QCheckBox*>(QRegularExpression(QStringLiteral("^p[0-9]+_[12]$"))))
      if (boks->isChecked()) boks->click();
    // Person 1's result scheme and concentrated sum scheme.
    for (const char* navn : {"p7_1", "p8_1"}) {
      QCheckBox* boks = d.findChild<QCheckBox*>(QLatin1String(navn));
      ASSERT_NE(boks, nullptr) << navn;
      ASSERT_TRUE(boks->isEnabled()) << navn;
      boks->click();
    }
    Foto("vso_skemaer_valg");
    Knap(d, "Udskriv")->click();
  });
  UdskrivTilFil(haand, pdf);
  QAction* udskriv = Punkt({"Fil", "Udskriv..."});
  ASSERT_TRUE(udskriv != nullptr && udskriv->isEnabled());
  Udloes(*udskriv);
  ASSERT_TRUE(VentTil(pdf + " written", [&] { return fs::exists(pdf) && fs::file_size(pdf) > 0; }));
  FotoPdf(pdf, "vso_skemaer");
  const std::string tekst = PdfTekst(pdf);
  EXPECT_EQ(ManglendeLinje(tekst, {{"KONCENTRERET SUMSKEMA", nullptr},
                                   {"Jens Ærø", nullptr},
                                   {"INDSKUDSKONTO ULTIMO", nullptr},
                                   {"Indskudskonto primo", "500.000"},
                                   {"Årets indskud", "0"},
                                   {"Årets hævning", "0"},
                                   {"Indskudskonto ultimo", "500.000"},
                                   {"KAPITALAFKASTGRUNDLAG PRIMO", nullptr},
                                   {"Afkastgrundlag primo", "500.000"},
                                   {"KAPITALAFKASTGRUNDLAG ULTIMO", nullptr},
                                   {"Skattemæssigt indestående", "600.000"},
                                   {"Afkastgrundlag ultimo", "600.000"},
                                   {"OVERFØRSLER", nullptr},
                                   {"Hævninger i alt", "300.000"},
                                   {"Overførsler i alt", "300.000"},
                                   {"OVERFØRSLER FORUD FOR HÆVERÆKKEFØLGEN", nullptr},
                                   {"Beregnet virksomhedsskat", "32.450"},
                                   {"Overførsler forud for hæverækkefølgen", "32.450"},
                                   {"OVERFØRSLER I HÆVERÆKKEFØLGEN", nullptr},
                                   {"Kapitalafkast", "10.000"},
                                   {"Resterende overskud", "257.550"},
                                   {"Overførsler i hæverækkefølgen", "267.550"},
                                   {"ÅRETS OPSPAREDE OVERSKUD", nullptr},
                                   {"Årets skattepligtige overskud", "400.000"},
                                   {"Årets relevante hævning", "-300.000"},
                                   {"Årets opsparede overskud", "100.000"},
                                   {"OPSPARET OVERSKUD ULTIMO EKSKL. VIRKSOMHEDSSKAT", nullptr},
                                   {"Opsparet overskud for fortsættende virksomhed (24,5%)", "100.000"},
                                   {"INDKOMST FRA VIRKSOMHED TIL BESKATNING FØR AM-BIDRAG", nullptr},
                                   {"Personlig indkomst", "257.550"},
                                   {"Kapitalindkomst", "10.000"},
                                   {"Indkomst til virksomhedsbeskatning", "132.450"},
                                   {"Indkomst fra virksomhed til beskatning", "400.000"},
                                   // Then the result scheme.
                                   {"VIRKSOMHEDSSKATTEORDNINGEN - RESULTATSKEMA", nullptr},
                                   {"Jens Ærø", nullptr},
                                   {"OPLYSNINGER VEDR. INDKOMSTÅRETS BEGYNDELSE", nullptr},
                                   {"Indskudskonto primo", "500.000"},
                                   {"Kapitalafkastgrundlag primo", "500.000"},
                                   {"Opsparet overskud primo", "0"},
                                   {"OPLYSNINGER VEDR. SKATTEPLIGTIG INDKOMST", nullptr},
                                   {"Skattepligtig indkomst før renter", "400.000"},
                                   {"Renteindtægter", "0"},
                                   {"Renteudgifter", "0"},
                                   {"Overført til medarbejdende ægtefælle", "0"},
                                   {"Årets skattepligtige overskud", "400.000"},
                                   {"Kapitalafkast", "10.000"},
                                   {"Indkomst til virksomhedsbeskatning", "132.450"},
                                   {"Hævet opsparet overskud", "0"},
                                   {"Personlig indkomst fra virksomhed før rentekorrektion", "257.550"},
                                   {"Rentekorrektion", "0"},
                                   {"OPLYSNINGER VEDR. ÅRETS OVERFØRSLER OG INDSKUD", nullptr},
                                   {"Årets overførsler", "300.000"},
                                   {"Hensat til senere hævning ultimo", "0"},
                                   {"Årets indskud", "0"},
                                   {"Beløb hævet og genindskudt", "0"},
                                   {"OPLYSNINGER VEDR. OVERFØRSELSRÆKKEFØLGEN", nullptr},
                                   {"Hensat til senere faktisk hævning primo", "0"},
                                   {"OPLYSNINGER VEDR. INDKOMSTÅRETS SLUTNING", nullptr},
                                   {"Opsparet overskud for fortsættende virksomhed (24,5%)", "100.000"},
                                   {"Indskudskonto ultimo", "500.000"},
                                   {"Mellemregningskonto ultimo", "0"},
                                   {"Kapitalafkastgrundlag ultimo", "600.000"}}),
            "")
      << tekst;
  // Nothing the carpenter does not have: no interest correction, no set-aside, no earlier savings.
  for (const char* intet : {"RENTEKORREKTION EFTER", "Hensat til senere faktisk hævning ultimo", "50%", "25%"})
    EXPECT_EQ(tekst.find(intet), std::string::npos) << intet;
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
  QTimer::singleShot(0, &virk->Hovedvindue(), [this] { virk->Hovedvindue().close(); });
  EXPECT_EQ(virk->Koer(), 0);
}

// A loss of the year beside saved surplus of earlier years: the carpenter of Start made a loss, and he saved 300,000
// after the business tax of 25 % in earlier years under the business scheme, 400,000 with its tax (300,000 / 0.75).
// The loss is set off against the saved surplus with its tax: one of 120,000 takes 120,000 of the 400,000, one of
// 500,000 takes all 400,000 and leaves 100,000 unused.
struct Underskud {
  const char* navn;
  double underskud;
  std::vector<std::pair<const char*, const char*>> raekker;  // caption, person 1's figure beside it
};
class VirkDispositionUnderskud : public VirkDisposition, public ::testing::WithParamInterface<Underskud> {};

// Each row of the VSO disposition that tells the loss and its set-off is captioned by the figure it shows.
TEST_P(VirkDispositionUnderskud, TheLossRowsOfTheVSODispositionAreCaptionedByTheirFigures) {
  const Underskud& u = GetParam();
  Start(business::kVSO, [&u](business::VirkModul& m) {
    m.Data.Virk(1)[business::VirkRecType::HovedTal][business::HovedTalType::VResOpg1] = -u.underskud;
    business::BeregnVirkTotaler(m);
    m.Person(1)[P::UseVOExAar] = business::kVSO;
    m.Person(1)[P::OpOvPri][business::OpOvType::OpOv25] = 300'000;
    m.Person(1)[P::OpOvPri][business::OpOvType::OpOvSum] = 300'000;
  });
  ASSERT_NE(virk, nullptr);
  QAction* disp = Punkt({"Rediger", "Overskudsdisponering VSO..."});
  ASSERT_TRUE(disp != nullptr && disp->isEnabled());
  bool vist = false;
  haand.Goer("Overskudsdisponering, virksomhedsordningen", [&](QWidget& d) {
    auto* w = qobject_cast<business::TfDispVindue*>(&d);
    ASSERT_NE(w, nullptr);
    vist = true;
    const ui::GridModel& g = w->View(0).Grid();
    for (const auto& [tekst, beloeb] : u.raekker) {
      std::vector<int> med;
      std::string ved;  // the captions of the rows that show the figure
      for (int r = 1; r < g.RowCount(); ++r) {
        if (g.DisplayText(r, 0) == tekst) med.push_back(r);
        if (g.DisplayText(r, 1) == beloeb) ved += " \"" + g.DisplayText(r, 0) + "\"";
      }
      // Every row is looked at, and the window is left whatever was found.
      if (med.size() != 1) {
        ADD_FAILURE() << med.size() << " rows captioned \"" << tekst << "\"; " << beloeb << " is shown beside"
                      << ved;
        continue;
      }
      EXPECT_EQ(g.DisplayText(med.front(), 1), beloeb) << tekst << "; " << beloeb << " is shown beside" << ved;
    }
    Foto(std::string("disp_vso_underskud_") + u.navn);
    w->AnnullerKnap().click();
  });
  haand.Svar("Ønskes ændringerne gemt?", "Nej");
  Udloes(*disp);
  ASSERT_TRUE(VentPaaSvar("Overskudsdisponering, virksomhedsordningen"));
  EXPECT_TRUE(vist);
  EXPECT_TRUE(haand.Uventede().empty()) << SeteDialoger(haand);
  haand.Maaske("Overskudsdisponeringen er ikke gennemført.", [](QWidget& d) {
    if (QAbstractButton* ja = Knap(d, "Ja")) ja->click();
  });
  QTimer::singleShot(0, &virk->Hovedvindue(), [this] { virk->Hovedvindue().close(); });
  EXPECT_EQ(virk->Koer(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Underskud, VirkDispositionUnderskud,
    ::testing::Values(Underskud{"Delvis",
                                120'000,
                                {{"Resultat før modregning", "-120.000"},
                                 {"Opsparet overskud inkl. virksomhedsskat, 25 %", "400.000"},
                                 {"Underskud modregnet, 25 %", "120.000"},
                                 {"Årets underskud", "120.000"},
                                 {"Modregnet i opsparet overskud primo", "120.000"},
                                 {"Uudnyttet underskud i alt", "0"}}},
                      Underskud{"Hele",
                                500'000,
                                {{"Resultat før modregning", "-500.000"},
                                 {"Opsparet overskud inkl. virksomhedsskat, 25 %", "400.000"},
                                 {"Underskud modregnet, 25 %", "400.000"},
                                 {"Årets underskud", "500.000"},
                                 {"Modregnet i opsparet overskud primo", "400.000"},
                                 {"Uudnyttet underskud i alt", "100.000"}}}),
    [](const ::testing::TestParamInfo<Underskud>& i) { return std::string(i.param.navn); });

// A KAO customer: the disposition opens from the menu, and Cancel with No to
// the question leaves the file as it was.
TEST_F(VirkDisposition, TheKAODispositionCancelledWithNoLeavesTheFileAsItWas) {
  const std::string fil = Start(business::kKAO);
  ASSERT_NE(virk, nullptr);
  const std::string foer = quarel::testing::readFileBytes(fil);
  QAction* disp = Punkt({"Rediger", "Overskudsdisponering KAO..."});
  ASSERT_NE(disp, nullptr);
  ASSERT_TRUE(disp->isEnabled());
  haand.Goer("Overskudsdisponering, kapitalafkastordningen", [](QWidget& d) {
    auto* w = qobject_cast<business::TfDispVindue*>(&d);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->View(0).Grid().RowCount(), 45);
    Foto("disp_kao");
    w->AnnullerKnap().click();
  });
  haand.Svar("Ønskes ændringerne gemt?", "Nej");
  Udloes(*disp);
  EXPECT_TRUE(VentPaaSvar("Overskudsdisponering, kapitalafkastordningen"));
  EXPECT_TRUE(haand.HarSet("Ønskes ændringerne gemt?"));
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
  EXPECT_EQ(quarel::testing::readFileBytes(fil), foer);
  haand.Maaske("Overskudsdisponeringen er ikke gennemført.", [](QWidget& d) {
    if (QAbstractButton* ja = Knap(d, "Ja")) ja->click();
  });
  QTimer::singleShot(0, &virk->Hovedvindue(), [this] { virk->Hovedvindue().close(); });
  EXPECT_EQ(virk->Koer(), 0);
}

// The disposition windows of the three schemes, each over a customer whose person 1 runs a business under it.
struct Ordning {
  std::uint8_t kode;
  const char* menu;
  const char* titel;
};
class VirkDispositionsvinduer : public VirkDisposition, public ::testing::WithParamInterface<Ordning> {};

// "Vinduer starter maksimeret" of "Systemopsætning..." opens the disposition window maximised, and without it in
// its own size. Either way its rows, more than the window shows, scroll to the last one, every button stays in
// the window, and every class of key typed on its kinds of cell lands where it shows or is told.
TEST_P(VirkDispositionsvinduer, TheWindowOpensMaximisedWithTheSettingAndEveryKeyLandsOrIsTold) {
  const Ordning& o = GetParam();
  Start(o.kode);
  ASSERT_NE(virk, nullptr);
  haand.Altid("Ønskes ændringerne gemt?", "Nej");
  for (bool maks : {true, false}) {
    const std::string hvor = std::string(o.menu) + (maks ? ", maksimeret" : "");
    haand.Goer("Systemopsætning", [maks](QWidget& d) {
      auto* max = d.findChild<QCheckBox*>(QStringLiteral("chkAlwaysMax"));
      ASSERT_NE(max, nullptr);
      EXPECT_EQ(max->text().toStdString(), "Vinduer starter maksimeret");
      max->setChecked(maks);
      Knap(d, "OK")->click();
    });
    QAction* opsaetning = Punkt({"System", "Systemopsætning..."});
    ASSERT_NE(opsaetning, nullptr);
    Udloes(*opsaetning);
    ASSERT_TRUE(VentPaaSvar("Systemopsætning")) << hvor;

    bool vist = false;
    haand.Goer(o.titel, [&](QWidget& d) {
      auto* w = qobject_cast<business::TfDispVindue*>(&d);
      ASSERT_NE(w, nullptr) << hvor;
      vist = true;
      // The window is left with Annuller, whatever was found in it.
      const auto proev = [&] {
        ASSERT_TRUE(VentTil("the disposition shown", [w] { return w->isVisible(); })) << hvor;
        EXPECT_EQ(w->isMaximized(), maks) << hvor;
        Foto(std::string("disp_") + o.menu + (maks ? "_maks" : ""));
        for (QPushButton* knap : w->findChildren<QPushButton*>()) {
          if (knap->isVisibleTo(w)) {
            EXPECT_TRUE(w->rect().contains(QRect(knap->mapTo(w, QPoint(0, 0)), knap->size())))
                << hvor << ": " << knap->text().toStdString();
          }
        }
        // More rows than the window shows: the last one scrolls into view under the headings.
        ui::GridView& v = w->View(0);
        w->activateWindow();
        v.setFocus();
        ASSERT_TRUE(VentTil("the focus in the first page", [&v] { return QApplication::focusWidget() == &v; }))
            << hvor;
        Tryk(Qt::Key_End, Qt::ControlModifier);
        const auto iSyne = [&v] {
          return v.viewport()->rect().contains(
              v.visualRect(v.model()->index(v.Grid().CurrentRow(), v.Grid().CurrentCol())));
        };
        EXPECT_TRUE(VentTil("a row far down current and in view", [&] { return v.Grid().CurrentRow() > 20 && iSyne(); }))
            << hvor;
        EXPECT_GT(v.Grid().CurrentRow(), 20) << hvor;
        EXPECT_TRUE(iSyne()) << hvor;
        EXPECT_TRUE(v.horizontalHeader()->isVisible()) << hvor;
        // An open amount (PSL of a single person opens none): a digit starts an edit with it, a letter and a
        // decimal comma are told why not.
        int side = 0, r = -1, c = -1;
        for (int s = 0; s < 2 && r < 0; ++s) {
          const ui::GridModel& m = w->View(s).Grid();
          for (int i = 0; i < m.RowCount() && r < 0; ++i)
            for (int j = 0; j < m.ColCount() && r < 0; ++j)
              if (m.Editable(i, j) && m.Kind(i, j) == ui::CellKind::Amount) side = s, r = i, c = j;
        }
        if (r < 0) return;
        w->Faner().setCurrentIndex(side);
        ui::GridView& aaben = w->View(side);
        ui::GridModel& g = aaben.Grid();
        aaben.setFocus();
        ASSERT_TRUE(VentTil("the focus in the open amount's page",
                            [&aaben] { return QApplication::focusWidget() == &aaben; }))
            << hvor;
        struct Tast {
          const char* tastet;
          const char* redigeret;  // the edit's text; nullptr where the key is refused
          const char* besked;
        };
        for (const Tast& t : {Tast{"7", "7", nullptr}, Tast{"x", nullptr, "hele kroner"},
                              Tast{"12,", "12", "kun cifre og evt. et minus foran"}}) {
          const std::string tast = hvor + " '" + t.tastet + "'";
          ASSERT_TRUE(g.SetCurrent(r, c)) << tast;
          QToolTip::hideText();
          // The hand is busy with this window: a box over it is read and answered here.
          std::string fortalt;
          QTimer svar;
          QObject::connect(&svar, &QTimer::timeout, [&fortalt] {
            auto* boks = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (boks == nullptr) return;
            fortalt = boks->text().toStdString();
            boks->accept();
          });
          svar.start(50);
          // As a hand types: the program has its turn between two keys.
          for (const char* k = t.tastet; *k != '\0'; ++k) {
            E2E::Tast(std::string(1, *k));
            Koer(0);
          }
          EXPECT_TRUE(VentTil("the disposition in front, any box over it answered",
                              [w] { return QApplication::activeModalWidget() == w; }))
              << tast;
          svar.stop();
          if (fortalt.empty() && QToolTip::isVisible()) fortalt = QToolTip::text().toStdString();
          if (t.redigeret != nullptr) {
            EXPECT_TRUE(g.IsEditing() && g.EditText() == t.redigeret) << tast;
          } else {
            EXPECT_FALSE(g.IsEditing()) << tast;
          }
          if (t.besked != nullptr) {
            EXPECT_NE(fortalt.find(t.besked), std::string::npos) << tast << ": told '" << fortalt << "'";
          } else {
            EXPECT_EQ(fortalt, "") << tast;
          }
          // Escape ends the edit (without one it would close the window).
          if (g.IsEditing()) Tryk(Qt::Key_Escape);
          EXPECT_FALSE(g.IsEditing()) << tast;
        }
      };
      proev();
      w->AnnullerKnap().click();
    });
    QAction* disp = Punkt({"Rediger", o.menu});
    ASSERT_TRUE(disp != nullptr && disp->isEnabled()) << hvor;
    Udloes(*disp);
    ASSERT_TRUE(VentPaaSvar(o.titel)) << hvor;
    EXPECT_TRUE(vist) << hvor;
  }
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
  haand.Maaske("Overskudsdisponeringen er ikke gennemført.", [](QWidget& d) {
    if (QAbstractButton* ja = Knap(d, "Ja")) ja->click();
  });
  QTimer::singleShot(0, &virk->Hovedvindue(), [this] { virk->Hovedvindue().close(); });
  EXPECT_EQ(virk->Koer(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ordninger, VirkDispositionsvinduer,
                         ::testing::Values(Ordning{business::kVSO, "Overskudsdisponering VSO...",
                                                   "Overskudsdisponering, virksomhedsordningen"},
                                           Ordning{business::kKAO, "Overskudsdisponering KAO...",
                                                   "Overskudsdisponering, kapitalafkastordningen"},
                                           Ordning{business::kPSL, "Overskudsdisponering PSL...",
                                                   "Overskudsdisponering, personskatteloven"}),
                         [](const ::testing::TestParamInfo<Ordning>& i) {
                           return std::string(i.param.kode == business::kVSO   ? "VSO"
                                              : i.param.kode == business::kKAO ? "KAO"
                                                                                : "PSL");
                         });

// A guard of the module's commands and the box it stops with, captioned by its kind.
struct Vagt {
  const char* navn;
  std::function<void(business::VirkModul&)> tilpas;
  std::vector<std::string> menu;
  const char* tekst;
  const char* titel;
  std::vector<std::string> knapper;
  const char* svar;
};
class VirkVagter : public VirkDisposition, public ::testing::WithParamInterface<Vagt> {};

// The module's own boxes: a warning, an information and a question of the guards before a calculation are
// captioned by their kind, not with the program's title, and carry the buttons of their kind.
TEST_P(VirkVagter, TheBoxOfAGuardIsCaptionedByItsKind) {
  const Vagt& v = GetParam();
  Start(business::kVSO, v.tilpas);
  ASSERT_NE(virk, nullptr);
  std::string titel;
  std::vector<std::string> knapper;
  haand.Goer(v.tekst, [&](QWidget& d) {
    titel = d.windowTitle().toStdString();
    if (auto* boks = qobject_cast<QMessageBox*>(&d))
      for (QAbstractButton* b : boks->buttons()) knapper.push_back(b->text().toStdString());
    Knap(d, v.svar)->click();
  });
  QAction* a = Punkt(v.menu);
  ASSERT_TRUE(a != nullptr && a->isEnabled());
  Udloes(*a);
  ASSERT_TRUE(VentPaaSvar(v.tekst));
  EXPECT_TRUE(haand.UbrugteRegler().empty()) << SeteDialoger(haand);
  EXPECT_EQ(titel, v.titel);
  EXPECT_EQ(knapper, v.knapper);
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().titel << ": " << haand.Uventede().front().tekst;
  haand.Maaske("Overskudsdisponeringen er ikke gennemført.", [](QWidget& d) {
    if (QAbstractButton* ja = Knap(d, "Ja")) ja->click();
  });
  QTimer::singleShot(0, &virk->Hovedvindue(), [this] { virk->Hovedvindue().close(); });
  EXPECT_EQ(virk->Koer(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Vagter, VirkVagter,
    ::testing::Values(
        // A simulation refused for a foreign business, the disposition done.
        Vagt{"Udenlandsk",
             [](business::VirkModul& m) {
               m.Data.Virk(1)[business::VirkRecType::Udenlandsk] = true;
               m.Person(1)[P::OverDispOK] = true;
             },
             {"Beregninger", "Simulering", "Valg af ordning"}, "da der er udenlandsk virksomhed", "Advarsel",
             {"OK"}, "OK"},
        // The VSO disposition of a business converted for a negative consideration, without VSO last year.
        Vagt{"NegativtVederlag",
             [](business::VirkModul& m) { m.Data.Virk(1)[business::VirkRecType::OmdanKtVed] = -1'000; },
             {"Rediger", "Overskudsdisponering VSO..."}, "Negativ kontantværdi af vederlag", "Information", {"OK"},
             "OK"},
        // The VSO disposition without the year's deposits and withdrawals.
        Vagt{"IngenIndskud",
             [](business::VirkModul& m) {
               m.Person(1)[P::Input][business::InputType::VSOOpl][business::VSOOplType::VHaevn] = 0;
             },
             {"Rediger", "Overskudsdisponering VSO..."}, "Indskud og hævninger er ikke indtastet", "Bekræft",
             {"&Ja", "&Nej"}, "Nej"}),
    [](const ::testing::TestParamInfo<Vagt>& i) { return std::string(i.param.navn); });

}  // namespace
}  // namespace quarel::e2e
