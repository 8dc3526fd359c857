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
// The shipped screen-text file of the business module.
std::string SkaermTekstFil();
// A shown text split at its line breaks.
std::vector<std::string> Linjer(const std::string& tekst);

}  // namespace quarel::business::testutil
