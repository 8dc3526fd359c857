#pragma once
// Negative amounts moved between the spouses in the income-tax run: one spouse's capital income covering
// the other's negative personal income, the set-off of negative personal income against the spouse's
// personal income and both persons' capital income, the middle base, and the capping of an amount by a
// reduction.

#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc {

// A := A - max(0, min(max(0, D), A)): never below 0, a negative reduction changes nothing, and a
// negative A is left as it is.
void ModregnBeloeb(double& a, double d);

// What the capital-income transfer starts from: snapshots of the run (or the part-year figures of the
// part-year conversion).
struct KapitalOverfoerselGrundlag {
  PersonPar<double> PersonligIndkomst;  // personal-income base
  PersonPar<double> KapitalIndkomst;    // net capital income
  PersonPar<double> KapitalReduktion;
  PersonPar<double> Felt2085;
  PersonPar<double> Sum45;
};

// When either person has field 2085 above 0, lets one spouse's capital income cover the other's negative
// personal income (person 1 first). kapitalTilAegtefaelle[p] is what p's capital income gave to the
// spouse; 0 for both when nothing moves.
void OverfoerNegativKapitalIndkomst(const KapitalOverfoerselGrundlag& g, PersonPar<double>& kapitalTilAegtefaelle);

// Sets negative personal income off against the spouse's personal income, the person's own capital
// income and the spouse's capital income (the last two only with joint taxation for the spouse), and
// writes the correction lines of both persons into rec.
void ModregnNegativPersonligIndkomst(Beregning& b, ResultatRec& rec);

// MellemGrundlag := max(0, PersonligIndkomstGrundlag + PositivNettoKapitalIndkomst) for both persons.
void BeregnMellemGrundlag(Beregning& b);

}  // namespace quarel::tax_calc
