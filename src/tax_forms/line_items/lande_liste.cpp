/*
 * Builds the list once, on the first call, and hands out that instance.
 */
#include "tax_forms/line_items/lande_liste.h"

namespace quarel::tax_forms {

const std::vector<std::string>& LandeListe() {
  static const std::vector<std::string> lande{
#include "tax_forms/line_items/lande_liste.inc"
  };
  return lande;
}

}  // namespace quarel::tax_forms
