/*
 * Checks that a SkatTilPRRec survives every way it is kept: in the object, in a clone of it and as
 * the SKATTILPR block of a customer file. The reading test builds its container by hand with the
 * shared helpers, so LaesSkPrBlok is tested without relying on GemSkPrBlok; the writing test then
 * uses both together.
 */
#include "tax_exchange/skat_til_pr.h"

#include <gtest/gtest.h>

#include <sstream>

#include "customer_data/prvd_test_util.h"
#include "support/temp_dir.h"

namespace quarel::tax_exchange {
namespace {

using customer_data::testutil::ContainerFile;
using customer_data::testutil::DataBlockRecord;
using customer_data::testutil::LE16;
using customer_data::testutil::NewHeaderText;
using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;

SkatTilPRRec Numbered() {
  SkatTilPRRec r{};
  // The cast keeps the low byte only, so byte 36 is 253 and byte 37 is 260 - 256 = 4. As 7 is odd,
  // the pattern repeats only after 256 bytes, and a copy shifted by a few bytes cannot pass for
  // the right one.
  for (std::size_t i = 0; i < r.size(); ++i) r[i] = static_cast<std::uint8_t>(i * 7 + 1);
  return r;
}

std::string Bytes(const SkatTilPRRec& r) { return std::string(r.begin(), r.end()); }

TEST(SkatTilPR, ResultsComeBackAsStored) {
  TSkPrObj obj;
  const SkatTilPRRec in = Numbered();
  obj.SetResultater(in);
  SkatTilPRRec out{};
  obj.GetResultater(out);
  EXPECT_EQ(out, in);
  auto clone = base::CloneAs(obj);
  clone->GetResultater(out);
  EXPECT_EQ(out, in);
}

TEST(SkatTilPR, BlockReadFromTheCustomerFile) {
  TempDir dir;
  const std::string file = dir.file("KUNDE.4D1");
  const SkatTilPRRec rec = Numbered();
  // The outer number 12020 belongs to the block and the inner 12010 to the results record, which
  // is followed directly by the raw bytes.
  const std::string record = DataBlockRecord(12020, "SKATTILPR", 0, LE16(12010) + Bytes(rec));
  writeFileBytes(file, ContainerFile(NewHeaderText(), {{"SKATTILPR", record}}));
  std::unique_ptr<TPrvdSkPrObj> block = LaesSkPrBlok(file);
  ASSERT_NE(block, nullptr);
  SkatTilPRRec out{};
  block->GetSkPr().GetResultater(out);
  EXPECT_EQ(out, rec);

  // A block without its results record is damaged.
  writeFileBytes(file, ContainerFile(NewHeaderText(), {{"SKATTILPR", DataBlockRecord(12020, "SKATTILPR", 0, "")}}));
  EXPECT_THROW(LaesSkPrBlok(file), base::EStrmDskError);

  writeFileBytes(file, ContainerFile(NewHeaderText(), {{"STAMDATA", DataBlockRecord(8020, "STAMDATA", 0, "")}}));
  // A file without the block gives a null pointer, whereas a damaged block throws; callers have to
  // tell the two apart.
  EXPECT_EQ(LaesSkPrBlok(file), nullptr);
}

TEST(SkatTilPR, WrittenIntoANewFileAndReplaced) {
  TempDir dir;
  const std::string file = dir.file("KUNDE.4D1");
  TPrvdSkPrObj block;
  EXPECT_EQ(block.GetBookMarkStr(), "SKATTILPR");
  block.GetSkPr().SetResultater(Numbered());
  ASSERT_TRUE(GemSkPrBlok(file, block));
  SkatTilPRRec second{};
  second[0] = 4;
  block.GetSkPr().SetResultater(second);
  ASSERT_TRUE(GemSkPrBlok(file, block));

  base::TStrmDskObj s;
  std::unique_ptr<base::TStrmBookMarks> marks = s.GetBookMarksOf(file);
  // One bookmark after two saves shows that the block was replaced and not added beside the first.
  ASSERT_EQ(marks->Count(), 1);
  EXPECT_EQ(marks->GetMark(0)->GetName(), "SKATTILPR");
  std::unique_ptr<TPrvdSkPrObj> read = LaesSkPrBlok(file);
  ASSERT_NE(read, nullptr);
  SkatTilPRRec out{};
  read->GetSkPr().GetResultater(out);
  EXPECT_EQ(out, second);
}

TEST(SkatTilPR, TextDump) {
  TPrvdSkPrObj block;
  std::ostringstream out;
  block.WriteTxt(out, 0);
  // A search and not a comparison of the whole text, so other lines may stand around these two.
  EXPECT_NE(out.str().find("   SKPROBJ\n"), std::string::npos);
  EXPECT_NE(out.str().find("      SkPrObj-udskrift ikke implementeret\n"), std::string::npos);
}

}  // namespace
}  // namespace quarel::tax_exchange
