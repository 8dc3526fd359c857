#pragma once
// Deficit offsets between income types and spouses: a negative business personal base (derived sum 16)
// is set off against capital income, for spouses taxed together against the couple's netted capital
// income with the person's own capital income first, and the rest moves into personal income, which may
// become negative there. The offsets go into UnderskudRec for the part-year column and, converted to a
// whole year, for the whole-year column; the person base record subtracts them.

namespace quarel::tax_calc {

class Beregning;

// Reads the derived sums, the parameters and the master data; writes UnderskudRec. Runs once in each
// pass of the derived sums, after they have cleared UnderskudRec.
void BeregnUnderskudsModregning(Beregning& b);

}  // namespace quarel::tax_calc
