/*
 * Converts numbers to and from text and rounds them. Decimal input ends in ParseNumber, and its
 * callers differ in which characters they strip first and in whether a failure becomes an empty
 * optional, a default value or an exception. Whole numbers are read by HeltalUnder, which reports
 * where the text went wrong. Formatted output is rounded first, then given its separators and last
 * fitted to its width, because each step works on the text left by the one before.
 */
#include "base/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

#include "base/exceptions.h"
#include "base/texts.h"
#include "platform/codec.h"

namespace quarel::base {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string WithoutPoints(std::string_view s) {
  std::string out;
  for (char c : s)
    if (c != '.') out += c;
  return out;
}

// A number text with the given decimal point: blanks around it, an optional sign, digits with an
// optional fraction, an optional exponent. Read without the machine's locale.
std::optional<double> ParseNumber(std::string_view s, char point) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  // The number is rebuilt in the form std::from_chars reads: a point as decimal sign and no
  // leading plus, which that function refuses.
  std::string plain;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') plain += '-';
    ++i;
  }
  int mantissaDigits = 0;
  for (; i < s.size() && IsDigit(s[i]); ++i, ++mantissaDigits) plain += s[i];
  if (i < s.size() && s[i] == point) {
    plain += '.';
    for (++i; i < s.size() && IsDigit(s[i]); ++i, ++mantissaDigits) plain += s[i];
  }
  // Digits on both sides of the decimal sign count together, so "5," and ",5" are numbers with a
  // decimal comma, but "," alone is not.
  if (mantissaDigits == 0) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    plain += 'e';
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain += s[i++];
    int exponentDigits = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i, ++exponentDigits) plain += s[i];
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != s.size()) return std::nullopt;
  double value = 0;
  const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  // A value outside the range of a double, such as 1e999, fails here too.
  if (ec != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
  return value;
}

// Puts the thousands separator between groups of three whole digits; never right after a sign.
void InsertThousandsPoints(std::string& s, NumberSeparators sep = {}) {
  std::size_t p = s.find(sep.decimal);
  if (p == std::string::npos) p = s.size();
  // p is the 0-based insertion point; the Danish layout steps left while more than three characters
  // stand before it.
  while (p > 3) {
    // In "-123456,00" p goes from 7 to 4, where a point is put in, and then to 1, where the sign
    // before it prevents another: "-123.456,00".
    p -= 3;
    if (IsDigit(s[p - 1])) s.insert(p, 1, sep.thousands);
  }
}

// Aligns to the right, counting characters and not bytes. A text that is too long becomes stars,
// so a shortened number is never mistaken for the real one; a width of 0 or less means no fitting.
std::string FitWidth(std::string s, int width) {
  if (width <= 0) return s;
  const int length = static_cast<int>(platform::utf8Length(s));
  if (length > width) return CharString(U'*', width);
  return Spaces(width - length) + s;
}

// The significant decimal digits of a positive finite value: value = 0.digits × 10^exponent.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// Scientific notation has one digit before the point, while Decimal has none, hence the exponent
// plus one: 1234 gives digits starting "1234" and exponent 4, the number of its whole digits.
Decimal ToDecimal(double positive) {
  char buf[64];
  // 21 significant digits decide any half-way case of the roundings below.
  const auto r = std::to_chars(buf, buf + sizeof buf, positive, std::chars_format::scientific, 20);
  const std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
  const std::size_t e = text.find('e');
  Decimal d;
  for (char c : text.substr(0, e))
    if (IsDigit(c)) d.digits += c;
  int exp = 0;
  std::string_view expText = text.substr(e + 1);
  // std::from_chars takes a minus but no plus, and the exponent is written with either.
  if (!expText.empty() && expText.front() == '+') expText.remove_prefix(1);
  std::from_chars(expText.data(), expText.data() + expText.size(), exp);
  d.exponent = exp + 1;
  return d;
}

// Keeps the first n digits, halves away from zero; an empty digit text is zero.
void RoundDigits(Decimal& d, int n) {
  if (n < 0) {
    d.digits.clear();
    return;
  }
  const bool up = static_cast<std::size_t>(n) < d.digits.size() && d.digits[static_cast<std::size_t>(n)] >= '5';
  d.digits.resize(static_cast<std::size_t>(n));
  if (!up) return;
  int i = n - 1;
  while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') d.digits[static_cast<std::size_t>(i--)] = '0';
  if (i >= 0) {
    ++d.digits[static_cast<std::size_t>(i)];
  } else {
    // Reached when no kept digit could take the carry. 999.6 kept to three digits goes from "999"
    // to "000", then "1000", then "100", with the exponent raised from 3 to 4. With n = 0, as for
    // 0.6, nothing is left after the pop, so the "1" is put back.
    d.digits.insert(d.digits.begin(), '1');
    d.digits.pop_back();
    if (d.digits.empty()) d.digits = "1";
    ++d.exponent;
  }
}

std::string NonFiniteText(double x) {
  if (std::isnan(x)) return "NAN";
  return x < 0 ? "-INF" : "INF";
}

}  // namespace

std::string FormatReal(int width, int decimals, bool thousands, double amount) {
  return FormatReal(width, decimals, thousands, amount, NumberSeparators{});
}

std::string FormatReal(int width, int decimals, bool thousands, double amount, NumberSeparators separators) {
  const double value = RoundDecimals(decimals, amount);
  // Longer than 32 characters does not fit the number text; shown as an overflow like a narrow width.
  constexpr std::size_t kMaxNumberText = 32;
  const std::string overflow = CharString(U'*', width > 0 ? width : static_cast<int>(kMaxNumberText));
  if (!std::isfinite(value)) return overflow;
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  std::string s(buf, r.ptr);
  // The length is tested before thousands separators go in, so they do not count towards the 32
  // characters.
  if (r.ec != std::errc() || s.size() > kMaxNumberText) return overflow;
  const std::size_t point = s.find('.');
  // Must come before the grouping, which looks for the decimal separator to find the end of the
  // whole part.
  if (point != std::string::npos) s[point] = separators.decimal;
  if (thousands) InsertThousandsPoints(s, separators);
  return FitWidth(std::move(s), width);
}

std::optional<double> ReadNumber(std::string_view text, NumberSeparators separators) {
  std::string plain(text);
  // The separators are dropped wherever they stand, without a check of the groups: with a point as
  // separator, "1.2.3" reads as 123.
  std::erase(plain, separators.thousands);
  return ParseNumber(plain, separators.decimal);
}

std::optional<double> ReadPointNumber(std::string_view text) { return ParseNumber(text, '.'); }

std::string FormatPointNumber(double amount, int decimals) {
  // The zero character is never written, because thousands is false.
  return FormatReal(0, decimals, false, amount, NumberSeparators{'\0', '.'});
}

std::string FormatLong(std::int32_t value, int width) { return FitWidth(std::to_string(value), width); }

std::string BeloebTilTekst(double amount) {
  if (RoundDecimals(0, amount) == 0) return "0";
  if (!std::isfinite(amount)) return NonFiniteText(amount);
  constexpr int kPrecision = 10;
  Decimal d = ToDecimal(std::fabs(amount));
  const std::string sign = amount < 0 ? "-" : "";
  // The exponent is the number of whole digits, so keeping that many rounds to a whole number.
  if (d.exponent <= kPrecision) RoundDigits(d, d.exponent);
  // Tested again because the rounding may have carried: 9999999999.6 has ten whole digits before
  // it and eleven after. The digits are then taken afresh from the amount, and the result is
  // "1E10".
  if (d.exponent > kPrecision) {
    d = ToDecimal(std::fabs(amount));
    RoundDigits(d, kPrecision);
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    std::string mantissa = d.digits.substr(0, 1);
    if (d.digits.size() > 1) mantissa += "," + d.digits.substr(1);
    return sign + mantissa + "E" + std::to_string(d.exponent - 1);
  }
  if (d.digits.empty()) return "0";
  // After a carry the digits are one short of the exponent: 999.6 holds "100" with exponent 4, and
  // the added zero makes it 1000.
  std::string whole = d.digits + std::string(static_cast<std::size_t>(d.exponent) - d.digits.size(), '0');
  InsertThousandsPoints(whole);
  return sign + whole;
}

std::string BeloebTilTekstDec(int decimals, double amount) { return FormatReal(0, decimals, false, amount); }

double TekstTilBeloeb(std::string_view text, int decimals) {
  std::string t = TrimTrailing(text);
  const std::size_t comma = t.find(',');
  // Without a comma a point is the decimal sign and decimals plays no part.
  if (comma == std::string::npos) return ParseNumber(t, '.').value_or(0.0);
  t.erase(comma, 1);
  const double value = ParseNumber(t, '.').value_or(0.0);
  // With the comma removed, "12,34" is 1234 and two decimals divide it by 100. The divisor follows
  // decimals, not the digits found after the comma; the lower bound of 1 keeps negative decimals
  // from giving a division by zero.
  const double divisor = std::max(1.0, std::round(std::pow(10.0, decimals)));
  return value / divisor;
}

double TekstTilTal(std::string_view text) {
  const std::string t = platform::utf8Truncate(text, 40);
  if (t.empty()) return 0.0;
  return ParseNumber(WithoutPoints(TrimBlanks(t)), ',').value_or(0.0);
}

std::string FjernTusindtalsPunktum(std::string_view text) {
  const std::string t = TrimBlanks(text);
  return t.empty() ? "0" : WithoutPoints(t);
}

// Unlike TekstTilTal, which answers 0 for a text it cannot read, this raises EConvertError; only a
// text with nothing left after the spaces are removed counts as 0.
double StrToAmount(std::string_view text) {
  std::string t = platform::utf8Truncate(RemoveSpaces(text), 25);
  if (t.empty()) t = "0";
  const std::optional<double> value = ParseNumber(WithoutPoints(t), ',');
  if (!value) throw EConvertError("StrToAmount: '" + std::string(text) + "' is not a valid number");
  return *value;
}

// Points are not dropped here, so "1.234,5" gives def.
double StrToFloatDef(std::string_view text, double def) { return ParseNumber(text, ',').value_or(def); }

namespace {

// A whole decimal number within [-(max + 1), max]; the failure as StrToLong gives it.
std::int64_t HeltalUnder(std::string_view text, bool& ok, std::uint64_t max) {
  // On failure the result is no number but the 1-based position of the offending character,
  // counted in characters: "12x" gives 3. Callers must look at ok before using the value.
  const auto failAt = [&](std::size_t byte) {
    ok = false;
    return static_cast<std::int64_t>(platform::utf8Length(text.substr(0, byte)) + 1);
  };
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return failAt(text.size());
  const std::uint64_t limit = negative ? max + 1 : max;
  std::uint64_t value = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return failAt(i);
    const auto digit = static_cast<std::uint64_t>(text[i] - '0');
    // Tested before multiplying, so value never passes the limit. For 2147483648 the last digit
    // fails, as 214748364 is above (2147483647 - 8) / 10 = 214748363; with a minus the limit is
    // one higher and the digit passes.
    if (value > (limit - digit) / 10) return failAt(i);
    value = value * 10 + digit;
  }
  ok = true;
  // Negated while unsigned, since the lowest 64-bit number has no positive counterpart in the
  // signed type.
  return negative ? static_cast<std::int64_t>(0 - value) : static_cast<std::int64_t>(value);
}

}  // namespace

std::int32_t StrToLong(std::string_view text, bool& ok) {
  return static_cast<std::int32_t>(HeltalUnder(text, ok, 2147483647ULL));
}

std::int64_t StrToInt64(std::string_view text, bool& ok) { return HeltalUnder(text, ok, 9223372036854775807ULL); }

std::string LongToStr(std::int32_t value) { return std::to_string(value); }

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!IsDigit(c)) return false;
  return true;
}

std::string HexPointer(std::uint32_t value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = ":";
  // Goes from the highest four bits to the lowest, so there are always eight digits: 255 gives
  // ":000000FF".
  for (int shift = 28; shift >= 0; shift -= 4) out += kHex[(value >> shift) & 0xF];
  return out;
}

namespace detail {

double RoundDecimalsWide(int decimals, double x) {
  // Guards the look-up in kPowersOfTen below.
  if (decimals < 0 || decimals > 8) RaiseRunError(255);
  // The product is taken wider than a double: 2.675 * 100 is 267.4999... there, while a double product
  // would round up to 267.5 and make 2.675 come out as 2.68.
  const long double f = kPowersOfTen[decimals];
  const long double b = f * static_cast<long double>(x);
  long double whole = 0;
  long double fraction = 0;
  if (b > -0x1p62L && b < 0x1p62L) {
    whole = static_cast<long double>(static_cast<std::int64_t>(b));
    fraction = b - whole;
  } else {
    fraction = std::modf(b, &whole);  // no fraction left, or infinity or NaN
  }
  // The first dropped digit is 5 or more exactly when ten times the fraction is.
  const long double tenFold = 10.0L * fraction;
  // The fraction has the sign of b, so halves go away from zero: -2.5 without decimals has whole
  // -2 and tenFold -5, giving -3.
  if (tenFold >= 5)
    whole += 1;
  else if (tenFold <= -5)
    whole -= 1;
  return static_cast<double>(whole / f) + 0.0;
}

}  // namespace detail

double RoundHalfEven(double x) {
  double whole = std::round(x);  // halves away from zero
  // An exact half goes to the even neighbour by rounding half the value: 2.5 gives 2 x round(1.25)
  // = 2, and 3.5 gives 2 x round(1.75) = 4.
  if (std::fabs(x - std::trunc(x)) == 0.5) whole = 2.0 * std::round(x / 2.0);
  // Adding 0.0 turns the negative zero that -0.3 rounds to into a plain zero.
  return whole + 0.0;
}

double ZeroIfTiny(double x) { return (x > -0.001 && x < 0.001) ? 0.0 : x; }

// With a NaN on either side the comparison is false and b is returned, here and in MinDouble.
double MaxDouble(double a, double b) { return a > b ? a : b; }
double MinDouble(double a, double b) { return a < b ? a : b; }
std::int32_t MaxLong(std::int32_t a, std::int32_t b) { return a > b ? a : b; }
std::int32_t MinLong(std::int32_t a, std::int32_t b) { return a < b ? a : b; }

bool CompareBytes(const void* a, const void* b, std::uint16_t n) {
  // A count of zero is treated as an error, not as two equal blocks.
  if (n == 0) RaiseRunError(255);
  return std::memcmp(a, b, n) == 0;
}

}  // namespace quarel::base
