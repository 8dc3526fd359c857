#pragma once
// The personal allowance as a tax value: each person's allowance amounts valued at the bottom-tax, the
// health-contribution and the municipal rate, set off against the person's own taxes in a fixed order,
// and what is left against a jointly taxed spouse's taxes. Runs after the income-tax run and its relief;
// the taxes of the work record are lowered in place.

#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc {

// Three amounts of one person, one per valuation group (bottom tax, health contribution, municipal tax).
struct TreVaerdier {
  double& Bund;
  double& Sund;
  double& Komm;
};

// The allowance amounts SatsVaerdiBund, SatsVaerdiSund and SatsVaerdiKomm of each person: 0 without the
// allowance flag, the year's amounts otherwise, the under-18 amount for an unmarried person under 18.
// Person 2 of a couple gets amounts whether or not the spouses are taxed together.
void BeregnPersonfradrag(Beregning& b);

// Values the amounts, sets them off against the person's own taxes and, with joint taxation, against the
// spouse's; rewrites the amounts to those actually used and writes the VaerdiKorrektion lines of rec.
void BeregnSkattevaerdiPersonfradrag(Beregning& b, ResultatRec& rec);

// The eighteen set-offs of the three remaining values against the taxes of person, in their fixed order.
void ModregnPersonfradragsvaerdi(BeregnArbejdsRec& a, int person, TreVaerdier rest, TreVaerdier sum1, TreVaerdier sum2);

// When rest > 0: used := max(0, min(skat, rest)) lowers skat and rest and is added to both sums. A tax of
// 0 or below takes nothing and is never raised.
void ModregnSkattevaerdi(double& rest, double& sum1, double& sum2, double& skat);

}  // namespace quarel::tax_calc
