// The paid-taxes and tax-card windows and the calculation's checks as the user meets them: the interest of
// the voluntary payments in the paid taxes, a property with an error stopping "Beregn skat", and a tax
// card from 1 July filling the amounts of the half-year before it.

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <filesystem>

#include "base/dates.h"
#include "customer_data/ejendom.h"
#include "customer_data/linje_lister.h"
#include "customer_data/sind_obj.h"
#include "customer_data/skat_felter.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/work_areas.h"
#include "e2e_miljoe.h"
#include "e2e_vinduer.h"
#include "tax_calc/core/calc_context.h"
#include "tax_forms/input/form_rutiner.h"
#include "tax_forms/windows/tf_input_vindue.h"
#include "tax_shell/qt/main_form.h"
#include "ui/qt/grid_view.h"

namespace quarel::e2e {
namespace {

namespace cd = customer_data;

using Skattevinduer = E2E;

tax_forms::TfInputVindue* AktivtInputVindue(E2E& t) {
  return dynamic_cast<tax_forms::TfInputVindue*>(t.Hoved().Area()->activeSubWindow());
}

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
  ASSERT_TRUE(E2E::VentPaa([&t] { return t.Hoved().Model().KundeAaben(); }));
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
  ASSERT_TRUE(VentPaa([this] { return haand.HarSet("Fejl 35002"); })) << SeteDialoger(haand);
  const std::string tekst = SetTekst(haand, "Fejl 35002");
  EXPECT_NE(tekst.find("Ejendom nr. 1"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find("Ejerandelen skal være mellem 0 og 100 %"), std::string::npos) << tekst;
  EXPECT_EQ(tekst.find("Person "), std::string::npos) << "a property's error names no person: " << tekst;
  EXPECT_FALSE(Hoved().Model().BeregningObj().Beregnet) << "nothing was calculated";
  EXPECT_TRUE(haand.UbrugteRegler().empty());
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().tekst;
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
  EXPECT_EQ(vist(341), "0");
  const double kildeskat = cd::Omraader().skatRec.Beloeb("1131", 1, 1);
  EXPECT_GT(kildeskat, 0) << "the tax withheld before July";
  EXPECT_LT(kildeskat, 148'767);

  // Left for another window and come back to: the amounts are the customer's, and stay.
  AabnGitter(*this, {"Rediger", "Personlig indkomst"});
  const cd::SkatRecType& rec = cd::Omraader().skatRec;
  EXPECT_EQ(rec.Beloeb("0360", 1, 1), 148'767);
  EXPECT_EQ(rec.Beloeb("0360", 1, 2), 148'767);
  EXPECT_EQ(rec.Beloeb("0341", 1, 1), 0);
  EXPECT_EQ(rec.Dato("0366", 1), base::DMYToDayNo(1, 7, 2014));
  EXPECT_EQ(CelleTekst(*this, menu, "360"), "148.767");
  EXPECT_EQ(rec.Beloeb("1131", 1, 1), kildeskat);
  EXPECT_TRUE(haand.Uventede().empty()) << haand.Uventede().front().tekst;
  EXPECT_FALSE(haand.FejlboksSet());
}

}  // namespace
}  // namespace quarel::e2e
