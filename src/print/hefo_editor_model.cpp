/*
 * Applies the header and footer editor's actions straight to the cells of a TPrintDlg, which must
 * outlive the model because only a pointer to it is kept. Select stores the active cell and the
 * range of a tab and then runs OnShowCell, from which a window can read Shown. The setters obtain
 * their cells from Targets, so one call changes either the active cell or the whole range. Input
 * is clamped or cut before it is stored.
 */
#include "print/hefo_editor_model.h"

#include <algorithm>

#include "platform/codec.h"
#include "platform/user_interaction.h"

namespace quarel::print {
namespace {

// SetText and AddCode both pass this limit to utf8Truncate, so typed text and appended codes share
// one maximum.
constexpr std::size_t kMaxTextChars = 255;

}  // namespace

THeaderFooterEditorModel::THeaderFooterEditorModel(TPrintDlg& definition) : definition_(&definition) {}

// The reference leads into the definition itself, so writing through it is the edit. Tab folds any
// number other than 1 to the first page.
TPrtCellList& THeaderFooterEditorModel::Cells(std::int32_t tab) {
  return Tab(tab) == 1 ? definition_->PrtCellsRemainPages : definition_->PrtCellsPageOne;
}

std::array<bool, 3>& THeaderFooterEditorModel::IncludeLines(std::int32_t tab) {
  return Tab(tab) == 1 ? definition_->IncludeLineRemainPages : definition_->IncludeLinePageOne;
}

// Column 2 of row 3 gives (3 - 1) * 3 + 2 = 8. Numbers start at 1, so callers subtract 1 before
// indexing the list.
std::int32_t THeaderFooterEditorModel::CellNumber(std::int32_t column, std::int32_t row) {
  return (row - 1) * 3 + column;
}

// Style 5 has bits 0 and 2 set and gives "Fed, Understreget". Bits above the fourth are ignored.
std::string THeaderFooterEditorModel::StyleText(std::uint8_t style) {
  static const char* const names[] = {"Fed", "Italic", "Understreget", "Gennemstreget"};
  std::string text;
  for (int bit = 0; bit < 4; ++bit) {
    if ((style & (1 << bit)) == 0) continue;
    if (!text.empty()) text += ", ";
    text += names[bit];
  }
  return text;
}

// The corners may come in any order: Left 3 and Right 1 are stored as 1 to 3, and Targets relies
// on that order for its loops. The active cell is clamped on its own and need not lie inside the
// range.
void THeaderFooterEditorModel::Select(std::int32_t tab, std::int32_t column, std::int32_t row,
                                      const TGridRange& range) {
  const std::size_t t = Tab(tab);
  active_[t] = {std::clamp(column, 1, 3), std::clamp(row, 1, 3)};
  selection_[t] = {std::clamp(std::min(range.Left, range.Right), 1, 3), std::clamp(std::min(range.Top, range.Bottom), 1, 3),
                   std::clamp(std::max(range.Left, range.Right), 1, 3),
                   std::clamp(std::max(range.Top, range.Bottom), 1, 3)};
  showing_ = true;
  // The guard has to come down even when the callback throws; left up, it would make SetWrap,
  // SetClip and SetAutoWidth ignore the user from then on.
  try {
    if (OnShowCell) OnShowCell(tab);
  } catch (...) {
    showing_ = false;
    throw;
  }
  showing_ = false;
}

bool THeaderFooterEditorModel::IsMultiSelection(std::int32_t tab) const {
  const TGridRange& r = selection_[Tab(tab)];
  return r.Left != r.Right || r.Top != r.Bottom;
}

TPrtCell& THeaderFooterEditorModel::ActiveCell(std::int32_t tab) {
  const std::size_t t = Tab(tab);
  return Cells(tab).at(static_cast<std::size_t>(CellNumber(active_[t][0], active_[t][1]) - 1));
}

TShownCell THeaderFooterEditorModel::Shown(std::int32_t tab) {
  const TPrtCell& c = ActiveCell(tab);
  TShownCell shown;
  shown.Text = c.Text;
  shown.Width = c.Width;
  shown.ShadesPct = c.ShadesPct;
  // Computed from the percentage and not read from the cell's stored Shades, so sample and number
  // always agree.
  shown.SampleColor = ShadeColor(c.ShadesPct);
  shown.Adjustment = c.Adjustment == adjRight || c.Adjustment == adjCentred ? std::int32_t{c.Adjustment} : std::int32_t{adjLeft};
  shown.Wrap = c.Wrap;
  shown.Clip = c.Clip;
  shown.AutoWidth = c.AutoWidth;
  shown.Font = c.Font;
  shown.StyleText = StyleText(c.Font.Style);
  return shown;
}

// The pointers lead into the definition's list and are meant for immediate use; replacing the
// list's contents can invalidate them. Columns 1 to 2 of rows 2 to 3 give cells 4, 5, 7 and 8, in
// that order.
std::vector<TPrtCell*> THeaderFooterEditorModel::Targets(std::int32_t tab) {
  if (!IsMultiSelection(tab)) return {&ActiveCell(tab)};
  std::vector<TPrtCell*> cells;
  const TGridRange& r = selection_[Tab(tab)];
  for (std::int32_t row = r.Top; row <= r.Bottom; ++row)
    for (std::int32_t col = r.Left; col <= r.Right; ++col)
      cells.push_back(&Cells(tab).at(static_cast<std::size_t>(CellNumber(col, row) - 1)));
  return cells;
}

void THeaderFooterEditorModel::SetText(std::int32_t tab, const std::string& text) {
  const std::string cut = platform::utf8Truncate(text, kMaxTextChars);
  for (TPrtCell* c : Targets(tab)) c->Text = cut;
}

void THeaderFooterEditorModel::SetWidth(std::int32_t tab, double width) {
  for (TPrtCell* c : Targets(tab)) c->Width = std::max(0.0, width);
}

// ShadesPct and the colour in Shades are two forms of one setting and must be written together.
// 130 is stored as 100 with the colour for 100.
void THeaderFooterEditorModel::SetShades(std::int32_t tab, std::int32_t percent) {
  const std::int32_t pct = std::clamp(percent, 0, 100);
  for (TPrtCell* c : Targets(tab)) {
    c->ShadesPct = pct;
    c->Shades = ShadeColor(pct);
  }
}

void THeaderFooterEditorModel::SetAdjustment(std::int32_t tab, std::int32_t adjustment) {
  // Clamping comes before the narrowing to eight bits: 300 becomes 2, whereas a bare cast would
  // give 44.
  for (TPrtCell* c : Targets(tab)) c->Adjustment = static_cast<std::uint8_t>(std::clamp(adjustment, 0, 2));
}

void THeaderFooterEditorModel::SetWrap(std::int32_t tab, bool on) {
  // While a cell is being shown, a checkbox echo carries the active cell's flag; with a range
  // selected it would otherwise overwrite that flag in all selected cells.
  if (showing_) return;
  for (TPrtCell* c : Targets(tab)) c->Wrap = on;
}

void THeaderFooterEditorModel::SetClip(std::int32_t tab, bool on) {
  if (showing_) return;
  for (TPrtCell* c : Targets(tab)) c->Clip = on;
}

void THeaderFooterEditorModel::SetAutoWidth(std::int32_t tab, bool on) {
  if (showing_) return;
  for (TPrtCell* c : Targets(tab)) c->AutoWidth = on;
}

void THeaderFooterEditorModel::SetFont(std::int32_t tab, const TPrtFont& font) {
  for (TPrtCell* c : Targets(tab)) c->Font = font;
}

void THeaderFooterEditorModel::SetFrames(std::int32_t tab, const std::array<TPrtFrameLine, 4>& frames) {
  // Written separately because the active cell can lie outside the selected range, where Targets
  // would miss it.
  ActiveCell(tab).FrameArr = frames;
  if (IsMultiSelection(tab))
    for (TPrtCell* c : Targets(tab)) c->FrameArr = frames;
}

void THeaderFooterEditorModel::AddCode(std::int32_t tab, const std::string& code, const std::string& fieldText) {
  const std::string placeholder = "%" + code + "%";
  if (!IsMultiSelection(tab)) {
    ActiveCell(tab).Text = platform::utf8Truncate(fieldText + placeholder, kMaxTextChars);
    return;
  }
  for (TPrtCell* c : Targets(tab)) c->Text = platform::utf8Truncate(c->Text + placeholder, kMaxTextChars);
}

std::vector<std::string> THeaderFooterEditorModel::VisibleCodes() const {
  std::vector<std::string> names;
  for (const TPrintCode& c : definition_->PrintCodeList().Codes())
    if (c.Visible) names.push_back(c.Name);
  return names;
}

void THeaderFooterEditorModel::SetIncludeLine(std::int32_t tab, std::int32_t line, bool on) {
  if (line >= 1 && line <= 3) IncludeLines(tab)[static_cast<std::size_t>(line - 1)] = on;
}

// Any answer but Yes leaves both tabs untouched. OnShowCell is not run after copying, so the
// caller uses the result to decide whether to refresh the remaining pages tab.
bool THeaderFooterEditorModel::CopyFirstPage() {
  const std::string question = "Ønsker du at kopiere \"" + definition_->Text_PageOne + "\" til \"" +
                               definition_->Text_RemainingPage + "\" ?";
  const platform::Answer answer =
      platform::userInteraction().ask(platform::MessageKind::Information, definition_->DialogCaption, question,
                                      platform::Yes | platform::No, platform::Answer::Yes);
  if (answer != platform::Answer::Yes) return false;
  definition_->PrtCellsRemainPages = definition_->PrtCellsPageOne;
  definition_->IncludeLineRemainPages = definition_->IncludeLinePageOne;
  return true;
}

}  // namespace quarel::print
