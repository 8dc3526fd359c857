#pragma once
// The table handler on the grid component: the grid shows the handler's lines, every cell drawn by a
// delegate in its line type's justification, font and background; in the first column it draws the
// 14-pixel plus/minus button of a line with sub-lines, 7 pixels further right per level, and the text
// after it; a double click toggles the current line; a resize spreads the width.

#include <QStyledItemDelegate>

#include "accounting/table_handler.h"
#include "ui/qt/grid_view.h"

namespace quarel::accounting::windows {

class OutlineButtonDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  OutlineButtonDelegate(TTableHandler& handler, QObject* parent) : QStyledItemDelegate(parent), handler_(handler) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  TTableHandler& handler_;
};

class TableHandlerView : public ui::GridView {
  Q_OBJECT

 public:
  // Binds the handler to grid (which must live as long as the view) and measures its wrapped texts in
  // the view's fonts.
  TableHandlerView(TTableHandler& handler, ui::GridModel& grid, QWidget* parent = nullptr);

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  TTableHandler& handler_;
};

// The Qt font of a handler font.
QFont HandlerQFont(const THandlerFont& font);

}  // namespace quarel::accounting::windows
