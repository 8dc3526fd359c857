#pragma once
// The check chain run before every calculation of the income year: master data, signs, consistency,
// the area "Diverse", the business scheme, the properties and the foreign income, in that order. The
// first failing check ends the chain; only a chain that passes lets the calculation run.

#include "tax_calc/checks/check_report.h"

namespace quarel::tax_calc {

class Beregning;

// True when every check passes. Otherwise false with the first failure in r; with vis it is also shown
// in an error box headed by the program title.
bool KontrolKaede(const Beregning& b, bool vis, KontrolRapport& r);
bool KontrolKaede(const Beregning& b, bool vis);

// The tax record's foreign-data marker: the customer holds foreign income.
bool HarUdlandMarkering(const Beregning& b);

}  // namespace quarel::tax_calc
