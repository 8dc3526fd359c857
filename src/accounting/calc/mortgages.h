#pragma once
// Mortgage debt: the derived figures of every loan (market-value part, raising and redemption, mortgage-credit part)
// and the area's sums this year and last year, per person, with the tables of the four breakdown windows.

#include "accounting/calc/context.h"

namespace quarel::accounting {

void OpdaterPrioriteter(TAcctContext& k);
void OpdaterPrioritetKurs(TAcctContext& k, int index);
// A loan is raised and redeemed only once: this year's amounts are cleared when last year holds them. True when the
// loan is raised (redeemed) this year.
bool KontrollerPrioritetOptag(TAcctContext& k, int index);
bool KontrollerPrioritetIndfri(TAcctContext& k, int index);

void BeregnSumPrioritet(TAcctContext& k, bool medSidsteAar);
void BeregnSumPrioritetPost(const TAcctContext& k, TSumPrioritetObj& sum, int index, int y);
void BeregnSumPriKurs(TAcctContext& k);
void BeregnSumPriOptag(TAcctContext& k);
void BeregnSumPriIndfri(TAcctContext& k);
void BeregnSumPriKredit(TAcctContext& k);
// Last year's debt into the market-value part of a carried-over loan whose part is not yet in use.
void OverfoerSidsteAarKursPrioritet(TAcctContext& k, int index);

bool HarIngenRealkredit(const TAcctContext& k);
bool ErPrioritetKursSpec(const TAcctContext& k, int index);
bool ErPrioritetOptaget(TAcctContext& k, int index);
bool ErPrioritetIndfriet(TAcctContext& k, int index);
bool ErIkkeRealkredit(const TAcctContext& k, int index);
bool ErPrioritetKursvaerdiPrincip(const TAcctContext& k, int index);
bool ErPrioritetOptagetSidsteAar(const TAcctContext& k, int index);
bool ErPrioritetIndfrietSidsteAar(const TAcctContext& k, int index);
// False with a message when the line holds figures of the year before last.
bool KanPrioritetKursNulstilles(const TAcctContext& k, int index);
bool KanPrioritetSlettes(const TAcctContext& k, int index);

}  // namespace quarel::accounting
