/*
 * Builds the tables that let the general list window edit the breakdown lines of one property,
 * partnership share or asset, and tells whether such a list holds a filled line. What the windows
 * differ in (list, item text, carry-over, summation, recalculation) stands as one Medlem row each,
 * and LavOpdeling turns a row into a complete table whose hooks call those functions. The number
 * the model passes as its person arrives here as the item's index in its customer list. All the
 * tables are built together at the first request and then only handed out by reference.
 */
#include "accounting/forms/opdelings_linjer.h"

#include <map>

#include "accounting/asset_items.h"
#include "accounting/calc/assets.h"
#include "accounting/calc/partnerships.h"
#include "accounting/calc/property.h"
#include "accounting/forms/indkomst_former.h"
#include "accounting/property_items.h"

namespace quarel::accounting::forms {

namespace {

// A missing list is made on first access and stays in its item, so the window gets a reference
// even for an item that never had a breakdown. Asking for the list is therefore enough to turn
// null into an empty list.
base::TObjList& Sikr(std::unique_ptr<base::TObjList>& liste) {
  if (!liste) liste = std::make_unique<base::TObjList>();
  return *liste;
}

// The property owns the object made here and later calls return that same one. The EjdTil list
// lies inside it, so the snapshot taken through kopiAf and the edited lines belong to one object.
TAnskSalgObj& AnskSalg(TAcctContext& k, int indeks) {
  auto& e = k.Kunde.EjendomsListe->ItemAs<TEjendomObj>(indeks);
  if (!e.AnskSalgObj) e.AnskSalgObj = std::make_unique<TAnskSalgObj>();
  return *e.AnskSalgObj;
}
TAnpartObj& Anpart(TAcctContext& k, int indeks) { return k.Kunde.AnpartsListe->ItemAs<TAnpartObj>(indeks); }
TAktivObj& Aktiv(TAcctContext& k, int indeks) { return k.Kunde.AktivListe->ItemAs<TAktivObj>(indeks); }

// What one member differs in.
struct Medlem {
  PRSkaermType type;
  std::function<base::TObjList&(TAcctContext&, int indeks)> liste;
  std::function<std::string(TAcctContext&, int indeks)> tekst;
  void (*overfoer)(TAcctContext&, int);
  void (*sum)(TAcctContext&, int);
  TSumTilAfgObj TSumTabeller::*sumObj;
  void (*opdater)(TAcctContext&);
  std::string sumBoks = " Sum ";
  bool kopiAfPost = false;  // the undo copy is of the property's whole acquisition and sale
};

ListeFormTabel LavOpdeling(const Medlem& m) {
  using I = TTilAfgObj;
  ListeFormTabel t;
  t.type = m.type;
  t.slags = FormSlags::PostModal;
  t.sortering = SortListe::TilAfg;
  t.liste = m.liste;
  t.nyPost = [] { return std::make_unique<I>(); };
  ListeKolonne tekst = TekstKolonne(&I::Tekst, 492);
  ListeKolonne iAar = MedFortegn(BeloebKolonne(&I::Tal, 1));
  ListeKolonne sidsteAar = MedFortegn(BeloebKolonne(&I::Tal, 2, Skjul::SidsteAar));
  iAar.bredde = sidsteAar.bredde = 98;
  // Running costs are typed without a sign; a negative amount comes from the calculator only.
  iAar.minusTastes = sidsteAar.minusTastes = m.type != skaerm::AktvDri;
  t.kolonner = {tekst, iAar, sidsteAar, BilagKolonne(), NoteKolonne()};
  // With this hook the snapshot covers everything the object holds, not just its lines, so a "No"
  // at closing also takes back what else changed in it.
  if (m.kopiAfPost) t.kopiAf = [](TAcctContext& k, int indeks) -> base::TObjBase& { return AnskSalg(k, indeks); };
  t.vedAabning = m.overfoer;
  // The recalculation works on the whole customer, which is why the item's index is dropped.
  t.normaliser = [opdater = m.opdater](TAcctContext& k, int) { opdater(k); };
  t.postTekst = m.tekst;
  // The hooks copy the function pointers and the text function out of m, as the Medlem array is
  // gone once LavTabeller returns. The summation must run before the row is built, since the row
  // reads the totals from k.Sum at the item's index.
  t.summer = [sum = m.sum, sumObj = m.sumObj, tekst = m.tekst](TAcctContext& k, int indeks) {
    sum(k, indeks);
    const TSumTilAfgObj& s = k.Sum.*sumObj;
    return std::vector<SumRaekke>{
        {{false, tekst(k, indeks)}, {true, {}, s.GetBeloeb1(0, indeks)}, {true, {}, s.GetBeloeb2(0, indeks)}}};
  };
  t.sumBredder = {542, 98, 98};
  t.sumSidsteAar = {2};
  t.sumBoks = m.sumBoks;
  return t;
}

std::map<PRSkaermType, ListeFormTabel> LavTabeller() {
  const auto ejdTekst = [](TAcctContext& k, int i) { return k.Kunde.EjendomsListe->ItemAs<TEjendomObj>(i).Tekst; };
  const auto anpTekst = [](TAcctContext& k, int i) { return Anpart(k, i).Tekst; };
  const auto aktTekst = [](TAcctContext& k, int i) { return Aktiv(k, i).Tekst; };
  const Medlem medlemmer[] = {
      {skaerm::EjdTil, [](TAcctContext& k, int i) -> base::TObjList& { return Sikr(AnskSalg(k, i).TilAfgListe); },
       ejdTekst, &OverfoerSidsteAarTilAfgEjendom, &BeregnSumEjendomTilAfg, &TSumTabeller::SumEjendomTilAfg,
       &OpdaterEjendomme, " Sum Ejendom ", true},
      {skaerm::AnpBev, [](TAcctContext& k, int i) -> base::TObjList& { return Sikr(Anpart(k, i).BevList); }, anpTekst,
       &OverfoerSidsteAarBevAnpart, &BeregnSumAnpartBev, &TSumTabeller::SumAnpartBev, &BeregnAnparter},
      {skaerm::AktvTil, [](TAcctContext& k, int i) -> base::TObjList& { return Sikr(Aktiv(k, i).TilAfgListe); },
       aktTekst, &OverfoerSidsteAarTilAfgAktiv, &BeregnSumAktivTilAfg, &TSumTabeller::SumAktivTilAfg, &OpdaterAktiver},
      {skaerm::AktvKap, [](TAcctContext& k, int i) -> base::TObjList& { return Sikr(Aktiv(k, i).KapBevListe); },
       aktTekst, &OverfoerSidsteAarKapBevAktiv, &BeregnSumAktivKapBev, &TSumTabeller::SumAktivKapBev, &OpdaterAktiver},
      {skaerm::AktvDri, [](TAcctContext& k, int i) -> base::TObjList& { return Sikr(Aktiv(k, i).DriftUdgListe); },
       aktTekst, &OverfoerSidsteAarDriftUdgAktiv, &BeregnSumAktivDriftUdg, &TSumTabeller::SumAktivDriftUdg,
       &OpdaterAktiver},
  };
  std::map<PRSkaermType, ListeFormTabel> tabeller;
  for (const Medlem& m : medlemmer) tabeller.emplace(m.type, LavOpdeling(m));
  return tabeller;
}

}  // namespace

// Null gives false, and so does a list with only its placeholder: with Count() 1 the loop from 1
// never runs. An entry that is no TBasisObj is passed over.
bool HarUdfyldteLinjer(const base::TObjList* liste) {
  for (int i = 1; liste != nullptr && i < liste->Count(); ++i)
    if (const auto* l = dynamic_cast<const TBasisObj*>(liste->GetItem(i)); l != nullptr && !l->IsEmpty()) return true;
  return false;
}

// A screen type without a table makes at() throw std::out_of_range. The static map is never
// changed after it is built, so the reference stays valid for a model that keeps it.
const ListeFormTabel& OpdelingsTabel(PRSkaermType type) {
  static const std::map<PRSkaermType, ListeFormTabel> tabeller = LavTabeller();
  return tabeller.at(type);
}

}  // namespace quarel::accounting::forms
