/*
 * Calculates one person's estate statement and lays it out as two grids: the amounts on page 0,
 * the dates and day counts on page 1. Opret or OpdaterData loads the person's records, sets the
 * keys and checks the input; Beregn then copies the calculated records into vist_, and Byg builds
 * both pages from that copy. The Tilfoej methods append a row record and a grid row together, so
 * the two share one index. Rows with text number 0 take their label from the pending text in
 * kontekst_, which must be set just before the row is added.
 */
#include "tax_forms/estate/skiftet_bo_resultat.h"

#include "customer_data/perioder.h"
#include "tax_calc/tables/year_tables.h"
#include "tax_forms/estate/skiftet_bo_regler.h"
#include "tax_forms/input/konto_tekst.h"

namespace quarel::tax_forms {
namespace {

// The statement concerns one person, so the two person columns serve as a left and a right amount
// column.
constexpr ResultatKolonner kKolonner{0, 1, 2};

}  // namespace

// Each pair gives a column's kind and whether it shows its value, left column first. Beloeb and
// Sum show the left column, Beloeb2 the right and Sum2 both; Overskrift and Tekst show neither.
ResultatArter ArterFor(SkiftetBoStil stil) {
  using A = ResultatArt;
  switch (stil) {
    case SkiftetBoStil::Beloeb: return {A::Lukket, true, A::Lukket, false};
    case SkiftetBoStil::Sum: return {A::Overfoert, true, A::Overfoert, false};
    case SkiftetBoStil::Beloeb2: return {A::Lukket, false, A::Lukket, true};
    case SkiftetBoStil::Sum2: return {A::Overfoert, true, A::Overfoert, true};
    case SkiftetBoStil::Overskrift: return {A::Overskrift, false, A::Overskrift, false};
    case SkiftetBoStil::Tekst: break;
  }
  return {A::Lukket, false, A::Lukket, false};
}

SkiftetBoResultatVindue::SkiftetBoResultatVindue(SkiftetBo& bo, ResultatTabelKontekst& kontekst, int person)
    : bo_(bo), kontekst_(kontekst), person_(person) {
  for (ui::GridModel& g : grids_) g.SetHeading(kKolonner.Tekst, "Tekst");
  Grid(0).SetHeading(kKolonner.Person1, "kroner");
  Grid(0).SetHeading(kKolonner.Person2, "kroner");
  // The dates and day counts stand in the right column; the left one holds nothing on that page.
  Grid(1).SetHeading(kKolonner.Person2, "Dato/dage");
}

void SkiftetBoResultatVindue::Opret() {
  bo_.HentSkiftetBoPerson(person_);
  bo_.SaetSkiftetBoNoegler(person_);
  // The window shows the statement whether or not the input passes; the check only says what is wrong.
  bo_.KontrollerSkiftetBo(person_);
  Beregn();
  Byg();
}

// Unlike Opret, a failed check skips the calculation. vist_ then still holds the last calculated
// statement, and Byg shows that again.
void SkiftetBoResultatVindue::OpdaterData() {
  bo_.HentSkiftetBoPerson(person_);
  bo_.SaetSkiftetBoNoegler(person_);
  if (bo_.KontrollerSkiftetBo(person_)) Beregn();
  Byg();
}

// vist_ changes here and not when bo_ loads new input, so the rows keep to one finished
// calculation.
void SkiftetBoResultatVindue::Beregn() {
  bo_.BeregnSkiftetBoOpgoerelse(person_, tax_calc::IndkomstAar);
  vist_ = bo_.Poster;
}

// Search by the number used in Byg, not the one displayed: 25540 finds its row even when a
// tax-exempt estate shows text 25541. Rows with a pending text all carry 0, so 0 gives the first
// of them. The pointer holds until Byg clears the rows.
const ResultatRaekke* SkiftetBoResultatVindue::FindRaekke(int side, std::int32_t tekstNr) const {
  for (const ResultatRaekke& r : Raekker(side))
    if (r.Data.TekstNr == tekstNr) return &r;
  return nullptr;
}

// A negative row becomes a huge index in the cast, so at() throws for it just as for one past the
// end.
ResultatVaerdi SkiftetBoResultatVindue::Celle(int side, int raekke, int kolonne) const {
  return ResultatCelleData(kolonne, kKolonner, Raekker(side).at(static_cast<std::size_t>(raekke)));
}

// The same value goes to both columns, and the style decides where it is shown.
void SkiftetBoResultatVindue::Tilfoej(int side, std::int32_t tekstNr, const double* v, SkiftetBoStil stil,
                                      bool skjulNul, bool negeret) {
  auto& raekker = raekker_.at(static_cast<std::size_t>(side));
  ui::GridModel& g = Grid(side);
  // Taken before the row is appended, so it is the new row's index in the record list and in the
  // grid alike.
  const int nr = static_cast<int>(raekker.size());
  g.SetRowCount(nr + 1);
  ResultatRaekke& r = raekker.emplace_back();
  const std::uint8_t art = vist_.Noegler.SkiftetBoArt;
  TilfoejResultatRaekke(kontekst_, tekstNr == 0 ? 0 : TekstnrForBoArt(tekstNr, art), v, v, 0, kKolonner, g, nr, r,
                        skjulNul, ArterFor(stil));
  // The rows are found by the number of the list, whatever text the estate kind shows.
  r.Data.TekstNr = tekstNr;
  // Must be set before VisResultatRaekke, which puts the row into the grid.
  r.Data.VendFortegn = {negeret, negeret};
  VisResultatRaekke(g, nr, kKolonner, r);
}

void SkiftetBoResultatVindue::TilfoejTekst(int side, std::string tekst, SkiftetBoStil stil) {
  kontekst_.SaetVentendeTekst(std::move(tekst));
  Tilfoej(side, 0, nullptr, stil);
}

// Day numbers are integers, so they take the integer row function instead of Tilfoej; the style
// puts them in the right column under "Dato/dage".
void SkiftetBoResultatVindue::TilfoejDato(int side, std::int32_t tekstNr, const base::DayNo* dato) {
  auto& raekker = raekker_.at(static_cast<std::size_t>(side));
  ui::GridModel& g = Grid(side);
  const int nr = static_cast<int>(raekker.size());
  g.SetRowCount(nr + 1);
  ResultatRaekke& r = raekker.emplace_back();
  TilfoejHeltalsRaekke(kontekst_, TekstnrForBoArt(tekstNr, vist_.Noegler.SkiftetBoArt), dato, dato, 0, kKolonner, g,
                       nr, r, ArterFor(SkiftetBoStil::Beloeb2));
  r.Data.TekstNr = tekstNr;
  VisResultatRaekke(g, nr, kKolonner, r);
}

void SkiftetBoResultatVindue::TilfoejAntal(int side, std::int32_t tekstNr, std::int32_t antal) {
  // Tilfoej takes the address of a double, but the count is an integer. Each count gets its own
  // slot in a member, which outlives this call; at() throws if the slots run out.
  double& v = antal_.at(naesteAntal_++);
  v = antal;
  Tilfoej(side, tekstNr, &v, SkiftetBoStil::Beloeb2);
}

void SkiftetBoResultatVindue::Byg() {
  for (int s = 0; s < kSider; ++s) {
    raekker_.at(static_cast<std::size_t>(s)).clear();
    Grid(s).SetRowCount(0);
  }
  // Without this reset each rebuild would go on after the slots of the last one until at() throws.
  naesteAntal_ = 0;
  const SkiftetBoResultatRec& R = vist_.Resultat;
  const SkiftetBoAktieRec& A = vist_.Aktie;
  const SkiftetBoNoeglerRec& K = vist_.Noegler;
  const bool skattepligtigt = ErSkattepligtigtBo(K.SkiftetBoArt);
  // The text helpers look numbers up unchanged, so the estate kind's wording is chosen here.
  const KontoTekstOpslag tekst = [this](std::int32_t nr) {
    return HentKontoTekst(kontekst_.KontoTekstFil, TekstnrForBoArt(nr, vist_.Noegler.SkiftetBoArt));
  };
  using S = SkiftetBoStil;
  constexpr int s = 0;
  constexpr bool kSkjul = true, kNeg = true;

  Tilfoej(s, 25536, &R.SkattepligtigIndkomst, S::Beloeb);
  Tilfoej(s, 25592, &R.ModregnetNegativ, S::Beloeb);
  Tilfoej(s, 25593, &R.Beregningsgrundlag, S::Sum);
  Tilfoej(s, 25538, &R.NegativVaerdi, S::Beloeb, kSkjul);
  TilfoejTekst(s, "", S::Overskrift);
  Tilfoej(s, 25685, &A.Aktieindkomst, S::Beloeb);
  Tilfoej(s, 25616, &A.Modregnet, S::Beloeb);
  Tilfoej(s, 25618, &A.AktieindkomstNetto, S::Sum);
  TilfoejTekst(s, "", S::Overskrift);
  Tilfoej(s, 25540, &R.Boskat, S::Beloeb);
  Tilfoej(s, 25600, &R.AktieskatLav, S::Beloeb);
  Tilfoej(s, 25601, &R.AktieskatHoej, S::Beloeb);
  // The deduction for the months after the death exists for a taxable estate only; the one for the
  // months before it is shown for both kinds, even when zero.
  if (skattepligtigt) {
    kontekst_.SaetVentendeTekst(MaanedsTekst(25544, R.FradragPrMaanedEfter, R.MaanederEfter, tekst));
    Tilfoej(s, 0, &R.FradragEfter, S::Beloeb, false, kNeg);
  }
  kontekst_.SaetVentendeTekst(MaanedsTekst(25547, R.FradragPrMaanedFoer, R.MaanederFoer, tekst));
  Tilfoej(s, 0, &R.FradragFoer, S::Beloeb, false, kNeg);
  Tilfoej(s, 25604, &R.SkatInklAktieskat, S::Sum);
  Tilfoej(s, 25550, &R.Lempelse, S::Beloeb, kSkjul, kNeg);
  Tilfoej(s, 25551, &R.DISLempelse, S::Beloeb, kSkjul, kNeg);
  Tilfoej(s, 25552, &R.IndregnetRestskat, S::Beloeb);
  Tilfoej(s, 25553, &R.OverskydendeSkat, S::Beloeb, false, kNeg);
  Tilfoej(s, 25554, &R.SkatEfterLempelse, S::Sum);
  Tilfoej(s, 25362, &R.Modregning0576, S::Beloeb);
  // From here the right column carries the main line: the tax, the total paid and then the
  // difference, while the single payments stand to the left.
  Tilfoej(s, 25556, &R.SkatEfter0576, S::Sum2);
  Tilfoej(s, 25351, &R.ASkat, S::Beloeb);
  Tilfoej(s, 25572, &R.BSkat, S::Beloeb, kSkjul);
  Tilfoej(s, 25573, &R.OpsparingCredit, S::Beloeb, kSkjul);
  Tilfoej(s, 25574, &R.Udbytteskat, S::Beloeb, kSkjul);
  Tilfoej(s, 25576, &R.FrivilligIndbetaling, S::Beloeb, kSkjul);
  Tilfoej(s, 25352, &R.Paragraf55, S::Beloeb, kSkjul, kNeg);
  Tilfoej(s, 25578, &R.NegativVaerdiCredit, S::Beloeb, kSkjul);
  Tilfoej(s, 25363, &R.AndreBetalteSkatter, S::Beloeb, kSkjul);
  Tilfoej(s, 25595, &R.AFSL40CSkat, S::Beloeb, kSkjul);
  kontekst_.SaetVentendeTekst(DageBeloebTekst(25569, K.Dage360, vist_.Person.RenteGrundlag, tekst));
  Tilfoej(s, 0, &R.RenteFradrag, S::Beloeb, kSkjul, kNeg);
  Tilfoej(s, 25580, &R.BetaltIAlt, S::Sum2);
  // Exactly one of the two rows appears; when nothing is owed either way it is the overpaid row,
  // showing 0.
  if (R.Restskat > 0)
    Tilfoej(s, 25582, &R.Restskat, S::Beloeb2);
  else
    Tilfoej(s, 25581, &R.Overbetalt, S::Beloeb2);
  // When relief was used, limit and use stand to the left and the rest closes them as a sum;
  // otherwise the rest stands alone to the right.
  const bool brugt = R.AktielempelseBrugt > 0;
  if (brugt) {
    Tilfoej(s, 25589, &R.AktielempelseGraense, S::Beloeb, kSkjul);
    Tilfoej(s, 25587, &R.AktielempelseBrugt, S::Beloeb, kSkjul, kNeg);
  }
  Tilfoej(s, 25583, &R.AktielempelseRest, brugt ? S::Sum2 : S::Beloeb2, kSkjul);
  Tilfoej(s, 25584, &R.CFCSkat, S::Beloeb2, kSkjul);
  Tilfoej(s, 25585, &R.CFCSkatModregnet, S::Beloeb2, kSkjul);
  Tilfoej(s, 25586, &R.CFCSkatRest, S::Beloeb2, kSkjul);
  TilfoejTekst(s, "RESULTAT AF ÅRSOPGØRELSE", S::Overskrift);
  // Unused conclusion slots hold 0 and give no row. The date of death goes along because it
  // selects the threshold in texts 25913 and 25917.
  for (std::uint16_t nr : R.Konklusion)
    if (nr != 0) TilfoejTekst(s, SkiftetBoTekst(nr, K.DoedDato, tekst), S::Tekst);
  Tilfoej(s, 25590, &R.Tilbage, S::Beloeb2, kSkjul);
  Tilfoej(s, 25591, &R.AtBetale, S::Beloeb2, kSkjul);

  constexpr int d = 1;
  if (customer_data::SammenlignDatoMedAar(0, tax_calc::IndkomstAar, K.RegnskPerFra)) TilfoejDato(d, 25052, &K.RegnskPerFra);
  TilfoejDato(d, 25053, &K.DoedDato);
  if (skattepligtigt) TilfoejDato(d, 25054, &K.SkaeringsDato);
  TilfoejAntal(d, 25064, K.DageIAar);
  // For a taxable estate with 45 days before the death and 45 in all, this row would repeat the
  // total, so it is left out; with 45 of 120 it is shown. A tax-exempt estate gets no total row,
  // so it always has this one.
  if (!skattepligtigt || K.DageFoerDoed != K.DageIAlt) TilfoejAntal(d, 25061, K.DageFoerDoed);
  if (skattepligtigt && K.DageEfterDoed != 0) TilfoejAntal(d, 25062, K.DageEfterDoed);
  if (skattepligtigt) TilfoejAntal(d, 25063, K.DageIAlt);
}

}  // namespace quarel::tax_forms
