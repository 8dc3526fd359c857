#pragma once
// Column widths of the input grids on screens with large fonts.

#include <cstdint>

namespace quarel::base {

// Above 96 pixels per inch the width grows by a quarter, rounded to the nearest whole number with
// halves to the even neighbour; the result is never below minimum.
std::int32_t SkalerBredde(std::int32_t minimum, std::int32_t bredde, int pixelsPerTomme);

}  // namespace quarel::base
