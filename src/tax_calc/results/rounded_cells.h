#pragma once
// Amounts read rounded to whole kroner (halves away from zero) for the programs that take results out of
// the tax module. Under an undivided estate the surviving spouse carries the estate: the survivor gets the
// sum of both persons' rounded amounts and the other person 0; with a death and an undivided estate but
// no survivor recorded, both get 0.

#include "customer_data/beloeb_blok.h"
#include "tax_calc/core/param_record.h"
#include "tax_calc/core/person_index.h"

namespace quarel::tax_calc {

// The person's amount of a 48-byte amount cell in column 1 (period) or 2 (whole year).
double AfrundetCelleBeloeb(const BeregnParamRec& param, customer_data::ConstBeloebBlok celle, int person,
                           int kolonne);

// The same for a pair of amounts (person 1, person 2).
double AfrundetParBeloeb(const BeregnParamRec& param, const PersonPar<double>& par, int person);

}  // namespace quarel::tax_calc
