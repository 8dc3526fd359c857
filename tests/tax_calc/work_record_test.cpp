/*
 * Checks the step that joins two single-person runs in one work record: slot 1 of the saved record
 * is copied to slot 2 of the current one. Per-person results move, nested records included, while
 * slots 0 and 1 and a set of fields of the current record stay as they were.
 */
#include <gtest/gtest.h>

#include "tax_calc/core/work_record.h"

namespace quarel::tax_calc {
namespace {

TEST(FlytArbejdsPerson, SecondPersonsRunMovesIntoSlotTwo) {
  // gemt: what the second person's own run left in slot 1; arbejd: the first person's run.
  BeregnArbejdsRec gemt;
  gemt.Bundskat[1] = 1'000;
  // Slot 2 of the saved record is not the source: 1,000 must arrive, not this 1,001.
  gemt.Bundskat[2] = 1'001;
  gemt.TopskatFuldSats[1] = 2'000;
  gemt.SkatIAlt[0] = 3'000;
  gemt.SkatIAlt[1] = 3'001;
  gemt.KapitalIndkomstNetto[1] = 4'000;
  gemt.KoerselTrinB[1].Topskat = 5'000;
  gemt.ModregningPoster[1][2].FraAegtefaelle[3] = 6'000;
  gemt.OverfoertNegKapital[1] = 7'000;
  gemt.OverfoertNegKapitalSpouse[1] = 7'001;
  gemt.KapitalEfterOverfoersel[1] = 7'002;
  gemt.BundskatGrundlag2[1] = 8'000;
  gemt.KirkeDage[1] = 100;
  gemt.AarIdx = 6;
  gemt.VaerdiTotal = 9'000;

  BeregnArbejdsRec arbejd;
  arbejd.Bundskat[1] = 1;
  arbejd.Bundskat[2] = 2;
  // Stays 22 although the saved slot 1 holds 2,000, as this array is not moved.
  arbejd.TopskatFuldSats[2] = 22;
  arbejd.SkatIAlt[0] = 30;
  arbejd.SkatIAlt[1] = 31;
  arbejd.KapitalIndkomstNetto[0] = 40;
  arbejd.OverfoertNegKapitalSpouse[2] = 71;
  arbejd.KapitalEfterOverfoersel[2] = 72;
  arbejd.BundskatGrundlag2[2] = 80;
  arbejd.KirkeDage[2] = 365;
  arbejd.AarIdx = 7;
  arbejd.VaerdiTotal = 90;
  // Taken before the move, so that whole arrays can be compared afterwards, not just the slots set
  // here.
  const BeregnArbejdsRec foer = arbejd;

  FlytArbejdsPerson(1, 2, arbejd, gemt);

  EXPECT_EQ(arbejd.Bundskat[1], 1);
  EXPECT_EQ(arbejd.Bundskat[2], 1'000);
  EXPECT_EQ(arbejd.SkatIAlt[0], 30);
  EXPECT_EQ(arbejd.SkatIAlt[1], 31);
  EXPECT_EQ(arbejd.SkatIAlt[2], 3'001);
  // Reads slot 0, which the move must leave alone.
  EXPECT_EQ(arbejd.KapitalIndkomstPar(), 40);
  EXPECT_EQ(arbejd.KapitalIndkomstNetto[2], 4'000);
  EXPECT_EQ(arbejd.KoerselTrinB[2].Topskat, 5'000);
  EXPECT_EQ(arbejd.ModregningPoster[2][2].FraAegtefaelle[3], 6'000);
  EXPECT_EQ(arbejd.OverfoertNegKapital[2], 7'000);
  // What the work record keeps of its own.
  EXPECT_EQ(arbejd.TopskatFuldSats, foer.TopskatFuldSats);
  EXPECT_EQ(arbejd.OverfoertNegKapitalSpouse, foer.OverfoertNegKapitalSpouse);
  EXPECT_EQ(arbejd.KapitalEfterOverfoersel, foer.KapitalEfterOverfoersel);
  EXPECT_EQ(arbejd.BundskatGrundlag2, foer.BundskatGrundlag2);
  EXPECT_EQ(arbejd.KirkeDage, foer.KirkeDage);
  EXPECT_EQ(arbejd.AarIdx, 7);
  EXPECT_EQ(arbejd.VaerdiTotal, 90);
}

}  // namespace
}  // namespace quarel::tax_calc
