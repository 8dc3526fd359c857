#pragma once
// The checks of the foreign-income record: negative amounts, relief rates outside 0..100, treaty-rate
// choices the treaty does not allow, deductions above their income, contradicting employer choices,
// pensions that may not be entered, of-which amounts above the whole, and two sums over all countries
// above the year's limits. The first failing rule ends the check with its report; nothing is corrected.
// The area is "Udland nr. " and the component for the component checks, "Udenlandsk indkomst" for the
// sums.

#include <cstdint>

#include "customer_data/udland_rec.h"
#include "tax_calc/checks/check_report.h"
#include "tax_calc/core/person_index.h"

namespace quarel::tax_calc {

class Beregning;

// One § 33 A component (1 or 2): for person 1 or 2 the wage rules over the part-year and then the
// whole-year cells; person 0 checks nothing.
bool KontrollerUdlandPgf33A(const Beregning& b, int person, int komponent, customer_data::ConstUdlandBlok loenBlok,
                            KontrolRapport& r);

// One country component (4..19). Person 0: the relief rates and the country. Person 1 or 2: the
// negative amounts over both columns, then the consistency rules over both columns; before each
// column's amounts the block gets its country's pension codes. ordning holds the persons' scheme codes
// (field 0184).
bool KontrollerUdlandLand(const Beregning& b, int person, int komponent, customer_data::UdlandBlok landBlok,
                          const PersonPar<std::uint8_t>& ordning, KontrolRapport& r);

// The D.I.S. component: nothing to check.
bool KontrollerUdlandDIS(int komponent);

// The check of the chain on a copy of the customer's record: every component for person 0, 1 and 2
// (whatever the markers), then the sums over all countries of person 1 and, for a couple, person 2,
// and last the limited tax liability.
bool KontrollerUdland(const Beregning& b, customer_data::UdlandRecType& rec, KontrolRapport& r);

// KontrollerUdland on a copy of the customer's own record, as the check chain runs it; passes when the
// tax record's foreign-data marker is not set.
bool KontrollerKundensUdland(Beregning& b, KontrolRapport& r);

}  // namespace quarel::tax_calc
