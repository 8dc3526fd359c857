/*
 * Holds the cells of a grid together with its cursor and the entry being typed, and tells an
 * observer and the window's callbacks what changes. Typed text is judged twice: RefusalText at
 * each change, where unfinished text may pass, and EntryRefusal when the entry ends; StoreEntry
 * then turns it into the cell's value and writes it to the bound source. Cells and cursor use
 * column numbers, while sideways movement uses places on screen, translated by order_ and place_.
 * Keyboard moves end in MoveTo, which commits an open entry first and stays put if it is refused.
 */
#include "ui/core/grid_model.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "base/dates.h"
#include "base/exceptions.h"
#include "base/numbers.h"
#include "base/texts.h"
#include "platform/codec.h"
#include "ui/core/tegnsaet.h"

namespace quarel::ui {

// BindAmount fills the first pair and BindText the second; the other pair stays empty, so each
// function is tested before it is called.
struct GridModel::Binding {
  std::function<double()> getAmount;
  std::function<void(double)> setAmount;
  std::function<std::string()> getText;
  std::function<void(const std::string&)> setText;
};

namespace {

const std::string kEmpty;
const std::vector<std::string> kNoChoices;

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// What a change of an edited text puts in, and where: the place of the first character that differs and
// the characters from there; none when it only takes characters away.
struct Insertion {
  std::size_t place = 0;
  std::u32string text;
};

// Compares the two texts from both ends and keeps what lies between. From "12" to "1,2" the common
// start is 1 character and the common end 1, which leaves "," at place 1.
Insertion InsertionOf(const std::string& before, const std::string& after) {
  const std::u32string b = platform::utf8ToCodePoints(before), a = platform::utf8ToCodePoints(after);
  std::size_t head = 0;
  while (head < b.size() && head < a.size() && b[head] == a[head]) ++head;
  // The common end may not reach into the common start. From "11" to "111" the start takes 2
  // characters, so the end takes none and the insertion is "1" at place 2; counted twice, the
  // length below would go under zero.
  std::size_t tail = 0;
  while (tail < b.size() - head && tail < a.size() - head && b[b.size() - 1 - tail] == a[a.size() - 1 - tail]) ++tail;
  return {head, a.substr(head, a.size() - head - tail)};
}

// Why an amount cannot stand in an amount cell of that range; empty when it can.
std::string AmountRefusal(double value, double min = kAmountMin, double max = kAmountMax) {
  // NaN stands for text that could not be read as a number. It is tested first because it compares
  // false with both limits and would otherwise pass.
  if (std::isnan(value)) return "Feltet skal indeholde et beløb i hele kroner.";
  if (value > max)
    return "Beløbet " + base::FormatReal(0, 0, true, value) + " er for stort. Et beløb kan højst være " +
           base::FormatReal(0, 0, true, max) + ".";
  if (value < min)
    return "Beløbet " + base::FormatReal(0, 0, true, value) + " er for lille. Et beløb kan mindst være " +
           base::FormatReal(0, 0, true, min) + ".";
  return {};
}

// What an amount cell takes, in words: a minus only where the cell takes a sign.
std::string KunCifre(bool noSign) {
  return noSign ? "Feltet skal indeholde et beløb i hele kroner: kun cifre."
                : "Feltet skal indeholde et beløb i hele kroner: kun cifre og evt. et minus foran.";
}

// A minus counts as a character, so a signed amount has room for one digit less: with maxLength 10
// the text says 10 digits, or 9 with a minus.
std::string ForLangt(bool noSign, int maxLength) {
  const std::string cifre = std::to_string(maxLength);
  return noSign ? "Et beløb kan højst have " + cifre + " cifre."
                : "Et beløb kan højst have " + cifre + " cifre, eller " + std::to_string(maxLength - 1) +
                      " cifre med minus foran.";
}

const char* const kTusindtal = "Et tusindtalspunktum står mellem grupper af tre cifre, fx 1.234.567.";

// The thousands points of an amount typed whole stand between groups of three digits.
bool PointsGrouped(const std::string& text) {
  // Only the groups after the first point are measured: "1.234.567" passes and "1.23" fails on its
  // last group. A first group of more than three digits before a point is turned away by
  // AmountTypingRefusal while it is typed.
  const std::size_t first = text.find('.');
  if (first == std::string::npos) return true;
  std::size_t group = 0;
  for (std::size_t i = first + 1; i < text.size(); ++i) {
    if (text[i] == '.') {
      if (group != 3) return false;
      group = 0;
    } else {
      ++group;
    }
  }
  return group == 3;
}

// These are the kinds whose value lives in cell.text, and WriteThrough sends that text to setText
// for them.
bool IsTextKind(CellKind kind) {
  return kind == CellKind::Caption || kind == CellKind::FieldNumber || kind == CellKind::Text ||
         kind == CellKind::Masked || kind == CellKind::Date;
}

// The character at a mask position takes c.
bool FitsMask(char32_t m, char32_t c) {
  // The digit places also take a blank, so a partly filled value can be shown and edited again;
  // Incomplete catches it when the entry ends.
  switch (m) {
    case U'9': return IsDigit(c) || c == U' ';
    case U'#': return IsDigit(c) || c == U' ' || c == U'+' || c == U'-';
    case U'X': return c >= U' ';
    default: return c == m;
  }
}

bool IsPlaceholder(char32_t m) { return m == U'9' || m == U'#' || m == U'X'; }

// The text in the mask's places as the cell shows it: a literal typed where it stands is taken, one left
// out is put in; the places not reached stay blank. None when a character fits no place.
std::optional<std::u32string> FitMask(const std::u32string& mask, const std::u32string& text) {
  // With the mask "99-99" both "1234" and "12-34" give "12-34": at the 3 the literal is put in,
  // while a typed "-" matches it. "12345" has a character left over and gives none.
  std::u32string shown;
  std::size_t m = 0;
  for (const char32_t c : text) {
    while (m < mask.size() && !IsPlaceholder(mask[m]) && mask[m] != c) shown += mask[m++];
    if (m >= mask.size() || !FitsMask(mask[m], c)) return std::nullopt;
    shown += c;
    ++m;
  }
  // The result is filled up to the mask's full length, so "123" becomes "12-3 " with a blank last
  // place.
  for (; m < mask.size(); ++m) shown += IsPlaceholder(mask[m]) ? U' ' : mask[m];
  return shown;
}

// The characters of a shown masked text that stand in the mask's places, trailing blanks left out.
std::u32string PlacesOf(const std::u32string& mask, const std::u32string& shown) {
  // "12-34" gives "1234". Blanks inside are kept, since dropping them would shift the later
  // characters to other places: "1 -34" gives "1 34".
  std::u32string places;
  for (std::size_t i = 0; i < shown.size() && i < mask.size(); ++i)
    if (IsPlaceholder(mask[i])) places += shown[i];
  while (!places.empty() && places.back() == U' ') places.pop_back();
  return places;
}

// What a mask takes, in words: "Feltet skal udfyldes med højst 8 cifre, fx 12-34-56-78 eller 12345678."
std::string MaskRefusal(const std::u32string& mask) {
  // Builds the sentence and its example from the mask itself. For "99-99" there are 4 places among
  // 5 characters, so it has literals and the text ends "4 cifre, fx 12-34 eller 1234."
  int places = 0;
  bool digits = true, signs = false;
  std::u32string example;
  char32_t digit = U'1';
  for (const char32_t m : mask) {
    if (!IsPlaceholder(m)) {
      example += m;
      continue;
    }
    ++places;
    if (m == U'X') digits = false;
    if (m == U'#') signs = true;
    example += m == U'X' ? U'A' : digit;
    // The example digits run 1 to 9 and then 0. An X place uses up a digit too, so "X9" shows as
    // "A2".
    digit = digit == U'9' ? U'0' : digit + 1;
  }
  // A mask with literals (an SE number, a date) takes its whole number; one without takes up to its places.
  const bool literals = static_cast<int>(mask.size()) != places;
  std::string what = (literals ? "" : "højst ") + std::to_string(places);
  if (!digits)
    what += " tegn";
  else
    what += std::string(places == 1 ? " ciffer" : " cifre") + (signs ? ", mellemrum, plus eller minus" : "");
  return "Feltet skal udfyldes med " + what +
         (literals ? ", fx " + platform::codePointsToUtf8(example) + " eller " +
                         platform::codePointsToUtf8(PlacesOf(mask, example))
                   : std::string()) +
         ".";
}

// A shown masked value that fills some of the digit places of a mask with literals, not all: a number
// short of a digit ("87-69-32-1 ").
bool Incomplete(const std::u32string& mask, const std::u32string& shown) {
  // A mask without literals may be filled in part, so it is not counted as incomplete.
  if (std::all_of(mask.begin(), mask.end(), IsPlaceholder)) return false;
  bool filled = false, blank = false;
  for (std::size_t i = 0; i < mask.size() && i < shown.size(); ++i) {
    if (mask[i] != U'9') continue;
    (shown[i] == U' ' ? blank : filled) = true;
  }
  // A value with all its digit places blank is not incomplete: that is how a user empties the
  // cell.
  return filled && blank;
}

}  // namespace

bool IsMaskPlace(char32_t maskChar) { return IsPlaceholder(maskChar); }
// A literal's place takes nothing, although FitsMask accepts the literal itself there.
bool MaskPlaceTakes(char32_t maskChar, char32_t c) { return IsPlaceholder(maskChar) && FitsMask(maskChar, c); }

std::uint8_t BeregnRaekkeHoejde(const std::string& caption, int margin, int columnWidth, const TextMeasure& measure,
                                int defaultRowHeight) {
  // The margin narrows the width the text is measured in and is then added to the height. With
  // margin 4, a measured 30 gives 35; a measured 10 gives 15, which a default height of 20 raises
  // to 21.
  int height = measure(caption, columnWidth - margin) + margin + 1;
  height = std::max(height, defaultRowHeight + 1);
  // A row height is one byte: a caption needing more is cut, never wrapped round to a small height.
  return static_cast<std::uint8_t>(std::min(height, 255));
}

std::vector<std::string> NejJa() { return {"Nej", "Ja"}; }
// The order matters because cells hold the index: "Ja" is 1 in NejJa but 2 here, so swapping the
// lists changes what a stored index means.
std::vector<std::string> IkkeOplystNejJa() { return {"Ikke oplyst", "Nej", "Ja"}; }
std::vector<std::string> VsoKaoPsl() { return {"VSO", "KAO", "PSL"}; }

// Negative sizes count as 0. Columns start 64 wide, shown, stopped at and without a box column
// (-1); a row height of 0 stands for the default height.
GridModel::GridModel(int rows, int cols)
    : rows_(std::max(rows, 0)),
      cols_(std::max(cols, 0)),
      cells_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_)),
      headings_(static_cast<std::size_t>(cols_)),
      widths_(static_cast<std::size_t>(cols_), 64),
      hidden_(static_cast<std::size_t>(cols_), false),
      passedOver_(static_cast<std::size_t>(cols_), false),
      columnBox_(static_cast<std::size_t>(cols_), -1),
      order_(static_cast<std::size_t>(cols_)),
      place_(static_cast<std::size_t>(cols_)),
      heights_(static_cast<std::size_t>(rows_), 0),
      rowHidden_(static_cast<std::size_t>(rows_), false),
      commands_(std::make_shared<KeyCommandTables>()) {
  // At the start each column stands at the place of its own number, so order_ and its inverse
  // place_ are equal.
  std::iota(order_.begin(), order_.end(), 0);
  place_ = order_;
}

GridModel::~GridModel() = default;

// The cell methods go through here and throw on a cell outside the grid. Setters for a whole
// column or row ignore a wrong number instead.
void GridModel::CheckCell(int row, int col) const {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
    throw base::Exception("GridModel: cell (" + std::to_string(row) + ", " + std::to_string(col) +
                          ") outside the grid");
}

GridModel::Cell& GridModel::At(int row, int col) {
  CheckCell(row, col);
  // Cells lie row by row: with 5 columns, cell (2, 3) is number 2 * 5 + 3 = 13. Do not keep the
  // reference across SetRowCount, which resizes cells_.
  return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col)];
}

// The other At only looks the cell up and changes nothing, which is what makes the cast
// acceptable.
const GridModel::Cell& GridModel::At(int row, int col) const { return const_cast<GridModel*>(this)->At(row, col); }

void GridModel::RowsChanged(int first, int last) {
  // During an update the row numbers are not remembered; however many rows change, the observer
  // gets one layout notice at the end.
  if (updateDepth_ > 0) {
    layoutPending_ = true;
    return;
  }
  if (observer_ != nullptr) observer_->GridRowsChanged(first, last);
}

void GridModel::LayoutChanged() {
  if (updateDepth_ > 0) {
    layoutPending_ = true;
    return;
  }
  if (observer_ != nullptr) observer_->GridLayoutChanged();
}

void GridModel::BeginUpdate() { ++updateDepth_; }

void GridModel::EndUpdate() {
  // Updates may be nested, and the outermost EndUpdate sends the notice. An EndUpdate without its
  // BeginUpdate is ignored, so the depth cannot go below 0.
  if (updateDepth_ == 0) return;
  if (--updateDepth_ == 0 && layoutPending_) {
    // The depth is already 0 here, so LayoutChanged reaches the observer instead of marking itself
    // pending again.
    layoutPending_ = false;
    LayoutChanged();
  }
}

// ---- structure

void GridModel::SetRowCount(int rows) {
  rows = std::max(rows, 0);
  // An entry in a row that goes away is dropped, not stored. This comes before the resize because
  // CancelEdit still reports the old row.
  if (editing_ && currentRow_ >= rows) CancelEdit();
  if (!editing_) refusedSign_.reset();
  // Since cells lie row by row, adding or removing rows at the end leaves the others where they
  // were.
  cells_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols_));
  heights_.resize(static_cast<std::size_t>(rows), 0);
  rowHidden_.resize(static_cast<std::size_t>(rows), false);
  rows_ = rows;
  // With no rows left the cursor says row 0 although there is none, which is why other methods
  // test rows_ before they look at the current cell.
  if (currentRow_ >= rows_) currentRow_ = std::max(rows_ - 1, 0);
  if (pressed_.first >= rows_) pressed_ = {-1, -1};
  LayoutChanged();
}

const std::string& GridModel::Heading(int col) const {
  // A heading belongs to the column: a grid without rows has its headings too.
  if (col < 0 || col >= cols_)
    throw base::Exception("GridModel: column " + std::to_string(col) + " outside the grid");
  return headings_[static_cast<std::size_t>(col)];
}

void GridModel::SetHeading(int col, std::string text) {
  if (col < 0 || col >= cols_) return;
  headings_[static_cast<std::size_t>(col)] = std::move(text);
  LayoutChanged();
}

int GridModel::ColumnWidth(int col) const { return col < 0 || col >= cols_ ? 0 : widths_[static_cast<std::size_t>(col)]; }

void GridModel::SetColumnWidth(int col, int width) {
  if (col < 0 || col >= cols_) return;
  widths_[static_cast<std::size_t>(col)] = std::max(width, 0);
  LayoutChanged();
}

// A column outside the grid counts as hidden, whereas RowHidden answers false for a row outside
// it.
bool GridModel::ColumnHidden(int col) const { return col < 0 || col >= cols_ || hidden_[static_cast<std::size_t>(col)]; }

void GridModel::SetColumnHidden(int col, bool hidden) {
  if (col < 0 || col >= cols_ || hidden_[static_cast<std::size_t>(col)] == hidden) return;
  hidden_[static_cast<std::size_t>(col)] = hidden;
  if (hidden && col == currentCol_) {
    // The entry is ended while the cursor still stands on its cell, since CommitEdit stores at the
    // current cell. A refused entry is dropped here, as it cannot keep the cursor in a hidden
    // column.
    EndEdit();
    // The nearest shown column to the right is tried first, then to the left. When there is none
    // the cursor stays. This move is told by LayoutChanged below, not by OnCellEntered.
    int next = VisibleColumn(Place(col), 1);
    if (next < 0) next = VisibleColumn(Place(col), -1);
    if (next >= 0) currentCol_ = next;
  }
  LayoutChanged();
}

bool GridModel::ColumnPassedOver(int col) const {
  return col >= 0 && col < cols_ && passedOver_[static_cast<std::size_t>(col)];
}

// Left, Right, Home, End and NextInLine skip a column passed over. NextOpenCell and PrevOpenCell
// still stop in it, and SetCurrent can place the cursor there.
void GridModel::SetColumnPassedOver(int col, bool passedOver) {
  if (col >= 0 && col < cols_) passedOver_[static_cast<std::size_t>(col)] = passedOver;
}

void GridModel::SetColumnOrder(const std::vector<int>& order) {
  // The new places are built aside, so an order that is too short, names a wrong column or names
  // one twice leaves the old order whole. The order {2, 0, 1} gives the places {1, 2, 0}: column 0
  // stands at place 1.
  std::vector<int> place(static_cast<std::size_t>(cols_), -1);
  if (order.size() != place.size()) return;
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (order[i] < 0 || order[i] >= cols_ || place[static_cast<std::size_t>(order[i])] >= 0) return;
    place[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
  }
  order_ = order;
  place_ = std::move(place);
  LayoutChanged();
}

int GridModel::ColumnAt(int place) const {
  return place < 0 || place >= cols_ ? -1 : order_[static_cast<std::size_t>(place)];
}

// Names the column whose box the space key opens from a cell in col, as used by SpaceOnBox. A box
// column outside the grid removes the link.
void GridModel::SetColumnBox(int col, int boxCol) {
  if (col >= 0 && col < cols_) columnBox_[static_cast<std::size_t>(col)] = boxCol >= 0 && boxCol < cols_ ? boxCol : -1;
}

int GridModel::ColumnBox(int col) const { return col >= 0 && col < cols_ ? columnBox_[static_cast<std::size_t>(col)] : -1; }

bool GridModel::RowHidden(int row) const {
  return row >= 0 && row < rows_ && rowHidden_[static_cast<std::size_t>(row)];
}

void GridModel::SetRowHidden(int row, bool hidden) {
  if (row < 0 || row >= rows_ || rowHidden_[static_cast<std::size_t>(row)] == hidden) return;
  rowHidden_[static_cast<std::size_t>(row)] = hidden;
  if (hidden && row == currentRow_) {
    // The cursor leaves the row, as it leaves a column hidden under it.
    EndEdit();
    // The row below is tried before the row above, and fixed rows are not considered. With no
    // other row to go to, the cursor stays.
    int next = VisibleRow(row, 1);
    if (next < 0) next = VisibleRow(row, -1);
    if (next >= 0) currentRow_ = next;
  }
  LayoutChanged();
}

void GridModel::SetFixedRows(int rows) {
  rows = std::max(rows, 0);
  if (rows == fixedRows_) return;
  fixedRows_ = rows;
  // The cursor leaves a row that becomes fixed, as it leaves a hidden one.
  if (currentRow_ < fixedRows_) {
    EndEdit();
    // fixedRows_ already has its new value, so VisibleRow(0, 1) begins at the first row below the
    // fixed ones.
    if (const int next = VisibleRow(0, 1); next >= 0) currentRow_ = next;
  }
  LayoutChanged();
}

void GridModel::SetDefaultRowHeight(int height) {
  defaultRowHeight_ = std::max(height, 1);
  LayoutChanged();
}

int GridModel::RowHeight(int row) const {
  if (row < 0 || row >= rows_) return 0;
  // 0 means that no height was set, so such a row follows later changes of the default height.
  const int h = heights_[static_cast<std::size_t>(row)];
  return h > 0 ? h : defaultRowHeight_;
}

void GridModel::SetRowHeight(int row, int height) {
  if (row < 0 || row >= rows_) return;
  // Setting 0 gives the row back to the default height.
  heights_[static_cast<std::size_t>(row)] = std::clamp(height, 0, 255);
  LayoutChanged();
}

void GridModel::CalcRowHeights(int col, int margin, const TextMeasure& measure) {
  if (col < 0 || col >= cols_) return;
  const int width = ColumnWidth(col);
  // The layout notice goes out once, after the last row, and not at all when the heights came out
  // as before.
  bool changed = false;
  for (int row = 0; row < rows_; ++row) {
    const int h = BeregnRaekkeHoejde(DisplayText(row, col), margin, width, measure, defaultRowHeight_);
    if (RowHeight(row) != h) {
      heights_[static_cast<std::size_t>(row)] = h;
      changed = true;
    }
  }
  if (changed) LayoutChanged();
}

// ---- cells

CellKind GridModel::Kind(int row, int col) const { return At(row, col).kind; }

void GridModel::SetKind(int row, int col, CellKind kind) {
  // Only the kind changes: the amount, text and index stay in the cell, and the new kind decides
  // which of them is shown.
  At(row, col).kind = kind;
  RowsChanged(row, row);
}

bool GridModel::Locked(int row, int col) const { return At(row, col).locked; }

void GridModel::SetLocked(int row, int col, bool locked) {
  Cell& cell = At(row, col);
  if (cell.locked == locked) return;
  // The open entry is ended before the lock is set. Left open, it would sit in a cell where
  // RefusalText turns down whatever is typed next.
  if (locked && row == currentRow_ && col == currentCol_) EndEdit();
  cell.locked = locked;
  RowsChanged(row, row);
}

TColor GridModel::Color(int row, int col) const { return At(row, col).color; }
TColor GridModel::FontColor(int row, int col) const { return At(row, col).fontColor; }
bool GridModel::Bold(int row, int col) const { return At(row, col).bold; }
bool GridModel::ErrorShown(int row, int col) const { return At(row, col).error; }

void GridModel::SetColor(int row, int col, TColor color) {
  At(row, col).color = color;
  RowsChanged(row, row);
}

void GridModel::SetFontColor(int row, int col, TColor color) {
  At(row, col).fontColor = color;
  RowsChanged(row, row);
}

void GridModel::SetBold(int row, int col, bool bold) {
  At(row, col).bold = bold;
  RowsChanged(row, row);
}

bool GridModel::RightAligned(int row, int col) const { return At(row, col).right; }

void GridModel::SetRightAligned(int row, int col, bool right) {
  Cell& cell = At(row, col);
  if (cell.right == right) return;
  cell.right = right;
  RowsChanged(row, row);
}

bool GridModel::Unsigned(int row, int col) const { return At(row, col).noSign; }

void GridModel::SetUnsigned(int row, int col, bool noSign) {
  Cell& cell = At(row, col);
  cell.noSign = noSign;
  // With signedDrops off as well, a cell without sign refuses a negative amount both typed and
  // dropped.
  cell.signedDrops = false;
}

void GridModel::SetAmountRange(int row, int col, double min, double max, bool minusTyped) {
  Cell& cell = At(row, col);
  cell.min = min;
  cell.max = max;
  // Typing and dropping are ruled separately. A range from -500 with minusTyped false refuses a
  // typed minus, yet a negative amount may still be dropped in the cell; a range from 0 refuses
  // both.
  cell.noSign = min >= 0 || !minusTyped;
  cell.signedDrops = min < 0;
}

void GridModel::SetChoices(int row, int col, std::vector<std::string> choices) {
  // The chosen index is not adjusted to the new list. If it falls outside, the cell shows an empty
  // text until a new index is set.
  At(row, col).choices = std::make_shared<const std::vector<std::string>>(std::move(choices));
  RowsChanged(row, row);
}

const std::vector<std::string>& GridModel::Choices(int row, int col) const {
  const Cell& cell = At(row, col);
  return cell.choices ? *cell.choices : kNoChoices;
}

const std::string& GridModel::Hint(int row, int col) const {
  static const std::string none;
  return At(row, col).kind == CellKind::Choice ? choiceHint_ : none;
}

void GridModel::SetMask(int row, int col, std::string mask, MaskValue value) {
  Cell& cell = At(row, col);
  cell.mask = std::make_shared<const std::string>(std::move(mask));
  cell.maskValue = value;
  RowsChanged(row, row);
}

std::string GridModel::MaskedDisplay(const Cell& cell) const {
  // A text kept with its literals is shown as it is. One kept as bare places gets them back,
  // "1234" under "99-99" showing as "12-34". An empty value stays empty instead of showing lone
  // literals, and a text that does not fit is shown unchanged.
  if (cell.maskValue == MaskValue::WithLiterals || cell.text.empty()) return cell.text;
  const std::optional<std::u32string> shown =
      FitMask(platform::utf8ToCodePoints(cell.mask ? *cell.mask : kEmpty), platform::utf8ToCodePoints(cell.text));
  return shown ? platform::codePointsToUtf8(*shown) : cell.text;
}

const std::string& GridModel::Mask(int row, int col) const {
  const Cell& cell = At(row, col);
  return cell.mask ? *cell.mask : kEmpty;
}

void GridModel::SetMaxLength(int row, int col, int maxLength) { At(row, col).maxLength = std::max(maxLength, 0); }

int GridModel::MaxLength(int row, int col) const { return At(row, col).maxLength; }

double GridModel::Amount(int row, int col) const { return At(row, col).amount; }

// Sets the grid's value only. A bound source is written when the user ends an entry or drops an
// amount, not by this setter, so a program that calls it must update its own data.
void GridModel::SetAmount(int row, int col, double amount) {
  Cell& cell = At(row, col);
  cell.amount = amount;
  cell.error = false;
  RowsChanged(row, row);
}

const std::string& GridModel::Text(int row, int col) const { return At(row, col).text; }

void GridModel::SetText(int row, int col, std::string text) {
  Cell& cell = At(row, col);
  cell.text = std::move(text);
  cell.error = false;
  RowsChanged(row, row);
}

int GridModel::ChoiceIndex(int row, int col) const { return At(row, col).index; }

void GridModel::SetChoiceIndex(int row, int col, int index) {
  Cell& cell = At(row, col);
  cell.index = index;
  cell.error = false;
  RowsChanged(row, row);
}

int GridModel::BoxState(int row, int col) const { return At(row, col).index; }

// The box state lies in the same field as a choice's index, so the cell's kind tells which of the
// two it is.
void GridModel::SetBoxState(int row, int col, int state) {
  At(row, col).index = state;
  RowsChanged(row, row);
}

std::string GridModel::DisplayText(int row, int col) const {
  const Cell& cell = At(row, col);
  switch (cell.kind) {
    case CellKind::Amount: return base::FormatReal(0, 0, true, cell.amount);
    case CellKind::Decimal2: return base::FormatReal(0, 2, true, cell.amount);
    case CellKind::Choice: {
      const auto& choices = cell.choices ? *cell.choices : kNoChoices;
      // An index outside the list, such as -1 for nothing chosen, shows as an empty text.
      return cell.index >= 0 && cell.index < static_cast<int>(choices.size())
                 ? choices[static_cast<std::size_t>(cell.index)]
                 : std::string();
    }
    case CellKind::Empty:
    case CellKind::SubSpecBox: return {};
    case CellKind::Masked: return MaskedDisplay(cell);
    default: return cell.text;
  }
}

void GridModel::BindAmount(int row, int col, std::function<double()> get, std::function<void(double)> set) {
  Cell& cell = At(row, col);
  // A new binding replaces the earlier one, whether that was for an amount or a text.
  cell.binding = std::make_unique<Binding>();
  cell.binding->getAmount = std::move(get);
  cell.binding->setAmount = std::move(set);
  // The value is fetched at once, so a getter must be ready to be called during the binding.
  // Without a getter the cell keeps what it had.
  if (cell.binding->getAmount) cell.amount = cell.binding->getAmount();
  RowsChanged(row, row);
}

void GridModel::BindText(int row, int col, std::function<std::string()> get,
                         std::function<void(const std::string&)> set) {
  Cell& cell = At(row, col);
  cell.binding = std::make_unique<Binding>();
  cell.binding->getText = std::move(get);
  cell.binding->setText = std::move(set);
  if (cell.binding->getText) cell.text = cell.binding->getText();
  RowsChanged(row, row);
}

void GridModel::Reload() {
  // Fetches the bound values again and clears their error marks; unbound cells keep theirs. The
  // text of an open entry is not touched, only the value beneath it.
  for (Cell& cell : cells_) {
    if (!cell.binding) continue;
    if (cell.binding->getAmount) cell.amount = cell.binding->getAmount();
    if (cell.binding->getText) cell.text = cell.binding->getText();
    cell.error = false;
  }
  if (rows_ > 0) RowsChanged(0, rows_ - 1);
}

void GridModel::WriteThrough(int row, int col) {
  const Cell& cell = At(row, col);
  if (!cell.binding) return;
  // The cell's kind picks the setter. A Choice cell matches neither line, so its new index reaches
  // the window through OnCellChanged.
  if (cell.kind == CellKind::Amount && cell.binding->setAmount) cell.binding->setAmount(cell.amount);
  if (IsTextKind(cell.kind) && cell.binding->setText) cell.binding->setText(cell.text);
}

bool GridModel::Editable(int row, int col) const {
  // A cell outside the grid or in a hidden row or column answers false instead of throwing, so the
  // searches for an open cell can ask without a test of their own.
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_ || hidden_[static_cast<std::size_t>(col)] ||
      rowHidden_[static_cast<std::size_t>(row)])
    return false;
  const Cell& cell = At(row, col);
  if (cell.locked) return false;
  switch (cell.kind) {
    case CellKind::Text:
    case CellKind::Amount:
    case CellKind::Choice:
    case CellKind::Masked:
    case CellKind::Date: return true;
    default: return false;
  }
}

// ---- editing

std::string GridModel::EditingText(const Cell& cell) const {
  switch (cell.kind) {
    // The amount is laid out without thousands points here, unlike in DisplayText, so the user
    // edits plain digits.
    case CellKind::Amount: return base::FormatReal(0, 0, false, cell.amount);
    case CellKind::Masked: return MaskedDisplay(cell);
    case CellKind::Choice: {
      const auto& choices = cell.choices ? *cell.choices : kNoChoices;
      return cell.index >= 0 && cell.index < static_cast<int>(choices.size())
                 ? choices[static_cast<std::size_t>(cell.index)]
                 : std::string();
    }
    default: return cell.text;
  }
}

// Judges text that may still be unfinished. "1.23" passes since a digit can follow, and
// PointsGrouped refuses it if the entry ends there; "1.2345" is refused at once, as no further
// typing can mend the group.
std::string AmountTypingRefusal(const std::string& text, bool noSign, int maxLength) {
  const std::u32string t = platform::utf8ToCodePoints(text);
  // The thousands points the grid shows may be typed or pasted too; they count as no character.
  int length = 0;
  int group = 0;
  bool point = false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == U'-' && i == 0) {
      if (noSign) return "Feltet kan ikke indeholde et negativt beløb.";
      // The minus uses up one of the maxLength characters, which is why ForLangt names one digit
      // less for a signed amount.
      ++length;
    } else if (IsDigit(t[i])) {
      ++length;
      // Before the first point a group may be of any length, so "1234567" typed without points is
      // taken.
      if (++group > 3 && point) return kTusindtal;
    } else if (t[i] == U'.') {
      // A point needs a digit before it and at most three digits since the last point: in "1234.5"
      // it is refused because four digits stand in front.
      if (i == 0 || !IsDigit(t[i - 1]) || group > 3) return kTusindtal;
      point = true;
      group = 0;
    } else {
      return KunCifre(noSign);
    }
  }
  if (length > maxLength) return ForLangt(noSign, maxLength);
  return {};
}

bool GridModel::AcceptsEditText(const std::string& text) const { return RefusalText(text).empty(); }

std::string GridModel::NotEditableReason() const {
  // Must come first: in an empty grid the cursor names no cell, and At would throw.
  if (rows_ == 0 || cols_ == 0) return "Gitteret har ingen felter.";
  if (Editable(currentRow_, currentCol_)) return {};
  const Cell& cell = At(currentRow_, currentCol_);
  if (cell.kind == CellKind::SubSpecBox && cell.index != kBoxNone)
    return "Her indtastes intet: underspecifikationen åbnes med et klik eller mellemrumstasten.";
  const bool takes = cell.kind == CellKind::Text || cell.kind == CellKind::Amount || cell.kind == CellKind::Choice ||
                     cell.kind == CellKind::Masked || cell.kind == CellKind::Date;
  if (takes && cell.locked) return "Feltet er lukket for indtastning.";
  return "Feltet kan ikke redigeres.";
}

// The check at each change of the text. It lets through what can still become valid, so a text
// accepted here may yet be refused by EntryRefusal.
std::string GridModel::RefusalText(const std::string& text) const {
  if (const std::string reason = NotEditableReason(); !reason.empty()) return reason;
  const Cell& cell = At(currentRow_, currentCol_);
  const std::u32string t = platform::utf8ToCodePoints(text);
  switch (cell.kind) {
    case CellKind::Amount: {
      // A sign refused earlier goes first, because the digits after it would look like a valid
      // amount to the tests below.
      if (const std::string* held = OereHeld(text)) return *held;
      if (std::string refusal = AmountTypingRefusal(text, cell.noSign); !refusal.empty()) return refusal;
      // A figure beyond the cell's range away from 0 stays beyond it whatever digit follows.
      double value = 0;
      for (const char32_t c : t)
        if (IsDigit(c)) value = value * 10 + static_cast<double>(c - U'0');
      if (!t.empty() && t[0] == U'-') value = -value;
      // With a range of 10 to 500, "5" passes since "50" may follow, but "501" is refused because
      // more digits only take it further away. EntryRefusal turns "5" down if the entry ends
      // there.
      if ((value > 0 && value > cell.max) || (value < 0 && value < cell.min))
        return AmountRefusal(value, cell.min, cell.max);
      return {};
    }
    case CellKind::Text:
      // A maxLength of 0 means no limit. Characters are counted, not bytes, so "ø" counts as one.
      if (cell.maxLength > 0 && static_cast<int>(t.size()) > cell.maxLength)
        return LaengdeAfvisning(cell.maxLength);
      if (cell.noSign && t.find(U'-') != std::u32string::npos) return "Feltet kan ikke indeholde et negativt tal.";
      return TegnsaetAfvisning(text);
    case CellKind::Date:
      // Ten characters is the length of "31-12-2014". Only length and characters are judged here;
      // whether the text is a date is found in StoreEntry.
      if (t.size() > 10 || !std::all_of(t.begin(), t.end(), [](char32_t c) {
            return IsDigit(c) || c == U'.' || c == U'-' || c == U' ';
          }))
        return "Feltet skal indeholde en dato, fx 31-12-2014.";
      return {};
    case CellKind::Masked: {
      const std::u32string mask = platform::utf8ToCodePoints(cell.mask ? *cell.mask : kEmpty);
      if (!FitMask(mask, t)) return MaskRefusal(mask);
      return {};
    }
    case CellKind::Choice: {
      // An empty text passes while the entry is open, but EntryRefusal refuses it unless the list
      // has an empty choice.
      if (text.empty()) return {};
      const auto& choices = cell.choices ? *cell.choices : kNoChoices;
      if (std::find(choices.begin(), choices.end(), text) != choices.end()) return {};
      std::string liste;
      for (const std::string& c : choices) liste += (liste.empty() ? "" : ", ") + c;
      return "Vælg en af mulighederne: " + liste + ".";
    }
    default: return "Feltet kan ikke redigeres.";
  }
}

const std::string* GridModel::OereHeld(const std::string& text) const {
  // The refused sign counts only in the cell where it was typed.
  if (!refusedSign_ || refusedSign_->row != currentRow_ || refusedSign_->col != currentCol_) return nullptr;
  // After "12" a comma is refused and noted at place 2. A following "5" would make "125"; it is
  // put in at place 2, so it is held back with the comma's reason and 12,5 cannot turn into 125.
  // Deleting puts nothing in and is let through.
  const Insertion put = InsertionOf(editing_ ? editText_ : std::string(), text);
  return !put.text.empty() && put.place >= refusedSign_->place ? &refusedSign_->reason : nullptr;
}

// Remembers where a decimal sign was refused, so that OereHeld can stop the digits after it. While
// one sign holds the text back, a second does not replace it, and the first place and reason
// stand.
void GridModel::NoteRefusedSign(const std::string& text, const std::string& reason) {
  if (reason.empty() || rows_ == 0 || cols_ == 0 || OereHeld(text) != nullptr) return;
  if (At(currentRow_, currentCol_).kind != CellKind::Amount || !NotEditableReason().empty()) return;
  // A comma, or a point the cell takes for no thousands point, is meant as a decimal sign: what follows it
  // is øre, which a whole-krone figure must not take as kroner.
  const Insertion put = InsertionOf(editing_ ? editText_ : std::string(), text);
  // The change must be exactly the one sign. A pasted "12,50" is refused as a whole and leaves
  // nothing to hold back.
  if (put.text == U"," || put.text == U".")
    refusedSign_ = RefusedSign{currentRow_, currentCol_, put.place, reason};
}

void GridModel::SetEditCursor(int place) {
  // Moving the caret left of the sign's place shows that the next digits are meant as kroner, so
  // the hold is lifted. At the place itself it stays.
  if (editing_ && refusedSign_ && place >= 0 && static_cast<std::size_t>(place) < refusedSign_->place)
    refusedSign_.reset();
}

void GridModel::ReportTypingRefused(const std::string& text) {
  // The reason is found before the sign is noted, and the noted sign keeps this reason even if the
  // window's own words replace it in the message below.
  std::string reason = RefusalText(text);
  NoteRefusedSign(text, reason);
  // A window may say in its own words what the cell takes.
  if (!reason.empty() && WhatCellTakes && rows_ > 0 && cols_ > 0)
    if (std::string own = WhatCellTakes(currentRow_, currentCol_); !own.empty()) reason = std::move(own);
  ReportKeyRefused(reason);
}

void GridModel::ReportKeyRefused(const std::string& reason) {
  // In an empty grid there is no cell to name, so nothing is reported.
  if (observer_ != nullptr && rows_ > 0 && cols_ > 0)
    observer_->GridInputRefused(currentRow_, currentCol_, reason, Refusal::Typed);
}

std::string GridModel::WithTyped(char32_t ch) const {
  std::string text = editing_ ? editText_ : std::string();
  platform::utf8Append(text, ch);
  return text;
}

bool GridModel::BeginEdit(std::optional<std::string> initial) {
  // An entry already open is kept as it is, and a given initial text is ignored.
  if (editing_) return true;
  if (!Editable(currentRow_, currentCol_)) return false;
  const Cell& cell = At(currentRow_, currentCol_);
  std::string text = initial ? *initial : EditingText(cell);
  if (initial && !AcceptsEditText(text)) return false;
  // The comparison text is the cell's own, not the initial one. Typing over a cell with the very
  // text it had therefore counts as unchanged in CommitEdit.
  editStartText_ = EditingText(cell);
  editStartedWithText_ = initial.has_value();
  // Cleared after AcceptsEditText has used it: a digit typed after a refused comma must not slip
  // in by starting an entry.
  refusedSign_.reset();
  editText_ = std::move(text);
  // The state is complete before the observer hears of the entry, so it can read the text at once.
  editing_ = true;
  if (observer_ != nullptr) observer_->GridEditStarted(currentRow_, currentCol_);
  return true;
}

bool GridModel::SetEditText(const std::string& text) {
  if (!editing_) return false;
  if (!AcceptsEditText(text)) {
    ReportTypingRefused(text);
    return false;
  }
  // A change before a refused sign's place is typed where the sign never stood.
  if (refusedSign_ && InsertionOf(editText_, text).place < refusedSign_->place) refusedSign_.reset();
  // Replaced last, because the comparison above needs the old text.
  editText_ = text;
  return true;
}

// Judges a finished entry, where nothing more can follow: thousands groups must be whole, the
// amount within both ends of the range, a choice in the list and a number mask filled out. Dates
// and plain texts pass here.
std::string GridModel::EntryRefusal(const Cell& cell, const std::string& text) const {
  switch (cell.kind) {
    case CellKind::Amount: {
      const std::string t = base::TrimBlanks(text);
      if (!PointsGrouped(t)) return kTusindtal;
      // An empty field or a lone minus counts as 0 and must still lie in the range: with a minimum
      // of 10 it is refused. Unreadable text becomes NaN, which AmountRefusal answers in words.
      return AmountRefusal(
          t.empty() || t == "-" ? 0.0 : base::StrToFloatDef(base::FjernTusindtalsPunktum(t), std::nan("")), cell.min,
          cell.max);
    }
    case CellKind::Choice: {
      const auto& choices = cell.choices ? *cell.choices : kNoChoices;
      return std::find(choices.begin(), choices.end(), text) != choices.end() ? std::string()
                                                                                : "Vælg en af mulighederne.";
    }
    case CellKind::Masked: {
      const std::u32string mask = platform::utf8ToCodePoints(cell.mask ? *cell.mask : kEmpty);
      const std::optional<std::u32string> shown = FitMask(mask, platform::utf8ToCodePoints(text));
      return !shown || Incomplete(mask, *shown) ? MaskRefusal(mask) : std::string();
    }
    default: return {};
  }
}

// Expects a text that EntryRefusal has accepted. A choice missing from the list would otherwise
// get an index just past its end, and an unreadable amount would become 0.
void GridModel::StoreEntry(int row, int col, const std::string& text) {
  Cell& cell = At(row, col);
  switch (cell.kind) {
    case CellKind::Amount: {
      const std::string t = base::TrimBlanks(text);
      cell.amount = t.empty() || t == "-" ? 0.0 : base::StrToFloatDef(base::FjernTusindtalsPunktum(t), 0.0);
      break;
    }
    case CellKind::Choice: {
      const auto& choices = cell.choices ? *cell.choices : kNoChoices;
      cell.index = static_cast<int>(std::find(choices.begin(), choices.end(), text) - choices.begin());
      break;
    }
    case CellKind::Masked: {
      const std::u32string mask = platform::utf8ToCodePoints(cell.mask ? *cell.mask : kEmpty);
      const std::u32string shown = FitMask(mask, platform::utf8ToCodePoints(text)).value_or(std::u32string());
      // One form whether the literals were typed or not.
      const std::u32string places = PlacesOf(mask, shown);
      // When no place is filled the value is cleared, so that lone literals are not stored as if
      // they were an entry.
      if (places.find_first_not_of(U' ') == std::u32string::npos)
        cell.text.clear();
      else
        cell.text = platform::codePointsToUtf8(cell.maskValue == MaskValue::Placeholders ? places : shown);
      break;
    }
    case CellKind::Date:
      // A text that is no date is kept for the window's own warning, shown in the error colours.
      cell.text = base::TrimBlanks(text);
      // An empty date is no error; the mark is for text that StrToDayNo answers with -1.
      cell.error = !cell.text.empty() && base::StrToDayNo(cell.text) == -1;
      break;
    default: cell.text = text; break;
  }
  if (cell.kind != CellKind::Date) cell.error = false;
  // The bound source is written before OnCellChanged, so the handler finds the new value in it.
  // The handler comes last, as it may change the grid and the cell is not used after it.
  WriteThrough(row, col);
  RowsChanged(row, row);
  if (OnCellChanged) OnCellChanged(row, col);
}

// Returns false both when the entry is refused and when none is open, so a caller that must tell
// the two apart tests editing_ first.
bool GridModel::CommitEdit() {
  if (!editing_) return false;
  // The cell is noted first, because the callbacks below may move the cursor.
  const int row = currentRow_, col = currentCol_;
  // An edit that changed nothing keeps the value as it was (an amount with øre stays unrounded).
  const bool unchanged = editText_ == editStartText_;
  std::string reason = unchanged ? std::string() : EntryRefusal(At(row, col), editText_);
  // The window's own test is asked only about a changed text that the cell itself accepts.
  if (reason.empty() && !unchanged && RefusesEntry) reason = RefusesEntry(row, col, editText_);
  if (!reason.empty()) {
    // The cell holds the cursor and what was typed until the user mends or cancels it.
    if (observer_ != nullptr) observer_->GridInputRefused(row, col, reason, Refusal::Kept);
    if (OnEntryRefused) OnEntryRefused(row, col);
    return false;
  }
  // Closed before the observer and the callbacks are called, so a commit made from one of them
  // does not store the entry a second time.
  editing_ = false;
  refusedSign_.reset();
  if (observer_ != nullptr) observer_->GridEditEnded(row, col);
  // An unchanged entry is only redrawn: the bound source is not written and OnCellChanged is not
  // called.
  if (unchanged)
    RowsChanged(row, row);
  else
    StoreEntry(row, col, editText_);
  return true;
}

// For callers that cannot leave the entry open: what CommitEdit refuses is dropped. False tells
// that the typed text was lost; having no entry open counts as success, unlike in CommitEdit.
bool GridModel::EndEdit() {
  if (!editing_) return true;
  if (CommitEdit()) return true;
  CancelEdit();
  return false;
}

void GridModel::CancelEdit() {
  if (!editing_) return;
  // The typed text has lived in editText_ alone, so the cell still has its old value and needs
  // only a redraw.
  editing_ = false;
  refusedSign_.reset();
  if (observer_ != nullptr) observer_->GridEditEnded(currentRow_, currentCol_);
  RowsChanged(currentRow_, currentRow_);
}

bool GridModel::TypeChar(char32_t ch) {
  // In an open entry the character is added at the end of the text, and SetEditText judges the
  // whole.
  if (editing_) return SetEditText(WithTyped(ch));
  if (const std::string reason = NotEditableReason(); !reason.empty()) {
    ReportKeyRefused(reason);
    return false;
  }
  const Cell& cell = At(currentRow_, currentCol_);
  if (cell.kind == CellKind::Choice) {
    // A letter picks the first choice that begins with it.
    const std::string typed = base::UpperStr(platform::codePointsToUtf8(std::u32string(1, ch)));
    for (const std::string& choice : cell.choices ? *cell.choices : kNoChoices)
      if (base::UpperStr(choice).starts_with(typed)) return BeginEdit(choice);
    ReportTypingRefused(platform::codePointsToUtf8(std::u32string(1, ch)));
    return false;
  }
  std::string text;
  platform::utf8Append(text, ch);
  // BeginEdit makes the same test but refuses without a word, so it is made here first to tell the
  // user why.
  if (!AcceptsEditText(text)) {
    ReportTypingRefused(text);
    return false;
  }
  return BeginEdit(text);
}

void GridModel::SetCurrentCellColors(TColor color, TColor fontColor) {
  currentColors_ = std::pair{color, fontColor};
  if (rows_ > 0) RowsChanged(currentRow_, currentRow_);
}

void GridModel::SetCommands(std::shared_ptr<KeyCommandTables> commands) {
  // A null pointer keeps the present tables, since HandleKey and SetAutoEnter use commands_
  // without a test.
  if (commands) commands_ = std::move(commands);
}

void GridModel::SetAutoEnter(bool on, GridCommand move) {
  // This changes the table itself, so other grids given the same tables through SetCommands get
  // the new Enter as well.
  commands_->Bind("Default", GridKey::Enter, NoMods, on ? move : GridCommand::Edit);
}

bool GridModel::HandleKey(GridKey key, unsigned mods) {
  // The window sees the key first, and true from it ends the handling.
  if (OnKey && OnKey(key, mods)) return true;
  const std::optional<GridCommand> command = commands_->Lookup(key, mods);
  if (!command) return false;
  // Here Enter ends the entry without moving on. The key counts as used even when the entry is
  // refused and stays open.
  if (key == GridKey::Enter && editing_ && EnterKeepsCell && EnterKeepsCell(currentRow_, currentCol_)) {
    CommitEdit();
    return true;
  }
  // While editing, the caret keys belong to the editor.
  if (editing_ && (*command == GridCommand::Left || *command == GridCommand::Right ||
                   *command == GridCommand::Home || *command == GridCommand::End ||
                   *command == GridCommand::ClickBox))
    return false;
  return Execute(*command);
}

// The search includes fromPlace itself, so callers add the step to leave their own column out. A
// start outside the grid gives -1 at once.
int GridModel::VisibleColumn(int fromPlace, int step) const {
  for (int p = fromPlace; p >= 0 && p < cols_; p += step)
    if (const int col = ColumnAt(p); !hidden_[static_cast<std::size_t>(col)]) return col;
  return -1;
}

// Like VisibleColumn, but also skips the columns passed over, for the arrow keys, Home and End.
int GridModel::StopColumn(int fromPlace, int step) const {
  for (int p = fromPlace; p >= 0 && p < cols_; p += step)
    if (const int col = ColumnAt(p);
        !hidden_[static_cast<std::size_t>(col)] && !passedOver_[static_cast<std::size_t>(col)])
      return col;
  return -1;
}

int GridModel::VisibleRow(int from, int step) const {
  // A fixed row (a heading) takes no cursor.
  for (int row = step > 0 ? std::max(from, fixedRows_) : from; row >= fixedRows_ && row < rows_; row += step)
    if (!rowHidden_[static_cast<std::size_t>(row)]) return row;
  return -1;
}

// Counts shown rows only. With fewer than count left it gives the last one found: a page of 10
// with three shown rows below goes to the third. -1 means there is none that way.
int GridModel::ShownRowsAway(int count, int step) const {
  int found = -1;
  for (int row = VisibleRow(currentRow_ + step, step); row >= 0 && count > 0; row = VisibleRow(row + step, step)) {
    found = row;
    --count;
  }
  return found;
}

// To be called with an entry open, since CommitEdit answers false without one.
bool GridModel::CommitToMove() {
  // Cleared before the commit and read after it, so only a hold set while the commit ran its
  // callbacks stops the move.
  held_ = false;
  const bool kept = CommitEdit();
  const bool held = std::exchange(held_, false);
  return kept && !held;
}

bool GridModel::MoveTo(int row, int col) {
  // Hidden rows and columns are not tested here; the key commands have skipped them before they
  // call.
  if (row < fixedRows_ || row >= rows_ || col < 0 || col >= cols_) return false;
  // A refused entry holds the cursor, and so does the window that has placed it as the edit ended.
  if (editing_ && (row != currentRow_ || col != currentCol_) && !CommitToMove()) return false;
  // Tested after the commit, whose callbacks may already have brought the cursor to this cell;
  // then there is nothing left to tell.
  if (row == currentRow_ && col == currentCol_) return true;
  // The refused sign belongs to the cell being left.
  refusedSign_.reset();
  currentRow_ = row;
  currentCol_ = col;
  if (observer_ != nullptr) observer_->GridCurrentChanged(row, col);
  if (OnCellEntered) OnCellEntered(row, col);
  return true;
}

bool GridModel::SetCurrent(int row, int col) { return MoveTo(row, col); }

// True means that the key has been used, even if the cursor could not move, so the window does not
// act on it as well. CancelEdit without an entry and ClickBox without a box give the key back.
bool GridModel::Execute(GridCommand command) {
  switch (command) {
    case GridCommand::Left: {
      const int col = StopColumn(Place(currentCol_) - 1, -1);
      if (col >= 0) MoveTo(currentRow_, col);
      return true;
    }
    case GridCommand::Right: {
      const int col = StopColumn(Place(currentCol_) + 1, 1);
      if (col >= 0) MoveTo(currentRow_, col);
      return true;
    }
    case GridCommand::Up:
    case GridCommand::PageUp:
    case GridCommand::PageDown: {
      const int step = command == GridCommand::PageDown ? 1 : -1;
      const int row = ShownRowsAway(command == GridCommand::Up ? 1 : PageRows, step);
      if (row >= 0) MoveTo(row, currentCol_);
      return true;
    }
    case GridCommand::Down: {
      // The last shown row is the last row: a hidden one below it takes no cursor.
      const int row = ShownRowsAway(1, 1);
      if (row < 0 && OnDownAtLastRow) {
        // OnDownAtLastRow does not go through MoveTo, so the entry is committed here. A refused
        // entry keeps the cursor, and the handler is not called.
        if (editing_ && !CommitToMove()) return true;
        OnDownAtLastRow();
      } else if (row >= 0) {
        MoveTo(row, currentCol_);
      }
      return true;
    }
    case GridCommand::Home: {
      const int col = StopColumn(0, 1);
      if (col >= 0) MoveTo(currentRow_, col);
      return true;
    }
    case GridCommand::End: {
      const int col = StopColumn(cols_ - 1, -1);
      if (col >= 0) MoveTo(currentRow_, col);
      return true;
    }
    case GridCommand::Edit:
      if (editing_)
        CommitEdit();
      else
        BeginEdit();
      return true;
    case GridCommand::NextOpenCell:
    case GridCommand::PrevOpenCell: {
      // Committed before the search, because a false from NextOpenCell is read as the end of the
      // grid below. A refused entry must not set off OnEndReached.
      if (editing_ && !CommitToMove()) return true;
      const bool moved = command == GridCommand::NextOpenCell ? NextOpenCell() : PrevOpenCell();
      if (!moved && command == GridCommand::NextOpenCell && OnEndReached) OnEndReached();
      return true;
    }
    case GridCommand::NextRow: {
      if (editing_ && !CommitToMove()) return true;
      // Down the column to the next cell that takes an entry, past the computed and locked ones.
      int row = VisibleRow(currentRow_ + 1, 1);
      while (row >= 0 && !Editable(row, currentCol_)) row = VisibleRow(row + 1, 1);
      if (row >= 0)
        MoveTo(row, currentCol_);
      else if (OnEndReached)
        OnEndReached();
      return true;
    }
    case GridCommand::NextInLine:
      if (editing_ && !CommitToMove()) return true;
      NextInLine();
      return true;
    case GridCommand::CancelEdit:
      // Outside an entry the key is the window's: Esc closes a dialog as it does everywhere else.
      if (!editing_) return false;
      CancelEdit();
      return true;
    case GridCommand::ClickBox: return SpaceOnBox();
  }
  return false;
}

// Goes through the cells in screen order: the rest of this row after the cursor, then the
// following rows from their first place. It does not begin again at the top, and false means that
// it did not move.
bool GridModel::NextOpenCell() {
  for (int row = currentRow_; row < rows_; ++row)
    for (int p = row == currentRow_ ? Place(currentCol_) + 1 : 0; p < cols_; ++p)
      if (Editable(row, ColumnAt(p))) return MoveTo(row, ColumnAt(p));
  return false;
}

bool GridModel::TakesKey(int row, int col) const {
  if (Editable(row, col)) return true;
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_ || hidden_[static_cast<std::size_t>(col)] ||
      rowHidden_[static_cast<std::size_t>(row)])
    return false;
  const Cell& cell = At(row, col);
  // A box that is in use takes the space key, so NextInLine stops at it although nothing can be
  // typed there.
  return cell.kind == CellKind::SubSpecBox && !cell.locked && cell.index != kBoxNone;
}

void GridModel::NextInLine() {
  // Finds the first column from a place onwards that takes a key in that row, or -1.
  const auto stop = [this](int row, int fromPlace) {
    for (int p = fromPlace; p >= 0 && p < cols_; ++p)
      if (const int col = ColumnAt(p); !passedOver_[static_cast<std::size_t>(col)] && TakesKey(row, col)) return col;
    return -1;
  };
  if (const int col = stop(currentRow_, Place(currentCol_) + 1); col >= 0) {
    MoveTo(currentRow_, col);
    return;
  }
  // lineStart_ is a column number and is turned into its place on screen. The test of cols_ must
  // stay, as clamp with an upper limit of -1 below its lower limit is undefined.
  const int start = cols_ > 0 ? Place(std::clamp(lineStart_, 0, cols_ - 1)) : 0;
  // Rows in which no cell takes a key are passed by.
  for (int row = VisibleRow(currentRow_ + 1, 1); row >= 0; row = VisibleRow(row + 1, 1))
    if (const int col = stop(row, start); col >= 0) {
      MoveTo(row, col);
      return;
    }
  // The last line: back to its start.
  if (const int col = stop(currentRow_, start); col >= 0) MoveTo(currentRow_, col);
}

// The mirror of NextOpenCell: from the left neighbour of the cursor back to the row's first place,
// then the rows above from their last place.
bool GridModel::PrevOpenCell() {
  for (int row = currentRow_; row >= 0; --row)
    for (int p = row == currentRow_ ? Place(currentCol_) - 1 : cols_ - 1; p >= 0; --p)
      if (Editable(row, ColumnAt(p))) return MoveTo(row, ColumnAt(p));
  return false;
}

// ---- drops and clicks

bool GridModel::DropText(int row, int col, const std::string& text) {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) {
    // The pair -1, -1 tells the window that the drop hit no cell.
    if (OnDropOnText) OnDropOnText(-1, -1);
    return false;
  }
  Cell& cell = At(row, col);
  // Tested before the lock, so a locked cell that holds no amount is reported as a drop on text.
  if (cell.kind != CellKind::Amount || (RefusesDrop && RefusesDrop(row, col))) {
    if (OnDropOnText) OnDropOnText(row, col);
    return false;
  }
  if (cell.locked) {
    if (OnDropRefused) OnDropRefused(row, col);
    return false;
  }
  // Thousands points are taken out first; text that is no number becomes NaN and is refused just
  // below.
  const double amount = base::StrToFloatDef(base::FjernTusindtalsPunktum(text), std::nan(""));
  if (const std::string reason = AmountRefusal(amount); !reason.empty()) {
    if (observer_ != nullptr) observer_->GridInputRefused(row, col, reason, Refusal::Kept);
    if (OnEntryRefused) OnEntryRefused(row, col);
    return false;
  }
  // Outside the cell's range: refused without a word, as the cell's own range refuses it.
  if (cell.noSign && amount < 0 && !cell.signedDrops) return false;
  // An open entry is ended before the amount is set. If it stood in this same cell, a later commit
  // could write the typed text over the dropped amount. When it is refused, so is the drop.
  if (editing_ && !CommitEdit()) return false;
  // A drop does not pass through StoreEntry, so the steps after a change are repeated here: the
  // error mark, the bound source, the redraw and then the callbacks.
  cell.amount = amount;
  cell.error = false;
  WriteThrough(row, col);
  RowsChanged(row, row);
  if (OnAmountDropped) OnAmountDropped(row, col, amount);
  if (OnCellChanged) OnCellChanged(row, col);
  return true;
}

bool GridModel::HasChooser(int row, int col) const { return At(row, col).chooser; }

void GridModel::SetChooser(int row, int col, bool chooser) {
  Cell& cell = At(row, col);
  if (cell.chooser == chooser) return;
  cell.chooser = chooser;
  RowsChanged(row, row);
}

void GridModel::SetPressedCell(int row, int col) {
  const std::pair<int, int> old = pressed_;
  // Any place outside the grid means that no cell is pressed.
  pressed_ = row >= 0 && row < rows_ && col >= 0 && col < cols_ ? std::pair(row, col) : std::pair(-1, -1);
  if (old == pressed_) return;
  // Both the cell released and the one pressed are redrawn, as they may lie in different rows.
  if (old.first >= 0 && old.first < rows_) RowsChanged(old.first, old.first);
  if (pressed_.first >= 0) RowsChanged(pressed_.first, pressed_.first);
}

bool GridModel::PressChooser(int row, int col) {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_ || !At(row, col).chooser) return false;
  if (row != currentRow_ || col != currentCol_) {
    // The first press on another cell only brings the cursor there; it takes a press on the
    // current cell to use the chooser.
    MoveTo(row, col);
    return false;
  }
  // The chooser works on the stored value, so an open entry is committed first, and a refused one
  // stops the press.
  if (editing_ && !CommitEdit()) return false;
  SetPressedCell(row, col);
  return true;
}

void GridModel::ClickChooser(int row, int col) {
  // The release counts only over the current cell, and only if an open entry can be committed.
  if (row == currentRow_ && col == currentCol_ && row < rows_ && col < cols_ && At(row, col).chooser &&
      (!editing_ || CommitEdit())) {
    SetPressedCell(row, col);
    if (OnChooserClicked) OnChooserClicked(row, col);
  }
  // The pressed look goes away on either path, and after the handler has returned, so the button
  // looks pressed while the handler runs.
  SetPressedCell(-1, -1);
}

bool GridModel::SpaceOnBox() {
  if (rows_ <= 0 || cols_ <= 0) return false;
  int col = currentCol_;
  // From a cell that is no box, the box linked to its column by SetColumnBox is used, if there is
  // one.
  if (At(currentRow_, col).kind != CellKind::SubSpecBox) col = ColumnBox(col);
  // Any other cell takes the space as a typed character.
  if (col < 0 || At(currentRow_, col).kind != CellKind::SubSpecBox) return false;
  // The key counts as used although nothing opens: the user is told why, and no space is typed in
  // the cell.
  if (At(currentRow_, col).index == kBoxNone || RowHidden(currentRow_) || ColumnHidden(col))
    ReportKeyRefused("Feltet har ingen underspecifikation.");
  else
    ClickBox(currentRow_, col);
  return true;
}

void GridModel::ClickBox(int row, int col) {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return;
  const Cell& cell = At(row, col);
  // A box marked kBoxNone has nothing behind it, so a click on it is ignored, while the space key
  // gives a reason.
  if (cell.kind == CellKind::SubSpecBox && cell.index != kBoxNone && OnBoxClicked) OnBoxClicked(row, col);
}

}  // namespace quarel::ui
