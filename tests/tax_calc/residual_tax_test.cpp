#include "tax_calc/core/residual_tax.h"

#include <gtest/gtest.h>

#include "run_fixture.h"
#include "tax_calc/tables/calc_type.h"

namespace quarel::tax_calc {
namespace {

// Final tax of 130,000 (income tax 100,000 and labour-market contribution 30,000) with the payments
// counted by the result transfer.
void Skat(Beregning& b, int p, double betalt, double betaltIAlt2 = 0) {
  ResultatPerson& r = b.R3[p];
  r.IndkomstSkat = r.IndkomstSkatFoerModregning = 100'000;
  r.ArbejdsmBidr = 30'000;
  r.BetaltSkat = betalt;
  r.BetaltIAlt2 = betaltIAlt2;
}

TEST(BeregnRestskat, OverpaymentEarnsInterestOnlyOnWhatIsNotVoluntaryOrCredited) {
  struct Tilfaelde {
    double felt1019, paaregnet;
    double rente;
  };
  // 150,000 paid against 130,000: 20,000 overpaid, interest 0.5 % for 2014.
  for (const Tilfaelde& t : {Tilfaelde{0, 0, 100}, {10'000, 0, 50}, {10'000, 4'000, 30}, {25'000, 0, 0}}) {
    Beregning b;
    SaetBeregningstype(b, Slutskat);
    Skat(b, 1, 150'000, 140'000);
    b.R3[1].PaaregnetBetalt = t.paaregnet;
    b.SkatRec.SetBeloeb("1019", 1, 1, t.felt1019);
    BeregnRestskat(b, b.R3);
    const ResultatPerson& r = b.R3[1];
    EXPECT_EQ(r.SamletSkat, 130'000);
    EXPECT_EQ(r.Rest, -20'000);
    EXPECT_EQ(r.RestSkatTilIndbetaling, -10'000);
    EXPECT_NEAR(r.PctTill, -t.rente, 1e-9) << t.felt1019;
    EXPECT_NEAR(r.RestOverSkat, -20'000 - t.rente, 1e-9);
  }
}

TEST(BeregnRestskat, ResidualTaxCarriesTheSurcharge) {
  Beregning b;
  SaetBeregningstype(b, Slutskat);
  Skat(b, 1, 106'168, 106'168);
  BeregnRestskat(b, b.R3);
  const ResultatPerson& r = b.R3[1];
  // 23,832 unpaid, 4.9 % for 2014: R(1,167.77). The 25,000 is more than the limit of 1.049 x 18,700 =
  // 19,616.30 that the result summary splits at.
  EXPECT_EQ(r.Rest, 23'832);
  EXPECT_EQ(r.PctTill, 1'168);
  EXPECT_EQ(r.RestOverSkat, 25'000);
  EXPECT_EQ(r.RestSkatTilIndbetaling, 23'832);
}

TEST(BeregnRestskat, NothingPaid) {
  Beregning b;
  SaetBeregningstype(b, Slutskat);
  Skat(b, 1, 0);
  b.R3[1].IndkomstSkat = b.R3[1].IndkomstSkatFoerModregning = 93'000.4;
  BeregnRestskat(b, b.R3);
  // R(123,000.40 x 4.9 %) = R(6,027.02).
  EXPECT_EQ(b.R3[1].PctTill, 6'027);
  EXPECT_NEAR(b.R3[1].RestOverSkat, 123'000.4 + 6'027, 1e-9);
}

TEST(BeregnRestskat, MoreReliefThanTaxAddsToThePayments) {
  Beregning b;
  SaetBeregningstype(b, Slutskat);
  ResultatPerson& r = b.R3[1];
  r.IndkomstSkat = r.IndkomstSkatFoerModregning = -5'000;
  BeregnRestskat(b, b.R3);
  EXPECT_EQ(r.Rest, -5'000);
  EXPECT_NEAR(r.PctTill, -25, 1e-9);
  EXPECT_NEAR(r.RestOverSkat, -5'025, 1e-9);
}

TEST(BeregnRestskat, WithheldShareTaxCountsAsPaid) {
  Beregning b;
  SaetBeregningstype(b, Slutskat);
  Skat(b, 1, 130'000);
  ResultatPerson& r = b.R3[1];
  r.AktieskatL = 5'000;
  r.AktieskatIAltEfter = 5'000;
  // Field 1004 holds 3,000 of withheld share tax and is also part of the payments.
  b.SkatRec.SetBeloeb("1004", 1, 1, 3'000);
  r.BetaltSkat += 3'000;
  BeregnRestskat(b, b.R3);
  EXPECT_EQ(r.SamletSkat, 135'000);
  EXPECT_EQ(r.Rest, 2'000);
  // 2,000 unpaid: R(98).
  EXPECT_EQ(r.PctTill, 98);
}

TEST(BeregnRestskat, PreliminaryTaxCountsField0364AsTaxAndSetsNothingOff) {
  Beregning b;
  SaetBeregningstype(b, Forskudsskat);
  Skat(b, 1, 130'000, 130'000);
  b.SkatRec.SetBeloeb("0364", 1, 1, 2'000);
  b.SkatRec.SetBeloeb("0945", 1, 1, 3'000);
  b.SkatRec.SetBeloeb("1007", 1, 1, 99);
  BeregnRestskat(b, b.R3);
  const ResultatPerson& r = b.R3[1];
  EXPECT_EQ(r.Rest, 2'000);
  EXPECT_EQ(r.PctTill, 98);
  EXPECT_EQ(r.RestOverSkat, 2'098);
  EXPECT_EQ(r.OverskudRest, 0);
  EXPECT_EQ(b.SkatRec.Beloeb("1007", 1, 1), 0);
}

TEST(BeregnRestskat, UnusedSetOffAmountCoversTheSpousesTaxFirst) {
  struct Tilfaelde {
    bool samlevende;
    double overfoert, tilbage, rest2;
  };
  // Person 1 has 10,000 to set off (field 0945, also counted in the payments) and no tax; person 2 owes
  // 6,000. Only spouses taxed together and living together share it.
  for (const Tilfaelde& t : {Tilfaelde{true, 6'000, 4'000, 0}, {false, 0, 10'000, 6'000 + 294}}) {
    Beregning b;
    SaetBeregningstype(b, Slutskat);
    test::SaetAegtepar(b);
    b.Param.SamlevAegte = t.samlevende ? 1 : 0;
    b.SkatRec.SetBeloeb("0945", 1, 1, 10'000);
    b.R3[1].BetaltSkat = 10'000;
    b.R3[2].IndkomstSkatFoerModregning = b.R3[2].IndkomstSkat = 6'000;
    BeregnRestskat(b, b.R3);
    EXPECT_EQ(b.R3[1].OverfoertTilAegtefaelle, t.overfoert);
    EXPECT_EQ(b.R3[2].ModtagetFraAegtefaelle, t.overfoert);
    EXPECT_EQ(b.R3[1].OverskudRest, t.tilbage);
    EXPECT_EQ(b.SkatRec.Beloeb("1007", 1, 1), t.tilbage);
    EXPECT_EQ(b.R3[1].RestOverSkat, 0);
    EXPECT_EQ(b.R3[2].RestOverSkat, t.rest2);
  }
}

}  // namespace
}  // namespace quarel::tax_calc
