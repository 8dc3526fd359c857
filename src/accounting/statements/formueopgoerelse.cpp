/*
 * Fills the wealth tree with leaves and then derives the totals. Poster and OevrigePoster
 * recompute an area's sum in the shared context and read it back by person and row, so an item's
 * place in its list has to match its row in the sum. Skattekonti adds the tax accounts for the
 * persons in the range. Totaler runs last, because it adds up the leaves and finds the equity as
 * what the assets leave after the debt and the Hensat node. In a leaf the closing balance comes
 * first and the opening balance second.
 */
#include "accounting/statements/formueopgoerelse.h"

#include <algorithm>

#include "accounting/asset_items.h"
#include "accounting/calc/assets.h"
#include "accounting/calc/bank.h"
#include "accounting/calc/bonds.h"
#include "accounting/calc/business.h"
#include "accounting/calc/cash.h"
#include "accounting/calc/certificates.h"
#include "accounting/calc/equalisation.h"
#include "accounting/calc/mortgages.h"
#include "accounting/calc/partnerships.h"
#include "accounting/calc/property.h"
#include "accounting/calc/reserves.h"
#include "accounting/calc/shares.h"
#include "accounting/calc/tax_payments.h"
#include "accounting/capital_items.h"
#include "accounting/loan_items.h"
#include "accounting/property_items.h"
#include "accounting/securities.h"
#include "accounting/statements/skat_resultater.h"
#include "accounting/tax_accounts.h"
#include "accounting/year_figures.h"
#include "base/texts.h"

namespace quarel::accounting {

namespace {

class Formueopgoerelse {
 public:
  Formueopgoerelse(TAcctContext& k, int person, const tax_exchange::SkatTilPRRec& res, TRootNodeObj& root)
      : k_(k), person_(person), res_(res), top_(*root.WealthStatement) {}

  void Byg() {
    // The range has to be set first, since Navn and the loops of Skattekonti read it. Totaler has
    // to follow the other steps: a leaf added after it would be missing from the sums and from the
    // equity.
    HentPersonInterval(k_, person_, first_, last_);
    top_.Person = person_;
    Poster();
    Skattekonti();
    OevrigePoster();
    Totaler();
  }

 private:
  TAcctContext& k_;
  int person_;
  const tax_exchange::SkatTilPRRec& res_;
  TForOpgObj& top_;
  int first_ = 0, last_ = 0;

  // Node number and node type belong together here and in the getters below. A number that leads
  // to a node of another type makes the reference cast throw std::bad_cast.
  TForAktivNodeObj& Aktiver() { return dynamic_cast<TForAktivNodeObj&>(top_.FindNode(0)); }
  TForPassivNodeObj& Passiver() { return dynamic_cast<TForPassivNodeObj&>(top_.FindNode(1)); }
  TForEgenkapNodeObj& Egenkap() { return dynamic_cast<TForEgenkapNodeObj&>(Passiver().FindNode(0)); }
  TForGaldNodeObj& Gaeld() { return dynamic_cast<TForGaldNodeObj&>(Passiver().FindNode(1)); }
  TForHensatNodeObj& Hensat() { return dynamic_cast<TForHensatNodeObj&>(Passiver().FindNode(2)); }
  TBaseNodeObj& A(std::uint8_t n) { return Aktiver().FindNode(n); }
  TBaseNodeObj& G(std::uint8_t n) { return Gaeld().FindNode(n); }
  TBaseNodeObj& H() { return Hensat().FindNode(0); }
  TBaseNodeObj& Henl() { return Egenkap().FindNode(1); }

  static void Tilfoej(TBaseNodeObj& node, const std::string& text, double nu, double sidst) {
    node.AddLeaf(text, nu, sidst);
  }
  // The name is added only when the range covers more than one person; otherwise the caption stays
  // as given.
  std::string Navn(int p, const std::string& t) const { return first_ != last_ ? TilfoejPersonNavn(k_, p, t) : t; }

  // Every non-empty item of an area list with placeholder: f(item, row).
  template <class T, class F>
  static void ForHver(const base::TObjList* list, F f) {
    // The index doubles as the row in the sums. Null and empty items are skipped without
    // renumbering: when item 2 is empty, item 3 still reads row 3.
    for (int i = 1; i <= AntalPoster(list); ++i)
      if (T* item = ItemAt<T>(list, i); item != nullptr && !item->IsEmpty()) f(*item, i);
  }
  // The same for a list without placeholder: item k is row k + 1.
  template <class T, class F>
  static void ForHverLinje(const base::TObjList* list, F f) {
    for (int i = 0; i < AntalLinjer(list); ++i)
      if (T* item = LinjeAt<T>(list, i); item != nullptr && !item->IsEmpty()) f(*item, i + 1);
  }

  // Ultimo (amount 2) and primo (amount 1) of a row onto a line.
  template <class Sum, class T>
  void Balance(const base::TObjList* list, const Sum& sum, TBaseNodeObj& node) {
    ForHver<T>(list,
               [&](T& item, int r) { Tilfoej(node, item.Tekst, sum.Get(2, person_, r), sum.Get(1, person_, r)); });
  }

  template <class Sum>
  void EfterTotal(const Sum& sum, int row, const std::string& text, TBaseNodeObj& aktiv, TBaseNodeObj& gaeld) {
    // Row 0 is the area's total and picks the side, while the item's own row supplies the amounts.
    TilfoejEfterTotal(sum.Get(2, person_, 0), sum.Get(1, person_, 0), sum.Get(2, person_, row),
                      sum.Get(1, person_, row), text, aktiv, gaeld);
  }

  void Poster() {
    TRKundeObj& c = k_.Kunde;
    auto& s = k_.Sum;
    if (HarEjendomData(k_)) {
      BeregnSumEjendom(k_, false);
      Balance<TSumEjendomObj, TEjendomObj>(c.EjendomsListe.get(), s.SumEjendom, A(0));
    }
    BeregnSumAktiv(k_, false);
    Balance<TSumAktivObj, TAktivObj>(c.AktivListe.get(), s.SumAktiv, A(1));
    BeregnSumVirkTal(k_, false);
    ForHverLinje<TVirkTalObj>(c.VirkTalListe.get(),
                              [&](TVirkTalObj& v, int r) { EfterTotal(s.SumVirkTal, r, v.Tekst, A(2), G(4)); });
    BeregnSumUdlign(k_, false);
    ForHverLinje<TIndkomstUdligningObj>(c.IndkUdlignList.get(), [&](TIndkomstUdligningObj& u, int r) {
      const std::string t = u.Tekst.empty() ? "Indkomstudligningskonto" : u.Tekst;
      // Columns 2 and 0 give an asset line only when one of them is nonzero. Columns 5 and 3 go to
      // the Hensat line even when both are zero.
      const double nu = s.SumUdlign.GetBeloeb(person_, r, 2), sidst = s.SumUdlign.GetBeloeb(person_, r, 0);
      if (nu != 0 || sidst != 0) Tilfoej(A(2), t, nu, sidst);
      Tilfoej(H(), t, s.SumUdlign.GetBeloeb(person_, r, 5), s.SumUdlign.GetBeloeb(person_, r, 3));
    });
    BeregnSumAnpart(k_, false);
    ForHver<TAnpartObj>(c.AnpartsListe.get(),
                        [&](TAnpartObj& a, int r) { EfterTotal(s.SumAnpart, r, a.Tekst, A(7), G(5)); });
    BeregnSumObligation(k_, false);
    Balance<TSumObligationObj, TObligationObj>(c.ObligationsListe.get(), s.SumObligation, A(3));
    BeregnSumPantebrev(k_, false);
    Balance<TSumPantebrevObj, TPanteBrevObj>(c.PantebrevListe.get(), s.SumPantebrev, A(4));
    BeregnSumAktie(k_, false);
    Balance<TSumAktieObj, TAktieObj>(c.AktieListe.get(), s.SumAktie, A(5));
    BeregnSumInvestering(k_, false);
    Balance<TSumInvesteringObj, TInvesteringObj>(c.InvesteringsListe.get(), s.SumInvestering, A(6));
    BeregnSumTilgode(k_, false);
    ForHver<TDivKapObj>(c.TilgodeListe.get(), [&](TDivKapObj& t, int r) {
      // The closing balance is column 3 here, not column 2 as in Balance; cash and other debt
      // below use column 3 too.
      Tilfoej(A(8), t.Tekst, s.SumTilgode.Get(3, person_, r), s.SumTilgode.Get(1, person_, r));
    });
  }

  // A receivable on A 9 when an amount is above 0, a debt on G 1 when one is below.
  void KontoLinjer(int p, const char* tilgode, const char* skyldig, double x, double y) {
    // With x = 500 and y = -200 both lines appear: A 9 with 500 and 0, G 1 with 0 and 200. Two
    // zeros give no line.
    if (x > 0 || y > 0) Tilfoej(A(9), Navn(p, tilgode), std::max(x, 0.0), std::max(y, 0.0));
    if (x < 0 || y < 0) Tilfoej(G(1), Navn(p, skyldig), -std::min(x, 0.0), -std::min(y, 0.0));
  }

  void Skattekonti() {
    // A separate loop for each kind of account keeps the persons' lines for the same account
    // together.
    for (int p = first_; p <= last_; ++p) {
      const KontoSaldo b = HentBSkatKontoBeloeb(k_, p, 1);
      KontoLinjer(p, "Tilgodehavende B-skat", "Skyldig B-skat", b.Ultimo, b.Primo);
    }
    for (int p = first_; p <= last_; ++p) {
      const KontoSaldo b = HentBAMBidragKontoBeloeb(k_, p, 1);
      KontoLinjer(p, "Tilgodehavende AM-bidrag", "Skyldigt AM-bidrag", b.Ultimo, b.Primo);
    }
    for (int p = first_; p <= last_; ++p) {
      // Receivable and debt are fetched separately as kinds 1 and 2, so nothing is split by sign
      // here; a line appears when either of its amounts is nonzero.
      const BeloebPar tilgode = BeregnTilgodeSkyldigSkat(k_, 1, p, res_);
      const BeloebPar skyldig = BeregnTilgodeSkyldigSkat(k_, 2, p, res_);
      if (tilgode[0] != 0 || tilgode[1] != 0)
        Tilfoej(A(9), Navn(p, "Beregnet tilgodehavende skat dette år"), tilgode[0], tilgode[1]);
      if (skyldig[0] != 0 || skyldig[1] != 0)
        Tilfoej(G(1), Navn(p, "Beregnet skyldig skat dette år"), skyldig[0], skyldig[1]);
    }
    for (int p = first_; p <= last_; ++p) {
      const KontoSaldo s = HentSkatKontoBeloeb(k_, p, 1);
      // The opening balance is reduced before its sign picks the side: a Primo of 1000 and a
      // calculated figure of 1200 give -200, shown as an opening debt of 200.
      KontoLinjer(p, "Tilgodehavende skat tidligere år", "Skyldig skat tidligere år", s.Ultimo,
                  s.Primo - k_.Person(p).SkatObj->GetBerTilgodeSkyldig(2));
    }
    for (int p = first_; p <= last_; ++p) {
      const KontoSaldo s = HentAMBidragKontoBeloeb(k_, p, 1);
      KontoLinjer(p, "Tilgodehavende AM-bidrag tidligere år", "Skyldigt AM-bidrag tidligere år", s.Ultimo, s.Primo);
    }
  }

  void OevrigePoster() {
    TRKundeObj& c = k_.Kunde;
    auto& s = k_.Sum;
    BeregnSumBankMlm(k_, false);
    ForHver<TBankMlmObj>(c.BankMlmListe.get(), [&](TBankMlmObj& b, int r) {
      const double u = s.SumBankMlm.Get(2, person_, r), p = s.SumBankMlm.Get(1, person_, r);
      // The side follows the item's own balance, not the area's total as in EfterTotal. An account
      // going from -100 to 300 shows 300 as closing asset and 100 as opening debt.
      if (u > 0 || p > 0) Tilfoej(A(10), b.Tekst, std::max(u, 0.0), std::max(p, 0.0));
      if (u < 0 || p < 0) Tilfoej(G(2), b.Tekst, -std::min(u, 0.0), -std::min(p, 0.0));
    });
    BeregnSumKontant(k_, false);
    ForHver<TKontantObj>(c.KontantListe.get(), [&](TKontantObj& t, int r) {
      Tilfoej(A(11), t.Tekst, s.SumKontant.Get(3, person_, r), s.SumKontant.Get(1, person_, r));
    });
    BeregnSumPrioritet(k_, false);
    ForHver<TPrioritetObj>(c.PrioritetsListe.get(), [&](TPrioritetObj& t, int r) {
      // The sign is turned so that a sum of -800000 becomes a debt of 800000, which Totaler then
      // subtracts from the assets.
      Tilfoej(G(0), t.Tekst, -s.SumPrioritet.Get(2, person_, r), -s.SumPrioritet.Get(1, person_, r));
    });
    BeregnSumAndenGaeld(k_, false);
    ForHver<TDivKapObj>(c.DivGaeldListe.get(), [&](TDivKapObj& t, int r) {
      Tilfoej(G(3), t.Tekst, -s.SumAndenGaeld.Get(3, person_, r), -s.SumAndenGaeld.Get(1, person_, r));
    });
    BeregnSumHenlag(k_, false);
    ForHverLinje<THenlaeggelseObj>(c.HenlagtListe.get(), [&](THenlaeggelseObj& h, int r) {
      // The item is divided: columns 2 and 0 belong to the equity line, columns 5 and 3 to the
      // Hensat line.
      Tilfoej(Henl(), h.Tekst, s.SumHenlag.GetBeloeb(person_, r, 2), s.SumHenlag.GetBeloeb(person_, r, 0));
      Tilfoej(H(), h.Tekst, s.SumHenlag.GetBeloeb(person_, r, 5), s.SumHenlag.GetBeloeb(person_, r, 3));
    });
  }

  static void SumLinjer(TBaseNodeObj& node) {
    // The lines are summed before the node, which builds on their amounts. Children that are not a
    // TBaseNodeObj are passed over.
    for (std::int32_t i = 0; i < node.ChildCount(); ++i)
      if (auto* c = dynamic_cast<TBaseNodeObj*>(node.GetChild(i))) c->SumChildren();
    node.SumChildren();
  }

  void Totaler() {
    SumLinjer(Aktiver());
    SumLinjer(Hensat());
    SumLinjer(Gaeld());
    TBaseNodeObj& egen = Egenkap();
    TBaseNodeObj& henl = Henl();
    // The equity does not go through SumLinjer, so its provisions are summed here, before the loop
    // reads them.
    henl.SumChildren();
    TBaseNodeObj& linje0 = Egenkap().FindNode(0);
    for (int y = 1; y <= 2; ++y) {
      egen.SetBeloeb(y, Aktiver().GetBeloeb(y) - Gaeld().GetBeloeb(y) - Hensat().GetBeloeb(y));
      linje0.SetBeloeb(y, egen.GetBeloeb(y) - henl.GetBeloeb(y));
    }
    linje0.AddLeaf("Egenkapital ekskl. henlæggelser", linje0.GetBeloeb(1), linje0.GetBeloeb(2));
    // The total is set, not summed. As the equity is the remainder, 350 + 600 + 50 gives the same
    // 1000 as the assets.
    for (int y = 1; y <= 2; ++y) Passiver().SetBeloeb(y, Aktiver().GetBeloeb(y));
  }
};

}  // namespace

void TilfoejEfterTotal(double U, double P, double u, double p, const std::string& text, TBaseNodeObj& aktiv,
                       TBaseNodeObj& gaeld) {
  // The asset side is tested first, so totals of 0 and 0 give an asset line. The item keeps its
  // own sign: under positive totals an item of -40 stays an asset line of -40.
  if (U >= 0 && P >= 0) {
    aktiv.AddLeaf(text, u, p);
  } else if (U <= 0 && P <= 0) {
    gaeld.AddLeaf(text, -u, -p);
  } else if (U > 0 && P < 0) {
    // The area went from debt to asset, so the closing amount goes to the asset line and the
    // opening amount, with its sign turned, to the debt line.
    aktiv.AddLeaf(text, u, 0);
    gaeld.AddLeaf(text, 0, -p);
  } else {
    // This leaves U below 0 and P above 0. An item with u = -30 and p = 80 gives an asset line of
    // 0 and 80 and a debt line of 30 and 0.
    aktiv.AddLeaf(text, 0, p);
    gaeld.AddLeaf(text, -u, 0);
  }
}

void BeregnFormueopgoerelse(TAcctContext& k, int person, const tax_exchange::SkatTilPRRec& resultater,
                            TRootNodeObj& root) {
  // root.WealthStatement is dereferenced in the constructor and must exist. Nothing here empties
  // the tree before leaves are added.
  Formueopgoerelse(k, person, resultater, root).Byg();
}

}  // namespace quarel::accounting
