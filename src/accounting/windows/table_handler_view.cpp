/*
 * Paints a table handler's lines in a grid view and passes the view's events back to the handler.
 * The view gives the handler a text measurer, the grid and, after each resize, the width to share
 * out; the delegate asks the handler for the line definition of a row and draws the cell from it.
 * Both keep the handler by reference, so it must outlive them. Painting and measuring use the same
 * font conversion, so measured heights fit the drawn text.
 */
#include "accounting/windows/table_handler_view.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

#include "ui/qt/qt_text.h"

namespace quarel::accounting::windows {

// Style is a bit mask, so several effects can be set at once. A size of zero or less becomes 8
// points, since Qt takes only positive point sizes.
QFont HandlerQFont(const THandlerFont& font) {
  QFont f(QString::fromStdString(font.Name));
  f.setPointSize(font.Size > 0 ? font.Size : 8);
  f.setBold((font.Style & print::kFontBold) != 0);
  f.setItalic((font.Style & print::kFontItalic) != 0);
  f.setUnderline((font.Style & print::kFontUnderline) != 0);
  f.setStrikeOut((font.Style & print::kFontStrikeOut) != 0);
  return f;
}

void OutlineButtonDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
  const int row = index.row();
  const int col = index.column();
  painter->save();
  const auto& lines = handler_.Lines();
  // A row beyond the handler's lines gets no definition and is painted in the palette's base
  // colour.
  const TLineDef* def = row < static_cast<int>(lines.size()) ? handler_.FindLineDef(lines[row].LineDefName) : nullptr;
  const QColor back = def != nullptr && col < static_cast<int>(def->BackColors.size())
                          ? ui::ToQColor(def->BackColors[col], option.palette)
                          : option.palette.color(QPalette::Base);
  // Filled before the early return, so a cell without a definition, or of an inactive handler,
  // still covers what was drawn there before.
  painter->fillRect(option.rect, back);
  if (def == nullptr || !handler_.Active()) {
    painter->restore();
    return;
  }
  const QRect cell = option.rect;
  // The button lies one pixel inside the cell and shrinks in low rows: with a button width of 14,
  // a cell 12 high gets a button 10 high.
  if (handler_.ShowsButton(row, col)) {
    // A raised button: face, then highlight top-left, shadow and black bottom-right edges.
    const QRect button(cell.left() + 1 + handler_.ButtonIndent(row, col), cell.top() + 1, TTableHandler::kButtonWidth,
                       std::min(cell.height() - 2, TTableHandler::kButtonWidth));
    const QPalette& pal = option.palette;
    painter->fillRect(button, pal.color(QPalette::Button));
    painter->setPen(pal.color(QPalette::Light));
    painter->drawLine(button.topLeft(), button.topRight());
    painter->drawLine(button.topLeft(), button.bottomLeft());
    painter->setPen(Qt::black);
    painter->drawLine(button.bottomLeft(), button.bottomRight());
    painter->drawLine(button.topRight(), button.bottomRight());
    painter->setPen(pal.color(QPalette::Dark));
    painter->drawLine(button.bottomLeft() + QPoint(1, -1), button.bottomRight() + QPoint(-1, -1));
    painter->drawLine(button.topRight() + QPoint(-1, 1), button.bottomRight() + QPoint(-1, -1));
    const QPoint c = button.center();
    // The minus is a bar 7 wide and 2 high; a plus adds an upright of 2 by 7 through the same
    // centre.
    painter->fillRect(QRect(c.x() - 3, c.y(), 7, 2), Qt::black);
    if (handler_.ShowsPlus(row)) painter->fillRect(QRect(c.x(), c.y() - 3, 2, 7), Qt::black);
  }
  const int margin = handler_.CellMargin / 2;
  // With CellMargin 4, a text indent of 21 and a right indent of 3, the text starts 23 pixels in
  // and ends 5 before the right edge.
  QRect text = cell.adjusted(handler_.TextIndent(row, col) + margin, margin, -margin - def->RightIndents[col], -margin);
  painter->setFont(HandlerQFont(def->Fonts[col]));
  painter->setPen(option.palette.color(QPalette::Text));
  const std::uint8_t just = def->CellJusts[col];
  int flags = Qt::AlignVCenter | (just == 1 ? Qt::AlignHCenter : just == 2 ? Qt::AlignRight : Qt::AlignLeft) |
              Qt::TextExpandTabs;
  if (def->TextModes[col] == 1) flags |= Qt::TextWordWrap;
  if (def->TextModes[col] == 2) flags |= Qt::TextDontClip;
  painter->drawText(text, flags, QString::fromStdString(handler_.GetCellText(row, col)));
  painter->restore();
}

TableHandlerView::TableHandlerView(TTableHandler& handler, ui::GridModel& grid, QWidget* parent)
    : ui::GridView(grid, parent), handler_(handler) {
  // The very tall box leaves the height unlimited, and a width below 1 is raised to 1. The lambda
  // captures nothing, so it does not depend on the view's lifetime.
  handler_.Measure = [](const std::string& text, const THandlerFont& font, int width) {
    const QFontMetrics metrics(HandlerQFont(font));
    return metrics
        .boundingRect(QRect(0, 0, std::max(width, 1), 100000), Qt::TextWordWrap | Qt::TextExpandTabs,
                      QString::fromStdString(text))
        .height();
  };
  handler_.SetOvcTable(&grid);
  // setItemDelegate takes no ownership; the parent is what gets the delegate deleted with the
  // view.
  setItemDelegate(new OutlineButtonDelegate(handler_, this));
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// TableDblClick is given no position, so the cell that was hit is made current first. A double
// click outside the cells leaves the current cell and still reaches the handler.
void TableHandlerView::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (index.isValid()) Grid().SetCurrent(index.row(), index.column());
  handler_.TableDblClick();
}

void TableHandlerView::resizeEvent(QResizeEvent* event) {
  ui::GridView::resizeEvent(event);
  handler_.CalcColWidths(viewport()->width());
}

}  // namespace quarel::accounting::windows
