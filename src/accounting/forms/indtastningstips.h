#pragma once
// The input tips of the accounting input windows: one sheet per screen type, built once for the whole run.

#include "accounting/hint.h"

namespace quarel::accounting::forms {

// Builds the tips in their order into the program's tip list (once) and points the component at it.
void FyldIndtastningsTips(THint& hint);

}  // namespace quarel::accounting::forms
