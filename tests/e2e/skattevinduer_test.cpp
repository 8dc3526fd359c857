// The paid-taxes and tax-card windows and the calculation's checks as the user meets them: the interest of
// the voluntary payments in the paid taxes, a property with an error stopping "Beregn skat", and a tax
// card from 1 July filling the amounts of the half-year before it.

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QAbstractButton>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <filesystem>
#include <map>
#include <sstream>
#include <tuple>

#include "base/dates.h"
#include "base/numbers.h"
#include "customer_data/ejendom.h"
#include "customer_data/linje_lister.h"
#include "customer_data/sind_obj.h"
#include "customer_data/specifikation_linjer.h"
#include "customer_data/skat_felter.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/work_areas.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "tax_calc/core/calc_context.h"
#include "tax_forms/input/form_rutiner.h"
#include "tax_forms/windows/tf_input_vindue.h"
#include "tax_forms/windows/tf_resultat.h"
#include "tax_forms/windows/tf_tab_poster.h"
#include "tax_shell/qt/main_form.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {
namespace {

namespace cd = customer_data;

using Skattevinduer = E2E;

// The grid row of the key in the active input window; -1 when it has none.
int RaekkeAf(E2E& t, std::int16_t noegle) {
  tax_forms::TfInputVindue* v = AktivtInputVindue(t);
  if (v == nullptr) return -1;
  const std::optional<tax_forms::RaekkePlads> p = v->Input().FindRaekke(noegle);
  return p ? p->Raekke : -1;
}

// Both persons' calculation kind of the tax block: preliminary tax.
void Forskudsskat(cd::TPrvdSkatKundeObj& skat) {
  auto* type = skat.KundeObj().IndObj().FindFeltAs<cd::TSToggFeltObj>("2901");
  ASSERT_NE(type, nullptr);
  for (int p = 1; p <= 2; ++p) type->SetValue(p, 255 - 2);  // held as 255 minus the kind
}

void AabnFil(E2E& t, const std::string& fil) {
  t.Start({"QuarelRada2014", fil});
  ASSERT_TRUE(E2E::VentTil("the customer open", [&t] { return t.Hoved().Model().KundeAaben(); }));
}

// A final-tax customer, person 1 liable from 1 July, so that the window shows his whole-year column, with a
// voluntary payment of 8,420 kr. on 1 July 2015: 182 days at 2.9 %, of which trunc(8,420 - 8,420 / (1 + 182 x 0.029
// / 365)) = 120 kr. is interest.
TEST_F(Skattevinduer, ThePaidTaxesShowTheInterestTakenOffInThePeriodAndAsStoredForTheWholeYear) {
  const std::string fil = DataMappe() + "/30001.4D1";
  SkrivKundefil(
      fil, [](cd::StamdataRecType& sd) { sd.SetSkplStart(1, base::DMYToDayNo(1, 7, 2014)); },
      [](cd::TPrvdSkatKundeObj& skat) {
        Slutskat(skat);
        cd::TSSpcFelt0Obj& linjer = skat.KundeObj().IndObj().Frivillige().GetSpcFelt(1);
        auto linje = std::make_unique<cd::TSSpcFrivilligIndbetalingAfRestskatObj>();
        linje->Dato = base::DMYToDayNo(1, 7, 2015);
        linje->Indbetaling = 8'420;
        linjer.AddLine(std::move(linje));
      });
  AabnFil(*this, fil);
  ui::GridModel& g = AabnGitter(*this, {"Rediger", "Betalte skatter"}).Grid();
  Foto("betalte_skatter_rente");
  const int r = RaekkeAf(*this, 1014);
  ASSERT_GE(r, 0);
  ASSERT_FALSE(g.ColumnHidden(tax_forms::kKolP1Hel)) << "a converted person's whole-year column is shown";
  EXPECT_EQ(g.DisplayText(r, tax_forms::kKolP1Del), "-120");
  EXPECT_EQ(g.DisplayText(r, tax_forms::kKolP1Hel), "120");
  EXPECT_EQ(g.DisplayText(RaekkeAf(*this, 1019), tax_forms::kKolP1Del), "8.420");
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().tekst;
}

// A single person's house whose share is 120 %.
TEST_F(Skattevinduer, APropertyThatFailsItsCheckStopsTheCalculationAndIsNamed) {
  const std::string fil = DataMappe() + "/30002.4D1";
  SkrivKundefil(fil, {}, [](cd::TPrvdSkatKundeObj& skat) {
    SaetBeloeb(skat, "1201", 1, 300'000);
    cd::EjdRecType e{};
    e.Set<std::uint8_t>(cd::ejd::EjdType.offset, 2);
    e.Set<std::uint8_t>(cd::ejd::Dansk.offset, 1);
    e.Set<std::uint16_t>(cd::ejd::KommuneNr.offset, 101);
    for (const cd::EjdFelt& v : {cd::ejd::EjdBerGrl2001, cd::ejd::EjdBerGrl2002, cd::ejd::EjdBerGrlAktuel})
      e.Set<double>(v.offset, 1'000'000);
    e.Set<double>(cd::ejd::Andel.Nr(1), 120);
    e.Set<std::uint8_t>(cd::ejd::AntalEjerBolVrd.offset, 1);
    auto obj = std::make_unique<cd::TSSpcEjdObj>();
    obj->SetRecord(e);
    skat.GetEjendomme().Add(std::move(obj));
  });
  AabnFil(*this, fil);
  haand.Svar("Fejl 35002", "OK");
  Vaelg({"Beregninger", "Beregn skat"});
  ASSERT_TRUE(VentPaaSvar("Fejl 35002"));
  const std::string tekst = SetTekst(haand, "Fejl 35002");
  EXPECT_NE(tekst.find("Ejendom nr. 1"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find("Ejerandelen skal være mellem 0 og 100 %"), std::string::npos) << tekst;
  EXPECT_EQ(tekst.find("Person "), std::string::npos) << "a property's error names no person: " << tekst;
  EXPECT_FALSE(Hoved().Model().BeregningObj().Beregnet) << "nothing was calculated";
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().tekst;
}

// A pensioner of 70 with a wage of 400,000 and a house valued at 2,000,000 that he has owned since before 2002, with a
// frozen reduction of 1,000 under the 2002 rule. By the 2014 rules: 1 % of the value, 20,000; the pensioner reduction
// of 0.4 %, at most 6,000; that reduction phased out again by 5 % of his income above the limit, here in full; and
// the frozen reduction: 20,000 - 6,000 + 6,000 - 1,000 = 19,000. The property-value tax tab of "Specifikation" shows
// each row with the sign it enters the tax with, so that the column adds up to the tax below it.
TEST_F(Skattevinduer, ThePropertyValueTaxTabAddsUpToTheTaxWithThePhaseOutAddedBack) {
  const std::string fil = DataMappe() + "/30005.4D1";
  SkrivKundefil(
      fil, [](cd::StamdataRecType& sd) { sd.SetCprNr(1, base::StrToCprLong("0103441234")); },
      [](cd::TPrvdSkatKundeObj& skat) {
        Slutskat(skat);
        SaetBeloeb(skat, "1201", 1, 400'000);
        cd::EjdRecType e{};
        e.Set<std::uint8_t>(cd::ejd::EjdType.offset, 2);
        e.Set<std::uint8_t>(cd::ejd::Dansk.offset, 1);
        e.Set<std::uint16_t>(cd::ejd::KommuneNr.offset, 101);
        for (const cd::EjdFelt& v : {cd::ejd::EjdBerGrl2001, cd::ejd::EjdBerGrl2002, cd::ejd::EjdBerGrlAktuel})
          e.Set<double>(v.offset, 2'000'000);
        e.Set<double>(cd::ejd::Andel.Nr(1), 100);
        e.Set<std::uint8_t>(cd::ejd::AntalEjerBolVrd.offset, 1);
        e.Set<std::uint8_t>(cd::ejd::BenytFastFrosset.offset, 1);
        e.Set<double>(cd::ejd::FastFrossetNedslag2002.Nr(1), 1'000);
        // Entered as now: single, at the state-pension age.
        cd::SaetEjdHusstand(e, {2, 0, 1, 0, 0, 0, 0, 0});
        auto obj = std::make_unique<cd::TSSpcEjdObj>();
        obj->SetRecord(e);
        skat.GetEjendomme().Add(std::move(obj));
      });
  AabnFil(*this, fil);
  Vaelg({"Beregninger", "Beregn skat"});
  Vaelg({"Beregninger", "Specifikation"});
  tax_forms::TfResultatVindue* vindue = nullptr;
  ASSERT_TRUE(VentTil("the result window \"Specifikation\" in front", [&] {
    vindue = dynamic_cast<tax_forms::TfResultatVindue*>(Hoved().Area()->activeSubWindow());
    return vindue != nullptr;
  }));
  int side = -1;
  for (int i = 0; i < vindue->Notebook().count(); ++i)
    if (vindue->Notebook().tabText(i).remove(QLatin1Char('&')) == QString::fromUtf8("Ejendomsværdiskat")) side = i;
  ASSERT_GE(side, 0);
  vindue->Notebook().setCurrentIndex(side);
  Foto("ejendomsvaerdiskat_faneblad");
  const ui::GridModel& g = vindue->View(side).Grid();
  std::map<std::string, std::string> vist;
  long sum = 0;
  for (int r = 0; r < g.RowCount(); ++r) {
    vist[g.Text(r, 0)] = g.DisplayText(r, 1);
    const std::string tal = base::FjernTusindtalsPunktum(g.DisplayText(r, 1));
    if (r < g.RowCount() - 1 && !tal.empty()) sum += std::stol(tal);
  }
  EXPECT_EQ(vist["Ejendomsværdiskat før nedslag"], "20.000");
  EXPECT_EQ(vist["Pensionistnedslag"], "-6.000");
  EXPECT_EQ(vist["Aftrapning af ejendomsværdiskat"], "6.000");
  EXPECT_EQ(vist["Begrænsning efter 2002-reglen"], "-1.000");
  EXPECT_EQ(g.Text(g.RowCount() - 1, 0), "Ejendomsværdiskat");
  EXPECT_EQ(g.DisplayText(g.RowCount() - 1, 1), "19.000");
  EXPECT_EQ(sum, 19'000);
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().tekst;
}

// The customer of the file opened in the tax module, its input window of the Rediger menu, and the keyboard in person 1's
// cell of the row of the field, whose box Space then opens.
void TilFeltetsRaekke(E2E& t, const std::string& fil, const std::string& vinduet, int felt) {
  AabnFil(t, fil);
  AabnGitter(t, {"Rediger", vinduet});
  tax_forms::TfInputVindue* vindue = AktivtInputVindue(t);
  ASSERT_NE(vindue, nullptr);
  const std::optional<tax_forms::RaekkePlads> plads = vindue->Input().FindRaekke(felt);
  ASSERT_TRUE(plads.has_value());
  if (auto* sider = vindue->findChild<QTabWidget*>()) sider->setCurrentIndex(plads->Side);
  ui::GridView& gitter = vindue->View(plads->Side);
  ASSERT_TRUE(gitter.Grid().SetCurrent(plads->Raekke, tax_forms::kKolP1Del));
  gitter.setFocus();
  ASSERT_TRUE(E2E::VentTil("the focus in the grid", [&gitter] { return QApplication::focusWidget() == &gitter; }));
}

// The interest on a debt to a private lender in the line items of field 485: the lender's CPR number typed as its date
// alone gets "0000", and with eight digits it is completed after the question; either way the edit shows the number
// with its dash after the date, and the line keeps it without the dash.
TEST_F(Skattevinduer, ACprNumberCompletedWithZerosInTheTabbedLineItemsShowsItsDash) {
  ASSERT_NO_FATAL_FAILURE(TilFeltetsRaekke(*this, SkrivEnligKunde("30006.4D1"), "Kapitalindkomst", 485));
  std::vector<std::string> vist;
  haand.Svar("Ønsker du at afslutte CPR-nummer med '0000'?", "Ja");
  haand.Goer("Renteudgifter af anden gæld", [&vist](QWidget& d) {
    auto* dialog = qobject_cast<tax_forms::TfTabPoster*>(&d);
    ASSERT_NE(dialog, nullptr);
    for (const char* valg : {"rbPrivate", "rbCpr"}) {
      auto* knap = qobject_cast<QAbstractButton*>(dialog->Felt(valg));
      ASSERT_NE(knap, nullptr) << valg;
      knap->click();
    }
    auto* cpr = qobject_cast<QLineEdit*>(dialog->Felt("edtCprnr"));
    ASSERT_NE(cpr, nullptr);
    ASSERT_TRUE(cpr->isEnabled());
    for (const char* tastet : {"150560", "15056012"}) {
      cpr->setFocus();
      cpr->clear();
      cpr->setCursorPosition(0);
      QTest::keyClicks(cpr, QString::fromLatin1(tastet));
      QTest::keyClick(cpr, Qt::Key_Tab);
      vist.push_back(cpr->text().toStdString());
    }
    Foto("renteudgifter_cpr");
    Knap(d, "OK")->click();
  });
  Tryk(Qt::Key_Space);
  ASSERT_TRUE(VentPaaSvar("Renteudgifter af anden gæld"));
  EXPECT_EQ(vist, (std::vector<std::string>{"150560-0000", "150560-0000"}));
  EXPECT_TRUE(haand.UbrugteRegler().empty()) << SeteDialoger(haand);
  cd::TPrvdSkatKundeObj* kunde = cd::KundeDataObj();
  ASSERT_NE(kunde, nullptr);
  const auto* linje = kunde->KundeObj().IndObj().FindFeltAs<cd::TSDoubFeltObj>("0485")->GetSpcFelt(1, 1)
                          .GetLineAs<cd::TSSpcRenteudgifterAndengaeldLinjeObj>(0);
  ASSERT_NE(linje, nullptr);
  EXPECT_EQ(linje->ModtagerCPRellerCVR.GetValue(), "1505600000");
  EXPECT_TRUE(haand.Uventede().empty()) << SeteDialoger(haand);
}

// The edits of the service deduction's entry take what their formats hold as they are typed, as the grids' cells
// do: the amount whole kroner of nine places with the thousands points, the payment date the digits of
// "dd.mm.åååå" with its points kept, the day and month alone completed with the income year as the edit is left.
TEST_F(Skattevinduer, TheTabbedLineItemsEditsTakeOnlyWhatTheirFormatsHoldAsTheyAreTyped) {
  struct Tastet {
    const char* felt;
    const char* tastet;
    const char* vist;   // what the edit holds once it is left
    bool afvist;        // a key was refused and said beside the edit
  };
  const Tastet tastet[] = {
      {"OvcpfBetaltBelobExMoms", "12a3", "123", true},
      {"OvcpfBetaltBelobExMoms", "1.000", "1.000", false},
      {"OvcpfBetaltBelobExMoms", "1234567890", "123.456.789", true},
      {"BetalingsDato", "17x06", "17.06.2014", false},
  };
  ASSERT_NO_FATAL_FAILURE(TilFeltetsRaekke(*this, SkrivEnligKunde("30007.4D1"), "Ligningsmæssige fradrag", 460));
  std::vector<std::string> vist;
  std::vector<bool> afvist;
  haand.Goer("Servicefradrag", [&](QWidget& d) {
    auto* dialog = qobject_cast<tax_forms::TfTabPoster*>(&d);
    ASSERT_NE(dialog, nullptr);
    for (const Tastet& t : tastet) {
      auto* e = qobject_cast<QLineEdit*>(dialog->Felt(t.felt));
      ASSERT_NE(e, nullptr) << t.felt;
      e->setFocus();
      e->selectAll();
      QTest::keyClick(e, Qt::Key_Delete);
      e->setCursorPosition(0);
      QToolTip::hideText();
      QTest::keyClicks(e, QString::fromLatin1(t.tastet));
      afvist.push_back(QToolTip::isVisible());
      QTest::keyClick(e, Qt::Key_Tab);
      vist.push_back(e->text().toStdString());
    }
    Foto("servicefradrag_felter");
    Knap(d, "Annuller")->click();
  });
  Tryk(Qt::Key_Space);
  ASSERT_TRUE(VentPaaSvar("Servicefradrag"));
  ASSERT_EQ(vist.size(), std::size(tastet)) << SeteDialoger(haand);
  for (std::size_t i = 0; i < std::size(tastet); ++i) {
    SCOPED_TRACE(std::string(tastet[i].felt) + ": " + tastet[i].tastet);
    EXPECT_EQ(vist[i], tastet[i].vist);
    EXPECT_EQ(afvist[i], tastet[i].afvist);
  }
  EXPECT_TRUE(haand.Uventede().empty()) << SeteDialoger(haand);
}

// A preliminary-tax customer, a wage earner of 300,000 kr. a year, whose new tax card takes over on 1 July: 181 of
// the year's 365 days lie before it.
TEST_F(Skattevinduer, ATaxCardFromJulyFillsTheAmountsOfTheHalfYearBeforeIt) {
  const std::string fil = DataMappe() + "/30003.4D1";
  SkrivKundefil(fil, {}, [](cd::TPrvdSkatKundeObj& skat) {
    Forskudsskat(skat);
    SaetBeloeb(skat, "1201", 1, 300'000);
    SaetBeloeb(skat, "0341", 1, 500);
  });
  haand.Svar("Ønskes forskudsskat ændret til slutskat", "Nej");
  AabnFil(*this, fil);
  const std::vector<std::string> menu{"Rediger", "Skattekort oplysninger"};
  ui::GridView& gitter = AabnGitter(*this, menu);
  ui::GridModel& g = gitter.Grid();
  ASSERT_TRUE(g.SetCurrent(RaekkeAf(*this, 366), tax_forms::kKolP1Del));
  Koer(0);
  Tast("01.07.2014");
  Tryk(Qt::Key_Return);
  Koer(0);
  Foto("skattekort_juli");
  const auto vist = [&](std::int16_t noegle) { return g.DisplayText(RaekkeAf(*this, noegle), tax_forms::kKolP1Del); };
  EXPECT_EQ(vist(366), "01.07.2014");
  EXPECT_EQ(vist(360), "148.767");  // 300,000 x 181 / 365 = 148,767.12
  EXPECT_EQ(vist(353), "0");        // no income of field 353's kinds
  EXPECT_EQ(vist(2134), "0");       // a wage earner has no B-tax instalments
  EXPECT_EQ(vist(341), "11.901");   // the contribution withheld on that pay, 8 %
  const double kildeskat = cd::Omraader().skatRec.Beloeb("1131", 1, 1);
  EXPECT_GT(kildeskat, 0) << "the tax withheld before July";
  EXPECT_LT(kildeskat, 148'767);

  // Left for another window and come back to: the amounts are the customer's, and stay.
  AabnGitter(*this, {"Rediger", "Personlig indkomst"});
  const cd::SkatRecType& rec = cd::Omraader().skatRec;
  EXPECT_EQ(rec.Beloeb("0360", 1, 1), 148'767);
  EXPECT_EQ(rec.Beloeb("0360", 1, 2), 148'767);
  EXPECT_EQ(rec.Beloeb("0341", 1, 1), 11'901);
  EXPECT_EQ(rec.Dato("0366", 1), base::DMYToDayNo(1, 7, 2014));
  EXPECT_EQ(CelleTekst(*this, menu, "360"), "148.767");
  EXPECT_EQ(rec.Beloeb("1131", 1, 1), kildeskat);
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().tekst;
  EXPECT_FALSE(haand.FejlboksSet());
}

// "18.6" is no date: said once as Enter ends the edit, after which the cursor is back on the date cell, also
// where Enter moves on ("Feltskift efter Enter"); and said once more when the window is to close, which it then
// does not.
class SkattekortDato : public E2E, public ::testing::WithParamInterface<bool> {};

TEST_P(SkattekortDato, ANonDateIsSaidAtOnceWithTheCursorBackOnItAndAgainWhenTheWindowIsToClose) {
  SkrivKundefil(DataMappe() + "/30005.4D1", {}, [](cd::TPrvdSkatKundeObj& skat) { Forskudsskat(skat); });
  haand.Svar("Ønskes forskudsskat ændret til slutskat", "Nej");
  constexpr const char* kDatoFejl = "Dato eller datoformat er ikke korrekt.";
  haand.Altid(kDatoFejl, "OK");
  Start();
  SaetFeltskift(*this, GetParam());
  AabnKunde(*this, "30005");
  ui::GridModel& g = AabnGitter(*this, {"Rediger", "Skattekort oplysninger"}).Grid();
  QMdiSubWindow* vindue = Hoved().Area()->activeSubWindow();
  ASSERT_NE(vindue, nullptr);
  const auto advarsler = [this, kDatoFejl] {
    int n = 0;
    for (const Dialogspor& s : haand.Set()) n += s.tekst.find(kDatoFejl) != std::string::npos ? 1 : 0;
    return n;
  };
  const int dato = RaekkeAf(*this, 366);
  ASSERT_TRUE(g.SetCurrent(dato, tax_forms::kKolP1Del));
  Koer(0);
  Tast("18.6");
  Tryk(Qt::Key_Return);
  ASSERT_TRUE(VentPaaSvar(kDatoFejl));
  ASSERT_EQ(advarsler(), 1) << SeteDialoger(haand);
  EXPECT_EQ(std::pair(g.CurrentRow(), g.CurrentCol()), std::pair(dato, tax_forms::kKolP1Del))
      << "after OK the cursor is on row " << g.CurrentRow() << " (343 is row " << RaekkeAf(*this, 343) << ")";
  EXPECT_EQ(g.DisplayText(dato, tax_forms::kKolP1Del), "18.6") << "the text stays for mending";

  KlikLukkeknap(*vindue);
  // The standing rule has answered before: this time's box is the one counted second.
  ASSERT_TRUE(VentTil("the non-date told again as the window is to close", [&] {
    return advarsler() >= 2 && haand.Besvaret(kDatoFejl);
  })) << SeteDialoger(haand);
  EXPECT_EQ(advarsler(), 2) << SeteDialoger(haand);
  EXPECT_TRUE(vindue->isVisible()) << "the window closed with a non-date";
  EXPECT_EQ(g.CurrentRow(), dato);
  EXPECT_TRUE(haand.Uventede().empty()) << SeteDialoger(haand);
}

INSTANTIATE_TEST_SUITE_P(Feltskift, SkattekortDato, ::testing::Values(false, true),
                         [](const auto& i) { return i.param ? "EfterEnter" : "Fra"; });

// The words after the caption on the first line of the text that holds it.
std::vector<std::string> EfterTekst(const std::string& tekst, const std::string& ledetekst) {
  std::istringstream linjer(tekst);
  for (std::string l; std::getline(linjer, l);) {
    const std::size_t i = l.find(ledetekst);
    if (i == std::string::npos) continue;
    std::istringstream ord(l.substr(i + ledetekst.size()));
    std::vector<std::string> ud;
    for (std::string o; ord >> o;) ud.push_back(o);
    return ud;
  }
  return {};
}

// A couple in Aarhus on preliminary tax, pay 480.000 and 310.000 for the year, whose new tax cards take over on 1
// July: the pay, A-tax and contribution so far typed into "Skattekort-oplysninger", the preliminary assessment
// printed. The cards, worked by hand (tests/integration/skattekort_test.cpp shows the sums): 37 %, and a deduction
// of 17.097,76 and 19.638,37 over the 184 days left, per day 92 and 106, per week 652 and 749, per fortnight
// 1.304 and 1.498, per month 2.826 and 3.246; the contribution withheld so far changes nothing.
TEST_F(Skattevinduer, TheWindowAndThePreliminaryAssessmentShowTheSameCard) {
  const std::string fil = DataMappe() + "/30004.4D1";
  SkrivKundefil(
      fil,
      [](cd::StamdataRecType& sd) {
        Aegtepar(sd);
        for (int p = 1; p <= 2; ++p) {
          sd.SetSkatKomNr(p, 751);
          sd.SetKommuneNr(p, 751);
        }
      },
      [](cd::TPrvdSkatKundeObj& skat) {
        Forskudsskat(skat);
        SaetBeloeb(skat, "1201", 1, 480'000);
        SaetBeloeb(skat, "1201", 2, 310'000);
      });
  haand.Svar("Ønskes forskudsskat ændret til slutskat", "Nej");
  AabnFil(*this, fil);
  const std::vector<std::string> menu{"Rediger", "Skattekort oplysninger"};
  ui::GridModel& g = AabnGitter(*this, menu).Grid();
  struct Indtastning {
    int kolonne;
    const char *tjent, *askat, *bidrag;
  };
  const auto skriv = [&](std::int16_t noegle, int kolonne, const char* tekst) {
    ASSERT_TRUE(g.SetCurrent(RaekkeAf(*this, noegle), kolonne)) << noegle;
    Koer(0);
    Tast(tekst);
    Tryk(Qt::Key_Return);
    Koer(0);
  };
  for (const Indtastning& i : {Indtastning{tax_forms::kKolP1Del, "260000", "70000", "20800"},
                               Indtastning{tax_forms::kKolP2Del, "155000", "35000", "12400"}}) {
    skriv(366, i.kolonne, "01.07.2014");
    skriv(360, i.kolonne, i.tjent);
    skriv(2131, i.kolonne, i.askat);
    skriv(341, i.kolonne, i.bidrag);
  }
  Foto("skattekort_par_juli");
  const auto vist = [&](std::int16_t noegle, int kolonne) { return g.DisplayText(RaekkeAf(*this, noegle), kolonne); };
  for (const auto& [kolonne, tjent, askat, bidrag] : {std::tuple{tax_forms::kKolP1Del, "260.000", "70.000", "20.800"},
                                                      std::tuple{tax_forms::kKolP2Del, "155.000", "35.000", "12.400"}}) {
    EXPECT_EQ(vist(366, kolonne), "01.07.2014");
    EXPECT_EQ(vist(360, kolonne), tjent);
    EXPECT_EQ(vist(2361, kolonne), askat);
    EXPECT_EQ(vist(341, kolonne), bidrag);
  }

  const std::string pdf = folders.root() + "/forskudsopgoerelse.pdf";
  haand.Goer("Udskriftsvalg", [](QWidget& d) {
    IngenUdskrifter(d);
    Afkryds(d, "Person 1", QString::fromUtf8("Forskudsopgørelse"));
    Afkryds(d, "Person 2", QString::fromUtf8("Forskudsopgørelse"));
    Knap(d, "Udskriv")->click();
  });
  UdskrivTilFil(haand, pdf);
  Vaelg({"Fil", "Udskriv..."});
  ASSERT_TRUE(VentTil("the PDF file written", [&] {
    return std::filesystem::exists(pdf) && std::filesystem::file_size(pdf) > 0;
  }));
  FotoPdf(pdf, "skattekort_par_juli");
  const std::string tekst = PdfTekst(pdf);
  // One preliminary assessment for each, person 1 first.
  const std::size_t anden = tekst.find("Karen Ærø");
  ASSERT_NE(anden, std::string::npos) << tekst;
  const std::string p1 = tekst.substr(0, anden), p2 = tekst.substr(anden);
  for (const auto& [side, fradrag] : {std::pair{p1, std::vector<std::string>{"92", "652", "1.304", "2.826"}},
                                      std::pair{p2, std::vector<std::string>{"106", "749", "1.498", "3.246"}}}) {
    EXPECT_EQ(EfterTekst(side, "Skattekortet skal gælde fra"), std::vector<std::string>{"01-07-2014"}) << side;
    EXPECT_EQ(EfterTekst(side, "Trækprocent"), std::vector<std::string>{"37"}) << side;
    EXPECT_EQ(EfterTekst(side, "Fradrag"), fradrag) << side;
    EXPECT_TRUE(EfterTekst(side, "B-skat pr. rate").empty()) << side;
  }
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().tekst;
}

}  // namespace
}  // namespace quarel::e2e
