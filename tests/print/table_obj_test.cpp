#include "print/table_obj.h"

#include <gtest/gtest.h>

#include "base/strm_test_util.h"
#include "print/engine_context.h"
#include "print/fixed_metric_device.h"
#include "print/kw_printer.h"
#include "print/lines_pages.h"
#include "print/prt_glo.h"
#include "print/trans_obj.h"

namespace quarel::print {
namespace {

using base::testutil::B;

std::string Bytes(std::span<const std::uint8_t> bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(Cells, ANewCellIsItsDefault85ByteRecord) {
  std::string expected(85, '\0');
  expected[35] = 1;  // top rule
  expected[43] = 1;  // left rule
  expected.replace(71, 4, B({0xFF, 0xFF, 0xFF, 0x00}));  // white: no shading
  expected[79] = 1;  // clipped
  expected[80] = 1;  // wrapped
  expected[82] = '.';
  const TCellObj cell;
  EXPECT_EQ(Bytes(cell.Record().Bytes()), expected);
  // 2250 = 08CA
  EXPECT_EQ(base::testutil::SaveRecord(cell), B({0xCA, 0x08}) + expected);
  EXPECT_EQ(cell.GetLeaderChar(), ".");
  TCellObj other;
  other.SetLeaderSpaces(1);
  EXPECT_FALSE(cell.IsEqual(&other));
  other.SetLeaderSpaces(0);
  EXPECT_TRUE(cell.IsEqual(&other));
}

TEST(Tables, ANewTableIsItsDefault53ByteRecordWithoutCells) {
  std::string expected(53, '\0');
  expected.replace(0, 4, B({0xCD, 0xCC, 0x4C, 0x3D}));  // 0.05 as a single
  expected.replace(4, 4, B({0xCD, 0xCC, 0xCC, 0x3D}));  // 0.1
  expected.replace(8, 4, B({0xCD, 0xCC, 0xCC, 0x3D}));
  TTableObj table;
  EXPECT_EQ(Bytes(table.Record().Bytes()), expected);
  EXPECT_EQ(table.GetCellCount(), 0);
  // The positioned code (2240 = 08C0, two doubles 0), the record, the empty cells list (105, count 0).
  EXPECT_EQ(base::testutil::SaveRecord(table), B({0xC0, 0x08}) + std::string(16, '\0') + expected + B({105, 0, 0, 0}));
  const TCellObj& first = table.GetCell(0);
  EXPECT_TRUE(first.IsEqual(std::make_unique<TCellObj>().get()));
}

TEST(Tables, GrowByCopiesOfTheLastCellEdgeToEdge) {
  TTableObj table;
  table.GetCell(0).SetWidth(2.5F);
  table.GetCell(3);
  ASSERT_EQ(table.GetCellCount(), 4);
  const float xPos[] = {0, 2.5F, 5, 7.5F};
  for (std::uint16_t i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(table.GetCell(i).GetXPos(), xPos[i]);
    EXPECT_FLOAT_EQ(table.GetCell(i).GetWidth(), 2.5F);
  }
  table.GetCell(1).SetWidth(-1);
  EXPECT_EQ(table.GetCell(1).GetWidth(), 0);
  EXPECT_FALSE(table.DeleteCell(4));
}

TEST(Tables, FitToWidthLetsTheAutoWidthColumnsTakeTheDifference) {
  struct Case {
    std::vector<std::pair<float, bool>> columns;  // width, auto-width
    std::vector<float> fitted;
  };
  const Case cases[] = {
      {{{5, false}, {5, true}, {10, true}}, {5, 10.0F / 3, 20.0F / 3}},
      {{{5, false}, {5, false}}, {5, 10}},            // the last column becomes auto-width
      {{{10, false}, {2, true}, {6, false}}, {10, 2, 6}},  // too narrow to absorb 3 cm: unchanged
  };
  for (const Case& c : cases) {
    TTableObj table;
    for (std::uint16_t i = 0; i < c.columns.size(); ++i) {
      table.GetCell(i).SetWidth(c.columns[i].first);
      table.GetCell(i).SetAutowidth(c.columns[i].second);
    }
    table.FitToWidth(15);
    for (std::uint16_t i = 0; i < c.fitted.size(); ++i) EXPECT_NEAR(table.GetCell(i).GetWidth(), c.fitted[i], 1e-5);
  }
}

TEST(Tables, ARowOfThreeWrappedLinesHasTheHeightOfItsWrappedText) {
  TTableObj table;
  TLineObj row;
  auto wrap = std::make_unique<TCodeWrapObj>("a_b_c");
  wrap->SetMaxAscent(0.3F);
  wrap->SetMaxDescent(0.1F);
  row.AddCode(std::move(wrap));
  double height = 0, baseline = 0;
  table.CalcRowExtent(false, row, 0.1, 0.3, height, baseline);
  // 0.4 * 3 * 1.05 + 0.4 * 0.15 and that less 0.4 * 0.1 and the descent.
  EXPECT_NEAR(height, 1.32, 1e-6);
  EXPECT_NEAR(baseline, 1.18, 1e-6);
  double first = 0;
  ASSERT_TRUE(table.WrapLineBaseline(static_cast<const TCodeWrapObj&>(*row.GetCode(0)), 1, first, baseline));
  EXPECT_NEAR(first, 1.18 - 2 * 0.4 * 1.05, 1e-6);
  // A fixed row height above the text's centres one text line.
  table.SetRowHeight(1.0F);
  TLineObj plain;
  table.CalcRowExtent(true, plain, 0.1, 0.3, height, baseline);
  EXPECT_NEAR(height, 1.0, 1e-6);
  EXPECT_NEAR(baseline, 0.3 + 0.3, 1e-6);
}

TEST(Tables, NeighbouringVerticalRulesMergeIntoTheWiderOne) {
  TTableObj table;
  table.GetCell(1);
  table.GetCell(0).SetRightLinW(2);
  EXPECT_EQ(table.MergeVertRules(), 1);
  EXPECT_EQ(table.GetCell(0).GetRightLinW(), 2);
  EXPECT_EQ(table.GetCell(1).GetLeftLinW(), 0);
}

TEST(Tables, ACopyWithAForeignCellIsRefused) {
  TTableObj table;
  table.GetCell(0);
  table.Cells().Add(std::make_unique<TCodeStrObj>(0, "ikke en celle"));
  try {
    table.Clone();
    FAIL() << "no exception";
  } catch (const EPrtTableWidth& e) {
    EXPECT_STREQ(e.what(), "CellError: i=1");
  }
}

// Draws rows of one cell 1 cm wide and 1 cm high on the fixed printer and answers the drawn rules.
class DrawRowTest : public ::testing::Test {
 protected:
  void SetUp() override { KWPrinter().BeginDoc(); }
  std::string Drawn() {
    KWPrinter().EndDoc();
    return PageOps(printing_.System().Jobs.back().Pages[0]);
  }
  TFixedMetricPrinting printing_;
  TTransObj trans_{nullptr};
};

TEST_F(DrawRowTest, DrawsTheRulesAndSnapsTheNextRowToTheLastOne) {
  TTableObj table;
  table.SetTrans(&trans_);
  table.GetCell(0).SetWidth(1.0F);  // 236 pixels across, 236 down
  table.GetCell(0).SetCellLines(0x020001);  // top single, bottom double
  EXPECT_EQ(table.DrawRow(1.0, 0, 0), 5);
  EXPECT_EQ(table.GetCell(0).GetCellLine(clTop), 0);
  EXPECT_EQ(table.GetCell(0).GetCellLine(clBot), 0);
  // The next row's top (236) lies within 4 pixels of the last bottom (235).
  EXPECT_EQ(table.DrawRow(1.0, 1.0, 0), 2);
  EXPECT_EQ(Drawn(),
            "LINE 0,0-0,235 pen 1 0\n"      // left rule
            "LINE 0,0-235,0 pen 1 0\n"      // top mark
            "LINE 0,235-235,235 pen 1 0\n"  // bottom mark, twice
            "LINE 0,230-235,230 pen 1 0\n"
            "LINE 0,0-235,0 pen 1 0\n"      // the row's top rule
            "LINE 0,235-0,471 pen 1 0\n"
            "LINE 0,235-235,235 pen 1 0\n");
}

TEST_F(DrawRowTest, WithoutRulesOnlyTheMarksAreDrawn) {
  EngineContext().RulesOn = false;
  TTableObj table;
  table.SetTrans(&trans_);
  table.GetCell(0).SetWidth(1.0F);
  table.GetCell(0).SetShadeColor(0xC0C0C0);
  table.GetCell(0).SetCellLines(0x0100);
  EXPECT_EQ(table.DrawRow(1.0, 0, 0), 1);
  EXPECT_EQ(Drawn(), "LINE 0,117-235,117 pen 1 0\n");
}

}  // namespace
}  // namespace quarel::print
