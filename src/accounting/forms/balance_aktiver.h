#pragma once
// The customer's assets in private and mixed use (screen type 44) on the item card: per asset its value,
// depreciation, additions, capital movements, running costs with their business and private share, and a sale
// in full with its gains, this year and last year.

#include "accounting/forms/kort_form.h"

namespace quarel::accounting::forms {

namespace skaerm {
inline constexpr PRSkaermType Aktiver = 44;
}

// The input grid's rows of the amounts the breakdown lines can make up, and of the sale in full.
namespace aktiv_raekke {
inline constexpr int Formue = 1, Afskrivning = 2, TilAfgang = 3, KapBevaeg = 4, DriftUdg = 5, PrivatDel = 8,
                     TotalSalg = 9, SKGevTab = 10, EjSKGevTab = 11;
}
// The input grid's columns: the boxes, this year, last year.
inline constexpr int kAktivBoks = 1, kAktivDetteAar = 2, kAktivSidsteAar = 3;

const KortFormTabel& AktivTabel();

}  // namespace quarel::accounting::forms
