#pragma once
// The fixed-row model of the input windows without a screen: a grid of figures whose rows are fixed (a
// text in column 0, then one figure per column), with a lock per cell. Every finished edit and drop is
// written into the data and the customer's accounting block saved at once. Row 0 is the heading row.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "accounting/calc/context.h"
#include "accounting/forms/skaerm_tabeller.h"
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
  std::function<double(TAcctContext&, int raekke, int kolonne)> hent;
  std::function<void(TAcctContext&, int raekke, int kolonne, double)> saet;
  // Asked in the cycle, never while drawing.
  std::function<bool(TAcctContext&, int raekke, int kolonne)> laast;
  std::function<bool(TAcctContext&, int raekke)> raekkeSkjult;
  std::function<bool(TAcctContext&, int kolonne)> kolonneSkjult;
};

class FastRaekkeModel {
 public:
  FastRaekkeModel(PRHoved& hoved, const FastRaekkeTabel& tabel);
  ui::GridModel& Input() { return *input_; }
  // The activation: the screen type, headings and row texts.
  void Aktiver();
  // Locks, save, grid filled again.
  void EfterAendring();
  // A label's text dropped on a cell.
  void Drop(int r, int kolonne, const std::string& tekst);
  // Enter on the last row with AutoEnter: row 1 of the next column.
  bool Tast(ui::GridKey key, unsigned mods);
  bool AutoEnter = true;

 private:
  void Fyld();

  PRHoved& hoved_;
  const FastRaekkeTabel& tabel_;
  std::unique_ptr<ui::GridModel> input_;
  std::vector<std::vector<bool>> laast_;
  bool fylder_ = false;
};

// The comparison figures of both persons (screen type 48): row r and the kind it shows.
const FastRaekkeTabel& ExTalTabel();
int ExTalArt(int raekke);

}  // namespace quarel::accounting::forms
