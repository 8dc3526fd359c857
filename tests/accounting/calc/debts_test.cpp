// Mortgage debt and bank accounts.

#include <gtest/gtest.h>

#include "accounting/calc/bank.h"
#include "accounting/calc/cash.h"
#include "accounting/calc/mortgages.h"
#include "accounting/calc/shared.h"
#include "accounting/capital_items.h"
#include "accounting/loan_items.h"
#include "platform/user_interaction.h"

namespace quarel::accounting {
namespace {

// Gives each test an empty customer with its context and a scripted interaction that records
// messages, for both loans and bank accounts.
class Gaeld : public ::testing::Test {
 protected:
  // Makes an entry of type T, sets person 1's percentage and hands it to the list, which owns it;
  // the reference stays usable until the entry is removed.
  template <class T>
  T& Ny(base::TObjList& list, int andel1 = 100) {
    auto p = std::make_unique<T>();
    p->Andel1 = static_cast<std::uint8_t>(andel1);
    return TilfoejPost(list, std::move(p));
  }
  TPrioritetObj& Lan(int andel1 = 100) { return Ny<TPrioritetObj>(*kunde_.PrioritetsListe, andel1); }
  TBankMlmObj& Konto(int andel1 = 100) { return Ny<TBankMlmObj>(*kunde_.BankMlmListe, andel1); }
  TRKundeObj kunde_;
  TAcctContext k_{kunde_};
  platform::ScriptedUserInteraction ui_;
  platform::ScopedUserInteraction scope_{ui_};
};

TEST_F(Gaeld, RedemptionGivesTheQuotationGainOrLoss) {
  struct Case {
    double indfriet, amount8, gain, loss;
  };
  // Repaying a debt of 1000000 with 980000 gains 20000, and with 1010000 loses 10000. Amount 8
  // keeps the sign, while the gain and loss columns each hold a positive amount or 0.
  for (const Case& c : {Case{980000, 20000, 20000, 0}, Case{1010000, -10000, 0, 10000}}) {
    // Clearing the list starts each case with a new loan as number 1.
    kunde_.PrioritetsListe->Clear();
    TPrioritetObj& p = Lan();
    p.SetFormue(2, 1000000);
    p.SetFormue(1, 1000000);
    p.IndfriObj->SetTal(1, 0, 1000000);
    p.IndfriObj->SetTal(1, 1, c.indfriet);
    OpdaterPrioriteter(k_);
    // The closing debt was entered as 1000000, but redemption sets it to 0.
    EXPECT_EQ(p.GetFormue(1), 0);
    BeregnSumPrioritet(k_, true);
    EXPECT_EQ(k_.Sum.SumPrioritet.GetBeloeb8(0, 1), c.amount8) << c.indfriet;
    EXPECT_EQ(k_.Sum.SumPrioritet.GetBeloeb2(0, 1), 0);
    // Debt counts as negative wealth, so going from -1000000 to 0 is a movement of +1000000.
    EXPECT_EQ(k_.Sum.SumPrioritet.GetBeloeb3(0, 1), 1000000);
    BeregnSumPriIndfri(k_);
    EXPECT_EQ(k_.Sum.SumPriIndfri.GetBeloeb1(1), c.gain) << c.indfriet;
    EXPECT_EQ(k_.Sum.SumPriIndfri.GetBeloeb2(1), c.loss) << c.indfriet;
    EXPECT_EQ(k_.Sum.SumPriIndfri.GetBeloeb2(0), c.loss);
  }
}

TEST_F(Gaeld, MortgageInterestSignsAndThePersonSplit) {
  TPrioritetObj& a = Lan();
  a.SetRente(1, -500);
  TPrioritetObj& b = Lan(50);
  b.SetFormue(1, 1001);
  b.SetRente(1, 0);
  BeregnSumPrioritet(k_, false);
  const TSumPrioritetObj& s = k_.Sum.SumPrioritet;
  // Interest of -500 is shown as a positive 500 in column 5, and column 4 stays at 0.
  EXPECT_EQ(s.GetBeloeb5(0, 1), 500);
  EXPECT_EQ(s.GetBeloeb4(0, 1), 0);
  EXPECT_EQ(s.GetBeloeb4(0, 2), 0);
  EXPECT_EQ(s.GetBeloeb5(0, 2), 0);
  EXPECT_EQ(s.GetBeloeb2(0, 2), -1001);
  // The odd amount follows person 1 for debt as well: -501 and -500 make up -1001.
  EXPECT_EQ(s.GetBeloeb2(1, 2), -501);
  EXPECT_EQ(s.GetBeloeb2(2, 2), -500);
  // Totals of the person parts add up.
  EXPECT_EQ(s.GetBeloeb2(1, 0) + s.GetBeloeb2(2, 0), s.GetBeloeb2(0, 0));
  EXPECT_EQ(s.GetBeloeb5(0, 0), 500);
}

TEST_F(Gaeld, MortgageDeedsLoseTheirCreditPart) {
  TPrioritetObj& p = Lan();
  // Type 2 has no credit part, so the update switches the flag off and clears the amounts of both
  // years, and nothing reaches the sums.
  p.FType = 2;
  p.KreditSpecBool = 1;
  p.KreditObj->SetFradrag(1, 1000);
  p.KreditObj->SetSkattepligt(2, 2000);
  p.KreditObj->SetEjSkattepligt(1, 3000);
  OpdaterPrioriteter(k_);
  EXPECT_EQ(p.KreditSpecBool, 0);
  EXPECT_EQ(p.KreditObj->GetFradrag(1), 0);
  EXPECT_EQ(p.KreditObj->GetSkattepligt(2), 0);
  EXPECT_EQ(p.KreditObj->GetEjSkattepligt(1), 0);
  BeregnSumPrioritet(k_, true);
  EXPECT_EQ(k_.Sum.SumPrioritet.GetBeloeb6(0, 1), 0);
  EXPECT_EQ(k_.Sum.SumPrioritet.GetBeloeb10(0, 1), 0);
  EXPECT_TRUE(HarIngenRealkredit(k_));
  EXPECT_TRUE(ErIkkeRealkredit(k_, 1));
  EXPECT_FALSE(ErIkkeRealkredit(k_, 2));  // beyond the list
}

TEST_F(Gaeld, MarketValuePartAndALoanRaisedOnlyOnce) {
  TPrioritetObj& p = Lan();
  p.KursSpecBool = 1;
  // Principle 2 means that the market value is entered and the rate is worked out from it;
  // valuation 2 lets that value become the loan's debt.
  p.KursObj->Princip = 2;
  p.KursObj->VurdPrin = 2;
  p.KursObj->SetKursValue(1, 50000);
  p.KursObj->SetRestGaeld(2, 100000);
  p.KursObj->SetKursValue(2, 95000);
  OpdaterPrioriteter(k_);
  EXPECT_EQ(p.KursObj->GetKurs(1), 100);  // no remaining debt
  // 95000 / 100000 * 100 = 95. For this year there is no debt to divide by, so the rate is set to
  // 100.
  EXPECT_DOUBLE_EQ(p.KursObj->GetKurs(2), 95);
  EXPECT_EQ(p.GetFormue(1), 50000);
  EXPECT_EQ(p.GetFormue(2), 95000);

  // Principle 1 computes the value; raised this year, so there is no debt primo.
  p.KursObj->Princip = 1;
  p.KursObj->VurdPrin = 1;
  p.KursObj->SetRestGaeld(1, 200000);
  p.KursObj->SetKurs(1, 98);
  p.OptagObj->SetTal(1, 0, 200000);
  p.OptagObj->SetTal(1, 1, 196000);
  OpdaterPrioriteter(k_);
  // 200000 at rate 98 gives 196000. Valuation 1 still takes the remaining debt, so the loan stands
  // at 200000 further down.
  EXPECT_DOUBLE_EQ(p.KursObj->GetKursValue(1), 196000);
  // The 100000 entered earlier for last year is cleared, since a loan raised this year had no debt
  // before.
  EXPECT_EQ(p.KursObj->GetRestGaeld(2), 0);
  EXPECT_EQ(p.GetFormue(2), 0);
  EXPECT_EQ(p.GetFormue(1), 200000);
  BeregnSumPrioritet(k_, false);
  // The proceeds of 196000 less the debt of 200000 give -4000, which the raising sum below shows
  // as a loss of 4000.
  EXPECT_EQ(k_.Sum.SumPrioritet.GetBeloeb12(0, 1), -4000);
  // With nothing owed at the start, the movement equals the closing wealth.
  EXPECT_EQ(k_.Sum.SumPrioritet.GetBeloeb3(0, 1), k_.Sum.SumPrioritet.GetBeloeb2(0, 1));
  BeregnSumPriOptag(k_);
  EXPECT_EQ(k_.Sum.SumPriOptag.GetBeloeb2(1), 4000);

  // Entered again with last year's raising present: this year's amounts go.
  p.OptagObj->SetTal(2, 0, 200000);
  // No update runs between this check and the reads below, yet both of this year's amounts are 0
  // after it.
  EXPECT_FALSE(ErPrioritetOptaget(k_, 1));
  EXPECT_EQ(p.OptagObj->GetTal(1, 0), 0);
  EXPECT_EQ(p.OptagObj->GetTal(1, 1), 0);
  EXPECT_TRUE(ErPrioritetOptagetSidsteAar(k_, 1));
}

TEST_F(Gaeld, LinesWithFiguresOfTheYearBeforeLastStay) {
  TPrioritetObj& p = Lan();
  p.Tekst = "Realkredit";
  EXPECT_TRUE(KanPrioritetSlettes(k_, 1));
  // Index 3 is the year before last, which last year's capital statement builds on. One figure
  // there blocks both resetting and deleting.
  p.KursObj->SetKursValue(3, 10);
  EXPECT_FALSE(KanPrioritetKursNulstilles(k_, 1));
  EXPECT_FALSE(KanPrioritetSlettes(k_, 1));
  TBankMlmObj& b = Konto();
  b.Tekst = "Lønkonto";
  b.SetFormue(3, 1);
  EXPECT_FALSE(KanBankMlmSlettes(k_, 1));
  // Each refusal shows one message, and the deletion allowed at first shows none.
  ASSERT_EQ(ui_.shown.size(), 3u);
  EXPECT_EQ(ui_.shown[0].text,
            "Linien (Realkredit) kan ikke nulstilles,\rda der er data til "
            "kapitalforklaringen fra sidste år");
  EXPECT_EQ(ui_.shown[1].text,
            "Linien (Realkredit) kan ikke slettes,\rda der "
            "er data til kapitalforklaringen fra sidste år");
  EXPECT_EQ(ui_.shown[2].text,
            "Linien (Lønkonto) kan ikke slettes,\rda der er "
            "data til kapitalforklaringen fra sidste år");
}

TEST_F(Gaeld, BankBalancesAndInterest) {
  TBankMlmObj& a = Konto();
  a.SetNettoRente(1, -1200);
  a.SetFormue(2, -10000);
  a.SetFormue(1, -8000);
  TBankMlmObj& b = Konto(50);
  b.RenteSpecBool = 1;
  b.BankRntObj->SetIndtaegt(1, 300);
  b.BankRntObj->SetUdgift(1, 100);
  TBankMlmObj& c = Konto();  // no interest at all
  (void)c;
  // Where the breakdown flag is set, the net is worked out from the lines, 300 - 100 = 200; the
  // account without it keeps its entered -1200.
  BeregnBankRenter(k_);
  EXPECT_EQ(b.GetNettoRente(1), 200);
  EXPECT_EQ(a.GetNettoRente(1), -1200);
  BeregnSumBankMlm(k_, true);
  const TSumBankMlmObj& s = k_.Sum.SumBankMlm;
  EXPECT_EQ(s.GetBeloeb5(0, 1), 1200);
  EXPECT_EQ(s.GetBeloeb5(1, 1), 1200);
  EXPECT_EQ(s.GetBeloeb5(2, 1), 0);
  // From -10000 to -8000 is an improvement of 2000.
  EXPECT_EQ(s.GetBeloeb3(0, 1), 2000);
  // An account with a breakdown shows income and expense separately, not the net 200, and each is
  // split by share: 150 of the 300 goes to person 1.
  EXPECT_EQ(s.GetBeloeb4(0, 2), 300);
  EXPECT_EQ(s.GetBeloeb5(0, 2), 100);
  EXPECT_EQ(s.GetBeloeb4(1, 2), 150);
  EXPECT_EQ(s.GetBeloeb4(0, 3), 0);
  EXPECT_EQ(s.GetBeloeb5(0, 3), 0);
  // 1200 from the plain account and 100 from the breakdown.
  EXPECT_EQ(s.GetBeloeb5(0, 0), 1300);
  BeregnSumBankRnt(k_);
  // The net of all accounts, 200 - 1200.
  EXPECT_EQ(k_.Sum.SumBankRnt.GetBeloeb1(0), -1000);
}

TEST_F(Gaeld, StudentLoansEarnNoInterest) {
  TBankMlmObj& a = Konto();
  a.FType = 2;
  a.RenteSpecBool = 1;
  a.BankRntObj->SetIndtaegt(1, 50);
  a.BankRntObj->SetUdgift(1, 80);
  BeregnBankRenter(k_);
  // The update removes the income of 50 for type 2, so the net is the expense alone, -80, and the
  // check accepts it.
  EXPECT_EQ(a.BankRntObj->GetIndtaegt(1), 0);
  EXPECT_EQ(a.GetNettoRente(1), -80);
  EXPECT_TRUE(KontrollerStudielaanRente(k_, 1, true));

  a.SetNettoRente(1, 10);
  a.SetNettoRente(2, 20);
  // With false the check gives the same answer but shows nothing.
  EXPECT_FALSE(KontrollerStudielaanRente(k_, 1, false));
  EXPECT_TRUE(ui_.shown.empty());
  EXPECT_FALSE(KontrollerStudielaanRente(k_, 1, true));
  // The net interest is positive in both years, and two messages are shown.
  ASSERT_EQ(ui_.shown.size(), 2u);
  EXPECT_EQ(ui_.shown[0].kind, platform::MessageKind::Information);
  EXPECT_EQ(ui_.shown[1].text, "For Studielån_skal renteudgiften angives negativt");
}

TEST_F(Gaeld, CarriedOverNetInterestStartsTheBreakdown) {
  TBankMlmObj& a = Konto();
  a.Transfered = 1;
  a.SetNettoRente(2, -450);
  a.BankRntObj->SetIndtaegt(2, 7);
  OverfoerSidsteAarRenteBank(k_, 1);
  // A negative net becomes a positive expense, and the income of 7 is left alone.
  EXPECT_EQ(a.BankRntObj->GetUdgift(2), 450);
  EXPECT_EQ(a.BankRntObj->GetIndtaegt(2), 7);
  a.SetNettoRente(2, 0);
  OverfoerSidsteAarRenteBank(k_, 1);
  // A net of 0 goes to the income side and replaces the 7.
  EXPECT_EQ(a.BankRntObj->GetIndtaegt(2), 0);
  // Not carried over: nothing changes.
  TBankMlmObj& b = Konto();
  b.SetNettoRente(2, 300);
  OverfoerSidsteAarRenteBank(k_, 2);
  EXPECT_EQ(b.BankRntObj->GetIndtaegt(2), 0);
}

}  // namespace
}  // namespace quarel::accounting

namespace quarel::accounting {
namespace {

// The same kind of setup for entries with plain year amounts: receivables, other debt,
// consumption, untaxed income and cash.
class Likvide : public ::testing::Test {
 protected:
  // The closing amount goes to index 1 and the opening amount to index 2, so the arguments run
  // from this year back.
  template <class T>
  T& Ny(base::TObjList& list, double ultimo, double primo, int andel1 = 100) {
    auto p = std::make_unique<T>();
    p->Andel1 = static_cast<std::uint8_t>(andel1);
    p->SetTal(1, ultimo);
    p->SetTal(2, primo);
    return TilfoejPost(list, std::move(p));
  }
  TRKundeObj kunde_;
  TAcctContext k_{kunde_};
  platform::ScriptedUserInteraction ui_;
  platform::ScopedUserInteraction scope_{ui_};
};

TEST_F(Likvide, ReceivablesOfPrincipleOneStayOut) {
  auto& a = Ny<TDivKapObj>(*kunde_.TilgodeListe, 1000, 400);
  a.SetRente(1, 50);
  auto& b = Ny<TDivKapObj>(*kunde_.TilgodeListe, 9000, 9000);
  b.Princip = 1;
  b.SetRente(1, 70);
  BeregnSumTilgode(k_, true);
  const TSumFremmedKapObj& s = k_.Sum.SumTilgode;
  // A total row and one row for each receivable. The one left out keeps its row, with zeros, so
  // that rows still match the list.
  EXPECT_EQ(s.Count(), 3);
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(s.Get(c, 0, 2), 0) << c;
  EXPECT_EQ(s.GetBeloeb1(0, 0), 400);
  EXPECT_EQ(s.GetBeloeb2(0, 0), 600);
  EXPECT_EQ(s.GetBeloeb3(0, 0), 1000);
  EXPECT_EQ(s.GetBeloeb4(0, 0), 50);
}

TEST_F(Likvide, OtherDebtIsNegativeWealthWithItsInterestPositive) {
  auto& d = Ny<TDivKapObj>(*kunde_.DivGaeldListe, 40000, 50000);
  d.SetRente(1, 2500);
  BeregnSumAndenGaeld(k_, false);
  const TSumFremmedKapObj& s = k_.Sum.SumAndenGaeld;
  EXPECT_EQ(s.GetBeloeb1(0, 1), -50000);
  // -40000 less -50000 is a movement of 10000: a smaller debt raises the wealth.
  EXPECT_EQ(s.GetBeloeb2(0, 1), 10000);
  EXPECT_EQ(s.GetBeloeb3(0, 1), -40000);
  EXPECT_EQ(s.GetBeloeb4(0, 1), 2500);
}

TEST_F(Likvide, ConsumptionUntaxedIncomeAndCash) {
  Ny<TKontantObj>(*kunde_.ForbrugListe, 10001, 3000, 50);
  BeregnSumForbrug(k_, true);
  EXPECT_EQ(k_.Sum.SumForbrug.GetBeloeb1(1, 0), 5001);
  EXPECT_EQ(k_.Sum.SumForbrug.GetBeloeb1(2, 0), 5000);
  // Last year's sum is filled because the second argument is true.
  EXPECT_EQ(k_.Sum.SumForbrugSidsteAar.GetBeloeb1(0, 1), 3000);

  // The amounts are 1000, 2000 and 3000 for valuations 1, 2 and 3, so each column shows which
  // entries it took.
  for (int vurd : {1, 2, 3}) {
    auto& u = Ny<TUbeskattetObj>(*kunde_.UbeskattetListe, 1000 * vurd, 0);
    u.VurdPrin = static_cast<std::uint8_t>(vurd);
    u.SetAfgift(1, 10);
  }
  BeregnSumUbeskattet(k_, false);
  const TSumUbeskattetObj& u = k_.Sum.SumUbeskattet;
  EXPECT_EQ(u.GetBeloeb1(0, 0), 6000);
  EXPECT_EQ(u.GetBeloeb2(0, 0), 30);
  // Column 3 takes valuation 1 and column 4 valuation 2; the third entry counts only in the total
  // of 6000.
  EXPECT_EQ(u.GetBeloeb3(0, 0), 1000);
  EXPECT_EQ(u.GetBeloeb4(0, 0), 2000);

  auto& kasse = Ny<TKontantObj>(*kunde_.KontantListe, 800, 500);
  kasse.Tekst = "Kasse";
  BeregnSumKontant(k_, false);
  // The movement in cash is 800 - 500.
  EXPECT_EQ(k_.Sum.SumKontant.GetBeloeb2(0, 1), 300);
  EXPECT_TRUE(KanKontantSlettes(k_, 1));
  kasse.SetTal(3, 100);
  EXPECT_FALSE(KanKontantSlettes(k_, 1));
  // There is no second line, so the answer is no, but without a message; the one shown belongs to
  // the call before.
  EXPECT_FALSE(KanKontantSlettes(k_, 2));
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_EQ(ui_.shown[0].text,
            "Linien (Kasse) kan ikke slettes,\rda der er "
            "data til kapitalforklaringen fra sidste år");
}

}  // namespace
}  // namespace quarel::accounting
