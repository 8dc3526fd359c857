/*
 * Pins down the rounding rules and the Danish number texts by tables of inputs and expected
 * results. The rounding tests come first because the formatting functions show the same rules in
 * their texts: halves go away from zero and a rounded zero has no minus sign. The tests after them
 * cover numbers to text and text to number, where the functions differ in how they answer
 * unreadable input: zero, a default, an empty optional, a position or an exception. One test runs
 * with a decimal comma in the C library to show that the results do not depend on it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>

#include "base/exceptions.h"
#include "base/float_text.h"
#include "base/numbers.h"
#include "support/dansk_locale.h"

namespace quarel::base {
namespace {

// The parameter is a plain function pointer, so the lambdas passed in must not capture anything.
// An exception not derived from Exception escapes and fails the test.
void ExpectRunError255(void (*call)()) {
  try {
    call();
    FAIL() << "no run error";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "RunError:255");
  }
}

TEST(Rounding, RoundDecimalsOnTheFirstDroppedDigit) {
  // Halves go away from zero: 2.5 gives 3, -2.5 gives -3, and 0.25 at one decimal gives 0.3. The
  // stored binary number decides and not the decimal text, which is why 2.675 gives 2.67.
  const struct {
    int decimals;
    double x, want;
  } cases[] = {
      {2, 2.675, 2.67},  // the product is 267.4999...: first dropped digit 4
      {0, -2.5, -3},     {0, 2.5, 3},      {0, 0.5, 1},        {0, -0.5, -1},    {0, 2.4, 2},
      {1, 0.25, 0.3},    {1, -0.25, -0.3}, {3, 1.0004, 1.0},
      {2, 1234.565, 1234.57},      // the double is 1234.56500000000005...
      {8, 0.123456785, 0.12345678},  // the double is 0.12345678499999999...
      {0, 1e15 + 0.5, 1e15 + 1},
  };
  // EXPECT_DOUBLE_EQ allows a few units in the last place, since results such as 2.67 have no
  // exact binary form.
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(RoundDecimals(c.decimals, c.x), c.want) << c.decimals << " " << c.x;
}

TEST(Rounding, RoundDecimalsNeverGivesNegativeZero) {
  for (double x : {-0.4, -0.0, -0.004}) {
    // -0.004 is rounded to two decimals and the others to none, so each ends at zero from the
    // negative side.
    const double r = RoundDecimals(x == -0.004 ? 2 : 0, x);
    EXPECT_EQ(r, 0.0);
    // -0.0 equals 0.0 in a comparison, so the sign needs a check of its own.
    EXPECT_FALSE(std::signbit(r)) << x;
  }
}

TEST(Rounding, RoundDecimalsRejectsMoreThanEightDecimals) {
  // Eight decimals is the most allowed. FormatReal refuses nine in the same way.
  ExpectRunError255([] { RoundDecimals(9, 1.0); });
  ExpectRunError255([] { FormatReal(0, 9, false, 1.0); });
}

TEST(Rounding, RoundByModes) {
  // Mode 0 drops the fraction, mode 1 rounds halves away from zero, mode 2 goes up and mode 3 goes
  // down. So -2.5 gives -2 in mode 2 but -3 in mode 3, and -2.9 gives -2 in mode 0.
  const struct {
    int mode;
    double x, want;
  } cases[] = {
      {2, 2.0, 2},         {2, 2.01, 3},        {2, -2.5, -2},  {3, -2.5, -3},  {9, -2.5, -2},
      {0, 2.9, 2},         {0, -2.9, -2},       {1, 2.5, 3},    {1, -0.5, -1},  {1, 2.49, 2},
      {3, 2.9, 2},         {3, -2.0, -2},       {2, 0.0, 0},    {2, 0.001, 1},  {3, -0.001, -1},
      {2, 8899.995, 8900},  // an amount minus 0.005, rounded up, stays the whole amount
      // Whole numbers stay whole at any size, also where an 80-bit sum would carry into the next one.
      {2, 2048.0, 2048},   {2, 5000.0, 5000},   {2, 123456789.0, 123456789},
      {3, -5000.0, -5000}, {2, 4096.5, 4097},   {3, -4096.5, -4097},
  };
  // The results are whole numbers that a double holds exactly, so they are compared without
  // tolerance.
  for (const auto& c : cases) EXPECT_EQ(RoundByMode(c.mode, c.x), c.want) << c.mode << " " << c.x;
  // Rounding -0.5 up with std::ceil would give -0.0; the sign must be gone.
  EXPECT_FALSE(std::signbit(RoundByMode(2, -0.5)));
}

TEST(Rounding, HalfToEven) {
  // Exact halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. 2.51 is past the half and
  // gives 3.
  const struct {
    double x, want;
  } cases[] = {{2.5, 2},   {3.5, 4},   {-2.5, -2}, {-3.5, -4},       {0.5, 0},
               {1.5, 2},   {2.4999, 2}, {2.51, 3},  {1234567.5, 1234568}, {-0.4, 0}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.x), c.want) << c.x;
  EXPECT_FALSE(std::signbit(RoundHalfEven(-0.5)));
}

TEST(Rounding, ZeroIfTinyAndCompareBytes) {
  // The limit is 0.001 in either direction and is itself kept; smaller values become zero.
  EXPECT_EQ(ZeroIfTiny(0.0009), 0.0);
  EXPECT_EQ(ZeroIfTiny(-0.0009), 0.0);
  EXPECT_EQ(ZeroIfTiny(0.001), 0.001);
  EXPECT_EQ(ZeroIfTiny(-0.001), -0.001);

  const char a[] = "ABCDEF";
  const char b[] = "ABCDXY";
  // The two texts share ABCD and differ at the fifth byte.
  EXPECT_TRUE(CompareBytes(a, b, 4));
  EXPECT_FALSE(CompareBytes(a, b, 5));
  // A length of zero is a run error and not a trivial match.
  ExpectRunError255([] {
    const char c[] = "A";
    CompareBytes(c, c, 0);
  });
}

TEST(NumberTexts, FormatRealDanishLayout) {
  // Width 0 sets no limit. Otherwise the text is padded on the left, and one that is too wide
  // becomes as many stars as the width: 12345 in width 4 gives ****. The thousands points and the
  // sign take up width too. -0.004 at two decimals rounds to zero and loses its minus sign.
  const struct {
    int width, decimals;
    bool thousands;
    double amount;
    const char* want;
  } cases[] = {
      {0, 2, true, 1234567.5, "1.234.567,50"},
      {0, 0, true, -123456, "-123.456"},
      {4, 0, false, 12345, "****"},
      {0, 2, false, 0.004, "0,00"},
      {0, 2, false, -0.004, "0,00"},
      {0, 2, false, 2.675, "2,67"},
      {10, 2, true, 1234.5, "  1.234,50"},
      {7, 0, true, 50900, " 50.900"},
      {0, 0, true, 999, "999"},
      {0, 0, true, -999, "-999"},
      {0, 0, true, 1000, "1.000"},
      {0, 2, true, -1000, "-1.000,00"},
      {0, 0, true, -100000, "-100.000"},
      {0, 1, false, 1234567.25, "1234567,3"},
      {5, 0, false, 12345, "12345"},
      {10, 0, true, 1e40, "**********"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatReal(c.width, c.decimals, c.thousands, c.amount), c.want) << c.amount;
}

TEST(NumberTexts, FormatLongAndSmallConversions) {
  EXPECT_EQ(FormatLong(42, 5), "   42");
  EXPECT_EQ(FormatLong(-42, 0), "-42");
  // The width rule is that of FormatReal: six digits in width 4 give stars, while 1234 just fits.
  EXPECT_EQ(FormatLong(123456, 4), "****");
  EXPECT_EQ(FormatLong(1234, 4), "1234");
  // The smallest 32-bit number is written as a subtraction because 2147483648 does not fit an int
  // literal.
  EXPECT_EQ(LongToStr(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(HexPointer(0x1A2B3C), ":001A2B3C");
  EXPECT_EQ(HexPointer(0xFFFFFFFF), ":FFFFFFFF");
  EXPECT_TRUE(AllDigits("0123"));
  EXPECT_FALSE(AllDigits(""));
  EXPECT_FALSE(AllDigits("12a"));
  EXPECT_FALSE(AllDigits("-1"));
}

TEST(NumberTexts, BeloebTilTekstWholeKroner) {
  EXPECT_EQ(BeloebTilTekst(0.4), "0");
  EXPECT_EQ(BeloebTilTekst(-0.4), "0");
  EXPECT_EQ(BeloebTilTekst(0.5), "1");
  EXPECT_EQ(BeloebTilTekst(-2.5), "-3");
  EXPECT_EQ(BeloebTilTekst(1234567.5), "1.234.568");
  EXPECT_EQ(BeloebTilTekst(-50900), "-50.900");
  EXPECT_EQ(BeloebTilTekst(9999999999.0), "9.999.999.999");
  // Ten digits are still written in full, but an eleven-digit amount comes out in exponent form.
  EXPECT_NE(BeloebTilTekst(12345678901.0).find('E'), std::string::npos);
  // With decimals the text has no thousands points: 1234,50 and not 1.234,50.
  EXPECT_EQ(BeloebTilTekstDec(2, 1234.5), "1234,50");
  EXPECT_EQ(BeloebTilTekstDec(0, -0.4), "0");
}

TEST(NumberTexts, TekstTilBeloebScalesByDecimals) {
  // When the text has a separator, its digits are read as one whole number and divided by ten to
  // the power of decimals: 12,50 is 1250, which gives 12.5 for two decimals and 125 for one.
  // Without a separator the number stands as it is, so 25 stays 25. -0,75 must keep its sign
  // although its whole part is zero.
  const struct {
    const char* text;
    int decimals;
    double want;
  } cases[] = {
      {"12,50", 2, 12.5},  {"12,50", 1, 125},  {"-12,50", 2, -12.5}, {"-0,75", 2, -0.75},
      {"12,5", 0, 125},    {"25", 2, 25},      {"12.5", 2, 12.5},    {"-7", 2, -7},
      {"12,50 \t\r\n", 2, 12.5}, {"abc", 2, 0}, {"12,5x", 1, 0},     {"", 2, 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(TekstTilBeloeb(c.text, c.decimals), c.want) << c.text;
}

TEST(NumberTexts, DanishTextsToNumbers) {
  EXPECT_DOUBLE_EQ(TekstTilTal("1.234,56"), 1234.56);
  EXPECT_DOUBLE_EQ(TekstTilTal("  -12,5 "), -12.5);
  EXPECT_EQ(TekstTilTal(""), 0);
  EXPECT_EQ(TekstTilTal("abc"), 0);
  // Two decimal commas make the text unreadable, which gives 0 here and not an exception.
  EXPECT_EQ(TekstTilTal("1,2,3"), 0);

  EXPECT_EQ(FjernTusindtalsPunktum(" 1.234.567 "), "1234567");
  // Blanks alone become "0", so the result can still be read as a number.
  EXPECT_EQ(FjernTusindtalsPunktum("   "), "0");

  EXPECT_DOUBLE_EQ(StrToAmount("1 234,50"), 1234.5);
  EXPECT_DOUBLE_EQ(StrToAmount("1.234,50"), 1234.5);
  EXPECT_DOUBLE_EQ(StrToAmount("-0,5"), -0.5);
  EXPECT_EQ(StrToAmount(""), 0);
  // Unlike TekstTilTal, StrToAmount raises on text it cannot read.
  EXPECT_THROW(StrToAmount("12abc"), EConvertError);

  EXPECT_DOUBLE_EQ(StrToFloatDef("12,5", 7), 12.5);
  EXPECT_DOUBLE_EQ(StrToFloatDef("x", 7), 7);
  EXPECT_DOUBLE_EQ(StrToFloatDef("12.5", 7), 7);  // "." is no decimal separator in Danish
}

// Print styles, settings and the messages between the programs hold numbers with a decimal point; a
// Danish desktop gives the C library a decimal comma, which must change none of them.
TEST(NumberTexts, PointNumbersReadAndWriteAlikeOnADanishDesktop) {
  // Holds for the rest of the test, so the calls below run with the C library's decimal comma in
  // force.
  const quarel::testing::ScopedDanishCNumbers danskeTal;
  // An empty optional marks refused text: a comma, a second point, trailing letters or inf. Blanks
  // around the number are accepted.
  const struct {
    const char* text;
    std::optional<double> value;
  } read[] = {{"2.5", 2.5},     {" 15.5 ", 15.5}, {"0.1", 0.1},          {"-1.25", -1.25}, {"24", 24},
              {"1,5", {}},      {"1.2.3", {}},    {"", {}},              {"2.5x", {}},     {"inf", {}}};
  for (const auto& c : read) EXPECT_EQ(ReadPointNumber(c.text), c.value) << c.text;
  EXPECT_EQ(FormatPointNumber(104 / 100.0, 2), "1.04");
  EXPECT_EQ(FormatPointNumber(0.74, 6), "0.740000");
  // A half goes away from zero here too; printf normally rounds an exact tie to even and would
  // give -2.
  EXPECT_EQ(FormatPointNumber(-2.5, 0), "-3");
  // The Danish texts stay Danish, whatever the C library would write.
  EXPECT_EQ(FloatToStr(24.4), "24,4");
  EXPECT_EQ(FloatToStr(-1.5e-6), "-1,5E-6");
  EXPECT_EQ(FormatReal(0, 2, true, 1234567.891), "1.234.567,89");
}

TEST(NumberTexts, StrToLongReportsTheOffendingPosition) {
  // On success value is the number; on failure it is the one-based position of the offending
  // character. 12a4 fails at 3, 2147483648 at its tenth digit, where it leaves the 32-bit range,
  // and a lone minus at 2, just past its end.
  const struct {
    const char* text;
    bool ok;
    std::int32_t value;
  } cases[] = {
      {"123", true, 123},   {"-2147483648", true, -2147483647 - 1}, {"2147483647", true, 2147483647},
      {"+7", true, 7},      {"2147483648", false, 10},              {"12a4", false, 3},
      {"1.5", false, 2},    {"", false, 1},                         {"-", false, 2},
      {"12 ", false, 3},
  };
  for (const auto& c : cases) {
    // Starts as the opposite of the expected answer, so a call that never sets it fails the test.
    bool ok = !c.ok;
    EXPECT_EQ(StrToLong(c.text, ok), c.value) << c.text;
    EXPECT_EQ(ok, c.ok) << c.text;
  }
}

}  // namespace
}  // namespace quarel::base
