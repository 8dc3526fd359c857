#pragma once
// Income-equalisation accounts of fee earners and business owners: the withdrawal held to the balance brought forward,
// the balance ultimo, the a-conto tax at the rate of the year of deposit, the deferred tax, and the area's sums this
// year and last year, per person.

#include "accounting/calc/context.h"

namespace quarel::accounting {

// The a-conto rate (a fraction) of a tax type; 0 for a type outside 1 to 4, which no choice offers.
double AContoSats(int typeSkat);

void BeregnIndkomstUdligning(TAcctContext& k);
void BeregnSumUdlign(TAcctContext& k, bool medSidsteAar);
void BeregnSumUdlignPost(const TAcctContext& k, TSumUdlignObj& sum, int row, int y);

// False with a message when the account holds figures of the year before last; False without one beyond the list.
bool KanIndkomstUdligningSlettes(const TAcctContext& k, int index);
bool ErUdligningOverfoertLaast(const TAcctContext& k, int index);
bool HarUdligningFastSats(const TAcctContext& k, int index);
bool ErUdligningType4I2014(const TAcctContext& k, int index);

}  // namespace quarel::accounting
