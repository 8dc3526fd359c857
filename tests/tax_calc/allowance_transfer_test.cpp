#include "tax_calc/run/allowance_transfer.h"

#include <gtest/gtest.h>

#include "run_fixture.h"

namespace quarel::tax_calc {
namespace {

// Person 1 has 10,000 of allowance left, valued at 24.9 % + 5 % = 29.9 %; person 2 has bottom tax 1,000,
// top tax 500 and equalization tax 2,000.
Beregning& ParMedRestfradrag(Beregning& b) {
  test::SaetAegtepar(b);
  for (int p = 1; p <= 2; ++p) {
    b.Koerselssatser.KommuneSkatSats[p] = 0.249;
    b.Koerselssatser.SundhedsbidragSats[p] = 0.05;
  }
  BeregnArbejdsRec& a = b.Arbejd;
  a.RestPersonfradrag[1] = a.RestPersonfradragII[1] = a.RestPersonfradragIII[1] = 10'000;
  a.Bundskat[2] = 1'000;
  a.Topskat[2] = 500;
  a.Udligningsskat[2] = 2'000;
  a.Kommuneskat[2] = 3'000.4;
  return b;
}

TEST(OverfoerUudnyttetFradragsvaerdi, RemainingAllowanceLowersTheSpousesStateTaxes) {
  Beregning b;
  ParMedRestfradrag(b);
  b.R3[1].OverfoertFradragsvaerdi = 7;
  b.R3[2].VirkSkat1 = 100;
  OverfoerUudnyttetFradragsvaerdi(b);

  // 2,990 of value: the bottom tax 1,000, the top tax 500, then 1,490 of the equalization tax.
  const BeregnArbejdsRec& a = b.Arbejd;
  EXPECT_EQ(a.Bundskat[2], 0);
  EXPECT_EQ(a.Topskat[2], 0);
  EXPECT_NEAR(a.Udligningsskat[2], 510, 1e-9);
  EXPECT_EQ(a.RestPersonfradrag[1], 0);
  EXPECT_EQ(a.RestPersonfradragII[1], 0);
  EXPECT_EQ(a.RestPersonfradragIII[1], 0);

  const ResultatPerson& r2 = b.R3[2];
  EXPECT_EQ(r2.UdlignSkat, 510);
  EXPECT_EQ(r2.StatsSkat, 510);
  EXPECT_EQ(r2.KommSkat, 3'000);
  EXPECT_EQ(r2.IndkomstSkat, 510 + 3'000 + 100);
  EXPECT_EQ(r2.OverfoertFradragsvaerdiSpouse, 2'990);
  EXPECT_EQ(b.R3[1].OverfoertFradragsvaerdi, 7 + 10'000);
  EXPECT_EQ(b.R3[1].RestPersonfradrag, 0);
  // The four lines reach the first and the second record.
  for (const ResultatRec* rec : {&b.R1, &b.R2}) {
    EXPECT_EQ((*rec)[1].OverfoertFradragsvaerdi, 10'007);
    EXPECT_EQ((*rec)[2].OverfoertFradragsvaerdiSpouse, 2'990);
    EXPECT_EQ((*rec)[2].UdlignSkat, 0);  // only R3's taxes change
  }
}

TEST(OverfoerUudnyttetFradragsvaerdi, NothingMovesInTheseCases) {
  struct Tilfaelde {
    const char* navn;
    std::uint8_t forsker1, forsker2;
    bool spouseUdenSkat;
  };
  for (const Tilfaelde& t : {Tilfaelde{"giver researcher", 2, 0, false},
                             {"spouse researcher", 0, 2, false},
                             {"spouse without state taxes", 0, 0, true}}) {
    Beregning b;
    ParMedRestfradrag(b);
    b.Param.Forskerordning = {{t.forsker1, t.forsker2}};
    if (t.spouseUdenSkat) b.Arbejd.Bundskat[2] = b.Arbejd.Topskat[2] = b.Arbejd.Udligningsskat[2] = 0;
    OverfoerUudnyttetFradragsvaerdi(b);
    EXPECT_EQ(b.Arbejd.RestPersonfradrag[1], 10'000) << t.navn;
    EXPECT_EQ(b.R3[1].RestPersonfradrag, 10'000) << t.navn;
    EXPECT_EQ(b.R3[2].OverfoertFradragsvaerdiSpouse, 0) << t.navn;
  }
}

TEST(OverfoerUudnyttetFradragsvaerdi, PartYearPersonUsesTheSecondVariantAndTheResultsTaxes) {
  Beregning b;
  ParMedRestfradrag(b);
  b.PersonGrundlag.DelaarsPerson[1] = 1;
  b.Arbejd.RestPersonfradragII[1] = 1'000;  // 299 of value
  // The taxes come from the third record, not from the work record.
  b.R3[2].BundSkat = 200;
  b.R3[2].UdlignSkat = 400;
  OverfoerUudnyttetFradragsvaerdi(b);
  EXPECT_EQ(b.R3[2].BundSkat, 0);
  EXPECT_EQ(b.R3[2].UdlignSkat, 301);
  EXPECT_EQ(b.R3[2].TopSkat, 0);
  EXPECT_EQ(b.R3[1].RestPersonfradrag, 9'000);
}

}  // namespace
}  // namespace quarel::tax_calc
