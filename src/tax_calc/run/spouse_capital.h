#pragma once
// Net capital income in the income-tax run: the netting between spouses taxed together when one has a
// positive and the other a negative amount, and the reduction of capital and personal income by each
// person's pool (derived sum 45).

#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc {

// Moves net capital income between person i (the one with the non-positive or negative amount) and
// the spouse: the one on the side of the couple's sum carries the whole sum, the other ends with 0.
// KapitalIndkomstFlyttet records old minus new amount of each.
void FlytKapitalIndkomst(BeregnArbejdsRec& arbejd, int i);

// For spouses taxed together: when one spouse's net capital income is positive and the other's is
// not, the couple's sum (KapitalIndkomstPar, formed before) is placed with one of them. Nothing is
// rounded. Does nothing without Sambeskatning.
void ModregnKapitalIndkomstPar(Beregning& b);

// Spends each person's pool (Sum45 of the base record) against the income of the person's period: the
// net capital income (own, then the spouse's), then the personal-income base (own, then the
// spouse's). Sets KapitalReduktion, PuljeBrugtKapital, PersonligReduktion and PuljeBrugtPersonlig and
// lowers PersonligIndkomstGrundlag; sets AntalPersonerIKoersel.
void BeregnKapitalReduktion(Beregning& b);

}  // namespace quarel::tax_calc
