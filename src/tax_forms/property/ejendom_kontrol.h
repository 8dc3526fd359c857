#pragma once
// The property step of the check chain before every calculation: each of the customer's properties is
// checked for consistency with the master data, the income year and its own other entries. The first
// failing property ends the step with its error number (35001 to 35110), "Ejendom nr. " and its number,
// and up to three message lines; the chain shows it and does not calculate. The step changes nothing of
// the customer's data.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "customer_data/ejendom.h"

namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::tax_forms {

// Property kinds: 1 "Ingen" (no property), 2 "Helårshus", 3 "Tofamilieshus", 4 to 7 the others.
inline constexpr std::uint8_t kEjendomIngen = 1;
inline constexpr std::uint8_t kTofamilieshus = 3;

struct EjendomKontrolResultat {
  std::uint16_t FejlNr = 0;
  std::uint16_t EjendomNr = 0;  // the failing property, from 1; 0 when all pass
  std::string Omraade;          // "Ejendom nr. " and the number
  std::string Linje1, Linje2, Linje3;
};

// Per person and country number 1 to 19 whether the person has a foreign-income link to the country:
// the first 38 bytes of the customer's foreign-income record (person 1 at 0..18, person 2 at 19..37).
using UdlandTilknytning = std::array<std::uint8_t, 38>;
// The links of the open customer: none unless the flat tax record marks foreign income and the
// customer has a foreign-income record.
UdlandTilknytning HentUdlandTilknytning(const tax_calc::Beregning& b);

// Checks one property on a work copy of its record (which the check may change: dates filled for a
// property not bought or sold in the year). The master data and calculation parameters are b's.
bool KontrollerEjendom(int nr, customer_data::EjdRecType& ejendom, EjendomKontrolResultat& resultat,
                       const tax_calc::Beregning& b, const UdlandTilknytning& udland);
// Checks properties 1 to antal (from hent) until one fails. Nothing is checked when both persons of a
// couple, or the single person, are deceased.
bool KontrollerEjendomme(EjendomKontrolResultat& resultat, const tax_calc::Beregning& b,
                         const UdlandTilknytning& udland, int antal,
                         const std::function<customer_data::EjdRecType(int nr)>& hent);

// Puts the step into the check chain of the program's calculation, on the open customer's properties.
void ForbindEjendomsKontrol(tax_calc::Beregning& b);

}  // namespace quarel::tax_forms
