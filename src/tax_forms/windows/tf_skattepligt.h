#pragma once
// The researcher-scheme window ("Forskerindkomst, KSL §§ 48 E-F", tax_forms/liability/forsker.h) and the
// part-year liability window ("Delårsskattepligt, § 14 stk. 2", tax_forms/liability/delaar.h) and the
// losses carried forward ("Uudnyttede underskud", tax_forms/liability/underskud.h).

#include "tax_forms/windows/tf_input_vindue.h"

namespace quarel::tax_forms {

// The window of the open customer in main's area, with the layout of the customer's data made one
// without whole-year columns; nullptr when it cannot be built (said already).
TfInputVindue* OpretForskerInd(tax_calc::Beregning& b, VindueMiljoe miljoe, ui::TfKWSDI* main = nullptr);
// The part-year liability window with the layout of the customer's data.
TfInputVindue* OpretPeriInd(tax_calc::Beregning& b, VindueMiljoe miljoe, ui::TfKWSDI* main = nullptr);
// The losses window; each page has its transfer button from 2013 ("OverforBtn" on the first,
// "overfoerKildeartBtn" on the second), disabled while the year-conversion library is not in the program.
TfInputVindue* OpretUUdnytInd(tax_calc::Beregning& b, VindueMiljoe miljoe, ui::TfKWSDI* main = nullptr);

}  // namespace quarel::tax_forms
