/*
 * Checks the day, month, age and pension code functions on fixed dates, which D builds from day,
 * month and year. The tests share no state, so their order does not matter. Functions for one
 * calendar year stand beside those that cover several, because the two kinds answer bad ranges and
 * February differently. The tables run under SCOPED_TRACE, so that a failure names the row it came
 * from.
 */
#include "customer_data/perioder.h"

#include <gtest/gtest.h>

namespace quarel::customer_data {
namespace {

DayNo D(int d, int m, int y) { return base::DMYToDayNo(d, m, y); }

TEST(Perioder, DaysWithinOneYear) {
  struct Case {
    DayNo fra, til;
    int mellem, udenSkuddag;
  };
  // Both end dates count: 1 January to 1 March 2012 is 31 + 29 + 1 = 61 days, or 60 without the
  // leap day. A range that crosses a year or runs backwards gives 365 from both functions, not 0
  // or an error.
  const Case cases[] = {
      {D(1, 1, 2012), D(31, 12, 2012), 365, 365},
      {D(1, 1, 2013), D(31, 12, 2013), 365, 365},
      {D(1, 1, 2012), D(1, 3, 2012), 61, 60},
      {D(29, 2, 2012), D(31, 3, 2012), 31, 31},
      {D(1, 2, 2012), D(31, 3, 2012), 60, 59},
      {D(2, 1, 2012), D(31, 12, 2012), 364, 364},
      {D(1, 7, 2014), D(31, 12, 2014), 184, 184},
      {D(1, 12, 2013), D(31, 1, 2014), 365, 365},  // different years
      {D(2, 5, 2014), D(1, 5, 2014), 365, 365},    // backwards
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fra << "-" << c.til);
    EXPECT_EQ(DageMellemDatoerIAar(c.fra, c.til), c.mellem);
    EXPECT_EQ(DageUdenSkuddag(c.fra, c.til), c.udenSkuddag);
  }
}

TEST(Perioder, SumsOverCalendarYears) {
  EXPECT_EQ(DageIPeriode(D(1, 7, 2013), D(30, 6, 2014)), 365);
  EXPECT_EQ(DageIPeriode(D(1, 1, 2014), D(1, 10, 2014)), 274);
  // Backwards gives 0 here, where the one-year functions above give 365.
  EXPECT_EQ(DageIPeriode(D(1, 7, 2014), D(30, 6, 2014)), 0);
  // From 1 February 2012 there are 365 - 31 = 334 days, and the three months of 2013 add 31 + 28 +
  // 31 = 90.
  EXPECT_EQ(DageUdenSkuddagIPeriode(D(1, 2, 2012), D(31, 3, 2013)), 334 + 90);
  EXPECT_EQ(MaanederIPeriode(D(1, 7, 2013), D(30, 6, 2014)), 6 + 6);
  EXPECT_EQ(MaanederIPeriode(D(1, 7, 2014), D(30, 6, 2013)), 0);
}

TEST(Perioder, MonthsWithinOneYear) {
  // Only whole months count: March is begun on the 15th and drops out, so April to December
  // remain.
  EXPECT_EQ(MaanederIAar(D(15, 3, 2014), D(31, 12, 2014)), 9);
  EXPECT_EQ(MaanederIAar(D(1, 3, 2014), D(31, 12, 2014)), 10);
  EXPECT_EQ(MaanederIAar(D(1, 1, 2014), D(30, 6, 2014)), 6);
  EXPECT_EQ(MaanederIAar(D(15, 6, 2014), D(30, 6, 2014)), 0);
  EXPECT_EQ(MaanederIAar(D(1, 3, 2013), D(31, 12, 2014)), 0);
}

TEST(Perioder, DateAgainstYear) {
  // The first argument picks the rule. With 0, a date in January of the year is false, while
  // February and the January before are true; 1 is true before the year begins; 2 turns true on 1
  // February of the year and stays so into the next.
  EXPECT_FALSE(SammenlignDatoMedAar(0, 2014, D(15, 1, 2014)));
  EXPECT_TRUE(SammenlignDatoMedAar(0, 2014, D(15, 2, 2014)));
  EXPECT_TRUE(SammenlignDatoMedAar(0, 2014, D(15, 1, 2013)));
  EXPECT_TRUE(SammenlignDatoMedAar(1, 2014, D(31, 12, 2013)));
  EXPECT_FALSE(SammenlignDatoMedAar(1, 2014, D(1, 1, 2014)));
  EXPECT_FALSE(SammenlignDatoMedAar(2, 2014, D(15, 12, 2013)));
  EXPECT_FALSE(SammenlignDatoMedAar(2, 2014, D(31, 1, 2014)));
  EXPECT_TRUE(SammenlignDatoMedAar(2, 2014, D(1, 2, 2014)));
  EXPECT_TRUE(SammenlignDatoMedAar(2, 2014, D(1, 1, 2015)));
  EXPECT_FALSE(SammenlignDatoMedAar(3, 2014, D(1, 1, 2015)));
}

TEST(Perioder, YearHelpers) {
  EXPECT_TRUE(ErSkudaar(2012));
  EXPECT_FALSE(ErSkudaar(2014));
  EXPECT_FALSE(ErSkudaar(1900));
  EXPECT_TRUE(ErSkudaar(2000));
  EXPECT_EQ(DagIAaret(D(1, 1, 2014)), 1);
  EXPECT_EQ(DagIAaret(D(31, 12, 2012)), 366);
  EXPECT_EQ(AarAfDagNr(D(31, 12, 2013)), 2013);
}

TEST(Perioder, ThirtyDayMonths) {
  // Zero limits leave the range uncut. The 31st counts as the 30th but 28 February stays 28, so
  // this is 30 + 28 - 30 + 1 = 29.
  EXPECT_EQ(Dage360IAar(D(31, 1, 2014), D(28, 2, 2014), 0, 0), 29);
  EXPECT_EQ(Dage360IAar(D(31, 3, 2014), D(31, 3, 2014), 0, 0), 1);
  // The last two dates cut the range to April through September, 6 * 30 days.
  EXPECT_EQ(Dage360IAar(D(1, 1, 2014), D(31, 12, 2014), D(1, 4, 2014), D(30, 9, 2014)), 180);
  EXPECT_EQ(Dage360IAar(D(1, 6, 2014), D(1, 3, 2014), 0, 0), 0);  // backwards: never negative

  EXPECT_EQ(Dage360(D(1, 1, 2014), D(31, 12, 2014), D(1, 1, 2014), D(28, 2, 2015)), 360);
  EXPECT_EQ(Dage360(D(1, 7, 2013), D(30, 6, 2014), D(1, 7, 2013), D(30, 6, 2014)), 180 + 180);
  // 3 * 30 + 10 - 15 + 1 = 86, both ends counted.
  EXPECT_EQ(Dage360(D(15, 3, 2014), D(10, 6, 2014), D(1, 1, 2014), D(31, 12, 2014)), 86);
  // A part ending with February is made up to 30 days, in a leap year and otherwise.
  EXPECT_EQ(Dage360(D(1, 1, 2014), D(31, 12, 2014), D(1, 1, 2014), D(28, 2, 2014)), 60);
  EXPECT_EQ(Dage360(D(1, 1, 2012), D(31, 12, 2012), D(1, 1, 2012), D(29, 2, 2012)), 60);
  EXPECT_EQ(Dage360(D(1, 1, 2014), D(31, 12, 2014), D(1, 7, 2014), D(30, 6, 2014)), 0);
}

TEST(Perioder, MonthSplits) {
  struct Case {
    DayNo fra, til;
    MaanedsOpdeling ud;  // start month, first partial, whole, end month, last partial
  };
  // In the first row March has 31 days with 17 used, April and May are whole, and June has 30 days
  // with 10 used. A range inside one month goes entirely into the first part, so even the full
  // February of 2012 gives 29 days and no whole month.
  const Case etAar[] = {
      {D(15, 3, 2014), D(10, 6, 2014), {31, 17, 2, 30, 10}},
      {D(1, 3, 2014), D(30, 6, 2014), {31, 0, 4, 30, 0}},
      {D(1, 3, 2014), D(10, 6, 2014), {31, 0, 3, 30, 10}},
      {D(15, 3, 2014), D(14, 4, 2014), {31, 17, 0, 30, 14}},
      {D(15, 3, 2014), D(31, 3, 2014), {31, 17, 0, 31, 0}},  // within one month
      {D(1, 2, 2012), D(29, 2, 2012), {29, 29, 0, 29, 0}},
      {D(1, 12, 2013), D(31, 1, 2014), {}},  // different years
      {D(10, 6, 2014), D(15, 3, 2014), {}},  // backwards
  };
  for (const Case& c : etAar) {
    SCOPED_TRACE(testing::Message() << c.fra << "-" << c.til);
    EXPECT_EQ(OpdelMaaned(c.fra, c.til), c.ud);
  }
  // The fourth row adds April to December 2012, all of 2013 and January to May 2014: 9 + 12 + 5.
  const Case flereAar[] = {
      {D(15, 3, 2014), D(10, 6, 2014), {31, 17, 2, 30, 10}},
      {D(1, 7, 2013), D(30, 6, 2014), {31, 0, 12, 30, 0}},
      {D(15, 3, 2013), D(10, 6, 2014), {31, 17, 9 + 5, 30, 10}},
      {D(15, 3, 2012), D(10, 6, 2014), {31, 17, 9 + 12 + 5, 30, 10}},
      {D(10, 6, 2014), D(15, 3, 2013), {}},
  };
  for (const Case& c : flereAar) {
    SCOPED_TRACE(testing::Message() << c.fra << "-" << c.til);
    EXPECT_EQ(OpdelPeriodePaaAar(c.fra, c.til), c.ud);
  }
}

// With seventh digit 9, year 37 means 1937 but 36 means 2036, which gives -22: a birth after the
// date yields a negative age, not an error. A number ending in 0000 reads 15 as 2015 but 20 as
// 1920.
TEST(Perioder, AgeFromCprNumber) {
  struct Case {
    const char* cpr;
    int alder;
  };
  // At 31 December 2014; the seventh digit and the two-digit year give the century.
  const Case cases[] = {
      {"3112641234", 50},  {"0101651234", 49},  // the birthday is the last day counted
      {"0101580123", 56},  {"0101594123", 55},  {"0101379123", 77}, {"0101369123", -22},
      {"0101585123", 156}, {"0101997123", 115}, {"0101155123", -1}, {"0101154123", -1},
      {"0101150000", -1},  {"0101200000", 94},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cpr);
    EXPECT_EQ(AlderVedDato(D(31, 12, 2014), c.cpr), c.alder);
  }
  EXPECT_EQ(AlderVedDato(D(15, 6, 2014), "1506641234"), 50);
  EXPECT_EQ(AlderVedDato(D(15, 6, 2014), "1606641234"), 49);
  EXPECT_EQ(AlderVedDato(D(15, 6, 2014), "1507641234"), 49);
  EXPECT_EQ(AlderVedDato(D(15, 6, 2014), "1505641234"), 50);
}

TEST(Perioder, PensionCodeChangesWithJuly1939) {
  EXPECT_EQ(PensionKodeFraCpr("3006391234"), 'C');
  EXPECT_EQ(PensionKodeFraCpr("0107391234"), 'A');
  EXPECT_EQ(PensionKodeFraCpr("3112381234"), 'C');
  EXPECT_EQ(PensionKodeFraCpr("0101401234"), 'A');
  EXPECT_EQ(PensionKodeFraCpr("3006385123"), 'A');  // 2038 by the seventh digit
  EXPECT_EQ(PensionKodeFraCpr("3006390000"), 'C');
}

}  // namespace
}  // namespace quarel::customer_data
