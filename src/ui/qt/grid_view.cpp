#include "ui/qt/grid_view.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPoint>
#include <QPointer>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QAction>
#include <QValidator>

#include "platform/codec.h"
#include "platform/user_interaction.h"
#include "ui/qt/afvisning_pr_besoeg.h"
#include "ui/qt/qt_text.h"

namespace quarel::ui {

namespace {

// The window's choice of FortaelAfvisningEnGangPrBesoeg, and the cell whose refusal this visit has told.
constexpr const char* kEnGangPrBesoeg = "quarelAfvisningEnGang";
constexpr const char* kAfvistICellen = "quarelAfvistICellen";

// The editor takes only what the model's cell takes.
class CellValidator : public QValidator {
 public:
  CellValidator(GridModel& grid, QObject* parent) : QValidator(parent), grid_(grid) {}
  State validate(QString& input, int&) const override {
    if (grid_.AcceptsEditText(S(input))) return Acceptable;
    grid_.ReportTypingRefused(S(input));
    return Invalid;
  }

 private:
  GridModel& grid_;
};

// A cell mask as a Qt input mask: "9" a digit or blank, "#" a digit, blank or sign, "X" any character.
QString QtInputMask(const std::string& mask) {
  QString out;
  for (QChar c : Q(mask)) {
    if (c == QLatin1Char('9'))
      out += QLatin1Char('0');
    else if (c == QLatin1Char('#'))
      out += QLatin1Char('#');
    else if (c == QLatin1Char('X'))
      out += QLatin1Char('x');
    else if (QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{}").contains(c))
      out += QLatin1Char('\\') + c;
    else
      out += c;
  }
  return out + QStringLiteral("; ");
}

// The heading's sections in the grid's order of its columns.
void OrderSections(QHeaderView& header, const GridModel& grid) {
  for (int place = 0; place < grid.ColCount() && place < header.count(); ++place)
    if (const int from = header.visualIndex(grid.ColumnAt(place)); from != place) header.moveSection(from, place);
}

struct KeyMap {
  int qt;
  GridKey key;
};
constexpr KeyMap kKeys[] = {
    {Qt::Key_Return, GridKey::Enter}, {Qt::Key_Enter, GridKey::Enter},   {Qt::Key_Tab, GridKey::Tab},
    {Qt::Key_Escape, GridKey::Escape}, {Qt::Key_F2, GridKey::F2},        {Qt::Key_Up, GridKey::Up},
    {Qt::Key_Down, GridKey::Down},     {Qt::Key_Left, GridKey::Left},    {Qt::Key_Right, GridKey::Right},
    {Qt::Key_Home, GridKey::Home},     {Qt::Key_End, GridKey::End},      {Qt::Key_PageUp, GridKey::PageUp},
    {Qt::Key_PageDown, GridKey::PageDown}, {Qt::Key_Space, GridKey::Space},
};

}  // namespace

// ---- GridTableModel

int GridTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int GridTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
  // Rows the grid dropped in a batch not yet reported are shown empty.
  if (!index.isValid() || index.row() >= grid_.RowCount() || index.column() >= grid_.ColCount()) return {};
  const int r = index.row(), c = index.column();
  const CellKind kind = grid_.Kind(r, c);
  const bool error = grid_.ErrorShown(r, c);
  const bool current = !error && grid_.HasCurrentCellColors() && r == grid_.CurrentRow() && c == grid_.CurrentCol();
  switch (role) {
    case Qt::DisplayRole: return Q(grid_.DisplayText(r, c));
    case Qt::BackgroundRole:
      return QBrush(ToQColor(error     ? grid_.ErrorColor()
                             : current ? grid_.CurrentCellColor()
                                       : grid_.Color(r, c),
                             QApplication::palette()));
    case Qt::ForegroundRole:
      return QBrush(ToQColor(error     ? grid_.ErrorFontColor()
                             : current ? grid_.CurrentCellFontColor()
                                       : grid_.FontColor(r, c),
                             QApplication::palette()));
    case Qt::FontRole:
      if (grid_.Bold(r, c)) {
        QFont f = QApplication::font();
        f.setBold(true);
        return f;
      }
      return {};
    case Qt::TextAlignmentRole:
      if (grid_.RightAligned(r, c)) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
      switch (kind) {
        case CellKind::Amount:
        case CellKind::Decimal2:
        case CellKind::FieldNumber: return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        case CellKind::Caption: return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        default: return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
      }
    case Qt::ToolTipRole:
      if (const std::string& hint = grid_.Hint(r, c); !hint.empty()) return Q(hint);
      return {};
    case KindRole: return static_cast<int>(kind);
    case BoxStateRole: return grid_.BoxState(r, c);
    case ChooserRole:
      if (!grid_.HasChooser(r, c)) return 0;
      return grid_.PressedCell() == std::pair(r, c) ? 2 : 1;
    default: return {};
  }
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < grid_.ColCount())
    return Q(grid_.Heading(section));
  if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
    return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
  return {};
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid() || index.row() >= grid_.RowCount() || index.column() >= grid_.ColCount())
    return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled;
  if (grid_.Editable(index.row(), index.column())) f |= Qt::ItemIsEditable;
  return f;
}

void GridTableModel::Reset() {
  beginResetModel();
  rows_ = grid_.RowCount();
  cols_ = grid_.ColCount();
  endResetModel();
}

void GridTableModel::Changed() {
  if (cols_ > 0) emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
  if (rows_ > 0 && cols_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
}

void GridTableModel::RowsChanged(int first, int last) {
  last = std::min(last, rows_ - 1);
  if (cols_ == 0 || first < 0 || first > last) return;
  emit dataChanged(index(first, 0), index(last, cols_ - 1));
}

// ---- GridDelegate

GridDelegate::GridDelegate(GridView& view) : QStyledItemDelegate(&view), view_(view) {}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  GridModel& grid = view_.Grid();
  const int r = index.row(), c = index.column();
  QWidget* editor = nullptr;
  if (grid.Kind(r, c) == CellKind::Choice) {
    auto* combo = new QComboBox(parent);
    for (const std::string& choice : grid.Choices(r, c)) combo->addItem(Q(choice));
    combo->setCurrentText(Q(grid.EditText()));
    combo->setToolTip(Q(grid.Hint(r, c)));
    connect(combo, &QComboBox::currentTextChanged, combo, [&grid](const QString& text) { grid.SetEditText(S(text)); });
    editor = combo;
  } else {
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    if (grid.Kind(r, c) == CellKind::Masked) {
      edit->setInputMask(QtInputMask(grid.Mask(r, c)));
      edit->setText(Q(grid.EditText()));
      connect(edit, &QLineEdit::textEdited, edit, [&grid, edit] {
        // The displayed text keeps the blanks of the places not yet filled.
        if (!grid.SetEditText(S(edit->displayText()))) edit->setText(Q(grid.EditText()));
      });
    } else {
      edit->setValidator(new CellValidator(grid, edit));
      edit->setText(Q(grid.EditText()));
      connect(edit, &QLineEdit::textEdited, edit, [&grid](const QString& text) { grid.SetEditText(S(text)); });
      connect(edit, &QLineEdit::cursorPositionChanged, edit, [&grid, edit](int, int now) {
        grid.SetEditCursor(static_cast<int>(edit->text().left(now).toUcs4().size()));
      });
    }
    if (grid.Kind(r, c) == CellKind::Amount || grid.RightAligned(r, c))
      edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    editor = edit;
  }
  view_.editor_ = editor;
  return editor;
}

void GridDelegate::setEditorData(QWidget*, const QModelIndex&) const {
  // The editor starts from the model's editing text and reports each change itself.
}

void GridDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {
  // The model already holds the edited text; the view keeps it when the editor closes.
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  // A cell keeps its own colours when it is the current one (a locked, transferred or refused cell must
  // still look so); a frame in the highlight colour marks it.
  QStyleOptionViewItem plain(option);
  plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
  const int chooser = index.data(GridTableModel::ChooserRole).toInt();
  if (chooser != 0) {
    // The text beside the button, the button (17 pixels) inside the right edge, with three dots.
    painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QBrush>());
    const QRect r = option.rect;
    plain.rect = r.adjusted(0, 0, -(kChooserButtonWidth + 1), 0);
    QStyledItemDelegate::paint(painter, plain, index);
    QStyleOptionButton knap;
    knap.rect = QRect(r.right() - 16, r.top() + 1, 17, std::max(r.height() - 2, 1));
    knap.palette = option.palette;
    knap.state = QStyle::State_Enabled | (chooser == 2 ? QStyle::State_Sunken : QStyle::State_Raised);
    QApplication::style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &knap, painter);
    const int y = r.center().y() + (chooser == 2 ? 1 : 0);
    const int skub = chooser == 2 ? 1 : 0;
    for (int x : {r.right() - 13, r.right() - 9, r.right() - 5})
      painter->fillRect(QRect(x + skub, y, 2, 2), option.palette.color(QPalette::ButtonText));
  } else if (index.data(GridTableModel::KindRole).toInt() != static_cast<int>(CellKind::SubSpecBox)) {
    QStyledItemDelegate::paint(painter, plain, index);
  } else {
    painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QBrush>());
    const int state = index.data(GridTableModel::BoxStateRole).toInt();
    if (state != kBoxNone) {
      QStyleOptionButton box;
      const int side = std::min({option.rect.width(), option.rect.height(), 13});
      box.rect = QRect(option.rect.center().x() - side / 2, option.rect.center().y() - side / 2, side, side);
      box.state = QStyle::State_Enabled | (state == kBoxLines ? QStyle::State_On : QStyle::State_Off);
      QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter);
    }
  }
  if (option.state & QStyle::State_Selected) {
    painter->save();
    painter->setPen(QPen(option.palette.color(QPalette::Highlight), 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
    painter->restore();
  }
}

void GridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
  QStyledItemDelegate::updateEditorGeometry(editor, option, index);
  if (index.data(GridTableModel::ChooserRole).toInt() != 0)
    editor->setGeometry(editor->geometry().adjusted(0, 0, -kChooserButtonWidth, 0));
}

bool GridDelegate::eventFilter(QObject* object, QEvent* event) {
  // The box of a refusal takes the focus from the edit for a while; the edit stays open under it.
  if (event->type() == QEvent::FocusOut && view_.telling_) return false;
  if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason) {
    // A menu of the window opens over the edit: its command finds the typed value kept. The editor's own
    // pop-ups (a line edit's context menu, a choice list) leave the edit open.
    QWidget* popup = QApplication::activePopupWidget();
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor != nullptr && (popup == nullptr || !editor->isAncestorOf(popup)) && view_.Grid().IsEditing())
      view_.Grid().CommitEdit();
    return false;
  }
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const int k = key->key();
    const bool gridKey = k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Tab || k == Qt::Key_Backtab ||
                         k == Qt::Key_Escape || k == Qt::Key_F2 || k == Qt::Key_PageUp || k == Qt::Key_PageDown ||
                         ((k == Qt::Key_Up || k == Qt::Key_Down) && qobject_cast<QComboBox*>(object) == nullptr);
    if (gridKey) {
      view_.HandleGridKey(k, key->modifiers());
      return true;
    }
    auto* edit = qobject_cast<QLineEdit*>(object);
    if (edit != nullptr && key->text().size() == 1 && (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
      // A masked editor drops what its next place does not take without a sign: the user is told.
      if (!edit->inputMask().isEmpty() && key->text().at(0).isPrint() && !edit->hasSelectedText()) {
        const std::u32string maske = platform::utf8ToCodePoints(view_.Grid().Mask(view_.Grid().CurrentRow(),
                                                                                  view_.Grid().CurrentCol()));
        const char32_t c = key->text().at(0).unicode();
        // The next place takes it, or it is one of the literals still ahead (the editor moves past it).
        bool tager = false, naesteSet = false;
        for (std::size_t i = static_cast<std::size_t>(std::max(edit->cursorPosition(), 0)); i < maske.size(); ++i) {
          if (!IsMaskPlace(maske[i])) {
            tager = tager || maske[i] == c;
          } else if (!naesteSet) {
            naesteSet = true;
            tager = tager || MaskPlaceTakes(maske[i], c);
          }
        }
        if (!tager) {
          view_.Grid().ReportTypingRefused(S(edit->displayText() + key->text()));
          return true;
        }
      }
    }
    // The editor gets the key here, so that one it passes over is known as such when it reaches the view
    // on its way up to the window.
    view_.passedOver_ = nullptr;
    object->event(event);
    if (!event->isAccepted()) view_.passedOver_ = event;
    return true;
  }
  return QStyledItemDelegate::eventFilter(object, event);
}

// ---- GridView

GridView::GridView(GridModel& grid, QWidget* parent)
    : QTableView(parent), grid_(grid), table_(new GridTableModel(grid, this)), delegate_(new GridDelegate(*this)) {
  setModel(table_);
  setItemDelegate(delegate_);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(false);
  setWordWrap(true);
  setDragDropMode(QAbstractItemView::DropOnly);
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  setDropIndicatorShown(false);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setMinimumSectionSize(0);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grid_.SetObserver(this);
  // The caption column's rows follow its width as the window is laid out and resized.
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int width) {
    if (col != wrapColumn_ || width <= 0) return;
    if (grid_.ColumnWidth(col) != width) grid_.SetColumnWidth(col, width);
    grid_.CalcRowHeights(col, wrapMargin_, Measure());
  });
  FitDefaultRowHeight();
  ApplyLayout();
}

GridView::~GridView() { grid_.SetObserver(nullptr); }

TextMeasure GridView::Measure() const {
  const QFont f = font();
  return [f](const std::string& text, int width) {
    const QFontMetrics metrics(f);
    return metrics.boundingRect(QRect(0, 0, std::max(width, 1), 100000), Qt::TextWordWrap | Qt::TextExpandTabs, Q(text))
        .height();
  };
}

void GridView::FitDefaultRowHeight() { grid_.SetDefaultRowHeight(fontMetrics().height() + 4); }

void GridView::SetStretchColumn(int col) {
  stretchColumn_ = col;
  ApplyLayout();
}

int GridView::AmountColumnWidth() const {
  // The cell's own margin on each side, and the style's text margin inside it.
  const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 8;
  return fontMetrics().horizontalAdvance(QStringLiteral("99.999.999.999")) + margins;
}

int GridView::ColumnsWidth() const {
  int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < grid_.ColCount(); ++c)
    if (!grid_.ColumnHidden(c)) width += grid_.ColumnWidth(c);
  return width;
}

void GridView::FitRowsToColumn(int col, int margin) {
  wrapColumn_ = col;
  wrapMargin_ = margin;
  const int width = horizontalHeader()->sectionSize(col);
  if (width > 0 && grid_.ColumnWidth(col) != width) grid_.SetColumnWidth(col, width);
  grid_.CalcRowHeights(col, margin, Measure());
}

void GridView::ApplyLayout() {
  // An amount column too narrow for its largest amount would wrap or cut it: it is widened first (the
  // change lays the grid out again).
  const int amountWidth = AmountColumnWidth();
  for (int c = 0; c < grid_.ColCount(); ++c) {
    if (c == stretchColumn_ || grid_.ColumnWidth(c) >= amountWidth) continue;
    bool amounts = false;
    for (int r = 0; r < grid_.RowCount() && !amounts; ++r) amounts = grid_.Kind(r, c) == CellKind::Amount;
    if (amounts) {
      grid_.SetColumnWidth(c, amountWidth);
      return;
    }
  }
  QHeaderView* h = horizontalHeader();
  OrderSections(*h, grid_);
  for (int c = 0; c < grid_.ColCount(); ++c) {
    setColumnHidden(c, grid_.ColumnHidden(c));
    if (c == stretchColumn_) continue;
    h->setSectionResizeMode(c, QHeaderView::Fixed);
    h->resizeSection(c, grid_.ColumnWidth(c));
  }
  FitStretchColumn();
  QHeaderView* v = verticalHeader();
  v->setDefaultSectionSize(grid_.DefaultRowHeight());
  for (int r = 0; r < grid_.RowCount(); ++r) {
    const bool hidden = grid_.RowHidden(r) || r < grid_.FixedRows();
    if (!hidden && grid_.RowHeight(r) != v->sectionSize(r)) v->resizeSection(r, grid_.RowHeight(r));
    if (hidden != isRowHidden(r)) setRowHidden(r, hidden);
  }
  LayOutFixedRows();
  if (grid_.RowCount() > 0 && grid_.ColCount() > 0) {
    syncing_ = true;
    setCurrentIndex(table_->index(grid_.CurrentRow(), grid_.CurrentCol()));
    syncing_ = false;
  }
}

bool GridView::HandleGridKey(int qtKey, Qt::KeyboardModifiers modifiers) {
  unsigned mods = NoMods;
  if (modifiers & Qt::ShiftModifier) mods |= ShiftMod;
  if (modifiers & Qt::ControlModifier) mods |= CtrlMod;
  if (modifiers & Qt::AltModifier) mods |= AltMod;
  if (qtKey == Qt::Key_Backtab) {
    qtKey = Qt::Key_Tab;
    mods |= ShiftMod;
  }
  for (const KeyMap& k : kKeys)
    if (k.qt == qtKey) return grid_.HandleKey(k.key, mods);
  return false;
}

void GridView::GridRowsChanged(int firstRow, int lastRow) { table_->RowsChanged(firstRow, lastRow); }

void GridView::GridLayoutChanged() {
  if (grid_.RowCount() != table_->rowCount() || grid_.ColCount() != table_->columnCount()) {
    // New rows or columns: the editor goes with the old ones, so the edit is kept (or dropped, told) first.
    grid_.EndEdit();
    table_->Reset();
  } else {
    table_->Changed();
  }
  ApplyLayout();
}

void GridView::GridCurrentChanged(int row, int col) {
  // A visit of a cell ends with the cursor leaving it.
  setProperty(kAfvistICellen, QVariant());
  syncing_ = true;
  setCurrentIndex(table_->index(row, col));
  scrollTo(table_->index(row, col));
  syncing_ = false;
}

void GridView::GridEditStarted(int row, int col) {
  const QModelIndex index = table_->index(row, col);
  scrollTo(index);
  edit(index);
  // An edit started on the cell's value selects it for replacing; a typed character stays to be added to.
  if (auto* line = qobject_cast<QLineEdit*>(editor_)) {
    if (grid_.EditStartedOnValue()) {
      line->selectAll();
    } else {
      line->deselect();
      line->end(false);
      // A masked edit shows its unfilled places as blanks and its literals as they stand: the next
      // character goes into the place after the last one filled, not after the mask's last literal.
      if (!line->inputMask().isEmpty()) {
        const std::u32string maske = platform::utf8ToCodePoints(grid_.Mask(row, col));
        const QString vist = line->displayText();
        int efter = 0;
        for (int i = 0; i < vist.size() && i < static_cast<int>(maske.size()); ++i)
          if (IsMaskPlace(maske[static_cast<std::size_t>(i)]) && vist.at(i) != QLatin1Char(' ')) efter = i + 1;
        line->setCursorPosition(efter);
      }
    }
  }
}

void GridView::GridEditEnded(int, int) {
  if (editor_ == nullptr || closing_) return;
  closing_ = true;
  closeEditor(editor_, QAbstractItemDelegate::NoHint);
  closing_ = false;
}

void GridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  // Leaving the editor keeps the edit; one the cell refuses keeps the editor open, with what was typed.
  if (!closing_ && grid_.IsEditing()) {
    closing_ = true;
    const bool kept = grid_.CommitEdit();
    closing_ = false;
    if (!kept && grid_.IsEditing() && editor == editor_) return;
  }
  if (editor == editor_) editor_ = nullptr;
  // The grid has the keys after its editor, also when the editor closes while its window is not the active
  // one (a message box just closed).
  const bool keys = editor != nullptr && window()->focusWidget() == editor;
  QTableView::closeEditor(editor, hint);
  if (keys && focusPolicy() != Qt::NoFocus) setFocus();
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (syncing_ || !current.isValid() || grid_.SetCurrent(current.row(), current.column())) return;
  // A refused entry holds the cursor: the view's current cell goes back to it.
  syncing_ = true;
  setCurrentIndex(table_->index(grid_.CurrentRow(), grid_.CurrentCol()));
  syncing_ = false;
}

void GridView::GridInputRefused(int row, int col, const std::string& reason, Refusal how) {
  if (reason.empty()) return;
  QApplication::beep();
  if (how == Refusal::Typed) {
    const QRect cell = visualRect(table_->index(row, col));
    QToolTip::showText(viewport()->mapToGlobal(cell.bottomLeft()), Q(reason), viewport(), cell, 5000);
    return;
  }
  // Told once the refused edit has been handled, outside the key or focus event that ended it, once however
  // often that event asked to keep it, and also when the window closed meanwhile. A refused edit goes on:
  // the editor stays open under the box and has the keys again afterwards.
  if (kept_) return;
  const bool enGang = property(kEnGangPrBesoeg).toBool();
  if (enGang) {
    if (property(kAfvistICellen) == QVariant(QPoint(col, row))) return;
    setProperty(kAfvistICellen, QPoint(col, row));
  }
  kept_ = true;
  const platform::MessageKind art = enGang ? platform::MessageKind::Error : platform::MessageKind::Warning;
  QTimer::singleShot(0, qApp, [view = QPointer<GridView>(this), reason, row, col, art] {
    if (view) view->telling_ = true;
    platform::userInteraction().showMessage(art, "", reason);
    if (!view) return;
    view->telling_ = false;
    view->kept_ = false;
    GridModel& grid = view->grid_;
    // Unless another box has come meanwhile; a grid of a modal window has its own window on top.
    QWidget* modal = QApplication::activeModalWidget();
    if (view->editor_ != nullptr && grid.IsEditing() && grid.CurrentRow() == row && grid.CurrentCol() == col &&
        (modal == nullptr || modal == view->window())) {
      view->window()->activateWindow();
      view->editor_->setFocus();
    }
  });
}

bool GridView::ShortcutTakes(const QKeyEvent& key) const {
  const QKeySequence pressed(key.keyCombination());
  for (const QAction* a : window()->findChildren<QAction*>())
    if (a->isEnabled() && a->shortcuts().contains(pressed)) return true;
  return false;
}

bool GridView::event(QEvent* event) {
  // A key the editor did not take for itself reaches the view before a shortcut may take it: the
  // shortcut's command must find the typed value kept.
  if (event->type() == QEvent::ShortcutOverride && grid_.IsEditing() &&
      ShortcutTakes(*static_cast<QKeyEvent*>(event)))
    grid_.CommitEdit();
  return QTableView::event(event);
}

void GridView::keyPressEvent(QKeyEvent* event) {
  if (grid_.IsEditing() && editor_ != nullptr) {
    // A key the editor passed over is on its way up to the window: it goes on, never back to the editor.
    if (event == passedOver_) {
      passedOver_ = nullptr;
      event->ignore();
      return;
    }
    // Typed at the view while its editor is open: the key belongs to the editor, which passes it on up
    // itself when it does not take it.
    QCoreApplication::sendEvent(editor_, event);
    event->accept();
    return;
  }
  if (HandleGridKey(event->key(), event->modifiers())) {
    event->accept();
    return;
  }
  const QString text = event->text();
  if (text.size() == 1 && text.at(0).isPrint() && (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
    // A character the cell refuses has been told; it neither goes on to search the rows nor vanishes.
    grid_.TypeChar(text.at(0).unicode());
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

// Qt takes Tab for the focus chain before keyPressEvent sees it: the grid's key tables get it first (the
// next or previous open cell); a key they do not bind moves the focus as usual.
bool GridView::focusNextPrevChild(bool next) {
  if (!grid_.IsEditing() && HandleGridKey(next ? Qt::Key_Tab : Qt::Key_Backtab, Qt::NoModifier)) return true;
  return QTableView::focusNextPrevChild(next);
}

bool GridView::OnChooserButton(const QModelIndex& index, const QPoint& at) const {
  if (!index.isValid() || !grid_.HasChooser(index.row(), index.column())) return false;
  return at.x() > visualRect(index).right() - kChooserButtonWidth;
}

void GridView::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const QModelIndex index = indexAt(at);
  const bool current = index.isValid() && index.row() == grid_.CurrentRow() && index.column() == grid_.CurrentCol();
  if (event->button() == Qt::LeftButton && current && OnChooserButton(index, at)) {
    // The button of the current chooser cell: the edit is kept, no editor opens, and the window hears of
    // the click once it has been handled.
    setFocus(Qt::MouseFocusReason);
    if (grid_.PressChooser(index.row(), index.column())) {
      const int r = index.row(), c = index.column();
      QMetaObject::invokeMethod(
          this, [this, r, c] { grid_.ClickChooser(r, c); }, Qt::QueuedConnection);
    }
    event->accept();
    return;
  }
  QTableView::mousePressEvent(event);
  // A click on the text of the current chooser cell edits it.
  if (event->button() == Qt::LeftButton && current && grid_.HasChooser(index.row(), index.column()) &&
      !grid_.IsEditing())
    grid_.BeginEdit();
  if (!index.isValid() || grid_.Kind(index.row(), index.column()) != CellKind::SubSpecBox) return;
  const int r = index.row(), c = index.column();
  // The window hears of the click once the click itself has been handled.
  QMetaObject::invokeMethod(this, [this, r, c] { grid_.ClickBox(r, c); }, Qt::QueuedConnection);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  // The second click on a chooser's button is a click of its own.
  if (OnChooserButton(index, event->position().toPoint())) {
    mousePressEvent(event);
    return;
  }
  if (index.isValid() && grid_.SetCurrent(index.row(), index.column()) && grid_.BeginEdit()) return;
  QTableView::mouseDoubleClickEvent(event);
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
  QTableView::mouseReleaseEvent(event);
  if (grid_.PressedCell().first >= 0) grid_.SetPressedCell(-1, -1);
}

void GridView::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && grid_.PressedCell().first >= 0)
    grid_.SetPressedCell(-1, -1);
  QTableView::keyReleaseEvent(event);
}

void GridView::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasText())
    event->acceptProposedAction();
  else
    event->ignore();
}

void GridView::dragMoveEvent(QDragMoveEvent* event) {
  if (event->mimeData()->hasText())
    event->acceptProposedAction();
  else
    event->ignore();
}

void GridView::dropEvent(QDropEvent* event) { DropAt(indexAt(event->position().toPoint()), event); }

void GridView::DropAt(const QModelIndex& index, QDropEvent* event) {
  if (!event->mimeData()->hasText()) {
    event->ignore();
    return;
  }
  // Beside the cells the grid hears of it as row and column -1.
  const int r = index.isValid() ? index.row() : -1, c = index.isValid() ? index.column() : -1;
  if (grid_.OnDrop) {
    grid_.OnDrop(r, c, S(event->mimeData()->text()));
    event->acceptProposedAction();
  } else if (grid_.DropText(r, c, S(event->mimeData()->text())))
    event->acceptProposedAction();
  else
    event->ignore();
}

void GridView::FitStretchColumn() {
  if (stretchColumn_ < 0 || stretchColumn_ >= grid_.ColCount()) return;
  int others = 0;
  for (int c = 0; c < grid_.ColCount(); ++c)
    if (c != stretchColumn_ && !grid_.ColumnHidden(c)) others += grid_.ColumnWidth(c);
  // The column takes the width the others leave; when that is below the least a text column keeps (70, or
  // its own width when narrower) it keeps its own width and the grid scrolls, rather than squeezing its
  // texts to nothing.
  QHeaderView* h = horizontalHeader();
  const int own = grid_.ColumnWidth(stretchColumn_);
  if (others + std::min(own, 70) <= viewport()->width()) {
    h->setSectionResizeMode(stretchColumn_, QHeaderView::Stretch);
  } else {
    h->setSectionResizeMode(stretchColumn_, QHeaderView::Fixed);
    h->resizeSection(stretchColumn_, own);
  }
}

void GridView::LayOutFixedRows() {
  const int rows = std::min(grid_.FixedRows(), grid_.RowCount());
  if (rows <= 0 && fixed_ == nullptr) return;
  QHeaderView* header = horizontalHeader();
  if (fixed_ == nullptr) {
    fixed_ = new QTableView(this);
    fixed_->setObjectName(QStringLiteral("fixedRows"));
    fixed_->setModel(table_);
    fixed_->setFocusPolicy(Qt::NoFocus);
    fixed_->setSelectionMode(QAbstractItemView::NoSelection);
    fixed_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fixed_->setFrameShape(QFrame::NoFrame);
    fixed_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixed_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixed_->horizontalHeader()->hide();
    fixed_->verticalHeader()->hide();
    fixed_->setWordWrap(true);
    // A drop on a fixed row (a heading) reaches the grid as one on its cell.
    fixed_->viewport()->setAcceptDrops(true);
    fixed_->viewport()->installEventFilter(this);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, fixed_->horizontalScrollBar(), &QScrollBar::setValue);
    connect(header, &QHeaderView::sectionResized, fixed_,
            [this](int col, int, int width) { fixed_->setColumnWidth(col, width); });
    // The strip takes its room in the heading's place: the table then lays out and scrolls its rows below
    // it. A grid without headings shows no heading above the strip.
    headingHeight_ = header->isHidden() ? 0 : header->sizeHint().height();
    if (headingHeight_ > 0) header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignTop);
    header->show();
  }
  // The rows are drawn as the scrolling ones are.
  fixed_->setItemDelegate(itemDelegate());
  fixed_->setShowGrid(showGrid());
  int height = 0;
  for (int r = 0; r < grid_.RowCount(); ++r) {
    fixed_->setRowHidden(r, r >= rows || grid_.RowHidden(r));
    if (r < rows && !grid_.RowHidden(r)) {
      fixed_->setRowHeight(r, grid_.RowHeight(r));
      height += grid_.RowHeight(r);
    }
  }
  OrderSections(*fixed_->horizontalHeader(), grid_);
  for (int c = 0; c < grid_.ColCount(); ++c) {
    fixed_->setColumnHidden(c, isColumnHidden(c));
    fixed_->setColumnWidth(c, columnWidth(c));
  }
  fixedHeight_ = height;
  header->setFixedHeight(headingHeight_ + height);
  header->setVisible(headingHeight_ + height > 0);
  fixed_->setVisible(height > 0);
  updateGeometries();
}

bool GridView::eventFilter(QObject* object, QEvent* event) {
  if (fixed_ != nullptr && object == fixed_->viewport()) {
    switch (event->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (drag->mimeData()->hasText()) drag->acceptProposedAction();
        else drag->ignore();
        return true;
      }
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        DropAt(fixed_->indexAt(drop->position().toPoint()), drop);
        return true;
      }
      default: break;
    }
  }
  return QTableView::eventFilter(object, event);
}

void GridView::updateGeometries() {
  QTableView::updateGeometries();
  if (fixed_ == nullptr) return;
  // Over the lower part of the heading's place, which is its room.
  const QRect heading = horizontalHeader()->geometry();
  fixed_->setGeometry(heading.left(), heading.top() + headingHeight_, heading.width(), fixedHeight_);
  fixed_->raise();
}

void GridView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  FitStretchColumn();
  grid_.PageRows = std::max(1, viewport()->height() / std::max(1, grid_.DefaultRowHeight()));
}

bool SendKeyToGrid(GridView& grid, QKeyEvent* key) {
  for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget())
    if (qobject_cast<GridView*>(w) != nullptr) return false;
  // Nor is the key that is being sent, should it come back up where it was typed.
  static const QKeyEvent* sending = nullptr;
  if (key == sending) return false;
  const QKeyEvent* before = sending;
  sending = key;
  grid.setFocus();
  QCoreApplication::sendEvent(&grid, key);
  sending = before;
  return true;
}

void FortaelAfvisningEnGangPrBesoeg(GridView& view) { view.setProperty(kEnGangPrBesoeg, true); }

}  // namespace quarel::ui
