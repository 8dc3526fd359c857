// The wealth statement: the side of business and partnership items, the tax accounts with their names, the totals and
// the equity.

#include "accounting/statements/formueopgoerelse.h"

#include <tuple>

#include "accounting/asset_items.h"
#include "accounting/capital_items.h"
#include "accounting/tax_accounts.h"
#include "accounting/year_figures.h"
#include "stmt_fixture.h"

namespace quarel::accounting {
namespace {

using L = testutil::StmtLinje;
using Linjer_ = std::vector<L>;

// Builds the statement into root_ and reaches its parts by position: under the top, node 0 is
// assets and node 1 liabilities; under liabilities, node 0 is equity and node 1 debt. The
// reference casts throw if the tree has another shape. References from these helpers die when
// root_ is replaced.
class Formue : public testutil::StmtKunde {
 protected:
  // Person 1 gives that person's statement, 0 the household's. Tests that build twice put a new
  // tree in root_ first, so the second result is read from a tree of its own.
  void Byg(int person) { BeregnFormueopgoerelse(k_, person, res_, *root_); }
  TForOpgObj& Top() { return *root_->WealthStatement; }
  TForAktivNodeObj& Aktiver() { return dynamic_cast<TForAktivNodeObj&>(Top().FindNode(0)); }
  TForPassivNodeObj& Passiver() { return dynamic_cast<TForPassivNodeObj&>(Top().FindNode(1)); }
  TForGaldNodeObj& Gaeld() { return dynamic_cast<TForGaldNodeObj&>(Passiver().FindNode(1)); }
  TForEgenkapNodeObj& Egenkap() { return dynamic_cast<TForEgenkapNodeObj&>(Passiver().FindNode(0)); }
  // First the end of the year (ultimo), then its start (primo), the order used for all pairs and
  // lines here.
  static std::pair<double, double> Beloeb(TLeafObj& n) { return {n.GetBeloeb(1), n.GetBeloeb(2)}; }
};

// The sign of the area's total picks the side for each column, not the sign of the item. Ultimo
// -200 sends both items to debt with the sign turned, so A's 100 becomes -100 and B's -300 becomes
// 300, which still sum to 200. Primo 60 keeps 50 and 10 among the assets.
TEST_F(Formue, ItemsTakeTheSideOfTheirAreasTotals) {
  // Two businesses: ultimo 100 and -300 (total -200), primo 50 and 10 (total 60).
  TBaseNodeObj& aktiv = Aktiver().FindNode(2);
  TBaseNodeObj& gaeld = Gaeld().FindNode(4);
  TilfoejEfterTotal(-200, 60, 100, 50, "A", aktiv, gaeld);
  TilfoejEfterTotal(-200, 60, -300, 10, "B", aktiv, gaeld);
  EXPECT_EQ(Linjer(aktiv), (Linjer_{{"A", 0, 50}, {"B", 0, 10}}));
  EXPECT_EQ(Linjer(gaeld), (Linjer_{{"A", -100, 0}, {"B", 300, 0}}));

  struct Tilfaelde {
    double U, P, u, p;
    Linjer_ aktiv, gaeld;
  };
  // Zero totals in both columns put the item among the assets. With ultimo -1 and primo 0, the
  // primo figure follows to debt, 7 becoming -7, and no asset line arises. With 10 and -4 the
  // columns part, giving a line on each side with 0 in the other column.
  for (const auto& t : {Tilfaelde{0, 0, 5, 7, {{"x", 5, 7}}, {}}, Tilfaelde{-1, 0, -5, 7, {}, {{"x", 5, -7}}},
                        Tilfaelde{10, -4, 5, -7, {{"x", 5, 0}}, {{"x", 0, 7}}}}) {
    // Each case gets its own tree, otherwise lines from the case before would still be in the
    // nodes.
    auto root = std::make_unique<TRootNodeObj>();
    auto& a = dynamic_cast<TForAktivNodeObj&>(root->WealthStatement->FindNode(0)).FindNode(7);
    auto& g =
        dynamic_cast<TForGaldNodeObj&>(dynamic_cast<TForPassivNodeObj&>(root->WealthStatement->FindNode(1)).FindNode(1))
            .FindNode(5);
    TilfoejEfterTotal(t.U, t.P, t.u, t.p, "x", a, g);
    EXPECT_EQ(Linjer(a), t.aktiv) << t.U << " " << t.P;
    EXPECT_EQ(Linjer(g), t.gaeld) << t.U << " " << t.P;
  }
}

TEST_F(Formue, BusinessAndPartnershipItemsCarryTheirOwnFigures) {
  // The same figures as above, from the customer's items through the area sums.
  for (auto [tekst, ultimo, primo] : {std::tuple{"A", 100.0, 50.0}, std::tuple{"B", -300.0, 10.0}}) {
    auto v = std::make_unique<TVirkTalObj>();
    v->Tekst = tekst;
    v->Andel1 = 100;
    v->SetTal(1, TVirkTalObj::kFormue, ultimo);
    v->SetTal(2, TVirkTalObj::kFormue, primo);
    kunde_.VirkTalListe->Add(std::move(v));
    auto& a = TilfoejPost(*kunde_.AnpartsListe, std::make_unique<TAnpartObj>());
    a.Tekst = std::string("K/S ") + tekst;
    a.Andel1 = 100;
    a.SetFormue(1, ultimo);
    a.SetFormue(2, primo);
  }
  Byg(1);
  EXPECT_EQ(Linjer(Aktiver().FindNode(2)), (Linjer_{{"A", 0, 50}, {"B", 0, 10}}));
  EXPECT_EQ(Linjer(Gaeld().FindNode(4)), (Linjer_{{"A", -100, 0}, {"B", 300, 0}}));
  EXPECT_EQ(Linjer(Aktiver().FindNode(7)), (Linjer_{{"K/S A", 0, 50}, {"K/S B", 0, 10}}));
  EXPECT_EQ(Linjer(Gaeld().FindNode(5)), (Linjer_{{"K/S A", -100, 0}, {"K/S B", 300, 0}}));
  // Ultimo the assets are 0: debt is 200 for each of the two areas, 400 in all, and equity -400
  // balances it. Primo both sides are 120.
  EXPECT_EQ(Beloeb(Passiver()), Beloeb(Aktiver()));
}

TEST_F(Formue, ABTaxAccountOwedAtTheEndAndOwingAtTheStartGivesBothLinesNamedForTheHousehold) {
  auto& b = *kunde_.GetPerson(1).BSkatObj;
  b.SetTal(1, 0, 200);  // primo
  b.SetTal(1, 1, 700);  // assessed: ultimo 200 - 700 = -500
  Byg(1);
  EXPECT_EQ(Linjer(Aktiver().FindNode(9)), (Linjer_{{"Tilgodehavende B-skat", 0, 200}}));
  EXPECT_EQ(Linjer(Gaeld().FindNode(1)), (Linjer_{{"Skyldig B-skat", 500, 0}}));

  // The same figures for the household: sides and amounts stay, but the texts now carry the
  // person's name to tell whose account it is.
  root_ = std::make_unique<TRootNodeObj>();
  Byg(0);
  EXPECT_EQ(Linjer(Aktiver().FindNode(9)), (Linjer_{{"Tilgodehavende B-skat, Jens Ærø", 0, 200}}));
  EXPECT_EQ(Linjer(Gaeld().FindNode(1)), (Linjer_{{"Skyldig B-skat, Jens Ærø", 500, 0}}));
  EXPECT_EQ(Top().Person, 0);
}

TEST_F(Formue, TheEquityIsAssetsLessDebtAndLiabilitiesEqualAssets) {
  Byg(1);
  TBaseNodeObj& ekskl = Egenkap().FindNode(0);
  // Without any items the equity line is still written, with zeros.
  EXPECT_EQ(Linjer(ekskl), (Linjer_{{"Egenkapital ekskl. henlæggelser", 0, 0}}));
  EXPECT_EQ(Beloeb(Egenkap()), std::pair(0.0, 0.0));

  root_ = std::make_unique<TRootNodeObj>();
  auto& bank = TilfoejPost(*kunde_.BankMlmListe, std::make_unique<TBankMlmObj>());
  bank.Tekst = "Lønkonto";
  bank.Andel1 = 100;
  bank.SetFormue(1, 1200);  // ultimo
  bank.SetFormue(2, 800);   // primo
  auto& gaeld = TilfoejPost(*kunde_.BankMlmListe, std::make_unique<TBankMlmObj>());
  gaeld.Tekst = "Kassekredit";
  gaeld.Andel1 = 100;
  // Same list as the account above, but the negative balance lands under debt as 300; the start of
  // the year is not set and counts as 0.
  gaeld.SetFormue(1, -300);
  Byg(1);
  EXPECT_EQ(Linjer(Aktiver().FindNode(10)), (Linjer_{{"Lønkonto", 1200, 800}}));
  EXPECT_EQ(Linjer(Gaeld().FindNode(2)), (Linjer_{{"Kassekredit", 300, 0}}));
  EXPECT_EQ(Beloeb(Aktiver()), std::pair(1200.0, 800.0));
  EXPECT_EQ(Beloeb(Gaeld()), std::pair(300.0, 0.0));
  // Ultimo 1200 - 300 = 900, primo 800 - 0 = 800. Adding the debt back gives 1200 and 800, the
  // asset totals that the last check compares with.
  EXPECT_EQ(Beloeb(Egenkap()), std::pair(900.0, 800.0));
  EXPECT_EQ(Linjer(Egenkap().FindNode(0)), (Linjer_{{"Egenkapital ekskl. henlæggelser", 900, 800}}));
  EXPECT_EQ(Beloeb(Passiver()), Beloeb(Aktiver()));
}

}  // namespace
}  // namespace quarel::accounting
