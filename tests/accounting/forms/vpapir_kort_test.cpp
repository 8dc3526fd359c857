// The bonds' and the mortgage deeds' cards on a real customer file: the figures the landed recalculation
// gives what is typed, the cells each paper keeps closed, the securities lock, drops, choosers and checks.

#include "accounting/forms/vpapir_kort.h"

#include <gtest/gtest.h>

#include <utility>

#include "accounting/forms/liste_form_fixture.h"

#include "accounting/acct_globals.h"
#include "accounting/customer.h"
#include "accounting/securities.h"

namespace quarel::accounting::forms {
namespace {

using Gitter = KortFormModel::Gitter;

// Each test runs in one order: Aabn opens the customer, Papirer fills a list, the papers get their
// settings through Obligation or Pantebrev, and Kort then opens a card on them. Typing needs that
// card, since Skriv goes through model_, while the accessors reach the customer behind it, so a
// test can compare what a cell shows with what the paper holds.
class VPapirKort : public PRKundeTest<KortFormModel> {
 protected:
  // New papers take their principle from the defaults, which the program's start-up settings change.
  VPapirKort() : defaults_(std::exchange(ItemDefaults(), TAcctDefaults{})) {}
  // ItemDefaults() is shared by the whole test program. Without this line the blank defaults the
  // constructor put in would stay in force for the tests that run afterwards.
  ~VPapirKort() override { ItemDefaults() = defaults_; }
  // A second call replaces model_, so a reference from an earlier call must not be used after it.
  KortFormModel& Kort(const KortFormTabel& t) {
    model_ = std::make_unique<KortFormModel>(*hoved_, t);
    // Stands in for the chooser dialogs: it notes the title asked for and answers false, so a test
    // can tell which chooser was opened, or that none was.
    model_->AabnVaelger = [this](const ListeKolonne& k, TBasisObj&) {
      vaelgere_.push_back(k.vaelgerTitel);
      return false;
    };
    return *model_;
  }
  TRKundeObj& Kunde() { return hoved_->Kunde(); }
  // The customer's papers of the kind: the placeholder, then these texts.
  template <class Item>
  void Papirer(std::unique_ptr<base::TObjList>& liste, std::initializer_list<const char*> tekster) {
    // The whole list is replaced, so papers and references from an earlier list are gone.
    liste = std::make_unique<base::TObjList>();
    liste->Add(std::make_unique<Item>());
    for (const char* t : tekster) {
      auto p = std::make_unique<Item>();
      p->Tekst = t;
      liste->Add(std::move(p));
    }
  }
  // The index counts the placeholder at 0, so the first paper given to Papirer is number 1.
  TObligationObj& Obligation(int i) { return Kunde().ObligationsListe->ItemAs<TObligationObj>(i); }
  TPanteBrevObj& Pantebrev(int i) { return Kunde().PantebrevListe->ItemAs<TPanteBrevObj>(i); }
  // Types in the figure grid of the paper the card shows. Header cells such as type and principle
  // go through SkrivI with v.Header() instead.
  void Skriv(int r, int c, const std::string& tekst) { SkrivI(model_->Input(), r, c, tekst); }

  std::vector<std::string> vaelgere_;
  TAcctDefaults defaults_;
};

// ---- bonds

TEST_F(VPapirKort, ABondsValueIsItsTotalPriceOfTheNominal) {
  // In the bond's grid column 5 is last year and column 4 this year, while the paper's getters
  // take 1 for this year and 2 for last year. The prices sit in row 2, columns 1 to 3, and match
  // GetKurs(1) to GetKurs(3).
  Aabn();
  Papirer<TObligationObj>(Kunde().ObligationsListe, {"Realkredit 4 %"});
  Obligation(1).FType = 2;
  KortFormModel& v = Kort(ObligationTabel());
  EXPECT_EQ(v.Titel(), "Obligationer");
  // Last year's nominal, then this year's price: the nominal follows from last year's.
  Skriv(1, 5, "10.000");
  // The second price stands at 100, so the total price equals the first, 98.5, and the value is
  // 10,000 * 98.5 / 100 = 9,850.
  Skriv(2, 1, "98,5");
  EXPECT_EQ(v.Input().Text(1, 4), "10.000,00");
  EXPECT_EQ(v.Input().Text(2, 2), "100,0000");
  EXPECT_EQ(v.Input().Text(2, 3), "98,5000");
  EXPECT_EQ(v.Input().Amount(2, 4), 9'850);
  const auto blok = Gemt();
  const auto& gemt = blok->GetRKunde().ObligationsListe->ItemAs<TObligationObj>(1);
  EXPECT_EQ(gemt.GetKursValue(1), 9'850);
  EXPECT_EQ(gemt.GetKurs(1), 98.5);
  // The sums: "I alt" and the bond, its ultimo in the third column.
  EXPECT_EQ(v.Sum().Text(1, 0), "I alt");
  EXPECT_EQ(v.Sum().Text(2, 0), "Realkredit 4 %");
  EXPECT_EQ(v.Sum().Amount(1, 3), 9'850);
  EXPECT_EQ(v.Sum().Amount(2, 2), 9'850);

  // Entered instead: the total price from the value, the other two at par; no nominal, no value.
  v.Header().SetCurrent(1, 3);
  // Principle 2 turns the calculation round: the value cell opens and the price cell closes.
  SkrivI(v.Header(), 1, 3, "2");
  EXPECT_TRUE(v.Input().Editable(2, 4));
  EXPECT_FALSE(v.Input().Editable(2, 1));
  // 9,850 / 10,000 * 100 = 98.5 goes to the total price, number 3, and the 98.5 typed earlier as
  // price 1 gives way to 100.
  Skriv(2, 4, "9850");
  EXPECT_DOUBLE_EQ(Obligation(1).GetKurs(3), 98.5);
  EXPECT_EQ(Obligation(1).GetKurs(1), 100);
  EXPECT_EQ(Obligation(1).GetKurs(2), 100);
  // With a nominal of 0 there is nothing to divide the value by, so the value becomes 0 and the
  // total price falls back to 100.
  Skriv(1, 5, "0");
  EXPECT_EQ(Obligation(1).GetKursValue(1), 0);
  EXPECT_EQ(Obligation(1).GetKurs(3), 100);
}

// The cost is averaged over last year's holding and the purchase: (9,900 + 5,100) / (10,000 +
// 5,000) = 1.00 per unit. The 3,000 sold take 3,000 of it, which leaves 12,000 at a cost of 12,000
// and a gain of 3,060 - 3,000 = 60.
TEST_F(VPapirKort, TradesTypedAsFiguresGiveTheHoldingItsCostAndTheRealisedGain) {
  Aabn();
  Papirer<TObligationObj>(Kunde().ObligationsListe, {"Stat 2 %"});
  Obligation(1).FType = 2;
  KortFormModel& v = Kort(ObligationTabel());
  Skriv(1, 5, "10.000");
  Skriv(3, 5, "9900");
  // Rows 8 and 9 are the purchase's nominal and amount, rows 10 and 11 the sale's.
  Skriv(8, 4, "5.000");
  Skriv(9, 4, "5100");
  Skriv(10, 4, "3.000");
  Skriv(11, 4, "3060");
  EXPECT_EQ(v.Input().Text(1, 4), "12.000,00");
  EXPECT_EQ(v.Input().Amount(3, 4), 12'000);
  EXPECT_EQ(v.Input().Amount(7, 4), 60);
  const auto blok = Gemt();
  const auto& gemt = blok->GetRKunde().ObligationsListe->ItemAs<TObligationObj>(1);
  EXPECT_EQ(gemt.GetNominel(1), 12'000);
  EXPECT_EQ(gemt.GetAnskafSum(1), 12'000);
  EXPECT_EQ(gemt.GetRealiseret(1), 60);
}

TEST_F(VPapirKort, ABondKeepsClosedWhatIsComputedOrComesFromItsLines) {
  // saet prepares the bond before the card opens. The pairs are row and column: lukket must be
  // both uneditable and silver, aaben editable.
  struct Tilfaelde {
    const char* hvad;
    std::function<void(TObligationObj&)> saet;
    std::vector<std::pair<int, int>> lukket, aaben;
  };
  const std::vector<Tilfaelde> tilfaelde = {
      {"computed value, no primo",
       [](TObligationObj& o) { o.FType = 2; },
       {{1, 4}, {3, 4}, {7, 4}, {12, 4}, {13, 4}, {2, 4}, {2, 5}, {2, 3}, {1, 1}, {4, 2}},
       {{2, 1}, {2, 2}, {1, 5}, {3, 5}, {6, 4}, {6, 5}, {8, 4}, {11, 4}, {5, 5}, {13, 5}}},
      {"entered value with a primo",
       [](TObligationObj& o) {
         // Principle 2 is the entered value. The 100 is last year's nominal, which gives the bond
         // its primo, and the value cells of both years are then open.
         o.FType = 2;
         o.Princip = 2;
         o.SetNominel(2, 100);
       },
       {{2, 1}, {2, 2}, {2, 3}},
       {{2, 4}, {2, 5}}},
      {"tax-free", [](TObligationObj& o) { o.FType = 1; }, {{6, 4}, {6, 5}}, {{4, 4}, {5, 4}}},
      {"trades as lines",
       [](TObligationObj& o) {
         // The lines supply this year's trades, so rows 8 to 11 close in column 4 but stay open in
         // column 5. Last year's nominal and cost, open in the first case, close as well.
         o.FType = 2;
         o.TilAfgSpecBool = 1;
       },
       {{8, 4}, {9, 4}, {10, 4}, {11, 4}, {1, 5}, {3, 5}},
       {{8, 5}, {11, 5}, {4, 4}}},
  };
  for (const Tilfaelde& t : tilfaelde) {
    Aabn();
    Papirer<TObligationObj>(Kunde().ObligationsListe, {"Obligation"});
    t.saet(Obligation(1));
    KortFormModel& v = Kort(ObligationTabel());
    for (auto [r, c] : t.lukket) {
      EXPECT_FALSE(v.Input().Editable(r, c)) << t.hvad << " " << r << "," << c;
      EXPECT_EQ(v.Input().Color(r, c), ui::clSilver) << t.hvad << " " << r << "," << c;
    }
    for (auto [r, c] : t.aaben) EXPECT_TRUE(v.Input().Editable(r, c)) << t.hvad << " " << r << "," << c;
    // The card is built on *hoved_, so it is dropped before the next round calls Aabn again.
    model_.reset();
  }
}

TEST_F(VPapirKort, WithTheLinkOnATakenOverBondIsGreyAndItsNeighboursOpen) {
  Aabn();
  Papirer<TObligationObj>(Kunde().ObligationsListe, {"Egen", "Fra depot", "Anden"});
  // FraQVAnl marks this one bond as taken over, and KundeHarVaerdipapir below turns the link on
  // for the customer. The bonds on either side lack the mark and must stay open.
  Obligation(2).FraQVAnl = 1;
  Obligation(2).SetNominel(2, 1'000);
  // A value that does not fit a nominal of 1,000 at par, so a recalculation that touched the bond
  // would show.
  Obligation(2).SetKursValue(1, 777);
  hoved_->Kontekst().KundeHarVaerdipapir = true;
  KortFormModel& v = Kort(ObligationTabel());
  v.Naeste();
  EXPECT_TRUE(v.Laast());
  EXPECT_FALSE(v.SletAktiv());
  EXPECT_FALSE(v.HandelAktiv());
  for (int c = 0; c < v.Header().ColCount(); ++c) {
    EXPECT_FALSE(v.Header().Editable(1, c)) << c;
    EXPECT_EQ(v.Header().Color(1, c), ui::clSilver) << c;
  }
  for (int r = 1; r < v.Input().RowCount(); ++r)
    for (int c = 1; c <= 5; ++c) {
      EXPECT_FALSE(v.Input().Editable(r, c)) << r << "," << c;
      EXPECT_EQ(v.Input().Color(r, c), ui::clSilver) << r << "," << c;
    }
  // Its chooser stays shut and the recalculation leaves its figures as the securities program gave them.
  v.Header().SetCurrent(1, 2);
  v.Vaelg();
  EXPECT_TRUE(vaelgere_.empty());
  EXPECT_EQ(Obligation(2).GetKursValue(1), 777);
  // Tabs count from 0, so VaelgFane(1) goes back to the locked bond each time. The first round
  // then steps to the bond before it, the second to the one after, which shows that the lock is
  // lifted in both directions.
  for (void (KortFormModel::*skift)() : {&KortFormModel::Forrige, &KortFormModel::Naeste}) {
    v.VaelgFane(1);
    (v.*skift)();
    EXPECT_FALSE(v.Laast());
    EXPECT_TRUE(v.SletAktiv());
    EXPECT_TRUE(v.HandelAktiv());
    EXPECT_TRUE(v.Header().Editable(1, 0));
    EXPECT_TRUE(v.Input().Editable(2, 1));
  }
}

TEST_F(VPapirKort, ADropGoesToTheYearOrToTheUltimoPriceAndNeverToTheTotalPrice) {
  Aabn();
  Papirer<TObligationObj>(Kunde().ObligationsListe, {"Obligation"});
  KortFormModel& v = Kort(ObligationTabel());
  v.Drop(8, 4, "2.500");
  EXPECT_EQ(Obligation(1).GetTilNominel(1), 2'500);
  v.Drop(2, 1, "101,25");
  EXPECT_EQ(Obligation(1).GetKurs(1), 101.25);
  // Neither the total price in column 3 nor a price column outside row 2 takes a drop. Both are
  // passed over without a message, and the total stays 101.25, which is price 1 with price 2 at
  // 100.
  v.Drop(2, 3, "90");
  v.Drop(5, 2, "90");
  EXPECT_EQ(Obligation(1).GetKurs(3), 101.25);
  EXPECT_EQ(Obligation(1).GetKurs(2), 100);
  EXPECT_TRUE(ui_.shown.empty());
}

TEST_F(VPapirKort, ATypeOutsideTheListOpensItsChooserAndStopsTheClose) {
  Aabn();
  Papirer<TObligationObj>(Kunde().ObligationsListe, {"Obligation"});
  KortFormModel& v = Kort(ObligationTabel());
  SkrivI(v.Header(), 1, 2, "7");
  EXPECT_EQ(vaelgere_, (std::vector<std::string>{"Vælg type"}));
  // Set straight on the paper, past the editor, so that ValidateInput is what meets the bad type.
  // It gives the message and moves the focus to the type cell in the header.
  Obligation(1).FType = 0;
  EXPECT_FALSE(v.ValidateInput());
  EXPECT_EQ(Vist(), (std::vector<std::string>{"Ugyldig type"}));
  EXPECT_EQ(v.Header().CurrentCol(), 2);
  EXPECT_EQ(v.FokusEjer(), Gitter::Header);
}

// ---- mortgage deeds and financial contracts

TEST_F(VPapirKort, ADeedsValueIsItsPriceOfTheNominalOrTheTypedValueGivesThePrice) {
  // A deed has a single price and one column less than a bond: column 2 is this year and column 3
  // last year. Forwards 200,000 * 97.25 / 100 = 194,500; under principle 2 the typed value gives
  // 194,500 / 200,000 * 100 = 97.25.
  Aabn();
  Papirer<TPanteBrevObj>(Kunde().PantebrevListe, {"Pantebrev Vesterbro"});
  KortFormModel& v = Kort(PantebrevTabel());
  EXPECT_EQ(v.Titel(), "Pantebreve og finansielle kontrakter");
  Skriv(1, 3, "200.000");
  Skriv(2, 1, "97,25");
  EXPECT_EQ(v.Input().Amount(2, 2), 194'500);
  EXPECT_EQ(Gemt()->GetRKunde().PantebrevListe->ItemAs<TPanteBrevObj>(1).GetKursValue(1), 194'500);
  SkrivI(v.Header(), 1, 3, "2");
  Skriv(2, 2, "194500");
  EXPECT_DOUBLE_EQ(Pantebrev(1).GetKurs(1), 97.25);
  EXPECT_EQ(v.Input().Text(2, 1), "97,2500");
  EXPECT_FALSE(v.Input().Editable(2, 1));
  // The nominal rows take two decimals, the gains a negative amount last year.
  Skriv(7, 3, "1.000,55");
  EXPECT_DOUBLE_EQ(Pantebrev(1).GetTilNominel(2), 1'000.55);
  // One beyond 999,999,999 stays in the editor, and the nominal as it was.
  Skriv(7, 3, "1.000.000.000");
  EXPECT_TRUE(v.Input().IsEditing() && v.Input().EditText() == "1.000.000.000");
  EXPECT_DOUBLE_EQ(Pantebrev(1).GetTilNominel(2), 1'000.55);
  // The refused amount keeps the editor open, so it is cancelled before the next cell is typed.
  v.Input().CancelEdit();
  Skriv(5, 3, "-1500");
  EXPECT_EQ(Pantebrev(1).GetSKKursAvance(2), -1'500);
}

TEST_F(VPapirKort, AFinancialContractsInterestIsGreyAndCountsNothing) {
  Aabn();
  Papirer<TPanteBrevObj>(Kunde().PantebrevListe, {"Renteswap"});
  KortFormModel& v = Kort(PantebrevTabel());
  // The interest is typed while the paper still counts as a deed, so that the change to type 3 has
  // amounts to clear. The sum shows this year's 5,000 only, not last year's 4,000.
  Skriv(4, 2, "5000");
  Skriv(4, 3, "4000");
  EXPECT_EQ(v.Sum().Amount(1, 4), 5'000);
  SkrivI(v.Header(), 1, 2, "3");
  for (int c : {2, 3}) {
    EXPECT_FALSE(v.Input().Editable(4, c)) << c;
    EXPECT_EQ(v.Input().Amount(4, c), 0) << c;
  }
  EXPECT_EQ(v.Sum().Amount(1, 4), 0);
  // The saved paper must hold zeros too, not just show them in the grid.
  const auto blok = Gemt();
  const auto& gemt = blok->GetRKunde().PantebrevListe->ItemAs<TPanteBrevObj>(1);
  EXPECT_EQ(gemt.GetRenteInd(1), 0);
  EXPECT_EQ(gemt.GetRenteInd(2), 0);
  // A deed's interest stays open.
  SkrivI(v.Header(), 1, 2, "2");
  EXPECT_TRUE(v.Input().Editable(4, 2));
}

TEST_F(VPapirKort, ADeedIsNeverLocked) {
  Aabn();
  Papirer<TPanteBrevObj>(Kunde().PantebrevListe, {"Fra depot"});
  // The same two settings that lock a bond, so the only difference is the kind of paper.
  Pantebrev(1).FraQVAnl = 1;
  hoved_->Kontekst().KundeHarVaerdipapir = true;
  KortFormModel& v = Kort(PantebrevTabel());
  EXPECT_FALSE(v.Laast());
  EXPECT_TRUE(v.SletAktiv());
  EXPECT_TRUE(v.HandelAktiv());
  EXPECT_TRUE(v.Header().Editable(1, 2));
  Skriv(1, 3, "1.000");
  EXPECT_EQ(Pantebrev(1).GetNominel(1), 1'000);
}

}  // namespace
}  // namespace quarel::accounting::forms
