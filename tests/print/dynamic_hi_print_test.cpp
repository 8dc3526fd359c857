// Section definitions built at run time from header and footer definitions.
#include "print/dynamic_hi_print.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace quarel::print {
namespace {

// Builds a header with three lines switched on and saves it in a temporary folder, next to an
// empty print object that receives the sections. The folder is declared first, so it exists before
// the header uses it and is removed last.
class RunTimeSections : public ::testing::Test {
 protected:
  // Line 2 of the first page, lines 1 and 3 of the remaining pages; line 2's cells right, centred, left
  // with a hidden top rule of 3 and a shown bottom rule of 2.
  RunTimeSections() {
    header_.FileName = dir_.file("hoved.dat");
    header_.IncludeLinePageOne = {false, true, false};
    header_.IncludeLineRemainPages = {true, false, true};
    header_.PrtCellsPageOne[3].Adjustment = adjRight;
    header_.PrtCellsPageOne[4].Adjustment = adjCentred;
    header_.PrtCellsPageOne[5].FrameArr[frTop] = {false, 3};
    header_.PrtCellsPageOne[5].FrameArr[frBottom] = {true, 2};
    header_.PrtCellsPageOne[5].Width = 4.5;
    header_.SaveToFile();
  }

  quarel::testing::TempDir dir_;
  TPrintHeaderDlg header_;
  THiPrintNT hp_;
};

TEST_F(RunTimeSections, SwitchedOnLinesBecomeNamedDefinitions) {
  TDynamicHiPrint builder(&hp_);
  std::string first, rest;
  // The return value counts the lines switched on: one for the first page and two for the
  // remaining pages. The two strings come back as patterns with %d standing for the line number.
  EXPECT_EQ(HeaderFooterToLineDefs(header_, builder, first, rest), 3);
  EXPECT_EQ(first, "FPHeaderLine%d");
  EXPECT_EQ(rest, "RPHeaderLine%d");
  // The print object gets its sections at this call. Names keep the number of the line in the
  // header, so the single first-page line is FPHeaderLine2, not 1.
  builder.DefineSections();
  ASSERT_EQ(hp_.SectionDefs.size(), 3u);
  EXPECT_EQ(hp_.SectionDefs[0]->Name, "FPHeaderLine2");
  EXPECT_EQ(hp_.SectionDefs[1]->Name, "RPHeaderLine1");
  EXPECT_EQ(hp_.SectionDefs[2]->Name, "RPHeaderLine3");
  const TSectionDef& line2 = *hp_.SectionDefs[0];
  EXPECT_EQ(line2.CellCount, 3);
  EXPECT_DOUBLE_EQ(line2.RowHeight, 0.6);
  // Right, centred and left become 2, 1 and 0.
  EXPECT_EQ(line2.CellJusts, (std::vector<std::uint8_t>{2, 1, 0}));
  // The hidden top rule has width 3 but arrives as 0; the shown bottom rule keeps its 2.
  EXPECT_EQ(line2.TopLines, (std::vector<std::int32_t>{0, 0, 0}));
  EXPECT_EQ(line2.BotLines, (std::vector<std::int32_t>{0, 0, 2}));
  EXPECT_DOUBLE_EQ(line2.Widths[2], 4.5);
  EXPECT_EQ(line2.LeaderSpaces, (std::vector<std::uint8_t>{1, 1, 1}));
  EXPECT_TRUE(line2.Frames.empty());  // the print engine's cells keep their distance

  // A second definition of a known name is appended; the lookup keeps finding the first.
  TDynamicHiPrint again(&hp_);
  // Differs from the existing name only in case. The lookup ignores case as well, and still
  // returns the first entry.
  again.AddLineDef("fpheaderline2").AddCell(TCellDef{});
  again.DefineSections();
  EXPECT_EQ(hp_.SectionDefs.size(), 4u);
  EXPECT_EQ(hp_.FindSectionDef("FPHEADERLINE2"), hp_.SectionDefs[0].get());
}

TEST_F(RunTimeSections, FooterPatternsAndFaults) {
  TPrintFooterDlg footer;
  footer.FileName = dir_.file("fod.dat");
  footer.IncludeLinePageOne = {true, false, false};
  footer.IncludeLineRemainPages = {false, false, false};
  footer.PrtCellsPageOne[1].Adjustment = 7;
  footer.SaveToFile();
  TDynamicHiPrint builder(nullptr);
  std::string first, rest;
  try {
    HeaderFooterToLineDefs(footer, builder, first, rest);
    // Reached only if nothing was thrown; without it a missing error would pass unnoticed.
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "GetCellJust: Unknown cellajustmenttype");
  }
  EXPECT_EQ(first, "FPFooterLine%d");
  ASSERT_EQ(builder.LineDefs().size(), 1u);  // what was built stays
  EXPECT_EQ(builder.LineDefs()[0]->Name, "FPFooterLine1");
  EXPECT_EQ(builder.LineDefs()[0]->GetCellCount(), 1);
  try {
    // One cell was built, so index 0 is the last valid one and 1 is already out of bounds.
    builder.LineDefs()[0]->GetCell(1);
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "TLineDef.GetCell: Index out of bounds : 1");
  }
  builder.DefineSections();  // unbound: nothing
  EXPECT_FALSE(builder.IsBound());
}

TEST_F(RunTimeSections, TheShortFormatsAndTheHeaderClearing) {
  hp_.DefineSection("Fire", 4, 0, {1.0}, {0}, {THiFont{}}, {true}, {1}, {1}, {1}, {1});
  hp_.SetSectionCellFormats("Fire", {true}, {true}, {0xFFFFFF}, {0.1}, {0.1}, {0.3});
  // The short form takes one list fewer. Afterwards Frames holds four zeros, so the 0.3 of the
  // full call does not survive it.
  hp_.SetSectionCellFormatsShort("Fire", {true}, {true}, {0xFFFFFF}, {0.1}, {0.1});
  EXPECT_EQ(hp_.FindSectionDef("Fire")->Frames, (std::vector<double>{0, 0, 0, 0}));
  hp_.AddSection(kPlacePageHeader, "Fire", {"h"});
  hp_.AddSection(kPlaceFirstPageHeader, "Fire", {"f"});
  hp_.AddSection(kPlaceBody, "Fire", {"b"});
  // Empties the page header list and leaves the first-page header in place.
  hp_.ClearPageHeaderSections();
  EXPECT_TRUE(hp_.PageHeaderSections.empty());
  EXPECT_EQ(hp_.FirstPageHeaderSections.size(), 1u);
  EXPECT_EQ(hp_.BodySections.size(), 2u);
}

}  // namespace
}  // namespace quarel::print
