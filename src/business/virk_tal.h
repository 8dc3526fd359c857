#pragma once
// The amount arithmetic of the business module, in its words: whole kroner with halves away from zero,
// an amount that counts as 0, and the base library's max and min.

#include "base/numbers.h"

namespace quarel::business {

inline double rund(double x) { return base::RoundByMode(1, x); }
// Between -0.001 and 0.001.
inline bool nul(double x) { return base::ZeroIfTiny(x) == 0.0; }
inline double maks(double a, double b) { return base::MaxDouble(a, b); }
inline double mindst(double a, double b) { return base::MinDouble(a, b); }

}  // namespace quarel::business
