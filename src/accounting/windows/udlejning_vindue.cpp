/*
 * Builds and runs the modal dialog in which the letting of one property is edited, over an
 * UdlejningModel made from its index. The views edit the model's sub-models, the event filter
 * turns focus changes into Betraed and Forlad calls, and the model calls back through Vist to
 * refresh the radio buttons. The dialog closes the model once, in done() or else in the
 * destructor, with lukket_ as the guard. KoerEjendomUdlejning checks the index before it runs the
 * dialog.
 */
#include "accounting/windows/udlejning_vindue.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "accounting/calc/shared.h"
#include "accounting/property_items.h"
#include "accounting/shell/pr_settings.h"
#include "accounting/windows/balance_undervinduer.h"
#include "accounting/windows/ind_fast_vindue.h"
#include "accounting/windows/ind_liste_vindue.h"
#include "ui/qt/grid_view.h"
#include "ui/qt/kw_buttons.h"
#include "ui/qt/qt_text.h"

namespace quarel::accounting::windows {

using ui::Q;

TfEjdUdl::TfEjdUdl(TMainForm& main, int indeks, QWidget* ejer)
    : PRModalVindue(main, QStringLiteral("fEjdUdl"), ejer), popup_(new QMenu(this)) {
  model_ = std::make_unique<forms::UdlejningModel>(main.Model(), indeks);
  model_->AutoEnter = PRModulFlag().AutoEnter;

  auto* lag = new QVBoxLayout(Indhold());
  lag->setContentsMargins(0, 0, 0, 0);
  auto* linjer = new QHBoxLayout;
  ListeIndhold* sider[2] = {};
  const IndholdValg valg[2] = {
      {false, true, "InputTable1", {"InsBtn1", "DelBtn1", "DelAllBtn1"}, {"&Indsæt linie", "&Slet linie", "Slet &Alt"}},
      {false, true, "InputTable2", {"InsBtn2", "DelBtn2", "DelAllBtn2"}, {"I&ndsæt linie", "S&let linie", "Slet Al&t"}},
  };
  forms::ListeFormModel* modeller[2] = {&model_->Indtaegt(), &model_->Udgift()};
  for (int i = 0; i < 2; ++i) {
    sider[i] = new ListeIndhold(main, *modeller[i], Indhold(), valg[i]);
    sider[i]->setObjectName(i == 0 ? QStringLiteral("Panel2") : QStringLiteral("Panel4"));
    // Each line table takes half the width.
    linjer->addWidget(sider[i], 1);
  }
  indtaegt_ = sider[0];
  udgift_ = sider[1];
  lag->addLayout(linjer, 1);

  auto* fradragBoks = new QGroupBox(Q("BundFradrag"), Indhold());
  auto* fradragLag = new QHBoxLayout(fradragBoks);
  fradrag_ = new FastRaekkePanel(main, model_->Fradrag(), fradragBoks);
  fradrag_->InputView().setObjectName(QStringLiteral("UdlejTable"));
  fradrag_->InputView().setToolTip(QString());
  fradrag_->InputView().setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  fradrag_->InputView().setFixedHeight(HeleHoejden(fradrag_->InputView()));
  fradragLag->addWidget(fradrag_, 3);
  metode_ = new QWidget(fradragBoks);
  metode_->setObjectName(QStringLiteral("Panel6"));
  auto* metodeLag = new QVBoxLayout(metode_);
  metodeLag->addWidget(new QLabel(Q("Valg af beskatningsmetode"), metode_));
  bundfradrag_ = new QRadioButton(Q("Bundfradrag"), metode_);
  bundfradrag_->setObjectName(QStringLiteral("RBtnBundFradrag"));
  udgifter_ = new QRadioButton(Q("Faktiske udgifter"), metode_);
  udgifter_->setObjectName(QStringLiteral("RBtnUdgifter"));
  metodeLag->addWidget(bundfradrag_);
  metodeLag->addWidget(udgifter_);
  metodeLag->addStretch(1);
  fradragLag->addWidget(metode_, 2);
  lag->addWidget(fradragBoks);
  // clicked does not follow setChecked, as toggled would, so the updates in VisMetode do not write
  // the method back to the model.
  for (QRadioButton* knap : {bundfradrag_, udgifter_})
    connect(knap, &QRadioButton::clicked, this, [this] { model_->SaetMetode(bundfradrag_->isChecked()); });

  auto* resultatBoks = new QGroupBox(Q("Resultat"), Indhold());
  auto* resultatLag = new QVBoxLayout(resultatBoks);
  resultat_ = new ui::GridView(model_->Resultat(), resultatBoks);
  resultat_->setObjectName(QStringLiteral("SumTable"));
  resultat_->horizontalHeader()->hide();
  resultat_->SetStretchColumn(0);
  resultat_->setFocusPolicy(Qt::NoFocus);
  // The result is only shown: no cell of its is marked.
  resultat_->setSelectionMode(QAbstractItemView::NoSelection);
  resultat_->clearSelection();
  resultat_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  PasOverskrifter(*resultat_);
  // The height of a horizontal scroll bar is added so that the bar, when shown, does not cover the
  // result row.
  resultat_->setFixedHeight(HeleHoejden(*resultat_) + resultat_->horizontalScrollBar()->sizeHint().height());
  resultatLag->addWidget(resultat_);
  lag->addWidget(resultatBoks);

  for (int t : {1, 2, 3}) {
    View(t).installEventFilter(this);
    // Tab past the last open cell goes on to the next table, from the deductions to the method.
    View(t).Grid().OnEndReached = [this, t] {
      // Tab runs through tables 1, 2 and 3 and then to the chosen radio button; while the method
      // is disabled, table 3 goes straight to OK.
      if (t < 3) View(t + 1).setFocus(Qt::TabFocusReason);
      else if (metode_->isEnabled())
        (bundfradrag_->isChecked() ? bundfradrag_ : udgifter_)->setFocus(Qt::TabFocusReason);
      else bnxOK()->setFocus(Qt::TabFocusReason);
      return true;
    };
  }
  model_->Vist = [this] { VisMetode(); };
  VisMetode();
  ByggPopup(main, *this, *popup_, hjaelpNummer_, lommeregner_, separator_, hvadErDet_);
  // The line tables keep their own Alt+C; here the calculator is never offered.
  removeAction(lommeregner_);

  Opsaet(model_->Titel(), model_->HjaelpEmne());
  indtaegt_->Fokus();
}

// The callbacks are cut first, so that closing the model or deleting a view cannot reach a dialog
// that is half gone. A dialog destroyed without done() closes its model as not accepted. The views
// are deleted by hand because Qt would delete child widgets only in the base destructor, after
// model_ has been destroyed.
TfEjdUdl::~TfEjdUdl() {
  Afmeld();
  model_->Vist = nullptr;
  for (int t : {1, 2, 3}) {
    View(t).removeEventFilter(this);
    View(t).Grid().OnEndReached = nullptr;
  }
  if (!lukket_) model_->Luk(false);
  // The views go before the models they show.
  delete indtaegt_;
  delete udgift_;
  delete fradrag_;
  delete resultat_;
}

ui::GridView& TfEjdUdl::View(int tabel) {
  if (tabel == forms::UdlejningModel::UdgiftTabel) return udgift_->InputView();
  if (tabel == forms::UdlejningModel::FradragTabel) return fradrag_->InputView();
  return indtaegt_->InputView();
}

// Gives 0 for an object that is none of the three grids, such as a cell editor or the result
// table; eventFilter relies on this to skip them.
int TfEjdUdl::TabelAf(QObject* objekt) const {
  for (int t : {1, 2, 3})
    if (objekt == &const_cast<TfEjdUdl*>(this)->View(t)) return t;
  return 0;
}

// The two buttons exclude each other, and Qt ignores unchecking the one that is checked. Going
// from Bundfradrag to Faktiske udgifter, bund is false: the first setChecked(false) has no effect,
// then udgifter_ is checked, which unchecks bundfradrag_.
void TfEjdUdl::VisMetode() {
  metode_->setEnabled(model_->MetodeAktiv());
  const bool bund = model_->MedBundfradrag();
  if (bundfradrag_->isChecked() != bund) bundfradrag_->setChecked(bund);
  if (udgifter_->isChecked() == bund) udgifter_->setChecked(!bund);
}

bool TfEjdUdl::eventFilter(QObject* objekt, QEvent* event) {
  const int tabel = TabelAf(objekt);
  if (tabel != 0 && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
    // A message box or a menu taking the focus for a while is no change of table, nor is the cell's editor.
    const Qt::FocusReason grund = static_cast<QFocusEvent*>(event)->reason();
    QWidget* ny = QApplication::focusWidget();
    // True when the focus now sits on a child of the same grid, as when a cell's editor opens: the
    // table then counts as still entered.
    const bool egen = ny != nullptr && ny != &View(tabel) && View(tabel).isAncestorOf(ny);
    if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason && !egen) {
      // With an editor open in table 1, a click in table 2 sends the grid of table 1 no FocusOut,
      // so fokusTabel_ is still 1 and Forlad(1) comes here before Betraed(2). Without an editor,
      // FocusOut has already called Forlad(1) and set 0, and only Betraed(2) follows.
      if (event->type() == QEvent::FocusIn && fokusTabel_ != tabel) {
        // Leaving a line table through another table's click keeps its edit first.
        if (fokusTabel_ == forms::UdlejningModel::IndtaegtTabel || fokusTabel_ == forms::UdlejningModel::UdgiftTabel)
          model_->Forlad(fokusTabel_);
        fokusTabel_ = tabel;
        model_->Betraed(tabel);
      } else if (event->type() == QEvent::FocusOut) {
        fokusTabel_ = 0;
        model_->Forlad(tabel);
      }
    }
  }
  return ui::TfKWDlg::eventFilter(objekt, event);
}

void TfEjdUdl::contextMenuEvent(QContextMenuEvent* event) {
  // A button gives its tag, the result table its own (none), and the method's radio buttons count like a table;
  // a panel gives none.
  QWidget* under = childAt(mapFromGlobal(event->globalPos()));
  const auto tabel = [this](QWidget* w) { return w == resultat_; };
  const forms::PopupIndhold p = forms::PopupOverKontrol(HjaelpTagUnder(under, this, tabel, -1));
  // With nothing to offer no menu opens.
  if (p.hvadErDet) VisPopup(*popup_, *lommeregner_, *separator_, *hvadErDet_, p, hjaelpNummer_, event->globalPos());
}

void TfEjdUdl::keyPressEvent(QKeyEvent* event) {
  const int k = event->key();
  if (k == Qt::Key_Escape || k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Tab || k == Qt::Key_Backtab) {
    ui::TfKWDlg::keyPressEvent(event);
    return;
  }
  // A key typed outside the tables goes to the table entered last.
  ui::GridView& view = View(model_->Aktuel());
  view.setFocus();
  QApplication::sendEvent(&view, event);
}

void TfEjdUdl::showEvent(QShowEvent* event) {
  PRModalVindue::showEvent(event);
  View(model_->Aktuel()).setFocus();
}

// lukket_ is set before the model closes, so a second done() or the destructor does not close it
// again. The filters go first: focus that moves while the dialog closes must not call Forlad or
// Betraed on a closed model. Only Accepted closes the model with true.
void TfEjdUdl::done(int r) {
  if (!lukket_) {
    lukket_ = true;
    for (int t : {1, 2, 3}) View(t).removeEventFilter(this);
    model_->Luk(r == QDialog::Accepted);
    Afmeld();
  }
  PRModalVindue::done(r);
}

void KoerEjendomUdlejning(TMainForm& main, int indeks) {
  // Only a property of the list has a letting to edit.
  if (indeks < 1 || ItemAt<TEjendomObj>(main.Model().Kunde().EjendomsListe.get(), indeks) == nullptr) return;
  // activeWindow() is null when no window of the program is active; the main window is then the
  // owner.
  QWidget* ejer = QApplication::activeWindow();
  TfEjdUdl dlg(main, indeks, ejer != nullptr ? ejer : &main);
  dlg.exec();
}

}  // namespace quarel::accounting::windows
