#pragma once
// The customer's other receivables (screen type 27, skaerm::Tilgode) and other debt (28, skaerm::AndGael): one
// line per claim or debt with its balance this year and last year and its interest, and the buttons to the
// private consumption and the untaxed income.

#include "accounting/forms/liste_form.h"

namespace quarel::accounting::forms {

// Receivables: a line of principle 1 is kept out of the sums; a business current-account line is locked
// but for its text, principle, voucher and note, and cannot be deleted.
const ListeFormTabel& TilgodeTabel();
// Other debt: the sums negate the balances; a line whose type is not 1 or 2 keeps the window open.
const ListeFormTabel& AndenGaeldTabel();

// The object names of the two buttons and the commands of the windows they open.
inline constexpr const char* kForbrugKnap = "ForbrugBtn";
inline constexpr const char* kUbeskattetKnap = "EjSkatBtn";

}  // namespace quarel::accounting::forms
