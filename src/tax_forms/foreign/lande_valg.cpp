/*
 * Fills two parallel vectors from the positions of the country table, so that a list index leads
 * to the country's number.
 */
#include "tax_forms/foreign/lande_valg.h"

#include "tax_calc/foreign/country_table.h"

namespace quarel::tax_forms {

namespace {
constexpr int kLandePositioner = 61;
}

LandeValg::LandeValg() {
  for (int position = 1; position <= kLandePositioner; ++position) {
    std::uint8_t nr = 0;
    std::string navn;
    tax_calc::LandNavn(position, nr, navn);
    navne_.push_back(navn);
    numre_.push_back(nr);
  }
}

std::uint8_t LandeValg::Ok() {
  // An index outside the list leaves the earlier choice standing.
  if (Valgt >= 0 && Valgt < static_cast<int>(numre_.size())) valgtLand_ = numre_[static_cast<std::size_t>(Valgt)];
  return valgtLand_;
}

}  // namespace quarel::tax_forms
