#pragma once
// The country pick list of the foreign-income overview (TfLandeList): the 61 countries of the country
// table in its order, and the number of the one chosen.

#include <cstdint>
#include <string>
#include <vector>

namespace quarel::tax_forms {

class LandeValg {
 public:
  LandeValg();

  const std::vector<std::string>& Navne() const { return navne_; }
  // The selected item (the first when the list opens).
  int Valgt = 0;
  // OK or a double click: the country table's number of the selected item.
  std::uint8_t Ok();
  std::uint8_t ValgtLand() const { return valgtLand_; }

 private:
  std::vector<std::string> navne_;
  std::vector<std::uint8_t> numre_;
  std::uint8_t valgtLand_ = 0;
};

}  // namespace quarel::tax_forms
