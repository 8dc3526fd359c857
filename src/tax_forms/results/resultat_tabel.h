#pragma once
// The shared routines of the result windows: read-only grids of a caption column and one column per
// person (one grid per notebook page). A row is built from a text number and two amounts, dates or texts;
// its kinds give its colours; a row of amounts may hide itself when both round to 0; a person who is
// excluded from the return is hidden in every grid; two running totals add up groups of rows.
//
// What the result windows share lives in one ResultatTabelKontekst that the program owns and passes
// them: the running totals, the pending caption and the larger widths of large fonts. Texts are handed out
// by value.

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "base/dates.h"
#include "ui/core/grid_model.h"

namespace quarel::tax_forms {

using ui::TColor;

// The columns of a result grid; a negative index: the grid has no such column.
struct ResultatKolonner {
  int Tekst = 0;
  int Person1 = 1;
  int Person2 = 2;
  int Person(int p) const { return p == 1 ? Person1 : Person2; }
};

inline constexpr std::size_t kResultatOverskrifter = 24;
inline constexpr std::size_t kResultatOverskriftTegn = 16;
using ResultatOverskrifter = std::array<std::string, kResultatOverskrifter>;
// "Tekst", "Person 1" and "Person 2" at the column indexes that exist; the others empty.
void InitResultatOverskrifter(ResultatOverskrifter& overskrifter, const ResultatKolonner& kolonner);

// Row kinds of a person's cell.
enum class ResultatArt : std::uint8_t { Aaben = 1, Lukket = 2, Overfoert = 3, Overskrift = 4 };

// The kinds word of a row: kind and value flag (the cell shows a value; 0 the empty placeholder) of
// each person.
struct ResultatArter {
  ResultatArt Art1 = ResultatArt::Lukket;
  bool Vaerdi1 = true;
  ResultatArt Art2 = ResultatArt::Lukket;
  bool Vaerdi2 = true;
};

struct ResultatRaekkeAttributter {
  TColor TekstFarve = 0;
  TColor TekstFontFarve = 0;
  std::array<ResultatArt, 2> Art{};
  std::array<bool, 2> Vaerdi{};
  std::array<bool, 2> Lukket{};
  std::array<TColor, 2> Farve{};
  TColor BeloebFontFarve = 0;
};

enum class ResultatDataArt : std::uint8_t { Beloeb = 0, Dato = 1, Tekst = 3 };
inline constexpr std::size_t kResultatTekstTegn = 20;

struct ResultatRaekkeData {
  std::int32_t TekstNr = 0;
  std::int32_t Maerke = 0;  // the caller's integer tag
  ResultatDataArt Art = ResultatDataArt::Beloeb;
  // Amount rows: each person's amount rounded to whole kroner, the same with its sign turned, where it
  // came from and whether the sign is shown turned.
  std::array<double, 2> Beloeb{};
  std::array<double, 2> ModsatBeloeb{};
  std::array<const double*, 2> BeloebRef{};
  std::array<bool, 2> VendFortegn{};
  // Date rows: day numbers; text rows: texts of at most 20 characters.
  std::array<base::DayNo, 2> Dato{};
  std::array<const base::DayNo*, 2> DatoRef{};
  std::array<std::string, 2> Tekst;
  std::array<const std::string*, 2> TekstRef{};
};

struct ResultatRaekke {
  ResultatRaekkeAttributter Attr;
  ResultatRaekkeData Data;
  std::string Tekst;  // the caption
  bool Skjult = false;
};

// What the result windows share for the program's run.
class ResultatTabelKontekst {
 public:
  // The screen-text file the captions come from.
  std::string KontoTekstFil;
  // Large fonts (the programs leave it off: Qt's high-DPI scaling does it); kept for tests.
  bool StorSkrift = false;

  // Running totals of person 1 and person 2.
  void NulstilResultatTotaler() { total_ = {0, 0}; }
  void SaetResultatTotaler(double p1, double p2) { total_ = {p1, p2}; }
  void SaetResultatTotal1(double v) { total_[0] = v; }
  void SaetResultatTotal2(double v) { total_[1] = v; }
  // Person 1's total for 1, person 2's for any other value.
  double HentResultatTotal(int person) const { return person == 1 ? total_[0] : total_[1]; }
  // Adds (or subtracts) each amount rounded to whole kroner to its person's total; none counts as 0.
  void OpsummerResultat(bool traekFra, const double* p1, const double* p2);

  // The caption of the next row built with text number 0; that row takes it and empties it.
  void SaetVentendeTekst(std::string tekst) { ventende_ = std::move(tekst); }
  const std::string& VentendeTekst() const { return ventende_; }
  std::string TagVentendeTekst();

  // The amount columns' width and the caption column's base: 90 and 278, with large fonts 94 and 298
  // (318 when no person is hidden) from the first time a window hides persons on.
  int BeloebsBredde() const { return beloebsBredde_; }

 private:
  friend void SkjulUdelukkedePersoner(ResultatTabelKontekst&, const std::vector<ui::GridModel*>&,
                                      const std::array<bool, 2>&, int&);
  std::array<double, 2> total_{};
  std::string ventende_;
  int beloebsBredde_ = 90;
};

// ---- building rows. Each clears the row first. The grid's caption column shows the caption, each
// person's column the value or nothing for a value flag of 0; the cells take the row's colours.

// An amount row: the caption is the account text of the number (or the pending caption for 0), the
// amounts are kept rounded to whole kroner with their references, and with skjulNul the row is hidden
// when its amounts round to 0 (SkjulNulRaekke).
void TilfoejResultatRaekke(ResultatTabelKontekst& k, std::int32_t tekstNr, const double* p1, const double* p2,
                           std::int32_t maerke, const ResultatKolonner& kolonner, ui::GridModel& grid, int raekke,
                           ResultatRaekke& r, bool skjulNul, ResultatArter arter);
// A row of two dates (day numbers, shown dd.mm.yyyy); never hidden.
void TilfoejHeltalsRaekke(ResultatTabelKontekst& k, std::int32_t tekstNr, const base::DayNo* p1,
                          const base::DayNo* p2, std::int32_t maerke, const ResultatKolonner& kolonner,
                          ui::GridModel& grid, int raekke, ResultatRaekke& r, ResultatArter arter);
// A row of two texts of at most 20 characters; never hidden.
void TilfoejTekstRaekke(ResultatTabelKontekst& k, std::int32_t tekstNr, const std::string* p1,
                        const std::string* p2, std::int32_t maerke, const ResultatKolonner& kolonner,
                        ui::GridModel& grid, int raekke, ResultatRaekke& r, ResultatArter arter);

// The attributes of the kinds: open white, closed silver and read-only, transferred grey with white
// amounts and a grey caption in white, heading silver with a navy caption.
void SaetResultatAttributter(ResultatRaekkeAttributter& a, ResultatArter arter);
// Hides a row of amounts that round to 0: both when both are given, the one given alone; with none the
// row is left as it is.
void SkjulNulRaekke(ResultatRaekke& r);

// What a cell shows: nothing, an amount or a text.
using ResultatVaerdi = std::variant<std::monostate, double, std::string>;
// The caption column the caption; a person's column by the data kind: the rounded amount (sign turned
// when the row asks and the amount is not 0), the date, the text; a value flag of 0 gives nothing.
ResultatVaerdi ResultatCelleData(int kolonne, const ResultatKolonner& kolonner, const ResultatRaekke& r);
// The colours and the read-only flag of a cell.
struct ResultatCelleUdseende {
  TColor Farve = ui::clWindow;
  TColor FontFarve = ui::clWindowText;
  bool Skrivebeskyttet = true;
};
void ResultatCelleAttributter(int kolonne, ResultatCelleUdseende& u, const ResultatKolonner& kolonner,
                              const ResultatRaekkeAttributter& a);
// Shows the row in the grid: values, kinds and colours of its cells and whether it is hidden.
void VisResultatRaekke(ui::GridModel& grid, int raekke, const ResultatKolonner& kolonner, const ResultatRaekke& r);

// ---- layout

// Sets each grid's row count.
void SaetRaekkeAntal(const std::vector<ui::GridModel*>& grids, const std::vector<int>& antal);
// Each row's height for its caption wrapped in the column width.
void TilpasRaekkeHoejder(int margen, int kolonneBredde, const ui::TextMeasure& maal, ui::GridModel& grid,
                         const std::vector<std::string>& tekster);
// The caption column's width after a resize: form width - 500 + the designed width; with large fonts the
// part that does not stretch is multiplied by 1.25 and rounded first.
int ResultatKolonneBredde(int formBredde, int designBredde, bool storSkrift);
// Both person columns of every grid the amount width.
void SaetBeloebsKolonneBredde(const ResultatTabelKontekst& k, const std::vector<ui::GridModel*>& grids);
// Hides each excluded person's column in every grid (udelukket: person 1, person 2, as the main window's
// PersonUdelukketVisning answers); the caption width becomes 278 + 90 per hidden person (large fonts: 318
// when none is hidden, else 298 + 94 per hidden person).
void SkjulUdelukkedePersoner(ResultatTabelKontekst& k, const std::vector<ui::GridModel*>& grids,
                             const std::array<bool, 2>& udelukket, int& tekstBredde);
// Help at the context; false.
bool VisHjaelpKontekst(int kontekst);

}  // namespace quarel::tax_forms
