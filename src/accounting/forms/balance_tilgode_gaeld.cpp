/*
 * Builds the two static tables that describe the customer's receivables window and other debt
 * window to the list form. Faelles fills in what both share from three pointers: the list in the
 * customer data, the routine that calculates the sums and the sum object to read. LavTilgode and
 * LavAndenGaeld then add columns, deletion rules, code checks and buttons. Share handling, locks
 * and line errors refer to columns by position, so moving a column means changing those indices
 * too. TilgodeTabel and AndenGaeldTabel build their table on the first call and return the same
 * object afterwards.
 */
#include "accounting/forms/balance_tilgode_gaeld.h"

#include "accounting/calc/business.h"
#include "accounting/calc/cash.h"
#include "accounting/capital_items.h"
#include "accounting/forms/indkomst_former.h"

namespace quarel::accounting::forms {

namespace {

using I = TDivKapObj;

// Creates the list on first use, so callers get a reference even for a customer without lines; the
// customer data keeps the ownership.
base::TObjList& Sikr(std::unique_ptr<base::TObjList>& liste) {
  if (!liste) liste = std::make_unique<base::TObjList>();
  return *liste;
}

// Codes and texts are matched by position: with the principle texts, 1 is "Medtages ikke" and 2 is
// "Medtages". A caller must therefore pass two texts, in code order.
ListeKolonne KodeKolonne(std::uint8_t I::*felt, int bredde, Vaelger vaelger, std::vector<std::string> tekster,
                         std::string titel, int hjaelp) {
  ListeKolonne k = TalKolonne(felt, 1, bredde);
  k.vaelger = vaelger;
  k.koder = {1, 2};
  k.kodeTekster = std::move(tekster);
  k.vaelgerTitel = std::move(titel);
  k.vaelgerHjaelp = hjaelp;
  return k;
}

// Has to accept the same codes as KodeKolonne offers; a line whose code is still 0 counts as
// invalid.
bool GyldigKode(std::uint8_t kode) { return kode == 1 || kode == 2; }

ListeKolonne Beloeb(Amounts<3> TKontantObj::*felt, int aar) {
  ListeKolonne k = MedFortegn(BeloebKolonne(felt, aar));
  k.bredde = 86;
  return k;
}

// Year 2 is last year, so that column carries the last-year hiding while year 1 stays visible.
// Receivables pass medFortegn to allow interest down to -99,999,999; debt keeps the minimum that
// BeloebKolonne gave.
ListeKolonne Rente(int aar, bool medFortegn) {
  ListeKolonne k = BeloebKolonne(&I::Rente, aar, aar == 2 ? Skjul::SidsteAar : Skjul::Aldrig);
  k.bredde = 86;
  if (medFortegn) k.min = -99'999'999;
  return k;
}

// What both windows share: the list, the line, the share column, the finished mark, the grey total and the sums.
ListeFormTabel Faelles(PRSkaermType type, std::unique_ptr<base::TObjList> TRKundeObj::*liste,
                       void (*beregn)(TAcctContext&, bool), TSumFremmedKapObj TSumTabeller::*sum) {
  ListeFormTabel t;
  t.type = type;
  t.slags = FormSlags::Kunde;
  t.faerdigMaerke = true;
  t.graaTotal = true;
  t.liste = [liste](TAcctContext& k, int) -> base::TObjList& { return Sikr(k.Kunde.*liste); };
  // The module's default share, principle 2 and type 1.
  t.nyPost = [] { return std::make_unique<I>(); };
  t.andelKolonne = 1;
  t.fuldAndel = [](TBasisObj& i) { dynamic_cast<I&>(i).Andel1 = 100; };
  t.summer = [liste, beregn, sum](TAcctContext& k, int visning) {
    // The calculation must run first: the loop below reads its figures from k.Sum, which would
    // otherwise be those of an earlier calculation.
    beregn(k, false);
    const TSumFremmedKapObj& s = k.Sum.*sum;
    const base::TObjList& linjer = *(k.Kunde.*liste);
    std::vector<SumRaekke> raekker;
    for (int r = 0; r < linjer.Count(); ++r)
      raekker.push_back({{false, r == 0 ? "I alt" : linjer.ItemAs<I>(r).Tekst},
                         {true, {}, s.GetBeloeb1(visning, r)},
                         {true, {}, s.GetBeloeb2(visning, r)},
                         {true, {}, s.GetBeloeb3(visning, r)},
                         {true, {}, s.GetBeloeb4(visning, r)}});
    return raekker;
  };
  // One width for the text cell and one for each of the four amounts pushed above.
  t.sumBredder = {86, 86, 86, 86, 86};
  return t;
}

std::vector<UndervindueKnap> Knapper(const std::string& forbrugHint) {
  // The income side's windows open beside this one, whatever its lines hold.
  UndervindueKnap forbrug{Undervindue::Eget, kForbrugKnap, "&Privatforbrug...", forbrugHint, false, false, true};
  UndervindueKnap ubeskattet{Undervindue::Eget,
                             kUbeskattetKnap,
                             "&Ubeskattet indkomst...",
                             "Ubeskattet indkomst (f.eks. arv, arveforskud, gaver)",
                             false,
                             false,
                             true};
  return {ubeskattet, forbrug};
}

ListeFormTabel LavTilgode() {
  ListeFormTabel t = Faelles(skaerm::Tilgode, &TRKundeObj::TilgodeListe, &BeregnSumTilgode, &TSumTabeller::SumTilgode);
  t.sortering = SortListe::Tilgode;
  t.kolonner = {
      TekstKolonne(&I::Tekst, 284),
      AndelKolonne(&I::Andel1),
      KodeKolonne(&I::Princip, 43, Vaelger::Princip, {"Medtages ikke", "Medtages"}, "Vælg vurderingsprincip", 3300),
      Beloeb(&I::Tal, 1),
      Beloeb(&I::Tal, 2),
      Rente(1, true),
      Rente(2, true),
      BilagKolonne(),
      NoteKolonne()};
  // A business current-account line is the business data's: only its text, principle, voucher and note open.
  t.laase = [](TAcctContext& k, int, int r) {
    std::vector<bool> l(9, false);
    // Locks the share (1), both balances (3 and 4) and both interest figures (5 and 6); text 0,
    // principle 2, voucher 7 and note 8 stay open.
    if (ErMellemregningskonto(k, r))
      for (int c : {1, 3, 4, 5, 6}) l[static_cast<std::size_t>(c)] = true;
    return l;
  };
  t.sletSpaerret = [](TAcctContext& k, int, int r) { return ErMellemregningskonto(k, r); };
  t.kanSlettes = [](TAcctContext& k, int, int r) { return KanTilgodeSlettes(k, r); };
  t.ugyldigtValg = [](TAcctContext&, const TBasisObj& i, int) {
    return !GyldigKode(dynamic_cast<const I&>(i).Princip);
  };
  t.knapper = Knapper("Større privatforbrugsposter (f.eks. arveforskud til børn)");
  return t;
}

ListeFormTabel LavAndenGaeld() {
  ListeFormTabel t =
      Faelles(skaerm::AndGael, &TRKundeObj::DivGaeldListe, &BeregnSumAndenGaeld, &TSumTabeller::SumAndenGaeld);
  t.sortering = SortListe::DivGaeld;
  ListeKolonne konto = TekstKolonne(&I::KontoNr, 117);
  konto.maxLength = 15;
  konto.skjul = Skjul::Id;
  t.kolonner = {TekstKolonne(&I::Tekst, 194),
                AndelKolonne(&I::Andel1),
                KodeKolonne(&I::FType, 86, Vaelger::Type, {"Privat gæld", "Offentlig gæld"}, "Vælg type", 0),
                Beloeb(&I::Tal, 1),
                Beloeb(&I::Tal, 2),
                Rente(1, false),
                Rente(2, false),
                TalKolonne(&I::RegNr, 8, 68, Skjul::Id),
                konto,
                BilagKolonne(),
                NoteKolonne()};
  // The interest expenses are typed, never dropped.
  for (int c : {5, 6}) t.kolonner[static_cast<std::size_t>(c)].tagerDrop = false;
  t.kanSlettes = [](TAcctContext& k, int, int r) { return KanAndenGaeldSlettes(k, r); };
  t.ugyldigtValg = [](TAcctContext&, const TBasisObj& i, int) { return !GyldigKode(dynamic_cast<const I&>(i).FType); };
  // The returned 2 is the position of the type column, where the error belongs; nullopt lets the
  // line pass.
  t.kontrol = [](TAcctContext& k, int, int r) -> std::optional<LinjeFejl> {
    if (!GyldigKode(k.Kunde.DivGaeldListe->ItemAs<I>(r).FType)) return LinjeFejl{"Ugyldig type", 2};
    return std::nullopt;
  };
  // This window's hint keeps its own spelling.
  t.knapper = Knapper("Større privatfoebrugsposter (f.eks. arveforskud til børn)");
  return t;
}

}  // namespace

const ListeFormTabel& TilgodeTabel() {
  static const ListeFormTabel t = LavTilgode();
  return t;
}

const ListeFormTabel& AndenGaeldTabel() {
  static const ListeFormTabel t = LavAndenGaeld();
  return t;
}

}  // namespace quarel::accounting::forms
