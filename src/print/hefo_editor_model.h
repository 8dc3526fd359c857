#pragma once
// The logic of the header and footer editor: two tabs (first page, remaining pages) of a 3 x 3 cell grid
// with a selection that may span several cells, the settings of the active cell, the line switches, the
// margin switch and the copying of the first page. Changes go straight into the definition's cells; the
// definition is saved by TPrintDlg::Execute when the window closes with OK.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "print/prt_he_fo.h"

namespace quarel::print {

// A rectangle of grid cells, columns and rows 1 to 3.
struct TGridRange {
  std::int32_t Left = 1;
  std::int32_t Top = 1;
  std::int32_t Right = 1;
  std::int32_t Bottom = 1;
};

// What the controls of a tab show for its active cell.
struct TShownCell {
  std::string Text;
  double Width = 0;
  std::int32_t ShadesPct = 0;
  TPrtColor SampleColor = 0xFFFFFF;
  std::int32_t Adjustment = adjLeft;  // 1 and 2 as they are, anything else 0
  bool Wrap = false;
  bool Clip = false;
  bool AutoWidth = false;
  TPrtFont Font;
  std::string StyleText;
};

class THeaderFooterEditorModel {
 public:
  static constexpr std::int32_t kFirstPage = 0;
  static constexpr std::int32_t kRemainingPages = 1;

  explicit THeaderFooterEditorModel(TPrintDlg& definition);

  TPrintDlg& Definition() { return *definition_; }
  TPrtCellList& Cells(std::int32_t tab);
  std::array<bool, 3>& IncludeLines(std::int32_t tab);

  // (row - 1) * 3 + column.
  static std::int32_t CellNumber(std::int32_t column, std::int32_t row);
  // "Fed", "Italic", "Understreget", "Gennemstreget" of the bits set, joined by ", ".
  static std::string StyleText(std::uint8_t style);

  // ---- selection
  // The active cell (column, row) and the selected range of a tab; showing the cell runs OnShowCell
  // with the guard up, so the window's echo of Wrap, Clip and AutoWidth changes no cell.
  void Select(std::int32_t tab, std::int32_t column, std::int32_t row, const TGridRange& range);
  void Select(std::int32_t tab, std::int32_t column, std::int32_t row) { Select(tab, column, row, {column, row, column, row}); }
  const TGridRange& Selection(std::int32_t tab) const { return selection_[Tab(tab)]; }
  std::int32_t ActiveColumn(std::int32_t tab) const { return active_[Tab(tab)][0]; }
  std::int32_t ActiveRow(std::int32_t tab) const { return active_[Tab(tab)][1]; }
  bool IsMultiSelection(std::int32_t tab) const;
  TPrtCell& ActiveCell(std::int32_t tab);
  TShownCell Shown(std::int32_t tab);
  bool Showing() const { return showing_; }
  std::function<void(std::int32_t tab)> OnShowCell;

  // ---- changes: the active cell, or every selected cell when the selection spans several
  void SetText(std::int32_t tab, const std::string& text);
  void SetWidth(std::int32_t tab, double width);
  void SetShades(std::int32_t tab, std::int32_t percent);
  void SetAdjustment(std::int32_t tab, std::int32_t adjustment);
  void SetWrap(std::int32_t tab, bool on);
  void SetClip(std::int32_t tab, bool on);
  void SetAutoWidth(std::int32_t tab, bool on);
  void SetFont(std::int32_t tab, const TPrtFont& font);
  // The frame lines of the frame dialog: the active cell takes them, and each selected cell a copy.
  void SetFrames(std::int32_t tab, const std::array<TPrtFrameLine, 4>& frames);
  // The code chooser's choice: a single cell's text becomes fieldText + "%" code "%"; with a selection
  // each selected cell's own text gets "%" code "%" appended.
  void AddCode(std::int32_t tab, const std::string& code, const std::string& fieldText);
  // The codes offered by the chooser: the visible ones, in list order.
  std::vector<std::string> VisibleCodes() const;
  void SetIncludeLine(std::int32_t tab, std::int32_t line, bool on);
  void SetMargin(bool on) { definition_->Margin = on; }
  // Asks through the user-interaction interface; on Yes the remaining pages get copies of the first
  // page's cells and its line switches. True when copied.
  bool CopyFirstPage();

 private:
  static std::size_t Tab(std::int32_t tab) { return tab == kRemainingPages ? 1 : 0; }
  // The cells a change applies to.
  std::vector<TPrtCell*> Targets(std::int32_t tab);

  TPrintDlg* definition_;
  std::array<TGridRange, 2> selection_{};
  std::array<std::array<std::int32_t, 2>, 2> active_{{{1, 1}, {1, 1}}};
  bool showing_ = false;
};

}  // namespace quarel::print
