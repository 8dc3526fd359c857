/*
 * Supplies the column tables and rules by which a generic list form shows a customer's properties
 * and their acquisition and sale records, and words the property value tax line. Both tables run
 * over the same property list; the second reaches through each property to its acquisition record,
 * which is made on demand. The callbacks look the items up in the context at each call and keep no
 * pointers to them, so lines may be added or replaced between calls. The functions at the end
 * bring the marks for letting, breakdown and use back in line with the data once a window has
 * changed it.
 */
#include "accounting/forms/ejendom_former.h"

#include <cstring>

#include "accounting/calc/property.h"
#include "accounting/calc/shared.h"
#include "accounting/forms/indkomst_former.h"
#include "accounting/forms/opdelings_linjer.h"
#include "accounting/property_items.h"
#include "accounting/shell/pr_hoved.h"
#include "base/numbers.h"

namespace quarel::accounting::forms {

namespace {

// The property value tax in a person's block of the results record.
constexpr std::size_t kEjendomsvaerdiskat = 280;

// The record is raw bytes and the offset need not be aligned for a double, so the value is copied
// out instead of read through a cast pointer. The caller must keep the offset plus the size of a
// double within the record.
double LaesBeloeb(const tax_exchange::SkatTilPRRec& r, std::size_t at) {
  double d = 0;
  std::memcpy(&d, r.data() + at, sizeof d);
  return d;
}

// Callers take a null result as "no such property" and do nothing.
TEjendomObj* Ejendom(TAcctContext& k, int indeks) { return ItemAt<TEjendomObj>(k.Kunde.EjendomsListe.get(), indeks); }

}  // namespace

namespace {

// The form needs a reference to a list, so a customer without properties gets an empty one here.
// The person number plays no part, as the list belongs to the customer.
base::TObjList& Ejendomme(TAcctContext& k, int) {
  if (!k.Kunde.EjendomsListe) k.Kunde.EjendomsListe = std::make_unique<base::TObjList>();
  return *k.Kunde.EjendomsListe;
}

// The cast is to a reference, so an item of another type throws std::bad_cast instead of being
// misread. Every item the tables hand in must therefore be a TEjendomObj.
TEjendomObj& Post(TBasisObj& i) { return dynamic_cast<TEjendomObj&>(i); }
const TEjendomObj& Post(const TBasisObj& i) { return dynamic_cast<const TEjendomObj&>(i); }

// A property's acquisition record; one is made for a property read without one.
TAnskSalgObj& Ansk(TBasisObj& i) {
  TEjendomObj& e = Post(i);
  if (!e.AnskSalgObj) e.AnskSalgObj = std::make_unique<TAnskSalgObj>();
  return *e.AnskSalgObj;
}
// Reading may also create the missing record, so the const is cast away. Merely showing a cell can
// thus add an empty acquisition record to the property.
const TAnskSalgObj& Ansk(const TBasisObj& i) { return Ansk(const_cast<TBasisObj&>(i)); }

// The codes and texts are parallel lists: the text at a position belongs to the code at the same
// position, as code 3 and "Sommerhus" both stand third. Add or remove them in pairs.
ListeKolonne Kode(std::uint8_t TEjendomObj::*felt, Vaelger v, std::vector<std::uint8_t> koder,
                  std::vector<std::string> tekster, std::string titel, int hjaelp) {
  ListeKolonne k = TalKolonne(felt, 1, 43);
  k.vaelger = v;
  k.koder = std::move(koder);
  k.kodeTekster = std::move(tekster);
  k.vaelgerTitel = std::move(titel);
  k.vaelgerHjaelp = hjaelp;
  return k;
}

template <std::size_t N>
ListeKolonne Vurdering(Amounts<N> TEjendomObj::*felt, int aar, Skjul skjul = Skjul::Aldrig) {
  ListeKolonne k = BeloebKolonne(felt, aar, skjul);
  k.bredde = 86;
  return k;
}

// An amount of the acquisition record.
template <std::size_t N>
ListeKolonne AnskKolonne(Amounts<N> TAnskSalgObj::*felt, int aar, bool sidsteAar, Skjul skjul = Skjul::Aldrig) {
  ListeKolonne k;
  k.kind = ui::CellKind::Amount;
  k.bredde = 86;
  k.skjul = skjul;
  k.sidsteAar = sidsteAar;
  // The record is fetched anew at each call, because a reset replaces the whole object and a kept
  // reference would dangle. The year index is 1 for this year and 2 for last year.
  k.tal = [felt, aar](const TBasisObj& i) { return (Ansk(i).*felt)[aar]; };
  k.saetTal = [felt, aar](TBasisObj& i, double v) { (Ansk(i).*felt)[aar] = v; };
  return k;
}

// Codes 1 to 4 are the ones offered in the type column; 0 and anything above 4 count as not
// chosen.
bool UgyldigType(const TEjendomObj& e) { return e.FType < 1 || e.FType > 4; }
bool UgyldigtPrincip(const TEjendomObj& e) { return e.Princip < 1 || e.Princip > 2; }

// These are zero-based positions in the kolonner lists below. Moving or inserting a column means
// changing them too, or locks, hints and error positions land on the wrong column.
constexpr int kTypeKolonne = 2, kPrincipKolonne = 3, kUltimoKolonne = 4, kUdlejKolonne = 8;
constexpr int kTilAfgangKolonne = 2, kSpecKolonne = 3, kSidsteTilAfgangKolonne = 4;

ListeFormTabel LavEjendom() {
  using I = TEjendomObj;
  ListeFormTabel t;
  t.type = skaerm::Ejendom;
  t.slags = FormSlags::Kunde;
  t.faerdigMaerke = true;
  t.graaTotal = true;
  t.sumBoks = " Sum Ejendom ";
  t.sortering = SortListe::Ejd;
  // Only the function is stored here; the list itself is found, or made, when the form calls it.
  t.liste = Ejendomme;
  t.nyPost = [] { return std::make_unique<I>(); };
  ListeKolonne ejdNr = TekstKolonne(&I::EjdNr, 92);
  ejdNr.maxLength = 11;
  ejdNr.skjul = Skjul::Id;
  ListeKolonne udlej;
  udlej.kind = ui::CellKind::SubSpecBox;
  udlej.bredde = 37;
  // The mark changes only through the letting window.
  udlej.tal = [](const TBasisObj& i) { return static_cast<double>(Post(i).UdlejBool); };
  t.kolonner = {
      TekstKolonne(&I::Tekst, 86),
      AndelKolonne(&I::Andel1),
      Kode(&I::FType, Vaelger::Type, {1, 2, 3, 4}, {"Villa", "Ejerlejlighed", "Sommerhus", "Grund"}, "Vælg type", 3200),
      Kode(&I::Princip, Vaelger::Princip, {1, 2}, {"Ejendomsvurdering", "Anskaffelsessum"}, "Vælg vurderingsprincip",
           3300),
      Vurdering(&I::Vurdering, 1),
      Vurdering(&I::Vurdering, 2, Skjul::SidsteAar),
      Vurdering(&I::SKEjdFradrag, 1),
      Vurdering(&I::SKEjdFradrag, 2, Skjul::SidsteAar),
      udlej,
      ejdNr,
      BilagKolonne(),
      NoteKolonne()};
  t.andelKolonne = 1;
  t.fuldAndel = [](TBasisObj& i) { Post(i).Andel1 = 100; };
  t.andenHandlingKolonne = kUdlejKolonne;
  // The two choice columns are filled from a list, so they get their own hint; every other column
  // tells how to add a line.
  t.hint = [](int c) -> std::string {
    return c == kTypeKolonne || c == kPrincipKolonne ? "Vælg fra listen" : "<Pil ned> giver ny linie";
  };
  t.kanSlettes = [](TAcctContext& k, int, int r) { return KanEjendomSlettes(k, r); };
  t.knapper = {
      {Undervindue::Eget, "btnVisSkatEjd", "&Ejd.værdiskat...", "", false, false},
      {Undervindue::Eget, "AnskafBtn", "Ans&kaffelse/salg...", "Anskaffelsessum, til/afgang, salg", false, false}};
  t.normaliser = [](TAcctContext& k, int) {
    // The letting totals first, so the deductions are held to this cycle's income.
    OpdaterEjendomme(k);
    const int n = AntalPoster(k.Kunde.EjendomsListe.get());
    for (int q = 1; q <= n; ++q) KontrollerRestfradrag(k, q, false);
  };
  t.laase = [](TAcctContext& k, int, int r) {
    // One flag for each of the twelve columns, in their order. Only this year's valuation can be
    // locked here, namely when the property is sold.
    std::vector<bool> l(12, false);
    l[kUltimoKolonne] = ErEjendomSolgt(k, r);
    return l;
  };
  t.summer = [](TAcctContext& k, int visning) {
    // The sums must be computed before they are read below. Row 0 is the total and rows 1 to n
    // follow the list, so two properties give three rows. The third amount is shown before the
    // second, which is the order of the columns and not of the getters.
    BeregnSumEjendom(k, false);
    const auto& s = k.Sum.SumEjendom;
    std::vector<SumRaekke> raekker;
    const int n = AntalPoster(k.Kunde.EjendomsListe.get());
    for (int q = 0; q <= n; ++q)
      raekker.push_back({{false, q == 0 ? "I alt" : Post(k.Kunde.EjendomsListe->ItemAs<TBasisObj>(q)).Tekst},
                         {true, {}, s.GetBeloeb1(visning, q)},
                         {true, {}, s.GetBeloeb3(visning, q)},
                         {true, {}, s.GetBeloeb2(visning, q)},
                         {true, {}, s.GetBeloeb4(visning, q)},
                         {true, {}, s.GetBeloeb5(visning, q)}});
    return raekker;
  };
  t.sumBredder = {86, 86, 86, 86, 86, 86};
  t.ugyldigtValg = [](TAcctContext&, const TBasisObj& i, int c) {
    return c == kTypeKolonne ? UgyldigType(Post(i)) : c == kPrincipKolonne && UgyldigtPrincip(Post(i));
  };
  // The type is tested first, so a line with both choices missing reports the type and puts the
  // error on that column; the principle is reported once the type is valid.
  t.kontrol = [](TAcctContext& k, int, int r) -> std::optional<LinjeFejl> {
    const I& e = Post(k.Kunde.EjendomsListe->ItemAs<TBasisObj>(r));
    if (UgyldigType(e)) return LinjeFejl{"Ugyldig type", kTypeKolonne};
    if (UgyldigtPrincip(e)) return LinjeFejl{"Ugyldigt princip", kPrincipKolonne};
    return std::nullopt;
  };
  return t;
}

ListeFormTabel LavEjdAnsk() {
  using A = TAnskSalgObj;
  ListeFormTabel t;
  t.type = skaerm::EjdAnsk;
  t.slags = FormSlags::KundeModal;
  t.graaTotal = true;
  t.sumBoks = " Sum Ejendom ";
  t.linieKnapper = false;
  t.sortering = SortListe::AnskSalg;
  t.liste = Ejendomme;
  t.nyPost = [] { return std::make_unique<TEjendomObj>(); };
  ListeKolonne tekst = TekstKolonne(&TEjendomObj::Tekst, 66);
  tekst.laast = true;
  ListeKolonne opdeling;
  opdeling.kind = ui::CellKind::SubSpecBox;
  opdeling.bredde = 31;
  opdeling.tal = [](const TBasisObj& i) { return static_cast<double>(Ansk(i).TilAfgSpecBool); };
  // The record's own voucher number and note.
  ListeKolonne bilag = TalKolonne(&TBasisObj::BilagNr, 3, 37, Skjul::Bilag);
  // The number is stored in 16 bits, and this limit keeps the cast in saetTal from wrapping.
  bilag.max = 65535;
  // The column was made for the property's own number, so both reading and writing are redirected
  // to the acquisition record. Changing just one of them would show one number and store another.
  bilag.tal = [](const TBasisObj& i) { return static_cast<double>(Ansk(i).BilagNr); };
  bilag.saetTal = [](TBasisObj& i, double v) { Ansk(i).BilagNr = static_cast<std::uint16_t>(v); };
  ListeKolonne note = NoteKolonne();
  // The mark shown and the note edited must belong to the same object: noteDel below points the
  // form to the acquisition record as well.
  note.tal = [](const TBasisObj& i) { return static_cast<double>(Ansk(i).NoteBool); };
  t.kolonner = {tekst,
                AnskKolonne(&A::AnskafSum, 2, true),
                AnskKolonne(&A::TilAfgang, 1, false),
                opdeling,
                AnskKolonne(&A::TilAfgang, 2, true, Skjul::SidsteAar),
                AnskKolonne(&A::SalgSum, 1, false),
                AnskKolonne(&A::SalgSum, 2, true, Skjul::SidsteAar),
                AnskKolonne(&A::ProfitTilSK, 1, false),
                AnskKolonne(&A::ProfitTilSK, 2, true, Skjul::SidsteAar),
                bilag,
                note};
  t.foersteInput = 1;
  t.andenHandlingKolonne = kSpecKolonne;
  t.hint = [](int) { return std::string(); };
  t.noteDel = [](TBasisObj& i) -> TBasisObj& { return Ansk(i); };
  // Every record is recomputed while the window is open; afterwards only those that hold data.
  t.vedAabning = [](TAcctContext& k, int) { AnskSalgIBrug(k); };
  t.vedLukning = [](TAcctContext& k, int, const base::TObjBase&) { OpdaterSpecBool(k); };
  // Only the acquisition record is replaced by an empty one; the property and its other figures
  // stay. A missing item leaves everything untouched.
  t.nulstil = [](TAcctContext& k, int, int r) {
    if (auto* e = dynamic_cast<TEjendomObj*>(k.Kunde.EjendomsListe->GetItem(r))) e->AnskSalgObj = std::make_unique<A>();
  };
  t.kanNulstilles = [](TAcctContext& k, int, int r) { return KanEjendomNulstilles(k, r); };
  t.medFortegn = [](const TBasisObj&, int c) { return c == kTilAfgangKolonne || c == kSidsteTilAfgangKolonne; };
  t.normaliser = [](TAcctContext& k, int) { OpdaterEjendomme(k); };
  t.laase = [](TAcctContext& k, int, int r) {
    std::vector<bool> l(11, false);
    // With a breakdown the additions and disposals of both years are locked together, and they
    // open again when RedigerTilAfgang finds no filled lines and clears the mark.
    const bool opdelt = Ansk(k.Kunde.EjendomsListe->ItemAs<TBasisObj>(r)).TilAfgSpecBool != 0;
    l[kTilAfgangKolonne] = l[kSidsteTilAfgangKolonne] = opdelt;
    return l;
  };
  t.summer = [](TAcctContext& k, int) {
    BeregnSumAnskSalg(k);
    const auto& s = k.Sum.SumAnskSalg;
    std::vector<SumRaekke> raekker;
    const int n = AntalPoster(k.Kunde.EjendomsListe.get());
    for (int q = 0; q <= n; ++q)
      raekker.push_back({{false, q == 0 ? "I alt" : Post(k.Kunde.EjendomsListe->ItemAs<TBasisObj>(q)).Tekst},
                         {true, {}, s.GetBeloeb1(0, q)},
                         {true, {}, s.GetBeloeb2(0, q)},
                         {true, {}, s.GetBeloeb3(0, q)},
                         {true, {}, s.GetBeloeb4(0, q)}});
    return raekker;
  };
  t.sumBredder = {357, 98, 98, 98, 98};
  return t;
}

}  // namespace

const ListeFormTabel& EjendomTabel() {
  // Built at the first call and shared from then on, so the returned reference stays valid while
  // the program runs.
  static const ListeFormTabel t = LavEjendom();
  return t;
}

const ListeFormTabel& EjdAnskTabel() {
  static const ListeFormTabel t = LavEjdAnsk();
  return t;
}

// For a single person the figure follows the heading directly; for a couple the loop adds ",
// person 1: " with its figure and then ", person 2: " with the other. The persons come from the
// customer's interval, so a run from 2 to 2 reads only the second block.
std::string EjendomsvaerdiskatTekst(const TAcctContext& k, const std::optional<tax_exchange::SkatTilPRRec>& r) {
  if (!r) return "Ejendomsværdiskat kan ikke beregnes";
  int foerste = 1, sidste = 1;
  HentPersonInterval(k, 0, foerste, sidste);
  std::string t = "Beregnet ejendomsværdiskat";
  for (int p = foerste; p <= sidste; ++p) {
    if (foerste != sidste) t += ", person " + std::to_string(p) + ": ";
    const std::size_t blok = p == 2 ? tax_exchange::kSkatTilPRPerson2 : tax_exchange::kSkatTilPRPerson1;
    t += base::FormatReal(15, 0, true, LaesBeloeb(*r, blok + kEjendomsvaerdiskat));
  }
  return t;
}

bool EjendomSkatLinje::Beregn() {
  if (venter_) return false;
  venter_ = true;
  // This local share of the flag outlives the object, so it can still be read if the window is
  // destroyed during the request.
  const std::shared_ptr<bool> levende = levende_;
  std::optional<tax_exchange::SkatTilPRRec> r;
  try {
    r = skat_.BeregnSkat();
  } catch (const std::exception&) {
    // A damaged results record or a failed transfer: no result, never the old figure.
    r.reset();
  }
  // Nothing of the object may be touched before this test, not even venter_, since the members are
  // gone if the window was closed meanwhile.
  if (!*levende) return false;
  venter_ = false;
  tekst_ = EjendomsvaerdiskatTekst(hoved_.Kontekst(), r);
  // The text is stored and the waiting mark cleared first, so the receiver can read Tekst() or
  // start a new request.
  if (Vist) Vist(tekst_);
  return true;
}

void EfterUdlejning(TAcctContext& k, int indeks) {
  TEjendomObj* e = Ejendom(k, indeks);
  if (e == nullptr) return;
  if (!e->UdlejObj) e->UdlejObj = std::make_unique<TUdlejObj>();
  // Without letting data the deduction choice is set again each time, so a method picked in an
  // otherwise empty record does not last.
  if (e->UdlejObj->IsEmpty()) {
    e->UdlejBool = 0;
    e->UdlejObj->SetBundFraBool(1, 1);
  } else {
    e->UdlejBool = 1;
  }
}

void RedigerTilAfgang(TAcctContext& k, int indeks, const std::function<void()>& koer) {
  TEjendomObj* e = Ejendom(k, indeks);
  if (e == nullptr) return;
  if (!e->AnskSalgObj) e->AnskSalgObj = std::make_unique<TAnskSalgObj>();
  // Both years' amounts are remembered before the breakdown runs, since it may overwrite them. If
  // 5,000 was typed for this year and no filled line remains afterwards, 5,000 is put back.
  const double nu = e->AnskSalgObj->GetTilAfgang(1), sidste = e->AnskSalgObj->GetTilAfgang(2);
  // Set before the window runs, so that the property already counts as broken down while its lines
  // are edited; the final value is decided afterwards.
  e->AnskSalgObj->TilAfgSpecBool = 1;
  if (koer) koer();
  // The window may have changed the list: the property is looked up again.
  e = Ejendom(k, indeks);
  if (e == nullptr) return;
  TAnskSalgObj& a = *e->AnskSalgObj;
  const bool linjer = HarUdfyldteLinjer(a.TilAfgListe.get());
  a.TilAfgSpecBool = linjer ? 1 : 0;
  if (!linjer) {
    a.SetTilAfgang(1, nu);
    a.SetTilAfgang(2, sidste);
  }
}

// Missing records are created as well, so every property has one marked as in use. OpdaterSpecBool
// is the counterpart that clears the mark on empty records.
void AnskSalgIBrug(TAcctContext& k) {
  const int n = AntalPoster(k.Kunde.EjendomsListe.get());
  for (int q = 1; q <= n; ++q)
    if (TEjendomObj* e = Ejendom(k, q)) {
      if (!e->AnskSalgObj) e->AnskSalgObj = std::make_unique<TAnskSalgObj>();
      e->AnskSalgObj->SpecBool = 1;
    }
}

// The empty records stay in place and only lose their mark; properties without a record are passed
// over.
void OpdaterSpecBool(TAcctContext& k) {
  const int n = AntalPoster(k.Kunde.EjendomsListe.get());
  for (int q = 1; q <= n; ++q)
    if (TEjendomObj* e = Ejendom(k, q); e != nullptr && e->AnskSalgObj)
      e->AnskSalgObj->SpecBool = e->AnskSalgObj->IsEmpty() ? 0 : 1;
}

}  // namespace quarel::accounting::forms
