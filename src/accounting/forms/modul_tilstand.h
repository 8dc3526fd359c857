#pragma once
// The program-wide state of the input windows: the screen type activated last and the sort memory that
// the key providers read.

#include <cstdint>

#include "accounting/forms/skaerm_tabeller.h"

namespace quarel::accounting::forms {

struct PRModulTilstand {
  PRSkaermType AktivSkaermType = 0;  // the window activated last
  PRSkaermType SortSkaermType = 0;   // screen type of the last sort
  std::uint8_t SortKolonne = 0;      // column of the last sort
  std::uint8_t SortVPapirIndex = 0;  // the security whose trades were sorted last
};

// The one state of the program (main thread only).
PRModulTilstand& ModulTilstand();

}  // namespace quarel::accounting::forms
