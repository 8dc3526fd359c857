/*
 * Takes the rounded digits and the decimal exponent from a single scientific conversion and then
 * sets comma, zeros and exponent by hand.
 */
#include "base/float_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace quarel::base {

std::string FloatToStr(double x, double fixedFrom) {
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x > 0 ? "INF" : "-INF";
  if (x == 0) return "0";
  constexpr int kPrecision = 15;
  char buf[40];
  *std::to_chars(buf, buf + sizeof buf - 1, std::fabs(x), std::chars_format::scientific, kPrecision - 1).ptr = '\0';
  // buf is d.dddddddddddddde<sign><exponent>
  std::string digits(1, buf[0]);
  const char* p = buf + 2;
  while (*p != 'e') digits += *p++;
  const int exponent = std::atoi(p + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out = x < 0 ? "-" : "";
  // The exponent is read after rounding: 999999999999999.9 has become 1.00000000000000e+15, would
  // need 16 whole digits and comes out as "1E15".
  if (exponent + 1 <= kPrecision && std::fabs(x) >= fixedFrom) {
    if (exponent >= 0) {
      const auto whole = static_cast<std::size_t>(exponent + 1);
      if (digits.size() <= whole) {
        out += digits + std::string(whole - digits.size(), '0');
      } else {
        out += digits.substr(0, whole) + "," + digits.substr(whole);
      }
    } else {
      // 0.05 has exponent -2 and digits "5", so one zero follows the comma: "0,05".
      out += "0," + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return out;
  }
  out += digits.substr(0, 1);
  if (digits.size() > 1) {
    out += ',';
    out += digits.substr(1);
  }
  out += 'E';
  out += std::to_string(exponent);
  return out;
}

}  // namespace quarel::base
