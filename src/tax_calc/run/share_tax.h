#pragma once
// The two proportional taxes of the income-tax run that need no base of their own: the share-income tax
// at the low and the high rate, and the flat-rate tax. Both persons, unrounded; negative share income
// gives a negative share tax.

#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc {

// AktieskatLavIalt, AktieskatLavI, AktieskatLavII (the difference, so the two parts add up exactly) and
// AktieskatHoej from the base record's share income.
void BeregnAktieskat(Beregning& b);

// FastSatsSkatBeloeb := FastSatsGrundlag x the flat rate of the year.
void BeregnFastSatsSkat(Beregning& b);

}  // namespace quarel::tax_calc
