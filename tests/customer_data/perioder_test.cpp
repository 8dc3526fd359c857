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
  EXPECT_EQ(DageIPeriode(D(1, 7, 2014), D(30, 6, 2014)), 0);
  EXPECT_EQ(DageUdenSkuddagIPeriode(D(1, 2, 2012), D(31, 3, 2013)), 334 + 90);
  EXPECT_EQ(MaanederIPeriode(D(1, 7, 2013), D(30, 6, 2014)), 6 + 6);
  EXPECT_EQ(MaanederIPeriode(D(1, 7, 2014), D(30, 6, 2013)), 0);
}

TEST(Perioder, MonthsWithinOneYear) {
  EXPECT_EQ(MaanederIAar(D(15, 3, 2014), D(31, 12, 2014)), 9);
  EXPECT_EQ(MaanederIAar(D(1, 3, 2014), D(31, 12, 2014)), 10);
  EXPECT_EQ(MaanederIAar(D(1, 1, 2014), D(30, 6, 2014)), 6);
  EXPECT_EQ(MaanederIAar(D(15, 6, 2014), D(30, 6, 2014)), 0);
  EXPECT_EQ(MaanederIAar(D(1, 3, 2013), D(31, 12, 2014)), 0);
}

TEST(Perioder, DateAgainstYear) {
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

}  // namespace
}  // namespace quarel::customer_data
