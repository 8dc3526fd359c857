// The capital-yield scheme (KAO) and the ordinary rules (PSL).

#include "business/virk_kao.h"

#include <gtest/gtest.h>

#include "business/virk_beregning.h"
#include "platform/user_interaction.h"
#include "virk_test_util.h"

namespace quarel::business {
namespace {

using testutil::NyVirk;
using testutil::SaetCivilstand;
using P = Persontype;
using I = InputType;
using H = HovedTalType;
using OD = OverDispType;
using R = ResultType;
using K = KonjType;
using V = VirkRecType;

// A single person with one business under KAO.
class KAO : public ::testing::Test {
 protected:
  // The business must exist before OpdaterVirkPrPerson runs, and the scheme is chosen afterwards
  // on the person.
  void SetUp() override {
    SaetCivilstand(m, 2, false);
    NyVirk(m, 1);
    OpdaterVirkPrPerson(m);
    m.Person(1)[P::UseVOiAar] = kKAO;
    m.Person(1)[P::UseVOExAar] = kKAO;
  }

  // Writes both amounts each time, so the default 0 removes the interest of an earlier case. The
  // totals must be recalculated here because the scheme is calculated per person, not from the
  // business record.
  void Virk(double resultat, double renteudgifter = 0) {
    Visning<HovedTalType> h = m.Data.Virk(1)[V::HovedTal];
    h[H::VResOpg1] = resultat;
    h[H::VResOpg3] = renteudgifter;
    BeregnVirkTotaler(m);
  }
  void Grundlag(double grundlag, double maaneder) {
    Visning<InputType> in = m.Person(1)[P::Input];
    in[I::KAOAfkGrP] = grundlag;
    in[I::KAOMdiAar] = maaneder;
  }

  Visning<OverDispType> od() { return m.Person(1)[P::OverDisp]; }
  Visning<ResultType> res() { return m.Person(1)[P::Resultat]; }
  Visning<KonjType> pri() { return m.Person(1)[P::KonjPri]; }

  VirkModul m;
  platform::ScriptedUserInteraction ui;
  // Declared after ui, which it refers to, so it is gone before ui is destroyed.
  platform::ScopedUserInteraction scope{ui};
};

TEST_F(KAO, CapitalReturnForTheMonthsWithinTheSurplus) {
  struct Tilfaelde {
    double resultat, renteudgifter, maaneder, afkast, personlig;
  };
  // The cases imply a yearly return of 2 %: 500,000 gives 10,000 for 12 months and 5,000 for 6. A
  // surplus of 4,000 caps it at 4,000, unless interest of 20,000 is present; then the full 10,000
  // stands and personal income becomes 4,000 - 10,000 = -6,000.
  const Tilfaelde tilfaelde[] = {
      {300'000, 0, 12, 10'000, 290'000},
      {300'000, 0, 6, 5'000, 295'000},
      {4'000, 0, 12, 4'000, 0},
      // Negative net capital income lets the full capital return pass a small surplus.
      {4'000, 20'000, 12, 10'000, -6'000},
  };
  for (const Tilfaelde& t : tilfaelde) {
    Virk(t.resultat, t.renteudgifter);
    Grundlag(500'000, t.maaneder);
    // False means that no reserve was forced into income; the loss test below gets true.
    EXPECT_FALSE(BeregnKAOFuld(m, 1, 1));
    EXPECT_EQ(od()[OD::VKapAfkast], t.afkast) << t.resultat << " " << t.maaneder;
    EXPECT_EQ(res()[R::Ki1], t.afkast);
    EXPECT_EQ(res()[R::PiAarsResult], t.personlig) << t.resultat << " " << t.maaneder;
  }
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(KAO, AReserveAboveAQuarterOfTheSurplusIsOnlyWarnedAbout) {
  Virk(300'000);
  Grundlag(500'000, 12);
  od()[OD::Konj] = 80'000;
  BeregnKAOFuld(m, 1, 1);
  EXPECT_EQ(od()[OD::Konj], 80'000);
  // 24.5 % of 80,000. The reserve is taxed in full although it exceeds the quarter, 75,000.
  EXPECT_DOUBLE_EQ(res()[R::VSkatKonj], 19'600);
  EXPECT_EQ(od()[OD::KonjUlt][K::Konj245], 80'000);
  // The warning comes from this separate check; the calculation has shown nothing, as the single
  // message below confirms.
  KontrollerKAOHenlaeggelse(m, 1);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].kind, platform::MessageKind::Warning);
  EXPECT_EQ(testutil::Linjer(ui.shown[0].text),
            (std::vector<std::string>{"Henlæggelsen for person 1", "overstiger 25 % af overskud",
                                      "før renter:           75.000"}));
  EXPECT_EQ(od()[OD::Konj], 80'000);
}

TEST_F(KAO, ReservesAreRecognisedOldestClassFirst) {
  Virk(300'000);
  Grundlag(500'000, 12);
  pri()[K::Konj30] = 40'000;
  pri()[K::Konj28] = 30'000;
  pri()[K::Konj25] = 50'000;
  // The whole amount is entered at the oldest class, and the calculation spreads it: 40,000 and
  // 30,000 empty the first two classes, and the remaining 30,000 comes from the 50,000 of class
  // 25, leaving 20,000.
  od()[OD::KonjHaev][K::Konj30] = 100'000;
  od()[OD::Konj] = 20'000;  // no new reserve in a year with recognition
  BeregnKAOFuld(m, 1, 1);
  // A view of the stored record, not a copy: it shows the result of each later calculation, and
  // writing through it changes the person's figures.
  const Visning<KonjType> haev = od()[OD::KonjHaev];
  EXPECT_EQ(haev[K::Konj30], 40'000);
  EXPECT_EQ(haev[K::Konj28], 30'000);
  EXPECT_EQ(haev[K::Konj25], 30'000);
  EXPECT_EQ(haev[K::KonjSum], 100'000);
  EXPECT_EQ(od()[OD::Konj], 0);
  EXPECT_EQ(od()[OD::KonjUlt][K::Konj25], 20'000);
  EXPECT_EQ(res()[R::PiKonjHaev][K::KonjSum], 100'000);
  // The tax is credited class by class, hence the minus: 30 % of 40,000, 28 % of 30,000 and 25 %
  // of 30,000.
  EXPECT_DOUBLE_EQ(res()[R::VSkatKonjHaev][K::KonjSum], -(12'000 + 8'400 + 7'500));

  // A recognition within the oldest class leaves the younger ones untouched, whatever is entered there.
  haev[K::Konj30] = 10'000;
  // The calculation has overwritten the entered amounts with its own distribution, so all three
  // classes are set again before the next run.
  haev[K::Konj28] = 5'000;
  haev[K::Konj25] = 0.0;
  BeregnKAOFuld(m, 1, 1);
  EXPECT_EQ(haev[K::Konj30], 10'000);
  EXPECT_EQ(haev[K::Konj28], 0);
}

TEST_F(KAO, ALossForcesTheReservesIntoIncome) {
  Virk(-30'000);
  Grundlag(500'000, 12);
  pri()[K::Konj30] = 20'000;
  od()[OD::Konj] = 10'000;
  // Nothing was entered for recognition, yet the loss brings in the whole 20,000 and drops the new
  // reserve; true tells the caller so.
  EXPECT_TRUE(BeregnKAOFuld(m, 1, 1));
  EXPECT_EQ(od()[OD::KonjHaev][K::Konj30], 20'000);
  EXPECT_EQ(od()[OD::Konj], 0);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(testutil::Linjer(ui.shown[0].text)[1], "til konjunkturudligning, jf. § 22b, stk. 7,");
  // A second attempt finds no reserve left to bring in and returns false.
  EXPECT_FALSE(KAOTvungenIndtaegtsfoersel(m, 1, 1, false));
}

TEST_F(KAO, AReserveBelow5000IsNoReserve) {
  Virk(300'000);
  Grundlag(500'000, 12);
  // The limit itself is allowed: 4,999 becomes 0 while 5,000 stays.
  for (const auto& [konj, tilbage] : {std::pair{4'999.0, 0.0}, std::pair{5'000.0, 5'000.0}}) {
    od()[OD::Konj] = konj;
    BeregnKAOFuld(m, 1, 1);
    EXPECT_EQ(od()[OD::Konj], tilbage) << konj;
  }
}

TEST(KAOSpecifikation, NetWorkingCapitalIsNotNegative) {
  // The 99 at index 8 is a result field and is overwritten. 10,000 + 5,000 less 20,000 would be
  // -5,000, so it becomes 0, and the total is 1,000 + 2,000 + 0 + 300 = 3,300.
  KAOSpec spec{1'000, 0, 0, 2'000, 10'000, 5'000, 0, 20'000, 99, 300};
  double subtotal = 0, total = 0, finansielle = 0;
  KAOSpecSummer(spec, subtotal, total, finansielle);
  EXPECT_EQ(spec[8], 0);
  EXPECT_EQ(subtotal, 15'000);
  EXPECT_EQ(total, 3'300);
  EXPECT_EQ(finansielle, 2'000);
}

TEST(PSL, SavedSurplusIsTaxedInFullWithItsTaxCredited) {
  VirkModul m;
  SaetCivilstand(m, 1, true);
  NyVirk(m, 1);
  OpdaterVirkPrPerson(m);
  m.Person(1)[P::UseVOiAar] = kPSL;
  m.Data.Virk(1)[V::HovedTal][H::VResOpg1] = -50'000;
  BeregnVirkTotaler(m);
  // The balance is held after tax: 75,000 / 0.75 = 100,000 is taken to income and 25,000 is
  // credited as tax paid.
  m.Person(1)[P::OpOvPri][OpOvType::OpOv25] = 75'000;
  m.Person(1)[P::OverDisp][OD::VMedArb] = 10'000;  // halved surplus of a loss allows no transfer
  BeregnPSLFuld(m, 1, 1);
  const Visning<ResultType> r = m.Person(1)[P::Resultat];
  EXPECT_EQ(r[R::PiOpOvHaev][OpOvType::OpOv25], 100'000);
  EXPECT_EQ(r[R::VSkatOpOvHaev][OpOvType::OpOv25], -25'000);
  EXPECT_EQ(r[R::VirkSkat], -25'000);
  EXPECT_EQ(m.Person(1)[P::OverDisp][OD::VMedArb], 0);
  EXPECT_EQ(r[R::PiAarsResult], -50'000);
  EXPECT_EQ(r[R::VResEfMedarb], -50'000);
  // The recognised 100,000 less the loss of 50,000.
  EXPECT_EQ(r[R::PiSum], 50'000);
}

}  // namespace
}  // namespace quarel::business
