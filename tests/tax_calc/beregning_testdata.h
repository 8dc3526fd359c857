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

// What a calculation leaves for the tax card of both persons: a card of ten rates from 1 January, of six from a
// later date, and the whole-year incomes the card's part of the year before it is prorated from.
inline void SkattekortResultat(Beregning& c) {
  for (int p = 1; p <= 2; ++p) {
    ResultatPerson& r = c.R3[p];
    r.BSkatAntalRater = c.SkatRec.Dato("0366", p) == Dato(1, 1) ? 10 : 6;
    r.BSkatRate = 1'000;
    r.AarsFradr = 40'000;
    r.TraekPct = 38;
    r.FriKort = 0;
    c.PersonGrundlag.HelaarsIndkomst360[p] = 300'000;
    c.PersonGrundlag.HelaarsIndkomstOevrig[p] = 20'000;
    c.PersonGrundlag.HelaarsIndkomst353[p] = 50'000;
  }
}

}  // namespace quarel::tax_calc::testdata
