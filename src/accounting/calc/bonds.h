#pragma once
// Bonds, mortgage deeds and financial contracts: the recalculation of the items (holding, acquisition sums and realised
// gain from the typed figures or the trades, ultimo price and market value, the two price adjustments) and their sums
// this year and last year, per person. The item recalculation and the price adjustments serve shares and investment
// certificates too.

#include "accounting/calc/context.h"
#include "accounting/calc/shared.h"
#include "accounting/calc/trades.h"
#include "accounting/securities.h"

namespace quarel::accounting {

// The recalculation of item q of the kind, the kind's own step (tax-free bonds, shares' capital-income gains) left to
// the caller.
void BeregnVPapirPost(TAcctContext& k, VPapirArt art, int q);
// Whether the item is left as it is: taken over from the securities program that the customer uses.
bool ErVPapirUroert(const TAcctContext& k, const TVPapirObj& item);
// The price adjustment on disposals and on the ultimo holding of item q, person i, year column y.
double BeregnKursRegAfgang(const TAcctContext& k, VPapirArt art, int q, int i, int y);
double BeregnKursRegBehold(const TAcctContext& k, VPapirArt art, int q, int i, int y);

// The sums of a kind: this year's table (and last year's with medSidsteAar) emptied, columns 1 to 3 of each item's row
// from its market values primo and ultimo, fill(table, q, y) for the further columns of year column y, and row 0 the
// total.
template <class Table, class Fill>
void BeregnVPapirSum(TAcctContext& k, VPapirArt art, Table& nu, Table& sidste, bool medSidsteAar, Fill fill) {
  nu.Nulstil();
  if (medSidsteAar) sidste.Nulstil();
  const int n = AntalPoster(VPapirListe(k, art));
  for (int q = 1; q <= n; ++q) {
    const TVPapirObj* p = VPapirPost(k, art, q);
    if (p == nullptr) continue;
    for (int i = 0; i <= 2; ++i) {
      nu.SetBeloeb1(i, q, FordelBeloeb(i, p->GetKursValue(2), p->Andel1));
      nu.SetBeloeb2(i, q, FordelBeloeb(i, p->GetKursValue(1), p->Andel1));
      nu.SetBeloeb3(i, q, nu.GetBeloeb2(i, q) - nu.GetBeloeb1(i, q));
    }
    fill(nu, q, 1);
    if (medSidsteAar) fill(sidste, q, 2);
  }
  nu.SummerTotal(n);
  if (medSidsteAar) sidste.SummerTotal(n);
}

// What f says of item q of the kind; false outside the list.
template <class F>
bool OmVPapir(const TAcctContext& k, VPapirArt art, int q, F f) {
  const TVPapirObj* p = VPapirPost(k, art, q);
  return p != nullptr && f(*p);
}

void BeregnObligationer(TAcctContext& k);
void BeregnPantebreve(TAcctContext& k);
inline double BeregnKursRegAfgangObligation(const TAcctContext& k, int q, int i, int y) {
  return BeregnKursRegAfgang(k, VPapirArt::Obligation, q, i, y);
}
inline double BeregnKursRegBeholdObligation(const TAcctContext& k, int q, int i, int y) {
  return BeregnKursRegBehold(k, VPapirArt::Obligation, q, i, y);
}
inline double BeregnKursRegAfgangPantebrev(const TAcctContext& k, int q, int i, int y) {
  return BeregnKursRegAfgang(k, VPapirArt::Pantebrev, q, i, y);
}
inline double BeregnKursRegBeholdPantebrev(const TAcctContext& k, int q, int i, int y) {
  return BeregnKursRegBehold(k, VPapirArt::Pantebrev, q, i, y);
}

void BeregnSumObligation(TAcctContext& k, bool medSidsteAar);
void BeregnSumPantebrev(TAcctContext& k, bool medSidsteAar);
void UdfyldObligationSumRaekke(const TAcctContext& k, TSumObligationObj& list, int q, int y);
void UdfyldPantebrevSumRaekke(const TAcctContext& k, TSumPantebrevObj& list, int q, int y);
inline void SummerObligationTotal(TSumObligationObj& list, int n) { list.SummerTotal(n); }
inline void SummerPantebrevTotal(TSumPantebrevObj& list, int n) { list.SummerTotal(n); }

bool ErObligationTilAfgSpec(const TAcctContext& k, int q);
bool ErPantebrevTilAfgSpec(const TAcctContext& k, int q);
bool ErObligationKursvaerdiIndtastet(const TAcctContext& k, int q);
bool ErPantebrevKursvaerdiIndtastet(const TAcctContext& k, int q);
bool ErObligationSkattefri(const TAcctContext& k, int q);
bool ErFinansielKontrakt(const TAcctContext& k, int q);
bool ErObligationUdenPrimo(const TAcctContext& k, int q);
bool ErPantebrevUdenPrimo(const TAcctContext& k, int q);

}  // namespace quarel::accounting
