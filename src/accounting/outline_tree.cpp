#include "accounting/outline_tree.h"

#include <algorithm>
#include <cmath>

#include "platform/user_interaction.h"

namespace quarel::accounting {

namespace {
const char* const kNotFound = "Outline-indeks ikke fundet";
const char* const kInvalidIndex = "Ugyldigt outline-indeks";
}  // namespace

// ---------------------------------------------------------------- TOutlineNode

std::int32_t TOutlineNode::Index() const {
  owner_->Renumber();
  return index_;
}

std::int32_t TOutlineNode::Level() const {
  std::int32_t level = 0;
  for (const TOutlineNode* n = Parent; n != nullptr; n = n->Parent) ++level;
  return level;
}

void TOutlineNode::AddToAncestors(std::int32_t delta) {
  for (TOutlineNode* n = Parent; n != nullptr && n->expanded_; n = n->Parent) n->expandCount_ += delta;
}

void TOutlineNode::Expand() {
  if (expanded_) return;
  for (const TOutlineNode* n = Parent; n != nullptr; n = n->Parent)
    if (!n->expanded_) throw EOutlineError("Fader skal være udfoldet");
  if (owner_->OnExpand) owner_->OnExpand(*owner_, Index());
  expanded_ = true;
  const auto delta = static_cast<std::int32_t>(children_.size());
  expandCount_ += delta;
  AddToAncestors(delta);
  owner_->Changed();
}

void TOutlineNode::Collapse() {
  if (!expanded_) return;
  AddToAncestors(-expandCount_);
  std::function<void(TOutlineNode&)> silently = [&](TOutlineNode& node) {
    node.expanded_ = false;
    node.expandCount_ = 0;
    for (auto& child : node.children_) silently(*child);
  };
  silently(*this);
  if (owner_->OnCollapse) owner_->OnCollapse(*owner_, Index());
  owner_->Changed();
}

// ---------------------------------------------------------------- TCustOutLine

TCustOutLine::TCustOutLine() { Clear(); }

void TCustOutLine::Clear() {
  root_ = std::make_unique<TOutlineNode>(*this, nullptr);
  root_->expanded_ = true;
  selected_ = root_.get();
  rowCount_ = 0;
  currentRow_ = 0;
  insertionPoint_ = 0;
  dirty_ = false;
  count_ = 1;
  if (OnRowsChanged) OnRowsChanged();
}

void TCustOutLine::Changed() {
  if (updateCount_ > 0) return;
  rowCount_ = root_->expandCount_;
  if (currentRow_ >= rowCount_) currentRow_ = std::max(rowCount_ - 1, 0);
  if (OnRowsChanged) OnRowsChanged();
}

void TCustOutLine::EndUpdate() {
  if (updateCount_ > 0) --updateCount_;
  if (updateCount_ == 0) {
    dirty_ = true;
    Changed();
  }
}

void TCustOutLine::Renumber() const {
  if (!dirty_) return;
  std::int32_t next = 0;
  std::function<void(TOutlineNode&)> walk = [&](TOutlineNode& node) {
    node.index_ = next++;
    for (auto& child : node.children_) walk(*child);
  };
  walk(*root_);
  count_ = next;
  dirty_ = false;
}

std::int32_t TCustOutLine::ItemCount() const {
  Renumber();
  return count_ - 1;
}

TOutlineNode* TCustOutLine::Find(std::int32_t index) const {
  Renumber();
  if (index < 0 || index >= count_) return nullptr;
  TOutlineNode* node = root_.get();
  while (node->index_ != index) {
    // The last child whose index is not above the one sought holds it.
    const auto& children = node->children_;
    auto it = std::upper_bound(children.begin(), children.end(), index,
                               [](std::int32_t i, const std::unique_ptr<TOutlineNode>& c) { return i < c->index_; });
    if (it == children.begin()) return nullptr;
    node = std::prev(it)->get();
  }
  return node;
}

std::int32_t TCustOutLine::AddChildObject(std::int32_t parentIndex, const std::string& text, void* data) {
  if (parentIndex < 0) throw EOutlineError(kInvalidIndex);
  TOutlineNode* parent = Find(parentIndex);
  if (parent == nullptr) throw EOutlineError(kNotFound);
  insertionPoint_ = parentIndex;
  if (parent->Level() > kMaxLevel) {
    platform::userInteraction().showMessage(platform::MessageKind::Error, "", "Maksimum outline-dybde overskredet");
    return 0;
  }
  auto node = std::make_unique<TOutlineNode>(*this, parent);
  node->text_ = text;
  node->Data = data;
  TOutlineNode* added = node.get();
  parent->children_.push_back(std::move(node));
  if (parent->expanded_) {
    parent->expandCount_ += 1;
    parent->AddToAncestors(1);
  }
  dirty_ = true;
  Changed();
  return added->Index();
}

TOutlineNode& TCustOutLine::Items(std::int32_t index) {
  if (index == 0) throw EOutlineError(kInvalidIndex);
  TOutlineNode* node = Find(index);
  if (node == nullptr) throw EOutlineError(kNotFound);
  return *node;
}

std::int32_t TCustOutLine::GetDataItem(const void* data) const {
  if (data == nullptr) return 0;
  Renumber();
  std::function<const TOutlineNode*(const TOutlineNode&)> walk = [&](const TOutlineNode& node) -> const TOutlineNode* {
    for (const auto& child : node.children_) {
      if (child->Data == data) return child.get();
      if (const TOutlineNode* found = walk(*child)) return found;
    }
    return nullptr;
  };
  const TOutlineNode* found = walk(*root_);
  return found != nullptr ? found->index_ : 0;
}

TOutlineNode* TCustOutLine::NodeAtRow(std::int32_t row) const {
  if (row < 0 || row >= root_->expandCount_) return nullptr;
  TOutlineNode* node = root_.get();
  for (;;) {
    for (auto& child : node->children_) {
      if (row == 0) return child.get();
      --row;
      if (row < child->expandCount_) {
        node = child.get();
        break;
      }
      row -= child->expandCount_;
    }
  }
}

std::int32_t TCustOutLine::RowOf(const TOutlineNode& node) const {
  if (node.Parent == nullptr) return -1;
  std::int32_t row = 0;
  for (const TOutlineNode* n = &node; n->Parent != nullptr; n = n->Parent) {
    if (!n->Parent->expanded_) return -1;
    for (const auto& sibling : n->Parent->children_) {
      if (sibling.get() == n) break;
      row += 1 + sibling->expandCount_;
    }
    if (n->Parent->Parent != nullptr) row += 1;
  }
  return row;
}

void TCustOutLine::SetCurrentRow(std::int32_t row) {
  currentRow_ = std::clamp(row, 0, std::max(rowCount_ - 1, 0));
}

TOutlineNode* TCustOutLine::SelectedNode() {
  if (selected_ == root_.get() && rowCount_ > 0) selected_ = NodeAtRow(currentRow_);
  if (selected_ == nullptr) selected_ = root_.get();
  if (selected_->Parent != nullptr && RowOf(*selected_) < 0) SelectNode(selected_);  // the row follows
  return selected_;
}

std::int32_t TCustOutLine::SelectedItem() { return SelectedNode()->Index(); }

void TCustOutLine::SelectNode(TOutlineNode* node) {
  if (node == nullptr) return;
  selected_ = node;
  while (selected_->Parent != nullptr && RowOf(*selected_) < 0) selected_ = selected_->Parent;
  if (const std::int32_t row = RowOf(*selected_); row >= 0) currentRow_ = row;
}

void TCustOutLine::SetSelectedItem(std::int32_t index) {
  if (updateCount_ > 0) return;
  if (index == 0 && ItemCount() > 0) index = 1;
  if (index < 1) throw EOutlineError("Ugyldigt valg");
  TOutlineNode* node = Find(index);
  if (node == nullptr) throw EOutlineError(kNotFound);
  SelectNode(node);
}

std::int32_t TCustOutLine::GetItemAt(std::int32_t, std::int32_t y, std::int32_t rowHeight) const {
  if (root_->children_.empty()) return -1;
  if (y < 0 || rowHeight <= 0) return 0;
  const TOutlineNode* node = NodeAtRow(y / rowHeight);
  return node != nullptr ? node->Index() : 0;
}

void TCustOutLine::FullExpand() {
  BeginUpdate();
  std::function<void(TOutlineNode&)> walk = [&](TOutlineNode& node) {
    for (auto& child : node.children_) {
      if (child->HasChildren()) child->Expand();
      walk(*child);
    }
  };
  walk(*root_);
  EndUpdate();
}

void TCustOutLine::FullCollapse() {
  BeginUpdate();
  for (auto& child : root_->children_) child->Collapse();
  EndUpdate();
}

void TCustOutLine::KeyDown(TOutlineKey key, bool ctrl) {
  if (rowCount_ == 0) return;
  TOutlineNode* node = SelectedNode();
  auto siblingAt = [&](std::int32_t step) -> TOutlineNode* {
    const auto& siblings = node->Parent->children_;
    const auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == node; });
    const auto pos = (it - siblings.begin()) + step;
    return pos >= 0 && pos < static_cast<std::ptrdiff_t>(siblings.size()) ? siblings[pos].get() : nullptr;
  };
  switch (key) {
    case TOutlineKey::Enter: {
      TOutlineNode* current = NodeAtRow(currentRow_);
      if (current != nullptr) current->expanded_ ? current->Collapse() : current->Expand();
      break;
    }
    case TOutlineKey::End: {
      TOutlineNode* last = root_->children_.back().get();
      while (last->expanded_ && last->HasChildren()) last = last->children_.back().get();
      SelectNode(last);
      break;
    }
    case TOutlineKey::Home: SelectNode(root_->children_.front().get()); break;
    case TOutlineKey::Left:
      if (node->Parent == root_.get() || node->Parent == nullptr)
        Beep();
      else
        SelectNode(node->Parent);
      break;
    case TOutlineKey::Right:
      if (node->HasChildren() && node->expanded_)
        SelectNode(node->children_.front().get());
      else
        Beep();
      break;
    case TOutlineKey::Up:
    case TOutlineKey::Down:
      if (ctrl && node->Parent != nullptr) {
        TOutlineNode* sibling = siblingAt(key == TOutlineKey::Up ? -1 : 1);
        if (sibling == nullptr)
          Beep();
        else
          SelectNode(sibling);
        break;
      }
      SetCurrentRow(currentRow_ + (key == TOutlineKey::Up ? -1 : 1));
      SelectNode(NodeAtRow(currentRow_));
      break;
    case TOutlineKey::PageUp:
    case TOutlineKey::PageDown:
      SetCurrentRow(currentRow_ + (key == TOutlineKey::PageUp ? -PageRows : PageRows));
      SelectNode(NodeAtRow(currentRow_));
      break;
    case TOutlineKey::Other: SelectNode(NodeAtRow(currentRow_)); break;
  }
}

void TCustOutLine::KeyPress(char ch) {
  TOutlineNode* node = SelectedNode();
  if (node == root_.get()) return;
  if (ch == '*') {
    BeginUpdate();
    std::function<void(TOutlineNode&)> walk = [&](TOutlineNode& n) {
      if (n.HasChildren()) n.Expand();
      for (auto& child : n.children_) walk(*child);
    };
    walk(*node);
    EndUpdate();
  } else if (ch == '+') {
    node->Expand();
  } else if (ch == '-') {
    node->Collapse();
  }
}

void TCustOutLine::MouseDown(std::int32_t row) {
  SetCurrentRow(row);
  selected_ = root_.get();
  SelectNode(NodeAtRow(currentRow_));
}

void TCustOutLine::Click(std::int32_t row) {
  MouseDown(row);
  if (OnClick) OnClick(*this);
}

void TCustOutLine::DblClick() {
  TOutlineNode* node = SelectedNode();
  if (node == root_.get()) return;
  node->expanded_ ? node->Collapse() : node->Expand();
}

std::int32_t TCustOutLine::RowHeightFor(std::int32_t pointSize, std::int32_t pixelsPerInch) {
  const auto f = static_cast<std::int32_t>(std::lround(static_cast<double>(pointSize) * pixelsPerInch / 72.0));
  return static_cast<std::int32_t>(std::lround(static_cast<double>(f) * 120.0 / 100.0));
}

}  // namespace quarel::accounting
