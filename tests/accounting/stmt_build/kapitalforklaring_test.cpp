// The capital explanation after the wealth statement on one root: the equity from opening to closing, its balance
// check, partnership results, the year figures kept for next year and the reading failure's wording.

#include "accounting/statements/kapitalforklaring.h"

#include <cstdio>

#include "accounting/asset_items.h"
#include "accounting/capital_items.h"
#include "accounting/securities.h"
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

// Items whose classes keep no figures of the year before, first entered this year: what each held at the start of
// last year (last year's value less last year's movements) opens last year's column, which then closes at the wealth
// statement's last year. A carried-over item's value there is in last year's figures already.
TEST_F(Kapital, ItemsEnteredThisYearOpenLastYearsColumnWithWhatTheyHeldThen) {
  const auto aktiv = [this](const char* tekst, double primo, double tilgang, double afskrivning) -> TAktivObj& {
    auto& a = TilfoejPost(*kunde_.AktivListe, std::make_unique<TAktivObj>());
    a.Tekst = tekst;
    a.Andel1 = 100;
    a.SetFormue(2, primo);
    a.SetFormue(1, primo);
    a.SetTilAfgang(2, tilgang);
    a.SetAfskrivning(2, afskrivning);
    return a;
  };
  aktiv("Bil", 180'000, 0, 0);                      // owned before last year: 180,000
  aktiv("Campingvogn", 45'000, 50'000, 5'000);      // bought last year: nothing
  aktiv("Båd", 70'000, 0, 0).Transfered = 1;        // in last year's figures
  kunde_.GetExAarTal().SetTal(1, aartal::EgenKapPri, 70'000);
  auto& aktie = TilfoejPost(*kunde_.AktieListe, std::make_unique<TAktieObj>());
  aktie.Tekst = "Aktier A/S";
  aktie.Andel1 = 100;
  aktie.Princip = 2;
  for (int y = 1; y <= 2; ++y) {
    aktie.SetNominel(y, 100);
    aktie.SetKursValue(y, 28'000);
  }
  aktie.SetTilKursValue(2, 5'000);  // bought last year for 5,000, risen by 3,000: 20,000 before
  aktie.SetTilNominel(2, 20);
  aktie.SetKursRegBehold(2, 3'000);
  auto& anpart = TilfoejPost(*kunde_.AnpartsListe, std::make_unique<TAnpartObj>());
  anpart.Tekst = "K/S";
  anpart.Andel1 = 100;
  anpart.SetFormue(2, 10'000);
  anpart.SetFormue(1, 10'000);
  anpart.SetIndskud(2, 2'000);  // paid in last year: 8,000 before

  Byg(1);
  EXPECT_EQ(Linjer(Top().FindNode(0)),
            (Linjer_{{"Egenkapital primo", 800 + 180'000 + 45'000 + 70'000 + 28'000 + 10'000,
                      180'000 + 70'000 + 20'000 + 8'000}}));
  EXPECT_EQ(Beloeb(Top().FindNode(4)).second, 800 + 180'000 + 45'000 + 70'000 + 28'000 + 10'000);
  EXPECT_TRUE(Beskeder().empty()) << Beskeder().front();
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
