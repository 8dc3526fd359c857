#pragma once
// The back-shifted income year of a person on the screen ("Bagudforskudt indkomstår"): a modal dialog with
// OK, Annuller and help around the fixed-row panel of its four-column model; Annuller asks whether changes
// shall stay. KoerBagudforskudtAar (accounting/windows/ind_lon_undervinduer.h) runs it.

#include <memory>

#include "accounting/forms/fast_raekke.h"
#include "accounting/forms/hjaelp_numre.h"
#include "ui/qt/kw_dialogs.h"

namespace quarel::accounting::windows {

class TMainForm;
class FastRaekkePanel;

class TfIndFors : public ui::TfKWDlg, public forms::SkaermVindue {
  Q_OBJECT

 public:
  TfIndFors(TMainForm& main, int person);
  ~TfIndFors() override;

  forms::FastRaekkeModel& Model() { return *model_; }
  FastRaekkePanel& Panel() { return *panel_; }
  forms::PRSkaermType SkaermType() const override { return forms::skaerm::IndFors; }

  void done(int r) override;

 private:
  std::unique_ptr<forms::FastRaekkeModel> model_;
  FastRaekkePanel* panel_;
};

}  // namespace quarel::accounting::windows
