#pragma once
// The income statement of one person, built into a statement root from the accounts, the tax data and the tax
// module's results; on the way it stores the person's tax figures of the year and posts the income side of the
// capital explanation.

#include <cstdint>

#include "accounting/calc/context.h"
#include "accounting/statements/stmt_root.h"
#include "tax_exchange/skat_til_pr.h"

namespace quarel::accounting {

// "PlacOpsOver": where the withdrawn saved surplus goes, 1 the capital explanation's income, 2 the business-taxation
// section. Any other stored value reads as 2.
int PlacOpsOver();

// navnFlag 0 appends the person's name to the captions that go into a joint capital explanation. Raises
// TReadSkatException when the tax data cannot be read, and lets the tree's errors pass.
void BeregnIndkomstopgoerelse(TAcctContext& k, int person, std::uint8_t navnFlag,
                              const tax_exchange::SkatTilPRRec& resultater, TRootNodeObj& root);

}  // namespace quarel::accounting
