#pragma once
// The bank accounts' windows: the customer's accounts (screen type 23) and the interest of every account
// (screen type 24), with the interest window's opening and closing rules.

#include "accounting/calc/context.h"
#include "accounting/capital_items.h"
#include "accounting/forms/liste_form.h"

namespace quarel::accounting::forms {

// The customer's bank accounts, student loans, mortgage deeds and public debt.
const ListeFormTabel& BankMlmTabel();
// The interest income and expenses of every account.
const ListeFormTabel& BankRntTabel();

// The interest window's opening: every account whose interest is not specified yet takes it over (a
// transferred account's last year's net interest becomes last year's income or expense) and counts as
// specified while the window is open. An account the take-over made specified keeps this year's net
// interest too, as this year's income (0 or more) or expense (below 0).
void OverfoerBankRenter(TAcctContext& k);

// The interest window's closing: an account is specified when its interest object holds anything, and an
// unspecified one gets back its net interest of the opening, found by the account (the list may have been
// sorted meanwhile).
void LukBankRenter(TAcctContext& k, const ListeFormTabel::KopiAf& kopi);

}  // namespace quarel::accounting::forms
