// The table handler's lines, outline, widths and printing, on a grid model without a screen.
#include "accounting/table_handler.h"

#include <gtest/gtest.h>

namespace quarel::accounting {
namespace {

// The tests feed lines of one type to a TTableHandler bound to a small grid model, and read the
// outcome from both the handler and the grid. Lines are collected while the handler is inactive;
// SetActive(true) puts their texts and the collapsed outline into the grid. Column widths, row
// heights and print sections are worked out without activation. The line type must be defined
// before a line can use it, and a line may go only one level deeper than the line before it.
const THandlerFont kArial{"Arial", 9, 0};

class TableHandler : public ::testing::Test {
 protected:
  TableHandler() {
    handler_.SetOvcTable(&grid_);
    handler_.SetActive(false);
    // The height of -1 ends up as 19. Two justifications are given for three columns, and the last
    // one carries on: {0, 2} becomes {0, 2, 2}.
    handler_.DefineLine("Linie", -1, {0, 2}, {kArial}, {ui::clWhite});
  }
  // The handler keeps working on this grid through its address, so the grid is declared first and
  // destroyed last.
  ui::GridModel grid_{1, 3};
  TTableHandler handler_;
};

TEST_F(TableHandler, LinesAndTheirErrors) {
  struct Case {
    const char* what;
    std::function<void()> call;
    std::string message;
  };
  // This level-0 line has to be there first: it makes the level 2 in the first case a jump of two.
  handler_.AddLine("Linie", {"Overskrift"}, 0);
  // The calls are stored as lambdas so that they throw inside the try block below. Type names are
  // case-sensitive, so "linie" is unknown, and the messages put a space after each cell text, the
  // last one included.
  const std::vector<Case> cases = {
      {"level 2 after level 0", [&] { handler_.AddLine("Linie", {"a", "b"}, 2); },
       "Ugyldig niveauangivelse i linien med teksten:\r\"a b \""},
      {"an unknown type", [&] { handler_.AddLine("linie", {"a"}, 0); }, "Ugyldigt liniedefinitionsnavn: linie"},
      {"four texts", [&] { handler_.AddLine("Linie", {"a", "b", "c", "d"}, 0); },
       "Der er angivet for mange celletekster (a b c d )"},
      {"four fonts", [&] { handler_.DefineLine("X", 19, {0}, {kArial, kArial, kArial, kArial}, {0}); },
       "Der er angivet for mange Fonts i liniedefinitionen \"X\""},
      {"four widths", [&] { handler_.SetColWidths({1, 2, 3, 4}); },
       "Der er angivet for mange cellevidder i kald til \"TTableHandler.SetColWidths\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      c.call();
      ADD_FAILURE() << "no error";
    } catch (const ETableHandler& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
  // The failed calls added no line: only the heading is there.
  EXPECT_EQ(handler_.Lines().size(), 1u);
  EXPECT_EQ(handler_.FindLineDef("Linie")->LineHeight, 19);
  handler_.AddLine("Linie", {"", ""}, 1);
  handler_.AddLine("Linie", {"a"}, 2);
  handler_.AddLine("Linie", {"b"}, 0);  // up any number of levels
  // An empty cell text reads back as one space, while a row past the last line gives an empty
  // string.
  EXPECT_EQ(handler_.GetCellText(1, 0), " ");
  EXPECT_EQ(handler_.GetCellText(9, 0), "");
  EXPECT_EQ(handler_.GetCellJust(1, 1), 2);
  // The row count follows the lines even while the handler is inactive; only the texts wait for
  // activation.
  EXPECT_EQ(grid_.RowCount(), 4);
  EXPECT_EQ(grid_.Text(0, 0), "");  // nothing shown while inactive
  handler_.SetActive(true);
  EXPECT_EQ(grid_.Text(0, 0), "Overskrift");
  TTableHandler unbound;
  EXPECT_THROW(unbound.SetActive(true), ETableHandler);
}

TEST_F(TableHandler, DoubleClicksShowDirectSubLinesAndHideAll) {
  // The levels of rows 0 to 4 are 0, 1, 2, 1, 0, so row 0 owns rows 1 to 3 and row 1 owns row 2.
  handler_.AddLine("Linie", {"Indtægter"}, 0);
  handler_.AddLine("Linie", {"Løn"}, 1);
  handler_.AddLine("Linie", {"A-indkomst"}, 2);
  handler_.AddLine("Linie", {"Renter"}, 1);
  handler_.AddLine("Linie", {"Udgifter"}, 0);
  handler_.SetActive(true);
  auto hidden = [&] {
    std::vector<bool> rows;
    for (int r = 0; r < 5; ++r) rows.push_back(grid_.RowHidden(r));
    return rows;
  };
  // Activation starts collapsed: just the two level-0 rows show.
  EXPECT_EQ(hidden(), (std::vector<bool>{false, true, true, true, false}));
  EXPECT_TRUE(handler_.ShowsButton(0, 0));
  EXPECT_TRUE(handler_.ShowsPlus(0));
  // TableDblClick acts on the grid's current cell, so that cell must be set first; it stays on row
  // 0 for the second double click too.
  grid_.SetCurrent(0, 0);
  handler_.TableDblClick();
  // Opening row 0 shows its direct sub-lines, rows 1 and 3; row 2 waits until row 1 is opened.
  EXPECT_EQ(hidden(), (std::vector<bool>{false, false, true, false, false}));
  EXPECT_FALSE(handler_.ShowsPlus(0));
  handler_.ToggleRow(1);
  EXPECT_EQ(hidden(), (std::vector<bool>{false, false, false, false, false}));
  handler_.TableDblClick();
  // Closing row 0 hides row 2 as well, although its own parent, row 1, was open.
  EXPECT_EQ(hidden(), (std::vector<bool>{false, true, true, true, false}));
  // The button of a level-1 line sits 7 pixels in; its text starts after the 14-pixel button.
  EXPECT_EQ(handler_.ButtonIndent(1, 0), 7);
  EXPECT_EQ(handler_.TextIndent(1, 0), 21);
  // Row 3 is also on level 1 but has no sub-lines, and its text starts at 0.
  EXPECT_EQ(handler_.TextIndent(3, 0), 0);
  EXPECT_FALSE(handler_.ShowsButton(1, 1));
}

TEST_F(TableHandler, WidthsAndRowHeights) {
  handler_.SetColWidths({50, 50, 100});
  // Columns count from 1 here, so 3 marks index 2, and a number out of range is ignored. With 301
  // pixels the fixed column keeps its 100 and the other two share the rest 50 to 50, 100 each,
  // with one pixel unused.
  handler_.SetColFixed(3);
  handler_.SetColFixed(7);  // no such column
  handler_.CalcColWidths(301);
  EXPECT_EQ(handler_.ColWidth(0), 100);
  EXPECT_EQ(handler_.ColWidth(1), 100);
  EXPECT_EQ(handler_.ColWidth(2), 100);
  EXPECT_EQ(grid_.ColumnWidth(2), 100);

  handler_.AddLine("Linie", {"et langt ord"}, 0);
  handler_.AddLine("Linie", {"kort"}, 0);
  // A text needs 12 pixels a line per 40 pixels of width.
  handler_.Measure = [](const std::string& text, const THandlerFont&, int width) {
    const int chars = static_cast<int>(text.size());
    // Each character counts as 5 pixels and the division rounds up to whole lines; the lower bound
    // of 1 keeps a zero width from dividing by zero.
    return 12 * ((chars * 5 + width - 1) / std::max(width, 1));
  };
  handler_.CalcColWidths(301);
  // "et langt ord": 60 pixels in 100 - 4 - 1 = 95: one line of 12, plus margin 4 and 1: below 19.
  EXPECT_EQ(handler_.RowHeight(0), 19);
  handler_.CalcColWidths(131);  // columns of 15 pixels: six lines in 10 pixels
  EXPECT_EQ(handler_.ColWidth(0), 15);
  EXPECT_EQ(handler_.RowHeight(0), 12 * 6 + 5);
  EXPECT_EQ(grid_.RowHeight(0), 77);

  handler_.SetColCount(3);
  // Setting the column count puts the widths back to 50 and clears the fixed marks, even when the
  // count stays at three.
  EXPECT_EQ(handler_.ColInfos()[2].Width, 50);
  EXPECT_FALSE(handler_.ColInfos()[2].Fixed);
}

TEST_F(TableHandler, GenerateHiPrintMakesDefinitionsAndBodySections) {
  handler_.SetColWidths({50, 50, 57});
  handler_.SetColFixed(3);
  handler_.CalcColWidths(400);
  handler_.AddLine("Linie", {"Bilag", "100"}, 0);
  print::THiPrintNT hp;
  // Leftovers from an earlier printout: the call must drop both, or there would be two definitions
  // and the 1.0 blank would still be in the body.
  hp.DefineSection("Gammel", 1, 0, {1}, {0}, {kArial}, {true}, {0}, {0}, {0}, {0});
  hp.AddBlankSection(print::kPlaceBody, 1.0);
  handler_.GenerateHiPrint(hp, true);
  ASSERT_EQ(hp.SectionDefs.size(), 1u);
  const print::TSectionDef& def = *hp.SectionDefs[0];
  EXPECT_EQ(def.Name, "Linie");
  EXPECT_EQ(def.CellCount, 3);
  // Pixels are divided by 30 for print: the height 19 becomes 19/30 and the fixed width 57 becomes
  // 1.9. The columns that are not fixed get automatic width instead.
  EXPECT_DOUBLE_EQ(def.RowHeight, 19.0 / 30);
  EXPECT_DOUBLE_EQ(def.Widths[2], 1.9);
  EXPECT_FALSE(def.AutoWidth[2]);
  EXPECT_TRUE(def.AutoWidth[0]);
  EXPECT_EQ(def.CellJusts, (std::vector<std::uint8_t>{0, 2, 2}));
  EXPECT_EQ(def.CellWraps, (std::vector<bool>{true, true, true}));
  ASSERT_EQ(hp.BodySections.size(), 2u);
  EXPECT_DOUBLE_EQ(dynamic_cast<print::TBlankSection&>(*hp.BodySections[0]).Height, 0.1);
  EXPECT_EQ(dynamic_cast<print::TSection&>(*hp.BodySections[1]).Texts, (std::vector<std::string>{"Bilag", "100"}));

  // A line type of fewer columns than the table: the failure keeps its reason.
  handler_.SetColCount(3);
  // FindLineDef hands out the live definition, so removing one justification leaves it a column
  // short of the table. The outer message carries the inner reason in parentheses.
  handler_.FindLineDef("Linie")->CellJusts.pop_back();
  try {
    handler_.GenerateHiPrint(hp, true);
    ADD_FAILURE() << "no error";
  } catch (const ETableHandler& e) {
    EXPECT_EQ(std::string(e.what()),
              "Der opstod en fejl i TTableHandler.GenerateHiPrint (Liniedefinitionen \"Linie\" har færre kolonner end "
              "tabellen)");
  }
}

}  // namespace
}  // namespace quarel::accounting
