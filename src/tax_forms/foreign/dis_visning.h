#pragma once
// The DIS seafarer-income view (TfUnderUdland4): component 3's three amounts, read-only. OK writes the
// unchanged amounts back and always passes; the overview reads nothing back.

#include "tax_forms/foreign/udland_underform.h"

namespace quarel::tax_forms {

class DisVisning : public UdlandUnderform {
 public:
  DisVisning(tax_calc::Beregning& b, customer_data::TSUdlandObj& kunde, int layout,
             const customer_data::UdlandRecType& rec);
  UdlandKolonner Kolonner(bool storSkaerm) const override;
  std::string HelaarsOverskrift(int person) const override { return " P" + std::to_string(person) + ": Helår"; }

 protected:
  void TilfoejRaekker() override;
  void BeregnAfledte() override {}
  bool Kontroller() override;
  std::string NulstilSpoergsmaal() const override { return {}; }
};

}  // namespace quarel::tax_forms
