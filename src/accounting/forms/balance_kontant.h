#pragma once
// The customer's cash holdings window (screen type 29) on the list-form model.

#include "accounting/forms/liste_form.h"

namespace quarel::accounting::forms {

namespace skaerm {
inline constexpr PRSkaermType Kontant = 29;
}

// One line per cash holding: text, person 1's share, this year's and last year's closing balance; the sums
// per person with the opening balance, the change and the closing balance.
const ListeFormTabel& KontantTabel();

}  // namespace quarel::accounting::forms
