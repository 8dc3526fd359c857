#pragma once
// The three statements of a person built on a fresh default definition, as the module's close does to fill this
// year's figures; and the SK values the capital explanation reads, from the transfer's table.

#include "accounting/calc/context.h"
#include "accounting/statements/kapitalforklaring.h"
#include "tax_exchange/skat_til_pr.h"

namespace quarel::accounting {

// Slots 95 to 104 of the person's SK value table of year column aar.
TKapSKVaerdier KapSKVaerdier();

// Income statement, wealth statement and capital explanation of person (1 or 2) into a default definition that is
// dropped afterwards; what they leave is this year's figures. A build that fails is told and the next one still runs.
void BygOpgoerelser(TAcctContext& k, int person, const tax_exchange::SkatTilPRRec& resultater);

}  // namespace quarel::accounting
