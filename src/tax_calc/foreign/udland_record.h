#pragma once
// The foreign-income record in the calculation: its copy out of and back into the customer's
// foreign-income object, its empty state for 2014, its refresh from the country table and the customer,
// and the questions asked of it (customer_data/udland_rec.h). Every calculation works on a copy; the
// copy goes back into the customer only where a step says so.

#include <cstdint>

#include "customer_data/udland_rec.h"
#include "tax_calc/foreign/country_table.h"

namespace quarel::tax_calc {

class Beregning;

using customer_data::UdlandHarData;
using customer_data::UdlandHarIndkomst;
using customer_data::UdlandHarPension;
using customer_data::UdlandHarVirksomhedsindkomst;
using customer_data::UdlandKomponentMarkering;
using customer_data::UdlandKomponentValgt;
using customer_data::UdlandLandHarBeloeb;
using customer_data::UdlandPersonBlokHarBeloeb;
using customer_data::UdlandRecType;

// The foreign-data marker of the flat tax record: the 32-bit word behind person 1's part-year amount of
// field 2088, 1 while the customer has foreign data.
std::uint32_t UdlandMarkering(const Beregning& b);
void SaetUdlandMarkering(Beregning& b, std::uint32_t v);

// The customer's foreign-income object is there (foreign income is switched on).
bool UdlandActive(const Beregning& b);

// Copies the customer's record into buffer, and sets the marker to 1, when the marker is not 0 and the
// customer has foreign income switched on; otherwise nothing happens. True when it copied.
bool HentUdlandRecordFraKunde(Beregning& b, UdlandRecType& buffer);
// Copies rec into the customer's object, switching foreign income on first when it is off, and sets the
// marker to 1.
void GemUdlandRecordIKunde(Beregning& b, const UdlandRecType& rec);

// The empty record of 2014: all zero but the periods (1 January to 31 December 2014 for both persons in
// the wage and country blocks) and the relief kind 1 of each country block.
void NulstilUdlandRecord(UdlandRecType& rec);

// Refreshes the country data of components 5..19 marked for a person from the country table. arbejd,
// when given, holds each component's data meanwhile; with room in its name nothing is allocated.
void OpdaterUdlandLande(UdlandRecType& rec, LandKomponent* arbejd = nullptr);

// Brings the record in line with the customer: country data refreshed; an absent person loses every
// marker; in both columns each person's unmarked components are cleared; the business-scheme amounts of
// the country components are cleared by the persons' scheme codes (field 0184: 2 the interest
// correction, 3 all three).
void OpdaterUdlandData(UdlandRecType& rec, bool medPerson1, bool medPerson2, std::uint8_t ordning1,
                       std::uint8_t ordning2, LandKomponent* arbejd = nullptr);

// Refreshes one country block from the country table by its number (OpdaterUdlandKomponent).
void OpdaterUdlandKomponent(customer_data::UdlandBlok landBlok);

// Writes the pension codes of the block's country (split table, user-chosen rates kept) into a country
// block; a country outside the table leaves them.
void OpdaterPensionsKoder(customer_data::UdlandBlok landBlok);

// Clears the one-off income and expenses of the person in the customer's own record (components 1, 2
// and 4..19) and marks the customer data changed; nothing without foreign income.
void NulstilUdlandPersonFelter(Beregning& b, int person);

}  // namespace quarel::tax_calc
