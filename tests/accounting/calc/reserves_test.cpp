// Reserves: the ultimo or the addition, the deferred tax and its rounding, the sums, and the reserves that mirror the
// business module's retained profit and cycle equalisation.

#include "accounting/calc/reserves.h"

#include <gtest/gtest.h>

#include "accounting/calc/business_data.h"
#include "platform/user_interaction.h"

namespace quarel::accounting {
namespace {

using business::KonjType;
using business::OpOvType;
using business::OverDispType;
using P = business::Persontype;

const std::string kPslBesked =
    "Der findes konjunkturudligningshenlæggelse fra sidste år.\r\rDa der benyttes PSL, skal "
    "konjunkturudligningshenlæggelser\roverføres til beskatning sidste år, KAO blev benyttet!";

class Henlaeggelser : public ::testing::Test {
 protected:
  using enum THenlaeggelseObj::Tal;
  Henlaeggelser() {
    customer_data::StamdataRecType sd;
    sd.SetNavn(1, "Jens Ærø");
    sd.SetNavn(2, "Eva Ærø");
    sd.SetCivilSt(1);
    k_.SaetStamdata(sd);
    k_.KundeHarVirk = true;
    AllokerVirkData(k_);
  }
  THenlaeggelseObj& Ny(int unikNr = 0) {
    auto r = std::make_unique<THenlaeggelseObj>();
    r->UnikNr = static_cast<std::uint16_t>(unikNr);
    r->Andel1 = 100;
    THenlaeggelseObj& ref = *r;
    kunde_.HenlagtListe->Add(std::move(r));
    return ref;
  }
  THenlaeggelseObj& R(int i) { return kunde_.HenlagtListe->ItemAs<THenlaeggelseObj>(i); }
  business::Visning<P> Person(int p) { return k_.VirkData.KundeRec.Person(p); }

  TRKundeObj kunde_;
  TAcctContext k_{kunde_};
  platform::ScriptedUserInteraction ui_;
  platform::ScopedUserInteraction scope_{ui_};
};

TEST_F(Henlaeggelser, TheUltimoTheAdditionAndTheDeferredTaxWithItsRounding) {
  THenlaeggelseObj& r = Ny();
  r.PrincipInHen = 1;
  r.PrincipInSkat = 1;
  r.SetTal(2, kHenlag, 100000);
  r.SetTal(1, kTilAfg, 20000);
  r.SetTal(1, kUdsSkatPct, 22);
  r.SetTal(1, kAContoSkat, 5000);
  BeregnHenlaeggelser(k_);
  EXPECT_EQ(r.GetTal(1, kHenlag), 120000);
  EXPECT_DOUBLE_EQ(r.GetTal(1, kUdsSkat), 21400);
  r.PrincipVuSkat = 4;
  BeregnHenlaeggelser(k_);
  EXPECT_EQ(r.GetTal(1, kUdsSkat), 21000);
  r.SetTal(1, kAContoSkat, 4900);  // 21,500
  BeregnHenlaeggelser(k_);
  EXPECT_EQ(r.GetTal(1, kUdsSkat), 22000);

  r.PrincipInHen = 2;
  r.PrincipInSkat = 2;
  r.PrincipVuSkat = 2;
  r.SetTal(1, kHenlag, 90000);
  r.SetTal(1, kUdsSkat, 14800);
  r.SetTal(1, kAContoSkat, 5000);
  THenlaeggelseObj& tom = Ny();
  tom.PrincipInSkat = 2;
  tom.SetTal(1, kUdsSkatPct, 17);
  tom.SetTal(1, kUdsSkat, 300);
  BeregnHenlaeggelser(k_);
  EXPECT_EQ(r.GetTal(1, kTilAfg), -10000);
  EXPECT_DOUBLE_EQ(r.GetTal(1, kUdsSkatPct), 22);
  EXPECT_EQ(tom.GetTal(1, kUdsSkatPct), 17);  // a reserve of 0 keeps its percentage
  EXPECT_TRUE(ErHenlaegTilAfgLaast(k_, 0));
  EXPECT_FALSE(ErHenlaegSkatUltimoBeregnet(k_, 0));
}

TEST_F(Henlaeggelser, TheSumsFollowTheValuationOfTheReserveAndOfTheTax) {
  THenlaeggelseObj& r = Ny();
  r.Andel1 = 50;
  r.SetTal(2, kHenlag, 1001);
  r.SetTal(1, kHenlag, 3001);
  r.SetTal(2, kUdsSkat, 100);
  r.SetTal(1, kUdsSkat, 400);
  r.SetTal(3, kUdsSkat, 50);
  struct Case {
    int vuHen, vuSkat;
    double reg, skatReg, kapital, personlig;
  };
  for (const Case& c : {Case{1, 2, 0, 300, 300, 0}, Case{2, 3, 2000, 300, 0, 300}, Case{2, 1, 2000, 0, 0, 0},
                        Case{2, 5, 2000, 300, 0, 300}}) {
    r.PrincipVuHen = static_cast<std::uint8_t>(c.vuHen);
    r.PrincipVuSkat = static_cast<std::uint8_t>(c.vuSkat);
    BeregnSumHenlag(k_, true);
    const TSumHenlagObj& s = k_.Sum.SumHenlag;
    EXPECT_EQ(s.GetBeloeb(0, 0, 1), c.reg) << c.vuHen << c.vuSkat;
    EXPECT_EQ(s.GetBeloeb(0, 1, 4), c.skatReg);
    EXPECT_EQ(s.GetBeloeb(0, 0, 6), c.kapital);
    EXPECT_EQ(s.GetBeloeb(0, 0, 7), c.personlig);
  }
  const TSumHenlagObj& s = k_.Sum.SumHenlag;
  EXPECT_EQ(s.GetBeloeb(1, 1, 0), 501);
  EXPECT_EQ(s.GetBeloeb(2, 1, 0), 500);
  EXPECT_EQ(k_.Sum.SumHenlagSidsteAar.GetBeloeb(0, 1, 4), 50);
  EXPECT_THROW(s.GetBeloeb(0, 0, 8), base::Exception);
}

TEST_F(Henlaeggelser, RetainedProfitAtTwentyFourAndAHalfPercentForPersonOneOfACouple) {
  Person(1)[P::UseVOiAar] = 1;
  Person(1)[P::OverDisp][OverDispType::OPOvUltFor][OpOvType::OpOv245] = 70000.0;
  Person(1)[P::OverDisp][OverDispType::OPOvUltAfs][OpOvType::OpOv245] = 5500.0;
  Person(1)[P::OpOvPri][OpOvType::OpOv245] = 999.0;  // the 24.5 % class has no last year
  OverfoerHenlaeggelserFraVirk(k_);
  ASSERT_EQ(kunde_.HenlagtListe->Count(), 1);
  const THenlaeggelseObj& r = R(0);
  EXPECT_EQ(r.UnikNr, 25);
  EXPECT_EQ(r.Tekst, "Opsparet overskud 24,50 %, Jens Ærø");
  EXPECT_DOUBLE_EQ(r.GetTal(1, kHenlag), 100000);
  EXPECT_DOUBLE_EQ(r.GetTal(1, kAContoSkat), 24500);
  EXPECT_EQ(r.GetTal(2, kHenlag), 0);
  EXPECT_EQ(r.Andel1, 100);
  EXPECT_EQ(r.PrincipInHen, 2);
  EXPECT_EQ(r.PrincipVuHen, 1);
  EXPECT_TRUE(ErHenlaeggelseFraVirk(k_, 0));
  EXPECT_TRUE(ErHenlaegUnikNr25Til28(k_, 0));
  EXPECT_TRUE(ErHenlaegUltimoLaast(k_, 0));
  EXPECT_TRUE(ui_.shown.empty());
}

TEST_F(Henlaeggelser, CycleEqualisationIsNotGrossedUpAndAConvertedCustomerKeepsLastYear) {
  customer_data::StamdataRecType single;
  single.SetNavn(1, "Jens Ærø");
  single.SetCivilSt(2);
  k_.SaetStamdata(single);
  Person(1)[P::UseVOiAar] = 2;
  Person(1)[P::UseVOExAar] = 2;
  Person(1)[P::OverDisp][OverDispType::KonjUlt][KonjType::Konj30] = 40000.0;
  Person(1)[P::KonjPri][KonjType::Konj30] = 30000.0;
  Person(2)[P::UseVOiAar] = 2;
  Person(2)[P::OverDisp][OverDispType::KonjUlt][KonjType::Konj30] = 1.0;  // person 2 is not handled
  OverfoerHenlaeggelserFraVirk(k_);
  ASSERT_EQ(kunde_.HenlagtListe->Count(), 1);
  EXPECT_EQ(R(0).UnikNr, 8);
  EXPECT_EQ(R(0).Tekst, "Konjunkturudligningshenlæggelse 30,00 %");
  EXPECT_EQ(R(0).GetTal(1, kHenlag), 40000);
  EXPECT_EQ(R(0).GetTal(1, kAContoSkat), 12000);
  EXPECT_EQ(R(0).GetTal(2, kHenlag), 30000);
  EXPECT_EQ(R(0).GetTal(2, kAContoSkat), 9000);

  kunde_.KonvVersion = 1;
  R(0).SetTal(2, kHenlag, 5);
  Person(1)[P::KonjPri][KonjType::Konj30] = 77.0;
  OverfoerHenlaeggelserFraVirk(k_);
  EXPECT_EQ(R(0).GetTal(2, kHenlag), 5);
}

TEST_F(Henlaeggelser, MirroredReservesWhoseAmountHasGoneAreRemovedUnlessCarriedOver) {
  Ny().Tekst = "Indtastet";
  Ny(3).Transfered = 1;    // carried over: kept with 0
  Ny(1).Tekst = "Gammel";  // gone
  Ny(6).Transfered = 1;    // a number that never has an amount
  R(1).SetTal(1, kHenlag, 500);
  R(1).SetTal(1, kAContoSkat, 170);
  Person(1)[P::UseVOiAar] = 1;
  Person(1)[P::OverDisp][OverDispType::OPOvUltFor][OpOvType::OpOv50] = 0.0;
  Person(2)[P::UseVOiAar] = 1;
  Person(2)[P::OverDisp][OverDispType::OPOvUltFor][OpOvType::OpOv38] = 6200.0;
  OverfoerHenlaeggelserFraVirk(k_);
  ASSERT_EQ(kunde_.HenlagtListe->Count(), 3);
  EXPECT_EQ(R(0).UnikNr, 3);
  EXPECT_EQ(R(0).GetTal(1, kHenlag), 0);
  EXPECT_EQ(R(0).GetTal(1, kAContoSkat), 0);
  EXPECT_EQ(R(1).UnikNr, 10);
  EXPECT_EQ(R(1).Tekst, "Opsparet overskud 38,00 %, Eva Ærø");
  EXPECT_DOUBLE_EQ(R(1).GetTal(1, kHenlag), 10000);
  EXPECT_EQ(R(1).Andel1, 0);
  EXPECT_EQ(R(2).Tekst, "Indtastet");

  R(2).SetTal(3, kUdsSkat, 1);
  EXPECT_FALSE(KanHenlaeggelseSlettes(k_, 2));
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_EQ(ui_.shown[0].text,
            "Linien (Indtastet) kan ikke slettes,\rda der er data til kapitalforklaringen fra sidste år");
  EXPECT_TRUE(KanHenlaeggelseSlettes(k_, 1));
  EXPECT_FALSE(KanHenlaeggelseSlettes(k_, 3));
}

// Mended: every person handled is checked with their own reserves, not only the last, and the message comes once.
TEST_F(Henlaeggelser, EveryPersonLeavingKaoForPslIsWarnedOnce) {
  struct Case {
    bool person1, person2;
  };
  for (const Case& c : {Case{true, false}, Case{false, true}, Case{true, true}, Case{false, false}}) {
    kunde_.HenlagtListe->Clear();
    ui_.shown.clear();
    for (int p = 1; p <= 2; ++p) {
      const bool psl = p == 1 ? c.person1 : c.person2;
      Person(p)[P::UseVOiAar] = psl ? 3 : 2;
      Person(p)[P::UseVOExAar] = 2;
      Person(p)[P::KonjPri][KonjType::Konj28] = 25000.0;
    }
    OverfoerHenlaeggelserFraVirk(k_);
    ASSERT_EQ(kunde_.HenlagtListe->Count(), 2);
    EXPECT_EQ(R(0).UnikNr, 18);
    EXPECT_EQ(R(1).UnikNr, 20);
    EXPECT_EQ(R(0).GetTal(2, kHenlag), 25000);
    if (c.person1 || c.person2) {
      ASSERT_EQ(ui_.shown.size(), 1u) << c.person1 << c.person2;
      EXPECT_EQ(ui_.shown[0].kind, platform::MessageKind::Information);
      EXPECT_EQ(ui_.shown[0].text, kPslBesked);
    } else {
      EXPECT_TRUE(ui_.shown.empty());
    }
  }
}

TEST_F(Henlaeggelser, NothingIsMirroredWhileTheCustomerIsNotLinked) {
  Ny(2).Tekst = "Spejlet";
  k_.KundeHarVirk = false;
  OverfoerHenlaeggelserFraVirk(k_);
  ASSERT_EQ(kunde_.HenlagtListe->Count(), 1);
  EXPECT_FALSE(ErHenlaeggelseFraVirk(k_, 0));
}

}  // namespace
}  // namespace quarel::accounting
