/*
 * Builds the Qt window in which headers and footers are edited as three lines of three cells on
 * each of two tabs, with small dialogs for frames and print codes. Input in the fields goes
 * through Qt signals to the setters of model_, and ShowCell copies the model's state back into the
 * fields with their signals blocked, so that showing a cell does not count as editing it. Grid
 * selections reach the model through GridSelectionChanged. A delegate paints the cells straight
 * from the model, so a change that shows in the grid is followed by Redraw.
 * InstallHeaderFooterEditor hands the window to TPrintDlg, which runs it modally.
 */
#include "print/windows/hefo_editor.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>

#include "platform/user_interaction.h"
#include "print/qt/qt_canvas.h"

namespace quarel::print::windows {
namespace {

constexpr int kWidth = 536;
constexpr int kHeight = 508;
constexpr int kMarginPanelHeight = 28;
// Name of the dynamic property in which SetHelp stores a widget's help number and ShowHelpOf looks
// it up.
constexpr char kHelpProperty[] = "helpContext";

// Both overloads read the bytes as UTF-8, which keeps Danish letters in the captions intact.
QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Q(const char* s) { return QString::fromUtf8(s); }

QColor ColorOf(TPrtColor c) {
  // Red is the low byte and blue the third: 0x0000FF is pure red.
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

// A cell's face and style in the size the window uses (the cell's size is not shown).
QFont CellFont(const TPrtFont& f, const QFont& base) {
  QFont font(qt::FontFamily(f.Name));
  font.setPointSizeF(base.pointSizeF());
  // Style is a set of bits: 1 bold, 2 italic, 4 underline, 8 strike-out, so 5 is bold and
  // underlined. ChooseFont unpacks and packs the same bits and has to stay in step.
  font.setBold((f.Style & 1) != 0);
  font.setItalic((f.Style & 2) != 0);
  font.setUnderline((f.Style & 4) != 0);
  font.setStrikeOut((f.Style & 8) != 0);
  return font;
}

void SetHelp(QWidget* w, int context) { w->setProperty(kHelpProperty, context); }

// Returns the widget with its own type, so that creating, placing and storing it fit in one
// expression. The coordinates are relative to the parent.
template <class W>
W* Place(W* w, int x, int y, int width, int height) {
  w->setGeometry(x, y, width, height);
  return w;
}

QLabel* Label(QWidget* parent, const char* text, int x, int y, int width = 60) {
  return Place(new QLabel(Q(text), parent), x, y, width, 20);
}

void ShowHelpOf(const QWidget* focus, int fallback) {
  // Goes outwards from the focused widget, so a field's own number wins over the window's. Without
  // a focus the loop is skipped and the fallback is shown.
  for (const QWidget* w = focus; w != nullptr; w = w->parentWidget()) {
    const QVariant v = w->property(kHelpProperty);
    if (v.isValid()) {
      platform::userInteraction().showHelp(v.toInt());
      return;
    }
  }
  platform::userInteraction().showHelp(fallback);
}

// Draws a cell of the grid: its shade, its text in its face and style, and its frame lines.
class TCellDelegate : public QStyledItemDelegate {
 public:
  // Keeps a reference to the model, so it must not paint after the model is gone. Its parent is
  // the grid, which the window's destructor deletes while the model still exists.
  TCellDelegate(THeaderFooterEditorModel& model, int tab, QObject* parent)
      : QStyledItemDelegate(parent), model_(model), tab_(tab) {}

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The view counts rows from 0 while CellNumber takes lines from 1, and the number it returns
    // starts at 1 too, hence the + 1 and the - 1. Column 0 holds the captions and does not get
    // this delegate.
    const TPrtCell& cell =
        model_.Cells(tab_).at(static_cast<std::size_t>(THeaderFooterEditorModel::CellNumber(index.column(), index.row() + 1) - 1));
    const QRect r = option.rect;
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    QColor background = ColorOf(ShadeColor(cell.ShadesPct));
    // While several cells are selected the shades are hidden, so that only the block stands out.
    // The hidden frame lines below take this same colour and so stay invisible on it.
    if (model_.IsMultiSelection(tab_)) background = selected ? option.palette.highlight().color() : Qt::white;
    p->save();
    p->fillRect(r, background);
    // A text wider than the cell would otherwise run into the neighbouring cells.
    p->setClipRect(r);
    p->setFont(CellFont(cell.Font, option.font));
    p->setPen(Qt::black);
    const QString text = Q(cell.Text);
    const int w = p->fontMetrics().horizontalAdvance(text);
    // Left-justified unless one of the next lines moves it. In a cell from 50 to 146, a text 40
    // pixels wide starts at 52, at 104 when right-justified and at 78 when centred.
    int x = r.left() + 2;
    if (cell.Adjustment == adjRight) x = r.right() - w - 2;
    if (cell.Adjustment == adjCentred) x = (r.left() + r.right() - w) / 2;
    // drawText takes the base line, so the ascent is added to keep the top of the text 5 pixels
    // below the edge.
    p->drawText(QPoint(x, r.top() + 5 + p->fontMetrics().ascent()), text);
    const QRect in = r.adjusted(0, 0, -1, -1);
    // A hidden side is drawn as well, in the background colour. The order counts at the corners,
    // where a later side covers the pixel of an earlier one: a hidden top line takes the end pixel
    // of a visible left line.
    auto side = [&](TPrtFrameSide s, QPoint a, QPoint b) {
      p->setPen(cell.FrameArr[s].Show ? Qt::black : background);
      p->drawLine(a, b);
    };
    side(frLeft, in.topLeft(), in.bottomLeft());
    side(frRight, in.topRight(), in.bottomRight());
    side(frTop, in.topLeft(), in.topRight());
    side(frBottom, in.bottomLeft(), in.bottomRight());
    // The active cell keeps its shade; a frame inside its frame lines marks it.
    if (selected && !model_.IsMultiSelection(tab_)) {
      p->setPen(QPen(option.palette.highlight().color(), 2));
      p->setBrush(Qt::NoBrush);
      p->drawRect(QRectF(r).adjusted(3, 3, -3, -3));
    }
    // Takes back clip, font, pen and brush, because the same painter goes on to other cells.
    p->restore();
  }

 private:
  THeaderFooterEditorModel& model_;
  int tab_;
};

// The example of the frame dialog: a text and the four sides.
class TFrameExample : public QWidget {
 public:
  // Reads the check boxes each time it paints and keeps no state of its own, so an update() after
  // a toggle is enough. The array of pointers is copied and must be filled before this runs.
  TFrameExample(const std::array<QCheckBox*, 4>& shows, QWidget* parent) : QWidget(parent), shows_(shows) {
    setObjectName("PbEks");
    setAutoFillBackground(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QColor background = palette().color(QPalette::Window);
    p.setPen(Qt::black);
    p.drawText(QPoint(2, 2 + fontMetrics().ascent()), Q("Dette er et eksempel"));
    const int w = width(), h = height();
    auto side = [&](int s, QPoint a, QPoint b) {
      // The frame side constants serve as indices here, so their order has to match the titles and
      // names in TfFrame: left, right, top, bottom.
      p.setPen(shows_[static_cast<std::size_t>(s)]->isChecked() ? Qt::black : background);
      p.drawLine(a, b);
    };
    side(frLeft, {0, 0}, {0, h});
    side(frRight, {w - 1, 0}, {w - 1, h});
    side(frTop, {0, 0}, {w, 0});
    side(frBottom, {0, h - 1}, {w, h - 1});
  }

 private:
  std::array<QCheckBox*, 4> shows_;
};

}  // namespace

// The window lives on the stack for one modal run, so the definition only has to outlast that
// call. Every way of closing other than accepting gives false.
void InstallHeaderFooterEditor() {
  TPrintDlg::SetEditor([](TPrintDlg& definition) {
    TfHeaderFooterDlg dlg(definition);
    return dlg.exec() == QDialog::Accepted;
  });
}

// ---- TfFrame

TfFrame::TfFrame(QWidget* parent) : ui::TfQDBaseDialog("fFrame", parent) {
  SetCentred(true);
  setWindowTitle(Q("Definition af ramme"));
  setFixedSize(265, 307);
  SetHelp(this, kHelpContext);
  const char* const titles[] = {" Venstre rammelinie ", " Højre rammelinie ", " Top rammelinie ", " Bund rammelinie "};
  const char* const names[] = {"Left", "Right", "Top", "Bottom"};
  for (int s = 0; s < 4; ++s) {
    // Two groups to a row: s % 2 picks the column and s / 2 the row, so the top line (s = 2) lands
    // at 8, 84.
    auto* group = Place(new QGroupBox(Q(titles[s]), this), 8 + (s % 2) * 127, 8 + (s / 2) * 76, 122, 70);
    shows_[static_cast<std::size_t>(s)] = Place(new QCheckBox(Q("Vis rammelinie"), group), 6, 20, 114, 20);
    shows_[static_cast<std::size_t>(s)]->setObjectName(QString("Cb") + names[s]);
    Label(group, "Bredde", 8, 44, 45);
    auto* width = Place(new QSpinBox(group), 56, 42, 50, 22);
    width->setObjectName(QString("Opf") + names[s]);
    // SetFrames cannot go beyond these limits: a line width of 0 becomes 1 in the field, and
    // GetFrames then returns 1.
    width->setRange(1, 10);
    widths_[static_cast<std::size_t>(s)] = width;
  }
  auto* example = Place(new QGroupBox(Q(" Eksempel "), this), 8, 162, 249, 100);
  auto* note = Place(new QLabel(Q("Bemærk: Bredden vises ikke på eksemplet"), example), 8, 16, 235, 30);
  note->setWordWrap(true);
  auto* panel = Place(new QFrame(example), 8, 48, 233, 44);
  panel->setFrameShape(QFrame::StyledPanel);
  // Made after the loop, because the example copies the pointers that the loop fills in.
  example_ = Place(new TFrameExample(shows_, panel), 4, 4, 225, 36);
  for (QCheckBox* show : shows_) connect(show, &QCheckBox::toggled, example_, [this] { example_->update(); });
  auto* ok = Place(new QPushButton(Q("&OK"), this), 14, 272, 75, 25);
  ok->setDefault(true);
  auto* cancel = Place(new QPushButton(Q("&Annuller"), this), 95, 272, 75, 25);
  auto* help = Place(new QPushButton(Q("&Hjælp"), this), 176, 272, 75, 25);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { platform::userInteraction().showHelp(kHelpContext); });
}

void TfFrame::SetFrames(const std::array<TPrtFrameLine, 4>& frames) {
  for (std::size_t s = 0; s < 4; ++s) {
    shows_[s]->setChecked(frames[s].Show);
    widths_[s]->setValue(frames[s].LineWidth);
  }
}

std::array<TPrtFrameLine, 4> TfFrame::GetFrames() const {
  std::array<TPrtFrameLine, 4> frames{};
  for (std::size_t s = 0; s < 4; ++s) frames[s] = {shows_[s]->isChecked(), widths_[s]->value()};
  return frames;
}

// ---- TfPrintCodes

TfPrintCodes::TfPrintCodes(const std::vector<std::string>& codes, QWidget* parent)
    : ui::TfQDBaseDialog("fPrintCodes", parent) {
  SetCentred(true);
  setWindowTitle(Q("Udskriftskoder"));
  setFixedSize(240, 335);
  Label(this, "Tekst / kode", 8, 6, 200);
  list_ = Place(new QListWidget(this), 8, 28, 224, 262);
  list_->setObjectName("LbPrtCodes");
  for (const std::string& c : codes) list_->addItem(Q(c));
  // With a row chosen from the start, OK gives a code at once. An empty list has no current item,
  // which Choose allows for.
  if (list_->count() > 0) list_->setCurrentRow(0);
  auto* ok = Place(new QPushButton(Q("&OK"), this), 8, 300, 72, 25);
  ok->setDefault(true);
  auto* cancel = Place(new QPushButton(Q("&Annuller"), this), 84, 300, 72, 25);
  auto* help = Place(new QPushButton(Q("&Hjælp"), this), 160, 300, 72, 25);
  connect(ok, &QPushButton::clicked, this, [this] { Choose(); });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { Choose(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { platform::userInteraction().showHelp(kHelpContext); });
}

void TfPrintCodes::Choose() {
  // Without a current item code_ stays as it was, and ChooseCode treats an empty code like a
  // cancel.
  if (list_->currentItem() != nullptr) code_ = list_->currentItem()->text().toStdString();
  accept();
}

// ---- TfHeaderFooterDlg

TfHeaderFooterDlg::TfHeaderFooterDlg(TPrintDlg& definition, QWidget* parent)
    : ui::TfQDBaseDialog("fHeaderFooterDlg", parent), definition_(definition), model_(definition) {
  SetCentred(definition.Position != TDialogPosition::Default);
  setWindowTitle(Q(definition.DialogCaption));
  SetHelp(this, definition.HelpContext);
  // Without the margin switch the window loses the height of its panel: 508 - 28 = 480. The
  // buttons and the tab pages are placed from this height.
  const int height = definition.ShowHeaderInMargin ? kHeight : kHeight - kMarginPanelHeight;
  setFixedSize(kWidth, height);

  pages_ = Place(new QTabWidget(this), 4, 4, kWidth - 8, height - 50);
  pages_->setObjectName("OnbPages");
  pages_->setStyleSheet("QTabBar::tab:selected { font-weight: bold; }");
  BuildTab(0, definition.Text_PageOne);
  BuildTab(1, definition.Text_RemainingPage);

  auto* ok = Place(new QPushButton(Q("&OK"), this), kWidth - 254, height - 38, 80, 27);
  ok->setObjectName("BtnOk");
  ok->setDefault(true);
  auto* cancel = Place(new QPushButton(Q("&Annuller"), this), kWidth - 170, height - 38, 80, 27);
  cancel->setObjectName("BtnCancel");
  auto* help = Place(new QPushButton(Q("&Hjælp"), this), kWidth - 86, height - 38, 80, 27);
  help->setObjectName("Button1");
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [this] { platform::userInteraction().showHelp(definition_.HelpContext); });
  // Connected only after both tabs are built. Adding the first page already emits currentChanged,
  // and ShowCell would then reach for fields that do not exist yet.
  connect(pages_, &QTabWidget::currentChanged, this, [this](int tab) { ShowCell(tab); });

  popup_ = new QMenu(this);
  // Takes a pointer to a member of TTab and looks the tab up when the action fires, so one menu
  // serves both tabs.
  auto focusOn = [this](auto member) {
    return [this, member] { (tabs_[static_cast<std::size_t>(CurrentTab())].*member)->setFocus(); };
  };
  connect(popup_->addAction(Q("Tekst")), &QAction::triggered, this, focusOn(&TTab::Text));
  connect(popup_->addAction(Q("Bredde")), &QAction::triggered, this, focusOn(&TTab::Width));
  connect(popup_->addAction(Q("Skygger")), &QAction::triggered, this, focusOn(&TTab::Shades));
  connect(popup_->addAction(Q("Justering")), &QAction::triggered, this, focusOn(&TTab::Adjustment));
  wrapAction_ = popup_->addAction(Q("Orddeling"));
  clipAction_ = popup_->addAction(Q("Ordklip"));
  autoWidthAction_ = popup_->addAction(Q("Autobredde"));
  // A menu switch only sets the check box of the current tab, and the box's toggled signal changes
  // the model. That handler sets the action in turn, but setChecked does not emit triggered, so
  // the two do not call each other in a circle.
  for (auto [action, box] : {std::pair{wrapAction_, &TTab::Wrap}, std::pair{clipAction_, &TTab::Clip},
                             std::pair{autoWidthAction_, &TTab::AutoWidth}}) {
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, box = box](bool on) {
      (tabs_[static_cast<std::size_t>(CurrentTab())].*box)->setChecked(on);
    });
  }
  wrapAction_->setChecked(true);
  popup_->addSeparator();
  connect(popup_->addAction(Q("Ramme")), &QAction::triggered, this, [this] { ChooseFrames(CurrentTab()); });
  connect(popup_->addAction(Q("Koder")), &QAction::triggered, this, [this] { ChooseCode(CurrentTab()); });
  popup_->addSeparator();
  connect(popup_->addAction(Q("Vælg skrifttype")), &QAction::triggered, this, [this] { ChooseFont(CurrentTab()); });
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { ShowPopup(mapToGlobal(at)); });

  // Set after the menu is built, because ShowCell also writes to the three switch actions.
  model_.OnShowCell = [this](std::int32_t tab) { ShowCell(tab); };
  // Opening: cell 1 of the first tab, then the line switches and the margin switch.
  for (int tab = 0; tab < 2; ++tab) {
    // Column 1 is cell 1, as column 0 holds the captions. The move emits currentChanged, which
    // selects the cell in the model as well.
    Grid(tab)->setCurrentIndex(Grid(tab)->model()->index(0, 1));
    // A box that changes here emits toggled, and the model gets back the value just read from it.
    for (int line = 0; line < 3; ++line)
      tabs_[static_cast<std::size_t>(tab)].Lines[static_cast<std::size_t>(line)]->setChecked(
          model_.IncludeLines(tab)[static_cast<std::size_t>(line)]);
  }
  margin_->setChecked(definition.Margin);
  pages_->setCurrentIndex(0);
  // The loop above ended with the grid of the second tab, so the cell of the visible first tab is
  // selected last.
  model_.Select(0, 1, 1);
}

TfHeaderFooterDlg::~TfHeaderFooterDlg() {
  // The callback captures this and writes to the fields, so it is removed before any widget goes.
  model_.OnShowCell = nullptr;
  // The grid views go before the grid models they show.
  for (TTab& t : tabs_) delete t.Grid;
}

// Everything but page 1 counts as tab 0, also the -1 of a tab widget without pages, so the result
// can always index tabs_.
int TfHeaderFooterDlg::CurrentTab() const { return pages_->currentIndex() == 1 ? 1 : 0; }

void TfHeaderFooterDlg::BuildTab(int tab, const std::string& caption) {
  TTab& t = tabs_[static_cast<std::size_t>(tab)];
  // The suffix keeps the object names of the two tabs apart.
  const QString p = tab == 0 ? "P1" : "P2";
  t.Page = new QWidget;
  t.Page->setObjectName(tab == 0 ? "Page1" : "Page2");
  pages_->addTab(t.Page, Q(caption));

  // Three lines by four columns, the first for the captions. The texts of the other three are not
  // stored here, since TCellDelegate takes them from model_.
  t.Cells = std::make_unique<ui::GridModel>(3, 4);
  ui::GridModel& cells = *t.Cells;
  const char* const headings[] = {"", "Kolonne 1", "Kolonne 2", "Kolonne 3"};
  const int widths[] = {50, 97, 148, 91};
  for (int c = 0; c < 4; ++c) {
    cells.SetHeading(c, headings[c]);
    cells.SetColumnWidth(c, widths[c]);
  }
  for (int r = 0; r < 3; ++r) {
    cells.SetKind(r, 0, ui::CellKind::FieldNumber);
    cells.SetText(r, 0, "Linie " + std::to_string(r + 1));
    cells.SetColor(r, 0, ui::clBtnFace);
    for (int c = 0; c < 4; ++c) cells.SetLocked(r, c, true);
  }
  // The cells are edited in the fields beside the grid, never in it: Tab and Shift+Tab go on through the
  // window, Enter reaches the OK button and Escape the cancelling of the window.
  for (const auto& [key, mods] : {std::pair{ui::GridKey::Tab, unsigned{ui::NoMods}}, {ui::GridKey::Tab, unsigned{ui::ShiftMod}},
                                  {ui::GridKey::Enter, unsigned{ui::NoMods}}, {ui::GridKey::F2, unsigned{ui::NoMods}},
                                  {ui::GridKey::Escape, unsigned{ui::NoMods}}})
    cells.Commands().Unbind("Default", key, mods);
  t.Grid = Place(new ui::GridView(cells, t.Page), 8, 8, 390, 100);
  t.Grid->setObjectName("SgPrtCells" + p);
  // The heading and three lines need 4 x 24 = 96 of the 100 pixels, and the columns 386 of the
  // 390, so the grid does without the scroll bars switched off below. A change of one size has to
  // fit the others.
  cells.SetDefaultRowHeight(24);
  t.Grid->horizontalHeader()->setFixedHeight(24);
  t.Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t.Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Keeps the selected cells connected, as GridSelectionChanged reduces them to one rectangle.
  t.Grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
  auto* delegate = new TCellDelegate(model_, tab, t.Grid);
  for (int c = 1; c < 4; ++c) t.Grid->setItemDelegateForColumn(c, delegate);
  SetHelp(t.Grid, 4523);
  // Both signals are needed, since the selection and the current cell can each change without the
  // other.
  connect(t.Grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, tab] { GridSelectionChanged(tab); });
  connect(t.Grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this, tab](const QModelIndex& current) {
            // The caption column is never the active cell: a click or a key that lands there moves on to
            // cell 1 of its line, once the grid has finished its own move.
            if (current.isValid() && current.column() == 0) {
              QMetaObject::invokeMethod(
                  this,
                  [grid = Grid(tab), row = current.row()] {
                    grid->selectionModel()->setCurrentIndex(grid->model()->index(row, 1),
                                                           QItemSelectionModel::ClearAndSelect);
                  },
                  Qt::QueuedConnection);
              // The queued move emits currentChanged again, this time with column 1, and that call
              // passes the cell on to the model.
              return;
            }
            GridSelectionChanged(tab);
          });

  Label(t.Page, "Vis linie", 406, 8, 60);
  for (int line = 0; line < 3; ++line) {
    auto* box = Place(new QCheckBox(tab == 0 ? Q("<") : QString(), t.Page), 408, 34 + line * 24, 40, 22);
    box->setObjectName(QString("CbLine%1").arg(line + 1) + p);
    SetHelp(box, 4524);
    connect(box, &QCheckBox::toggled, this, [this, tab, line](bool on) { model_.SetIncludeLine(tab, line + 1, on); });
    t.Lines[static_cast<std::size_t>(line)] = box;
  }
  if (tab == 0) {
    auto* copy = Place(new QPushButton(Q("Kopier &forside"), t.Page), 406, 112, 108, 25);
    copy->setObjectName("BtnCopy");
    SetHelp(copy, 4512);
    connect(copy, &QPushButton::clicked, this, [this] { CopyFirstPage(); });
  }

  auto* active = Place(new QGroupBox(Q(" Aktiv celle "), t.Page), 8, 142, 506, 122);
  // Children of the group box take over its bold font, so each of them is set back through plain
  // or with the normal font. A new field needs the same.
  QFont bold = active->font();
  bold.setBold(true);
  active->setFont(bold);
  QFont normal = bold;
  normal.setBold(false);
  auto plain = [&](QWidget* w) {
    w->setFont(normal);
    return w;
  };
  plain(Label(active, "Tekst", 10, 22, 56));
  // Gets no normal font here, because ShowCell gives it the face and style of the cell shown.
  t.Text = Place(new QLineEdit(active), 70, 20, 426, 24);
  t.Text->setObjectName("OpfText" + p);
  t.Text->setMaxLength(255);
  SetHelp(t.Text, 4515);
  plain(Label(active, "Bredde", 10, 54, 56));
  t.Width = Place(new QDoubleSpinBox(active), 70, 52, 72, 24);
  t.Width->setObjectName("OpfWidth" + p);
  t.Width->setDecimals(2);
  // A stored width above 99.99 shows as 99.99 but stays unchanged in the model, as ShowCell sets
  // the field with its signals blocked.
  t.Width->setRange(0, 99.99);
  t.Width->setFont(normal);
  SetHelp(t.Width, 4516);
  plain(Label(active, "i cm", 148, 54, 40));
  plain(Label(active, "Skygger", 196, 54, 56));
  t.Shades = Place(new QSpinBox(active), 256, 52, 56, 24);
  t.Shades->setObjectName("OpfShades" + p);
  t.Shades->setRange(0, 100);
  t.Shades->setFont(normal);
  SetHelp(t.Shades, 4517);
  plain(Label(active, "% af sort", 318, 54, 70));
  t.Color = Place(new QFrame(active), 392, 52, 40, 24);
  t.Color->setObjectName("PnlColor" + p);
  t.Color->setFrameShape(QFrame::Box);
  t.Color->setAutoFillBackground(true);
  SetHelp(t.Color, 4518);
  plain(Label(active, "Justering", 10, 86, 58));
  t.Adjustment = Place(new QComboBox(active), 70, 84, 140, 24);
  t.Adjustment->setObjectName("CbAdjustment" + p);
  // The order is fixed by the model: ShowCell uses the cell's adjustment as the index, and the
  // index chosen goes to SetAdjustment unchanged.
  t.Adjustment->addItems({Q("Venstre justeret"), Q("Højre justeret"), Q("Centreret")});
  t.Adjustment->setFont(normal);
  SetHelp(t.Adjustment, 4519);
  // plain returns a QWidget, so the cast brings back the type that was just created.
  t.Wrap = static_cast<QCheckBox*>(plain(Place(new QCheckBox(Q("Orddeling"), active), 222, 86, 88, 22)));
  t.Wrap->setObjectName("CbWrap" + p);
  SetHelp(t.Wrap, 4520);
  t.Clip = static_cast<QCheckBox*>(plain(Place(new QCheckBox(Q("Ordklip"), active), 314, 86, 80, 22)));
  t.Clip->setObjectName("CbClip" + p);
  SetHelp(t.Clip, 4521);
  t.AutoWidth = static_cast<QCheckBox*>(plain(Place(new QCheckBox(Q("Autobredde"), active), 398, 86, 100, 22)));
  t.AutoWidth->setObjectName("CbAutoWidth" + p);
  SetHelp(t.AutoWidth, 4522);

  auto* frames = Place(new QPushButton(Q("&Rammer"), t.Page), 8, 272, 90, 25);
  frames->setObjectName("BtnFrame" + p);
  if (tab == 0) SetHelp(frames, 4514);
  auto* codes = Place(new QPushButton(Q("&Koder"), t.Page), 104, 272, 90, 25);
  codes->setObjectName("BtnCodes" + p);
  if (tab == 0) SetHelp(codes, 4511);

  auto* font = Place(new QGroupBox(Q(" Skrifttype "), t.Page), 8, 304, 506, 96);
  plain(Label(font, "Navn", 10, 20, 80));
  plain(Label(font, "Attributter", 10, 42, 80));
  plain(Label(font, "Størrelse", 10, 64, 80));
  t.FontName = static_cast<QLabel*>(plain(Label(font, "", 96, 20, 200)));
  t.FontName->setObjectName("LbFontName" + p);
  t.FontAttr = static_cast<QLabel*>(plain(Label(font, "", 96, 42, 200)));
  t.FontAttr->setObjectName("LbAttr" + p);
  t.FontSize = static_cast<QLabel*>(plain(Label(font, "", 96, 64, 200)));
  t.FontSize->setObjectName("LbSize" + p);
  auto* note = static_cast<QLabel*>(plain(Place(new QLabel(Q("Bemærk: Skriftstørrelse og rammebredde vises ikke"), font), 300, 16, 196, 40)));
  note->setWordWrap(true);
  auto* choose = Place(new QPushButton(Q("&Vælg skrifttype"), font), 346, 62, 150, 25);
  choose->setObjectName("BtnFonts" + p);
  choose->setFont(normal);

  if (tab == 0) {
    auto* panel = Place(new QWidget(t.Page), 8, 404, 506, kMarginPanelHeight - 4);
    panel->setObjectName("PnlHeaderMargin");
    margin_ = Place(new QCheckBox(Q("Placer øverste venstre felt i margin"), panel), 0, 0, 400, 22);
    margin_->setObjectName("cbHeaderMargin");
    SetHelp(margin_, 4525);
    connect(margin_, &QCheckBox::toggled, this, [this](bool on) { model_.SetMargin(on); });
    // Only the visibility follows the definition. The check box is made in either case, so the
    // constructor can set margin_ without a test.
    panel->setVisible(definition_.ShowHeaderInMargin);
  }

  // textEdited comes from the user's typing and not from setText. ShowCell is left out here,
  // because its setText would move the cursor to the end at every key.
  connect(t.Text, &QLineEdit::textEdited, this, [this, tab](const QString& text) {
    model_.SetText(tab, text.toStdString());
    Redraw(tab);
  });
  // The grid has fixed columns and does not show a cell's width, so nothing is redrawn.
  connect(t.Width, &QDoubleSpinBox::valueChanged, this, [this, tab](double v) { model_.SetWidth(tab, v); });
  connect(t.Shades, &QSpinBox::valueChanged, this, [this, tab](int v) {
    model_.SetShades(tab, v);
    // Brings the colour sample beside the field up to date. Its own setValue is blocked and does
    // not start this handler again.
    ShowCell(tab);
    Redraw(tab);
  });
  // activated is emitted for the user's choice only, not when ShowCell sets the index.
  connect(t.Adjustment, &QComboBox::activated, this, [this, tab](int index) {
    model_.SetAdjustment(tab, index);
    Redraw(tab);
  });
  connect(t.Wrap, &QCheckBox::toggled, this, [this, tab](bool on) {
    model_.SetWrap(tab, on);
    wrapAction_->setChecked(on);
  });
  connect(t.Clip, &QCheckBox::toggled, this, [this, tab](bool on) {
    model_.SetClip(tab, on);
    clipAction_->setChecked(on);
  });
  connect(t.AutoWidth, &QCheckBox::toggled, this, [this, tab](bool on) {
    model_.SetAutoWidth(tab, on);
    autoWidthAction_->setChecked(on);
  });
  connect(frames, &QPushButton::clicked, this, [this, tab] { ChooseFrames(tab); });
  connect(codes, &QPushButton::clicked, this, [this, tab] { ChooseCode(tab); });
  connect(choose, &QPushButton::clicked, this, [this, tab] { ChooseFont(tab); });
  // These fields would otherwise open a context menu of their own. The point arrives in the
  // field's coordinates, so the field has to map it.
  for (QWidget* field : std::initializer_list<QWidget*>{t.Text, t.Width, t.Shades}) {
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(field, &QWidget::customContextMenuRequested, this,
            [this, field](const QPoint& at) { ShowPopup(field->mapToGlobal(at)); });
  }
}

void TfHeaderFooterDlg::GridSelectionChanged(int tab) {
  ui::GridView* grid = Grid(tab);
  // Column 0 holds the line captions: the cells are columns 1 to 3.
  const QModelIndex current = grid->currentIndex();
  const int col = std::clamp(current.isValid() ? current.column() : 1, 1, 3);
  const int row = std::clamp(current.isValid() ? current.row() + 1 : 1, 1, 3);
  // Stands when no cell in columns 1 to 3 is selected: the active cell alone.
  TGridRange range{col, row, col, row};
  const QModelIndexList selected = grid->selectionModel()->selectedIndexes();
  bool first = true;
  for (const QModelIndex& index : selected) {
    if (index.column() < 1) continue;
    const int c = index.column(), r = index.row() + 1;
    // The first selected cell replaces the active one as the start, otherwise an active cell
    // outside the selection would stretch the range. Cells 1 and 2 in the view's rows 0 and 1 give
    // left 1, top 1, right 2, bottom 2.
    if (first) range = {c, r, c, r};
    first = false;
    range = {std::min(range.Left, c), std::min(range.Top, r), std::max(range.Right, c), std::max(range.Bottom, r)};
  }
  model_.Select(tab, col, row, range);
  // The whole grid is redrawn, because going from one cell to a block also changes the background
  // of cells that are not selected.
  Redraw(tab);
}

void TfHeaderFooterDlg::ShowCell(int tab) {
  TTab& t = tabs_[static_cast<std::size_t>(tab)];
  const TShownCell shown = model_.Shown(tab);
  // The blockers last to the end of the method and keep the setters below from writing the shown
  // values back to the model. The menu actions need none, since they react to triggered, which
  // setChecked does not emit.
  const QSignalBlocker b1(t.Text), b2(t.Width), b3(t.Shades), b4(t.Adjustment), b5(t.Wrap), b6(t.Clip),
      b7(t.AutoWidth);
  wrapAction_->setChecked(shown.Wrap);
  clipAction_->setChecked(shown.Clip);
  autoWidthAction_->setChecked(shown.AutoWidth);
  t.Text->setText(Q(shown.Text));
  // The base is the group box's font and not the field's own, which still carries the face of the
  // cell shown before.
  t.Text->setFont(CellFont(shown.Font, t.Text->parentWidget()->font()));
  t.Adjustment->setCurrentIndex(shown.Adjustment);
  t.AutoWidth->setChecked(shown.AutoWidth);
  t.Clip->setChecked(shown.Clip);
  t.Wrap->setChecked(shown.Wrap);
  t.FontName->setText(Q(shown.Font.Name));
  t.Width->setValue(shown.Width);
  t.Shades->setValue(shown.ShadesPct);
  QPalette palette = t.Color->palette();
  palette.setColor(QPalette::Window, ColorOf(shown.SampleColor));
  t.Color->setPalette(palette);
  t.FontAttr->setText(Q(shown.StyleText));
  t.FontSize->setText(QString::number(shown.Font.Size));
}

// An item view paints on its viewport, so that is the widget to update. The painting itself
// follows later from the event loop, and several calls can end in one repaint.
void TfHeaderFooterDlg::Redraw(int tab) { Grid(tab)->viewport()->update(); }

void TfHeaderFooterDlg::ChooseFrames(int tab) {
  TfFrame frame(this);
  frame.SetFrames(model_.ActiveCell(tab).FrameArr);
  // The dialog works on copies of the four sides, so a cancel leaves the model as it was.
  if (frame.exec() != QDialog::Accepted) return;
  model_.SetFrames(tab, frame.GetFrames());
  Redraw(tab);
}

void TfHeaderFooterDlg::ChooseCode(int tab) {
  TfPrintCodes chooser(model_.VisibleCodes(), this);
  if (chooser.exec() != QDialog::Accepted || chooser.Code().empty()) return;
  // The text now in the field goes along with the code, and ShowCell then puts the model's text
  // back into the field.
  model_.AddCode(tab, chooser.Code(), tabs_[static_cast<std::size_t>(tab)].Text->text().toStdString());
  ShowCell(tab);
  Redraw(tab);
}

void TfHeaderFooterDlg::ChooseFont(int tab) {
  const TPrtFont current = model_.ActiveCell(tab).Font;
  QFont initial(Q(current.Name), current.Size);
  initial.setBold((current.Style & 1) != 0);
  initial.setItalic((current.Style & 2) != 0);
  initial.setUnderline((current.Style & 4) != 0);
  initial.setStrikeOut((current.Style & 8) != 0);
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, initial, this, Q("Vælg skrifttype"));
  // getFont also returns a font after a cancel, namely the initial one, so only ok tells the two
  // apart.
  if (!ok) return;
  // Packs the bits that were unpacked above: italic and struck out give 2 | 8 = 10.
  const auto style = static_cast<std::uint8_t>((chosen.bold() ? 1 : 0) | (chosen.italic() ? 2 : 0) |
                                               (chosen.underline() ? 4 : 0) | (chosen.strikeOut() ? 8 : 0));
  model_.SetFont(tab, {chosen.family().toStdString(), chosen.pointSize(), style});
  ShowCell(tab);
  Redraw(tab);
}

void TfHeaderFooterDlg::CopyFirstPage() {
  if (!model_.CopyFirstPage()) return;
  // ShowCell does not touch the line switches, so those of the second tab are set here.
  for (int line = 0; line < 3; ++line)
    tabs_[1].Lines[static_cast<std::size_t>(line)]->setChecked(model_.IncludeLines(1)[static_cast<std::size_t>(line)]);
  ShowCell(1);
  Redraw(1);
}

// popup returns at once. The chosen action runs later through its signal and asks for the current
// tab then.
void TfHeaderFooterDlg::ShowPopup(const QPoint& globalPos) { popup_->popup(globalPos); }

void TfHeaderFooterDlg::keyPressEvent(QKeyEvent* event) {
  // F1 ends here with the help of the focused field. Other keys go on to QDialog, which lets Enter
  // press the default button and Escape reject the window.
  if (event->key() == Qt::Key_F1) {
    ShowHelpOf(focusWidget(), definition_.HelpContext);
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace quarel::print::windows
