/*
 * Checks how the loss block is saved in and read from a customer file. Two block types, Next and
 * Prev, share the name UNDERSKUD and the same raw record but have different type ids, 9130 and
 * 9140. GemUnderskudNext and LaesUnderskudNext deal with the first, while the second is read
 * through the general LaesPrvdBlok.
 */
#include "customer_data/underskud.h"

#include <gtest/gtest.h>

#include <sstream>

#include "customer_data/prvd_container.h"
#include "customer_data/prvd_stamdata.h"
#include "skat_test_util.h"

namespace quarel::customer_data {
namespace {

using namespace testutil;
using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;

// A loss record as the loss form fills it: a text, a number and the 6 x 2 x 2 table.
std::string TabsPost() {
  // The text takes 9 bytes and the number 2, so the table starts at offset 11 and ends at 11 + 24
  // * 8 = 203. The rest is filled with zeros up to 651.
  std::string rec = Short("Skibsrdr") + LE16(2013);
  for (int i = 0; i < 24; ++i) rec += Dbl(1000.0 * i + 0.5);
  rec.resize(651, '\0');
  return rec;
}

TEST(Underskud, TheRecordIsStoredRawAndReadBack) {
  TPrvdUnderskudObjNext tab;
  EXPECT_EQ(tab.GetBookMarkStr(), "UNDERSKUD");
  EXPECT_EQ(tab.Rec, UnderskudRecType{});
  const std::string rec = TabsPost();
  std::copy(rec.begin(), rec.end(), tab.Rec.begin());
  EXPECT_EQ(GemPost(tab), DataBlockRecord(9130, "UNDERSKUD", 0, rec));

  TempDir dir;
  const std::string fil = dir.file("kunde.4D1");
  ASSERT_TRUE(GemUnderskudNext(fil, tab));
  const auto laest = LaesUnderskudNext(fil);
  ASSERT_NE(laest, nullptr);
  EXPECT_EQ(laest->Rec, tab.Rec);

  // A second save replaces the block and leaves the file's other blocks alone.
  TPrvdStamdataObj stamdata;
  // A second block with another name goes into the same file, so the next save has something it
  // could damage.
  stamdata.Rec.SetKundeId("4711");
  ASSERT_TRUE(GemPrvdBlok(fil, stamdata));
  // Offset 11 is the first byte of the table. It was zero, as the low byte of 0.5, so the new
  // value proves that the second save was the one read.
  tab.Rec[11] = 0x42;
  ASSERT_TRUE(GemUnderskudNext(fil, tab));
  EXPECT_EQ(LaesUnderskudNext(fil)->Rec[11], 0x42);
  EXPECT_EQ(LaesStamdata(fil)->Rec.KundeId(), "4711");

  auto kopi = base::CloneAs(tab);
  EXPECT_EQ(kopi->Rec, tab.Rec);
}

TEST(Underskud, OnlyTheFormThisProgramWritesIsRead) {
  TempDir dir;
  const std::string tidligere = dir.file("tidligere.4D1");
  // The block has the right name and contents but type id 9140, so the name alone does not make it
  // readable as the Next form. The reader answers with null.
  writeFileBytes(tidligere, ContainerFile(NewHeaderText(), {{"UNDERSKUD", DataBlockRecord(9140, "UNDERSKUD", 0, TabsPost())}}));
  EXPECT_EQ(LaesUnderskudNext(tidligere), nullptr);
  // It is read as what it is.
  const auto prev = LaesPrvdBlok<TPrvdUnderskudObjPrev>(tidligere, "UNDERSKUD", &SkatLoaders());
  ASSERT_NE(prev, nullptr);
  EXPECT_EQ(std::string(prev->Rec.begin(), prev->Rec.end()), TabsPost());

  // A valid file without the block gives null as well, so a null result does not tell a missing
  // block from one of the other form.
  const std::string uden = dir.file("uden.4D1");
  TPrvdStamdataObj stamdata;
  ASSERT_TRUE(GemPrvdBlok(uden, stamdata));
  EXPECT_EQ(LaesUnderskudNext(uden), nullptr);
}

// Both forms have the same block name; the type label in the dump is what tells them apart.
TEST(Underskud, TextDumpsNameTheirForm) {
  std::ostringstream next, prev;
  TPrvdUnderskudObjNext().WriteTxt(next, 0);
  TPrvdUnderskudObjPrev().WriteTxt(prev, 0);
  EXPECT_NE(next.str().find("\n   UNSKPOST\n"), std::string::npos) << next.str();
  EXPECT_NE(prev.str().find("\n   GLUNSKPOST\n"), std::string::npos) << prev.str();
}

}  // namespace
}  // namespace quarel::customer_data
