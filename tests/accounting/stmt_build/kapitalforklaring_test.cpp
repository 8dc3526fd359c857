// The capital explanation after the wealth statement on one root: the equity from opening to closing, its balance
// check, partnership results, the year figures kept for next year and the reading failure's wording.

#include "accounting/statements/kapitalforklaring.h"

#include <cstdio>

#include "accounting/asset_items.h"
#include "accounting/capital_items.h"
#include "accounting/statements/formueopgoerelse.h"
#include "accounting/year_figures.h"
#include "stmt_fixture.h"

namespace quarel::accounting {
namespace {

using L = testutil::StmtLinje;
using Linjer_ = std::vector<L>;

class Kapital : public testutil::StmtKunde {
 protected:
  Kapital() {
    SkrivFil({});
    // A bank account of 800 at the start and 1,200 at the end of the year, and an overdraft of 300 at the end.
    bank_ = &Konto("Lønkonto", 1200, 800);
    Konto("Kassekredit", -300, 0);
  }
  TBankMlmObj& Konto(const char* tekst, double ultimo, double primo) {
    auto& b = TilfoejPost(*kunde_.BankMlmListe, std::make_unique<TBankMlmObj>());
    b.Tekst = tekst;
    b.Andel1 = 100;
    b.SetFormue(1, ultimo);
    b.SetFormue(2, primo);
    return b;
  }
  void Byg(int person) {
    BeregnFormueopgoerelse(k_, person, res_, *root_);
    BeregnKapitalforklaring(k_, person, res_, *root_);
  }
  TKapForObj& Top() { return *root_->CapitalExplanation; }
  std::pair<double, double> Beloeb(TLeafObj& n) { return {n.GetBeloeb(1), n.GetBeloeb(2)}; }
  std::vector<std::string> Beskeder() const {
    std::vector<std::string> v;
    for (const auto& s : ui_.shown) v.push_back(s.text);
    return v;
  }
  static std::string Tal(const char* s) { return std::string(15 - std::string(s).size(), ' ') + s; }

  TBankMlmObj* bank_ = nullptr;
};

TEST_F(Kapital, ClosingEquityIsOpeningPlusAdjustmentsPlusSavingsAndMatchesTheWealthStatement) {
  kunde_.GetExAarTal().SetTal(1, aartal::PrivForbrug2, 4321);
  Byg(1);
  TBaseNodeObj& ekp = Top().FindNode(0);
  EXPECT_EQ(Linjer(ekp), (Linjer_{{"Egenkapital primo", 800, 0}}));  // the wealth statement's equity primo
  const auto eku = Beloeb(Top().FindNode(4));
  const auto ops = Beloeb(Top().FindNode(3));
  const auto kr = Beloeb(Top().FindNode(1));
  EXPECT_EQ(eku.first, 800 + kr.first + ops.first);
  EXPECT_EQ(eku.first, 900);
  EXPECT_EQ(Linjer(Top().FindNode(4)), (Linjer_{{"Egenkapital ultimo", 900, 800}}));
  EXPECT_EQ(Beloeb(Top().FindNode(2)), std::pair(800.0, 0.0));  // subtotal
  EXPECT_TRUE(Beskeder().empty());

  const double pf = Top().FindNode(3).ChildNode(3).GetBeloeb(1);
  EXPECT_EQ(kunde_.NuAarTal->GetTal(1, aartal::PrivForbrug1), -pf);
  EXPECT_EQ(kunde_.NuAarTal->GetTal(1, aartal::PrivForbrug3), 4321);
  EXPECT_EQ(kunde_.NuAarTal->GetTal(1, aartal::EgenKapPri), 800);
  EXPECT_EQ(Top().Person, 1);
}

TEST_F(Kapital, AnItemChangedAfterTheWealthStatementIsToldAndTheBuildCompletes) {
  BeregnFormueopgoerelse(k_, 1, res_, *root_);
  bank_->SetFormue(1, 1500);
  BeregnKapitalforklaring(k_, 1, res_, *root_);
  EXPECT_EQ(Beskeder(), (std::vector<std::string>{"Egenkapital ultimo: Der er en difference!\r\n\r\n"
                                                  "Kapitalforklaring: " +
                                                  Tal("1.200") + "\r\nBalance:            " + Tal("900") +
                                                  "\r\nDifference:         " + Tal("300")}));
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_EQ(ui_.shown[0].kind, platform::MessageKind::Information);
  EXPECT_EQ(Linjer(Top().FindNode(4)), (Linjer_{{"Egenkapital ultimo", 1200, 800}}));
}

TEST_F(Kapital, ADifferenceInLastYearIsToldOnlyWithExYearKap) {
  kunde_.GetExAarTal().SetTal(1, aartal::EgenKapPri, 500);  // last year's opening: 500 + 800 differs from 800
  for (bool exYearKap : {false, true}) {
    SCOPED_TRACE(exYearKap);
    ui_.shown.clear();
    Indstilling("ExYearKap", exYearKap);
    root_ = std::make_unique<TRootNodeObj>();
    Byg(1);
    const std::vector<std::string> forventet = {
        "Egenkapital ultimo sidste år: Der er en difference!\r\n\r\n"
        "Kapitalforklaring: " +
        Tal("1.300") + "\r\nBalance:            " + Tal("800") + "\r\nDifference:         " + Tal("500")};
    EXPECT_EQ(Beskeder(), exYearKap ? forventet : std::vector<std::string>{});
  }
}

TEST_F(Kapital, PartnershipResultsSplitIntoUntaxedIncomeAndNonDeductibleLoss) {
  auto& a = TilfoejPost(*kunde_.AnpartsListe, std::make_unique<TAnpartObj>());
  a.Tekst = "K/S";
  a.Andel1 = 100;
  a.FType = 2;
  a.SetResultat(1, 5000);
  a.SetUnderskud(1, 5000);
  a.SetResultat(2, -2000);
  Byg(1);
  const auto kr = Linjer(Top().FindNode(1));
  EXPECT_NE(std::find(kr.begin(), kr.end(), L{"Ubeskattet indkomst, anparter", 5000, 0}), kr.end());
  EXPECT_NE(std::find(kr.begin(), kr.end(), L{"Ikke fradragsberettiget tab, anparter", 0, -2000}), kr.end());
}

TEST_F(Kapital, TheHouseholdStoresNothingAndNamesThePersons) {
  kunde_.GetPerson(2).BSkatObj->SetTal(1, 4, 700);  // B-tax paid by person 2
  Byg(0);
  EXPECT_TRUE(kunde_.NuAarTal->IsEmpty());
  const auto pfb = Linjer(Top().FindNode(3).ChildNode(3).ChildNode(1));
  EXPECT_NE(std::find(pfb.begin(), pfb.end(), L{"B-skat, Hanne Ærø", 700, 0}), pfb.end());
}

TEST_F(Kapital, AMissingTaxCustomerIsToldWithTheCapitalExplanationsWording) {
  std::remove(fil_.c_str());
  SkrivFil({}, false);
  std::string fejl;
  try {
    BeregnKapitalforklaring(k_, 1, res_, *root_);
  } catch (const TReadSkatException& e) {
    fejl = e.what();
  }
  EXPECT_EQ(fejl, "Fatal fejl:  Kunde = NIL under overførsel fra skat!");
  EXPECT_TRUE(Linjer(Top().FindNode(0)).empty());
}

}  // namespace
}  // namespace quarel::accounting
