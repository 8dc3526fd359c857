#pragma once
// The deficits carried forward, by kind (1 taxable income, 2 personal income, 3 labour-market
// contribution base, 4 none, 5 unused negative share tax): how much of the deficit brought forward is
// reduced by debt settlement, used this year and left, and which new deficit of the year is carried
// forward. The survivor of an undivided estate carries forward both persons' amounts.

#include <cstdint>
#include <functional>

#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc {

// The person's business result of the result summary of R3, part-year column (its line Felt019Kopi).
using ForretningsResultat = std::function<double(const Beregning& b, int person)>;

// One kind into FremfoertUnderskud for both persons. Kind 3 reads the entries of kind 2, so the kinds
// are run in the order 1 to 5. R1 is not read; UnderskudOverfoertVedDoed of R2 and R3 is written for an
// undivided estate.
void BeregnFremfoertUnderskud(Beregning& b, int art, std::uint8_t aarIdx, const ForretningsResultat& felt019Kopi);

}  // namespace quarel::tax_calc
