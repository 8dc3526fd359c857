#pragma once
// The registry viewer (TRegDBInfo, window TfRegDBInfo): the configured keys of the maker's programs as a
// tree, the chosen key's values beside it, read-only.

#include <string>
#include <vector>

#include "ui/core/registry_viewer.h"
#include "ui/qt/base_dialog.h"

class QLabel;
class QSplitter;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace quarel::ui {

class TfRegDBInfo : public TfQDBaseDialog {
  Q_OBJECT

 public:
  explicit TfRegDBInfo(QWidget* parent = nullptr);
  // Shows the tree; the selected node's values beside it.
  void BuildTreeView(const RegDBTree& tree, RegDBSortType sort);
  // The width of the tree pane, applied once the window is laid out.
  void SetSplitterPosition(int position) { splitterPosition_ = position; }

  QSplitter* Splitter() const { return splitter_; }
  QTreeWidget* Tree() const { return tree_; }
  QTableWidget* Values() const { return values_; }
  QLabel* Empty() const { return empty_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowValues(QTreeWidgetItem* item);

  QSplitter* splitter_;
  QTreeWidget* tree_;
  QLabel* empty_;
  QTableWidget* values_;
  RegDBTree model_;
  RegDBSortType sort_ = RegDBSortType::None;
  int splitterPosition_ = -1;
};

class TRegDBInfo {
 public:
  std::vector<RegDBKeyEntry> RegDBKeys;
  int HelpContext = 0;
  RegDBSortType SortType = RegDBSortType::None;
  std::string SelectedNode;
  // Shows the viewer modally; true when it closes with "&Luk". The splitter's place is kept.
  bool Execute(QWidget* parent = nullptr);
};

}  // namespace quarel::ui
