#pragma once
// The consistency checks: the rules that tie the amounts of the return to each other, to the person's
// situation, to the calculation type and to the year's limits. Each rule has its own error number
// (20xxx; 21004 for the business-accounts sheets), by which the input windows find the field.

#include <cstdint>
#include <string>

#include "tax_calc/checks/check_report.h"
#include "tax_calc/checks/check_services.h"

namespace quarel::tax_calc {

class Beregning;

// The rules of the areas selected by omraadeKode (0 all areas).
bool KontrollerSammenhaeng(const Beregning& b, std::uint8_t omraadeKode, KontrolRapport& r);

// Both turnover marks of the person set on one sheet: error 21004.
bool KontrollerBladOmsaetning(int person, const VirkRegnskBlad& blad, std::uint16_t& fejlNr, std::string& meddelelse);

// Every business-accounts sheet of the customer (for the codes 0 and 4); bladNr names the failing sheet.
bool KontrollerRegnskabsoplysninger(const Beregning& b, std::uint8_t omraadeKode, std::uint16_t& bladNr,
                                    KontrolRapport& r);

// The most that field 0364 may hold in the income year: the residual-tax limit with its surcharge,
// rounded down (2014: 19,616).
double Felt364Maksimum(std::uint16_t aar);

}  // namespace quarel::tax_calc
