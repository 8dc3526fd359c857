#include "base/kolonne_bredde.h"

#include <algorithm>
#include <limits>

namespace quarel::base {

std::int32_t SkalerBredde(std::int32_t minimum, std::int32_t bredde, int pixelsPerTomme) {
  std::int64_t b = bredde;
  if (pixelsPerTomme > 96) {
    // 1.25 x width in whole numbers: the quotient of 5 x width by 4, rounded half to even.
    const std::int64_t fem = 5 * b;
    std::int64_t q = fem / 4, r = fem % 4;
    if (r < 0) {
      r += 4;
      --q;
    }
    if (r > 2 || (r == 2 && q % 2 != 0)) ++q;
    b = std::clamp<std::int64_t>(q, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
  }
  return static_cast<std::int32_t>(std::max<std::int64_t>(b, minimum));
}

}  // namespace quarel::base
