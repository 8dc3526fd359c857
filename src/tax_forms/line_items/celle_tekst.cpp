/*
 * Turns the text of an amount cell into a number and back; bad input becomes 0 and is not
 * reported.
 */
#include "tax_forms/line_items/celle_tekst.h"

#include <algorithm>
#include <cstdlib>

#include "base/numbers.h"

namespace quarel::tax_forms {

double HeltalEllerNul(const std::string& tekst) {
  std::string t = tekst;
  t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
  if (t.empty()) return 0;
  char* slut = nullptr;
  const long long v = std::strtoll(t.c_str(), &slut, 10);
  // Text left over after the digits makes the whole cell 0: "1 200" gives 1200, "12,5" gives 0.
  return *slut == '\0' ? static_cast<double>(v) : 0;
}

std::string HeltalTekst(double v) { return base::FormatReal(0, 0, false, v); }

std::string UdenTusindtalsPunktum(const std::string& tekst) {
  std::string t = tekst;
  t.erase(std::remove(t.begin(), t.end(), '.'), t.end());
  return t.empty() ? "0" : t;
}

}  // namespace quarel::tax_forms
