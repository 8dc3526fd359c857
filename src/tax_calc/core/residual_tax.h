#pragma once
// The settlement of residual tax and overpaid tax: the year's total tax against what is paid and what
// can be set off, one spouse's unused set-off amount against the other's tax, the surcharge on residual
// tax or the interest on overpaid tax.

#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc {

// Fills the settlement lines of both persons of rec (the third result record) and writes each person's
// unused set-off amount into the part-year cell of field 1007.
void BeregnRestskat(Beregning& b, ResultatRec& rec);

}  // namespace quarel::tax_calc
