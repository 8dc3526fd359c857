#pragma once
// "Forskerindkomst, KSL §§ 48 E-F" (kind 29, check area 18) as a definition of the one input-window
// model: the five fields of income under the researcher scheme (334, 335, 336, 337, 463) for the persons
// whom the master data put under the scheme; a person without it has no columns. The whole-year columns
// are never shown (ForskerLayout), and every change makes a row's whole-year amounts its part-year
// amounts.

#include "tax_forms/input/input_vindue.h"

namespace quarel::tax_forms {

InputVindueDefinition ForskerIndDefinition();

// The layout the window is made with: two persons with whole-year columns (3, 4, 5) become two persons
// without (2); the final-tax bit stays.
std::uint8_t ForskerLayout(std::uint8_t layout);

}  // namespace quarel::tax_forms
