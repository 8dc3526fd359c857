#pragma once
// The equalization tax on pension payments: a proportional tax on the part of a person's pension base
// above the year's threshold. Spouses taxed together may use the other spouse's unused threshold within
// a room that shrinks with the other spouse's own income.

#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc {

// Both persons, whatever AntalPersonerIKoersel is: Udligningsskat (unrounded), UdligningGrundlag,
// UdligningSkattepligtigOverskud and the seven whole-krone lines of the work record. personMode 2 says
// that slot 1 holds person 2, whose byte of field 2117 then counts.
void BeregnUdligningsskat(Beregning& b, int personMode);

}  // namespace quarel::tax_calc
