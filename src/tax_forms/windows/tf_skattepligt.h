#pragma once
// The researcher-scheme window ("Forskerindkomst, KSL §§ 48 E-F", tax_forms/liability/forsker.h) and the
// part-year liability window ("Delårsskattepligt, § 14 stk. 2", tax_forms/liability/delaar.h) and the
// losses carried forward ("Uudnyttede underskud", tax_forms/liability/underskud.h).

#include <functional>

#include "tax_forms/windows/tf_input_vindue.h"

namespace quarel::tax_forms {

// The window of the open customer in main's area, with the layout of the customer's data made one
// without whole-year columns; nullptr when it cannot be built (said already).
TfInputVindue* OpretForskerInd(tax_calc::Beregning& b, VindueMiljoe miljoe, ui::TfKWSDI* main = nullptr);
// The part-year liability window with the layout of the customer's data.
TfInputVindue* OpretPeriInd(tax_calc::Beregning& b, VindueMiljoe miljoe, ui::TfKWSDI* main = nullptr);
// The losses window; each page has its transfer button from 2013 ("OverforBtn" on the first,
// "overfoerKildeartBtn" on the second): overfoer runs the transfer of art 0 (the ordinary losses) or 1 (the
// source-limited ones) and answers whether it took place, after which the tables show the data again.
// Without overfoer (the year-conversion library is not in the program) the buttons are disabled.
TfInputVindue* OpretUUdnytInd(tax_calc::Beregning& b, VindueMiljoe miljoe, ui::TfKWSDI* main = nullptr,
                              std::function<bool(int art)> overfoer = {});

}  // namespace quarel::tax_forms
