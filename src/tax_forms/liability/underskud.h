#pragma once
// "Uudnyttede underskud" (kind 13, check area 9) as a definition of the one input-window
// model, on two pages: the losses of earlier years carried forward (page 1) and the deductible losses
// on shares, property and financial contracts with the negative returns carried forward (page 2). A
// converted person's part-year amount gets its whole-year amount by the field's own rule; every
// whole-year cell is read-only. The choice of field 782 is stored as its index (0 "Nej", 1 "1: I egne",
// 2 "2: I begges"), as the calculation reads it.

#include "tax_forms/input/input_vindue.h"

namespace quarel::tax_forms {

InputVindueDefinition UUdnytIndDefinition();

inline constexpr const char* kOverfoerselKraeverKonvertering =
    "Overførsel fra 2013 kræver årskonverteringsbiblioteket, som ikke er installeret.";

}  // namespace quarel::tax_forms
