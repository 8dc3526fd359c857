#include "accounting/windows/outline_tree_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

namespace quarel::accounting::windows {

namespace {

class OutlineRowDelegate : public QStyledItemDelegate {
 public:
  OutlineRowDelegate(OutlineTreeView& view) : QStyledItemDelegate(&view), view_(view) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const TOutlineNode* node = view_.Tree().NodeAtRow(index.row());
    const int h = view_.RowHeight();
    const int width = node == nullptr ? 0 : Indent(*node) + h + option.fontMetrics.horizontalAdvance(
                                                                     QString::fromStdString(node->GetText())) + 4;
    return {width, h};
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const TOutlineNode* node = view_.Tree().NodeAtRow(index.row());
    painter->save();
    painter->fillRect(option.rect, option.palette.color(QPalette::Base));
    if (node == nullptr) {
      painter->restore();
      return;
    }
    const int h = view_.RowHeight();
    const QRect r = option.rect;
    const int mid = r.top() + r.height() / 2;
    auto columnOf = [&](const TOutlineNode& n) { return r.left() + Indent(n) + h / 2; };
    painter->setPen(QPen(Qt::black, 1));
    const bool root = view_.Tree().DrawTreeRoot;
    // Lines through the picture column of every ancestor that has a following sibling.
    for (const TOutlineNode* a = node->Parent; a != nullptr && a->Parent != nullptr; a = a->Parent) {
      if (a->Level() == 1 && !root) break;
      if (a->Parent->Children().back().get() != a) painter->drawLine(columnOf(*a) - h, r.top(), columnOf(*a) - h, r.bottom());
    }
    if (node->Level() > 1 || root) {
      const int x = columnOf(*node) - h;
      const bool last = node->Parent->Children().back().get() == node;
      const bool first = node->Level() == 1 && node->Parent->Children().front().get() == node;
      painter->drawLine(x, first ? mid : r.top(), x, last ? mid : r.bottom());
      painter->drawLine(x, mid, columnOf(*node) - h / 2, mid);
    }
    const QStyle::StandardPixmap kind = !node->HasChildren() ? QStyle::SP_FileIcon
                                        : node->Expanded()     ? QStyle::SP_DirOpenIcon
                                                               : QStyle::SP_DirClosedIcon;
    const int pic = std::min(14, h);
    const QPixmap picture = view_.style()->standardIcon(kind).pixmap(pic, pic);
    painter->drawPixmap(r.left() + Indent(*node) + (h - pic) / 2, r.top() + (r.height() - pic) / 2, picture);
    const QString text = QString::fromStdString(node->GetText());
    QRect textRect(r.left() + Indent(*node) + h + 2, r.top(), option.fontMetrics.horizontalAdvance(text) + 4, r.height());
    if (option.state & QStyle::State_Selected) {
      painter->fillRect(textRect, option.palette.color(QPalette::Highlight));
      painter->setPen(option.palette.color(QPalette::HighlightedText));
    } else {
      painter->setPen(option.palette.color(QPalette::Text));
    }
    painter->drawText(textRect.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, text);
    if ((option.state & QStyle::State_Selected) && view_.hasFocus()) {
      painter->setPen(QPen(option.palette.color(QPalette::HighlightedText), 1, Qt::DotLine));
      painter->drawRect(textRect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
  }

 private:
  // One row height per level, plus one for the lines of the top level.
  int Indent(const TOutlineNode& node) const {
    return view_.RowHeight() * (node.Level() - 1 + (view_.Tree().DrawTreeRoot ? 1 : 0));
  }
  OutlineTreeView& view_;
};

}  // namespace

int OutlineRowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : tree_.RowCount(); }

QVariant OutlineRowsModel::data(const QModelIndex& index, int role) const {
  const TOutlineNode* node = tree_.NodeAtRow(index.row());
  if (node == nullptr) return {};
  if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return QString::fromStdString(node->GetText());
  return {};
}

void OutlineRowsModel::Reset() {
  beginResetModel();
  endResetModel();
}

OutlineTreeView::OutlineTreeView(TCustOutLine& tree, QWidget* parent) : QListView(parent), tree_(tree) {
  rows_ = new OutlineRowsModel(tree_, this);
  setModel(rows_);
  setItemDelegate(new OutlineRowDelegate(*this));
  setUniformItemSizes(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  rowHeight_ = TCustOutLine::RowHeightFor(font().pointSize(), logicalDpiY());
  tree_.OnRowsChanged = [this] { Sync(); };
  if (!tree_.OnBeep) tree_.OnBeep = [] { QApplication::beep(); };
  Sync();
}

OutlineTreeView::~OutlineTreeView() { tree_.OnRowsChanged = nullptr; }

void OutlineTreeView::Sync() {
  rows_->Reset();
  if (tree_.RowCount() > 0) setCurrentIndex(rows_->index(tree_.CurrentRow()));
  viewport()->update();
}

void OutlineTreeView::changeEvent(QEvent* event) {
  QListView::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    rowHeight_ = TCustOutLine::RowHeightFor(font().pointSize(), logicalDpiY());
    Sync();
  }
}

void OutlineTreeView::keyPressEvent(QKeyEvent* event) {
  const bool ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
  TOutlineKey key = TOutlineKey::Other;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: key = TOutlineKey::Enter; break;
    case Qt::Key_End: key = TOutlineKey::End; break;
    case Qt::Key_Home: key = TOutlineKey::Home; break;
    case Qt::Key_Left: key = TOutlineKey::Left; break;
    case Qt::Key_Right: key = TOutlineKey::Right; break;
    case Qt::Key_Up: key = TOutlineKey::Up; break;
    case Qt::Key_Down: key = TOutlineKey::Down; break;
    case Qt::Key_PageUp: key = TOutlineKey::PageUp; break;
    case Qt::Key_PageDown: key = TOutlineKey::PageDown; break;
    default: break;
  }
  if (ctrl && event->key() == Qt::Key_Asterisk && (event->modifiers() & Qt::KeypadModifier)) {
    tree_.CtrlMultiply();
  } else if (key != TOutlineKey::Other) {
    tree_.KeyDown(key, ctrl);
  } else if (const QString text = event->text(); text.size() == 1 && QString("*+-").contains(text)) {
    tree_.KeyPress(text.at(0).toLatin1());
  } else {
    QListView::keyPressEvent(event);
    return;
  }
  Sync();
}

void OutlineTreeView::mousePressEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (index.isValid()) tree_.Click(index.row());
  Sync();
}

void OutlineTreeView::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (index.isValid()) {
    tree_.MouseDown(index.row());
    tree_.DblClick();
  }
  Sync();
}

}  // namespace quarel::accounting::windows
