#pragma once
// Cash, other receivables, other debt, untaxed income and private consumption: five small areas of one item shape (a
// text, a share and one amount per year column) and their sums this year and last year, per person.

#include "accounting/calc/context.h"

namespace quarel::accounting {

void BeregnSumKontant(TAcctContext& k, bool medSidsteAar);
// Only receivables of principle 2 count; the others (intermediate accounts kept out of the printouts) stay 0.
void BeregnSumTilgode(TAcctContext& k, bool medSidsteAar);
void BeregnSumAndenGaeld(TAcctContext& k, bool medSidsteAar);
void BeregnSumUbeskattet(TAcctContext& k, bool medSidsteAar);
void BeregnSumForbrug(TAcctContext& k, bool medSidsteAar);

void BeregnSumKontantPost(const TAcctContext& k, TSumLikvidMidlObj& sum, int index, int y);
void BeregnSumTilgodePost(const TAcctContext& k, TSumFremmedKapObj& sum, int index, int y);
void BeregnSumAndenGaeldPost(const TAcctContext& k, TSumFremmedKapObj& sum, int index, int y);
void BeregnSumUbeskattetPost(const TAcctContext& k, TSumUbeskattetObj& sum, int index, int y);

// False with a message when the line holds figures of the year before last; False without one beyond the list.
bool KanKontantSlettes(const TAcctContext& k, int index);
bool KanTilgodeSlettes(const TAcctContext& k, int index);
bool KanAndenGaeldSlettes(const TAcctContext& k, int index);

}  // namespace quarel::accounting
