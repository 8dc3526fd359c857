#pragma once
// "Ejendomsoplysninger" on the grid-screen window, with "&Opret ejendom" and
// "&Slet ejendom..." beside the page buttons.

#include "business/screens/ejendom_skaerm.h"
#include "business/windows/virk_gitter_vindue.h"

namespace quarel::business {

class TfEjendomVindue : public TfVirkGitterVindue {
  Q_OBJECT

 public:
  TfEjendomVindue(std::unique_ptr<screens::EjendomSkaerm> model, ui::TfKWSDI* main);

  screens::EjendomSkaerm& Ejendom() { return static_cast<screens::EjendomSkaerm&>(Skaerm()); }
  QPushButton& OpretKnap() { return *opret_; }

 protected:
  void Opdateret() override;

 private:
  QPushButton* opret_ = nullptr;
  QPushButton* slet_ = nullptr;
};

}  // namespace quarel::business
