#include "ui/core/grid_model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quarel::ui {
namespace {

// Two rows of an input window: a caption, a field number, a box and two amounts.
class Grid : public ::testing::Test {
 protected:
  GridModel grid{3, 5};
  std::vector<std::string> changed;

  void SetUp() override {
    for (int r = 0; r < 3; ++r) {
      grid.SetKind(r, 0, CellKind::Caption);
      grid.SetLocked(r, 0, true);
      grid.SetKind(r, 1, CellKind::FieldNumber);
      grid.SetLocked(r, 1, true);
      grid.SetKind(r, 2, CellKind::SubSpecBox);
      grid.SetKind(r, 3, CellKind::Amount);
      grid.SetKind(r, 4, CellKind::Amount);
    }
    grid.SetLocked(1, 3, true);  // person 1's amount of row 1 comes from its lines
    grid.OnCellChanged = [this](int r, int c) { changed.push_back(std::to_string(r) + "," + std::to_string(c)); };
  }
  void Type(const std::string& keys) {
    for (char k : keys) grid.TypeChar(static_cast<char32_t>(k));
  }
};

TEST_F(Grid, WithoutAutoEnterEnterStartsAndASecondEnterEndsTheEdit) {
  grid.SetAutoEnter(false);
  grid.SetCurrent(0, 3);
  EXPECT_TRUE(grid.HandleKey(GridKey::Enter, NoMods));
  EXPECT_TRUE(grid.IsEditing());
  EXPECT_EQ(grid.EditText(), "0");
  ASSERT_TRUE(grid.SetEditText("1234567"));
  grid.HandleKey(GridKey::Enter, NoMods);
  EXPECT_FALSE(grid.IsEditing());
  EXPECT_EQ(grid.CurrentCol(), 3);
  EXPECT_EQ(grid.DisplayText(0, 3), "1.234.567");
  EXPECT_EQ(changed, std::vector<std::string>{"0,3"});
}

TEST_F(Grid, WithAutoEnterEnterMovesToTheNextOpenCellPastLockedOnes) {
  grid.SetAutoEnter(true);
  grid.SetCurrent(0, 4);
  Type("55");
  EXPECT_TRUE(grid.IsEditing());
  grid.HandleKey(GridKey::Enter, NoMods);
  EXPECT_EQ(grid.Amount(0, 4), 55);
  // Row 1: caption, number and person 1's amount are locked; the box takes no entries.
  EXPECT_EQ(grid.CurrentRow(), 1);
  EXPECT_EQ(grid.CurrentCol(), 4);
  grid.HandleKey(GridKey::Enter, NoMods);
  EXPECT_EQ(grid.CurrentRow(), 2);
  EXPECT_EQ(grid.CurrentCol(), 3);
  bool ended = false;
  grid.OnEndReached = [&] { return ended = true; };
  grid.SetCurrent(2, 4);
  grid.HandleKey(GridKey::Enter, NoMods);
  EXPECT_TRUE(ended);
}

// Where the rows are fields, Enter ends the edit and goes down the column to the next open cell, past a
// computed (locked) row, a caption and a hidden row; past the last open one the window moves on.
TEST_F(Grid, WithAutoEnterDownEnterGoesDownTheColumnToTheNextOpenCell) {
  GridModel g(6, 2);
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 2; ++c) g.SetKind(r, c, CellKind::Amount);
  g.SetLocked(1, 1, true);
  g.SetKind(2, 1, CellKind::Caption);
  g.SetRowHidden(3, true);
  g.SetLocked(5, 1, true);
  int ended = 0;
  g.OnEndReached = [&] { return ++ended > 0; };
  g.SetAutoEnter(true, GridCommand::NextRow);
  g.SetCurrent(0, 1);
  for (char k : std::string("55")) g.TypeChar(static_cast<char32_t>(k));
  g.HandleKey(GridKey::Enter, NoMods);
  EXPECT_EQ(g.Amount(0, 1), 55);
  EXPECT_EQ(std::pair(g.CurrentRow(), g.CurrentCol()), std::pair(4, 1));
  EXPECT_EQ(ended, 0);
  g.HandleKey(GridKey::Enter, NoMods);
  EXPECT_EQ(std::pair(g.CurrentRow(), g.CurrentCol()), std::pair(4, 1));
  EXPECT_EQ(ended, 1);
  // Each column by its own cells.
  g.SetCurrent(0, 0);
  g.HandleKey(GridKey::Enter, NoMods);
  EXPECT_EQ(std::pair(g.CurrentRow(), g.CurrentCol()), std::pair(1, 0));
  // The next open cell in reading order stays the default.
  g.SetAutoEnter(true);
  g.SetCurrent(0, 1);
  g.HandleKey(GridKey::Enter, NoMods);
  EXPECT_EQ(std::pair(g.CurrentRow(), g.CurrentCol()), std::pair(1, 0));
}

// A window that puts the cursor back on the cell as the edit ends (it warns about what was typed) keeps it
// there: Enter, Tab and an arrow that ended the edit do not move it on. The next key moves as usual.
TEST_F(Grid, TheCursorTheWindowHoldsAsTheEditEndsStaysWhereItPutIt) {
  grid.SetAutoEnter(true, GridCommand::NextRow);
  grid.OnCellChanged = [this](int r, int c) {
    grid.SetCurrent(r, c);
    grid.HoldCursor();
  };
  int typed = 7;
  for (const GridKey key : {GridKey::Enter, GridKey::Tab, GridKey::Down}) {
    grid.SetCurrent(0, 3);
    Type(std::to_string(typed++));  // a change each time
    grid.HandleKey(key, NoMods);
    EXPECT_FALSE(grid.IsEditing()) << static_cast<int>(key);
    EXPECT_EQ(std::pair(grid.CurrentRow(), grid.CurrentCol()), std::pair(0, 3)) << static_cast<int>(key);
    grid.HandleKey(GridKey::Down, NoMods);
    EXPECT_EQ(grid.CurrentRow(), 1) << static_cast<int>(key);
  }
}

// The columns shown in an order of their own (a list's number before its caption): the arrows, Home, End and
// the next open cell go in that order, and a column hidden under the cursor gives it to the next one shown.
TEST(GridOrder, TheKeysGoInTheOrderTheColumnsAreShownIn) {
  GridModel g(2, 4);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 4; ++c) g.SetKind(r, c, CellKind::Amount);
  g.SetColumnOrder({2, 0, 3, 1});
  g.SetColumnOrder({0, 0, 1, 2});  // not an order: ignored
  EXPECT_EQ(g.ColumnAt(0), 2);
  g.SetCurrent(0, 2);
  std::vector<int> right;
  for (int i = 0; i < 4; ++i) {
    g.HandleKey(GridKey::Right, NoMods);
    right.push_back(g.CurrentCol());
  }
  EXPECT_EQ(right, (std::vector<int>{0, 3, 1, 1}));
  g.HandleKey(GridKey::Home, NoMods);
  EXPECT_EQ(g.CurrentCol(), 2);
  g.HandleKey(GridKey::End, NoMods);
  EXPECT_EQ(g.CurrentCol(), 1);
  EXPECT_TRUE(g.NextOpenCell());
  EXPECT_EQ(std::pair(g.CurrentRow(), g.CurrentCol()), std::pair(1, 2));
  EXPECT_TRUE(g.PrevOpenCell());
  EXPECT_EQ(std::pair(g.CurrentRow(), g.CurrentCol()), std::pair(0, 1));
  g.SetCurrent(0, 0);
  g.SetColumnHidden(0, true);
  EXPECT_EQ(g.CurrentCol(), 3);
}

// An amount is typed up to the highest (ten digits) and the lowest (a minus and nine): the character after
// them is refused as typed, so that no amount typed is out of range.
// In a list's lines Enter walks a line's cells that take a key, its note box among them, past a locked cell
// and a hidden column, then goes on at the line start of the next line that has such a cell; on the last line
// at the start of that line.
TEST(GridLines, EnterWalksTheLineAndGoesOnAtTheStartOfTheNext) {
  GridModel g(4, 6);  // a heading row and three lines: text, two amounts, a number, a hidden text, a note box
  g.SetFixedRows(1);
  const CellKind kinds[] = {CellKind::Text, CellKind::Amount, CellKind::Amount,
                            CellKind::Masked, CellKind::Text, CellKind::SubSpecBox};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 6; ++c) g.SetKind(r, c, kinds[c]);
  g.SetColumnHidden(4, true);
  g.SetLocked(1, 2, true);
  for (int c = 0; c < 6; ++c) g.SetLocked(2, c, true);  // a line of an information slip
  g.SetAutoEnter(true, GridCommand::NextInLine);
  g.SetCurrent(1, 1);
  ASSERT_TRUE(g.BeginEdit("5"));
  std::vector<std::pair<int, int>> visited;
  for (int i = 0; i < 6; ++i) {
    g.HandleKey(GridKey::Enter, NoMods);
    visited.emplace_back(g.CurrentRow(), g.CurrentCol());
  }
  EXPECT_EQ(g.Amount(1, 1), 5);
  const std::vector<std::pair<int, int>> expected = {{1, 3}, {1, 5}, {3, 0}, {3, 1}, {3, 2}, {3, 3}};
  EXPECT_EQ(visited, expected);
  g.HandleKey(GridKey::Enter, NoMods);
  g.HandleKey(GridKey::Enter, NoMods);
  EXPECT_EQ(std::pair(g.CurrentRow(), g.CurrentCol()), std::pair(3, 0)) << "the last line";
  // A line start column; a row without a box there passes it.
  g.SetLineStartColumn(1);
  g.SetBoxState(3, 5, kBoxNone);
  g.SetCurrent(3, 3);
  g.HandleKey(GridKey::Enter, NoMods);
  EXPECT_EQ(std::pair(g.CurrentRow(), g.CurrentCol()), std::pair(3, 1));
}

TEST_F(Grid, AmountsStopAtTheLengthOfTheHighestAndTheLowest) {
  grid.SetCurrent(0, 3);
  grid.SetAmount(0, 3, 42);
  ASSERT_TRUE(grid.BeginEdit(""));
  EXPECT_TRUE(grid.SetEditText("-999999999"));
  EXPECT_FALSE(grid.SetEditText("-9999999999"));
  EXPECT_FALSE(grid.SetEditText("12a"));
  EXPECT_FALSE(grid.SetEditText("1-2"));
  EXPECT_EQ(grid.EditText(), "-999999999");
  EXPECT_TRUE(grid.CommitEdit());
  EXPECT_EQ(grid.Amount(0, 3), kAmountMin);
  EXPECT_EQ(grid.RefusalText("-9999999999"), "Et beløb kan højst have 10 cifre, eller 9 cifre med minus foran.");

  grid.BeginEdit("9999999999");
  EXPECT_TRUE(grid.CommitEdit());
  EXPECT_EQ(grid.Amount(0, 3), kAmountMax);
  EXPECT_FALSE(grid.BeginEdit("99999999999"));  // eleven digits: not even started
  grid.SetUnsigned(0, 3, true);
  EXPECT_EQ(grid.RefusalText("99999999999"), "Et beløb kan højst have 10 cifre.");
}

// What the grid shows it takes back: an amount with its thousands points, typed or pasted, is the amount;
// points anywhere else are refused, as typed where that shows already and else when the edit is kept.
TEST_F(Grid, AmountsTakeTheThousandsPointsTheGridShows) {
  struct Case {
    std::string text;
    bool typed;     // the editor takes the text
    double stored;  // what the cell holds after the edit; 42 (the old value) when refused
  };
  for (const Case& c : {Case{"12.345", true, 12345}, Case{"1.234.567", true, 1234567}, Case{"-999.999.999", true, -999999999},
                        Case{"9.999.999.999", true, 9999999999.0}, Case{"12.34", true, 42}, Case{"1.234.56", true, 42},
                        Case{"12.", true, 42}, Case{"1234.", false, 42}, Case{"12.3456", false, 42}, Case{".5", false, 42},
                        Case{"1..234", false, 42}, Case{"-.5", false, 42}, Case{"99.999.999.999", false, 42}}) {
    grid.SetAmount(0, 3, 42);
    grid.SetCurrent(0, 3);
    ASSERT_TRUE(grid.BeginEdit(""));
    EXPECT_EQ(grid.SetEditText(c.text), c.typed) << c.text;
    if (c.typed) {
      // Refused when kept, the edit goes on with what was typed.
      EXPECT_EQ(grid.CommitEdit(), c.stored != 42) << c.text;
      EXPECT_EQ(grid.IsEditing() ? grid.EditText() : "", c.stored == 42 ? c.text : "") << c.text;
    }
    grid.CancelEdit();
    EXPECT_EQ(grid.Amount(0, 3), c.stored) << c.text;
    EXPECT_FALSE(grid.ErrorShown(0, 3)) << c.text;
  }
  EXPECT_NE(grid.RefusalText("12.3456").find("tre cifre"), std::string::npos);
}

// A decimal comma in an amount is refused at once and told so that no key typed after it can go on
// unseen: "1234,56" never becomes 123.456 kr. A pasted comma is refused whole.
class Refusals : public GridObserver {
 public:
  void GridRowsChanged(int, int) override {}
  void GridLayoutChanged() override {}
  void GridCurrentChanged(int, int) override {}
  void GridEditStarted(int, int) override {}
  void GridEditEnded(int, int) override {}
  void GridInputRefused(int, int, const std::string& reason, Refusal how) override { told.emplace_back(reason, how); }
  std::vector<std::pair<std::string, Refusal>> told;
};

// A decimal sign is refused as it is typed, as a letter is and in the same words, and the typing goes on in the
// cell without the øre typed after it: a comma anywhere, and a point where no thousands point can stand
// ("1234." or ".5"); a thousands point where it may stand is taken, and so are the keys after a letter.
TEST_F(Grid, ADecimalSignInAnAmountIsRefusedAsTypedAndTheOereAfterItToo) {
  Refusals observer;
  grid.SetObserver(&observer);
  struct Case {
    const char* before;  // typed first; empty: no edit yet
    char32_t key;
    const char* after;     // typed next
    const char* editText;  // at the end; empty when no edit began
    const char* told;      // part of the reason told for the key; nullptr: taken
  };
  for (const Case& c : {Case{"1234", U',', "", "1234", "kun cifre og evt. et minus foran"},
                        Case{"1234", U'a', "5", "12345", "kun cifre og evt. et minus foran"},
                        Case{"45678", U',', "90", "45678", "kun cifre og evt. et minus foran"},
                        Case{"1.23", U',', "4", "1.23", "kun cifre og evt. et minus foran"},
                        Case{"", U',', "90", "", "kun cifre og evt. et minus foran"},
                        Case{"1234", U'.', "56", "1234", "tre cifre"}, Case{"", U'.', "5", "", "tre cifre"},
                        Case{"-", U'.', "", "-", "tre cifre"}, Case{"12.345", U'.', "", "12.345.", nullptr},
                        Case{"1", U'.', "234", "1.234", nullptr}}) {
    const std::string what = std::string(c.before) + "+" + std::to_string(static_cast<int>(c.key));
    grid.CancelEdit();
    grid.SetCurrent(0, 4);
    grid.SetCurrent(0, 3);
    Type(c.before);
    observer.told.clear();
    grid.TypeChar(c.key);
    if (c.told != nullptr) {
      ASSERT_EQ(observer.told.size(), 1u) << what;
      EXPECT_EQ(observer.told[0].second, Refusal::Typed) << what;
      EXPECT_NE(observer.told[0].first.find(c.told), std::string::npos) << what << ": " << observer.told[0].first;
    } else {
      EXPECT_TRUE(observer.told.empty()) << what;
    }
    Type(c.after);
    EXPECT_EQ(grid.IsEditing() ? grid.EditText() : std::string(), c.editText) << what;
  }
  // A comma on a locked amount is told why the cell takes nothing; in a text cell it is a character.
  grid.CancelEdit();
  grid.SetCurrent(1, 3);
  observer.told.clear();
  EXPECT_FALSE(grid.TypeChar(U','));
  ASSERT_EQ(observer.told.size(), 1u);
  EXPECT_NE(observer.told[0].first.find("lukket"), std::string::npos) << observer.told[0].first;
  grid.SetKind(2, 4, CellKind::Text);
  grid.SetCurrent(2, 4);
  EXPECT_TRUE(grid.TypeChar(U','));
  grid.SetObserver(nullptr);
}

// The øre after a refused decimal sign are each told in the sign's words, pasted as typed, until the cursor
// is back before the sign's place, the edit ends, or (a sign typed before an edit began) the cursor leaves
// the cell; what is taken away after the place is taken.
TEST_F(Grid, TheOereAfterARefusedDecimalSignAreRefusedUntilTheCursorIsBackBeforeItsPlace) {
  Refusals observer;
  grid.SetObserver(&observer);
  grid.WhatCellTakes = [](int, int c) {
    return c == 4 ? std::string("Beløbet tastes i hele kroner.") : std::string();
  };
  grid.SetCurrent(0, 4);
  Type("45678");
  Type(",90");
  grid.SetEditCursor(5);
  EXPECT_FALSE(grid.SetEditText("4567890"));  // pasted
  ASSERT_EQ(observer.told.size(), 4u);
  for (const auto& [reason, how] : observer.told) {
    EXPECT_EQ(reason, "Beløbet tastes i hele kroner.");
    EXPECT_EQ(how, Refusal::Typed);
  }
  // Back before the place (Backspace): taken.
  EXPECT_TRUE(grid.SetEditText("4567"));
  Type("9");
  EXPECT_EQ(grid.EditText(), "45679");

  // A comma typed inside the figure: Delete after it is taken, a key there is not until the cursor moves back.
  grid.CancelEdit();
  grid.SetCurrent(0, 3);
  Type("45678");
  observer.told.clear();
  grid.SetEditCursor(3);
  EXPECT_FALSE(grid.SetEditText("456,78"));
  EXPECT_TRUE(grid.SetEditText("4568"));
  EXPECT_FALSE(grid.SetEditText("45698"));
  EXPECT_EQ(observer.told.size(), 2u);
  grid.SetEditCursor(4);
  EXPECT_FALSE(grid.SetEditText("45698"));
  grid.SetEditCursor(2);
  EXPECT_TRUE(grid.SetEditText("45968"));
  // The edit's end ends it.
  Type(",");
  EXPECT_TRUE(grid.CommitEdit());
  EXPECT_EQ(grid.Amount(0, 3), 45968);
  Type("7");
  EXPECT_EQ(grid.EditText(), "7");

  // Typed before an edit: no edit begins until the cursor has left the cell.
  grid.CancelEdit();
  observer.told.clear();
  Type(",5");
  EXPECT_FALSE(grid.IsEditing());
  ASSERT_EQ(observer.told.size(), 2u);
  EXPECT_EQ(observer.told[1].first, observer.told[0].first);
  grid.SetCurrent(0, 4);
  grid.SetCurrent(0, 3);
  Type("5");
  EXPECT_EQ(grid.IsEditing() ? grid.EditText() : "", "5");
  grid.SetObserver(nullptr);
}

// A refused character is told in the window's words of what the cell takes, where it has them; a character
// the cell takes is not told at all.
TEST(GridWords, ARefusedCharacterIsToldInTheWindowsWordsOfWhatTheCellTakes) {
  GridModel g(1, 2);
  g.SetKind(0, 0, CellKind::Masked);
  g.SetMask(0, 0, "9");
  g.SetKind(0, 1, CellKind::Masked);
  g.SetMask(0, 1, "9");
  g.WhatCellTakes = [](int, int c) { return c == 0 ? std::string("Typen er et tal fra 1 til 5.") : std::string(); };
  Refusals observer;
  g.SetObserver(&observer);
  EXPECT_FALSE(g.TypeChar(U'x'));
  EXPECT_TRUE(g.TypeChar(U'3'));
  g.CommitEdit();
  g.SetCurrent(0, 1);
  EXPECT_FALSE(g.TypeChar(U'x'));
  ASSERT_EQ(observer.told.size(), 2u);
  EXPECT_EQ(observer.told[0].first, "Typen er et tal fra 1 til 5.");
  // Without the window's words the grid's own reason.
  EXPECT_FALSE(observer.told[1].first.empty());
  EXPECT_NE(observer.told[1].first, observer.told[0].first);
  g.SetObserver(nullptr);
}

// An entry the cell cannot keep holds the cursor with what was typed, however the cell is left, and is told
// each time; it is mended or cancelled there. Where the edit must end (its column is hidden) it is dropped.
TEST_F(Grid, ARefusedEntryHoldsTheCursorWithWhatWasTyped) {
  Refusals observer;
  grid.SetObserver(&observer);
  int refused = 0;
  grid.OnEntryRefused = [&](int, int) { ++refused; };
  grid.SetAutoEnter(true);
  grid.SetAmount(0, 3, 42);
  grid.SetCurrent(0, 3);
  grid.BeginEdit("1.23.456");
  for (const auto& [key, mods] : {std::pair{GridKey::Down, NoMods}, std::pair{GridKey::Enter, NoMods},
                                  std::pair{GridKey::Tab, NoMods}, std::pair{GridKey::Tab, ShiftMod}}) {
    observer.told.clear();
    EXPECT_TRUE(grid.HandleKey(key, mods));
    EXPECT_EQ(std::pair(grid.CurrentRow(), grid.CurrentCol()), std::pair(0, 3)) << static_cast<int>(key);
    EXPECT_TRUE(grid.IsEditing() && grid.EditText() == "1.23.456") << static_cast<int>(key);
    ASSERT_EQ(observer.told.size(), 1u) << static_cast<int>(key);
    EXPECT_EQ(observer.told[0].second, Refusal::Kept);
    EXPECT_NE(observer.told[0].first.find("grupper af tre cifre"), std::string::npos);
  }
  EXPECT_FALSE(grid.SetCurrent(2, 4));
  EXPECT_FALSE(grid.DropText(2, 4, "500"));
  EXPECT_EQ(grid.Amount(2, 4), 0);
  EXPECT_EQ(refused, 6);
  EXPECT_EQ(grid.Amount(0, 3), 42);
  EXPECT_TRUE(changed.empty());
  // Mended, it is kept and the cursor moves on.
  ASSERT_TRUE(grid.SetEditText("123.456"));
  grid.HandleKey(GridKey::Enter, NoMods);
  EXPECT_EQ(grid.Amount(0, 3), 123456);
  EXPECT_EQ(grid.CurrentCol(), 4);
  // Dropped where the edit cannot go on, the cell keeps its value.
  grid.SetCurrent(0, 3);
  grid.BeginEdit("12.");
  observer.told.clear();
  EXPECT_FALSE(grid.EndEdit());
  EXPECT_FALSE(grid.IsEditing());
  EXPECT_EQ(grid.Amount(0, 3), 123456);
  EXPECT_EQ(observer.told.size(), 1u);
  grid.SetObserver(nullptr);
}

TEST_F(Grid, DownOnTheLastRowStaysUnlessTheWindowAddsARow) {
  const int sidste = grid.RowCount() - 1;
  grid.SetCurrent(sidste, 3);
  grid.HandleKey(GridKey::Down, NoMods);
  EXPECT_EQ(grid.CurrentRow(), sidste);
  int kald = 0;
  grid.OnDownAtLastRow = [&] { ++kald; };
  grid.SetCurrent(sidste - 1, 3);
  grid.HandleKey(GridKey::Down, NoMods);
  EXPECT_EQ(kald, 0);
  grid.BeginEdit("77");
  grid.HandleKey(GridKey::Down, NoMods);
  EXPECT_EQ(kald, 1);
  EXPECT_FALSE(grid.IsEditing());
  EXPECT_EQ(grid.Amount(sidste, 3), 77);
}

TEST_F(Grid, LeavingACellKeepsItsEditAndAnUnchangedEditKeepsTheOere) {
  grid.SetAmount(0, 4, 1234.56);
  grid.SetCurrent(0, 4);
  grid.BeginEdit();
  EXPECT_EQ(grid.EditText(), "1235");
  grid.SetCurrent(2, 4);
  EXPECT_EQ(grid.Amount(0, 4), 1234.56);
  EXPECT_TRUE(changed.empty());
  Type("7");
  grid.SetCurrent(0, 4);
  EXPECT_EQ(grid.Amount(2, 4), 7);
  EXPECT_EQ(changed, std::vector<std::string>{"2,4"});
}

TEST_F(Grid, DropsReachOpenAmountCellsOnly) {
  std::vector<std::string> refused;
  double dropped = 0;
  grid.OnDropRefused = [&](int r, int c) { refused.push_back(std::to_string(r) + "," + std::to_string(c)); };
  grid.OnAmountDropped = [&](int, int, double amount) { dropped = amount; };
  EXPECT_FALSE(grid.DropText(1, 3, "1.234"));
  EXPECT_EQ(refused, std::vector<std::string>{"1,3"});
  EXPECT_EQ(grid.Amount(1, 3), 0);
  EXPECT_TRUE(grid.DropText(1, 4, "1.234,50"));
  EXPECT_EQ(grid.Amount(1, 4), 1234.5);
  EXPECT_EQ(dropped, 1234.5);
  EXPECT_TRUE(grid.DropText(0, 4, ""));
  EXPECT_EQ(grid.Amount(0, 4), 0);
  EXPECT_FALSE(grid.DropText(0, 4, "Error"));
  EXPECT_FALSE(grid.DropText(0, 0, "5"));  // a caption takes no amount
}

// A drop where no amount goes is told by its own hook: on a cell that takes none, and beside the cells.
TEST_F(Grid, DropsOnTextsAndBesideTheCellsReachTheirHook) {
  std::vector<std::pair<int, int>> paaTekst;
  int refused = 0;
  grid.OnDropRefused = [&](int, int) { ++refused; };
  EXPECT_FALSE(grid.DropText(0, 0, "5"));
  grid.OnDropOnText = [&](int r, int c) { paaTekst.emplace_back(r, c); };
  EXPECT_FALSE(grid.DropText(2, 1, "5"));
  EXPECT_FALSE(grid.DropText(-1, -1, "5"));
  EXPECT_FALSE(grid.DropText(3, 4, "5"));
  EXPECT_FALSE(grid.DropText(1, 3, "5"));  // locked: the other hook
  EXPECT_EQ(paaTekst, (std::vector<std::pair<int, int>>{{2, 1}, {-1, -1}, {-1, -1}}));
  EXPECT_EQ(refused, 1);
}

// The button of a chooser cell: on the current cell the edit is kept and the window asked with the button
// pressed; on another cell the click only moves the cursor.
TEST_F(Grid, AChoosersButtonAsksOnTheCurrentCellOnly) {
  for (int r = 0; r < 3; ++r) grid.SetChooser(r, 4, true);
  std::vector<std::pair<int, int>> asked;
  grid.OnChooserClicked = [&](int r, int c) {
    EXPECT_EQ(grid.PressedCell(), std::pair(r, c));
    EXPECT_FALSE(grid.IsEditing());
    asked.emplace_back(r, c);
  };
  grid.SetCurrent(0, 4);
  Type("7");
  EXPECT_TRUE(grid.PressChooser(0, 4));
  EXPECT_EQ(grid.Amount(0, 4), 7);
  EXPECT_EQ(grid.PressedCell(), std::pair(0, 4));
  grid.ClickChooser(0, 4);
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{0, 4}}));
  EXPECT_EQ(grid.PressedCell(), std::pair(-1, -1));

  EXPECT_FALSE(grid.PressChooser(2, 4));
  EXPECT_EQ(std::pair(grid.CurrentRow(), grid.CurrentCol()), std::pair(2, 4));
  EXPECT_FALSE(grid.PressChooser(2, 3));  // no chooser there
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_EQ(grid.PressedCell(), std::pair(-1, -1));
}

TEST_F(Grid, BoxClicksReachTheWindowForShownBoxes) {
  std::vector<int> clicked;
  grid.OnBoxClicked = [&](int r, int) { clicked.push_back(r); };
  grid.SetBoxState(0, 2, kBoxNoLines);
  grid.SetBoxState(1, 2, kBoxLines);
  grid.SetBoxState(2, 2, kBoxNone);
  for (int r = 0; r < 3; ++r) grid.ClickBox(r, 2);
  grid.SetCurrent(1, 2);
  grid.HandleKey(GridKey::Space, NoMods);
  EXPECT_EQ(clicked, (std::vector<int>{0, 1, 1}));
}

// The arrows, Home and End go from amount to amount where the window passes over the caption, number and
// box columns; a click still reaches a box, and Space on an amount clicks the box of its column. Space on
// a cell without a box is a typed character.
TEST_F(Grid, TheArrowsPassOverTheColumnsTheWindowMarksAndSpaceOnAnAmountClicksItsBox) {
  Refusals observer;
  grid.SetObserver(&observer);
  for (int c : {0, 1, 2}) grid.SetColumnPassedOver(c, true);
  grid.SetColumnBox(3, 2);
  std::vector<int> clicked;
  grid.OnBoxClicked = [&](int r, int) { clicked.push_back(r); };
  const struct {
    int from;
    GridKey key;
    int to;
  } moves[] = {{3, GridKey::Left, 3}, {3, GridKey::Right, 4}, {4, GridKey::Left, 3}, {4, GridKey::Right, 4},
               {4, GridKey::Home, 3},  {3, GridKey::End, 4},   {2, GridKey::Right, 3}, {2, GridKey::Left, 2}};
  for (const auto& m : moves) {
    grid.SetCurrent(0, m.from);
    grid.HandleKey(m.key, NoMods);
    EXPECT_EQ(grid.CurrentCol(), m.to) << m.from << " " << static_cast<int>(m.key);
  }
  grid.SetBoxState(0, 2, kBoxNoLines);
  grid.SetBoxState(2, 2, kBoxNone);
  grid.SetCurrent(0, 3);
  EXPECT_TRUE(grid.HandleKey(GridKey::Space, NoMods));
  EXPECT_EQ(clicked, std::vector<int>{0});
  grid.SetCurrent(2, 3);
  EXPECT_TRUE(grid.HandleKey(GridKey::Space, NoMods));
  EXPECT_EQ(clicked, std::vector<int>{0});
  ASSERT_EQ(observer.told.size(), 1u);
  EXPECT_EQ(observer.told[0].first, "Feltet har ingen underspecifikation.");
  grid.SetCurrent(0, 4);
  EXPECT_FALSE(grid.HandleKey(GridKey::Space, NoMods));
}

// A character that the cell cannot take is refused and the user told why, whatever the cell.
TEST_F(Grid, ACharacterACellCannotTakeIsToldWhy) {
  Refusals observer;
  grid.SetObserver(&observer);
  grid.SetKind(2, 4, CellKind::Choice);
  grid.SetChoices(2, 4, NejJa());
  grid.SetBoxState(0, 2, kBoxNoLines);
  grid.SetBoxState(2, 2, kBoxNone);
  const struct {
    int row, col;
    char32_t ch;
    const char* reason;
  } cases[] = {
      {1, 3, U'7', "Feltet er lukket for indtastning."},
      {0, 0, U'7', "Feltet kan ikke redigeres."},
      {0, 1, U'a', "Feltet kan ikke redigeres."},
      {0, 2, U'7', "Her indtastes intet: underspecifikationen åbnes med et klik eller mellemrumstasten."},
      {2, 2, U'7', "Feltet kan ikke redigeres."},
      {2, 4, U'x', "Vælg en af mulighederne: Nej, Ja."},
      {0, 3, U'a', "Feltet skal indeholde et beløb i hele kroner: kun cifre og evt. et minus foran."},
      {0, 4, U'a', "Feltet skal indeholde et beløb i hele kroner: kun cifre."},  // takes no sign
      {0, 4, U'-', "Feltet kan ikke indeholde et negativt beløb."},
  };
  grid.SetUnsigned(0, 4, true);
  for (const auto& c : cases) {
    observer.told.clear();
    grid.SetCurrent(c.row, c.col);
    EXPECT_FALSE(grid.TypeChar(c.ch)) << c.row << "," << c.col;
    EXPECT_FALSE(grid.IsEditing()) << c.row << "," << c.col;
    ASSERT_EQ(observer.told.size(), 1u) << c.row << "," << c.col;
    EXPECT_EQ(observer.told[0].first, c.reason);
    EXPECT_EQ(observer.told[0].second, Refusal::Typed);
  }
}

// A mask with literals takes the number with or without them and holds it in one form: as shown, or its
// places alone; what fits no place is refused with the mask said in words, and so is a number short of a
// digit once it is kept.
TEST_F(Grid, AMaskWithLiteralsTakesTheNumberWithOrWithoutThem) {
  const struct {
    MaskValue value;
    const char* typed;
    const char* held;
    const char* shown;
  } cases[] = {
      {MaskValue::Placeholders, "12345678", "12345678", "12-34-56-78"},
      {MaskValue::Placeholders, "12-34-56-78", "12345678", "12-34-56-78"},
      {MaskValue::Placeholders, "  -  -  -  ", "", ""},
      {MaskValue::WithLiterals, "12345678", "12-34-56-78", "12-34-56-78"},
      {MaskValue::WithLiterals, "12-34-56-78", "12-34-56-78", "12-34-56-78"},
  };
  for (const auto& c : cases) {
    GridModel g(1, 1);
    g.SetKind(0, 0, CellKind::Masked);
    g.SetMask(0, 0, "99-99-99-99", c.value);
    std::string written = "-";
    g.BindText(0, 0, [] { return std::string("00000000"); }, [&](const std::string& t) { written = t; });
    if (c.value == MaskValue::Placeholders) {
      EXPECT_EQ(g.DisplayText(0, 0), "00-00-00-00");
    }
    for (char k : std::string(c.typed)) g.TypeChar(static_cast<char32_t>(k));
    ASSERT_TRUE(g.IsEditing()) << c.typed;
    EXPECT_EQ(g.EditText(), c.typed);
    EXPECT_TRUE(g.CommitEdit()) << c.typed;
    EXPECT_EQ(g.Text(0, 0), c.held) << c.typed;
    EXPECT_EQ(written, c.held) << c.typed;
    EXPECT_EQ(g.DisplayText(0, 0), c.shown) << c.typed;
  }

  GridModel g(1, 2);
  g.SetKind(0, 0, CellKind::Masked);
  g.SetMask(0, 0, "99-99-99-99", MaskValue::Placeholders);
  g.SetKind(0, 1, CellKind::Masked);
  g.SetMask(0, 1, "999");
  const std::string words = "Feltet skal udfyldes med 8 cifre, fx 12-34-56-78 eller 12345678.";
  for (const char* wrong : {"123456789", "12-34-56-789", "1a", "123-4", "-1"})
    EXPECT_EQ(g.RefusalText(wrong), words) << wrong;
  Refusals observer;
  g.SetObserver(&observer);
  for (const char* shortOfADigit : {"8769321", "87-69-32-1 ", "1 -  -  -  ", "12-34-  -78"}) {
    observer.told.clear();
    g.CancelEdit();
    ASSERT_TRUE(g.BeginEdit(shortOfADigit));
    EXPECT_FALSE(g.CommitEdit()) << shortOfADigit;
    EXPECT_TRUE(g.IsEditing() && g.EditText() == shortOfADigit) << shortOfADigit;
    ASSERT_EQ(observer.told.size(), 1u) << shortOfADigit;
    EXPECT_EQ(observer.told[0].first, words);
  }
  g.CancelEdit();
  // A mask without literals takes up to its places.
  g.SetCurrent(0, 1);
  EXPECT_EQ(g.RefusalText("a"), "Feltet skal udfyldes med højst 3 cifre.");
  ASSERT_TRUE(g.BeginEdit("5"));
  EXPECT_TRUE(g.CommitEdit());
  EXPECT_FALSE(g.IsEditing());
  g.SetObserver(nullptr);
}

TEST_F(Grid, ChoicesMasksAndDates) {
  GridModel g(1, 3);
  g.SetKind(0, 0, CellKind::Choice);
  g.SetChoices(0, 0, IkkeOplystNejJa());
  g.SetKind(0, 1, CellKind::Masked);
  g.SetMask(0, 1, "99-99-99-99");
  g.SetKind(0, 2, CellKind::Date);
  EXPECT_EQ(g.DisplayText(0, 0), "Ikke oplyst");

  g.TypeChar(U'j');  // the first choice beginning with the letter
  EXPECT_EQ(g.EditText(), "Ja");
  g.HandleKey(GridKey::F2, NoMods);
  EXPECT_EQ(g.ChoiceIndex(0, 0), 2);

  g.SetCurrent(0, 1);
  ASSERT_TRUE(g.BeginEdit());
  EXPECT_TRUE(g.SetEditText("12-34-56-78"));
  EXPECT_FALSE(g.SetEditText("12-34-56-789"));
  EXPECT_FALSE(g.SetEditText("1a"));
  g.CommitEdit();
  EXPECT_EQ(g.Text(0, 1), "12-34-56-78");
  g.BeginEdit("  -  -  -  ");
  g.CommitEdit();
  EXPECT_EQ(g.Text(0, 1), "");

  g.SetCurrent(0, 2);
  g.BeginEdit("31.02.2014");  // kept for the window's warning, shown red
  g.CommitEdit();
  EXPECT_EQ(g.Text(0, 2), "31.02.2014");
  EXPECT_TRUE(g.ErrorShown(0, 2));
  g.BeginEdit("17.06.2014");
  g.CommitEdit();
  EXPECT_FALSE(g.ErrorShown(0, 2));
}

TEST_F(Grid, RowHeightsFollowTheWrappedCaptionsWithinAByte) {
  grid.SetColumnWidth(0, 106);
  grid.SetDefaultRowHeight(17);
  grid.SetText(0, 0, "Kort");
  grid.SetText(1, 0, std::string(40, 'x'));
  grid.SetText(2, 0, std::string(2000, 'x'));
  // 7 pixels a character, lines of 15 pixels, in the width less the margin.
  const TextMeasure measure = [](const std::string& text, int width) {
    const int perLine = std::max(width / 7, 1);
    return 15 * std::max(1, static_cast<int>((text.size() + perLine - 1) / perLine));
  };
  grid.CalcRowHeights(0, 6, measure);
  EXPECT_EQ(grid.RowHeight(0), 22);   // one line: 15 + 6 + 1, at least 17 + 1
  EXPECT_EQ(grid.RowHeight(1), 52);   // 40 characters in 100 pixels: 3 lines
  EXPECT_EQ(grid.RowHeight(2), 255);  // never more than a byte holds
}

TEST_F(Grid, BoundCellsWriteThroughAndReload) {
  double stored = 300;
  grid.BindAmount(2, 4, [&] { return stored; }, [&](double v) { stored = v; });
  EXPECT_EQ(grid.Amount(2, 4), 300);
  grid.SetCurrent(2, 4);
  grid.BeginEdit("-450");
  grid.CommitEdit();
  EXPECT_EQ(stored, -450);
  stored = 12;
  grid.Reload();
  EXPECT_EQ(grid.DisplayText(2, 4), "12");
}

// Up, Down, PageUp and PageDown pass over hidden rows as Left and Right pass over hidden columns; the
// last shown row is the last row, and a row hidden under the cursor sends it on.
TEST(GridRows, TheUpDownAndPageKeysPassOverHiddenRows) {
  GridModel grid(8, 1);
  for (int r = 0; r < 8; ++r) grid.SetKind(r, 0, CellKind::Amount);
  for (int r : {0, 2, 3, 7}) grid.SetRowHidden(r, true);
  grid.PageRows = 2;
  int downAtLast = 0;
  grid.OnDownAtLastRow = [&] { ++downAtLast; };
  struct Case {
    int from;
    GridKey key;
    int to;
  };
  // Shown rows: 1, 4, 5, 6.
  for (const Case& c : {Case{1, GridKey::Down, 4}, Case{4, GridKey::Up, 1}, Case{1, GridKey::Up, 1},
                        Case{1, GridKey::PageDown, 5}, Case{5, GridKey::PageDown, 6}, Case{6, GridKey::PageUp, 4},
                        Case{4, GridKey::PageUp, 1}, Case{6, GridKey::Down, 6}}) {
    grid.SetCurrent(c.from, 0);
    grid.HandleKey(c.key, NoMods);
    EXPECT_EQ(grid.CurrentRow(), c.to) << "from " << c.from << " key " << static_cast<int>(c.key);
  }
  EXPECT_EQ(downAtLast, 1);  // Down on row 6: the window may add a line there

  grid.SetCurrent(5, 0);
  grid.BeginEdit("77");
  grid.SetRowHidden(5, true);
  EXPECT_EQ(grid.CurrentRow(), 6);
  EXPECT_FALSE(grid.IsEditing());
  EXPECT_EQ(grid.Amount(5, 0), 77);
}

// A list's heading row stays in view and takes no cursor: the keys, a move asked for and the heading set
// under the cursor all leave the cursor on the lines.
TEST(GridRows, TheFixedHeadingRowTakesNoCursor) {
  GridModel grid(6, 1);
  grid.SetKind(0, 0, CellKind::Caption);
  for (int r = 1; r < 6; ++r) grid.SetKind(r, 0, CellKind::Amount);
  grid.PageRows = 3;
  grid.SetFixedRows(1);
  EXPECT_EQ(grid.CurrentRow(), 1);
  for (GridKey key : {GridKey::Up, GridKey::PageUp}) {
    grid.SetCurrent(2, 0);
    grid.HandleKey(key, NoMods);
    EXPECT_EQ(grid.CurrentRow(), 1) << static_cast<int>(key);
  }
  EXPECT_FALSE(grid.SetCurrent(0, 0));
  EXPECT_EQ(grid.CurrentRow(), 1);
  grid.HandleKey(GridKey::Down, NoMods);
  EXPECT_EQ(grid.CurrentRow(), 2);
}

TEST_F(Grid, HiddenColumnsAreSkipped) {
  grid.SetColumnHidden(3, true);
  grid.SetCurrent(0, 2);
  grid.HandleKey(GridKey::Right, NoMods);
  EXPECT_EQ(grid.CurrentCol(), 4);
  EXPECT_FALSE(grid.Editable(0, 3));
  grid.HandleKey(GridKey::Left, NoMods);
  EXPECT_EQ(grid.CurrentCol(), 2);
}

}  // namespace
}  // namespace quarel::ui
