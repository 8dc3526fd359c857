#include "ui/core/calculator_engine.h"

#include <gtest/gtest.h>

#include <ostream>

#include "base/exceptions.h"

namespace quarel::ui {
namespace {

// Types the keys ("b" stands for backspace) and answers the display.
std::string Type(CalculatorEngine& c, const std::string& keys) {
  for (char k : keys) c.Key(k == 'b' ? CalculatorEngine::kBackspace : static_cast<char32_t>(k));
  return c.Display();
}

struct Case {
  int decimals;
  const char* keys;
  const char* display;
};

// Named by its decimals and keys in the test list.
void PrintTo(const Case& c, std::ostream* os) { *os << c.decimals << " decimals: " << c.keys; }

class CalculatorKeys : public ::testing::TestWithParam<Case> {};

TEST_P(CalculatorKeys, ShowTheResult) {
  CalculatorEngine c;
  c.SetDecimals(GetParam().decimals);
  EXPECT_EQ(Type(c, GetParam().keys), GetParam().display) << GetParam().keys;
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, CalculatorKeys,
    ::testing::Values(Case{0, "12+3=", "15"}, Case{0, "12+3=+5=", "20"},  // "=" stays pending
                      Case{0, "7/0=", "Error"}, Case{0, "7/0=12+", "Error"},  // digits ignored in the error status
                      Case{0, "7/0=C", "0"}, Case{0, "7/0=c4", "4"},
                      Case{0, "5-8=", "-3"}, Case{0, "5-8=#", "3"},
                      Case{2, "1/3=", "0,33"}, Case{2, "1/3=*3=", "0,99"},  // the shown value is carried on
                      Case{0, "7b", "0"}, Case{0, "1,,5", "1,5"},
                      Case{0, "1234*1000=", "1.234.000"},
                      // a lone "-" left by backspace reads as 0 instead of failing
                      Case{0, "5-8=b+2=", "2"},
                      Case{0, "12345678901234", "12345678901234"}, Case{0, "1234567890123456", "Error"}));

TEST(Calculator, TooLongADisplayBeepsAndIsAnError) {
  CalculatorEngine c;
  int beeps = 0;
  c.OnBeep = [&] { ++beeps; };
  Type(c, "9999999999*9999999=");
  EXPECT_EQ(c.Display(), "Error");
  EXPECT_EQ(beeps, 1);
}

TEST(Calculator, DecimalsStayBetween0And6) {
  CalculatorEngine c;
  try {
    c.SetDecimals(7);
    FAIL() << "no error";
  } catch (const base::Exception& e) {
    EXPECT_STREQ(e.what(), "Number of significant decimals must be in range 0..6");
  }
  EXPECT_EQ(c.Decimals(), 0);
  c.StepDecimals(-1);
  EXPECT_EQ(c.Decimals(), 0);
  Type(c, "42");
  for (int i = 0; i < 8; ++i) c.StepDecimals(1);
  EXPECT_EQ(c.Decimals(), 6);
  EXPECT_EQ(c.Display(), "0");  // the spin clears
}

TEST(Calculator, MemoriesKeepTheDisplayAndRecallAsAValue) {
  CalculatorEngine c;
  c.SetDecimals(2);
  Type(c, "1234,5");
  c.Store(2);
  EXPECT_EQ(c.MemoryText(2), "1234,5");
  Type(c, "C7+");
  c.Recall(2);
  EXPECT_EQ(c.Display(), "1.234,50");
  EXPECT_EQ(Type(c, "="), "1.241,50");
  c.ClearMemories();
  EXPECT_EQ(c.Memory(2), 0);
  EXPECT_EQ(c.MemoryText(2), "0");
}

}  // namespace
}  // namespace quarel::ui
