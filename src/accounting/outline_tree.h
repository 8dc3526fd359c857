#pragma once
// The outline tree of the statement editor, without a screen: a tree of nodes under an invisible root,
// shown as one row per visible node (the nodes reachable through expanded nodes, in pre-order). Every
// node has an index, its place in the pre-order of all nodes (the root 0, the first top-level node 1),
// and an ExpandCount, its number of visible descendants, with which rows are found without walking
// hidden subtrees. The window (accounting/windows/outline_tree_view.h) shows the rows and sends the
// keys and clicks here.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarel::accounting {

class EOutlineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TCustOutLine;

class TOutlineNode {
 public:
  TOutlineNode(TCustOutLine& owner, TOutlineNode* parent) : Parent(parent), owner_(&owner) {}

  TOutlineNode* const Parent;
  void* Data = nullptr;  // the caller's object; never owned or read

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  bool Expanded() const { return expanded_; }
  std::int32_t Index() const;
  std::int32_t Level() const;
  std::int32_t ExpandCount() const { return expandCount_; }
  const std::vector<std::unique_ptr<TOutlineNode>>& Children() const { return children_; }
  bool HasChildren() const { return !children_.empty(); }

  // Raises "Fader skal være udfoldet" when an ancestor is collapsed; fires OnExpand before the change.
  void Expand();
  // Collapses the descendants silently, then fires OnCollapse.
  void Collapse();

 private:
  friend class TCustOutLine;
  void AddToAncestors(std::int32_t delta);

  std::string text_;
  bool expanded_ = false;
  std::int32_t expandCount_ = 0;
  std::int32_t index_ = 0;
  std::vector<std::unique_ptr<TOutlineNode>> children_;
  TCustOutLine* owner_;
};

enum class TOutlineKey : std::uint8_t { Enter, End, Home, Left, Right, Up, Down, PageUp, PageDown, Other };

class TCustOutLine {
 public:
  static constexpr std::int32_t kMaxLevel = 255;

  TCustOutLine();

  std::function<void(TCustOutLine& sender, std::int32_t index)> OnExpand, OnCollapse;
  std::function<void(TCustOutLine& sender)> OnClick;
  // The control refuses a key (Left on a top-level node, Right on a collapsed one, ...).
  std::function<void()> OnBeep;
  // Rows per page for PageUp and PageDown.
  std::int32_t PageRows = 10;
  // Tree lines also join the top-level nodes.
  bool DrawTreeRoot = true;

  void Clear();
  void BeginUpdate() { ++updateCount_; }
  void EndUpdate();
  bool Updating() const { return updateCount_ > 0; }

  // Appends a node under the node with parentIndex (0 the top level); its index, or 0 when the tree is
  // too deep (shown to the user, the node discarded). Raises "Ugyldigt outline-indeks" for a negative
  // index and "Outline-indeks ikke fundet" for one that no node has.
  std::int32_t AddChildObject(std::int32_t parentIndex, const std::string& text, void* data);
  TOutlineNode& Items(std::int32_t index);
  // The index of the first node in pre-order with this reference; 0 when none.
  std::int32_t GetDataItem(const void* data) const;
  std::int32_t ItemCount() const;

  std::int32_t SelectedItem();
  void SetSelectedItem(std::int32_t index);
  // The node index in the row under pixel y (rows of rowHeight from the top); 0 below the last row, -1
  // for an empty tree.
  std::int32_t GetItemAt(std::int32_t x, std::int32_t y, std::int32_t rowHeight) const;

  void FullExpand();
  void FullCollapse();

  // ---- rows
  std::int32_t RowCount() const { return rowCount_; }
  TOutlineNode* NodeAtRow(std::int32_t row) const;
  // The node's row; -1 when it is hidden.
  std::int32_t RowOf(const TOutlineNode& node) const;
  std::int32_t CurrentRow() const { return currentRow_; }
  void SetCurrentRow(std::int32_t row);
  TOutlineNode& Root() { return *root_; }

  // ---- keyboard and mouse (after the grid moved its current row)
  void KeyDown(TOutlineKey key, bool ctrl);
  // Ctrl and the keypad "*".
  void CtrlMultiply() { FullExpand(); }
  void KeyPress(char ch);
  void MouseDown(std::int32_t row);
  void Click(std::int32_t row);
  void DblClick();

  // Pixels: the row height for a font of pointSize at pixelsPerInch.
  static std::int32_t RowHeightFor(std::int32_t pointSize, std::int32_t pixelsPerInch);
  // Notified when rows change, for the view.
  std::function<void()> OnRowsChanged;

 private:
  friend class TOutlineNode;
  void Renumber() const;
  TOutlineNode* Find(std::int32_t index) const;
  void Changed();
  void SelectNode(TOutlineNode* node);
  void Beep() const {
    if (OnBeep) OnBeep();
  }
  TOutlineNode* SelectedNode();

  std::unique_ptr<TOutlineNode> root_;
  TOutlineNode* selected_ = nullptr;
  std::int32_t updateCount_ = 0;
  std::int32_t rowCount_ = 0;
  std::int32_t currentRow_ = 0;
  std::int32_t insertionPoint_ = 0;
  mutable bool dirty_ = false;
  mutable std::int32_t count_ = 0;
};

}  // namespace quarel::accounting
