// The income statement of a person: where lines of the accounts and the tax data go, what is stored for next year,
// the postings into the capital explanation and the totals.

#include "accounting/statements/indkomstopgoerelse.h"

#include <tuple>

#include "accounting/calc/shared.h"
#include "accounting/capital_items.h"
#include "accounting/income_items.h"
#include "accounting/settings.h"
#include "accounting/statements/stmt_env.h"
#include "accounting/asset_items.h"
#include "accounting/loan_items.h"
#include "accounting/property_items.h"
#include "accounting/securities.h"
#include "accounting/year_figures.h"
#include "stmt_fixture.h"

namespace quarel::accounting {
namespace {

using L = testutil::StmtLinje;
using Linjer_ = std::vector<L>;

// Builds person 1's income statement from a written tax data file and hand-made customer items,
// then reads single nodes back. A test writes the file, adds its items and last year's figures,
// and only then calls Byg, which fills root_ and NuAarTal from what is there at that moment. The
// node helpers address the finished tree by number. An expected line holds a text, this year's
// amount and last year's amount; in the same way the setters take 1 for this year and 2 for last
// year.
class Indkomst : public testutil::StmtKunde {
 protected:
  // A navnFlag of 0 stands for the joint capital explanation, where posted texts carry the
  // person's name, as in "Beskattet indkomst, Jens Ærø". With the default 1 the texts stay bare.
  void Byg(std::uint8_t navnFlag = 1) { BeregnIndkomstopgoerelse(k_, 1, navnFlag, res_, *root_); }
  TIndOpgObj& Top() { return *root_->IncomeStatement; }
  template <class N>
  N& Sek(std::uint8_t nr) {
    // The cast is to a reference, so a section number that does not fit N throws std::bad_cast and
    // fails the test instead of reading a wrong node.
    return dynamic_cast<N&>(Top().FindNode(nr));
  }
  // Section 0 has two halves: PI reads rows below its node 0, PF rows below its node 1.
  TBaseNodeObj& PI(std::uint8_t n) {
    return dynamic_cast<TIndPerIndNodeObj&>(Sek<TIndPerNodeObj>(0).FindNode(0)).FindNode(n);
  }
  TBaseNodeObj& PF(std::uint8_t n) {
    return dynamic_cast<TIndPerFraNodeObj&>(Sek<TIndPerNodeObj>(0).FindNode(1)).FindNode(n);
  }
  // Some rows of section 1 are groups with rows of their own. KaGruppe goes one level further
  // down, while KA reads the row itself, so KaGruppe(3, 1) and KA(3) are different nodes.
  TBaseNodeObj& KaGruppe(std::uint8_t g, std::uint8_t n) { return Sek<TIndKaINodeObj>(1).FindNode(g).ChildNode(n); }
  TBaseNodeObj& KA(std::uint8_t n) { return Sek<TIndKaINodeObj>(1).FindNode(n); }
  TBaseNodeObj& Akt(std::uint8_t n) { return Sek<TIndAktNodeObj>(5).FindNode(n); }
  TBaseNodeObj& Lig(std::uint8_t n) { return Sek<TIndLigNodeObj>(2).FindNode(n); }
  // Node 3 of the capital explanation is the parent of KI and of both KF nodes. KR is node 1
  // beside it, so a posting that moves between KI and KR also moves between two top-level totals.
  TKapIndNodeObj& Opsparet() { return dynamic_cast<TKapIndNodeObj&>(root_->CapitalExplanation->FindNode(3)); }
  TBaseNodeObj& KI() { return Opsparet().FindNode(0); }
  TBaseNodeObj& KR() { return root_->CapitalExplanation->FindNode(1); }
  TBaseNodeObj& KFBeregnet() { return Opsparet().FindNode(3).ChildNode(1); }
  TBaseNodeObj& KFListe() { return Opsparet().FindNode(3).ChildNode(0); }
  // Looks for an exact match of the text and both amounts. It suits nodes that also hold other
  // lines, but it proves neither the order nor that nothing else was posted; tests that need this
  // compare the whole of Linjer.
  static bool Har(TBaseNodeObj& node, const L& l) {
    const auto v = Linjer(node);
    return std::find(v.begin(), v.end(), l) != v.end();
  }

  TPersonObj& P1() { return kunde_.GetPerson(1); }
  template <class T>
  T& Tilfoej(std::unique_ptr<base::TObjList>& list) {
    // The list may still be null when the first item of its kind is added, so it is made on
    // demand. The list then owns the item, and the returned reference dies with it.
    if (!list) list = std::make_unique<base::TObjList>();
    return TilfoejPost(*list, std::make_unique<T>());
  }
  // Sets this year's income only. The SK number decides where the line goes: 202 is treated as
  // salary, while 256 from the same list lands in the jubilee group.
  TLonIndkObj& Loen(int skNr, double nu, std::string tekst = "Løn") {
    auto& l = Tilfoej<TLonIndkObj>(P1().LonIndkList);
    l.SkNr = static_cast<std::uint16_t>(skNr);
    l.Tekst = std::move(tekst);
    l.SetIndkomst(1, nu);
    return l;
  }
  // Takes the list as a parameter because PersFradrList and LignFradrList hold the same item type.
  // The returned reference lets a test add last year's amount in the same statement.
  TFradrObj& Fradrag(std::unique_ptr<base::TObjList>& list, int skNr, double nu, int vurd, std::string tekst) {
    auto& f = Tilfoej<TFradrObj>(list);
    f.SkNr = static_cast<std::uint16_t>(skNr);
    f.SetIndkomst(1, nu);
    f.VurdPrin = static_cast<std::uint8_t>(vurd);
    f.Tekst = std::move(tekst);
    return f;
  }
  void PlacOpsOver(std::int32_t v) { Indstilling("PlacOpsOver", v); }
  template <class T>
  T& Post(std::unique_ptr<base::TObjList>& list, std::string tekst) {
    T& t = Tilfoej<T>(list);
    t.Tekst = std::move(tekst);
    // Gives person 1 the whole item, so expected amounts equal the entered ones unless a test
    // lowers the share afterwards.
    t.Andel1 = 100;
    return t;
  }
};

// One figure changes sign between the years: -1,000 this year from the tax data, 400 last year
// from the stored figures. Each year is placed by its own sign, so both groups get a line with a
// zero in the other column.
TEST_F(Indkomst, NetBusinessInterestSplitsIntoIncomeAndExpensesByYear) {
  SkrivFil({{"0280", -1000}});
  kunde_.GetExAarTal().SetTal(1, aartal::KapRenteVirk, 400);
  Byg();
  EXPECT_EQ(Linjer(KaGruppe(3, 0)), (Linjer_{{"Nettokapitalindtægter virksomhed", 0, 400}}));
  EXPECT_EQ(Linjer(KaGruppe(8, 0)), (Linjer_{{"Nettokapitaludgifter virksomhed", -1000, 0}}));
  // The figure is stored with its sign, not split as in the two groups, so next year's build can
  // place it by sign again.
  EXPECT_EQ(kunde_.NuAarTal->GetTal(1, aartal::KapRenteVirk), -1000);
  EXPECT_EQ(kunde_.NuAarTal->GetTal(1, aartal::KapRenteKorrDK), -1000);
}

// Expenses are entered as positive amounts and shown negative. The negative income of -50 and the
// 40 of type 6 are expected in none of the rows checked here.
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
  // Together with the two exact comparisons above, this shows that the type 6 expense is not moved
  // to a neighbouring row of group 8.
  for (std::uint8_t ru : {2, 3, 5}) EXPECT_TRUE(Linjer(KaGruppe(8, ru)).empty()) << int{ru};
}

// The principle picks the capital explanation's node: 2 posts to KR, 3 to KI, with the deduction's
// sign turned. The non-deductible part is 1,000 - 400 = 600.
TEST_F(Indkomst, ItemisedDeductionsPostByTheirPrinciple) {
  SkrivFil({{"0458", 1000}, {"2458", 400}});
  auto& lign = P1().LignFradrList;
  // SK number 3490 leaves no trace in the nodes checked, while 470 skips the statement's rows but
  // is still posted to the capital explanation.
  Fradrag(lign, 3490, 70, 3, "Ignoreres");
  Fradrag(lign, 470, 80, 3, "Kun kapitalforklaring");
  Fradrag(lign, 458, 100, 2, "Fagforening A");
  // Must stay the last 458 line. Its principle 3 is what sends the non-deductible part to KI; with
  // the two lines swapped, the part would follow principle 2.
  Fradrag(lign, 458, 200, 3, "Fagforening B");
  Byg();
  EXPECT_EQ(Linjer(Lig(0)), (Linjer_{{"Fagforening A", -100, 0},
                                     {"Fagforening B", -200, 0},
                                     {"Fagligt kontingent, ikke fradragsberettiget del", 600, 0}}));
  // Row 12 is left out, so this loop says nothing about its content.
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

// The contribution row depends on a salary line being there, not on its amount. The zero salary is
// missing from PI(1) but still appears in the computed consumption.
TEST_F(Indkomst, AZeroSalaryLineAddsNoLineButEnablesTheContributionRow) {
  SkrivFil({{"4260", 500}});
  Byg();
  EXPECT_TRUE(Linjer(PI(1)).empty());
  EXPECT_EQ(kunde_.NuAarTal->GetTal(1, aartal::PerAM), -500);  // stored also without the row

  // A new root keeps the second build's lines apart from those of the first. The customer and the
  // tax data stay as they were.
  root_ = std::make_unique<TRootNodeObj>();
  Loen(202, 0, "Løn A/S");
  Byg();
  EXPECT_EQ(Linjer(PI(1)), (Linjer_{{"AM-bidrag", 500, 0}}));
  EXPECT_EQ(Linjer(KFBeregnet()), (Linjer_{{"Løn A/S", 0, 0}}));
}

// The line comes from the salary list, yet a zero amount is shown here, unlike the zero salary of
// SK number 202 in the test above.
TEST_F(Indkomst, AnSK256LineOpensTheJubileeGroupWithZeroAmounts) {
  SkrivFil({});
  Loen(256, 0, "Fratrædelsesgodtgørelse");
  Byg();
  EXPECT_EQ(Linjer(PI(2)), (Linjer_{{"Fratrædelsesgodtgørelse", 0, 0}}));
}

// Only the counter-posting moves with the setting: 1 sends it to KI, 2 and 3 to section 4. The
// income line in PI(3) and the stored 900 are the same for each value.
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
    // Comparing with iVirk checks both directions: the line must be in the chosen node and absent
    // from the other one, so a double posting fails as well.
    EXPECT_EQ(Har(Sek<TIndVirNodeObj>(4), {"Udligning", -300, 0}), iVirk);
    EXPECT_EQ(Har(KI(), {"Udligning", -300, 0}), !iVirk);
    EXPECT_EQ(Har(Sek<TIndVirNodeObj>(4), haevet), iVirk);
    EXPECT_EQ(Har(KI(), haevet), !iVirk);
    EXPECT_EQ(kunde_.NuAarTal->GetTal(1, aartal::HaevetOpsparetOverskud), 900);
  }
}

// Rows 3 and 6 are sums. Row 3 is 1,000 + 200 - 300 = 900, and row 6 adds the 50 of row 5 and the
// 70 of row 4 to reach 1,020.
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
  // Last year's 11 comes from the stored year figures, not from the tax data, and runs on through
  // both sums.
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

// Rows 13 to 19: a jubilee line with its pension, the seafarer's jubilee lines, the contribution and the tax-free
// part, and the capital explanation's postings of the group.
TEST_F(Indkomst, TheJubileeGroupShowsItsLinesTheContributionAndTheTaxFreePart) {
  SkrivFil({{"4260", 800}, {"4243", 100}, {"7243", 1000}});
  auto& j = Tilfoej<TJubiIndkObj>(P1().JubiIndkListe);
  j.Tekst = "Jubilæum";
  j.SetIndkomst(1, 10'000);
  j.SetIndkomst(2, 8'000);
  j.SetPension(1, 2'000);
  // The text of the 698 line is not shown; the group puts its fixed pension text there and turns
  // the sign. The 200 line keeps its own text.
  for (const auto& [skNr, beloeb, tekst] : {std::tuple{200, 3'000.0, "Jubilæum til søs"},
                                           std::tuple{698, 500.0, "Pension til søs"}}) {
    auto& so = Tilfoej<TSoIndkObj>(P1().SoIndkList);
    so.SkNr = static_cast<std::uint16_t>(skNr);
    so.Tekst = tekst;
    so.SetIndkomst(1, beloeb);
  }
  // Last year's contribution and tax-free part are taken from these stored figures as they are.
  // They are not worked out from the 8,000 entered for last year.
  kunde_.GetExAarTal().SetTal(1, aartal::JubiAM, 600);
  kunde_.GetExAarTal().SetTal(1, aartal::JubiSkatFri, 7'000);
  Byg();
  // The tax-free part: 10,000 - 2,000 + 3,000 - 500 of the group less 800 + 100 + 1,000 of the tax data.
  EXPECT_EQ(Linjer(PI(2)), (Linjer_{{"Jubilæum", 10'000, 8'000},
                                    {"Heraf indbetalt til pensionsordning", -2'000, 0},
                                    {"Jubilæum til søs", 3'000, 0},
                                    {"Heraf indbetalt til pensionsordning", -500, 0},
                                    {"AM-bidrag af jubilæumsgratiale", -900, -600},
                                    {"Skattefri del", -8'600, -7'000}}));
  // The contribution is 800 + 100 = 900; the 1,000 of "7243" lowers only the tax-free part. Both
  // are stored as positive amounts although the lines show them negative.
  EXPECT_EQ(kunde_.NuAarTal->GetTal(1, aartal::JubiAM), 900);
  EXPECT_EQ(kunde_.NuAarTal->GetTal(1, aartal::JubiSkatFri), 8'600);
  // Compares the whole node, so it also shows that neither the contribution nor the tax-free part
  // reaches the computed consumption from here.
  EXPECT_EQ(Linjer(KFBeregnet()), (Linjer_{{"Jubilæum", -10'000, -8'000},
                                           {"Heraf indbetalt til pensionsordning", 2'000, 0},
                                           {"Jubilæum til søs", -3'000, 0},
                                           {"Heraf indbetalt til pensionsordning", 500, 0}}));
  EXPECT_TRUE(Har(KR(), {"Skattefri del af jubilæumsgratiale", 8'600, 7'000}));
  // The seafarer's jubilee lines are no AM-liable income: no "AM-bidrag" in PI 1.
  EXPECT_TRUE(Linjer(PI(1)).empty());
  // Without a jubilee line the seafarer's lines are shown nowhere.
  P1().JubiIndkListe.reset();
  root_ = std::make_unique<TRootNodeObj>();
  Byg();
  EXPECT_TRUE(Linjer(PI(2)).empty());
}

// Rows 27 to 31: the special personal deductions by their SK numbers, the two non-deductible parts of the
// pensions, and the business assets' gains and losses split by their sign.
TEST_F(Indkomst, PersonalDeductionsAndBusinessAssetsGoToTheirLinesOfPersonalIncome) {
  // The ratepension's non-deductible part is 5,000 - 3,000 = 2,000. No such data is given for the
  // kappension, whose row is still shown because last year's 700 is not zero.
  SkrivFil({{"0416", 5'000}, {"2416", 3'000}});
  auto& fradrag = P1().PersFradrList;
  Fradrag(fradrag, 416, 5'000, 0, "Ratepension").SetIndkomst(2, 4'000);
  Fradrag(fradrag, 444, 1'200, 0, "Overgangsordning");
  // A deduction without an amount in either year gives no line, which the empty PF(8) confirms.
  Fradrag(fradrag, 459, 0, 0, "Tom");
  kunde_.GetExAarTal().SetTal(1, aartal::ReduktionRatepension, 1'500);
  kunde_.GetExAarTal().SetTal(1, aartal::ReduktionKappension, 700);
  auto& bil = Post<TAktivObj>(kunde_.AktivListe, "Bil");
  bil.SetSKGevTab(1, 3'000);
  // Gain and loss are split year by year, so this one asset has a line in PI(4) for the 3,000 and
  // another in PF(3) for the -1,200. The bicycle has neither and gets no line.
  bil.SetSKGevTab(2, -1'200);
  // Person 1's half of 1,001: 500.5 rounds away from zero.
  auto& pc = Post<TAktivObj>(kunde_.AktivListe, "Computer");
  pc.Andel1 = 50;
  pc.SetSKGevTab(1, 1'001);
  Post<TAktivObj>(kunde_.AktivListe, "Cykel");
  Byg();
  EXPECT_EQ(Linjer(PF(0)),
            (Linjer_{{"Ratepension", -5'000, -4'000},
                     {"Bidrag og præmie til privattegnet ratepension og ophørende livrente, ikke fradragsberettiget del",
                      2'000, 1'500}}));
  EXPECT_EQ(Linjer(PF(1)),
            (Linjer_{{"Bidrag og præmie til privattegnet kapitalpension, ikke fradragsberettiget del", 0, 700}}));
  EXPECT_EQ(Linjer(PF(6)), (Linjer_{{"Overgangsordning", -1'200, 0}}));
  EXPECT_TRUE(Linjer(PF(8)).empty());
  EXPECT_EQ(kunde_.NuAarTal->GetTal(1, aartal::ReduktionRatepension), 2'000);
  EXPECT_EQ(kunde_.NuAarTal->GetTal(1, aartal::ReduktionKappension), 0);
  // The 444 line is money of the transition rules, not consumption.
  EXPECT_EQ(Linjer(KFBeregnet()), (Linjer_{{"Ratepension", 5'000, 4'000}}));
  EXPECT_TRUE(Har(KI(), {"Indbetalinger før 1.1.2010 omfattet af overgangsreglerne for ratepensioner og ophørende "
                         "livrenter",
                         1'200, 0}));
  // The non-deductible parts are posted here with both years' signs turned, while the deductions
  // themselves go to the computed consumption.
  EXPECT_EQ(Linjer(KFListe()),
            (Linjer_{{"Bidrag og præmie til privattegnet ratepension og ophørende livrente, ikke fradragsberettiget del",
                      -2'000, -1'500},
                     {"Bidrag og præmie til privattegnet kapitalpension, ikke fradragsberettiget del", 0, -700}}));
  EXPECT_EQ(Linjer(PI(4)), (Linjer_{{"Bil", 3'000, 0}, {"Computer", 501, 0}}));
  EXPECT_EQ(Linjer(PF(3)), (Linjer_{{"Bil", 0, -1'200}}));
}

// Rows 38, 39, 42 and 43: a property's sale and deduction, a partnership share's result and cessation.
TEST_F(Indkomst, PropertyAndPartnershipSharesGiveTheirCapitalIncomeLines) {
  SkrivFil({});
  auto& villa = Post<TEjendomObj>(kunde_.EjendomsListe, "Villa");
  villa.AnskSalgObj->SetProfitTilSK(1, 40'000);
  villa.SetSKEjdFradrag(1, 5'000);
  villa.SetSKEjdFradrag(2, 4'000);
  // A property without sale, deduction or letting figures must add no line to either row of group
  // 1.
  Post<TEjendomObj>(kunde_.EjendomsListe, "Grund").FType = 4;
  // A share of the second kind: this year's result above the loss carried in.
  auto& ks = Post<TAnpartObj>(kunde_.AnpartsListe, "K/S Skib");
  // For this kind the loss carried in is subtracted: 90,000 - 70,000 = 20,000. Last year has no
  // such loss, so its 10,000 stands unchanged.
  ks.FType = 2;
  ks.SetResultat(1, 90'000);
  ks.SetUnderskud(1, 70'000);
  ks.SetResultat(2, 10'000);
  ks.SetResOphoer(2, 6'000);
  Byg();
  EXPECT_EQ(Linjer(KaGruppe(1, 0)), (Linjer_{{"Villa", 40'000, 0}}));
  EXPECT_EQ(Linjer(KaGruppe(1, 1)), (Linjer_{{"Villa", -5'000, -4'000}}));
  EXPECT_EQ(Linjer(KaGruppe(5, 0)), (Linjer_{{"K/S Skib", 20'000, 10'000}}));
  EXPECT_EQ(Linjer(KaGruppe(5, 1)), (Linjer_{{"K/S Skib", 0, 6'000}}));
}

// Rows 44 to 55: bonds, mortgage deeds and financial contracts, shares and fund certificates.
TEST_F(Indkomst, SecuritiesGiveTheirInterestGainsAndShareIncomeLines) {
  SkrivFil({});
  auto& obl = Post<TObligationObj>(kunde_.ObligationsListe, "Nykredit 4%");
  obl.SetRenteInd(1, 800);
  // Trade interest is added to the interest with its sign: 800 - 50 = 750.
  obl.SetHandelsRente(1, -50);
  obl.SetRenteInd(2, 700);
  obl.SetSKKursAvance(1, 1'200);
  auto& pb = Post<TPanteBrevObj>(kunde_.PantebrevListe, "Pantebrev Hansen");
  pb.FType = 1;
  pb.SetRenteInd(1, 3'000);
  pb.SetSKKursAvance(1, 400);
  auto& option = Post<TPanteBrevObj>(kunde_.PantebrevListe, "Option");
  // The same class serves deeds and contracts; type 3 sends the price result to KA(10) with
  // another prefix, while type 1 goes to KA(6).
  option.FType = 3;
  option.SetSKKursAvance(2, -900);
  auto& aktie = Post<TAktieObj>(kunde_.AktieListe, "Novo");
  aktie.SetUdbytteMed(1, 2'000);
  aktie.SetAktIndGev(1, 5'000);
  // Losses are entered as positive amounts and subtracted. The share's line is 5,000 - 1,000 + 300
  // = 4,300, with the dividend of 2,000 kept apart in row 0.
  aktie.SetAktIndTab(1, 1'000);
  aktie.SetUdbytteUden(1, 300);
  auto& bevis = Post<TInvesteringObj>(kunde_.InvesteringsListe, "Sparinvest");
  bevis.SetAktIndUdlod(1, 400);
  bevis.SetAktIndGev(1, 1'000);
  bevis.SetAktIndTab(1, 250);
  // This distribution is not added to the gain of 1,000 - 250 = 750 but gets its own prefixed
  // line. Its counterpart in capital income, the 20, likewise stays separate from the 80.
  bevis.SetAktIndUdlodEjUSkat(1, 60);
  bevis.SetKapIndUdlod(1, 80);
  bevis.SetKapIndUdlodEjUSkat(1, 20);
  bevis.SetKapIndGev(1, 500);
  bevis.SetKapIndTab(1, 100);
  Byg();
  EXPECT_EQ(Linjer(KaGruppe(3, 2)), (Linjer_{{"Nykredit 4%", 750, 700}}));
  EXPECT_EQ(Linjer(KaGruppe(3, 3)), (Linjer_{{"Pantebrev Hansen", 3'000, 0}}));
  EXPECT_EQ(Linjer(KA(6)), (Linjer_{{"Kursavance obligationer, Nykredit 4%", 1'200, 0},
                                    {"Kursavance pantebreve, Pantebrev Hansen", 400, 0},
                                    {"Kursavance investeringsbeviser, Sparinvest", 400, 0}}));
  EXPECT_EQ(Linjer(KA(10)), (Linjer_{{"Kursavance finansielle kontrakter, Option", 0, -900}}));
  EXPECT_EQ(Linjer(KA(4)), (Linjer_{{"Sparinvest", 80, 0}, {"Sparinvest", 20, 0}}));
  EXPECT_EQ(Linjer(Akt(0)), (Linjer_{{"Novo", 2'000, 0}, {"Sparinvest", 400, 0}}));
  EXPECT_EQ(Linjer(Akt(1)), (Linjer_{{"Novo", 4'300, 0},
                                     {"Sparinvest", 750, 0},
                                     {"Udlodning investeringsbeviser, Sparinvest", 60, 0}}));
}

// Rows 56 to 63: a receivable's interest, the mortgages' interest by their kind and sign, their other capital
// income, price gains and losses, and other debt's interest.
TEST_F(Indkomst, ReceivablesMortgagesAndOtherDebtGiveTheirInterestLines) {
  SkrivFil({});
  Post<TDivKapObj>(kunde_.TilgodeListe, "Lån til søn").SetRente(1, 250);
  // A receivable valued by the other principle has no interest line.
  auto& tilgode = Post<TDivKapObj>(kunde_.TilgodeListe, "Depositum");
  tilgode.Princip = 1;
  tilgode.SetRente(1, 99);
  // Positive mortgage interest is an expense shown negative, and its type picks the row in group
  // 8. The taxable 700 and the deduction of 300 from KreditObj each get a line of their own.
  auto& real = Post<TPrioritetObj>(kunde_.PrioritetsListe, "Realkredit");
  real.FType = 1;
  real.SetRente(1, 12'000);
  real.SetRente(2, 11'000);
  real.SetAndenKap(1, 500);
  real.KreditObj->SetSkattepligt(1, 700);
  real.KreditObj->SetFradrag(1, 300);
  auto& bank = Post<TPrioritetObj>(kunde_.PrioritetsListe, "Banklån");
  bank.FType = 2;
  // Negative interest counts as income, so this loan gives 150 in group 3 for this year and -900
  // in group 8 for last year.
  bank.SetRente(1, -150);
  bank.SetRente(2, 900);
  auto& privat = Post<TPrioritetObj>(kunde_.PrioritetsListe, "Privat lån");
  privat.FType = 3;
  privat.SetRente(1, -40);
  Post<TDivKapObj>(kunde_.DivGaeldListe, "Skyldig løn").SetRente(1, 75);
  Byg();
  // Also shows that the deposit's 99 is left out, since the comparison covers the whole row.
  EXPECT_EQ(Linjer(KA(6)),
            (Linjer_{{"Lån til søn", 250, 0}, {"Anden kapitalindkomst prioritetsgæld, Realkredit", 500, 0}}));
  EXPECT_TRUE(Har(KI(), {"Anden kapitalindkomst prioritetsgæld, Realkredit", -500, 0}));
  EXPECT_EQ(Linjer(KA(2)), (Linjer_{{"Realkredit", 700, 0}}));
  EXPECT_EQ(Linjer(KaGruppe(3, 1)), (Linjer_{{"Banklån", 150, 0}}));
  EXPECT_EQ(Linjer(KaGruppe(3, 3)), (Linjer_{{"Privat lån", 40, 0}}));
  EXPECT_EQ(Linjer(KaGruppe(8, 2)), (Linjer_{{"Realkredit", -12'000, -11'000},
                                            {"Kurstabsfradrag v. låneomlægning, Realkredit", -300, 0}}));
  EXPECT_EQ(Linjer(KaGruppe(8, 3)), (Linjer_{{"Banklån", 0, -900}}));
  EXPECT_EQ(Linjer(KaGruppe(8, 5)), (Linjer_{{"Skyldig løn", -75, 0}}));
}

}  // namespace
}  // namespace quarel::accounting
