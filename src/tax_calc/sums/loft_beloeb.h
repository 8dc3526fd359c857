#pragma once
// The capped derived amounts of both persons: the couple's amount for married couples living together,
// and three deductions worked out from a grossed-up net income by the ceiling routines, each converted
// to a whole year under the year's cap.

#include <cstdint>

#include "tax_calc/core/person_index.h"

namespace quarel::tax_calc {

class Beregning;

// SamlevendeFradrag of both persons, when the couple is married and living together and their monthly
// amounts together reach the year's threshold.
void BeregnSamlevendeFradrag(Beregning& b);
// LoftGrundlagA and LoftBeloebA (first ceiling routine on field 0417).
void BeregnLoftA(Beregning& b);
// LoftGrundlagB, LoftDelB and LoftRestB (second ceiling routine; anden picks its second rate and cap).
void BeregnLoftB(Beregning& b, bool anden);
// LoftGrundlagC, LoftDelC and LoftRestC (third ceiling routine, for the person's quarters as a single
// parent).
void BeregnLoftC(Beregning& b, const PersonPar<std::uint8_t>& enligKvartaler);

}  // namespace quarel::tax_calc
