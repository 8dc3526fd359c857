#pragma once
// The estate result window ("Årsopgørelse skiftet bo") without its widgets: the computed estate
// statement of one deceased person, read-only, on two pages of the result grids (results/
// resultat_tabel.h): the statement, and the dates and periods it rests on. Column 1 and column 2 are the
// grid's two value columns; each row has one of six styles.

#include <array>
#include <string>
#include <vector>

#include "tax_forms/estate/skiftet_bo.h"
#include "tax_forms/results/resultat_tabel.h"
#include "ui/core/grid_model.h"

namespace quarel::tax_forms {

enum class SkiftetBoStil : std::uint8_t { Beloeb, Sum, Beloeb2, Sum2, Overskrift, Tekst };
ResultatArter ArterFor(SkiftetBoStil stil);

class SkiftetBoResultatVindue {
 public:
  static constexpr int kSider = 2;

  SkiftetBoResultatVindue(SkiftetBo& bo, ResultatTabelKontekst& kontekst, int person);

  // The person's record and keys loaded from the current estate block, checked (a failure is shown,
  // nothing more), computed, and the rows built.
  void Opret();
  // Reloaded and computed again when the check passes; when it fails (its error shown) the rows show
  // the statement of the last successful calculation.
  void OpdaterData();

  int Person() const { return person_; }
  std::string Titel() const { return "Årsopgørelse skiftet bo"; }
  std::string Bundtekst() const { return "Person " + std::to_string(person_) + " er afdød"; }
  static std::array<std::string, kSider> SideTitler() { return {"&Årsopgørelse", "&Datoer og perioder"}; }
  static constexpr int kHjaelp = 125000;

  ui::GridModel& Grid(int side) { return grids_.at(static_cast<std::size_t>(side)); }
  const std::vector<ResultatRaekke>& Raekker(int side) const { return raekker_.at(static_cast<std::size_t>(side)); }
  // The first row of the page with the text number; nullptr when the page has none.
  const ResultatRaekke* FindRaekke(int side, std::int32_t tekstNr) const;
  // What the page shows at a row: its caption and its values of column 1 and 2 (nothing where none).
  ResultatVaerdi Celle(int side, int raekke, int kolonne) const;

 private:
  void Beregn();
  void Byg();
  void Tilfoej(int side, std::int32_t tekstNr, const double* v, SkiftetBoStil stil, bool skjulNul = false,
               bool negeret = false);
  void TilfoejTekst(int side, std::string tekst, SkiftetBoStil stil);
  void TilfoejDato(int side, std::int32_t tekstNr, const base::DayNo* dato);
  void TilfoejAntal(int side, std::int32_t tekstNr, std::int32_t antal);

  SkiftetBo& bo_;
  ResultatTabelKontekst& kontekst_;
  int person_;
  // The statement shown: a copy of the last successful calculation, which the rows point into.
  SkiftetBoPoster vist_;
  std::array<ui::GridModel, kSider> grids_{ui::GridModel(0, 3), ui::GridModel(0, 3)};
  std::array<std::vector<ResultatRaekke>, kSider> raekker_;
  // The counts of page 2 as amounts, which the rows point into.
  std::array<double, 4> antal_{};
  std::size_t naesteAntal_ = 0;
};

}  // namespace quarel::tax_forms
