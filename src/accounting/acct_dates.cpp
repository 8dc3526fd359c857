#include "accounting/acct_dates.h"

namespace quarel::accounting {
namespace {

// Days of the proleptic Gregorian calendar counted from 1 March of year 0.
constexpr std::int64_t TageFraAar0(int day, int month, int year) {
  const int y = month <= 2 ? year - 1 : year;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int mp = (month + 9) % 12;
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

std::int32_t DagNrTilDateTime(base::DayNo dayNo) {
  int d = 0, m = 0, y = 0;
  base::DayNoToDMY(dayNo, d, m, y);
  return DatoTilSerial(d, m, y);
}

}  // namespace quarel::accounting
