#include "tax_calc/run/result_transfer.h"

#include <gtest/gtest.h>

#include "run_fixture.h"
#include "tax_calc/tables/calc_type.h"

namespace quarel::tax_calc {
namespace {

Beregning& EnPerson(Beregning& b) {
  b.Arbejd.AarIdx = 7;
  b.Arbejd.AntalPersonerIKoersel = 1;
  return b;
}

TEST(OverfoerIndkomstskatTilResultat, IncomeTaxIsTheSumOfItsRoundedParts) {
  Beregning b;
  EnPerson(b);
  BeregnArbejdsRec& a = b.Arbejd;
  a.Bundskat[1] = a.Sundhedsbidrag[1] = a.Topskat[1] = a.Kommuneskat[1] = a.Kirkeskat[1] = 100.4;
  a.Udligningsskat[1] = 0.5;  // halves away from zero
  a.FastSatsSkatBeloeb[1] = -0.5;
  OverfoerIndkomstskatTilResultat(b, b.R3);
  const ResultatPerson& r = b.R3[1];
  EXPECT_EQ(r.BundSkat, 100);
  EXPECT_EQ(r.UdlignSkat, 1);
  EXPECT_EQ(r.FastSatsSkat, -1);
  EXPECT_EQ(r.StatsSkat, 301);
  EXPECT_EQ(r.IndkomstSkat, 301 + 100 + 100 - 1);
  EXPECT_EQ(r.IndkomstSkatKopi, r.IndkomstSkat);
  // The second person's block is left to the driver.
  EXPECT_EQ(b.R3[2], ResultatPerson{});
}

TEST(OverfoerIndkomstskatTilResultat, BusinessTaxCreditForRetainedProfit) {
  struct Tilfaelde {
    bool delaar;
    double virkSkat1, virkNetto;
  };
  for (const Tilfaelde& t : {Tilfaelde{false, -500 + 245, -500 + 756}, {true, 0, -500 + 756}}) {
    Beregning b;
    EnPerson(b);
    b.PersonGrundlag.DelaarsPerson[1] = t.delaar ? 1 : 0;
    SumKopier& s = b.PersonGrundlag.a[1];
    s(141) = 1'000;  // class 1, 50 %
    s(101) = 1'001;  // the current rate, 24.5 %: 245.245, net 755.755
    OverfoerIndkomstskatTilResultat(b, b.R3);
    const ResultatPerson& r = b.R3[1];
    EXPECT_EQ(r.VirkSkat1, t.virkSkat1);
    EXPECT_EQ(r.VirkNettoEfterSkat, t.virkNetto);
    EXPECT_EQ(r.IndkomstSkat, t.virkSkat1);
  }
}

TEST(OverfoerIndkomstskatTilResultat, EachBusinessTaxProductIsRoundedByItself) {
  Beregning b;
  EnPerson(b);
  SumKopier& s = b.PersonGrundlag.a[1];
  s(147) = 2;   // line 1, class 7: 0.50 credit rounds to 1
  s(152) = -5;  // line 3, class 5: -1.50 credit rounds to -2, symmetric with a positive one
  s(139) = 2;   // line 3, current rate: 0.49 rounds to 0
  s(155) = 10;  // line 4, class 5: 3.00
  s(33) = -10;  // line 5 is not part of the income tax
  OverfoerIndkomstskatTilResultat(b, b.R3);
  const ResultatPerson& r = b.R3[1];
  EXPECT_EQ(r.VirkSkat1, -1);
  EXPECT_EQ(r.VirkSkat3, 2);
  EXPECT_EQ(r.VirkSkat4, -3);
  EXPECT_EQ(r.VirkSkat5, -2);
  EXPECT_EQ(r.IndkomstSkat, -1 + 2 - 3);
}

TEST(OverfoerIndkomstskatTilResultat, PaidTaxTotalsFollowTheCalculationType) {
  struct Tilfaelde {
    std::uint8_t type;
    double grundlag, grundlagII;
    double betalt, betaltIAlt2;
  };
  // Final tax: field 1020 with the voluntary payments, the total without them; preliminary tax: field
  // 1021 for both.
  for (const Tilfaelde& t :
       {Tilfaelde{Slutskat, 30'000.4, 25'000, 30'000, 25'000}, {Forskudsskat, 28'000, 0, 28'000, 28'000}}) {
    Beregning b;
    EnPerson(b);
    SaetBeregningstype(b, t.type);
    b.PersonGrundlag.Felt2901Grundlag[1] = t.grundlag;
    b.PersonGrundlag.Felt2901GrundlagII[1] = t.grundlagII;
    OverfoerIndkomstskatTilResultat(b, b.R3);
    const ResultatPerson& r = b.R3[1];
    EXPECT_EQ(r.Felt2901Beloeb, t.betalt);
    EXPECT_EQ(r.Felt2901BeloebII, t.grundlagII);
    EXPECT_EQ(r.BetaltSkat, t.betalt);
    EXPECT_EQ(r.BetaltIAlt2, t.betaltIAlt2);
  }
}

TEST(OverfoerIndkomstskatTilResultat, TaxableIncomeLinesAndTheRemainingAllowance) {
  Beregning b;
  test::SaetAegtepar(b);
  b.Arbejd.AarIdx = 7;
  b.Arbejd.AntalPersonerIKoersel = 2;
  test::SaetPerson(b, 1, 100'000, -150'000, 10'000);
  b.PersonGrundlag.Sum44[1] = 1'000;
  BeregnArbejdsRec& a = b.Arbejd;
  a.SkattepligtigIndkomstHel[1] = -20'000;
  a.RestPersonfradrag[1] = 30'000.4;
  a.ModtagetRestfradragIII[2] = 5'000;  // person 2 took 5,000 of person 1's deficit
  a.ParOverfoertBeloeb[1] = -11'000;
  OverfoerIndkomstskatTilResultat(b, b.R3);
  const ResultatPerson& r = b.R3[1];
  EXPECT_EQ(r.RestPersonfradrag, 25'000);
  // 100,000 - 150,000 - 10,000 - 1,000 + 11,000 = -50,000; 25,000 of it is carried forward.
  EXPECT_EQ(r.SkplIndkBeregnet, -50'000);
  EXPECT_EQ(r.SkplIndkUnderskud, 25'000);
  EXPECT_EQ(r.SkplIndkHel, -20'000 + 25'000);

  // A taxable income raised to the part-year figure gets no addition.
  a.SkattepligtigForhoejet = 1;
  OverfoerIndkomstskatTilResultat(b, b.R3);
  EXPECT_EQ(b.R3[1].SkplIndkHel, -20'000);
}

}  // namespace
}  // namespace quarel::tax_calc
