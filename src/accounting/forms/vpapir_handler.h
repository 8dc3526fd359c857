#pragma once
// The purchases and sales of one security (shares 40, bonds 41, mortgage deeds 42, fund certificates 43): one
// window design, one table per kind, each a modal window over the trades of one item on the list-form model.
// Every change recalculates the kind, so the item's holdings, acquisition sums and realised gain follow the lines
// once a trade is typed; a holding typed without trades keeps its figures until then.

#include "accounting/calc/trades.h"
#include "accounting/forms/liste_form.h"

namespace quarel::accounting::forms {

namespace skaerm {
inline constexpr PRSkaermType AktTil = 40, OblTil = 41, PanTil = 42, InvTil = 43;
}

// The table of the kind; the model's number is the item's index in the kind's list.
const ListeFormTabel& VPapirHandelTabel(VPapirArt art);

}  // namespace quarel::accounting::forms
