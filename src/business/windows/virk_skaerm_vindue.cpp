/*
 * Ties a screen model to its MDI window for the window's lifetime and decides when the model's
 * leave check runs. The area's activation signal reaches Aktiveret, which notes arrival in aktiv_
 * and sends a departure to Forlad; closing comes through FormCloseQuery instead. Both share
 * kontrollerer_, so one check cannot start inside another, and both end in TagTilbage on a
 * refusal.
 */
#include "business/windows/virk_skaerm_vindue.h"

#include <QMdiArea>

namespace quarel::business {

TVirkSkaermVindue::TVirkSkaermVindue(const QString& name, shell::VirkHoved& hoved, shell::VirkSkaerm& skaerm,
                                     ui::TfKWSDI* main)
    : TfKWSDICh(name, main), hoved_(hoved), skaerm_(skaerm) {
  hoved_.TilmeldSkaerm(skaerm_);
  skaerm_.TagFokus = [this] { TagTilbage(); };
  if (QMdiArea* area = MainForm() != nullptr ? MainForm()->Area() : nullptr)
    connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) { Aktiveret(w); });
}

TVirkSkaermVindue::~TVirkSkaermVindue() {
  // The callback holds this window's address, so it is taken out before the window goes.
  skaerm_.TagFokus = nullptr;
  hoved_.AfmeldSkaerm(skaerm_);
}

void TVirkSkaermVindue::Aktiveret(QMdiSubWindow* vindue) {
  if (vindue == this) {
    aktiv_ = true;
    hoved_.SaetAktuelSkaerm(skaerm_);
    return;
  }
  // No window active: the program itself lost the keyboard (a dialog, another
  // program); the screen is not left by that.
  if (vindue == nullptr || !aktiv_) return;
  aktiv_ = false;
  Forlad();
}

void TVirkSkaermVindue::Forlad() {
  if (kontrollerer_ || !skaerm_.Forlad()) return;
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Tested again here, since a second call may have been queued, or a close begun, before
        // this one ran.
        if (kontrollerer_) return;
        kontrollerer_ = true;
        const bool ok = skaerm_.ForladKontrol();
        kontrollerer_ = false;
        if (!ok) TagTilbage();
      },
      Qt::QueuedConnection);
}

void TVirkSkaermVindue::TagTilbage() {
  if (QMdiArea* area = mdiArea()) area->setActiveSubWindow(this);
  QWidget* kontrol = fokus_ != nullptr ? fokus_ : widget();
  if (kontrol != nullptr) kontrol->setFocus(Qt::OtherFocusReason);
}

bool TVirkSkaermVindue::FormCloseQuery() {
  if (kontrollerer_) return false;
  if (!skaerm_.Forlad()) return true;
  kontrollerer_ = true;
  const bool ok = skaerm_.ForladKontrol();
  kontrollerer_ = false;
  if (!ok) TagTilbage();
  return ok;
}

}  // namespace quarel::business
