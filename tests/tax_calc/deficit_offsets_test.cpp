#include <gtest/gtest.h>

#include "omraade_fixture.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/sums/deficit_offsets.h"

namespace quarel::tax_calc {
namespace {

using fixture::D;

class Underskud : public fixture::MedOmraader {
 protected:
  // Capital income and business personal base of a person, part-year and whole-year.
  void Kapital(int p, double del, double hel) {
    b.Summer.Saet(sum::Kapitalindkomst, p, 1, del);
    b.Summer.Saet(sum::Kapitalindkomst, p, 2, hel);
  }
  void Virk(int p, double del, double hel) {
    b.Summer.Saet(sum::VirkPersonligGrundlag, p, 1, del);
    b.Summer.Saet(sum::VirkPersonligGrundlag, p, 2, hel);
  }
  void Par() {
    b.Param.Gift = 1;
    b.Param.SamlevAegte = 1;
    b.Param.Sambeskatning = 1;
  }
  // Person 1's offsets: part-year capital, personal and total, their whole-year twins, uncovered.
  struct Person1 {
    double kapital, virk, iAlt, kapitalHel, virkHel, iAltHel, udaekket;
  };
  void Forvent(const Person1& f) {
    EXPECT_EQ(u.ModregnetUnderskudKapital[1], f.kapital);
    EXPECT_EQ(u.ModregnetUnderskudVirk[1], f.virk);
    EXPECT_EQ(u.ModregnetUnderskudIAlt[1], f.iAlt);
    EXPECT_EQ(u.ModregnetUnderskudKapitalHelaar[1], f.kapitalHel);
    EXPECT_EQ(u.ModregnetUnderskudVirkHelaar[1], f.virkHel);
    EXPECT_EQ(u.ModregnetUnderskudIAltHelaar[1], f.iAltHel);
    EXPECT_EQ(u.UdaekketUnderskud[1], f.udaekket);
    EXPECT_EQ(u.ModregnetUnderskudOevrig[1], 0);
    EXPECT_EQ(u.ModregnetUnderskudOevrigHelaar[1], 0);
  }
  const UnderskudRec& u = b.Underskud;
};

TEST_F(Underskud, SinglePersonCapitalFirstThenPersonalIncome) {
  Virk(1, -50'000, -50'000);
  Kapital(1, 10'000, 10'000);
  BeregnUnderskudsModregning(b);
  Forvent({10'000, 40'000, 50'000, 10'000, 40'000, 50'000, 0});
}

TEST_F(Underskud, NoDeficitNoOffset) {
  const struct {
    double virk, kapital, udaekket;
  } tilfaelde[] = {{25'000, 10'000, 0}, {0, 10'000, 0}, {-0.0005, 100, 0.0005}};
  for (const auto& t : tilfaelde) {
    Virk(1, t.virk, t.virk);
    Kapital(1, t.kapital, t.kapital);
    BeregnUnderskudsModregning(b);
    // A deficit below 0.001 kr. is neither set off nor moved into personal income: it stays uncovered.
    UnderskudRec forventet;
    forventet.UdaekketUnderskud[1] = t.udaekket;
    EXPECT_EQ(u, forventet) << t.virk;
  }
}

TEST_F(Underskud, SpousesTaxedTogetherUseTheCouplesCapitalIncome) {
  Par();
  Virk(1, -30'000, -30'000);
  Kapital(1, 5'000, 5'000);
  Kapital(2, 20'000, 20'000);
  BeregnUnderskudsModregning(b);
  // 5,000 of person 1's own capital income, then 20,000 of person 2's.
  EXPECT_EQ(u.ModregnetUnderskudKapital[1], 25'000);
  EXPECT_EQ(u.ModregnetUnderskudVirk[1], 5'000);
  EXPECT_EQ(u.ModregnetUnderskudKapital[2], 0);
  EXPECT_EQ(u.ModregnetUnderskudVirk[2], 0);
}

TEST_F(Underskud, NegativeCapitalIncomeOfASpouseIsNettedFirst) {
  Par();
  Kapital(1, -8'000, -8'000);
  Kapital(2, 10'000, 10'000);
  Virk(1, -5'000, -5'000);
  BeregnUnderskudsModregning(b);
  EXPECT_EQ(u.ModregnetUnderskudKapital[1], 2'000);
  EXPECT_EQ(u.ModregnetUnderskudVirk[1], 3'000);
  EXPECT_EQ(u.ModregnetUnderskudKapital[2], 0);

  // Both spouses' deficits: each person's own capital income first, then what the other has left.
  Kapital(1, 0, 0);
  Kapital(2, 9'000, 9'000);
  Virk(1, -6'000, -6'000);
  Virk(2, -5'000, -5'000);
  BeregnUnderskudsModregning(b);
  EXPECT_EQ(u.ModregnetUnderskudKapital[2], 5'000);
  EXPECT_EQ(u.ModregnetUnderskudKapital[1], 4'000);
  EXPECT_EQ(u.ModregnetUnderskudVirk[1], 2'000);
  EXPECT_EQ(u.ModregnetUnderskudVirk[2], 0);
}

TEST_F(Underskud, SpousesNotTaxedTogetherUseTheirOwnCapitalIncomeOnly) {
  b.Param.Gift = 1;  // married, but not living together at the end of the year
  Virk(1, -30'000, -30'000);
  Kapital(1, 5'000, 5'000);
  Virk(2, -1'000, -1'000);
  Kapital(2, 20'000, 20'000);
  BeregnUnderskudsModregning(b);
  EXPECT_EQ(u.ModregnetUnderskudKapital[1], 5'000);
  EXPECT_EQ(u.ModregnetUnderskudVirk[1], 25'000);
  EXPECT_EQ(u.ModregnetUnderskudKapital[2], 1'000);
  EXPECT_EQ(u.ModregnetUnderskudVirk[2], 0);
  EXPECT_EQ(u.ModregnetUnderskudKapitalHelaar[2], 1'000);
}

TEST_F(Underskud, ASecondPersonOnlyForACouple) {
  Virk(2, -1'000, -1'000);
  Kapital(2, 20'000, 20'000);
  BeregnUnderskudsModregning(b);
  EXPECT_EQ(u, UnderskudRec{});
}

TEST_F(Underskud, PartYearPersonConvertedToAWholeYear) {
  Periode(1, D(1, 1, 2014), D(1, 7, 2014));  // 182 days
  Virk(1, -18'200, -40'000);
  Kapital(1, 9'100, 18'250);
  BeregnUnderskudsModregning(b);
  // 9,100 x 365 / 182 = 18,250; the whole-year deficit of 40,000 less the 36,500 set off is uncovered.
  Forvent({9'100, 9'100, 18'200, 18'250, 18'250, 36'500, 3'500});
}

// With a divided estate the whole-year offsets come from a run of their own on the whole-year amounts.
TEST_F(Underskud, DividedEstateRunsTheWholeYearSeparately) {
  b.Param.Gift = 1;
  b.Param.Doedsfald = 1;
  b.Param.SkiftetBo = 1;
  b.Param.AfdoedPerson = 1;
  Periode(1, D(1, 1, 2014), D(30, 6, 2014));
  Virk(1, -15'000, -30'000);
  Kapital(1, 10'000, 20'000);
  BeregnUnderskudsModregning(b);
  // Not 10,000 and 5,000 scaled by the days: the whole-year run's own offsets, without a total.
  Forvent({10'000, 5'000, 15'000, 20'000, 10'000, 0, 0});
  EXPECT_EQ(u.ModregnetUnderskudIAltHelaar[2], 0);
}

}  // namespace
}  // namespace quarel::tax_calc
