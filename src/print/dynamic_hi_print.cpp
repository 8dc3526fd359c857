/*
 * Turns the cells of a header or footer into named lines, and those lines into section
 * definitions. HeaderFooterToLineDefs converts cells through CellDefFromPrtCell and stores them in
 * lines that the builder owns. Nothing reaches the writer until DefineSections, which walks the
 * lines in the order they were added and appends one definition for each.
 */
#include "print/dynamic_hi_print.h"

#include <stdexcept>

namespace quarel::print {

// The lists run in parallel, entry i of each belonging to cell i, so a push made for some cells
// and not others would shift the entries of later cells.
void TCellDef::AddToSectionDef(TSectionDef& def) const {
  def.Widths.push_back(Width);
  def.CellJusts.push_back(Justification);
  def.AutoWidth.push_back(AutoWidth);
  def.TopLines.push_back(TopLinW);
  def.BotLines.push_back(BotLinW);
  def.LeftLines.push_back(LeftLinW);
  def.RightLines.push_back(RightLinW);
  def.CellWraps.push_back(CellWrapOn);
  def.Clips.push_back(CellClipOn);
  def.ShadeColors.push_back(ShadeColor);
  def.LeftMargins.push_back(LMargin);
  def.RightMargins.push_back(RMargin);
  def.Leaders.push_back(LeaderOn);
  def.LeaderChars.push_back(LeaderChar);
  def.LeaderSpaces.push_back(LeaderSpaces);
  def.Hidden.push_back(Skip);
  def.Fonts.push_back(Font);
}

std::size_t TLineDef::AddCell(const TCellDef& cell) {
  cells_.push_back(cell);
  return cells_.size() - 1;
}

TCellDef& TLineDef::GetCell(std::uint16_t index) {
  if (index >= cells_.size()) throw std::runtime_error("TLineDef.GetCell: Index out of bounds : " + std::to_string(index));
  return cells_[index];
}

void TLineDef::DefineIn(THiPrintNT& hiPrint) const {
  auto def = std::make_unique<TSectionDef>(Name);
  def->RowHeight = RowHeight;
  for (const TCellDef& cell : cells_) cell.AddToSectionDef(*def);
  def->SetCellCount(static_cast<std::int32_t>(cells_.size()));
  hiPrint.SectionDefs.push_back(std::move(def));
}

TLineDef& TDynamicHiPrint::AddLineDef(const std::string& name) {
  // Held by pointer, so the returned reference stays valid when the vector grows.
  lineDefs_.push_back(std::make_unique<TLineDef>(name));
  return *lineDefs_.back();
}

void TDynamicHiPrint::DefineSections() const {
  if (HiPrint == nullptr) return;
  // The lines are kept, so a second call appends them all again.
  for (const auto& line : lineDefs_) line->DefineIn(*HiPrint);
}

TCellDef CellDefFromPrtCell(const TPrtCell& cell) {
  TCellDef def;
  def.Width = cell.Width;
  switch (cell.Adjustment) {
    case adjLeft: def.Justification = 0; break;
    case adjRight: def.Justification = 2; break;
    case adjCentred: def.Justification = 1; break;
    default: throw std::runtime_error("GetCellJust: Unknown cellajustmenttype");
  }
  def.AutoWidth = cell.AutoWidth;
  def.CellWrapOn = cell.Wrap;
  def.CellClipOn = cell.Clip;
  def.ShadeColor = cell.Shades;
  def.Font = cell.Font;
  auto width = [&](TPrtFrameSide side) {
    const TPrtFrameLine& line = cell.FrameArr[side];
    // A hidden frame side becomes width 0, whatever width it has stored.
    return line.Show ? line.LineWidth : 0;
  };
  def.TopLinW = width(frTop);
  def.BotLinW = width(frBottom);
  def.LeftLinW = width(frLeft);
  def.RightLinW = width(frRight);
  return def;
}

std::int32_t HeaderFooterToLineDefs(TPrintDlg& definition, TDynamicHiPrint& builder, std::string& firstPattern,
                                    std::string& restPattern) {
  const bool header = dynamic_cast<TPrintHeaderDlg*>(&definition) != nullptr;
  if (firstPattern.empty()) firstPattern = header ? "FPHeaderLine%d" : "FPFooterLine%d";
  if (restPattern.empty()) restPattern = header ? "RPHeaderLine%d" : "RPFooterLine%d";
  std::int32_t count = 0;
  for (std::int32_t page = 0; page <= 1; ++page) {
    const TPrtCellList cells = definition.GetCells(page);
    std::array<bool, 3> include{};
    definition.GetIncludeLines(page, include);
    const std::string& pattern = page == 0 ? firstPattern : restPattern;
    for (std::size_t j = 1; j <= 3; ++j) {
      if (!include[j - 1]) continue;
      ++count;
      std::string name = pattern;
      if (const std::size_t at = name.find("%d"); at != std::string::npos) name.replace(at, 2, std::to_string(j));
      TLineDef& line = builder.AddLineDef(name);
      for (std::size_t c = 3 * (j - 1); c < 3 * j && c < cells.size(); ++c) line.AddCell(CellDefFromPrtCell(cells[c]));
    }
  }
  return count;
}

}  // namespace quarel::print
