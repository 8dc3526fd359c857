// The item card on a real customer file: tabs and buttons, delete rules, focus, locks, the percentage cell,
// the choosers and checks, the sums, and the figures the three cards compute.

#include "accounting/forms/kort_form.h"

#include <gtest/gtest.h>

#include "accounting/forms/liste_form_fixture.h"

#include "accounting/forms/hjaelp_numre.h"
#include "accounting/forms/kort_former.h"
#include "accounting/pr_block.h"
#include "accounting/shell/pr_hoved.h"
#include "accounting/shell/pr_kunde.h"
#include "accounting/shell/pr_settings.h"
#include "accounting/year_figures.h"
#include "base/numbers.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"
#include "support/scoped_env.h"

namespace quarel::accounting::forms {
namespace {

using platform::Answer;
using Gitter = KortFormModel::Gitter;

// The base class owns the customer, the user interaction and model_, and this class adds the two
// recorders below. A test fills the customer first and then calls Kort(), because the card sets
// itself up from the list as it opens: an empty list gets a new item and a filled one does not.
class KortForm : public PRKundeTest<KortFormModel> {
 protected:
  // The model goes before the observer of its grid.
  ~KortForm() override { model_.reset(); }
  // Builds a new card on the open customer and lets go of any earlier one, so a reference from a
  // previous call is dead afterwards. The observer and the chooser are hooked up before the model
  // is handed out, so whatever a test types is recorded from its first edit.
  KortFormModel& Kort(const KortFormTabel& t) {
    model_ = std::make_unique<KortFormModel>(*hoved_, t);
    model_->Input().SetObserver(&holdt_);
    // Stands in for the chooser window: it notes how many codes the column offers and answers
    // false without touching the item. A test can then tell that a chooser was asked for, and
    // which list it had, from the length of vaelgere_ and its numbers.
    model_->AabnVaelger = [this](const ListeKolonne& k, TBasisObj&) {
      vaelgere_.push_back(k.kodeTekster.size());
      return false;
    };
    return *model_;
  }
  TRKundeObj& Kunde() { return hoved_->Kunde(); }
  // Looks the list up anew at each call and dereferences it, so the customer must have a list by
  // then. Tests that replace the list can go on using Henlag() and Reserve(), but not a reference
  // kept from before.
  base::TObjList& Henlag() { return *Kunde().HenlagtListe; }
  THenlaeggelseObj& Reserve(int i) { return Henlag().ItemAs<THenlaeggelseObj>(i); }
  // The reserves of the customer: these texts, before the card opens.
  void Reserver(std::initializer_list<const char*> tekster) {
    // The whole list is replaced rather than emptied, so the elements are exactly the texts given,
    // in that order. For a table with a placeholder the first text is therefore the placeholder's,
    // not that of tab 1.
    Kunde().HenlagtListe = std::make_unique<base::TObjList>();
    for (const char* t : tekster) {
      auto r = std::make_unique<THenlaeggelseObj>();
      r->Tekst = t;
      Henlag().Add(std::move(r));
    }
  }
  // Row comes before column, and row 0 is the heading, so the header's one data row is row 1. A
  // refused text is left in the open editor, which a test must cancel or mend before it types
  // elsewhere.
  static void Skriv(ui::GridModel& g, int r, int c, const std::string& tekst) { SkrivI(g, r, c, tekst); }

  std::vector<std::size_t> vaelgere_;  // the choosers asked for, by their number of codes
  // Being a member of this class it would be destroyed before the base's model_, whose grid still
  // points at it; the destructor's reset turns that order round.
  HoldteIndtastninger holdt_;
};

// No reserve is put in beforehand: the one counted below was added by the opening itself, and
// since nothing is typed in it, closing takes it out again without a question.
TEST_F(KortForm, AnEmptyAreaOpensOnTabOneWithTheHeaderFocusedAndClosesEmpty) {
  Aabn();
  KortFormModel& v = Kort(HenlagTabel());
  EXPECT_EQ(v.Faner(), (std::vector<std::string>{"1"}));
  EXPECT_EQ(v.Valgt(), 0);
  EXPECT_EQ(v.FokusEjer(), Gitter::Header);
  EXPECT_EQ(std::pair(v.Header().CurrentRow(), v.Header().CurrentCol()), std::pair(1, 0));
  EXPECT_FALSE(v.ForrigeAktiv());
  EXPECT_FALSE(v.NaesteAktiv());
  // Tab "1" is list element 0: no placeholder on this side.
  ASSERT_EQ(Henlag().Count(), 1);
  EXPECT_EQ(v.Header().Text(0, 2), "Input\nprincip Henl.");
  EXPECT_EQ(v.Input().Text(3, 0), "Udskudt skat %");
  v.Luk();
  EXPECT_EQ(Henlag().Count(), 0);
  EXPECT_TRUE(ui_.shown.empty());
}

// The starting focus depends on whether there was anything in the list: a new empty item needs its
// text first, while existing items are opened for their amounts. Previous and Next are off at the
// first and last tab.
TEST_F(KortForm, AnAreaWithItemsOpensOnTheAmounts) {
  Aabn();
  Reserver({"A", "B"});
  KortFormModel& v = Kort(HenlagTabel());
  EXPECT_EQ(v.FokusEjer(), Gitter::Input);
  EXPECT_EQ(v.Faner(), (std::vector<std::string>{"1", "2"}));
  EXPECT_FALSE(v.ForrigeAktiv());
  EXPECT_TRUE(v.NaesteAktiv());
  v.Naeste();
  EXPECT_EQ(v.Header().Text(1, 0), "B");
  EXPECT_TRUE(v.ForrigeAktiv());
  EXPECT_FALSE(v.NaesteAktiv());
  // New: selected, Next off, the cursor in the header's text.
  v.Opret();
  EXPECT_EQ(v.Faner().size(), 3u);
  EXPECT_EQ(v.Valgt(), 2);
  EXPECT_FALSE(v.NaesteAktiv());
  EXPECT_EQ(v.FokusEjer(), Gitter::Header);
  EXPECT_EQ(v.Header().CurrentCol(), 0);
  // Moving to an existing tab hands the focus back to the amounts, even though creating the new
  // one had put it in the header.
  v.Forrige();
  EXPECT_EQ(v.FokusEjer(), Gitter::Input);
}

TEST_F(KortForm, DeletingATabKeepsItsPlaceOrTakesTheNewLast) {
  struct Tilfaelde {
    int slettes;
    std::vector<std::string> tilbage;
    int valgt;
  };
  // Three tabs with indexes 0 to 2. Deleting index 1 leaves it selected, now holding C; deleting
  // index 2 leaves no such index, so the selection drops to 1, which is B; deleting index 0 stays
  // at 0, which is now B.
  for (const Tilfaelde& t : {Tilfaelde{1, {"A", "C"}, 1}, Tilfaelde{2, {"A", "B"}, 1}, Tilfaelde{0, {"B", "C"}, 0}}) {
    Aabn();
    Reserver({"A", "B", "C"});
    KortFormModel& v = Kort(HenlagTabel());
    v.VaelgFane(t.slettes);
    // The answer has to be waiting before Slet() runs, because the question is asked and answered
    // inside that call.
    ui_.queueAnswer(Answer::Yes);
    v.Slet();
    EXPECT_EQ(v.Faner(), (std::vector<std::string>{"1", "2"})) << t.slettes;
    EXPECT_EQ(v.Valgt(), t.valgt) << t.slettes;
    std::vector<std::string> tekster;
    for (int i = 0; i < Henlag().Count(); ++i) tekster.push_back(Reserve(i).Tekst);
    EXPECT_EQ(tekster, t.tilbage);
    EXPECT_EQ(v.Header().Text(1, 0), t.tilbage[static_cast<std::size_t>(t.valgt)]);
    // Saved at once.
    EXPECT_EQ(Gemt()->GetRKunde().HenlagtListe->Count(), 2);
    // The card was built on this round's main window and customer, so it is let go before Aabn()
    // opens the next round.
    model_.reset();
  }
  // The last round deletes tab 0, so the latest question names A.
  EXPECT_EQ(ui_.shown.back().text, "Ønskes henlæggelsen (A) slettet?");
}

// With one tab there is no neighbour to select. After Yes a new empty reserve takes the deleted
// one's place, so the card still has a tab, and the focus goes to the header as when an empty area
// is opened.
TEST_F(KortForm, DeletingTheOnlyTabLeavesAnEmptyOneAndNoKeepsIt) {
  Aabn();
  Reserver({"A"});
  KortFormModel& v = Kort(HenlagTabel());
  ui_.queueAnswer(Answer::No);
  v.Slet();
  EXPECT_EQ(Reserve(0).Tekst, "A");
  ui_.queueAnswer(Answer::Yes);
  v.Slet();
  EXPECT_EQ(v.Faner(), (std::vector<std::string>{"1"}));
  ASSERT_EQ(Henlag().Count(), 1);
  EXPECT_TRUE(Reserve(0).IsEmpty());
  EXPECT_EQ(v.FokusEjer(), Gitter::Header);
}

TEST_F(KortForm, AReserveWithFiguresOfTheYearBeforeIsNotDeleted) {
  Aabn();
  Reserver({"Gammel"});
  // The figure sits in year 3, which is neither of the two years the card shows. It alone blocks
  // the deletion: no answer is queued, and the refusal is the one message shown, so the question
  // is not reached.
  Reserve(0).SetTal(3, THenlaeggelseObj::kUdsSkat, 500);
  KortFormModel& v = Kort(HenlagTabel());
  v.Slet();
  EXPECT_EQ(Vist(), (std::vector<std::string>{
                        "Linien (Gammel) kan ikke slettes,\rda der er data til kapitalforklaringen fra sidste år"}));
  EXPECT_EQ(Henlag().Count(), 1);
}

TEST_F(KortForm, AReserveLinkedToABusinessIsLockedAndKeepsDeleteOffUnlessRetired) {
  Aabn();
  Reserver({"Opsparet overskud", "Konjunktur"});
  // Both reserves have a number other than zero, but 3 closes cells and turns Delete off while 7
  // does not. A non-zero UnikNr is thus not enough to lock a reserve.
  Reserve(0).UnikNr = 3;
  Reserve(1).UnikNr = 7;
  hoved_->Kontekst().KundeHarVirk = true;
  KortFormModel& v = Kort(HenlagTabel());
  EXPECT_FALSE(v.SletAktiv());
  // The lock goes by column: codes in 2 and 4 are closed and those in 3 and 5 stay open, so a
  // linked reserve is not read-only as a whole.
  for (int c : {2, 4}) EXPECT_FALSE(v.Header().Editable(1, c)) << c;
  for (int c : {3, 5}) EXPECT_TRUE(v.Header().Editable(1, c)) << c;
  // Both reserves ultimo, this year's addition, both a-conto taxes.
  for (auto [r, c] : {std::pair(1, 1), {1, 2}, {2, 1}, {4, 1}, {4, 2}}) {
    EXPECT_FALSE(v.Input().Editable(r, c)) << r << "," << c;
    EXPECT_EQ(v.Input().Color(r, c), ui::clSilver);
  }
  EXPECT_TRUE(v.Input().Editable(2, 2));
  // Its chooser stays shut.
  v.Header().SetCurrent(1, 2);
  v.Vaelg();
  EXPECT_TRUE(vaelgere_.empty());
  v.Naeste();
  EXPECT_TRUE(v.SletAktiv());
  // Without the business module nothing is linked.
  hoved_->Kontekst().KundeHarVirk = false;
  // The flag was changed while the unlinked reserve was selected. Going back to the linked one
  // shows that the lock follows the flag as it is now, not as it was when the card opened.
  v.Forrige();
  EXPECT_TRUE(v.SletAktiv());
  EXPECT_TRUE(v.Header().Editable(1, 2));
}

// A percentage outside 0 to 100, or no number, is refused as the edit ends and stays in the editor, the grid given
// the reason each time (the card's view tells it once a visit); while it is held the cursor, the tab and the card stay, and the reserve keeps its figure.
TEST_F(KortForm, ADeferredTaxPercentageOutsideZeroToHundredStaysInItsEditorToBeMended) {
  Aabn();
  Reserver({"Henlæggelse", "Anden"});
  Reserve(0).PrincipInSkat = 1;
  Reserve(0).SetTal(1, THenlaeggelseObj::kUdsSkatPct, 22);
  KortFormModel& v = Kort(HenlagTabel());
  const std::string fejl = "Udskudt skat % skal være mellem 0 og 100";
  // One text well above the limit, one just above it (100,5 is 100.5 with the decimal comma) and
  // one that is no number because of its second comma. All three must be held in the same way.
  for (const char* tastet : {"150", "100,5", "2,5,1"}) {
    Skriv(v.Input(), 3, 1, tastet);
    EXPECT_TRUE(v.Input().IsEditing() && v.Input().EditText() == tastet) << tastet;
    EXPECT_EQ(Reserve(0).GetTal(1, THenlaeggelseObj::kUdsSkatPct), 22) << tastet;
    // Cancelling is what frees the grid for the next round; the cell then shows the reserve's own
    // 22 again.
    v.Input().CancelEdit();
    EXPECT_EQ(v.Input().Text(3, 1), "22,00");
  }
  EXPECT_EQ(holdt_.holdt, std::vector<std::string>(3, fejl));
  Skriv(v.Input(), 3, 1, "150");
  EXPECT_FALSE(v.Input().SetCurrent(3, 2));
  // Next and New are both tried while 150 is held. The tab stays at 0 and the list at two
  // reserves, so New must not add its item before the edit is accepted.
  v.Naeste();
  v.Opret();
  EXPECT_EQ(v.Valgt(), 0);
  EXPECT_EQ(Henlag().Count(), 2);
  EXPECT_FALSE(v.ValidateInput());
  EXPECT_TRUE(v.Input().IsEditing() && v.Input().EditText() == "150");
  EXPECT_TRUE(Vist().empty());
  // The open editor is mended in place, and the following ValidateInput() ends the edit itself:
  // 37,5 passes the range check and reaches the reserve as 37.5.
  ASSERT_TRUE(v.Input().SetEditText("37,5"));
  EXPECT_TRUE(v.ValidateInput());
  EXPECT_EQ(Reserve(0).GetTal(1, THenlaeggelseObj::kUdsSkatPct), 37.5);
  // With the deferred tax entered the percentage is computed instead.
  Skriv(v.Header(), 1, 3, "2");
  // Code 2 swaps the open cell: the percentage in row 3 closes as a result, and row 5 opens for
  // entry. Leaving both open would let the two figures contradict each other.
  EXPECT_FALSE(v.Input().Editable(3, 1));
  EXPECT_TRUE(v.Input().Editable(5, 1));
}

TEST_F(KortForm, ACodeOutsideItsListOpensTheChooserAndStopsTheClose) {
  Aabn();
  Reserver({"Tom", "Henlæggelse"});
  // Without its text this reserve counts as empty, which is what makes the check pass over it and
  // the close drop it.
  Reserve(0).Tekst.clear();
  Reserve(1).PrincipInHen = 1;
  Reserve(1).PrincipInSkat = 1;
  Reserve(1).PrincipVuHen = 2;
  Reserve(1).SetTal(2, THenlaeggelseObj::kHenlag, 40'000);
  KortFormModel& v = Kort(HenlagTabel());
  v.Naeste();
  Skriv(v.Header(), 1, 5, "7");
  // The column offers five codes, so 7 opens the chooser while 5, typed next, is still inside the
  // list and is stored without a second one.
  EXPECT_EQ(vaelgere_, (std::vector<std::size_t>{5}));
  Skriv(v.Header(), 1, 5, "5");
  EXPECT_EQ(vaelgere_.size(), 1u);
  EXPECT_EQ(Reserve(1).PrincipVuSkat, 5);
  Skriv(v.Header(), 1, 2, "0");
  // Another tab is selected on purpose, so that the check has to find the failing reserve and
  // bring it forward itself.
  v.VaelgFane(0);
  EXPECT_FALSE(v.ValidateInput());
  EXPECT_EQ(ui_.shown.back().text, "Ugyldigt inputprincip");
  // The empty first reserve is passed over; the failing one is selected with the header on its code.
  EXPECT_EQ(Henlag().Count(), 2);
  EXPECT_EQ(v.Valgt(), 1);
  EXPECT_EQ(v.FokusEjer(), Gitter::Header);
  EXPECT_EQ(v.Header().CurrentCol(), 2);
  Skriv(v.Header(), 1, 2, "1");
  EXPECT_TRUE(v.ValidateInput());
  // Closing drops the empty one too.
  v.Luk();
  ASSERT_EQ(Gemt()->GetRKunde().HenlagtListe->Count(), 1);
  EXPECT_EQ(Gemt()->GetRKunde().HenlagtListe->ItemAs<THenlaeggelseObj>(0).Tekst, "Henlæggelse");
}

// The reserve exists before the card opens and still ends with a share of 100, so opening sets it,
// just as New does for an added one. With the share column hidden the user could not correct any
// other value.
TEST_F(KortForm, ASingleCustomersSharesAreHisAloneNewOnesToo) {
  Aabn(2);
  Reserver({"A"});
  KortFormModel& v = Kort(HenlagTabel());
  EXPECT_TRUE(v.Header().ColumnHidden(1));
  EXPECT_EQ(Reserve(0).Andel1, 100);
  v.Opret();
  EXPECT_EQ(Reserve(1).Andel1, 100);
}

TEST_F(KortForm, TheSumsShowEveryItemUnderITotalForThePersonChosen) {
  Aabn();
  Reserver({"Fælles"});
  THenlaeggelseObj& r = Reserve(0);
  // Person 1 has 60 % of 10,000, which is 6,000, and person 2 the remaining 4,000. The total row
  // and the item's row agree because there is one reserve.
  r.Andel1 = 60;
  // Code 2 keeps the 10,000 as entered. With code 1 the card would compute the reserve from last
  // year's figures and the expected sums would not hold.
  r.PrincipInHen = 2;
  r.PrincipVuHen = 2;
  r.SetTal(1, THenlaeggelseObj::kHenlag, 10'000);
  KortFormModel& v = Kort(HenlagTabel());
  ASSERT_EQ(v.Sum().RowCount(), 3);
  EXPECT_EQ(v.Sum().Text(1, 0), "I alt");
  EXPECT_EQ(v.Sum().Text(2, 0), "Fælles");
  EXPECT_EQ(v.Sum().Color(1, 0), ui::clGray);
  EXPECT_EQ(v.Sum().Text(0, 0), "Samlet");
  EXPECT_EQ(v.Sum().Amount(1, 3), 10'000);
  v.SaetSumVisning(2);
  EXPECT_EQ(v.Sum().Text(0, 0), "Person 2");
  EXPECT_EQ(v.Sum().Amount(2, 3), 4'000);
  v.SaetSumVisning(1);
  EXPECT_EQ(v.Sum().Amount(1, 3), 6'000);
}

TEST_F(KortForm, F12MarksTheItemFinishedInEitherGrid) {
  Aabn();
  Reserver({"A"});
  KortFormModel& v = Kort(HenlagTabel());
  // The mark is a toggle kept in the reserve's Finished field, and the header's colours follow it:
  // navy with white text when set, the plain window colour after the second call.
  v.SkiftFaerdig();
  EXPECT_EQ(Reserve(0).Finished, 1);
  EXPECT_EQ(v.Header().Color(1, 0), ui::clNavy);
  EXPECT_EQ(v.Header().FontColor(1, 0), ui::clWhite);
  v.SkiftFaerdig();
  EXPECT_EQ(v.Header().Color(1, 0), ui::clWindow);
}

// Enter runs down a column and then to the top of the next: (4,1), (5,1), (1,2). From the bottom
// of the last column it goes to the top of that same column, not back to the first.
TEST_F(KortForm, EnterTypesTheAmountsColumnByColumn) {
  Aabn();
  Reserver({"A"});
  KortFormModel& v = Kort(HenlagTabel());
  ui::GridModel& g = v.Input();
  g.SetCurrent(4, 1);
  v.Tast(Gitter::Input, ui::GridKey::Enter, ui::NoMods);
  EXPECT_EQ(std::pair(g.CurrentRow(), g.CurrentCol()), std::pair(5, 1));
  v.Tast(Gitter::Input, ui::GridKey::Enter, ui::NoMods);
  EXPECT_EQ(std::pair(g.CurrentRow(), g.CurrentCol()), std::pair(1, 2));
  g.SetCurrent(5, 2);
  v.Tast(Gitter::Input, ui::GridKey::Enter, ui::NoMods);
  EXPECT_EQ(std::pair(g.CurrentRow(), g.CurrentCol()), std::pair(1, 2));
  // The header: one column on, from the last shown back to the text.
  ui::GridModel& h = v.Header();
  h.SetCurrent(1, 5);
  v.Tast(Gitter::Header, ui::GridKey::Enter, ui::NoMods);
  EXPECT_EQ(h.CurrentCol(), 6);
  h.SetCurrent(1, 7);
  v.Tast(Gitter::Header, ui::GridKey::Enter, ui::NoMods);
  EXPECT_EQ(h.CurrentCol(), 0);
}

TEST_F(KortForm, AnAmountDroppedOnTheCardIsStoredAndTheCaptionsRefuseIt) {
  Aabn();
  Reserver({"A"});
  // Code 1 makes this year's reserve a computed cell, so a drop in last year's column has a
  // visible effect in both columns: 1,234 carried forward with no movements is 1,234.
  Reserve(0).PrincipInHen = 1;
  KortFormModel& v = Kort(HenlagTabel());
  // The arguments are row, column and the text as dragged; the point in it separates thousands.
  // The drop stores, recomputes and saves to the file without a further step.
  v.Drop(1, 2, "1.234");
  EXPECT_EQ(Reserve(0).GetTal(2, THenlaeggelseObj::kHenlag), 1234);
  // The reserve ultimo is computed from it.
  EXPECT_EQ(v.Input().Amount(1, 1), 1234);
  EXPECT_EQ(Gemt()->GetRKunde().HenlagtListe->ItemAs<THenlaeggelseObj>(0).GetTal(2, THenlaeggelseObj::kHenlag), 1234);
  // Column 0 holds the row texts and row 0 the headings. The two refusals differ, so the order of
  // these drops is the order of the messages expected.
  v.Drop(2, 0, "5");
  v.Drop(0, 1, "5");
  EXPECT_EQ(Vist(), (std::vector<std::string>{"Beløb kan kun overføres til felter indeholdende beløb",
                                              "Beløb kan kun overføres til åbne felter"}));
}

TEST_F(KortForm, WithAPlaceholderTabOneIsElementOneAndAnEmptyCloseEmptiesTheList) {
  Aabn();
  // The table is copied so that one setting can be changed. From here on list element 0 is kept
  // out of the tabs, and tab "1" shows element 1.
  KortFormTabel t = HenlagTabel();
  t.pladsholder = true;
  Reserver({"Pladsholder", "A"});
  {
    KortFormModel& v = Kort(t);
    EXPECT_EQ(v.Faner(), (std::vector<std::string>{"1"}));
    EXPECT_EQ(v.Header().Text(1, 0), "A");
    EXPECT_FALSE(v.NaesteAktiv());
    model_.reset();
  }
  Kunde().HenlagtListe = std::make_unique<base::TObjList>();
  KortFormModel& v = Kort(t);
  // Opening on an empty list adds two elements, the placeholder and one empty item to type in;
  // closing untyped must take out both.
  ASSERT_EQ(Henlag().Count(), 2);
  EXPECT_EQ(v.Faner(), (std::vector<std::string>{"1"}));
  v.Luk();
  EXPECT_EQ(Henlag().Count(), 0);
  // The table goes before the fixture's model.
  model_.reset();
}

// ---- the business card

TEST_F(KortForm, ABusinessWithItsWealthComputedAddsResultAndContributions) {
  Aabn();
  KortFormModel& v = Kort(VirkTabel());
  // This card hides column 1, so this year is column 2 and last year column 3, while the record
  // still numbers the years from 1.
  EXPECT_TRUE(v.Input().ColumnHidden(1));
  Skriv(v.Header(), 1, 0, "Tømrer");
  Skriv(v.Header(), 1, 2, "1");
  Skriv(v.Header(), 1, 3, "1");
  Skriv(v.Input(), 1, 3, "100000");
  Skriv(v.Input(), 2, 2, "20000");
  Skriv(v.Input(), 6, 2, "5000");
  // Last year's 100,000 plus the result of 20,000 and contributions of 5,000 gives 125,000. Being
  // computed, the wealth is closed, and the movement in row 7 is open instead.
  EXPECT_EQ(v.Input().Amount(1, 2), 125'000);
  EXPECT_FALSE(v.Input().Editable(1, 2));
  EXPECT_TRUE(v.Input().Editable(7, 2));
  // The block read back must be held in a variable, since gemt is a reference into it.
  const auto blok = Gemt();
  const auto& gemt = blok->GetRKunde().VirkTalListe->ItemAs<TVirkTalObj>(0);
  EXPECT_EQ(gemt.GetTal(1, TVirkTalObj::kFormue), 125'000);
  // Entered instead: the movement is computed and locked.
  Skriv(v.Header(), 1, 2, "2");
  EXPECT_TRUE(v.Input().Editable(1, 2));
  EXPECT_FALSE(v.Input().Editable(7, 2));
  // The sums read last year, movement, this year: 100,000 and 25,000 give 125,000. Changing the
  // principle from computed to entered keeps the wealth already there.
  EXPECT_EQ(v.Sum().Amount(1, 3), 125'000);
  EXPECT_EQ(v.Sum().Amount(1, 1), 100'000);
  EXPECT_EQ(v.Sum().Amount(1, 2), 25'000);
  // A bad valuation principle: nothing computed, the close stops on column 3.
  Skriv(v.Header(), 1, 3, "3");
  EXPECT_FALSE(v.ValidateInput());
  EXPECT_EQ(ui_.shown.back().text, "Ugyldigt princip");
  EXPECT_EQ(v.Header().CurrentCol(), 3);
  ui_.queueAnswer(Answer::Yes);
  v.Slet();
  EXPECT_EQ(ui_.shown.back().text, "Ønskes virksomheden (Tømrer) slettet?");
}

// ---- the income-equalisation card

TEST_F(KortForm, AnEqualisationAccountOf2014TaxesItsDepositAt245) {
  Aabn();
  KortFormModel& v = Kort(IndkUdlTabel());
  Skriv(v.Header(), 1, 0, "Udligning");
  Skriv(v.Header(), 1, 3, "4");
  Skriv(v.Input(), 2, 1, "10000");
  // The deposit of 10,000 becomes the balance, and 24.5 % of it is the tax of 2,450 in row 5. This
  // account type closes the whole of last year's column.
  EXPECT_EQ(v.Input().Amount(1, 1), 10'000);
  EXPECT_EQ(v.Input().Amount(5, 1), 2'450);
  for (int r = 1; r <= 6; ++r) EXPECT_FALSE(v.Input().Editable(r, 2)) << r;
  EXPECT_FALSE(v.Input().Editable(3, 1));
  // The last-year column stays shown.
  EXPECT_FALSE(v.Input().ColumnHidden(2));
  // No negative amounts: the minus is refused as it is typed.
  ASSERT_TRUE(v.Input().SetCurrent(2, 1));
  EXPECT_FALSE(v.Input().BeginEdit("-5"));
  EXPECT_EQ(v.Input().Amount(2, 1), 10'000);
}

TEST_F(KortForm, TheDeferredTaxRoundedToThousandsRoundsHalvesUp) {
  // Type 3 (a-conto 25 %) with the balance brought forward; 37.5 % gives a deferred tax of 12.5 % of it.
  for (auto [saldo, vist] : {std::pair(99'992.0, 12'000.0), std::pair(100'000.0, 13'000.0)}) {
    Aabn();
    // The card is opened with no list at all, so it has to create both the list and its first
    // account.
    Kunde().IndkUdlignList.reset();
    KortFormModel& v = Kort(IndkUdlTabel());
    Skriv(v.Header(), 1, 0, "Udligning");
    Skriv(v.Header(), 1, 3, "3");
    Skriv(v.Header(), 1, 5, "4");
    Skriv(v.Input(), 1, 2, base::FormatReal(0, 0, false, saldo));
    Skriv(v.Input(), 4, 1, "37,5");
    EXPECT_EQ(v.Input().Amount(6, 1), vist) << saldo;
    EXPECT_FALSE(v.Input().Editable(2, 1));
    model_.reset();
  }
}

TEST_F(KortForm, AnAccountsIdentificationStaysWithItAcrossTabs) {
  Aabn();
  KortFormModel& v = Kort(IndkUdlTabel());
  Skriv(v.Header(), 1, 0, "Første");
  Skriv(v.Header(), 1, 6, "12345678");
  Skriv(v.Header(), 1, 7, "4321-987654");
  v.Opret();
  // The new account starts with a blank number, and going back shows the first one's again: the
  // cells are read from the selected account, not carried from tab to tab.
  EXPECT_EQ(v.Header().Text(1, 7), "");
  v.Forrige();
  EXPECT_EQ(v.Header().Text(1, 6), "12345678");
  EXPECT_EQ(v.Header().Text(1, 7), "4321-987654");
  const auto blok = Gemt();
  const auto& gemt = blok->GetRKunde().IndkUdlignList->ItemAs<TIndkomstUdligningObj>(0);
  EXPECT_EQ(gemt.SENr, 12345678);
  EXPECT_EQ(gemt.KontoNr, "4321-987654");
}

TEST_F(KortForm, AnAccountTakenOverFromLastYearKeepsItsTypes) {
  Aabn();
  Kunde().IndkUdlignList = std::make_unique<base::TObjList>();
  auto konto = std::make_unique<TIndkomstUdligningObj>();
  konto->Tekst = "Overført";
  // This flag is what closes columns 2 and 3. The chooser has to respect it as well, or a type
  // could be changed without typing.
  konto->Transfered = 1;
  Kunde().IndkUdlignList->Add(std::move(konto));
  KortFormModel& v = Kort(IndkUdlTabel());
  for (int c : {2, 3}) EXPECT_FALSE(v.Header().Editable(1, c)) << c;
  v.Header().SetCurrent(1, 3);
  v.Vaelg();
  EXPECT_TRUE(vaelgere_.empty());
}


// ---- the balance side's options: placeholder, price column, securities lock, trades

class BalanceKort : public KortForm {
 protected:
  // The reserves' card as a securities card: the placeholder, a price column 1 on row 1 before the two years,
  // an item named "QV" under the lock with column 4 exempt, and trades of bonds.
  const KortFormTabel& Papir() {
    tabel_ = HenlagTabel();
    tabel_.pladsholder = true;
    // Column 0 is the row texts and 1 the price, which pushes the two years to 2 and 3. A figure
    // of year 1 is therefore found in column 2 in these tests.
    tabel_.inputKolonner = 4;
    tabel_.kolonneDetteAar = 2;
    tabel_.kolonneSidsteAar = 3;
    tabel_.prisRaekke = 1;
    // The price is read and written through two functions, here bound to kurs_ instead of a field
    // of the item, so all items of a test share one price.
    tabel_.priser = {{1, [this](const TBasisObj&) { return kurs_; }, [this](TBasisObj&, double v) { kurs_ = v; }}};
    // The index given is the list element, not the tab: with the placeholder, tab index 1 is
    // element 2. The lock needs both the customer's flag and the item's own condition, so
    // neighbours stay open.
    tabel_.postLaast = [](TAcctContext& k, int e) {
      return k.KundeHarVaerdipapir && k.Kunde.HenlagtListe->ItemAs<THenlaeggelseObj>(e).Tekst == "QV";
    };
    tabel_.laasFriHeader = {4};
    tabel_.handel = VPapirArt::Obligation;
    return tabel_;
  }
  std::vector<std::string> Tekster() {
    std::vector<std::string> t;
    for (int i = 0; i < Henlag().Count(); ++i) t.push_back(Reserve(i).Tekst);
    return t;
  }

  KortFormTabel tabel_;
  double kurs_ = 100;
};

TEST_F(BalanceKort, ATakenOverItemIsReadOnlyWhileTheLinkIsOnAndItsNeighboursStayOpen) {
  Aabn();
  Reserver({"", "A", "QV", "C"});
  hoved_->Kontekst().KundeHarVaerdipapir = true;
  KortFormModel& v = Kort(Papir());
  // The tabs are A, QV and C, so index 1 is the taken-over item.
  v.VaelgFane(1);
  EXPECT_TRUE(v.Laast());
  EXPECT_FALSE(v.SletAktiv());
  EXPECT_FALSE(v.HandelAktiv());
  for (int c = 0; c < v.Header().ColCount(); ++c) {
    EXPECT_EQ(v.Header().Editable(1, c), c == 4) << c;
    EXPECT_EQ(v.Header().Color(1, c), c == 4 ? ui::clWindow : ui::clSilver) << c;
  }
  for (int r = 1; r < v.Input().RowCount(); ++r)
    for (int c = 1; c < 4; ++c) {
      EXPECT_FALSE(v.Input().Editable(r, c)) << r << "," << c;
      EXPECT_EQ(v.Input().Color(r, c), ui::clSilver) << r << "," << c;
    }
  // Its choosers refuse, the exempt one opens.
  v.Header().SetCurrent(1, 2);
  v.Vaelg();
  EXPECT_TRUE(vaelgere_.empty());
  v.Header().SetCurrent(1, 4);
  v.Vaelg();
  EXPECT_EQ(vaelgere_.size(), 1u);
  // A drop on it stores nothing and says nothing.
  v.Drop(1, 2, "500");
  v.Drop(1, 1, "90");
  EXPECT_EQ(Reserve(2).GetTal(1, THenlaeggelseObj::kHenlag), 0);
  EXPECT_EQ(kurs_, 100);
  EXPECT_TRUE(ui_.shown.empty());
  // The items on both sides of the locked one are tried, so a lock that went by the wrong index by
  // one would show here.
  for (int fane : {0, 2}) {
    v.VaelgFane(fane);
    EXPECT_FALSE(v.Laast()) << fane;
    EXPECT_TRUE(v.SletAktiv()) << fane;
    EXPECT_TRUE(v.HandelAktiv()) << fane;
    EXPECT_TRUE(v.Header().Editable(1, 0)) << fane;
    EXPECT_TRUE(v.Input().Editable(1, 1)) << fane;
  }
  // With the link off nothing is locked.
  hoved_->Kontekst().KundeHarVaerdipapir = false;
  v.VaelgFane(1);
  EXPECT_FALSE(v.Laast());
  EXPECT_TRUE(v.SletAktiv());
  EXPECT_TRUE(v.HandelAktiv());
  EXPECT_TRUE(v.Input().Editable(2, 2));
}

TEST_F(BalanceKort, APriceHasItsCellOnThePriceRowOnly) {
  Aabn();
  Reserver({"", "A"});
  KortFormModel& v = Kort(Papir());
  EXPECT_EQ(v.Input().Text(1, 1), "100,0000");
  EXPECT_EQ(v.Input().Kind(2, 1), ui::CellKind::Empty);
  EXPECT_FALSE(v.Input().Editable(2, 1));
  EXPECT_EQ(v.Input().Color(2, 1), ui::clSilver);
  // The same number format as for amounts, with a thousands point and a decimal comma, but shown
  // with four decimals: 1.098,5 is stored as 1098.5.
  Skriv(v.Input(), 1, 1, "1.098,5");
  EXPECT_EQ(kurs_, 1098.5);
  EXPECT_EQ(v.Input().Text(1, 1), "1.098,5000");
  // Beyond 99,999.9999 or not a number: the price stays, and the editor keeps what was typed, told what the
  // cell takes.
  for (const char* t : {"100000", "9x"}) {
    Skriv(v.Input(), 1, 1, t);
    EXPECT_EQ(kurs_, 1098.5) << t;
    EXPECT_TRUE(v.Input().IsEditing() && v.Input().EditText() == t) << t;
    v.Input().CancelEdit();
  }
  EXPECT_EQ(holdt_.holdt,
            std::vector<std::string>(2, "Feltet skal indeholde et tal fra 0 til 99.999,9999, med decimalkomma."));
  EXPECT_TRUE(ui_.shown.empty());
  // A successful drop also moves the cursor to the cell it filled.
  v.Drop(1, 1, "97,25");
  EXPECT_EQ(kurs_, 97.25);
  EXPECT_EQ(std::pair(v.Input().CurrentRow(), v.Input().CurrentCol()), std::pair(1, 1));
  // Off its row a price takes no drop and says nothing; the row texts and the headings say why.
  v.Drop(3, 1, "50");
  EXPECT_EQ(kurs_, 97.25);
  EXPECT_TRUE(ui_.shown.empty());
  v.Drop(3, 0, "50");
  v.Drop(0, 1, "50");
  EXPECT_EQ(Vist(), (std::vector<std::string>{"Beløb kan kun overføres til felter indeholdende beløb",
                                              "Beløb kan kun overføres til åbne felter"}));
  // The header entered: the amounts' current cell is white, or grey in the price column off its row.
  v.Input().SetCurrent(3, 1);
  v.Indtraadt(Gitter::Header);
  EXPECT_EQ(v.Input().CurrentCellColor(), ui::clBtnFace);
  v.Input().SetCurrent(1, 1);
  v.Indtraadt(Gitter::Header);
  EXPECT_EQ(v.Input().CurrentCellColor(), ui::clWhite);
}

TEST_F(BalanceKort, EmptyItemsGoWhenTheCardIsCheckedOneStaysWhileOpen) {
  struct Tilfaelde {
    std::vector<const char*> poster;
    std::vector<std::string> tilbage;
  };
  // Element 0 is the placeholder and stays. The first list keeps A alone; the second has nothing
  // but empty items, so one is kept for the open card to show; the third loses the gap between A
  // and B.
  for (const Tilfaelde& t : {Tilfaelde{{"", "", "A", ""}, {"", "A"}}, Tilfaelde{{"", "", ""}, {"", ""}},
                             Tilfaelde{{"", "A", "", "B"}, {"", "A", "B"}}}) {
    Aabn();
    Kunde().HenlagtListe = std::make_unique<base::TObjList>();
    for (const char* tekst : t.poster) {
      auto r = std::make_unique<THenlaeggelseObj>();
      r->Tekst = tekst;
      Henlag().Add(std::move(r));
    }
    KortFormModel& v = Kort(Papir());
    // The last tab is selected: two less than the element count, one for the placeholder and one
    // for counting from zero. In the first case that is index 2, which no longer exists once one
    // tab is left, so the selection has to move.
    v.VaelgFane(static_cast<int>(t.poster.size()) - 2);
    EXPECT_TRUE(v.ValidateInput());
    EXPECT_EQ(Tekster(), t.tilbage) << t.poster.size();
    EXPECT_EQ(v.Faner().size(), t.tilbage.size() - 1);
    EXPECT_LT(v.Valgt(), static_cast<int>(v.Faner().size()));
    model_.reset();
  }
}

TEST_F(BalanceKort, NewTwiceAndClosedUntypedLeavesTheListEmpty) {
  Aabn();
  KortFormModel& v = Kort(Papir());
  v.Opret();
  // Opening gives the placeholder and one item, and the two calls add one each: four elements,
  // three tabs. New is allowed even though the selected item is still empty.
  v.Opret();
  EXPECT_EQ(v.Faner(), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(Henlag().Count(), 4);
  v.Luk();
  EXPECT_EQ(Henlag().Count(), 0);
  // A file read back may have no list or an empty one; both count as nothing saved.
  EXPECT_EQ(Gemt()->GetRKunde().HenlagtListe == nullptr ? 0 : Gemt()->GetRKunde().HenlagtListe->Count(), 0);
  model_.reset();
}

TEST_F(BalanceKort, DeletingTheMiddleOfThreeSelectsTheFormerThird) {
  Aabn();
  Reserver({"", "A", "B", "C"});
  KortFormModel& v = Kort(Papir());
  v.VaelgFane(1);
  ui_.queueAnswer(Answer::Yes);
  v.Slet();
  EXPECT_EQ(v.Faner(), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(v.Valgt(), 1);
  EXPECT_EQ(v.Header().Text(1, 0), "C");
  EXPECT_EQ(Tekster(), (std::vector<std::string>{"", "A", "C"}));
}

TEST_F(BalanceKort, AfterTheTradesTheCardIsItsOwnAgainAndSavesWhatTheyChanged) {
  Aabn();
  Reserver({"", "A"});
  KortFormModel& v = Kort(Papir());
  v.Indtraadt(Gitter::Header);
  // The trade window had its own screen type and changed the item.
  ModulTilstand().AktivSkaermType = 41;
  // The item is changed behind the card's back, so the 700 can appear in the grid and in the file
  // only if EfterHandel() reads the item again and saves.
  Reserve(1).SetTal(2, THenlaeggelseObj::kHenlag, 700);
  v.EfterHandel();
  EXPECT_EQ(ModulTilstand().AktivSkaermType, skaerm::Henlag);
  EXPECT_EQ(v.FokusEjer(), Gitter::Input);
  EXPECT_EQ(std::pair(v.Input().CurrentRow(), v.Input().CurrentCol()), std::pair(1, 2));
  EXPECT_EQ(v.Input().Amount(1, 3), 700);
  EXPECT_EQ(Gemt()->GetRKunde().HenlagtListe->ItemAs<THenlaeggelseObj>(1).GetTal(2, THenlaeggelseObj::kHenlag), 700);
}

TEST_F(BalanceKort, HelpOverTheAmountsHeadingsIsByColumnFromTheTablesBase) {
  // A minimal open window that reports a screen type, enough for the help lookup to find it in the
  // list of open windows. It is declared before that list, which holds a pointer to it.
  struct Aaben : ui::ChildWindow, SkaermVindue {
    PRSkaermType type = 0;
    PRSkaermType SkaermType() const override { return type; }
    bool IsVisible() const override { return true; }
    bool CloseQuery() override { return true; }
    void CloseWindow() override {}
  } vindue;
  ui::ChildList aabne;
  aabne.Add(&vindue);
  struct Tilfaelde {
    PRSkaermType type;
    int base;
    int raekke, kolonne;
    std::int32_t hjaelp;
  };
  // The bonds' rows from 11 and headings over the prices from 31; the certificates' headings from 51.
  for (const Tilfaelde& t : {Tilfaelde{36, 30, 0, 2, 6107}, Tilfaelde{36, 30, 2, 2, 6105},
                             Tilfaelde{36, 30, -1, -1, -1}, Tilfaelde{39, 50, 0, 1, 6106}}) {
    Aabn();
    Reserver({"", "A"});
    // Called for filling tabel_; type and base are then overwritten for the case. The window and
    // the table must carry the same type.
    Papir();
    tabel_.type = vindue.type = t.type;
    tabel_.hjaelpOverskrift = t.base;
    KortFormModel& v = Kort(tabel_);
    EXPECT_EQ(v.PopupOverInput(aabne, t.raekke, t.kolonne).hjaelp, t.hjaelp) << t.type << ":" << t.raekke;
    model_.reset();
  }
}

}  // namespace
}  // namespace quarel::accounting::forms
