#pragma once
// The derived contribution fields: the labour-market contribution bases and contributions of each
// person's income groups in PersonAfledtRec, and the reading of a person's amount in a way that respects
// an undivided estate.

#include "customer_data/beloeb_blok.h"
#include "tax_calc/core/person_index.h"

namespace quarel::tax_calc {

class Beregning;
struct BeregnParamRec;

// Clears both person blocks of PersonAfledtRec and fills them from the part-year cells of the flat
// tax record and the derived sums. The deceased person of a divided estate keeps an empty block.
void BeregnAfledteFelter(Beregning& b);

// A person's cell (kolonne 1 part-year, 2 whole-year) rounded to whole kroner. Under an undivided estate
// the surviving spouse gets the sum of both persons' rounded cells and the deceased person 0.
double HentBoFeltBeloeb(const BeregnParamRec& param, customer_data::ConstBeloebBlok felt, int person, int kolonne);
// The same rule on a pair of values (person 1, person 2).
double HentBoParBeloeb(const BeregnParamRec& param, const PersonPar<double>& par, int person);

}  // namespace quarel::tax_calc
