#pragma once
// Amounts of the result records that the income-tax run does not produce: the labour-market
// contribution lines with what was withheld and what is still due, and the tax on CFC income.

#include <functional>

#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc {

// The steps the contribution lines rest on; the calculation wires them. A step left empty is skipped.
struct AfledteTrin {
  // Recomputes the derived contribution amounts of PersonAfledt.
  std::function<void(Beregning&)> BeregnAfledteFelter;
  // Undivided estate: adds both persons' values of R2 into the survivor's block of R3.
  std::function<void(Beregning&)> LaegSpecifikationTil;
};

// The contribution lines of every person present in the base record, into R3 and from there into R1
// and R2; under an undivided estate R3's lines are cleared before the estate's lines are added.
void OverfoerAfledteBeloeb(Beregning& b, const AfledteTrin& trin);

// CFCSkatBeregnet, CFCSkatModregnelig and CFCSkat of every person present in the base record.
void BeregnCFCSkat(Beregning& b, ResultatRec& rec);

}  // namespace quarel::tax_calc
