#pragma once
// The item cards of bonds and of mortgage deeds with financial contracts: holdings with their prices, values,
// interest, gains, purchases and sales of the two years, and the sums of every paper.

#include "accounting/forms/kort_form.h"

namespace quarel::accounting::forms {

namespace skaerm {
inline constexpr PRSkaermType Obligation = 36, Pantebrev = 38;
}

// Bonds (screen type 36): three price columns, the securities lock on papers taken over.
const KortFormTabel& ObligationTabel();
// Mortgage deeds and financial contracts (screen type 38): one price column, never locked.
const KortFormTabel& PantebrevTabel();

}  // namespace quarel::accounting::forms
