#pragma once
// The outline tree as a one-column list of its visible nodes: tree lines, an open folder, closed folder
// or leaf picture, and the text, one row height of indent per level. Keys, clicks and double clicks go to
// the model (TCustOutLine); the view follows its rows and current row.

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>

#include "accounting/outline_tree.h"

namespace quarel::accounting::windows {

class OutlineRowsModel : public QAbstractListModel {
  Q_OBJECT

 public:
  OutlineRowsModel(TCustOutLine& tree, QObject* parent) : QAbstractListModel(parent), tree_(tree) {}
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  void Reset();

 private:
  TCustOutLine& tree_;
};

class OutlineTreeView : public QListView {
  Q_OBJECT

 public:
  explicit OutlineTreeView(TCustOutLine& tree, QWidget* parent = nullptr);
  ~OutlineTreeView() override;

  TCustOutLine& Tree() { return tree_; }
  int RowHeight() const { return rowHeight_; }
  QSize sizeHint() const override { return {121, 97}; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Sync();

  TCustOutLine& tree_;
  OutlineRowsModel* rows_;
  int rowHeight_ = 16;
};

}  // namespace quarel::accounting::windows
