#pragma once
// Sorting long lists by the Danish collation of CompareTextDanish (base/texts.h).

#include <string>
#include <string_view>

namespace quarel::base {

// The text's key in that collation: two keys compare as bytes as CompareTextDanish compares the texts, so
// a long list is sorted by keys made once per item.
std::string DanishSortKey(std::string_view text);

}  // namespace quarel::base
