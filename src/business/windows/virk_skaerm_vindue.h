#pragma once
// The window of a business screen: a child of the main window's area showing a
// screen model (shell::VirkSkaerm). Activating it makes it the current screen;
// leaving it for another of the area's windows stores its values and, when they
// changed, runs its leave check as a queued call, after the activation has
// ended: a refused leave brings the window back with the keyboard on its
// grid. A dialog or a message box over the program leaves nothing. Closing
// runs the same check first and stays open on a refusal.

#include "business/shell/virk_hoved.h"
#include "ui/qt/sdi_main.h"

namespace quarel::business {

class TVirkSkaermVindue : public ui::TfKWSDICh {
  Q_OBJECT

 public:
  TVirkSkaermVindue(const QString& name, shell::VirkHoved& hoved, shell::VirkSkaerm& skaerm,
                    ui::TfKWSDI* main = nullptr);
  ~TVirkSkaermVindue() override;

  shell::VirkSkaerm& Skaerm() { return skaerm_; }
  // The control that takes the keyboard back (the grid); the window's own
  // widget when none is given.
  void SaetFokusKontrol(QWidget* kontrol) { fokus_ = kontrol; }
  // The window active again, the keyboard on its control.
  void TagTilbage();

  bool FormCloseQuery() override;

 private:
  void Aktiveret(QMdiSubWindow* vindue);
  void Forlad();

  shell::VirkHoved& hoved_;
  shell::VirkSkaerm& skaerm_;
  QWidget* fokus_ = nullptr;
  bool aktiv_ = false;
  bool kontrollerer_ = false;
};

}  // namespace quarel::business
