#pragma once
// The business figures: one line per business of the customer, entered or linked to a business of the business module
// by its unique number and refreshed from it at every opening; the wealth ultimo or movement by the line's input
// principle, the area's sums this year and last year, the business texts of the statements' print codes, and the
// receivable "Mellemregningskonto" that carries each person's current account with the business.

#include <cstdint>

#include "accounting/calc/context.h"
#include "accounting/calc/shared.h"
#include "accounting/capital_items.h"
#include "accounting/year_figures.h"

namespace quarel::accounting {

void BeregnVirksomheder(TAcctContext& k);
void BeregnSumVirkTal(TAcctContext& k, bool medSidsteAar);
void BeregnSumVirkTalPost(const TAcctContext& k, TSumVirkTalObj& sum, int row, int y);

// The lines linked to the business module created or refreshed, the lines of businesses gone unlinked, the lines
// sorted, and the print-code table filled. Nothing while the customer is not linked.
void OverfoerVirksomhederFraVirk(TAcctContext& k);
void OpdaterVirkTalFraVirk(TAcctContext& k, TVirkTalObj& line, const business::VirkRecType& virk);
TVirkTalObj& OpretVirkTalFraVirk(TAcctContext& k, const business::VirkRecType& virk);
TVirkTalObj* FindVirkTal(const TAcctContext& k, int unikNr);
void SorterVirkTal(TAcctContext& k);

// Each person's current account with the business (person 2 first) into the receivables.
void OverfoerMellemregningskonto(TAcctContext& k);
TDivKapObj* FindMellemregningskonto(const TAcctContext& k, int person, int& index);
bool HentMellemregning(const TAcctContext& k, int person, BeloebPar& amounts);

// Predicates of the business window (index: 0-based line) and of the receivables window (index into TilgodeListe).
bool ErVirkTalKoblet(const TAcctContext& k, int index);
bool ErKobletVirkSkema2(const TAcctContext& k, int index);
bool ErVirkFormueUltimoLaast(const TAcctContext& k, int index);
bool ErVirkFormueBevLaast(const TAcctContext& k, int index);
bool ErVirkHaevningerFraVirk(const TAcctContext& k, int index);
bool ErMellemregningskonto(const TAcctContext& k, int index);

}  // namespace quarel::accounting
