#include "accounting/table_handler.h"

#include <algorithm>

namespace quarel::accounting {

namespace {

template <class T>
std::vector<T> Filled(const std::vector<T>& values, std::int32_t count) {
  std::vector<T> out(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count && !values.empty(); ++i)
    out[i] = values[std::min<std::size_t>(i, values.size() - 1)];
  return out;
}

std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& t : texts) joined += t + " ";
  return joined;
}

}  // namespace

TTableHandler::TTableHandler() { SetColCount(3); }

void TTableHandler::SetColCount(std::int32_t n) {
  colInfos_.assign(static_cast<std::size_t>(std::max(n, 1)), TColInfo{});
  colWidths_.assign(colInfos_.size(), 50);
  SetColWidths({50});
}

void TTableHandler::SetOvcTable(ui::GridModel* grid) {
  grid_ = grid;
  if (grid_ == nullptr) return;
  SetColCount(grid_->ColCount());
  SyncGrid();
}

void TTableHandler::SetColWidths(const std::vector<std::int32_t>& widths) {
  if (widths.size() > colInfos_.size())
    throw ETableHandler("Der er angivet for mange cellevidder i kald til \"TTableHandler.SetColWidths\"");
  const auto filled = Filled(widths, ColCount());
  for (std::size_t i = 0; i < colInfos_.size(); ++i) colInfos_[i].Width = filled[i];
}

void TTableHandler::SetColFixed(std::int32_t col) {
  if (col >= 1 && col <= ColCount()) colInfos_[col - 1].Fixed = true;
}

void TTableHandler::DefineLine(const std::string& name, std::int32_t lineHeight,
                               const std::vector<std::uint8_t>& cellJusts, const std::vector<THandlerFont>& fonts,
                               const std::vector<ui::TColor>& backColors) {
  const auto c = static_cast<std::size_t>(ColCount());
  const std::pair<const char*, std::size_t> lengths[] = {
      {"CellJusts", cellJusts.size()}, {"Fonts", fonts.size()}, {"BackColors", backColors.size()}};
  for (const auto& [list, size] : lengths)
    if (size > c)
      throw ETableHandler(std::string("Der er angivet for mange ") + list + " i liniedefinitionen \"" + name + "\"");
  TLineDef def;
  def.Name = name;
  def.LineHeight = lineHeight == -1 ? DefaultLineHeight : lineHeight;
  def.CellJusts = Filled(cellJusts, ColCount());
  def.Fonts = Filled(fonts, ColCount());
  def.BackColors = Filled(backColors, ColCount());
  def.TextModes.assign(c, 1);
  def.TopLines.assign(c, 1);
  def.BotLines.assign(c, 1);
  def.LeftLines.assign(c, 1);
  def.RightLines.assign(c, 1);
  def.LeftIndents.assign(c, 0);
  def.RightIndents.assign(c, 0);
  lineDefs_.push_back(std::move(def));
}

TLineDef* TTableHandler::FindLineDef(const std::string& name) {
  for (TLineDef& def : lineDefs_)
    if (def.Name == name) return &def;
  return nullptr;
}

const TLineDef* TTableHandler::FindLineDef(const std::string& name) const {
  return const_cast<TTableHandler*>(this)->FindLineDef(name);
}

void TTableHandler::AddLine(const std::string& name, const std::vector<std::string>& texts, std::int32_t level) {
  const TLineDef* def = FindLineDef(name);
  if (def == nullptr) throw ETableHandler("Ugyldigt liniedefinitionsnavn: " + name);
  if (static_cast<std::int32_t>(texts.size()) > ColCount())
    throw ETableHandler("Der er angivet for mange celletekster (" + Joined(texts) + ")");
  TLine line;
  line.Texts = texts.empty() ? std::vector<std::string>{""} : texts;
  if (std::all_of(line.Texts.begin(), line.Texts.end(), [](const std::string& t) { return t.empty(); }))
    line.Texts[0] = " ";
  line.LineDefName = name;
  line.Level = level;
  if (!lines_.empty() && lines_.back().Level + 1 < level)
    throw ETableHandler("Ugyldig niveauangivelse i linien med teksten:\r\"" + Joined(texts) + "\"");
  lines_.push_back(std::move(line));
  hidden_.push_back(level > 0);
  heights_.push_back(def->LineHeight);
  SyncGrid();
}

void TTableHandler::SetActive(bool active) {
  if (grid_ == nullptr) throw ETableHandler("OvcTable er ikke defineret");
  active_ = active;
  SyncGrid();
  if (active_) grid_->SetCurrent(0, 0);
}

void TTableHandler::CalcColWidths(std::int32_t clientWidth) {
  std::int64_t fixed = 0, relative = 0;
  for (const TColInfo& info : colInfos_) (info.Fixed ? fixed : relative) += info.Width;
  relative = std::max<std::int64_t>(relative, 1);
  for (std::size_t i = 0; i < colInfos_.size(); ++i) {
    const TColInfo& info = colInfos_[i];
    if (info.Fixed) {
      colWidths_[i] = info.Width;
    } else {
      const std::int64_t share = info.Width * (clientWidth - fixed - 1) / relative;
      colWidths_[i] = static_cast<std::int32_t>(std::max<std::int64_t>({share, info.MinWidth, 1}));
    }
  }
  if (AutoCalcRowHeight) {
    for (std::size_t r = 0; r < lines_.size(); ++r) {
      const TLine& line = lines_[r];
      const TLineDef* def = FindLineDef(line.LineDefName);
      if (def == nullptr) continue;
      std::int32_t height = def->LineHeight;
      for (std::size_t c = 0; c < line.Texts.size() && c < def->TextModes.size() && Measure; ++c) {
        if (def->TextModes[c] != 1) continue;
        std::int32_t room = colWidths_[c] - (def->LeftIndents[c] + CellMargin + def->RightIndents[c]);
        if (c == 0 && UseHideSymbol && HasSubLines(static_cast<std::int32_t>(r)))
          room -= kIndentPerLevel * line.Level + kButtonWidth;
        height = std::max(height, Measure(line.Texts[c], def->Fonts[c], room - 1) + CellMargin + 1);
      }
      heights_[r] = height;
    }
  }
  clientWidth_ = clientWidth;
  lastClientWidth_ = clientWidth;
  SyncGrid();
}

std::int32_t TTableHandler::ColWidth(std::int32_t col) const {
  return col >= 0 && col < ColCount() ? colWidths_[col] : 0;
}

bool TTableHandler::RowHidden(std::int32_t row) const {
  return row >= 0 && row < static_cast<std::int32_t>(hidden_.size()) && hidden_[row];
}

std::int32_t TTableHandler::RowHeight(std::int32_t row) const {
  return row >= 0 && row < static_cast<std::int32_t>(heights_.size()) ? heights_[row] : DefaultLineHeight;
}

std::string TTableHandler::GetCellText(std::int32_t row, std::int32_t col) const {
  if (row < 0 || row >= static_cast<std::int32_t>(lines_.size())) return {};
  const auto& texts = lines_[row].Texts;
  return col >= 0 && col < static_cast<std::int32_t>(texts.size()) ? texts[col] : std::string();
}

std::uint8_t TTableHandler::GetCellJust(std::int32_t row, std::int32_t col) const {
  if (row < 0 || row >= static_cast<std::int32_t>(lines_.size())) return 0;
  const TLineDef* def = FindLineDef(lines_[row].LineDefName);
  return def != nullptr && col >= 0 && col < static_cast<std::int32_t>(def->CellJusts.size()) ? def->CellJusts[col] : 0;
}

bool TTableHandler::HasSubLines(std::int32_t row) const {
  return row >= 0 && row + 1 < static_cast<std::int32_t>(lines_.size()) && lines_[row + 1].Level > lines_[row].Level;
}

bool TTableHandler::ShowsButton(std::int32_t row, std::int32_t col) const {
  return col == 0 && UseHideSymbol && HasSubLines(row);
}

std::int32_t TTableHandler::ButtonIndent(std::int32_t row, std::int32_t col) const {
  if (row < 0 || row >= static_cast<std::int32_t>(lines_.size())) return 0;
  const TLineDef* def = FindLineDef(lines_[row].LineDefName);
  const std::int32_t left = def != nullptr && col >= 0 && col < static_cast<std::int32_t>(def->LeftIndents.size())
                                ? def->LeftIndents[col]
                                : 0;
  if (!ShowsButton(row, col)) return left;
  return (AutoIndent ? lines_[row].Level * kIndentPerLevel : 0) + left;
}

std::int32_t TTableHandler::TextIndent(std::int32_t row, std::int32_t col) const {
  return ButtonIndent(row, col) + (ShowsButton(row, col) ? kButtonWidth : 0);
}

bool TTableHandler::ShowsPlus(std::int32_t row) const { return RowHidden(row + 1); }

void TTableHandler::ShowHideChildren(bool show, std::int32_t row, bool allLevels) {
  if (row < 0 || row >= static_cast<std::int32_t>(lines_.size())) return;
  const std::int32_t level = lines_[row].Level;
  for (std::size_t i = static_cast<std::size_t>(row) + 1; i < lines_.size(); ++i) {
    if (lines_[i].Level <= level) break;
    const bool qualifies = lines_[i].Level == level + 1 || allLevels;
    if (qualifies && hidden_[i] == show) hidden_[i] = !show;
  }
  SyncGrid();
}

void TTableHandler::CheckWidth() {
  if (clientWidth_ != lastClientWidth_) CalcColWidths(clientWidth_);
}

void TTableHandler::ExpandRow(std::int32_t row, bool allLevels) {
  ShowHideChildren(true, row, allLevels);
  CheckWidth();
}

void TTableHandler::CollapseRow(std::int32_t row) {
  ShowHideChildren(false, row, true);
  CheckWidth();
}

void TTableHandler::ToggleRow(std::int32_t row) {
  if (row < 0 || row + 1 >= static_cast<std::int32_t>(lines_.size())) return;
  if (hidden_[row + 1])
    ExpandRow(row, false);
  else
    CollapseRow(row);
}

void TTableHandler::TableDblClick() {
  if (grid_ != nullptr) ToggleRow(grid_->CurrentRow());
  if (OnDblClick) OnDblClick();
}

void TTableHandler::SyncGrid() {
  if (grid_ == nullptr) return;
  grid_->BeginUpdate();
  grid_->SetRowCount(std::max<std::int32_t>(static_cast<std::int32_t>(lines_.size()), 1));
  for (std::int32_t c = 0; c < ColCount() && c < grid_->ColCount(); ++c) grid_->SetColumnWidth(c, colWidths_[c]);
  for (std::int32_t r = 0; r < grid_->RowCount(); ++r) SyncRow(r);
  grid_->EndUpdate();
}

void TTableHandler::SyncRow(std::int32_t row) {
  const TLineDef* def = row < static_cast<std::int32_t>(lines_.size()) ? FindLineDef(lines_[row].LineDefName) : nullptr;
  grid_->SetRowHidden(row, RowHidden(row));
  grid_->SetRowHeight(row, RowHeight(row));
  for (std::int32_t c = 0; c < grid_->ColCount(); ++c) {
    grid_->SetKind(row, c, ui::CellKind::FieldNumber);
    grid_->SetLocked(row, c, true);
    grid_->SetText(row, c, active_ ? GetCellText(row, c) : std::string());
    if (def != nullptr && c < static_cast<std::int32_t>(def->BackColors.size())) {
      grid_->SetColor(row, c, def->BackColors[c]);
      grid_->SetBold(row, c, (def->Fonts[c].Style & print::kFontBold) != 0);
    }
  }
}

void TTableHandler::GenerateHiPrint(print::THiPrintNT& hiPrint, bool clearFirst) {
  try {
    if (clearFirst) hiPrint.ClearSectionDefs();
    for (const TLineDef& line : lineDefs_) {
      auto def = std::make_unique<print::TSectionDef>(line.Name);
      def->ChangeCellCount(ColCount());
      def->RowHeight = static_cast<double>(line.LineHeight) / kPixelsPerCm;
      if (static_cast<std::int32_t>(line.CellJusts.size()) < ColCount())
        throw ETableHandler("Liniedefinitionen \"" + line.Name + "\" har færre kolonner end tabellen");
      for (std::int32_t c = 0; c < ColCount(); ++c) {
        def->Widths[c] = static_cast<double>(colInfos_[c].Fixed ? colInfos_[c].Width : colWidths_[c]) / kPixelsPerCm;
        def->AutoWidth[c] = !colInfos_[c].Fixed;
        def->Hidden[c] = grid_ != nullptr && grid_->ColumnHidden(c);
        if (line.CellJusts.at(c) <= 2) def->CellJusts[c] = line.CellJusts[c];
        def->Fonts[c] = line.Fonts.at(c);
        def->TopLines[c] = line.TopLines.at(c) & 0xFF;
        def->BotLines[c] = line.BotLines.at(c) & 0xFF;
        def->LeftLines[c] = line.LeftLines.at(c) & 0xFF;
        def->RightLines[c] = line.RightLines.at(c) & 0xFF;
        const std::uint8_t mode = line.TextModes.at(c);
        def->CellWraps[c] = mode == 1;
        def->Clips[c] = mode != 2;
        def->ShadeColors[c] = line.BackColors.at(c);
        def->LeftMargins[c] = static_cast<double>(line.LeftIndents.at(c)) / kPixelsPerCm;
        def->RightMargins[c] = static_cast<double>(line.RightIndents.at(c)) / kPixelsPerCm;
      }
      hiPrint.SectionDefs.push_back(std::move(def));
    }
    if (clearFirst) hiPrint.BodySections.clear();
    auto spacer = std::make_unique<print::TBlankSection>();
    spacer->Height = 0.1;
    hiPrint.BodySections.push_back(std::move(spacer));
    for (const TLine& line : lines_) {
      auto section = std::make_unique<print::TSection>();
      section->DefName = line.LineDefName;
      section->Texts = line.Texts;
      hiPrint.BodySections.push_back(std::move(section));
    }
  } catch (const std::exception& e) {
    throw ETableHandler(std::string("Der opstod en fejl i TTableHandler.GenerateHiPrint (") + e.what() + ")");
  }
}

}  // namespace quarel::accounting
