#pragma once
// The number and date formats of a printout's language. A printout carries its own, so nothing changes
// the formats of the windows and logs, which stay Danish.

#include <cstdint>
#include <string>

#include "base/dates.h"
#include "base/numbers.h"

namespace quarel::tax_printouts {

struct UdskriftsFormater {
  base::NumberSeparators Tal;  // Danish: "." thousands, "," decimals
  char DatoSeparator = '-';

  // 0 Danish ("1.234,50", "31-12-2014"), 1 English ("1,234.50", "31/12/2014"); another language Danish.
  static UdskriftsFormater ForSprog(std::uint8_t sprog);
  // "dd" sep "MM" sep "yyyy"; asterisks for an empty date.
  std::string DatoTekst(base::DayNo dato) const;
};

}  // namespace quarel::tax_printouts
