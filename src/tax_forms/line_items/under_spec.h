#pragma once
// The line-item dialog (TfUnderSpec3) without its widgets: the amount of one field of one person
// specified line by line, each line a text and a part-year and whole-year amount in whole kroner. The
// model edits a clone of the field's line list and hands the lines and the field's amount block back on
// OK; it writes no file. The caller puts the block into the flat tax record and then saves the
// customer once, so the file never holds lines whose totals it lacks.
//
// Rows count from 1 (row 0 is the heading); row r shows line r - 1. Columns: 0 the text, 1 the amount
// (part-year), 2 "Helårsbeløb" when it is shown.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "customer_data/beloeb_blok.h"
#include "customer_data/linje_lister.h"
#include "customer_data/stamdata_rec.h"

namespace quarel::tax_forms {

// The heading of the amount column of a column kind 1 to 12; empty for any other kind.
std::string UnderSpecKolonneOverskrift(int kolonneArt);

class UnderSpecifikation {
 public:
  static constexpr int kMaksKnapRaekker = 100;

  // Set by the caller before Initialiser.
  std::string Overskrift;
  bool IkkeMarkerAendret = false;
  // The main window's changed flag; called with true on OK unless IkkeMarkerAendret.
  std::function<void(bool)> SetModified;

  // feltLinjer: the field's list (receives the lines on OK); feltNr: the field number as text;
  // maalcelle: 0 both cells of the person, 1 the part-year cell, 2 the whole-year cell; sd: the master
  // data whose periods convert to whole-year values.
  void Initialiser(customer_data::TSSpcFelt0Obj& feltLinjer, const std::string& feltNr, int kolonneArt,
                   bool harHelaarsKolonne, int person, const customer_data::Blok48& summer, int maalcelle,
                   const customer_data::StamdataRecType& sd);

  std::string Titel() const { return "Specifikation - Person " + std::to_string(person_); }
  int Kolonner() const { return harHelaar_ ? 3 : 2; }
  std::vector<std::string> Overskrifter() const;
  // The cells of the line rows as shown (texts hold no thousands points).
  std::vector<std::vector<std::string>> Celler;
  int LinjeRaekker() const { return static_cast<int>(Celler.size()); }
  std::string SumTekst(int kolonne) const;
  // The line of row r is transferred from the securities module (kind 1).
  bool ErOverfoert(int raekke) const;
  // The whole-year column cannot be entered (a field without conversion for the person).
  bool HelaarLaast() const;
  bool IndsaetAktiv = true;
  bool SletAktiv = true;

  // The cell left: its text taken into the line.
  void CommitCelle(int raekke, int kolonne);
  // Whether the cell may become the current one.
  bool KanVaelge(int raekke, int kolonne) const;
  // A new blank row at the end; answers its row.
  int IndsaetLinie();
  void SletLinie(int raekke);
  // "Slet alt": true when the lines were deleted and the dialog is to close with OK.
  bool SletAlt();
  // OK: commits the cell (raekke, kolonne) first; the modal result becomes OK.
  void OkHandling(int raekke, int kolonne);
  // Closing any other way: 1 close with OK, 2 close without, 0 stay open.
  int LukSpoergsmaal(int raekke, int kolonne);
  // Enter with "AutoEnter": the next cell (row, column) from the current one.
  std::pair<int, int> NaesteCelle(int raekke, int kolonne);
  // A text dropped on an amount cell (the calculator's result): the cell's new text.
  void SlipTekst(int raekke, int kolonne, const std::string& tekst);

  bool OkTrykket() const { return okTrykket_; }
  bool Aendret() const { return aendret_; }
  // After OK: the field's block; true when the list holds lines.
  bool HentSummer(customer_data::Blok48& blok) const;
  const customer_data::TSSpcFelt0Obj& Linjer() const { return *linjer_; }

 private:
  customer_data::TSSpcLineObj* Linje(int raekke) const;
  void VisRaekke(int raekke);
  void OpdaterSummer();

  customer_data::TSSpcFelt0Obj* feltLinjer_ = nullptr;
  std::unique_ptr<customer_data::TSSpcFelt0Obj> linjer_;
  customer_data::StamdataRecType sd_;
  customer_data::Blok48 summer_{};
  std::uint16_t feltNr_ = 0;
  std::string feltKode_;
  int kolonneArt_ = 7;
  int person_ = 1;
  int maalcelle_ = 0;
  bool harHelaar_ = false;
  double sum3_ = 0, sum4_ = 0;
  bool okTrykket_ = false, aendret_ = false, altSlettet_ = false;
};

}  // namespace quarel::tax_forms
