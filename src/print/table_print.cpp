/*
 * Gives callers column-by-column access to a table definition and passes table output on to the
 * document of the owning printer. Each TSingCell holds no formatting of its own: it finds its
 * column by its place in the table's list and reads or writes the cell record there. Most setters
 * then report through Changed, which ends in the owner's TableChanged. The output calls first have
 * the owner apply its pending state, then hand the work to the document. Without an owner they do
 * nothing.
 */
#include "print/table_print.h"

namespace quarel::print {

// ---- TSingCell

TCellObj* TSingCell::Definition() const {
  // The column is looked up on every call and not stored, so after column 0 is deleted the object
  // that stood for column 1 addresses column 0 without any update.
  const std::int32_t col = table_->IndexOf(*this);
  if (col < 0 || table_->GetTableDef() == nullptr) return nullptr;
  // This makes missing columns, even when called from a getter: asking for the width at index 4 of
  // a two-column definition appends columns 2 to 4 as copies of column 1.
  return &table_->GetTableDef()->GetCell(static_cast<std::uint16_t>(col));
}

void TSingCell::Changed() const { table_->Changed(); }

void TSingCell::SetCellJust(std::uint8_t kind) {
  if (TCellObj* c = Definition()) {
    // Kinds 0 to 2 are stored as they are; anything higher, such as 7, becomes DecimCell (3).
    c->SetCellTyp(kind <= RightCell ? kind : static_cast<std::uint8_t>(DecimCell));
    Changed();
  }
}

double TSingCell::GetWidth() const {
  const TCellObj* c = Definition();
  return c != nullptr ? c->GetWidth() : 0;
}

void TSingCell::SetWidth(double value) {
  if (TCellObj* c = Definition()) {
    c->SetWidth(static_cast<float>(value));
    // Columns lie edge to edge, so a new width moves those to its right; the definition needs its
    // device mapping set by now.
    table_->GetTableDef()->CalcPositions();
    Changed();
  }
}

void TSingCell::SetLMargin(double value) {
  if (TCellObj* c = Definition()) {
    c->SetLMargin(static_cast<float>(value));
    Changed();
  }
}

void TSingCell::SetRMargin(double value) {
  if (TCellObj* c = Definition()) {
    c->SetRMargin(static_cast<float>(value));
    Changed();
  }
}

void TSingCell::SetTopLinW(std::int32_t value) {
  if (TCellObj* c = Definition()) {
    c->SetTopLinW(value);
    Changed();
  }
}

void TSingCell::SetBotLinW(std::int32_t value) {
  if (TCellObj* c = Definition()) {
    c->SetBotLinW(value);
    Changed();
  }
}

void TSingCell::SetLeftLinW(std::int32_t value) {
  if (TCellObj* c = Definition()) {
    c->SetLeftLinW(value);
    Changed();
  }
}

void TSingCell::SetRightLinW(std::int32_t value) {
  if (TCellObj* c = Definition()) {
    c->SetRightLinW(value);
    Changed();
  }
}

void TSingCell::SetFrame(double value) {
  if (TCellObj* c = Definition()) {
    // The value goes to the distance field of the bottom rule, not to a rule width or the frame
    // colour.
    c->SetBotLin2Dist(value);
    Changed();
  }
}

void TSingCell::SetShadeColor(COLORREF value) {
  if (TCellObj* c = Definition()) {
    c->SetShadeColor(value);
    Changed();
  }
}

bool TSingCell::GetAutoWidth() const {
  const TCellObj* c = Definition();
  return c != nullptr && c->GetAutowidth();
}

void TSingCell::SetAutoWidth(bool on) {
  if (TCellObj* c = Definition()) {
    c->SetAutowidth(on);
    Changed();
  }
}

void TSingCell::SetCellClipOn(bool on) {
  if (TCellObj* c = Definition()) {
    c->SetCellClipOn(on);
    Changed();
  }
}

void TSingCell::SetCellWrap(bool on) {
  if (TCellObj* c = Definition()) {
    c->SetCellWrapOn(on);
    Changed();
  }
}

void TSingCell::SetLeaderOn(bool on) {
  if (TCellObj* c = Definition()) c->SetLeaderOn(on);
}

void TSingCell::SetLeaderChar(const std::string& ch) {
  if (TCellObj* c = Definition()) c->SetLeaderChar(ch);
}

void TSingCell::SetLeaderSpaces(std::uint8_t spaces) {
  if (TCellObj* c = Definition()) c->SetLeaderSpaces(spaces);
}

// ---- TTablePrint

TTablePrint::~TTablePrint() = default;

// Rebinding destroys the old cell objects, so references obtained earlier from GetCell end here,
// even if the same definition is passed again.
void TTablePrint::SetTable(TTableObj* tableDef) {
  cells_.clear();
  tableDef_ = tableDef;
  if (tableDef == nullptr) return;
  for (std::uint16_t i = 0; i < tableDef->GetCellCount(); ++i) cells_.push_back(std::make_unique<TSingCell>(*this));
}

TSingCell& TTablePrint::GetCell(std::uint16_t index) {
  bool created = false;
  // Only the access objects grow here; the definition gets the column once a TSingCell method
  // looks it up. The objects are held by pointer, so growing the list leaves earlier references
  // valid.
  while (cells_.size() < std::size_t{index} + 1) {
    cells_.push_back(std::make_unique<TSingCell>(*this));
    created = true;
  }
  if (created) Changed();
  return *cells_[index];
}

std::uint16_t TTablePrint::GetCellCount() const { return tableDef_ != nullptr ? tableDef_->GetCellCount() : 0; }

std::int32_t TTablePrint::IndexOf(const TSingCell& cell) const {
  for (std::size_t i = 0; i < cells_.size(); ++i)
    if (cells_[i].get() == &cell) return static_cast<std::int32_t>(i);
  return -1;
}

void TTablePrint::SetRowHeight(double height) {
  if (tableDef_ != nullptr) tableDef_->SetRowHeight(static_cast<float>(height));
  Changed();
}

void TTablePrint::FitToWidth(double width) {
  if (tableDef_ != nullptr) tableDef_->FitToWidth(static_cast<float>(width));
}

bool TTablePrint::DeleteCell(std::uint16_t index) {
  if (Owner == nullptr) return false;
  bool deleted = false;
  // The definition goes first, and the access object is erased only if that succeeded, which keeps
  // both lists in step.
  if (index < cells_.size() && tableDef_ != nullptr && tableDef_->DeleteCell(index)) {
    cells_.erase(cells_.begin() + index);
    deleted = true;
  }
  Changed();
  return deleted;
}

void TTablePrint::ClearCells() {
  if (Owner == nullptr) return;
  // A failed deletion ends the loop, since otherwise a list without a definition, or one longer
  // than its columns, would never empty.
  while (!cells_.empty() && DeleteCell(0)) {}
  Changed();
}

void TTablePrint::BeginTableHead() {
  if (Owner == nullptr) return;
  Owner->ApplyPending();
  Owner->GetDocument().BeginTableHeadDef();
  // Fetched only after the document call, so that the cells are bound to the table that is current
  // from then on.
  SetTable(Owner->GetDocument().GetCurTable());
}

void TTablePrint::EndTableHead() {
  if (Owner == nullptr) return;
  Owner->ApplyPending();
  Owner->GetDocument().EndTableHeadDef();
  SetTable(Owner->GetDocument().GetCurTable());
}

void TTablePrint::BeginCell(std::int32_t col) {
  if (Owner == nullptr) return;
  Owner->ApplyPending();
  // The column is narrowed to 16 bits, so larger values do not arrive unchanged.
  Owner->GetDocument().BeginCell(static_cast<std::int16_t>(col));
}

void TTablePrint::EndCell() {
  if (Owner == nullptr) return;
  Owner->ApplyPending();
  Owner->GetDocument().EndCell();
}

void TTablePrint::AddText(std::int16_t col, const std::string& text) {
  if (Owner == nullptr) return;
  Owner->ApplyPending();
  Owner->GetDocument().AddCellText(col, text);
}

void TTablePrint::AddTableUserCode(bool immediate, const std::string& text) {
  if (Owner == nullptr) return;
  Owner->ApplyPending();
  Owner->GetDocument().AddTableUserCode(immediate, text);
}

void TTablePrint::Changed() {
  if (Owner != nullptr) Owner->TableChanged();
}

}  // namespace quarel::print
