#pragma once
// Danish number texts (decimal comma, thousands point), the rounding rules of the tax calculation and
// the conversion of typed number texts back to values. The Danish separators are fixed: the machine's
// locale never changes a result.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quarel::base {

// --- Number texts ---

// The amount rounded by RoundDecimals to 0-8 decimals, with "," as the decimal separator and, with
// thousands, "." between groups of three whole digits. Width 0 adds no blanks; otherwise the text is
// right-aligned in width, and a text longer than width becomes width asterisks.
std::string FormatReal(int width, int decimals, bool thousands, double amount);

// The separators of a number text; the Danish ones unless a caller (an English printout) gives others.
struct NumberSeparators {
  char thousands = '.';
  char decimal = ',';
};
// FormatReal with the given separators.
std::string FormatReal(int width, int decimals, bool thousands, double amount, NumberSeparators separators);
// A number text with the given separators: blanks around it allowed, every thousands separator dropped;
// nullopt when the rest is not a number.
std::optional<double> ReadNumber(std::string_view text, NumberSeparators separators);

// A number as files, settings, print styles and the programs' messages to each other hold it, the same on
// every machine whatever its locale: "." as the decimal point, no thousands separators, blanks around it
// allowed; nullopt when the text is not a number.
std::optional<double> ReadPointNumber(std::string_view text);
// The amount rounded by RoundDecimals to 0-8 decimals with "." as the decimal point, no thousands
// separators: the writing side of ReadPointNumber.
std::string FormatPointNumber(double amount, int decimals);

// Decimal text right-aligned in width (width 0: no blanks); longer than width: width asterisks.
std::string FormatLong(std::int32_t value, int width);

// Whole kroner with thousands points, "0" when the amount rounds to 0. Ten significant digits; an
// amount of more than ten whole digits comes out in exponent form.
std::string BeloebTilTekst(double amount);

// FormatReal with width 0 and no thousands points.
std::string BeloebTilTekstDec(int decimals, double amount);

// A typed amount: trailing blanks and control characters removed; without a "," the text is read as a
// number with "." as the decimal point (0 when it is not one); with a "," the comma is dropped and the
// digits are read as one number divided by 10 to the power decimals. Negative texts are scaled the same.
double TekstTilBeloeb(std::string_view text, int decimals);

// A Danish number text (at most 40 characters): trimmed, every "." removed, "," as the decimal
// separator; 0 for an empty text or one that is not a number.
double TekstTilTal(std::string_view text);

// Trimmed, every "." removed; an empty text becomes "0".
std::string FjernTusindtalsPunktum(std::string_view text);

// Every blank removed, at most 25 characters kept, every "." removed, "," as the decimal separator; an
// empty text is 0. A text that is not a number raises EConvertError.
double StrToAmount(std::string_view text);

// A Danish number text ("," as the decimal separator), or def when the text is not a number.
double StrToFloatDef(std::string_view text, double def);

// A whole decimal number (leading blanks and a sign allowed). When it is not one, ok is false and the
// result is the 1-based position of the offending character (length + 1 for a premature end).
std::int32_t StrToLong(std::string_view text, bool& ok);
// The same for a 64-bit whole number.
std::int64_t StrToInt64(std::string_view text, bool& ok);

std::string LongToStr(std::int32_t value);

// True for a non-empty text of "0"-"9" only.
bool AllDigits(std::string_view text);

// ":" followed by 8 upper-case hexadecimal digits.
std::string HexPointer(std::uint32_t value);

// --- Rounding and comparison ---

// Rounds x to 0-8 decimals on the first dropped digit of the product x * 10^decimals, halves
// away from zero (so 2.675 to two decimals is 2.67: the product is 267.4999...). More than 8 decimals
// raises RaiseRunError(255). Never answers negative zero.
inline double RoundDecimals(int decimals, double x);

// Mode 1: RoundDecimals(0, x); mode 2: up to the next whole number; mode 3: down to the next whole
// number; any other mode: truncation toward zero. Whole numbers stay as they are in modes 2 and 3.
inline double RoundByMode(int mode, double x);

// The nearest whole number, a half going to the even neighbour (2.5 gives 2, 3.5 gives 4, -2.5 gives
// -2). Never answers negative zero.
double RoundHalfEven(double x);

// 0 when -0.001 < x < 0.001, otherwise x.
double ZeroIfTiny(double x);

double MaxDouble(double a, double b);
double MinDouble(double a, double b);
std::int32_t MaxLong(std::int32_t a, std::int32_t b);
std::int32_t MinLong(std::int32_t a, std::int32_t b);

// True when the first n bytes of a and b are equal; n = 0 raises RaiseRunError(255).
bool CompareBytes(const void* a, const void* b, std::uint16_t n);

// --- Rounding, inline: the calculation rounds some thousand times a run ---

namespace detail {

// Whole part and fraction of x, both exact; |x| < 2^52, where the whole part fits 64 bits.
inline double WholePart(double x) { return static_cast<double>(static_cast<std::int64_t>(x)); }

// 10^0 to 10^8, exact in a long double.
inline constexpr long double kPowersOfTen[9] = {1e0L, 1e1L, 1e2L, 1e3L, 1e4L, 1e5L, 1e6L, 1e7L, 1e8L};

double RoundDecimalsWide(int decimals, double x);

}  // namespace detail

inline double RoundDecimals(int decimals, double x) {
  if (decimals != 0) return detail::RoundDecimalsWide(decimals, x);
  // Whole kroner: the fraction of a double is exact, so its first dropped digit is 5 or more exactly
  // when the fraction is at least a half. From 2^52 on, and for infinity and NaN, there is no fraction.
  if (!(x > -0x1p52 && x < 0x1p52)) return x + 0.0;
  double whole = detail::WholePart(x);
  const double fraction = x - whole;
  if (fraction >= 0.5)
    whole += 1;
  else if (fraction <= -0.5)
    whole -= 1;
  // Adding +0 turns a negative zero into 0.
  return whole + 0.0;
}

inline double RoundByMode(int mode, double x) {
  if (mode == 1) return RoundDecimals(0, x);
  if (!(x > -0x1p52 && x < 0x1p52)) return x + 0.0;
  // x + the largest double below 1, then truncated, taken exactly: a fraction of at least 2^-53 moves
  // the whole part one step.
  constexpr double kSmallestStep = 0x1p-53;
  double whole = detail::WholePart(x);
  const double fraction = x - whole;
  if (mode == 2 && x > 0 && fraction >= kSmallestStep)
    whole += 1;
  else if (mode == 3 && x < 0 && fraction <= -kSmallestStep)
    whole -= 1;
  return whole + 0.0;
}

}  // namespace quarel::base
