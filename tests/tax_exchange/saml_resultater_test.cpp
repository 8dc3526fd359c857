/*
 * Checks the flat results record that NyeResultater builds from a calculation, field by field at
 * fixed byte offsets. The tests set sums, person results or tax fields on a Beregning, directly or
 * by running BeregnSkat on an opened customer file, then convert it and read doubles back through
 * PersonFelt. One test also sends the record through GemSkPrBlok and finds it again in the raw
 * bytes of the file. Nothing is looked up by name, so a moved field has to be moved in the offsets
 * here as well.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "base/fixed_record.h"
#include "integration/program_miljoe.h"
#include "tax_calc/checks/business_scheme_checks.h"
#include "tax_calc/core/calc_driver.h"
#include "support/temp_dir.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/sums/celler.h"
#include "tax_exchange/skat_til_pr.h"

namespace quarel::tax_exchange {
namespace {

using quarel::testing::TempDir;

// The record is 21 leading bytes and then one block per person, at 21 and at 589, which leaves 568
// bytes or 71 doubles for person 1. Person 2's offset 24 is thus byte 613. The odd start leaves
// the doubles unaligned, so they are loaded from bytes and not through a double pointer. A person
// other than 1 reads the second block.
double PersonFelt(const SkatTilPRRec& r, int person, std::size_t offset) {
  return base::LoadLE<double>(r.data() + (person == 1 ? 21 : 589) + offset);
}

// The offsets of a person block that are filled; every other double stays 0.
constexpr std::size_t kUdfyldte[] = {0,   8,   16,  24,  32,  48,  56,  64,  72,  80,  88,  96,  104, 112, 120, 128, 136,
                                     224, 232, 240, 248, 256, 264, 272, 280, 288, 296, 304, 376, 384, 392, 400, 408};

TEST(SamlResultater, NewFileHoldsTheBlockByteForByte) {
  tax_calc::Beregning b;
  // Every filled field non-zero for both persons, so that a stray write into an empty field shows.
  for (int g : {96, 97, 105, 113, 114, 115, 116, 117, 118, 119, 120, 121, 130, 136, 216, 217, 238, 241})
    for (int p = 1; p <= 2; ++p) b.Summer.Saet(g, p, 1, 7);
  // Person results get 1 where the group sums got 7, so a value found in the record shows which
  // kind of source went into it and how many were added.
  for (int p = 1; p <= 2; ++p) {
    b.R3[p].BetaltSkat = 1;
    b.R3[p].Rest = 1;
    b.R3[p].AMBidragA = 1;
    b.R3[p].AMBidragB = 1;
    b.R3[p].AMBidragC = 1;
    b.R3[p].AMBidragC1 = 1;
    b.R3[p].AMBidragC2 = 1;
    b.R3[p].AMBidragC3 = 1;
    b.R3[p].AMBidragC4 = 1;
    b.R3[p].BetaltIAlt2 = 1;
    b.R3[p].AMRestIAlt = 1;
    b.R3[p].AMBeloebA = 1;
    b.R3[p].EjdSkat = 1;
    b.R3[p].BruttoSkatSmRest = 1;
    b.R3[p].RestOverSkat = 1;
  }
  TPrvdSkPrObj block;
  block.GetSkPr().SetResultater(NyeResultater(b));

  TempDir dir;
  const std::string file = dir.file("KUNDE.4D1");
  ASSERT_TRUE(GemSkPrBlok(file, block));
  ASSERT_TRUE(GemSkPrBlok(file, block));
  const std::string bytes = quarel::testing::readFileBytes(file);
  // The length 13 is given because the literal holds a zero byte, at which a plain C string would
  // end: four bytes and the nine letters of the name. The first two bytes are 12020 and the last
  // two 12010, low byte first, the block's number and that of the results record inside it.
  const std::string head = std::string("\xF4\x2E\x00\x09SKATTILPR", 13) + std::string(4, '\0') + "\xEA\x2E";
  const std::size_t at = bytes.find(head);
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(bytes.find(head, at + 1), std::string::npos) << "a second write leaves one block";
  // Without this bound the copy below could read past the end of a file that was cut short.
  ASSERT_GE(bytes.size(), at + head.size() + kSkatTilPRRecSize);
  SkatTilPRRec rec{};
  std::memcpy(rec.data(), bytes.data() + at + head.size(), rec.size());

  // The literal is split after \x04 because a hex escape takes every hex digit that follows and
  // would swallow the year. The year's length byte and four digits are padded with zeros to 13
  // bytes.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(rec.data()), 13), std::string("\x04" "2014", 5) + std::string(8, '\0'));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(rec.data()) + 13, 8), std::string("\x29\x5C\x8F\xC2\xF5\x28\x00\x40", 8));
  for (int p = 1; p <= 2; ++p) {
    // Walks the block one double at a time and demands 0 wherever the table has no entry, such as
    // offset 40; a value written eight bytes off into a gap is caught here.
    for (std::size_t off = 0; off < kSkatTilPRPersonBytes; off += 8) {
      const bool udfyldt = std::find(std::begin(kUdfyldte), std::end(kUdfyldte), off) != std::end(kUdfyldte);
      if (!udfyldt) {
        EXPECT_EQ(PersonFelt(rec, p, off), 0.0) << "person " << p << " offset " << off;
      }
    }
    // Groups 96 and 97 are added here, 7 + 7; the 35 at offset 48 is likewise five sums of 7.
    EXPECT_EQ(PersonFelt(rec, p, 24), 14);
    EXPECT_EQ(PersonFelt(rec, p, 48), 35);
    // 0945 and 1007 are not set and count as 0, so the 14 is what stands at offsets 104 and 112, 7
    // + 7.
    EXPECT_EQ(PersonFelt(rec, p, 120), 14) << "0945 + 104 + 112 - 1007";
    EXPECT_EQ(PersonFelt(rec, p, 408), 7);
    EXPECT_EQ(PersonFelt(rec, p, 392), 1);
  }
}

TEST(SamlResultater, TheContributionFieldsEachHoldTheirOwnItem) {
  tax_calc::Beregning b;
  for (int p = 1; p <= 2; ++p) {
    // Hundreds give the person and units the item, so a swap of either shows: 207 can only be
    // person 2's AMBidragC2. The order in the record is not that of the names; AMBidragC stands at
    // 240, before AMBidragA at 248.
    b.R3[p].AMBidragA = 100 * p + 1;
    b.R3[p].AMBidragB = 100 * p + 2;
    b.R3[p].AMBidragC = 100 * p + 3;
    b.R3[p].AMBidragC1 = 100 * p + 4;
    b.R3[p].AMRestIAlt = 100 * p + 5;
    b.R3[p].AMBeloebA = 100 * p + 6;
    b.R3[p].AMBidragC2 = 100 * p + 7;
    b.R3[p].AMBidragC3 = 100 * p + 8;
    b.R3[p].AMBidragC4 = 100 * p + 9;
  }
  const SkatTilPRRec rec = NyeResultater(b);
  for (int p = 1; p <= 2; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(PersonFelt(rec, p, 248), 100 * p + 1);
    EXPECT_EQ(PersonFelt(rec, p, 256), 100 * p + 2);
    EXPECT_EQ(PersonFelt(rec, p, 240), 100 * p + 3) << "the business group, which the accounting module shows";
    EXPECT_EQ(PersonFelt(rec, p, 400), 100 * p + 4) << "the business income's own part";
    EXPECT_EQ(PersonFelt(rec, p, 264), 100 * p + 5);
    EXPECT_EQ(PersonFelt(rec, p, 272), 100 * p + 6);
    EXPECT_EQ(PersonFelt(rec, p, 288), 100 * p + 7) << "the co-working spouse's part";
    EXPECT_EQ(PersonFelt(rec, p, 296), 100 * p + 8) << "the interest correction's part";
    EXPECT_EQ(PersonFelt(rec, p, 304), 100 * p + 9) << "the library fee's part";
  }
}

// A customer of the business scheme with an interest correction of 10.000 kr. and a library fee of 9.200 kr.
// after its contribution, calculated. The labour-market contribution of 8 % on the interest correction is
// 800 kr.; the fee's compensation for its contribution is 9.200 x 8 / 92 = 800 kr., which bears 8 % itself:
// 64 kr. Paid are the A-tax withheld, 30.000 kr., the compensation, 800 kr., and the green check with its
// supplement of a low income, 1.300 + 280 kr.: 32.380 kr.
class SamlResultaterAfBeregning : public integration::ProgramMiljoe {};

TEST_F(SamlResultaterAfBeregning, TheBusinessGroupsPartsAndWhatWasPaid) {
  SkrivKundefil("1234567.4D1", Enlig(), [](customer_data::TPrvdSkatKundeObj& k) { SaetBeloeb(k, "1131", 1, 30000); });
  Aabn("1234567.4D1");
  // The figures are set on the opened calculation, after the file is read and before BeregnSkat,
  // which has to run before NyeResultater finds any results.
  b().SkatRec.SetToggle("0184", 1, tax_calc::VSO);
  b().SkatRec.SetBeloeb("0280", 1, 1, 10000);
  b().SkatRec.SetBeloeb("0331", 1, 1, 9200);
  // The last message shown explains a failed calculation; the test for an empty list keeps back()
  // from being called on nothing.
  ASSERT_TRUE(tax_calc::BeregnSkat(b(), true)) << (ui.shown.empty() ? "" : ui.shown.back().text);
  const SkatTilPRRec rec = NyeResultater(b());
  EXPECT_EQ(PersonFelt(rec, 1, 288), 0) << "no co-working spouse";
  EXPECT_EQ(PersonFelt(rec, 1, 296), 800);
  EXPECT_EQ(PersonFelt(rec, 1, 304), 64);
  EXPECT_EQ(PersonFelt(rec, 1, 384), 32380);
  EXPECT_EQ(PersonFelt(rec, 2, 384), 0);
}

TEST(SamlResultater, RoundsHalvesAwayFromZeroAndKeepsTheFlatRecordFractions) {
  tax_calc::Beregning b;
  b.Summer.Saet(105, 1, 1, 0.5);
  b.Summer.Saet(105, 2, 1, -0.5);
  b.Summer.Saet(216, 1, 1, 2.5);
  b.R3[1].BetaltSkat = 10.5;
  b.R3[2].BetaltSkat = -10.5;
  b.SkatRec.SetBeloeb(tax_calc::SkatFelt("0945"), 1, 1, 100.25);
  b.SkatRec.SetBeloeb(tax_calc::SkatFelt("1007"), 1, 1, 0.5);
  b.SkatRec.SetBeloeb(tax_calc::SkatFelt("0223"), 2, 1, 1.125);
  b.SkatRec.SetBeloeb(tax_calc::SkatFelt("0320"), 2, 1, 2.25);
  const SkatTilPRRec rec = NyeResultater(b);
  // Rounding to even would give 0, 0, 10, -10 and 2 for these halves, so the five checks tell the
  // two ways apart.
  EXPECT_EQ(PersonFelt(rec, 1, 32), 1);
  EXPECT_EQ(PersonFelt(rec, 2, 32), -1);
  EXPECT_EQ(PersonFelt(rec, 1, 224), 11);
  EXPECT_EQ(PersonFelt(rec, 2, 224), -11);
  EXPECT_EQ(PersonFelt(rec, 1, 104), 3);
  // The sum takes the already rounded 3 and not 2.5, while the two amounts from the tax fields
  // keep their fractions: 100.25 + 3 - 0.5 = 102.75.
  EXPECT_EQ(PersonFelt(rec, 1, 120), 100.25 + 3 - 0.5);
  // 1.125 + 2.25 goes in unrounded. These fractions are exact in binary, so a comparison without
  // tolerance holds.
  EXPECT_EQ(PersonFelt(rec, 2, 128), 3.375);
}

TEST(SamlResultater, UndividedEstateGivesTheSurvivorBothPersonsSums) {
  tax_calc::Beregning b;
  b.Param.Doedsfald = 1;
  b.Param.UskiftetBo = 1;
  b.Param.AfdoedPerson = 1;
  b.Param.EfterlevendePerson = 2;
  b.Summer.Saet(105, 1, 1, 100.4);
  b.Summer.Saet(105, 2, 1, 200.6);
  b.Summer.Saet(96, 1, 1, 10);
  b.Summer.Saet(97, 2, 1, 5);
  b.R3[1].BetaltSkat = 1000;
  b.R3[2].BetaltSkat = 2000;
  const SkatTilPRRec rec = NyeResultater(b);
  // The sums move to the survivor and are cleared for the deceased: 100.4 + 200.6 = 301 at offset
  // 32, and 10 from person 1's group 96 with 5 from person 2's group 97 at offset 24.
  EXPECT_EQ(PersonFelt(rec, 1, 32), 0);
  EXPECT_EQ(PersonFelt(rec, 2, 32), 301);
  EXPECT_EQ(PersonFelt(rec, 1, 24), 0);
  EXPECT_EQ(PersonFelt(rec, 2, 24), 15);
  for (std::size_t off : {0, 8, 16}) EXPECT_EQ(PersonFelt(rec, 1, off), 0) << off;
  // The tax paid is not merged; each person keeps the amount from their own result.
  EXPECT_EQ(PersonFelt(rec, 1, 224), 1000);
  EXPECT_EQ(PersonFelt(rec, 2, 224), 2000);

  // Both persons deceased: nobody carries the estate.
  b.Param.AfdoedPerson = 3;
  // The value 3 stands for both persons and 0 for no survivor. The estate flags are still set from
  // above, so the sums are cleared for both and not handed back to each.
  b.Param.EfterlevendePerson = 0;
  const SkatTilPRRec ingen = NyeResultater(b);
  EXPECT_EQ(PersonFelt(ingen, 1, 32), 0);
  EXPECT_EQ(PersonFelt(ingen, 2, 32), 0);
}

}  // namespace
}  // namespace quarel::tax_exchange
