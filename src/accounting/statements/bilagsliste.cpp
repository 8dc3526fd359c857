/*
 * Collects accounting items from both persons and the customer into one flat list, sorts it by
 * voucher number and title, and optionally thins it to repeated numbers. A collector walks the
 * item lists and passes each item to one adding method, which drops empty items and builds both
 * the line and its sort key. The sorting and thinning happen afterwards on the whole list, because
 * a repeated number can come from quite different areas. The private consumption is a separate sum
 * over the two persons' earlier-year figures.
 */
#include "accounting/statements/bilagsliste.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>

#include "accounting/acct_dates.h"
#include "accounting/asset_items.h"
#include "accounting/calc/shared.h"
#include "accounting/calc/tax_payments.h"
#include "accounting/capital_items.h"
#include "accounting/income_items.h"
#include "accounting/skaerm_titler.h"
#include "accounting/loan_items.h"
#include "accounting/property_items.h"
#include "accounting/securities.h"
#include "accounting/tax_accounts.h"
#include "accounting/year_figures.h"
#include "base/numbers.h"
#include "base/texts.h"

namespace quarel::accounting {

std::string TBilagLinje::GetBeloebTekst(int index) const {
  // The index counts from 1 while the array counts from 0; 0 or 4 gives an empty text instead of a
  // read outside the array.
  if (index < 1 || index > 3) return {};
  return base::FormatReal(0, 0, true, Beloeb[static_cast<std::size_t>(index - 1)]);
}

std::string HentNoteTekst(const base::TObjStringList* note) {
  if (note == nullptr || note->Count() == 0) return {};
  // The first line is taken even if it is blank, the later ones only if they are not: "A", " ",
  // "B" gives "Note: A B".
  std::string t = "Note: " + note->GetString(0);
  for (std::uint16_t i = 1; i < note->Count(); ++i)
    if (!base::TrimBlanks(note->GetString(i)).empty()) t += " " + note->GetString(i);
  return t;
}

namespace {

// A collected line with what is needed to sort and compare it. The padded number is kept apart
// from the trimmed one in Linje, so it can still be compared after Linje has been moved out.
struct Samlet {
  std::string Noegle;
  std::string Titel;
  std::string BilagNr;  // right-aligned in 4 characters
  TBilagLinje Linje;
};

// Takes the first n years of a 1-based amount row into a 0-based array of three and leaves the
// rest 0. With n = 2 the result is {a[1], a[2], 0}; a row shorter than three is never read past
// its end.
template <std::size_t N>
std::array<double, 3> Tre(const Amounts<N>& a, int n = static_cast<int>(N)) {
  std::array<double, 3> r{};
  for (int i = 1; i <= std::min({n, 3, static_cast<int>(N)}); ++i) r[static_cast<std::size_t>(i - 1)] = a[i];
  return r;
}

// Holds the context by reference, so the context must outlive it. One collector serves one list,
// as Saml moves the lines out.
class Samler {
 public:
  explicit Samler(const TAcctContext& k) : k_(k) {}

  std::vector<Samlet> Saml() {
    // The order of collection matters: the later sort is stable, so with equal keys person 1
    // stands before person 2 and both before the customer's items.
    for (int p = 1; p <= 2; ++p) Person(p);
    Kunde();
    return std::move(linjer_);
  }

 private:
  const TAcctContext& k_;
  std::vector<Samlet> linjer_;

  void Tilfoej(const TBasisObj& item, const std::string& titel, const std::string& person, const std::string& tekst,
               const std::array<double, 3>& beloeb) {
    // An empty item gives no line, but the caller carries on, so the trades or movements below an
    // empty item are still listed.
    if (item.IsEmpty()) return;
    std::string nr = std::to_string(item.BilagNr);
    // Padding makes text order equal number order for up to four digits: "   7" sorts before "
    // 12", whereas "7" would sort after "12".
    if (nr.size() < 4) nr.insert(0, 4 - nr.size(), ' ');
    Samlet s;
    s.Titel = titel;
    s.BilagNr = nr;
    // The number comes first, so lines with the same number end up next to each other, and the
    // title orders them within it.
    s.Noegle = nr + titel;
    s.Linje.BilagNr = base::TrimBlanks(nr);
    s.Linje.Person = person;
    s.Linje.Tekst = titel + " - " + tekst;
    s.Linje.Beloeb = beloeb;
    s.Linje.Faerdig = item.Finished != 0;
    s.Linje.Note = HentNoteTekst(item.NoteObj.get());
    linjer_.push_back(std::move(s));
  }
  void Tilfoej(const TBasisObj& item, int type, const std::string& person, const std::string& tekst,
               const std::array<double, 3>& beloeb) {
    Tilfoej(item, HentSkaermTitel(type), person, tekst, beloeb);
  }

  // Items 1..Count-1 of a list with placeholder, or 0..Count-1 of one without.
  template <class T, class F>
  static void Hver(const base::TObjList* list, F f, bool medPladsholder = true) {
    // A list that was never created counts as an empty one.
    if (list == nullptr) return;
    // Index 0 is skipped in a list with a placeholder, since that entry is no real item. Entries
    // of another class than T are passed over.
    for (int i = medPladsholder ? 1 : 0; i < list->Count(); ++i)
      if (const auto* item = dynamic_cast<const T*>(list->GetItem(i))) f(*item);
  }
  template <class T>
  void Indkomster(const base::TObjList* list, int type, const std::string& person) {
    // Income items show two years; the third amount stays 0.
    Hver<T>(list, [&](const T& l) { Tilfoej(l, type, person, l.Tekst, Tre(l.Indkomst, 2)); });
  }
  void Saldo(const TBasisObj& konto, int type, const std::string& person, const KontoSaldo& s) {
    // The closing balance goes in the column for this year and the opening balance in the one for
    // last year.
    Tilfoej(konto, type, person, "", {s.Ultimo, s.Primo, 0});
  }

  // Adds one person's items, p being 1 or 2. The numbers passed along are screen types and choose
  // the area's title.
  void Person(int p) {
    const TPersonObj& o = k_.Person(p);
    const std::string person = std::to_string(p);
    Indkomster<TLonIndkObj>(o.LonIndkList.get(), 1, person);
    Indkomster<TPersGoderObj>(o.PersGoderList.get(), 3, person);
    Indkomster<TJubiIndkObj>(o.JubiIndkListe.get(), 4, person);
    // The amount belongs to last year's column, so the first is left 0.
    if (o.ForskudtIndkObj) Tilfoej(*o.ForskudtIndkObj, 7, person, "", {0, o.ForskudtIndkObj->Indkomst, 0});
    Indkomster<TFradrObj>(o.LignFradrList.get(), 12, person);
    Indkomster<TFradrObj>(o.PersFradrList.get(), 11, person);
    Indkomster<TAfskrivningObj>(o.AfskrivningList.get(), 6, person);
    Indkomster<TSoIndkObj>(o.SoIndkList.get(), 10, person);
    // The tax accounts' balances are calculated from the context, while the item itself supplies
    // the voucher number, done mark and note.
    if (o.BSkatObj) Saldo(*o.BSkatObj, 34, person, HentBSkatKontoBeloeb(k_, p, 1));
    if (o.BSkatAmbiObj) Saldo(*o.BSkatAmbiObj, 35, person, HentBAMBidragKontoBeloeb(k_, p, 1));
    if (o.SkatObj) Saldo(*o.SkatObj, 32, person, HentSkatKontoBeloeb(k_, p, 1));
    if (o.SkatAmbiObj) Saldo(*o.SkatAmbiObj, 33, person, HentAMBidragKontoBeloeb(k_, p, 1));
  }

  // Person "2" for a share of 0, "1" for 100, else none.
  static std::string Ejer(std::uint8_t andel1) { return andel1 == 0 ? "2" : andel1 == 100 ? "1" : ""; }

  template <class T>
  void Tal(const base::TObjList* list, int type, int n) {
    // The person stays empty, as these items belong to the customer as a whole.
    Hver<T>(list, [&](const T& i) { Tilfoej(i, type, "", i.Tekst, Tre(i.Tal, n)); });
  }
  // A security and its trades: the security's text, the trade's and its date, with the trade's value.
  template <class T>
  void Vaerdipapir(const base::TObjList* list, int type, int handelType) {
    // The trades are added from inside the security's own visit because their text needs its name:
    // security "X" with trade "Y" gives "X, Y, " and the date.
    Hver<T>(list, [&](const T& i) {
      Tilfoej(i, type, "", i.Tekst, Tre(i.KursValue, 2));
      Hver<TVPapirTilAfgObj>(i.TilAfgListe.get(), [&](const TVPapirTilAfgObj& h) {
        Tilfoej(h, handelType, "", i.Tekst + ", " + h.Tekst + ", " + DatoTekst(h.Dato), {h.KursValue, 0, 0});
      });
    });
  }
  // The lines of a movement list under the title given.
  void Linjer(const base::TObjList* list, const std::string& titel) {
    // The title comes ready made, so a caller can add the owner's name to it and have the
    // movements sorted by owner within a voucher number.
    Hver<TTilAfgObj>(list, [&](const TTilAfgObj& l) { Tilfoej(l, titel, "", l.Tekst, Tre(l.Tal)); });
  }
  // "dd-mm-yyyy"; empty for a serial that is no date.
  static std::string DatoTekst(std::int32_t serial) {
    int d = 0, m = 0, y = 0;
    if (!SerialTilDato(serial, d, m, y)) return {};
    return base::DMYToStr(d, m, y, "-", true);
  }

  // Adds the items not kept under a person. Records that hang on an item are optional and are
  // tested before use.
  void Kunde() {
    const TRKundeObj& c = k_.Kunde;
    Hver<TEjendomObj>(c.EjendomsListe.get(), [&](const TEjendomObj& e) {
      Tilfoej(e, 13, "", e.Tekst, Tre(e.Vurdering));
      if (e.AnskSalgObj) {
        Tilfoej(*e.AnskSalgObj, 15, "", e.Tekst, Tre(e.AnskSalgObj->AnskafSum));
        Linjer(e.AnskSalgObj->TilAfgListe.get(), HentSkaermTitel(16) + " " + e.Tekst);
      }
      // The rentals count also without an acquisition record.
      if (!e.UdlejObj) return;
      // Income and expenses get different words at the end of the title, which keeps the two
      // groups apart in the sort.
      Hver<TUdlejIndtaegtObj>(e.UdlejObj->IndtaegtList.get(), [&](const TUdlejIndtaegtObj& l) {
        Tilfoej(l, HentSkaermTitel(17) + " " + e.Tekst + " Indtægt", "", l.Tekst, Tre(l.Tal));
      });
      Hver<TUdlejIndtaegtObj>(e.UdlejObj->UdgiftList.get(), [&](const TUdlejIndtaegtObj& l) {
        Tilfoej(l, HentSkaermTitel(17) + " " + e.Tekst + " Udgift", "", l.Tekst, Tre(l.Tal));
      });
    });
    Hver<TBankMlmObj>(c.BankMlmListe.get(), [&](const TBankMlmObj& b) {
      Tilfoej(b, 23, "", b.Tekst, Tre(b.Formue));
      if (!b.BankRntObj) return;
      const TBankRntObj& r = *b.BankRntObj;
      // One interest record gives two lines, income and expense, with the same voucher number,
      // note and done mark. Both therefore count as a repeated number when only duplicates are
      // wanted.
      Tilfoej(r, HentSkaermTitel(24) + " " + b.Tekst + " Renteindtægt", "", r.Tekst, Tre(r.Indtaegt));
      Tilfoej(r, HentSkaermTitel(24) + " " + b.Tekst + " Renteudgift", "", r.Tekst, Tre(r.Udgift));
    });
    Tal<TKontantObj>(c.KontantListe.get(), 29, 3);
    Tal<TDivKapObj>(c.DivGaeldListe.get(), 28, 3);
    Tal<TDivKapObj>(c.TilgodeListe.get(), 27, 3);
    // Only two years are taken here, against three for the neighbouring lists.
    Tal<TUbeskattetObj>(c.UbeskattetListe.get(), 30, 2);
    Tal<TKontantObj>(c.ForbrugListe.get(), 31, 3);
    Hver<TAnpartObj>(c.AnpartsListe.get(), [&](const TAnpartObj& a) {
      Tilfoej(a, 25, "", a.Tekst, Tre(a.Formue));
      Linjer(a.BevList.get(), HentSkaermTitel(26));
    });
    Hver<TPrioritetObj>(c.PrioritetsListe.get(), [&](const TPrioritetObj& p) {
      Tilfoej(p, 18, "", p.Tekst, Tre(p.Formue));
      // The loan's follow-up records are shown under the loan's text, each with its own title,
      // amounts and voucher number.
      if (p.OptagObj) Tilfoej(*p.OptagObj, 19, "", p.Tekst, Tre(p.OptagObj->NomBelob));
      if (p.IndfriObj) Tilfoej(*p.IndfriObj, 20, "", p.Tekst, Tre(p.IndfriObj->RestGaeld));
      if (p.KursObj) Tilfoej(*p.KursObj, 21, "", p.Tekst, Tre(p.KursObj->KursValue));
      if (p.KreditObj) Tilfoej(*p.KreditObj, 22, "", p.Tekst, Tre(p.KreditObj->Fradrag));
    });
    // The first number is the title of the security, the second that of its trades; the pairs do
    // not run in step, as shares are 37 and 40.
    Vaerdipapir<TObligationObj>(c.ObligationsListe.get(), 36, 41);
    Vaerdipapir<TPanteBrevObj>(c.PantebrevListe.get(), 38, 42);
    Vaerdipapir<TAktieObj>(c.AktieListe.get(), 37, 40);
    Vaerdipapir<TInvesteringObj>(c.InvesteringsListe.get(), 39, 43);
    Hver<TAktivObj>(c.AktivListe.get(), [&](const TAktivObj& a) {
      Tilfoej(a, 44, "", a.Tekst, Tre(a.Formue));
      Linjer(a.TilAfgListe.get(), HentSkaermTitel(45) + " " + a.Tekst);
      Linjer(a.KapBevListe.get(), HentSkaermTitel(46) + " " + a.Tekst);
      Linjer(a.DriftUdgListe.get(), HentSkaermTitel(47) + " " + a.Tekst);
    });
    // This list and the two after it have no placeholder: false makes the walk start at index 0,
    // and without it the first real item would be lost.
    Hver<TVirkTalObj>(
        c.VirkTalListe.get(), [&](const TVirkTalObj& v) { Tilfoej(v, 49, "", v.Tekst, Tre(v.Formue)); }, false);
    Hver<THenlaeggelseObj>(
        c.HenlagtListe.get(),
        [&](const THenlaeggelseObj& h) { Tilfoej(h, 52, Ejer(h.Andel1), h.Tekst, Tre(h.Henlag)); }, false);
    Hver<TIndkomstUdligningObj>(
        c.IndkUdlignList.get(),
        [&](const TIndkomstUdligningObj& u) { Tilfoej(u, 53, Ejer(u.Andel1), u.Tekst, Tre(u.Henlag)); }, false);
  }
};

// Lowers the text byte by byte. The cast is needed because tolower is undefined for negative
// values, which a plain char can hold for letters such as "æ".
std::string Folded(const std::string& s) {
  std::string r = s;
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

}  // namespace

std::vector<TBilagLinje> OpbygBilagsListe(const TAcctContext& k, bool kunDubletter) {
  std::vector<Samlet> samlet = Samler(k).Saml();
  // Folded once per line before the sort, rather than again in every comparison.
  for (Samlet& s : samlet) s.Noegle = Folded(s.Noegle);
  std::stable_sort(samlet.begin(), samlet.end(), [](const Samlet& a, const Samlet& b) { return a.Noegle < b.Noegle; });
  std::vector<TBilagLinje> ud;
  for (std::size_t i = 0; i < samlet.size(); ++i) {
    if (kunDubletter) {
      // Looking at the two neighbours is enough, since the sort has placed equal numbers side by
      // side. For 7, 7, 12 the first two are kept and 12 is dropped.
      const bool somForrige = i > 0 && samlet[i - 1].BilagNr == samlet[i].BilagNr;
      const bool somNaeste = i + 1 < samlet.size() && samlet[i + 1].BilagNr == samlet[i].BilagNr;
      if (!somForrige && !somNaeste) continue;
    }
    // Only Linje is moved out; BilagNr stays behind because the next round compares with it.
    ud.push_back(std::move(samlet[i].Linje));
  }
  return ud;
}

// Adds the figures of persons 1 and 2 for rows 41 to 45, one row per year: the first text is row
// 41 of both persons, the fifth row 45.
std::array<std::string, 5> HentPrivatforbrugTal(const TRKundeObj& kunde) {
  std::array<std::string, 5> t;
  const TExAarTalObj& ex = kunde.GetExAarTal();
  for (int i = 0; i < 5; ++i)
    t[static_cast<std::size_t>(i)] = base::FormatReal(0, 0, true, ex.GetTal(1, 41 + i) + ex.GetTal(2, 41 + i));
  return t;
}

}  // namespace quarel::accounting
