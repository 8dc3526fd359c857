#pragma once
// One page of an input window shown in the grid of the window framework (ui::GridModel): each row of the
// page becomes a grid row with its caption, field and box numbers, sub-specification boxes, amount or
// choice cells bound to the row's shown copy, and the colours and locks of CelleFarver and CelleAdgang.
// What the user does in the grid reaches the model as the model's steps: a kept edit (CelleRedigeret), a
// dropped amount (OverfoerBeloeb), a box click (the sub-specification request).

#include <functional>

#include "tax_forms/input/input_vindue.h"
#include "ui/core/grid_model.h"

namespace quarel::tax_forms {

class RaekkeGitter {
 public:
  // Fills grid (made with nine columns) from the page and connects it.
  RaekkeGitter(InputVindue& model, int side, ui::GridModel& grid);
  RaekkeGitter(const RaekkeGitter&) = delete;
  RaekkeGitter& operator=(const RaekkeGitter&) = delete;

  int Side() const { return side_; }
  ui::GridModel& Grid() { return grid_; }

  // Values, boxes, choices and looks of every row again (after the model recomputed).
  void Opdater();
  // The grid's cursor becomes the model's current cell.
  void SynkAktivCelle();
  // Each row's height for its caption in the caption column's width.
  void TilpasRaekkeHoejder(const ui::TextMeasure& maal, int margen);
  // A box was clicked; the window queues the request (Underspecifikation). Unset: it runs at once.
  std::function<void()> OnUnderspec;

 private:
  void Opbyg();
  void VisRaekke(int raekke);

  InputVindue& model_;
  int side_;
  ui::GridModel& grid_;
  bool dropVenter_ = false;
};

}  // namespace quarel::tax_forms
