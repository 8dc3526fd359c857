// The roundings of the calculation compared bit for bit with the wide routine they replace, which
// took 10^decimals as a long double power and split the product with modfl. Every tax figure passes
// through these roundings, so no value may come out different.

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "base/numbers.h"

namespace quarel::base {
namespace {

double ReferenceRoundDecimals(int decimals, double x) {
  const long double f = std::pow(10.0L, decimals);
  const long double b = f * static_cast<long double>(x);
  long double whole = 0;
  const long double fraction = std::modf(b, &whole);
  const long double firstDropped = std::trunc(10.0L * fraction);
  if (firstDropped >= 5)
    whole += 1;
  else if (firstDropped <= -5)
    whole -= 1;
  return static_cast<double>(whole / f) + 0.0;
}

double ReferenceRoundByMode(int mode, double x) {
  constexpr double kSmallestStep = 0x1p-53;
  double whole = 0;
  const double fraction = std::modf(x, &whole);
  switch (mode) {
    case 1:
      return ReferenceRoundDecimals(0, x);
    case 2:
      if (x > 0 && fraction >= kSmallestStep) whole += 1;
      break;
    case 3:
      if (x < 0 && fraction <= -kSmallestStep) whole -= 1;
      break;
    default:
      break;
  }
  return whole + 0.0;
}

// Equal bits; any NaN equals any NaN.
bool SameResult(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

void CompareDecimals(int d, double x, long& disagreements) {
  const double want = ReferenceRoundDecimals(d, x), got = RoundDecimals(d, x);
  if (!SameResult(want, got) && ++disagreements <= 10)
    ADD_FAILURE() << "RoundDecimals(" << d << ", " << std::hexfloat << x << ") = " << got << ", the wide routine "
                  << want;
}

void CompareMode(int mode, double x, long& disagreements) {
  const double want = ReferenceRoundByMode(mode, x), got = RoundByMode(mode, x);
  if (!SameResult(want, got) && ++disagreements <= 10)
    ADD_FAILURE() << "RoundByMode(" << mode << ", " << std::hexfloat << x << ") = " << got << ", the wide routine "
                  << want;
}

// Every decimal count and every mode for x; disagreements are counted and the first few reported.
void Compare(double x, long& disagreements) {
  for (int d = 0; d <= 8; ++d) CompareDecimals(d, x, disagreements);
  for (int mode = 0; mode <= 4; ++mode) CompareMode(mode, x, disagreements);
}

// x and its neighbours one and two steps below and above.
void CompareAround(double x, long& disagreements) {
  double below = x, above = x;
  Compare(x, disagreements);
  for (int i = 0; i < 2; ++i) {
    below = std::nextafter(below, -INFINITY);
    above = std::nextafter(above, INFINITY);
    Compare(below, disagreements);
    Compare(above, disagreements);
  }
}

TEST(RoundingDifferential, EdgesOfTheNumberLine) {
  long disagreements = 0;
  std::vector<double> kanter = {0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 0.05, 0.005, 2.675, -2.675, 1.005,
                                DBL_TRUE_MIN, -DBL_TRUE_MIN, DBL_MIN, -DBL_MIN, DBL_MAX, -DBL_MAX,
                                std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN(), 1e-300, -1e-300, 1e300, -1e300};
  // Where the whole part stops fitting, in a double and in the wide product.
  for (int e : {51, 52, 53, 62, 63, 64, 65}) {
    kanter.push_back(std::ldexp(1.0, e));
    kanter.push_back(-std::ldexp(1.0, e));
    for (int d = 1; d <= 8; ++d) kanter.push_back(std::ldexp(1.0, e) / std::pow(10.0, d));
  }
  for (double x : kanter) CompareAround(x, disagreements);
  EXPECT_EQ(disagreements, 0);
}

TEST(RoundingDifferential, ExactAndDecimalHalves) {
  // Halves that a double holds exactly (n + 0.5, n + 0.25, ...), and the decimal halves n + 5 x 10^-(d+1)
  // that it only comes near, with their neighbours, for amounts up to 10^12 kroner.
  long disagreements = 0;
  std::mt19937_64 rng(20140101);
  for (int i = 0; i < 10'000; ++i) {
    const int digits = static_cast<int>(rng() % 13);
    const double n = static_cast<double>(rng() % static_cast<std::uint64_t>(std::pow(10.0, digits) + 1));
    for (double x : {n + 0.5, n + 0.25, n + 0.125}) {
      CompareAround(x, disagreements);
      CompareAround(-x, disagreements);
    }
    for (int d = 1; d <= 8; ++d) {
      const double half = n + 5.0 / std::pow(10.0, d + 1);
      Compare(half, disagreements);
      Compare(-half, disagreements);
    }
  }
  EXPECT_EQ(disagreements, 0);
}

TEST(RoundingDifferential, MillionsOfAmountsAndBitPatterns) {
  // Each value with one decimal count and one mode drawn at random.
  long disagreements = 0;
  std::mt19937_64 rng(42);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  for (int i = 0; i < 2'000'000; ++i) {
    // An amount with decimals of 10^-9 to 10^13 kroner.
    const double beloeb = unit(rng) * std::pow(10.0, static_cast<int>(rng() % 23) - 9);
    CompareDecimals(static_cast<int>(rng() % 9), beloeb, disagreements);
    CompareMode(static_cast<int>(rng() % 5), beloeb, disagreements);
    // Any double at all: huge, tiny, subnormal, infinite and NaN included.
    const double bits = std::bit_cast<double>(rng());
    CompareDecimals(static_cast<int>(rng() % 9), bits, disagreements);
    CompareMode(static_cast<int>(rng() % 5), bits, disagreements);
  }
  EXPECT_EQ(disagreements, 0);
}

}  // namespace
}  // namespace quarel::base
