#include "accounting/calc/slips.h"

#include <gtest/gtest.h>

#include "accounting/calc/schema.h"
#include "accounting/calc/shared.h"
#include "accounting/capital_items.h"
#include "platform/user_interaction.h"

namespace quarel::accounting {
namespace {

class Slips : public ::testing::Test {
 protected:
  TRKundeObj kunde_;
  TAcctContext k_{kunde_};
  platform::ScriptedUserInteraction ui_;
  platform::ScopedUserInteraction scope_{ui_};

  static OplSedPunktRec& P(OplSedRec& rec, int code) {
    return rec.Punkter[static_cast<std::size_t>(HentOplSedPktNr(code) - 1)];
  }
  static OplSedRec Seddel(std::initializer_list<std::pair<int, double>> amounts) {
    OplSedRec rec;
    const TOplSedObj punkter(false);
    for (int i = 1; i <= kOplSedPunkter; ++i)
      rec.Punkter[static_cast<std::size_t>(i - 1)].Tekst = punkter.Punkt(i).Tekst;
    for (const auto& [code, amount] : amounts) P(rec, code).Beloeb[0] = amount;
    return rec;
  }
  base::TObjList& Loen(int person = 1) { return *kunde_.GetPerson(person).LonIndkList; }
  TLonIndkObj& L(int i, int person = 1) { return Loen(person).ItemAs<TLonIndkObj>(i); }
};

TEST_F(Slips, AIncomeWithItsTaxesBecomesOneSalaryLineAndReadsBackAsTheThreePoints) {
  GemOplysningsseddel(k_, Seddel({{13, 300000}, {15, 100000}, {16, 24000}}), 1, 1);
  ASSERT_EQ(Loen().Count(), 2);  // the placeholder and the line
  const TLonIndkObj& l = L(1);
  EXPECT_EQ(l.SkNr, 202);
  EXPECT_EQ(l.OplSedNr, 1);
  EXPECT_EQ(l.OplSedPkt, 13);
  EXPECT_EQ(l.Tekst, "A-indkomst, hvoraf der skal betales AM-bidrag");
  EXPECT_EQ(l.GetIndkomst(1), 300000);
  EXPECT_EQ(l.GetASkat(1), 100000);
  EXPECT_EQ(l.GetAMBidrag(1), 24000);

  OplSedRec back;
  HentOplysningsseddel(k_, back, 1, 1);
  EXPECT_EQ(P(back, 13).PktKode, 13);
  EXPECT_EQ(P(back, 13).Beloeb[0], 300000);
  EXPECT_EQ(P(back, 15).PktKode, 15);
  EXPECT_EQ(P(back, 15).Beloeb[0], 100000);
  EXPECT_EQ(P(back, 16).Beloeb[0], 24000);
  EXPECT_EQ(P(back, 14).PktKode, 0);
  EXPECT_EQ(P(back, 19).Tekst, "Fri bil");
}

TEST_F(Slips, TheATaxLandsOnOneLineOnly) {
  GemOplysningsseddel(k_, Seddel({{141, 80000}, {142, 20000}, {15, 30000}}), 1, 1);
  ASSERT_EQ(Loen().Count(), 3);
  EXPECT_EQ(L(1).SkNr, 305);
  EXPECT_EQ(L(1).GetASkat(1), 30000);
  EXPECT_EQ(L(2).SkNr, 317);
  EXPECT_EQ(L(2).GetASkat(1), 0);
  // A pension alone carries its A-tax; the A-tax alone makes an A-income line.
  GemOplysningsseddel(k_, Seddel({{142, 20000}, {15, 6000}}), 1, 2);
  ASSERT_EQ(Loen().Count(), 4);
  EXPECT_EQ(L(3).SkNr, 317);
  EXPECT_EQ(L(3).GetASkat(1), 6000);
  GemOplysningsseddel(k_, Seddel({{15, 700}}), 1, 3);
  EXPECT_EQ(L(4).SkNr, 202);
  EXPECT_EQ(L(4).GetASkat(1), 700);
}

TEST_F(Slips, ANegativePensionIsWrittenAndOtherNegativePointsAreNot) {
  GemOplysningsseddel(k_, Seddel({{142, -5000}, {14, -100}}), 1, 1);
  ASSERT_EQ(Loen().Count(), 2);
  EXPECT_EQ(L(1).SkNr, 317);
  EXPECT_EQ(L(1).GetIndkomst(1), -5000);
}

TEST_F(Slips, ADirectorsFreeHomeFeedsSk210AndAnAllowanceBecomesAnUntaxedItem) {
  OplSedRec rec = Seddel({{50, 40000}, {48, 3000}, {19, 6000}});
  rec.Direktoer = 1;
  k_.OplSedHusk.SENr = 12345678;
  GemOplysningsseddel(k_, rec, 2, 1);
  EXPECT_EQ(L(1, 2).SkNr, 210);
  EXPECT_EQ(L(1, 2).SENr, 12345678);
  const auto& u = kunde_.UbeskattetListe->ItemAs<TUbeskattetObj>(1);
  EXPECT_EQ(u.Andel1, 0);
  EXPECT_EQ(u.GetTal(1), 3000);
  EXPECT_EQ(u.OplSedPkt, 48);
  EXPECT_EQ(kunde_.GetPerson(2).PersGoderList->ItemAs<TPersGoderObj>(1).GetIndkomst(1), 6000);
  OplSedRec back;
  HentOplysningsseddel(k_, back, 2, 1);
  EXPECT_EQ(back.Direktoer, 1);
  EXPECT_EQ(P(back, 48).Beloeb[0], 3000);
  rec.Direktoer = 0;
  GemOplysningsseddel(k_, rec, 2, 1);
  EXPECT_EQ(L(1, 2).SkNr, 229);
  EXPECT_EQ(kunde_.UbeskattetListe->Count(), 2);
}

TEST_F(Slips, ALineOfAnUnknownPointSurvivesARewriteButNotTheDeletionOfItsSlip) {
  GemOplysningsseddel(k_, Seddel({{13, 1000}}), 1, 1);
  auto odd = std::make_unique<TLonIndkObj>();
  odd->OplSedNr = 1;
  odd->OplSedPkt = 99;
  odd->SetIndkomst(1, 777);
  Loen().Add(std::move(odd));
  GemOplysningsseddel(k_, Seddel({{13, 2000}}), 1, 1);
  ASSERT_EQ(Loen().Count(), 3);
  EXPECT_EQ(L(1).OplSedPkt, 99);
  EXPECT_EQ(L(2).GetIndkomst(1), 2000);
  SletOplysningsseddel(k_, 1, 1);
  EXPECT_EQ(Loen().Count(), 1);
}

TEST_F(Slips, DeletingASlipNumbersTheLaterOnesDownForThePersonAlone) {
  for (int nr = 1; nr <= 3; ++nr) {
    GemOplysningsseddel(k_, Seddel({{13, 1000.0 * nr}, {48, 10.0 * nr}}), 1, nr);
    GemOplysningsseddel(k_, Seddel({{13, 5.0 * nr}}), 2, nr);
  }
  EXPECT_EQ(HentHoejesteOplSedNr(k_, 1), 3);
  SletOplysningsseddel(k_, 1, 2);
  EXPECT_EQ(HentHoejesteOplSedNr(k_, 1), 2);
  ASSERT_EQ(Loen().Count(), 3);
  EXPECT_EQ(L(2).GetIndkomst(1), 3000);
  EXPECT_EQ(L(2).OplSedNr, 2);
  const base::TObjList& u = *kunde_.UbeskattetListe;
  ASSERT_EQ(u.Count(), 3);
  EXPECT_EQ(u.ItemAs<TUbeskattetObj>(2).GetTal(1), 30);
  EXPECT_EQ(u.ItemAs<TUbeskattetObj>(2).OplSedNr, 2);
  EXPECT_EQ(HentHoejesteOplSedNr(k_, 2), 3);
  EXPECT_EQ(L(3, 2).OplSedNr, 3);

  TRKundeObj tom;
  TAcctContext k2(tom);
  EXPECT_EQ(HentHoejesteOplSedNr(k2, 1), 1);
}

TEST_F(Slips, EqualSlipsAreFoundAndAmountsThatOnlyJoinAlikeAreNot) {
  // 1 and 23 against 12 and 3: joined without a separator both would read "123".
  GemOplysningsseddel(k_, Seddel({{13, 1}, {14, 23}}), 1, 1);
  GemOplysningsseddel(k_, Seddel({{13, 12}, {14, 3}}), 2, 1);
  int nr1 = 0, p1 = 0, nr2 = 0, p2 = 0;
  EXPECT_FALSE(FindDubletOplysningsseddel(k_, nr1, p1, nr2, p2));
  EXPECT_NE(OplSedNoegle(Seddel({{13, 1}, {14, 23}})), OplSedNoegle(Seddel({{13, 12}, {14, 3}})));

  GemOplysningsseddel(k_, Seddel({{13, 1}, {14, 23}}), 2, 2);
  ASSERT_TRUE(FindDubletOplysningsseddel(k_, nr1, p1, nr2, p2));
  EXPECT_EQ(std::vector<int>({nr1, p1, nr2, p2}), std::vector<int>({1, 1, 2, 2}));
}

TEST_F(Slips, EmptySlipsAndBenefitsAboveTheAIncome) {
  OplSedRec rec;
  EXPECT_TRUE(ErOplysningsseddelTom(rec));
  P(rec, 69).Beloeb[1] = 1;
  EXPECT_FALSE(ErOplysningsseddelTom(rec));

  k_.OplSed = Seddel({{13, 50000}, {19, 40000}, {26, 20000}});
  EXPECT_FALSE(KontrollerPersonalegoder(k_, false));
  EXPECT_TRUE(ui_.shown.empty());
  EXPECT_FALSE(KontrollerPersonalegoder(k_, true));
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_EQ(ui_.shown[0].kind, platform::MessageKind::Warning);
  EXPECT_EQ(ui_.shown[0].text, "Summen af personalegoder overstiger A-indkomst i oplysningspunkt 13");
  k_.OplSed = Seddel({{13, 60000}, {19, 60000}});
  EXPECT_TRUE(KontrollerPersonalegoder(k_, true));

  EXPECT_TRUE(ErOplSedPktLaast(17));
  EXPECT_TRUE(ErOplSedPktLaast(7));
  EXPECT_TRUE(ErOplSedPktLaast(8));
  EXPECT_FALSE(ErOplSedPktLaast(1));
  EXPECT_TRUE(ErOplSedPktLaast2014(6));
  EXPECT_FALSE(ErOplSedPktLaast2014(4));
}

TEST_F(Slips, ATransferredSlipGivesItsNewLinesTheMark) {
  GemOplysningsseddel(k_, Seddel({{13, 1000}}), 1, 1);
  EXPECT_FALSE(ErOplSedOverfoert(k_, 1, 1));
  EXPECT_TRUE(ErLonFraOplSed(k_, 1, 1));
  EXPECT_FALSE(ErLonFraOplSed(k_, 1, 2));
  L(1).Transfered = 1;
  GemOplysningsseddel(k_, Seddel({{13, 1000}, {14, 500}}), 1, 1);
  EXPECT_EQ(L(1).Transfered, 1);
  EXPECT_EQ(L(2).Transfered, 1);
}

}  // namespace
}  // namespace quarel::accounting
