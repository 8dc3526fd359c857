#pragma once
// The person's income sums of one column: business income under the person's scheme with its
// labour-market contribution, personal income, capital income, deductions and taxable income, with the
// copies and part sums that later steps read. The last steps of BeregnFradragsLofter.

namespace quarel::tax_calc {

class Beregning;

void BeregnIndkomstSummer(Beregning& b, int person, int kolonne);

}  // namespace quarel::tax_calc
