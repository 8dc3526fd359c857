#pragma once
// The item cards of the shares and of the investment-fund certificates: one holding per tab, its price and
// number of shares or certificates, its dividends or distributions, gains and losses, additions and
// disposals this year and last year, and the holdings' wealth and tax figures in the sums.

#include "accounting/forms/kort_form.h"

namespace quarel::accounting::forms {

namespace skaerm {
inline constexpr PRSkaermType VAktie = 37, VInvest = 39;
}

// Shares (screen type 37).
const KortFormTabel& AktieTabel();
// Investment-fund certificates (screen type 39).
const KortFormTabel& InvestTabel();

}  // namespace quarel::accounting::forms
