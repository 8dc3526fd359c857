#pragma once
// The master data window as the main window reaches it: the window itself (tax_forms/windows) and what
// it reaches of the main window and the open customer's other data.

#include <QWidget>

#include "tax_forms/estate/skiftet_bo.h"
#include "tax_forms/master_data/stamdata_form.h"
#include "tax_shell/hovedvindue.h"
#include "tax_shell/tjenester.h"

namespace quarel::tax_shell {

class StamdataTjeneste : public Stamdatavindue, public tax_forms::StamdataOmgivelser {
 public:
  // bo: the program's estate context, whose current block the master data's maintenance keeps.
  StamdataTjeneste(TMainFormModel& hoved, QWidget* vindue, tax_forms::SkiftetBo& bo);

  bool Rediger(customer_data::StamdataRecType& sd, bool& aendret) override;
  void VaelgNyKommune(customer_data::StamdataRecType& sd) override;

  bool NyKunde() const override;
  bool StamdataFindes() const override;
  std::string KundeFil() const override;
  void NulstilBeregningAktuel() override;
  void SetModified(bool aendret) override;
  void NyKundeNulstil() override;
  bool IngenBegrSkplData() override;
  void SletBegrSkplData() override;
  bool IngenAktieindkomst() override;
  void SletAktieindkomst() override;
  bool IngenSoemandsindkomst() override;
  void SletSoemandsindkomst() override;
  bool HarUdlandsindkomst() override;
  void NulstilUdlandData() override;
  void SletModulMaerker() override;
  bool GenberegnHelaar(int personer) override;

 private:
  TMainFormModel& hoved_;
  QWidget* vindue_;
  tax_forms::SkiftetBo& bo_;
  bool stamdataFindes_ = false;
};

}  // namespace quarel::tax_shell
