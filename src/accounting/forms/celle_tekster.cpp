/*
 * Turns dates and decimal numbers into cell text and reads typed text back. The reading functions
 * trim blanks, take the text apart by hand and then check it, so a malformed entry gives a result
 * code or an empty optional instead of a partly read value. The helpers in front rely on
 * LaesDatoCelle making its tests in the right order.
 */
#include "accounting/forms/celle_tekster.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "accounting/acct_dates.h"
#include "base/dates.h"
#include "base/numbers.h"

namespace quarel::accounting::forms {

namespace {

bool Skudaar(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1 to 12, since it indexes the table. February 2024 gives 29, while 1900 gives
// 28 as a century year not divisible by 400.
int DageIMaaned(int m, int y) {
  static constexpr int kDage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && Skudaar(y) ? 29 : kDage[m - 1];
}

bool Cifre(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

int Tal(std::string_view s) {
  int v = 0;
  for (char c : s) v = v * 10 + (c - '0');
  return v;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

std::string DatoCelleTekst(std::int32_t serial) {
  int d = 0, m = 0, y = 0;
  if (serial < 0 || !SerialTilDato(serial, d, m, y)) return {};
  char b[16];
  std::snprintf(b, sizeof b, "%02d-%02d-%04d", d, m, y);
  return b;
}

DatoLaesning LaesDatoCelle(std::string_view tekst, std::int32_t& serial) {
  const std::string_view t = Trim(tekst);
  std::vector<std::string_view> dele;
  if (Cifre(t) && (t.size() == 6 || t.size() == 8)) {
    dele = {t.substr(0, 2), t.substr(2, 2), t.substr(4)};
  } else {
    std::size_t start = 0;
    // Runs one step past the last character to close the final part. Separators may be mixed:
    // "1/2-24" gives 1, 2 and 24.
    for (std::size_t i = 0; i <= t.size(); ++i)
      if (i == t.size() || t[i] == '-' || t[i] == '.' || t[i] == '/' || t[i] == ' ') {
        dele.push_back(t.substr(start, i - start));
        start = i + 1;
      }
  }
  if (dele.size() != 3 || !Cifre(dele[0]) || !Cifre(dele[1]) || !Cifre(dele[2]) || dele[0].size() > 2 ||
      dele[1].size() > 2 || (dele[2].size() != 2 && dele[2].size() != 4))
    return DatoLaesning::Ugyldig;
  const int d = Tal(dele[0]), m = Tal(dele[1]);
  int y = Tal(dele[2]);
  if (dele[2].size() == 2) y += y < base::AarhundredeGraense - 1900 ? 2000 : 1900;
  // The month is tested before DageIMaaned uses it. The calendar comes before the range, so
  // 31-02-1800 is Ugyldig but 28-02-1800 is UdenforInterval.
  if (m < 1 || m > 12 || d < 1 || d > DageIMaaned(m, y)) return DatoLaesning::Ugyldig;
  if (y < kFoersteDatoAar || y > kSidsteDatoAar) return DatoLaesning::UdenforInterval;
  serial = DatoTilSerial(d, m, y);
  return DatoLaesning::Gyldig;
}

// At two decimals -0.004 scales to 0.4, rounds to 0 and is shown as plain 0; -0.006 scales to 0.6,
// rounds to 1 and keeps its sign.
std::string DecimalTekst(double v, int decimaler) {
  // No minus before a value that shows as zero.
  if (std::round(std::fabs(v) * std::pow(10.0, decimaler)) == 0) v = 0;
  return base::FormatReal(0, decimaler, true, v);
}

std::optional<double> LaesDecimal(std::string_view tekst, int decimaler, double min, double max) {
  std::string_view t = Trim(tekst);
  bool minus = false;
  if (!t.empty() && t.front() == '-') {
    minus = true;
    t.remove_prefix(1);
  }
  const bool komma = t.find(',') != std::string_view::npos;
  const std::size_t punkt = t.find('.');
  // So "1.5" is one and a half, "1.234" is 1234, and the two points in "1.234.567" group
  // thousands.
  const bool punktErDecimal = !komma && punkt != std::string_view::npos &&
                              t.find('.', punkt + 1) == std::string_view::npos && t.size() - punkt - 1 != 3;
  std::string tal;
  bool decimal = false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c >= '0' && c <= '9') tal += c;
    else if ((c == ',' || (c == '.' && punktErDecimal)) && !decimal) {
      tal += '.';
      decimal = true;
    } else if (c != '.') return std::nullopt;
  }
  if (tal.empty() || tal == ".") return tal.empty() && !minus ? std::optional<double>(0.0) : std::nullopt;
  const double skala = std::pow(10.0, decimaler);
  double v = std::round(base::ReadPointNumber(tal).value_or(0) * skala) / skala;
  if (minus) v = -v;
  // The limits apply to the rounded, signed value: with two decimals and a maximum of 10, "10,004"
  // passes as 10.
  if (v < min || v > max) return std::nullopt;
  return v;
}

}  // namespace quarel::accounting::forms
