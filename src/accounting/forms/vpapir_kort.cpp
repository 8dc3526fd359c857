#include "accounting/forms/vpapir_kort.h"

#include "accounting/calc/bonds.h"
#include "accounting/forms/indkomst_former.h"
#include "accounting/securities.h"

namespace quarel::accounting::forms {

namespace {

ListeKolonne FriTekst(std::string TVPapirObj::*felt, int laengde, int bredde) {
  ListeKolonne k = TekstKolonne(felt, bredde);
  k.maxLength = laengde;
  k.skjul = Skjul::Id;
  return k;
}

// An amount row of the paper's two years, by its kind of cell.
enum class Celle { Positiv, Decimaler, Alle };
template <class Item, class Felter = Amounts<2> Item::*>
KortRaekke Raekke(Felter felt, Celle celle) {
  KortRaekke r;
  r.tal = [felt](const TBasisObj& i, int aar) { return (dynamic_cast<const Item&>(i).*felt)[aar]; };
  r.saetTal = [felt](TBasisObj& i, int aar, double v) { (dynamic_cast<Item&>(i).*felt)[aar] = v; };
  r.min = celle == Celle::Alle ? -99'999'999 : 0;
  r.max = 999'999'999;
  if (celle == Celle::Decimaler) r.decimaler = 2;
  return r;
}

KortPris Pris(int kolonne, int indeks) {
  return {kolonne, [indeks](const TBasisObj& i) { return dynamic_cast<const TVPapirObj&>(i).Kurs[indeks]; },
          [indeks](TBasisObj& i, double v) { dynamic_cast<TVPapirObj&>(i).Kurs[indeks] = v; }};
}

// What the two cards share: the list with its placeholder, the header, the codes and their checks, the sums.
struct Papir {
  PRSkaermType type;
  VPapirArt art;
  std::unique_ptr<base::TObjList> TRKundeObj::*liste;
  std::vector<std::string> typer;
  std::string sletNavn;
};

template <class Item>
KortFormTabel LavPapir(const Papir& p) {
  KortFormTabel t;
  t.type = p.type;
  t.pladsholder = true;
  t.handel = p.art;
  t.liste = [felt = p.liste](TAcctContext& k) -> base::TObjList& {
    std::unique_ptr<base::TObjList>& l = k.Kunde.*felt;
    if (!l) l = std::make_unique<base::TObjList>();
    return *l;
  };
  t.nyPost = [] { return std::make_unique<Item>(); };
  ListeKolonne tekst = TekstKolonne(&TVPapirObj::Tekst, 295);
  ListeKolonne andel = AndelKolonne(&TVPapirObj::Andel1);
  t.header = {tekst,
              andel,
              KodeKolonne(TalKolonne(&TVPapirObj::FType, 1, 43), "Vælg type", 8300, p.typer, Vaelger::Type),
              KodeKolonne(TalKolonne(&TVPapirObj::Princip, 1, 43), "Vælg inputprincip", 8500,
                          {"Kursværdi beregnes", "Kursværdi indtastes"}),
              TalKolonne(&TVPapirObj::RegNr, 8, 68, Skjul::Id),
              FriTekst(&TVPapirObj::KontoNr, 15, 117),
              FriTekst(&TVPapirObj::FondsKode, 12, 98),
              BilagKolonne(),
              NoteKolonne()};
  t.fuldAndel = [](TBasisObj& i) { dynamic_cast<TVPapirObj&>(i).Andel1 = 100; };
  const int typer = static_cast<int>(p.typer.size());
  t.ugyldigtValg = [typer](const TBasisObj& i, int c) {
    const auto& v = dynamic_cast<const TVPapirObj&>(i);
    if (c == 2) return v.FType < 1 || v.FType > typer;
    if (c == 3) return v.Princip < 1 || v.Princip > 2;
    return false;
  };
  t.kontrol = [typer, liste = t.liste](TAcctContext& k, int e) -> std::optional<LinjeFejl> {
    const auto& v = liste(k).template ItemAs<TVPapirObj>(e);
    if (v.FType < 1 || v.FType > typer) return LinjeFejl{"Ugyldig type", 2};
    if (v.Princip < 1 || v.Princip > 2) return LinjeFejl{"Ugyldigt princip", 3};
    return std::nullopt;
  };
  t.sletNavn = p.sletNavn;
  t.sumBredder = std::vector<int>(6, 86);
  t.summer = [art = p.art, felt = p.liste](TAcctContext& k, int visning) {
    const bool obligation = art == VPapirArt::Obligation;
    if (obligation) BeregnSumObligation(k, false);
    else BeregnSumPantebrev(k, false);
    const TSumObligationObj& s = obligation ? k.Sum.SumObligation : k.Sum.SumPantebrev;
    const base::TObjList* l = (k.Kunde.*felt).get();
    std::vector<SumRaekke> raekker;
    for (int q = 0; q <= AntalPoster(l); ++q) {
      SumRaekke r{{false, q == 0 ? std::string("I alt") : l->ItemAs<TVPapirObj>(q).Tekst}};
      for (double v : {s.GetBeloeb1(visning, q), s.GetBeloeb3(visning, q), s.GetBeloeb2(visning, q),
                       s.GetBeloeb4(visning, q), s.GetBeloeb5(visning, q)})
        r.push_back({true, {}, v});
      raekker.push_back(std::move(r));
    }
    return raekker;
  };
  return t;
}

KortFormTabel LavObligation() {
  using I = TObligationObj;
  KortFormTabel t = LavPapir<I>({skaerm::Obligation,
                                 VPapirArt::Obligation,
                                 &TRKundeObj::ObligationsListe,
                                 {"Obligationer, skattefrie", "Obligationer, skattepligtige, noterede",
                                  "Obligationer, skattepligtige, unoterede"},
                                 "obligationen"});
  t.inputKolonner = 6;
  t.kolonneDetteAar = 4;
  t.kolonneSidsteAar = 5;
  t.inputBredder = {86, 86, 86, 98, 98};
  t.prisRaekke = 2;
  t.priser = {Pris(1, 1), Pris(2, 2), Pris(3, 3)};
  t.raekker = {Raekke<TVPapirObj>(&TVPapirObj::Nominel, Celle::Decimaler),
               Raekke<TVPapirObj>(&TVPapirObj::KursValue, Celle::Positiv),
               Raekke<TVPapirObj>(&TVPapirObj::AnskafSum, Celle::Positiv),
               Raekke<I>(&I::RenteInd, Celle::Positiv),
               Raekke<I>(&I::HandelsRente, Celle::Alle),
               Raekke<I>(&I::SKKursAvance, Celle::Alle),
               Raekke<TVPapirObj>(&TVPapirObj::Realiseret, Celle::Alle),
               Raekke<TVPapirObj>(&TVPapirObj::TilNominel, Celle::Decimaler),
               Raekke<TVPapirObj>(&TVPapirObj::TilKursValue, Celle::Positiv),
               Raekke<TVPapirObj>(&TVPapirObj::AfgNominel, Celle::Decimaler),
               Raekke<TVPapirObj>(&TVPapirObj::AfgKursValue, Celle::Positiv),
               Raekke<TVPapirObj>(&TVPapirObj::KursRegAfgang, Celle::Alle),
               Raekke<TVPapirObj>(&TVPapirObj::KursRegBehold, Celle::Alle)};
  t.inputLaas = [](TAcctContext& k, int e, int r, int aar) {
    if (ErObligationSkattefri(k, e) && r == 6) return true;
    const bool linjer = ErObligationTilAfgSpec(k, e);
    if (aar == 1) {
      if (r == 1 || r == 3 || r == 7 || r == 12 || r == 13) return true;
      if (linjer && r >= 8 && r <= 11) return true;
      if (r == 2) return !ErObligationKursvaerdiIndtastet(k, e);
      return false;
    }
    if (linjer && (r == 1 || r == 3)) return true;
    return r == 2 && ErObligationUdenPrimo(k, e);
  };
  // "Samlet kurs" is computed; the other two are given while the value is computed.
  t.prisLaas = [](TAcctContext& k, int e, int kolonne) {
    return kolonne == 3 || ErObligationKursvaerdiIndtastet(k, e);
  };
  t.postLaast = [](TAcctContext& k, int e) {
    const TVPapirObj* p = VPapirPost(k, VPapirArt::Obligation, e);
    return p != nullptr && ErVPapirUroert(k, *p);
  };
  t.beregn = [](TAcctContext& k) { BeregnObligationer(k); };
  return t;
}

KortFormTabel LavPantebrev() {
  using I = TPanteBrevObj;
  KortFormTabel t = LavPapir<I>({skaerm::Pantebrev,
                                 VPapirArt::Pantebrev,
                                 &TRKundeObj::PantebrevListe,
                                 {"Pantebreve i depot", "Pantebreve ej i depot", "Finansielle kontrakter"},
                                 "papiret"});
  t.inputKolonner = 4;
  t.kolonneDetteAar = 2;
  t.kolonneSidsteAar = 3;
  t.inputBredder = {86, 98, 98};
  t.prisRaekke = 2;
  t.priser = {Pris(1, 1)};
  t.raekker = {Raekke<TVPapirObj>(&TVPapirObj::Nominel, Celle::Decimaler),
               Raekke<TVPapirObj>(&TVPapirObj::KursValue, Celle::Positiv),
               Raekke<TVPapirObj>(&TVPapirObj::AnskafSum, Celle::Positiv),
               Raekke<I>(&I::RenteInd, Celle::Positiv),
               Raekke<I>(&I::SKKursAvance, Celle::Alle),
               Raekke<TVPapirObj>(&TVPapirObj::Realiseret, Celle::Alle),
               Raekke<TVPapirObj>(&TVPapirObj::TilNominel, Celle::Decimaler),
               Raekke<TVPapirObj>(&TVPapirObj::TilKursValue, Celle::Positiv),
               Raekke<TVPapirObj>(&TVPapirObj::AfgNominel, Celle::Decimaler),
               Raekke<TVPapirObj>(&TVPapirObj::AfgKursValue, Celle::Positiv),
               Raekke<TVPapirObj>(&TVPapirObj::KursRegAfgang, Celle::Alle),
               Raekke<TVPapirObj>(&TVPapirObj::KursRegBehold, Celle::Alle)};
  t.inputLaas = [](TAcctContext& k, int e, int r, int aar) {
    if (ErFinansielKontrakt(k, e) && r == 4) return true;
    const bool linjer = ErPantebrevTilAfgSpec(k, e);
    if (aar == 1) {
      if (r == 1 || r == 3 || r == 6 || r == 11 || r == 12) return true;
      if (linjer && r >= 7 && r <= 10) return true;
      if (r == 2) return !ErPantebrevKursvaerdiIndtastet(k, e);
      return false;
    }
    if (linjer && (r == 1 || r == 3)) return true;
    return r == 2 && ErPantebrevUdenPrimo(k, e);
  };
  t.prisLaas = [](TAcctContext& k, int e, int) { return ErPantebrevKursvaerdiIndtastet(k, e); };
  t.beregn = [](TAcctContext& k) {
    // A financial contract has no interest: an amount typed before its kind was chosen must not count.
    for (int q = 1; q <= AntalPoster(k.Kunde.PantebrevListe.get()); ++q)
      if (ErFinansielKontrakt(k, q)) {
        auto& p = k.Kunde.PantebrevListe->ItemAs<I>(q);
        p.SetRenteInd(1, 0);
        p.SetRenteInd(2, 0);
      }
    BeregnPantebreve(k);
  };
  return t;
}

}  // namespace

const KortFormTabel& ObligationTabel() {
  static const KortFormTabel t = LavObligation();
  return t;
}

const KortFormTabel& PantebrevTabel() {
  static const KortFormTabel t = LavPantebrev();
  return t;
}

}  // namespace quarel::accounting::forms
