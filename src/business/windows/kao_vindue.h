#pragma once
// "KAO oplysninger" on the grid-screen window, with "&Specifikation..." and
// "S&let Specifikation..." below the grid.

#include "business/screens/kao_skaerm.h"
#include "business/windows/virk_gitter_vindue.h"

namespace quarel::business {

class TfKaoVindue : public TfVirkGitterVindue {
  Q_OBJECT

 public:
  TfKaoVindue(std::unique_ptr<screens::KaoSkaerm> model, ui::TfKWSDI* main);

  screens::KaoSkaerm& Kao() { return static_cast<screens::KaoSkaerm&>(Skaerm()); }
  QPushButton& SletSpecKnap() { return *sletSpec_; }

 private:
  void OpdaterKnapper();

  QPushButton* spec_ = nullptr;
  QPushButton* sletSpec_ = nullptr;
};

}  // namespace quarel::business
