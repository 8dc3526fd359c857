#pragma once
// Section definitions built at run time: a builder collects line definitions, each with its cells, and
// defines them in a bound section writer. HeaderFooterToLineDefs turns a user-edited header or footer
// definition into such lines ("FPHeaderLine2" for line 2 of the first page, "RPHeaderLine1" for line 1
// of the remaining pages, and so on); the print host then adds sections of those names with the texts.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "print/prt_he_fo.h"
#include "print/section_writer.h"

namespace quarel::print {

// One cell of a run-time line.
struct TCellDef {
  double Width = 1.0;  // cm
  std::uint8_t Justification = 0;  // 0 left, 1 centre, 2 right
  bool AutoWidth = false;
  std::int32_t TopLinW = 0, BotLinW = 0, LeftLinW = 0, RightLinW = 0;
  bool CellWrapOn = true;
  bool CellClipOn = false;
  COLORREF ShadeColor = 0xFFFFFF;
  double LMargin = 0.1, RMargin = 0.1;
  bool LeaderOn = false;
  std::string LeaderChar = ".";
  std::uint8_t LeaderSpaces = 1;
  bool Skip = false;
  THiFont Font;

  // Appends one entry per attribute to the definition's per-cell lists; its frame list gets nothing, so
  // the printed cells keep the second-bottom-rule distance they have.
  void AddToSectionDef(TSectionDef& def) const;
};

class TLineDef {
 public:
  explicit TLineDef(std::string name) : Name(std::move(name)) {}

  std::string Name;
  double RowHeight = 0.6;  // cm

  std::size_t AddCell(const TCellDef& cell);
  // Raises std::runtime_error "TLineDef.GetCell: Index out of bounds : <index>".
  TCellDef& GetCell(std::uint16_t index);
  std::uint16_t GetCellCount() const { return static_cast<std::uint16_t>(cells_.size()); }
  // Appends the line as a section definition, without checking the name.
  void DefineIn(THiPrintNT& hiPrint) const;

 private:
  std::vector<TCellDef> cells_;
};

class TDynamicHiPrint {
 public:
  explicit TDynamicHiPrint(THiPrintNT* hiPrint) : HiPrint(hiPrint) {}

  THiPrintNT* HiPrint;  // not owned

  TLineDef& AddLineDef(const std::string& name);
  bool IsBound() const { return HiPrint != nullptr; }
  // Defines every line in a bound writer; unbound: nothing.
  void DefineSections() const;
  const std::vector<std::unique_ptr<TLineDef>>& LineDefs() const { return lineDefs_; }

 private:
  std::vector<std::unique_ptr<TLineDef>> lineDefs_;
};

// The header or footer cell as a run-time cell; raises "GetCellJust: Unknown cellajustmenttype" for an
// adjustment other than left, right or centred.
TCellDef CellDefFromPrtCell(const TPrtCell& cell);

// Adds the switched-on lines of the first page, then of the remaining pages, as line definitions named
// by the patterns (empty patterns get "FPHeaderLine%d"/"RPHeaderLine%d" for a header definition,
// "FPFooterLine%d"/"RPFooterLine%d" otherwise, written back); the number of lines added.
std::int32_t HeaderFooterToLineDefs(TPrintDlg& definition, TDynamicHiPrint& builder, std::string& firstPattern,
                                    std::string& restPattern);

}  // namespace quarel::print
