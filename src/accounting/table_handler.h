#pragma once
// The table handler: a read-only list of text lines with an outline level, shown in the grid component
// (ui::GridModel) and printed through the section writer. A form defines line types (per-column
// justification, font, background, rules, indents, text mode), adds lines in display order (the first
// is the heading row), and switches the display on. Lines below the top level start hidden; a double
// click on a line with sub-lines shows its direct sub-lines, a second one hides all of them. A line with
// sub-lines gets a 14-pixel plus/minus button in its first column, 7 pixels further right per level.
//
// Calling order: SetOvcTable, SetActive(false); SetColWidths, SetColFixed; DefineLine for each type;
// AddLine for each line; SetActive(true); CalcColWidths on every resize; GenerateHiPrint before printing.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "print/section_writer.h"
#include "ui/core/grid_model.h"

namespace quarel::accounting {

class ETableHandler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using THandlerFont = print::THiFont;

// A line type; lists hold one entry per column.
struct TLineDef {
  std::string Name;  // looked up with letter case
  std::int32_t LineHeight = 19;  // pixels
  std::vector<std::uint8_t> CellJusts;  // 0 left, 1 centred, 2 right
  std::vector<std::uint8_t> TextModes;  // 0 one line clipped, 1 word-wrapped, 2 one line unclipped
  std::vector<THandlerFont> Fonts;
  std::vector<ui::TColor> BackColors;
  std::vector<std::int32_t> TopLines, BotLines, LeftLines, RightLines;
  std::vector<std::int32_t> LeftIndents, RightIndents;  // pixels
};

struct TLine {
  std::vector<std::string> Texts;
  std::string LineDefName;
  std::int32_t Level = 0;
};

struct TColInfo {
  std::int32_t Width = 50;  // relative, or pixels for a fixed column
  std::int32_t MinWidth = 0;
  bool Fixed = false;
};

// The height in pixels of a text drawn word-wrapped in width pixels with a font.
using THandlerTextMeasure = std::function<int(const std::string& text, const THandlerFont& font, int width)>;

class TTableHandler {
 public:
  static constexpr const char* Version = "0.91E";
  static constexpr int kButtonWidth = 14;
  static constexpr int kIndentPerLevel = 7;
  static constexpr int kPixelsPerCm = 30;

  TTableHandler();

  bool AutoCalcRowHeight = true;
  bool AutoIndent = true;
  bool UseHideSymbol = true;
  std::int32_t DefaultLineHeight = 19;
  // The grid's cell margin in pixels.
  std::int32_t CellMargin = 4;
  // Measures wrapped texts for the row heights; without one a row is its line type's height.
  THandlerTextMeasure Measure;

  std::int32_t ColCount() const { return static_cast<std::int32_t>(colInfos_.size()); }
  // Every width back to 50, every fixed mark cleared.
  void SetColCount(std::int32_t n);
  // The grid to show the lines in (not owned); its column count becomes the handler's.
  void SetOvcTable(ui::GridModel* grid);
  ui::GridModel* OvcTable() const { return grid_; }
  void SetColWidths(const std::vector<std::int32_t>& widths);
  // Column number from 1; a number above ColCount is ignored.
  void SetColFixed(std::int32_t col);
  const std::vector<TColInfo>& ColInfos() const { return colInfos_; }

  void DefineLine(const std::string& name, std::int32_t lineHeight, const std::vector<std::uint8_t>& cellJusts,
                  const std::vector<THandlerFont>& fonts, const std::vector<ui::TColor>& backColors);
  TLineDef* FindLineDef(const std::string& name);
  const TLineDef* FindLineDef(const std::string& name) const;
  std::vector<TLineDef>& LineDefs() { return lineDefs_; }
  void AddLine(const std::string& name, const std::vector<std::string>& texts, std::int32_t level);
  const std::vector<TLine>& Lines() const { return lines_; }

  // Raises "OvcTable er ikke defineret" without a grid. While inactive the grid shows nothing.
  void SetActive(bool active);
  bool Active() const { return active_; }

  // Column widths for the grid's client width, and row heights.
  void CalcColWidths(std::int32_t clientWidth);
  std::int32_t ColWidth(std::int32_t col) const;
  std::int32_t LastClientWidth() const { return lastClientWidth_; }
  bool RowHidden(std::int32_t row) const;
  std::int32_t RowHeight(std::int32_t row) const;

  std::string GetCellText(std::int32_t row, std::int32_t col) const;
  std::uint8_t GetCellJust(std::int32_t row, std::int32_t col) const;
  // True when the next line lies deeper.
  bool HasSubLines(std::int32_t row) const;
  // True when the row gets the plus/minus button (its first column, UseHideSymbol).
  bool ShowsButton(std::int32_t row, std::int32_t col) const;
  // The indent of a cell's button, and where its text starts, in pixels from the cell's left edge.
  std::int32_t ButtonIndent(std::int32_t row, std::int32_t col) const;
  std::int32_t TextIndent(std::int32_t row, std::int32_t col) const;
  // True when the button shows plus: the next line is hidden.
  bool ShowsPlus(std::int32_t row) const;

  void ShowHideChildren(bool show, std::int32_t row, bool allLevels);
  void ExpandRow(std::int32_t row, bool allLevels);
  void CollapseRow(std::int32_t row);
  void ToggleRow(std::int32_t row);
  // The grid's double click on its current row.
  void TableDblClick();
  // Called after a double click has toggled the row.
  std::function<void()> OnDblClick;

  // Line types as section definitions and lines as body sections of hiPrint (printer only).
  void GenerateHiPrint(print::THiPrintNT& hiPrint, bool clearFirst);

 private:
  void CheckWidth();
  void SyncGrid();
  void SyncRow(std::int32_t row);

  std::vector<TColInfo> colInfos_;
  std::vector<std::int32_t> colWidths_;
  std::vector<TLineDef> lineDefs_;
  std::vector<TLine> lines_;
  std::vector<bool> hidden_;
  std::vector<std::int32_t> heights_;
  ui::GridModel* grid_ = nullptr;
  bool active_ = false;
  std::int32_t lastClientWidth_ = -1;
  std::int32_t clientWidth_ = 0;
};

}  // namespace quarel::accounting
