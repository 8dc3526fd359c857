#pragma once
// The fixed-row tables of a person's tax accounts (tax and labour-market contribution of earlier years,
// B-tax, contribution on B-income) and of the back-shifted income year, for the fixed-row model.

#include "accounting/forms/fast_raekke.h"

namespace quarel::accounting::forms {

namespace skaerm {
inline constexpr PRSkaermType SkASkat = 32, SkABidr = 33, SkBSkat = 34, SkBBidr = 35;
}

const FastRaekkeTabel& SkatKontoTabel();
const FastRaekkeTabel& AMBidragKontoTabel();
const FastRaekkeTabel& BSkatKontoTabel();
const FastRaekkeTabel& BAMBidragKontoTabel();
// The modal window of the back-shifted year: total, last year's share (typed) and this year's share.
const FastRaekkeTabel& ForskudtIndkTabel();

}  // namespace quarel::accounting::forms
