#pragma once
// A grid whose refused entries are told as an error, once per visit of the cell: a second refusal before
// the cursor has left the cell only beeps (a card's percentage that is above 100, say).

namespace quarel::ui {

class GridView;

void FortaelAfvisningEnGangPrBesoeg(GridView& view);

}  // namespace quarel::ui
