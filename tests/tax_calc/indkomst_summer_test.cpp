// The income sums that follow the deduction ceilings of one person and column.

#include <gtest/gtest.h>

#include "summer_fixture.h"
#include "tax_calc/sums/fradrags_lofter.h"

namespace quarel::tax_calc {
namespace {

using namespace sum;

// Fields are set by their four-digit code, the calculation is run, and the resulting sums are read
// with S and the derived fields with Felt. The inputs must be in place first, as the calculation
// works from what the record holds when it is called.
class IndkomstSummer : public SummerTest {
 protected:
  // Field 0184 selects how the business result is taxed. The tests use 1 for the business scheme,
  // 2 for the capital yield scheme and 3 for profit under the personal tax act.
  void Ordning(int p, std::uint8_t k) { B().SkatRec.SetToggle("0184", p, k); }
  // Both columns of a person whose whole-year amounts equal the part-year amounts.
  void SaetBegge(std::string_view kode, int p, double v) {
    Saet(kode, p, 1, v);
    Saet(kode, p, 2, v);
  }
  void Beregn(int p = 1) {
    for (int k = 1; k <= 2; ++k) BeregnFradragsLofter(B(), p, k);
  }
};

TEST_F(IndkomstSummer, IncomeTypesAndTaxableIncome) {
  SaetBegge("5202", 1, 300'000);  // wages after contribution
  SaetBegge("0416", 1, 10'000);   // rate pension, capped into 2416
  SaetBegge("0233", 1, 5'000);    // interest income
  SaetBegge("0483", 1, 20'000);   // interest expenses
  SaetBegge("0285", 1, 1'000);
  SaetBegge("0417", 1, 3'000);
  SaetBegge("0413", 1, 1'000);
  SaetBegge("0454", 1, 2'000);
  Beregn();
  for (int k = 1; k <= 2; ++k) {
    // 300,000 less the pension of 10,000.
    EXPECT_EQ(S(PersonligIndkomstIAlt, 1, k), 290'000) << k;
    EXPECT_EQ(S(PersonligIndkomstDel, 1, k), 290'000);
    EXPECT_EQ(B().SkatRec.Beloeb(FeltEfter0121, 1, k), -14'000);
    // 5,000 - 20,000 + 1,000 from field 0285; the next sum leaves that 1,000 out.
    EXPECT_EQ(S(Kapitalindkomst, 1, k), -14'000);
    EXPECT_EQ(S(KapitalindkomstUden285, 1, k), -15'000);
    EXPECT_EQ(S(LigningsmaessigeFradragUden413, 1, k), 3'000);
    EXPECT_EQ(S(LigningsmaessigeFradrag, 1, k), 4'000);
    // 290,000 - 14,000 - 4,000 = 272,000. Field 0454 is deducted only in the sums whose names end
    // in Efter454.
    EXPECT_EQ(S(SkattepligtigIndkomst, 1, k), 272'000);
    EXPECT_EQ(S(SkattepligtigIndkomstEfter454, 1, k), 270'000);
    EXPECT_EQ(S(SkattepligtigIndkomstDel, 1, k), 272'000);
    EXPECT_EQ(S(SkattepligtigIndkomstDelEfter454, 1, k), 270'000);
  }
}

TEST_F(IndkomstSummer, CapitalYieldSchemeWithABusinessLoss) {
  Ordning(1, 2);
  SaetBegge("2001", 1, -50'000);
  SaetBegge("0205", 1, 20'000);  // one of the thirteen contribution-liable business amounts
  Beregn();
  // The loss is moved to 0435 as a positive amount and kept out of the contribution base, which
  // stays at 20,000. It comes off personal income afterwards: 20,000 - 50,000 = -30,000.
  EXPECT_EQ(Felt("0435", 1), 50'000);
  EXPECT_EQ(S(VirkPersonligResultat, 1), -50'000);
  EXPECT_EQ(S(VirkPersonligGrundlag, 1), 20'000);
  EXPECT_EQ(S(VirkPersonligIndkomst, 1), 20'000);
  EXPECT_EQ(S(VirkUnderskud, 1), 50'000);
  EXPECT_EQ(S(AMGrundlag, 1), 20'000);
  EXPECT_EQ(Felt("2020", 1), 0);
  EXPECT_EQ(S(PersonligIndkomstIAlt, 1), -30'000);
}

// With scheme 1 the loss stays in the scheme's own result. It becomes neither VirkUnderskud nor a
// deduction from personal income, unlike the loss in the test above.
TEST_F(IndkomstSummer, BusinessSchemeKeepsItsLoss) {
  Ordning(1, 1);
  SaetBegge("2001", 1, -10'000);
  Beregn();
  EXPECT_EQ(S(VirkOrdningResultat, 1), -10'000);
  EXPECT_EQ(S(VirkPersonligGrundlag, 1), -10'000);
  EXPECT_EQ(S(VirkPersonligIndkomst, 1), 0);
  EXPECT_EQ(S(VirkUnderskud, 1), 0);
  EXPECT_EQ(S(PersonligIndkomstIAlt, 1), 0);
}

TEST_F(IndkomstSummer, ProfitUnderThePersonalTaxActPaysEightPerCent) {
  Ordning(1, 3);
  SaetBegge("2001", 1, 100'000);
  Beregn();
  for (int k = 1; k <= 2; ++k) {
    // 8 % of 100,000 goes to 2020 and the remaining 92,000 to 0221, while 1221 keeps the profit
    // before contribution.
    EXPECT_EQ(Felt("2020", 1, k), 8'000) << k;
    EXPECT_EQ(Felt("0221", 1, k), 92'000);
    EXPECT_EQ(Felt("0435", 1, k), 0);
    EXPECT_EQ(Felt("1221", 1, k), 100'000);
    EXPECT_EQ(S(VirkAMGrundlag, 1, k), 100'000);
    // Only the part due on the thirteen liable amounts counts as AMBidrag; the rest is the business's.
    EXPECT_EQ(S(AMBidrag, 1, k), 0);
    EXPECT_EQ(S(AMBidragRest, 1, k), 8'000);
    EXPECT_EQ(S(VirkOverskudEfterAM, 1, k), 92'000);
    EXPECT_EQ(S(VirkPersonligIndkomst, 1, k), 92'000);
    EXPECT_EQ(S(PersonligIndkomstIAlt, 1, k), 92'000);
  }
}

TEST_F(IndkomstSummer, Field0467IsSetAgainstTheThreeBasesInTurn) {
  Ordning(1, 1);
  SaetBegge("2001", 1, 4'000);
  SaetBegge("0280", 1, 3'000);
  SaetBegge("0232", 1, 5'000);
  SaetBegge("0467", 1, 10'000);
  Beregn();
  // The 10,000 clears the business base of 4,000 and then the 3,000 of 0280. The last 3,000
  // reduces 0232 from 5,000 to 2,000, on which 8 % is 160.
  EXPECT_EQ(S(Fordelt467, 1), 10'000);
  EXPECT_EQ(S(Rest467, 1), 0);
  EXPECT_EQ(S(VirkAMGrundlag, 1), 0);
  EXPECT_EQ(S(AMGrundlag280, 1), 0);
  EXPECT_EQ(S(AMGrundlag232, 1), 2'000);
  EXPECT_EQ(S(AMBidrag232, 1), 160);
  EXPECT_EQ(Felt("2020", 1), 0);
}

TEST_F(IndkomstSummer, NegativeBusinessBaseIsSharedInProportion) {
  Ordning(1, 1);
  SaetBegge("2001", 1, -2'000);
  SaetBegge("0280", 1, 3'000);
  SaetBegge("0232", 1, 1'000);
  Beregn();
  // The negative 2,000 is split 3 to 1, as 3,000 to 1,000: 0280 loses 1,500 and 0232 loses 500.
  // Personal income still counts the full 4,000, less the contributions of 120 and 40.
  EXPECT_EQ(S(AMGrundlag280, 1), 1'500);
  EXPECT_EQ(S(AMGrundlag232, 1), 500);
  EXPECT_EQ(S(AMBidrag280, 1), 120);
  EXPECT_EQ(S(AMBidrag232, 1), 40);
  // 0280 and 0232 count as personal income less their contribution.
  EXPECT_EQ(S(PersonligIndkomstIAlt, 1), 3'840);
}

TEST_F(IndkomstSummer, PensionAboveTheRatePensionCeiling) {
  SaetBegge("0444", 1, 40'000);
  SaetBegge("0629", 1, 20'000);
  Beregn();
  // The two payments make 60,000 together, so 9,100 over means a ceiling of 50,900.
  EXPECT_EQ(S(Felt629OverLoft, 1, 1), 9'100);
  EXPECT_DOUBLE_EQ(S(Felt629OverLoft, 1, 2), 9'100);
}

TEST_F(IndkomstSummer, ContributionOnField0258AndThePensionBase) {
  SaetBegge("0258", 1, 10'000);
  SaetBegge("0303", 1, 100.5);
  SaetBegge("0307", 1, 200.4);
  SaetBegge("0546", 1, 1'000);
  Beregn();
  EXPECT_EQ(S(AMBidrag258, 1), 800);
  EXPECT_EQ(S(Felt258Netto, 1), 9'200);
  EXPECT_EQ(S(Fradrag2546Til0258, 1), 10'200);
  // 0303 and 0307 enter in whole kroner, 100.5 as 101 and 200.4 as 200, and 0258 enters after its
  // contribution.
  EXPECT_EQ(S(PensionsUdligningGrundlag, 1), 101 + 200 + 9'200);
}

TEST_F(IndkomstSummer, SpousesCapitalItemMovesIntoBusinessCapitalIncome) {
  Ordning(1, 1);
  Saet("0431", 2, 1, 4'000);
  Saet("0431", 1, 1, 1'500);
  Saet("0432", 1, 1, 6'000);
  // Only column 1 is filled here, so the calculation is called for that column alone. Person 1's
  // own 0431 is subtracted and the spouse's added, which gives 8,500.
  BeregnFradragsLofter(B(), 1, 1);
  EXPECT_EQ(S(Felt431Aegtefaelle, 1), 4'000);
  EXPECT_EQ(S(VirkKapitalindkomst, 1), 6'000 - 1'500 + 4'000);
}

TEST_F(IndkomstSummer, CopiesForLaterSteps) {
  SaetBegge("0434", 1, 100);
  SaetBegge("0291", 1, 20);
  SaetBegge("0445", 1, 300);
  SaetBegge("0289", 1, 40);
  SaetBegge("0203", 1, 5);
  SaetBegge("0454", 1, 700);
  // An input to this calculation that has to be stored beforehand: it uses up 200 of the 700 in
  // 0454, leaving 500 in Felt454Rest.
  B().Summer.Saet(Sum107, 1, 1, 200);
  Beregn();
  // This copy includes 0291 and the next one 0289, although both fields are also copied on their
  // own below.
  EXPECT_EQ(S(Kopi0434, 1), 120);
  EXPECT_EQ(S(Kopi0445, 1), 340);
  EXPECT_EQ(S(Kopi0289, 1), 40);
  EXPECT_EQ(S(Kopi0291, 1), 20);
  EXPECT_EQ(S(Kopi0203, 1), 5);
  EXPECT_EQ(S(Felt454Rest, 1), 500);
}

}  // namespace
}  // namespace quarel::tax_calc
