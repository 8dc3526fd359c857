#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_fixture.h"
#include "tax_calc/core/contribution_lines.h"

namespace quarel::tax_calc {
namespace {

// Person 1's contributions: 8,000 + 2,000 + (100 + 200 + 300 + 400) = 11,000, of which 9,500 withheld.
void SaetBidrag(Beregning& b) {
  b.PersonGrundlag.PersonMedIBeregning[1] = 1;
  PersonAfledtBlok& pa = b.PersonAfledt[1];
  pa.AMBidragA = 8'000;
  pa.AMBidragB = 2'000;
  pa.AMBidragC1 = 100;
  pa.AMBidragC2 = 200;
  pa.AMBidragC3 = 300;
  pa.AMBidragC4 = 400;
  pa.AMBidragC = 1'000;
  pa.AMBidragIAlt = 11'000;
  pa.AMIndeholdtA = 7'500;
  pa.AMIndeholdtB = 1'500;
  pa.AMIndeholdtC = 500;
  pa.AMIndeholdtIAlt = 9'500;
}

TEST(OverfoerAfledteBeloeb, ContributionLinesOfThePersonsPresent) {
  Beregning b;
  SaetBidrag(b);
  b.R3[1].LempelseAMBidrag = 600;
  b.R3[1].AMBeloebA = 50;
  b.R3[1].AMBeloebB = 20;
  b.PersonAfledt[2].AMBidragA = 1'234;  // person 2 is not present
  std::vector<std::string> kaldt;
  OverfoerAfledteBeloeb(b, {[&](Beregning&) { kaldt.push_back("afledte"); },
                            [&](Beregning&) { kaldt.push_back("dødsbo"); }});
  EXPECT_EQ(kaldt, std::vector<std::string>{"afledte"});

  for (const ResultatRec* rec : {&b.R3, &b.R1, &b.R2}) {
    const ResultatPerson& r = (*rec)[1];
    EXPECT_EQ(r.AMBidrSmBrutto, 11'000);
    EXPECT_EQ(r.ArbejdsmBidr, 10'400);
    EXPECT_EQ(r.AMBidragC3, 300);
    EXPECT_EQ(r.AMRestA, 500);
    EXPECT_EQ(r.AMRestB, 500);
    EXPECT_EQ(r.AMRestC, 500);
    EXPECT_EQ(r.AMRestIAlt, 900);
    EXPECT_EQ(r.AMRestD, 30);
    EXPECT_EQ(r.BruttoSkatSm, 10'400);
    EXPECT_EQ(r.BruttoSkatSmBet, 9'500);
    EXPECT_EQ(r.BruttoSkatSmRest, 900);
    EXPECT_EQ((*rec)[2].AMBidragA, 0);
  }
}

TEST(OverfoerAfledteBeloeb, ReliefAboveTheContributionIsNotClamped) {
  Beregning b;
  SaetBidrag(b);
  b.R3[1].LempelseAMBidrag = 12'000;
  OverfoerAfledteBeloeb(b, {});
  EXPECT_EQ(b.R3[1].ArbejdsmBidr, -1'000);
  EXPECT_EQ(b.R3[1].AMRestIAlt, -10'500);
}

TEST(OverfoerAfledteBeloeb, UndividedEstateClearsTheThirdRecordBeforeAddingTheEstate) {
  Beregning b;
  SaetBidrag(b);
  b.Param.UskiftetBo = 1;
  bool tilfoejet = false;
  OverfoerAfledteBeloeb(b, {{}, [&](Beregning& bb) {
                              tilfoejet = true;
                              EXPECT_EQ(bb.R3[1].ArbejdsmBidr, 0);
                              EXPECT_EQ(bb.R2[1].ArbejdsmBidr, 11'000);
                            }});
  EXPECT_TRUE(tilfoejet);
  EXPECT_EQ(b.R3[1].AMBidragA, 0);
  EXPECT_EQ(b.R3[1].AMRestIAlt, 0);
  EXPECT_EQ(b.R1[1].AMBidragA, 8'000);
}

TEST(BeregnCFCSkat, CorporationTaxRateLessTheUnderlyingTax) {
  struct Tilfaelde {
    double indkomst, selskabsskat;
    double beregnet, modregnelig, skat;
  };
  for (const Tilfaelde& t : {Tilfaelde{100'000, 10'000, 24'500, 10'000, 14'500}, {100'000, 30'000, 24'500, 24'500, 0},
                             {-50'000, 0, 0, 0, 0}, {100'000, -5'000, 24'500, 0, 24'500}}) {
    Beregning b;
    b.PersonGrundlag.PersonMedIBeregning[2] = 1;
    b.Summer.Saet(sum::Sum085, 2, 1, t.indkomst);
    b.Summer.Saet(sum::Sum086, 2, 1, t.selskabsskat);
    b.Summer.Saet(sum::Sum085, 1, 1, 1'000);  // person 1 is not present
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
