#pragma once
// The general number text of the Danish settings: up to 15 significant digits, a decimal comma, no
// thousands separators, whole numbers without decimals; fixed notation while the whole part has at most 15
// digits and the size is at least fixedFrom (0.00001 unless given), otherwise scientific ("1E20", "-1,5E-6").

#include <string>

namespace quarel::base {

std::string FloatToStr(double x, double fixedFrom = 0.00001);

}  // namespace quarel::base
