/*
 * Checks how share income is split at the progression limit of 49,200 and how losses are set off,
 * within one person's gains and between spouses. The fixture tests enter amounts, run Beregn and
 * then read the derived sums with S and the tax fields with Felt, so amounts and family status
 * have to be in place before Beregn. One plain test calls FordelProgressionsgraense directly with
 * its own bases and limit.
 */
#include "tax_calc/sums/aktie_grundlag.h"

#include <gtest/gtest.h>

#include "summer_fixture.h"

namespace quarel::tax_calc {
namespace {

using namespace sum;

class AktieGrundlag : public SummerTest {
 protected:
  void Beregn() { BeregnPersonGrundlag(B(), 1); }
};

TEST_F(AktieGrundlag, SpousesShareTheDoubledProgressionLimit) {
  Aegtepar();
  Saet("0501", 1, 80'000);
  Saet("0501", 2, 10'000);
  Beregn();
  // The qualifier is needed: inside these tests the plain name means the fixture class, which
  // hides the sum.
  EXPECT_EQ(S(sum::AktieGrundlag, 1), 80'000);
  EXPECT_EQ(S(sum::AktieGrundlag, 2), 10'000);
  // Person 2 leaves 49,200 - 10,000 = 39,200 of the limit unused. Person 1's excess of 80,000 -
  // 49,200 = 30,800 fits into that, so it counts as transferred and not as above the limit.
  EXPECT_EQ(S(AktieUnderGraense, 1), 49'200);
  EXPECT_EQ(S(AktieOverfoertGraense, 1), 30'800);
  EXPECT_EQ(S(AktieOverGraense, 1), 0);
  EXPECT_EQ(S(AktieUnderGraense, 2), 10'000);
  EXPECT_EQ(S(AktieOverfoertGraense, 2), 0);
  EXPECT_EQ(S(AktieOverGraense, 2), 0);
  // The lower rate on the entered items; nothing above the limit.
  EXPECT_EQ(Felt("1004", 1), 21'600);
  EXPECT_EQ(Felt("1004", 2), 2'700);
  EXPECT_EQ(Felt("0551", 1), 0);
  EXPECT_EQ(Felt("1005", 1), 0);
  EXPECT_EQ(Felt("0537", 1), 80'000);
}

TEST_F(AktieGrundlag, SinglePersonAboveTheLimit) {
  Saet("0501", 1, 80'000);
  Saet("0501", 2, 10'000);  // a second person who is no spouse takes nothing over
  Beregn();
  EXPECT_EQ(S(AktieUnderGraense, 1), 49'200);
  EXPECT_EQ(S(AktieOverfoertGraense, 1), 0);
  EXPECT_EQ(S(AktieOverGraense, 1), 30'800);
  EXPECT_EQ(Felt("0551", 1), 30'800);
  EXPECT_EQ(Felt("1005", 1), 8'316);
}

TEST_F(AktieGrundlag, DerivedShareIncomeKeepsField0551AtZero) {
  Saet("0501", 1, 80'000);
  // Puts 1 straight into a derived sum instead of an entered field. The base becomes 80,001 and
  // the part above the limit 30,801, yet field 0551 stays 0, unlike in the test before.
  B().Summer.Saet(Felt503, 1, 1, 1);
  Beregn();
  EXPECT_EQ(Felt("0538", 1), 1);
  EXPECT_EQ(S(AktieOverGraense, 1), 30'801);
  EXPECT_EQ(Felt("0551", 1), 0);
  EXPECT_EQ(Felt("0552", 1), 0);
  EXPECT_EQ(S(AktieFelterIAlt, 1), 1);
}

TEST(FordelProgressionsgraense, SplitsOfTheLimit) {
  Beregning aegtepar;
  aegtepar.Param.Gift = 1;
  aegtepar.Param.SamlevAegte = 1;
  const Beregning enlig;
  const struct {
    const Beregning& b;
    double b1, b2;
    double faelles1, faelles2, inden1, inden2, overfoert1;
  } tilfaelde[] = {
      {aegtepar, 80'000, 10'000, 80'000, 10'000, 49'200, 10'000, 30'800},
      {aegtepar, 10'000, 80'000, 10'000, 80'000, 10'000, 49'200, 0},
      // Equal bases above the limit: each keeps the limit.
      {aegtepar, 60'000, 60'000, 49'200, 49'200, 49'200, 49'200, 0},
      // A joint negative base is shared in proportion, so the positive base gets a positive share.
      {aegtepar, -120'000, 20'000, -118'080, 19'680, -49'200, 19'680, -68'880},
      {enlig, 80'000, -60'000, 49'200, -49'200, 49'200, -49'200, 0},
  };
  for (const auto& t : tilfaelde) {
    PersonPar<double> grundlag{{t.b1, t.b2}}, inden, overfoert;
    ParOgPersoner<double> faelles;
    // For a couple the joint base is held within twice the limit, 98,400 either way, and shared by
    // the persons' own bases. In the row with -120,000 and 20,000 the joint base -100,000 becomes
    // -98,400, a factor of 0.984, which gives -118,080 and 19,680. Person 1 then keeps -49,200 and
    // passes on -68,880.
    FordelProgressionsgraense(t.b, grundlag, faelles, inden, overfoert, 49'200);
    EXPECT_DOUBLE_EQ(faelles[1], t.faelles1) << t.b1 << " " << t.b2;
    EXPECT_DOUBLE_EQ(faelles[2], t.faelles2) << t.b1 << " " << t.b2;
    EXPECT_EQ(inden[1], t.inden1) << t.b1 << " " << t.b2;
    EXPECT_EQ(inden[2], t.inden2) << t.b1 << " " << t.b2;
    EXPECT_DOUBLE_EQ(overfoert[1], t.overfoert1) << t.b1 << " " << t.b2;
  }
}

TEST_F(AktieGrundlag, UncoveredLossIsCarriedForward) {
  Saet("0502", 1, -10'000);
  Saet("0849", 1, 5'000);
  Beregn();
  EXPECT_EQ(S(NytAktieTab, 1), 10'000);
  // The new loss of 10,000 is added to the 5,000 brought forward.
  EXPECT_EQ(S(Tab849Rest, 1), 15'000);
  EXPECT_EQ(Felt("3849", 1), 15'000);
  EXPECT_EQ(S(Aktie1Rest, 1), 0);
}

TEST_F(AktieGrundlag, LossCarriedForwardAgainstGains) {
  Saet("0501", 1, 30'000);
  Saet("0849", 1, 10'000);
  Saet("0316", 1, 8'000);
  Saet("0890", 1, 12'000);
  Beregn();
  EXPECT_EQ(S(ModregnTab849, 1), 10'000);
  EXPECT_EQ(S(Aktie1EfterTab849, 1), 20'000);
  // Loss 0890 first takes the group-2 gain, then what is left of group 1.
  EXPECT_EQ(S(ModregnTab890Med2, 1), 8'000);
  EXPECT_EQ(S(ModregnTab890Med1, 1), 4'000);
  EXPECT_EQ(S(Aktie1Rest, 1), 16'000);
  EXPECT_EQ(S(Aktie2Rest, 1), 0);
  EXPECT_EQ(S(Tab849Rest, 1), 0);
  EXPECT_EQ(Felt("3890", 1), 0);
}

TEST_F(AktieGrundlag, GroupTwoLossTakesTheGroupOneGain) {
  Saet("0501", 1, 20'000);
  Saet("0310", 1, -5'000);
  Beregn();
  EXPECT_EQ(S(Modregn2MedEget, 1), 5'000);
  EXPECT_EQ(S(Rest2EfterEget, 1), 0);
  EXPECT_EQ(S(Rest1EfterUnderskud2, 1), 15'000);
  EXPECT_EQ(S(sum::AktieGrundlag, 1), 15'000);
  // 27 % of the 15,000 left after the group-2 loss.
  EXPECT_EQ(Felt("1004", 1), 4'050);
  EXPECT_EQ(Felt("0553", 1), 4'050);  // a negative entered item
}

TEST_F(AktieGrundlag, LossOfOneSpouseAgainstTheOthersGain) {
  Saet("0502", 1, -10'000);
  Saet("0501", 2, 30'000);
  B().Param.Samboende = 1;
  Beregn();
  EXPECT_EQ(S(NytAktieTab, 1), 10'000);
  EXPECT_EQ(S(sum::AktieGrundlag, 2), 30'000);

  Aegtepar();
  // The sums are not cleared between the two runs, so this run must also bring person 1's
  // NytAktieTab back from 10,000 to 0.
  Beregn();
  EXPECT_EQ(S(ModregnAegtefaelle1, 1), 10'000);
  // The set-off carries opposite signs: positive for the spouse who gives the loss, negative for
  // the one whose gain is lowered.
  EXPECT_EQ(S(ModregnAegtefaelle1, 2), -10'000);
  EXPECT_EQ(S(NytAktieTab, 1), 0);
  EXPECT_EQ(S(sum::AktieGrundlag, 1), 0);
  EXPECT_EQ(S(sum::AktieGrundlag, 2), 20'000);
  EXPECT_EQ(Felt("0553", 2), Felt("1004", 2));  // the spouse's negative item
}

TEST_F(AktieGrundlag, Loss1329NeedsItsCode) {
  // Codes 1 and 2 let the loss of 8,000 be used, codes 0 and 3 do not. An amount in 2782 caps it,
  // as 3,000 does in the last row, while 0 there means no cap.
  const struct {
    std::uint8_t kode;
    double f2782;
    double modregnet;
  } tilfaelde[] = {{0, 0, 0}, {3, 0, 0}, {1, 0, 8'000}, {2, 0, 8'000}, {1, 3'000, 3'000}};
  for (const auto& t : tilfaelde) {
    B().Summer.Nulstil();
    B().SkatRec.SetToggle("0782", 1, t.kode);
    Saet("0502", 1, 20'000);
    Saet("1329", 1, 8'000);
    Saet("2782", 1, t.f2782);
    Beregn();
    // The code is widened to int because a stream would print a uint8_t as a character.
    EXPECT_EQ(S(ModregnTab329Felt502, 1), t.modregnet) << int{t.kode} << " " << t.f2782;
    EXPECT_EQ(S(ModregnTab329IAlt, 1), -t.modregnet);
    EXPECT_EQ(S(Aktie1Rest, 1), 20'000 - t.modregnet);
  }
}

TEST_F(AktieGrundlag, SpouseLoss1329OnlyForCodeTwo) {
  Aegtepar();
  Saet("1329", 1, 8'000);
  Saet("0502", 2, 5'000);
  for (const std::uint8_t kode : {std::uint8_t{1}, std::uint8_t{2}}) {
    B().Summer.Nulstil();
    B().SkatRec.SetToggle("0782", 1, kode);
    Beregn();
    // With code 2 the loss of 8,000 is limited by the spouse's gain of 5,000; with code 1 it does
    // not reach the spouse.
    const double t = kode == 2 ? 5'000 : 0;
    EXPECT_EQ(S(ModregnTab329Felt502FraAegtefaelle, 1), t) << int{kode};
    EXPECT_EQ(S(ModregnTab329Felt502TilAegtefaelle, 2), -t);
    EXPECT_EQ(S(ModregnTab329IAlt, 1), -t);
    EXPECT_EQ(S(Aktie1Rest, 2), 5'000 - t);
  }
}

}  // namespace
}  // namespace quarel::tax_calc
