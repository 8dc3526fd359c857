#pragma once
// The couple's transfer steps at the end of the income-tax run, for spouses taxed together: the value
// of a deficit that the person's own taxes could not absorb lowers the spouse's state taxes, and a
// negative tax total is covered by the spouse's state taxes.

#include <cstdint>

#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc {

// Values each person's remaining deficit (RestPersonfradrag, or its second variant for part-year
// persons) at the receiver's proportional rate and lowers the receiver's bottom, top and equalization
// tax, then records a cover by the receiver's high-rate share tax. Only the part of each tax that does
// not fall on fields 2085 and 2084 can be lowered. The receiver is the spouse, or the survivor of an
// undivided estate. A second pass moves the third variant in the room that is left.
void OverfoerRestPersonfradrag(Beregning& b, std::uint16_t aar);

// For a person whose tax total is not positive: a negative total of health contribution, municipal and
// church tax is covered by the spouse's bottom, equalization and top tax (not the parts of them that
// fall on derived sums 20, 21 and 231), and then all the person's taxes and totals become 0.
void ModregnNegativSkatAegtefaelle(Beregning& b, std::uint16_t aar);

}  // namespace quarel::tax_calc
