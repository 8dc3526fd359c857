/*
 * Builds account-text files byte by byte in a temporary folder and checks which texts the reader
 * finds, which files it refuses and how a failure reaches the caller. Small helpers compose the
 * file image, and one lookup helper wraps the read. A KtRec built directly throws on a damaged
 * file, while one from KtRec::ForVirk returns false and keeps the message in Fejl(). A lookup
 * needs an opened reader; before opening or after closing it yields no text. The last two tests
 * run the separate writer program and compare its output with the same image, so reader and writer
 * are held to one layout.
 */
#include "base/konto_tekster.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/process.h"
#include "support/temp_dir.h"

namespace quarel::base {
namespace {

using testing::TempDir;
using testing::readFileBytes;
using testing::writeFileBytes;

// Low byte first whatever the host's byte order: 411 is 0x019B and gives 9B 01, and -1 gives FF
// FF. The braces build the string from two characters, so zero bytes are kept.
std::string le16(int v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }
// Low word before high word, so offset 256 becomes 00 01 00 00.
std::string le32(std::uint32_t v) { return le16(static_cast<int>(v & 0xFFFF)) + le16(static_cast<int>(v >> 16)); }

// A 256-byte text record: the length byte and the Windows-1252 bytes.
std::string post(const std::string& cp1252) {
  // The text may be at most 255 bytes. A longer one would not fit the length byte and would make
  // the replace below grow the record past 256, which shifts the records after it.
  std::string p(256, '\0');
  p[0] = static_cast<char>(cp1252.size());
  p.replace(1, cp1252.size(), cp1252);
  return p;
}

// An account-text file from (number, offset) index entries over the given records; n is the count written
// at the end.
std::string fil(const std::vector<std::string>& poster, const std::vector<std::pair<int, std::uint32_t>>& indeks,
                int n) {
  // The file is the records, then the index, then the count. n is passed apart from the entries so
  // that a test can write a count that disagrees with them.
  std::string f;
  for (const auto& p : poster) f += p;
  // An entry takes 2 + 4 = 6 bytes, so a text costs 256 + 6 = 262 bytes in the file.
  for (const auto& [nr, off] : indeks) f += le16(nr) + le32(off);
  return f + le16(n);
}

// Texts 5 "Alfa", 411 "Ejendomsværdiskat" (æ as E6) and 900 "": 3 x 262 + 2 = 788 bytes.
std::string treTekster() {
  // Offsets count from the start of the file, so record i starts at 256 * i. The escape \xE6 ends
  // before the r, which is no hex digit.
  return fil({post("Alfa"), post("Ejendomsv\xE6rdiskat"), post("")}, {{5, 0}, {411, 256}, {900, 512}}, 3);
}

// t starts as "x" so that an empty result shows the lookup cleared it, not that it was left alone.
std::string laes(KtRec& kt, int nr, bool* fundet = nullptr) {
  std::string t = "x";
  const bool f = LaesKontoTekst(kt, nr, t);
  if (fundet) *fundet = f;
  return t;
}

TEST(KontoTekster, FindsTheTextsOfTheIndexAndNoOthers) {
  TempDir d;
  const std::string bytes = treTekster();
  ASSERT_EQ(bytes.size(), 788u);
  writeFileBytes(d.file("t.kto"), bytes);
  KtRec kt(d.file("t.kto"));
  ASSERT_TRUE(AabnKontoTekstFil(kt));
  EXPECT_TRUE(kt.Aaben());
  EXPECT_EQ(kt.Antal(), 3);
  EXPECT_EQ(laes(kt, 5), "Alfa");
  EXPECT_EQ(laes(kt, 411), "Ejendomsværdiskat");
  // 900 stands in the index but counts as not found. 6 and 412 fall in the gaps between the
  // numbers, 4 and 901 lie just outside the range, and -5 is negative. fundet starts as true, so
  // the check below proves that the call set it.
  for (const int nr : {900, 6, 412, 4, 901, -5}) {
    bool fundet = true;
    EXPECT_EQ(laes(kt, nr, &fundet), "") << nr;
    EXPECT_FALSE(fundet) << nr;
  }
  LukKontoTekstFil(kt);
  EXPECT_FALSE(kt.Aaben());
  EXPECT_EQ(laes(kt, 5), "");
}

// Two zero bytes are a count of 0 with no records and no index, the smallest file that keeps to
// the layout: 0 x 262 + 2 = 2.
TEST(KontoTekster, AnEmptyFileOfTwoZeroBytesOpensAndFindsNothing) {
  TempDir d;
  writeFileBytes(d.file("tom.kto"), std::string(2, '\0'));
  KtRec kt(d.file("tom.kto"));
  ASSERT_TRUE(AabnKontoTekstFil(kt));
  EXPECT_EQ(laes(kt, 1), "");
}

TEST(KontoTekster, AMissingFileIsNotOpenedAndIsNoError) {
  TempDir d;
  KtRec kt(d.file("findes_ikke.kto"));
  // A missing file differs from a damaged one: the default reader returns false here instead of
  // throwing, and no message is kept.
  EXPECT_FALSE(AabnKontoTekstFil(kt));
  EXPECT_FALSE(kt.Aaben());
  EXPECT_EQ(kt.Fejl(), "");
}

TEST(KontoTekster, ANameIsFoundWhateverItsCase) {
  TempDir d;
  writeFileBytes(d.file("QuarelVirk2014.kto"), treTekster());
  // The name differs from the one on disk in case alone, so on a case-sensitive file system the
  // reader has to look through the folder for a match.
  KtRec kt(d.file("QUARELVIRK2014.KTO"));
  ASSERT_TRUE(AabnKontoTekstFil(kt));
  EXPECT_EQ(laes(kt, 5), "Alfa");
}

struct Beskadiget {
  const char* hvad;
  std::string bytes;
};

std::vector<Beskadiget> beskadigedeFiler() {
  const std::string god = treTekster();
  std::string negativ = god;
  // The count is the last two bytes. Replacing them keeps the size at 788, so the negative count
  // is the sole damage.
  negativ.replace(negativ.size() - 2, 2, le16(-1));
  // Each entry breaks one rule of the layout. Two records with two entries make 2 x 262 + 2 = 526
  // bytes, where a count of 3 calls for 788. The index numbers must rise strictly, so a repeated
  // number is refused like a falling one. 0x7FFFFFF0 + 256 no longer fits a signed 32-bit number,
  // so a bounds check done in that type would overflow.
  return {
      {"one byte", std::string(1, '\0')},
      {"a byte too many", god + std::string(1, '\0')},
      {"a byte too few", god.substr(1)},
      {"negative count", negativ},
      {"count not matching the size", fil({post("Alfa"), post("Beta")}, {{1, 0}, {2, 256}}, 3)},
      {"index not sorted", fil({post("Alfa"), post("Beta")}, {{2, 0}, {1, 256}}, 2)},
      {"a number twice", fil({post("Alfa"), post("Beta")}, {{1, 0}, {1, 256}}, 2)},
      // 257 + 256 runs past the text area of 512 bytes (into the index).
      {"record beyond the texts", fil({post("Alfa"), post("Beta")}, {{1, 0}, {2, 257}}, 2)},
      {"record far away", fil({post("Alfa")}, {{1, 0x7FFFFFF0}}, 1)},
  };
}

TEST(KontoTekster, ADamagedFileIsRefusedWithTheDanishMessage) {
  TempDir d;
  for (const auto& b : beskadigedeFiler()) {
    SCOPED_TRACE(b.hvad);
    writeFileBytes(d.file("Skaerm.kto"), b.bytes);

    KtRec standard(d.file("Skaerm.kto"));
    try {
      AabnKontoTekstFil(standard);
      // ADD_FAILURE does not leave the function, so the remaining damaged files are still tried.
      ADD_FAILURE() << "opened";
    } catch (const EKontoTekstFilBeskadiget& e) {
      // The message names the file without its folder and in capitals.
      EXPECT_STREQ(e.what(), "Filen med kontotekster SKAERM.KTO er beskadiget.");
    }
    EXPECT_FALSE(standard.Aaben());

    // The business module's reader gives empty captions instead and keeps the message.
    KtRec virk = KtRec::ForVirk(d.file("Skaerm.kto"));
    EXPECT_FALSE(AabnKontoTekstFil(virk));
    EXPECT_FALSE(virk.Aaben());
    EXPECT_EQ(virk.Fejl(), "Filen med kontotekster SKAERM.KTO er beskadiget.");
    EXPECT_EQ(laes(virk, 1), "");
  }
}

TEST(KontoTekster, TheBusinessReaderTakesAtMostOneThousandTexts) {
  TempDir d;
  for (const int n : {1000, 1001}) {
    std::vector<std::string> poster(static_cast<std::size_t>(n), post("T"));
    std::vector<std::pair<int, std::uint32_t>> indeks;
    // Numbers rise by one and record i starts at 256 * i, so the file is well formed and its count
    // is the one thing that can get it refused.
    for (int i = 0; i < n; ++i) indeks.emplace_back(i + 1, static_cast<std::uint32_t>(256 * i));
    writeFileBytes(d.file("mange.kto"), fil(poster, indeks, n));

    KtRec virk = KtRec::ForVirk(d.file("mange.kto"));
    EXPECT_EQ(AabnKontoTekstFil(virk), n == 1000) << n;
    KtRec standard(d.file("mange.kto"));
    // The default reader still takes 1001 texts, which shows that the limit belongs to the reader
    // and not to the file.
    EXPECT_TRUE(AabnKontoTekstFil(standard)) << n;
    EXPECT_EQ(laes(standard, n), "T");
  }
}

TEST(KontoTekster, TheProgramsReaderTakesAtMostThreeThousandTexts) {
  TempDir d;
  // One above the limit, in an otherwise valid file of 3001 x 262 + 2 = 786264 bytes.
  const int n = 3001;
  std::vector<std::string> poster(static_cast<std::size_t>(n), post("T"));
  std::vector<std::pair<int, std::uint32_t>> indeks;
  for (int i = 0; i < n; ++i) indeks.emplace_back(i + 1, static_cast<std::uint32_t>(256 * i));
  writeFileBytes(d.file("for_mange.kto"), fil(poster, indeks, n));
  KtRec kt(d.file("for_mange.kto"));
  EXPECT_THROW(AabnKontoTekstFil(kt), EKontoTekstFilBeskadiget);
}

TEST(KontoTekster, ClosingOneOfTwoReadersLeavesTheOtherReadable) {
  TempDir d;
  writeFileBytes(d.file("a.kto"), treTekster());
  writeFileBytes(d.file("b.kto"), fil({post("Beta")}, {{7, 0}}, 1));
  KtRec a(d.file("a.kto"));
  KtRec b(d.file("b.kto"));
  ASSERT_TRUE(AabnKontoTekstFil(a));
  ASSERT_TRUE(AabnKontoTekstFil(b));
  // Both readers are open at this point, so state shared between them would show up as a lost
  // index or a closed file in b.
  LukKontoTekstFil(a);
  EXPECT_FALSE(a.Aaben());
  EXPECT_TRUE(b.Aaben());
  EXPECT_EQ(laes(b, 7), "Beta");
}

TEST(KontoTekster, AFileCutShortAfterOpeningGivesNoText) {
  TempDir d;
  writeFileBytes(d.file("a.kto"), treTekster());
  KtRec virk = KtRec::ForVirk(d.file("a.kto"));
  ASSERT_TRUE(AabnKontoTekstFil(virk));
  // The file is emptied behind an open reader, so the record of 411 at offset 256 is gone. The
  // business reader answers with no text, and the default reader below raises EInOutError.
  writeFileBytes(d.file("a.kto"), "");
  EXPECT_EQ(laes(virk, 411), "");

  writeFileBytes(d.file("b.kto"), treTekster());
  KtRec standard(d.file("b.kto"));
  ASSERT_TRUE(AabnKontoTekstFil(standard));
  writeFileBytes(d.file("b.kto"), "");
  std::string t;
  EXPECT_THROW(LaesKontoTekst(standard, 411, t), EInOutError);
}

// ---- the build tool that writes the shipped files

int koerSkriver(const std::string& tabel, const std::string& ud, const std::string& maks = {}) {
  std::vector<std::string> args{tabel, ud};
  // Without maks the tool gets two arguments and applies its own limit.
  if (!maks.empty()) args.push_back(maks);
  return platform::runProcessAndWait(QUAREL_KTO_SKRIVER, args).exitCode;
}

TEST(KontoTekstSkriver, WritesTheFileOfAUtf8Table) {
  TempDir d;
  // Out of order, with a comment, an empty line and Windows line ends.
  writeFileBytes(d.file("t.txt"), "# tekster\r\n411\tEjendomsværdiskat\r\n\n900\t\n5\tAlfa\n");
  // The tool has to sort by number, skip the comment and the empty line, take both kinds of line
  // end and turn the two UTF-8 bytes of æ into E6 to match the expected file byte for byte.
  ASSERT_EQ(koerSkriver(d.file("t.txt"), d.file("t.kto")), 0);
  EXPECT_EQ(readFileBytes(d.file("t.kto")), treTekster());
}

TEST(KontoTekstSkriver, RefusesATableItCannotStoreAndWritesNothing) {
  TempDir d;
  // The edge cases sit one past what the layout can hold: 32768 is above the largest signed 16-bit
  // number, 32767, and 256 characters do not fit a length byte. The arrow has no Windows-1252
  // code.
  const std::vector<std::pair<const char*, std::string>> tabeller = {
      {"no tab", "5 Alfa\n"},
      {"not a number", "x\tAlfa\n"},
      {"number too large", "32768\tAlfa\n"},
      {"number twice", "5\tAlfa\n5\tBeta\n"},
      {"character outside Windows-1252", "5\tPil \xE2\x86\x92\n"},
      {"caption too long", "5\t" + std::string(256, 'a') + "\n"},
  };
  for (const auto& [hvad, tabel] : tabeller) {
    SCOPED_TRACE(hvad);
    writeFileBytes(d.file("t.txt"), tabel);
    EXPECT_NE(koerSkriver(d.file("t.txt"), d.file("t.kto")), 0);
    // The folder is shared by the cases, so a file left by one refused table would also fail those
    // after it.
    EXPECT_FALSE(std::filesystem::exists(d.file("t.kto")));
  }
  writeFileBytes(d.file("t.txt"), "1\ta\n2\tb\n3\tc\n");
  // The third argument caps the number of texts: three lines are refused at 2 and accepted at 3.
  EXPECT_NE(koerSkriver(d.file("t.txt"), d.file("t.kto"), "2"), 0);
  EXPECT_EQ(koerSkriver(d.file("t.txt"), d.file("t.kto"), "3"), 0);
}

}  // namespace
}  // namespace quarel::base
