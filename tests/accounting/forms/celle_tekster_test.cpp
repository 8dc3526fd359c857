#include "accounting/forms/celle_tekster.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/dansk_locale.h"

namespace quarel::accounting::forms {
namespace {

// A typed number read as on a Danish desktop, whose C library would stop at the decimal point the reader
// makes of a comma.
TEST(CelleTekster, ATypedNumberReadsAlikeOnADanishDesktop) {
  const quarel::testing::ScopedDanishCNumbers danskeTal;
  const struct {
    const char* tekst;
    int decimaler;
    std::optional<double> tal;
  } tilfaelde[] = {{"1.234,56", 2, 1234.56}, {"12.5", 2, 12.5}, {"1.234", 2, 1234},   {"-3,25", 2, -3.25},
                   {"0,125", 2, 0.13},       {"", 2, 0},        {"12,5x", 2, {}},     {"1.000.000,5", 1, 1000000.5}};
  for (const auto& t : tilfaelde) {
    const std::optional<double> tal = LaesDecimal(t.tekst, t.decimaler, -1e9, 1e9);
    ASSERT_EQ(tal.has_value(), t.tal.has_value()) << t.tekst;
    if (tal) {
      EXPECT_DOUBLE_EQ(*tal, *t.tal) << t.tekst;
    }
  }
}

}  // namespace
}  // namespace quarel::accounting::forms
