/*
 * Checks that a column width grows by a quarter above 96 pixels per inch, is rounded to a whole
 * number and never falls below the given minimum.
 */
#include "base/kolonne_bredde.h"

#include <gtest/gtest.h>

#include <limits>

namespace quarel::base {
namespace {

TEST(SkalerBredde, QuarterMoreAboveNinetySixPixelsPerInch) {
  struct Case {
    std::int32_t minimum, bredde;
    int ppi;
    std::int32_t ud;
  };
  const Case cases[] = {
      {100, 60, 96, 100}, {100, 60, 120, 100},  // the minimum wins at any resolution
      {50, 60, 120, 75},  {50, 60, 96, 60},    {0, 60, 97, 75},
      {0, 2, 120, 2},     {0, 6, 120, 8},                       // 2.5 and 7.5: halves to the even neighbour
      {0, 10, 120, 12},   {0, 14, 120, 18},    {0, 7, 120, 9},  // 8.75
      {-10, -6, 120, -8}, {-100, -2, 120, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.minimum << ", " << c.bredde << " at " << c.ppi);
    EXPECT_EQ(SkalerBredde(c.minimum, c.bredde, c.ppi), c.ud);
  }
  // A quarter more than the largest 32-bit number does not fit, so the result stops at that number
  // instead of overflowing.
  EXPECT_EQ(SkalerBredde(0, std::numeric_limits<std::int32_t>::max(), 120), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace quarel::base
