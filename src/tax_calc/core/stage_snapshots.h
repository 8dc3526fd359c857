#pragma once
// Rounded copies of the main taxes after each stage of the calculation (snapshots), the rounded
// differences between consecutive stages, and the average-rate step that carries the allowance values
// and the reduced taxes of the work record into a result record.

#include <array>

#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc {

// Snapshots of both persons of rec, each tax rounded: stage A the six taxes other than AktieskatH (and
// GemAktieTrinA the three share taxes), B all seven, C and D the six taxes other than AktieskatH, E, F
// and G all but UdlignSkat, H all seven.
void GemTrinA(ResultatRec& rec);
void GemAktieTrinA(ResultatRec& rec);
void GemTrinB(ResultatRec& rec);
void GemTrinC(ResultatRec& rec);
void GemTrinD(ResultatRec& rec);
void GemTrinE(ResultatRec& rec);
void GemTrinF(ResultatRec& rec);
void GemTrinG(ResultatRec& rec);
void GemTrinH(ResultatRec& rec);

// The allowance values and implied bases, the average rate, the six allowance values in whole kroner
// (own and the spouse's of each tax adding up to what the tax fell by since stage B), the seven taxes and
// the totals from the work record, stage X and the whole-year church tax.
void BeregnGennemsnitssatser(Beregning& b, ResultatRec& rec);

// SamletSkatNetto, TopskatFuldSatsIAlt and the stage differences of rec; the last difference of every
// chain is taken against stage H of b.R3.
void BeregnTrinForskelle(Beregning& b, ResultatRec& rec);

// Adds total minus the sum of the items to the largest item (the first of equal ones; the first item
// when none is above 0), unless the items add up to 0. A difference of more than 5 kroner either way is
// shown as a warning first.
void FordelAfrundingsdifference(std::array<double, 10>& items, double total);

}  // namespace quarel::tax_calc
