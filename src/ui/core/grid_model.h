#pragma once
// The one grid of every input window, without a screen: rows and columns of cells, each with an editor
// kind, locked or open, colours and bold; hidden columns, headings, row heights from wrapped captions;
// the current cell, the edit in progress, keys through the form's command tables, drops and box clicks.
// The Qt view (ui/qt/grid_view.h) shows a GridModel and sends it the user's keys, texts and clicks; a
// test drives the model directly.
//
// Editing: Edit (Enter with AutoEnter off, F2) starts an edit of an open cell and ends it again; with
// AutoEnter on, Enter ends the edit and moves on (SetAutoEnter): to the next open cell; down the column to
// the next open cell where the window's rows are fields; or along the line to the next cell that takes a
// key, a box among them, and on to the start of the next line where the rows are a list's lines. Typing a
// character on an open cell starts an edit with it; a character that a cell cannot take (a locked cell, a
// caption, a box, a choice it does not begin) is refused and the user is told why. An edit ends (and is
// kept) when the cursor leaves the cell and when the window asks (CommitEdit). An entry the cell cannot keep
// (points out of their groups, a masked number short of a digit) holds the cursor: the user is told why,
// and the edit goes on with what was typed until it is mended or cancelled.
//
// Values: amounts (doubles, shown as whole kroner with thousands points, typed as at most 10 characters
// of digits and a leading "-", from -999,999,999 to 9,999,999,999, with or without the thousands points
// the grid shows; a decimal comma, or a point where no thousands point can stand, is refused as typed like
// any key the cell cannot take, and the typing goes on in the cell; what is typed or pasted after such a
// sign is øre and refused too, told alike, until the cursor is back before the sign's place, the edit ends
// or, typed before an edit began, the cursor leaves the cell), texts (text, masked text, date), choice
// indexes and box states. A masked text is typed with or without the mask's literals ("12-34-56-78" or
// "12345678" by "99-99-99-99") and always held in one form: as shown, literals included, or the typed places
// alone (MaskValue); a mask with literals takes its whole number or none.
//
// Cursor keys: the arrows, Home and End pass over hidden columns and over the columns a window marks as
// passed over (the breakdown boxes beside the amounts, reached by a click or by Space on the amount). A cell may be bound to the
// customer's data through a getter and a setter: a kept edit is written through at once, and Reload reads
// every bound cell again.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/core/key_commands.h"

namespace quarel::ui {

// Colours as the forms give them: $00BBGGRR, or a system colour (the high bit set and the index of the
// colour in the window system's table).
using TColor = std::uint32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clSystemColor = 0x80000000;
inline constexpr TColor clWindow = clSystemColor | 5;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clBtnText = clSystemColor | 18;

enum class CellKind : std::uint8_t {
  Empty,        // nothing shown
  Caption,      // read-only text, wrapped; its height sets the row's
  FieldNumber,  // read-only text on one line
  Text,         // a text of at most MaxLength characters
  SubSpecBox,   // the breakdown box: 0 no lines, 1 lines, 2 no box
  Amount,       // a whole-krone amount
  Choice,       // one of a list of texts ("Nej/Ja", "VSO/KAO/PSL")
  Masked,       // a text by a mask: "9" a digit, "#" a digit, blank or sign, "X" any character, others as they stand
  Date,         // a date text of at most 10 characters
  Decimal2,     // a read-only number with two decimals ("0,75"), not rounded to whole kroner
};

// A chooser cell (a type, an SK number) shows a three-dot button in its right kChooserButtonWidth pixels,
// and its editor is as much narrower; a click on the button of the current cell asks for the chooser.
inline constexpr int kChooserButtonWidth = 18;

// Box states of a breakdown box.
inline constexpr int kBoxNoLines = 0;
inline constexpr int kBoxLines = 1;
inline constexpr int kBoxNone = 2;

inline constexpr double kAmountMin = -999999999.0;
inline constexpr double kAmountMax = 9999999999.0;
// The highest amount's ten digits, or a minus and the lowest's nine.
inline constexpr int kAmountMaxLength = 10;

// Why an amount in whole kroner cannot stand as typed so far, in the grid's words; empty when it can. The
// thousands points may be typed too: a point follows a digit and no group grows past three digits. A
// minus goes first unless noSign; digits and minus count at most maxLength places.
std::string AmountTypingRefusal(const std::string& text, bool noSign, int maxLength = kAmountMaxLength);

// The height a text needs when drawn word-wrapped (tabs expanded) in the given width, in pixels.
using TextMeasure = std::function<int(const std::string& text, int width)>;

// The row height of a caption: its wrapped height in columnWidth - margin, plus margin + 1, at least
// defaultRowHeight + 1, at most 255.
std::uint8_t BeregnRaekkeHoejde(const std::string& caption, int margin, int columnWidth, const TextMeasure& measure,
                                int defaultRowHeight);

// Choice lists used by the windows.
std::vector<std::string> NejJa();
std::vector<std::string> IkkeOplystNejJa();
std::vector<std::string> VsoKaoPsl();

// A place of a mask ("9", "#", "X"), and whether it takes the character.
bool IsMaskPlace(char32_t maskChar);
bool MaskPlaceTakes(char32_t maskChar, char32_t c);

// What a masked cell holds (and what its binding reads and writes).
enum class MaskValue : std::uint8_t {
  WithLiterals,  // the text as shown, the mask's literals included ("17.06.2014")
  Placeholders,  // the characters of the mask's places alone ("12345678", shown as 12-34-56-78)
};

// When an entry is refused, and so how the user is told.
enum class Refusal : std::uint8_t {
  Typed,  // a typed or pasted text the cell does not take: the edit goes on without it
  Kept,   // the edit or a drop was to be kept: the old value stays, and a refused edit goes on
};

// What a view does when the model changes.
class GridObserver {
 public:
  virtual ~GridObserver() = default;
  // Values, styles or locks of rows first to last changed.
  virtual void GridRowsChanged(int firstRow, int lastRow) = 0;
  // Rows, columns, headings, widths, hidden columns or row heights changed.
  virtual void GridLayoutChanged() = 0;
  virtual void GridCurrentChanged(int row, int col) = 0;
  virtual void GridEditStarted(int row, int col) = 0;
  virtual void GridEditEnded(int row, int col) = 0;
  // An entry was refused, with the reason to tell the user (Refusal says when and how).
  virtual void GridInputRefused(int row, int col, const std::string& reason, Refusal how) {
    (void)row;
    (void)col;
    (void)reason;
    (void)how;
  }
};

class GridModel {
 public:
  GridModel(int rows, int cols);
  ~GridModel();
  GridModel(const GridModel&) = delete;
  GridModel& operator=(const GridModel&) = delete;

  // --- the window's hooks (all optional)
  // A kept edit or a drop changed the cell (the Set... calls of the window itself do not report).
  std::function<void(int row, int col)> OnCellChanged;
  // An amount dropped on an open cell was stored there (before OnCellChanged).
  std::function<void(int row, int col, double amount)> OnAmountDropped;
  // A drop refused because the cell is locked ("Beløb kan kun overføres til åbne felter").
  std::function<void(int row, int col)> OnDropRefused;
  // An amount dropped where none goes: on a cell that takes no amount (a text, a number, a caption), or
  // beside the cells (row and column -1). Unset, such a drop is ignored.
  std::function<void(int row, int col)> OnDropOnText;
  // An amount cell that takes no dropped amount: the drop is told as one on a text (OnDropOnText).
  std::function<bool(int row, int col)> RefusesDrop;
  // A drop the grid's owner takes itself (it keeps some cells as text); the view calls it in place of
  // DropText, which the owner calls for the other cells.
  std::function<void(int row, int col, const std::string& text)> OnDrop;
  // A click on the button of the current chooser cell, once the click has been handled: the edit in
  // progress has been kept and the button shows pressed until the hook returns.
  std::function<void(int row, int col)> OnChooserClicked;
  // The cursor came to another cell (a visit of that cell begins).
  std::function<void(int row, int col)> OnCellEntered;
  // A click on a shown breakdown box, after the click was handled.
  std::function<void(int row, int col)> OnBoxClicked;
  // An entry refused (not valid); the old value stays, and a refused edit goes on.
  std::function<void(int row, int col)> OnEntryRefused;
  // The window's own reason to refuse an edited text as the edit ends (a number it keeps as text); a reason
  // holds the editor with what was typed, as the cell's own refusals do.
  std::function<std::string(int row, int col, const std::string& text)> RefusesEntry;
  // "Next open cell" found none after the current one; answer true when the window moved on.
  std::function<bool()> OnEndReached;
  // Down (the command, without modifiers) on the last row; the edit in progress is kept first. Unset,
  // the cursor stays (a line-item list adds a line here).
  std::function<void()> OnDownAtLastRow;
  // The window's own rule for a key, asked before the command tables, while editing too; true when it used
  // the key.
  std::function<bool(GridKey key, unsigned mods)> OnKey;
  // What the cell takes, in the window's words, told in place of the grid's own reason when a typed text is
  // refused (the grid's reason when unset or empty).
  std::function<std::string(int row, int col)> WhatCellTakes;
  // Enter during an edit of this cell keeps the edit and leaves the cursor in the cell instead of moving
  // on (a list choice being picked).
  std::function<bool(int row, int col)> EnterKeepsCell;

  void SetObserver(GridObserver* observer) { observer_ = observer; }

  // --- structure
  int RowCount() const { return rows_; }
  int ColCount() const { return cols_; }
  // New rows are empty; the current cell stays inside the grid.
  void SetRowCount(int rows);
  // Many changes without a notice each; the last EndUpdate sends one layout notice.
  void BeginUpdate();
  void EndUpdate();

  const std::string& Heading(int col) const;
  void SetHeading(int col, std::string text);
  int ColumnWidth(int col) const;
  void SetColumnWidth(int col, int width);
  bool ColumnHidden(int col) const;
  void SetColumnHidden(int col, bool hidden);

  // A hidden row is not shown and takes no cursor (a result window's zero row).
  bool RowHidden(int row) const;
  void SetRowHidden(int row, bool hidden);
  // The arrows, Home and End pass over the column (a box column beside the amounts); a click still
  // reaches it.
  bool ColumnPassedOver(int col) const;
  void SetColumnPassedOver(int col, bool passedOver);
  // The columns as shown, left to right, by index (a list's number before its caption); the arrows, Home,
  // End and the moves to the next open cell go in this order. A list that does not name every column once
  // leaves the order as it was; by default the columns stand in the order of their indexes.
  void SetColumnOrder(const std::vector<int>& order);
  // The column shown at the place from the left.
  int ColumnAt(int place) const;
  // Space on a cell of the column clicks the box of the same row in boxCol (-1: none).
  void SetColumnBox(int col, int boxCol);
  int ColumnBox(int col) const;
  // The first rows stay in view while the grid scrolls (a list's heading row); the cursor never stands on them.
  int FixedRows() const { return fixedRows_; }
  void SetFixedRows(int rows);

  int DefaultRowHeight() const { return defaultRowHeight_; }
  void SetDefaultRowHeight(int height);
  int RowHeight(int row) const;
  void SetRowHeight(int row, int height);
  // Each row's height by BeregnRaekkeHoejde of the row's text in the column (its width); rows whose
  // height is already right are left alone.
  void CalcRowHeights(int col, int margin, const TextMeasure& measure);

  // --- cells
  CellKind Kind(int row, int col) const;
  void SetKind(int row, int col, CellKind kind);
  bool Locked(int row, int col) const;
  void SetLocked(int row, int col, bool locked);
  TColor Color(int row, int col) const;
  TColor FontColor(int row, int col) const;
  bool Bold(int row, int col) const;
  void SetColor(int row, int col, TColor color);
  void SetFontColor(int row, int col, TColor color);
  void SetBold(int row, int col, bool bold);
  // A text shown at the right of its cell, as amounts are (a number typed by a mask, a heading over
  // amounts).
  bool RightAligned(int row, int col) const;
  void SetRightAligned(int row, int col, bool right);
  // An amount cell that takes no sign: a "-" is refused as typed and a negative drop is ignored. A text cell
  // without a sign refuses a "-" as typed too.
  bool Unsigned(int row, int col) const;
  void SetUnsigned(int row, int col, bool noSign);
  // The amounts an amount cell takes, kAmountMin to kAmountMax unless set: a figure typed beyond them is refused
  // as it is typed, and a cell whose lowest is not below 0 takes no sign. Without minusTyped a minus is refused
  // as it is typed while a negative drop within the range is taken.
  void SetAmountRange(int row, int col, double min, double max, bool minusTyped = true);
  // A window's own colours of the current cell (teal with white text, say); without them the current
  // cell keeps its colours and the view frames it.
  void SetCurrentCellColors(TColor color, TColor fontColor);
  bool HasCurrentCellColors() const { return currentColors_.has_value(); }
  TColor CurrentCellColor() const { return currentColors_ ? currentColors_->first : clWindow; }
  TColor CurrentCellFontColor() const { return currentColors_ ? currentColors_->second : clWindowText; }
  // The cell shows the error colours: its date is no date (kept for the window's own warning).
  bool ErrorShown(int row, int col) const;
  // The colour pair of such entries: red text on the window colour.
  TColor ErrorColor() const { return clWindow; }
  TColor ErrorFontColor() const { return clRed; }

  bool HasChooser(int row, int col) const;
  void SetChooser(int row, int col, bool chooser);
  // The chooser cell whose button shows pressed (-1, -1 when none): while its chooser is asked for by the
  // button or a key.
  std::pair<int, int> PressedCell() const { return pressed_; }
  void SetPressedCell(int row, int col);

  void SetChoices(int row, int col, std::vector<std::string> choices);
  const std::vector<std::string>& Choices(int row, int col) const;
  // The hint the grid's choice cells show while the mouse rests on them or their list ("Tryk F2 for at
  // afslutte valg"); empty: none.
  const std::string& ChoiceHint() const { return choiceHint_; }
  void SetChoiceHint(std::string hint) { choiceHint_ = std::move(hint); }
  // The hint the cell shows: the choice hint on a choice cell, otherwise none.
  const std::string& Hint(int row, int col) const;
  // "9" a digit or blank, "#" a digit, blank or sign, "X" any character; any other character of the mask
  // is a literal that the cell shows and that may be typed or left out.
  void SetMask(int row, int col, std::string mask, MaskValue value = MaskValue::WithLiterals);
  const std::string& Mask(int row, int col) const;
  // At most this many characters in a text cell (0: no limit).
  void SetMaxLength(int row, int col, int maxLength);
  int MaxLength(int row, int col) const;

  double Amount(int row, int col) const;
  void SetAmount(int row, int col, double amount);
  const std::string& Text(int row, int col) const;
  void SetText(int row, int col, std::string text);
  int ChoiceIndex(int row, int col) const;
  void SetChoiceIndex(int row, int col, int index);
  int BoxState(int row, int col) const;
  void SetBoxState(int row, int col, int state);
  // The text the cell shows.
  std::string DisplayText(int row, int col) const;

  // A bound amount cell reads and writes the customer's data; Reload reads every bound cell again.
  void BindAmount(int row, int col, std::function<double()> get, std::function<void(double)> set);
  void BindText(int row, int col, std::function<std::string()> get, std::function<void(const std::string&)> set);
  void Reload();

  // Open, of a kind that takes entries, and in a shown column.
  bool Editable(int row, int col) const;

  // --- cursor and editing
  int CurrentRow() const { return currentRow_; }
  int CurrentCol() const { return currentCol_; }
  // Moves the cursor (an edit in progress is kept first); false outside the grid.
  bool SetCurrent(int row, int col);
  // Shown rows PageUp and PageDown move (the view sets what it shows); Up, Down, PageUp and PageDown pass
  // over hidden rows.
  int PageRows = 10;

  bool IsEditing() const { return editing_; }
  const std::string& EditText() const { return editText_; }
  // The edit began with the cell's own value (not with a typed character or a given text).
  bool EditStartedOnValue() const { return editing_ && !editStartedWithText_; }
  // Starts editing the current cell with its editing text, or with the given text; false when the cell
  // cannot be edited.
  bool BeginEdit(std::optional<std::string> initial = std::nullopt);
  // The editor's new text; false (and the text unchanged) when the cell cannot take it: more than
  // MaxLength characters, a character the cell refuses, a text that does not fit the mask.
  bool SetEditText(const std::string& text);
  // Why the text cannot stand in the current cell, in Danish; empty when it can.
  std::string RefusalText(const std::string& text) const;
  // The edit text was refused as typed: the observer tells the user why.
  void ReportTypingRefused(const std::string& text);
  // The editor's cursor stands at the place (characters from the start of the edit text); back before a
  // refused decimal sign's place, the keys are taken again.
  void SetEditCursor(int place);
  // A key the current cell cannot take: the observer tells the user the reason.
  void ReportKeyRefused(const std::string& reason);
  // True when SetEditText would take the text.
  bool AcceptsEditText(const std::string& text) const;
  // Ends the edit and keeps it; false when there was none or the entry was refused (the edit then goes on).
  bool CommitEdit();
  void CancelEdit();
  // Ends the edit whatever comes: kept, or when refused told and cancelled; false when it was cancelled.
  bool EndEdit();
  // The window has put the cursor where the user must look while an edit ended (a warning about what was
  // typed): the key or click that ended the edit to move on leaves the cursor there.
  void HoldCursor() { held_ = true; }
  // A character typed on the grid: appended to the edit, or starts one with it.
  bool TypeChar(char32_t ch);
  // The command tables of the form's controller (shared by the form's grids when given).
  KeyCommandTables& Commands() { return *commands_; }
  void SetCommands(std::shared_ptr<KeyCommandTables> commands);
  // Binds Enter in the active table: AutoEnter on runs move (the next open cell; NextRow: down the column;
  // NextInLine: along the line), off starts and ends edits.
  void SetAutoEnter(bool on, GridCommand move = GridCommand::NextOpenCell);
  // Where NextInLine goes on in the next line: the first cell from this column that takes a key.
  void SetLineStartColumn(int col) { lineStart_ = col; }
  // A key through the command tables; false when no table binds it (the editor or the view may use it).
  bool HandleKey(GridKey key, unsigned mods);
  bool Execute(GridCommand command);
  // The next (previous) open cell in reading order; false when there is none.
  bool NextOpenCell();
  bool PrevOpenCell();
  // The next cell of the row that takes a key (an open cell or a shown box, not in a column passed over);
  // after the row's last, the first from the line start column of the next row that has one, or of this
  // row on the last.
  void NextInLine();
  // Editable, or a shown box that is not locked.
  bool TakesKey(int row, int col) const;

  // --- drops and clicks
  // A text dropped on a cell (the calculator's display): thousands points dropped, read as an amount
  // (an empty text is 0). Refused on a locked cell and on a cell that takes no amount.
  bool DropText(int row, int col, const std::string& text);
  // A click on a breakdown box; the view calls it once the click has been handled.
  void ClickBox(int row, int col);
  // A click pressed on a chooser cell's button: on the current cell the edit in progress is kept, the
  // button shows pressed and true is answered (the view then calls ClickChooser once the click has been
  // handled); on another cell the click only moves the cursor there.
  bool PressChooser(int row, int col);
  // OnChooserClicked for the current chooser cell, then the button released.
  void ClickChooser(int row, int col);

 private:
  struct Binding;
  struct Cell {
    CellKind kind = CellKind::Empty;
    bool locked = false;
    bool bold = false;
    bool error = false;
    bool chooser = false;
    bool right = false;
    bool noSign = false;
    bool signedDrops = false;  // a negative drop is taken though no minus is typed
    double min = kAmountMin, max = kAmountMax;
    TColor color = clWindow;
    TColor fontColor = clWindowText;
    int maxLength = 0;
    int index = 0;  // choice index or box state
    double amount = 0;
    std::string text;
    std::shared_ptr<const std::vector<std::string>> choices;
    std::shared_ptr<const std::string> mask;
    MaskValue maskValue = MaskValue::WithLiterals;
    std::unique_ptr<Binding> binding;
  };

  std::string choiceHint_;
  Cell& At(int row, int col);
  const Cell& At(int row, int col) const;
  void CheckCell(int row, int col) const;
  void RowsChanged(int first, int last);
  void LayoutChanged();
  // The cell's value as the editor starts with it.
  std::string EditingText(const Cell& cell) const;
  // Why the cell cannot keep the edited text; empty when it can.
  std::string EntryRefusal(const Cell& cell, const std::string& text) const;
  // Stores an edited text the cell takes.
  void StoreEntry(int row, int col, const std::string& text);
  void WriteThrough(int row, int col);
  bool MoveTo(int row, int col);
  // Keeps the edit before the cursor moves on; false when the cell refused it or the window held the cursor.
  bool CommitToMove();
  // The place from the left the column is shown at.
  int Place(int col) const { return col >= 0 && col < cols_ ? place_[static_cast<std::size_t>(col)] : col; }
  // The first shown column from the place in the direction of step.
  int VisibleColumn(int fromPlace, int step) const;
  // The first shown column from the place in the direction of step that the arrows do not pass over.
  int StopColumn(int fromPlace, int step) const;
  // The value of a masked cell as the cell shows it.
  std::string MaskedDisplay(const Cell& cell) const;
  // Why the current cell takes no typing at all; empty when it takes some.
  std::string NotEditableReason() const;
  // Space: the box of the current cell, or the box its column names; false when neither has one.
  bool SpaceOnBox();
  int VisibleRow(int from, int step) const;
  // The edit text with the character typed at its end; the character alone before an edit.
  std::string WithTyped(char32_t ch) const;
  // Why a text is refused when it puts characters in after a decimal sign refused in the current cell
  // (the sign's reason); null when it does not.
  const std::string* OereHeld(const std::string& text) const;
  // A refused text that puts in a decimal sign alone, in an amount cell: what follows it is refused too.
  void NoteRefusedSign(const std::string& text, const std::string& reason);
  // The shown row count rows away from the current one in the direction of step, or the last shown one
  // on the way; -1 when there is none.
  int ShownRowsAway(int count, int step) const;

  int rows_;
  int cols_;
  std::vector<Cell> cells_;
  std::vector<std::string> headings_;
  std::vector<int> widths_;
  std::vector<bool> hidden_;
  std::vector<bool> passedOver_;
  std::vector<int> columnBox_;
  std::vector<int> order_;  // the column at each place
  std::vector<int> place_;  // the place of each column
  std::vector<int> heights_;
  std::vector<bool> rowHidden_;
  int defaultRowHeight_ = 17;
  int fixedRows_ = 0;
  int lineStart_ = 0;
  std::optional<std::pair<TColor, TColor>> currentColors_;
  int currentRow_ = 0;
  int currentCol_ = 0;
  std::pair<int, int> pressed_{-1, -1};
  bool editing_ = false;
  bool held_ = false;
  std::string editText_;
  std::string editStartText_;
  bool editStartedWithText_ = false;
  // A decimal sign refused in an amount cell: its place in the edit text (0 before an edit began) and
  // what the user was told.
  struct RefusedSign {
    int row = 0, col = 0;
    std::size_t place = 0;
    std::string reason;
  };
  std::optional<RefusedSign> refusedSign_;
  int updateDepth_ = 0;
  bool layoutPending_ = false;
  std::shared_ptr<KeyCommandTables> commands_;
  GridObserver* observer_ = nullptr;
};

}  // namespace quarel::ui
