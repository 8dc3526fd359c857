// Partnership shares: the loss carried forward, wealth and movement, the sums.

#include "accounting/calc/partnerships.h"

#include <gtest/gtest.h>

#include "accounting/asset_items.h"
#include "accounting/calc/shared.h"
#include "accounting/property_items.h"
#include "platform/user_interaction.h"

namespace quarel::accounting {
namespace {

class Anparter : public ::testing::Test {
 protected:
  TAnpartObj& Ny(int fType, int princip = 1) {
    auto p = std::make_unique<TAnpartObj>();
    p->Andel1 = 100;
    p->FType = static_cast<std::uint8_t>(fType);
    p->Princip = static_cast<std::uint8_t>(princip);
    return TilfoejPost(*kunde_.AnpartsListe, std::move(p));
  }
  TRKundeObj kunde_;
  TAcctContext k_{kunde_};
  platform::ScriptedUserInteraction ui_;
  platform::ScopedUserInteraction scope_{ui_};
};

TEST_F(Anparter, TheLossCarriedForwardOfATypeTwoShare) {
  TAnpartObj& a = Ny(2);
  a.SetUnderskud(2, 100000);
  a.SetResultat(2, 30000);
  BeregnAnparter(k_);
  EXPECT_EQ(a.GetUnderskud(1), 70000);
  a.SetResultat(2, 150000);
  BeregnAnparter(k_);
  EXPECT_EQ(a.GetUnderskud(1), 0);
  EXPECT_TRUE(ui_.shown.empty());  // type 2 keeps its loss without a question

  struct Case {
    double underskud, resultat, amount4, amount5, amount8;
  };
  for (const Case& c : {Case{70000, 50000, 0, 20000, 50000}, Case{70000, -10000, 0, 80000, -10000},
                        Case{70000, 90000, 20000, 0, 70000}}) {
    a.SetUnderskud(1, c.underskud);
    a.SetResultat(1, c.resultat);
    BeregnSumAnpart(k_, true);
    const TSumAnpartObj& s = k_.Sum.SumAnpart;
    EXPECT_EQ(s.GetBeloeb4(0, 1), c.amount4) << c.resultat;
    EXPECT_EQ(s.GetBeloeb5(0, 1), c.amount5) << c.resultat;
    EXPECT_EQ(s.GetBeloeb8(0, 1), c.amount8) << c.resultat;
  }
  for (int col = 1; col <= 3; ++col) EXPECT_EQ(k_.Sum.SumAnpartSidsteAar.Get(col, 0, 1), 0) << col;
}

TEST_F(Anparter, ATypeOneShareAsksBeforeItsLossIsCleared) {
  TAnpartObj& a = Ny(1);
  a.SetUnderskud(1, 5000);
  a.SetUnderskud(2, 6000);
  BeregnAnparter(k_);  // no answer queued: the default No keeps the loss
  BeregnAnparter(k_);
  ASSERT_EQ(ui_.shown.size(), 2u);
  EXPECT_TRUE(ui_.shown[0].question);
  EXPECT_EQ(ui_.shown[0].kind, platform::MessageKind::Warning);
  EXPECT_EQ(ui_.shown[0].text,
            "Fremført underskud primo vil blive "
            "slettet,\r\nda anparttypen ikke er 2.\r\n\r\n"
            "Ønskes fremført underskud primo slettet?");
  EXPECT_EQ(a.GetUnderskud(1), 5000);
  ui_.queueAnswer(platform::Answer::Yes);
  BeregnAnparter(k_);
  EXPECT_EQ(a.GetUnderskud(1), 0);
  EXPECT_EQ(a.GetUnderskud(2), 0);
  BeregnAnparter(k_);
  EXPECT_EQ(ui_.shown.size(), 3u);
  // Without the question the loss goes at once.
  a.SetUnderskud(2, 1);
  KontrollerAnpartUnderskud(k_, 1, false);
  EXPECT_EQ(a.GetUnderskud(2), 0);
  EXPECT_EQ(ui_.shown.size(), 3u);
}

TEST_F(Anparter, WealthAndMovementByThePrinciple) {
  TAnpartObj& indtastet = Ny(2, 2);
  indtastet.SetFormue(1, 500000);
  indtastet.SetFormue(2, 450000);
  indtastet.SetResultat(1, 40000);
  indtastet.SetIndskud(1, 20000);
  indtastet.SetUdlodning(1, 15000);
  TAnpartObj& beregnet = Ny(1, 1);
  beregnet.BevSpecBool = 1;
  for (double t : {3000.0, -1000.0}) {
    auto l = std::make_unique<TTilAfgObj>();
    l->SetTal(1, t);
    TilfoejPost(*beregnet.BevList, std::move(l));
  }
  beregnet.SetFormue(2, 10000);
  beregnet.SetResultat(1, 500);
  beregnet.SetResOphoer(1, -700);
  indtastet.SetResOphoer(1, -800);
  BeregnAnparter(k_);
  EXPECT_EQ(indtastet.GetBevaegelse(1), 5000);
  EXPECT_EQ(beregnet.GetBevaegelse(1), 2000);
  EXPECT_EQ(beregnet.GetFormue(1), 12500);
  EXPECT_TRUE(ErAnpartBevLaast(k_, 1));
  EXPECT_TRUE(ErAnpartBevLaast(k_, 2));
  EXPECT_FALSE(ErAnpartFormueBeregnet(k_, 1));

  BeregnSumAnpart(k_, false);
  const TSumAnpartObj& s = k_.Sum.SumAnpart;
  EXPECT_EQ(s.GetBeloeb6(0, 1), 0);
  EXPECT_EQ(s.GetBeloeb6(0, 2), -700);
  EXPECT_EQ(s.GetBeloeb9(0, 1), -5000);
  EXPECT_EQ(s.GetBeloeb7(0, 0), 7000);
  BeregnSumAnpartBev(k_, 2);
  EXPECT_EQ(k_.Sum.SumAnpartBev.GetBeloeb1(0, 0), 2000);
}

}  // namespace
}  // namespace quarel::accounting
