// The VSO input computations, the saved-surplus classes and the surplus disposition.

#include <gtest/gtest.h>

#include <cmath>

#include "business/virk_beregning.h"
#include "business/virk_vso_disp.h"
#include "business/virk_vso_indtastning.h"
#include "platform/user_interaction.h"
#include "virk_test_util.h"

namespace quarel::business {
namespace {

using testutil::NyVirk;
using testutil::SaetCivilstand;
using P = Persontype;
using I = InputType;
using H = HovedTalType;
using VO = VSOOplType;
using OD = OverDispType;
using R = ResultType;
using O = OpOvType;
using V = VirkRecType;

// ---- saved surplus by rate class

GruppeBytes<OpOvType> Klasser(std::initializer_list<std::pair<DoubleFelt, double>> v) {
  // Classes that are not named stay 0, and so does the total OpOvSum, which is not added up here.
  // A total that a test finds afterwards has therefore been computed by the function under test.
  GruppeBytes<OpOvType> g{};
  const Visning<OpOvType> klasser(g);
  for (const auto& [k, x] : v) klasser[k] = x;
  return g;
}

TEST(OpOvKlasser, TakingOutNewestOldestOrInProportion) {
  GruppeBytes<OpOvType> taget{};
  const Visning<OpOvType> t(taget);

  // The newest class is emptied first: all 60 from OpOv25, then the remaining 40 of the 100 from
  // OpOv28, which keeps 20.
  auto k = Klasser({{O::OpOv25, 60}, {O::OpOv28, 60}});
  ReducerOpOvNyesteFoerst(t, Visning<OpOvType>(k), 100);
  EXPECT_EQ(t[O::OpOv25], 60);
  EXPECT_EQ(t[O::OpOv28], 40);
  EXPECT_EQ(t[O::OpOvSum], 100);
  EXPECT_EQ(Visning<OpOvType>(k)[O::OpOv25], 0);
  EXPECT_EQ(Visning<OpOvType>(k)[O::OpOv28], 20);
  EXPECT_EQ(Visning<OpOvType>(k)[O::OpOvSum], 20);

  // The order is reversed: 30 from OpOv50, 30 from OpOv38 and the last 40 from OpOv25. The 500 in
  // OpOv245 would cover the whole amount, which makes it visible if that class were drawn on.
  k = Klasser({{O::OpOv50, 30}, {O::OpOv38, 30}, {O::OpOv25, 60}, {O::OpOv245, 500}});
  ReducerOpOvAeldsteFoerst(t, Visning<OpOvType>(k), 100);
  EXPECT_EQ(t[O::OpOv50], 30);
  EXPECT_EQ(t[O::OpOv38], 30);
  EXPECT_EQ(t[O::OpOv25], 40);
  EXPECT_EQ(Visning<OpOvType>(k)[O::OpOv25], 20);
  EXPECT_EQ(Visning<OpOvType>(k)[O::OpOv245], 500);  // the year's class is never touched

  // Halves of 3 round up to 2 and 2; the one too many comes off the oldest class.
  k = Klasser({{O::OpOv50, 3}, {O::OpOv25, 3}});
  // Rounded, 1.5 and 1.5 become 2 + 2 = 4 against the wanted 3. OpOv50 gives one back, so 2 and 1
  // remain in the classes.
  ReducerOpOvForholdsmaessigt(t, Visning<OpOvType>(k), 0.5, 3);
  EXPECT_EQ(t[O::OpOv50], 1);
  EXPECT_EQ(t[O::OpOv25], 2);
  EXPECT_EQ(Visning<OpOvType>(k)[O::OpOvSum], 3);

  // As specified, each class is held against the whole amount on its own.
  auto oensket = Klasser({{O::OpOv50, 80}, {O::OpOv30, 80}});
  k = Klasser({{O::OpOv50, 100}, {O::OpOv30, 40}});
  ReducerOpOvSpecificeret(Visning<OpOvType>(oensket), Visning<OpOvType>(k), 70);
  EXPECT_EQ(Visning<OpOvType>(oensket)[O::OpOv50], 70);
  EXPECT_EQ(Visning<OpOvType>(oensket)[O::OpOv30], 40);
  EXPECT_EQ(Visning<OpOvType>(k)[O::OpOvSum], 30);
}

TEST(OpOvKlasser, ReservesJoinTheSavedSurplusAfterTax) {
  VirkModul m;
  m.Person(1)[P::OpOvPri][O::OpOv30] = 100;
  m.Person(1)[P::OpOvPri][O::OpOv50] = 7;
  m.Person(1)[P::KonjPri][KonjType::Konj30] = 1'000;
  m.Person(1)[P::KonjPri][KonjType::Konj25] = 10;
  // A reserve in the year's own class must not be carried over. The 999 would show up at once in
  // OpOv245 and in the total, which is 7 + 800 + 8 = 815.
  m.Person(1)[P::KonjPri][KonjType::Konj245] = 999;
  GruppeBytes<OpOvType> g{};
  HentOpOvPrimoXSkat(m, 1, Visning<OpOvType>(g));
  const Visning<OpOvType> v(g);
  EXPECT_EQ(v[O::OpOv50], 7);
  EXPECT_EQ(v[O::OpOv30], 800);  // 100 + 1,000 x 70 %
  EXPECT_EQ(v[O::OpOv25], 8);    // 7.5 rounded
  EXPECT_EQ(v[O::OpOv245], 0);
  EXPECT_EQ(v[O::OpOvSum], 815);
}

// ---- the deposit account against the security provision

TEST(SikkerhedsTest, NegativeDepositAccountsAndTheLimit) {
  // In these cases the answer is true when at least one of the two codes is 2. negKto becomes 2
  // when the account ends further below zero than it began, and graense when the security reaches
  // the limit while the account is negative.
  struct Tilfaelde {
    double primo, ultimo, sikkerhed;
    bool resultat;
    std::uint8_t negKto, graense;
  };
  // From -100 to -300 the account gets worse. From -300 to -100 it improves, and then the security
  // decides between the second and third cases. The fourth has the largest security of all but no
  // negative account, so neither code is raised.
  const Tilfaelde tilfaelde[] = {
      {-100, -300, 0, true, 2, 1},
      {-300, -100, 499'800, true, 1, 2},
      {-300, -100, 0, false, 1, 1},
      {0, 0, 600'000, false, 1, 1},
  };
  for (const Tilfaelde& t : tilfaelde) {
    // Each case gets its own module, so a code set by one case cannot be mistaken for the result
    // of the next.
    VirkModul m;
    Visning<OverDispType> od = m.Person(1)[P::OverDisp];
    od[OD::VRKorr111A1] = t.primo;
    od[OD::VRKorr111A2] = t.ultimo;
    m.Person(1)[P::Input][I::VSOOpl][VO::Sikkerhed10Juni] = t.sikkerhed;
    EXPECT_EQ(SikkerhedsTest(m, 1), t.resultat) << t.primo << " " << t.ultimo;
    EXPECT_EQ(od[OD::SikkerhedNegKto], t.negKto) << t.primo;
    EXPECT_EQ(od[OD::SikkerhedGraense], t.graense) << t.primo;
  }
}

// ---- the input per business

TEST(VSOIndtastning, ThePersonsFiguresAreTheSumsOfTheBusinessesItRuns) {
  VirkModul m;
  SaetCivilstand(m, 1, true);
  VirkRecType& a = NyVirk(m, 2, "Smedien");
  VirkRecType& b = NyVirk(m, 2, "Kroen");
  // Belongs to person 1, and its million must not enter person 2's sums.
  NyVirk(m, 1, "Butikken")[V::VSOOpl][VO::IndsKtoP1] = 1'000'000;
  OpdaterVirkPrPerson(m);
  Visning<Persontype> person = m.Person(2);
  person[P::UseVOExAar] = kPSL;
  person[P::Input][I::SpecVirk] = true;
  // Entered on the person and on neither business. It must survive the summing, which replaces the
  // basis two lines below.
  person[P::Input][I::VSOOpl][VO::VHensat] = 7'000;
  person[P::Input][I::VSOOpl][VO::IndsKtoP1] = 123;  // replaced by the sum
  person[P::Input][I::HovedTal][H::VKontOgGaver] = 1'500;
  a[V::EjerAndel1] = 40;  // person 1 owns 40 % of a business that person 2 runs
  a[V::VSOOpl][VO::IndsKtoP1] = 200'000;
  a[V::VSOOpl][VO::IndsKtoP2] = 5'000;  // counts only after VSO last year
  a[V::VSOOpl][VO::VHaevn] = 30'000;
  b[V::VSOOpl][VO::IndsKtoP1] = 50'000;
  // On its own this business ends at 50,000 - 60,000 = -10,000, which the regulation of 10,000
  // lifts to 0.
  b[V::VSOOpl][VO::KorrEjd] = -60'000;
  b[V::VSOOpl][VO::RegNegIndsKto] = 10'000;
  b[V::VSOOpl][VO::VHaevn] = 20'000;

  BeregnVSOIndtastningPersoner(m, 1, 2);

  EXPECT_EQ(a[V::VSOOpl][VO::IndsKtoP2], 0);
  EXPECT_EQ(a[V::VSOOpl][VO::AfkastGrPAegtef], 80'000);  // 40 % of 200,000
  EXPECT_EQ(b[V::VSOOpl][VO::RegIndsKto], 0);            // -10,000 regulated by 10,000
  const Visning<VSOOplType> v = person[P::Input][I::VSOOpl];
  EXPECT_EQ(v[VO::IndsKtoP1], 250'000);
  EXPECT_EQ(v[VO::IndsKtoBerGrP], 250'000);
  EXPECT_EQ(v[VO::AfkastGrPAegtef], 80'000);
  // 250,000 in all less the correction of 60,000.
  EXPECT_EQ(v[VO::IndsKtoFReg], 190'000);
  EXPECT_EQ(v[VO::RegNegIndsKto], 0);  // a positive total keeps no regulation
  // Worked out from the person's totals. Adding the regulated accounts of the businesses, 200,000
  // and 0, would have given 200,000 instead.
  EXPECT_EQ(v[VO::RegIndsKto], 190'000);
  // 30,000 + 20,000 from the businesses and 1,500 from the person's own main figures.
  EXPECT_EQ(v[VO::VHaevnTotal], 51'500);  // withdrawals of both and the person's own contributions
  EXPECT_EQ(v[VO::VHensat], 7'000);
  EXPECT_TRUE(person[P::Input][I::SpecVirk]);
  // Person 1 does not specify per business and keeps its own figures.
  EXPECT_EQ(m.Person(1)[P::Input][I::VSOOpl][VO::IndsKtoP1], 0);
}

TEST(VSOIndtastning, AfterVSOLastYearTheClosingDepositAccountCarriesOver) {
  VirkModul m;
  SaetCivilstand(m, 2, false);
  NyVirk(m, 1);
  OpdaterVirkPrPerson(m);
  m.Person(1)[P::UseVOExAar] = kVSO;
  m.Person(1)[P::Input][I::SpecVirk] = true;
  Visning<VSOOplType> v = m.Data.Virk(1)[V::VSOOpl];
  // With VSO last year the return is computed on 300,000 - 20,000 = 280,000, while the deposit
  // account continues from last year's closing 150,000.
  v[VO::IndsKtoP1] = 300'000;
  v[VO::IndsKtoP3] = 20'000;
  v[VO::IndktoUExAar] = 150'000;
  // The correction and the regulation are filled in to show that both are cleared: with the
  // correction counted, the account would not stay at exactly 150,000.
  v[VO::KorrEjd] = 9'000;
  v[VO::RegNegIndsKto] = 1'000;
  BeregnVSOIndtastning(m, 1);
  const Visning<VSOOplType> p = m.Person(1)[P::Input][I::VSOOpl];
  EXPECT_EQ(p[VO::IndsKtoP3], 20'000);
  EXPECT_EQ(p[VO::IndsKtoBerGrP], 280'000);
  EXPECT_EQ(p[VO::KorrEjd], 0);
  EXPECT_EQ(p[VO::RegNegIndsKto], 0);
  EXPECT_EQ(p[VO::IndsKtoFReg], 150'000);
  EXPECT_EQ(p[VO::RegIndsKto], 150'000);
}

// ---- the disposition

// A single person in the first VSO year: one business with the year's result, the basis entered on the
// person, withdrawals of the year, no savings.
class VSODisposition : public ::testing::Test {
 protected:
  void SetUp() override { SaetCivilstand(m, 2, false); }

  // The disposition as the screen runs it when it opens; answers the passes.
  int Disponer(int foerste, int sidste) {
    // The opening call fills data, the core repeats its passes on it, and the closing call comes
    // last because it finishes what the passes have settled. The number of passes is returned so
    // that a test can check the run came to rest.
    BeregnVSODisposition(m, foerste, sidste, data);
    const int gennemloeb = BeregnVSODispKerne(m, foerste, sidste, data);
    AfslutVSODisp(m, foerste, sidste);
    return gennemloeb;
  }

  // Both accessors hand out a view on the person's record and not a copy, so od()[OD::VPers] = x
  // is how a test enters a wish.
  Visning<OverDispType> od(int p = 1) { return m.Person(p)[P::OverDisp]; }
  Visning<ResultType> res(int p = 1) { return m.Person(p)[P::Resultat]; }

  VirkModul m;
  VSODispData data;
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};
};

TEST_F(VSODisposition, WithoutAWantedIncomeThePersonalIncomeIsTheMinimum) {
  testutil::VSOPerson(m, 1, 400'000, 500'000, 300'000);
  EXPECT_EQ(Disponer(1, 1), 5);
  EXPECT_EQ(res()[R::Ki1], 10'000);  // 2 % of 500,000 for 12 months
  // The withdrawals of 300,000 cover the business tax of 32,450 first and the capital return of
  // 10,000 next, and 257,550 is left as personal income.
  EXPECT_EQ(od()[OD::VMinPers], 257'550);
  // The upper bound is the surplus less the capital return, 400,000 - 10,000, which means that
  // nothing is saved.
  EXPECT_EQ(od()[OD::VMaxPers], 390'000);
  EXPECT_EQ(od()[OD::VPers], 257'550);
  EXPECT_EQ(res()[R::PiSum], 257'550);
  // The saving before tax is 390,000 - 257,550 = 132,450. Business tax at 24.5 % takes 32,450 of
  // it, and 100,000 is left.
  EXPECT_DOUBLE_EQ(od()[OD::VOpSpar], 100'000);
  EXPECT_EQ(res()[R::VOpsparMedSkat], 132'450);
  EXPECT_EQ(res()[R::VSkatAarsResult], 32'450);
  EXPECT_EQ(od()[OD::VIndsKtoU], 500'000);
  EXPECT_EQ(od()[OD::VForhTal], "12/12");
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(VSODisposition, AWantedIncomeIsReachedBySettingAside) {
  testutil::VSOPerson(m, 1, 400'000, 500'000, 300'000);
  od()[OD::VPers] = 300'000;
  EXPECT_EQ(Disponer(1, 1), 5);
  // To reach 300,000 the saving before tax must be 390,000 - 300,000 = 90,000. The tax on it is
  // 22,050, which leaves 67,950.
  EXPECT_NEAR(od()[OD::VOpSpar], 67'950, 0.5);
  // The withdrawals less tax and capital return would give 300,000 - 22,050 - 10,000 = 267,950 of
  // personal income. The remaining 32,050 up to the wish has to be set aside.
  EXPECT_NEAR(od()[OD::VHensatU], 32'050, 0.5);
  EXPECT_EQ(od()[OD::VPers], 300'000);
  EXPECT_NEAR(res()[R::PiSum], 300'000, 0.5);
  EXPECT_EQ(m.Person(1)[P::Input][I::VSOOpl][VO::VHensat], 32'050);
  EXPECT_EQ(m.Data.Virk(1)[V::VSOOpl][VO::VHensat], 32'050);  // into the person's first business
}

TEST_F(VSODisposition, AWantedIncomeOutsideTheBoundsBecomesTheBound) {
  testutil::VSOPerson(m, 1, 400'000, 500'000, 300'000);
  // One wish lies below the lower bound of 257,550 and one above the upper bound of 390,000. The
  // second run starts from the state the first one left, so the bounds must also hold on a module
  // that has already been computed.
  for (const auto& [oensket, forventet] : {std::pair{100'000.0, 257'550.0}, std::pair{500'000.0, 390'000.0}}) {
    od()[OD::VPers] = oensket;
    Disponer(1, 1);
    EXPECT_EQ(od()[OD::VPers], forventet) << oensket;
  }
}

TEST_F(VSODisposition, TheFirstResultEqualsALaterRunOnTheSameInput) {
  testutil::VSOPerson(m, 1, 400'000, 500'000, 300'000);
  Disponer(1, 1);
  // Kept as copies, because the next run writes to the same fields.
  const double hvnFoerRk = od()[OD::HvnFoerRk], hvnIRk = od()[OD::HvnIRk];
  EXPECT_EQ(hvnFoerRk, 32'450);  // the business tax of the year's saving
  // The shorter entry point starts from the results of the first run. Exact equality is asked for,
  // so that repeating the computation does not move the figures.
  BeregnOgAfslutVSODisp(m, 1, 1, data);
  EXPECT_EQ(od()[OD::HvnFoerRk], hvnFoerRk);
  EXPECT_EQ(od()[OD::HvnIRk], hvnIRk);
}

TEST_F(VSODisposition, AChangedTransferToTheSpouseCancelsTheWantedIncome) {
  SaetCivilstand(m, 1, true);
  testutil::VSOPerson(m, 1, 400'000, 500'000, 300'000);
  od()[OD::VPers] = 300'000;
  Disponer(1, 1);
  EXPECT_EQ(od()[OD::VPers], 300'000);
  // The stored GemMedarb is how a changed transfer is noticed. Since 50,000 differs from the
  // stored 0, the wish of 300,000 is dropped for the minimum, and the new transfer is then
  // remembered.
  od()[OD::VMedArb] = 50'000;  // GemMedarb still holds 0
  BeregnOgAfslutVSODisp(m, 1, 1, data);
  EXPECT_EQ(od()[OD::VPers], od()[OD::VMinPers]);
  EXPECT_EQ(od()[OD::GemMedarb], 50'000);
}

TEST_F(VSODisposition, AChangedWantedValueIsReportedAndComputedAgain) {
  SaetCivilstand(m, 1, true);
  testutil::VSOPerson(m, 1, 400'000, 500'000, 300'000);
  Disponer(1, 1);
  od()[OD::VMedArb] = 300'000;  // above the year amount and half the surplus
  // With the remembered value equal to the entered one, the transfer does not count as changed,
  // and what is tested is the cut to its limit.
  od()[OD::GemMedarb] = 300'000;
  od()[OD::VPers] = 0.0;  // a value of 0 is never reported
  BeregnVSODisp(m, 1, 1, data);
  // Half of the surplus of 400,000 is the limit that applies here. The message must carry both the
  // entered and the reduced value, written with Danish thousands separators.
  EXPECT_EQ(od()[OD::VMedArb], 200'000);
  ASSERT_EQ(ui.shown.size(), 1u);
  const std::vector<std::string> linjer = testutil::Linjer(ui.shown[0].text);
  EXPECT_EQ(linjer[0], "Person 1");
  EXPECT_EQ(linjer[1], "Overført til medarbejdende ægtefælle");
  EXPECT_NE(ui.shown[0].text.find("300.000"), std::string::npos);
  EXPECT_NE(ui.shown[0].text.find("200.000"), std::string::npos);
}

TEST_F(VSODisposition, EveryRunEndsWithinItsPassesAndBetweenItsBounds) {
  struct Tilfaelde {
    const char* navn;
    double resultat1, haevning1, resultat2, haevning2;
    double oensket1;
    double andel;  // person 1's share of person 2's business
  };
  // The cases press the iteration from different sides: losses, withdrawals out of proportion to
  // the surplus, a wish that cannot be met, and two persons whose results depend on each other
  // through the shares.
  const Tilfaelde tilfaelde[] = {
      {"large loss", -2'000'000, 0, 0, 0, 0, 100},
      {"loss with withdrawals", -300'000, 500'000, 0, 0, 100'000, 100},
      {"withdrawals far above the surplus", 100'000, 5'000'000, 0, 0, 0, 100},
      {"small surplus, large wish", 1'000, 0, 0, 0, 10'000'000, 100},
      {"couple owning shares of each other", 600'000, 100'000, 450'000, 700'000, 500'000, 30},
  };
  for (const Tilfaelde& t : tilfaelde) {
    SCOPED_TRACE(t.navn);
    // A new module for each case, so that wishes and remembered values of one case do not steer
    // the next.
    m = VirkModul{};
    SaetCivilstand(m, 1, true);
    // VSOPerson has already computed the totals with its default shares. Both shares are person
    // 1's, 70 % of its own business and andel of person 2's, and they take effect through the new
    // totals below.
    testutil::VSOPerson(m, 1, t.resultat1, 400'000, t.haevning1)[V::EjerAndel1] = 70;
    testutil::VSOPerson(m, 2, t.resultat2, 250'000, t.haevning2)[V::EjerAndel1] = t.andel;
    BeregnVirkTotaler(m);  // with the owner shares
    od(1)[OD::VPers] = t.oensket1;
    ui.shown.clear();

    const int gennemloeb = Disponer(1, 2);
    EXPECT_GE(gennemloeb, 5);
    EXPECT_LE(gennemloeb, kMaksVSOGennemloeb);
    bool ikkeFaerdig = false;
    for (int p = 1; p <= 2; ++p) {
      EXPECT_LE(od(p)[OD::VMinPers], od(p)[OD::VPers]) << p;
      EXPECT_LE(od(p)[OD::VPers], od(p)[OD::VMaxPers]) << p;
      // A person has settled when the income reached is within half a krone of the income shown as
      // wanted. One unsettled person is enough to mark the whole run.
      ikkeFaerdig = ikkeFaerdig || std::abs(od(p)[OD::VPers] - res(p)[R::PiSum]) > 0.5;
    }
    // The stop message comes only from a run that used all its passes without settling.
    if (ui.shown.empty()) {
      EXPECT_FALSE(ikkeFaerdig);
    } else {
      EXPECT_EQ(gennemloeb, kMaksVSOGennemloeb);
      EXPECT_NE(ui.shown[0].text.find("ADVARSEL BEREGNINGSSTOP"), std::string::npos);
    }
  }
}

TEST(BeregnAndel, ShareOfAPartInABasis) {
  const struct {
    // For a positive basis a the share is b / a held between 0 and 1: 30,000 / 120,000 = 0.25,
    // while 250 of 100 stops at 1 and -5 of 100 at 0. For the negative ones it is 1 - b / a, so
    // -250 of -1,000 gives 0.75. With a basis of 0 the sign of b decides.
    double a, b, andel;
  } tilfaelde[] = {{0, 100, 1}, {0, -100, 0}, {-1'000, -250, 0.75}, {-50'000, -20'000, 0.6},
                   {120'000, 30'000, 0.25}, {100, 250, 1}, {100, -5, 0}};
  for (const auto& t : tilfaelde) EXPECT_DOUBLE_EQ(BeregnAndel(t.a, t.b), t.andel) << t.a << " " << t.b;
}

}  // namespace
}  // namespace quarel::business
