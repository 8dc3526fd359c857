#pragma once
// Investment certificates: the recalculation of the holdings and their sums this year and last year, per person, with
// gains and distributions kept apart by taxation (share income, capital income, tax-free), by withheld tax, and by the
// certificate's type and kind.

#include "accounting/calc/context.h"

namespace quarel::accounting {

void BeregnInvesteringsbeviser(TAcctContext& k);
void BeregnSumInvestering(TAcctContext& k, bool medSidsteAar);
void UdfyldInvesteringSumRaekke(const TAcctContext& k, TSumInvesteringObj& table, int q, int y);
inline void SummerInvesteringTotal(TSumInvesteringObj& table, int n) { table.SummerTotal(n); }
double BeregnKursRegAfgangInvestering(const TAcctContext& k, int q, int i, int y);
double BeregnKursRegBeholdInvestering(const TAcctContext& k, int q, int i, int y);
bool ErInvesteringTilAfgSpec(const TAcctContext& k, int q);
bool ErInvesteringKursvaerdiIndtastet(const TAcctContext& k, int q);
bool ErInvesteringUdenPrimo(const TAcctContext& k, int q);

}  // namespace quarel::accounting
