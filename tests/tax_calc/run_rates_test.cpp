/*
 * Tests the preparation of an income-tax run, the clearing of a person's taxes by mode, and the
 * share and fixed-rate taxes. The fixture puts percentages into the base record;
 * ForberedSkatteberegning turns them into fractions in Koerselssatser, sets the year index and the
 * number of persons in Arbejd, and clears what an earlier run left. The share-tax test does not
 * call that step, so it sets the year index and the number of persons itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "run_fixture.h"
#include "tax_calc/run/share_tax.h"
#include "tax_calc/run/tax_rates.h"

namespace quarel::tax_calc {
namespace {

using test::Aar2014;

// The municipal rate is in per cent, as in the base record; the expected excesses and top rates
// are fractions.
struct LoftTilfaelde {
  double kommunePct;
  double loftPI, satsPI, loftKI, satsKI;
};

// The summed rate is the municipal rate + bottom 6.83 % + health 5 % + top 15 %; the ceilings of 2014
// are 51.7 % and 42 %.
class SkatteloftTest : public testing::TestWithParam<LoftTilfaelde> {};

TEST_P(SkatteloftTest, TopRatesAreCutByTheExcessOverTheCeiling) {
  const LoftTilfaelde& t = GetParam();
  Beregning b;
  test::SaetSatser(b, 1, t.kommunePct);
  ForberedSkatteberegning(b, b.R3, Aar2014);
  const KoerselsSatser& s = b.Koerselssatser;
  EXPECT_NEAR(s.LoftOverskridelsePI[1], t.loftPI, 1e-12);
  EXPECT_NEAR(s.TopskatSatsPI[1], t.satsPI, 1e-12);
  EXPECT_NEAR(s.LoftOverskridelseKI[1], t.loftKI, 1e-12);
  EXPECT_NEAR(s.TopskatSatsKI[1], t.satsKI, 1e-12);
}

// For 24.9 the sum is 24.9 + 6.83 + 5 + 15 = 51.73 %. That is 0.03 over 51.7, which cuts the top
// rate to 14.97 %, and 9.73 over 42, which cuts it to 5.27 %. Below a ceiling the excess is 0, not
// negative, and the full 15 % stays.
INSTANTIATE_TEST_SUITE_P(Aar2014, SkatteloftTest,
                         testing::Values(LoftTilfaelde{24.9, 0.0003, 0.1497, 0.0973,
                                                       0.0527},                         // 51.73 %: over both ceilings
                                         LoftTilfaelde{22.8, 0, 0.15, 0.0763, 0.0737},  // 49.63 %: only over 42 %
                                         LoftTilfaelde{0, 0, 0.15, 0, 0.15}),           // 26.83 %: under both
                         [](const testing::TestParamInfo<LoftTilfaelde>& tilfaelde) {
                           // Test names allow no decimal point, hence the factor of ten: 24.9
                           // becomes Kommune249.
                           return "Kommune" + std::to_string(static_cast<int>(tilfaelde.param.kommunePct * 10));
                         });

TEST(ForberedSkatteberegning, RatesOfBothPersonsWhateverIsTaxed) {
  Beregning b;
  test::SaetSatser(b, 1, 24.9, 0.7, true);
  test::SaetSatser(b, 2, 25.3, 0.9, false);
  b.PersonGrundlag.AmtsPct[2] = 10;  // a county rate counts only before 2007
  ForberedSkatteberegning(b, b.R3, Aar2014);

  const BeregnArbejdsRec& a = b.Arbejd;
  EXPECT_EQ(a.AarIdx, 7);
  EXPECT_EQ(a.Person1Foerst, 1);
  // Without joint taxation one person is in the run, yet the rates of person 2 are still expected
  // below.
  EXPECT_EQ(a.AntalPersonerIKoersel, 1);
  // A reference, so after the second call for 2006 it shows the new rates without being fetched
  // again.
  const KoerselsSatser& s = b.Koerselssatser;
  EXPECT_DOUBLE_EQ(s.KommuneSkatSats[2], 0.253);
  EXPECT_DOUBLE_EQ(s.KirkeSkatSats[2], 0.009);
  EXPECT_EQ(s.KirkeSkatSatsDage[2], 0);  // not a member
  EXPECT_EQ(s.AmtsSkatSats[2], 0);
  // 25.3 + 6.83 + 5 + 15 = 52.13 %, which is 0.43 over 51.7 and leaves a top rate of 14.57 %.
  EXPECT_NEAR(s.TopskatSatsPI[2], 0.15 - (0.253 + 0.0683 + 0.05 + 0.15 - 0.517), 1e-12);

  b.Param.Sambeskatning = 1;
  ForberedSkatteberegning(b, b.R3, 2006);
  EXPECT_EQ(b.Arbejd.AntalPersonerIKoersel, 2);
  EXPECT_DOUBLE_EQ(s.AmtsSkatSats[2], 0.1);
}

struct KirkeTilfaelde {
  bool medlem;
  std::int32_t dage;
  double sats;
};

// No days at all gives a member the full rate, just as 365 or more do; 200 days give 0.7 % x 200 /
// 365, about 0.38 %. Someone who is not a member gets 0 whatever the days.
TEST(ForberedSkatteberegning, ChurchRateProratedOnlyForOneTo364Days) {
  for (const KirkeTilfaelde& t : {KirkeTilfaelde{true, 0, 0.007},
                                  {true, 365, 0.007},
                                  {true, 400, 0.007},
                                  {true, 200, 0.007 * 200 / 365},
                                  {true, 1, 0.007 / 365},
                                  {false, 200, 0}}) {
    Beregning b;
    test::SaetSatser(b, 1, 24.9, 0.7, t.medlem);
    b.PersonGrundlag.KirkeDage[1] = t.dage;
    ForberedSkatteberegning(b, b.R3, Aar2014);
    EXPECT_DOUBLE_EQ(b.Koerselssatser.KirkeSkatSatsDage[1], t.sats) << t.dage;
    // The day count itself is passed on unchanged, even 400 or that of a non-member.
    EXPECT_EQ(b.Arbejd.KirkeDage[1], t.dage);
  }
}

TEST(ForberedSkatteberegning, ClearsTheRunAndTheTaxCard) {
  Beregning b;
  // These amounts stand for leftovers of an earlier run. They are spread over both persons,
  // because both must be cleared although only one is taxed.
  b.Arbejd.Bundskat[1] = 1;
  b.Arbejd.RestPersonfradrag[2] = 2;
  b.Arbejd.VaerdiSatsKomm[1] = 3;
  b.Koerselssatser.SatsVaerdiKomm[2] = 42'800;
  b.R3[1].MdlFradr = 4;
  b.R3[2].SkatTilUdbetaling = 5;
  b.R3[2].TraekPct = 38;
  b.R3[1].BundSkat = 6;  // not a tax-card amount
  ForberedSkatteberegning(b, b.R3, Aar2014);
  EXPECT_EQ(b.Arbejd.Bundskat[1], 0);
  EXPECT_EQ(b.Arbejd.RestPersonfradrag[2], 0);
  EXPECT_EQ(b.Arbejd.VaerdiSatsKomm[1], 0);
  EXPECT_EQ(b.Koerselssatser.SatsVaerdiKomm[2], 0);
  EXPECT_EQ(b.R3[1].MdlFradr, 0);
  EXPECT_EQ(b.R3[2].SkatTilUdbetaling, 0);
  EXPECT_EQ(b.R3[2].TraekPct, 0);
  EXPECT_EQ(b.R3[1].BundSkat, 6);
}

TEST(NulstilPersonSkatter, ModeChoosesThePersonsAndTheTotals) {
  auto fyldt = [] {
    BeregnArbejdsRec a;
    for (int p = 1; p <= 2; ++p) {
      a.Bundskat[p] = a.Topskat[p] = a.Kommuneskat[p] = a.Kirkeskat[p] = 1;
      a.Sundhedsbidrag[p] = a.TopskatFuldSats[p] = 2;
    }
    // Index 0 is the couple's total, 1 and 2 are the persons' own.
    a.SkatIAlt = {{3, 4, 5}};
    return a;
  };
  struct Tilfaelde {
    int mode;
    bool person1, person2, par;
  };
  // Mode 0 clears both persons and the couple's total, 1 or 2 only that person, and 3 nothing.
  // Clearing one person leaves the couple's total as it was.
  for (const Tilfaelde& t :
       {Tilfaelde{0, true, true, true}, {1, true, false, false}, {2, false, true, false}, {3, false, false, false}}) {
    BeregnArbejdsRec a = fyldt();
    NulstilPersonSkatter(t.mode, a);
    EXPECT_EQ(a.Bundskat[1], t.person1 ? 0 : 1) << t.mode;
    EXPECT_EQ(a.Kirkeskat[2], t.person2 ? 0 : 1) << t.mode;
    EXPECT_EQ(a.SkatIAlt[1], t.person1 ? 0 : 4) << t.mode;
    EXPECT_EQ(a.SkatIAlt[2], t.person2 ? 0 : 5) << t.mode;
    EXPECT_EQ(a.SkatIAlt[0], t.par ? 0 : 3) << t.mode;
    // The health contribution and the full-rate top tax stay.
    EXPECT_EQ(a.Sundhedsbidrag[1], 2);
    EXPECT_EQ(a.TopskatFuldSats[2], 2);
  }
}

TEST(BeregnAktieskat, LowAndHighRateForBothPersons) {
  Beregning b;
  b.Arbejd.AarIdx = 7;
  // Person 2 is outside the run by this count, but the taxes are expected for both.
  b.Arbejd.AntalPersonerIKoersel = 1;
  PersonGrundlagRec& g = b.PersonGrundlag;
  g.AktieIndkomstLavI[1] = 40'000;
  g.AktieIndkomstLavII[1] = 10'001;
  g.AktieIndkomstHoej[1] = 20'000;
  g.AktieIndkomstLavI[2] = -10'000;  // a loss gives a negative tax here
  g.FastSatsGrundlag[2] = 10'000;
  BeregnAktieskat(b);
  BeregnFastSatsSkat(b);
  const BeregnArbejdsRec& a = b.Arbejd;
  EXPECT_DOUBLE_EQ(a.AktieskatLavIalt[1], 50'001 * 0.27);
  EXPECT_DOUBLE_EQ(a.AktieskatLavI[1], 10'800);
  // Compared exactly: the two parts must add up to the total to the last bit, which two separately
  // multiplied products would not guarantee.
  EXPECT_EQ(a.AktieskatLavI[1] + a.AktieskatLavII[1], a.AktieskatLavIalt[1]);
  // 20,000 at 42 %; the fixed-rate tax below is 10,000 at 26 %.
  EXPECT_DOUBLE_EQ(a.AktieskatHoej[1], 8'400);
  EXPECT_DOUBLE_EQ(a.AktieskatLavI[2], -2'700);
  EXPECT_DOUBLE_EQ(a.FastSatsSkatBeloeb[2], 2'600);
}

}  // namespace
}  // namespace quarel::tax_calc
