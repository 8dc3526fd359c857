/*
 * Checks how negative taxes are set off against positive ones, first a negative top tax between
 * spouses and then the negative taxes of each person in a run. The second step works with two
 * groups, the taxes on personal income (such as bottom and top tax) and those on taxable income
 * (health contribution, municipal and church tax), and nets one against the other. A total still
 * negative may be covered by the high-rate share tax. Taxes are put in directly, so no income is
 * needed, but the rates are, since covered tax is converted back into income.
 */
#include <gtest/gtest.h>

#include "taet.h"
#include "tax_calc/run/negative_taxes.h"

namespace quarel::tax_calc {
namespace {

using test::Taet;

// The negative amount passes through bottom and equalization tax of the second spouse, then top,
// bottom and equalization tax of the first. In the third case -1,000 becomes -700 after the own
// 300 and -500 after the top tax of 200, so the bottom tax falls from 2,000 to 1,500.
TEST(ModregnNegativTopskat, TheSecondSpousesOwnTaxesFirstThenTheFirstSpouses) {
  const struct {
    const char* hvad;
    double top2, bund2, udl2;        // the second spouse before
    double top1, bund1, udl1;        // the first spouse before
    double nyTop2, nyBund2, nyUdl2;  // after
    double nyTop1, nyBund1, nyUdl1;
  } tilfaelde[] = {
      {"no negative top tax", 500, 100, 0, 0, 0, 0, 500, 100, 0, 0, 0, 0},
      {"own bottom and equalization tax absorb it", -1'000, 600, 500, 0, 0, 0, 0, 0, 100, 0, 0, 0},
      {"the rest goes to the first spouse", -1'000, 300, 0, 200, 2'000, 0, 0, 0, 0, 0, 1'500, 0},
      {"through the first spouse's bottom tax to the equalization tax", -1'000, 0, 0, 0, 300, 900, 0, 0, 0,
       0, 0, 200},
  };
  for (const auto& t : tilfaelde) {
    Beregning b;
    BeregnArbejdsRec& a = b.Arbejd;
    a.Topskat[2] = t.top2;
    a.Bundskat[2] = t.bund2;
    a.Udligningsskat[2] = t.udl2;
    a.Topskat[1] = t.top1;
    a.Bundskat[1] = t.bund1;
    a.Udligningsskat[1] = t.udl1;
    ModregnNegativTopskat(b, 1, 2);
    SCOPED_TRACE(t.hvad);
    EXPECT_EQ(a.Topskat[2], t.nyTop2);
    EXPECT_EQ(a.Bundskat[2], t.nyBund2);
    EXPECT_EQ(a.Udligningsskat[2], t.nyUdl2);
    EXPECT_EQ(a.Topskat[1], t.nyTop1);
    EXPECT_EQ(a.Bundskat[1], t.nyBund1);
    EXPECT_EQ(a.Udligningsskat[1], t.nyUdl1);
  }
}

// One person at a proportional rate of 0.30.
class NegativeSkatter : public testing::Test {
 protected:
  NegativeSkatter() {
    a.AntalPersonerIKoersel = 1;
    b.Koerselssatser.KommuneSkatSats[1] = 0.25;
    b.Koerselssatser.SundhedsbidragSats[1] = 0.05;
  }
  void Koer() { ModregnNegativeSkatter(b, 1); }
  // The grand total must equal the two group totals, so a set-off that changes a tax but not its
  // totals fails here.
  void Totaler(double personlig, double skattepligtig) {
    EXPECT_NEAR(a.SkatPersonligIndkIAlt[1], personlig, Taet);
    EXPECT_NEAR(a.SkatSkattepligtigIndkIAlt[1], skattepligtig, Taet);
    EXPECT_NEAR(a.SkatIAlt[1], personlig + skattepligtig, Taet);
  }
  Beregning b;
  BeregnArbejdsRec& a = b.Arbejd;
};

TEST_F(NegativeSkatter, ANegativeMunicipalTaxLowersTheBottomTax) {
  a.Kommuneskat[1] = -3'000;
  a.Bundskat[1] = 5'000;
  Koer();
  EXPECT_NEAR(a.Bundskat[1], 2'000, Taet);
  EXPECT_EQ(a.Kommuneskat[1], 0);
  // 3,000 of tax at 0.30 is 10,000 of income.
  EXPECT_NEAR(a.StatsskatDaekning[1], 10'000, 1e-5);
  Totaler(2'000, 0);
}

TEST_F(NegativeSkatter, ALargerNegativeTaxableIncomeGroupStaysNegative) {
  a.Kommuneskat[1] = -8'000;
  a.Sundhedsbidrag[1] = -2'000;
  a.Bundskat[1] = 4'000;
  Koer();
  // The taxable-income taxes rise in proportion by the 4,000 of the personal-income group.
  EXPECT_EQ(a.Bundskat[1], 0);
  // The group of -10,000 shrinks to -6,000, so both taxes are multiplied by 0.6. The income
  // covered is 4,000 / 0.30.
  EXPECT_NEAR(a.Kommuneskat[1], -4'800, Taet);
  EXPECT_NEAR(a.Sundhedsbidrag[1], -1'200, Taet);
  EXPECT_NEAR(a.StatsskatDaekning[1], 13'333.333333, 1e-5);
  Totaler(0, -6'000);
}

// The health contribution is used up before the other two share what is left: 500 of 2,500 is 20 %
// off each.
TEST_F(NegativeSkatter, ANegativePersonalIncomeGroupGoesToHealthThenMunicipalAndChurchTax) {
  a.Bundskat[1] = -1'000;
  a.Sundhedsbidrag[1] = 500;
  a.Kommuneskat[1] = 2'000;
  a.Kirkeskat[1] = 500;
  Koer();
  EXPECT_EQ(a.Bundskat[1], 0);
  EXPECT_EQ(a.Sundhedsbidrag[1], 0);
  // The 500 the health contribution could not take: a fifth of municipal and church tax each.
  EXPECT_NEAR(a.Kommuneskat[1], 1'600, Taet);
  EXPECT_NEAR(a.Kirkeskat[1], 400, Taet);
  Totaler(0, 2'000);
}

TEST_F(NegativeSkatter, HighRateShareTaxCoversANegativeTotal) {
  a.Kommuneskat[1] = -400;
  a.AktieskatHoejEfterDeling[1] = 1'000;
  Koer();
  EXPECT_NEAR(a.Kommuneskat[1], 0, Taet);
  EXPECT_EQ(a.AktieskatHoejEfterDeling[1], 600);
  // The amount used is recorded with a negative sign, while the share tax itself falls by 400.
  EXPECT_EQ(a.AktieskatHModregnet[1], -400);
  Totaler(0, 0);
}

// The taxes sum to 1,000 and must rise by the value of 600, hence the factor 1,600 / 1,000. The
// share tax gives up the same 600.
TEST_F(NegativeSkatter, TheShareTaxValueOfADeficitMovesIntoTheTaxes) {
  a.Bundskat[1] = 2'000;
  a.Kommuneskat[1] = -1'000;
  a.UnderskudAktieskatVaerdi[1] = 600;
  a.AktieskatHoejEfterDeling[1] = 1'000;
  Koer();
  // x 1.6: bottom tax 3,200 and municipal tax -1,600, then set off against each other.
  EXPECT_NEAR(a.Bundskat[1], 1'600, Taet);
  EXPECT_NEAR(a.Kommuneskat[1], 0, Taet);
  EXPECT_EQ(a.AktieskatHoejEfterDeling[1], 400);
  EXPECT_EQ(a.UnderskudAktieskatVaerdi[1], 0);
  Totaler(1'600, 0);
}

TEST_F(NegativeSkatter, BothSpousesOfARunAreSetOff) {
  // Koer names only person 1; the count of persons is what brings person 2 into the run.
  a.AntalPersonerIKoersel = 2;
  b.Koerselssatser.KommuneSkatSats[2] = 0.25;
  a.Kommuneskat[2] = -500;
  a.Topskat[2] = 800;
  Koer();
  EXPECT_EQ(a.Kommuneskat[2], 0);
  EXPECT_NEAR(a.Topskat[2], 300, Taet);
  // Person 2 has no health contribution rate here, so the divisor is 0.25: 500 / 0.25.
  EXPECT_NEAR(a.StatsskatDaekning[2], 2'000, Taet);
}

}  // namespace
}  // namespace quarel::tax_calc
