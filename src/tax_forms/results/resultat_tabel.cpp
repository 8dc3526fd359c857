/*
 * Builds the rows of the result tables and writes them to the grids. Each of the three row
 * builders starts from a cleared record, stores the references and a display copy of the values,
 * and hands the row to VisResultatRaekke. That routine asks ResultatCelleData for the content and
 * ResultatCelleAttributter for the look of each column, so both rest on the row record alone. The
 * context carries the running totals, a waiting caption and the column width from call to call.
 * The remaining routines fit row counts, heights and widths to the window.
 */
#include "tax_forms/results/resultat_tabel.h"

#include <cmath>
#include <utility>

#include "base/numbers.h"
#include "platform/codec.h"
#include "platform/user_interaction.h"
#include "tax_forms/input/form_rutiner.h"
#include "tax_forms/input/konto_tekst.h"

namespace quarel::tax_forms {
namespace {

constexpr std::size_t Idx(int person) { return static_cast<std::size_t>(person - 1); }

// Whole kroner, used for the shown amounts, the totals and the zero test alike, so that the three
// agree.
double Kroner(double beloeb) { return base::RoundDecimals(0, beloeb); }

// The start of every row: cleared records, the caption, the data kind and the attributes of the kinds.
void BegyndRaekke(ResultatTabelKontekst& k, std::int32_t tekstNr, std::int32_t maerke, ResultatDataArt art,
                  ResultatRaekke& r, ResultatArter arter) {
  r = ResultatRaekke{};
  // Number 0 takes the waiting caption; any other number leaves it waiting for a later row.
  if (tekstNr == 0)
    r.Tekst = k.TagVentendeTekst();
  else
    HentKontoTekstEllerTom(k.KontoTekstFil, tekstNr, r.Tekst);
  r.Data.TekstNr = tekstNr;
  r.Data.Maerke = maerke;
  r.Data.Art = art;
  SaetResultatAttributter(r.Attr, arter);
}

}  // namespace

void InitResultatOverskrifter(ResultatOverskrifter& o, const ResultatKolonner& kolonner) {
  o = {};
  const auto saet = [&](int kolonne, const char* tekst) {
    // A column outside the header array, such as -1, is skipped.
    if (kolonne >= 0 && static_cast<std::size_t>(kolonne) < o.size()) o[static_cast<std::size_t>(kolonne)] = tekst;
  };
  saet(kolonner.Tekst, "Tekst");
  saet(kolonner.Person1, "Person 1");
  saet(kolonner.Person2, "Person 2");
}

// Rounds before adding, so the total matches the rows as shown: 100.4 and 100.4 add up to 200, not
// 201. A null amount counts as 0.
void ResultatTabelKontekst::OpsummerResultat(bool traekFra, const double* p1, const double* p2) {
  const double fortegn = traekFra ? -1 : 1;
  total_[0] += fortegn * (p1 != nullptr ? Kroner(*p1) : 0);
  total_[1] += fortegn * (p2 != nullptr ? Kroner(*p2) : 0);
}

// Empties the waiting text as it is taken, so it captions one row only.
std::string ResultatTabelKontekst::TagVentendeTekst() { return std::exchange(ventende_, std::string()); }

// Person 2 is handled last and the caption's look is shared. With person 1 Overfoert and person 2
// Overskrift, the caption keeps the Overfoert background but ends with the heading's font colour.
void SaetResultatAttributter(ResultatRaekkeAttributter& a, ResultatArter arter) {
  a.TekstFarve = kLukketFarve;
  a.TekstFontFarve = 0;
  a.Art = {arter.Art1, arter.Art2};
  a.Vaerdi = {arter.Vaerdi1, arter.Vaerdi2};
  a.BeloebFontFarve = 0;
  for (std::size_t i = 0; i < 2; ++i) {
    switch (a.Art[i]) {
      case ResultatArt::Aaben:
        a.Farve[i] = kAabenFarve;
        a.Lukket[i] = false;
        break;
      case ResultatArt::Lukket:
        a.Farve[i] = kLukketFarve;
        a.Lukket[i] = true;
        break;
      case ResultatArt::Overfoert:
        a.Farve[i] = kOverfoertFarve;
        a.Lukket[i] = true;
        a.BeloebFontFarve = kOverfoertFontFarve;
        a.TekstFarve = kOverfoertFarve;
        a.TekstFontFarve = kOverfoertFontFarve;
        break;
      case ResultatArt::Overskrift:
        a.Farve[i] = kLukketFarve;
        a.Lukket[i] = true;
        a.TekstFontFarve = kTekstRaekkeFontFarve;
        break;
    }
  }
}

// A row without any amount reference, such as a heading, is left as it was. Otherwise it is hidden
// when each amount present rounds to 0, so 0.4 beside a null reference hides it.
void SkjulNulRaekke(ResultatRaekke& r) {
  const auto& ref = r.Data.BeloebRef;
  if (ref[0] == nullptr && ref[1] == nullptr) return;
  bool nul = true;
  for (std::size_t i = 0; i < 2; ++i)
    if (ref[i] != nullptr && Kroner(*ref[i]) != 0) nul = false;
  r.Skjult = nul;
}

// The row keeps the pointers as well as the rounded copies, so the amounts must live as long as
// the references are used. Hiding is decided before the row is shown, because VisResultatRaekke
// passes the hidden state to the grid.
void TilfoejResultatRaekke(ResultatTabelKontekst& k, std::int32_t tekstNr, const double* p1, const double* p2,
                           std::int32_t maerke, const ResultatKolonner& kolonner, ui::GridModel& grid, int raekke,
                           ResultatRaekke& r, bool skjulNul, ResultatArter arter) {
  BegyndRaekke(k, tekstNr, maerke, ResultatDataArt::Beloeb, r, arter);
  r.Data.BeloebRef = {p1, p2};
  for (std::size_t i = 0; i < 2; ++i) {
    r.Data.Beloeb[i] = r.Data.BeloebRef[i] != nullptr ? Kroner(*r.Data.BeloebRef[i]) : 0;
    r.Data.ModsatBeloeb[i] = -r.Data.Beloeb[i];
  }
  if (skjulNul) SkjulNulRaekke(r);
  VisResultatRaekke(grid, raekke, kolonner, r);
}

void TilfoejHeltalsRaekke(ResultatTabelKontekst& k, std::int32_t tekstNr, const base::DayNo* p1,
                          const base::DayNo* p2, std::int32_t maerke, const ResultatKolonner& kolonner,
                          ui::GridModel& grid, int raekke, ResultatRaekke& r, ResultatArter arter) {
  BegyndRaekke(k, tekstNr, maerke, ResultatDataArt::Dato, r, arter);
  r.Data.DatoRef = {p1, p2};
  // The day number is copied here; a missing reference gives day number 0.
  for (std::size_t i = 0; i < 2; ++i) r.Data.Dato[i] = r.Data.DatoRef[i] != nullptr ? *r.Data.DatoRef[i] : 0;
  VisResultatRaekke(grid, raekke, kolonner, r);
}

void TilfoejTekstRaekke(ResultatTabelKontekst& k, std::int32_t tekstNr, const std::string* p1,
                        const std::string* p2, std::int32_t maerke, const ResultatKolonner& kolonner,
                        ui::GridModel& grid, int raekke, ResultatRaekke& r, ResultatArter arter) {
  BegyndRaekke(k, tekstNr, maerke, ResultatDataArt::Tekst, r, arter);
  r.Data.TekstRef = {p1, p2};
  // A null reference leaves the empty text from the cleared record; longer texts are cut to
  // kResultatTekstTegn.
  for (std::size_t i = 0; i < 2; ++i)
    if (r.Data.TekstRef[i] != nullptr) r.Data.Tekst[i] = platform::utf8Truncate(*r.Data.TekstRef[i], kResultatTekstTegn);
  VisResultatRaekke(grid, raekke, kolonner, r);
}

// An empty variant means a cell without content: a column that is neither caption nor person, or a
// person whose value is switched off.
ResultatVaerdi ResultatCelleData(int kolonne, const ResultatKolonner& kolonner, const ResultatRaekke& r) {
  if (kolonne == kolonner.Tekst) return r.Tekst;
  for (int p = 1; p <= 2; ++p) {
    if (kolonne != kolonner.Person(p)) continue;
    const std::size_t i = Idx(p);
    // The placeholder shows nothing.
    if (!r.Attr.Vaerdi[i]) return std::monostate{};
    switch (r.Data.Art) {
      case ResultatDataArt::Beloeb:
        // The reversed sign is used only for amounts other than 0, since negating 0 would give a
        // negative zero.
        return r.Data.VendFortegn[i] && r.Data.Beloeb[i] != 0 ? r.Data.ModsatBeloeb[i] : r.Data.Beloeb[i];
      case ResultatDataArt::Dato: return base::DayNoToStr(r.Data.Dato[i], ".", true);
      case ResultatDataArt::Tekst: return r.Data.Tekst[i];
    }
  }
  return std::monostate{};
}

// Changes only what differs from the defaults in u, so an open person's cell keeps them all. The
// caption's font colour follows person 1's kind, while its background also changes when only
// person 2 is Overfoert.
void ResultatCelleAttributter(int kolonne, ResultatCelleUdseende& u, const ResultatKolonner& kolonner,
                              const ResultatRaekkeAttributter& a) {
  if (kolonne == kolonner.Tekst) {
    if (a.Art[0] == ResultatArt::Overfoert || a.Art[0] == ResultatArt::Overskrift) u.FontFarve = a.TekstFontFarve;
    if (a.TekstFarve == kOverfoertFarve) u.Farve = a.TekstFarve;
    return;
  }
  for (int p = 1; p <= 2; ++p) {
    const std::size_t i = Idx(p);
    if (kolonne != kolonner.Person(p) || a.Art[i] == ResultatArt::Aaben) continue;
    u.Farve = a.Farve[i];
    const bool overfoert = a.Art[i] == ResultatArt::Overfoert;
    if (overfoert) u.FontFarve = a.BeloebFontFarve;
    if (a.Lukket[i]) {
      u.Skrivebeskyttet = true;
      // Locked cells get font colour 0, except Overfoert ones, which keep the colour set just
      // above.
      if (!overfoert) u.FontFarve = 0;
    }
  }
}

void VisResultatRaekke(ui::GridModel& grid, int raekke, const ResultatKolonner& kolonner, const ResultatRaekke& r) {
  for (int kolonne : {kolonner.Tekst, kolonner.Person1, kolonner.Person2}) {
    // A column the grid does not have is passed over, so a grid of two columns can show the
    // caption and one person.
    if (kolonne < 0 || kolonne >= grid.ColCount()) continue;
    const ResultatVaerdi v = ResultatCelleData(kolonne, kolonner, r);
    if (kolonne == kolonner.Tekst) {
      grid.SetKind(raekke, kolonne, ui::CellKind::Caption);
      grid.SetText(raekke, kolonne, r.Tekst);
    } else if (const double* beloeb = std::get_if<double>(&v)) {
      grid.SetKind(raekke, kolonne, ui::CellKind::Amount);
      grid.SetAmount(raekke, kolonne, *beloeb);
    } else if (const std::string* tekst = std::get_if<std::string>(&v)) {
      grid.SetKind(raekke, kolonne, ui::CellKind::Text);
      grid.SetText(raekke, kolonne, *tekst);
    } else {
      grid.SetKind(raekke, kolonne, ui::CellKind::Empty);
    }
    // Fresh for each column, so no colour or lock carries over from the previous cell.
    ResultatCelleUdseende u;
    ResultatCelleAttributter(kolonne, u, kolonner, r.Attr);
    grid.SetColor(raekke, kolonne, u.Farve);
    grid.SetFontColor(raekke, kolonne, u.FontFarve);
    grid.SetLocked(raekke, kolonne, u.Skrivebeskyttet);
    grid.SetBold(raekke, kolonne, kolonne == kolonner.Tekst && r.Attr.Art[0] == ResultatArt::Overskrift);
  }
  // Set on every call, so a grid row that was hidden earlier appears again when its new content is
  // not hidden.
  grid.SetRowHidden(raekke, r.Skjult);
}

void SaetRaekkeAntal(const std::vector<ui::GridModel*>& grids, const std::vector<int>& antal) {
  // The shorter list decides; grids without a count keep their rows.
  for (std::size_t i = 0; i < grids.size() && i < antal.size(); ++i) grids[i]->SetRowCount(antal[i]);
}

// Rows beyond the end of tekster keep their height, and a height is set only where it differs. The
// changes are bracketed by BeginUpdate and EndUpdate, which must stay paired.
void TilpasRaekkeHoejder(int margen, int kolonneBredde, const ui::TextMeasure& maal, ui::GridModel& grid,
                         const std::vector<std::string>& tekster) {
  grid.BeginUpdate();
  for (int raekke = 0; raekke < grid.RowCount() && static_cast<std::size_t>(raekke) < tekster.size(); ++raekke) {
    const int h = ui::BeregnRaekkeHoejde(tekster[static_cast<std::size_t>(raekke)], margen, kolonneBredde, maal,
                                         grid.DefaultRowHeight());
    if (grid.RowHeight(raekke) != h) grid.SetRowHeight(raekke, h);
  }
  grid.EndUpdate();
}

int ResultatKolonneBredde(int formBredde, int designBredde, bool storSkrift) {
  const int fast = 500 - designBredde;
  // The fixed part beside the column grows by a quarter with large print. Form width 600 and
  // design width 400 give 600 - 100 = 500, or 600 - 125 = 475 with large print.
  return formBredde - (storSkrift ? static_cast<int>(std::lround(fast * 1.25)) : fast);
}

void SaetBeloebsKolonneBredde(const ResultatTabelKontekst& k, const std::vector<ui::GridModel*>& grids) {
  for (ui::GridModel* g : grids)
    for (int kolonne = 1; kolonne <= 2 && kolonne < g->ColCount(); ++kolonne) g->SetColumnWidth(kolonne, k.BeloebsBredde());
}

// Hides the excluded persons' columns in every grid and gives their width to the caption column.
// Here the person number is used directly as the column number.
void SkjulUdelukkedePersoner(ResultatTabelKontekst& k, const std::vector<ui::GridModel*>& grids,
                             const std::array<bool, 2>& udelukket, int& tekstBredde) {
  int skjulte = 0;
  for (int p = 1; p <= 2; ++p) {
    if (!udelukket[Idx(p)]) continue;
    ++skjulte;
    for (ui::GridModel* g : grids)
      if (p < g->ColCount()) g->SetColumnHidden(p, true);
  }
  int grundBredde = 278;
  if (k.StorSkrift) {
    // Must come before the sum below, which uses this width. With large print and one person
    // excluded the caption gets 298 + 94 = 392; with nobody excluded it gets 318.
    k.beloebsBredde_ = 94;
    grundBredde = skjulte == 0 ? 318 : 298;
  }
  tekstBredde = grundBredde + k.beloebsBredde_ * skjulte;
}

bool VisHjaelpKontekst(int kontekst) {
  platform::userInteraction().showHelp(kontekst);
  // The result is fixed and says nothing about whether help was shown.
  return false;
}

}  // namespace quarel::tax_forms
