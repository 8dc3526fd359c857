#pragma once
// Shares: the recalculation of the holdings and the share sums this year and last year, per person, with the share
// income, the dividends with withheld tax by type, the gains and price adjustments by valuation principle, and the
// listed shares apart.

#include "accounting/calc/context.h"

namespace quarel::accounting {

// Also sets every item's capital-income gain and loss to 0, skipped items included.
void BeregnAktier(TAcctContext& k);
void BeregnSumAktie(TAcctContext& k, bool medSidsteAar);
void UdfyldAktieSumRaekke(const TAcctContext& k, TSumAktieObj& table, int q, int y);
inline void SummerAktieTotal(TSumAktieObj& table, int n) { table.SummerTotal(n); }
double BeregnKursRegAfgangAktie(const TAcctContext& k, int q, int i, int y);
double BeregnKursRegBeholdAktie(const TAcctContext& k, int q, int i, int y);
bool ErAktieTilAfgSpec(const TAcctContext& k, int q);
bool ErAktieKursvaerdiIndtastet(const TAcctContext& k, int q);
bool ErAktieUdenPrimo(const TAcctContext& k, int q);

}  // namespace quarel::accounting
