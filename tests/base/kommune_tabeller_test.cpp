#include <gtest/gtest.h>

#include <cstdint>

#include "base/kommune_tabeller.h"

namespace quarel::base {
namespace {

struct IndexCase {
  std::uint16_t komNr;
  std::uint16_t index;
};

// Positions from the stored index list: both ends, the average municipality, one from inside each
// block of the list, and the two municipalities that share the position of another.
TEST(KommuneTabeller, NumberToIndex) {
  const IndexCase cases[] = {
      {165, 1},   {0, 57},    {101, 125}, {407, 191}, {181, 230}, {751, 273}, {851, 271},
      {685, 282}, {400, 191}, {411, 57},  {860, 9999}, {1, 9999}, {9999, 9999}, {65535, 9999},
  };
  for (const auto& c : cases) EXPECT_EQ(KomNrToIndex(c.komNr), c.index) << "komnr " << c.komNr;
}

TEST(KommuneTabeller, IndexToNumber) {
  const IndexCase cases[] = {
      {165, 1},  {0, 57},     {101, 125},  {181, 230},   {685, 282},
      {400, 301}, {411, 302}, {9999, 0},   {9999, 283},  {9999, 300},
      {9999, 303}, {9999, 9999}, {9999, 65535},
  };
  for (const auto& c : cases) EXPECT_EQ(IndexToKomNr(c.index), c.komNr) << "index " << c.index;
}

// Every position holds a different number, so a stored index always finds its way back.
TEST(KommuneTabeller, RoundTripOverTheWholeList) {
  for (std::uint16_t index = 1; index <= 282; ++index) {
    const std::uint16_t nr = IndexToKomNr(index);
    ASSERT_NE(nr, kIngenKommune) << "index " << index;
    EXPECT_EQ(KomNrToIndex(nr), index) << "komnr " << nr;
  }
  // The two extra numbers come back as the numbers whose positions they borrow.
  EXPECT_EQ(IndexToKomNr(KomNrToIndex(400)), 407);
  EXPECT_EQ(IndexToKomNr(KomNrToIndex(411)), 0);
}

}  // namespace
}  // namespace quarel::base
