/*
 * Checks how the rate rows of a Beregning are filled and then read. SaetAMSatsRaekker and
 * SaetPensionSatsRaekke write the rows, and PersonSatsPct and BeregnBidragAfGrundlag read them by
 * person, year and kind. The rows must be filled before a rate or contribution is asked for, since
 * an unfilled row gives 0.
 */
#include <gtest/gtest.h>

#include "tax_calc/core/calc_context.h"
#include "tax_calc/tables/rate_rows.h"

namespace quarel::tax_calc {
namespace {

TEST(HentAarsKonstant, HealthContributionOfTheYear) {
  const Beregning b;
  EXPECT_EQ(HentAarsKonstant(b, 101), 0.05);
  EXPECT_EQ(HentAarsKonstant(b, 411), 0.0);
}

TEST(SaetAMSatsRaekker, BothPersonsGetEightPerCent) {
  Beregning b;
  // The rows start out empty, so the 8 % below can only come from SaetAMSatsRaekker. The first
  // flag asks for this contribution, the second for the pension rate; with both false the rate is
  // 0.
  EXPECT_EQ(PersonSatsPct(b, 1, 2014, true, false, 1), 0.0);
  SaetAMSatsRaekker(b);
  for (int p = 1; p <= 2; ++p) {
    EXPECT_EQ(PersonSatsPct(b, p, 2014, true, false, 1), 0.08);
    EXPECT_EQ(PersonSatsPct(b, p, 2007, true, false, 1), 0.08);
    EXPECT_EQ(PersonSatsPct(b, p, 2014, false, false, 1), 0.0);
  }
}

// The tax-card run raises the special pension rate to 1 % for its calculation; that shows the rows.
class PensionSats : public ::testing::Test {
 protected:
  void SetUp() override { b.Aarstabeller.PensionSats.SaetIAar(2014, 0.01); }
  Beregning b;
};

TEST_F(PensionSats, AgeLimitsAndDeath) {
  // With a pension age of 65 the rate applies from 17 to 64, both included. A deceased code of 1
  // or 3 removes it for person 1; code 2 does not.
  const struct {
    int alder;
    int afdoed;
    bool medPension;
  } tilfaelde[] = {
      {16, 0, false}, {17, 0, true}, {64, 0, true}, {65, 0, false}, {40, 1, false}, {40, 3, false}, {40, 2, true},
  };
  for (const auto& t : tilfaelde) {
    b.Param.AfdoedPerson = static_cast<std::uint8_t>(t.afdoed);
    // A case without pension must overwrite this 0.5, not just skip the row.
    b.Satsraekker.PensionSatsRaekke[1][1][7] = 0.5;  // a value left by an earlier customer
    SaetPensionSatsRaekke(b, 1, 12, 1, t.alder, 65, 2014);
    EXPECT_EQ(PersonSatsPct(b, 1, 2014, false, true, 1), t.medPension ? 0.01 : 0.0) << t.alder;
    EXPECT_EQ(b.Satsraekker.BruttoFaktorRaekke[1][7], t.medPension ? 0.099 : 0.087) << t.alder;
  }
}

TEST_F(PensionSats, KindTwoByMonths) {
  SaetPensionSatsRaekke(b, 2, 6, 2, 40, 67, 2014);
  // Six of twelve months give half the rate, 0.01 * 6 / 12 = 0.005, in the row of person 2 and
  // kind 2 alone.
  EXPECT_DOUBLE_EQ(PersonSatsPct(b, 2, 2014, false, true, 2), 0.005);
  EXPECT_EQ(PersonSatsPct(b, 2, 2014, false, true, 1), 0.0);
  EXPECT_EQ(PersonSatsPct(b, 1, 2014, false, true, 2), 0.0);
}

TEST_F(PensionSats, AnUnknownKindWritesNoRate) {
  SaetPensionSatsRaekke(b, 1, 12, 3, 40, 65, 2014);
  SaetPensionSatsRaekke(b, 1, 12, 0, 10, 65, 2014);
  EXPECT_EQ(PersonSatsPct(b, 1, 2014, false, true, 3), 0.0);
  EXPECT_EQ(b.Satsraekker.PensionSatsRaekke, decltype(b.Satsraekker.PensionSatsRaekke){});
}

TEST(PensionSatsUdenTillaeg, NoRateMeansTheFactorWithoutPension) {
  Beregning b;  // the table's rate is 0 in 2014
  SaetPensionSatsRaekke(b, 1, 12, 1, 40, 65, 2014);
  EXPECT_EQ(b.Satsraekker.BruttoFaktorRaekke[1][7], 0.087);
}

TEST_F(PensionSats, ContributionOfABase) {
  SaetAMSatsRaekker(b);
  SaetPensionSatsRaekke(b, 1, 12, 1, 40, 65, 2014);
  // 8 % of 10,000.99 is 800.0792, 1 % is 100.0099; mode 3 rounds each down.
  EXPECT_EQ(BeregnBidragAfGrundlag(b, 1, 2014, true, 10'000.99, false, 1, 3), 800);
  EXPECT_EQ(BeregnBidragAfGrundlag(b, 1, 2014, false, 10'000.99, true, 1, 3), 100);
  EXPECT_EQ(BeregnBidragAfGrundlag(b, 1, 2014, true, 10'000.99, true, 1, 3), 900);
  // Mode 1 rounds to the nearest krone: 8 % of 10,006.5 is 800.52.
  EXPECT_EQ(BeregnBidragAfGrundlag(b, 1, 2014, true, 10'006.5, false, 1, 1), 801);
  EXPECT_EQ(BeregnBidragAfGrundlag(b, 1, 2014, true, 10'006.5, false, 1, 3), 800);
  // A negative base gives 0, not a negative contribution.
  EXPECT_EQ(BeregnBidragAfGrundlag(b, 1, 2014, true, -5'000, true, 1, 3), 0);
  EXPECT_EQ(BeregnBidragAfGrundlag(b, 1, 2014, false, 10'000, false, 1, 3), 0);
}

}  // namespace
}  // namespace quarel::tax_calc
