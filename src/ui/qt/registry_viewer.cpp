/*
 * Fills a two-pane dialog with a registry tree on the left and the chosen key's values on the
 * right. Execute expands the configured keys, builds a model from them and hands it to
 * BuildTreeView, which keeps its own copy and ties the tree items to nodes in that copy. A change
 * of current item follows that tie in ShowValues, which refills the table. The splitter's place is
 * read before the dialog runs, applied in showEvent and written back after exec returns.
 */
#include "ui/qt/registry_viewer.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/sys_regi.h"
#include "platform/user_interaction.h"
#include "ui/qt/qt_text.h"

namespace quarel::ui {
namespace {

constexpr int kNodeRole = Qt::UserRole;

// Walks the nodes depth first. The selected node is recognised by address, not by text, so
// selected must point into the same tree as nodes; null matches nothing and leaves selectedItem as
// it was.
void AddItems(QTreeWidgetItem* parent, const std::vector<RegDBNode>& nodes, const RegDBNode* selected,
              QTreeWidgetItem*& selectedItem) {
  for (const RegDBNode& n : nodes) {
    auto* item = new QTreeWidgetItem(parent, QStringList(Q(n.Text)));
    // The item holds the node's address, not a copy: the vectors of the model must stay unchanged
    // for as long as the items are in use.
    item->setData(0, kNodeRole, QVariant::fromValue(static_cast<const void*>(&n)));
    if (&n == selected) selectedItem = item;
    AddItems(item, n.Children, selected, selectedItem);
  }
}

std::string SplitterKey() { return base::GetAppRegKey("RegDBInfo"); }

}  // namespace

TfRegDBInfo::TfRegDBInfo(QWidget* parent) : TfQDBaseDialog(QStringLiteral("TfRegDBInfo"), parent) {
  SetCentred(true);
  setWindowTitle(QString::fromUtf8("Informationer fra registreringsdatabase"));
  splitter_ = new QSplitter(Qt::Horizontal, this);
  // Made before the table, so the tree's pane is index 0 in the splitter's sizes, which showEvent
  // and Execute count on.
  auto* left = new QStackedWidget(splitter_);
  tree_ = new QTreeWidget(left);
  tree_->setObjectName(QStringLiteral("tvRegDBKeys"));
  tree_->setHeaderHidden(true);
  empty_ = new QLabel(QString::fromUtf8("Ingen tilgængelige informationer"), left);
  empty_->setAlignment(Qt::AlignCenter);
  empty_->setWordWrap(true);
  left->addWidget(tree_);
  left->addWidget(empty_);
  values_ = new QTableWidget(0, 2, splitter_);
  values_->setObjectName(QStringLiteral("lvRegDBValues"));
  values_->setHorizontalHeaderLabels({QStringLiteral("Navn"), QString::fromUtf8("Værdi")});
  values_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  values_->setSelectionBehavior(QAbstractItemView::SelectRows);
  values_->setSelectionMode(QAbstractItemView::SingleSelection);
  values_->setShowGrid(true);
  values_->verticalHeader()->hide();
  values_->verticalHeader()->setDefaultSectionSize(values_->fontMetrics().height() + 4);
  values_->horizontalHeader()->setStretchLastSection(true);
  values_->setColumnWidth(0, 100);
  splitter_->setChildrenCollapsible(false);

  auto* close = new QPushButton(QStringLiteral("&Luk"), this);
  close->setObjectName(QStringLiteral("btnLuk"));
  close->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(splitter_);
  layout->addLayout(buttons);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { ShowValues(item); });
  resize(600, 400);
}

void TfRegDBInfo::BuildTreeView(const RegDBTree& tree, RegDBSortType sort) {
  // The copy comes first, because the items must point into model_; the tree passed by Execute is
  // a temporary.
  model_ = tree;
  sort_ = sort;
  tree_->clear();
  QTreeWidgetItem* selected = nullptr;
  AddItems(tree_->invisibleRootItem(), model_.Top, model_.SelectedNode(), selected);
  for (int i = 0; i < tree_->topLevelItemCount(); ++i) tree_->topLevelItem(i)->setExpanded(true);
  auto* left = static_cast<QStackedWidget*>(tree_->parentWidget());
  // QLabel and QTreeWidget pointers have no common type for the conditional, hence the cast of one
  // to QWidget.
  left->setCurrentWidget(model_.Top.empty() ? static_cast<QWidget*>(empty_) : tree_);
  tree_->setCurrentItem(selected);
  // Setting the current item signals only a change. With nothing selected before or now, this call
  // is what empties the table.
  ShowValues(selected);
}

void TfRegDBInfo::ShowValues(QTreeWidgetItem* item) {
  values_->setRowCount(0);
  if (item == nullptr) return;
  const auto* node = static_cast<const RegDBNode*>(item->data(0, kNodeRole).value<const void*>());
  const std::vector<TRegDBValueObj> rows = RegDBValueRows(node != nullptr ? node->Obj.get() : nullptr, sort_);
  values_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const TRegDBValueObj& v = rows[static_cast<std::size_t>(r)];
    const QString tip = QStringLiteral("Navn: ") + Q(v.Name) + QStringLiteral("\nVærdi: ") + Q(v.Value);
    for (int c = 0; c < 2; ++c) {
      auto* cell = new QTableWidgetItem(Q(c == 0 ? v.Name : v.Value));
      cell->setToolTip(tip);
      values_->setItem(r, c, cell);
    }
  }
}

void TfRegDBInfo::showEvent(QShowEvent* event) {
  TfQDBaseDialog::showEvent(event);
  // A negative position means nothing waits to be applied. With panes of 300 and 294 and a stored
  // 200, the sizes become 200 and 394; the reset to -1 then lets a later showing keep the user's
  // own split.
  if (splitterPosition_ >= 0) {
    const QList<int> sizes = splitter_->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    splitter_->setSizes({splitterPosition_, total - splitterPosition_});
    splitterPosition_ = -1;
  }
  // With an empty model the label's page is in front and the tree is hidden, so it gets no focus.
  if (tree_->isVisible()) tree_->setFocus();
}

bool TRegDBInfo::Execute(QWidget* parent) {
  TfRegDBInfo window(parent);
  const int stored = base::ReadIntFromRegDB(0, SplitterKey(), "SplitterPosition", window.width() / 2);
  window.SetSplitterPosition(stored);
  const std::vector<RegDBKeyEntry> expanded = ExpandRegDBKeys(RegDBKeys);
  // The expanded list replaces the caller's, so a second Execute starts from it.
  RegDBKeys = expanded;
  window.BuildTreeView(BuildRegDBTree(expanded, SelectedNode), SortType);
  if (HelpContext != 0) {
    // The shortcut belongs to the window and goes with it; the topic number is captured by value.
    auto* help = new QShortcut(QKeySequence::HelpContents, &window);
    QObject::connect(help, &QShortcut::activated, &window,
                     [context = HelpContext] { platform::userInteraction().showHelp(context); });
  }
  const bool ok = window.exec() == QDialog::Accepted;
  try {
    // Read while the window still exists, and written whichever way the dialog was closed.
    base::WriteIntToRegDB(0, SplitterKey(), "SplitterPosition", window.Splitter()->sizes().value(0));
  } catch (const base::ERegistryException&) {
    // A store that cannot be written only forgets the place.
  }
  return ok;
}

}  // namespace quarel::ui
