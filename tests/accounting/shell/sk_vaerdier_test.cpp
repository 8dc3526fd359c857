// The SK value table: its slot layout, where each area's amounts land, and the amounts of the salary, asset and share
// steps and of limited liability.

#include "accounting/shell/sk_vaerdier.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

#include "accounting/asset_items.h"
#include "accounting/calc/schema.h"
#include "accounting/calc/shared.h"
#include "accounting/capital_items.h"
#include "accounting/loan_items.h"
#include "accounting/property_items.h"
#include "accounting/securities.h"
#include "accounting/tax_accounts.h"
#include "accounting/year_figures.h"
#include "platform/user_interaction.h"

namespace quarel::accounting {
namespace {

using G = SKGrp;

// Fixture for one customer: helpers add items to kunde_, Beregn computes the table from them into
// rec_ and begr_, and B and Sum read the result. Adding an item computes nothing, so a test must
// call Beregn after its last item or change of master data.
class SKTabel : public ::testing::Test {
 protected:
  // Civil status 1 gives a table with two persons, which the tests with a person 2 rely on; status
  // 2 leaves the second block at zero.
  SKTabel() { Stamdata(1, false); }
  // Starts from a new record with these two fields set and leaves the items in kunde_ alone. A
  // test can therefore change the liability halfway, call Beregn again and compare the same items
  // under both settings.
  void Stamdata(int civilSt, bool begr) {
    customer_data::StamdataRecType sd;
    sd.SetCivilSt(static_cast<std::uint8_t>(civilSt));
    sd.SetFBegrSkpl(begr);
    k_.SaetStamdata(sd);
  }
  void Loen(int person, int skNr, double indkomst, double aSkat, double am) {
    auto l = std::make_unique<TLonIndkObj>();
    l->SkNr = static_cast<std::uint16_t>(skNr);
    l->SetIndkomst(1, indkomst);
    l->SetASkat(1, aSkat);
    l->SetAMBidrag(1, am);
    TilfoejPost(*kunde_.GetPerson(person).LonIndkList, std::move(l));
  }
  // med is the dividend with withheld tax and uden the one without. A share of 100 gives person 1
  // the whole amount and person 2 nothing.
  void Aktie(int type, double med, double uden) {
    auto a = std::make_unique<TAktieObj>();
    a->FType = static_cast<std::uint8_t>(type);
    a->Andel1 = 100;
    a->SetUdbytteMed(1, med);
    a->SetUdbytteUden(1, uden);
    TilfoejPost(*kunde_.AktieListe, std::move(a));
  }
  // The table is cleared first, so an amount from an earlier call cannot pass for a result of this
  // one. begr_ is not cleared and keeps its old values until the calculation writes it.
  void Beregn() {
    rec_ = {};
    BeregnSKVaerdier(k_, rec_, begr_);
  }
  // Goes through the lookup that throws when group g holds no number sk, so a mistyped number
  // fails the test instead of reading as 0.
  double B(int p, G g, int sk) const { return SKBeloeb(rec_, p, g, sk); }
  // Adds up one person's whole block, to reveal an amount that landed in a slot the test does not
  // look at.
  double Sum(int p) const {
    double s = 0;
    for (int n = 1; n <= kSKSlots; ++n) s += rec_.Slot(p, n).Beloeb;
    return s;
  }

  // k_ is built on this customer, so the customer must be declared first; scope_ depends on ui_ in
  // the same way, as members are built in the order they are declared.
  TRKundeObj kunde_;
  TAcctContext k_{kunde_};
  platform::ScriptedUserInteraction ui_;
  platform::ScopedUserInteraction scope_{ui_};
  SKVaerdiRec rec_{};
  // -1 is a value no test expects, so an expected {0, 0} is met when the calculation has written
  // both places and not when it has left them alone.
  std::array<double, 2> begr_{-1, -1};
};

TEST_F(SKTabel, SlotsFollowTheFixedOrderAndTheSchemaPositions) {
  SKVaerdiRec rec{};
  InitSKNumre(rec);
  const std::pair<int, int> slots[] = {{1, 202},   {25, 363},  {26, 260},  {34, 272},  {40, 717},  {43, 416},
                                       {59, 347},  {60, 458},  {68, 9419}, {77, 3490}, {78, 218},  {79, 217},
                                       {81, 233},  {90, 483},  {95, 1358}, {97, 7358}, {98, 1131}, {104, 1136},
                                       {105, 501}, {111, 624}, {112, 532}, {113, 424}, {120, 203}};
  for (const auto& [n, sk] : slots) {
    EXPECT_EQ(rec.Slot(1, n).SkNr, sk) << n;
    EXPECT_EQ(rec.Slot(2, n).SkNr, sk) << n;
  }
  // The groups that are schema lists hold their numbers where the schema puts them.
  const std::pair<G, int> schemaGrupper[] = {{G::PersInd, 1},  {G::IndSomand, 10}, {G::FraPers, 11}, {G::FraLign, 12},
                                             {G::KapInd, 204}, {G::KapUd, 205},    {G::Udlign, 210}};
  for (const auto& [g, kode] : schemaGrupper) {
    const SKGruppeDef& d = SKGruppeAf(g);
    // FindSKNrIndex counts from 1 while SkNumre counts from 0, hence the + 1: the group's first
    // number must be found at position 1. A number moved in one list but not the other fails here.
    for (std::size_t i = 0; i < d.SkNumre.size(); ++i)
      EXPECT_EQ(FindSKNrIndex(kode, d.SkNumre[i]), static_cast<int>(i) + 1) << d.Navn << " " << d.SkNumre[i];
  }
  // A number the group does not hold is an error and not a quiet 0, which could not be told from a
  // slot without an amount.
  EXPECT_THROW(SKBeloeb(rec, 1, G::PersInd, 999), base::Exception);
}

// The items of the routing cases, each person 1's.
namespace rute {

// One item of person 1 (share 100 %), appended to an area list.
template <class T>
void Post(base::TObjList& liste, const std::function<void(T&)>& udfyld) {
  auto p = std::make_unique<T>();
  p->Andel1 = 100;
  udfyld(*p);
  TilfoejPost(liste, std::move(p));
}

// An equalisation account; its list has no placeholder.
void Udligning(TRKundeObj& kunde, int ejer, int typeSkat, double tilgang, double afgang) {
  // ejer is 1 for a fee earner and 2 for a business owner; typeSkat 1 to 4 stands for the rates
  // 30, 28, 25 and 24.5 %. The owner picks the deposit's SK number, owner and rate together the
  // withdrawal's.
  auto u = std::make_unique<TIndkomstUdligningObj>();
  u->Andel1 = 100;
  u->FType = static_cast<std::uint8_t>(ejer);
  u->TypeSkat = static_cast<std::uint8_t>(typeSkat);
  u->SetTal(1, TIndkomstUdligningObj::kTilgang, tilgang);
  u->SetTal(1, TIndkomstUdligningObj::kAfgang, afgang);
  kunde.IndkUdlignList->Add(std::move(u));
}

// Jubilee items belong to the person and carry no share. type is 1 for the old rules, 2 for the
// new ones and 3 for the researcher scheme; under type 3 the goods part has no slot, so that case
// expects 300 and 40 but not the 5.
void Jubilaeum(TRKundeObj& kunde, int type, double indkomst, double pension, double ting) {
  auto j = std::make_unique<TJubiIndkObj>();
  j->FType = static_cast<std::uint8_t>(type);
  j->SetIndkomst(1, indkomst);
  j->SetPension(1, pension);
  j->SetTing(1, ting);
  TilfoejPost(*kunde.GetPerson(1).JubiIndkListe, std::move(j));
}

// type is 1 for a mortgage-credit loan, 2 for deeds in custody and 3 for deeds not in custody.
// fradrag and skattepligt reach the table for type 1, whereas type 2 is given the same 50 and 70
// and expects neither.
void Prioritet(TRKundeObj& kunde, int type, double rente, double andenKap = 0, double fradrag = 0,
               double skattepligt = 0) {
  Post<TPrioritetObj>(*kunde.PrioritetsListe, [&](TPrioritetObj& p) {
    p.FType = static_cast<std::uint8_t>(type);
    p.SetRente(1, rente);
    p.SetAndenKap(1, andenKap);
    p.KreditObj->SetFradrag(1, fradrag);
    p.KreditObj->SetSkattepligt(1, skattepligt);
    p.KreditObj->SetEjSkattepligt(1, 9'999);  // not taxable: reaches no slot
  });
}

void Bank(TRKundeObj& kunde, int type, double indtaegt, double udgift) {
  Post<TBankMlmObj>(*kunde.BankMlmListe, [&](TBankMlmObj& b) {
    b.FType = static_cast<std::uint8_t>(type);
    // With the flag at 1 the interest is taken from BankRntObj, income and expense apart. The
    // limited liability test sets one net interest instead and does not touch the flag.
    b.RenteSpecBool = 1;
    b.BankRntObj->SetIndtaegt(1, indtaegt);
    b.BankRntObj->SetUdgift(1, udgift);
  });
}

// Interest and gain meet in one slot for two of the types: type 2 gives 200 + 40 = 240 on 214 and
// type 3 gives 300 + 50 = 350 on 346, while type 1 splits them between 233 and 214.
void Pantebrev(TRKundeObj& kunde, int type, double rente, double kursavance) {
  Post<TPanteBrevObj>(*kunde.PantebrevListe, [&](TPanteBrevObj& p) {
    p.FType = static_cast<std::uint8_t>(type);
    p.SetRenteInd(1, rente);
    p.SetSKKursAvance(1, kursavance);
  });
}

// Serves both receivables and other debt, so the list passed in decides whether the interest is
// income or expense. princip 1 keeps a receivable out of the table; the default 2 lets the amount
// through.
void Rente(base::TObjList& liste, int type, double rente, int princip = 2) {
  Post<TDivKapObj>(liste, [&](TDivKapObj& d) {
    d.FType = static_cast<std::uint8_t>(type);
    d.Princip = static_cast<std::uint8_t>(princip);
    d.SetRente(1, rente);
  });
}

// handelsRente is signed and is added to the interest: 100 and -10 give 90 on 233. For type 1, the
// tax-free bonds, a gain of 50 is set and expected nowhere.
void Obligation(TRKundeObj& kunde, int type, double rente, double handelsRente, double kursavance) {
  Post<TObligationObj>(*kunde.ObligationsListe, [&](TObligationObj& o) {
    o.FType = static_cast<std::uint8_t>(type);
    o.SetRenteInd(1, rente);
    o.SetHandelsRente(1, handelsRente);
    o.SetSKKursAvance(1, kursavance);
  });
}

// Gain and loss are given as two positive figures and netted by the calculation, 40 - 10 = 30 on
// 502 for listed shares. For the unlisted types the dividend without withheld tax joins the gain,
// as in 5 + 50 = 55 on 312.
void Aktie(TRKundeObj& kunde, int type, double med, double uden, double gevinst, double tab) {
  Post<TAktieObj>(*kunde.AktieListe, [&](TAktieObj& a) {
    a.FType = static_cast<std::uint8_t>(type);
    a.SetUdbytteMed(1, med);
    a.SetUdbytteUden(1, uden);
    a.SetAktIndGev(1, gevinst);
    a.SetAktIndTab(1, tab);
  });
}

// A certificate with every amount that reaches the table, each its own figure: share-income distribution 100 with
// withheld tax, gain 40 and loss 10 as share income, gain 7 and loss 2 as capital income, capital-income
// distribution 11 with and 17 without withheld tax, tax-free distribution 13 with and 23 without, share-income
// distribution 19 without.
void Bevis(TRKundeObj& kunde, int type, int papirType) {
  // papirType is 1 for share-based, 2 for bond-based and 3 for an investment company: 2 moves the
  // 17 from 214 to 233, and 3 moves the net capital gain 7 - 2 = 5 from 330 to 239. type separates
  // listed from unlisted and reported from not reported, and so places the 100, 40, 10 and 19.
  Post<TInvesteringObj>(*kunde.InvesteringsListe, [&](TInvesteringObj& i) {
    i.FType = static_cast<std::uint8_t>(type);
    i.PapirType = static_cast<std::uint8_t>(papirType);
    i.SetAktIndUdlod(1, 100);
    i.SetAktIndGev(1, 40);
    i.SetAktIndTab(1, 10);
    i.SetKapIndGev(1, 7);
    i.SetKapIndTab(1, 2);
    i.SetKapIndUdlod(1, 11);
    i.SetKapIndUdlodEjUSkat(1, 17);
    i.SetEjSKUdlod(1, 13);
    // No expected list contains 23, so the cases demand that this amount reaches no slot, unlike
    // the 13 above, which goes to 532.
    i.SetEjSkUdlodEjUSkat(1, 23);
    i.SetAktIndUdlodEjUSkat(1, 19);
  });
}

}  // namespace rute

// Where each area's amounts land on the return: one customer per case, its items all person 1's; every slot the case
// does not name is 0 for both persons, so an amount routed to another SK number fails both ways.
TEST_F(SKTabel, EachAreasAmountsLandOnTheirSKNumbers) {
  using Slot = std::tuple<G, int, double>;
  struct Rute {
    const char* hvad;
    std::function<void(TRKundeObj&)> poster;
    std::vector<Slot> forventet;
  };
  const Rute ruter[] = {
      // Mortgage debt: interest expense by loan type, a negative interest as capital income, and a mortgage-credit
      // loan's quotation-loss deduction with its interest and its taxable distribution apart.
      {"mortgage-credit loan",
       [](TRKundeObj& c) { rute::Prioritet(c, 1, 1'000, 11, 50, 70); },
       {{G::KapUd, 483, 1'050}, {G::KapInd, 249, 70}, {G::KapInd, 214, 11}}},
      {"mortgage-credit loan, negative interest", [](TRKundeObj& c) { rute::Prioritet(c, 1, -200); },
       {{G::KapInd, 233, 200}}},
      {"mortgage deeds in custody",
       [](TRKundeObj& c) { rute::Prioritet(c, 2, 300, 13, 50, 70); },
       {{G::KapUd, 481, 300}, {G::KapInd, 214, 13}}},
      {"mortgage deeds in custody, negative interest", [](TRKundeObj& c) { rute::Prioritet(c, 2, -40); },
       {{G::KapInd, 233, 40}}},
      {"mortgage deeds not in custody", [](TRKundeObj& c) { rute::Prioritet(c, 3, 500); }, {{G::KapUd, 485, 500}}},
      {"mortgage deeds not in custody, negative interest", [](TRKundeObj& c) { rute::Prioritet(c, 3, -60); },
       {{G::KapInd, 214, 60}}},
      // Mortgage deeds and financial contracts held: interest and taxable gain.
      {"mortgage deed in custody", [](TRKundeObj& c) { rute::Pantebrev(c, 1, 100, 30); },
       {{G::KapInd, 233, 100}, {G::KapInd, 214, 30}}},
      {"mortgage deed not in custody", [](TRKundeObj& c) { rute::Pantebrev(c, 2, 200, 40); }, {{G::KapInd, 214, 240}}},
      {"financial contract", [](TRKundeObj& c) { rute::Pantebrev(c, 3, 300, 50); }, {{G::KapInd, 346, 350}}},
      // Bank accounts by kind: interest income and interest expense.
      {"bank account", [](TRKundeObj& c) { rute::Bank(c, 1, 100, 10); }, {{G::KapInd, 233, 100}, {G::KapUd, 481, 10}}},
      {"student loan", [](TRKundeObj& c) { rute::Bank(c, 2, 200, 20); }, {{G::KapUd, 489, 20}}},
      {"bank, mortgage deeds in custody", [](TRKundeObj& c) { rute::Bank(c, 3, 300, 30); },
       {{G::KapInd, 233, 300}, {G::KapUd, 481, 30}}},
      {"bank, mortgage deeds not in custody and other private debt", [](TRKundeObj& c) { rute::Bank(c, 4, 400, 40); },
       {{G::KapInd, 214, 400}, {G::KapUd, 485, 40}}},
      {"public debt", [](TRKundeObj& c) { rute::Bank(c, 5, 500, 50); }, {{G::KapUd, 482, 50}}},
      {"bank account of no known kind", [](TRKundeObj& c) { rute::Bank(c, 6, 600, 60); }, {}},
      // Receivables and other debt.
      {"receivable", [](TRKundeObj& c) { rute::Rente(*c.TilgodeListe, 1, 123); }, {{G::KapInd, 214, 123}}},
      {"receivable left out of the accounts", [](TRKundeObj& c) { rute::Rente(*c.TilgodeListe, 1, 123, 1); }, {}},
      {"other debt, kind 1", [](TRKundeObj& c) { rute::Rente(*c.DivGaeldListe, 1, 321); }, {{G::KapUd, 485, 321}}},
      {"other debt, kind 2", [](TRKundeObj& c) { rute::Rente(*c.DivGaeldListe, 2, 432); }, {{G::KapUd, 482, 432}}},
      {"other debt of no known kind", [](TRKundeObj& c) { rute::Rente(*c.DivGaeldListe, 3, 543); }, {}},
      // Income equalisation: deposits by owner, withdrawals by owner and rate; a 24.5 % account's withdrawal and a
      // negative deposit reach nothing.
      {"fee earner, 30 %", [](TRKundeObj& c) { rute::Udligning(c, 1, 1, 1'000, 100); },
       {{G::Udlign, 422, 1'000}, {G::Udlign, 208, 100}}},
      {"fee earner, 28 %", [](TRKundeObj& c) { rute::Udligning(c, 1, 2, 0, 200); }, {{G::Udlign, 206, 200}}},
      {"fee earner, 25 %", [](TRKundeObj& c) { rute::Udligning(c, 1, 3, 0, 300); }, {{G::Udlign, 203, 300}}},
      {"fee earner, 24.5 %", [](TRKundeObj& c) { rute::Udligning(c, 1, 4, 400, 40); }, {{G::Udlign, 422, 400}}},
      {"business owner, 30 %", [](TRKundeObj& c) { rute::Udligning(c, 2, 1, 2'000, 500); },
       {{G::Udlign, 424, 2'000}, {G::Udlign, 220, 500}}},
      {"business owner, 28 %", [](TRKundeObj& c) { rute::Udligning(c, 2, 2, 0, 600); }, {{G::Udlign, 211, 600}}},
      {"business owner, 25 %", [](TRKundeObj& c) { rute::Udligning(c, 2, 3, 0, 700); }, {{G::Udlign, 209, 700}}},
      {"negative deposits",
       [](TRKundeObj& c) {
         // Both deposits are negative and the expected list is empty, so neither may show up as a
         // negative amount on 422 or 424, nor change sides to a withdrawal number.
         rute::Udligning(c, 1, 4, -50, 0);
         rute::Udligning(c, 2, 4, -60, 0);
       },
       {}},
      // Jubilee payments by type: the payment, its pension part and its goods part.
      {"jubilee, old rules", [](TRKundeObj& c) { rute::Jubilaeum(c, 1, 100, 20, 3); },
       {{G::IndJubi, 260, 100}, {G::IndJubi, 258, 20}, {G::IndJubi, 259, 3}}},
      {"jubilee, new rules", [](TRKundeObj& c) { rute::Jubilaeum(c, 2, 200, 30, 4); },
       {{G::IndJubi, 243, 200}, {G::IndJubi, 568, 30}, {G::IndJubi, 569, 4}}},
      {"jubilee, researcher scheme", [](TRKundeObj& c) { rute::Jubilaeum(c, 3, 300, 40, 5); },
       {{G::IndJubi, 336, 300}, {G::IndJubi, 337, 40}}},
      // Property not let: its deduction and a taxable profit on its sale. A partnership share of type 1.
      {"property",
       [](TRKundeObj& c) {
         rute::Post<TEjendomObj>(*c.EjendomsListe, [](TEjendomObj& e) {
           // Entered as a positive deduction but expected as -800 on 218: the calculation turns
           // the sign.
           e.SetSKEjdFradrag(1, 800);
           e.AnskSalgObj->SetProfitTilSK(1, 1'200);
         });
       },
       {{G::Ejd, 218, -800}, {G::KapInd, 214, 1'200}}},
      {"partnership share",
       [](TRKundeObj& c) {
         rute::Post<TAnpartObj>(*c.AnpartsListe, [](TAnpartObj& a) {
           // FType is not set here, so the case runs on the type a new item starts with. The two
           // results stay apart, 900 on 217 and 150 on 254.
           a.SetResultat(1, 900);
           a.SetResOphoer(1, 150);
         });
       },
       {{G::Anpart, 217, 900}, {G::Anpart, 254, 150}}},
      // Bonds by type: interest with the trades' accrued interest, and a taxable gain of the taxable types.
      {"bonds, tax-free", [](TRKundeObj& c) { rute::Obligation(c, 1, 100, -10, 50); }, {{G::KapInd, 233, 90}}},
      {"bonds, listed", [](TRKundeObj& c) { rute::Obligation(c, 2, 200, 0, 70); },
       {{G::KapInd, 233, 200}, {G::KapInd, 327, 70}}},
      {"bonds, unlisted", [](TRKundeObj& c) { rute::Obligation(c, 3, 300, 0, 80); },
       {{G::KapInd, 233, 300}, {G::KapInd, 328, 80}}},
      // Shares by type: dividends with withheld tax, the gain of listed shares, the share income of the others.
      {"shares, listed in a Danish custody account", [](TRKundeObj& c) { rute::Aktie(c, 1, 100, 7, 40, 10); },
       {{G::AktieInd, 501, 100}, {G::AktieInd, 502, 30}, {G::AktieInd, 624, 7}}},
      {"shares, unlisted, not reported", [](TRKundeObj& c) { rute::Aktie(c, 2, 200, 5, 50, 0); },
       {{G::AktieInd, 316, 200}, {G::AktieInd, 312, 55}}},
      {"shares, listed, not in a Danish custody account", [](TRKundeObj& c) { rute::Aktie(c, 3, 300, 6, 60, 0); },
       {{G::AktieInd, 505, 300}, {G::AktieInd, 502, 60}, {G::AktieInd, 624, 6}}},
      {"shares, unlisted, reported", [](TRKundeObj& c) { rute::Aktie(c, 4, 400, 8, 0, 0); },
       {{G::AktieInd, 310, 400}, {G::AktieInd, 312, 8}}},
      // Investment certificates by type and kind of fund.
      {"certificates, listed, reported, share-based", [](TRKundeObj& c) { rute::Bevis(c, 1, 1); },
       {{G::AktieInd, 501, 100}, {G::AktieInd, 502, 30}, {G::KapInd, 330, 5}, {G::KapInd, 247, 11},
        {G::SKFri, 532, 13}, {G::KapInd, 214, 17}, {G::AktieInd, 624, 19}}},
      {"certificates, listed, not reported, bond-based", [](TRKundeObj& c) { rute::Bevis(c, 2, 2); },
       {{G::AktieInd, 505, 100}, {G::AktieInd, 502, 30}, {G::KapInd, 330, 5}, {G::KapInd, 247, 11},
        {G::SKFri, 532, 13}, {G::KapInd, 233, 17}, {G::AktieInd, 624, 19}}},
      {"certificates, unlisted, reported, investment company", [](TRKundeObj& c) { rute::Bevis(c, 3, 3); },
       {{G::AktieInd, 310, 100}, {G::AktieInd, 312, 40 + 19}, {G::AktieInd, 502, -10}, {G::KapInd, 239, 5},
        {G::KapInd, 247, 11}, {G::SKFri, 532, 13}, {G::KapInd, 214, 17}}},
      {"certificates, unlisted, not reported", [](TRKundeObj& c) { rute::Bevis(c, 4, 1); },
       {{G::AktieInd, 316, 100}, {G::AktieInd, 312, 40 + 19}, {G::AktieInd, 502, -10}, {G::KapInd, 330, 5},
        {G::KapInd, 247, 11}, {G::SKFri, 532, 13}, {G::KapInd, 214, 17}}},
      // The person's own lines: seafarers' income with its days, and the tax accounts.
      {"seafarers' income",
       [](TRKundeObj& c) {
         // SK number, income and days. The days of 272 and 267 share slot 717, 120 + 5 = 125,
         // while 506 and 508 have day slots of their own, 741 and 743.
         const std::tuple<int, double, double> linjer[] = {{272, 1'000, 120}, {267, 2'000, 5}, {506, 3'000, 60},
                                                           {508, 4'000, 70}};
         for (const auto& [sk, indkomst, dage] : linjer) {
           auto l = std::make_unique<TSoIndkObj>();
           l->SkNr = static_cast<std::uint16_t>(sk);
           l->SetIndkomst(1, indkomst);
           // Contribution and tax of the four lines are summed whatever their SK number: 100 + 200
           // + 300 + 400 = 1,000 on 1358, and 250 + 500 + 750 + 1,000 = 2,500 on 1131.
           l->SetAMBidrag(1, indkomst / 10);
           l->SetASkat(1, indkomst / 4);
           l->Dage = dage;
           TilfoejPost(*c.GetPerson(1).SoIndkList, std::move(l));
         }
       },
       {{G::IndSomand, 272, 1'000}, {G::IndSomand, 267, 2'000}, {G::IndSomand, 506, 3'000},
        {G::IndSomand, 508, 4'000}, {G::Ambi, 1358, 1'000}, {G::Skat, 1131, 2'500}, {G::DageSomand, 717, 125},
        {G::DageSomand, 741, 60}, {G::DageSomand, 743, 70}}},
      {"tax accounts",
       [](TRKundeObj& c) {
         TPersonObj& p = c.GetPerson(1);
         // An account object may be null on a new person, and the amounts below would then be
         // written through a null pointer. One that exists is kept.
         if (!p.BSkatAmbiObj) p.BSkatAmbiObj = std::make_unique<TBSkatAmbiObj>();
         if (!p.BSkatObj) p.BSkatObj = std::make_unique<TBSkatObj>();
         if (!p.SkatObj) p.SkatObj = std::make_unique<TSkatObj>();
         p.BSkatAmbiObj->SetTal(1, 1, 4'000);
         p.BSkatObj->SetTal(1, 1, 11'000);
         p.BSkatObj->SetTilbagebetalt(1, 900);
         p.BSkatObj->SetIndbetalt(1, 1'600);
         p.SkatObj->SetRestSkat(1, 3'600);
       },
       {{G::Ambi, 4358, 4'000}, {G::Skat, 1134, 11'000}, {G::Skat, 1009, 900}, {G::Skat, 1016, 1'600},
        {G::Skat, 364, 3'600}}},
  };
  for (const Rute& r : ruter) {
    SCOPED_TRACE(r.hvad);
    TRKundeObj kunde;
    TAcctContext k{kunde};
    customer_data::StamdataRecType sd;
    sd.SetCivilSt(1);
    k.SaetStamdata(sd);
    r.poster(kunde);
    SKVaerdiRec rec{};
    std::array<double, 2> begr{};
    BeregnSKVaerdier(k, rec, begr);
    // One place more than there are slots, as slots count from 1; place 0 stays unused.
    std::array<double, kSKSlots + 1> vent{};
    for (const auto& [g, sk, beloeb] : r.forventet) {
      const int slot = SKSlot(g, sk);
      // SKSlot gives 0 for a number outside the group. Without the stop the amount would go to
      // vent[0], which the comparison below does not read. A failure here ends the whole test, so
      // the later cases do not run.
      ASSERT_NE(slot, 0) << SKGruppeAf(g).Navn << " holds no SK " << sk;
      vent[static_cast<std::size_t>(slot)] += beloeb;
    }
    // The comparison is exact: the amounts and their sums are whole numbers, which a double holds
    // without rounding.
    for (int p = 1; p <= 2; ++p)
      for (int n = 1; n <= kSKSlots; ++n)
        EXPECT_EQ(rec.Slot(p, n).Beloeb, p == 1 ? vent[static_cast<std::size_t>(n)] : 0)
            << "SK " << rec.Slot(p, n).SkNr << " of person " << p;
  }
}

// A line's SK number picks the slots for its contribution and tax as well: 334 and 335 use 7358
// and 1136, 1025 uses 1358 and 1026, and 202 uses 1358 and 1131.
TEST_F(SKTabel, SalaryLinesFeedTheirSlotsAndContributionAndTaxSlots) {
  Loen(1, 334, 100, 30, 8);
  Loen(1, 335, 200, 40, 16);
  Loen(1, 1025, 300, 50, 24);
  Loen(1, 202, 1000, 380, 80);
  // The amounts are large next to the others, so a leak into any slot would show in Sum, which
  // must be exactly 2,228.
  Loen(1, 999, 5000, 1000, 400);  // a number the schema no longer has
  Loen(2, 202, -1234.5, 0, 0);
  Beregn();
  EXPECT_EQ(B(1, G::PersInd, 334), 100);
  EXPECT_EQ(B(1, G::PersInd, 335), 200);
  EXPECT_EQ(B(1, G::PersInd, 1025), 300);
  EXPECT_EQ(B(1, G::PersInd, 202), 1000);
  EXPECT_EQ(B(1, G::Ambi, 7358), 8 + 16);
  EXPECT_EQ(B(1, G::Ambi, 1358), 24 + 80);
  EXPECT_EQ(B(1, G::Skat, 1136), 30 + 40);
  EXPECT_EQ(B(1, G::Skat, 1026), 50);
  EXPECT_EQ(B(1, G::Skat, 1131), 380);
  // The line of 999 reached no slot at all.
  EXPECT_EQ(Sum(1), 100 + 200 + 300 + 1000 + 24 + 104 + 70 + 50 + 380);
  EXPECT_EQ(B(2, G::PersInd, 202), -1234.5);  // unrounded
  EXPECT_EQ(begr_, (std::array<double, 2>{0, 0}));

  // The capital explanation's table of one person and year column.
  SKVaerdiRec enPerson{};
  // The same calculation narrowed to person 1 and year column 1. Person 2's -1234.5 must not
  // appear, yet the second block still has its SK numbers filled in, so lookups in it work.
  BeregnSKVaerdierPerson(k_, 1, 1, enPerson);
  EXPECT_EQ(SKBeloeb(enPerson, 1, G::Ambi, 7358), 24);
  EXPECT_EQ(SKBeloeb(enPerson, 2, G::PersInd, 202), 0);
  EXPECT_EQ(enPerson.Slot(2, 1).SkNr, 202);
}

// Gain and loss are not netted: a gain and a loss of 1,000 leave 600 + 400 on 253 and the full
// 1,000 on 425, where the loss appears as a positive amount.
TEST_F(SKTabel, AnAssetsGainGoesTo253AndItsLossRaises425) {
  auto gevinst = std::make_unique<TAktivObj>();
  // Person 1 owns 60 %, so person 2 receives the other 40 % without being named: 1,000 splits into
  // 600 and 400.
  gevinst->Andel1 = 60;
  gevinst->SetSKGevTab(1, 1000);
  TilfoejPost(*kunde_.AktivListe, std::move(gevinst));
  auto tab = std::make_unique<TAktivObj>();
  tab->Andel1 = 100;
  tab->SetSKGevTab(1, -1000);
  TilfoejPost(*kunde_.AktivListe, std::move(tab));
  Beregn();
  EXPECT_EQ(B(1, G::PersInd, 253), 600);
  EXPECT_EQ(B(2, G::PersInd, 253), 400);
  EXPECT_EQ(B(1, G::FraPers, 425), 1000);
  EXPECT_EQ(B(2, G::FraPers, 425), 0);
}

TEST_F(SKTabel, LimitedLiabilityMovesDividendsOutOfTheShareAndCapitalSlots) {
  Stamdata(2, false);  // one person
  Aktie(2, 0, 1000);   // unlisted: 312
  Aktie(1, 200, 500);  // listed: 501 and 624
  auto bank = std::make_unique<TBankMlmObj>();
  bank->Andel1 = 100;
  bank->FType = 1;
  bank->SetNettoRente(1, 300);
  TilfoejPost(*kunde_.BankMlmListe, std::move(bank));
  Beregn();
  EXPECT_EQ(B(1, G::AktieInd, 312), 1000);
  EXPECT_EQ(B(1, G::AktieInd, 624), 500);
  EXPECT_EQ(B(1, G::AktieInd, 501), 200);
  EXPECT_EQ(B(1, G::KapInd, 233), 300);
  EXPECT_EQ(begr_, (std::array<double, 2>{0, 0}));
  // The other person's block carries its numbers and nothing else.
  for (int n = 1; n <= kSKSlots; ++n) {
    EXPECT_EQ(rec_.Slot(2, n).SkNr, rec_.Slot(1, n).SkNr);
    EXPECT_EQ(rec_.Slot(2, n).Beloeb, 0) << rec_.Slot(2, n).SkNr;
  }

  Stamdata(2, true);
  Beregn();
  // 1,500 is the sum of the two dividends without withheld tax, 1,000 + 500. The 200 with withheld
  // tax and the 300 of interest leave their slots as well but are not part of this figure.
  EXPECT_EQ(begr_, (std::array<double, 2>{1500, 0}));
  for (const std::uint16_t sk : SKGruppeAf(G::AktieInd).SkNumre) EXPECT_EQ(B(1, G::AktieInd, sk), 0) << sk;
  EXPECT_EQ(B(1, G::KapInd, 233), 0);
  EXPECT_EQ(B(1, G::KapInd, 239), 0);
}

}  // namespace
}  // namespace quarel::accounting
