#pragma once
// The wealth statement of the household (person 0) or of one person: a line per item under its asset or debt line,
// the tax accounts, and the totals with the equity.

#include <cstdint>
#include <string>

#include "accounting/calc/context.h"
#include "accounting/statements/stmt_root.h"
#include "tax_exchange/skat_til_pr.h"

namespace quarel::accounting {

// An item of an area whose side follows the signs of the area's totals U (ultimo) and P (primo), not its own u and p:
// an asset line, a debt line, or one of each when the totals differ in sign.
void TilfoejEfterTotal(double U, double P, double u, double p, const std::string& text, TBaseNodeObj& aktiv,
                       TBaseNodeObj& gaeld);

// Lets the tree's errors pass; lines added before one stay.
void BeregnFormueopgoerelse(TAcctContext& k, int person, const tax_exchange::SkatTilPRRec& resultater,
                            TRootNodeObj& root);

}  // namespace quarel::accounting
