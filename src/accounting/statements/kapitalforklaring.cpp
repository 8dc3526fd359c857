/*
 * Explains how equity moved from opening to closing, with this year and last year side by side, by
 * posting lines into the capital explanation tree under the given root. Opening equity comes from
 * the wealth statement, so that statement has to be finished first. Each area then recalculates
 * its sums in K.Sum and posts adjustments, income, taxes and private consumption from them. The
 * totals come last: they derive closing equity from the posted lines, compare it with the wealth
 * statement and show a message on a difference. For a single person, some figures are also stored
 * in NuAarTal, under the kinds that the last-year column is read from.
 */
#include "accounting/statements/kapitalforklaring.h"

#include <algorithm>
#include <string>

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
#include "accounting/calc/schema.h"
#include "accounting/calc/shares.h"
#include "accounting/capital_items.h"
#include "accounting/income_items.h"
#include "accounting/property_items.h"
#include "accounting/securities.h"
#include "accounting/statements/skat_resultater.h"
#include "accounting/statements/stmt_env.h"
#include "accounting/tax_accounts.h"
#include "accounting/year_figures.h"
#include "base/numbers.h"

namespace quarel::accounting {

namespace {

// Index 0 is this year and index 1 last year. A pair counts as zero only when both are, so {0,
// 500} still gives a line and last year's amount stays visible.
bool Nul(const BeloebPar& p) { return p[0] == 0 && p[1] == 0; }
BeloebPar Neg(const BeloebPar& p) { return {-p[0], -p[1]}; }
BeloebPar Plus(const BeloebPar& a, const BeloebPar& b) { return {a[0] + b[0], a[1] + b[1]}; }

// The SK numbers of slots 95 to 104.
constexpr std::array<int, 10> kSKSlotNumre = {1358, 4358, 7358, 1131, 1134, 364, 1009, 1016, 1026, 1136};

// One object serves one build. It keeps references to the tree and to the SK function, so both
// must outlive it, and it dereferences root.CapitalExplanation without a check, so that node must
// exist beforehand.
class Kapitalforklaring : public TStmtBygning {
 public:
  Kapitalforklaring(TAcctContext& k, int person, const tax_exchange::SkatTilPRRec& res, TRootNodeObj& root,
                    const TKapSKVaerdier& sk)
      : TStmtBygning(k, person, res, root), sk_(sk), top_(*root.CapitalExplanation) {}

  // The person range must be set first, because Navn and the per-person loops use it.
  // FlereOmraader must run before Skatter, which reads SumHenlag and SumUdlign without
  // recalculating them. Totaler must be last, since a line posted after it would be missing from
  // the sums.
  void Byg() {
    HentPersonInterval(K, Person, first_, last_);
    top_.Person = Person;
    Primo();
    Ubeskattet();
    Ejendomme();
    Aktiver();
    Omraader();
    Konti();
    FlereOmraader();
    Skatter();
    Virksomhed();
    Aegtefaelle();
    Forbrug();
    Goder();
    Totaler();
  }

 private:
  const TKapSKVaerdier& sk_;
  TKapForObj& top_;
  int first_ = 0, last_ = 0;

  // A joint statement has another person number, and then Gem stores nothing, so the stored
  // figures come only from the builds for person 1 and person 2.
  bool EnPerson() const { return Person == 1 || Person == 2; }
  // The name is added only when the range covers more than one person, where two otherwise equal
  // captions could not be told apart.
  std::string Navn(int p, const std::string& t) const { return first_ != last_ ? TilfoejPersonNavn(K, p, t) : t; }
  // Reads a figure stored for last year. Gem writes this year's counterpart under the same kind,
  // so the two must agree on sign: taxes, for example, are stored positive and negated when
  // posted.
  double Xp(int p, int kind) const { return K.Kunde.GetExAarTal().GetTal(p, kind); }
  void Gem(int p, int kind, double v) {
    if (EnPerson()) K.Kunde.NuAarTal->SetTal(p, kind, v);
  }

  // The casts are to references, so a tree of another shape raises std::bad_cast here instead of
  // giving a null pointer.
  TKapIndNodeObj& OPS() { return dynamic_cast<TKapIndNodeObj&>(top_.FindNode(3)); }
  TKapIndSkatNodeObj& SKAT() { return dynamic_cast<TKapIndSkatNodeObj&>(OPS().FindNode(1)); }
  TKapIndForbrugNodeObj& PF() { return dynamic_cast<TKapIndForbrugNodeObj&>(OPS().FindNode(3)); }

  // Postings that only add a line when an amount is not zero.
  void KR(const std::string& t, const BeloebPar& p) {
    if (!Nul(p)) KapRegulering(t, p);
  }
  void IND(const std::string& t, const BeloebPar& p) {
    if (!Nul(p)) KapIndtaegt(t, p);
  }
  void PFL(const std::string& t, const BeloebPar& p) {
    if (!Nul(p)) KapForbrug(t, p);
  }
  void PFB(const std::string& t, const BeloebPar& p) {
    if (!Nul(p)) KapForbrugBeregnet(t, p);
  }
  void SK(int p, const std::string& t, const BeloebPar& par) {
    if (!Nul(par)) KapSkat(p, t, par);
  }

  // Amount n of the row for person p of this year's and last year's sums.
  template <class Sum>
  BeloebPar B(const Sum& nu, const Sum& ex, int n, int row = 0) const {
    // Row 0, the default, is used for lines that cover a whole list. Lines for a single item pass
    // the item's position in the list as the row.
    return {nu.Get(n, Person, row), ex.Get(n, Person, row)};
  }
  template <class Sum>
  BeloebPar Bp(const Sum& nu, const Sum& ex, int n, int p, int row = 0) const {
    // Like B, but for a given person instead of the statement's own, so that a joint statement can
    // show one line for each spouse.
    return {nu.Get(n, p, row), ex.Get(n, p, row)};
  }
  template <class T, class F>
  static void ForHver(const base::TObjList* list, F f) {
    // The position passed to f is the one in the list, not a count of items visited. If item 2 is
    // empty, the third item still gets 3, which keeps it in step with the rows of the sums.
    for (int i = 1; i <= AntalPoster(list); ++i)
      if (T* item = ItemAt<T>(list, i); item != nullptr && !item->IsEmpty()) f(*item, i);
  }

  // The value at the start of last year of the items whose classes keep no figures of the year before: last
  // year's closing value less last year's movements, as each class's recalculation relates them. An item
  // carried over from last year has that value in last year's opening equity already; an item first entered
  // this year has not, so it is added to that column's opening equity.
  double PrimoSidsteAarUdenForrigeAar() const {
    double sum = 0;
    // Items carried over are left out because the stored opening equity already holds them;
    // counting them here would add their value twice.
    const auto ny = [](const TBasisObj& item) { return item.Transfered == 0 && !item.IsEmpty(); };
    const auto P = [this](double x, double andel) { return FordelBeloeb(Person, x, andel); };
    TRKundeObj& c = K.Kunde;
    for (int i = 1; i <= AntalPoster(c.AktivListe.get()); ++i)
      if (const auto* a = ItemAt<TAktivObj>(c.AktivListe.get(), i); a != nullptr && ny(*a)) {
        const double n = a->Andel1;
        // The flag also marks an asset as sold when its sales price is 0, which the price alone
        // would not reveal.
        const bool solgt = a->GetTotalSalg(2) > 0 || a->GetTotalSalgBool(2) != 0;
        // A sold asset is worked back from its sales price, one still owned from its closing
        // value. Sold at 120,000 with a gain of 20,000 and no additions, it began at 100,000.
        // Still owned at 90,000 after additions of 10,000 and depreciation of 20,000, it also
        // began at 100,000, as depreciation is added back.
        sum += solgt ? P(a->GetTotalSalg(2), n) - P(a->GetTilAfgang(2), n) - P(a->GetSKGevTab(2), n) -
                           P(a->GetEjSKGevTab(2), n)
                     : P(a->GetFormue(2), n) - P(a->GetTilAfgang(2), n) - P(a->GetKapBevaeg(2), n) +
                           P(a->GetAfskrivning(2), n);
      }
    for (int i = 1; i <= AntalPoster(c.AnpartsListe.get()); ++i)
      if (const auto* a = ItemAt<TAnpartObj>(c.AnpartsListe.get(), i); a != nullptr && ny(*a)) {
        const double n = a->Andel1;
        // Result and deposits raised the value and are taken off, while distributions lowered it
        // and are added back: closing 150, result 30, deposit 10 and distribution 20 give an
        // opening value of 130.
        sum += P(a->GetFormue(2), n) - P(a->GetResultat(2), n) - P(a->GetIndskud(2), n) +
               P(a->GetUdlodning(2), n) - P(a->GetBevaegelse(2), n);
      }
    for (const base::TObjList* liste : {c.ObligationsListe.get(), c.PantebrevListe.get(), c.AktieListe.get(),
                                        c.InvesteringsListe.get()})
      for (int i = 1; i <= AntalPoster(liste); ++i)
        if (const auto* v = ItemAt<TVPapirObj>(liste, i); v != nullptr && ny(*v)) {
          const double n = v->Andel1;
          // Disposals are added back, then purchases and both kinds of price adjustment are taken
          // off. Closing 80, sold 40, bought 30 and adjustments of 5 and 5 give 80.
          sum += P(v->GetKursValue(2), n) + P(v->GetAfgKursValue(2), n) - P(v->GetTilKursValue(2), n) -
                 P(v->GetKursRegAfgang(2), n) - P(v->GetKursRegBehold(2), n);
        }
    // Lists counted with AntalLinjer are indexed from 0, those counted with AntalPoster from 1.
    for (int i = 0; i < AntalLinjer(c.VirkTalListe.get()); ++i)
      if (const auto* v = LinjeAt<TVirkTalObj>(c.VirkTalListe.get(), i); v != nullptr && ny(*v)) {
        using V = TVirkTalObj;
        const double n = v->Andel1;
        const auto t = [&](int kind) { return P(v->GetTal(2, kind), n); };
        // The valuation principle of last year decides which result moved the equity. The closing
        // value has to be reduced by that same result, or the opening value is off by the
        // difference between the two.
        const int resultat = v->GetVurdPrin(2) == 2 ? V::kResultatDrift : V::kResultat;
        sum += t(V::kFormue) - t(resultat) - t(V::kIndskud) + t(V::kKontHaevet) + t(V::kPrivatAnd) -
               t(V::kFormueBev);
      }
    return sum;
  }

  void Primo() {
    TForOpgObj& formue = *Root.WealthStatement;
    TBaseNodeObj& egenkap = dynamic_cast<TForPassivNodeObj&>(formue.FindNode(1)).FindNode(0);
    // The stored opening equity is added for each person in the range, so a joint statement gets
    // the sum of both spouses on top of the newly entered items.
    double sidst = PrimoSidsteAarUdenForrigeAar();
    for (int p = first_; p <= last_; ++p) sidst += Xp(p, aartal::EgenKapPri);
    // Column 2 of the wealth statement is last year's closing equity, which is this year's opening
    // equity. If it shows 500,000 there, this year's column starts at 500,000.
    const double nu = egenkap.GetBeloeb(2);
    Gem(Person, aartal::EgenKapPri, nu);
    top_.FindNode(0).AddLeaf("Egenkapital primo", nu, sidst);
  }

  void Ubeskattet() {
    auto& s = K.Sum;
    const base::TObjList* liste = K.Kunde.UbeskattetListe.get();
    if (AntalPoster(liste) == 0) return;
    BeregnSumUbeskattet(K, true);
    ForHver<TUbeskattetObj>(liste, [&](TUbeskattetObj& u, int r) {
      const BeloebPar b3 = B(s.SumUbeskattet, s.SumUbeskattetSidsteAar, 3, r);
      KR(u.Tekst, b3);
      PFB(u.Tekst, b3);
      const BeloebPar b4 = B(s.SumUbeskattet, s.SumUbeskattetSidsteAar, 4, r);
      IND(u.Tekst, b4);
      PFB(u.Tekst, b4);
      // Without a text of its own the item gets the bare caption, which avoids a trailing comma.
      const std::string afgift = u.Tekst.empty() ? "Afgift" : "Afgift, " + u.Tekst;
      PFB(afgift, Neg(B(s.SumUbeskattet, s.SumUbeskattetSidsteAar, 2, r)));
      // The tax lines are posted person by person with Bp, whereas the consumption line above uses
      // the amount for the statement's person as a whole.
      for (int p = first_; p <= last_; ++p) SK(p, afgift, Neg(Bp(s.SumUbeskattet, s.SumUbeskattetSidsteAar, 2, p, r)));
    });
  }

  void Ejendomme() {
    auto& s = K.Sum;
    const base::TObjList* liste = K.Kunde.EjendomsListe.get();
    if (AntalPoster(liste) == 0 || !HarEjendomData(K)) return;
    BeregnSumEjendom(K, true);
    ForHver<TEjendomObj>(liste, [&](TEjendomObj& e, int r) {
      // The specification is optional: the purchase and sale object may be absent, so the pointer
      // is tested before its flag is read.
      if (e.AnskSalgObj && e.AnskSalgObj->TilAfgSpecBool != 0)
        ForHver<TTilAfgObj>(e.AnskSalgObj->TilAfgListe.get(), [&](TTilAfgObj& l, int) {
          BeloebPar par{};
          // These lines have no row in the sums, so the owner's share is applied here. Andel1 is a
          // percentage and the function takes a factor: 50 becomes 0.5. Columns count from 1 and
          // the pair from 0, hence c - 1.
          for (int c = 1; c <= 2; ++c) par[c - 1] = -FordelBeloebFaktor(Person, l.GetTal(c), e.Andel1 / 100.0);
          // Posted directly and not through KR, so a specified line appears even when both its
          // amounts are zero.
          KapRegulering(l.Tekst, par);
        });
      KR("Regulering ejendom, " + e.Tekst, B(s.SumEjendom, s.SumEjendomSidsteAar, 7, r));
    });
    // From here on no row is given, so these lines are totals for all properties, unlike the ones
    // for each property above.
    const auto b = [&](int n) { return B(s.SumEjendom, s.SumEjendomSidsteAar, n); };
    PFL("Avance ved ejendomssalg", Neg(b(4)));
    PFB("Overskud ved værelses- og sommehusudlejning", b(5));
    KR("Bundfradrag værelses- og sommerhusudlejning", b(9));
    PFB("Bundfradrag værelses- og sommerhusudlejning", b(9));
    PFL("Underskud ved værelses- og sommerhusudlejning", b(10));
    PFB("Underskud ved værelses- og sommerhusudlejning", b(10));
    PFB("Ejendom", b(8));
  }

  void Aktiver() {
    auto& s = K.Sum;
    const base::TObjList* liste = K.Kunde.AktivListe.get();
    if (AntalPoster(liste) == 0) return;
    BeregnSumAktiv(K, true);
    ForHver<TAktivObj>(liste, [&](TAktivObj& a, int r) {
      // All amounts are taken from the row of this one asset, so each asset gets its own set of
      // lines, less those that are zero in both years.
      const auto b = [&](int n) { return B(s.SumAktiv, s.SumAktivSidsteAar, n, r); };
      KR("Formueregulering, " + a.Tekst, b(7));
      KR("Avance/tab ved salg, " + a.Tekst, b(8));
      IND("Fradragsberettiget tab ved salg, " + a.Tekst, Neg(b(6)));
      PFL("Privat andel, " + a.Tekst, Neg(b(9)));
      PFL("Afskrivninger, " + a.Tekst, Neg(b(10)));
      PFB(a.Tekst, b(11));
    });
  }

  void Omraader() {
    auto& s = K.Sum;
    TRKundeObj& c = K.Kunde;
    if (AntalPoster(c.AnpartsListe.get()) > 0) {
      BeregnSumAnpart(K, true);
      const auto b = [&](int n) { return B(s.SumAnpart, s.SumAnpartSidsteAar, n); };
      KR("Formueregulering, anparter", b(7));
      const BeloebPar b8 = b(8);
      // The sign is split year by year, so one amount can feed both captions. With {5000, -3000}
      // this line gets {5000, 0} and the next {0, -3000}.
      KR("Ubeskattet indkomst, anparter", {std::max(b8[0], 0.0), std::max(b8[1], 0.0)});
      KR("Ikke fradragsberettiget tab, anparter", {std::min(b8[0], 0.0), std::min(b8[1], 0.0)});
      PFB("Anparter", b(9));
    }
    if (AntalPoster(c.ObligationsListe.get()) > 0) {
      BeregnSumObligation(K, true);
      const auto b = [&](int n) { return B(s.SumObligation, s.SumObligationSidsteAar, n); };
      KR("Realiseret og urealiseret kursregulering, obligationer", Plus(b(6), b(7)));
      // Taking the taxable gain off the full price adjustment leaves the untaxed part: an
      // adjustment of 10,000 with 4,000 taxable adds 6,000 net. The other securities below follow
      // the same pattern.
      KR("Skattepligtig kursavance, obligationer", Neg(b(5)));
      PFB("Obligationer", b(8));
    }
    if (AntalPoster(c.PantebrevListe.get()) > 0) {
      BeregnSumPantebrev(K, true);
      const auto b = [&](int n) { return B(s.SumPantebrev, s.SumPantebrevSidsteAar, n); };
      KR("Realiseret og urealiseret kursregulering, pantebreve og finansielle kontrakter", Plus(b(6), b(7)));
      KR("Skattepligtig kursavance, pantebreve og finansielle kontrakter", Neg(b(5)));
      PFB("Pantebreve og finansielle kontrakter", b(8));
    }
    if (AntalPoster(c.AktieListe.get()) > 0) {
      BeregnSumAktie(K, true);
      const auto b = [&](int n) { return B(s.SumAktie, s.SumAktieSidsteAar, n); };
      KR("Realiseret og urealiseret kursregulering, aktier", Plus(b(10), b(13)));
      KR("Skattepligtig kursavance, aktier", Neg(b(7)));
      // Shares have a second set of amounts (8, 11 and 14) that goes to income, while 7, 10 and 13
      // go to the adjustments. The captions are the same, so the amount numbers alone keep the two
      // apart.
      IND("Realiseret og urealiseret kursregulering, aktier", Plus(b(11), b(14)));
      IND("Skattepligtig kursavance, aktier", Neg(b(8)));
      PFB("Aktier", b(15));
    }
    if (AntalPoster(c.InvesteringsListe.get()) > 0) {
      BeregnSumInvestering(K, true);
      const auto b = [&](int n) { return B(s.SumInvestering, s.SumInvesteringSidsteAar, n); };
      KR("Realiseret og urealiseret kursregulering, investeringsbeviser", Plus(b(15), b(16)));
      KR("Skattepligtig kursavance, investeringsbeviser", Neg(Plus(b(4), b(5))));
      KR("Skattefri udlodning fra investeringsbeviser", Plus(b(8), b(14)));
      PFB("Investeringsbeviser", b(17));
    }
    if (AntalPoster(c.TilgodeListe.get()) > 0) {
      BeregnSumTilgode(K, true);
      PFB("Tilgodehavender",
          Plus(B(s.SumTilgode, s.SumTilgodeSidsteAar, 4), Neg(B(s.SumTilgode, s.SumTilgodeSidsteAar, 2))));
    }
  }

  template <class Konto, class Get>
  static BeloebPar Kol(const Konto& k, Get get) {
    // Builds a pair from an account by asking for column 1 and then column 2, for objects that
    // have no entry in the sums.
    return {get(k, 1), get(k, 2)};
  }

  void Konti() {
    // One loop for each kind of tax, instead of one loop per person, puts the spouses' lines for
    // the same tax next to each other.
    for (int p = first_; p <= last_; ++p)
      PFB(Navn(p, "B-skat"), Kol(*K.Person(p).BSkatObj, [](const auto& a, int c) { return -a.GetTal(c, 4); }));
    for (int p = first_; p <= last_; ++p)
      PFB(Navn(p, "AM-bidrag"), Kol(*K.Person(p).BSkatAmbiObj, [](const auto& a, int c) { return -a.GetTal(c, 4); }));
    // Shared by the tax and the labour market contribution of earlier years. What is due to the
    // person counts positive and what is owed negative, so a refund of 3,000 and a payment of
    // 1,000 give 2,000 in the last line.
    const auto tidligere = [&](int p, const TSkatAmbiObj& a, const char* regulering, const char* tidl) {
      KR(Navn(p, regulering), Kol(a, [](const auto& x, int c) { return x.GetTilgode(c) - x.GetSkyldig(c); }));
      // The tax line uses the KapSkat variants of the two amounts, which are read separately from
      // those in the adjustment above.
      SK(p, Navn(p, regulering),
         Kol(a, [](const auto& x, int c) { return x.GetTilgodeKapSkat(c) - x.GetSkyldigKapSkat(c); }));
      PFB(Navn(p, tidl), Kol(a, [](const auto& x, int c) { return x.GetUdbetalt(c) - x.GetBetalt(c); }));
    };
    for (int p = first_; p <= last_; ++p)
      tidligere(p, *K.Person(p).SkatObj, "Regulering af skat tidligere år", "Skat tidligere år");
    for (int p = first_; p <= last_; ++p)
      tidligere(p, *K.Person(p).SkatAmbiObj, "Regulering af AM-bidrag tidligere år", "AM-bidrag tidligere år");
  }

  void FlereOmraader() {
    auto& s = K.Sum;
    TRKundeObj& c = K.Kunde;
    if (AntalPoster(c.BankMlmListe.get()) > 0) {
      BeregnSumBankMlm(K, true);
      const auto b = [&](int n) { return B(s.SumBankMlm, s.SumBankMlmSidsteAar, n); };
      PFB("Bankmellemværender", Plus(b(4), Neg(Plus(b(3), b(5)))));
    }
    if (AntalPoster(c.KontantListe.get()) > 0) {
      BeregnSumKontant(K, true);
      PFB("Kontant", Neg(B(s.SumKontant, s.SumKontantSidsteAar, 2)));
    }
    if (AntalPoster(c.PrioritetsListe.get()) > 0) {
      BeregnSumPrioritet(K, true);
      const auto b = [&](int n) { return B(s.SumPrioritet, s.SumPrioritetSidsteAar, n); };
      KR("Ikke skattepligtig reservefondsudlodning", b(10));
      KR("Udgiftsført kurstabsfradrag ved låneomlægning", b(6));
      KR("Kursregulering ved optagelse af lån", b(12));
      KR("Kursregulering ved låneindfrielse", b(8));
      KR("Formueregulering, prioritetslån", b(9));
      PFB("Prioritetsgæld", b(13));
    }
    if (AntalPoster(c.DivGaeldListe.get()) > 0) {
      BeregnSumAndenGaeld(K, true);
      const auto b = [&](int n) { return B(s.SumAndenGaeld, s.SumAndenGaeldSidsteAar, n); };
      PFB("Anden gæld", Neg(Plus(b(2), b(4))));
    }
    if (AntalLinjer(c.HenlagtListe.get()) > 0) {
      BeregnSumHenlag(K, true);
      // These sums are read with the person first, then the row, then the amount number, so B
      // cannot be used. Amount 6 is the adjustment, while Skatter posts amount 7 of the same sums
      // as tax. The equalisation accounts below use 10 and 11 likewise.
      KR("Hensættelser til udskudt skat",
         Neg({s.SumHenlag.GetBeloeb(Person, 0, 6), s.SumHenlagSidsteAar.GetBeloeb(Person, 0, 6)}));
    }
    if (AntalLinjer(c.IndkUdlignList.get()) > 0) {
      BeregnSumUdlign(K, true);
      KR("Hensættelser til udskudt skat, indkomstudligningskonti",
         Neg({s.SumUdlign.GetBeloeb(Person, 0, 10), s.SumUdlignSidsteAar.GetBeloeb(Person, 0, 10)}));
    }
  }

  void Skatter() {
    const TSkemaS10Obj tekster;
    const auto skTekst = [&](int nr) { return tekster.HentTekst(nr, true); };
    for (int p = first_; p <= last_; ++p) {
      std::array<double, 10> nu{}, sidst{};
      // The function may be missing. The values then stay zero and the lines built on them are
      // dropped. Otherwise it must return its ten values in the order of kSKSlotNumre.
      if (sk_) {
        nu = sk_(K, p, 1);
        sidst = sk_(K, p, 2);
      }
      const auto vaerdi = [&](int nr) -> BeloebPar {
        // The position of the number in kSKSlotNumre is its index in the values: 364 is number
        // six, so index 5. A number outside the table would index past the end, so a new one must
        // be added there first.
        const auto i =
            static_cast<std::size_t>(std::find(kSKSlotNumre.begin(), kSKSlotNumre.end(), nr) - kSKSlotNumre.begin());
        return {nu[i], sidst[i]};
      };
      for (int nr : {1131, 1134, 364, 1009, 1016, 1026, 1136}) {
        BeloebPar par = vaerdi(nr);
        if (Nul(par)) continue;
        // These five are turned negative because they reduce equity as taxes; 364 and 1009 keep
        // their sign. A 1016 of 5,000 is thus posted as -5,000.
        if (nr == 1016 || nr == 1026 || nr == 1131 || nr == 1134 || nr == 1136) par = Neg(par);
        const std::string t = nr == 364    ? "Indregnet restskat"
                              : nr == 1016 ? "Frivillig indbetaling i året"
                                           : skTekst(nr);
        KapSkat(p, t, par);
        // 364 and 1134 appear among the taxes only and are kept out of the calculated private
        // consumption.
        if (nr != 364 && nr != 1134) KapForbrugBeregnet(Navn(p, t), par);
      }
      const auto skatLinje = [&](const char* t, double nuV, int kind) {
        // Stored before the test for zero, so a tax that is nil this year is recorded as nil. With
        // 1,200 now and 900 last year, 1,200 is stored and {-1200, -900} posted.
        Gem(p, kind, nuV);
        const BeloebPar par{-nuV, -Xp(p, kind)};
        if (Nul(par)) return;
        KapSkat(p, t, par);
        KapForbrugBeregnet(Navn(p, t), par);
      };
      skatLinje("Skat af udlodning fra investeringsforeninger", F("1003", p), aartal::BetaltSkatUdlodInv);
      skatLinje("Betalt dansk udbytteskat", F("1004", p), aartal::BetaltSkatDKUdbytte);
      double udl = F("1006", p);
      // The five result fields are added in before the call, so the line and the stored figure
      // hold the same total, and next year's comparison covers the same amounts.
      for (std::size_t off : {48, 56, 64, 72, 80}) udl += HentResultatFelt(Resultater, p, off);
      skatLinje("Betalt udenlandsk skat", udl, aartal::BetaltSkatUdl);
      skatLinje("Betalt udenlandsk udbytteskat", F("0539", p) + F("0540", p), aartal::BetaltSkatUdlUdbytte);
      for (int nr : {1358, 4358, 7358}) SK(p, skTekst(nr), Neg(vaerdi(nr)));
      skatLinje("Indeholdte bidrag af udenlandsk indkomst", HentResultatFelt(Resultater, p, 32), aartal::BetaltAmUdl);
      // Argument 1 asks for tax receivable and 2 for tax owed. Both come back as positive amounts,
      // so only the second is negated.
      SK(p, "Beregnet tilgodehavende skat dette år", BeregnTilgodeSkyldigSkat(K, 1, p, Resultater));
      SK(p, "Beregnet skyldig skat dette år", Neg(BeregnTilgodeSkyldigSkat(K, 2, p, Resultater)));
      auto& s = K.Sum;
      // Uses the sums that FlereOmraader calculated under this same condition. If one of the two
      // conditions is changed, the other must follow.
      if (AntalLinjer(K.Kunde.HenlagtListe.get()) > 0)
        SK(p, "Hensættelser til udskudt skat",
           Neg({s.SumHenlag.GetBeloeb(p, 0, 7), s.SumHenlagSidsteAar.GetBeloeb(p, 0, 7)}));
      if (AntalLinjer(K.Kunde.IndkUdlignList.get()) > 0)
        SK(p, "Hensættelser til udskudt skat, indkomstudligningskonti",
           Neg({s.SumUdlign.GetBeloeb(p, 0, 11), s.SumUdlignSidsteAar.GetBeloeb(p, 0, 11)}));
    }
  }

  void Virksomhed() {
    auto& s = K.Sum;
    if (AntalLinjer(K.Kunde.VirkTalListe.get()) == 0) return;
    BeregnSumVirkTal(K, true);
    KR("Formueregulering, virksomhed", B(s.SumVirkTal, s.SumVirkTalSidsteAar, 4));
    for (int p = first_; p <= last_; ++p) {
      // Together the two lines replace the tax result by the operating result in income. With a
      // tax result of 100,000 and an operating result of 130,000, income rises by 30,000.
      IND(Navn(p, "Skattemæssigt resultat virksomhed"), Neg(Bp(s.SumVirkTal, s.SumVirkTalSidsteAar, 7, p)));
      IND(Navn(p, "Driftsøkonomisk resultat virksomhed"), Bp(s.SumVirkTal, s.SumVirkTalSidsteAar, 8, p));
    }
    PFB("Virksomhed", B(s.SumVirkTal, s.SumVirkTalSidsteAar, 5));
    for (int p = first_; p <= last_; ++p)
      PFL(Navn(p, "Private andele af virksomhed"), Neg(Bp(s.SumVirkTal, s.SumVirkTalSidsteAar, 6, p)));
  }

  void Aegtefaelle() {
    for (int p = first_; p <= last_; ++p)
      PFB(Navn(p, "Fradrag for medarbejdende ægtefælle"), {-F("0473", p), -Xp(3 - p, aartal::PerMedarb)});
    for (int p = first_; p <= last_; ++p) {
      // Stored for the giving spouse only. The receiving spouse's line reads the same figure
      // through 3 - p, which turns 1 into 2 and 2 into 1.
      Gem(p, aartal::KapAfkTilFaelle, F("0431", p));
      PFB(Navn(p, "Kapitalafkast overført til ægtefælle"), {-F("0431", p), -Xp(p, aartal::KapAfkTilFaelle)});
    }
    // Mirrors the loop above with the opposite sign, so in a joint statement the transfers cancel
    // out: 1,000 from person 1 gives -1,000 there and 1,000 for person 2.
    for (int p = first_; p <= last_; ++p)
      PFB(Navn(p, "Kapitalafkast overført fra ægtefælle"), {F("0431", 3 - p), Xp(3 - p, aartal::KapAfkTilFaelle)});
  }

  void Forbrug() {
    auto& s = K.Sum;
    const base::TObjList* liste = K.Kunde.ForbrugListe.get();
    if (AntalPoster(liste) == 0) return;
    BeregnSumForbrug(K, true);
    ForHver<TKontantObj>(liste, [&](TKontantObj& f, int r) {
      // The entries hold spending as positive amounts, and consumption lowers equity, hence the
      // change of sign.
      const BeloebPar par = Neg(B(s.SumForbrug, s.SumForbrugSidsteAar, 1, r));
      PFL(f.Tekst, par);
      PFB(f.Tekst, par);
    });
  }

  void Goder() {
    for (int p = first_; p <= last_; ++p)
      for (int i = 1; i <= AntalPoster(K.Person(p).PersGoderList.get()); ++i) {
        const auto* g = ItemAt<TPersGoderObj>(K.Person(p).PersGoderList.get(), i);
        if (g == nullptr) continue;
        // A benefit is taxed as income but never arrives as money, so the same amount is taken out
        // again as private consumption.
        const BeloebPar par{-g->GetIndkomst(1), -g->GetIndkomst(2)};
        if (!Nul(par)) {
          PFL(Navn(p, g->Tekst), par);
          PFB(Navn(p, g->Tekst), par);
          // The spouse discount is looked at only when the benefit itself has an amount. It is
          // posted with a positive sign, against the negative benefit line, and reduces the
          // consumption shown.
          if (g->OplSedPkt == 20) {
            const BeloebPar rabat{HentResultatFelt(Resultater, p, 136), Xp(p, aartal::MultiMedieAegteFaelleRabat)};
            PFL(Navn(p, g->Tekst + ", ægtefællerabat"), rabat);
            PFB(Navn(p, g->Tekst + ", ægtefællerabat"), rabat);
          }
        }
      }
  }

  static void Balance(const char* overskrift, double eku, double balance) {
    // The comparison is exact, and a difference only leads to a message: the amounts in the
    // statement stay as they are.
    if (eku == balance) return;
    const auto tal = [](double v) { return base::FormatReal(15, 0, true, v); };
    VisBesked(std::string(overskrift) + "\r\n\r\nKapitalforklaring: " + tal(eku) +
              "\r\nBalance:            " + tal(balance) + "\r\nDifference:         " + tal(eku - balance));
  }

  void Totaler() {
    TBaseNodeObj& ekp = top_.FindNode(0);
    TBaseNodeObj& kr = top_.FindNode(1);
    TBaseNodeObj& sub = top_.FindNode(2);
    ekp.SumChildren();
    kr.SumChildren();
    // The subtotal of opening equity and adjustments is for display. Closing equity is added up
    // from the two nodes themselves, not from this one.
    for (int y = 1; y <= 2; ++y) sub.SetBeloeb(y, ekp.GetBeloeb(y) + kr.GetBeloeb(y));
    TKapIndNodeObj& ops = OPS();
    // Summed from the bottom up: the groups under tax and consumption first, then the four nodes
    // under ops, then ops itself. In another order a parent would add up children that have no
    // totals yet.
    SKAT().FindNode(0).SumChildren();
    SKAT().FindNode(1).SumChildren();
    PF().FindNode(0).SumChildren();
    PF().FindNode(1).SumChildren();
    for (std::uint8_t n : {0, 1, 2, 3}) ops.FindNode(n).SumChildren();
    ops.SumChildren();
    TBaseNodeObj& pf = PF();
    if (EnPerson()) {
      const TExAarTalObj& ex = K.Kunde.GetExAarTal();
      TExAarTalObj& nu = *K.Kunde.NuAarTal;
      // Consumption is negative in the tree and stored positive. The first two years come from
      // this statement's columns, and the older ones move down one place from last year's figures:
      // its 2, 3 and 4 become 3, 4 and 5, and its 5 drops out.
      nu.SetTal(Person, aartal::PrivForbrug1, -pf.GetBeloeb(1));
      nu.SetTal(Person, aartal::PrivForbrug2, -pf.GetBeloeb(2));
      nu.SetTal(Person, aartal::PrivForbrug3, ex.GetTal(Person, aartal::PrivForbrug2));
      nu.SetTal(Person, aartal::PrivForbrug4, ex.GetTal(Person, aartal::PrivForbrug3));
      nu.SetTal(Person, aartal::PrivForbrug5, ex.GetTal(Person, aartal::PrivForbrug4));
    }
    TBaseNodeObj& eku = top_.FindNode(4);
    eku.AddLeaf("Egenkapital ultimo", ekp.GetBeloeb(1) + kr.GetBeloeb(1) + ops.GetBeloeb(1),
                ekp.GetBeloeb(2) + kr.GetBeloeb(2) + ops.GetBeloeb(2));
    eku.SumChildren();
    // The same equity node that Primo takes the opening figure from, now also read in column 1 for
    // this year's closing equity.
    TBaseNodeObj& formue = dynamic_cast<TForPassivNodeObj&>(Root.WealthStatement->FindNode(1)).FindNode(0);
    Balance("Egenkapital ultimo: Der er en difference!", eku.GetBeloeb(1), formue.GetBeloeb(1));
    // The check of last year's column can be switched off with this setting and is on by default;
    // this year's is made regardless.
    if (StmtBool("ExYearKap", true))
      Balance("Egenkapital ultimo sidste år: Der er en difference!", eku.GetBeloeb(2), formue.GetBeloeb(2));
    TBaseNodeObj& disp = ops.FindNode(2);
    // Filled in only after ops has been summed, as it repeats income and tax that are already in
    // that sum. Set earlier, it would count them twice.
    for (int y = 1; y <= 2; ++y) disp.SetBeloeb(y, ops.FindNode(0).GetBeloeb(y) + SKAT().GetBeloeb(y));
  }
};

}  // namespace

void BeregnKapitalforklaring(TAcctContext& k, int person, const tax_exchange::SkatTilPRRec& resultater,
                             TRootNodeObj& root, const TKapSKVaerdier& skVaerdier) {
  // Held in a named local so that it lives until Byg has returned; a temporary would be destroyed
  // before the build starts.
  const TSkatLaesning laesning(k, kKundeNilTekstKap);
  Kapitalforklaring(k, person, resultater, root, skVaerdier).Byg();
}

}  // namespace quarel::accounting
