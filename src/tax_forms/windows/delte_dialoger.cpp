/*
 * Builds the shared dialogs and dialog parts as Qt widgets. The country dialog keeps its choice in
 * a TilknytLand model: clicks go to the model, and Vis then draws the model's state back into the
 * list and the OK button. The municipality dialog keeps its choice in two combo boxes that follow
 * each other, and NyKommuneDialog wraps it as a function that returns the chosen text or nothing.
 */
#include "tax_forms/windows/delte_dialoger.h"

#include <QAction>
#include <QComboBox>
#include <algorithm>

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "platform/user_interaction.h"
#include "ui/qt/calculator.h"
#include "ui/qt/grid_view.h"
#include "ui/qt/sdi_main.h"
#include "ui/qt/qt_text.h"

namespace quarel::tax_forms {

using ui::Q;

// ---- line items

ui::GridView* SumGitter(ui::GridModel& sumGrid, QWidget* parent) {
  auto* view = new ui::GridView(sumGrid, parent);
  view->setObjectName(QStringLiteral("SumGrid"));
  view->horizontalHeader()->hide();
  view->setEnabled(false);
  view->setSelectionMode(QAbstractItemView::NoSelection);
  // The height is fixed from the rows present now, so the sum grid must have its rows before this
  // call. Each row takes the default height plus 1, and 5 is added once: two rows of 20 give 2 *
  // 21 + 5 = 47.
  view->setFixedHeight(sumGrid.RowCount() * (sumGrid.DefaultRowHeight() + 1) + 5);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return view;
}

int BreddeTilAlleKolonner(const QWidget& dialog, const ui::GridView& view) {
  // A dialog that has no layout yet counts with margins of 0, so call this after the layout is
  // set. Columns of 400 and side margins of 9 give 418.
  const QMargins m = dialog.layout() != nullptr ? dialog.layout()->contentsMargins() : QMargins();
  return view.ColumnsWidth() + m.left() + m.right();
}

// ---- country link

TfTilknytLand::TfTilknytLand(std::function<const customer_data::UdlandRecType*()> kilde,
                             std::function<void()> nyRediger, QWidget* parent)
    : QDialog(parent), kilde_(std::move(kilde)) {
  setWindowTitle(QStringLiteral("Lande"));
  auto* lag = new QVBoxLayout(this);
  liste_ = new QListWidget(this);
  liste_->setObjectName(QStringLiteral("lbLande"));
  lag->addWidget(liste_);
  auto* knapper = new QHBoxLayout;
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setDefault(true);
  auto* annuller = new QPushButton(QStringLiteral("Annuller"), this);
  auto* ny = new QPushButton(QStringLiteral("Ny/rediger"), this);
  for (auto* k : {ok_, annuller, ny}) knapper->addWidget(k);
  lag->addLayout(knapper);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(annuller, &QPushButton::clicked, this, &QDialog::reject);
  ny->setObjectName(QStringLiteral("btnNew"));
  // Without a foreign-income window to open the button has nothing to do.
  ny->setEnabled(static_cast<bool>(nyRediger));
  if (!nyRediger) ny->setToolTip(QString::fromUtf8("Udenlandsk indkomst kan ikke åbnes herfra."));
  // The lambda holds its own copy of nyRediger, which lives as long as the connection. The list is
  // filled again as soon as nyRediger returns, so edits show only if they are finished by then.
  connect(ny, &QPushButton::clicked, this, [this, nyRediger] {
    if (nyRediger) nyRediger();
    Fyld();
  });
  // Reacts to clicks and not to changes of the current row, so the row that Vis sets is not taken
  // for a choice by the user.
  connect(liste_, &QListWidget::itemClicked, this, [this] {
    model_.Klik(liste_->currentRow());
    Vis();
  });
  connect(liste_, &QListWidget::itemDoubleClicked, this, [this] {
    model_.Klik(liste_->currentRow());
    // The model decides whether a row is chosen after the click, not the list's own highlight;
    // without one the dialog stays open.
    if (model_.Valgt >= 0) accept();
  });
  resize(261, 274);
  Fyld();
}

void TfTilknytLand::Fyld() {
  // The record is fetched anew at each filling and may be null. The list gets its items in the
  // order of model_.Liste(), because the row number is what Klik receives.
  model_.Fyld(kilde_ ? kilde_() : nullptr);
  liste_->clear();
  for (const LandValg& v : model_.Liste()) liste_->addItem(Q(v.tekst));
  Vis();
}

void TfTilknytLand::VaelgVaerdi(int vaerdi) {
  // A change made directly through Model() is not drawn until the next Vis; this call does both.
  model_.VaelgVaerdi(vaerdi);
  Vis();
}

void TfTilknytLand::Vis() {
  QSignalBlocker b(liste_);
  liste_->setCurrentRow(model_.Valgt);
  // With no choice (Valgt below 0) the highlight is removed too, not just the current row.
  if (model_.Valgt < 0) liste_->clearSelection();
  ok_->setEnabled(model_.OkAktiv);
}

// ---- new municipality

TfNyKomValg::TfNyKomValg(const NyKommuneValg& valg, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Vælg beskatningskommune"));
  auto* lag = new QVBoxLayout(this);
  auto* gruppe = new QGroupBox(Q(valg.overskrift), this);
  gruppe->setObjectName(QStringLiteral("gbKommuneValg"));
  auto* g = new QGridLayout(gruppe);
  g->addWidget(new QLabel(QStringLiteral("Kommunenavn"), gruppe), 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Kommunenr"), gruppe), 0, 2);
  g->addWidget(new QLabel(QStringLiteral("2006:"), gruppe), 1, 0);
  auto* gammeltNavn = new QLineEdit(Q(valg.gammeltNavn), gruppe);
  auto* gammeltNr = new QLineEdit(QString::number(valg.gammeltNr), gruppe);
  for (auto* e : {gammeltNavn, gammeltNr}) e->setEnabled(false);
  g->addWidget(gammeltNavn, 1, 1);
  g->addWidget(gammeltNr, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("2007:"), gruppe), 2, 0);
  navne_ = new QComboBox(gruppe);
  navne_->setObjectName(QStringLiteral("cbxNewKomNavn"));
  numre_ = new QComboBox(gruppe);
  numre_->setObjectName(QStringLiteral("cbxNewKomNr"));
  numre_->setEditable(true);
  // The successors come sorted by name; the number box sorts its own texts. Each item carries the
  // successor's index, which links the two boxes.
  std::vector<int> nrOrden(valg.efterfoelgere.size());
  for (std::size_t i = 0; i < nrOrden.size(); ++i) {
    navne_->addItem(Q(valg.efterfoelgere[i].navn), static_cast<int>(i));
    nrOrden[i] = static_cast<int>(i);
  }
  // The numbers are compared as text, so 99, 101 and 1000 come out as 1000, 101, 99. Equal numbers
  // keep the order of the names.
  std::stable_sort(nrOrden.begin(), nrOrden.end(), [&](int a, int b) {
    return std::to_string(valg.efterfoelgere[static_cast<std::size_t>(a)].nr) <
           std::to_string(valg.efterfoelgere[static_cast<std::size_t>(b)].nr);
  });
  for (int i : nrOrden) numre_->addItem(QString::number(valg.efterfoelgere[static_cast<std::size_t>(i)].nr), i);
  g->addWidget(navne_, 2, 1);
  g->addWidget(numre_, 2, 2);
  // Finds the item in the other box that carries the same successor index, since the positions
  // differ. With A 210 and B 101, A is at position 0 among the names but at 1 among the numbers.
  // The two connections do not loop: setting an index that is already current emits no signal. An
  // index of -1 leaves the other box alone.
  const auto foelg = [](QComboBox* fra, QComboBox* til) {
    return [fra, til](int indeks) {
      if (indeks >= 0) til->setCurrentIndex(til->findData(fra->itemData(indeks)));
    };
  };
  connect(navne_, &QComboBox::currentIndexChanged, numre_, foelg(navne_, numre_));
  connect(numre_, &QComboBox::currentIndexChanged, navne_, foelg(numre_, navne_));
  // Adding items has already made the first name current, before the boxes were connected, so
  // setting 0 alone would emit nothing. Going through -1 forces the change that moves the number
  // box to the first name's successor; otherwise it would stay on its own first text.
  navne_->setCurrentIndex(-1);
  navne_->setCurrentIndex(0);
  lag->addWidget(gruppe);
  auto* knapper = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  knapper->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuller"));
  knapper->button(QDialogButtonBox::Help)->setText(QStringLiteral("&Hjælp"));
  connect(knapper, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(knapper, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(knapper, &QDialogButtonBox::helpRequested, this, [] { platform::userInteraction().showHelp(51000); });
  lag->addWidget(knapper);
  resize(405, 189);
}

// The number box is editable, so this may be a typed text that matches none of the successors, or
// an empty one.
std::string TfNyKomValg::Valgt() const { return numre_->currentText().toStdString(); }

NyKommuneVaelger NyKommuneDialog(QWidget* parent) {
  // Each call makes a new dialog. The function keeps only the parent pointer, so the parent must
  // outlive it. Cancelling gives nullopt, which differs from an empty text confirmed with OK.
  return [parent](const NyKommuneValg& valg) -> std::optional<std::string> {
    TfNyKomValg dlg(valg, parent);
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    return dlg.Valgt();
  };
}

// Call once per dialog: a second call would add another action with the same shortcut, which Qt
// then treats as ambiguous.
void TilfoejLommeregner(QDialog& dialog) {
  auto* lommeregner = new QAction(QStringLiteral("Lommeregner"), &dialog);
  lommeregner->setObjectName(QStringLiteral("Lommeregner1"));
  lommeregner->setShortcut(QKeySequence(Qt::ALT | Qt::Key_C));
  // The shortcut works while the focus is in the dialog or one of its child widgets.
  lommeregner->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  dialog.addAction(lommeregner);
  dialog.setContextMenuPolicy(Qt::ActionsContextMenu);
  // The main window is looked up when the action is triggered, so the dialog can be set up before
  // one exists; without one nothing happens.
  QObject::connect(lommeregner, &QAction::triggered, &dialog, [] {
    if (ui::TfKWSDI* main = ui::TfKWSDI::ApplicationMainForm()) main->CalcDlg1().Execute();
  });
  // The signal finished comes after accept as well as reject, so one connection covers both ways
  // of closing.
  QObject::connect(&dialog, &QDialog::finished, &dialog, [] {
    if (ui::TfKWSDI* main = ui::TfKWSDI::ApplicationMainForm()) main->CalcDlg1().CloseCalculator();
  });
}

}  // namespace quarel::tax_forms
