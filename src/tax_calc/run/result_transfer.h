#pragma once
// The last stage of the income-tax run: the run's amounts rounded to whole kroner into the taxed
// persons' blocks of the result record, with the income tax summed from its rounded parts and the
// credit for business tax paid on retained profit.

#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc {

// The business-tax rates (per cent) of retained profit by class 1 to 7, and the current rate.
inline constexpr double VirkSkatKlassePct[] = {50, 38, 34, 32, 30, 28, 25};
inline constexpr double VirkSkatAktuelPct = SelskabsskatPct;

// The business-tax lines VirkSkat1 to VirkSkat6 of the person (slot) from the retained-profit amounts of
// the base record, and VirkNettoEfterSkat.
void BeregnVirksomhedsskatLinjer(const Beregning& b, int person, ResultatPerson& r);

// The run's taxes of person p rounded into r, StatsSkat and IndkomstSkat summed from the rounded parts;
// the business-tax lines and the flat-rate tax are those already in r.
void SkrivIndkomstskat(const BeregnArbejdsRec& a, int p, ResultatPerson& r);

// Writes the blocks of persons 1 to AntalPersonerIKoersel of rec. The paid-tax totals are set from the
// payment amounts of the calculation type: BetaltSkat := Felt2901Beloeb, and BetaltIAlt2 := the payments
// without the voluntary payments of residual tax (Felt2901BeloebII) for final tax, else Felt2901Beloeb.
void OverfoerIndkomstskatTilResultat(Beregning& b, ResultatRec& rec);

}  // namespace quarel::tax_calc
