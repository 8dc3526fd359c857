/*
 * Trims blanks first, so that a separator standing before them is found and dropped.
 */
#include "tax_calc/core/sti.h"

#include "base/texts.h"

namespace quarel::tax_calc {

std::string TrimSti(std::string_view sti) {
  std::string s = base::TrimBlanks(sti);
  if (!s.empty() && (s.back() == '\\' || s.back() == '/')) s.pop_back();
  return s;
}

}  // namespace quarel::tax_calc
