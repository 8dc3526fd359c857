#pragma once
// The amount cells of the line-item grids: what a typed cell counts as, and how an amount is written
// back into one.

#include <string>

namespace quarel::tax_forms {

// The cell's text without blanks as a whole number; 0 for anything that is not one.
double HeltalEllerNul(const std::string& tekst);
// The amount as the cell shows it: whole kroner, no thousands points.
std::string HeltalTekst(double v);
// A dropped amount's text without its thousands points; "0" when nothing is left.
std::string UdenTusindtalsPunktum(const std::string& tekst);

}  // namespace quarel::tax_forms
