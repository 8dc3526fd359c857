#pragma once
// The items of the country box of the payee and creditor addresses: a two-letter code, a space and the
// country's Danish name, in the order the box shows them.

#include <string>
#include <vector>

namespace quarel::tax_forms {

const std::vector<std::string>& LandeListe();

}  // namespace quarel::tax_forms
