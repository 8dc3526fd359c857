/*
 * Checks how the ANLAEG2PR block of a customer file is read into shares, certificates and bonds
 * for different block versions. The tests build the bytes with the testbytes helpers, Read puts
 * them in a temporary customer file, and LaesAnlaeg2PR turns that file into a block or returns
 * null. The version it meets is left in the shared variable Anlaeg2PRVersion, even when the block
 * is refused. A version out of range or a missing header gives null, while a misplaced or cut
 * record raises an exception.
 */
#include "accounting/holdings_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "accounting/item_bytes.h"
#include "support/temp_dir.h"

namespace quarel::accounting {
namespace {

namespace tb = testbytes;
using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;
using testutil::Saved;

// Slot i holds 1000 + i, so an amount read into the wrong slot is seen at once: slot 32 must give
// 1032.
std::array<double, 41> Numbered() {
  std::array<double, 41> tal{};
  for (std::size_t i = 0; i < tal.size(); ++i) tal[i] = 1000.0 + static_cast<double>(i);
  return tal;
}

class Holdings : public ::testing::Test {
 protected:
  // Writes over the same file at each call. The 220 is the customer file's version and is
  // independent of the version inside the block. The result is null for a refused block, so
  // callers check it before use.
  std::unique_ptr<TAPData2PrObj> Read(const std::string& blockBytes) {
    writeFileBytes(file_, tb::CustomerFile(220, {{"ANLAEG2PR", blockBytes}}));
    return LaesAnlaeg2PR(file_, validator_);
  }

  TempDir dir_;
  std::string file_ = dir_.file("KUNDE.4D1");
  TAPData2PrValidatorObj validator_;
};

TEST_F(Holdings, OnlyVersions400To430AreRead) {
  for (const int version : {399, 400, 430, 431}) {
    // Cleared first, so that the number found afterwards must come from this read, also for the
    // refused 399 and 431.
    Anlaeg2PRVersion = 0;
    auto block = Read(tb::Anlaeg2PRBlock(version, {tb::APAktieRecord(version)}));
    EXPECT_EQ(block != nullptr, version == 400 || version == 430) << version;
    EXPECT_EQ(Anlaeg2PRVersion, version);
  }
  // No block, or a block without its bookmark header.
  writeFileBytes(file_, tb::CustomerFile(220, {}));
  EXPECT_EQ(LaesAnlaeg2PR(file_, validator_), nullptr);
  // Drops everything ahead of the first 15150, which leaves the records without the header that
  // should introduce them.
  const std::string withoutHeader = tb::Anlaeg2PRBlock(430).substr(tb::Anlaeg2PRBlock(430).find(tb::U16(15150)));
  EXPECT_EQ(Read(withoutHeader), nullptr);
}

// A customer file deep in a folder tree: the whole path is read, not its first 255 characters.
TEST_F(Holdings, LongPathReadsThatFile) {
  // Two folder names of 120 characters keep each name within what file systems accept, while the
  // path as a whole passes 255. The ASSERT below makes sure of that, since the temporary folder's
  // own length varies.
  const std::string folder = dir_.path() + "/" + std::string(120, 'a') + "/" + std::string(120, 'b');
  std::filesystem::create_directories(folder);
  const std::string longName = folder + "/KUNDE.4D1";
  ASSERT_GT(longName.size(), 255u);
  writeFileBytes(longName, tb::CustomerFile(220, {{"ANLAEG2PR", tb::Anlaeg2PRBlock(430, {tb::APAktieRecord(430)})}}));
  auto block = LaesAnlaeg2PR(longName, validator_);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->AktieCount(), 1);
}

TEST(HoldingsVersion, YearOfVersion) {
  struct Case {
    std::int32_t version, year;
  };
  // The hundreds decide the year: 400, 430 and 499 all give 2008. Numbers below 100 or from 1000
  // up give -1.
  for (const Case c : {Case{400, 2008}, Case{430, 2008}, Case{499, 2008}, Case{900, 2013}, Case{999, 2013},
                       Case{100, 2005}, Case{99, -1}, Case{1000, -1}, Case{1200, -1}})
    EXPECT_EQ(VersionTilAar(c.version), c.year) << c.version;
}

TEST_F(Holdings, ShareRecordsByVersion) {
  tb::APAktie stored;
  std::copy_n(Numbered().begin(), 33, stored.tal.begin());
  struct Case {
    int version, ekstraFlag;
  };
  // Version 405 has no extra flag in its share record, so it reads as 0; 415 and 430 carry the
  // stored 1.
  for (const Case c : {Case{405, 0}, Case{415, 1}, Case{430, 1}}) {
    // A second record after the first shows that the first was read to its end.
    auto block = Read(tb::Anlaeg2PRBlock(c.version, {tb::APAktieRecord(c.version, stored), tb::APAktieRecord(c.version)}));
    ASSERT_NE(block, nullptr) << c.version;
    ASSERT_EQ(block->AktieCount(), 2);
    const TAPAktieObj& a = block->GetAktieObj(0);
    EXPECT_EQ(a.GetFondsKode(), "DK0060");
    EXPECT_EQ(a.Andel, 62.5);
    EXPECT_EQ(a.FType, 2);
    EXPECT_EQ(a.Tal[32], 1032);
    EXPECT_EQ(a.EkstraFlag, c.ekstraFlag) << c.version;
    EXPECT_EQ(block->GetAktieObj(1).GetTekst(), "Novo");
    // Saved in the newest layout.
    EXPECT_EQ(Saved(a), tb::APAktieRecord(430, {.tal = stored.tal, .ekstraFlag = c.ekstraFlag}));
  }
}

TEST_F(Holdings, CertificateRecordsByVersion) {
  tb::APInvBevis stored;
  stored.tal = Numbered();
  // Version 400 lacks the paper type, amounts 9 and 10 and the type code, and these read as 0.
  // Amounts 15 and 40 must still be 1015 and 1040, which shows that the gap does not shift what
  // follows it.
  for (const int version : {400, 425}) {
    auto block = Read(tb::Anlaeg2PRBlock(version, {}, {tb::APInvBevisRecord(version, stored), tb::APInvBevisRecord(version)},
                                         {tb::APObligationRecord()}));
    ASSERT_NE(block, nullptr) << version;
    ASSERT_EQ(block->InvBevisCount(), 2);
    const TAPInvBevisObj& i = block->GetInvBevisObj(0);
    const bool all = version >= 410;
    EXPECT_EQ(i.PapirType, all ? 2 : 0) << version;
    EXPECT_EQ(i.Tal[9], all ? 1009 : 0) << version;
    EXPECT_EQ(i.Tal[10], all ? 1010 : 0) << version;
    EXPECT_EQ(i.Tal[15], 1015);
    EXPECT_EQ(i.Tal[40], 1040);
    EXPECT_EQ(i.EkstraByte, 7);
    EXPECT_EQ(i.FType, version >= 420 ? 4 : 0) << version;
    // The bond lies after the certificates, so it reads correctly only if both of them were read
    // to their exact end.
    EXPECT_EQ(block->GetObligationObj(0).GetKontoNr(), "K8");
  }
}

TEST_F(Holdings, BondRecordsReadTheSameAtEveryVersionAndValuesStayAsStored) {
  tb::APObligation stored;
  // An Andel of -1 and a type of 9 must come through unchanged: the read neither corrects nor
  // rejects them.
  stored.andel = -1.0;
  stored.fType = 9;
  stored.tal[28] = 28.5;
  for (const int version : {400, 430}) {
    auto block = Read(tb::Anlaeg2PRBlock(version, {}, {}, {tb::APObligationRecord(stored)}));
    ASSERT_NE(block, nullptr);
    const TAPObligationObj& o = block->GetObligationObj(0);
    EXPECT_EQ(o.Andel, -1.0);
    EXPECT_EQ(o.FType, 9);
    EXPECT_EQ(o.Tal[28], 28.5);
    EXPECT_EQ(o.GetRegNr(), "55");
    // The clone has its own bonds. A change in one of them makes the two blocks differ.
    auto clone = base::CloneAs(*block);
    EXPECT_TRUE(clone->IsEqual(block.get()));
    clone->GetObligationObj(0).Tal[0] = 1;
    EXPECT_FALSE(clone->IsEqual(block.get()));
  }
}

TEST_F(Holdings, IndexOutOfBoundsNamesTheGetterAndIndex) {
  auto block = Read(tb::Anlaeg2PRBlock(430, {tb::APAktieRecord(430)}));
  ASSERT_NE(block, nullptr);
  struct Case {
    std::function<void()> call;
    const char* text;
  };
  // With one share in the block, -1 and 1 are the nearest indexes outside the range. The other two
  // lists are empty, so there even 0 is out of bounds.
  for (const Case& c : {Case{[&] { block->GetAktieObj(-1); }, "TAPData2PrObj.GetAktieObj: Index out of bounds: -1"},
                        Case{[&] { block->GetAktieObj(1); }, "TAPData2PrObj.GetAktieObj: Index out of bounds: 1"},
                        Case{[&] { block->GetInvBevisObj(0); }, "TAPData2PrObj.GetInvBevisObj: Index out of bounds: 0"},
                        Case{[&] { block->GetObligationObj(0); },
                             "TAPData2PrObj.GetObligationObj: Index out of bounds: 0"}}) {
    try {
      c.call();
      // Reached only when the getter did not raise.
      ADD_FAILURE() << c.text;
    } catch (const base::Exception& e) {
      EXPECT_STREQ(e.what(), c.text);
    }
  }
}

// The block comes from another program: a record where it does not belong stops the read.
TEST_F(Holdings, UnexpectedRecordsRaise) {
  // A bond among the shares is a known record of the wrong kind, while 15160 matches no record at
  // all, so the two raise different exceptions.
  EXPECT_THROW(Read(tb::Anlaeg2PRBlock(430, {tb::APObligationRecord()})), base::ESDIdWrong);
  EXPECT_THROW(Read(tb::Anlaeg2PRBlock(430, {tb::U16(15160)})), base::ESDIdNotFound);
  std::string cut = tb::Anlaeg2PRBlock(430, {tb::APAktieRecord(430)});
  cut.resize(cut.size() - 12);  // into the share's last amounts
  EXPECT_THROW(Read(cut), base::EStrmDskError);
}

TEST(HoldingsBlock, NewBlockIsNamedAndEmpty) {
  TAPData2PrObj block;
  EXPECT_EQ(block.GetBookMarkStr(), "ANLAEG2PR");
  // No count can be negative, so a sum of 0 means that all three lists are empty.
  EXPECT_EQ(block.AktieCount() + block.InvBevisCount() + block.ObligationCount(), 0);
  EXPECT_EQ(TAPAktieObj().Andel, -1.0);
}

}  // namespace
}  // namespace quarel::accounting
