// The block "VIRKKUNDE" in a customer file: written and read back byte for byte, its stored layout
// compared with bytes placed by hand, and the blocks a reader must refuse.

#include "business/virk_blok.h"

#include <gtest/gtest.h>

#include <sstream>

#include "base/dates.h"
#include "customer_data/prvd_header.h"
#include "customer_data/prvd_test_util.h"
#include "support/temp_dir.h"

namespace quarel::business {
namespace {

using customer_data::testutil::ContainerFile;
using customer_data::testutil::DataBlockRecord;
using customer_data::testutil::LE16;
using customer_data::testutil::NewHeaderText;
using customer_data::testutil::StoredBlock;
using testing::readFileBytes;
using testing::TempDir;
using testing::writeFileBytes;

// Builds the expected bytes of a stored business block by hand and checks them against what the
// save writes and the reader accepts. The payload helpers lay out the customer record and the list
// of businesses, and virkBlokFil wraps such a payload in a container, so a test can also plant a
// block with a wrong version or count. The round trip runs from a filled work area through
// GemVirkArbejdsomraade to the file, then back through LaesVirkKunde and HentVirkData. Damage is
// reported as an exception, another version as a null result.
std::string bytesAf(std::span<const std::uint8_t> b) { return std::string(b.begin(), b.end()); }

// The block's payload as it must stand in the file.
std::string blokPayload(const VKundeType& kunde, const std::vector<VirkRecType>& virk) {
  // The count is taken from the vector, so payloads with a false count have to be put together by
  // the test itself.
  std::string p = LE16(10020) + bytesAf(kunde.Bytes()) + LE16(105) + LE16(static_cast<int>(virk.size()));
  for (const auto& v : virk) p += LE16(10010) + bytesAf(v.Bytes());
  return p;
}

std::string virkBlokFil(const std::string& payload, const std::string& header = NewHeaderText()) {
  return ContainerFile(header, {StoredBlock{"VIRKKUNDE", DataBlockRecord(10030, "VIRKKUNDE", 0, payload)}});
}

// A work area whose records have every byte set, unnamed ones included.
VirkData fyldtData(int antal) {
  VirkData d;
  // The multiplier 13 is odd, so the values run through all 256 byte values before repeating, and
  // a shifted or skipped byte shows up in the comparison.
  for (std::size_t i = 0; i < d.KundeRec.Bytes().size(); ++i) d.KundeRec.Bytes()[i] = static_cast<std::uint8_t>(i * 13 + 5);
  for (int n = 0; n < antal; ++n) {
    VirkRecType& v = d.TilfoejVirk();
    // The term 3 * n keeps the businesses apart: the first record starts with byte 1, the second
    // with byte 4, so swapped records would not compare equal.
    for (std::size_t i = 0; i < v.Bytes().size(); ++i) v.Bytes()[i] = static_cast<std::uint8_t>(i * 7 + 3 * n + 1);
  }
  return d;
}

TEST(VirkBlok, TwoBusinessesAreStoredAsTheLayoutSaysAndReadBackUnchanged) {
  TempDir dir;
  const std::string fil = dir.file("kunde.4D1");
  VirkData data = fyldtData(2);
  // The save changes data itself, so the expected payload below must be built after this call.
  ASSERT_TRUE(GemVirkArbejdsomraade(fil, data, "JKL"));

  // The save stamps the versions, the operator and the date.
  EXPECT_EQ(data.KundeRec[VKundeType::Version], 100);
  EXPECT_EQ(data.KundeRec[VKundeType::RetOpr], "JKL");
  EXPECT_EQ(data.KundeRec[VKundeType::RetDato], base::TodayDayNo());
  EXPECT_EQ(data.Virk(2)[VirkRecType::Versionnr], 100.0);

  const std::string payload = blokPayload(data.KundeRec, {data.Virk(1), data.Virk(2)});
  const std::string record = DataBlockRecord(10030, "VIRKKUNDE", 0, payload);
  // The payload takes 2 + 12,780 bytes for the customer, 4 for the list head and 2 * (2 + 5,157)
  // for the businesses, 23,104 in all; the record around it adds 17.
  EXPECT_EQ(record.size(), 23'121u);
  EXPECT_NE(readFileBytes(fil).find(record), std::string::npos);

  // The loader list is handed over by address and is therefore declared before the object that
  // uses it, so that it is destroyed after it.
  customer_data::TPrvdLoadListObj loaders;
  loaders.Add(std::make_unique<TVObjLoad>());
  customer_data::TPrivDataObj laeser(&loaders);
  ASSERT_NE(laeser.LoadBlock(fil, "VIRKKUNDE"), nullptr);
  EXPECT_EQ(laeser.BlockVersion, 100);

  const auto blok = LaesVirkKunde(fil);
  ASSERT_NE(blok, nullptr);
  VirkData tilbage;
  blok->HentVirkData(tilbage);
  ASSERT_EQ(tilbage.Antal(), 2);
  EXPECT_EQ(tilbage.KundeRec, data.KundeRec);
  EXPECT_EQ(tilbage.Virk(1), data.Virk(1));
  EXPECT_EQ(tilbage.Virk(2), data.Virk(2));
  // The block object counts its businesses from 0, the work area from 1: with two stored, index 2
  // is already past the end and gives null.
  EXPECT_EQ(blok->Virk(2), nullptr);
}

TEST(VirkBlok, AnEmptyListIsStoredWithCountZero) {
  TempDir dir;
  const std::string fil = dir.file("kunde.4D1");
  VirkData data = fyldtData(0);
  ASSERT_TRUE(GemVirkArbejdsomraade(fil, data, "A"));
  EXPECT_NE(readFileBytes(fil).find(blokPayload(data.KundeRec, {})), std::string::npos);
  // Starts with three businesses to show that reading replaces the list instead of adding to it.
  VirkData tilbage = fyldtData(3);
  LaesVirkKunde(fil)->HentVirkData(tilbage);
  EXPECT_EQ(tilbage.Antal(), 0);
}

TEST(VirkBlok, ABlockOfAnotherVersionIsNotRead) {
  TempDir dir;
  const std::string fil = dir.file("kunde.4D1");
  writeFileBytes(fil, virkBlokFil(blokPayload(VKundeType{}, {VirkRecType{}}),
                                  customer_data::SaetPrvdHeaderVersion(NewHeaderText(), 5, 101)));
  EXPECT_EQ(LaesVirkKunde(fil), nullptr);
  // The same payload under the unchanged header is read, so the version alone caused the null
  // result above.
  writeFileBytes(fil, virkBlokFil(blokPayload(VKundeType{}, {VirkRecType{}})));
  EXPECT_NE(LaesVirkKunde(fil), nullptr);
}

TEST(VirkBlok, ABusinessCountOutsideZeroToTwentyIsADamagedBlock) {
  TempDir dir;
  const std::string fil = dir.file("kunde.4D1");
  for (const int antal : {21, -1}) {
    SCOPED_TRACE(antal);
    std::string payload = LE16(10020) + bytesAf(VKundeType{}.Bytes()) + LE16(105) + LE16(antal);
    // All 21 records are present for both counts, so a count of 21 cannot fail because the bytes
    // run out.
    for (int i = 0; i < 21; ++i) payload += LE16(10010) + bytesAf(VirkRecType{}.Bytes());
    writeFileBytes(fil, virkBlokFil(payload));
    try {
      LaesVirkKunde(fil);
      ADD_FAILURE() << "read";
    } catch (const EVirkDataBeskadiget& e) {
      EXPECT_NE(std::string(e.what()).find(fil), std::string::npos) << e.what();
    }
  }
}

TEST(VirkBlok, ACloneIsIndependentOfItsOriginal) {
  VirkData data = fyldtData(1);
  TPrvdVirkKundeObj blok;
  blok.GemVirkData(data);
  auto kopi = base::CloneAs(blok);
  VirkRecType aendret = data.Virk(1);
  aendret[VirkRecType::UnikNr] = 999;
  // Changes both parts of the copy; a clone sharing its records with the original would show 999
  // or an empty customer there.
  kopi->Virk(0)->SetRecord(aendret);
  kopi->KundeObjekt().SetRecord(VKundeType{});
  VirkData tilbage;
  blok.HentVirkData(tilbage);
  EXPECT_EQ(tilbage.Virk(1), data.Virk(1));
  EXPECT_EQ(tilbage.KundeRec, data.KundeRec);
}

TEST(VirkBlok, TheTextDumpNamesBothParts) {
  TPrvdVirkKundeObj blok;
  blok.GemVirkData(fyldtData(2));
  std::ostringstream ud;
  blok.WriteTxt(ud, 0);
  const std::string t = ud.str();
  EXPECT_NE(t.find("   BookMarkStr =VIRKKUNDE\n"), std::string::npos);
  EXPECT_NE(t.find("\n   KUNDEOBJ\n"), std::string::npos);
  EXPECT_NE(t.find("\n      KundeRec-udskrift ikke implementeret\n"), std::string::npos);
  EXPECT_NE(t.find("\n   VIRKLIST\n"), std::string::npos);
  std::size_t linjer = 0;
  // Counts the occurrences, one for each of the two businesses.
  for (std::size_t p = t.find("VirkRec-udskrift ikke implementeret"); p != std::string::npos;
       p = t.find("VirkRec-udskrift ikke implementeret", p + 1))
    ++linjer;
  EXPECT_EQ(linjer, 2u);
}

TEST(VirkBlok, TheWorkAreaHoldsAtMostTwentyBusinesses) {
  VirkData data;
  for (int i = 0; i < kMaksVirk; ++i) data.TilfoejVirk();
  // The twenty-first addition is refused, and business 21 still does not exist afterwards.
  EXPECT_THROW(data.TilfoejVirk(), base::Exception);
  EXPECT_THROW(data.Virk(21), base::Exception);
}

}  // namespace
}  // namespace quarel::business
