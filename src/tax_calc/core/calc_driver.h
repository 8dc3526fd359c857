#pragma once
// The one entry through which the program calculates the tax of the open customer, and the core that
// fills the three result records (R1 the whole-year result, R2 the result before the undivided-estate
// rule, R3 the result) from scratch: the income-tax run, the property value tax, the green check, the
// foreign relief around the value of the personal allowance, the part-year conversion, the estate rule,
// the reductions, the set-offs, the carried-forward deficits and the residual tax, with the stage
// snapshots in between.

#include <cstdint>

namespace quarel::tax_calc {

class Beregning;

// Parameters, derived sums, the check chain, the core and the tax-card figures.
// True: the three result records and the tax-card figures are fresh, and Beregning::Beregnet is set.
// False: the check chain refused (its first error in b.Kontrolrapport, and shown when vis); nothing
// else is computed and the result records keep their earlier content, though no longer marked as a
// calculation.
// An error raised inside a step propagates; the result records are then cleared, never half filled.
bool BeregnSkat(Beregning& b, bool vis);

// The core alone. simPerson, simType and simBeloeb put the amount in place of that person's income of
// the kind (1 personal income, 2 capital income, 3 deductions); 0, 0 and 0.0 for an ordinary
// calculation. 0 when the run completed. On an error the result records are cleared and the error
// propagates.
std::uint8_t BeregnKerne(Beregning& b, std::uint8_t simPerson, std::uint8_t simType, double simBeloeb);

}  // namespace quarel::tax_calc
