#pragma once
// Bank accounts, student loans and other accounts with a creditor: the net interest of accounts whose interest is
// specified, the rule that a student loan earns no interest, and the area's sums this year and last year, per person.

#include "accounting/calc/context.h"

namespace quarel::accounting {

void BeregnBankRenter(TAcctContext& k);
void BeregnBankRente(TAcctContext& k, int index);
// Last year's net interest into the breakdown of a carried-over account that has none yet.
void OverfoerSidsteAarRenteBank(TAcctContext& k, int index);
void BeregnSumBankMlm(TAcctContext& k, bool medSidsteAar);
void BeregnSumBankMlmPost(const TAcctContext& k, TSumBankMlmObj& sum, int index, int y);
void BeregnSumBankRnt(TAcctContext& k);

bool ErBankRenteSpec(const TAcctContext& k, int index);
bool ErStudielaan(const TAcctContext& k, int index);
// False for a student loan with a positive net interest; with vis a message for each such year column.
bool KontrollerStudielaanRente(const TAcctContext& k, int index, bool vis);
void VisStudielaanRente();
// False with a message when the line holds figures of the year before last.
bool KanBankMlmSlettes(const TAcctContext& k, int index);

}  // namespace quarel::accounting
