/*
 * Fills a calculation with wages and withheld contributions, runs the transfer once and compares
 * the result lines with amounts worked out by hand; a last test does the same for the CFC tax. The
 * contribution tests call SaetAMSatsRaekker before the transfer, and reliefs are put in R3
 * beforehand. Results are read from R3, and two of the tests also read them from R1 and R2.
 */
#include "tax_calc/core/contribution_lines.h"

#include <gtest/gtest.h>

#include "run_fixture.h"

namespace quarel::tax_calc {
namespace {

// A person's wage (field 1201) and the contribution withheld from it (fields 1358 and 9358); the
// contribution is 8 % of the wage.
void SaetLoen(Beregning& b, int p, double loen, double indeholdt) {
  // The transfer skips a person without this mark, so a wage alone gives no lines.
  b.PersonGrundlag.PersonMedIBeregning[p] = 1;
  b.SkatRec.SetBeloeb("1201", p, 1, loen);
  b.SkatRec.SetBeloeb("1358", p, 1, indeholdt);
  b.SkatRec.SetBeloeb("9358", p, 1, indeholdt);
}

TEST(OverfoerAfledteBeloeb, ContributionLinesOfThePersonsPresent) {
  Beregning b;
  SaetAMSatsRaekker(b);
  SaetLoen(b, 1, 100'000, 7'500);
  b.SkatRec.SetBeloeb("1201", 2, 1, 50'000);  // person 2 is not present
  b.R3[1].LempelseAMBidrag = 600;
  b.R3[1].AMBeloebA = 50;
  b.R3[1].AMBeloebB = 20;
  OverfoerAfledteBeloeb(b);

  // 8 % of 100,000 is 8,000, and less the relief of 600 it is 7,400. AMRestA sets the 7,500
  // withheld against the amount before relief, AMRestIAlt against the amount after it, hence 500
  // and -100. AMRestD is 50 - 20. The relief is entered in R3 alone, yet the three records must
  // agree.
  for (const ResultatRec* rec : {&b.R3, &b.R1, &b.R2}) {
    const ResultatPerson& r = (*rec)[1];
    EXPECT_EQ(r.AMBidragA, 8'000);
    EXPECT_EQ(r.AMBidrSmBrutto, 8'000);
    EXPECT_EQ(r.ArbejdsmBidr, 7'400);
    EXPECT_EQ(r.AMIndeholdtA, 7'500);
    EXPECT_EQ(r.AMRestA, 500);
    EXPECT_EQ(r.AMRestIAlt, -100);
    EXPECT_EQ(r.AMRestD, 30);
    EXPECT_EQ(r.BruttoSkatSm, 7'400);
    EXPECT_EQ(r.BruttoSkatSmBet, 7'500);
    EXPECT_EQ(r.BruttoSkatSmRest, -100);
    EXPECT_EQ((*rec)[2].AMBidragA, 0);
  }
}

TEST(OverfoerAfledteBeloeb, ReliefAboveTheContributionIsNotClamped) {
  Beregning b;
  SaetAMSatsRaekker(b);
  SaetLoen(b, 1, 100'000, 0);
  b.R3[1].LempelseAMBidrag = 12'000;
  OverfoerAfledteBeloeb(b);
  // 8,000 - 12,000: the excess relief stays as a negative contribution, and with nothing withheld
  // the rest is the same amount.
  EXPECT_EQ(b.R3[1].ArbejdsmBidr, -4'000);
  EXPECT_EQ(b.R3[1].AMRestIAlt, -4'000);
}

TEST(OverfoerAfledteBeloeb, UndividedEstatePutsBothPersonsLinesOnTheSurvivor) {
  Beregning b;
  SaetAMSatsRaekker(b);
  b.Param.Doedsfald = 1;
  b.Param.UskiftetBo = 1;
  b.Param.AfdoedPerson = 1;
  b.Param.EfterlevendePerson = 2;
  SaetLoen(b, 1, 100'000, 7'500);
  SaetLoen(b, 2, 50'000, 4'000);
  OverfoerAfledteBeloeb(b);
  // The deceased's lines are emptied and added to the survivor's: 8,000 + 4,000 = 12,000 of
  // contribution, 7,500 + 4,000 = 11,500 withheld, rest 500.
  EXPECT_EQ(b.R3[1].ArbejdsmBidr, 0);
  EXPECT_EQ(b.R3[1].AMIndeholdtIAlt, 0);
  EXPECT_EQ(b.R3[2].ArbejdsmBidr, 12'000);
  EXPECT_EQ(b.R3[2].AMIndeholdtIAlt, 11'500);
  EXPECT_EQ(b.R3[2].AMRestIAlt, 500);
  // The first and the second record keep each person's own lines.
  for (const ResultatRec* rec : {&b.R1, &b.R2}) {
    EXPECT_EQ((*rec)[1].ArbejdsmBidr, 8'000);
    EXPECT_EQ((*rec)[2].ArbejdsmBidr, 4'000);
  }
}

TEST(BeregnCFCSkat, CorporationTaxRateLessTheUnderlyingTax) {
  struct Tilfaelde {
    double indkomst, selskabsskat;
    double beregnet, modregnelig, skat;
  };
  // The tax is 24.5 % of the income, and a loss gives 0. The underlying tax counts only between 0
  // and that amount: 30,000 is credited as 24,500 and -5,000 as 0.
  for (const Tilfaelde& t : {Tilfaelde{100'000, 10'000, 24'500, 10'000, 14'500},
                             {100'000, 30'000, 24'500, 24'500, 0},
                             {-50'000, 0, 0, 0, 0},
                             {100'000, -5'000, 24'500, 0, 24'500}}) {
    Beregning b;
    b.PersonGrundlag.PersonMedIBeregning[2] = 1;
    b.Summer.Saet(sum::Sum085, 2, 1, t.indkomst);
    b.Summer.Saet(sum::Sum086, 2, 1, t.selskabsskat);
    b.Summer.Saet(sum::Sum085, 1, 1, 1'000);  // person 1 is not present
    // Person 1 has an income too but is absent, so this 7 must survive rather than become a
    // computed tax or 0.
    b.R3[1].CFCSkat = 7;
    BeregnCFCSkat(b, b.R3);
    const ResultatPerson& r = b.R3[2];
    EXPECT_EQ(r.CFCSkatBeregnet, t.beregnet) << t.indkomst << " " << t.selskabsskat;
    EXPECT_EQ(r.CFCSkatModregnelig, t.modregnelig);
    EXPECT_EQ(r.CFCSkat, t.skat);
    EXPECT_EQ(b.R3[1].CFCSkat, 7);
  }
}

}  // namespace
}  // namespace quarel::tax_calc
