// The simulations of the scheme choice and of one amount. The tax calculation is a stand-in whose
// figures follow from the point simulated, so that the tables and the search can be checked exactly.

#include "business/virk_simulering.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "business/virk_beregning.h"
#include "business/virk_skatteberegning.h"
#include "business/virk_vso_disp.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"
#include "virk_test_util.h"

namespace quarel::business {
namespace {

using testutil::SaetCivilstand;
using P = Persontype;
using I = InputType;
using VO = VSOOplType;
using OD = OverDispType;
using O = OpOvType;

TEST(UdskudtSkat, DeferredTaxAndContributionOfTheClosingBalances) {
  VirkModul m;
  m.UdskudtSkatPct = 0.5;
  m.UdskudtAMBidragPct = 0.08;
  m.Person(1)[P::OverDisp][OD::OPOvUltFor][O::OpOv245] = 755;  // 1,000 before business tax
  double skat = 0, bidrag = 0;
  UdskudtSkatVSO(m, 1, skat, bidrag);
  EXPECT_NEAR(bidrag, 80, 1e-9);
  EXPECT_NEAR(skat, 215, 1e-9);  // (1,000 - 80) x 0.5 - 245

  // Reserves are not grossed up.
  m.Person(2)[P::OverDisp][OD::KonjUlt][KonjType::Konj245] = 1'000;
  UdskudtSkatKAO(m, 2, skat, bidrag);
  EXPECT_NEAR(bidrag, 80, 1e-9);
  EXPECT_NEAR(skat, 215, 1e-9);
}

// Persons under VSO with businesses whose surplus is 400,000 and nothing withdrawn, so that the personal
// income can lie anywhere from 0 to 400,000. The calculation is a stand-in.
class Simulering : public ::testing::Test {
 protected:
  void SetUp() override {
    SaetCivilstand(m, 2, false);
    testutil::GyldigeStamdata(m);
    m.KundeFil = mapper.root() + "/1234567.4D1";
    m.GemVirksomhedsdata = [this] {
      ++gemt;
      return true;
    };
    m.Kobling.BeregnSkat = [this](tax_calc::Beregning& b, bool) { return skat(b); };
    Virk(1);
  }

  void Virk(int p) {
    testutil::VSOPerson(m, p, 400'000, 0, 0);
    const Personer pv = PersonerMedVirk(m);
    BeregnVSODispFuld(m, pv.Foerste, pv.Sidste);
  }

  // The stand-in's taxes: each person's total tax tells the person and the scheme of the tax data, the
  // top tax follows the wanted personal income.
  bool StandardSkat(tax_calc::Beregning& b) {
    ++beregninger;
    for (int p = 1; p <= 2; ++p)
      b.R3[p].SamletSkat = 1'000 * p + 100 * b.SkatRec.Toggle("0184", p);
    b.R3[1].TopSkat = m.Person(1)[P::OverDisp][OD::VPers] > topskatGraense ? 1 : 0;
    return true;
  }

  bool UaendretArbejdsomraade(const VirkData& foer) const {
    if (!(m.Data.KundeRec == foer.KundeRec) || m.Data.Antal() != foer.Antal()) return false;
    for (int slot = 1; slot <= foer.Antal(); ++slot)
      if (!(m.Data.Virk(slot) == foer.Virk(slot))) return false;
    return true;
  }

  quarel::testing::IsolatedFolders mapper;
  VirkModul m;
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};
  int gemt = 0, beregninger = 0;
  double topskatGraense = 1e12;
  std::function<bool(tax_calc::Beregning&)> skat = [this](tax_calc::Beregning& b) { return StandardSkat(b); };
};

TEST_F(Simulering, ASinglePersonFillsColumnsOneAndThree) {
  m.Person(1)[P::OverDisp][OD::Konj] = 4'999.99;
  const VirkData foer = m.Data;
  OrdningsValgTabel t;
  {
    VirkSkatteOmraader omr(m);
    SimulerValgAfOrdning(m, omr, t);
  }
  EXPECT_EQ(beregninger, 3);  // VSO, KAO and PSL; no mixed combination
  EXPECT_EQ(t(1, 1), 1'100);
  EXPECT_EQ(t(1, 6), 1'200);
  EXPECT_EQ(t(1, 10), 1'300);
  for (int post = 1; post <= 51; ++post) {
    EXPECT_EQ(t(2, post), 0) << post;
    EXPECT_EQ(t(3, post), t(1, post)) << post;
    if (post >= 12 && post <= 43) {
      EXPECT_EQ(t(1, post), 0) << post;
    }
  }
  EXPECT_EQ(t(1, 4), t(1, 1) + t(1, 2) + t(1, 3));
  // Only the reserve below 5,000 stays changed; the data are saved.
  EXPECT_EQ(m.Person(1)[P::OverDisp][OD::Konj], 0);
  m.Person(1)[P::OverDisp][OD::Konj] = 4'999.99;
  EXPECT_TRUE(UaendretArbejdsomraade(foer));
  EXPECT_EQ(gemt, 1);
  EXPECT_EQ(ui.waitingTexts, std::vector<std::string>{"Beregning - vent et øjeblik..."});
}

TEST_F(Simulering, ACoupleWithOneBusinessGetsNoMixedCombination) {
  SaetCivilstand(m, 1, true);
  OrdningsValgTabel t;
  {
    VirkSkatteOmraader omr(m);
    SimulerValgAfOrdning(m, omr, t);
  }
  EXPECT_EQ(beregninger, 3);
  EXPECT_EQ(t(1, 6), 1'200);
  EXPECT_EQ(t(2, 6), 2'300);  // the spouse without businesses stays under the ordinary rules
  EXPECT_EQ(t(3, 6), 3'500);
  for (int post = 12; post <= 43; ++post) EXPECT_EQ(t(3, post), 0) << post;

  Virk(2);
  beregninger = 0;
  {
    VirkSkatteOmraader omr(m);
    SimulerValgAfOrdning(m, omr, t);
  }
  EXPECT_EQ(beregninger, 9);
  EXPECT_EQ(t(1, 12), 1'100);  // VSO/KAO
  EXPECT_EQ(t(2, 12), 2'200);
  EXPECT_EQ(t(2, 39), 2'200);  // PSL/KAO
}

TEST_F(Simulering, ACombinationThatCannotBeCalculatedIsNamed) {
  skat = [this](tax_calc::Beregning& b) { return b.SkatRec.Toggle("0184", 1) != kKAO && StandardSkat(b); };
  OrdningsValgTabel t;
  VirkSkatteOmraader omr(m);
  SimulerValgAfOrdning(m, omr, t);
  EXPECT_EQ(t(1, 6), 0);
  EXPECT_EQ(t(1, 10), 1'300);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Skatten for KAO/KAO kan ikke beregnes.");
}

TEST_F(Simulering, PersonalIncomeAndSavedSurplusOverTwentySteps) {
  const VirkData foer = m.Data;
  SimTabel t;
  VirkSkatteOmraader omr(m);
  ASSERT_TRUE(SimulerPersonligIndkomst(m, omr, 1, true, t, 1, 0, 1'010));
  const double vaerdier[] = {0, 51, 101, 152, 202};  // k x 50.5, halves away from zero
  for (int k = 0; k < 5; ++k) EXPECT_EQ(t[k + 1].Vaerdi, vaerdier[k]) << k;
  EXPECT_EQ(t[21].Vaerdi, 1'010);
  EXPECT_EQ(t[1].A, 1'100);
  EXPECT_EQ(t[1].C, 1'100 + 2'300);
  EXPECT_TRUE(UaendretArbejdsomraade(foer));
  EXPECT_EQ(gemt, 1);

  ASSERT_TRUE(SimulerOpsparetOverskud(m, omr, 1, t, 1, 0, 1'010));
  EXPECT_EQ(t[1].Vaerdi, 0);
  EXPECT_EQ(t[2].Vaerdi, 50.5);
  EXPECT_EQ(t[21].Vaerdi, 1'010);
  EXPECT_TRUE(UaendretArbejdsomraade(foer));
  EXPECT_EQ(gemt, 2);
}

TEST_F(Simulering, AFailedPointIsMarkedOrEndsTheSimulation) {
  skat = [this](tax_calc::Beregning& b) { return m.Person(1)[P::OverDisp][OD::VPers] <= 500 && StandardSkat(b); };
  SimTabel t;
  VirkSkatteOmraader omr(m);
  ASSERT_TRUE(SimulerPersonligIndkomst(m, omr, 1, false, t, 1, 0, 1'000));
  EXPECT_EQ(t[11].A, 1'100);  // 500
  EXPECT_EQ(t[12].A, kSimFejlet);
  EXPECT_EQ(t[21].D, kSimFejlet);
  EXPECT_TRUE(ui.shown.empty());

  ASSERT_TRUE(SimulerPersonligIndkomst(m, omr, 1, true, t, 1, 0, 1'000));
  EXPECT_EQ(ui.shown.size(), 10u);
  EXPECT_EQ(testutil::Linjer(ui.shown[0].text)[1], "ved en personlig indkomst fra virksomhed på              550");

  // The saved surplus stops at its first failed point.
  ui.shown.clear();
  skat = [this](tax_calc::Beregning& b) { return beregninger < 3 && StandardSkat(b); };
  beregninger = 0;
  EXPECT_TRUE(SimulerOpsparetOverskud(m, omr, 1, t, 1, 0, 1'000));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Simuleringen kan ikke gennemføres.");
  EXPECT_NE(t[20].A, 0);
  EXPECT_EQ(t[18].A, 0);
}

TEST_F(Simulering, TheTransferToTheSpouseKeepsAWantedIncomeOrFollowsTheMinimum) {
  SaetCivilstand(m, 1, true);
  m.Person(1)[P::Input][I::VSOOpl][VO::VHaevn] = 300'000;
  BeregnVirkTotaler(m);
  BeregnVSODispFuld(m, 1, 1);
  Visning<OverDispType> od = m.Person(1)[P::OverDisp];
  ASSERT_EQ(od[OD::MaxMedArb], 200'000);  // half the surplus, below the year's 219,400
  ASSERT_TRUE(KanSimulereMedarbejdende(m, 1, 0, 100'000));
  // The wanted and the minimum personal income of each point, as the calculation sees them.
  std::vector<std::pair<double, double>> punkter;
  skat = [&](tax_calc::Beregning& b) {
    punkter.emplace_back(od[OD::VPers], od[OD::VMinPers]);
    return StandardSkat(b);
  };

  // A wanted income above the minimum stays at every point.
  od[OD::VPers] = 300'000;
  const VirkData foer = m.Data;
  SimTabel t;
  VirkSkatteOmraader omr(m);
  ASSERT_TRUE(SimulerMedarbejdendeAegtefaelle(m, omr, 1, t, 1, 0, 100'000));
  ASSERT_EQ(punkter.size(), 21u);
  for (int k = 0; k <= 20; ++k) {
    EXPECT_EQ(t[k + 1].Vaerdi, 5'000 * k) << k;
    EXPECT_EQ(punkter[static_cast<std::size_t>(k)].first, 300'000) << k;
  }
  EXPECT_EQ(t[1].A, 1'100);
  EXPECT_EQ(t[21].C, 1'100 + 2'300);  // the spouse without businesses is taxed under the ordinary rules
  EXPECT_TRUE(UaendretArbejdsomraade(foer));
  EXPECT_EQ(gemt, 1);

  // An income at the minimum follows the minimum, which falls krone for krone with the transfer:
  // (300,000 - x - 24.5 % of (400,000 - x)) / 75.5 % = 267,550 - x.
  od[OD::VPers] = static_cast<double>(od[OD::VMinPers]);
  punkter.clear();
  ASSERT_TRUE(SimulerMedarbejdendeAegtefaelle(m, omr, 1, t, 1, 0, 100'000));
  ASSERT_EQ(punkter.size(), 21u);
  for (const auto& [pers, minPers] : punkter) EXPECT_NEAR(pers, minPers, 0.5);
  EXPECT_NEAR(punkter.front().second, 267'550, 1);
  EXPECT_NEAR(punkter.back().second, 167'550, 1);
  EXPECT_EQ(t[21].Vaerdi, 100'000);
}

TEST_F(Simulering, TheTopTaxSearchOfTwentyKronerTakesOnePass) {
  topskatGraense = 1'012;
  double nedre = 1'000, oevre = 1'020;
  EXPECT_TRUE(SoegTopskatGraense(m, 1, 2, nedre, oevre));
  EXPECT_EQ(beregninger, 21);
  EXPECT_EQ(m.Person(1)[P::OverDisp][OD::VPers], 1'012);
  EXPECT_EQ(nedre, 1'012);
  EXPECT_EQ(oevre, 1'013);
}

TEST_F(Simulering, TheTopTaxSearchNarrowsToTheKrone) {
  topskatGraense = 123'456;
  KoerSimuleringMedVent(m, 1, 2);
  // 0 to 400,000 in steps of 20,000, then 1,000, 50, 2.5 and a last pass under one krone apart.
  EXPECT_EQ(beregninger, 5 * 21);
  EXPECT_EQ(gemt, 5);
  EXPECT_EQ(m.Person(1)[P::OverDisp][OD::VPers], 123'456);
  EXPECT_EQ(ui.waitingTexts.front(), "Beregning - vent et øjeblik...");
}

TEST_F(Simulering, ASearchThatCannotNarrowEndsWithTheMessage) {
  skat = [this](tax_calc::Beregning& b) { return m.Person(1)[P::OverDisp][OD::VPers] <= 1'010 && StandardSkat(b); };
  double nedre = 1'000, oevre = 1'020;
  EXPECT_TRUE(SoegTopskatGraense(m, 1, 2, nedre, oevre));
  EXPECT_EQ(beregninger, 11);
  EXPECT_EQ(gemt, 1);  // one pass, not repeated
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Simuleringen kan ikke gennemføres.");
}

TEST_F(Simulering, IntervalsAndTheDividedEstate) {
  EXPECT_FALSE(IntervalGyldigt(100, 100.0005));
  EXPECT_FALSE(KanSimulereMedarbejdende(m, 1, 0, 1'000));  // a single person transfers nothing
  EXPECT_EQ(ui.shown.size(), 2u);
  EXPECT_EQ(ui.shown[0].text, "Intet interval at simulere over.");

  SaetCivilstand(m, 1, true, 3, 1);  // person 2 died, the estate is divided
  ui.shown.clear();
  KoerSimuleringMedVent(m, 1, 2);
  EXPECT_EQ(beregninger, 0);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(testutil::Linjer(ui.shown[0].text), (std::vector<std::string>{"Beregningen kan ikke foretages,", "",
                                                                           "da der er skiftet bo."}));
}

TEST(SimKolonneTekster, CaptionsByKind) {
  EXPECT_EQ(SimKolonneTekster(17).Samlet, "Virksomheds- indkomst/Personlig indkomst/Topskat//");
  EXPECT_EQ(SimKolonneTekster(12).Tekster[4], "Samlet skat og udskudt skat begge");
  EXPECT_EQ(SimKolonneTekster(99, "Egen").Tekster[0], "Egen");
  EXPECT_EQ(SimKolonneTekster(99, "Egen").Tekster[1], "Samlet skat i år person");
}

}  // namespace
}  // namespace quarel::business
