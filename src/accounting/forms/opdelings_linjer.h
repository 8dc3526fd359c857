#pragma once
// The breakdown lines behind one amount of one item (additions and disposals of a property, movements of a
// partnership share, an asset's additions, capital movements and running costs): one window design, one
// table per member, each a modal window over the lines of one item on the list-form model.

#include "accounting/forms/liste_form.h"

namespace quarel::accounting::forms {

namespace skaerm {
inline constexpr PRSkaermType EjdTil = 16, AnpBev = 26, AktvTil = 45, AktvKap = 46, AktvDri = 47;
}

// The table of the member of the screen type (16, 26, 45, 46 or 47); the model's number is the item's
// index in its customer list.
const ListeFormTabel& OpdelingsTabel(PRSkaermType type);
// Whether a line of breakdown lines from position 1 on (0 is the placeholder) is filled.
bool HarUdfyldteLinjer(const base::TObjList* liste);

}  // namespace quarel::accounting::forms
