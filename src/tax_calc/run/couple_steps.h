#pragma once
// The couple's steps of the income-tax run, ready for the run's hooks.

#include "tax_calc/run/income_tax_run.h"

namespace quarel::tax_calc {

// Every hook of the run filled with the steps of this calculation: the capital-income netting and the
// pool reduction, the negative taxable income, the negative taxes and the spouses' transfers (for the
// program's income year).
ParTrinIKoersel KoerselsParTrin();

}  // namespace quarel::tax_calc
