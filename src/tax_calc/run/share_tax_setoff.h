#pragma once
// The set-off of negative tax amounts after the result transfer: this year's negative share tax, a
// negative sum of the first two business-tax lines, and the unused negative share tax of earlier years
// lower the person's remaining taxes and, for spouses taxed together, the spouse's; what is left of the
// negative share tax is carried forward. Every amount set off is recorded in ModregningPoster of the
// work record (block 1 this year's share tax, block 2 the business tax, block 3 the earlier share tax),
// and each step starts from the taxes less everything recorded so far.

#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc {

// The targets of a set-off, in the order they are taken; also the index into a ModregningBlok.
enum ModregningsMaal : int { MaalIndkomstSkat = 0, MaalFelt0364 = 1, MaalAktieskatH = 2, MaalAktieskatL = 3 };

// A person's remaining taxes at the start of a set-off step.
struct RestSkatter {
  double RestIndkomstSkat = 0;
  double NegativAktieskatH = 0, PositivAktieskatH = 0;
  double NegativAktieskatL = 0, PositivAktieskatL = 0;
  double Felt0364Rest = 0;

  // The remaining amount of a target.
  double& Maal(ModregningsMaal maal);
  bool operator==(const RestSkatter&) const = default;
};

// Clears ModregningPoster of both persons.
void NulstilModregninger(BeregnArbejdsRec& arbejd);

// The remaining taxes of both persons from R3 and the work record. Mode 1 for the share-tax steps,
// mode 2 for the business-tax step.
PersonPar<RestSkatter> BeregnRestSkatter(int mode, const Beregning& b);

// This year's negative share tax: against the person's own remaining taxes, then the pool of derived sum
// 111, then (spouses taxed together) the spouse's; the rest is carried forward (AktSkatFremf).
void ModregnNegativAktieskat(Beregning& b);

// A negative sum of the first two business-tax lines against the person's own income tax, field 0364
// and high-rate share tax; the rest is NegativVirkSkatRest.
void ModregnNegativVirksomhedsskat(Beregning& b);

// The unused negative share tax of earlier years (derived sum 43, rounded down) against the person's
// own income tax, field 0364 and high-rate share tax, then the spouse's; the rest is carried forward.
void ModregnTidligereAktieskat(Beregning& b);

}  // namespace quarel::tax_calc
