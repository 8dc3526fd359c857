/*
 * Builds the tables that drive the cards of bonds and of mortgage deeds. Each maker fills a
 * VPapirKort with what its kind has apart, lets LavVPapirKort turn it into a table with list,
 * header, checks and sums, and then adds the amount rows, prices, locks and recalculation. The
 * tables hold functions and no customer data: the context and the item's index, counted from 1,
 * come in with each call, so one static table per kind is enough. The locks name rows by their
 * place in t.raekker, counted from 1, so rows and lock numbers must change together.
 */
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
// The field's type is deduced, not fixed, because &I::X has the type of the class that declares X,
// which may be a base of I. The casts are to references, so an item of another class throws
// std::bad_cast instead of being misread.
template <class Item, class Felter = Amounts<2> Item::*>
KortRaekke Raekke(Felter felt, Celle celle) {
  KortRaekke r;
  r.tal = [felt](const TBasisObj& i, int aar) { return (dynamic_cast<const Item&>(i).*felt)[aar]; };
  r.saetTal = [felt](TBasisObj& i, int aar, double v) { (dynamic_cast<Item&>(i).*felt)[aar] = v; };
  // Only Alle admits negative amounts, as gains and trade interest need; the other two kinds start
  // at 0.
  r.min = celle == Celle::Alle ? -99'999'999 : 0;
  r.max = 999'999'999;
  if (celle == Celle::Decimaler) r.decimaler = 2;
  return r;
}

// Kurs is indexed by price, not by year as the amount rows are.
KortPris Pris(int kolonne, int indeks) {
  return {kolonne, [indeks](const TBasisObj& i) { return dynamic_cast<const TVPapirObj&>(i).Kurs[indeks]; },
          [indeks](TBasisObj& i, double v) { dynamic_cast<TVPapirObj&>(i).Kurs[indeks] = v; }};
}

// The bonds' and the deeds' codes: type 1 to 3 and input principle.
std::vector<ListeKolonne> PapirKoder(const std::vector<std::string>& typer) {
  // The order matters: as the first two codes these become header columns 2 and 3, the numbers
  // that PapirKode and kPapirKodeFejl use.
  return {KodeKolonne(TalKolonne(&TVPapirObj::FType, 1, 43), "Vælg type", 8300, typer, Vaelger::Type),
          KodeKolonne(TalKolonne(&TVPapirObj::Princip, 1, 43), "Vælg inputprincip", 8500,
                      {"Kursværdi beregnes", "Kursværdi indtastes"})};
}

// Every column but 2 reads as the principle, so c must be 2 or 3; the column check in
// LavVPapirKort sees to that before it asks.
int PapirKode(const TVPapirObj& p, int c) { return c == 2 ? p.FType : p.Princip; }

const std::vector<std::pair<int, const char*>> kPapirKodeFejl = {{2, "Ugyldig type"}, {3, "Ugyldigt princip"}};

// The values stand in column order, where sum 3 comes before sum 2. With the row's text in front
// they fill the six columns that LavVPapirKort gives widths.
std::vector<double> PapirSum(const TSumObligationObj& s, int visning, int q) {
  return {s.GetBeloeb1(visning, q), s.GetBeloeb3(visning, q), s.GetBeloeb2(visning, q), s.GetBeloeb4(visning, q),
          s.GetBeloeb5(visning, q)};
}

KortFormTabel LavObligation() {
  using I = TObligationObj;
  VPapirKort v;
  v.type = skaerm::Obligation;
  v.art = VPapirArt::Obligation;
  v.liste = &TRKundeObj::ObligationsListe;
  v.nyPost = [] { return std::make_unique<I>(); };
  v.koder = PapirKoder({"Obligationer, skattefrie", "Obligationer, skattepligtige, noterede",
                        "Obligationer, skattepligtige, unoterede"});
  v.kode = &PapirKode;
  v.kodeFejl = kPapirKodeFejl;
  v.beregnSum = &BeregnSumObligation;
  v.sum = [](TAcctContext& k, int p, int q) { return PapirSum(k.Sum.SumObligation, p, q); };
  v.sletNavn = "obligationen";
  // The table's functions keep their own copy of v, so a change to v below this line would not
  // reach the table.
  KortFormTabel t = LavVPapirKort(v);
  // The prices take columns 1 to 3 and the two years columns 4 and 5. The widths start at column
  // 1, so there are five of them for six columns.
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
  // True locks the cell; aar 1 is this year, 2 last year. This year's holding, acquisition sum,
  // realised gain and price regulations (1, 3, 7, 12, 13) are always locked, and the purchases and
  // sales (8 to 11) once trades specify them. Row 9 of a bond with trades is thus locked for aar 1
  // but open for aar 2. Last year's holding and acquisition sum lock with trades too, since the
  // primo line then carries them. The tax-free test stands before the split by year because it
  // holds for both.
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
    // The counterpart of row 2 in inputLaas: for this year either the value or the first two
    // prices are open, never both.
    return kolonne == 3 || ErObligationKursvaerdiIndtastet(k, e);
  };
  t.beregn = [](TAcctContext& k) { BeregnObligationer(k); };
  return t;
}

KortFormTabel LavPantebrev() {
  using I = TPanteBrevObj;
  VPapirKort v;
  v.type = skaerm::Pantebrev;
  v.art = VPapirArt::Pantebrev;
  v.liste = &TRKundeObj::PantebrevListe;
  v.nyPost = [] { return std::make_unique<I>(); };
  v.koder = PapirKoder({"Pantebreve i depot", "Pantebreve ej i depot", "Finansielle kontrakter"});
  v.kode = &PapirKode;
  v.kodeFejl = kPapirKodeFejl;
  v.beregnSum = &BeregnSumPantebrev;
  v.sum = [](TAcctContext& k, int p, int q) { return PapirSum(k.Sum.SumPantebrev, p, q); };
  v.sletNavn = "papiret";
  v.vpLaas = false;
  KortFormTabel t = LavVPapirKort(v);
  t.inputKolonner = 4;
  t.kolonneDetteAar = 2;
  t.kolonneSidsteAar = 3;
  t.inputBredder = {86, 98, 98};
  t.prisRaekke = 2;
  t.priser = {Pris(1, 1)};
  // There is no HandelsRente row here, so from the fifth row on the numbers are one lower than on
  // the bonds' card: Realiseret is 6 instead of 7, and the trades are 7 to 10 instead of 8 to 11.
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
  // Follows the bonds' lock with this card's row numbers. Row 4, the interest, is locked in both
  // years for a financial contract, whose interest t.beregn sets to 0.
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
    // Must come after the loop, so that the results are computed from the cleared interest.
    BeregnPantebreve(k);
  };
  return t;
}

}  // namespace

KortFormTabel LavVPapirKort(const VPapirKort& v) {
  KortFormTabel t;
  t.type = v.type;
  t.pladsholder = true;
  t.handel = v.art;
  // Holds the pointer to the member, not the list itself, since the static table serves whichever
  // customer the context has. A missing list is created here, so callers always get a valid
  // reference.
  t.liste = [felt = v.liste](TAcctContext& k) -> base::TObjList& {
    std::unique_ptr<base::TObjList>& l = k.Kunde.*felt;
    if (!l) l = std::make_unique<base::TObjList>();
    return *l;
  };
  t.nyPost = v.nyPost;
  // The codes must follow right after these two columns, because the code check below counts them
  // from column 2. With two codes, RegNr lands in column 4 and the note in column 8.
  t.header = {TekstKolonne(&TVPapirObj::Tekst, 295), AndelKolonne(&TVPapirObj::Andel1)};
  for (const ListeKolonne& k : v.koder) t.header.push_back(k);
  t.header.push_back(TalKolonne(&TVPapirObj::RegNr, 8, 68, Skjul::Id));
  t.header.push_back(FriTekst(&TVPapirObj::KontoNr, 15, 117));
  t.header.push_back(FriTekst(&TVPapirObj::FondsKode, 12, 98));
  t.header.push_back(BilagKolonne());
  t.header.push_back(NoteKolonne());
  t.fuldAndel = [](TBasisObj& i) { dynamic_cast<TVPapirObj&>(i).Andel1 = 100; };
  // A code outside its chooser's codes.
  const auto ugyldig = [v](const TVPapirObj& p, int c) {
    // A column that holds no code is never invalid, so the check can be asked about any header
    // column.
    if (c < 2 || c >= 2 + static_cast<int>(v.koder.size())) return false;
    const int kode = v.kode(p, c);
    // Valid codes run from 1 to the number the chooser offers: with three types, 0 and 4 are both
    // refused.
    return kode < 1 || kode > static_cast<int>(v.koder[static_cast<std::size_t>(c - 2)].koder.size());
  };
  t.ugyldigtValg = [ugyldig](const TBasisObj& i, int c) { return ugyldig(dynamic_cast<const TVPapirObj&>(i), c); };
  // Copies t.liste, which must therefore be set before this line; an empty function would throw
  // when called. Only the first fault in the order of kodeFejl is reported.
  t.kontrol = [v, ugyldig, liste = t.liste](TAcctContext& k, int e) -> std::optional<LinjeFejl> {
    const auto& p = liste(k).ItemAs<TVPapirObj>(e);
    for (const auto& [kolonne, tekst] : v.kodeFejl)
      if (ugyldig(p, kolonne)) return LinjeFejl{tekst, kolonne};
    return std::nullopt;
  };
  if (v.vpLaas)
    t.postLaast = [art = v.art](TAcctContext& k, int e) {
      // An index without a paper gives a null pointer and counts as not locked.
      const TVPapirObj* p = VPapirPost(k, art, e);
      return p != nullptr && ErVPapirUroert(k, *p);
    };
  t.sletNavn = v.sletNavn;
  t.sumBredder = std::vector<int>(6, 86);
  t.summer = [v](TAcctContext& k, int visning) {
    // Refreshes the sums in the context that v.sum reads below; without it the rows would show the
    // figures of an earlier calculation.
    v.beregnSum(k, false);
    const base::TObjList* l = (k.Kunde.*v.liste).get();
    std::vector<SumRaekke> raekker;
    // "I alt", then every holding in list order (element 0 is no holding).
    for (int q = 0; q <= AntalPoster(l); ++q) {
      // Row 0 takes a fixed label and does not touch the list, so a customer without holdings
      // still gets the total row.
      SumRaekke r{{false, q == 0 ? std::string("I alt") : l->ItemAs<TVPapirObj>(q).Tekst}};
      for (double b : v.sum(k, visning, q)) r.push_back({true, {}, b});
      raekker.push_back(std::move(r));
    }
    return raekker;
  };
  return t;
}

const KortFormTabel& ObligationTabel() {
  // Built at the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const KortFormTabel t = LavObligation();
  return t;
}

const KortFormTabel& PantebrevTabel() {
  static const KortFormTabel t = LavPantebrev();
  return t;
}

}  // namespace quarel::accounting::forms
