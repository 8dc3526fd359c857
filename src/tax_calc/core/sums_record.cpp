/*
 * Zero-fills one group or the whole record; both are const because they change the viewed work
 * area, not the view.
 */
#include "tax_calc/core/sums_record.h"

#include <algorithm>

#include "base/exceptions.h"

namespace quarel::tax_calc {

void SummerRec::NulstilGruppe(int gruppe) const {
  const std::span<std::uint8_t, GruppeBytes> g = Gruppe(gruppe).Bytes();
  std::fill(g.begin(), g.end(), std::uint8_t{0});
}

void SummerRec::Nulstil() const { std::fill(omraade_.begin(), omraade_.end(), std::uint8_t{0}); }

}  // namespace quarel::tax_calc
