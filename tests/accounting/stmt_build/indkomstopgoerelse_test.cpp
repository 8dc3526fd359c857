// The income statement of a person: where lines of the accounts and the tax data go, what is stored for next year,
// the postings into the capital explanation and the totals.

#include "accounting/statements/indkomstopgoerelse.h"

#include "accounting/calc/shared.h"
#include "accounting/capital_items.h"
#include "accounting/income_items.h"
#include "accounting/settings.h"
#include "accounting/statements/stmt_env.h"
#include "accounting/year_figures.h"
#include "stmt_fixture.h"

namespace quarel::accounting {
namespace {

using L = testutil::StmtLinje;
using Linjer_ = std::vector<L>;

class Indkomst : public testutil::StmtKunde {
 protected:
  void Byg(std::uint8_t navnFlag = 1) { BeregnIndkomstopgoerelse(k_, 1, navnFlag, res_, *root_); }
  TIndOpgObj& Top() { return *root_->IncomeStatement; }
  template <class N>
  N& Sek(std::uint8_t nr) {
    return dynamic_cast<N&>(Top().FindNode(nr));
  }
  TBaseNodeObj& PI(std::uint8_t n) {
    return dynamic_cast<TIndPerIndNodeObj&>(Sek<TIndPerNodeObj>(0).FindNode(0)).FindNode(n);
  }
  TBaseNodeObj& KaGruppe(std::uint8_t g, std::uint8_t n) { return Sek<TIndKaINodeObj>(1).FindNode(g).ChildNode(n); }
  TBaseNodeObj& Lig(std::uint8_t n) { return Sek<TIndLigNodeObj>(2).FindNode(n); }
  TKapIndNodeObj& Opsparet() { return dynamic_cast<TKapIndNodeObj&>(root_->CapitalExplanation->FindNode(3)); }
  TBaseNodeObj& KI() { return Opsparet().FindNode(0); }
  TBaseNodeObj& KR() { return root_->CapitalExplanation->FindNode(1); }
  TBaseNodeObj& KFBeregnet() { return Opsparet().FindNode(3).ChildNode(1); }
  TBaseNodeObj& KFListe() { return Opsparet().FindNode(3).ChildNode(0); }
  static bool Har(TBaseNodeObj& node, const L& l) {
    const auto v = Linjer(node);
    return std::find(v.begin(), v.end(), l) != v.end();
  }

  TPersonObj& P1() { return kunde_.GetPerson(1); }
  template <class T>
  T& Tilfoej(std::unique_ptr<base::TObjList>& list) {
    if (!list) list = std::make_unique<base::TObjList>();
    return TilfoejPost(*list, std::make_unique<T>());
  }
  TLonIndkObj& Loen(int skNr, double nu, std::string tekst = "Løn") {
    auto& l = Tilfoej<TLonIndkObj>(P1().LonIndkList);
    l.SkNr = static_cast<std::uint16_t>(skNr);
    l.Tekst = std::move(tekst);
    l.SetIndkomst(1, nu);
    return l;
  }
  TFradrObj& Fradrag(std::unique_ptr<base::TObjList>& list, int skNr, double nu, int vurd, std::string tekst) {
    auto& f = Tilfoej<TFradrObj>(list);
    f.SkNr = static_cast<std::uint16_t>(skNr);
    f.SetIndkomst(1, nu);
    f.VurdPrin = static_cast<std::uint8_t>(vurd);
    f.Tekst = std::move(tekst);
    return f;
  }
  void PlacOpsOver(std::int32_t v) { Indstilling("PlacOpsOver", v); }
};

TEST_F(Indkomst, NetBusinessInterestSplitsIntoIncomeAndExpensesByYear) {
  SkrivFil({{"0280", -1000}});
  kunde_.GetExAarTal().SetTal(1, aartal::KapRenteVirk, 400);
  Byg();
  EXPECT_EQ(Linjer(KaGruppe(3, 0)), (Linjer_{{"Nettokapitalindtægter virksomhed", 0, 400}}));
  EXPECT_EQ(Linjer(KaGruppe(8, 0)), (Linjer_{{"Nettokapitaludgifter virksomhed", -1000, 0}}));
  EXPECT_EQ(kunde_.NuAarTal->GetTal(1, aartal::KapRenteVirk), -1000);
  EXPECT_EQ(kunde_.NuAarTal->GetTal(1, aartal::KapRenteKorrDK), -1000);
}

TEST_F(Indkomst, BankInterestGoesByItsSignAndTheAccountsType) {
  SkrivFil({});
  struct Konto {
    const char* tekst;
    int fType;
    double indtaegt, udgift;
  };
  for (const Konto& k : {Konto{"Negativ rente", 1, -50, 0}, Konto{"Lån", 1, 0, 20}, Konto{"SU-lån", 2, 0, 30},
                         Konto{"Type 6", 6, 0, 40}, Konto{"Opsparing", 1, 15, 0}}) {
    auto& b = Tilfoej<TBankMlmObj>(kunde_.BankMlmListe);
    b.Tekst = k.tekst;
    b.Andel1 = 100;
    b.FType = static_cast<std::uint8_t>(k.fType);
    b.RenteSpecBool = 1;
    b.BankRntObj = std::make_unique<TBankRntObj>();
    b.BankRntObj->SetIndtaegt(1, k.indtaegt);
    b.BankRntObj->SetUdgift(1, k.udgift);
  }
  Byg();
  EXPECT_EQ(Linjer(KaGruppe(3, 1)), (Linjer_{{"Opsparing", 15, 0}}));
  EXPECT_EQ(Linjer(KaGruppe(8, 1)), (Linjer_{{"Lån", -20, 0}}));
  EXPECT_EQ(Linjer(KaGruppe(8, 4)), (Linjer_{{"SU-lån", -30, 0}}));
  for (std::uint8_t ru : {2, 3, 5}) EXPECT_TRUE(Linjer(KaGruppe(8, ru)).empty()) << int{ru};
}

TEST_F(Indkomst, ItemisedDeductionsPostByTheirPrinciple) {
  SkrivFil({{"0458", 1000}, {"2458", 400}});
  auto& lign = P1().LignFradrList;
  Fradrag(lign, 3490, 70, 3, "Ignoreres");
  Fradrag(lign, 470, 80, 3, "Kun kapitalforklaring");
  Fradrag(lign, 458, 100, 2, "Fagforening A");
  Fradrag(lign, 458, 200, 3, "Fagforening B");
  Byg();
  EXPECT_EQ(Linjer(Lig(0)), (Linjer_{{"Fagforening A", -100, 0},
                                     {"Fagforening B", -200, 0},
                                     {"Fagligt kontingent, ikke fradragsberettiget del", 600, 0}}));
  for (std::uint8_t n = 1; n < 20; ++n)
    if (n != 12) {
      EXPECT_TRUE(Linjer(Lig(n)).empty()) << int{n};
    }
  EXPECT_TRUE(Har(KI(), {"Kun kapitalforklaring", 80, 0}));
  EXPECT_TRUE(Har(KR(), {"Fagforening A", 100, 0}));
  EXPECT_TRUE(Har(KI(), {"Fagforening B", 200, 0}));
  // The non-deductible part follows the last SK-458 line: income.
  EXPECT_TRUE(Har(KI(), {"Fagligt kontingent, ikke fradragsberettiget del", -600, 0}));
  EXPECT_FALSE(Har(KR(), {"Fagligt kontingent, ikke fradragsberettiget del", -600, 0}));
  for (auto* node : {&KI(), &KR(), &KFBeregnet(), &KFListe()})
    for (const L& l : Linjer(*node)) EXPECT_NE(l.Tekst, "Ignoreres");
  EXPECT_EQ(kunde_.NuAarTal->GetTal(1, aartal::ReduktionFagligtKontingent), 600);
}

TEST_F(Indkomst, AZeroSalaryLineAddsNoLineButEnablesTheContributionRow) {
  SkrivFil({{"4260", 500}});
  Byg();
  EXPECT_TRUE(Linjer(PI(1)).empty());
  EXPECT_EQ(kunde_.NuAarTal->GetTal(1, aartal::PerAM), -500);  // stored also without the row

  root_ = std::make_unique<TRootNodeObj>();
  Loen(202, 0, "Løn A/S");
  Byg();
  EXPECT_EQ(Linjer(PI(1)), (Linjer_{{"AM-bidrag", 500, 0}}));
  EXPECT_EQ(Linjer(KFBeregnet()), (Linjer_{{"Løn A/S", 0, 0}}));
}

TEST_F(Indkomst, AnSK256LineOpensTheJubileeGroupWithZeroAmounts) {
  SkrivFil({});
  Loen(256, 0, "Fratrædelsesgodtgørelse");
  Byg();
  EXPECT_EQ(Linjer(PI(2)), (Linjer_{{"Fratrædelsesgodtgørelse", 0, 0}}));
}

TEST_F(Indkomst, TheWithdrawnSurplusAndEqualisationWithdrawalsFollowPlacOpsOver) {
  SkrivFil({{"0275", 900}});
  auto& u = Tilfoej<TIndkomstUdligningObj>(kunde_.IndkUdlignList);
  u.Tekst = "Udligning";
  u.Andel1 = 100;
  u.FType = 1;
  u.SetTal(1, TIndkomstUdligningObj::kAfgang, 300);
  const L haevet{"Hævet opsparet overskud", -900, 0};
  for (std::int32_t plac : {2, 1, 3}) {
    SCOPED_TRACE(plac);
    PlacOpsOver(plac);
    root_ = std::make_unique<TRootNodeObj>();
    Byg();
    EXPECT_TRUE(Har(PI(3), {"Udligning", 300, 0}));
    EXPECT_TRUE(Har(KFBeregnet(), {"Udligning", -300, 0}));  // the consumption posting takes the pair negated
    const bool iVirk = plac != 1;
    EXPECT_EQ(Har(Sek<TIndVirNodeObj>(4), {"Udligning", -300, 0}), iVirk);
    EXPECT_EQ(Har(KI(), {"Udligning", -300, 0}), !iVirk);
    EXPECT_EQ(Har(Sek<TIndVirNodeObj>(4), haevet), iVirk);
    EXPECT_EQ(Har(KI(), haevet), !iVirk);
    EXPECT_EQ(kunde_.NuAarTal->GetTal(1, aartal::HaevetOpsparetOverskud), 900);
  }
}

TEST_F(Indkomst, SectionTotalsAndTheTaxedIncomePosting) {
  SkrivFil({{"0285", 200}, {"0538", 50}, {"0434", 70}});
  SaetResultat(1, 96, 300);
  Loen(202, 1000);
  kunde_.GetExAarTal().SetTal(1, aartal::KapIndkUdl, 11);
  Byg(0);
  const auto beloeb = [&](std::uint8_t nr) {
    return std::pair{Top().FindNode(nr).GetBeloeb(1), Top().FindNode(nr).GetBeloeb(2)};
  };
  EXPECT_EQ(beloeb(0), std::pair(1000.0, 0.0));
  EXPECT_EQ(beloeb(1), std::pair(200.0, 11.0));
  EXPECT_EQ(beloeb(2), std::pair(-300.0, 0.0));
  EXPECT_EQ(beloeb(3), std::pair(900.0, 11.0));
  EXPECT_EQ(beloeb(5), std::pair(50.0, 0.0));
  EXPECT_EQ(beloeb(4), std::pair(70.0, 0.0));
  EXPECT_EQ(beloeb(6), std::pair(1020.0, 11.0));
  EXPECT_EQ(Top().Person, 1);
  // A joint capital explanation names the person.
  EXPECT_TRUE(Har(KI(), {"Beskattet indkomst, Jens Ærø", 1020, 11}));
  EXPECT_TRUE(Har(Sek<TIndVirNodeObj>(4), {"Indkomst til virksomhedsbeskatning, Jens Ærø", 70, 0}));
}

}  // namespace
}  // namespace quarel::accounting
