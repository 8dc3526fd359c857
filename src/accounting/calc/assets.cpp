/*
 * Recalculates the asset lines from their typed figures and breakdowns, then spreads the results
 * per person into the sum tables. OpdaterAktiver writes to the assets themselves, while the
 * BeregnSum functions read those stored results, so the sums are current only after the update has
 * run. The three breakdowns (TilAfgang, KapBevaeg and DriftUdg) share helpers that are told by
 * member pointer which list and amount to use. Assets are counted from 1, and year column 1 is
 * this year, 2 last year.
 */
#include "accounting/calc/assets.h"

#include "accounting/asset_items.h"
#include "accounting/calc/shared.h"
#include "accounting/property_items.h"

namespace quarel::accounting {
namespace {

TAktivObj* Aktiv(const TAcctContext& k, int index) { return ItemAt<TAktivObj>(k.Kunde.AktivListe.get(), index); }

// The flag counts as well as the amount, so an asset disposed of for 0 is still treated as sold.
bool Solgt(const TAktivObj& a, int y) { return a.GetTotalSalg(y) > 0 || a.GetTotalSalgBool(y) != 0; }

// The breakdown lines of an asset and the amount they make.
using Liste = std::unique_ptr<base::TObjList> TAktivObj::*;
using Beloeb = Amounts<2> TAktivObj::*;

// Both year columns are overwritten, and a list without lines gives 0. A directly typed amount
// would be lost, so OpdaterAktiver calls this only for breakdowns that are switched on.
void Summer(TAcctContext& k, int index, Liste liste, Beloeb beloeb) {
  TAktivObj* a = Aktiv(k, index);
  if (a == nullptr) return;
  for (int y = 1; y <= 2; ++y) ColumnOf(*a, a->*beloeb, y) = SummerTilAfgLinjer((a->*liste).get(), y);
}

void Overfoer(TAcctContext& k, int index, Liste liste, Beloeb beloeb) {
  TAktivObj* a = Aktiv(k, index);
  if (a != nullptr) OverfoerSidsteAarTilAfgLinje((a->*liste).get(), a->Transfered != 0, ColumnOf(*a, a->*beloeb, 2));
}

void SumSpec(TAcctContext& k, TSumTilAfgObj& sum, int index, Beloeb beloeb) {
  // Cleared before the lookup, so an index without an asset leaves an empty table and not the
  // figures of the asset shown before.
  sum.Nulstil();
  const TAktivObj* a = Aktiv(k, index);
  if (a != nullptr) BeregnSumTilAfg(sum, index, ColumnOf(*a, a->*beloeb, 1), ColumnOf(*a, a->*beloeb, 2));
}

}  // namespace

double SummerTilAfgLinjer(const base::TObjList* list, int y) {
  double sum = 0;
  const int n = AntalPoster(list);
  for (int q = 1; q <= n; ++q)
    if (const auto* l = ItemAt<TTilAfgObj>(list, q); l != nullptr) sum += l->GetTal(y);
  return sum;
}

void OverfoerSidsteAarTilAfgLinje(base::TObjList* list, bool transfered, double sidsteAar) {
  TTilAfgObj* l = ItemAt<TTilAfgObj>(list, 1);
  // Last year's total may only land in an untouched breakdown. With a second line or a filled
  // first one, it would overwrite or double figures that are already there.
  if (!transfered || AntalPoster(list) != 1 || l == nullptr || !l->IsEmpty()) return;
  l->SetTal(2, sidsteAar);
  l->Transfered = 1;
}

void BeregnSumTilAfg(TSumTilAfgObj& sum, int index, double iAar, double sidsteAar) {
  sum.Nulstil();
  sum.SetBeloeb1(0, index, iAar);
  sum.SetBeloeb2(0, index, sidsteAar);
  // With index 0 the row just written is the total row itself, and adding would count the amounts
  // twice.
  if (index != 0) {
    sum.SetBeloeb1(0, 0, sum.GetBeloeb1(0, 0) + iAar);
    sum.SetBeloeb2(0, 0, sum.GetBeloeb2(0, 0) + sidsteAar);
  }
}

void SummerTilAfgAktiv(TAcctContext& k, int index) { Summer(k, index, &TAktivObj::TilAfgListe, &TAktivObj::TilAfgang); }
void SummerKapBevAktiv(TAcctContext& k, int index) { Summer(k, index, &TAktivObj::KapBevListe, &TAktivObj::KapBevaeg); }
void SummerDriftUdgAktiv(TAcctContext& k, int index) {
  Summer(k, index, &TAktivObj::DriftUdgListe, &TAktivObj::DriftUdg);
}
void OverfoerSidsteAarTilAfgAktiv(TAcctContext& k, int index) {
  Overfoer(k, index, &TAktivObj::TilAfgListe, &TAktivObj::TilAfgang);
}
void OverfoerSidsteAarKapBevAktiv(TAcctContext& k, int index) {
  Overfoer(k, index, &TAktivObj::KapBevListe, &TAktivObj::KapBevaeg);
}
void OverfoerSidsteAarDriftUdgAktiv(TAcctContext& k, int index) {
  Overfoer(k, index, &TAktivObj::DriftUdgListe, &TAktivObj::DriftUdg);
}
void BeregnSumAktivTilAfg(TAcctContext& k, int index) {
  SumSpec(k, k.Sum.SumAktivTilAfg, index, &TAktivObj::TilAfgang);
}
void BeregnSumAktivKapBev(TAcctContext& k, int index) {
  SumSpec(k, k.Sum.SumAktivKapBev, index, &TAktivObj::KapBevaeg);
}
void BeregnSumAktivDriftUdg(TAcctContext& k, int index) {
  SumSpec(k, k.Sum.SumAktivDriftUdg, index, &TAktivObj::DriftUdg);
}

void OpdaterAktiver(TAcctContext& k) {
  const int n = AntalPoster(k.Kunde.AktivListe.get());
  for (int q = 1; q <= n; ++q) {
    TAktivObj* a = Aktiv(k, q);
    if (a == nullptr) continue;
    // The breakdown totals come first, because the private share and the wealth below read the
    // amounts they set.
    if (a->TilAfgSpecBool != 0) SummerTilAfgAktiv(k, q);
    if (a->KapBevSpecBool != 0) SummerKapBevAktiv(k, q);
    if (a->DriftUdgSpecBool != 0) SummerDriftUdgAktiv(k, q);
    for (int y = 1; y <= 2; ++y) {
      // The side that does not apply is zeroed, so figures left from before the asset became sold
      // or unsold cannot reach the sums.
      if (Solgt(*a, y)) {
        a->SetAfskrivning(y, 0);
        a->SetKapBevaeg(y, 0);
      } else {
        a->SetSKGevTab(y, 0);
        a->SetEjSKGevTab(y, 0);
      }
      // Needs the depreciation settled just above. Expenses 40,000 and depreciation 10,000, less
      // KorGodtGor 5,000 and a business part of 15,000, give a private share of 30,000.
      a->SetPrivatDel(y, a->GetDriftUdg(y) + a->GetAfskrivning(y) - a->GetKorGodtGor(y) - a->GetErhvervDel(y));
    }
    if (Solgt(*a, 1)) {
      a->SetFormue(1, 0);
      // The tax-free gain is the remainder: a sale of 1,500 less additions 200, wealth primo 1,000
      // and taxable gain 100 leaves 200.
      a->SetEjSKGevTab(1, a->GetTotalSalg(1) - (a->GetTilAfgang(1) + a->GetFormue(2)) - a->GetSKGevTab(1));
    } else {
      // For example 200 + 1,000 + 50 - 100 = 1,150, where 1,000 is last year's wealth.
      a->SetFormue(1, a->GetTilAfgang(1) + a->GetFormue(2) + a->GetKapBevaeg(1) - a->GetAfskrivning(1));
    }
  }
}

void BeregnSumAktivPost(const TAcctContext& k, TSumAktivObj& sum, int index, int y) {
  const TAktivObj* a = Aktiv(k, index);
  if (a == nullptr) return;
  for (int i = 0; i <= 2; ++i) {
    const auto P = [&](double x) { return FordelBeloeb(i, x, a->Andel1); };
    sum.SetBeloeb7(i, index, P(a->GetKapBevaeg(y)));
    const double gevinst = P(a->GetSKGevTab(y));
    sum.SetBeloeb4(i, index, gevinst);
    // Column 4 has the gain with its sign; 5 takes it when it is zero or more, 6 when it is a
    // loss, still negative.
    if (gevinst >= 0) {
      sum.SetBeloeb5(i, index, gevinst);
    } else {
      sum.SetBeloeb6(i, index, gevinst);
    }
    sum.SetBeloeb8(i, index, P(a->GetEjSKGevTab(y)) + gevinst);
    double salg = P(a->GetTotalSalg(y)) - P(a->GetTilAfgang(y));
    // With a business part the private share is shown and the depreciation is added back into
    // column 11; without one the depreciation gets column 10 and stays out of 11.
    if (a->GetErhvervDel(y) != 0) {
      sum.SetBeloeb9(i, index, P(a->GetPrivatDel(y)));
      salg += P(a->GetAfskrivning(y)) - P(a->GetPrivatDel(y));
    } else {
      sum.SetBeloeb10(i, index, P(a->GetAfskrivning(y)));
    }
    sum.SetBeloeb11(i, index, salg);
  }
}

void BeregnSumAktiv(TAcctContext& k, bool medSidsteAar) {
  BeregnOmraadeSum(k.Kunde.AktivListe.get(), k.Sum.SumAktiv, k.Sum.SumAktivSidsteAar, medSidsteAar,
                   [&](TSumAktivObj& s, int q, int y) {
                     const TAktivObj* a = Aktiv(k, q);
                     if (a == nullptr) return;
                     // The wealth columns are filled for this year's table only; the call for year
                     // 2 leaves them alone.
                     if (y == 1) FormuePrimoUltimo(s, q, a->GetFormue(2), a->GetFormue(1), a->Andel1);
                     BeregnSumAktivPost(k, s, q, y);
                   });
}

bool ErAktivTilAfgSpec(const TAcctContext& k, int index) {
  const TAktivObj* a = Aktiv(k, index);
  return a != nullptr && a->TilAfgSpecBool != 0;
}
bool ErAktivKapBevSpec(const TAcctContext& k, int index) {
  const TAktivObj* a = Aktiv(k, index);
  return a != nullptr && a->KapBevSpecBool != 0;
}
bool ErAktivDriftUdgSpec(const TAcctContext& k, int index) {
  const TAktivObj* a = Aktiv(k, index);
  return a != nullptr && a->DriftUdgSpecBool != 0;
}
bool ErAktivSolgt(const TAcctContext& k, int index, int y) {
  const TAktivObj* a = Aktiv(k, index);
  // The year is checked before Solgt reads the column, so a year outside 1 to 2 answers false.
  return a != nullptr && y >= 1 && y <= 2 && Solgt(*a, y);
}

}  // namespace quarel::accounting
