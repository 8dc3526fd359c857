#pragma once
// The tables of the item cards: reserves with their deferred tax, the businesses, the income-equalisation
// accounts and the partnership shares.

#include "accounting/forms/kort_form.h"

namespace quarel::accounting::forms {

namespace skaerm {
inline constexpr PRSkaermType Anpart = 25, Virk = 49, Henlag = 52, IndkUdl = 53;
}

// Reserves and deferred tax (screen type 52).
const KortFormTabel& HenlagTabel();
// Businesses (screen type 49).
const KortFormTabel& VirkTabel();
// Income-equalisation accounts (screen type 53).
const KortFormTabel& IndkUdlTabel();
// Partnership shares (screen type 25).
const KortFormTabel& AnpartTabel();
// The movement lines of the share at indeks, shown through vis: the share counts as specified while they are
// open and stays so when a line from position 1 on is filled; otherwise both years' movement are as before.
void RedigerAnpartBevaegelse(TAcctContext& k, int indeks, const std::function<void()>& vis);

}  // namespace quarel::accounting::forms
