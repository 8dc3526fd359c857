/*
 * Checks the conversions between calendar dates, day numbers, date texts, packed CPR numbers and
 * seven-character customer codes, mainly by running tables of input and expected output. Day
 * number 0 is 1 January 1900 and 65378 is 31 December 2078, so a valid day number fits in the
 * upper 16 bits of a packed CPR number, with the serial in the lower 16. A ten-digit customer code
 * carries that same packed value. Two-digit years depend on the program-wide AarhundredeGraense; a
 * test that changes it must do so through CenturyLimit, because other tables expect the value
 * 1920.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "base/dates.h"
#include "base/exceptions.h"

namespace quarel::base {
namespace {

// Sets the century limit for one test and puts the program-wide value back.
class CenturyLimit {
 public:
  // The member initialiser runs before the body, so saved_ holds the old limit by the time the new
  // one is set.
  explicit CenturyLimit(int year) : saved_(AarhundredeGraense) { AarhundredeGraense = year; }
  ~CenturyLimit() { AarhundredeGraense = saved_; }
  // A copy would have a destructor of its own and write the saved limit back a second time,
  // possibly in the middle of another test.
  CenturyLimit(const CenturyLimit&) = delete;
  CenturyLimit& operator=(const CenturyLimit&) = delete;

 private:
  int saved_;
};

// Holds impossible dates as well, such as 29.2.1900 or the all-zero result of a failed reading, so
// nothing is checked here.
struct Date {
  int day, month, year;
};

// Failures are reported with the line numbers of this helper, so callers that loop over a table
// set a SCOPED_TRACE to show which case was running.
void ExpectDate(const Date& want, int day, int month, int year) {
  EXPECT_EQ(want.day, day);
  EXPECT_EQ(want.month, month);
  EXPECT_EQ(want.year, year);
}

// 1900 is no leap year: 28 February is day 58 and 1 March day 59. For 1 March 1904 the count is 4
// * 365 + 31 + 29 = 1520, now with a leap day.
TEST(DayNumbers, KnownDatesBothWays) {
  const struct {
    Date date;
    int dayNo;
  } cases[] = {
      {{1, 1, 1900}, 0},      {{31, 1, 1900}, 30},    {{1, 2, 1900}, 31},      {{28, 2, 1900}, 58},
      {{1, 3, 1900}, 59},     {{1, 1, 1901}, 365},    {{1, 3, 1904}, 1520},    {{31, 12, 1999}, 36523},
      {{1, 1, 2000}, 36524},  {{29, 2, 2000}, 36583}, {{1, 2, 2014}, 41669},   {{31, 12, 2078}, 65378},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dayNo);
    EXPECT_EQ(DMYToDayNo(c.date.day, c.date.month, c.date.year), c.dayNo);
    int d = 0, m = 0, y = 0;
    DayNoToDMY(static_cast<DayNo>(c.dayNo), d, m, y);
    ExpectDate(c.date, d, m, y);
  }
}

// Every valid date, counted against the standard library's calendar: both ways of counting must give
// the same day number, and both ways back must give the same date, across the switch at 2000.
TEST(DayNumbers, BothCountsAgreeOnEveryValidDate) {
  using namespace std::chrono;
  const sys_days first = year(1900) / January / 1;
  const sys_days last = year(2078) / December / 31;
  int n = 0;
  // n advances in step with t, so it is the expected day number of t: the days elapsed since 1
  // January 1900.
  for (sys_days t = first; t <= last; t += days(1), ++n) {
    const year_month_day ymd(t);
    const int d = static_cast<int>(static_cast<unsigned>(ymd.day()));
    const int m = static_cast<int>(static_cast<unsigned>(ymd.month()));
    const int y = static_cast<int>(ymd.year());
    // ASSERT ends the test at the first wrong date; one mistake in the counting could otherwise be
    // reported for thousands of dates.
    ASSERT_TRUE(ValidDMY(d, m, y)) << d << "." << m << "." << y;
    ASSERT_EQ(detail::DayNoByFormula(d, m, y), n) << d << "." << m << "." << y;
    ASSERT_EQ(detail::DayNoByGregorianCount(d, m, y), n) << d << "." << m << "." << y;
    ASSERT_EQ(DMYToDayNo(d, m, y), n);
    int d1 = 0, m1 = 0, y1 = 0, d2 = 0, m2 = 0, y2 = 0, d3 = 0, m3 = 0, y3 = 0;
    detail::DMYByFormula(n, d1, m1, y1);
    detail::DMYByGregorianCount(n, d2, m2, y2);
    DayNoToDMY(static_cast<DayNo>(n), d3, m3, y3);
    ASSERT_TRUE(d1 == d && m1 == m && y1 == y) << "formula, day number " << n;
    ASSERT_TRUE(d2 == d && m2 == m && y2 == y) << "general count, day number " << n;
    ASSERT_TRUE(d3 == d && m3 == m && y3 == y) << "day number " << n;
  }
  // The loop leaves n one past the last day number. This also proves that the loop ran over the
  // whole range.
  EXPECT_EQ(n - 1, 65378);
}

// The accepted range is 1.1.1900 to 31.12.2078, with the day checked against its month. 1900 is
// divisible by 100 but not by 400 and has no 29 February; 2000 has one.
TEST(DayNumbers, ValidDMYBounds) {
  const struct {
    Date date;
    bool valid;
  } cases[] = {
      {{29, 2, 1900}, false}, {{1, 1, 2079}, false},  {{29, 2, 2000}, true},  {{31, 12, 2078}, true},
      {{31, 12, 1899}, false}, {{0, 1, 2000}, false}, {{31, 4, 2014}, false}, {{1, 13, 2014}, false},
      {{1, 0, 2014}, false},  {{29, 2, 2004}, true},  {{29, 2, 2014}, false}, {{31, 1, 2014}, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ValidDMY(c.date.day, c.date.month, c.date.year), c.valid)
        << c.date.day << "." << c.date.month << "." << c.date.year;
}

TEST(DayNumbers, TodayIsTheLocalDate) {
  using namespace std::chrono;
  const auto localToday = [] {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // tm_year counts from 1900 and tm_mon from 0, while chrono expects the full year and months
    // from 1.
    const sys_days today = year(tm.tm_year + 1900) / (tm.tm_mon + 1) / tm.tm_mday;
    return static_cast<int>((today - sys_days(year(1900) / January / 1)).count());
  };
  // The date is read on both sides of the call, so that the test still passes when midnight falls
  // between two of the readings.
  const int before = localToday();
  const int got = TodayDayNo();
  const int after = localToday();
  EXPECT_TRUE(got == before || got == after);
}

// With the limit at 1920, a two-digit year lands in 1920 to 2019: "010219" gives 2019, "010220"
// gives 1920. Blanks around the text are ignored, and blanks between the parts work like points.
TEST(DateTexts, StrToDMYReadsDanishForms) {
  const struct {
    const char* text;
    Date date;
  } cases[] = {
      {"1.2.14", {1, 2, 2014}},       {"010219", {1, 2, 2019}},      {"010220", {1, 2, 1920}},
      {"  1 2 2014  ", {1, 2, 2014}}, {"01022014", {1, 2, 2014}},    {"31.12.2078", {31, 12, 2078}},
      {"29.02.2000", {29, 2, 2000}},  {"1.12.99", {1, 12, 1999}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    int d = -1, m = -1, y = -1;
    EXPECT_TRUE(StrToDMY(c.text, d, m, y));
    ExpectDate(c.date, d, m, y);
  }
}

TEST(DateTexts, StrToDMYFailsWithZeros) {
  const char* cases[] = {
      "1.2.4",       // shorter than 6 characters
      "1.2.201",     // year 201
      "123.4.2014",  // first point beyond position 3
      "1.234.2014",  // second point beyond position 3 of the rest
      "01/02/2014",  // parts 01, /0 and 2/20
      "1.2.20145",   // year longer than 4 characters
      "1.2 .2014",   // an empty part
      "29.02.2014",  // no such day
      "1.1.2079",    // beyond the last day number
      "",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    // Starting from -1 shows that a failed reading really writes zeros, rather than leaving the
    // caller's variables as they were.
    int d = -1, m = -1, y = -1;
    EXPECT_FALSE(StrToDMY(text, d, m, y));
    ExpectDate({0, 0, 0}, d, m, y);
    EXPECT_EQ(StrToDayNo(text), -1);
  }
  EXPECT_EQ(StrToDayNo("01.01.2000"), 36524);
}

// Eight digits whose year is below 100 take the century like two-digit years; digits that make no date
// fail like any other text.
TEST(DateTexts, DigitFormsReadLikeThePointedForms) {
  const struct {
    const char* text;
    Date date;  // all 0 when the text is no date
  } cases[] = {
      {"01020014", {1, 2, 2014}}, {"01020099", {1, 2, 1999}}, {"01010000", {1, 1, 2000}},
      {"290214", {0, 0, 0}},      {"29022014", {0, 0, 0}},    {"320114", {0, 0, 0}},
      {"01132014", {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    int d = -1, m = -1, y = -1;
    // A day of 0 in the table stands for failure, so the same entry gives both the expected answer
    // and the expected zeros.
    EXPECT_EQ(StrToDMY(c.text, d, m, y), c.date.day != 0);
    ExpectDate(c.date, d, m, y);
  }
}

// The limit is the first year of a window of 100 years: with 1950, the digits 50 mean 1950 and 49
// means 2049.
TEST(DateTexts, CenturyLimitDecidesTwoDigitYears) {
  CenturyLimit limit(1950);
  int d = 0, m = 0, y = 0;
  ASSERT_TRUE(StrToDMY("010149", d, m, y));
  EXPECT_EQ(y, 2049);
  ASSERT_TRUE(StrToDMY("010150", d, m, y));
  EXPECT_EQ(y, 1950);
}

// An invalid date gives as many asterisks as the formatted date would have had characters, so the
// width is kept: 10 with points and a four-digit year, 6 with neither.
TEST(DateTexts, FormattingAndAsterisks) {
  EXPECT_EQ(DMYToStr(1, 2, 2014, ".", true), "01.02.2014");
  EXPECT_EQ(DMYToStr(1, 2, 2014, "-", false), "01-02-14");
  EXPECT_EQ(DMYToStr(1, 2, 2000, "", false), "010200");
  EXPECT_EQ(DMYToStr(1, 2, 2014, "", true), "01022014");
  EXPECT_EQ(DMYToStr(29, 2, 2014, ".", true), "**********");
  EXPECT_EQ(DMYToStr(29, 2, 2014, ".", false), "********");
  EXPECT_EQ(DMYToStr(29, 2, 2014, "", true), "********");
  EXPECT_EQ(DMYToStr(29, 2, 2014, "", false), "******");
  EXPECT_EQ(DayNoToStr(kNoDayNo, ".", true), "**********");
  EXPECT_EQ(DayNoToStr(0, "-", true), "01-01-1900");
  EXPECT_EQ(DayNoToStr(36524, ".", false), "01.01.00");
}

// The day number is shifted up 16 bits and the serial put below it. 1 January 1915 is 15 * 365 + 3
// leap days = 5478. An impossible date counts as day 0 but keeps its serial, and an unusable
// serial counts as 0 but keeps the date.
TEST(CprNumbers, PackingUsesBirthDateAs19yyAndSerial) {
  const std::uint32_t jan1950 = 18262;  // 1 January 1950
  const struct {
    const char* text;
    std::uint32_t packed;
  } cases[] = {
      {"0101000000", 0},                      // 1 January 1900 is day 0
      {"0000000000", 0},                      // no date
      {"0101501234", (jan1950 << 16) | 1234},
      {"0101154123", (5478u << 16) | 4123},  // 1915, whatever the seventh digit says
      {"3102501234", 1234},                   // no such date
      {"010150", jan1950 << 16},              // no serial
      {"010150ABCD", jan1950 << 16},          // serial not a number
      {"0101501234999", (jan1950 << 16) | 1234},  // only ten characters count
      {"2902004123", (36583u << 16) | 4123},  // 29 February exists in 2000 only, not in 1900
  };
  for (const auto& c : cases) EXPECT_EQ(StrToCprLong(c.text), c.packed) << c.text;
}

// Under the limit 1960 the digits 15 would read as 2015 in a date text. Packing must still give
// 1915, day 5478, and must leave the shared limit at 1960.
TEST(CprNumbers, PackingLeavesTheCenturyLimitAlone) {
  CenturyLimit limit(1960);
  EXPECT_EQ(StrToCprLong("0101151234"), (5478u << 16) | 1234);
  EXPECT_EQ(AarhundredeGraense, 1960);
}

// The serial is padded with zeros to four digits, so 7 becomes 0007. 290200 survives the round
// trip because its day number lies in 2000, which has that leap day.
TEST(CprNumbers, UnpackingGivesTenDigits) {
  EXPECT_EQ(CprLongToStr(0), "0101000000");
  EXPECT_EQ(CprLongToStr((18262u << 16) | 1234), "0101501234");
  EXPECT_EQ(CprLongToStr((18262u << 16) | 7), "0101500007");
  for (const char* text : {"0101501234", "3112780001", "2902009999"})
    EXPECT_EQ(CprLongToStr(StrToCprLong(text)), text);
}

// The seventh digit selects the century: 0 to 3 mean 19yy; 4 and 9 mean 20yy up to 36 and 19yy
// from 37; 5 to 8 mean 20yy up to 57 and 18yy from 58. With serial 0000 or no serial the century
// limit decides, so 15 gives 2015 and 20 gives 1920. Unusable text gives 0.
TEST(CprNumbers, BirthYearBySeventhDigit) {
  const struct {
    const char* text;
    int year;
  } cases[] = {
      {"0101154123", 2015}, {"0101594123", 1959}, {"0101585123", 1858}, {"0101155123", 2015},
      {"0101364123", 2036}, {"0101374123", 1937}, {"0101369123", 2036}, {"0101379123", 1937},
      {"0101578123", 2057}, {"0101588123", 1858}, {"0101150123", 1915}, {"0101993123", 1999},
      {"0101150000", 2015}, {"0101200000", 1920}, {"010119", 2019},     {"010120", 1920},
      {"", 0},              {"0101A51234", 0},    {"010115X123", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(CprBirthYear(c.text), c.year) << c.text;
}

TEST(CprNumbers, BirthDateText) {
  // Day 21184 is 1 January 1958, since packing uses 19yy. The serial's first digit, 5, moves the
  // birth year to 1858.
  const std::uint32_t cpr = (21184u << 16) | 5123;  // 010158-5123
  bool ok = false;
  EXPECT_EQ(CprBirthDateStr(cpr, true, "-", &ok), "01-01-1858");
  EXPECT_TRUE(ok);
  EXPECT_EQ(CprBirthDateStr(cpr, false, ".", &ok), "01.01.58");
  EXPECT_TRUE(ok);
  // A serial of five digits gives no ten-character CPR text.
  EXPECT_EQ(CprBirthDateStr((21184u << 16) | 10000, true, "-", &ok), "******-****");
  EXPECT_FALSE(ok);
}

// Seven characters of five bits, with the digits 0-9 and A-V, make 35 bits: the value in the upper
// 32 and the length code in the lower 3. "00030EC" is 3 * 32768 + 14 * 32 + 12 = 98764, which is
// 12345 * 8 + 4.
TEST(CustomerCodes, DecodeValueAndLengthCode) {
  int lengthCode = -1;
  EXPECT_EQ(DecodeBase32Code("00030EC", lengthCode), 12345u);
  EXPECT_EQ(lengthCode, 4);
  EXPECT_EQ(DecodeBase32Code("8TB09KM", lengthCode), 1196819666u);
  EXPECT_EQ(lengthCode, 6);
  EXPECT_EQ(DecodeBase32Code("VVVVVVV", lengthCode), 0xFFFFFFFFu);
  EXPECT_EQ(lengthCode, 7);
}

// The number has length code + 4 digits and is padded with zeros, so code 4 turns 12345 into
// "00012345". Ten digits mean that the value is a packed CPR number. Accepted lengths here are 6,
// 8 and 10; a refusal gives an empty text and 0 digits.
TEST(CustomerCodes, CustomerNumberFromCode) {
  const struct {
    const char* code;
    const char* number;
    int digits;
  } cases[] = {
      {"00030EC", "00012345", 8},
      {"00030EC.4D1", "00012345", 8},  // a file name: the first seven characters
      {"000U4G2", "123456", 6},
      {"8TB09KM", "0101501234", 10},   // CPR-style number 010150-1234
      {"00030EF", "", 0},              // length code 7: 11 digits
      {"00030E8", "", 0},              // length code 0: 4 digits
      {"0000001", "", 0},              // 5 digits of the value 0
      {"000U4G1", "", 0},              // 123456 does not fit 5 digits
      {"VVVG00E", "", 0},              // CPR-style with day number 65535: no birth date
      {"00030EW", "", 0},              // outside the alphabet
      {"00030ec", "", 0},
      {"00030E", "", 0},               // too short
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    int digits = -1;
    EXPECT_EQ(KundeNrFraFilNavn(c.code, digits), c.number);
    EXPECT_EQ(digits, c.digits);
  }
}

}  // namespace
}  // namespace quarel::base
