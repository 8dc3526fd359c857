/*
 * Calculates the customer's properties: acquisition sums and sale profit, letting income and
 * deductions, and the summary rows built from them. OpdaterEjendomme refreshes the stored figures
 * on each property, and the BeregnSum functions read them afterwards without refreshing them. Year
 * column 1 is this year, 2 last year and 3 the year before, which serves as last year's opening
 * figure. In the sums, person 0 holds the whole amount and persons 1 and 2 their parts by Andel1.
 * Property indexes start at 1.
 */
#include "accounting/calc/property.h"

#include <algorithm>

#include "accounting/calc/assets.h"
#include "accounting/calc/shared.h"
#include "accounting/property_items.h"
#include "base/numbers.h"

namespace quarel::accounting {
namespace {

constexpr int kVilla = 1, kEjerlejlighed = 2, kSommerhus = 3, kGrund = 4;

TEjendomObj* Ejendom(const TAcctContext& k, int index) {
  return ItemAt<TEjendomObj>(k.Kunde.EjendomsListe.get(), index);
}

// The sum of Tal[y] over the lines 1.. of a list whose lines pass keep.
template <class Line, class Keep>
double SumLinjer(const base::TObjList* list, int y, Keep keep) {
  double sum = 0;
  const int n = AntalPoster(list);
  // An entry that ItemAt does not deliver as a Line is passed over and adds nothing.
  for (int q = 1; q <= n; ++q)
    if (const Line* l = ItemAt<Line>(list, q); l != nullptr && keep(*l)) sum += l->GetTal(y);
  return sum;
}

std::string Kroner(double amount) { return base::FormatReal(15, 0, true, amount); }

}  // namespace

void SummerTilAfgangEjendom(TAcctContext& k, int index) {
  TEjendomObj* e = Ejendom(k, index);
  if (e == nullptr) return;
  TAnskSalgObj& a = *e->AnskSalgObj;
  // Both years' totals are overwritten by the sums of their lines, so OpdaterAnskSalgEjendom calls
  // this only when the additions are specified; otherwise the stored totals stand.
  for (int y = 1; y <= 2; ++y) a.SetTilAfgang(y, SummerTilAfgLinjer(a.TilAfgListe.get(), y));
}

void OpdaterAnskSalgEjendom(TAcctContext& k, int index) {
  TEjendomObj* e = Ejendom(k, index);
  if (e == nullptr) return;
  TAnskSalgObj& a = *e->AnskSalgObj;
  // Must come before the sale is handled, since both branches below use this year's additions.
  if (a.TilAfgSpecBool != 0) SummerTilAfgangEjendom(k, index);
  // With 1000 from last year and additions of 200, a sale at 1500 gives a profit of 300 and leaves
  // no value or acquisition sum at year end. Without a sale price 1200 is carried forward and the
  // profit is cleared.
  if (a.GetSalgSum(1) > 0) {
    e->SetVurdering(1, 0);
    a.SetAnskafSum(1, 0);
    a.Profit = a.GetSalgSum(1) - (a.GetTilAfgang(1) + a.GetAnskafSum(2));
  } else {
    a.SetAnskafSum(1, a.GetAnskafSum(2) + a.GetTilAfgang(1));
    a.Profit = 0;
  }
}

void BeregnUdlejSummer(TAcctContext& k, int index) {
  TEjendomObj* e = Ejendom(k, index);
  if (e == nullptr) return;
  TUdlejObj& u = *e->UdlejObj;
  for (int y = 1; y <= 2; ++y) {
    u.SetIndtaegtSum(
        y, SumLinjer<TUdlejIndtaegtObj>(u.IndtaegtList.get(), y, [](const TUdlejIndtaegtObj&) { return true; }));
    // Each expense line falls in exactly one of the two sums by its EjFradragBool.
    // BeregnSumUdlejPost needs them apart, because both lower the result but only this one counts
    // as a deduction.
    u.SetUdgiftSKSum(y, SumLinjer<TUdlejUdgiftObj>(u.UdgiftList.get(), y,
                                                   [](const TUdlejUdgiftObj& l) { return l.EjFradragBool == 0; }));
    u.SetUdgiftEjSKSum(y, SumLinjer<TUdlejUdgiftObj>(u.UdgiftList.get(), y,
                                                     [](const TUdlejUdgiftObj& l) { return l.EjFradragBool != 0; }));
  }
}

void OpdaterEjendomme(TAcctContext& k) {
  const int n = AntalPoster(k.Kunde.EjendomsListe.get());
  for (int q = 1; q <= n; ++q) {
    const TEjendomObj* e = Ejendom(k, q);
    if (e == nullptr) continue;
    // Without the specification the acquisition figures are left as they are stored.
    if (e->AnskSalgObj->SpecBool != 0) OpdaterAnskSalgEjendom(k, q);
    if (e->UdlejBool != 0) BeregnUdlejSummer(k, q);
  }
}

void VisBundfradragMaks(double limit) { VisBesked("Bundfradraget kan ikke overstige kr. " + Kroner(limit)); }

// Works on the stored income sum, so BeregnUdlejSummer has to run first when income lines have
// changed. The order inside matters too: the remaining deduction is measured against the basic
// deduction after that has been cut to its limit.
void KontrollerRestfradrag(TAcctContext& k, int index, bool vis) {
  TEjendomObj* e = Ejendom(k, index);
  if (e == nullptr) return;
  TUdlejObj& u = *e->UdlejObj;
  // The remaining deduction belongs to summer houses alone, so a change of type removes it for
  // both years.
  if (e->FType != kSommerhus) {
    u.SetRestFradrag(1, 0);
    u.SetRestFradrag(2, 0);
  }
  if (e->FType == kGrund) {
    u.SetBundFraBool(1, 0);
    u.SetBundFradrag(1, 0);
    u.SetBundFradrag(2, 0);
  }
  const double indtaegt = u.GetIndtaegtSum(1);
  if (e->FType == kVilla || e->FType == kEjerlejlighed || e->FType == kSommerhus) {
    // A summer house with income 30000 is held to 20400, one with income 12000 to 12000. The other
    // two types are bounded by the income alone.
    const double limit = e->FType == kSommerhus ? std::min(kMaksBundfradragSommerhus, indtaegt) : indtaegt;
    if (u.GetBundFradrag(1) > limit) {
      u.SetBundFradrag(1, limit);
      if (vis) VisBundfradragMaks(limit);
    }
  }
  if (e->FType == kSommerhus) {
    // Income 30000 and basic deduction 20400 leave 9600, of which 0.4 gives a limit of 3840.
    const double limit2 = (indtaegt - u.GetBundFradrag(1)) * kRestfradragAndel;
    if (u.GetRestFradrag(1) > limit2) {
      u.SetRestFradrag(1, limit2);
      if (vis) VisBesked("Restfradraget kan ikke overstige kr. " + Kroner(limit2));
    }
  }
}

void OverfoerSidsteAarTilAfgEjendom(TAcctContext& k, int index) {
  TEjendomObj* e = Ejendom(k, index);
  if (e == nullptr) return;
  TAnskSalgObj& a = *e->AnskSalgObj;
  OverfoerSidsteAarTilAfgLinje(a.TilAfgListe.get(), a.Transfered != 0, a.GetTilAfgang(2));
}

void BeregnSumEjendomTilAfg(TAcctContext& k, int index) {
  // Cleared even when the property is not found, so no earlier property's figures remain.
  k.Sum.SumEjendomTilAfg.Nulstil();
  if (const TEjendomObj* e = Ejendom(k, index); e != nullptr)
    BeregnSumTilAfg(k.Sum.SumEjendomTilAfg, index, e->AnskSalgObj->GetTilAfgang(1), e->AnskSalgObj->GetTilAfgang(2));
}

void BeregnSumAnskSalg(TAcctContext& k) {
  TSumAnskSalgObj& s = k.Sum.SumAnskSalg;
  s.Nulstil();
  s.Udvid(0);
  const int n = AntalPoster(k.Kunde.EjendomsListe.get());
  s.Udvid(n);
  for (int q = 1; q <= n; ++q) {
    const TEjendomObj* e = Ejendom(k, q);
    if (e == nullptr) continue;
    const TAnskSalgObj& a = *e->AnskSalgObj;
    s.SetBeloeb1(0, q, a.GetAnskafSum(2));
    s.SetBeloeb3(0, q, a.GetAnskafSum(1));
    // The year's change is derived from closing less opening, so a sold property shows its whole
    // opening sum as a negative change.
    s.SetBeloeb2(0, q, s.GetBeloeb3(0, q) - s.GetBeloeb1(0, q));
    if (a.GetSalgSum(1) > 0) s.SetBeloeb4(0, q, a.Profit);
    // Row 0 collects the total of all properties. It must be added after columns 1 to 4 of the row
    // are set.
    for (int c = 1; c <= 4; ++c) s.Add(c, 0, 0, s.Get(c, 0, q));
    // The persons get their parts of columns 1 to 3; the profit in column 4 is kept for the whole
    // only.
    for (int i = 1; i <= 2; ++i)
      for (int c = 1; c <= 3; ++c) s.Set(c, i, q, FordelBeloeb(i, s.Get(c, 0, q), e->Andel1));
  }
}

void BeregnSumUdlejPost(const TAcctContext& k, TSumUdlejObj& sum, int index, int y) {
  const TEjendomObj* e = Ejendom(k, index);
  if (e == nullptr) return;
  const TUdlejObj& u = *e->UdlejObj;
  sum.SetBeloeb1(0, index, u.GetIndtaegtSum(y));
  sum.SetBeloeb2(0, index, u.GetUdgiftSKSum(y) + u.GetUdgiftEjSKSum(y));
  sum.SetBeloeb4(0, index, sum.GetBeloeb1(0, index) - sum.GetBeloeb2(0, index));
  // A negative result is stored here as a positive loss: income 10000 and expenses 13000 give
  // 3000, and a surplus gives 0.
  sum.SetBeloeb7(0, index, -std::min(sum.GetBeloeb4(0, index), 0.0));
  // The fixed deduction replaces the actual deductible expenses; the two are never combined.
  // Column 6 records the fixed deduction and is 0 when expenses are used.
  if (u.GetBundFraBool(y) != 0) {
    double fradrag = u.GetBundFradrag(y);
    if (e->FType == kSommerhus) fradrag += u.GetRestFradrag(y);
    sum.SetBeloeb3(0, index, fradrag);
    sum.SetBeloeb6(0, index, fradrag);
  } else {
    sum.SetBeloeb3(0, index, u.GetUdgiftSKSum(y));
    sum.SetBeloeb6(0, index, 0);
  }
  // Income 30000 less deductions of 20400 and 3840 leaves 5760. Deductions above the income give
  // 0, not a loss.
  sum.SetBeloeb5(0, index, std::max(sum.GetBeloeb1(0, index) - sum.GetBeloeb3(0, index), 0.0));
}

void BeregnSumUdlej(TAcctContext& k, int index, bool medSidsteAar) {
  BeregnSumUdlejPost(k, k.Sum.SumUdlej, index, 1);
  if (medSidsteAar) BeregnSumUdlejPost(k, k.Sum.SumUdlejSidsteAar, index, 2);
  const TEjendomObj* e = Ejendom(k, index);
  if (e == nullptr) return;
  TSumUdlejObj& s = k.Sum.SumUdlej;
  // Only this year's sum is split here. BeregnSumEjendom reads the whole amounts of either year
  // and does its own split.
  for (int i = 1; i <= 2; ++i)
    for (int c : {4, 1, 2, 3, 5}) s.Set(c, i, index, FordelBeloeb(i, s.Get(c, 0, index), e->Andel1));
}

void BeregnSumEjendomPost(const TAcctContext& k, TSumEjendomObj& sum, int index, int y) {
  const TEjendomObj* e = Ejendom(k, index);
  if (e == nullptr) return;
  const TAnskSalgObj& a = *e->AnskSalgObj;
  for (int i = 0; i <= 2; ++i) {
    const auto P = [&](double x) { return FordelBeloeb(i, x, e->Andel1); };
    // Subtracts from what column 5 already holds, so the letting income must be placed there
    // first, and a second call on the same uncleared sum would take the deduction twice.
    sum.SetBeloeb5(i, index, sum.GetBeloeb5(i, index) - P(e->GetSKEjdFradrag(y)));
    if (a.GetSalgSum(y) > 0 || e->Princip == 1) {
      sum.SetBeloeb1(i, index, P(e->GetVurdering(y + 1)));
      sum.SetBeloeb2(i, index, P(e->GetVurdering(y)));
    }
    // Comes after the valuation branch on purpose of precedence: a sold property under principle 2
    // matches both, and its acquisition sums must be the ones that remain.
    if (e->Princip == 2) {
      sum.SetBeloeb1(i, index, P(a.GetAnskafSum(y + 1)));
      sum.SetBeloeb2(i, index, P(a.GetAnskafSum(y)));
    }
    sum.SetBeloeb3(i, index, sum.GetBeloeb2(i, index) - sum.GetBeloeb1(i, index));
    sum.SetBeloeb4(i, index, P(a.GetProfitTilSK(y)));
    sum.SetBeloeb6(i, index, P(a.GetProfitTilSK(y)));
    sum.SetBeloeb8(i, index, P(a.GetSalgSum(y)) - P(a.GetTilAfgang(y)));
    // Opening value 1000, closing value 0 and sale price 1500 give 500. With 200 in additions that
    // are not specified by line, the next step lowers it to 300.
    double regulering = sum.GetBeloeb2(i, index) - sum.GetBeloeb1(i, index) + P(a.GetSalgSum(y));
    if (a.SpecBool != 0 && a.TilAfgSpecBool == 0) regulering -= P(a.GetTilAfgang(y));
    sum.SetBeloeb7(i, index, regulering);
  }
}

void BeregnSumEjendom(TAcctContext& k, bool medSidsteAar) {
  BeregnOmraadeSum(k.Kunde.EjendomsListe.get(), k.Sum.SumEjendom, k.Sum.SumEjendomSidsteAar, medSidsteAar,
                   [&](TSumEjendomObj& sum, int q, int y) {
                     const TEjendomObj* e = Ejendom(k, q);
                     if (e == nullptr) return;
                     if (e->UdlejBool != 0) {
                       // This one call fills the letting sums of both years, so the year 2 pass
                       // relies on the year 1 pass having been made for the same property.
                       if (y == 1) BeregnSumUdlej(k, q, medSidsteAar);
                       const TSumUdlejObj& u = y == 1 ? k.Sum.SumUdlej : k.Sum.SumUdlejSidsteAar;
                       for (int i = 0; i <= 2; ++i) {
                         sum.SetBeloeb5(i, q, FordelBeloeb(i, u.GetBeloeb5(0, q), e->Andel1));
                         sum.SetBeloeb9(i, q, FordelBeloeb(i, u.GetBeloeb6(0, q), e->Andel1));
                         sum.SetBeloeb10(i, q, FordelBeloeb(i, u.GetBeloeb7(0, q), e->Andel1));
                       }
                     }
                     // Has to follow the letting block, whose assignment to column 5 would
                     // otherwise wipe out the deduction subtracted here.
                     BeregnSumEjendomPost(k, sum, q, y);
                   });
}

bool ErEjendomSolgt(const TAcctContext& k, int index) {
  const TEjendomObj* e = Ejendom(k, index);
  return e != nullptr && e->AnskSalgObj->SpecBool != 0 && e->AnskSalgObj->GetSalgSum(1) > 0;
}
bool ErIkkeSommerhus(const TAcctContext& k, int index) {
  const TEjendomObj* e = Ejendom(k, index);
  return e != nullptr && e->FType != kSommerhus;
}
bool ErGrund(const TAcctContext& k, int index) {
  const TEjendomObj* e = Ejendom(k, index);
  return e != nullptr && e->FType == kGrund;
}

bool HarEjendomData(const TAcctContext& k) {
  const base::TObjList* list = k.Kunde.EjendomsListe.get();
  if (list == nullptr) return false;
  // Goes through the list directly, with positions from 0, and stops at the first property that is
  // not empty.
  for (int q = 0; q < list->Count(); ++q)
    if (const auto* e = dynamic_cast<const TEjendomObj*>(list->GetItem(q)); e != nullptr && !e->IsEmpty()) return true;
  return false;
}

bool KanEjendomNulstilles(const TAcctContext& k, int index) {
  const TEjendomObj* e = Ejendom(k, index);
  if (e == nullptr) return false;
  // Column 3 is last year's opening figure in BeregnSumEjendomPost, so a line that still holds one
  // is kept. An index without a property gives false without a message.
  if (e->AnskSalgObj->GetAnskafSum(3) != 0) {
    VisLinieKanIkkeNulstilles(e->Tekst);
    return false;
  }
  return true;
}

bool KanEjendomSlettes(const TAcctContext& k, int index) {
  const TEjendomObj* e = Ejendom(k, index);
  if (e == nullptr) return false;
  // Deleting is stricter than resetting: a valuation in column 3 is enough to prevent it.
  if (e->GetVurdering(3) != 0 || e->AnskSalgObj->GetAnskafSum(3) != 0) {
    VisLinieKanIkkeSlettes(e->Tekst);
    return false;
  }
  return true;
}

}  // namespace quarel::accounting
