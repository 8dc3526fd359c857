#include "print/prt_glo.h"

#include <algorithm>

namespace quarel::print {

bool IsNumberText(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= '0' && c <= '9') || c == '%' || c == '+' || c == ',' || c == '-' || c == '.';
  });
}

}  // namespace quarel::print
