// Income-equalisation accounts.

#include "accounting/calc/equalisation.h"

#include <gtest/gtest.h>

#include "accounting/calc/shared.h"
#include "accounting/year_figures.h"
#include "base/exceptions.h"
#include "platform/user_interaction.h"

namespace quarel::accounting {
namespace {

// Accounts are added with Ny and addressed by position from 0, so the first account of a test is
// the one that index 0 means in the calls below.
class Udligning : public ::testing::Test {
 protected:
  using enum TIndkomstUdligningObj::Tal;
  // The list has no placeholder.
  TIndkomstUdligningObj& Ny(int typeSkat, int fType = 1) {
    auto u = std::make_unique<TIndkomstUdligningObj>();
    u->Andel1 = 100;
    u->TypeSkat = static_cast<std::uint8_t>(typeSkat);
    u->FType = static_cast<std::uint8_t>(fType);
    // The reference is taken before the move, because u is empty afterwards. The account itself
    // stays at the same address, now owned by the list.
    TIndkomstUdligningObj& ref = *u;
    kunde_.IndkUdlignList->Add(std::move(u));
    return ref;
  }
  // The order of the members matters: k_ is built on kunde_ and scope_ on ui_, and they are
  // destroyed in reverse.
  TRKundeObj kunde_;
  TAcctContext k_{kunde_};
  platform::ScriptedUserInteraction ui_;
  platform::ScopedUserInteraction scope_{ui_};
};

// Column 1 of a figure is this year and column 2 last year. The deposit is wiped, so 100000 -
// 30000 leaves 70000. The tax on account is 28 % of the balance: 19600 this year and 28000 on last
// year's 100000.
TEST_F(Udligning, AnOldAccountTakesNoDepositAndGivesNoMoreThanItHolds) {
  TIndkomstUdligningObj& u = Ny(2);
  u.SetTal(2, kHenlag, 100000);
  u.SetTal(1, kTilgang, 20000);
  u.SetTal(1, kAfgang, 30000);
  BeregnIndkomstUdligning(k_);
  EXPECT_EQ(u.GetTal(1, kTilgang), 0);
  EXPECT_EQ(u.GetTal(1, kHenlag), 70000);
  EXPECT_DOUBLE_EQ(u.GetTal(1, kAContoSkat), 19600);
  EXPECT_DOUBLE_EQ(u.GetTal(2, kAContoSkat), 28000);  // last year's recomputed too
  EXPECT_TRUE(HarUdligningFastSats(k_, 0));

  // The withdrawal is cut to the 100000 carried over from last year, and the corrected figure is
  // written back into the account, leaving 0.
  u.SetTal(1, kAfgang, 150000);
  BeregnIndkomstUdligning(k_);
  EXPECT_EQ(u.GetTal(1, kAfgang), 100000);
  EXPECT_EQ(u.GetTal(1, kHenlag), 0);
}

// Type 4 keeps only this year's deposit: last year's figures and both withdrawals are wiped. The
// tax on account is 24.5 % of 50000 = 12250, and the deferred tax is 40 % of 50000 less that,
// 20000 - 12250 = 7750.
TEST_F(Udligning, ThisYearsAccountAndTheDeferredTax) {
  TIndkomstUdligningObj& u = Ny(4);
  u.SetTal(1, kTilgang, 50000);
  u.SetTal(2, kHenlag, 9000);
  u.SetTal(2, kAfgang, 1000);
  u.SetTal(1, kAfgang, 2000);
  u.SetTal(1, kUdsSkatPct, 40);
  BeregnIndkomstUdligning(k_);
  EXPECT_EQ(u.GetTal(2, kHenlag), 0);
  EXPECT_EQ(u.GetTal(2, kAfgang), 0);
  EXPECT_EQ(u.GetTal(1, kAfgang), 0);
  EXPECT_EQ(u.GetTal(1, kHenlag), 50000);
  EXPECT_DOUBLE_EQ(u.GetTal(1, kAContoSkat), 12250);
  EXPECT_DOUBLE_EQ(u.GetTal(1, kUdsSkat), 7750);
  EXPECT_TRUE(ErUdligningType4I2014(k_, 0));
  // Under both principles the deferred tax comes out as the whole amount 8000 instead of 7750.
  // Running the calculation repeatedly on one account is fine, since the results replace the old
  // ones.
  for (int princip : {4, 5}) {
    u.PrincipVuSkat = static_cast<std::uint8_t>(princip);
    BeregnIndkomstUdligning(k_);
    EXPECT_EQ(u.GetTal(1, kUdsSkat), 8000) << princip;
  }
  u.PrincipVuSkat = 4;
  BeregnSumUdlign(k_, true);
  EXPECT_EQ(k_.Sum.SumUdlign.GetBeloeb(0, 1, 5), 8000);
  EXPECT_EQ(k_.Sum.SumUdlign.GetBeloeb(0, 1, 10), 8000);
  EXPECT_EQ(k_.Sum.SumUdlign.GetBeloeb(0, 1, 11), 0);
  EXPECT_EQ(k_.Sum.SumUdlign.GetBeloeb(0, 0, 2), 50000);
  // Column 17 is the last one that can be read, and 18 throws instead of returning 0.
  EXPECT_THROW(k_.Sum.SumUdlign.GetBeloeb(0, 0, 18), base::Exception);
}

// The second index of GetBeloeb follows the account's FType. A withdrawal goes into column 7 for
// FType 1 and column 9 for FType 2, and with TypeSkat 3 also into column 16 or 17 respectively.
TEST_F(Udligning, WithdrawalsByOwnerAndRate) {
  TIndkomstUdligningObj& honorar = Ny(3, 1);
  honorar.SetTal(2, kHenlag, 20000);
  honorar.SetTal(1, kAfgang, 10000);
  TIndkomstUdligningObj& erhverv = Ny(4, 2);
  erhverv.SetTal(2, kAfgang, 10000);  // last year's column of the 2014 account
  BeregnIndkomstUdligning(k_);
  BeregnSumUdlign(k_, true);
  const TSumUdlignObj& s = k_.Sum.SumUdlign;
  for (int c = 6; c <= 17; ++c) {
    EXPECT_EQ(s.GetBeloeb(0, 1, c), c == 7 || c == 16 ? 10000 : 0) << c;
    EXPECT_EQ(s.GetBeloeb(0, 2, c), 0) << c;
  }
  // A withdrawal on a 24.5 % account (as the window may hold it before the recalculation) goes into column 9 only.
  erhverv.SetTal(1, kAfgang, 3000);
  // The summation adds the figures as they stand. Recalculating first would wipe the 3000, because
  // a type 4 account allows no withdrawal.
  BeregnSumUdlign(k_, false);
  for (int c = 6; c <= 17; ++c) EXPECT_EQ(s.GetBeloeb(0, 2, c), c == 9 ? 3000 : 0) << c;
  erhverv.TypeSkat = 3;
  // Type 3 limits the withdrawal to last year's balance, so 5000 is needed here for the 4000 to
  // survive the recalculation.
  erhverv.SetTal(2, kHenlag, 5000);
  erhverv.SetTal(1, kAfgang, 4000);
  BeregnIndkomstUdligning(k_);
  BeregnSumUdlign(k_, false);
  EXPECT_EQ(s.GetBeloeb(0, 2, 9), 4000);
  EXPECT_EQ(s.GetBeloeb(0, 2, 17), 4000);
}

// The types on either side of 1 to 4 still get a balance, 60000 + 5000 - 10000 = 55000, but no tax
// on account. With nothing to subtract, the deferred tax is the full 30 %, 16500.
TEST_F(Udligning, ATaxTypeOutsideTheListGetsNoRateAndNoTypedColumns) {
  for (int typeSkat : {0, 5}) {
    // Emptying the list keeps the account under test at index 0 and the first round's amounts out
    // of the sums.
    kunde_.IndkUdlignList->Clear();
    TIndkomstUdligningObj& u = Ny(typeSkat, 1);
    u.SetTal(2, kHenlag, 60000);
    u.SetTal(1, kTilgang, 5000);
    u.SetTal(1, kAfgang, 10000);
    u.SetTal(1, kUdsSkatPct, 30);
    u.PrincipVuSkat = 2;
    BeregnIndkomstUdligning(k_);
    EXPECT_EQ(u.GetTal(1, kHenlag), 55000) << typeSkat;
    EXPECT_EQ(u.GetTal(1, kAContoSkat), 0) << typeSkat;
    EXPECT_DOUBLE_EQ(u.GetTal(1, kUdsSkat), 16500) << typeSkat;
    BeregnSumUdlign(k_, false);
    const TSumUdlignObj& s = k_.Sum.SumUdlign;
    EXPECT_EQ(s.GetBeloeb(0, 1, 6), 5000);
    EXPECT_EQ(s.GetBeloeb(0, 1, 7), 10000);
    for (int c = 12; c <= 17; ++c) EXPECT_EQ(s.GetBeloeb(0, 1, c), 0) << typeSkat << " " << c;
    EXPECT_EQ(s.GetBeloeb(0, 1, 2), 55000);
  }
}

TEST_F(Udligning, AccountsWithFiguresOfTheYearBeforeLastStayAndCarriedOverOnesAreLocked) {
  TIndkomstUdligningObj& u = Ny(3);
  u.Tekst = "Konto";
  u.Transfered = 1;
  EXPECT_TRUE(KanIndkomstUdligningSlettes(k_, 0));
  u.SetTal(3, kUdsSkat, 1);
  EXPECT_FALSE(KanIndkomstUdligningSlettes(k_, 0));
  // An index past the end is refused silently: the list of messages still holds only the one from
  // index 0.
  EXPECT_FALSE(KanIndkomstUdligningSlettes(k_, 1));
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_EQ(ui_.shown[0].text,
            "Linien (Konto) kan ikke slettes,\rda der er data til kapitalforklaringen fra sidste år");
  EXPECT_TRUE(ErUdligningOverfoertLaast(k_, 0));
  kunde_.UnlockExYear = 1;
  EXPECT_FALSE(ErUdligningOverfoertLaast(k_, 0));
}

}  // namespace
}  // namespace quarel::accounting
