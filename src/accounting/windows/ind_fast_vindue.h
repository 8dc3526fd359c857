#pragma once
// The fixed-row windows of the accounting module on the screen (the comparison figures): a subwindow of the
// main window's area, 730 x 480, showing a fixed-row model (accounting/forms/fast_raekke.h) in the one
// grid component, with the calculator and "Hvad er det?" in its pop-up menu.

#include <memory>

#include "accounting/forms/fast_raekke.h"
#include "accounting/forms/hjaelp_numre.h"
#include "accounting/windows/pr_main_form.h"
#include "ui/qt/sdi_main.h"

class QMenu;

namespace quarel::ui {
class GridView;
}

namespace quarel::accounting::windows {

class TfIndFast : public ui::TfKWSDICh, public forms::SkaermVindue {
  Q_OBJECT

 public:
  TfIndFast(TMainForm& main, const QString& navn, const forms::FastRaekkeTabel& tabel);
  ~TfIndFast() override;

  forms::FastRaekkeModel& Model() { return *model_; }
  forms::PRSkaermType SkaermType() const override { return tabel_.type; }

 protected:
  bool eventFilter(QObject* objekt, QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  TMainForm& main_;
  const forms::FastRaekkeTabel& tabel_;
  std::unique_ptr<forms::FastRaekkeModel> model_;
  ui::GridView* view_;
  QMenu* popup_;
  QAction* hvadErDet_;
  int hjaelpNummer_ = -1;
};

}  // namespace quarel::accounting::windows
