#pragma once
// The one place where a program joins the calculation and the customer data. The customer data reach
// the calculation through their hooks (customer_data/beregning_kobling.h) and the calculation reaches
// the open customer through the services of its Beregning (AabenKunde, KontrolTjenester); a program
// connects both once, after OpretBeregningsomraader and the creation of its Beregning bound to
// customer_data::Omraader(), and disconnects them before that Beregning goes.
//
// The property check of the check chain belongs to the property window, which this program does not
// have: it stays unconnected and passes.

#include <functional>

#include "customer_data/virk_regnsk.h"
#include "tax_calc/checks/check_services.h"

namespace quarel::tax_calc {

class Beregning;

// Fills every hook of the customer data with the calculation's steps on b, and every service of b with
// the open customer's objects ("SKATKUNDE"). saetAendret marks the customer as changed for the program
// (left empty, nothing is marked).
void ForbindBeregningOgKundedata(Beregning& b, std::function<void()> saetAendret = {});

// Empties the hooks and b's services again.
void AfbrydBeregningOgKundedata(Beregning& b);

// A business-accounts sheet as the checks see it: per person the part-year amounts of its fields, the
// mark "turnover under 300,000" from answer 0603 and "turnover over 25 million" from answer 3604.
VirkRegnskBlad VirkRegnskBladFraRecord(const customer_data::VirkRegnskRecType& rec);

}  // namespace quarel::tax_calc
