#pragma once
// The foreign totals that reach the tax record: over every component marked for a person, the amounts
// that a tax-return field or a derived sum needs, added into UdlandSumRec. Nothing is rounded: every
// entry is a plain sum, negative amounts included, except where a maximum or minimum is named.

#include <cstdint>

#include "customer_data/udland_rec.h"
#include "tax_calc/core/person_index.h"
#include "tax_calc/foreign/udland_omraader.h"

namespace quarel::tax_calc {

class Beregning;

// Refreshes the record for the persons (OpdaterUdlandData), builds the work area again, and fills sum;
// also writes each marked country component's computed dividend tax (AKBerUdbSkat) into the record.
// The work area holds nothing afterwards; g is the caller's and stays as it was.
void BeregnUdlandSummer(Beregning& b, customer_data::UdlandRecType& rec, UdlandGrundlagRec g, bool medPerson1,
                        UdlandSumRec& sum, const PersonPar<std::uint8_t>& ordning, bool medPerson2);

// Both columns of every entry of the person, and the person's business flag, to 0.
void NulstilUdlandSummerPerson(UdlandSumRec& sum, int person);

// For the customer-data import after a reset of the tax record: the person's markers of components 1 to
// 4 and 20 become 0, and the record is refreshed as for each scheme code 1, 2 and 3 in turn (so the
// scheme amounts of both persons end cleared).
void NulstilUdlandPerson(int person, customer_data::UdlandRecType& rec);

}  // namespace quarel::tax_calc
