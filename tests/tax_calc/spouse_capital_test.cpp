/*
 * Tests two steps that work on the capital income of one person or a couple.
 * ModregnKapitalIndkomstPar sets one spouse's negative net capital income off against the other's
 * positive; BeregnKapitalReduktion lets a person's pool reduce capital income first and personal
 * income after that. Inputs go into the records of a Beregning and results are read back from its
 * work record. Joint taxation has to be switched on in Param before spouses affect each other.
 */
#include <gtest/gtest.h>

#include "tax_calc/run/spouse_capital.h"

namespace quarel::tax_calc {
namespace {

TEST(ModregnKapitalIndkomstPar, TheSpouseOnTheSideOfTheSumCarriesIt) {
  // With opposite signs, the spouse whose sign matches the sum keeps all of it and the other ends
  // at 0. For -30,000 and 50,000 the sum is 20,000, so person 2 keeps 20,000 and 30,000 is moved.
  // With equal signs, or a zero on one side, both amounts stay as they are.
  const struct {
    double n1, n2;                // net capital income before
    double ny1, ny2;              // after
    double flyttet1, flyttet2;    // moved out of each
  } tilfaelde[] = {
      {-30'000, 50'000, 0, 20'000, -30'000, 30'000},
      {10'000, -25'000, 0, -15'000, 10'000, -10'000},
      {-50'000, 20'000, -30'000, 0, -20'000, 20'000},  // the sum is negative: person 1 carries it
      {0, 40'000, 0, 40'000, 0, 0},                     // nothing changes in value
      {40'000, 0, 40'000, 0, 0, 0},                     // neither rule applies
      {5'000, 7'000, 5'000, 7'000, 0, 0},
      {-5'000, -7'000, -5'000, -7'000, 0, 0},
  };
  for (const auto& t : tilfaelde) {
    Beregning b;
    b.Param.Sambeskatning = 1;
    BeregnArbejdsRec& a = b.Arbejd;
    a.KapitalIndkomstNetto[1] = t.n1;
    a.KapitalIndkomstNetto[2] = t.n2;
    a.KapitalIndkomstPar() = t.n1 + t.n2;

    ModregnKapitalIndkomstPar(b);

    SCOPED_TRACE(testing::Message() << t.n1 << " / " << t.n2);
    EXPECT_EQ(a.KapitalIndkomstNetto[1], t.ny1);
    EXPECT_EQ(a.KapitalIndkomstNetto[2], t.ny2);
    EXPECT_EQ(a.KapitalIndkomstFlyttet[1], t.flyttet1);
    EXPECT_EQ(a.KapitalIndkomstFlyttet[2], t.flyttet2);
    // Income only moves between the spouses, so their sum must be the same afterwards.
    EXPECT_EQ(a.KapitalIndkomstPar(), t.n1 + t.n2);
    for (int p = 1; p <= 2; ++p) {
      const double foer = p == 1 ? t.n1 : t.n2;
      // The moved amount carries the sign of what left: taking -30,000 out of -30,000 gives 0, and
      // taking 30,000 out of 50,000 gives 20,000.
      EXPECT_EQ(a.KapitalIndkomstNetto[p], foer - a.KapitalIndkomstFlyttet[p]);
    }
  }
}

TEST(ModregnKapitalIndkomstPar, OnlySpousesTaxedTogether) {
  Beregning b;
  b.Arbejd.KapitalIndkomstNetto[1] = -30'000;
  b.Arbejd.KapitalIndkomstNetto[2] = 50'000;
  b.Arbejd.KapitalIndkomstPar() = 20'000;
  // The copy is taken after the inputs are set, so the comparison covers the whole work record and
  // shows any change the call makes.
  const BeregnArbejdsRec foer = b.Arbejd;
  ModregnKapitalIndkomstPar(b);
  EXPECT_EQ(b.Arbejd, foer);
}

// Amounts pass through x / 365 x days, so they are compared to within a millionth of a krone.
class KapitalReduktion : public testing::Test {
 protected:
  // Fills one person's pool, capital income, personal income and days. Incomes are given for a
  // whole year; fewer than 365 days scales down how much of them the pool can meet.
  void Person(int p, double pulje, double kapital, double personlig, int dage = 365) {
    b.PersonGrundlag.Sum45[p] = pulje;
    b.PersonGrundlag.DageIPerioden[p] = dage;
    b.Arbejd.KapitalIndkomstArbejd1[p] = kapital;
    b.Arbejd.PersonligIndkomstGrundlag[p] = personlig;
  }
  Beregning b;
  // Refers to b's work record, so b must be declared first.
  const BeregnArbejdsRec& a = b.Arbejd;
};

TEST_F(KapitalReduktion, ASinglePersonsPoolMeetsCapitalThenPersonalIncome) {
  Person(1, 30'000, 20'000, 50'000);
  BeregnKapitalReduktion(b);
  EXPECT_EQ(a.AntalPersonerIKoersel, 1);
  EXPECT_NEAR(a.KapitalReduktion[1], 20'000, 1e-6);
  EXPECT_NEAR(a.PuljeBrugtKapital[1], 20'000, 1e-6);
  EXPECT_NEAR(a.PersonligReduktion[1], 10'000, 1e-6);
  EXPECT_NEAR(a.PuljeBrugtPersonlig[1], 10'000, 1e-6);
  // The pool's last 10,000 is taken off the personal income in place, 50,000 to 40,000, so the
  // field is both input and result.
  EXPECT_NEAR(a.PersonligIndkomstGrundlag[1], 40'000, 1e-6);
}

TEST_F(KapitalReduktion, APartYearPersonMeetsTheIncomeOfThePeriod) {
  // 182 of 365 days: capital 20,000 x 182 / 365 = 9,972.60; the rest of the pool, 20,027.40, fits in
  // the personal income of the period, 50,000 x 182 / 365 = 24,931.51.
  Person(1, 30'000, 20'000, 50'000, 182);
  BeregnKapitalReduktion(b);
  EXPECT_NEAR(a.KapitalReduktion[1], 9'972.602739726, 1e-6);
  EXPECT_NEAR(a.PersonligReduktion[1], 20'027.397260274, 1e-6);
  // The days limit only how much can be absorbed; the reduction itself comes off the whole-year
  // amount, 50,000 - 20,027.40 = 29,972.60.
  EXPECT_NEAR(a.PersonligIndkomstGrundlag[1], 29'972.602739726, 1e-6);
}

TEST_F(KapitalReduktion, NegativeIncomeAbsorbsNothing) {
  Person(1, 5'000, -10'000, -3'000);
  BeregnKapitalReduktion(b);
  EXPECT_NEAR(a.KapitalReduktion[1], 0, 1e-6);
  EXPECT_NEAR(a.PersonligReduktion[1], 0, 1e-6);
  // With no positive income to meet, the pool of 5,000 stays unused and the loss does not grow.
  EXPECT_NEAR(a.PersonligIndkomstGrundlag[1], -3'000, 1e-6);
}

TEST_F(KapitalReduktion, TheCouplesCapitalIncomeCapsTheOwnReduction) {
  b.Param.Sambeskatning = 1;
  Person(1, 20'000, 10'000, 100'000);
  Person(2, 0, -4'000, 100'000);
  BeregnKapitalReduktion(b);
  EXPECT_EQ(a.AntalPersonerIKoersel, 2);
  // 10,000 - 4,000: the rest of the pool goes to person 1's personal income.
  EXPECT_NEAR(a.KapitalReduktion[1], 6'000, 1e-6);
  EXPECT_NEAR(a.KapitalReduktion[2], 0, 1e-6);
  EXPECT_NEAR(a.PersonligReduktion[1], 14'000, 1e-6);
  EXPECT_NEAR(a.PersonligIndkomstGrundlag[1], 86'000, 1e-6);
  EXPECT_NEAR(a.PersonligIndkomstGrundlag[2], 100'000, 1e-6);
}

TEST_F(KapitalReduktion, APoolReachesTheSpousesIncomeAfterTheOwn) {
  b.Param.Sambeskatning = 1;
  Person(1, 60'000, 5'000, 10'000);
  Person(2, 0, 30'000, 100'000);
  BeregnKapitalReduktion(b);
  // Own capital 5,000, the spouse's capital 30,000, own personal income 10,000, the spouse's 15,000.
  EXPECT_NEAR(a.KapitalReduktion[1], 5'000, 1e-6);
  EXPECT_NEAR(a.KapitalReduktion[2], 30'000, 1e-6);
  EXPECT_NEAR(a.PuljeBrugtKapital[1], 35'000, 1e-6);
  // The reductions are indexed by the person whose income falls, the pool amounts by the person
  // whose pool pays. Person 2's 30,000 is therefore counted under person 1.
  EXPECT_NEAR(a.PuljeBrugtKapital[2], 0, 1e-6);
  EXPECT_NEAR(a.PersonligReduktion[1], 10'000, 1e-6);
  EXPECT_NEAR(a.PersonligReduktion[2], 15'000, 1e-6);
  // 5,000 + 30,000 + 10,000 + 15,000 uses up the pool of 60,000; both capital incomes come before
  // any personal income.
  EXPECT_NEAR(a.PuljeBrugtPersonlig[1], 25'000, 1e-6);
  EXPECT_NEAR(a.PersonligIndkomstGrundlag[1], 0, 1e-6);
  EXPECT_NEAR(a.PersonligIndkomstGrundlag[2], 85'000, 1e-6);
}

TEST_F(KapitalReduktion, AnUndividedEstateNetsTheSpousesCapitalIncomeFirst) {
  b.Param.Sambeskatning = 1;
  b.Param.UskiftetBo = 1;
  // 30,000 and -10,000 net to 20,000 on person 1; person 2's pool takes it and then 3,000 of its own
  // personal income and 2,000 of person 1's.
  Person(1, 0, 30'000, 50'000);
  Person(2, 25'000, -10'000, 3'000);
  BeregnKapitalReduktion(b);
  EXPECT_NEAR(a.KapitalReduktion[1], 20'000, 1e-6);
  EXPECT_NEAR(a.KapitalReduktion[2], 0, 1e-6);
  // Person 2's pool pays for the reduction on person 1's netted capital income, and 20,000 + 3,000
  // + 2,000 empties its 25,000.
  EXPECT_NEAR(a.PuljeBrugtKapital[2], 20'000, 1e-6);
  EXPECT_NEAR(a.PersonligReduktion[2], 3'000, 1e-6);
  EXPECT_NEAR(a.PersonligReduktion[1], 2'000, 1e-6);
  EXPECT_NEAR(a.PuljeBrugtPersonlig[2], 5'000, 1e-6);
  EXPECT_NEAR(a.PersonligIndkomstGrundlag[1], 48'000, 1e-6);
}

}  // namespace
}  // namespace quarel::tax_calc
