#pragma once
// "Delårsskattepligt" (kind 28, check area 17) as a definition of the one input-window model: the
// part-year liability fields 818, 819, 820 and 821 and the whole-year block 2821, for the persons whose
// part-year amounts are used as they are (a part-year calculation); another person has no columns.
// Every change makes a row's whole-year amounts its part-year amounts; a shown whole-year cell is
// read-only. A remark answered "Nej" holds the user in the window at its cell.

#include "tax_forms/input/input_vindue.h"

namespace quarel::tax_forms {

InputVindueDefinition PeriIndDefinition();

}  // namespace quarel::tax_forms
