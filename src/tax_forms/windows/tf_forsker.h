#pragma once
// The researcher-scheme window ("Forskerindkomst, KSL §§ 48 E-F", tax_forms/liability/forsker.h).

#include "tax_forms/windows/tf_input_vindue.h"

namespace quarel::tax_forms {

// The window of the open customer in main's area, with the layout of the customer's data made one
// without whole-year columns; nullptr when it cannot be built (said already).
TfInputVindue* OpretForskerInd(tax_calc::Beregning& b, VindueMiljoe miljoe, ui::TfKWSDI* main = nullptr);

}  // namespace quarel::tax_forms
