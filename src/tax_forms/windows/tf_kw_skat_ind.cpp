#include "tax_forms/windows/tf_kw_skat_ind.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>

#include "ui/qt/calculator.h"

namespace quarel::tax_forms {

TfKwSkatInd::TfKwSkatInd(const QString& navn, std::unique_ptr<SkatIndVindue> model, ui::TfKWSDI* main)
    : ui::TfKWSDICh(navn, main), model_(std::move(model)), popup_(new QMenu(this)) {
  QAction* lommeregner = popup_->addAction(QStringLiteral("&Lommeregner"));
  lommeregner->setShortcut(QKeySequence(Qt::ALT | Qt::Key_C));
  lommeregner->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(lommeregner);
  connect(lommeregner, &QAction::triggered, this, [this] {
    if (MainForm() != nullptr) MainForm()->CalcDlg1().Execute();
  });
  if (MainForm() != nullptr)
    connect(MainForm()->Area(), &QMdiArea::subWindowActivated, this, &TfKwSkatInd::OmraadeAktiveret);
  connect(qApp, &QApplication::focusChanged, this, &TfKwSkatInd::FokusSkiftet);
}

TfKwSkatInd::~TfKwSkatInd() {
  // The area and the application report activations and focus changes while the subwindow's own
  // destructor runs, when this part of it is gone already.
  if (QMdiArea* omraade = mdiArea()) disconnect(omraade, nullptr, this, nullptr);
  disconnect(qApp, nullptr, this, nullptr);
}

bool TfKwSkatInd::ErAktivt() const {
  return MainForm() != nullptr && MainForm()->Area()->activeSubWindow() == this;
}

void TfKwSkatInd::OmraadeAktiveret(QMdiSubWindow* vindue) {
  if (vindue == this) {
    if (!aktiv_) {
      aktiv_ = true;
      Aktiveret();
    }
    return;
  }
  // No active subwindow: the program lost the focus to a dialog, a message box, the calculator or another
  // program, which is not leaving.
  if (vindue == nullptr || !aktiv_) return;
  Forlad();
}

void TfKwSkatInd::FokusSkiftet(QWidget* foer, QWidget* nu) {
  if (!aktiv_ || foer == nullptr || nu == nullptr || !isAncestorOf(foer) || MainForm() == nullptr) return;
  if (nu->window() != MainForm() || MainForm()->Area()->isAncestorOf(nu)) return;
  // The menu bar taken from the keyboard is no leaving, as a menu opened by the mouse is not: the command
  // chosen there leaves the window, or the menu closes and the user is back.
  if (qobject_cast<QMenuBar*>(nu) != nullptr) return;
  Forlad();
}

void TfKwSkatInd::Forlad() {
  aktiv_ = false;
  if (model_->UnderspecAaben) return;
  SynkAktivCelle();
  if (model_->FormDeactivate())
    QMetaObject::invokeMethod(this, [this] { KontrollerEfterForlad(); }, Qt::QueuedConnection);
}

void TfKwSkatInd::KontrollerEfterForlad() {
  if (model_->KontrollerEfterForlad()) return;
  if (MainForm() != nullptr) MainForm()->Area()->setActiveSubWindow(this);
  // The user is held here. Left for the main window's own controls, the window stayed the area's active
  // one, and the area reports no activation: it counts as active again itself, so that its next leaving,
  // whichever way, runs the checks once more.
  aktiv_ = ErAktivt();
  // The check's box has closed: the keyboard comes back to this window, not to where the user went.
  if (MainForm() != nullptr) MainForm()->activateWindow();
  VisMarkoer();
}

void TfKwSkatInd::AnmodUnderspec() {
  QMetaObject::invokeMethod(this, [this] { model_->Underspecifikation(); }, Qt::QueuedConnection);
}

bool TfKwSkatInd::Hjaelp(int kommando) {
  SynkAktivCelle();
  return model_->Hjaelp(kommando);
}

bool TfKwSkatInd::FormCloseQuery() {
  SynkAktivCelle();
  const bool aktivt = ErAktivt();
  if (model_->FormCloseQuery(aktivt)) return true;
  if (aktivt) VisMarkoer();
  return false;
}

void TfKwSkatInd::contextMenuEvent(QContextMenuEvent* event) { popup_->exec(event->globalPos()); }

}  // namespace quarel::tax_forms
