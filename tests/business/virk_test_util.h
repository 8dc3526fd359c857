#pragma once
// What the business tests share: a module with a customer of a given civil status, businesses added as
// the master-data screen adds them, and message texts as lines.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "business/virk_modul.h"

namespace quarel::business::testutil {

// Sets the master data's civil status and death fields and the module's flags from them, as opening the
// customer does (death 1: nobody; estate 1 divided, 2 undivided).
void SaetCivilstand(VirkModul& m, std::uint8_t civilSt, bool samlevende, std::uint8_t doedPerson = 1,
                    std::uint8_t skifte = 0);
// A new business run by person p, named.
VirkRecType& NyVirk(VirkModul& m, int p, std::string_view navn = "Virksomhed");
// Person p in the first year of VSO (none last year) with a new business whose surplus is resultat, the
// basis entered on the person (grundlag, so the deposit account starts at it too) and the withdrawals of
// the year; the persons' totals computed.
VirkRecType& VSOPerson(VirkModul& m, int p, double resultat, double grundlag, double haevninger);
// Master data that pass the checks of a calculation: both persons born in the 1960s and liable the whole
// of 2014 (the calendar year), municipal tax 24.9 % and church tax 0.7 %, nobody a church member.
void GyldigeStamdata(VirkModul& m);
// Person p is liable from 1 January for the given number of days.
void Skattepligt(VirkModul& m, int p, int dage);
// The shipped screen-text file of the business module.
std::string SkaermTekstFil();
// A shown text split at its line breaks.
std::vector<std::string> Linjer(const std::string& tekst);

}  // namespace quarel::business::testutil
