/*
 * Builds the income statement of one person and, along the way, the postings of the capital
 * explanation. The steps for personal income, capital income and itemised deductions add lines for
 * this year and last year, and many of them also post the same amounts as consumption, regulation
 * or income. Amounts that can be posted only at the end wait in members of the class. Sections are
 * summed after their lines are in place, the combined totals build on those sums, and
 * Kapitalforklaring closes by reading the finished totals. The order of the steps in Byg is
 * therefore part of the calculation.
 */
#include "accounting/statements/indkomstopgoerelse.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "accounting/asset_items.h"
#include "accounting/calc/assets.h"
#include "accounting/calc/bank.h"
#include "accounting/calc/bonds.h"
#include "accounting/calc/cash.h"
#include "accounting/calc/certificates.h"
#include "accounting/calc/equalisation.h"
#include "accounting/calc/mortgages.h"
#include "accounting/calc/partnerships.h"
#include "accounting/calc/property.h"
#include "accounting/calc/schema.h"
#include "accounting/calc/shares.h"
#include "accounting/capital_items.h"
#include "accounting/income_items.h"
#include "accounting/loan_items.h"
#include "accounting/property_items.h"
#include "accounting/securities.h"
#include "accounting/statements/skat_resultater.h"
#include "accounting/statements/stmt_env.h"
#include "accounting/year_figures.h"
#include "base/texts.h"

namespace quarel::accounting {

// Any setting other than 1 counts as 2. With 2, withdrawn saved surplus and withdrawals from the
// equalisation account become lines of the business-taxation section; with 1 they are posted as
// income of the capital explanation.
int PlacOpsOver() { return StmtInt("PlacOpsOver", 2) == 1 ? 1 : 2; }

namespace {

// Positiv and Negativ divide a signed amount between two lines without changing the sum: -300
// gives 0 on the one and -300 on the other.
double Positiv(double v) { return v > 0 ? v : 0; }
double Negativ(double v) { return v < 0 ? v : 0; }
BeloebPar Neg(const BeloebPar& p) { return {-p[0], -p[1]}; }
// Both years must be zero, so an amount found only last year still counts as something to show.
bool Nul(const BeloebPar& p) { return p[0] == 0 && p[1] == 0; }
bool Blandt(int nr, std::initializer_list<int> liste) {
  return std::find(liste.begin(), liste.end(), nr) != liste.end();
}

// SK numbers of salary lines without labour-market contribution.
constexpr std::initializer_list<int> kUdenAM = {304, 305, 212, 229, 250, 253, 256,  530, 533, 215,
                                                235, 835, 475, 355, 356, 317, 1025, 335, 306, 363};
// The deductions shown line by line, in the order of their lines.
constexpr std::array<int, 9> kSaerligFradrag = {416, 433, 477, 425, 426, 436, 444, 463, 459};

// The walk of an area list from its first real item: f(item, row).
template <class T, class F>
void ForHverPost(const base::TObjList* list, F f) {
  // Null items are skipped but empty ones are passed on, so callers that want to leave those out
  // test IsEmpty themselves. The index is also the row in the area sums.
  for (int i = 1; i <= AntalPoster(list); ++i)
    if (T* item = ItemAt<T>(list, i)) f(*item, i);
}

// Person has to be 1 or 2, because the other spouse is found as 3 - Person.
class Indkomstopgoerelse : public TStmtBygning {
 public:
  Indkomstopgoerelse(TAcctContext& k, int person, std::uint8_t navnFlag, const tax_exchange::SkatTilPRRec& res,
                     TRootNodeObj& root)
      : TStmtBygning(k, person, res, root), navnFlag_(navnFlag), top_(*root.IncomeStatement) {}

  void Byg() {
    top_.Person = Person;
    // The first three steps fill sections 0 to 2, but also add lines to sections 4 and 5, which
    // are summed later. ForsteTotaler needs sections 0 to 2 complete, Virksomhedsbeskatning needs
    // the share income summed, and Kapitalforklaring needs total 6 and the amounts collected in
    // a_.
    PersonligIndkomst();
    Kapitalindkomst();
    Ligningsmaessige();
    ForsteTotaler();
    Aktieindkomst();
    Virksomhedsbeskatning();
    Kapitalforklaring();
  }

 private:
  // Zero means that Navn adds the person's name to a caption; any other value leaves the caption
  // alone.
  std::uint8_t navnFlag_;
  TIndOpgObj& top_;
  TSkemaS10Obj skTekster_;
  // Pairs of this year and last year, gathered during personal income and posted in
  // Kapitalforklaring. Slot 0 is the tax-free part of the jubilee income; slots 1 to 6 collect SK
  // numbers 215, 235, 444, 437, 491 and 347.
  std::array<BeloebPar, 7> a_{};
  // virk_ and am_ decide whether the contribution lines of the business part and of the salary
  // part are attempted. sk256_ tells Jubilaeum that a salary line with number 256 exists.
  bool virk_ = false, am_ = false, sk256_ = false;
  // The valuation principles of deductions 412, 458 and 460, kept so that their non-deductible
  // parts are posted in the same way. With several lines of one number the last nonzero one
  // counts; 0 leads to no posting.
  int vurd412_ = 0, vurd458_ = 0, vurd460_ = 0;

  std::string Navn(const std::string& t) const { return navnFlag_ == 0 ? TilfoejPersonNavn(K, Person, t) : t; }
  TPersonObj& P() const { return K.Person(Person); }
  TRKundeObj& Kunde() const { return K.Kunde; }

  // ---- the tree
  template <class Node>
  Node& Sektion(std::uint8_t nr) {
    // The number and the requested type have to agree: 0 personal income, 1 capital income, 2
    // itemised deductions, 4 business taxation, 5 share income. A mismatch throws std::bad_cast.
    // Numbers 3 and 6 are the totals set by SaetTotal.
    return dynamic_cast<Node&>(top_.FindNode(nr));
  }
  // Section 0 has two groups: PI reaches the income lines in group 0 and PF the deduction lines in
  // group 1.
  TBaseNodeObj& PI(std::uint8_t n) {
    return dynamic_cast<TIndPerIndNodeObj&>(Sektion<TIndPerNodeObj>(0).FindNode(0)).FindNode(n);
  }
  TBaseNodeObj& PF(std::uint8_t n) {
    return dynamic_cast<TIndPerFraNodeObj&>(Sektion<TIndPerNodeObj>(0).FindNode(1)).FindNode(n);
  }
  TBaseNodeObj& KA(std::uint8_t n) { return Sektion<TIndKaINodeObj>(1).FindNode(n); }
  template <class Group>
  TBaseNodeObj& KaGruppe(std::uint8_t g, std::uint8_t n) {
    // Some lines of the capital section are groups with lines of their own; g picks the group and
    // n the line within it.
    return dynamic_cast<Group&>(KA(g)).FindNode(n);
  }
  TBaseNodeObj& Ejd(std::uint8_t n) { return KaGruppe<TIndKaIEjdNodeObj>(1, n); }
  TBaseNodeObj& RI(std::uint8_t n) { return KaGruppe<TIndKaIRenteINodeObj>(3, n); }
  TBaseNodeObj& Anp(std::uint8_t n) { return KaGruppe<TIndKaIAnpNodeObj>(5, n); }
  TBaseNodeObj& RU(std::uint8_t n) { return KaGruppe<TIndKaIRenteUNodeObj>(8, n); }
  TBaseNodeObj& Lig(std::uint8_t n) { return Sektion<TIndLigNodeObj>(2).FindNode(n); }
  TBaseNodeObj& Akt(std::uint8_t n) { return Sektion<TIndAktNodeObj>(5).FindNode(n); }
  TBaseNodeObj& Vir() { return Sektion<TIndVirNodeObj>(4); }
  static std::string Tekst(TBaseNodeObj& node) { return node.GetText(0); }

  // The caption of a salary or seafarer line: its own text, else the SK number's schema text.
  std::string PostTekst(const TLonIndkObj& l) const {
    std::string t = base::TrimBlanks(l.Tekst);
    return t.empty() ? skTekster_.HentTekst(l.SkNr, true) : t;
  }
  static BeloebPar Indk(const TLonIndkObj& l) { return {l.GetIndkomst(1), l.GetIndkomst(2)}; }
  static BeloebPar Netto(const TLonIndkObj& l) {
    BeloebPar p{};
    // An income of 400000 with an AM contribution of 32000 and no SP contribution gives 368000.
    // The statement line shows the gross amount, while this net amount is posted as computed
    // consumption.
    for (int y = 1; y <= 2; ++y) p[y - 1] = l.GetIndkomst(y) - l.GetAMBidrag(y) - l.GetSPBidrag(y);
    return p;
  }
  // A line of the tax data: this year as given, last year from the year figures (negated when negX), this year's
  // figure stored under kind.
  bool SkatLinje(TBaseNodeObj& node, const std::string& text, double nu, int kind, bool negX, double gem) {
    // When negX is set, gem has to be the opposite of nu, so that both columns carry the same
    // sign: a line of -8000 is stored as 8000, and a stored 7000 from last year is shown as -7000.
    Nu(kind, gem);
    const double x = X(kind);
    return Linje(node, text, {nu, negX ? -x : x});
  }
  // The posting of a deduction by its valuation principle: 1 computed consumption, 2 capital regulation, 3 income.
  void PosterVurd(int vurd, const std::string& text, const BeloebPar& par) {
    // The pair arrives as a negative deduction. A deduction of 5000 is posted as -5000 under
    // principle 1 but as 5000 under 2 and 3; any other principle posts nothing.
    switch (vurd) {
      case 1: KapForbrugBeregnet(text, par); break;
      case 2: KapRegulering(text, Neg(par)); break;
      case 3: KapIndtaegt(text, Neg(par)); break;
      default: break;
    }
  }
  // The non-deductible part of a deduction, posted by the principle remembered of its lines.
  void IkkeFradrag(TBaseNodeObj& node, const std::string& text, double nu, int kind, int vurd) {
    // The part is added back on the deduction's line and posted with the opposite sign. Under
    // principle 2, a deduction of 5000 of which 1000 is not deductible gives postings of 5000 and
    // -1000, together 4000. Without a line there is no posting.
    if (!SkatLinje(node, text, nu, kind, false, nu)) return;
    const BeloebPar neg = Neg({nu, X(kind)});
    switch (vurd) {
      case 1: KapForbrug(text, neg); break;
      case 2: KapRegulering(text, neg); break;
      case 3: KapIndtaegt(text, neg); break;
      default: break;
    }
  }

  // ---- personal income
  void PersonligIndkomst() {
    // The business part.
    const double biblio = F("0232");
    // The library compensation is taken out of the business income and gets its own line below, so
    // the sum is unchanged: 500000 including 2000 shows as 498000 and 2000.
    Nu(aartal::PerVirk, R(8));
    if (Linje(PI(0), "Personlig indkomst virksomhed før AM-bidrag",
              {R(8) - biblio, X(aartal::PerVirk) - X(aartal::GodtgorBiblioteksAfgift)}))
      virk_ = true;
    if (Linje(PI(0), "Godtgørelse biblioteksafgift", {biblio, X(aartal::GodtgorBiblioteksAfgift)})) virk_ = true;
    // 3 - Person turns 1 into 2 and 2 into 1, so this amount is looked up under the other spouse.
    const BeloebPar medarb{F("0473", 3 - Person), X(aartal::PerMedarb)};
    Nu(aartal::PerMedarb, medarb[0]);
    if (Linje(PI(0), "Indkomst som medarbejdende ægtefælle før AM-bidrag", medarb)) {
      virk_ = true;
      KapForbrugBeregnet("Indkomst som medarbejdende ægtefælle før AM-bidrag", medarb);
    }
    // The contribution line is added only when one of the three business lines above was accepted.
    if (virk_) {
      const double virkAM = HentAMBidragVirk(Person, Resultater);
      SkatLinje(PI(0), "AM-bidrag virksomhed", virkAM, aartal::PerVirkAM, true, -virkAM);
    }

    // Salary and seafarer lines with labour-market contribution, personal deductions of PI 1 and PI 3.
    const base::TObjList* lon = P().LonIndkList.get();
    const base::TObjList* so = P().SoIndkList.get();
    ForHverPost<TLonIndkObj>(lon, [&](TLonIndkObj& l, int) {
      // This test has to come before the exclusion below: 256 is itself in kUdenAM, so the flag
      // would otherwise never be set.
      if (l.SkNr == 256) sk256_ = true;
      if (Blandt(l.SkNr, kUdenAM)) return;
      am_ = true;
      Linje(PI(1), PostTekst(l), Indk(l));
      KapForbrugBeregnet(PostTekst(l), Netto(l));
    });
    {
      const double sikkerhed = F("1164");
      Nu(aartal::PISikkerhedFra11Juni, sikkerhed);
      if (Linje(PI(1), "Sikkerhedsstillelse i virksomhed", {sikkerhed, 0})) am_ = true;
    }
    ForHverPost<TSoIndkObj>(so, [&](TSoIndkObj& l, int) {
      // The excluded numbers are handled later: 200 and 698 in Jubilaeum, and 267, 506 and 508 in
      // AndenPersonlig.
      if (Blandt(l.SkNr, {267, 506, 508, 200, 698})) return;
      am_ = true;
      Linje(PI(1), PostTekst(l), Indk(l));
      KapForbrugBeregnet(PostTekst(l), Netto(l));
    });
    ForHverPost<TFradrObj>(P().PersFradrList.get(), [&](TFradrObj& f, int) {
      const BeloebPar par{f.GetIndkomst(1), f.GetIndkomst(2)};
      // These three deductions appear among the income lines and are not posted here. Their pairs
      // are kept with the sign of the line, and Kapitalforklaring posts them with the sign turned.
      if (f.SkNr == 437) {
        Linje(PI(1), f.Tekst, Neg(par));
        LaegTilBeloebPar(a_[4], Neg(par), 1);
      } else if (f.SkNr == 491) {
        Linje(PI(1), f.Tekst, Neg(par));
        LaegTilBeloebPar(a_[5], Neg(par), 1);
      } else if (f.SkNr == 347) {
        Linje(PI(3), f.Tekst, par);
        LaegTilBeloebPar(a_[6], par, 1);
      }
    });
    {
      const std::string t = "Ægtefællerabat vedr. Fri telefon mm.";
      // The rebate lowers both the income and the computed consumption. The posting carries the
      // person's name where Navn adds it, the statement line does not.
      const BeloebPar par{-R(136), -X(aartal::MultiMedieAegteFaelleRabat)};
      Nu(aartal::MultiMedieAegteFaelleRabat, R(136));
      if (Linje(PI(1), t, par)) KapForbrugBeregnet(Navn(t), par);
    }
    {
      const double bidrag = BeregnAMBidrag(K, Person, Resultater);
      Nu(aartal::PerAM, -bidrag);
      // am_ is settled only after the salary lines, the security and the seafarer lines above, so
      // this line has to come after them.
      if (am_) Linje(PI(1), "AM-bidrag", {bidrag, -X(aartal::PerAM)});
    }

    // Jubilaeum relies on sk256_, which the first walk over the salary lines has set.
    Jubilaeum(lon, so);
    AndenPersonlig(lon, so);
    PersonligeFradrag();
    Aktiver();
  }

  void Jubilaeum(const base::TObjList* lon, const base::TObjList* so) {
    const bool harJubi = AntalPoster(P().JubiIndkListe.get()) > 0;
    if (!harJubi && !sk256_) return;
    BeloebPar& a0 = a_[0];
    // An accepted line is also posted as consumption and added to slot 0, so afterwards the slot
    // holds the jubilee income less the pension payments.
    const auto post = [&](const std::string& t, const BeloebPar& par, bool altid) {
      if (!Linje(PI(2), t, par, altid)) return;
      KapForbrugBeregnet(t, par);
      LaegTilBeloebPar(a0, par, 1);
    };
    const double jubiAM = -BeregnAMBidragJubi(K, Person);
    if (harJubi) {
      ForHverPost<TJubiIndkObj>(P().JubiIndkListe.get(), [&](TJubiIndkObj& j, int) {
        post(j.Tekst, {j.GetIndkomst(1), j.GetIndkomst(2)}, true);
        // The pension part is a deduction line of its own, so a gratuity of 100000 with 20000 paid
        // into a pension adds 80000 to slot 0.
        if (j.GetPension(1) > 0 || j.GetPension(2) > 0)
          post("Heraf indbetalt til pensionsordning", {-j.GetPension(1), -j.GetPension(2)}, true);
      });
      ForHverPost<TSoIndkObj>(so, [&](TSoIndkObj& l, int) {
        if (l.SkNr == 200) post(PostTekst(l), Indk(l), false);
      });
      // A second walk places the pension payments (698) after all the amounts with number 200.
      ForHverPost<TSoIndkObj>(so, [&](TSoIndkObj& l, int) {
        if (l.SkNr == 698) post("Heraf indbetalt til pensionsordning", Neg(Indk(l)), false);
      });
      SkatLinje(PI(2), "AM-bidrag af jubilæumsgratiale", -jubiAM, aartal::JubiAM, true, jubiAM);
    }
    if (sk256_)
      ForHverPost<TLonIndkObj>(lon, [&](TLonIndkObj& l, int) {
        if (l.SkNr == 256) post(PostTekst(l), Indk(l), true);
      });
    // Slot 0 changes from gross income to the tax-free part. With 80000 collected, a contribution
    // of 4000 and 60000 in the four fields, 16000 is left. The line shows -16000, so the group
    // ends at 80000 - 4000 - 16000 = 60000. Last year's collected amount is replaced by the stored
    // figure.
    double t = a0[0] - jubiAM;
    for (const char* f : {"7243", "7256", "7260", "7336"}) t -= F(f);
    Nu(aartal::JubiSkatFri, t);
    a0 = {t, X(aartal::JubiSkatFri)};
    Linje(PI(2), "Skattefri del", Neg(a0));
  }

  void AndenPersonlig(const base::TObjList* lon, const base::TObjList* so) {
    ForHverPost<TLonIndkObj>(lon, [&](TLonIndkObj& l, int) {
      // Takes the salary lines that the first walk left out, except 256, which belongs to
      // Jubilaeum.
      if (!Blandt(l.SkNr, kUdenAM) || l.SkNr == 256) return;
      const BeloebPar par = Indk(l);
      if (Nul(par)) return;
      const std::string t = PostTekst(l);
      // Number 835 moves the amount from personal to capital income: plus on the one line and
      // minus on the other, so total 3 does not change.
      if (l.SkNr == 835) {
        Linje(KA(0), t, par);
        Linje(PI(3), t, Neg(par));
      } else if (l.SkNr == 475) {
        KapIndtaegt(t, par);
        Linje(PI(3), t, Neg(par));
      } else {
        Linje(PI(3), t, par);
        // Amounts with numbers 215 and 235 count as income here but are not posted as consumption;
        // Kapitalforklaring later posts them with the opposite sign.
        if (l.SkNr == 215) LaegTilBeloebPar(a_[1], par, 1);
        else if (l.SkNr == 235) LaegTilBeloebPar(a_[2], par, 1);
        else KapForbrugBeregnet(t, par);
      }
    });
    ForHverPost<TSoIndkObj>(so, [&](TSoIndkObj& l, int) {
      // The number is tested first, so other seafarer lines never reach Linje. Here the gross
      // amount is posted, not the net amount used for lines with a contribution.
      if (Blandt(l.SkNr, {267, 506, 508}) && Linje(PI(3), PostTekst(l), Indk(l)))
        KapForbrugBeregnet(PostTekst(l), Indk(l));
    });

    const base::TObjList* udlign = Kunde().IndkUdlignList.get();
    if (AntalLinjer(udlign) > 0) {
      // The sums of both years have to be computed before kol reads them. The list has no
      // placeholder, so item i is row i + 1.
      BeregnSumUdlign(K, true);
      for (int i = 0; i < AntalLinjer(udlign); ++i) {
        const auto* konto = LinjeAt<TIndkomstUdligningObj>(udlign, i);
        if (konto == nullptr) continue;
        const auto kol = [&](int c) -> BeloebPar {
          return {K.Sum.SumUdlign.GetBeloeb(Person, i + 1, c), K.Sum.SumUdlignSidsteAar.GetBeloeb(Person, i + 1, c)};
        };
        const std::string egen = base::TrimBlanks(konto->Tekst);
        // A text of the account's own serves for both the deposit and the withdrawal; the two
        // standard texts are used only when it is blank.
        const std::string ind = egen.empty() ? "Henlæggelse på indkomstudligningskonto, honorarlønnet" : konto->Tekst;
        const std::string ud = egen.empty() ? "Overført fra indkomstudligningskonto, honorarlønnet" : konto->Tekst;
        const BeloebPar indskud = kol(6);
        if (!Nul(indskud)) {
          // A deposit of 10000 lowers personal income by 10000 and raises the business section by
          // the same amount, so it cancels out in total 6, while computed consumption falls by
          // 10000.
          Linje(Vir(), ind, indskud);
          Linje(PI(3), ind, Neg(indskud));
          KapForbrugBeregnet(ind, Neg(indskud));
        }
        const BeloebPar haevet = kol(7);
        if (!Nul(haevet)) {
          Linje(PI(3), ud, haevet);
          KapForbrugBeregnet(ud, haevet);
          // With setting 2 the withdrawal is offset in the business section and leaves total 6
          // unchanged. With setting 1 it stays in total 6 and is offset by a posting in the
          // capital explanation.
          if (PlacOpsOver() == 1) KapIndtaegt(ud, Neg(haevet));
          else Linje(Vir(), ud, Neg(haevet));
        }
      }
    }

    ForHverPost<TAfskrivningObj>(P().AfskrivningList.get(), [&](TAfskrivningObj& a, int) {
      Linje(PI(4), a.Tekst, {a.GetIndkomst(1) * 1.0, a.GetIndkomst(2) * 1.0});
    });

    double udl = R(128) - R(24);
    for (const char* f : {"0281", "0287", "1290", "1295", "0293", "0294", "0299", "0282", "0286"}) udl += F(f);
    const BeloebPar udlPar{udl, X(aartal::PerUdl)};
    Nu(aartal::PerUdl, udl);
    // The contribution on foreign income is computed and shown only when the income line itself
    // was accepted.
    if (Linje(PI(5), Tekst(PI(5)), udlPar)) {
      KapForbrugBeregnet(Tekst(PI(5)), udlPar);
      const double am = BeregnAMBidragUdland(K, Person);
      SkatLinje(PI(5), "AM-bidrag af udlandsindkomst", -am, aartal::PerUdlAM, true, am);
    }
  }

  void PersonligeFradrag() {
    const base::TObjList* liste = P().PersFradrList.get();
    if (AntalPoster(liste) == 0) return;
    ForHverPost<TFradrObj>(liste, [&](TFradrObj& f, int) {
      const auto pos = std::find(kSaerligFradrag.begin(), kSaerligFradrag.end(), static_cast<int>(f.SkNr));
      if (pos == kSaerligFradrag.end()) return;
      const BeloebPar par{-f.GetIndkomst(1), -f.GetIndkomst(2)};
      if (!Linje(PF(static_cast<std::uint8_t>(pos - kSaerligFradrag.begin())), f.Tekst, par)) return;
      // 444 is kept in slot 3 and posted as income at the end instead of as computed consumption
      // here.
      if (f.SkNr == 444) LaegTilBeloebPar(a_[3], par, 1);
      else KapForbrugBeregnet(f.Tekst, par);
    });
    const std::string rate =
        "Bidrag og præmie til privattegnet ratepension og ophørende livrente, ikke fradragsberettiget del";
    // The difference between the two fields is added back on the deduction's line: 60000 against
    // 50000 gives a line of 10000 and a consumption posting of -10000.
    const double r = F("0416") - F("2416");
    if (SkatLinje(PF(0), rate, r, aartal::ReduktionRatepension, false, r))
      KapForbrug(rate, Neg({r, X(aartal::ReduktionRatepension)}));
    const std::string kap = "Bidrag og præmie til privattegnet kapitalpension, ikke fradragsberettiget del";
    // This year's amount is fixed at 0, so only a figure from last year can give this line
    // content.
    if (SkatLinje(PF(1), kap, 0, aartal::ReduktionKappension, false, 0))
      KapForbrug(kap, Neg({0, X(aartal::ReduktionKappension)}));
  }

  void Aktiver() {
    const base::TObjList* liste = Kunde().AktivListe.get();
    if (AntalPoster(liste) == 0) return;
    BeregnSumAktiv(K, true);
    ForHverPost<TAktivObj>(liste, [&](TAktivObj& a, int row) {
      const BeloebPar b{K.Sum.SumAktiv.Get(4, Person, row), K.Sum.SumAktivSidsteAar.Get(4, Person, row)};
      if (Nul(b)) return;
      // Each year is placed by its own sign. An asset with 500 this year and -200 last year gives
      // 500 and 0 among the income lines, and 0 and -200 among the deductions.
      Linje(PI(4), a.Tekst, {Positiv(b[0]), Positiv(b[1])});
      Linje(PF(3), a.Tekst, {Negativ(b[0]), Negativ(b[1])});
    });
  }

  // ---- capital income
  void Kapitalindkomst() {
    // The person's own 0431 is subtracted and the other spouse's added, so the amount moves
    // between the two statements.
    const double d = F("0432") - F("0431") + F("0431", 3 - Person) + F("0440");
    const double u = F("0415") + F("0418");
    SkatLinje(KA(0), Tekst(KA(0)), d, aartal::KapAfkVirkDK, false, d);
    SkatLinje(KA(0), Tekst(KA(0)) + ", udenlandsk", u, aartal::KapAfkVirkUdl, false, u);
    // d and u already have their own lines and are taken out here so that they do not count twice.
    // Together d, u and b make 0280 + R(16) + 0292; the two corrections on KA 7 then remove 0280
    // and 0292, which leaves R(16) in the section.
    const double b = F("0280") + R(16) + F("0292") - d - u;
    const double xb = X(aartal::KapRenteVirk);
    Nu(aartal::KapRenteVirk, b);
    Linje(RI(0), Tekst(RI(0)), {Positiv(b), Positiv(xb)});
    Linje(RU(0), Tekst(RU(0)), {Negativ(b), Negativ(xb)});
    SkatLinje(KA(7), Tekst(KA(7)), -F("0280"), aartal::KapRenteKorrDK, true, F("0280"));
    SkatLinje(KA(7), Tekst(KA(7)) + ", udenlandsk", -F("0292"), aartal::KapRenteKorrUdl, true, F("0292"));

    Omraader();

    const double udl = F("0285") + F("0298");
    if (SkatLinje(KA(9), Tekst(KA(9)), udl, aartal::KapIndkUdl, false, udl))
      KapForbrugBeregnet(Tekst(KA(9)), {udl, X(aartal::KapIndkUdl)});
  }

  // The item's pair of sum column col this year and last year.
  template <class Sum>
  BeloebPar Par(const Sum& nu, const Sum& sidste, int col, int row) const {
    // Both sums are read at the same row, so the area has to be computed with true beforehand, as
    // each block of Omraader does.
    return {nu.Get(col, Person, row), sidste.Get(col, Person, row)};
  }

  void Omraader() {
    auto& s = K.Sum;
    TRKundeObj& c = Kunde();
    // The blocks below share this pattern: an empty list is neither computed nor shown, and the
    // sum is computed before the walk reads its columns.
    if (AntalPoster(c.EjendomsListe.get()) > 0 && HarEjendomData(K)) {
      BeregnSumEjendom(K, true);
      ForHverPost<TEjendomObj>(c.EjendomsListe.get(), [&](TEjendomObj& e, int r) {
        Linje(Ejd(0), e.Tekst, Par(s.SumEjendom, s.SumEjendomSidsteAar, 4, r));
        Linje(Ejd(1), e.Tekst, Par(s.SumEjendom, s.SumEjendomSidsteAar, 5, r));
      });
    }
    if (AntalPoster(c.BankMlmListe.get()) > 0) {
      BeregnSumBankMlm(K, true);
      ForHverPost<TBankMlmObj>(c.BankMlmListe.get(), [&](TBankMlmObj& b, int r) {
        if (b.IsEmpty()) return;
        const BeloebPar rente = Par(s.SumBankMlm, s.SumBankMlmSidsteAar, 4, r);
        if (rente[0] > 0 || rente[1] > 0) Linje(RI(1), b.Tekst, rente);
        const BeloebPar udg = Par(s.SumBankMlm, s.SumBankMlmSidsteAar, 5, r);
        if (udg[0] > 0 || udg[1] > 0) {
          // Expenses are positive in the sum and negative on the line. The account type picks the
          // line: 1, 3, 4 and 5 go to RU 1 and type 2 to RU 4; another type gives no expense line.
          if (Blandt(b.FType, {1, 3, 4, 5})) Linje(RU(1), b.Tekst, Neg(udg));
          else if (b.FType == 2) Linje(RU(4), b.Tekst, Neg(udg));
        }
      });
    }
    if (AntalPoster(c.AnpartsListe.get()) > 0) {
      BeregnSumAnpart(K, true);
      ForHverPost<TAnpartObj>(c.AnpartsListe.get(), [&](TAnpartObj& a, int r) {
        Linje(Anp(0), a.Tekst, Par(s.SumAnpart, s.SumAnpartSidsteAar, 4, r));
        // Column 6 lands on Anp 1, whose total Kapitalforklaring later reads back as part of the
        // recaptured depreciation.
        Linje(Anp(1), a.Tekst, Par(s.SumAnpart, s.SumAnpartSidsteAar, 6, r));
      });
    }
    if (AntalPoster(c.ObligationsListe.get()) > 0) {
      BeregnSumObligation(K, true);
      ForHverPost<TObligationObj>(c.ObligationsListe.get(), [&](TObligationObj& o, int r) {
        if (o.IsEmpty()) return;
        Linje(RI(2), o.Tekst, Par(s.SumObligation, s.SumObligationSidsteAar, 4, r));
        // KA 6 collects amounts from several areas, so the caption names the area as well as the
        // item.
        Linje(KA(6), "Kursavance obligationer, " + o.Tekst, Par(s.SumObligation, s.SumObligationSidsteAar, 5, r));
      });
    }
    if (AntalPoster(c.PantebrevListe.get()) > 0) {
      BeregnSumPantebrev(K, true);
      ForHverPost<TPanteBrevObj>(c.PantebrevListe.get(), [&](TPanteBrevObj& p, int r) {
        if (p.IsEmpty()) return;
        Linje(RI(3), p.Tekst, Par(s.SumPantebrev, s.SumPantebrevSidsteAar, 4, r));
        const BeloebPar avance = Par(s.SumPantebrev, s.SumPantebrevSidsteAar, 5, r);
        // The type decides where the gain goes: types 1 and 2 to KA 6, type 3 to the financial
        // contracts on KA 10.
        if (p.FType == 1 || p.FType == 2) Linje(KA(6), "Kursavance pantebreve, " + p.Tekst, avance);
        else if (p.FType == 3) Linje(KA(10), "Kursavance finansielle kontrakter, " + p.Tekst, avance);
      });
    }
    if (AntalPoster(c.AktieListe.get()) > 0) {
      BeregnSumAktie(K, true);
      ForHverPost<TAktieObj>(c.AktieListe.get(), [&](TAktieObj& a, int r) {
        if (a.IsEmpty()) return;
        // These lines belong to section 5 although they are added during capital income; they are
        // summed in Aktieindkomst.
        Linje(Akt(0), a.Tekst, Par(s.SumAktie, s.SumAktieSidsteAar, 5, r));
        Linje(Akt(1), a.Tekst, Par(s.SumAktie, s.SumAktieSidsteAar, 4, r));
      });
    }
    if (AntalPoster(c.InvesteringsListe.get()) > 0) {
      BeregnSumInvestering(K, true);
      ForHverPost<TInvesteringObj>(c.InvesteringsListe.get(), [&](TInvesteringObj& i, int r) {
        if (i.IsEmpty()) return;
        const auto par = [&](int col) { return Par(s.SumInvestering, s.SumInvesteringSidsteAar, col, r); };
        // One certificate can give lines in both share and capital income, depending on which
        // columns carry amounts. KA 4 takes columns 7 and 9 as separate leaves with the same text.
        Linje(Akt(0), i.Tekst, par(6));
        Linje(Akt(1), i.Tekst, par(4));
        Linje(Akt(1), "Udlodning investeringsbeviser, " + i.Tekst, par(10));
        Linje(KA(4), i.Tekst, par(7));
        Linje(KA(4), i.Tekst, par(9));
        Linje(KA(6), "Kursavance investeringsbeviser, " + i.Tekst, par(5));
      });
    }
    if (AntalPoster(c.TilgodeListe.get()) > 0) {
      BeregnSumTilgode(K, true);
      ForHverPost<TDivKapObj>(c.TilgodeListe.get(), [&](TDivKapObj& t, int r) {
        if (!t.IsEmpty()) Linje(KA(6), t.Tekst, Par(s.SumTilgode, s.SumTilgodeSidsteAar, 4, r));
      });
    }
    if (AntalPoster(c.PrioritetsListe.get()) > 0) {
      BeregnSumPrioritet(K, true);
      ForHverPost<TPrioritetObj>(c.PrioritetsListe.get(), [&](TPrioritetObj& p, int r) {
        if (p.IsEmpty()) return;
        const auto par = [&](int col) { return Par(s.SumPrioritet, s.SumPrioritetSidsteAar, col, r); };
        if (p.FType == 1 || p.FType == 2) Linje(RI(1), p.Tekst, par(5));
        else if (p.FType == 3) Linje(RI(3), p.Tekst, par(5));
        const std::string anden = "Anden kapitalindkomst prioritetsgæld, " + p.Tekst;
        // The amount counts in capital income, and an equal posting with the opposite sign offsets
        // it in the capital explanation.
        if (Linje(KA(6), anden, par(11))) KapIndtaegt(Navn(anden), Neg(par(11)));
        // Only type 1 uses columns 7 and 6; types 2 and 3 have their interest on RU 3 instead of
        // RU 2.
        if (p.FType == 1) {
          Linje(KA(2), p.Tekst, par(7));
          Linje(RU(2), p.Tekst, Neg(par(4)));
          Linje(RU(2), "Kurstabsfradrag v. låneomlægning, " + p.Tekst, Neg(par(6)));
        } else if (p.FType == 2 || p.FType == 3) {
          Linje(RU(3), p.Tekst, Neg(par(4)));
        }
      });
    }
    if (AntalPoster(c.DivGaeldListe.get()) > 0) {
      BeregnSumAndenGaeld(K, true);
      ForHverPost<TDivKapObj>(c.DivGaeldListe.get(), [&](TDivKapObj& g, int r) {
        if (!g.IsEmpty()) Linje(RU(5), g.Tekst, Neg(Par(s.SumAndenGaeld, s.SumAndenGaeldSidsteAar, 4, r)));
      });
    }
  }

  // ---- itemised deductions
  void Ligningsmaessige() {
    static constexpr std::array<std::pair<int, std::uint8_t>, 17> kLinje = {{{458, 0},
                                                                             {439, 1},
                                                                             {417, 2},
                                                                             {419, 3},
                                                                             {449, 4},
                                                                             {411, 5},
                                                                             {412, 6},
                                                                             {472, 7},
                                                                             {9419, 8},
                                                                             {595, 9},
                                                                             {429, 13},
                                                                             {447, 14},
                                                                             {448, 15},
                                                                             {456, 16},
                                                                             {460, 17},
                                                                             {464, 18},
                                                                             {497, 19}}};
    const base::TObjList* liste = P().LignFradrList.get();
    ForHverPost<TFradrObj>(liste, [&](TFradrObj& f, int) {
      if (f.SkNr == 3490) return;
      const BeloebPar par{-f.GetIndkomst(1), -f.GetIndkomst(2)};
      if (Nul(par)) return;
      const auto pos = std::find_if(kLinje.begin(), kLinje.end(), [&](const auto& e) { return e.first == f.SkNr; });
      // A number outside the table gets no line here but is still posted by its valuation
      // principle.
      if (pos != kLinje.end()) Linje(Lig(pos->second), f.Tekst, par);
      PosterVurd(f.VurdPrin, f.Tekst, par);
      if (f.SkNr == 412) vurd412_ = f.VurdPrin;
      if (f.SkNr == 458) vurd458_ = f.VurdPrin;
      if (f.SkNr == 460) vurd460_ = f.VurdPrin;
    });
    // The reductions and the transport supplement are considered only when the person has itemised
    // deductions. They have to come after the walk, which sets the three remembered principles.
    if (AntalPoster(liste) > 0) {
      IkkeFradrag(Lig(0), "Fagligt kontingent, ikke fradragsberettiget del", F("0458") - F("2458"),
                  aartal::ReduktionFagligtKontingent, vurd458_);
      IkkeFradrag(Lig(17), "Servicefradrag, ikke fradragsberettiget del", F("9460") - F("2460"),
                  aartal::ReduktionServicefradrag, vurd460_);
      IkkeFradrag(Lig(6), "Gaver til godkendte foreninger, ikke fradragsberettiget del", F("0412") - F("2412"),
                  aartal::ReduktionGaverForening, vurd412_);
      SkatLinje(Lig(2), "Tillæg til befordring for lav indkomst", -R(88), aartal::BefordTill, true, R(88));
    }
    SkatLinje(Lig(12), "Beskæftigelsesfradrag", -R(96), aartal::BeskaeftFradrag, true, R(96));
    Nu(aartal::BeskaeftFradragEnligForsoerger, R(408));
    // The last-year column is fixed at 0 here, and likewise in the matching posting in
    // Kapitalforklaring.
    Linje(Lig(12), "Beskæftigelsesfradrag for enlig forsørger", {-R(408), 0});
    const std::string soe = "Søfradrag";
    if (SkatLinje(Lig(9), soe, -F("0450"), aartal::LigUdenrigs, true, F("0450")))
      KapForbrugBeregnet(soe, {-F("0450"), -X(aartal::LigUdenrigs)});
    if (SkatLinje(Lig(9), "Søfradrag, DIS", -F("0453"), aartal::LigDIS, true, F("0453")))
      KapForbrugBeregnet("Søfradrag, DIS", {-F("0453"), -X(aartal::LigDIS)});
    const double virk = F("0438") + F("1438");
    SkatLinje(Lig(10), Tekst(Lig(10)), -virk, aartal::LigVirkDK, true, virk);
    SkatLinje(Lig(10), "Kontingent mv. vedr. udenlandsk virksomhed", -F("0496"), aartal::LigVirkUdl, true, F("0496"));
    const double udl = F("0413") + F("0414") + F("0493") + F("0495");
    // The deduction also lowers computed consumption, as the two seafarer deductions above do.
    if (SkatLinje(Lig(11), Tekst(Lig(11)), -udl, aartal::LigUdland, true, udl))
      KapForbrugBeregnet(Tekst(Lig(11)), {-udl, -X(aartal::LigUdland)});
  }

  // ---- totals
  static void SummerNed(TBaseNodeObj& node) {
    // Works from the bottom up: each child node is summed before its parent, at any depth. Leaves
    // that are not a TBaseNodeObj end the recursion.
    for (std::int32_t i = 0; i < node.ChildCount(); ++i)
      if (auto* barn = dynamic_cast<TBaseNodeObj*>(node.GetChild(i))) SummerNed(*barn);
    node.SumChildren();
  }
  void SaetTotal(std::uint8_t nr, std::initializer_list<std::uint8_t> dele) {
    TBaseNodeObj& total = top_.FindNode(nr);
    for (int y = 1; y <= 2; ++y) {
      double sum = 0;
      // Reads the amounts the parts hold now, so they have to be summed first. Sections of 400000,
      // -20000 and -15000 give a total of 365000.
      for (std::uint8_t d : dele) sum += top_.FindNode(d).GetBeloeb(y);
      total.SetBeloeb(y, sum);
    }
  }
  void ForsteTotaler() {
    // From here on no step adds lines to sections 0 to 2; such a line would be missing from total
    // 3 and from everything built on it.
    SummerNed(Sektion<TIndPerNodeObj>(0));
    SummerNed(Sektion<TIndKaINodeObj>(1));
    SummerNed(Sektion<TIndLigNodeObj>(2));
    SaetTotal(3, {0, 1, 2});
  }

  void Aktieindkomst() {
    const double udl = F("0538");
    if (SkatLinje(Akt(2), Tekst(Akt(2)), udl, aartal::AktIndkUdl, false, udl))
      KapForbrugBeregnet(Navn(Tekst(Akt(2))), {udl, X(aartal::AktIndkUdl)});
    // Also covers the share lines that Omraader added earlier, and has to run before total 6 is
    // set.
    SummerNed(Sektion<TIndAktNodeObj>(5));
  }

  // The withdrawn saved surplus: into the business-taxation section or as income of the capital explanation.
  void HaevetOverskud(bool somIndtaegt) {
    const double h = F("0275") + F("1230") + F("1220");
    Nu(aartal::HaevetOpsparetOverskud, h);
    // The withdrawal is posted as a negative amount in both places. PlacOpsOver lets only one of
    // the two callers run it, so it enters either total 6 or the postings, not both.
    const BeloebPar par{-h, -X(aartal::HaevetOpsparetOverskud)};
    const std::string t = Navn("Hævet opsparet overskud");
    if (somIndtaegt) {
      if (!Nul(par)) KapIndtaegt(t, par);
    } else {
      Linje(Vir(), t, par);
    }
  }

  void Virksomhedsbeskatning() {
    const double dk = F("0434") + F("0445") + F("0424");
    SkatLinje(Vir(), Navn("Indkomst til virksomhedsbeskatning"), dk, aartal::VirkIndkDK, false, dk);
    const double udl = F("0291") + F("0289");
    SkatLinje(Vir(), Navn("Indkomst til virksomhedsbeskatning, udenlandsk"), udl, aartal::VirkIndkUdl, false, udl);
    // The line has to be in place before the section is summed, or total 6 would miss it.
    if (PlacOpsOver() == 2) HaevetOverskud(false);
    SummerNed(Vir());
    // Total 6 builds on total 3, which ForsteTotaler has already set, and adds share income and
    // business taxation.
    SaetTotal(6, {3, 5, 4});
  }

  // ---- postings of the capital explanation
  void Kapitalforklaring() {
    const auto ki = [&](const std::string& t, const BeloebPar& par) {
      if (!Nul(par)) KapIndtaegt(Navn(t), par);
    };
    TBaseNodeObj& samlet = top_.FindNode(6);
    // Starts from the finished total 6. The postings that follow correct it for amounts that
    // raised or lowered taxable income.
    KapIndtaegt(Navn("Beskattet indkomst"), {samlet.GetBeloeb(1), samlet.GetBeloeb(2)});
    ki("Beregnet AM-bidrag", {-BeregnAMBidragIAlt(K, Person, Resultater), -BeregnAMBidragSidsteAar(K, Person)});
    // These deductions stand as negative lines in the statement. Posting them with a plus cancels
    // their effect: a supplement of 3000 lowered total 6 by 3000 and is added again here.
    ki("Tillæg til befordring for lav indkomst", {R(88), X(aartal::BefordTill)});
    ki("Beskæftigelsesfradrag", {R(96), X(aartal::BeskaeftFradrag)});
    ki("Beskæftigelsesfradrag for enlig forsørger", {R(408), 0});
    Nu(aartal::GodtgorBiblioteksAfgift, F("0232"));
    ki("Godtgørelse biblioteksafgift", {-F("0232"), -X(aartal::GodtgorBiblioteksAfgift)});
    ki("Sikkerhedsstillelse i virksomhed", {-F("1164"), 0});
    if (!Nul(a_[0])) KapRegulering(Navn("Skattefri del af jubilæumsgratiale"), a_[0]);
    if (PlacOpsOver() == 1) HaevetOverskud(true);
    // Turning the sign undoes what the line did to the income: withdrawals and the employer-run
    // pension counted as plus and are posted as minus, while the deductions for guest students and
    // older pension payments counted as minus and are posted as plus.
    ki("Hævning af etableringskonto til køb af aktier mv.", Neg(a_[1]));
    ki("Hævning af iværksætterkonto til køb af aktier mv.", Neg(a_[2]));
    // Works on a copy, so slot 4 keeps its own amount while 437 and 491 are combined into one
    // posting.
    BeloebPar gaest = a_[4];
    LaegTilBeloebPar(gaest, a_[5], 1);
    ki("Fradrag for visse udenlandske gæstestuderende", Neg(gaest));
    ki("Arbejdsgiveradministreret alderspension", Neg(a_[6]));
    ki("Indbetalinger før 1.1.2010 omfattet af overgangsreglerne for ratepensioner og ophørende livrenter", Neg(a_[3]));
    TBaseNodeObj& pi4 = PI(4);
    TBaseNodeObj& anp1 = Anp(1);
    // The amounts come from node sums made in ForsteTotaler. PI 4 holds both the depreciation list
    // and the positive asset amounts, so 30000 there and 5000 on Anp 1 give a posting of -35000.
    ki("Genvundne afskrivninger", {-pi4.GetBeloeb(1) - anp1.GetBeloeb(1), -pi4.GetBeloeb(2) - anp1.GetBeloeb(2)});
  }
};

}  // namespace

void BeregnIndkomstopgoerelse(TAcctContext& k, int person, std::uint8_t navnFlag,
                              const tax_exchange::SkatTilPRRec& resultater, TRootNodeObj& root) {
  // Has to be a named local: it then lives until the statement is built, while a temporary would
  // be gone before Byg runs.
  const TSkatLaesning laesning(k);
  Indkomstopgoerelse(k, person, navnFlag, resultater, root).Byg();
}

}  // namespace quarel::accounting
