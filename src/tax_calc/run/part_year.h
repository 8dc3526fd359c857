#pragma once
// The part-year conversion of the result record. A person taxable for part of the year is first
// calculated as for the whole year; the first result record keeps that whole-year result and the third is
// rewritten here: every tax scaled from its whole-year figure by the ratio of the part-year base to the
// whole-year base, with a short explanation of each scaling, a negative part-year taxable income set off
// as a tax value, and the record's totals rebuilt.

#include <string>

#include "tax_calc/core/person_index.h"

namespace quarel::tax_calc {

class Beregning;
struct ResultatRec;

// R(x * y / z) when x > 0, y > 0 and z is not 0, with tekst set to "x - (x * y / z)" in whole kroner
// with thousands points (at most 40 characters); otherwise 0 and an empty text.
double DelaarsReduktion(std::string& tekst, double x, double y, double z);

// Rewrites r3 from r1 (the whole-year copy) for the persons whose flag is set: person 1 always, person 2
// for a married or cohabiting couple. The parameters, master data, person base record and run rates are
// those of the context. Besides r3 only a few snapshot fields of r1 change (the part-year set-off of a
// negative taxable income).
void OmregnDelaarsResultat(Beregning& b, const PersonPar<bool>& personer, ResultatRec& r1, ResultatRec& r3);

}  // namespace quarel::tax_calc
