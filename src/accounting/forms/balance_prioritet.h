#pragma once
// The customer's mortgage debt (screen type 18) and the four windows over one part of every loan: loans
// raised (19), redeemed (20), the market value (21) and the mortgage-credit figures (22).

#include "accounting/forms/liste_form.h"

namespace quarel::accounting::forms {

namespace skaerm {
inline constexpr PRSkaermType Prioritet = 18;
inline constexpr PRSkaermType PriOptag = 19;
inline constexpr PRSkaermType PriIndfri = 20;
inline constexpr PRSkaermType PriKurs = 21;
inline constexpr PRSkaermType PriKredit = 22;
}  // namespace skaerm

// One line per loan: text, person 1's share, type, debt at the end and the start of the year, interest and
// other capital income of both years, identification, voucher and note; the buttons of the four parts.
const ListeFormTabel& PrioritetTabel();

// The part of every loan that a sub-window edits.
enum class PrioritetDel { Optag, Indfri, Kurs, Kredit };
const ListeFormTabel& PrioritetDelTabel(PrioritetDel del);

// The object names of the list window's buttons, in their order from the left.
inline constexpr const char* kPrioritetKnapper[] = {"KreditBtn", "KursBtn", "IndfriBtn", "OptagBtn"};
// The part a button opens.
PrioritetDel PrioritetKnapDel(const std::string& navn);

}  // namespace quarel::accounting::forms
