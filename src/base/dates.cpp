/*
 * Converts between calendar dates, 16-bit day numbers, date texts and packed CPR values, and
 * decodes customer codes. The year 2000 divides two calculations, a short formula before it and a
 * general Gregorian count from it on, which meet at day 36524. Text input goes through one parser
 * that takes its century limit as an argument, and ValidDMY guards the range before a date is
 * turned into a number. A packed CPR value holds a day number above a 16-bit serial, and ten-digit
 * customer codes decode to such a value.
 */
#include "base/dates.h"

#include <ctime>

#include "base/exceptions.h"
#include "base/numbers.h"
#include "base/texts.h"
#include "platform/codec.h"

namespace quarel::base {

int AarhundredeGraense = 1920;

namespace {

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2078;
// Day number of 1 January 2000, where the general count takes over.
constexpr int kDayNo2000 = 36524;
// Days from 1 January 1600 to 1 January 1900.
constexpr int kDays1600To1900 = 109573;

// Days since 1 March of the year 0 of the proleptic Gregorian calendar. Counting years from March puts
// the leap day at the end of a year.
constexpr int DaysSinceMarchYear0(int day, int month, int year) {
  // January and February count as months 10 and 11 of the year before. The term (153 * m + 2) / 5
  // gives the days before month m: 0 for March, 31 for April, 61 for May and 337 for February.
  const int y = month < 3 ? year - 1 : year;
  const int m = month < 3 ? month + 9 : month - 3;  // 0 = March, 11 = February
  return 365 * y + y / 4 - y / 100 + y / 400 + (153 * m + 2) / 5 + day - 1;
}

constexpr int kDays1600 = DaysSinceMarchYear0(1, 1, 1600);

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int month, int year) {
  switch (month) {
    case 2:
      return IsLeapYear(year) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    default:
      return 31;
  }
}

std::string Asterisks(std::string_view separator, bool fullYear) {
  // The separator is measured in characters, not bytes; a full year with "." gives ten asterisks.
  const int width = (fullYear ? 8 : 6) + 2 * static_cast<int>(platform::utf8Length(separator));
  return CharString(U'*', width);
}

bool ReadPart(const std::string& text, int& value) {
  bool ok = false;
  value = StrToLong(text, ok);
  return ok;
}

// StrToDMY with the century limit as an argument, so that a CPR text can be read as 19yy without
// touching the program-wide limit.
bool ParseDMY(std::string_view text, int centuryLimit, int& day, int& month, int& year) {
  // Cleared first and set only after ValidDMY has agreed, so a failure leaves zeros and never half
  // a date.
  day = month = year = 0;
  // Six or eight digits, as the programs write a date, need none of the work below: the same reading.
  if ((text.size() == 6 || text.size() == 8) && AllDigits(text)) {
    const auto number = [&](std::size_t pos, std::size_t n) {
      int v = 0;
      for (std::size_t i = pos; i < pos + n; ++i) v = v * 10 + (text[i] - '0');
      return v;
    };
    int y = number(4, text.size() - 4);
    // With the limit 1920, "19" becomes 2019 and "20" becomes 1920. An eight-digit text whose year
    // is below 100, such as "01010019", gets a century too.
    if (y < 100) y += y < centuryLimit - 1900 ? 2000 : 1900;
    const int d = number(0, 2), m = number(2, 2);
    if (!ValidDMY(d, m, y)) return false;
    day = d;
    month = m;
    year = y;
    return true;
  }
  // Cut and measured before trimming, so outer blanks count towards both the ten characters and
  // the minimum of six.
  std::string t = platform::utf8Truncate(text, 10);
  if (platform::utf8Length(t) < 6) return false;
  // Blanks left inside become points: "1 2 2005" is read as "1.2.2005".
  t = ReplaceChar(TrimBlanks(t), U' ', U'.');

  std::string dayText, monthText, yearText;
  const std::size_t firstPoint = t.find('.');
  if (firstPoint != std::string::npos) {
    // The day and the month have at most two characters before their point.
    if (firstPoint > 2) return false;
    dayText = t.substr(0, firstPoint);
    const std::string rest = t.substr(firstPoint + 1);
    const std::size_t secondPoint = rest.find('.');
    if (secondPoint == std::string::npos || secondPoint > 2) return false;
    monthText = rest.substr(0, secondPoint);
    yearText = rest.substr(secondPoint + 1);
    if (platform::utf8Length(yearText) > 4) return false;
  } else {
    dayText = t.substr(0, 2);
    monthText = t.substr(2, 2);
    yearText = t.substr(4, 4);
  }

  int d = 0, m = 0, y = 0;
  if (!ReadPart(dayText, d) || !ReadPart(monthText, m) || !ReadPart(yearText, y)) return false;
  // A negative year gets no century and is then refused by ValidDMY.
  if (y >= 0 && y < 100) y += y < centuryLimit - 1900 ? 2000 : 1900;
  if (!ValidDMY(d, m, y)) return false;
  day = d;
  month = m;
  year = y;
  return true;
}

bool IsCodeCharacter(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'V'); }

}  // namespace

namespace detail {

int DayNoByFormula(int day, int month, int year) {
  // January and February 1900 lie before the formula's first March.
  if (year == 1900 && month == 1) return day - 1;
  // 1 February 1900 is day 31 and the 28th is day 58, so 1 March is 59; 1900 has no leap day.
  if (year == 1900 && month == 2) return day + 30;
  const int y = month < 3 ? year - 1 : year;
  // Four years make 1461 days, and January and February belong to the year before. For 31 December
  // 1999 the terms are 36159 + 275 + 31 + 58 = 36523, one less than the first day of the other
  // count.
  return (y - 1900) * 1461 / 4 + ((month < 3 ? 1836 : 0) + 153 * month - 457) / 5 + day + 58;
}

int DayNoByGregorianCount(int day, int month, int year) {
  // For 1 January 2000: 730425 - 584328 - 109573 = 36524.
  return DaysSinceMarchYear0(day, month, year) - kDays1600 - kDays1600To1900;
}

void DMYByFormula(int dayNo, int& day, int& month, int& year) {
  if (dayNo <= 30) {
    day = dayNo + 1;
    month = 1;
    year = 1900;
    return;
  }
  if (dayNo <= 58) {
    day = dayNo - 30;
    month = 2;
    year = 1900;
    return;
  }
  // Counts quarter days from March 1900, so that 1461 of them make a year. Day 59 gives k = 3,
  // hence year 1900, r = 2, m = 0: 1 March. Day 365 gives k = 1227, r = 1532, m = 10, which passes
  // into January 1901.
  const int k = 4 * dayNo - 233;
  year = 1900 + k / 1461;
  const int r = ((k % 1461) / 4) * 5 + 2;
  const int m = r / 153;
  day = (r % 153) / 5 + 1;
  if (m > 9) {
    month = m - 9;
    ++year;
  } else {
    month = m + 3;
  }
}

void DMYByGregorianCount(int dayNo, int& day, int& month, int& year) {
  // Moves the count back to 1 March of year 0, then takes off cycles of 400, 100, 4 and 1 years.
  // Each quotient relies on the remainder left by the one before, so the order matters.
  int z = dayNo + kDays1600To1900 + kDays1600;
  const int n400 = z / 146097;
  z %= 146097;
  int n100 = z / 36524;
  // 29 February 2000 leaves z = 146096, and 146096 / 36524 is 4, although a cycle has only the
  // centuries 0 to 3. The cap here and the one on n1 keep that day in the March year 1999, where
  // it comes out as day 29.
  if (n100 == 4) n100 = 3;  // the last day of a 400-year cycle
  z -= n100 * 36524;
  const int n4 = z / 1461;
  z %= 1461;
  int n1 = z / 365;
  if (n1 == 4) n1 = 3;  // the leap day
  z -= n1 * 365;
  const int marchYear = 400 * n400 + 100 * n100 + 4 * n4 + n1;
  const int m = (5 * z + 2) / 153;  // 0 = March
  day = z - (153 * m + 2) / 5 + 1;
  month = m < 10 ? m + 3 : m - 9;
  year = m < 10 ? marchYear : marchYear + 1;
}

}  // namespace detail

DayNo DMYToDayNo(int day, int month, int year) {
  const int n = year < 2000 ? detail::DayNoByFormula(day, month, year)
                            : detail::DayNoByGregorianCount(day, month, year);
  return static_cast<DayNo>(n);
}

void DayNoToDMY(DayNo dayNo, int& day, int& month, int& year) {
  if (dayNo >= kDayNo2000)
    detail::DMYByGregorianCount(dayNo, day, month, year);
  else
    detail::DMYByFormula(dayNo, day, month, year);
}

DayNo AddDMY(DayNo dayNo, int days, int months, int years) {
  int day = 0, month = 0, year = 0;
  DayNoToDMY(dayNo, day, month, year);
  // Day 28 exists in every month, so the move itself cannot give an invalid day. 31 January 2001
  // plus one month is 28 February plus 3 days, 3 March; in a leap year the same sum gives 2 March.
  const int beyond28 = day > 28 ? day - 28 : 0;
  // Months are counted through from year 0, so negative moves borrow from the year correctly:
  // January 2005 less one month is 24059, which is year 2004 and month 12.
  int monthIndex = (year + years) * 12 + (month - 1) + months;
  const int newYear = monthIndex / 12;
  const int newMonth = monthIndex % 12 + 1;
  // Checked before the days are added, so a move into January 2079 raises even if negative days
  // would bring it back into range.
  if (!ValidDMY(1, newMonth, newYear)) RaiseRunError(201);
  // Added as long, since a DayNo would wrap before the range check below could see it.
  const long result = static_cast<long>(DMYToDayNo(day - beyond28, newMonth, newYear)) + beyond28 + days;
  if (result < 0 || result > DMYToDayNo(31, 12, kLastYear)) RaiseRunError(201);
  return static_cast<DayNo>(result);
}

bool ValidDMY(int day, int month, int year) {
  // The month is tested first because DaysInMonth answers 31 for numbers that are no month.
  return year >= kFirstYear && year <= kLastYear && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(month, year);
}

DayNo TodayDayNo() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) RaiseRunError(255);
  const int day = local.tm_mday, month = local.tm_mon + 1, year = local.tm_year + 1900;
  if (!ValidDMY(day, month, year)) RaiseRunError(255);
  return DMYToDayNo(day, month, year);
}

std::string DMYToStr(int day, int month, int year, std::string_view separator, bool fullYear) {
  if (!ValidDMY(day, month, year)) return Asterisks(separator, fullYear);
  // A valid date has a day and a month of at most two digits and a year of four.
  const auto twoDigits = [](std::string& s, int v) {
    s += static_cast<char>('0' + v / 10);
    s += static_cast<char>('0' + v % 10);
  };
  std::string s;
  twoDigits(s, day);
  s += separator;
  twoDigits(s, month);
  s += separator;
  if (fullYear) twoDigits(s, year / 100);
  twoDigits(s, year % 100);
  return s;
}

bool StrToDMY(std::string_view text, int& day, int& month, int& year) {
  return ParseDMY(text, AarhundredeGraense, day, month, year);
}

std::int32_t StrToDayNo(std::string_view text) {
  int day = 0, month = 0, year = 0;
  // The answer is wider than DayNo, so -1 cannot be mistaken for a day number.
  if (!StrToDMY(text, day, month, year)) return -1;
  return DMYToDayNo(day, month, year);
}

std::string DayNoToStr(DayNo dayNo, std::string_view separator, bool fullYear) {
  if (dayNo == kNoDayNo) return Asterisks(separator, fullYear);
  int day = 0, month = 0, year = 0;
  DayNoToDMY(dayNo, day, month, year);
  return DMYToStr(day, month, year, separator, fullYear);
}

std::uint32_t StrToCprLong(std::string_view cpr) {
  const std::string t = platform::utf8Truncate(cpr, 10);
  int day = 0, month = 0, year = 0;
  // A century limit of 0 reads every two-digit year as 19yy, whatever the seventh digit says. The one
  // birth date that exists only as 20yy, 29 February 2000, is kept as such so that it is not lost.
  const std::string birthDate = platform::utf8Truncate(t, 6);
  // The first try reads yy as 19yy, the second as 20yy. "290200" fails the first, as 1900 was no
  // leap year, and passes the second as day 36583.
  const bool isDate = ParseDMY(birthDate, 0, day, month, year) || ParseDMY(birthDate, 2000, day, month, year);
  const std::uint32_t high = isDate ? DMYToDayNo(day, month, year) : 0;
  bool ok = false;
  const std::int32_t serial = StrToLong(std::string_view(t).substr(birthDate.size()), ok);
  const std::uint32_t low = ok && serial >= 0 && serial <= 0xFFFF ? static_cast<std::uint32_t>(serial) : 0;
  // "0101051234" gives day 1826 for 1 January 1905 and serial 1234, together 1826 * 65536 + 1234 =
  // 119669970.
  return (high << 16) | low;
}

std::string CprLongToStr(std::uint32_t cpr) {
  return DayNoToStr(static_cast<DayNo>(cpr >> 16), "", false) + ZeroPadLeft(std::to_string(cpr & 0xFFFF), 4);
}

int CprBirthYear(std::string_view cpr) {
  if (cpr.size() < 6 || !AllDigits(cpr.substr(4, 2))) return 0;
  const int yy = (cpr[4] - '0') * 10 + (cpr[5] - '0');
  const std::string_view serial = cpr.substr(6, 4);
  // Without a serial, or with one of zeros only, the limit is fixed at 20 and does not follow
  // AarhundredeGraense.
  if (serial.empty() || serial.find_first_not_of('0') == std::string_view::npos) return yy < 20 ? 2000 + yy : 1900 + yy;
  switch (serial[0]) {
    case '0':
    case '1':
    case '2':
    case '3':
      return 1900 + yy;
    case '4':
    case '9':
      // Year 36 gives 2036 and year 37 gives 1937.
      return yy < 37 ? 2000 + yy : 1900 + yy;
    case '5':
    case '6':
    case '7':
    case '8':
      // Year 57 gives 2057 and year 58 gives 1858; this is the only group that reaches the 1800s.
      return yy < 58 ? 2000 + yy : 1800 + yy;
    default:
      return 0;
  }
}

std::string CprBirthDateStr(std::uint32_t cpr, bool fullYear, std::string_view separator, bool* ok) {
  const std::string text = CprLongToStr(cpr);
  if (ok != nullptr) *ok = text.size() == 10;
  if (text.size() != 10) return "******-****";
  const std::string sep(separator);
  std::string year = text.substr(4, 2);
  if (fullYear) {
    // Taken from the text because the day number was packed as 19yy: "0101054123" is stored under
    // 1905, but its seventh digit 4 makes the birth year 2005.
    const int birthYear = CprBirthYear(text);
    year = birthYear != 0 ? std::to_string(birthYear) : "****";
  }
  return text.substr(0, 2) + sep + text.substr(2, 2) + sep + year;
}

std::uint32_t DecodeBase32Code(std::string_view code, int& lengthCode) {
  const auto digit = [&](std::size_t i) -> std::uint32_t {
    const std::uint32_t c = i < code.size() ? static_cast<unsigned char>(code[i]) : '0';
    return c < 'A' ? c - '0' : c - 'A' + 10;  // wraps for characters outside the alphabet
  };
  std::uint32_t value = 0;
  // Six characters give 30 bits and the last one adds two, which fills the 32 exactly. "0000019"
  // has value 1 after six; the last digit 9 gives length code 1 and low bits 1, so the result is 1
  // * 4 + 1 = 5.
  for (std::size_t i = 0; i < 6; ++i) value = value * 32 + digit(i);
  const std::uint32_t last = digit(6);
  lengthCode = static_cast<int>(last % 8);
  return value * 4 + last / 8;
}

std::string KundeNrFraFilNavn(std::string_view code, int& digits) {
  digits = 0;
  code = code.substr(0, 7);
  if (code.size() != 7) return {};
  // Checked here because DecodeBase32Code takes any character; lower-case letters are refused.
  for (char c : code)
    if (!IsCodeCharacter(c)) return {};
  int lengthCode = 0;
  const std::uint32_t value = DecodeBase32Code(code, lengthCode);
  // The length code 0 to 7 gives 4 to 11 digits, and 4 and 11 are refused below. "0000019" has
  // value 5 and count 5, so the number is "00005".
  const int count = lengthCode + 4;
  std::string number;
  if (count >= 5 && count <= 9) {
    if (value == 0) return {};
    number = ZeroPadLeft(std::to_string(value), count);
  } else if (count == 10) {
    number = CprLongToStr(value);
  } else {
    return {};
  }
  // A number longer than its digit count, or a birth date that is no date, is no customer number.
  if (number.size() != static_cast<std::size_t>(count) || number.find('*') != std::string::npos) return {};
  // Set only on success; on every earlier return it is still 0.
  digits = count;
  return number;
}

}  // namespace quarel::base
