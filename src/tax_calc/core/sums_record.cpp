#include "tax_calc/core/sums_record.h"

#include <algorithm>

#include "base/exceptions.h"

namespace quarel::tax_calc {

customer_data::BeloebBlok SummerRec::Gruppe(int gruppe) const {
  if (gruppe < 0 || gruppe >= AntalGrupper) base::RaiseRunError(201);
  return customer_data::BlokIOmraade(omraade_, static_cast<std::size_t>(gruppe));
}

void SummerRec::NulstilGruppe(int gruppe) const {
  const std::span<std::uint8_t, GruppeBytes> g = Gruppe(gruppe).Bytes();
  std::fill(g.begin(), g.end(), std::uint8_t{0});
}

void SummerRec::Nulstil() const { std::fill(omraade_.begin(), omraade_.end(), std::uint8_t{0}); }

}  // namespace quarel::tax_calc
