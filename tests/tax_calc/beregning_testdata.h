#pragma once
// Small helpers that set up the master data of a calculation context for the tests.

#include "base/dates.h"
#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc::testdata {

inline base::DayNo Dato(int dag, int maaned, int aar = 2014) { return base::DMYToDayNo(dag, maaned, aar); }

// The accounting year 2014; both persons taxable for the whole year.
inline void HeleAaret(Beregning& b) {
  b.Stamdata.SetRegnskPerFra(Dato(1, 1));
  b.Stamdata.SetRegnskPerTil(Dato(31, 12));
  for (int p = 1; p <= 2; ++p) {
    b.Stamdata.SetSkplStart(p, Dato(1, 1));
    b.Stamdata.SetSkplSlut(p, Dato(31, 12));
  }
}

}  // namespace quarel::tax_calc::testdata
