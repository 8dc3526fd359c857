/*
 * Follows a negative personal income base as it is covered from other income. In a jointly taxed
 * couple the spouse's positive personal income goes first, then the person's own capital income,
 * then the spouse's capital income; a person taxed alone has only the own capital income. The
 * tests fill the work record, run one step and check both the reduced bases and the amounts
 * recorded in the result of each person. What one person receives must be matched by what the
 * other gives up.
 */
#include "tax_calc/run/negative_income.h"

#include <gtest/gtest.h>

#include "run_fixture.h"

namespace quarel::tax_calc {
namespace {

// The reduction stops at zero, a negative d is ignored, and an amount already negative is left as
// it is.
TEST(ModregnBeloeb, NeverBelowZeroAndNeverRaised) {
  struct Tilfaelde {
    double a, d, forventet;
  };
  for (const Tilfaelde& t :
       {Tilfaelde{1'000, 300, 700}, {1'000, 1'500, 0}, {1'000, -50, 1'000}, {-200, 100, -200}, {0, 100, 0}}) {
    double a = t.a;
    ModregnBeloeb(a, t.d);
    EXPECT_EQ(a, t.forventet) << t.a << " " << t.d;
  }
}

TEST(OverfoerNegativKapitalIndkomst, SpousesCapitalCoversTheNegativePartBelowField2085) {
  KapitalOverfoerselGrundlag g;
  // Person 1: base 5,000, of which field 2085 explains 20,000, so 15,000 is missing; person 2 has
  // capital income 30,000.
  g.PersonligIndkomst = {{5'000, 100'000}};
  g.KapitalIndkomst = {{0, 30'000}};
  g.Felt2085 = {{20'000, 0}};
  // Started at -1 so that the expected 0 for person 1 proves the function writes both entries.
  PersonPar<double> tilAegtefaelle{{-1, -1}};
  OverfoerNegativKapitalIndkomst(g, tilAegtefaelle);
  EXPECT_EQ(tilAegtefaelle[1], 0);
  EXPECT_EQ(tilAegtefaelle[2], 15'000);

  // The pool of derived sum 45 and the capital reduction count as well.
  g.Sum45 = {{5'000, 0}};
  g.KapitalReduktion = {{0, 12'000}};
  // The shortfall is now 15,000 + 5,000 = 20,000, while person 2's capital income is down to
  // 30,000 - 12,000 = 18,000; the smaller of the two moves.
  OverfoerNegativKapitalIndkomst(g, tilAegtefaelle);
  EXPECT_EQ(tilAegtefaelle[2], 18'000);

  // Without field 2085 above 0 nothing moves.
  g.Felt2085 = {};
  // The 5,000 of derived sum 45 is still set, yet it moves nothing by itself.
  OverfoerNegativKapitalIndkomst(g, tilAegtefaelle);
  EXPECT_EQ(tilAegtefaelle[2], 0);

  // A base negative before and after field 2085 takes part with 0.
  g.PersonligIndkomst[1] = -5'000;
  // Person 2 still has 18,000 of capital income to give, so the 0 comes from person 1's base
  // alone.
  g.Felt2085[1] = 1'000;
  g.Sum45 = {};
  OverfoerNegativKapitalIndkomst(g, tilAegtefaelle);
  EXPECT_EQ(tilAegtefaelle[2], 0);
}

// Bases and capital income of the set-off, whole-year and part-year alike.
void SaetGrundlag(Beregning& b, int p, double grundlag, double kapital) {
  b.Arbejd.PersonligIndkomstGrundlag[p] = grundlag;
  b.Arbejd.PersonligIndkomstGrundlagDel[p] = grundlag;
  b.Arbejd.KapitalIndkomstArbejd1[p] = kapital;
  b.Arbejd.KapitalIndkomstDel[p] = kapital;
}

// Person 2's 20,000 brings the deficit from -30,000 to -10,000, and person 1's own capital income
// of 10,000 closes it. Person 2's capital income is therefore never touched and keeps its 5,000.
TEST(ModregnNegativPersonligIndkomst, SpousesIncomeThenOwnCapital) {
  Beregning b;
  test::SaetAegtepar(b);
  SaetGrundlag(b, 1, -30'000, 10'000);
  SaetGrundlag(b, 2, 20'000, 5'000);
  ModregnNegativPersonligIndkomst(b, b.R3);

  const BeregnArbejdsRec& a = b.Arbejd;
  // The transfer is booked with opposite signs on the two persons, so the pair sums to zero.
  EXPECT_EQ(a.ModregnetPersIndk[1], 20'000);
  EXPECT_EQ(a.ModregnetPersIndk[2], -20'000);
  EXPECT_EQ(a.ModregnetPersIndkKopi[2], -20'000);
  EXPECT_EQ(a.PersonligIndkomstGrundlag[1], 0);
  EXPECT_EQ(a.PersonligIndkomstGrundlagDel[1], 0);
  EXPECT_EQ(a.KapitalIndkomstArbejd1[1], 0);
  EXPECT_EQ(a.KapitalIndkomstDel[1], 0);
  EXPECT_EQ(a.PersonligIndkomstGrundlag[2], 0);
  EXPECT_EQ(a.KapitalIndkomstArbejd1[2], 5'000);
  const ResultatPerson& r1 = b.R3[1];
  EXPECT_EQ(r1.PersIndkKorrektionKopi, 10'000);
  EXPECT_EQ(r1.KapIndkKorrektionKopi, 10'000);
  EXPECT_EQ(r1.PersIndkKorrektion, 10'000);
  EXPECT_EQ(r1.KapIndkKorrektion, 10'000);
  EXPECT_EQ(r1.PersIndkDaekketAegtefaelle, 0);
  EXPECT_EQ(b.R3[2].KapIndkAfgivet1, 0);
  EXPECT_EQ(a.KapIndkModregningRest[1], 0);
}

TEST(ModregnNegativPersonligIndkomst, SpousesCapitalCoversWhatIsLeft) {
  Beregning b;
  test::SaetAegtepar(b);
  // Person 1's deficit of 30,000: no personal income of person 2, own capital 4,000, person 2's 20,000.
  SaetGrundlag(b, 1, -30'000, 4'000);
  SaetGrundlag(b, 2, 0, 20'000);
  ModregnNegativPersonligIndkomst(b, b.R3);

  const BeregnArbejdsRec& a = b.Arbejd;
  const ResultatPerson& r1 = b.R3[1];
  const ResultatPerson& r2 = b.R3[2];
  EXPECT_EQ(r1.PersIndkKorrektionKopi, 4'000);
  EXPECT_EQ(r1.PersIndkKorrektionDel, 20'000);
  EXPECT_EQ(r1.PersIndkDaekketAegtefaelle, 20'000);
  EXPECT_EQ(r2.KapIndkAfgivet1, 20'000);
  EXPECT_EQ(r2.KapIndkKorrektionKopi, 20'000);
  // -30,000 + 4,000 + 20,000: a deficit that no income covers stays in the base as a negative
  // amount.
  EXPECT_EQ(a.PersonligIndkomstGrundlag[1], -6'000);
  EXPECT_EQ(a.KapitalIndkomstArbejd1[1], 0);
  EXPECT_EQ(a.KapitalIndkomstArbejd1[2], 0);
  // What person 2 gave beyond the first pass and the own offset: nothing.
  EXPECT_EQ(a.KapIndkModregningRest[2], 0);
}

TEST(ModregnNegativPersonligIndkomst, AloneOnlyOwnCapitalAndOnlyTheNegativeBase) {
  Beregning b;
  b.Param.Gift = 1;  // married, not taxed jointly
  SaetGrundlag(b, 1, -5'000, 10'000);
  b.PersonGrundlag.Felt2085[1] = 3'000;
  SaetGrundlag(b, 2, 20'000, 0);
  // A marker value: without joint taxation no transfer is worked out, so it must survive the run.
  // It is still added to the base, which ends at 777.
  b.Arbejd.ModregnetPersIndk[1] = 777;
  ModregnNegativPersonligIndkomst(b, b.R3);

  const BeregnArbejdsRec& a = b.Arbejd;
  // 8,000 below field 2085, but never more than the 5,000 of the base itself.
  EXPECT_EQ(b.R3[1].PersIndkKorrektionKopi, 5'000);
  EXPECT_EQ(a.KapitalIndkomstArbejd1[1], 5'000);
  EXPECT_EQ(a.PersonligIndkomstGrundlag[1], -5'000 + 777 + 5'000);
  EXPECT_EQ(a.ModregnetPersIndk[1], 777);
  EXPECT_EQ(a.PersonligIndkomstGrundlag[2], 20'000);
}

// The transfer is the smallest of the deficit 30,000, the spouse's income 20,000 and the derived
// sum's 5,000. The sum is then used up by what was moved, so the same room can't be spent twice.
TEST(ModregnNegativPersonligIndkomst, LaterResearcherSchemeLimitsTheSpouseTransfer) {
  Beregning b;
  test::SaetAegtepar(b);
  b.Param.Forskerordning[1] = 2;
  b.Summer.Saet(sum::ForskerAndel2Kopi, 1, 1, 5'000);
  SaetGrundlag(b, 1, -30'000, 0);
  SaetGrundlag(b, 2, 20'000, 0);
  ModregnNegativPersonligIndkomst(b, b.R3);
  EXPECT_EQ(b.Arbejd.ModregnetPersIndk[1], 5'000);
  EXPECT_EQ(b.Arbejd.ModregnetPersIndk[2], -5'000);
  EXPECT_EQ(b.Summer(sum::ForskerAndel2Kopi, 1, 1), 0);
}

// Base and positive net capital income are added before the floor applies: -10,000 + 4,000 gives
// 0, not 4,000.
TEST(BeregnMellemGrundlag, NeverNegative) {
  Beregning b;
  b.Arbejd.PersonligIndkomstGrundlag = {{-10'000, 10'000}};
  b.Arbejd.PositivNettoKapitalIndkomst = {{4'000, 4'000}};
  BeregnMellemGrundlag(b);
  EXPECT_EQ(b.Arbejd.MellemGrundlag[1], 0);
  EXPECT_EQ(b.Arbejd.MellemGrundlag[2], 14'000);
}

}  // namespace
}  // namespace quarel::tax_calc
