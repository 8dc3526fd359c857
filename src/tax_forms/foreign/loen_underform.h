#pragma once
// The § 33 A wage-income form (TfUnderUdland2) without widgets: components 1 and 2 of the
// foreign-income record (2 with half relief), 38 rows, the labour-market contribution and the wage
// after it, the estate question and the § 33 A checks on OK.

#include "tax_forms/foreign/udland_underform.h"

namespace quarel::tax_forms {

class LoenUnderform : public UdlandUnderform {
 public:
  // mode 21 § 33 A, 22 half relief; komponent 1 or 2.
  LoenUnderform(tax_calc::Beregning& b, customer_data::TSUdlandObj& kunde, int mode, int layout,
                const customer_data::UdlandRecType& rec, int komponent, int halvLempelse);

  // The "Land:" edit.
  std::string Land;
  // The caption of the half-relief mode.
  void SaetTitel();

 protected:
  void TilfoejRaekker() override;
  void VisGitter() override;
  void GemGitter() override;
  void BeregnAfledte() override;
  bool FoerKontrol() override;
  bool Kontroller() override;
  std::string NulstilSpoergsmaal() const override;
  void NulstilForm(int person) override;

 private:
  int halvLempelse_ = 0;
};

}  // namespace quarel::tax_forms
