/*
 * Drives the deduction calculations one at a time: fields and derived amounts are written straight
 * into a calculation, one of the Beregn functions runs, and the derived sums are read back. The
 * last index of a sum picks the column, 1 for the part-year amount and 2 for the whole-year
 * amount. For a part-year person the second is the first times 365 / days, held under the cap
 * where the deduction has one. Later steps of a test keep what earlier steps have set.
 */
#include "tax_calc/sums/loft_beloeb.h"

#include <gtest/gtest.h>

#include "summer_fixture.h"

namespace quarel::tax_calc {
namespace {

using namespace sum;

class LoftBeloeb : public SummerTest {
 protected:
  // Person 1 liable from 1 July 2014: 184 days.
  void HalvtAar() {
    Periode(1, D(1, 7, 2014), D(31, 12, 2014));
    ASSERT_EQ(customer_data::PeriodeDageVedOmregning(1, Sd()), 184);
  }
  // The A, B and C deductions below all start from AfledtC.
  void Grundlag(int p, double afledtC) { B().PersonAfledt[p].AfledtC = afledtC; }
};

TEST_F(LoftBeloeb, CouplesAmountNeedsTheThreshold) {
  const struct {
    bool gift;
    double f0462;
    double fradrag1;
  } tilfaelde[] = {{true, 799, 0}, {true, 800, 650}, {false, 2'600, 0}};
  for (const auto& t : tilfaelde) {
    // The cases share one calculation, so the sums of the case before are cleared first.
    B().Summer.Nulstil();
    B().Param.Gift = t.gift;
    B().Param.SamlevAegte = 1;
    Saet("9201", 1, 12);  // months
    Saet("0462", 2, t.f0462);
    BeregnSamlevendeFradrag(B());
    EXPECT_EQ(S(SamlevendeFradrag, 1, 1), t.fradrag1) << t.f0462;
    EXPECT_EQ(S(SamlevendeFradrag, 1, 2), t.fradrag1);
    EXPECT_EQ(S(SamlevendeFradrag, 2, 1), 0);
  }
}

// Months set the amount and days scale it: 650 x 6 / 12 = 325 for person 1, then x 365 / 184.
// Person 2 has twelve months and a whole year, so 650 stands.
TEST_F(LoftBeloeb, CouplesAmountOfAPartYearPerson) {
  HalvtAar();
  B().Param.Gift = 1;
  B().Param.SamlevAegte = 1;
  Saet("9201", 1, 6);
  Saet("9201", 2, 12);
  BeregnSamlevendeFradrag(B());
  EXPECT_EQ(S(SamlevendeFradrag, 1, 1), 325);
  EXPECT_DOUBLE_EQ(S(SamlevendeFradrag, 1, 2), 325.0 * 365 / 184);
  EXPECT_EQ(S(SamlevendeFradrag, 2, 2), 650);
}

// 92,000 / 0.92 = 100,000, and with AfledtC 250,000; AfledtA and field 0304 together take off a
// net 5,000.
TEST_F(LoftBeloeb, BaseIsField0347GrossedUp) {
  Saet("0347", 1, 92'000);
  Grundlag(1, 150'000);
  B().PersonAfledt[1].AfledtA = 10'000;
  Saet("0304", 1, 5'000);
  BeregnLoftA(B());
  EXPECT_NEAR(S(LoftGrundlagA, 1), 245'000, 1e-6);
}

TEST_F(LoftBeloeb, WholeYearValueOfLoftAStaysUnderItsCap) {
  HalvtAar();
  Grundlag(1, 200'000);
  Grundlag(2, 200'000);
  Saet("0417", 1, 10'000);
  Saet("0417", 2, 30'000);
  BeregnLoftA(B());
  EXPECT_EQ(S(LoftBeloebA, 1, 1), 3'700);
  EXPECT_DOUBLE_EQ(S(LoftBeloebA, 1, 2), 3'700.0 * 365 / 184);
  EXPECT_EQ(S(LoftBeloebA, 2, 1), 8'900);
  EXPECT_EQ(S(LoftBeloebA, 2, 2), 8'900);

  // 37 % of 20,000 is 7,400, under the cap, but scaled to a whole year it would be about 14,679,
  // so only that column stops at 8,900.
  Saet("0417", 1, 20'000);
  BeregnLoftA(B());
  EXPECT_EQ(S(LoftBeloebA, 1, 1), 7'400);
  EXPECT_EQ(S(LoftBeloebA, 1, 2), 8'900);
}

// 7.65 % rounded up to whole kroner: 300,001 gives 22,950.08 and so 22,951. 326,798 gives
// 25,000.05, which the cap keeps from becoming 25,001.
TEST_F(LoftBeloeb, EmploymentDeductionAtAndAboveItsCap) {
  const struct {
    double grundlag, fradrag;
  } tilfaelde[] = {{300'000, 22'950}, {300'001, 22'951}, {326'797, 25'000}, {326'798, 25'000}, {600'000, 25'000}};
  for (const auto& t : tilfaelde) {
    Grundlag(1, t.grundlag);
    BeregnLoftB(B(), false);
    EXPECT_EQ(S(LoftGrundlagB, 1, 1), t.fradrag) << t.grundlag;
    EXPECT_EQ(S(LoftDelB, 1, 1), t.fradrag);
    EXPECT_EQ(S(LoftRestB, 1, 1), 0);
    EXPECT_EQ(S(LoftGrundlagB, 1, 2), t.fradrag);
  }
}

TEST_F(LoftBeloeb, EmploymentDeductionOfTheExtraBaseAndOfAPartYear) {
  Grundlag(1, 300'000);
  Saet("3490", 1, 10'000);
  Saet("0444", 1, 0);
  BeregnLoftB(B(), false);
  EXPECT_EQ(S(LoftGrundlagB, 1), 23'715);
  EXPECT_EQ(S(LoftDelB, 1), 22'950);
  EXPECT_EQ(S(LoftRestB, 1), 765);

  HalvtAar();
  BeregnLoftB(B(), false);
  EXPECT_EQ(S(LoftGrundlagB, 1, 2), 25'000);
  EXPECT_EQ(S(LoftDelB, 1, 2), 25'000);
  EXPECT_EQ(S(LoftRestB, 1, 2), 0);

  // Pension deductions come off the base first; the second rate has its own cap.
  Saet("0444", 1, 100'000);
  BeregnLoftB(B(), true);
  // 300,000 less 100,000 leaves 200,000, and 4.25 % of that is 8,500.
  EXPECT_EQ(S(LoftDelB, 1, 1), 8'500);
}

TEST_F(LoftBeloeb, SingleParentDeductionByQuarters) {
  Grundlag(1, 200'000);
  Saet("3490", 1, 10'000);
  // Two quarters give half of 5.4 %: 210,000 gives 5,670, of which 200,000 accounts for 5,400. Six
  // quarters count as four, so person 2 gets the full 10,800.
  PersonPar<std::uint8_t> kvartaler{{2, 6}};
  Grundlag(2, 200'000);
  // The employment deduction of 16,065 is there, and stays out of the single parent's whole-year rest.
  BeregnLoftB(B(), false);
  BeregnLoftC(B(), kvartaler);
  ASSERT_EQ(S(LoftGrundlagB, 1, 2), 16'065);
  for (int k = 1; k <= 2; ++k) {
    EXPECT_DOUBLE_EQ(S(LoftGrundlagC, 1, k), 5'670) << k;
    EXPECT_DOUBLE_EQ(S(LoftDelC, 1, k), 5'400);
    EXPECT_DOUBLE_EQ(S(LoftRestC, 1, k), 270) << k;
    EXPECT_DOUBLE_EQ(S(LoftDelC, 2, k), 10'800);
  }
}

}  // namespace
}  // namespace quarel::tax_calc
