#include <gtest/gtest.h>

#include "taet.h"
#include "tax_calc/run/negative_taxable_income.h"

namespace quarel::tax_calc {
namespace {

using test::Taet;

// Both persons at a proportional rate of 0.30 (municipal tax 0.25, health contribution 0.05), whole
// year, no field 2085 and no derived sum 44, unless a test says otherwise.
class NegativSkattepligtig : public testing::Test {
 protected:
  NegativSkattepligtig() {
    for (int p = 1; p <= 2; ++p) {
      b.Koerselssatser.KommuneSkatSats[p] = 0.25;
      b.Koerselssatser.SundhedsbidragSats[p] = 0.05;
    }
  }
  void Person(int p, double skattepligtig, double bundskat, double aktieskatH = 0) {
    a.SkattepligtigIndkomstHel[p] = skattepligtig;
    a.SkattepligtigIndkomstDel[p] = skattepligtig;
    a.Bundskat[p] = bundskat;
    a.AktieskatHoejEfterDeling[p] = aktieskatH;
  }
  void Par() { b.Param.Sambeskatning = 1; }
  // Person 1 first in the run's order.
  void Koer() { ModregnNegativSkattepligtigIndkomst(b, 1, 2); }

  Beregning b;
  BeregnArbejdsRec& a = b.Arbejd;
};

TEST_F(NegativSkattepligtig, ADeficitWithinTheOwnStateTaxesIsKeptForTheNegativeTaxes) {
  // -10,000 x 0.30 = -3,000 against a bottom tax of 5,000: nothing is left over.
  Person(1, -10'000, 5'000);
  Koer();
  EXPECT_EQ(a.AntalPersonerIKoersel, 1);
  EXPECT_EQ(a.RestPersonfradrag[1], 0);
  EXPECT_EQ(a.RestPersonfradragII[1], 0);
  EXPECT_EQ(a.SkattepligtigIndkomstHel[1], -10'000);
  EXPECT_EQ(a.SkattepligtigIndkomstDel[1], -10'000);
  EXPECT_EQ(a.ParOverfoertBeloeb[1], 0);
}

TEST_F(NegativSkattepligtig, WhatTheOwnTaxesCannotCoverIsLeftAsRemainingDeficit) {
  // -50,000 is worth -15,000; the bottom tax covers 5,000 and the high-rate share tax 1,500, so
  // 8,500 / 0.30 = 28,333.33 is left and the taxable income keeps the covered -21,666.67.
  Person(1, -50'000, 5'000, 1'500);
  Koer();
  EXPECT_NEAR(a.AktieskatDaekningEgen[1], 5'000, Taet);
  EXPECT_NEAR(a.AktieskatDaekningEgenVaerdi[1], 1'500, Taet);
  EXPECT_NEAR(a.RestPersonfradrag[1], 28'333.333333, 1e-5);
  EXPECT_NEAR(a.SkattepligtigIndkomstHel[1], -21'666.666667, 1e-5);
  EXPECT_NEAR(a.SkattepligtigIndkomstDel[1], -21'666.666667, 1e-5);
}

TEST_F(NegativSkattepligtig, TheSpousesPositiveIncomeTakesOverTheRest) {
  Par();
  // Person 1's deficit is worth -12,000, its bottom tax covers 2,000; the rest, 10,000 / 0.30 =
  // 33,333.33, moves to person 2.
  Person(1, -40'000, 2'000);
  Person(2, 300'000, 20'000);
  Koer();
  EXPECT_NEAR(a.ParOverfoertBeloebDel[1], -33'333.333333, 1e-5);
  EXPECT_NEAR(a.ParOverfoertBeloebDel[2], 33'333.333333, 1e-5);
  EXPECT_NEAR(a.ParOverfoertBeloeb[1], -33'333.333333, 1e-5);
  EXPECT_NEAR(a.ParOverfoertBeloeb[2], 33'333.333333, 1e-5);
  EXPECT_NEAR(a.SkattepligtigIndkomstHel[1], -6'666.666667, 1e-5);
  EXPECT_NEAR(a.SkattepligtigIndkomstHel[2], 266'666.666667, 1e-5);
  EXPECT_NEAR(a.SkattepligtigIndkomstDel[2], 266'666.666667, 1e-5);
  EXPECT_EQ(a.RestPersonfradrag[1], 0);
  EXPECT_EQ(a.RestPersonfradrag[2], 0);
}

TEST_F(NegativSkattepligtig, TheSpouseTakesAtMostItsOwnPositiveIncome) {
  Par();
  Person(1, -40'000, 0);
  Person(2, 10'000, 700);
  Koer();
  EXPECT_NEAR(a.ParOverfoertBeloebDel[1], -10'000, Taet);
  EXPECT_NEAR(a.ParOverfoertBeloebDel[2], 10'000, Taet);
  EXPECT_NEAR(a.SkattepligtigIndkomstHel[2], 0, Taet);
  // (40,000 - 10,000) x 0.30 = 9,000 is left: 30,000 of deficit, and person 1's taxable income is 0.
  EXPECT_NEAR(a.RestPersonfradrag[1], 30'000, 1e-5);
  EXPECT_NEAR(a.SkattepligtigIndkomstHel[1], 0, 1e-5);
}

TEST_F(NegativSkattepligtig, TheSpousesHighRateShareTaxCoversPartOfTheRest) {
  Par();
  Person(1, -40'000, 0);
  Person(2, 10'000, 700, 1'200);
  Koer();
  // After the transfer person 1's value is -9,000; person 2's share tax covers 1,200 of it.
  EXPECT_NEAR(a.AktieskatDaekningAegtefaelle[2], 4'000, 1e-5);
  EXPECT_NEAR(a.AktieskatDaekningAegtefaelleVaerdi[2], 1'200, 1e-5);
  EXPECT_EQ(a.AktieskatDaekningEgen[2], 0);
  EXPECT_NEAR(a.RestPersonfradrag[1], 26'000, 1e-5);
  EXPECT_NEAR(a.SkattepligtigIndkomstHel[1], -4'000, 1e-5);
}

TEST_F(NegativSkattepligtig, TheDeficitBeyondField2085MovesToTheSpouseAhead) {
  Par();
  // Person 1's taxable income -20,000 includes 30,000 of field 2085: without it the deficit is
  // 50,000. 30,000 moves ahead as UnderskudModtaget of person 2, the remaining 20,000 by the transfer.
  Person(1, -20'000, 0);
  Person(2, 100'000, 5'000);
  b.PersonGrundlag.Felt2085[1] = 30'000;
  Koer();
  EXPECT_NEAR(a.UnderskudModtaget[2], 30'000, Taet);
  EXPECT_EQ(a.UnderskudModtaget[1], 0);
  EXPECT_NEAR(a.ParOverfoertBeloebDel[1], -20'000, 1e-5);
  EXPECT_NEAR(a.ParOverfoertBeloebDel[2], 20'000, 1e-5);
  EXPECT_NEAR(a.SkplHelUdenFelt2085[1], -20'000, Taet);
  EXPECT_NEAR(a.SkplHelUdenFelt2085[2], 70'000, Taet);
  EXPECT_NEAR(a.RestPersonfradragIII[1], 0, 1e-5);
  EXPECT_NEAR(a.SkattepligtigIndkomstHel[1], 0, 1e-5);
  EXPECT_NEAR(a.SkattepligtigIndkomstHel[2], 50'000, 1e-5);
  EXPECT_NEAR(a.SkattepligtigIndkomstDel[2], 50'000, 1e-5);
}

TEST_F(NegativSkattepligtig, TwoPartYearSpousesScaleTheWholeYearTransferByTheGiversDays) {
  Par();
  // Part-year persons are valued on the part-year figures and have no state taxes to set against.
  Person(1, -25'000, 5'000);
  a.SkattepligtigIndkomstDel[1] = -10'000;
  Person(2, 91'250, 5'000);
  a.SkattepligtigIndkomstDel[2] = 50'000;
  for (int p = 1; p <= 2; ++p) b.PersonGrundlag.DelaarsPerson[p] = 1;
  b.PersonGrundlag.DageIPerioden[1] = 146;
  b.PersonGrundlag.DageIPerioden[2] = 200;
  Koer();
  EXPECT_NEAR(a.ParOverfoertBeloebDel[2], 10'000, Taet);
  // 10,000 x 365 / 146.
  EXPECT_NEAR(a.ParOverfoertBeloeb[2], 25'000, Taet);
  EXPECT_NEAR(a.ParOverfoertBeloeb[1], -25'000, Taet);
  EXPECT_NEAR(a.SkattepligtigIndkomstHel[1], 0, Taet);
  EXPECT_NEAR(a.SkattepligtigIndkomstDel[1], 0, Taet);
  EXPECT_NEAR(a.SkattepligtigIndkomstHel[2], 66'250, Taet);
  EXPECT_NEAR(a.SkattepligtigIndkomstDel[2], 40'000, Taet);
}

TEST_F(NegativSkattepligtig, ResearcherSchemeCapsTheTransferByDerivedSum222) {
  Par();
  b.Param.Forskerordning[1] = 2;
  b.Summer.Saet(sum::ForskerAndelKopi, 1, 1, 5'000);
  Person(1, -40'000, 0);
  Person(2, 10'000, 700);
  Koer();
  EXPECT_NEAR(a.ParOverfoertBeloebDel[1], -5'000, Taet);
  EXPECT_NEAR(a.ParOverfoertBeloebDel[2], 5'000, Taet);
  EXPECT_NEAR(b.Summer(sum::ForskerAndelKopi, 1, 1), 0, Taet);
  EXPECT_NEAR(a.RestPersonfradrag[1], 35'000, 1e-5);
  EXPECT_NEAR(a.SkattepligtigIndkomstHel[2], 5'000, Taet);
}

TEST(NegativSkattepligtigRaekkefoelge, TheSecondSpousesStateTaxesNeverCountBelowZero) {
  // Person 1's negative top tax of -600 deepens the value of its deficit of -10,000 (-3,000) unless
  // person 1 is the second in the run's order of spouses who are not newly married.
  const struct {
    int foerst;
    bool nygift;
    double rest;
  } tilfaelde[] = {{2, false, 10'000}, {1, false, 12'000}, {2, true, 12'000}};
  for (const auto& t : tilfaelde) {
    Beregning b;
    b.Param.Sambeskatning = 1;
    b.Param.Nygift = t.nygift ? 1 : 0;
    for (int p = 1; p <= 2; ++p) {
      b.Koerselssatser.KommuneSkatSats[p] = 0.25;
      b.Koerselssatser.SundhedsbidragSats[p] = 0.05;
    }
    b.Arbejd.SkattepligtigIndkomstHel[1] = -10'000;
    b.Arbejd.SkattepligtigIndkomstDel[1] = -10'000;
    b.Arbejd.Topskat[1] = -600;
    ModregnNegativSkattepligtigIndkomst(b, t.foerst, 3 - t.foerst);
    EXPECT_NEAR(b.Arbejd.RestPersonfradrag[1], t.rest, 1e-5) << t.foerst << " " << t.nygift;
  }
}

TEST_F(NegativSkattepligtig, ARateOfZeroLeavesNoRemainingDeficit) {
  for (int p = 1; p <= 2; ++p) {
    b.Koerselssatser.KommuneSkatSats[p] = 0;
    b.Koerselssatser.SundhedsbidragSats[p] = 0;
  }
  Person(1, -10'000, 0, 500);
  Koer();
  EXPECT_EQ(a.RestPersonfradrag[1], 0);
  EXPECT_EQ(a.RestPersonfradragII[1], 0);
  EXPECT_EQ(a.AktieskatDaekningEgen[1], 0);
  EXPECT_EQ(a.SkattepligtigIndkomstHel[1], -10'000);
}

}  // namespace
}  // namespace quarel::tax_calc
