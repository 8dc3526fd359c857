#pragma once
// Partnership shares taxed with the owner: the loss carried forward, the wealth ultimo and the movement by the share's
// input principle, and the area's sums this year and last year, per person.

#include "accounting/calc/context.h"

namespace quarel::accounting {

void BeregnAnparter(TAcctContext& k);
void SummerBevAnpart(TAcctContext& k, int index);
// Only a type 2 share keeps a loss carried forward; with spoerg the user is asked first (No keeps it).
void KontrollerAnpartUnderskud(TAcctContext& k, int index, bool spoerg);
void OverfoerSidsteAarBevAnpart(TAcctContext& k, int index);
void BeregnSumAnpart(TAcctContext& k, bool medSidsteAar);
void BeregnSumAnpartPost(const TAcctContext& k, TSumAnpartObj& sum, int index, int y);
void BeregnSumAnpartBev(TAcctContext& k, int index);

bool ErAnpartSkibsvirksomhed(const TAcctContext& k, int index);
bool ErAnpartBevSpec(const TAcctContext& k, int index);
bool ErAnpartBevLaast(const TAcctContext& k, int index);
bool ErAnpartFormueBeregnet(const TAcctContext& k, int index);

}  // namespace quarel::accounting
