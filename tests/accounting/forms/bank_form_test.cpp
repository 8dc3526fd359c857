// The bank accounts' window and the interest window on a real customer file: the type and student-loan
// checks, the specified account's locks and sums, the interest window's take-over at opening and its
// closing rules, and the accounts restored by account.

#include "accounting/forms/bank_former.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "accounting/forms/liste_form_fixture.h"

namespace quarel::accounting::forms {
namespace {

// Sets up bank accounts, works the two windows through their grid cells, and then reads the
// account objects, the sum grid and the messages shown. A test opens the customer with Aabn, fills
// the list with Konti or by typing, and opens a window with Vindue. List index 0 holds a
// placeholder and grid row 0 the headings, so account n is both Konto(n) and input row n. Where a
// test writes to an object behind an open window and needs the sums and locks to follow, it runs
// EfterAendring itself.
class BankForm : public ListeForm {
 protected:
  // Makes the list when the customer has none, so accounts can be set up before a window is
  // opened. The customer keeps ownership; callers get a reference only.
  base::TObjList& Konti() {
    auto& l = hoved_->Kunde().BankMlmListe;
    if (!l) l = std::make_unique<base::TObjList>();
    return *l;
  }
  // Looks the account up by its present place. After a sort the same index can give another
  // account, so tests that follow one account keep its address or check its Tekst.
  TBankMlmObj& Konto(int a) { return Konti().ItemAs<TBankMlmObj>(a); }
  // The placeholder and the accounts.
  void Konti(std::initializer_list<const char*> tekster) {
    // Starts the list over, so a reference taken from Konto before this call must be taken again.
    // The loops below do so in each round.
    Konti().Clear();
    Konti().Add(std::make_unique<TBankMlmObj>());
    for (const char* t : tekster) {
      auto b = std::make_unique<TBankMlmObj>();
      b->Tekst = t;
      b->Andel1 = 100;
      Konti().Add(std::move(b));
    }
  }
};

TEST_F(BankForm, AFilledLineWithATypeOutsideTheListIsRefusedOnItsTypeCell) {
  Aabn();
  ListeFormModel& v = Vindue(BankMlmTabel());
  // The text makes the line count as filled. With only a type it would be dropped as empty and the
  // type never checked.
  Skriv(1, 0, "Lønkonto");
  Skriv(1, 2, "7");
  EXPECT_EQ(Konto(1).FType, 7);
  // Moves the cursor off the type cell, so that finding it at (1, 2) afterwards shows that the
  // check put it there.
  v.Input().SetCurrent(1, 0);
  EXPECT_FALSE(v.ValidateInput());
  EXPECT_EQ(Vist(), std::vector<std::string>{"Ugyldig type"});
  EXPECT_EQ(std::pair(v.Input().CurrentRow(), v.Input().CurrentCol()), std::pair(1, 2));
}

TEST_F(BankForm, AStudentLoanWithAPositiveNetInterestIsRefusedOnThisYearsInterest) {
  Aabn();
  // Index 1 is this year and index 2 last year. A fault in either sends the cursor to column 5,
  // also when the positive figure is last year's in column 7.
  for (int aar : {1, 2}) {
    Konti({"SU-lån"});
    Konto(1).FType = 2;
    Konto(1).NettoRente[aar] = 500;
    ListeFormModel& v = Vindue(BankMlmTabel());
    // Vist gives all messages since the last clear; without this the second round would find the
    // first round's message too.
    ui_.shown.clear();
    v.Input().SetCurrent(1, 0);
    EXPECT_FALSE(v.ValidateInput()) << aar;
    EXPECT_EQ(Vist(), std::vector<std::string>{"For Studielån_skal renteudgiften angives negativt"});
    EXPECT_EQ(v.Input().CurrentCol(), 5);
    // An expense (negative) passes.
    Konto(1).NettoRente[aar] = -500;
    EXPECT_TRUE(v.ValidateInput());
  }
  // Typed into this year's cell.
  ListeFormModel& v = Vindue(BankMlmTabel());
  // The loop's last round left this year at 0 and last year at -500, so the refusal below can come
  // only from the 300 typed here. The figure is stored first and refused at validation.
  Skriv(1, 5, "300");
  EXPECT_EQ(Konto(1).NettoRente[1], 300);
  ui_.shown.clear();
  EXPECT_FALSE(v.ValidateInput());
  EXPECT_EQ(Vist(), std::vector<std::string>{"For Studielån_skal renteudgiften angives negativt"});
}

TEST_F(BankForm, AStudentLoansPositiveNetInterestIsToldAsSoonAsItIsTypedAndTheCursorGoesBackToIt) {
  Aabn();
  Konti({"SU-lån"});
  Konto(1).FType = 2;
  ListeFormModel& v = Vindue(BankMlmTabel());
  // The window's queued calls run once the grid has moved on, as the event loop runs them.
  std::vector<std::function<void()>> senere;
  // Holds the queued calls back instead of running them, so the test decides when the cursor has
  // finished moving.
  v.Udsaet = [&senere](std::function<void()> kald) { senere.push_back(std::move(kald)); };
  const auto efterTast = [&] {
    // The list is emptied before its calls run. A call that queues another then adds to the fresh
    // list, not to the one being looped over, and the new call waits for the next round.
    for (auto& kald : std::exchange(senere, {})) kald();
  };
  const std::string besked = "For Studielån_skal renteudgiften angives negativt";
  struct Tilfaelde {
    int kolonne;
    const char* tekst;
    std::vector<std::string> vist;
  };
  // The cases build on one another, with one message for each positive net interest still on the
  // line. After 300 there is one, after 200 in column 7 there are two, after -300 only the 200 is
  // left, and after -200 none. Column 3 is not an interest column, so its 5000 gives no message.
  for (const Tilfaelde& c : {Tilfaelde{5, "300", {besked}}, Tilfaelde{7, "200", {besked, besked}},
                             Tilfaelde{5, "-300", {besked}}, Tilfaelde{7, "-200", {}}, Tilfaelde{3, "5000", {}}}) {
    SCOPED_TRACE(std::to_string(c.kolonne) + " " + c.tekst);
    ui_.shown.clear();
    // Typed, then left for the cell beside it.
    ASSERT_TRUE(v.Input().SetCurrent(1, c.kolonne));
    ASSERT_TRUE(v.Input().BeginEdit(c.tekst));
    // Leaving the cell ends the edit and stores the text. The check is still waiting, so the
    // cursor does reach column 0 first.
    ASSERT_TRUE(v.Input().SetCurrent(1, 0));
    efterTast();
    EXPECT_EQ(Vist(), c.vist);
    // The cursor returns to the cell just typed in, not to the faulty one: after -300 in column 5
    // it goes back to 5 although the 200 stands in column 7.
    EXPECT_EQ(v.Input().CurrentCol(), c.vist.empty() ? 0 : c.kolonne);
  }
  // A bank account's positive interest is no fault.
  Konto(1).FType = 1;
  ui_.shown.clear();
  Skriv(1, 5, "300");
  efterTast();
  EXPECT_TRUE(ui_.shown.empty());
}

TEST_F(BankForm, ALineHoldingOnlyATypeIsEmpty) {
  Aabn();
  ListeFormModel& v = Vindue(BankMlmTabel());
  Skriv(1, 0, "Lønkonto");
  v.IndsaetLinie(true);
  Skriv(2, 2, "9");
  // Not tested: it is dropped first.
  EXPECT_TRUE(v.ValidateInput());
  EXPECT_TRUE(ui_.shown.empty());
  // Of the three entries, the placeholder and "Lønkonto" are left.
  EXPECT_EQ(Konti().Count(), 2);
  v.IndsaetLinie(true);
  Skriv(2, 2, "3");
  // Closing drops the line holding only a type as well, without a call to ValidateInput first.
  v.Luk(false);
  ASSERT_EQ(Konti().Count(), 2);
  EXPECT_EQ(Konto(1).Tekst, "Lønkonto");
}

TEST_F(BankForm, ASpecifiedAccountsNetInterestIsLockedAndItsSumsTakeIncomeAndExpense) {
  Aabn();
  struct Tilfaelde {
    bool specificeret;
    double indtaegt, udgift;
  };
  // Both rounds store the same figures and differ only in the flag. Unspecified, the net interest
  // of 700 counts as income of 700 and no expense; specified, the 1000 and 300 behind it are used.
  for (const Tilfaelde& t : {Tilfaelde{false, 700, 0}, Tilfaelde{true, 1000, 300}}) {
    Konti({"Lønkonto"});
    TBankMlmObj& b = Konto(1);
    // Index 1 is the balance at the end of the year and index 2 at its start, so the sums show
    // 2000, then the change of 5000 - 2000 = 3000, then 5000.
    b.Formue[1] = 5000;
    b.Formue[2] = 2000;
    b.NettoRente[1] = 700;
    b.BankRntObj->Indtaegt[1] = 1000;
    b.BankRntObj->Udgift[1] = 300;
    b.RenteSpecBool = t.specificeret;
    ListeFormModel& v = Vindue(BankMlmTabel());
    // Columns 5 and 7 hold the net interest of this year and last year. The silver colour must
    // follow the lock, so both are tested together.
    for (int c : {5, 7}) {
      EXPECT_EQ(v.Input().Editable(1, c), !t.specificeret) << c;
      EXPECT_EQ(v.Input().Color(1, c) == ui::clSilver, t.specificeret) << c;
    }
    // "I alt" and the account: primo, change, ultimo, income and expense for the return.
    for (int r : {1, 2}) {
      EXPECT_EQ(v.Sum().Text(r, 0), r == 1 ? "I alt" : "Lønkonto");
      std::vector<double> tal;
      for (int c = 1; c <= 5; ++c) tal.push_back(v.Sum().Amount(r, c));
      EXPECT_EQ(tal, (std::vector<double>{2000, 3000, 5000, t.indtaegt, t.udgift})) << r;
    }
  }
}

TEST_F(BankForm, ThePartYearColumnNeverShows) {
  Aabn();
  ListeFormModel& v = Vindue(BankMlmTabel());
  // The hidden column keeps its number, which is why last year's net interest is column 7 and not
  // 6 in these tests.
  EXPECT_TRUE(v.Input().ColumnHidden(6));
  EXPECT_EQ(v.Input().Text(0, 5), "Dette år\nnettorente");
  EXPECT_EQ(v.Sum().Text(0, 4), "Selvangivelse renteindtægt");
}

// ---- the interest window

TEST_F(BankForm, IncomeAndExpenseGiveTheNetInterestAndTheAccountStaysSpecifiedAfterOk) {
  Aabn();
  Konti({"Lønkonto"});
  {
    ListeFormModel& v = Vindue(BankRntTabel(), 0);
    EXPECT_EQ(v.Titel(), "Bankmellemværender renter");
    Skriv(1, 2, "1000");
    Skriv(1, 3, "300");
    // The net interest, 1000 - 300 = 700, is written to the account while the window is still
    // open, not first at Ok.
    EXPECT_EQ(Konto(1).NettoRente[1], 700);
    EXPECT_EQ(v.Sum().Text(1, 0), "I alt");
    EXPECT_EQ(v.Sum().Amount(1, 1), 700);
    EXPECT_EQ(v.Sum().Amount(2, 1), 700);
    EXPECT_EQ(v.Sum().Color(1, 1), ui::clGray);
    v.Luk(true);
  }
  EXPECT_EQ(Konto(1).RenteSpecBool, 1);
  const auto gemt = Gemt();
  EXPECT_EQ(gemt->GetRKunde().BankMlmListe->ItemAs<TBankMlmObj>(1).NettoRente[1], 700);
  // The bank window locks the net interest it gave.
  ListeFormModel& bank = Vindue(BankMlmTabel());
  EXPECT_FALSE(bank.Input().Editable(1, 5));
  EXPECT_TRUE(ui_.shown.empty());
}

// From column 1 on: the account number there is locked, so the first figure.
TEST_F(BankForm, EnterInTheInterestWindowsLastColumnGoesOnAtTheFirstFigureOfTheNextAccount) {
  Aabn();
  Konti({"Lønkonto", "Opsparing"});
  ListeFormModel& v = Vindue(BankRntTabel(), 0);
  ASSERT_EQ(v.Input().CurrentCol(), 2);
  ASSERT_FALSE(v.Input().Editable(2, 1));
  // Taken from the column count, so the test still starts in the last column if the table grows.
  // The check below makes sure that this column is one the user can reach.
  const int sidste = v.Input().ColCount() - 1;
  ASSERT_FALSE(v.Input().ColumnHidden(sidste));
  ASSERT_TRUE(v.Input().SetCurrent(1, sidste));
  EXPECT_TRUE(v.Tast(ui::GridKey::Enter, ui::NoMods));
  EXPECT_EQ(std::pair(v.Input().CurrentRow(), v.Input().CurrentCol()), std::pair(2, 2));
  // On the last account the line stays.
  ASSERT_TRUE(v.Input().SetCurrent(2, sidste));
  EXPECT_TRUE(v.Tast(ui::GridKey::Enter, ui::NoMods));
  EXPECT_EQ(std::pair(v.Input().CurrentRow(), v.Input().CurrentCol()), std::pair(2, 2));
  v.Luk(true);
}

TEST_F(BankForm, AStudentLoanEarnsNoInterestAndATransferredAccountsLastYearIsLocked) {
  Aabn();
  Konti({"SU-lån", "Opsparing"});
  Konto(1).FType = 2;
  Konto(2).Transfered = 1;
  ListeFormModel& v = Vindue(BankRntTabel(), 0);
  // One row for each account, holding columns 2 to 5: this year's income and expense, then last
  // year's. The student loan is locked in both income columns, the transferred account in both of
  // last year's.
  const std::vector<std::vector<bool>> aabne = {{false, true, false, true}, {true, true, false, false}};
  for (int r : {1, 2})
    for (int c = 2; c <= 5; ++c) EXPECT_EQ(v.Input().Editable(r, c), aabne[r - 1][c - 2]) << r << "," << c;
  for (int c : {0, 1}) EXPECT_FALSE(v.Input().Editable(1, c));
  // Writes past the lock, as an account could hold income from before it became a student loan.
  // The cycle clears the 400 and leaves 0 - 100 = -100, not 300.
  Konto(1).BankRntObj->Indtaegt[1] = 400;
  Konto(1).BankRntObj->Udgift[1] = 100;
  v.EfterAendring();
  EXPECT_EQ(Konto(1).BankRntObj->Indtaegt[1], 0);
  EXPECT_EQ(Konto(1).NettoRente[1], -100);
}

TEST_F(BankForm, ATransferredAccountKeepsThisYearsNetInterestWhenItsLastYearIsTakenOver) {
  Aabn();
  struct Tilfaelde {
    double sidsteAar, detteAar;
    bool specificeret;           // after closing
    std::vector<double> renter;  // this year's income and expense, last year's income and expense
  };
  // A positive net interest is taken over as income and a negative one as an expense without its
  // sign, so -800 becomes an expense of 800. The third case turns on last year's figure being 0.
  const Tilfaelde tilfaelde[] = {
      {800, 500, true, {500, 0, 800, 0}},
      {-800, -500, true, {0, 500, 0, 800}},
      // Nothing to take over: the account stays unspecified with its net interest.
      {0, 500, false, {0, 0, 0, 0}},
  };
  for (const Tilfaelde& t : tilfaelde) {
    Konti({"Lønkonto"});
    TBankMlmObj& b = Konto(1);
    b.Transfered = 1;
    b.NettoRente[1] = t.detteAar;
    b.NettoRente[2] = t.sidsteAar;
    ListeFormModel& v = Vindue(BankRntTabel(), 0);
    // While the window is open the account is marked specified in all three cases; closing decides
    // whether the mark stays.
    EXPECT_EQ(b.RenteSpecBool, 1);
    // With nothing taken over, the open window shows 0 although the account came with 500. Closing
    // puts the 500 back and removes the mark.
    EXPECT_EQ(v.Sum().Amount(2, 1), t.specificeret ? t.detteAar : 0) << t.sidsteAar;
    v.Luk(true);
    EXPECT_EQ(b.RenteSpecBool != 0, t.specificeret) << t.sidsteAar;
    EXPECT_EQ(b.NettoRente[1], t.detteAar) << t.sidsteAar;
    EXPECT_EQ(b.NettoRente[2], t.sidsteAar) << t.sidsteAar;
    const TBankRntObj& r = *b.BankRntObj;
    EXPECT_EQ((std::vector<double>{r.Indtaegt[1], r.Udgift[1], r.Indtaegt[2], r.Udgift[2]}), t.renter) << t.sidsteAar;
  }
}

TEST_F(BankForm, AResetLineGetsBackItsOpeningNetInterestByAccountAfterASort) {
  Aabn();
  Konti({"B", "A"});
  Konto(1).NettoRente[1] = 40;
  Konto(2).NettoRente[1] = 250;
  // The numbers sort opposite to the present order: "A" has 1111 and stands second, so the sort
  // moves both accounts.
  Konto(2).KontoNr = "1111";
  Konto(1).KontoNr = "2222";
  ListeFormModel& v = Vindue(BankRntTabel(), 0);
  // Row 2 is still "A" here. Its net interest becomes 1000 - 300 = 700 in place of the 250 it
  // opened with.
  Skriv(2, 2, "1000");
  Skriv(2, 3, "300");
  // By "Konto-nr.": A first, in the bank window too.
  ui_.queueAnswer(Answer::Ok);
  ASSERT_TRUE(v.Sorter(1));
  EXPECT_EQ(Konto(1).Tekst, "A");
  EXPECT_EQ(Konto(1).NettoRente[1], 700);
  // Reset: no longer specified, the opening's 250 after closing; the other account keeps its 40.
  ui_.queueAnswer(Answer::Yes);
  v.Input().SetCurrent(1, 2);
  v.NulstilLinie();
  EXPECT_EQ(Vist().back(), "Ønskes linien (A) nulstillet?");
  // Until the window closes the reset line stands at 0. The opening figure is put back in Luk and
  // must be found by account: by row number "A" would get the 40 that belongs to "B".
  EXPECT_EQ(Konto(1).NettoRente[1], 0);
  v.Luk(true);
  EXPECT_EQ(Konto(1).Tekst, "A");
  EXPECT_EQ(Konto(1).NettoRente[1], 250);
  EXPECT_EQ(Konto(1).RenteSpecBool, 0);
  EXPECT_EQ(Konto(2).NettoRente[1], 40);
  EXPECT_EQ(Konto(2).RenteSpecBool, 0);
}

TEST_F(BankForm, CancelAndNoRestoreTheAccountsTheirOrderAndTheirPartYearSettings) {
  Aabn();
  Konti({"B", "A"});
  Konto(1).NettoRente[1] = 40;
  Konto(2).GetDelAar(1).InputPrincip = 2;
  // The addresses are kept to show that No puts the same objects back in their old places, not
  // copies with equal contents.
  const TBasisObj* b = &Konto(1);
  const TBasisObj* a = &Konto(2);
  ListeFormModel& v = Vindue(BankRntTabel(), 0);
  Skriv(1, 2, "1000");
  ui_.queueAnswer(Answer::Ok);
  ASSERT_TRUE(v.Sorter(0));
  ui_.queueAnswer(Answer::Yes);
  v.NulstilAlt();
  // Each answer is queued just before the call that asks for it: Ok to the sort, Yes to the reset
  // of all lines, and No to keeping the changes.
  ui_.queueAnswer(Answer::No);
  v.Luk(false);
  EXPECT_EQ(Vist().back(), "Data er ændret. Ønskes ændringerne gemt?");
  ASSERT_EQ(Konti().Count(), 3);
  EXPECT_EQ(&Konto(1), b);
  EXPECT_EQ(&Konto(2), a);
  EXPECT_EQ(Konto(1).NettoRente[1], 40);
  EXPECT_EQ(Konto(1).RenteSpecBool, 0);
  EXPECT_TRUE(Konto(1).BankRntObj->IsEmpty());
  EXPECT_EQ(Konto(2).GetDelAar(1).InputPrincip, 2);
}

TEST_F(BankForm, OpeningAndCancellingWithoutTypingAsksOnlyWhenTheTakeOverChangedSomething) {
  Aabn();
  Konti({"Lønkonto"});
  Konto(1).NettoRente[1] = 500;
  // No answer is queued, since no question may come: the account has nothing to take over and
  // nothing was typed.
  Vindue(BankRntTabel(), 0).Luk(false);
  EXPECT_TRUE(ui_.shown.empty());
  EXPECT_EQ(Konto(1).NettoRente[1], 500);
  EXPECT_EQ(Konto(1).RenteSpecBool, 0);
  Konto(1).Transfered = 1;
  // Now opening alone moves 500 and 800 into the breakdown. That counts as a change, so closing
  // asks, and Yes keeps the account specified with its net interest still 500.
  Konto(1).NettoRente[2] = 800;
  ui_.queueAnswer(Answer::Yes);
  Vindue(BankRntTabel(), 0).Luk(false);
  EXPECT_EQ(Vist(), std::vector<std::string>{"Data er ændret. Ønskes ændringerne gemt?"});
  EXPECT_EQ(Konto(1).RenteSpecBool, 1);
  EXPECT_EQ(Konto(1).NettoRente[1], 500);
}

}  // namespace
}  // namespace quarel::accounting::forms
