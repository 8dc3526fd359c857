#pragma once
// The grid of the input windows on Qt: a table view of a GridModel (ui/core/grid_model.h) with a
// delegate that draws the cells in their colours, the sub-specification boxes and the wrapped captions,
// and opens the editor of each kind (a line edit for amounts, texts, dates and masked texts, a combo box
// for choices). The model decides; the view passes it the user's keys, texts, clicks and drops:
// - keys go through the model's command tables (Enter, Tab, F2, Escape, the arrows);
// - a click on a box reaches the model after the click has been handled (a queued call); so does a click on
//   the three-dot button of the current chooser cell, which opens no editor (a click on its text does);
// - a text dropped on a cell (the calculator's display) goes to GridModel::DropText;
// - an edit is kept when the editor loses the focus, when a menu opens, and before a shortcut of the window
//   or the program runs its command;
// - input the cell refuses is told: a typed character (a letter, a decimal comma in an amount) with a beep
//   and a note beside the cell, the keys after it going on into the cell; an entry the cell cannot keep
//   (points out of their groups) in a message box once the edit has been handled, the editor staying open
//   with what was typed;
// - the model's fixed rows stand in a strip of their own above the rows that scroll.

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>

#include "ui/core/grid_model.h"

namespace quarel::ui {

class GridView;

// The grid model as Qt's item model.
class GridTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  static constexpr int KindRole = Qt::UserRole + 1;
  static constexpr int BoxStateRole = Qt::UserRole + 2;
  // A chooser cell: 1 with its button raised, 2 pressed; 0 for other cells.
  static constexpr int ChooserRole = Qt::UserRole + 3;

  explicit GridTableModel(GridModel& grid, QObject* parent = nullptr)
      : QAbstractTableModel(parent), grid_(grid), rows_(grid.RowCount()), cols_(grid.ColCount()) {}

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The grid got other rows or columns.
  void Reset();
  // Headings and every cell changed; the same rows and columns.
  void Changed();
  void RowsChanged(int first, int last);

 private:
  GridModel& grid_;
  // The rows and columns Qt knows of, until the next Reset.
  int rows_;
  int cols_;
};

class GridDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit GridDelegate(GridView& view);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // A chooser cell's editor leaves its button free.
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  GridView& view_;
};

class GridView : public QTableView, public GridObserver {
  Q_OBJECT

 public:
  GridView(GridModel& grid, QWidget* parent = nullptr);
  ~GridView() override;

  GridModel& Grid() { return grid_; }
  // Measures captions in the view's font, for GridModel::CalcRowHeights.
  TextMeasure Measure() const;
  // The model's default row height from the view's font.
  void FitDefaultRowHeight();
  // The column that takes the width left over (the caption column); -1 for none.
  void SetStretchColumn(int col);
  // The captions of the column wrap at the width the view gives it, and the rows take the height of
  // their captions (GridModel::CalcRowHeights) each time that width changes.
  void FitRowsToColumn(int col, int margin);
  // The width an amount column needs for the largest amount a cell takes, and for a sum of them:
  // "99.999.999.999" in the view's font with the cell's margins.
  int AmountColumnWidth() const;
  // The width the view takes to show every shown column side by side, its frame and vertical scroll bar
  // included: what a window gives the view at its default size. A stretching column counts with its own width.
  int ColumnsWidth() const;

  // A key of the grid or its editor; true when the model used it.
  bool HandleGridKey(int qtKey, Qt::KeyboardModifiers modifiers);

  // GridObserver
  void GridRowsChanged(int firstRow, int lastRow) override;
  void GridLayoutChanged() override;
  void GridCurrentChanged(int row, int col) override;
  void GridEditStarted(int row, int col) override;
  void GridEditEnded(int row, int col) override;
  void GridInputRefused(int row, int col, const std::string& reason, Refusal how) override;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* object, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void updateGeometries() override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  friend class GridDelegate;
  void ApplyLayout();
  void FitStretchColumn();
  // The model's fixed rows in a view of their own above the scrolling rows, which leave them out.
  void LayOutFixedRows();
  // A shortcut of the window or the program takes the key (the editor would not).
  bool ShortcutTakes(const QKeyEvent& key) const;
  // A text dropped on the cell (beside the cells when index is not valid).
  void DropAt(const QModelIndex& index, QDropEvent* event);
  // The point lies on the button of a chooser cell.
  bool OnChooserButton(const QModelIndex& index, const QPoint& at) const;

  GridModel& grid_;
  GridTableModel* table_;
  GridDelegate* delegate_;
  QTableView* fixed_ = nullptr;
  int fixedHeight_ = 0;
  int headingHeight_ = 0;  // of the headings above the fixed rows, 0 when the grid shows none
  QWidget* editor_ = nullptr;
  bool syncing_ = false;
  bool closing_ = false;
  bool telling_ = false;  // a refusal's box is open over the edit, which stays open meanwhile
  bool kept_ = false;     // a refused edit's box is to come
  const QEvent* passedOver_ = nullptr;  // the key the editor last passed over, on its way up
  int stretchColumn_ = -1;
  int wrapColumn_ = -1;
  int wrapMargin_ = 0;
};

// A key typed outside the grid (on a button beside it, on the window around it) goes into the grid, which
// takes the focus, as if typed there; true when it was sent. A key on its way up from a grid or its editor
// (one they did not take) is never sent back down, so a key nobody takes goes on up and never round.
bool SendKeyToGrid(GridView& grid, QKeyEvent* key);

}  // namespace quarel::ui
