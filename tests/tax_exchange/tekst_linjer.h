#pragma once
// The lines of a text file as the tests of the outside programs read them: split at line feeds, a
// carriage return before one dropped, an unfinished last line left out.

#include <string>
#include <vector>

namespace quarel::tax_exchange {

inline std::vector<std::string> Linjer(const std::string& s) {
  std::vector<std::string> ud;
  std::size_t start = 0;
  for (std::size_t slut; (slut = s.find('\n', start)) != std::string::npos; start = slut + 1) {
    std::string l = s.substr(start, slut - start);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    ud.push_back(l);
  }
  return ud;
}

}  // namespace quarel::tax_exchange
