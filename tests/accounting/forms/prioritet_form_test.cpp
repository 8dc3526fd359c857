// The mortgage debt window and its four windows over one part of every loan, on a real customer file: the
// locks, the type check, the mortgage-credit button, the sums and the market-value figures.

#include <gtest/gtest.h>

#include "accounting/forms/balance_prioritet.h"
#include "accounting/forms/liste_form_fixture.h"
#include "accounting/loan_items.h"

namespace quarel::accounting::forms {
namespace {

// Runs the windows on the customer that hoved_ holds. The loan list keeps a placeholder at index
// 0, so the loan at index r is also row r of the input grid, and the tests use one number for
// both. In the yearly arrays index 1 is this year and index 2 last year.
class Prioritet : public ListeForm {
 protected:
  base::TObjList& Laan() {
    // The list is made on first use, so a test can add loans before a window has been opened.
    auto& l = hoved_->Kunde().PrioritetsListe;
    if (!l) l = std::make_unique<base::TObjList>();
    return *l;
  }
  TPrioritetObj& Loan(int r) { return Laan().ItemAs<TPrioritetObj>(r); }
  // A loan added to the list (the placeholder first when the list is empty).
  TPrioritetObj& NytLaan(const std::string& tekst, std::uint8_t type = 1) {
    // Without the placeholder the first loan would get index 0 and no longer match input row 1.
    if (Laan().Count() == 0) Laan().Add(std::make_unique<TPrioritetObj>());
    auto p = std::make_unique<TPrioritetObj>();
    p->Tekst = tekst;
    p->Andel1 = 100;
    p->FType = type;
    // The principles' defaults are settings: fixed here.
    p->KursObj->Princip = p->KursObj->VurdPrin = 1;
    // The reference is taken before the move. The list then owns the loan, which stays at its
    // address until the list drops it.
    auto& ref = *p;
    Laan().Add(std::move(p));
    return ref;
  }
  // Collects the locked columns of row r in rising order, so it can be compared with a plain list.
  // An empty result means columns 1 to 12 are all open; column 0 is not asked.
  std::vector<int> LaasteKolonner(int r) {
    std::vector<int> l;
    for (int c = 1; c <= 12; ++c)
      if (model_->Laast(r, c)) l.push_back(c);
    return l;
  }
};

// Column 3 is the debt at the end of the year and column 4 the debt at its start. A loan raised
// this year had no debt at the start, so 4 locks; one redeemed this year has none left at the end,
// so 3 locks. A market value supplies both figures and locks both.
TEST_F(Prioritet, LocksOfTheLoansParts) {
  struct Tilfaelde {
    const char* navn;
    std::function<void(TPrioritetObj&)> saet;
    bool aabentAar;
    std::vector<int> laaste;
  };
  const std::vector<Tilfaelde> tilfaelde = {
      {"market value", [](TPrioritetObj& p) { p.KursSpecBool = 1; }, false, {3, 4}},
      {"raised this year",
       [](TPrioritetObj& p) {
         p.OptagSpecBool = 1;
         p.OptagObj->NomBelob[1] = 100'000;
       },
       false,
       {4}},
      {"redeemed this year",
       [](TPrioritetObj& p) {
         p.IndfriSpecBool = 1;
         p.IndfriObj->RestGaeld[1] = 50'000;
       },
       false,
       {3}},
      {"transferred", [](TPrioritetObj& p) { p.Transfered = 1; }, false, {4, 6}},
      {"transferred, year unlocked", [](TPrioritetObj& p) { p.Transfered = 1; }, true, {}},
  };
  Aabn(1);
  for (const Tilfaelde& t : tilfaelde) {
    // Each case starts from an empty list, so its loan is row 1 and carries no flags from the case
    // before.
    Laan().Clear();
    t.saet(NytLaan("Lån"));
    // Written in every round, also with 0, because the customer is shared by the cases and would
    // otherwise keep the value.
    hoved_->Kunde().UnlockExYear = t.aabentAar ? 1 : 0;
    Vindue(PrioritetTabel());
    EXPECT_EQ(LaasteKolonner(1), t.laaste) << t.navn;
    // The window is closed before the next round clears the list it works on.
    model_->Luk(false);
  }
}

TEST_F(Prioritet, RaisingOfThisYearOnALoanRaisedLastYearIsClearedBeforeTheSave) {
  Aabn(1);
  TPrioritetObj& p = NytLaan("Lån");
  p.Formue[1] = 90'000;
  p.Formue[2] = 95'000;
  // Amounts raised in both years contradict each other. Last year's wins: opening the window is
  // enough to set this year's amount to 0, with nothing typed.
  p.OptagObj->NomBelob[2] = 100'000;
  p.OptagObj->NomBelob[1] = 100'000;
  Vindue(PrioritetTabel());
  EXPECT_EQ(p.OptagObj->NomBelob[1], 0);
  // Not raised this year: the start of the year stays open and keeps its debt.
  EXPECT_EQ(LaasteKolonner(1), std::vector<int>{});
  EXPECT_EQ(p.Formue[2], 95'000);
  // The saved customer must hold the cleared amount too, not just the one in memory.
  const auto blok = Gemt();
  EXPECT_EQ(blok->GetRKunde().PrioritetsListe->ItemAs<TPrioritetObj>(1).OptagObj->NomBelob[1], 0);
}

TEST_F(Prioritet, TheMortgageCreditButtonWaitsForALineOfType1) {
  Aabn(1);
  NytLaan("Pantebrev", 2);
  NytLaan("Depot", 3);
  ListeFormModel& v = Vindue(PrioritetTabel());
  EXPECT_EQ(v.Titel(), "Prioritetsgæld");
  EXPECT_FALSE(v.KnapAktiv("KreditBtn"));
  for (const char* navn : {"KursBtn", "IndfriBtn", "OptagBtn"}) EXPECT_TRUE(v.KnapAktiv(navn)) << navn;
  // Column 2 is the loan type. Row 2 goes from 3 to 1 while row 1 stays at 2, so a single line of
  // type 1 is enough, and the button follows without the window being reopened.
  Skriv(2, 2, "1");
  EXPECT_EQ(Loan(2).FType, 1);
  EXPECT_TRUE(v.KnapAktiv("KreditBtn"));
  EXPECT_EQ(v.Hint(2), "Vælg fra listen");
  EXPECT_EQ(v.Hint(3), "<Pil ned> giver ny linie");
}

TEST_F(Prioritet, AFilledLineOfAnUnknownTypeKeepsTheWindow) {
  Aabn(1);
  ListeFormModel& v = Vindue(PrioritetTabel());
  // The chooser the typed type opens is cancelled.
  v.AabnVaelger = [](Vaelger, int) { return false; };
  Skriv(1, 0, "Realkredit Danmark");
  Skriv(1, 2, "4");
  // The amount fills the line and leaves the cursor in column 3. The check further down therefore
  // shows that ValidateInput itself moved the cursor back to the type in column 2.
  Skriv(1, 3, "500000");
  EXPECT_FALSE(v.ValidateInput());
  EXPECT_EQ(Vist(), std::vector<std::string>{"Ugyldig type"});
  EXPECT_EQ(std::pair(v.Input().CurrentRow(), v.Input().CurrentCol()), std::pair(1, 2));
  Skriv(1, 2, "2");
  EXPECT_TRUE(v.ValidateInput());
}

// Debt is typed as a positive figure and summed as negative wealth: from 80,000 at the start to
// 100,000 at the end gives -80,000, -20,000 and -100,000. The interest of -500 keeps its sign.
TEST_F(Prioritet, SumsOfDebtAndInterest) {
  Aabn(1);
  ListeFormModel& v = Vindue(PrioritetTabel());
  Skriv(1, 0, "Nykredit");
  Skriv(1, 3, "100000");
  Skriv(1, 4, "80000");
  Skriv(1, 5, "-500");
  // Primo, change, ultimo as wealth (negative), interest as the return shows it.
  for (int r : {1, 2}) {
    std::vector<double> vist;
    // Row 1 of the sums is the total and row 2 the first loan. With one loan the two must be
    // equal.
    for (int c = 1; c <= 4; ++c) vist.push_back(v.Sum().Amount(r, c));
    EXPECT_EQ(vist, (std::vector<double>{-80'000, -20'000, -100'000, -500})) << r;
  }
  EXPECT_EQ(v.Sum().Text(1, 0), "I alt");
  EXPECT_EQ(v.Sum().Text(2, 0), "Nykredit");
  EXPECT_EQ(v.Sum().Color(1, 1), ui::clGray);
  v.Luk(false);
  hoved_->GemPRKunde();
  const auto blok = Gemt();
  const auto& gemt = blok->GetRKunde().PrioritetsListe->ItemAs<TPrioritetObj>(1);
  EXPECT_EQ(std::tuple(gemt.Tekst, gemt.Formue[1], gemt.Formue[2], gemt.Rente[1]),
            std::tuple(std::string("Nykredit"), 100'000.0, 80'000.0, -500.0));
}

// ---- the windows over one part of every loan

TEST_F(Prioritet, MarketValueByItsPrinciplesAndTheLoansDebt) {
  Aabn(1);
  NytLaan("Nykredit");
  NytLaan("BRF");
  ListeFormModel& v = Vindue(PrioritetDelTabel(PrioritetDel::Kurs), 0);
  EXPECT_EQ(v.Titel(), "Prioritetsgæld kursværdi");
  // Opening the window has already marked the loan as having a market value, before anything is
  // typed.
  EXPECT_EQ(Loan(1).KursSpecBool, 1);
  // Principle 1: the value from the quotation; the computed value is locked, the quotation open.
  Skriv(1, 3, "1000000");
  Skriv(1, 4, "98,5");
  // 1,000,000 at 98.5 per 100 gives 985,000.
  EXPECT_EQ(Loan(1).KursObj->KursValue[1], 985'000);
  EXPECT_FALSE(v.Laast(1, 4));
  EXPECT_TRUE(v.Laast(1, 5));
  EXPECT_EQ(v.Input().Text(1, 4), "98,5000");
  // Valued at the market value, the loan's debt is that value.
  Skriv(1, 2, "2");
  // Column 2 is the valuation principle. With 2 there, the debt at the end of the year is taken
  // from the market value.
  EXPECT_EQ(Loan(1).Formue[1], 985'000);
  // The total takes row 1 of the sums, so loan 1 stands in row 2.
  EXPECT_EQ(v.Sum().Amount(2, 1), 985'000);
  // Principle 2 with no residual debt: quotation 100, and the quotation is the locked one.
  Skriv(2, 1, "2");
  Skriv(2, 5, "5000");
  // A quotation is market value over residual debt; with a residual debt of 0 there is nothing to
  // divide 5,000 by.
  EXPECT_EQ(Loan(2).KursObj->Kurs[1], 100);
  EXPECT_TRUE(v.Laast(2, 4));
  EXPECT_FALSE(v.Laast(2, 5));
  v.Luk(true);
  EXPECT_TRUE(Vist().empty());

  ListeFormModel& liste = Vindue(PrioritetTabel());
  // The list window picks up what the part window left in the loan: the debt of 985,000, shown as
  // negative wealth.
  EXPECT_EQ(liste.Sum().Amount(2, 3), -985'000);
  EXPECT_TRUE(liste.Laast(1, 3));
  EXPECT_TRUE(liste.Laast(1, 4));
  const auto blok = Gemt();
  EXPECT_EQ(blok->GetRKunde().PrioritetsListe->ItemAs<TPrioritetObj>(1).KursObj->KursValue[1], 985'000);
}

TEST_F(Prioritet, QuotationsTakeFourDecimalsWithinTheirRangeAndGiveTheMarketValue) {
  Aabn(1);
  NytLaan("Lån");
  ListeFormModel& v = Vindue(PrioritetDelTabel(PrioritetDel::Kurs), 0);
  Skriv(1, 3, "1000000");
  // Columns 6 and 7 are last year's residual debt and quotation: 200,000 at 97.25 gives 194,500.
  Skriv(1, 6, "200000");
  Skriv(1, 7, "97,25");
  EXPECT_EQ(Loan(1).KursObj->Kurs[2], 97.25);
  EXPECT_EQ(Loan(1).KursObj->KursValue[2], 194'500);
  EXPECT_TRUE(v.Input().RightAligned(1, 7));
  struct Tilfaelde {
    const char* tastet;
    double gemt;  // 98.5 where the text is refused
    const char* vist;
  };
  // The dot groups thousands and the comma starts the decimals, so "100.000" is one hundred
  // thousand, just above the limit, and not 100. A fifth decimal is rounded: 97,12346 becomes
  // 97.1235.
  for (const Tilfaelde& t :
       {Tilfaelde{"1.234,5678", 1234.5678, "1.234,5678"}, Tilfaelde{"99.999,9999", 99'999.9999, "99.999,9999"},
        Tilfaelde{"97,12346", 97.1235, "97,1235"}, Tilfaelde{"100.000", 98.5, "98,5000"},
        Tilfaelde{"9x", 98.5, "98,5000"}}) {
    // Puts a known value in the cell first, so a refused text can be seen to leave 98.5 behind.
    Skriv(1, 4, "98,5");
    Skriv(1, 4, t.tastet);
    EXPECT_DOUBLE_EQ(Loan(1).KursObj->Kurs[1], t.gemt) << t.tastet;
    EXPECT_EQ(v.Input().Text(1, 4), t.vist) << t.tastet;
    // A refused text stays in the editor to be mended.
    const bool afvist = t.gemt == 98.5;
    EXPECT_EQ(v.Input().IsEditing(), afvist) << t.tastet;
    if (afvist) {
      EXPECT_EQ(v.Input().EditText(), t.tastet);
      // The refused text keeps the editor open; it is cancelled so the next round starts from a
      // closed one.
      v.Input().CancelEdit();
    }
  }
  // The two refused are told what the cell takes.
  EXPECT_EQ(holdt_.holdt, std::vector<std::string>(
                              2, "Feltet skal indeholde et tal fra 0 til 99.999,9999, med decimalkomma."));
  EXPECT_TRUE(Vist().empty());
}

TEST_F(Prioritet, AQuotationTakesADropOnAnOpenCellWithinItsRange) {
  Aabn(1);
  NytLaan("Lån");
  ListeFormModel& v = Vindue(PrioritetDelTabel(PrioritetDel::Kurs), 0);
  Skriv(1, 3, "1000000");
  v.Drop(1, 4, "98,5");
  EXPECT_EQ(Loan(1).KursObj->Kurs[1], 98.5);
  EXPECT_EQ(Loan(1).KursObj->KursValue[1], 985'000);
  // A drop also moves the cursor to its cell.
  EXPECT_EQ(std::pair(v.Input().CurrentRow(), v.Input().CurrentCol()), std::pair(1, 4));
  v.Drop(1, 7, "1.234,5");
  EXPECT_EQ(Loan(1).KursObj->Kurs[2], 1234.5);
  // Out of range or no number: nothing stored, nothing said.
  v.Drop(1, 4, "100.000");
  v.Drop(1, 4, "abc");
  EXPECT_EQ(Loan(1).KursObj->Kurs[1], 98.5);
  EXPECT_TRUE(ui_.shown.empty());
  // Valued by the market value the quotation is computed and takes no drop; the value does.
  Skriv(1, 1, "2");
  v.Drop(1, 4, "90");
  // Column 1 is the input principle. With 2 there the quotation cell is locked, and the drop of 90
  // is ignored.
  EXPECT_EQ(Loan(1).KursObj->Kurs[1], 98.5);
  v.Drop(1, 5, "950.000");
  EXPECT_EQ(Loan(1).KursObj->KursValue[1], 950'000);
  // Now the calculation runs the other way: 950,000 of 1,000,000 gives 95.
  EXPECT_EQ(Loan(1).KursObj->Kurs[1], 95);
  EXPECT_TRUE(ui_.shown.empty());
  // A principle's cell is no drop target.
  v.Drop(1, 2, "2");
  EXPECT_EQ(Loan(1).KursObj->VurdPrin, 1);
  EXPECT_EQ(Vist(), std::vector<std::string>{"Beløb kan kun overføres til felter indeholdende beløb"});
}

TEST_F(Prioritet, AnEmptyMarketValueGetsQuotations100AndTheLoanItsOwnDebtBackAfterASort) {
  Aabn(1);
  for (auto [tekst, debt] : {std::pair("A", 300'000.0), std::pair("B", 200'000.0)}) {
    TPrioritetObj& p = NytLaan(tekst);
    p.Formue[1] = debt;
    p.Formue[2] = debt + 10'000;
    // With neither quotation nor residual debt the market value is empty, though the window still
    // opens on the loan.
    p.KursObj->Kurs[1] = p.KursObj->Kurs[2] = 0;
  }
  ListeFormModel& v = Vindue(PrioritetDelTabel(PrioritetDel::Kurs), 0);
  // While open, the empty part values the debt at its residual debt, 0.
  EXPECT_EQ(Loan(1).Formue[1], 0);
  ui_.queueAnswer(Answer::Ok);
  ASSERT_TRUE(v.Sorter(0));
  // Sorting the same column again turns the order round, which puts B first.
  ASSERT_TRUE(v.Sorter(0));
  ASSERT_EQ(Loan(1).Tekst, "B");
  v.Luk(true);
  std::vector<std::tuple<std::string, double, double, double, int>> efter;
  for (int r : {1, 2})
    efter.emplace_back(Loan(r).Tekst, Loan(r).Formue[1], Loan(r).Formue[2], Loan(r).KursObj->Kurs[1],
                       Loan(r).KursSpecBool);
  // Closing clears the mark and gives each loan back the debt it had before. The debt follows the
  // loan and not the row: B has its 200,000 although it now stands where A stood.
  EXPECT_EQ(efter, (std::vector<std::tuple<std::string, double, double, double, int>>{
                       {"B", 200'000, 210'000, 100, 0}, {"A", 300'000, 310'000, 100, 0}}));
}

TEST_F(Prioritet, AnnullerAndNoAfterASortBringBackTheOrderInTheSameObjects) {
  Aabn(1);
  NytLaan("A").OptagObj->NomBelob[1] = 100;
  NytLaan("B").OptagObj->NomBelob[1] = 200;
  // Kept to compare addresses later: the old order must return with the same objects, not with
  // copies.
  const base::TObjBase* a = Laan().GetItem(1);
  ListeFormModel& v = Vindue(PrioritetDelTabel(PrioritetDel::Optag), 0);
  ui_.queueAnswer(Answer::Ok);
  ASSERT_TRUE(v.Sorter(1));
  ASSERT_TRUE(v.Sorter(1));
  ASSERT_EQ(Loan(1).Tekst, "B");
  // After the sort row 1 is B, so the 250 replaces B's 200.
  Skriv(1, 1, "250");
  ui_.queueAnswer(Answer::No);
  v.Luk(false);
  EXPECT_EQ(Laan().GetItem(1), a);
  EXPECT_EQ(std::pair(Loan(1).Tekst, Loan(2).Tekst), std::pair(std::string("A"), std::string("B")));
  // No takes back the typed amount as well as the order.
  EXPECT_EQ(Loan(2).OptagObj->NomBelob[1], 200);
  EXPECT_EQ(Vist().back(), "Data er ændret. Ønskes ændringerne gemt?");
}

TEST_F(Prioritet, RaisingShowsItsLossInWholeKroner) {
  Aabn(1);
  TPrioritetObj& p = NytLaan("Nyt lån");
  p.OptagObj->NomBelob[1] = 1'000'000;
  p.OptagObj->Provenu[1] = 979'999.6;
  NytLaan("Gammelt lån").OptagObj->NomBelob[2] = 50'000;
  ListeFormModel& v = Vindue(PrioritetDelTabel(PrioritetDel::Optag), 0);
  EXPECT_EQ(v.Titel(), "Prioritetsgæld låneoptagelse");
  // The loss is 1,000,000 - 979,999.6 = 20,000.4, shown as 20,000. Row 2 of the sums is loan 1,
  // while row 2 of the input grid below is loan 2.
  EXPECT_EQ(std::pair(v.Sum().Amount(2, 1), v.Sum().Amount(2, 2)), std::pair(0.0, 20'000.0));
  EXPECT_EQ(v.Sum().Amount(1, 2), 20'000);
  // Raised last year: this year's columns are locked.
  EXPECT_TRUE(v.Laast(2, 1));
  EXPECT_TRUE(v.Laast(2, 3));
  EXPECT_FALSE(v.Laast(1, 1));
  v.Luk(true);
  // After closing, only the loan raised this year is marked; last year's raising does not count.
  EXPECT_EQ(std::pair(Loan(1).OptagSpecBool, Loan(2).OptagSpecBool), (std::pair<std::uint8_t, std::uint8_t>(1, 0)));
}

TEST_F(Prioritet, MortgageCreditFiguresOnlyOnLoansOfType1) {
  Aabn(1);
  NytLaan("Realkredit", 1);
  NytLaan("Pantebrev", 2);
  ListeFormModel& v = Vindue(PrioritetDelTabel(PrioritetDel::Kredit), 0);
  for (int c = 1; c <= 8; ++c) EXPECT_TRUE(v.Laast(2, c)) << c;
  EXPECT_FALSE(v.Laast(1, 1));
  Skriv(1, 1, "1500");
  EXPECT_EQ(v.Sum().Amount(1, 1), 1500);
  v.Luk(true);
  // The loan of type 2 was in the window but could take no figures, and it ends unmarked.
  EXPECT_EQ(std::pair(Loan(1).KreditSpecBool, Loan(2).KreditSpecBool), (std::pair<std::uint8_t, std::uint8_t>(1, 0)));
}

TEST_F(Prioritet, AnInvalidPrincipleKeepsTheMarketValueWindow) {
  Aabn(1);
  NytLaan("Lån");
  ListeFormModel& v = Vindue(PrioritetDelTabel(PrioritetDel::Kurs), 0);
  v.AabnVaelger = [](Vaelger, int) { return false; };
  Skriv(1, 3, "1000");
  for (auto [kolonne, tekst] : {std::pair(1, "Ugyldigt inputprincip"), std::pair(2, "Ugyldigt vurderingsprincip")}) {
    // Each round compares the whole list of messages, so the one from the round before must go.
    ui_.shown.clear();
    Skriv(1, kolonne, "7");
    EXPECT_FALSE(v.ValidateInput());
    EXPECT_EQ(Vist(), std::vector<std::string>{tekst});
    EXPECT_EQ(v.Input().CurrentCol(), kolonne);
    // Mends the cell, so the next round has just one invalid principle and the last check can
    // pass.
    Skriv(1, kolonne, "1");
  }
  EXPECT_TRUE(v.ValidateInput());
}

}  // namespace
}  // namespace quarel::accounting::forms
