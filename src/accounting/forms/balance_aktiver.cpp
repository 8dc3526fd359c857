/*
 * Builds the table that drives the asset item card: the list it edits, the header columns, the
 * amount rows, their locks and the sums. The form calls the table's functions with the customer
 * context or an item, and they reach the asset's fields through member pointers, so one table
 * serves every asset. Amounts are indexed by year, 1 for this year and 2 for last year. Entry 0 of
 * the asset list stands for the total, so the assets themselves start at 1.
 */
#include "accounting/forms/balance_aktiver.h"

#include "accounting/asset_items.h"
#include "accounting/calc/assets.h"
#include "accounting/forms/indkomst_former.h"

namespace quarel::accounting::forms {

namespace {

using A = TAktivObj;
using Beloeb = Amounts<2> A::*;
using Flag = std::uint8_t A::*;
using Linjer = std::unique_ptr<base::TObjList> A::*;

// Creates the list on first use, so a customer without assets also gives a valid reference; an
// existing list is left as it is.
base::TObjList& Sikr(std::unique_ptr<base::TObjList>& liste) {
  if (!liste) liste = std::make_unique<base::TObjList>();
  return *liste;
}

A& Aktiv(TAcctContext& k, int element) { return k.Kunde.AktivListe->ItemAs<A>(element); }

KortRaekke Raekke(Beloeb felt, bool medFortegn) {
  KortRaekke r;
  // The cast to a reference throws std::bad_cast for an item of another class instead of reading a
  // wrong field.
  r.tal = [felt](const TBasisObj& i, int aar) { return (dynamic_cast<const A&>(i).*felt)[aar]; };
  r.saetTal = [felt](TBasisObj& i, int aar, double v) { (dynamic_cast<A&>(i).*felt)[aar] = v; };
  r.min = medFortegn ? -99'999'999 : 0;
  return r;
}

// An amount made up by breakdown lines: its box shows the flag and opens the lines. While they are open the
// amount counts as specified; left without a line, the amount of before comes back and the flag goes off.
KortRaekke Specificeret(Beloeb felt, bool medFortegn, Flag flag, Linjer linjer) {
  KortRaekke r = Raekke(felt, medFortegn);
  r.boks = [flag](const TBasisObj& i) { return dynamic_cast<const A&>(i).*flag != 0; };
  r.undervindue = [felt, flag, linjer](TAcctContext& k, int e, const std::function<void()>& aabn) {
    // Copied by value before the window opens, since work on the lines can change the amount
    // itself.
    const Amounts<2> foer = Aktiv(k, e).*felt;
    Aktiv(k, e).*flag = 1;
    aabn();
    // Fetched anew, so that no reference is held across the window's run.
    A& a = Aktiv(k, e);
    const base::TObjList* l = (a.*linjer).get();
    bool medLinjer = false;
    // Starts at 1, so entry 0 alone never makes the amount specified. With three entries of which
    // only entry 2 is filled, the loop ends after i = 2 and the flag stays 1.
    for (int i = 1; l != nullptr && i < l->Count() && !medLinjer; ++i) medLinjer = !l->ItemAs<TBasisObj>(i).IsEmpty();
    a.*flag = medLinjer ? 1 : 0;
    if (!medLinjer) a.*felt = foer;
  };
  return r;
}

KortFormTabel LavAktiver() {
  KortFormTabel t;
  t.type = skaerm::Aktiver;
  t.pladsholder = true;
  t.liste = [](TAcctContext& k) -> base::TObjList& { return Sikr(k.Kunde.AktivListe); };
  // The module's default share, empty texts, every amount 0.
  t.nyPost = [] { return std::make_unique<A>(); };
  ListeKolonne andel = AndelKolonne(&A::Andel1);
  ListeKolonne regNr = TekstKolonne(&A::RegNr, 117);
  regNr.maxLength = 15;
  regNr.skjul = Skjul::Id;
  t.header = {TekstKolonne(&A::Tekst, 534), andel, regNr, BilagKolonne(), NoteKolonne()};
  t.andelKolonne = 1;
  t.fuldAndel = [](TBasisObj& i) { dynamic_cast<A&>(i).Andel1 = 100; };
  t.inputKolonner = 4;
  t.boksKolonne = kAktivBoks;
  t.kolonneDetteAar = kAktivDetteAar;
  t.kolonneSidsteAar = kAktivSidsteAar;
  KortRaekke totalSalg = Raekke(&A::TotalSalg, false);
  totalSalg.boks = [](const TBasisObj& i) { return dynamic_cast<const A&>(i).GetTotalSalgBool(1) != 0; };
  totalSalg.skiftBoks = [](TBasisObj& i) {
    A& a = dynamic_cast<A&>(i);
    a.SetTotalSalgBool(1, a.GetTotalSalgBool(1) != 0 ? 0 : 1);
  };
  // The order must follow the numbers in aktiv_raekke, counted from 1: TotalSalg is the ninth row
  // and EjSKGevTab the eleventh. A row put in between moves the locks below to the wrong rows.
  t.raekker = {Raekke(&A::Formue, false),
               Raekke(&A::Afskrivning, false),
               Specificeret(&A::TilAfgang, true, &A::TilAfgSpecBool, &A::TilAfgListe),
               Specificeret(&A::KapBevaeg, true, &A::KapBevSpecBool, &A::KapBevListe),
               Specificeret(&A::DriftUdg, false, &A::DriftUdgSpecBool, &A::DriftUdgListe),
               Raekke(&A::KorGodtGor, false),
               Raekke(&A::ErhvervDel, false),
               Raekke(&A::PrivatDel, false),
               totalSalg,
               Raekke(&A::SKGevTab, true),
               Raekke(&A::EjSKGevTab, true)};
  // The computed rows, the specified amounts and what a sale in full leaves open.
  t.inputLaas = [](TAcctContext& k, int e, int r, int aar) {
    const A& a = Aktiv(k, e);
    // Asked per year, so a sale locks only its own year's column. There it closes depreciation and
    // capital movements and opens SKGevTab, which is otherwise locked.
    const bool solgt = ErAktivSolgt(k, e, aar);
    namespace R = aktiv_raekke;
    switch (r) {
      case R::Formue:
      case R::EjSKGevTab: return aar == 1;
      case R::Afskrivning: return solgt;
      case R::TilAfgang: return a.TilAfgSpecBool != 0;
      case R::KapBevaeg: return a.KapBevSpecBool != 0 || solgt;
      case R::DriftUdg: return a.DriftUdgSpecBool != 0;
      case R::PrivatDel: return true;
      case R::SKGevTab: return !solgt;
      default: return false;
    }
  };
  t.beregn = [](TAcctContext& k) { OpdaterAktiver(k); };
  t.summer = [](TAcctContext& k, int visning) {
    // Must run before the rows are read, as they only fetch its results.
    BeregnSumAktiv(k, false);
    const TSumAktivObj& s = k.Sum.SumAktiv;
    const base::TObjList& liste = *k.Kunde.AktivListe;
    std::vector<SumRaekke> raekker;
    for (int r = 0; r < liste.Count(); ++r)
      raekker.push_back({{false, r == 0 ? "I alt" : liste.ItemAs<A>(r).Tekst},
                         {true, {}, s.GetBeloeb1(visning, r)},
                         {true, {}, s.GetBeloeb3(visning, r)},
                         {true, {}, s.GetBeloeb2(visning, r)},
                         {true, {}, s.GetBeloeb4(visning, r)}});
    return raekker;
  };
  t.sumBredder = {86, 86, 86, 86, 86};
  t.sletNavn = "aktivet";
  return t;
}

}  // namespace

const KortFormTabel& AktivTabel() {
  static const KortFormTabel t = LavAktiver();
  return t;
}

}  // namespace quarel::accounting::forms
