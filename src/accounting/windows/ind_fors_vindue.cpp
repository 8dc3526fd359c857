/*
 * Runs one person's fixed-row model inside a modal dialog until it is closed. The constructor
 * makes the model first, since the panel works on a reference to it, and the destructor deletes
 * the panel first for the same reason. Closing goes through done, which stores what is typed
 * before it closes the model.
 */
#include "accounting/windows/ind_fors_vindue.h"

#include <QVBoxLayout>

#include "accounting/forms/skatte_konti.h"
#include "accounting/shell/pr_settings.h"
#include "accounting/windows/ind_fast_vindue.h"
#include "accounting/windows/ind_lon_undervinduer.h"
#include "accounting/windows/pr_main_form.h"
#include "ui/qt/grid_view.h"
#include "ui/qt/kw_buttons.h"
#include "ui/qt/qt_text.h"

namespace quarel::accounting::windows {

using ui::Q;

TfIndFors::TfIndFors(TMainForm& main, int person) : ui::TfKWDlg(QStringLiteral("fIndFors"), &main) {
  model_ = std::make_unique<forms::FastRaekkeModel>(main.Model(), forms::ForskudtIndkTabel(), person);
  model_->AutoEnter = PRModulFlag().AutoEnter;
  auto* lag = new QVBoxLayout(Indhold());
  lag->setContentsMargins(0, 0, 0, 0);
  panel_ = new FastRaekkePanel(main, *model_, Indhold());
  lag->addWidget(panel_);
  setWindowTitle(Q(model_->Titel()));
  bnxHelp()->Emne = forms::GetFormHelpContext(forms::skaerm::IndFors);
  // Enter belongs to the grid, not to OK.
  bnxOK()->setDefault(false);
  bnxOK()->setAutoDefault(false);
  SetResizable(true);
  resize(730, 480);
  if (PRModulFlag().AlwaysMax) setWindowState(windowState() | Qt::WindowMaximized);
  panel_->Fokus();
}

TfIndFors::~TfIndFors() {
  // The panel's views go before the model they show.
  delete panel_;
}

void TfIndFors::done(int r) {
  if (model_) {
    panel_->GemBilagNote();
    // Only OK hands true to the model; Annuller, Escape and the title bar's cross hand false.
    model_->Luk(r == QDialog::Accepted);
  }
  ui::TfKWDlg::done(r);
}

void KoerBagudforskudtAar(TMainForm& main, int person) {
  // A person below 1 counts as person 1.
  TfIndFors dlg(main, person < 1 ? 1 : person);
  dlg.exec();
}

}  // namespace quarel::accounting::windows
