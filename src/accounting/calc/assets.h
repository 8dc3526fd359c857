#pragma once
// Cars and other assets owned privately and maybe used partly in a business: the wealth ultimo, the private share of
// the operating expenses, the tax-free gain on a total sale, the breakdown lines, and the area's sums this year and
// last year, per person. Also the breakdown lines of one item with two year columns that other areas share.

#include "accounting/calc/context.h"
#include "accounting/calc/sum_tables.h"

namespace quarel::accounting {

// The sum of Tal[y] over the breakdown lines 1.. of list.
double SummerTilAfgLinjer(const base::TObjList* list, int y);
// A carried-over item's only, empty breakdown line takes last year's total.
void OverfoerSidsteAarTilAfgLinje(base::TObjList* list, bool transfered, double sidsteAar);
// The breakdown window's table: row index and row 0 the item's this and last year's amounts, person 0.
void BeregnSumTilAfg(TSumTilAfgObj& sum, int index, double iAar, double sidsteAar);

// Amounts 1 to 3 of row index: the person parts of the wealth primo and ultimo and the change.
template <class Table>
void FormuePrimoUltimo(Table& sum, int index, double primo, double ultimo, double andel1) {
  for (int i = 0; i <= 2; ++i) {
    sum.SetBeloeb1(i, index, FordelBeloeb(i, primo, andel1));
    sum.SetBeloeb2(i, index, FordelBeloeb(i, ultimo, andel1));
    sum.SetBeloeb3(i, index, sum.GetBeloeb2(i, index) - sum.GetBeloeb1(i, index));
  }
}

void OpdaterAktiver(TAcctContext& k);
void SummerTilAfgAktiv(TAcctContext& k, int index);
void SummerKapBevAktiv(TAcctContext& k, int index);
void SummerDriftUdgAktiv(TAcctContext& k, int index);
void OverfoerSidsteAarTilAfgAktiv(TAcctContext& k, int index);
void OverfoerSidsteAarKapBevAktiv(TAcctContext& k, int index);
void OverfoerSidsteAarDriftUdgAktiv(TAcctContext& k, int index);
void BeregnSumAktiv(TAcctContext& k, bool medSidsteAar);
void BeregnSumAktivPost(const TAcctContext& k, TSumAktivObj& sum, int index, int y);
void BeregnSumAktivTilAfg(TAcctContext& k, int index);
void BeregnSumAktivKapBev(TAcctContext& k, int index);
void BeregnSumAktivDriftUdg(TAcctContext& k, int index);

bool ErAktivTilAfgSpec(const TAcctContext& k, int index);
bool ErAktivKapBevSpec(const TAcctContext& k, int index);
bool ErAktivDriftUdgSpec(const TAcctContext& k, int index);
bool ErAktivSolgt(const TAcctContext& k, int index, int y);

}  // namespace quarel::accounting
