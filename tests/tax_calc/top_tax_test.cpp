#include "tax_calc/run/top_tax.h"

#include <gtest/gtest.h>

#include "run_fixture.h"
#include "tax_calc/run/tax_rates.h"

namespace quarel::tax_calc {
namespace {

// The set-up of a 2014 run with the given municipal rate for both persons, then the personal top-tax
// bases and net capital incomes.
void Koersel(Beregning& b, double kommunePct, PersonPar<double> grundlag, PersonPar<double> kapital) {
  test::SaetSatser(b, 1, kommunePct);
  test::SaetSatser(b, 2, kommunePct);
  ForberedSkatteberegning(b, b.R3, test::Aar2014);
  b.Arbejd.TopskatGrundlag = grundlag;
  b.Arbejd.KapitalIndkomstArbejd1 = kapital;
  BeregnKapitalOverGraense(b);
  BeregnTopskat(b);
}

TEST(BeregnTopskat, FifteenPerCentAbove449100CutByTheCeiling) {
  struct Tilfaelde {
    double grundlag, kommunePct;
    double fuld, reduceret;
  };
  for (const Tilfaelde& t : {Tilfaelde{449'100, 24.9, 0, 0},
                             {449'101, 24.9, 0, 0},
                             {459'100, 22.8, 1'500, 1'500},
                             {459'100, 24.9, 1'500, 1'497},
                             {600'000, 24.9, 22'635, 22'590}}) {
    Beregning b;
    Koersel(b, t.kommunePct, {{t.grundlag, 0}}, {});
    const BeregnArbejdsRec& a = b.Arbejd;
    EXPECT_EQ(a.TopskatFuldSats[1], t.fuld) << t.grundlag;
    EXPECT_EQ(a.TopskatReduceretSats[1], t.reduceret) << t.grundlag;
    EXPECT_EQ(a.SkraaLoftPI[1], t.fuld - t.reduceret);
    EXPECT_EQ(a.Topskat[1], t.reduceret);
    EXPECT_EQ(a.TopskatFuldIAlt[1], t.fuld);
  }
}

TEST(BeregnTopskat, CapitalIncomeAboveTheThresholdOfASinglePerson) {
  Beregning b;
  // 60,800 of capital income is 20,000 above the threshold of 40,800.
  Koersel(b, 24.9, {{500'000, 0}}, {{60'800, 0}});
  const BeregnArbejdsRec& a = b.Arbejd;
  EXPECT_EQ(a.KapitalIndkomstOverGraense[1], 20'000);
  // (520,000 - 449,100) x 15 % = 10,635 less 7,635 on the personal base.
  EXPECT_EQ(a.TopskatFuldSats[1], 7'635);
  EXPECT_EQ(a.TopskatKapitalFuld[1], 3'000);
  EXPECT_EQ(a.TopskatKapital[1], 3'000);
  // At the capital ceiling rate 15 % - (51.73 % - 42 %) = 5.27 %: 3,000 x 5.27 / 15 = 1,054.
  EXPECT_EQ(a.TopskatKapitalReduceret[1], 1'054);
  EXPECT_EQ(a.SkraaLoftKI[1], 1'946);
  // 50,900 x 14.97 % = 7,619.73.
  EXPECT_EQ(a.Topskat[1], 7'620 + 1'054);
  EXPECT_EQ(a.TopskatGrundlagMedKapital[1], 520'000);
  EXPECT_EQ(a.TopskatSpec[1].SamletGrundlag, 520'000);
  EXPECT_EQ(a.TopskatSpec[1].KapitalSkat, 3'000);
  EXPECT_EQ(a.TopskatSpec[1].SamletOverGraense, 520'000 - 449'100);
  EXPECT_EQ(a.ParTopskatKapital, 0);
  // The ceiling's cuts of the rate that the printouts explain the reduced amounts by.
  EXPECT_NEAR(a.TopskatSpec[1].LoftNedslagPI, 0.0003, 1e-12);
  EXPECT_NEAR(a.TopskatSpec[1].LoftNedslagKI, 0.0973, 1e-12);
}

TEST(BeregnTopskat, CouplesCapitalExcessGoesToPerson2OnEqualBasesAndIsSplitBack) {
  Beregning b;
  b.Param.Gift = 1;
  b.Param.SamlevAegte = 1;
  // Person 1's 100,000 use person 2's unused threshold: 100,000 - 81,600 = 18,400 above.
  Koersel(b, 22.8, {{449'100, 449'100}}, {{100'000, 0}});
  const BeregnArbejdsRec& a = b.Arbejd;
  EXPECT_EQ(a.OverfoertNegKapital2[1], -40'800);
  EXPECT_EQ(a.KapitalIndkomstOverGraense[1], 0);
  EXPECT_EQ(a.KapitalIndkomstOverGraense[2], 18'400);
  EXPECT_EQ(a.TopskatKapitalFuld[2], 2'760);
  // Split back by the own excess over 40,800: all of it is person 1's.
  EXPECT_EQ(a.TopskatKapital[1], 2'760);
  EXPECT_EQ(a.TopskatKapital[2], 0);
  // Capital ceiling rate 15 % - (49.63 % - 42 %) = 7.37 %: 2,760 x 7.37 / 15 = 1,356.08.
  EXPECT_EQ(a.Topskat[1], 1'356);
  EXPECT_EQ(a.Topskat[2], 0);
  EXPECT_EQ(a.ParTopskatKapital, 1);
  // The spouse who carries the capital excess carries the lines of the couple.
  EXPECT_EQ(a.TopskatSpec[2].PersonGrundlag, 449'100);
  EXPECT_EQ(a.TopskatSpec[2].SamletGrundlag, 467'500);
  EXPECT_EQ(a.TopskatSpec[2].KapitalSkat, 2'760);
  EXPECT_EQ(a.TopskatSpec[1].KapitalSkat, 0);
  // The split's own bases: person 1's 100,000 less the threshold, person 2 nothing; the excess after the
  // transfer (18,400) is not what the share is reckoned from.
  EXPECT_EQ(a.TopskatSpec[1].FordelingsGrundlag, 59'200);
  EXPECT_EQ(a.TopskatSpec[2].FordelingsGrundlag, 0);
}

TEST(BeregnKapitalOverGraense, CouplesExcessGoesToTheLargerBaseThenBySmallerDeductions) {
  struct Tilfaelde {
    double grundlag1, grundlag2, fradrag1, fradrag2;
    int modtager;
  };
  for (const Tilfaelde& t : {Tilfaelde{300'000, 200'000, 0, 0, 1},
                             {200'000, 300'000, 0, 0, 2},
                             {300'000, 300'000, 10'000, 5'000, 1},
                             {300'000, 300'000, 5'000, 5'000, 2}}) {
    Beregning b;
    b.Param.Gift = 1;
    b.Param.SamlevAegte = 1;
    b.PersonGrundlag.LigningsFradrag[1].W = t.fradrag1;
    b.PersonGrundlag.LigningsFradrag[2].W = t.fradrag2;
    Koersel(b, 22.8, {{t.grundlag1, t.grundlag2}}, {{60'000, 61'600}});
    EXPECT_EQ(b.Arbejd.KapitalIndkomstOverGraense[t.modtager], 40'000);
    EXPECT_EQ(b.Arbejd.KapitalIndkomstOverGraense[Aegtefaelle(t.modtager)], 0);
  }
}

TEST(BeregnKapitalOverGraense, NewlyMarriedKeepTheirOwnExcess) {
  Beregning b;
  b.Param.Gift = 1;
  b.Param.SamlevAegte = 1;
  b.Param.Nygift = 1;
  Koersel(b, 22.8, {{500'000, 500'000}}, {{60'800, 50'800}});
  const BeregnArbejdsRec& a = b.Arbejd;
  EXPECT_EQ(a.KapitalIndkomstOverGraense[1], 20'000);
  EXPECT_EQ(a.KapitalIndkomstOverGraense[2], 10'000);
  // Each pays the capital top tax on the own excess.
  EXPECT_EQ(a.TopskatKapital[1], 3'000);
  EXPECT_EQ(a.TopskatKapital[2], 1'500);
  EXPECT_EQ(a.ParTopskatKapital, 0);
}

TEST(BeregnTopskat, NoCapitalTopTaxWhenTheCouplesTotalIsZero) {
  Beregning b;
  b.Param.Gift = 1;
  b.Param.SamlevAegte = 1;
  // The excess lands on person 2, whose base is far under the threshold.
  Koersel(b, 22.8, {{100'000, 200'000}}, {{100'000, 0}});
  EXPECT_EQ(b.Arbejd.KapitalIndkomstOverGraense[2], 18'400);
  EXPECT_EQ(b.Arbejd.TopskatKapital[1], 0);
  EXPECT_EQ(b.Arbejd.TopskatKapital[2], 0);
  EXPECT_EQ(b.Arbejd.Topskat[1] + b.Arbejd.Topskat[2], 0);
}

}  // namespace
}  // namespace quarel::tax_calc
