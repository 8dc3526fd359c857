#pragma once
// The fixed-row model of the input windows without a screen: a grid of figures whose rows are fixed (a
// text in column 0, then one figure per column), with a lock per cell, and for a person's record (the tax
// accounts, the back-shifted year) its voucher number and note above the grid, a sum grid below and the
// person switch. Every finished edit, drop, voucher number and note is written into the data and the
// customer's accounting block saved at once. Row 0 is the heading row.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "accounting/calc/context.h"
#include "accounting/forms/liste_form.h"
#include "accounting/forms/skaerm_tabeller.h"
#include "accounting/item_base.h"
#include "ui/core/child_windows.h"
#include "ui/core/grid_model.h"

namespace quarel::accounting {
class PRHoved;
}

namespace quarel::accounting::forms {

struct FastRaekkeTabel {
  PRSkaermType type = 0;
  int raekker = 0;           // figure rows, from 1
  int kolonner = 0;          // figure columns, from 1
  std::vector<int> bredder;  // column 0 first
  double min = -99'999'999, max = 999'999'999;
  // Rows whose figures take no sign (from 0 up).
  std::vector<int> udenFortegn;
  // The person is 0 in a window of both persons.
  std::function<double(TAcctContext&, int person, int raekke, int kolonne)> hent;
  std::function<void(TAcctContext&, int person, int raekke, int kolonne, double)> saet;
  // Asked in the cycle, never while drawing.
  std::function<bool(TAcctContext&, int person, int raekke, int kolonne)> laast;
  std::function<bool(TAcctContext&, int raekke)> raekkeSkjult;
  std::function<bool(TAcctContext&, int kolonne)> kolonneSkjult;
  // Row texts of the window's own; the caption table's otherwise.
  std::vector<std::string> raekkeTekster;
  // The headings of the columns when they are not the screen type's input headings.
  std::function<void(PRSkaermType, std::uint8_t kolonne, std::string& tekst)> overskrift;

  // ---- a person's record
  bool personKnap = false;  // the person button, with the person's name in the title
  // The record whose voucher number and note the strip above the grid edits; none without a strip.
  std::function<TBasisObj*(TAcctContext&, int person)> post;
  // The strip follows the settings of the voucher, note and ID columns.
  bool stribeEfterIndstillinger = false;
  // The record's own figures computed first in every cycle (a taken-over primo, cells its sign clears).
  std::function<void(TAcctContext&, int person)> beregn;
  // The sum grid's rows below its heading row, and its widths; none without a sum grid.
  std::function<std::vector<SumRaekke>(TAcctContext&, int person)> summer;
  std::vector<int> sumBredder;
  int sumTekstKolonne = 0;

  // ---- keys, drops and help
  bool enterLangsRaekken = false;  // Enter goes along the row; down the column otherwise
  int dropKolonne = 0;             // the one column that takes a drop; 0 every figure column
  bool hjaelpPrRaekke = true;      // help numbers by row, else by column
  int hjaelpForskydning = 0;       // added to the row or column for its help number
  // A modal window: a copy of the record taken on opening, put back after Cancel and No.
  bool modal = false;
};

// What the strip above the grid shows: hidden as a whole, or each control enabled or not.
struct BilagStribe {
  bool vist = false;
  bool bilag = false, note = false;
};

class FastRaekkeModel {
 public:
  FastRaekkeModel(PRHoved& hoved, const FastRaekkeTabel& tabel, int person = 0);
  ~FastRaekkeModel();
  FastRaekkeModel(const FastRaekkeModel&) = delete;
  FastRaekkeModel& operator=(const FastRaekkeModel&) = delete;

  const FastRaekkeTabel& Tabel() const { return tabel_; }
  ui::GridModel& Input() { return *input_; }
  ui::GridModel& Sum() { return *sum_; }
  bool HarSum() const { return static_cast<bool>(tabel_.summer); }
  int Person() const { return person_; }
  // The screen title, and in a person's window a blank and the person's name.
  std::string Titel() const;
  // The activation: the screen type, headings and row texts.
  void Aktiver();
  // Recalculation, locks, save, grids filled again.
  void EfterAendring();
  // Told at the end of every cycle (a window of several tables shows the others again).
  std::function<void()> EfterCyklus;
  // The grids filled again from the data, without a cycle.
  void Vis();
  // Column 0 of the input grid and the sum grid's text column take the width left of the grids' widths.
  void TilpasBredder(int inputBredde, int sumBredde);
  // A label's text dropped on a cell (-1, -1 beside the cells).
  void Drop(int r, int kolonne, const std::string& tekst);
  // Enter: along the row or down the column, as the table says.
  bool Tast(ui::GridKey key, unsigned mods);
  bool AutoEnter = true;

  // ---- the voucher number and the note of the record
  BilagStribe Stribe() const;
  std::uint16_t BilagNr() const;
  // A voucher number typed (at most 3 digits, empty is 0); false and nothing stored when it is not one.
  bool SaetBilagNr(const std::string& tekst);
  bool HarNote() const;
  std::vector<std::string> Note() const;
  // The note lines replaced (the edit in progress kept first).
  void SaetNote(const std::vector<std::string>& linjer);

  // ---- person, help, closing
  bool HarPersonKnap() const;
  // "&Person 2" while person 1 is shown, "&Person 1" while person 2 is.
  std::string PersonKnapTekst() const;
  // The edit kept, then the other person.
  bool SkiftPerson();
  // The pop-up menu over the input grid at a cell (-1 beside the cells).
  PopupIndhold PopupOverInput(const ui::ChildList& aabne, int r, int kolonne) const;
  // Closing: the edit kept. A modal window not closed with OK asks "Data er ændret. Ønskes ændringerne
  // gemt?" when the record changed; No puts the copy back, saved at once.
  void Luk(bool ok);

 private:
  void Fyld();
  void FyldSum();
  // The first open cell of row 1 (the row's first cell when none is open).
  void TilFoersteAabne();
  TBasisObj* Post() const;
  bool Gem(int r, int c, double v);

  PRHoved& hoved_;
  const FastRaekkeTabel& tabel_;
  int person_;
  std::unique_ptr<ui::GridModel> input_;
  std::unique_ptr<ui::GridModel> sum_;
  std::vector<std::vector<bool>> laast_;
  std::unique_ptr<TBasisObj> kopi_;
  bool fylder_ = false;
};

// The comparison figures of both persons (screen type 48): row r and the kind it shows.
const FastRaekkeTabel& ExTalTabel();
int ExTalArt(int raekke);

}  // namespace quarel::accounting::forms
