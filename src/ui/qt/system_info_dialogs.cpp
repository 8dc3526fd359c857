/*
 * Builds two dialogs, one with tables of system facts and one that lists the program's open
 * windows to switch between. TSystemInfo and TWinList only hold settings; their Execute creates
 * the window on the stack, copies the settings in, fills it and then runs it modally. In the
 * window list each row carries the address of its window, which FillFromProgram collects, Fill
 * stores and KWOk1Click turns back into a widget.
 */
#include "ui/qt/system_info_dialogs.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/user_interaction.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/sdi_main.h"

namespace quarel::ui {

namespace {

// Makes a table for showing only, with no rows yet: the caller must set the row count before
// SetRow. The parent owns it, and the last column stretches over the width left.
QTableWidget* Grid(int columns, QWidget* parent) {
  auto* grid = new QTableWidget(0, columns, parent);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->verticalHeader()->hide();
  grid->horizontalHeader()->setStretchLastSection(true);
  grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 4);
  return grid;
}

// Cells go into columns by position, and the row must exist already. The table owns the items and
// deletes the old one when a cell is set again, so a table can be refilled.
void SetRow(QTableWidget* grid, int row, const std::vector<std::string>& cells) {
  for (int c = 0; c < static_cast<int>(cells.size()); ++c)
    grid->setItem(row, c, new QTableWidgetItem(Q(cells[static_cast<std::size_t>(c)])));
}

}  // namespace

TfSysInfo::TfSysInfo(QWidget* parent) : TfQDBaseDialog(QStringLiteral("fSysInfo"), parent) {
  SetCentred(true);
  setWindowTitle(QStringLiteral("Systeminformation"));
  pages_ = new QTabWidget(this);
  program_ = Grid(2, pages_);
  program_->horizontalHeader()->hide();
  disks_ = Grid(5, pages_);
  QStringList headings;
  for (const char* h : kMountHeadings) headings << QString::fromUtf8(h);
  disks_->setHorizontalHeaderLabels(headings);
  // Four of the five columns get a width; the last one stretches.
  disks_->setColumnWidth(0, 170);
  disks_->setColumnWidth(1, 80);
  disks_->setColumnWidth(2, 90);
  disks_->setColumnWidth(3, 37);
  pages_->addTab(program_, QStringLiteral("&Program/system"));
  pages_->addTab(disks_, QStringLiteral("&Disk status"));

  auto* close = new QPushButton(QStringLiteral("&Luk"), this);
  close->setObjectName(QStringLiteral("btnClose"));
  close->setDefault(true);
  auto* help = new QPushButton(QStringLiteral("&Hjælp"), this);
  help->setObjectName(QStringLiteral("btnHelp"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(close);
  buttons->addWidget(help);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_);
  layout->addLayout(buttons);
  setTabOrder(pages_, close);
  setTabOrder(close, help);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  // Reads HelpContext when clicked, so a number set after construction, as TSystemInfo::Execute
  // does, still counts.
  connect(help, &QPushButton::clicked, this, [this] { platform::userInteraction().showHelp(HelpContext); });
  // Wider, never narrower; the height stays.
  setMinimumWidth(578);
  setFixedHeight(365);
  resize(640, 365);
}

void TfSysInfo::Fill(const std::vector<InfoRow>& rows, const std::vector<MountRow>& mounts) {
  program_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    SetRow(program_, r, {rows[static_cast<std::size_t>(r)].label, rows[static_cast<std::size_t>(r)].value});
  disks_->setRowCount(static_cast<int>(mounts.size()));
  for (int r = 0; r < static_cast<int>(mounts.size()); ++r) {
    const MountRow& m = mounts[static_cast<std::size_t>(r)];
    // The order of these cells must follow kMountHeadings, which labels the same columns.
    SetRow(disks_, r, {m.volume, m.fileSystem, m.freeSpace, m.network, m.alias});
  }
}

void TfSysInfo::resizeEvent(QResizeEvent* event) {
  TfQDBaseDialog::resizeEvent(event);
  const int w = event->size().width();
  // The value column and the alias column take what the frame leaves.
  program_->setColumnWidth(0, w / 3 - 13);
}

// Reads the facts under a wait cursor and then runs the dialog. Qt keeps override cursors on a
// stack, so the one set here must be taken off again before the user gets the window.
void TSystemInfo::Execute(QWidget* parent) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    TfSysInfo window(parent);
    window.AppIniFile = AppIniFile;
    // Zero means not set and leaves the window's own default.
    if (HelpContext != 0) window.HelpContext = HelpContext;
    const QScreen* screen = window.screen();
    // Without a screen the usual 96 dots per inch are assumed.
    SystemFacts facts = SystemFacts::Read(screen != nullptr ? static_cast<int>(screen->logicalDotsPerInch()) : 96);
    // Comes from the caller and so is added after the read, but before SystemInfoRows makes the
    // rows.
    facts.buildOptions = ByggeLinje;
    window.Fill(SystemInfoRows(facts), ReadMountRows());
    QApplication::restoreOverrideCursor();
    window.exec();
  } catch (...) {
    // If reading the facts throws, the wait cursor would otherwise stay on for the whole program.
    QApplication::restoreOverrideCursor();
    throw;
  }
}

TfWinList::TfWinList(QWidget* parent) : TfQDBaseDialog(QStringLiteral("fWinList"), parent) {
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("ListBox"));
  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("&Annuller"), this);
  help_ = new QPushButton(QStringLiteral("&Hjælp"), this);
  // Stays hidden unless TWinList::Execute has a help number.
  help_->setVisible(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(help_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addLayout(buttons);
  setTabOrder(list_, ok);
  setTabOrder(ok, cancel);
  setTabOrder(cancel, help_);
  connect(ok, &QPushButton::clicked, this, [this] { KWOk1Click(); });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { KWOk1Click(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help_, &QPushButton::clicked, this, [] { platform::userInteraction().showHelp(5800); });
}

// Gathers the main window's MDI children first, then the other top-level windows, and leaves the
// order and the preselected row to ArrangeWindowList. Without a main form only the top-level
// windows are listed.
void TfWinList::FillFromProgram(bool zOrder) {
  std::vector<WindowEntry> entries;
  if (TfKWSDI* main = TfKWSDI::ApplicationMainForm()) {
    QList<QMdiSubWindow*> children = main->Area()->subWindowList(QMdiArea::ActivationHistoryOrder);
    // Qt gives the activation history with the latest window last, so walking it backwards puts
    // the latest first.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if ((*it)->isVisible() && (*it)->isEnabled()) entries.push_back({S((*it)->windowTitle()), *it});
  }
  // MDI children are not top-level widgets, so none is entered twice. The type test keeps out
  // popups, tooltips and the like, and untitled windows would give blank rows.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != this && w->isVisible() && w->isEnabled() && !w->windowTitle().isEmpty() && w->isWindow() &&
        (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog))
      entries.push_back({S(w->windowTitle()), w});
  Fill(ArrangeWindowList(std::move(entries), zOrder));
}

void TfWinList::Fill(const WindowListView& view) {
  list_->clear();
  for (const WindowEntry& e : view.entries) {
    auto* item = new QListWidgetItem(Q(e.caption), list_);
    // QVariant carries a plain void*, hence the const_cast. The address must be that of a QWidget,
    // since KWOk1Click casts it back to one; the list does not own the window.
    item->setData(Qt::UserRole, QVariant::fromValue(const_cast<void*>(e.window)));
  }
  // A negative index means that there is no row to preselect.
  if (view.selected >= 0) list_->setCurrentRow(view.selected);
}

// Serves both the OK button and a double click. With no current row it just closes the list.
void TfWinList::KWOk1Click() {
  if (QListWidgetItem* item = list_->currentItem()) {
    auto* w = static_cast<QWidget*>(item->data(Qt::UserRole).value<void*>());
    // An MDI child is activated through its area, as activateWindow works on top-level windows;
    // those take the other branch.
    if (auto* child = qobject_cast<QMdiSubWindow*>(w)) {
      if (child->isMinimized()) child->showNormal();
      if (child->mdiArea() != nullptr) child->mdiArea()->setActiveSubWindow(child);
      child->setFocus();
    } else if (w != nullptr) {
      if (w->isMinimized()) w->showNormal();
      // raise only changes the stacking; activateWindow is what asks for the keyboard focus.
      w->raise();
      w->activateWindow();
    }
  }
  accept();
}

// Acts only on activation changes while the list is visible. wasActive_ makes sure that the list
// has been active once, so a change that arrives while it is still opening does not close it;
// after that, losing the activation counts as cancelling.
void TfWinList::changeEvent(QEvent* event) {
  TfQDBaseDialog::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || !isVisible()) return;
  // The list goes as soon as another window is activated.
  if (isActiveWindow())
    wasActive_ = true;
  else if (wasActive_)
    reject();
}

// The list is filled before exec shows it, so it holds the windows open at that moment and does
// not follow later changes.
void TWinList::Execute(QWidget* parent) {
  TfWinList window(parent);
  window.setWindowTitle(Caption);
  window.resize(Width, Height);
  window.HelpButton()->setVisible(HelpContext != 0);
  window.FillFromProgram(ZOrder);
  window.exec();
}

}  // namespace quarel::ui
