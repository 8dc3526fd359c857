#pragma once
// The layout value the main window gives every input window it creates: which persons and which
// part-year columns the window shows (form_rutiner.h), plus 8 for final tax, which adds the box column.

#include <cstdint>

namespace quarel::tax_calc {
class Beregning;
}

namespace quarel::tax_forms {

// Married (1) or cohabiting (3): 3 when both persons' part-year amounts are converted to whole-year
// amounts, 2 when neither is, 5 when only person 1 is, 4 when only person 2 is. Unmarried (2): 1 when
// person 1's are converted, else 0. Any other civil status: 0. Then 8 more when the customer is
// calculated for final tax.
std::uint8_t BeregnLayout(const tax_calc::Beregning& b);

}  // namespace quarel::tax_forms
