#pragma once
// Small helpers shared by the couple's steps of the income-tax run.

#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc {

// The rate at which an amount of the person's taxable income is valued: municipal tax and health
// contribution, plus church tax for a member.
inline double ProportionalSats(const Beregning& b, int person) {
  const KoerselsSatser& s = b.Koerselssatser;
  return s.KommuneSkatSats[person] + s.SundhedsbidragSats[person] +
         (b.PersonGrundlag.KirkeMedlem[person] != 0 ? s.KirkeSkatSats[person] : 0);
}

// a / b, or 0 when b is 0: a rate, base or day count of 0 leaves nothing to divide.
inline double Kvotient(double a, double b) { return b == 0 ? 0 : a / b; }

}  // namespace quarel::tax_calc
