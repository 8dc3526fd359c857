#include <gtest/gtest.h>

#include "tax_calc/run/green_check.h"
#include "tax_calc/run/income_tax_run.h"

namespace quarel::tax_calc {
namespace {

// A married couple taxed together through the whole income-tax run of 2014: municipal tax 25 %, health
// contribution 5 %, no church tax, whole year, no deductions.
class ParIKoersel : public testing::Test {
 protected:
  ParIKoersel() {
    b.Param.Gift = b.Param.SamlevAegte = b.Param.Sambeskatning = 1;
    for (int p = 1; p <= 2; ++p) {
      b.PersonGrundlag.KommunePct[p] = 25;
      b.Koerselssatser.SundhedsbidragSats[p] = 0.05;
    }
  }
  void Person(int p, double personlig, double kapital) {
    b.PersonGrundlag.PersonligIndkomst[p] = {personlig, personlig};
    b.PersonGrundlag.KapitalIndkomst[p] = {kapital, kapital};
  }
  void Koer() { BeregnIndkomstskat(b, b.R3, 1, 2014); }

  Beregning b;
  const ResultatRec& r3 = b.R3;
};

TEST_F(ParIKoersel, OneSpousesNegativeTaxableIncomeLowersTheOthers) {
  // Person 1's taxable income is -40,000 and nothing of its own to set it against: the whole deficit
  // moves to person 2, whose taxable income falls from 300,000 to 260,000.
  Person(1, 0, -40'000);
  Person(2, 300'000, 0);
  Koer();
  EXPECT_EQ(r3[1].ParOverfoertBeloeb, -40'000);
  EXPECT_EQ(r3[2].ParOverfoertBeloeb, 40'000);
  EXPECT_EQ(r3[1].SkplIndkHel, 0);
  EXPECT_EQ(r3[2].SkplIndkHel, 260'000);
  EXPECT_EQ(r3[2].KommSkat, 65'000);
  EXPECT_EQ(r3[2].SundSkat, 13'000);
  EXPECT_EQ(r3[2].BundSkat, 20'490);  // 300,000 x 6.83 %
  EXPECT_EQ(r3[1].KommSkat, 0);
  EXPECT_EQ(r3[1].BundSkat, 0);
  EXPECT_EQ(r3[1].RestPersonfradrag, 0);
}

TEST_F(ParIKoersel, PositiveAndNegativeNetCapitalIncomeAreNetted) {
  // 50,000 and -30,000: person 1 carries the couple's 20,000, which enters person 1's bottom-tax base.
  Person(1, 200'000, 50'000);
  Person(2, 200'000, -30'000);
  Koer();
  EXPECT_EQ(r3[1].KapitalIndkomstFlyttetRes, 30'000);
  EXPECT_EQ(r3[2].KapitalIndkomstFlyttetRes, -30'000);
  EXPECT_EQ(r3[1].BundskatGrundlagRes, 220'000);
  EXPECT_EQ(r3[2].BundskatGrundlagRes, 200'000);
  EXPECT_EQ(r3[1].BundSkat, 15'026);
  EXPECT_EQ(r3[2].BundSkat, 13'660);
  // The taxable income keeps each person's own capital income.
  EXPECT_EQ(r3[1].KommSkat, 62'500);
  EXPECT_EQ(r3[2].KommSkat, 42'500);
  // So does KapIndkNetto; the netted amount is KapIndkNetto less the amount moved.
  EXPECT_EQ(r3[1].KapIndkNetto, 50'000);
  EXPECT_EQ(r3[2].KapIndkNetto, -30'000);

  // Netted, neither spouse has negative net capital income left: no reduction for it (300 for person 1
  // if the netted 20,000 were taken as the amount before the netting).
  BeregnNedslagNegativKapital(b, 2014);
  EXPECT_EQ(r3[1].NedslagNegativKapital, 0);
  EXPECT_EQ(r3[2].NedslagNegativKapital, 0);
}

}  // namespace
}  // namespace quarel::tax_calc
