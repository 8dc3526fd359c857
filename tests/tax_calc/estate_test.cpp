/*
 * Checks two steps that rearrange finished results: keeping a copy before whole-year conversion,
 * and gathering an undivided estate on the survivor. The first group runs GemHelaarsResultat on
 * the program's shared work areas, with a callback in place of the real conversion. The second
 * works on a Beregning of its own, where BeregnUskiftetBo saves R3 to R2 and then moves the
 * deceased person's amounts. LaegSpecifikationTil does the like for contribution lines, adding
 * them to a separate target record.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/dates.h"
#include "customer_data/work_areas.h"
#include "tax_calc/core/estate.h"

namespace quarel::tax_calc {
namespace {

// The part-year test of the customer data reads the master data and the parameter bytes of the
// program's work areas, so these tests work on them.
class HelaarsResultat : public testing::Test {
 protected:
  void SetUp() override {
    // Must be asked before the areas are created, since afterwards the answer no longer tells who
    // created them. Only a fixture that created them releases them in TearDown.
    egneOmraader_ = !customer_data::BeregningsomraaderOprettet();
    customer_data::OpretBeregningsomraader();
    b_ = std::make_unique<Beregning>(customer_data::Omraader());
    // The areas may outlive a test, so master data from an earlier one is cleared before the year
    // and both persons' periods are set to the whole of 2014.
    b().Stamdata.Nulstil();
    b().Stamdata.SetRegnskPerFra(base::DMYToDayNo(1, 1, 2014));
    b().Stamdata.SetRegnskPerTil(base::DMYToDayNo(31, 12, 2014));
    for (int p = 1; p <= 2; ++p) Periode(p, base::DMYToDayNo(1, 1, 2014));
    b().SkrivParamOmraade();
  }
  void TearDown() override {
    // The Beregning was built on the work areas, so it goes before they are released.
    b_.reset();
    if (egneOmraader_) customer_data::FrigivBeregningsomraader();
  }
  void Periode(int p, base::DayNo start) {
    b().Stamdata.SetSkplStart(p, start);
    b().Stamdata.SetSkplSlut(p, base::DMYToDayNo(31, 12, 2014));
  }
  // Runs the step with a conversion that records its calls and marks R3.
  void Koer() {
    b().R3[1].BundSkat = 1'000;
    b().R3[2].KommSkat = 2'000;
    // A leftover in the target: it survives if the step copies only some of the fields.
    b().R1[1].TopSkat = 99;
    GemHelaarsResultat(b(), [this](Beregning& c, const PersonPar<bool>& personer) {
      kald.push_back(personer);
      // Changing R3 here reveals the order: a copy taken after the conversion would hold 500
      // instead of 1,000.
      c.R3[1].BundSkat = 500;
    });
  }
  Beregning& b() { return *b_; }

  std::vector<PersonPar<bool>> kald;

 private:
  bool egneOmraader_ = false;
  std::unique_ptr<Beregning> b_;
};

TEST_F(HelaarsResultat, WholeYearPersonsKeepAnExactCopy) {
  Koer();
  EXPECT_TRUE(kald.empty());
  EXPECT_EQ(b().R1, b().R3);
  EXPECT_EQ(b().R1[1].TopSkat, 0);
}

TEST_F(HelaarsResultat, APartYearPersonIsConvertedAfterTheCopy) {
  Periode(1, base::DMYToDayNo(1, 7, 2014));
  b().Param.Gift = 1;
  Koer();
  // Asserted, not just expected, because the next lines index the first call.
  ASSERT_EQ(kald.size(), 1U);
  EXPECT_TRUE(kald[0][1]);
  // Person 2 has a whole year but is converted too, as the spouse of a part-year person.
  EXPECT_TRUE(kald[0][2]);
  EXPECT_EQ(b().R1[1].BundSkat, 1'000);
  EXPECT_EQ(b().R1[2].KommSkat, 2'000);
  EXPECT_EQ(b().R3[1].BundSkat, 500);
}

TEST_F(HelaarsResultat, AnUndividedEstateAloneIsEnough) {
  b().Param.UskiftetBo = 1;
  // Both periods still cover the whole year, so the estate flag is the only reason for the
  // conversion.
  Koer();
  ASSERT_EQ(kald.size(), 1U);
  EXPECT_TRUE(kald[0][1]);
  // Neither married nor cohabiting: person 2 takes no part.
  EXPECT_FALSE(kald[0][2]);
}

// Both persons' results of an undivided estate on the survivor, person 2.
class UskiftetBoResultat : public testing::Test {
 protected:
  UskiftetBoResultat() {
    b.Param.UskiftetBo = 1;
    b.Param.EfterlevendePerson = 2;
    b.Param.AfdoedPerson = 1;
    ResultatPerson& afdoed = b.R3[1];
    afdoed.BundSkat = 1'000;
    afdoed.SundSkat = 300;
    afdoed.UdlignSkat = 50;
    afdoed.KommSkat = 2'500;
    afdoed.KirkeSkat = 100;
    afdoed.VirkSkat1 = -200;
    // The person's own parts add up to this: 1,000 + 300 + 50 + 2,500 + 100 - 200. The survivor's
    // 8,600 is made up likewise.
    afdoed.IndkomstSkat = 3'750;
    afdoed.VaerdiBund = 11;
    afdoed.TrinSumC = 12;
    afdoed.Person1FoerstRes = 1;
    ResultatPerson& efterlevende = b.R3[2];
    efterlevende.BundSkat = 2'000;
    efterlevende.SundSkat = 600;
    efterlevende.TopSkat = 700;
    efterlevende.KommSkat = 5'000;
    efterlevende.VirkSkat2 = 300;
    efterlevende.IndkomstSkat = 8'600;
    efterlevende.VaerdiBund = 21;
    efterlevende.TrinSumC = 22;
    efterlevende.KirkeDageRes = 365;
  }
  Beregning b;
};

TEST_F(UskiftetBoResultat, TheSurvivorCarriesBothResults) {
  const ResultatRec foer = b.R3;
  BeregnUskiftetBo(b);
  // R2 holds both persons' results as they were before anything was moved.
  EXPECT_EQ(b.R2, foer);

  const ResultatPerson& s = b.R3[2];
  EXPECT_EQ(s.BundSkat, 3'000);
  EXPECT_EQ(s.SundSkat, 900);
  EXPECT_EQ(s.TopSkat, 700);
  EXPECT_EQ(s.UdlignSkat, 50);
  EXPECT_EQ(s.KommSkat, 7'500);
  EXPECT_EQ(s.KirkeSkat, 100);
  // Rebuilt from the rounded parts: 3,000 + 900 + 700 + 50 state taxes, municipal and church tax and the
  // business-tax lines.
  EXPECT_EQ(s.StatsSkat, 4'650);
  // 4,650 + 7,500 + 100 + (-200 + 300), which equals the two persons' totals of 3,750 + 8,600.
  // StatsSkat was set for neither person, so its 4,650 can only come from the parts.
  EXPECT_EQ(s.IndkomstSkat, 12'350);
  EXPECT_EQ(s.IndkomstSkatKopi, 12'350);
  EXPECT_EQ(s.KirkeDageRes, 365);
  // The deceased person's mark is not carried over, while the survivor's own 365 days are kept.
  EXPECT_EQ(s.Person1FoerstRes, 0);

  const ResultatPerson& d = b.R3[1];
  EXPECT_EQ(d.BundSkat, 0);
  EXPECT_EQ(d.IndkomstSkat, 0);
  // Each person keeps its part-year and allowance-value fields.
  EXPECT_EQ(d.VaerdiBund, 11);
  EXPECT_EQ(d.TrinSumC, 12);
  EXPECT_EQ(s.VaerdiBund, 21);
  EXPECT_EQ(s.TrinSumC, 22);
}

TEST_F(UskiftetBoResultat, BothPersonsContributionLinesGoToTheSurvivor) {
  ResultatRec kilde;
  kilde[1].ArbejdsmBidr = 1'000;
  kilde[2].ArbejdsmBidr = 2'000;
  kilde[1].AMBidragC3 = 10;
  kilde[2].AMRestIAlt = 7;
  kilde[1].BruttoSkatSmRest = 5;
  kilde[1].LempelseAMBidrag = 40;  // not a contribution line
  ResultatRec maal;
  // An amount already in the target is added to, not replaced: 100 + 1,000 + 2,000 = 3,100.
  maal[2].ArbejdsmBidr = 100;
  LaegSpecifikationTil(b.Param, kilde, maal);
  EXPECT_EQ(maal[2].ArbejdsmBidr, 3'100);
  EXPECT_EQ(maal[2].AMBidragC3, 10);
  EXPECT_EQ(maal[2].AMRestIAlt, 7);
  EXPECT_EQ(maal[2].BruttoSkatSmRest, 5);
  EXPECT_EQ(maal[2].LempelseAMBidrag, 0);
  EXPECT_EQ(maal[1], ResultatPerson{});
}

TEST(UskiftetBoUdenEfterlevende, NothingIsMovedWithoutASurvivor) {
  Beregning b;
  b.Param.UskiftetBo = 1;
  // EfterlevendePerson is left at its default, so the estate flag alone must not move or clear
  // anything.
  b.R3[1].BundSkat = 1'000;
  b.R3[2].BundSkat = 2'000;
  const ResultatRec foer = b.R3;
  BeregnUskiftetBo(b);
  EXPECT_EQ(b.R3, foer);
  ResultatRec maal;
  LaegSpecifikationTil(b.Param, foer, maal);
  EXPECT_EQ(maal, ResultatRec{});
}

}  // namespace
}  // namespace quarel::tax_calc
