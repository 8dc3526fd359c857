#pragma once
// The unused personal allowance of a jointly taxed spouse, valued at the person's proportional rates,
// set against the other spouse's bottom, top and equalization tax after the calculation's foreign
// relief; the affected result lines are rewritten.

#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc {

// Works on the work record and on the result records R1, R2 and R3 of b. The caller decides when it
// applies (joint taxation, final tax, foreign income).
void OverfoerUudnyttetFradragsvaerdi(Beregning& b);

}  // namespace quarel::tax_calc
