#pragma once
// The share-income bases of both persons for one column: losses netted against gains within and between
// the two groups of share items, losses carried forward, the spouse rules, and the split at the year's
// progression limit.

#include "tax_calc/core/person_index.h"

namespace quarel::tax_calc {

class Beregning;

// Both persons' share-income sums of the column (1 part-year, 2 whole-year) into the derived sums and
// fields 0537, 0538, 0551 to 0553, 1004, 1005, 3849 and 3890.
void BeregnPersonGrundlag(Beregning& b, int kolonne);

// Splits the two persons' bases at the limit. Spouses taxed together (married, living together, estate
// not divided) share twice the limit: the one with the larger base takes what the other leaves unused,
// and that part is "transferred"; a negative joint base is shared in proportion to the bases. Otherwise
// each base is capped at plus or minus the limit. faelles[0] is the couple's joint amount (untouched when
// the persons are not spouses), faelles[p] the person's final share; inden[p] is the person's own
// amount within the limit, rounded to whole kroner.
void FordelProgressionsgraense(const Beregning& b, const PersonPar<double>& grundlag, ParOgPersoner<double>& faelles,
                               PersonPar<double>& inden, PersonPar<double>& overfoert, double graense);

}  // namespace quarel::tax_calc
