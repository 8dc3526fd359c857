#pragma once
// The capital explanation of the household (person 0) or of one person: from the opening equity through the capital
// adjustments and the year's savings to the closing equity, checked against the wealth statement built just before on
// the same root.

#include <array>
#include <cstdint>
#include <functional>

#include "accounting/calc/context.h"
#include "accounting/statements/stmt_root.h"
#include "tax_exchange/skat_til_pr.h"

namespace quarel::accounting {

// The SK values of slots 95 to 104 of a person (1358, 4358, 7358, 1131, 1134, 364, 1009, 1016, 1026, 1136) for year
// column aar (1 this year, 2 last year). The shell gives the transfer's table; without one they are 0.
using TKapSKVaerdier = std::function<std::array<double, 10>(TAcctContext& k, int person, int aar)>;

// Raises TReadSkatException when the tax data cannot be read and lets the tree's errors pass. A closing equity that
// differs from the wealth statement's is told as information; the build completes.
void BeregnKapitalforklaring(TAcctContext& k, int person, const tax_exchange::SkatTilPRRec& resultater,
                             TRootNodeObj& root, const TKapSKVaerdier& skVaerdier = {});

}  // namespace quarel::accounting
