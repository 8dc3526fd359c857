#pragma once
// The limited tax liability window ("Begrænset skattepligtige", tax_forms/liability/begraenset.h): the
// amount rows on the first page with the window's note below them, the residence, maximum dividend
// taxation, marital status and representative on the second, and "&Næste" below the pages, which leads on
// through the window chain (OnVidere).

#include <functional>

#include "tax_forms/windows/tf_input_vindue.h"

namespace quarel::customer_data {
class TSReprObj;
}

namespace quarel::tax_forms {

// The window of the open customer in main's area, with the layout of the customer's data; nullptr when it
// cannot be built (said already). repraesentant gives the open customer's representative object (nullptr:
// the representative's texts are neither shown nor stored).
TfInputVindue* OpretBegrInd(tax_calc::Beregning& b, VindueMiljoe miljoe,
                            std::function<customer_data::TSReprObj*()> repraesentant, ui::TfKWSDI* main = nullptr);

}  // namespace quarel::tax_forms
