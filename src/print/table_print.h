#pragma once
// The table component: one view per column (TSingCell) on the cells of the document's current table
// definition, and the document's table operations (cells, table user codes, the repeated table head).
// Every change of a column marks the definition, so the print component passes it to the document
// before its next writing operation.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "print/prog_print.h"

namespace quarel::print {

class TTablePrint;

// A column of the table: its place in the component's list is its column.
class TSingCell {
 public:
  explicit TSingCell(TTablePrint& table) : table_(&table) {}

  // 0 left, 1 centre, 2 right; any other value a decimal cell.
  void SetCellJust(std::uint8_t kind);
  // cm; 0 when the cell is no longer in the list.
  double GetWidth() const;
  void SetWidth(double value);
  void SetLMargin(double value);
  void SetRMargin(double value);
  void SetTopLinW(std::int32_t value);
  void SetBotLinW(std::int32_t value);
  void SetLeftLinW(std::int32_t value);
  void SetRightLinW(std::int32_t value);
  // A second bottom rule this far (cm) above the bottom rule.
  void SetFrame(double value);
  // White means no shading.
  void SetShadeColor(COLORREF value);
  bool GetAutoWidth() const;
  void SetAutoWidth(bool on);
  void SetCellClipOn(bool on);
  void SetCellWrap(bool on);
  void SetLeaderOn(bool on);
  void SetLeaderChar(const std::string& ch);
  void SetLeaderSpaces(std::uint8_t spaces);

 private:
  // The cell of the column in the definition (made when missing), or nil when the view is not listed.
  TCellObj* Definition() const;
  void Changed() const;

  TTablePrint* table_;
};

class TTablePrint : public TTablePrint0 {
 public:
  TTablePrint() = default;
  ~TTablePrint() override;
  TTablePrint(const TTablePrint&) = delete;
  TTablePrint& operator=(const TTablePrint&) = delete;

  void SetTable(TTableObj* tableDef) override;
  TTableObj* GetTableDef() const override { return tableDef_; }

  // The view of column index; views are added up to it when missing (and the definition marked).
  TSingCell& GetCell(std::uint16_t index);
  std::uint16_t GetCellCount() const;
  // Column index of a view, -1 when it is not listed.
  std::int32_t IndexOf(const TSingCell& cell) const;
  // cm; 0 means automatic.
  void SetRowHeight(double height);
  void FitToWidth(double width);
  // False without an owner or when the definition refuses.
  bool DeleteCell(std::uint16_t index);
  void ClearCells();
  void BeginTableHead();
  void EndTableHead();
  void BeginCell(std::int32_t col);
  void EndCell();
  // A whole cell with its text (TDocuObj::AddCellText); nothing without a print component.
  void AddText(std::int16_t col, const std::string& text);
  void AddTableUserCode(bool immediate, const std::string& text);
  void Changed();

 private:
  TTableObj* tableDef_ = nullptr;
  std::vector<std::unique_ptr<TSingCell>> cells_;
};

}  // namespace quarel::print
