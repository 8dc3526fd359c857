// The capital explanation after the wealth statement on one root: the equity from opening to closing, its balance
// check, partnership results, the year figures kept for next year and the reading failure's wording.

#include "accounting/statements/kapitalforklaring.h"

#include <cstdio>

#include "accounting/asset_items.h"
#include "accounting/capital_items.h"
#include "accounting/property_items.h"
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
  void Byg(int person, const TKapSKVaerdier& sk = {}) {
    BeregnFormueopgoerelse(k_, person, res_, *root_);
    BeregnKapitalforklaring(k_, person, res_, *root_, sk);
  }
  TBaseNodeObj& KR() { return Top().FindNode(1); }
  TBaseNodeObj& Skat(std::uint8_t person) { return Top().FindNode(3).ChildNode(1).ChildNode(person - 1); }
  TBaseNodeObj& PFL() { return Top().FindNode(3).ChildNode(3).ChildNode(0); }
  TBaseNodeObj& PFB() { return Top().FindNode(3).ChildNode(3).ChildNode(1); }
  static bool Har(TBaseNodeObj& node, const L& l) {
    const auto v = Linjer(node);
    return std::find(v.begin(), v.end(), l) != v.end();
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

// Step 5: the additions of a property specified line by line and its regulation, each by the person's share, and
// the totals of the sales, the letting and the sale sums.
TEST_F(Kapital, APropertysMovementsAndLettingGiveTheirLinesByThePersonsShare) {
  auto& villa = TilfoejPost(*kunde_.EjendomsListe, std::make_unique<TEjendomObj>());
  villa.Tekst = "Villa";
  villa.Andel1 = 60;
  villa.Princip = 1;
  villa.SetVurdering(1, 2'000'000);
  villa.SetVurdering(2, 1'800'000);
  villa.SetVurdering(3, 1'700'000);
  TAnskSalgObj& anskaf = *villa.AnskSalgObj;
  anskaf.TilAfgSpecBool = 1;
  anskaf.SetTilAfgang(1, 100'001);
  anskaf.SetProfitTilSK(1, 10'000);
  anskaf.TilAfgListe = std::make_unique<base::TObjList>();
  for (const auto& [tekst, beloeb] : {std::pair{"Tilbygning", 100'001.0}, std::pair{"Maling", 0.0}}) {
    auto& l = TilfoejPost(*anskaf.TilAfgListe, std::make_unique<TTilAfgObj>());
    l.Tekst = tekst;
    l.SetTal(1, beloeb);
  }
  // A summer house let with the basic and the summer-house deduction this year, at a loss last year.
  auto& hus = TilfoejPost(*kunde_.EjendomsListe, std::make_unique<TEjendomObj>());
  hus.Tekst = "Sommerhus";
  hus.FType = 3;
  hus.Andel1 = 100;
  hus.Princip = 2;
  hus.UdlejBool = 1;
  TUdlejObj& u = *hus.UdlejObj;
  u.SetIndtaegtSum(1, 40'000);
  u.SetUdgiftSKSum(1, 5'000);
  u.SetBundFraBool(1, 1);
  u.SetBundFradrag(1, 11'000);
  u.SetRestFradrag(1, 6'000);
  u.SetIndtaegtSum(2, 3'000);
  u.SetUdgiftSKSum(2, 8'000);
  u.SetBundFraBool(2, 0);
  Byg(1);
  // Person 1's 60 %: of 100,001 60,000.6 rounded; the valuations 1,200,000, 1,080,000 and 1,020,000.
  const Linjer_ kr = Linjer(KR());
  const Linjer_ ejendom = {
      {"Tilbygning", -60'001, 0}, {"Maling", 0, 0}, {"Regulering ejendom, Villa", 120'000, 60'000}};
  ASSERT_GE(kr.size(), ejendom.size());
  EXPECT_EQ(Linjer_(kr.begin(), kr.begin() + 3), ejendom);
  EXPECT_TRUE(Har(KR(), {"Bundfradrag værelses- og sommerhusudlejning", 17'000, 0}));
  EXPECT_EQ(Linjer(PFL()), (Linjer_{{"Avance ved ejendomssalg", -6'000, 0},
                                    {"Underskud ved værelses- og sommerhusudlejning", 0, 5'000}}));
  // The computed consumption takes each pair negated; the sale sum less the additions is the property's.
  for (const L& l : {L{"Overskud ved værelses- og sommehusudlejning", -23'000, 0},
                     L{"Bundfradrag værelses- og sommerhusudlejning", -17'000, 0},
                     L{"Underskud ved værelses- og sommerhusudlejning", 0, -5'000}, L{"Ejendom", 60'001, 0}})
    EXPECT_TRUE(Har(PFB(), l)) << l;
}

// Step 10.1: the person's taxes of the SK values, the withheld and assessed ones negated, the residual tax and the
// assessed B tax in the taxes only, the others also in the computed consumption.
TEST_F(Kapital, TheTaxesOfTheSKValuesGoToThePersonsTaxesAndMostAlsoToTheConsumption) {
  // Slots 1358, 4358, 7358, 1131, 1134, 364, 1009, 1016, 1026, 1136.
  const TKapSKVaerdier sk = [](TAcctContext&, int person, int aar) {
    if (person != 1) return std::array<double, 10>{};
    return aar == 1 ? std::array<double, 10>{0, 0, 0, 45'000, 6'000, 1'500, 800, 2'000, 1'200, 3'000}
                    : std::array<double, 10>{0, 0, 0, 40'000, 5'000, 0, 0, 0, 0, 0};
  };
  Byg(1, sk);
  EXPECT_EQ(Linjer(Skat(1)), (Linjer_{{"Indeholdt A-skat", -45'000, -40'000},
                                      {"Pålignet B-skat", -6'000, -5'000},
                                      {"Indregnet restskat", 1'500, 0},
                                      {"Pgf. 55 tilbagebetaling af skat", 800, 0},
                                      {"Frivillig indbetaling i året", -2'000, 0},
                                      {"Begrænset skattepligt, betalt skat i udlandet af dansk pension", -1'200, 0},
                                      {"Indeholdt A-skat af forskerindkomst", -3'000, 0}}));
  for (const L& l : {L{"Indeholdt A-skat", 45'000, 40'000}, L{"Pgf. 55 tilbagebetaling af skat", -800, 0},
                     L{"Frivillig indbetaling i året", 2'000, 0},
                     L{"Begrænset skattepligt, betalt skat i udlandet af dansk pension", 1'200, 0},
                     L{"Indeholdt A-skat af forskerindkomst", 3'000, 0}})
    EXPECT_TRUE(Har(PFB(), l)) << l;
  for (const char* kunSkat : {"Pålignet B-skat", "Indregnet restskat"})
    for (const L& l : Linjer(PFB())) EXPECT_NE(l.Tekst, kunSkat);
}

}  // namespace
}  // namespace quarel::accounting
