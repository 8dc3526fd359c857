#pragma once
// The set-off of negative taxes in the income-tax run, so that no tax stays negative while another is
// positive: a negative top tax of the second spouse against that spouse's other state taxes and then the
// first spouse's, and per person the share-tax value of a deficit, the high-rate share tax and the two
// groups of taxes (bottom, top and equalization tax on personal income; health contribution, municipal
// and church tax on taxable income) against each other.

#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc {

// foerst and anden are the first and the second person of the run's order of the spouses.
void ModregnNegativTopskat(Beregning& b, int foerst, int anden);

// For persons 1 to AntalPersonerIKoersel; with flag set, the high-rate share tax used is also taken off
// AktieskatHModregnet. Writes the group totals and the person's SkatIAlt.
void ModregnNegativeSkatter(Beregning& b, int flag);

}  // namespace quarel::tax_calc
