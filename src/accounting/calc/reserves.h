#pragma once
// Reserves and their deferred tax: the reserve ultimo or the year's addition by the input principle, the deferred tax
// from a percentage less the a-conto tax (or the percentage from the tax), rounded to thousands where the valuation
// asks for it, the area's sums this year and last year, and the reserves that mirror the business module's retained
// profit and cycle-equalisation amounts per person and rate.

#include "accounting/calc/context.h"
#include "accounting/calc/shared.h"
#include "accounting/year_figures.h"

namespace quarel::accounting {

void BeregnHenlaeggelser(TAcctContext& k);
void BeregnSumHenlag(TAcctContext& k, bool medSidsteAar);
void BeregnSumHenlagPost(const TAcctContext& k, TSumHenlagObj& sum, int row, int y);

// The mirrored reserves refreshed, created and removed, and sorted; the message about last year's cycle-equalisation
// reserve once when a person handled left KAO for no scheme. Nothing while the customer is not linked.
void OverfoerHenlaeggelserFraVirk(TAcctContext& k);
// This and last year's business-module amount of a unique number; True when either is positive.
bool HentVirkHenlaeggelse(const TAcctContext& k, int unikNr, BeloebPar& amounts);
void OpdaterHenlaeggelseFraVirk(const TAcctContext& k, THenlaeggelseObj& r, int person, BeloebPar amounts, double rate);
void NulstilHenlaeggelse(THenlaeggelseObj& r);
THenlaeggelseObj* FindHenlaeggelse(const TAcctContext& k, int unikNr);
THenlaeggelseObj& OpretHenlaeggelse(TAcctContext& k, int unikNr);
void SorterHenlaeggelser(TAcctContext& k);

// Predicates of the reserves window (index: 0-based reserve).
bool ErHenlaeggelseFraVirk(const TAcctContext& k, int index);
bool ErHenlaegUltimoLaast(const TAcctContext& k, int index);
bool ErHenlaegTilAfgLaast(const TAcctContext& k, int index);
bool ErHenlaegUnikNr25Til28(const TAcctContext& k, int index);
bool ErHenlaegSkatUltimoBeregnet(const TAcctContext& k, int index);
// False with a message when the reserve holds figures of the year before last; False without one beyond the list.
bool KanHenlaeggelseSlettes(const TAcctContext& k, int index);

}  // namespace quarel::accounting
