/*
 * Checks a record of derived sums that is a view over 11,904 bytes owned by someone else: 248
 * groups of 48 bytes. A group holds four cells of 12 bytes, two persons by two columns, and a cell
 * is an 8-byte amount followed by a 4-byte word. The tests write through the view and read the raw
 * bytes, and the other way round, because other code shares the layout.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "base/exceptions.h"
#include "tax_calc/core/sums_record.h"

namespace quarel::tax_calc {
namespace {

// Copies the bytes out, since cells 12 bytes apart do not all lie on an 8-byte boundary and a
// double must not be read there directly.
double DoubleVed(const std::array<std::uint8_t, SummerRec::Bytes>& b, std::size_t offset) {
  double v;
  std::memcpy(&v, b.data() + offset, sizeof v);
  return v;
}

TEST(SummerRec, AViewOverTheSharedArea) {
  std::array<std::uint8_t, SummerRec::Bytes> omraade{};
  SummerRec s(omraade);
  EXPECT_EQ(SummerRec::Bytes, 11'904u);

  // Cell (group, person, column) lies where the flat record's amount blocks put it; the offsets that
  // the customer export reads for person 1, person 2 being 24 bytes further.
  const struct {
    int gruppe;
    std::size_t offset;
  } celler[] = {{sum::Felt509, 4'464}, {113, 5'424}, {119, 5'712}, {120, 5'760}, {138, 6'624}, {240, 11'520},
                {245, 11'760}};
  for (const auto& c : celler) {
    EXPECT_EQ(SummerRec::Offset(c.gruppe, 1, 1), c.offset);
    // The group number plus 0.25 is exact in binary and different for each group, so a value found
    // in the wrong place is recognized.
    s.Saet(c.gruppe, 2, 1, c.gruppe + 0.25);
    EXPECT_EQ(DoubleVed(omraade, c.offset + 24), c.gruppe + 0.25);
  }
  // The offset is group x 48 + (person - 1) x 24 + (column - 1) x 12: 24 + 12 = 36 here, and 247 x
  // 48 + 36 = 11,892 for the last cell.
  EXPECT_EQ(SummerRec::Offset(0, 2, 2), 36u);
  EXPECT_EQ(SummerRec::Offset(247, 2, 2), 11'904u - 12);

  // Written by the other side, read here; the word after the amount is separate.
  const double beloeb = -1'234.5;
  std::memcpy(omraade.data() + SummerRec::Offset(sum::AMBidrag, 1, 2), &beloeb, sizeof beloeb);
  // The word is stored with its lowest byte first: 0x01 in its first byte and 0x80 in its last
  // read as 0x80000001.
  omraade[SummerRec::Offset(sum::AMBidrag, 1, 2) + 8] = 0x01;
  omraade[SummerRec::Offset(sum::AMBidrag, 1, 2) + 11] = 0x80;
  EXPECT_EQ(s(sum::AMBidrag, 1, 2), -1'234.5);
  EXPECT_EQ(s.Ord(sum::AMBidrag, 1, 2), 0x8000'0001u);
  s.LaegTil(sum::AMBidrag, 1, 2, 34.5);
  EXPECT_EQ(s(sum::AMBidrag, 1, 2), -1'200);
  EXPECT_EQ(s.Ord(sum::AMBidrag, 1, 2), 0x8000'0001u);
  s.SaetOrd(sum::AMBidrag, 2, 1, 7);
  EXPECT_EQ(omraade[SummerRec::Offset(sum::AMBidrag, 2, 1) + 8], 7);

  // The 48 bytes of a group for the amount-block routines.
  EXPECT_EQ(s.Gruppe(sum::AMBidrag).Bytes().data(), omraade.data() + 24 * 48);
  // Groups run from 0 to 247, persons and columns from 1 to 2. Outside these a cell would lie in
  // another one's bytes or beyond the area, so access throws.
  EXPECT_THROW(s.Gruppe(248), base::Exception);
  EXPECT_THROW(s.Gruppe(-1), base::Exception);
  EXPECT_THROW(s(0, 3, 1), base::Exception);
  EXPECT_THROW(s.Saet(0, 1, 0, 1.0), base::Exception);

  s.NulstilCelle(sum::AMBidrag, 1, 2);
  EXPECT_EQ(s(sum::AMBidrag, 1, 2), 0);
  EXPECT_EQ(s.Ord(sum::AMBidrag, 1, 2), 0u);
  // The neighbouring groups are untouched: 93.25 is what the loop above stored in group 93.
  EXPECT_EQ(s(sum::Felt509, 2, 1), 93.25);
  s.NulstilGruppe(sum::Felt509);
  EXPECT_EQ(s(sum::Felt509, 2, 1), 0);
  s.Nulstil();
  EXPECT_EQ(omraade, (std::array<std::uint8_t, SummerRec::Bytes>{}));
}

// A group's number fixes its place in the shared bytes, so changing one would move its amounts
// away from where others read them. Several names may stand for one number, as Sum000 and
// VirkPersonligIndkomst do for 0, and digits in a name need not be the number: Felt509 is group
// 93.
TEST(SummerRec, GroupNamesAndNumbers) {
  const struct {
    int gruppe, nr;
  } tilfaelde[] = {
      {sum::Sum000, 0},
      {sum::Sum085, 85},
      {sum::Sum247, 247},
      {sum::VirkPersonligIndkomst, 0},
      {sum::Kapitalindkomst, 5},
      {sum::LigningsmaessigeFradrag, 7},
      {sum::VirkPersonligGrundlag, 16},
      {sum::AMGrundlag, 18},
      {sum::AMBidrag, 24},
      {sum::SkattepligtigIndkomstDelEfter454, 38},
      {sum::Felt576Rest, 43},
      {sum::AMBidrag280, 48},
      {sum::Felt509, 93},
      {sum::Kopi0289, 103},
      {sum::Felt465RestA, 111},
      {sum::LoftBeloebA, 130},
      {sum::AktieOverGraense, 132},
      {sum::LoftGrundlagB, 136},
      {sum::Kopi0424, 139},
      {sum::Kopi0227, 149},
      {sum::Kopi0203, 157},
      {sum::Fordelt467, 158},
      {sum::AktieindkomstIAlt, 161},
      {sum::Rest1EfterAegtefaelleTab890, 209},
      {sum::NytAktieTab, 215},
      {sum::ForskerAndel2Kopi, 227},
      {sum::Fradrag2546Til0258, 232},
      {sum::PensionsUdligningGrundlag, 235},
      {sum::SamlevendeFradrag, 238},
      {sum::LoftGrundlagC, 241},
      {sum::JubilaeumNetto, 247},
  };
  for (const auto& t : tilfaelde) EXPECT_EQ(t.gruppe, t.nr);
}

}  // namespace
}  // namespace quarel::tax_calc
