#include "tax_forms/input/layout_vaerdi.h"

#include "customer_data/felt_katalog.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/tables/calc_type.h"

namespace quarel::tax_forms {

std::uint8_t BeregnLayout(const tax_calc::Beregning& b) {
  const bool omregnet1 = customer_data::ErHelaarsOmregning(1, b.Stamdata);
  const bool omregnet2 = customer_data::ErHelaarsOmregning(2, b.Stamdata);
  std::uint8_t layout = 0;
  switch (b.Stamdata.CivilSt()) {
    case 1:
    case 3: layout = omregnet1 ? (omregnet2 ? 3 : 5) : (omregnet2 ? 4 : 2); break;
    case 2: layout = omregnet1 ? 1 : 0; break;
    default: break;
  }
  if (tax_calc::HentBeregningstype(b) == tax_calc::Slutskat) layout += 8;
  return layout;
}

}  // namespace quarel::tax_forms
