/*
 * Checks how field objects, which hold their values scrambled, are turned into the plain blocks
 * and words of the tax record and back. The flag passed to each conversion decides whether values
 * are unscrambled on the way out and scrambled on the way in, or moved as they are. Amounts travel
 * through 48-byte blocks of four doubles and four words; small values for two persons are packed
 * into one 16-bit word.
 */
#include "customer_data/felt_blok.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "customer_data/sind_obj.h"
#include "customer_data/skat_rec.h"
#include "skat_test_util.h"

namespace quarel::customer_data {
namespace {

using namespace testutil;

TEST(FeltBlok, AnAmountFieldFillsAWholeBlock) {
  TSIndObj ind;
  TSDoubFeltObj& felt = *ind.FindFeltAs<TSDoubFeltObj>("0200");  // four scrambled zeros
  Blok48 blok;
  // The filler makes an unwritten byte visible: the result must be zero throughout, words
  // included.
  blok.fill(0xEE);
  FeltTilSkattePostBlok(felt, true, BeloebBlok(blok));
  EXPECT_EQ(blok, Blok48{});

  felt.GetSpcFelt(1, 2).SetTotal(HeldBeloeb(250.0));
  felt.GetSpcFelt(2, 1).SetTotal(HeldBeloeb(-7.5));
  blok.fill(0xEE);
  FeltTilSkattePostBlok(felt, true, BeloebBlok(blok));
  const ConstBeloebBlok b(blok);
  EXPECT_EQ(b.Beloeb(1, 1), 0.0);
  EXPECT_EQ(b.Beloeb(1, 2), 250.0);
  EXPECT_EQ(b.Beloeb(2, 1), -7.5);
  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 2; ++k) EXPECT_EQ(b.Ord(p, k), 0u);

  // Without the flag the held bytes pass as they are.
  FeltTilSkattePostBlok(felt, false, BeloebBlok(blok));
  // The comparison is on bits because a scrambled amount need not be an ordinary number, and a NaN
  // would not even equal itself.
  EXPECT_EQ(BitsAf(b.Beloeb(2, 1)), BitsAf(HeldBeloeb(-7.5)));
  EXPECT_EQ(BitsAf(b.Beloeb(2, 2)), BitsAf(HeldBeloeb(0.0)));
}

TEST(FeltBlok, ABlockThroughAFieldAndBackKeepsTheAmountsButNotTheWords) {
  auto rec = std::make_unique<SkatRecType>();
  // The block is a view into the record, so what is written through it changes rec itself.
  BeloebBlok blok = rec->FeltBlok("2088");
  blok.SetBeloeb(1, 1, 12.25);
  blok.SetBeloeb(1, 2, 24.5);
  blok.SetBeloeb(2, 1, -1.0);
  blok.SetBeloeb(2, 2, 1e300);
  // This marking lies in the words of block 2088, so the trip through the field, which carries
  // amounts only, leaves it at 0.
  rec->Set<std::uint32_t>(SkatRecType::kUdlandMarkering, 1);

  TSDoubFeltObj felt;
  SkattePostBlokTilFelt(blok, felt, true);
  EXPECT_EQ(BitsAf(felt.GetSpcFelt(1, 1).GetTotal()), BitsAf(HeldBeloeb(12.25)));
  EXPECT_EQ(BitsAf(felt.GetSpcFelt(2, 2).GetTotal()), BitsAf(HeldBeloeb(1e300)));
  FeltTilSkattePostBlok(felt, true, blok);
  EXPECT_EQ(blok.Beloeb(1, 1), 12.25);
  EXPECT_EQ(blok.Beloeb(1, 2), 24.5);
  EXPECT_EQ(blok.Beloeb(2, 1), -1.0);
  EXPECT_EQ(blok.Beloeb(2, 2), 1e300);
  EXPECT_EQ(rec->Get<std::uint32_t>(SkatRecType::kUdlandMarkering), 0u);

  // Without scrambling the cells are taken as they are.
  SkattePostBlokTilFelt(blok, felt, false);
  EXPECT_EQ(felt.GetSpcFelt(2, 1).GetTotal(), -1.0);
}

TEST(FeltBlok, SmallValuesPackedIntoOneWord) {
  TSBoolFeltObj ja;
  ja.SetValue(1, 0);  // held yes
  ja.SetValue(2, 1);  // held no
  // Person 1 is the low byte and person 2 the high byte. Unscrambling turns the held 0 and 1 into
  // 1 and 0, giving 0x0001; unconverted they give 0x0100.
  EXPECT_EQ(BoolFeltBits(ja, true), 0x0001);
  EXPECT_EQ(BoolFeltBits(ja, false), 0x0100);

  TSToggFeltObj togg;
  togg.SetValue(1, 253);
  togg.SetValue(2, 255);
  // Each byte is unscrambled as 255 less the held value: 253 becomes 2 and 255 becomes 0.
  EXPECT_EQ(ToggFeltBits(togg, true), 0x0002);
  EXPECT_EQ(ToggFeltBits(togg, false), 0xFFFD);

  TSByteFeltObj tal;
  tal.SetValue(1, 248);
  tal.SetValue(2, 0);
  // The same rule gives 255 - 248 = 7 in the low byte and 255 - 0 = 0xFF in the high byte.
  EXPECT_EQ(ByteFeltBytes(tal, true), 0xFF07);
  EXPECT_EQ(ByteFeltBytes(tal, false), 0x00F8);
}

}  // namespace
}  // namespace quarel::customer_data
