/*
 * Pins the byte layout of the tax record and the helpers that address it. A field code or block
 * number leads to an offset, typed setters write there, and raw reads at literal offsets check the
 * result without going through the same address arithmetic. Amount blocks start at 581, 48 bytes
 * each, followed from 31397 by the one- and two-byte values and then by longer texts. The later
 * tests cover conversion between block sizes, amount scrambling and the parsing of field codes.
 */
#include "customer_data/skat_rec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace quarel::customer_data {
namespace {

// Checked while compiling, so the lookup from code to block has to stay usable in constant
// expressions. A block number gives its offset as 581 + 48 * nr: 0344 is block 156, hence 581 +
// 7488 = 8069.
static_assert(SkatBlok("0200").nr == 0);
static_assert(SkatBlok("0344").nr == 156);
static_assert(SkatBlok("1119").nr == 326);

// Shifts the bits out from the lowest byte up, so the result is little-endian whatever the byte
// order of the host.
std::vector<std::uint8_t> LEBytes(double v) {
  std::uint64_t bits;
  std::memcpy(&bits, &v, 8);
  std::vector<std::uint8_t> out;
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
  return out;
}

std::vector<std::uint8_t> At(const SkatRecType& rec, std::size_t offset, std::size_t n) {
  auto r = rec.Range(offset, n);
  return {r.begin(), r.end()};
}

// A block holds four 12-byte cells, person 1 before person 2 and part 1 before part 2 within each.
// Person 2, part 2 therefore starts 24 + 12 = 36 bytes into the block: 581 + 36 = 617. The last
// cell of block 641 ends at 31396, one byte before the small values. Persons and parts count from
// 1.
TEST(SkatRec, SizeAndCellAddresses) {
  EXPECT_EQ(SkatRecType::kSize, 32727u);
  EXPECT_EQ(SkatRecType::CelleAdresse(Blok{0}, 2, 2), 617u);
  EXPECT_EQ(SkatRecType::CelleAdresse(Blok{641}, 1, 1), 31349u);
  EXPECT_EQ(SkatRecType::CelleAdresse(Blok{641}, 2, 2) + 11, 31396u);
  EXPECT_THROW(SkatRecType::CelleAdresse(Blok{642}, 1, 1), base::Exception);
  EXPECT_THROW(SkatRecType::CelleAdresse(Blok{0}, 3, 1), base::Exception);
  EXPECT_THROW(SkatRecType::CelleAdresse(Blok{0}, 1, 0), base::Exception);
}

TEST(SkatRec, AmountsLandAtTheirOffsetsAsLittleEndianDoubles) {
  auto rec = std::make_unique<SkatRecType>();
  // 1234.5 is 0x40934A0000000000.
  const std::vector<std::uint8_t> bytes1234_5 = {0x00, 0x00, 0x00, 0x00, 0x00, 0x4A, 0x93, 0x40};
  ASSERT_EQ(LEBytes(1234.5), bytes1234_5);

  rec->SetBeloeb("0344", 1, 1, 1234.5);
  EXPECT_EQ(At(*rec, 8069, 8), bytes1234_5);
  // The same setter takes a code as text, a FeltKode or a block number. Block 326 starts at 16229,
  // and 36 leads to its last cell.
  rec->SetBeloeb(FeltKode(1119), 2, 2, 1234.5);
  EXPECT_EQ(At(*rec, 16229 + 36, 8), bytes1234_5);
  rec->SetBeloeb(Blok{641}, 2, 2, -1.0);
  EXPECT_EQ(rec->Get<double>(31349 + 36), -1.0);
  EXPECT_EQ(rec->Get<std::uint8_t>(31397), 0);  // the small-value area starts untouched

  EXPECT_EQ(rec->Beloeb(SkatBlok("0344"), 1, 1), 1234.5);
  EXPECT_EQ(rec->Beloeb("1119", 2, 2), 1234.5);
  EXPECT_EQ(rec->Beloeb("1118", 2, 2), 0.0);
}

// Each cell is an 8-byte double followed by a 4-byte word. Setting one must leave the other alone;
// only clearing the cell resets both.
TEST(SkatRec, WordsBehindTheAmountsAreSeparate) {
  auto rec = std::make_unique<SkatRecType>();
  // Code 2088 has its block at 17237, so the word of its first cell lies at 17237 + 8 = 17245.
  rec->SetOrd(SkatBlok("2088"), 1, 1, 1);
  EXPECT_EQ(rec->Get<std::uint32_t>(SkatRecType::kUdlandMarkering), 1u);
  rec->SetBeloeb("2088", 1, 1, 99.0);
  EXPECT_EQ(rec->Ord(SkatBlok("2088"), 1, 1), 1u);

  // The block object works on the record's own bytes: clearing a cell through it shows up when rec
  // is read afterwards.
  auto blok = rec->FeltBlok("2088");
  blok.NulstilCelle(1, 1);
  EXPECT_EQ(rec->Beloeb("2088", 1, 1), 0.0);
  EXPECT_EQ(rec->Get<std::uint32_t>(17245), 0u);
}

// Samples the table from each kind of field, so a shifted row or a changed kind is reported with
// its code. Amounts and texts lie on 48-byte block starts, the other kinds from 31397 on.
TEST(SkatRec, CorrespondenceOfCodesAndOffsets) {
  struct Case {
    const char* kode;
    FeltArt art;
    std::uint16_t offset;
  };
  const Case cases[] = {
      {"0200", FeltArt::Beloeb, 581},    {"1202", FeltArt::Beloeb, 1109},  {"0344", FeltArt::Beloeb, 8069},
      {"1116", FeltArt::Beloeb, 16181},  {"1119", FeltArt::Beloeb, 16229}, {"1125", FeltArt::Beloeb, 16277},
      {"2088", FeltArt::Beloeb, 17237},  {"3004", FeltArt::Beloeb, 17285}, {"2821", FeltArt::Beloeb, 22421},
      {"4811", FeltArt::Beloeb, 24149},  {"0142", FeltArt::JaNej, 31397},  {"0155", FeltArt::JaNej, 31399},
      {"T201", FeltArt::JaNej, 31419},   {"T210", FeltArt::JaNej, 31425},  {"T638", FeltArt::JaNej, 31429},
      {"1782", FeltArt::JaNej, 31437},   {"0184", FeltArt::Toggle, 31481}, {"0782", FeltArt::Toggle, 31491},
      {"0340", FeltArt::Tal, 31513},     {"1960", FeltArt::Tal, 31519},    {"0366", FeltArt::Dato, 31541},
      {"9003", FeltArt::Tekst, 20453},   {"9043", FeltArt::Tekst, 22805},  {"9042", FeltArt::Beloeb, 22757},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kode);
    const auto felt = FindSkattePostFelt(FeltKode(c.kode));
    ASSERT_TRUE(felt.has_value());
    EXPECT_EQ(felt->art, c.art);
    EXPECT_EQ(felt->offset, c.offset);
  }
  // A plain number finds the same entry as its four-digit code, 344 standing for "0344". Numbers
  // outside 0 to 9999 give an empty result here, whereas constructing a FeltKode from them throws.
  EXPECT_EQ(FindSkattePostFelt(344)->offset, 8069);
  // Field objects without a place in the record, and no field at all.
  for (const char* kode : {"0302", "6204", "7204", "0230", "0020", "T211", "A201"})
    EXPECT_FALSE(FindSkattePostFelt(FeltKode(kode)).has_value()) << kode;
  EXPECT_FALSE(FindSkattePostFelt(-1).has_value());
  EXPECT_FALSE(FindSkattePostFelt(10000).has_value());
}

// Sorts the whole table by place: block fields are gathered per block, small values per start
// offset. A new table row changes the two counts and may take a block out of the free set below,
// so these expectations have to move together.
TEST(SkatRec, ExchangeTableCoversTheFieldAreaWithoutOverlap) {
  EXPECT_EQ(kSkattePostFelter.size(), 520u);
  EXPECT_EQ(std::count_if(kSkattePostFelter.begin(), kSkattePostFelter.end(),
                          [](const SkattePostFelt& f) { return f.art == FeltArt::Beloeb; }),
            484);
  // Owners are kept as a set of code texts, so a code listed twice with the same block still
  // counts as one owner, while two different codes on one block make the size 2.
  std::map<int, std::set<std::string>> blokEjere;
  std::set<std::uint16_t> smaaPladser;
  for (const SkattePostFelt& f : kSkattePostFelter) {
    if (f.art == FeltArt::Beloeb || f.art == FeltArt::Tekst) {
      // An assertion that ends the test, because a block number derived from an offset between two
      // block starts would mean nothing.
      ASSERT_EQ((f.offset - 581) % 48, 0) << f.kode.ToString();
      blokEjere[f.FeltBlok().nr].insert(f.kode.ToString());
    } else {
      EXPECT_TRUE(smaaPladser.insert(f.offset).second) << f.kode.ToString();
      EXPECT_GE(f.offset, 31397);
      EXPECT_LE(f.offset, 31541);
    }
  }
  // Only 1125 is exchanged twice, always with its own block.
  for (const auto& [blok, ejere] : blokEjere) EXPECT_EQ(ejere.size(), 1u) << "block " << blok;
  std::set<int> frie;
  for (int b = 0; b < 642; ++b)
    if (!blokEjere.count(b)) frie.insert(b);
  // Blocks without a field: four gaps, and everything after block 491, which is 4811 at 581 + 491
  // * 48 = 24149.
  std::set<int> forventet = {310, 381, 434, 435};
  for (int b = 492; b <= 641; ++b) forventet.insert(b);
  EXPECT_EQ(frie, forventet);
  // T210 takes 31425 and 31426, one byte per person, and T638 starts at 31429. The pair at 31427
  // between them belongs to no field.
  EXPECT_EQ(smaaPladser.count(31427), 0u);
}

// Person 2 follows person 1 directly: one byte on for yes/no, toggle and number fields, two bytes
// on for dates. The getters also check the kind of the field, so a code of another kind throws
// instead of reading a neighbour's bytes.
TEST(SkatRec, SmallValuesByCodeAndPerson) {
  auto rec = std::make_unique<SkatRecType>();
  rec->SetJaNej("T201", 2, 1);
  rec->SetToggle("0184", 2, 3);
  rec->SetTal("1948", 1, 7);
  // Dates are 16-bit little-endian day numbers. 41638 is 0xA2A6, stored as A6 A2 at 31541 + 2 =
  // 31543.
  rec->SetDato("0366", 2, 41638);  // 1 January 2014
  EXPECT_EQ(rec->Get<std::uint8_t>(31420), 1);
  EXPECT_EQ(rec->Get<std::uint8_t>(31482), 3);
  EXPECT_EQ(rec->Get<std::uint8_t>(31515), 7);
  EXPECT_EQ(At(*rec, 31543, 2), (std::vector<std::uint8_t>{0xA6, 0xA2}));
  EXPECT_EQ(rec->JaNej("T201", 2), 1);
  EXPECT_EQ(rec->Toggle("0184", 1), 0);
  EXPECT_EQ(rec->Dato("0366", 2), 41638);

  EXPECT_THROW(rec->Toggle("0142", 1), base::Exception);   // a yes/no field
  EXPECT_THROW(rec->Beloeb("0184", 1, 1), base::Exception);  // not an amount
  EXPECT_THROW(rec->JaNej("0302", 1), base::Exception);     // no place in the record
  EXPECT_THROW(rec->JaNej("0142", 0), base::Exception);
}

TEST(SkatRec, TextsAreShortStringsInWindows1252) {
  auto rec = std::make_unique<SkatRecType>();
  // Each person has 24 bytes in the block: a length byte and up to 23 characters. The cut is made
  // on the converted text, where Æ, ø and Å take one byte each: 6 characters up to the second
  // blank plus 17 digits make 23. Counted in UTF-8 the same text would be 26 bytes.
  rec->SetTekst("9013", 2, "Ærø Å 123456789012345678901234567890");
  EXPECT_EQ(rec->Get<std::uint8_t>(20645 + 24), 23);
  EXPECT_EQ(rec->Get<std::uint8_t>(20645 + 25), 0xC6);  // Æ
  EXPECT_EQ(rec->Tekst("9013", 2), "Ærø Å 12345678901234567");
  EXPECT_EQ(rec->Tekst("9013", 1), "");

  // The title has its length byte at 86 and room for 30 characters in 87 to 116; the comment's
  // length byte follows at 117.
  rec->SetTitel("Quarel:Rada2014 kundedata-fil");
  EXPECT_EQ(rec->Get<std::uint8_t>(86), 29);
  EXPECT_EQ(rec->Get<std::uint8_t>(87), 'Q');
  rec->SetKommentar(std::string(40, 'k'));
  EXPECT_EQ(rec->Kommentar(), std::string(33, 'k'));
  // A shorter text over a longer one: the length goes to 117, "kort" to 118 through 121, and 122
  // held a 'k' until now.
  rec->SetKommentar("kort");
  EXPECT_EQ(rec->Get<std::uint8_t>(117 + 5), 0);  // the rest of the slot is cleared
  // The last slot of the record: the length at 32723 and three characters up to 32726, the final
  // byte. Longer texts are cut, not refused.
  rec->SetGemtAf("ABCD");
  EXPECT_EQ(rec->Get<std::uint8_t>(32723), 3);
  EXPECT_EQ(rec->GemtAf(), "ABC");
  // Slots here are 41 bytes, a length and 40 characters, so person 2's fourth line starts three
  // slots after the first one at 32349.
  rec->SetTekst40(2, 4, "sidste");
  EXPECT_EQ(rec->Get<std::uint8_t>(32349 + 3 * 41), 6);
  rec->SetTekst69(2, 1, "x");
  EXPECT_EQ(rec->Get<std::uint8_t>(31905), 1);
  EXPECT_THROW(rec->Tekst69(1, 5), base::Exception);

  // A damaged length byte is taken as the capacity.
  rec->Set<std::uint8_t>(86, 200);
  EXPECT_EQ(rec->Titel().size(), 30u);
}

// The bound applies to the end of the access, not just its start. 32725 + 2 is exactly the size
// 32727 and passes, while each refused call would end at 32728, a single byte too far.
TEST(SkatRec, RawAccessStaysInsideTheRecord) {
  auto rec = std::make_unique<SkatRecType>();
  rec->Set<std::uint16_t>(32725, 0xBEEF);
  EXPECT_EQ(rec->Get<std::uint16_t>(32725), 0xBEEF);
  EXPECT_THROW(rec->Get<std::uint16_t>(32726), base::Exception);
  EXPECT_THROW(rec->Set<double>(32720, 1.0), base::Exception);
  EXPECT_THROW(rec->Range(32000, 728), base::Exception);
}

// The 32-byte form holds the four doubles alone; the 48-byte form adds a word after each. Widening
// moves the fourth double from byte 24 to byte 36.
TEST(BeloebBlok, WideningAndNarrowingKeepTheFourDoubles) {
  Blok32 smal;
  // Gives 32 different non-zero bytes, 1 up to 218, so a misplaced or skipped double cannot go
  // unnoticed.
  for (std::size_t i = 0; i < smal.size(); ++i) smal[i] = static_cast<std::uint8_t>(i * 7 + 1);
  Blok48 bred;
  // Filled with ones beforehand, so the words read as 0 only if widening really writes them.
  bred.fill(0xFF);
  Blok32TilBlok48(smal, bred);
  const BeloebBlok b(bred);
  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 2; ++k) EXPECT_EQ(b.Ord(p, k), 0u);
  EXPECT_EQ(std::memcmp(&bred[36], &smal[24], 8), 0);  // person 2, part 2
  Blok32 tilbage{};
  Blok48TilBlok32(bred, tilbage);
  EXPECT_EQ(tilbage, smal);
}

TEST(BeloebBlok, AreasOfConsecutiveBlocks) {
  std::vector<std::uint8_t> omraade(3 * 48);
  // Block indexes count from 0, unlike persons and parts. Index 2 is the last of three, and person
  // 2, part 1 lies at 2 * 48 + 24 = 120.
  BlokIOmraade(omraade, 2).SetBeloeb(2, 1, 5.0);
  double v;
  std::memcpy(&v, &omraade[2 * 48 + 24], 8);
  EXPECT_EQ(v, 5.0);
  EXPECT_THROW(BlokIOmraade(omraade, 3), base::Exception);
}

TEST(XorDouble, ScramblesEveryByteAndUndoesItself) {
  // Zero has no bits set, so its scrambled form shows the scramble byte itself in all eight
  // places. That byte must not be 0, or amounts would pass through unchanged.
  const double zero = XorDouble(0.0);
  std::uint8_t bytes[8];
  std::memcpy(bytes, &zero, 8);
  for (std::uint8_t b : bytes) EXPECT_EQ(b, kBeloebScrambleByte);
  EXPECT_NE(kBeloebScrambleByte, 0);

  for (double x : {0.0, -0.0, 1234.5, -1e300, std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::denorm_min()}) {
    // Compared as bytes, since NaN never equals itself and -0.0 equals 0.0, so == would fail on
    // the one and miss a lost sign on the other.
    const double back = XorDouble(XorDouble(x));
    EXPECT_EQ(std::memcmp(&back, &x, 8), 0) << x;
  }
}

TEST(FeltKode, TextsAndNumbers) {
  EXPECT_EQ(FeltKode(200).Tekst(), "0200");
  EXPECT_EQ(FeltKode("1201").Nummer(), 1201);
  // A code with a letter has no number, yet its digits can still be asked for. Code that needs a
  // number must handle the empty result.
  EXPECT_EQ(FeltKode("T201").Nummer(), std::nullopt);
  EXPECT_EQ(FeltKode("T201").Digits(), 201);
  EXPECT_EQ(FeltKode(0).Tekst(), "0000");
  EXPECT_EQ(FeltKode(9999).Tekst(), "9999");
  // Covers a wrong length, a lower-case prefix, a letter among the digits, empty text and an inner
  // blank. The constructor throws on the same texts for which Parse returns nothing.
  for (const char* bad : {"200", "02000", "t201", "02A0", "", "0 20"}) {
    EXPECT_THROW(FeltKode{std::string_view(bad)}, base::Exception) << bad;
    EXPECT_FALSE(FeltKode::Parse(bad).has_value()) << bad;
  }
  EXPECT_THROW(FeltKode(10000), base::Exception);
  EXPECT_THROW(FeltKode(-1), base::Exception);
}

}  // namespace
}  // namespace quarel::customer_data
