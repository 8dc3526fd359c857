#pragma once
// The top tax of the income-tax run: the positive net capital income above the threshold that enters
// the top-tax base (for spouses the couple's excess is placed with one of them), the top tax on the
// personal base and on that capital income at the full and the ceiling-reduced rates, and the split of
// the couple's capital top tax back between the spouses.

#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc {

// The person's net capital income after the spouses' netting, the capital income used against negative
// personal income and the reduction by the pool of derived sum 45.
double NettoKapitalIndkomst(const BeregnArbejdsRec& a, int p);

// KapitalIndkomstOverGraense and KapitalIndkomstTopskat of both persons, with the spouses' transfers of
// negative capital income before and after the threshold.
void BeregnKapitalOverGraense(Beregning& b);

// Topskat of both persons with its parts, the ceiling reductions and the printout lines (TopskatSpec with
// the ceiling's cuts of the rate, TopskatGrundlagIAlt, TopskatGrundlagMedKapital).
void BeregnTopskat(Beregning& b);

// Splits the couple's capital top tax between the spouses by their own capital income above the
// threshold (kept as each TopskatSpec's FordelingsGrundlag); leaves both shares alone when the couple's
// tax or their excesses are not above 0.
void FordelParTopskatKapital(Beregning& b);

}  // namespace quarel::tax_calc
