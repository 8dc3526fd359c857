/*
 * Turns addresses and date-time numbers into text and reads the clock as such a number. Dates pass
 * through a count of days since 1970-01-01, which kDateTimeEpoch shifts to and from day 0 of the
 * date-time numbers.
 */
#include "base/obj_format.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <ctime>

#include "base/numbers.h"

namespace quarel::base::objfmt {
namespace {

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian calendar).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day last; January and February belong to the
  // year before. 1970-01-01 becomes year 1969, day 306, and the result is 0.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  // Subtracting 146096 first makes the division round down for negative z as well.
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing by 365. The last term keeps the final day of the 400
  // years in year 399: 146096 - 100 + 4 - 1 = 145999.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
}

// Day 0 of the date-time numbers, 1899-12-30, counted from 1970-01-01.
constexpr std::int64_t kDateTimeEpoch = -25569;
// 0001-01-01 and 9999-12-31 as date-time numbers.
constexpr double kFirstDateTime = -693593.0;
// The range test adds 1 to this, so times of day on 9999-12-31 are accepted.
constexpr double kLastDateTime = 2958465.0;

}  // namespace

std::string PointerText(const void* p) {
  return HexPointer(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(p) & 0xFFFFFFFFu));
}

std::string DateTimeText(double dateTime) {
  // A value read from a file may be anything; only 0001-01-01 to 9999-12-31 is a date.
  if (!(dateTime >= kFirstDateTime && dateTime < kLastDateTime + 1)) return kNoDateTimeText;
  const double dayPart = std::trunc(dateTime);
  // The fraction counts forward from midnight even for negative numbers: -1.25 is 29-12-1899
  // 06:00:00.
  const auto seconds = static_cast<std::int64_t>(std::llround(std::fabs(dateTime - dayPart) * 86400.0));
  std::int64_t y = 0;
  unsigned m = 0;
  unsigned d = 0;
  // Rounding can give a full 86400 seconds; the division carries that into the next day, and the
  // time becomes midnight.
  CivilFromDays(static_cast<std::int64_t>(dayPart) + kDateTimeEpoch + seconds / 86400, y, m, d);
  const std::int64_t s = seconds % 86400;
  char buf[64];
  if (s == 0)
    std::snprintf(buf, sizeof buf, "%02u-%02u-%04lld", d, m, static_cast<long long>(y));
  else
    std::snprintf(buf, sizeof buf, "%02u-%02u-%04lld %02lld:%02lld:%02lld", d, m, static_cast<long long>(y),
                  static_cast<long long>(s / 3600), static_cast<long long>(s / 60 % 60),
                  static_cast<long long>(s % 60));
  return buf;
}

double NowDateTime() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  // Subtracting the negative epoch adds 25569, so 1970-01-01 becomes day 25569.
  const std::int64_t days =
      DaysFromCivil(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                    static_cast<unsigned>(local.tm_mday)) -
      kDateTimeEpoch;
  const double secs = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + static_cast<double>(ms) / 1000.0;
  return static_cast<double>(days) + secs / 86400.0;
}

}  // namespace quarel::base::objfmt
