#pragma once
// The set-up of an income-tax run: the cleared work record, the year index, the persons computed
// together, the church days and each person's rates, with the top-tax rates cut by the tax ceiling.

#include <cstdint>

#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc {

// Clears the work record and the allowance amounts, fixes AarIdx, Person1Foerst, AntalPersonerIKoersel
// and KirkeDage, derives both persons' rates from the base record (whatever AntalPersonerIKoersel is)
// and clears the tax-card amounts of both blocks of rec.
void ForberedSkatteberegning(Beregning& b, ResultatRec& rec, std::uint16_t aar);

// The tax ceiling's cuts of the top-tax rate (fractions): the amount by which county, municipal, bottom and
// health rates with the top-tax rate pass the ceiling on personal and on capital income (church tax is
// outside the ceiling). The run sets each person's top-tax rates with them.
struct TopskatLoftNedslag {
  double PI = 0, KI = 0;
};
TopskatLoftNedslag BeregnTopskatLoftNedslag(double amtsSats, double kommuneSats, double sundhedsSats,
                                            std::uint8_t aarIdx);

// The person whose data a slot of the run holds: a run of the second person alone (person mode 2)
// computes person 2 in slot 1.
constexpr int PersonISlot(int slot, int personMode) { return personMode == 2 && slot == 1 ? 2 : slot; }

// Clears the taxes of the run: mode 0 both persons and the couple's total, 1 person 1, 2 person 2; any
// other mode nothing. The health contribution and the full-rate top tax are kept.
void NulstilPersonSkatter(int mode, BeregnArbejdsRec& arbejd);

// Clears both persons' share taxes except AktieskatHoej, which the share-tax step always assigns.
void NulstilAktieskatter(BeregnArbejdsRec& arbejd);

}  // namespace quarel::tax_calc
