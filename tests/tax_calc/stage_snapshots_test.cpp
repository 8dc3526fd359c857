/*
 * Checks how the tax stages are rounded, stored and compared. The snapshot functions copy a result
 * record's current taxes, in whole kroner, into fields of one stage; the difference function
 * subtracts neighbouring stages of that chain; the average-rate function starts from stage B and
 * fills stage X. Rounding runs through it all: parts rounded one by one can miss their rounded
 * total, and the largest part then takes the difference.
 */
#include "tax_calc/core/stage_snapshots.h"

#include <gtest/gtest.h>

#include "platform/user_interaction.h"
#include "run_fixture.h"

namespace quarel::tax_calc {
namespace {

// The difference is the total less the sum of the items, and one item takes all of it: 249 - 250 =
// -1 turns the first 100 into 99, and -35 - (-30) = -5 turns -10 into -15. Items not listed are 0.
// When all are 0 the difference of 3 is dropped, without a message.
TEST(FordelAfrundingsdifference, DifferenceGoesToTheLargestItem) {
  struct Tilfaelde {
    std::array<double, 10> items;
    double total;
    std::array<double, 10> forventet;
  };
  for (const Tilfaelde& t : {
           Tilfaelde{{100, 50, 30}, 180, {100, 50, 30}},   // already adds up
           Tilfaelde{{100, 50, 30}, 182, {102, 50, 30}},   // largest
           Tilfaelde{{50, 100, 100}, 249, {50, 99, 100}},  // the first of equal largest
           Tilfaelde{{-10, -20}, -35, {-15, -20}},         // none above 0: the first item
           Tilfaelde{{}, 3, {}},                           // all 0: never adjusted
           Tilfaelde{{100, 50, 30}, 185, {105, 50, 30}},   // 5 exactly
       }) {
    // Made anew for each case, so the messages of one cannot count in the next. The scope is
    // declared after the object it refers to and therefore ends before it.
    platform::ScriptedUserInteraction ui;
    platform::ScopedUserInteraction scope{ui};
    // The function changes the array in place, and the table's cases are const.
    std::array<double, 10> items = t.items;
    FordelAfrundingsdifference(items, t.total);
    EXPECT_EQ(items, t.forventet) << t.total;
    EXPECT_TRUE(ui.shown.empty()) << t.total;
  }
}

// The limit holds in both directions: 186 - 180 = 6 and 174.5 - 180 = -5.5. The message shows the
// latter as -6, but the item gets the unrounded difference: 100 - 5.5 = 94.5.
TEST(FordelAfrundingsdifference, WarnsOfADifferenceAboveFiveAndStillAdjusts) {
  struct Tilfaelde {
    double total;
    const char* tekst;
  };
  for (const Tilfaelde& t : {Tilfaelde{186, "Diff. er for stor 6 "}, {174.5, "Diff. er for stor -6 "}}) {
    platform::ScriptedUserInteraction ui;
    platform::ScopedUserInteraction scope{ui};
    std::array<double, 10> items{100, 50, 30};
    FordelAfrundingsdifference(items, t.total);
    // Stops the test here if no message came, since the next lines index the first one.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, t.tekst);
    EXPECT_EQ(ui.shown[0].kind, platform::MessageKind::Warning);
    EXPECT_FALSE(ui.shown[0].question);
    EXPECT_EQ(items[0], 100 + t.total - 180);
  }
}

// The amounts at a half show that rounding goes away from zero: 100.5 becomes 101 and -0.5 becomes
// -1, where rounding to even would give 100 and 0. Person 2 is the one checked, so a function that
// handled person 1 alone would fail.
TEST(GemTrin, RoundedSnapshotsOfTheStagesTaxes) {
  ResultatRec rec;
  for (int p = 1; p <= 2; ++p) {
    ResultatPerson& r = rec[p];
    r.BundSkat = 100.5;
    r.TopSkat = 200.4;
    r.KommSkat = 300.5;
    r.KirkeSkat = -0.5;
    r.SundSkat = 400;
    r.UdlignSkat = 500;
    r.AktieskatH = 600.6;
    r.AktieskatL = 700.5;
  }
  // The taxes do not change between these calls, so the stages agree here; a snapshot holds what
  // the record contains when it is called.
  GemTrinA(rec);
  GemAktieTrinA(rec);
  GemTrinF(rec);
  GemTrinH(rec);
  const ResultatPerson& r = rec[2];
  EXPECT_EQ(r.BundSkatTrinA, 101);
  EXPECT_EQ(r.TopSkatTrinA, 200);
  EXPECT_EQ(r.KirkeSkatTrinA, -1);
  EXPECT_EQ(r.UdlignSkatTrinA, 500);
  EXPECT_EQ(r.AktieskatLTrinA, 701);
  EXPECT_EQ(r.AktieskatHTrinA, 601);
  EXPECT_EQ(r.KommSkatTrinF, 301);
  EXPECT_EQ(r.AktieskatHTrinF, 601);
  EXPECT_EQ(r.AktieskatHTrinH, 601);
  EXPECT_EQ(r.UdlignSkatTrinH, 500);
  // Stage F does not capture the equalization tax, and stage A not the high-rate share tax of stage B.
  EXPECT_EQ(r.AktieskatHTrinB, 0);
  EXPECT_EQ(r.AktieskatHTrinX, 0);
}

TEST(BeregnTrinForskelle, DifferencesAlongTheChainEndAtTheThirdRecordsStageH) {
  Beregning b;
  // Stages 1 to F are the same in both records. G and H are parameters, so that the last link can
  // tell whose stage H was used.
  auto saetBund = [](ResultatPerson& r, double g, double h) {
    r.BundSkatTrin1 = 1'000;
    r.BundSkatTrin2 = 900;
    r.BundSkatTrinA = 850;
    r.BundSkatTrinB = 800;
    r.BundSkatTrinX = 700;
    r.BundSkatTrinE = 700;
    r.BundSkatTrinF = 650;
    r.BundSkatTrinG = g;
    r.BundSkatTrinH = h;
  };
  saetBund(b.R3[1], 600, 550);
  // Against its own stage H this record's last link would be 0; the 50 expected below is 600 -
  // 550, with 550 from the third record. That stage must therefore be in place before the first
  // record's differences are formed.
  saetBund(b.R1[1], 600, 600);
  b.R3[1].UdlignSkatTrin1 = 30;
  b.R3[1].UdlignSkatTrinX = 20;
  b.R3[1].UdlignSkatTrinH = 5;
  // The stages not set are 0, so the link from A to B is 0 - 40 = -40 and the one from E to F is
  // 90 - 0 = 90. The rise from 40 to 90 shows in no difference.
  b.R3[1].AktieskatHTrin1 = 10;
  b.R3[1].AktieskatHTrinB = 40;
  b.R3[1].AktieskatHTrinE = 90;  // no link from B to E
  b.R3[1].SamletSkat = 10'000;
  b.R3[1].PaaregnetBetalt = 800;
  b.R3[1].Felt8888Beloeb = 200;
  // Added first and rounded afterwards: 100.3 + 50.3 = 150.6 gives 151, while rounding the two
  // separately would give 150.
  b.R3[1].TopskatFuldSatsRes = 100.3;
  b.R3[1].TopskatKapitalRes = 50.3;
  BeregnTrinForskelle(b, b.R1);
  BeregnTrinForskelle(b, b.R3);

  const ResultatPerson& r = b.R3[1];
  EXPECT_EQ(r.BundSkatDiff12, 100);
  EXPECT_EQ(r.BundSkatDiffXE, 0);
  EXPECT_EQ(r.BundSkatDiffGH, 50);
  // The intermediate stages cancel out, so the links add up to first stage less last, 450. A link
  // that skipped or repeated a stage would break this.
  EXPECT_EQ(r.BundSkatDiff12 + r.BundSkatDiff2A + r.BundSkatDiffAB + r.BundSkatDiffBX + r.BundSkatDiffXE +
                r.BundSkatDiffEF + r.BundSkatDiffFG + r.BundSkatDiffGH,
            1'000 - 550);
  // The first record's last link compares its own stage G with the third record's stage H.
  EXPECT_EQ(b.R1[1].BundSkatDiffGH, 50);
  EXPECT_EQ(r.UdlignSkatDiffXH, 15);
  EXPECT_EQ(r.AktieskatHDiffAB, -40);
  EXPECT_EQ(r.AktieskatHDiffEF, 90);
  EXPECT_EQ(r.TrinSumA, 100 + 30 + 10);
  EXPECT_EQ(r.TrinSumB, 50 + 0 + 0 + 0);
  EXPECT_EQ(r.SamletSkatNetto, 9'000);
  EXPECT_EQ(r.TopskatFuldSatsIAlt, 151);
}

// Works from allowance values back to bases: a value divided by its rate is the base it stands
// for. Municipal and church rate count as one, 0.249 + 0.007 = 0.256, and all the rates together
// make 0.0683 + 0.05 + 0.256 = 0.3743, the divisor of the two totals.
TEST(BeregnGennemsnitssatser, ImpliedBasesAverageAndDistributedValues) {
  Beregning b;
  b.Arbejd.AarIdx = 7;
  KoerselsSatser& s = b.Koerselssatser;
  s.SundhedsbidragSats[1] = 0.05;
  s.KommuneSkatSats[1] = 0.249;
  s.KirkeSkatSatsDage[1] = 0.007;
  // The state after the allowance example of one person: values 2,923.24, 2,140 and 10,956.80, of
  // which 1,000, 1,500 and 5,140 were used.
  BeregnArbejdsRec& a = b.Arbejd;
  a.VaerdiBund[1] = 2'923.24;
  a.VaerdiSund[1] = 2'140;
  a.VaerdiKomm[1] = 10'956.80;
  // The used value stands in two fields and must be the same in both. Unused is value less used,
  // for the bottom tax 2,923.24 - 1,000.4 = 1,922.84.
  a.VaerdiBrugtBund[1] = a.SkatteVaerdiBund1[1] = 1'000.4;
  a.VaerdiBrugtSund[1] = a.SkatteVaerdiSund1[1] = 1'500.4;
  a.VaerdiBrugtKomm[1] = a.SkatteVaerdiKomm1[1] = 5'139.2;
  s.SatsVaerdiBund[1] = 1'000.4 / 0.0683;
  s.SatsVaerdiSund[1] = 1'500.4 / 0.05;
  s.SatsVaerdiKomm[1] = 5'139.2 / 0.256;
  a.Bundskat[1] = 20'000.5;
  a.Kirkeskat[1] = 1'000;
  a.KirkeDage[1] = 200;
  ResultatRec& rec = b.R3;
  // The taxes before the allowance values, in whole kroner (stage B).
  rec[1].BundSkatTrinB = 21'001;
  rec[1].SundSkatTrinB = 1'500;
  rec[1].KommSkatTrinB = 5'139;
  rec[1].KirkeSkatTrinB = 1'000;
  rec[1].KirkeDageRes = 200;
  rec[1].FastSatsSkat = 26;
  BeregnGennemsnitssatser(b, rec);

  const ResultatPerson& r = rec[1];
  EXPECT_NEAR(r.UudnyttetGrundlagBund, 1'922.84 / 0.0683, 1e-6);
  EXPECT_NEAR(r.UudnyttetGrundlagSund, 639.6 / 0.05, 1e-6);
  EXPECT_NEAR(r.UudnyttetGrundlagKomm, 5'817.6 / 0.256, 1e-6);
  EXPECT_NEAR(r.UudnyttetGrundlagIAlt, 8'380.04 / 0.3743, 1e-6);
  EXPECT_NEAR(r.GennemsnitsSats, 7'640 / 0.3743, 1e-6);
  // Each value rounded, 1,000, 1,500 and 5,139, make 7,639 against the rounded total of 7,640: the largest
  // takes the krone.
  EXPECT_EQ(r.SkatteVaerdiBund1, 1'000);
  EXPECT_EQ(r.SkatteVaerdiSund1, 1'500);
  EXPECT_EQ(r.SkatteVaerdiKomm1, 5'140);
  EXPECT_EQ(r.BundSkat, 20'001);
  EXPECT_EQ(r.BundSkatTrinX, 20'001);
  EXPECT_EQ(r.KirkeSkatTrinX, 1'000);
  EXPECT_EQ(r.IndkomstSkat, 20'001 + 1'000 + 26);
  // The tax of 200 days is scaled to a full year: 1,000 / 200 x 365 = 1,825.
  EXPECT_EQ(r.KirkeSkatHelaar, 1'000.0 / 200 * 365);

  // A member all year keeps the church tax as it is.
  rec[1].KirkeDageRes = 365;
  BeregnGennemsnitssatser(b, rec);
  EXPECT_EQ(rec[1].KirkeSkatHelaar, 1'000);
}

}  // namespace
}  // namespace quarel::tax_calc
