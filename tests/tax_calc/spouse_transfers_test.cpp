/*
 * Checks two transfers between spouses: a deficit left with one person that lowers the other's
 * taxes, and a negative tax total that the other's taxes cover. A test fills the work fields of a
 * Beregning, runs one transfer for 2014 and reads the same fields back, since the functions change
 * them in place. Person 1 is the giver and person 2 the receiver, except in the undivided estate,
 * where person 2 is both. The first fixture needs rates, because a deficit is turned into tax and
 * back; the second moves amounts of tax and sets none.
 */
#include <gtest/gtest.h>

#include "taet.h"
#include "tax_calc/run/spouse_transfers.h"

namespace quarel::tax_calc {
namespace {

using test::Taet;

// Spouses taxed together, both at a proportional rate of 0.30.
class OverfoerRest : public testing::Test {
 protected:
  // The person arrays are used from index 1, so the loop runs over 1 and 2. With 0.25 + 0.05 =
  // 0.30, a tax of 600 uses up a deficit of 600 / 0.30 = 2,000, the conversion behind the expected
  // amounts below.
  OverfoerRest() {
    b.Param.Sambeskatning = 1;
    for (int p = 1; p <= 2; ++p) {
      b.Koerselssatser.KommuneSkatSats[p] = 0.25;
      b.Koerselssatser.SundhedsbidragSats[p] = 0.05;
    }
  }
  // A remaining deficit of the giver, all three variants alike.
  void Rest(int p, double rest) {
    // Equal variants let a test see whether they fall together. A test of the third variant alone
    // overwrites it after this call.
    a.RestPersonfradrag[p] = rest;
    a.RestPersonfradragII[p] = rest;
    a.RestPersonfradragIII[p] = rest;
  }
  // The receiver's bottom tax on a base of 100,000 personal income and top tax on capital income only.
  void Skatter(int p, double bund, double top) {
    a.Bundskat[p] = bund;
    a.BundskatGrundlag[p] = 100'000;
    a.PersonligIndkomstGrundlag[p] = 100'000;
    a.Topskat[p] = top;
    a.TopskatReduceretSats[p] = top;
    a.TopskatGrundlagIAlt[p] = 10'000;
  }
  // Runs last in a test's setup: the transfer works on what the fields hold at that moment.
  void Koer() { OverfoerRestPersonfradrag(b, 2014); }

  Beregning b;
  // A reference into b, so what a test writes here is what the transfer reads through b. It is
  // declared after b because members are initialized in order of declaration.
  BeregnArbejdsRec& a = b.Arbejd;
};

// The bottom tax is used before the top tax: it goes from 2,000 to 0, and the remaining 1,000 of
// the deficit's value brings the top tax from 1,500 to 500.
TEST_F(OverfoerRest, TheSpousesTaxesTakeAtMostTheDeficitsValue) {
  // 10,000 at 0.30 is worth 3,000: 2,000 of bottom tax and 1,000 of top tax.
  Rest(1, 10'000);
  Skatter(2, 2'000, 1'500);
  Koer();
  EXPECT_NEAR(a.Bundskat[2], 0, Taet);
  EXPECT_NEAR(a.Topskat[2], 500, Taet);
  EXPECT_NEAR(a.RestPersonfradrag[1], 0, Taet);
  EXPECT_NEAR(a.RestPersonfradragII[1], 0, Taet);
  EXPECT_NEAR(a.RestPersonfradragIII[1], 0, Taet);
  // The deficit used shows in the giver's taxable income again.
  EXPECT_NEAR(a.SkattepligtigIndkomstHel[1], -10'000, Taet);
  EXPECT_NEAR(a.ModtagetRestfradrag[2], 10'000, Taet);
  // The third variant fell along with the first, so nothing of it was left to move on its own.
  EXPECT_EQ(a.ModtagetRestfradragIII[2], 0);
}

// The receiver's 600 of tax is the limit here, not the deficit: 600 / 0.30 = 2,000 moves and
// 10,000 - 2,000 = 8,000 stays. Giver's remainder and receiver's amount add up to the 10,000.
TEST_F(OverfoerRest, WhatTheTaxesCannotTakeStaysWithTheGiver) {
  Rest(1, 10'000);
  Skatter(2, 600, 0);
  Koer();
  EXPECT_NEAR(a.Bundskat[2], 0, Taet);
  EXPECT_NEAR(a.RestPersonfradrag[1], 8'000, Taet);
  EXPECT_NEAR(a.ModtagetRestfradrag[2], 2'000, Taet);
}

// Field 2085 equals the whole base of 100,000, so the share of the bottom tax that must be kept is
// all of it. The top tax is then next in line: 1,500 / 0.30 = 5,000 of deficit is used.
TEST_F(OverfoerRest, ABottomTaxWhollyOnField2085IsKept) {
  Rest(1, 10'000);
  Skatter(2, 2'000, 1'500);
  b.PersonGrundlag.Felt2085[2] = 100'000;
  Koer();
  EXPECT_EQ(a.Bundskat[2], 2'000);
  EXPECT_NEAR(a.Topskat[2], 0, Taet);
  EXPECT_NEAR(a.RestPersonfradrag[1], 5'000, Taet);
}

TEST_F(OverfoerRest, TheSpousesHighRateShareTaxIsRecordedAsCover) {
  Rest(1, 10'000);
  Skatter(2, 1'000, 0);
  a.AktieskatHoejEfterDeling[2] = 1'000;
  Koer();
  // 1,000 of bottom tax takes 3,333.33; the share tax covers 1,000 more, 3,333.33 of deficit.
  EXPECT_NEAR(a.AktieskatDaekningAegtefaelleVaerdi[2], 1'000, Taet);
  EXPECT_NEAR(a.AktieskatDaekningAegtefaelle[2], 3'333.333333, 1e-5);
  // The share tax itself is not lowered; the cover stands in its own two fields, and the deficit
  // it uses is left out of ModtagetRestfradrag. The giver still loses both parts: 10,000 - 2 x
  // 3,333.33.
  EXPECT_EQ(a.AktieskatHoejEfterDeling[2], 1'000);
  EXPECT_NEAR(a.RestPersonfradrag[1], 3'333.333333, 1e-5);
  EXPECT_NEAR(a.ModtagetRestfradrag[2], 3'333.333333, 1e-5);
}

// With the first two variants at 0, the third moves by itself: 5,000 x 0.30 = 1,500 comes off the
// bottom tax of 4,000. The amount is recorded in ModtagetRestfradragIII and must not show in
// ModtagetRestfradrag.
TEST_F(OverfoerRest, TheThirdVariantMovesInTheRoomThatIsLeft) {
  Rest(1, 0);
  a.RestPersonfradragIII[1] = 5'000;
  Skatter(2, 4'000, 0);
  Koer();
  EXPECT_NEAR(a.Bundskat[2], 2'500, Taet);
  EXPECT_NEAR(a.RestPersonfradragIII[1], 0, Taet);
  EXPECT_EQ(a.RestPersonfradrag[1], 0);
  EXPECT_NEAR(a.ModtagetRestfradragIII[2], 5'000, Taet);
  EXPECT_EQ(a.ModtagetRestfradrag[2], 0);
}

// The cap of 2,000 is worth 600, so the bottom tax ends at 3,400, and the cap is used up to 0. The
// third variant still has 8,000 and the receiver still has room for it, which is what shows that
// the second pass is closed to this giver.
TEST_F(OverfoerRest, AResearcherGivesAtMostDerivedSum222AndNothingInTheSecondPass) {
  b.Param.Forskerordning[1] = 2;
  b.Summer.Saet(sum::ForskerAndelKopi, 1, 1, 2'000);
  Rest(1, 10'000);
  Skatter(2, 4'000, 0);
  Koer();
  EXPECT_NEAR(a.Bundskat[2], 3'400, Taet);
  EXPECT_NEAR(a.RestPersonfradrag[1], 8'000, Taet);
  EXPECT_NEAR(a.RestPersonfradragIII[1], 8'000, Taet);
  EXPECT_NEAR(b.Summer(sum::ForskerAndelKopi, 1, 1), 0, Taet);
  EXPECT_EQ(a.ModtagetRestfradragIII[2], 0);
}

// Person 2 gives to himself as well as receiving from person 1: 5,000 + 5,000 is worth 3,000 of
// the 4,000 bottom tax. Both amounts are recorded with the survivor, none with person 1.
TEST_F(OverfoerRest, TheSurvivorOfAnUndividedEstateReceivesBothDeficits) {
  b.Param.UskiftetBo = 1;
  b.Param.EfterlevendePerson = 2;
  Rest(1, 5'000);
  Rest(2, 5'000);
  Skatter(2, 4'000, 0);
  Koer();
  EXPECT_NEAR(a.Bundskat[2], 1'000, Taet);
  EXPECT_NEAR(a.RestPersonfradrag[1], 0, Taet);
  EXPECT_NEAR(a.RestPersonfradrag[2], 0, Taet);
  EXPECT_NEAR(a.ModtagetRestfradrag[2], 10'000, Taet);
  EXPECT_EQ(a.ModtagetRestfradrag[1], 0);
}

// At a rate of 0 a deficit has no tax value, and no tax could be converted back into deficit. The
// fields must stay untouched, hence the exact comparisons.
TEST_F(OverfoerRest, AReceiverRateOfZeroMovesNothing) {
  b.Koerselssatser.KommuneSkatSats[2] = 0;
  b.Koerselssatser.SundhedsbidragSats[2] = 0;
  Rest(1, 10'000);
  Skatter(2, 2'000, 1'500);
  Koer();
  EXPECT_EQ(a.Bundskat[2], 2'000);
  EXPECT_EQ(a.Topskat[2], 1'500);
  EXPECT_EQ(a.RestPersonfradrag[1], 10'000);
}

class NegativSkatAegtefaelle : public testing::Test {
 protected:
  // The person's totals as the set-off of negative taxes left them.
  void Totaler(int p, double personlig, double skattepligtig) {
    // The grand total is formed from the two groups, so the three totals a test starts from agree
    // with one another.
    a.SkatPersonligIndkIAlt[p] = personlig;
    a.SkatSkattepligtigIndkIAlt[p] = skattepligtig;
    a.SkatIAlt[p] = personlig + skattepligtig;
  }
  // A person whose only tax is a bottom tax on 100,000 of personal income.
  void KunBundskat(int p, double bundskat) {
    a.Bundskat[p] = bundskat;
    a.BundskatGrundlag[p] = 100'000;
    Totaler(p, bundskat, 0);
  }
  Beregning b;
  BeregnArbejdsRec& a = b.Arbejd;
};

// The need is 1,700 + 300 = 2,000, which leaves 3,000 of the spouse's 5,000. The person's own
// taxes are cleared along with the totals, so the same negative amount cannot be set off twice.
TEST_F(NegativSkatAegtefaelle, TheSpousesBottomTaxCoversANegativeTotal) {
  a.Kommuneskat[1] = -1'700;
  a.Sundhedsbidrag[1] = -300;
  Totaler(1, 0, -2'000);
  KunBundskat(2, 5'000);
  ModregnNegativSkatAegtefaelle(b, 2014);
  EXPECT_EQ(a.Bundskat[2], 3'000);
  EXPECT_EQ(a.Kommuneskat[1], 0);
  EXPECT_EQ(a.Sundhedsbidrag[1], 0);
  EXPECT_EQ(a.SkatIAlt[1], 0);
  EXPECT_EQ(a.SkatSkattepligtigIndkIAlt[1], 0);
  // The spouse's totals are not formed again here.
  EXPECT_EQ(a.SkatIAlt[2], 5'000);
}

// The total is -3,000 + 1,000 = -2,000, yet the spouse's bottom tax is not used, because the
// taxable income group is above 0. The person's taxes are set to 0 all the same, the positive
// municipal tax included.
TEST_F(NegativSkatAegtefaelle, APositiveTaxableIncomeGroupMovesNothingButIsCleared) {
  a.Bundskat[1] = -3'000;
  a.Kommuneskat[1] = 1'000;
  Totaler(1, -3'000, 1'000);
  KunBundskat(2, 5'000);
  ModregnNegativSkatAegtefaelle(b, 2014);
  EXPECT_EQ(a.Bundskat[2], 5'000);
  EXPECT_EQ(a.Bundskat[1], 0);
  EXPECT_EQ(a.Kommuneskat[1], 0);
  EXPECT_EQ(a.SkatPersonligIndkIAlt[1], 0);
}

// The 2,000 needed shows the order: the equalization tax gives its 500 first, then the top tax
// 1,500 of its free 2,400. Taking the top tax first would have left the 500 standing.
TEST_F(NegativSkatAegtefaelle, TaxesOnDerivedSums20And21StayWithTheSpouse) {
  a.Kommuneskat[1] = -2'000;
  Totaler(1, 0, -2'000);
  // The spouse's bottom tax lies wholly on derived sum 20; the equalization tax gives 500 and the top
  // tax the rest, of the 2,400 that is not on derived sums 20 and 21 (3,000 x 100,000 / 500,000 is).
  b.PersonGrundlag.Sum20[2] = 100'000;
  a.Bundskat[2] = 6'830;
  a.BundskatGrundlag[2] = 100'000;
  a.Udligningsskat[2] = 500;
  a.UdligningGrundlag[2] = 10'000;
  a.Topskat[2] = 3'000;
  a.TopskatGrundlagIAlt[2] = 500'000;
  Totaler(2, 10'330, 0);
  ModregnNegativSkatAegtefaelle(b, 2014);
  EXPECT_NEAR(a.Bundskat[2], 6'830, Taet);
  EXPECT_NEAR(a.Udligningsskat[2], 0, Taet);
  EXPECT_NEAR(a.Topskat[2], 1'500, Taet);
}

// Half of the equalization base, 5,000 of 10,000, lies on the derived sum, so half of the 600 is
// kept. Just 300 of the 2,000 needed is found.
TEST_F(NegativSkatAegtefaelle, AStateTaxPartOnDerivedSum231StaysWithTheSpouse) {
  a.Kommuneskat[1] = -2'000;
  Totaler(1, 0, -2'000);
  a.Udligningsskat[2] = 600;
  a.UdligningGrundlag[2] = 10'000;
  b.Summer.Saet(sum::Sum231, 2, 2, 5'000);
  Totaler(2, 600, 0);
  ModregnNegativSkatAegtefaelle(b, 2014);
  EXPECT_NEAR(a.Udligningsskat[2], 300, Taet);
}

// The sign of the total decides, not that of a single tax: 4,000 - 1,000 is above 0, so even the
// negative municipal tax stays as it was.
TEST_F(NegativSkatAegtefaelle, APositiveTotalIsLeftAlone) {
  a.Bundskat[1] = 4'000;
  a.Kommuneskat[1] = -1'000;
  Totaler(1, 4'000, -1'000);
  KunBundskat(2, 5'000);
  ModregnNegativSkatAegtefaelle(b, 2014);
  EXPECT_EQ(a.Bundskat[1], 4'000);
  EXPECT_EQ(a.Kommuneskat[1], -1'000);
  EXPECT_EQ(a.Bundskat[2], 5'000);
}

}  // namespace
}  // namespace quarel::tax_calc
