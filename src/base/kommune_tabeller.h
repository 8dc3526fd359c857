#pragma once
// The municipality index of the master data: a person's municipality is also kept as its position in a
// fixed list of municipality numbers. The list is part of the stored format and never changes.

#include <cstdint>

namespace quarel::base {

// "None" in both directions.
constexpr std::uint16_t kIngenKommune = 9999;

// Position (1 to 282) of a municipality number. 400 gives the position of 407, 411 that of 0 (the
// average municipality); any other unlisted number gives 9999.
std::uint16_t KomNrToIndex(std::uint16_t komNr);

// Municipality number at a position (1 to 282); 301 gives 400 and 302 gives 411; otherwise 9999.
std::uint16_t IndexToKomNr(std::uint16_t index);

}  // namespace quarel::base
