#pragma once
// Amounts of the result records that the income-tax run does not produce: the labour-market
// contribution lines with what was withheld and what is still due, and the tax on CFC income.

#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc {

// Recomputes the derived contribution amounts and writes the lines of every person present in the base
// record into R3 and from there into R1 and R2; under an undivided estate R3 gets both persons' lines on
// the survivor.
void OverfoerAfledteBeloeb(Beregning& b);

// CFCSkatBeregnet, CFCSkatModregnelig and CFCSkat of every person present in the base record.
void BeregnCFCSkat(Beregning& b, ResultatRec& rec);

}  // namespace quarel::tax_calc
