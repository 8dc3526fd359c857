/*
 * Converts dates to serials and back by pure integer arithmetic. Both directions use years that
 * start in March, which puts the leap day last, and eras of 400 years, which have 146,097 days
 * each.
 */
#include "accounting/acct_dates.h"

namespace quarel::accounting {
namespace {

// Days of the proleptic Gregorian calendar counted from 1 March of year 0.
constexpr std::int64_t TageFraAar0(int day, int month, int year) {
  const int y = month <= 2 ? year - 1 : year;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int mp = (month + 9) % 12;
  // Gives the days before month mp, counted from March as 0: for April, (153 + 2) / 5 = 31.
  const int doy = (153 * mp + 2) / 5 + day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return static_cast<std::int64_t>(era) * 146097 + doe;
}

constexpr std::int64_t k1Jan1600 = TageFraAar0(1, 1, 1600);
static_assert(TageFraAar0(31, 12, 2014) - k1Jan1600 == 151575);

}  // namespace

std::int32_t DatoTilSerial(int day, int month, int year) {
  return static_cast<std::int32_t>(TageFraAar0(day, month, year) - k1Jan1600);
}

bool SerialTilDato(std::int32_t serial, int& day, int& month, int& year) {
  if (serial < 0 || serial > DatoTilSerial(31, 12, 9999)) return false;
  // The inverse of TageFraAar0.
  const std::int64_t z = serial + k1Jan1600;
  const std::int64_t era = z / 146097;
  const std::int64_t doe = z - era * 146097;
  // The corrections keep leap days in their year: day 1460 is 29 February, and (1460 - 1) / 365
  // gives year 3 where 1460 / 365 would give 4.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
  return true;
}

std::int32_t DagNrTilDateTime(base::DayNo dayNo) {
  int d = 0, m = 0, y = 0;
  base::DayNoToDMY(dayNo, d, m, y);
  return DatoTilSerial(d, m, y);
}

}  // namespace quarel::accounting
