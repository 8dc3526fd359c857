#pragma once
// The person base record: for one person the tax period, the part-year flags, the day and month counts,
// the age, the rates and the amounts of the flat tax record and the derived sums that the income-tax run
// starts from.
//
// A slot of the record is filled from one person's data. Mostly slot and person are the same; the
// calculation core computes person 2 alone in slot 1 when the spouses are taxed separately, and then
// the whole slot - rates, flags, counts and amounts - describes person 2. Only the present flag
// (PersonMedIBeregning) is kept under the person's own number.

#include <cstdint>

#include "tax_calc/core/person_index.h"

namespace quarel::tax_calc {

class Beregning;

// Clears entry p of the record; with alt also the church-period texts and the flags, and sets the day
// count to 365 and the month count to 12.
void NulstilPersonGrundlag(Beregning& b, int p, bool alt);

// Fills slot (1..2) of the record from the data of person (1..2) for the income year aar. The
// simulation passes the person whose amount is replaced (0: nobody), the kind (1 personal income,
// 2 capital income, 3 deductions) and the amount; an ordinary calculation passes 0, 0 and 0.0. Also
// sets the slot's health-contribution rate of the run.
void BeregnPersonSkat(Beregning& b, int slot, int person, std::uint16_t aar, std::uint8_t simPerson,
                      std::uint8_t simType, double simBeloeb);

// Per person whether the person gets personal-allowance amounts: always without limited tax liability;
// with it the person's yes/no field 2113, but never for a part-year period without the master data's
// choice of conversion (BegrDelAarOmregning).
PersonPar<std::uint8_t> BeregnDelaarsFlag(const Beregning& b);

// The final tax on dividends of a person with limited tax liability: field 0559 at the rate of field
// 0754 (per cent), at most the year's share-income rate, truncated to whole kroner. Column 0 counts as
// column 1 (the two fields are never converted, so both columns hold the same).
double BeregnAktieSkatAfFelt(const Beregning& b, int person, int kolonne);

}  // namespace quarel::tax_calc
