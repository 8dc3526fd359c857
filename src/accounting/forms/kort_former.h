#pragma once
// The tables of the income side's item cards: reserves with their deferred tax, the businesses and the
// income-equalisation accounts.

#include "accounting/forms/kort_form.h"

namespace quarel::accounting::forms {

namespace skaerm {
inline constexpr PRSkaermType Virk = 49, Henlag = 52, IndkUdl = 53;
}

// Reserves and deferred tax (screen type 52).
const KortFormTabel& HenlagTabel();
// Businesses (screen type 49).
const KortFormTabel& VirkTabel();
// Income-equalisation accounts (screen type 53).
const KortFormTabel& IndkUdlTabel();

}  // namespace quarel::accounting::forms
