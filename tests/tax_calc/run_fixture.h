#pragma once
// Inputs of the income-tax run for the tests: persons of the base record, their rates and the couple's
// parameters, as the person base record and the parameter step leave them.

#include <cstdint>

#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc::test {

inline constexpr std::uint16_t Aar2014 = 2014;
inline constexpr double Sundhedsbidrag2014 = 0.05;

// A whole-year person present in the calculation with the allowance, aged 40, whose whole-year and
// part-year figures are the same.
inline void SaetPerson(Beregning& b, int p, double personlig, double kapital, double fradrag) {
  PersonGrundlagRec& g = b.PersonGrundlag;
  g.PersonMedIBeregning[p] = 1;
  g.PersonfradragFlag[p] = 1;
  g.AlderUltimoPeriode[p] = 40;
  g.PersonligIndkomst[p] = {personlig, personlig};
  g.KapitalIndkomst[p] = {kapital, kapital};
  g.LigningsFradrag[p] = {fradrag, fradrag};
}

// The person's municipal and church rate in per cent; the health contribution is that of 2014.
inline void SaetSatser(Beregning& b, int p, double kommunePct, double kirkePct = 0, bool kirkeMedlem = false) {
  b.PersonGrundlag.KommunePct[p] = kommunePct;
  b.PersonGrundlag.KirkePct[p] = kirkePct;
  b.PersonGrundlag.KirkeMedlem[p] = kirkeMedlem ? 1 : 0;
  b.Koerselssatser.SundhedsbidragSats[p] = Sundhedsbidrag2014;
}

// Married, living together at the end of the year, taxed jointly.
inline void SaetAegtepar(Beregning& b) {
  b.Param.Gift = 1;
  b.Param.SamlevAegte = 1;
  b.Param.Sambeskatning = 1;
}

}  // namespace quarel::tax_calc::test
