#include "tax_calc/run/income_tax_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_fixture.h"
#include "tax_calc/core/stage_snapshots.h"
#include "tax_calc/run/allowance_value.h"

namespace quarel::tax_calc {
namespace {

using test::Aar2014;

// The run, the personal allowance and its tax value, and the taxes carried into the result record:
// the final tax of the persons before relief, property value tax and the other later steps.
void SlutskatFoerAndreTrin(Beregning& b) {
  BeregnIndkomstskat(b, b.R3, 1, Aar2014);
  BeregnPersonfradrag(b);
  BeregnSkattevaerdiPersonfradrag(b, b.R3);
  BeregnGennemsnitssatser(b, b.R3);
}

struct Loenmodtager {
  const char* navn;
  double personlig, kapital, fradrag;
  bool kirke;
  double bund, top, sund, komm, kirkeskat;
  double skraaNedslagPI;
};

// A single wage earner in a municipality of 24.9 % (church 0.7 %), 2014: allowance 42,800, bottom tax
// 6.83 %, health contribution 5 %, top tax 15 % above 449,100, tax ceiling 51.7 %. Personal income is
// after the labour-market contribution.
//  - 368,000 personal income, -10,000 capital income, 20,000 deductions: taxable income 338,000;
//    bottom tax (368,000 - 42,800) x 6.83 % = 22,211.16; health (338,000 - 42,800) x 5 % = 14,760;
//    municipal 295,200 x 24.9 % = 73,504.80; church 295,200 x 0.7 % = 2,066.40; no top tax.
//  - 600,000 personal income, 30,000 deductions: taxable income 570,000; bottom tax 557,200 x 6.83 % =
//    38,056.76; top tax 150,900 x 15 % = 22,635 cut by the ceiling (24.9 + 6.83 + 5 + 15 = 51.73 %) to
//    150,900 x 14.97 % = 22,589.73; health 527,200 x 5 % = 26,360; municipal 527,200 x 24.9 % =
//    131,272.80; church 527,200 x 0.7 % = 3,690.40.
class LoenmodtagerTest : public testing::TestWithParam<Loenmodtager> {};

TEST_P(LoenmodtagerTest, FinalTaxByHand) {
  const Loenmodtager& t = GetParam();
  Beregning b;
  test::SaetPerson(b, 1, t.personlig, t.kapital, t.fradrag);
  test::SaetSatser(b, 1, 24.9, 0.7, t.kirke);
  SlutskatFoerAndreTrin(b);

  const ResultatPerson& r = b.R3[1];
  EXPECT_EQ(r.BundSkat, t.bund);
  EXPECT_EQ(r.TopSkat, t.top);
  EXPECT_EQ(r.SundSkat, t.sund);
  EXPECT_EQ(r.KommSkat, t.komm);
  EXPECT_EQ(r.KirkeSkat, t.kirkeskat);
  EXPECT_EQ(r.UdlignSkat, 0);
  EXPECT_EQ(r.StatsSkat, t.bund + t.top + t.sund);
  EXPECT_EQ(r.IndkomstSkat, t.bund + t.top + t.sund + t.komm + t.kirkeskat);
  EXPECT_EQ(r.SkraaNedslagPI, t.skraaNedslagPI);
  EXPECT_EQ(r.SkplIndkHel, t.personlig + t.kapital - t.fradrag);
  // The whole allowance is used.
  EXPECT_EQ(r.VaerdiKoersel, r.VaerdiIAlt);
  EXPECT_DOUBLE_EQ(b.Koerselssatser.SatsVaerdiBund[1], 42'800);
  // Person 2 of a single person has nothing.
  EXPECT_EQ(b.R3[2].IndkomstSkat, 0);
  EXPECT_EQ(b.R3[2].VaerdiIAlt, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Aar2014, LoenmodtagerTest,
    testing::Values(
        Loenmodtager{"UnderTopskat", 368'000, -10'000, 20'000, false, 22'211, 0, 14'760, 73'505, 0, 0},
        Loenmodtager{"UnderTopskatKirke", 368'000, -10'000, 20'000, true, 22'211, 0, 14'760, 73'505, 2'066, 0},
        Loenmodtager{"OverTopskat", 600'000, 0, 30'000, false, 38'057, 22'590, 26'360, 131'273, 0, -45},
        Loenmodtager{"OverTopskatKirke", 600'000, 0, 30'000, true, 38'057, 22'590, 26'360, 131'273, 3'690, -45}),
    [](const testing::TestParamInfo<Loenmodtager>& tilfaelde) { return std::string(tilfaelde.param.navn); });

TEST(BeregnIndkomstskat, MarriedCoupleUnusedAllowancePassesToTheSpouse) {
  Beregning b;
  test::SaetAegtepar(b);
  test::SaetPerson(b, 1, 368'000, 0, 20'000);
  test::SaetPerson(b, 2, 20'000, 0, 0);
  test::SaetSatser(b, 1, 24.9);
  test::SaetSatser(b, 2, 24.9);
  SlutskatFoerAndreTrin(b);

  // Person 2 uses 20,000 of the allowance; the other 22,800 lowers person 1's taxes:
  // bottom (368,000 - 65,600) x 6.83 % = 20,653.92, health (348,000 - 65,600) x 5 % = 14,120,
  // municipal 282,400 x 24.9 % = 70,317.60.
  const ResultatPerson& r1 = b.R3[1];
  EXPECT_EQ(r1.BundSkat, 20'654);
  EXPECT_EQ(r1.SundSkat, 14'120);
  EXPECT_EQ(r1.KommSkat, 70'318);
  EXPECT_EQ(r1.IndkomstSkat, 20'654 + 14'120 + 70'318);
  EXPECT_NEAR(r1.VaerdiKorrektionBund, 22'800 * 0.0683, 1e-9);
  EXPECT_EQ(b.R3[2].IndkomstSkat, 0);
  EXPECT_NEAR(b.R3[2].VaerdiKorrektionKomm, -22'800 * 0.249, 1e-9);
  // The allowance amounts actually used.
  EXPECT_NEAR(b.Koerselssatser.SatsVaerdiBund[1], 65'600, 1e-6);
  EXPECT_NEAR(b.Koerselssatser.SatsVaerdiBund[2], 20'000, 1e-6);
}

TEST(BeregnIndkomstskat, ChurchTaxForTheDaysOfMembership) {
  for (const auto& [dage, kirkeskat] : {std::pair{200, 700.0 * 200 / 365}, {0, 700.0}, {365, 700.0}}) {
    Beregning b;
    test::SaetPerson(b, 1, 100'000, 0, 0);
    test::SaetSatser(b, 1, 24.9, 0.7, true);
    b.PersonGrundlag.KirkeDage[1] = dage;
    BeregnIndkomstskat(b, b.R3, 1, Aar2014);
    EXPECT_NEAR(b.Arbejd.Kirkeskat[1], kirkeskat, 1e-9) << dage;
  }
}

TEST(BeregnIndkomstskat, PartYearTaxableIncomeNegativeForTheWholeYearOnly) {
  Beregning b;
  test::SaetSatser(b, 1, 24.9);
  PersonGrundlagRec& g = b.PersonGrundlag;
  g.PersonMedIBeregning[1] = 1;
  g.DelaarsPerson[1] = 1;
  g.PersonligIndkomst[1] = {10'000, 20'000};
  g.KapitalIndkomst[1] = {-50'000, -10'000};
  BeregnIndkomstskat(b, b.R3, 1, Aar2014);
  // The whole-year -40,000 becomes 0 and then the part-year 10,000.
  EXPECT_EQ(b.Arbejd.SkattepligtigIndkomstHel[1], 10'000);
  EXPECT_EQ(b.Arbejd.SkattepligtigForhoejet, 1);
  EXPECT_NEAR(b.Arbejd.Kommuneskat[1], 2'490, 1e-9);
}

TEST(BeregnIndkomstskat, NegativeIncomeCoveredFromTheOffsetPools) {
  Beregning b;
  test::SaetPerson(b, 1, -8'000, 0, 0);
  test::SaetSatser(b, 1, 24.9);
  b.Summer.Saet(sum::Felt465RestB, 1, 1, 5'000);
  b.Summer.Saet(sum::Felt465RestA, 1, 1, 1'000);
  BeregnIndkomstskat(b, b.R3, 1, Aar2014);
  const ResultatPerson& r = b.R3[1];
  EXPECT_EQ(r.NegPersonligIndkomstDaekket, 5'000);
  EXPECT_EQ(b.Summer(sum::Felt465RestB, 1, 1), 0);
  // The personal base gets the pool, the taxable income does not.
  EXPECT_EQ(r.PersIndkFoerModregning, -8'000);
  EXPECT_EQ(r.NegPersIndk, 3'000);
  EXPECT_EQ(r.NegSkattepligtigDaekket, 1'000);
  // The rest of the negative taxable income is left as unused allowance.
  EXPECT_EQ(r.RestPersonfradrag, 7'000);
  EXPECT_EQ(r.SkplIndkHel, 0);

  // With empty pools the negative figure stays.
  Beregning tom;
  test::SaetPerson(tom, 1, -8'000, 0, 0);
  BeregnIndkomstskat(tom, tom.R3, 1, Aar2014);
  EXPECT_EQ(tom.R3[1].NegPersonligIndkomstDaekket, 0);
  EXPECT_EQ(tom.R3[1].NegPersIndk, 8'000);
}

TEST(BeregnIndkomstskat, CapitalIncomeUsedAgainstNegativePersonalIncomeIsNotTaxedAgain) {
  Beregning b;
  test::SaetPerson(b, 1, -30'000, 10'000, 0);
  test::SaetSatser(b, 1, 24.9);
  BeregnIndkomstskat(b, b.R3, 1, Aar2014);
  const BeregnArbejdsRec& a = b.Arbejd;
  EXPECT_EQ(b.R3[1].PersIndkKorrektionKopi, 10'000);
  EXPECT_EQ(a.NegativPersonligIndkomst[1], 20'000);
  EXPECT_EQ(a.PositivNettoKapitalIndkomst[1], 0);
  EXPECT_EQ(a.BundskatGrundlag[1], 0);
  EXPECT_EQ(a.Bundskat[1], 0);
  // The net capital income of the result is the income as declared.
  EXPECT_EQ(b.R3[1].KapIndkNetto, 10'000);
}

TEST(BeregnIndkomstskat, OrderOfTheSpouses) {
  struct Tilfaelde {
    bool samlet;
    double grundlag1, grundlag2, kapital1, kapital2;
    int foerst;
  };
  for (const Tilfaelde& t : {Tilfaelde{true, 200'000, 300'000, 0, 0, 2},
                             {true, 300'000, 200'000, 0, 0, 1},
                             {true, 200'000, 200'000, -5'000, 4'000, 1},
                             {true, 200'000, 200'000, 4'000, -4'000, 2},
                             {false, 200'000, 300'000, 0, 0, 1}}) {
    Beregning b;
    if (t.samlet) test::SaetAegtepar(b);
    test::SaetPerson(b, 1, t.grundlag1, t.kapital1, 0);
    test::SaetPerson(b, 2, t.grundlag2, t.kapital2, 0);
    std::vector<int> foerst;
    ParTrinIKoersel trin = KoerselsParTrin();
    trin.NegativSkattepligtigIndkomst = [&](Beregning&, int f, int a) {
      foerst.push_back(f);
      foerst.push_back(a);
    };
    BeregnIndkomstskat(b, b.R3, 1, Aar2014, trin);
    EXPECT_EQ(b.Arbejd.Person1Foerst, t.foerst == 1 ? 1 : 0) << t.grundlag1 << " " << t.kapital1;
    EXPECT_EQ(foerst, (std::vector<int>{t.foerst, 3 - t.foerst}));
    EXPECT_EQ(b.R3[1].Person1FoerstRes, t.foerst == 1 ? 1 : 0);
  }
}

TEST(BeregnIndkomstskat, CouplesStepsRunInTheirOrder) {
  struct Tilfaelde {
    bool samlet;
    std::vector<std::string> trin;
  };
  for (const Tilfaelde& t : {Tilfaelde{true,
                                       {"netting", "pulje", "skattepligtig", "topskat", "skatter 1", "restfradrag",
                                        "aegtefaelle", "skatter 1"}},
                             Tilfaelde{false, {"pulje", "skattepligtig", "skatter 1"}}}) {
    Beregning b;
    if (t.samlet) test::SaetAegtepar(b);
    test::SaetPerson(b, 1, 300'000, 0, 0);
    b.PersonGrundlag.Sum45[1] = 1'000;
    std::vector<std::string> kaldt;
    ParTrinIKoersel trin;
    trin.NettoKapitalIndkomstPar = [&](Beregning&) { kaldt.push_back("netting"); };
    trin.ReduktionAfPulje = [&](Beregning&) { kaldt.push_back("pulje"); };
    trin.NegativSkattepligtigIndkomst = [&](Beregning&, int, int) { kaldt.push_back("skattepligtig"); };
    trin.NegativTopskat = [&](Beregning&, int, int) { kaldt.push_back("topskat"); };
    trin.NegativeSkatter = [&](Beregning&, int flag) { kaldt.push_back("skatter " + std::to_string(flag)); };
    trin.RestPersonfradragTilAegtefaelle = [&](Beregning&, std::uint16_t) { kaldt.push_back("restfradrag"); };
    trin.NegativSkatAegtefaelle = [&](Beregning&, std::uint16_t) { kaldt.push_back("aegtefaelle"); };
    BeregnIndkomstskat(b, b.R3, 1, Aar2014, trin);
    EXPECT_EQ(kaldt, t.trin);
  }
}

TEST(BeregnIndkomstskat, NegativeCoupleTotalClearsTheTaxes) {
  struct Tilfaelde {
    bool uskiftet;
    bool person1Nul, person2Nul;
  };
  for (const Tilfaelde& t : {Tilfaelde{false, true, true}, {true, true, false}}) {
    Beregning b;
    test::SaetAegtepar(b);
    b.Param.UskiftetBo = t.uskiftet ? 1 : 0;
    test::SaetPerson(b, 1, 100'000, 0, 0);
    test::SaetPerson(b, 2, 100'000, 0, 0);
    test::SaetSatser(b, 1, 24.9);
    test::SaetSatser(b, 2, 24.9);
    ParTrinIKoersel trin;
    trin.NegativeSkatter = [](Beregning& bb, int) {
      bb.Arbejd.SkatIAlt[1] = -100;
      bb.Arbejd.SkatIAlt[2] = 50;
    };
    BeregnIndkomstskat(b, b.R3, 1, Aar2014, trin);
    // 100,000 x 6.83 % and 100,000 x 24.9 % unless cleared.
    EXPECT_EQ(b.R3[1].BundSkat, t.person1Nul ? 0 : 6'830);
    EXPECT_EQ(b.R3[2].BundSkat, t.person2Nul ? 0 : 6'830);
    EXPECT_EQ(b.R3[2].KommSkat, t.person2Nul ? 0 : 24'900);
    EXPECT_EQ(b.Arbejd.SkatIAlt[0], t.person2Nul ? 0 : 50);
    // The health contribution is not among the cleared taxes.
    EXPECT_EQ(b.R3[1].SundSkat, 5'000);
  }
}

TEST(BeregnIndkomstskat, SnapshotsOfTheRunGoIntoTheResult) {
  Beregning b;
  test::SaetAegtepar(b);
  test::SaetPerson(b, 1, 500'000, 0, 0);
  test::SaetPerson(b, 2, 100'000, 0, 0);
  test::SaetSatser(b, 1, 24.9);
  test::SaetSatser(b, 2, 24.9);
  b.PersonGrundlag.AktieIndkomstHoej[2] = 100'000;
  ParTrinIKoersel trin;
  trin.NegativeSkatter = [](Beregning& bb, int) { bb.Arbejd.Bundskat[1] -= 1'000; };
  trin.RestPersonfradragTilAegtefaelle = [](Beregning& bb, std::uint16_t) {
    bb.Arbejd.Topskat[1] -= 500;
    bb.Arbejd.AktieskatDaekningAegtefaelleVaerdi[2] = 2'000;
  };
  BeregnIndkomstskat(b, b.R3, 1, Aar2014, trin);
  const ResultatPerson& r1 = b.R3[1];
  // 500,000 x 6.83 % = 34,150; (500,000 - 449,100) x 14.97 % = 7,619.73.
  EXPECT_EQ(r1.BundSkatTrin1, 34'150);
  EXPECT_EQ(r1.BundSkatTrin2, 33'150);
  EXPECT_EQ(r1.BundSkatEfterOverfoersel, 32'150);
  EXPECT_EQ(r1.TopSkatTrin2, 7'620);
  EXPECT_EQ(r1.TopSkatEfterOverfoersel, 7'120);
  // The high-rate share tax that covered the spouse's deficit is spent after the transfer steps.
  EXPECT_EQ(b.R3[2].AktieskatHFoerDeling, 42'000);
  EXPECT_EQ(b.R3[2].AktieskatHTrin2, 42'000);
  EXPECT_EQ(b.R3[2].AktieskatH, 40'000);
}

}  // namespace
}  // namespace quarel::tax_calc
