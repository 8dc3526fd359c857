#include "tax_printouts/udskrifts_formater.h"

namespace quarel::tax_printouts {

UdskriftsFormater UdskriftsFormater::ForSprog(std::uint8_t sprog) {
  UdskriftsFormater f;
  if (sprog == 1) {
    f.Tal = {',', '.'};
    f.DatoSeparator = '/';
  }
  return f;
}

std::string UdskriftsFormater::DatoTekst(base::DayNo dato) const {
  // Day 0 is no date at all, never 1 January 1900.
  if (dato == 0) return {};
  return base::DayNoToStr(dato, std::string(1, DatoSeparator), true);
}

}  // namespace quarel::tax_printouts
