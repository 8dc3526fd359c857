#pragma once
// The set-off of a negative taxable income in the income-tax run: its tax value (the deficit at the
// person's proportional rate) is set off against the person's own state taxes and high-rate share
// tax; for spouses taxed together the spouse's positive taxable income absorbs what is left and the
// spouse's high-rate share tax covers the rest. The deficit that nothing absorbs is kept as
// RestPersonfradrag (and its two variants); both persons' taxable incomes are rewritten at the end.

#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc {

// foerst and anden are the first and the second person of the run's order of the spouses. Reads the
// base record (Felt2085, Sum44, DageIPerioden, DelaarsPerson, KirkeMedlem) and the run's rates; lowers
// derived sum 222 (part-year cell) for researcher-scheme persons.
void ModregnNegativSkattepligtigIndkomst(Beregning& b, int foerst, int anden);

}  // namespace quarel::tax_calc
