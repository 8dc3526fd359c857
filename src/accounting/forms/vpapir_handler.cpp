#include "accounting/forms/vpapir_handler.h"

#include <map>

#include "accounting/calc/bonds.h"
#include "accounting/calc/certificates.h"
#include "accounting/calc/shares.h"
#include "accounting/forms/indkomst_former.h"
#include "accounting/securities.h"
#include "platform/codec.h"

namespace quarel::accounting::forms {

namespace {

using L = TVPapirTilAfgObj;

enum Kolonne { kTekst, kDato, kPrincip, kNominel, kKurs, kKursVaerdi, kBilag, kNote, kAntalKolonner };

struct Medlem {
  VPapirArt art;
  PRSkaermType type;
  std::function<std::unique_ptr<TBasisObj>()> nyLinie;
  void (*beregn)(TAcctContext&);
  int nominelBredde = 98;
  int tekstSum = 320;
  std::string sumBoks = " Sum";
};

TVPapirObj& Post(TAcctContext& k, VPapirArt art, int indeks) { return VPapirListe(k, art)->ItemAs<TVPapirObj>(indeks); }

base::TObjList& Handler(TAcctContext& k, VPapirArt art, int indeks) {
  TVPapirObj& p = Post(k, art, indeks);
  if (!p.TilAfgListe) p.TilAfgListe = std::make_unique<base::TObjList>();
  return *p.TilAfgListe;
}

L& Linie(TBasisObj& i) { return dynamic_cast<L&>(i); }
const L& Linie(const TBasisObj& i) { return dynamic_cast<const L&>(i); }

// A line that is not empty; primo: the line carried over from last year counts too.
bool HarUdfyldtLinie(const TVPapirObj& p, bool primo = true) {
  if (!p.TilAfgListe) return false;
  for (int i = 1; i < p.TilAfgListe->Count(); ++i) {
    const auto& l = p.TilAfgListe->ItemAs<TBasisObj>(i);
    if (!l.IsEmpty() && (primo || l.Transfered == 0)) return true;
  }
  return false;
}

ListeKolonne DecimalKolonne(double L::*felt, int decimaler, int bredde, double min, double max) {
  ListeKolonne k;
  k.kind = ui::CellKind::Text;
  k.maxLength = 16;
  k.decimaler = decimaler;
  k.bredde = bredde;
  k.min = min;
  k.max = max;
  k.tal = [felt](const TBasisObj& i) { return Linie(i).*felt; };
  k.saetTal = [felt](TBasisObj& i, double v) { Linie(i).*felt = v; };
  return k;
}

ListeKolonne DatoKolonne() {
  ListeKolonne k;
  k.kind = ui::CellKind::Date;
  k.bredde = 78;
  k.tal = [](const TBasisObj& i) { return static_cast<double>(Linie(i).Dato); };
  k.saetTal = [](TBasisObj& i, double v) { Linie(i).Dato = static_cast<std::int32_t>(v); };
  return k;
}

bool GyldigtPrincip(std::uint8_t p) { return p == 1 || p == 2; }

// The holding figures that the recalculation derives from the lines, the price and value they give too.
void KopierBeholdning(const TVPapirObj& fra, TVPapirObj& til) {
  til.Nominel = fra.Nominel;
  til.Kurs = fra.Kurs;
  til.KursValue = fra.KursValue;
  til.AnskafSum = fra.AnskafSum;
  til.Realiseret = fra.Realiseret;
  til.TilNominel = fra.TilNominel;
  til.TilKursValue = fra.TilKursValue;
  til.AfgNominel = fra.AfgNominel;
  til.AfgKursValue = fra.AfgKursValue;
}

// A holding typed without trades is specified by its trades once one is typed: until then, and when every trade
// is taken out again, it keeps the figures it was typed with. No look at its trades turns them into the 0 of an
// empty line, nor this year's into those of the primo line that the opening made of last year's.
void FoelgHandler(TVPapirObj& p, const TVPapirObj& foer) {
  const bool tastet = !HarUdfyldtLinie(foer);
  p.TilAfgSpecBool = HarUdfyldtLinie(p, !tastet) ? 1 : 0;
  if (p.TilAfgSpecBool == 0 && tastet) KopierBeholdning(foer, p);
}

ListeFormTabel LavHandel(const Medlem& m) {
  ListeFormTabel t;
  const VPapirArt art = m.art;
  t.type = m.type;
  t.slags = FormSlags::PostModal;
  t.liste = [art](TAcctContext& k, int indeks) -> base::TObjList& { return Handler(k, art, indeks); };
  t.nyPost = m.nyLinie;
  ListeKolonne tekst = TekstKolonne(&L::Tekst, 146);
  ListeKolonne kursVaerdi;
  kursVaerdi.kind = ui::CellKind::Amount;
  kursVaerdi.bredde = 86;
  kursVaerdi.tal = [](const TBasisObj& i) { return Linie(i).KursValue; };
  kursVaerdi.saetTal = [](TBasisObj& i, double v) { Linie(i).KursValue = v; };
  kursVaerdi.min = -99'999'999;
  t.kolonner = {tekst,
                DatoKolonne(),
                KodeKolonne(TalKolonne(&L::Princip, 1, 43), "Vælg vurderingsprincip", 8500,
                            {"Kursværdi beregnes", "Kursværdi indtastes"}),
                DecimalKolonne(&L::Nominel, 2, m.nominelBredde, -999'999'999, 999'999'999),
                DecimalKolonne(&L::Kurs, 4, 86, 0, 99'999.9999),
                kursVaerdi,
                BilagKolonne(),
                NoteKolonne()};
  t.medFortegn = [](const TBasisObj&, int kolonne) { return kolonne == kKursVaerdi; };
  t.kopiAf = [art](TAcctContext& k, int indeks) -> base::TObjBase& { return Post(k, art, indeks); };
  // One carried over from last year and not yet specified by its trades starts with its primo line; whether the
  // trades specify the holding, every cycle says (FoelgHandler).
  t.vedAabning = [art](TAcctContext& k, int indeks) {
    if (Post(k, art, indeks).TilAfgSpecBool == 0) IndsaetPrimoLinie(k, art, indeks);
  };
  // Last year's market value is the opening's: the recalculation clears it while the primo holding is 0.
  t.medKopi = [art](TAcctContext& k, int indeks, const base::TObjBase& kopi) {
    TVPapirObj& p = Post(k, art, indeks);
    const auto& foer = dynamic_cast<const TVPapirObj&>(kopi);
    FoelgHandler(p, foer);
    p.KursValue[2] = foer.KursValue[2];
  };
  // The trades typed into a holding typed without them replace its figures: "Ja" after "Annuller" would lose
  // those.
  t.jaTaber = [art](TAcctContext& k, int indeks, const base::TObjBase& kopi) {
    return HarUdfyldtLinie(Post(k, art, indeks), false) && !HarUdfyldtLinie(dynamic_cast<const TVPapirObj&>(kopi));
  };
  t.normaliser = [beregn = m.beregn](TAcctContext& k, int) { beregn(k); };
  t.laase = [art](TAcctContext& k, int indeks, int r) {
    const TVPapirObj& p = Post(k, art, indeks);
    const L& l = Linie(Handler(k, art, indeks).ItemAs<TBasisObj>(r));
    const bool laast = k.Kunde.UnlockExYear == 0 && p.Transfered != 0 && l.Transfered != 0;
    std::vector<bool> v(kAntalKolonner, false);
    for (int c = kTekst; c <= kKursVaerdi; ++c) v[static_cast<std::size_t>(c)] = laast;
    const bool indtastet = ErLinieKursvaerdiIndtastet(k, art, indeks, r);
    v[kKurs] = v[kKurs] || indtastet;
    v[kKursVaerdi] = v[kKursVaerdi] || !indtastet;
    return v;
  };
  t.ugyldigtValg = [](TAcctContext&, const TBasisObj& l, int kolonne) {
    return kolonne == kPrincip && !GyldigtPrincip(Linie(l).Princip);
  };
  t.kontrol = [art](TAcctContext& k, int indeks, int r) -> std::optional<LinjeFejl> {
    const L& l = Linie(Handler(k, art, indeks).ItemAs<TBasisObj>(r));
    if (!GyldigtPrincip(l.Princip)) return LinjeFejl{"Ugyldigt princip", kPrincip};
    if (l.Dato < 0) return LinjeFejl{"Ugyldig dato", kDato};
    return std::nullopt;
  };
  t.sorteringAf = [](TAcctContext& k, int indeks, PRModulTilstand& tilstand) {
    tilstand.SortVPapirIndex = static_cast<std::uint8_t>(indeks);
    return std::unique_ptr<base::TObjListSortBase>(std::make_unique<TVPapirTilAfgSortObj>(k.Kunde, tilstand));
  };
  // The next change's recalculation puts the lines back in date order.
  t.cyklusEfterSortering = false;
  t.vedLukning = [art, beregn = m.beregn](TAcctContext& k, int indeks, const base::TObjBase& kopi) {
    TVPapirObj& p = Post(k, art, indeks);
    const auto& foer = dynamic_cast<const TVPapirObj&>(kopi);
    const bool varSpecificeret = p.TilAfgSpecBool != 0;
    FoelgHandler(p, foer);
    if (varSpecificeret && p.TilAfgSpecBool == 0) beregn(k);
  };
  t.postTekst = [art](TAcctContext& k, int indeks) { return Post(k, art, indeks).Tekst; };
  t.summer = [art](TAcctContext& k, int indeks) {
    BeregnSumTilAfg(k, art, indeks);
    const TSumVPapirTilAfgObj& s = VPapirHandlerSum(k, art);
    return std::vector<SumRaekke>{{{false, platform::utf8Truncate(Post(k, art, indeks).Tekst, 255)},
                                   // The holdings with their decimals.
                                   {true, {}, s.GetBeloeb2(0, indeks), true},
                                   {true, {}, s.GetBeloeb1(0, indeks), true},
                                   {true, {}, s.GetBeloeb4(0, indeks)},
                                   {true, {}, s.GetBeloeb3(0, indeks)},
                                   {true, {}, s.GetBeloeb5(0, indeks)}}};
  };
  t.sumBredder = {m.tekstSum, 98, 98, 86, 86, 86};
  t.sumSidsteAar = {3, 4};
  t.sumBoks = m.sumBoks;
  return t;
}

template <class Linje>
std::function<std::unique_ptr<TBasisObj>()> Ny() {
  return [] { return std::make_unique<Linje>(); };
}

std::map<VPapirArt, ListeFormTabel> LavTabeller() {
  const Medlem medlemmer[] = {
      {VPapirArt::Aktie, skaerm::AktTil, Ny<TVAktieTilAfgObj>(), &BeregnAktier, 105, 320, " Sum "},
      {VPapirArt::Obligation, skaerm::OblTil, Ny<TVObligationTilAfgObj>(), &BeregnObligationer},
      {VPapirArt::Pantebrev, skaerm::PanTil, Ny<TVPantebrevTilAfgObj>(), &BeregnPantebreve, 98, 389},
      {VPapirArt::Investering, skaerm::InvTil, Ny<TVInvesteringTilAfgObj>(), &BeregnInvesteringsbeviser},
  };
  std::map<VPapirArt, ListeFormTabel> tabeller;
  for (const Medlem& m : medlemmer) tabeller.emplace(m.art, LavHandel(m));
  return tabeller;
}

}  // namespace

const ListeFormTabel& VPapirHandelTabel(VPapirArt art) {
  static const std::map<VPapirArt, ListeFormTabel> tabeller = LavTabeller();
  return tabeller.at(art);
}

}  // namespace quarel::accounting::forms
