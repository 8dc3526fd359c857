/*
 * Fills the sum tables of five lists, each line divided over the shares i = 0 to 2 by its Andel1.
 * BeregnOmraadeSum is handed a list, its two tables and a lambda that fills one row for one year
 * column. Balances go through PrimoUltimo, while untaxed income and consumption enter only the
 * amount of the year itself. The KanSlettes group guards the deletion of lines in the three
 * balance lists.
 */
#include "accounting/calc/cash.h"

#include "accounting/calc/shared.h"
#include "accounting/capital_items.h"

namespace quarel::accounting {
namespace {

// Primo, change and ultimo of a balance, negated for a debt.
template <class Table>
void PrimoUltimo(Table& sum, int index, const TKontantObj& p, int y, int sign) {
  // Column 1 comes from year column y + 1 and column 3 from y; both must be set before column 2,
  // which is read back from them. With sign -1, shares of 100 before and 150 now give -100, -150
  // and a change of -50, so a growing debt shows as a fall.
  for (int i = 0; i <= 2; ++i) {
    sum.Set(1, i, index, sign * FordelBeloeb(i, p.GetTal(y + 1), p.Andel1));
    sum.Set(3, i, index, sign * FordelBeloeb(i, p.GetTal(y), p.Andel1));
    sum.Set(2, i, index, sum.Get(3, i, index) - sum.Get(1, i, index));
  }
}

void FremmedKap(const base::TObjList* list, TSumFremmedKapObj& sum, int index, int y, bool gaeld) {
  const auto* p = ItemAt<TDivKapObj>(list, index);
  // Princip is tested for receivables only; a debt line counts whatever its principle. A line
  // skipped here leaves its row untouched.
  if (p == nullptr || (!gaeld && p->Princip != 2)) return;
  PrimoUltimo(sum, index, *p, y, gaeld ? -1 : 1);
  // Interest is entered with its own sign for receivables and debts alike; only the balances of a
  // debt are negated.
  for (int i = 0; i <= 2; ++i) sum.SetBeloeb4(i, index, FordelBeloeb(i, p->GetRente(y), p->Andel1));
}

// Receivables and debts are TDivKapObj, which is also a TKontantObj, so one check serves all three
// lists.
bool KanSlettes(const base::TObjList* list, int index) {
  const auto* p = ItemAt<TKontantObj>(list, index);
  if (p == nullptr) return false;
  // PrimoUltimo reads column 3 as the opening balance when y is 2, so deleting such a line would
  // take its opening figure out of last year's sum.
  if (p->GetTal(3) != 0) {
    VisLinieKanIkkeSlettes(p->Tekst);
    return false;
  }
  return true;
}

}  // namespace

void BeregnSumKontantPost(const TAcctContext& k, TSumLikvidMidlObj& sum, int index, int y) {
  if (const auto* p = ItemAt<TKontantObj>(k.Kunde.KontantListe.get(), index); p != nullptr)
    PrimoUltimo(sum, index, *p, y, 1);
}

void BeregnSumTilgodePost(const TAcctContext& k, TSumFremmedKapObj& sum, int index, int y) {
  FremmedKap(k.Kunde.TilgodeListe.get(), sum, index, y, false);
}

void BeregnSumAndenGaeldPost(const TAcctContext& k, TSumFremmedKapObj& sum, int index, int y) {
  FremmedKap(k.Kunde.DivGaeldListe.get(), sum, index, y, true);
}

void BeregnSumUbeskattetPost(const TAcctContext& k, TSumUbeskattetObj& sum, int index, int y) {
  const auto* p = ItemAt<TUbeskattetObj>(k.Kunde.UbeskattetListe.get(), index);
  if (p == nullptr) return;
  for (int i = 0; i <= 2; ++i) {
    const double tal = FordelBeloeb(i, p->GetTal(y), p->Andel1);
    sum.SetBeloeb1(i, index, tal);
    sum.SetBeloeb2(i, index, FordelBeloeb(i, p->GetAfgift(y), p->Andel1));
    // Column 1 holds every line, while columns 3 and 4 repeat the amount by valuation principle. A
    // line with any other VurdPrin shows in column 1 only.
    if (p->VurdPrin == 1) sum.SetBeloeb3(i, index, tal);
    if (p->VurdPrin == 2) sum.SetBeloeb4(i, index, tal);
  }
}

void BeregnSumKontant(TAcctContext& k, bool medSidsteAar) {
  BeregnOmraadeSum(k.Kunde.KontantListe.get(), k.Sum.SumKontant, k.Sum.SumKontantSidsteAar, medSidsteAar,
                   [&](TSumLikvidMidlObj& s, int q, int y) { BeregnSumKontantPost(k, s, q, y); });
}

void BeregnSumTilgode(TAcctContext& k, bool medSidsteAar) {
  BeregnOmraadeSum(k.Kunde.TilgodeListe.get(), k.Sum.SumTilgode, k.Sum.SumTilgodeSidsteAar, medSidsteAar,
                   [&](TSumFremmedKapObj& s, int q, int y) { BeregnSumTilgodePost(k, s, q, y); });
}

void BeregnSumAndenGaeld(TAcctContext& k, bool medSidsteAar) {
  BeregnOmraadeSum(k.Kunde.DivGaeldListe.get(), k.Sum.SumAndenGaeld, k.Sum.SumAndenGaeldSidsteAar, medSidsteAar,
                   [&](TSumFremmedKapObj& s, int q, int y) { BeregnSumAndenGaeldPost(k, s, q, y); });
}

void BeregnSumUbeskattet(TAcctContext& k, bool medSidsteAar) {
  BeregnOmraadeSum(k.Kunde.UbeskattetListe.get(), k.Sum.SumUbeskattet, k.Sum.SumUbeskattetSidsteAar, medSidsteAar,
                   [&](TSumUbeskattetObj& s, int q, int y) { BeregnSumUbeskattetPost(k, s, q, y); });
}

void BeregnSumForbrug(TAcctContext& k, bool medSidsteAar) {
  const base::TObjList* list = k.Kunde.ForbrugListe.get();
  BeregnOmraadeSum(list, k.Sum.SumForbrug, k.Sum.SumForbrugSidsteAar, medSidsteAar,
                   [&](TSumForbrugObj& s, int q, int y) {
                     if (const auto* p = ItemAt<TKontantObj>(list, q); p != nullptr)
                       for (int i = 0; i <= 2; ++i) s.SetBeloeb1(i, q, FordelBeloeb(i, p->GetTal(y), p->Andel1));
                   });
}

bool KanKontantSlettes(const TAcctContext& k, int index) { return KanSlettes(k.Kunde.KontantListe.get(), index); }
bool KanTilgodeSlettes(const TAcctContext& k, int index) { return KanSlettes(k.Kunde.TilgodeListe.get(), index); }
bool KanAndenGaeldSlettes(const TAcctContext& k, int index) { return KanSlettes(k.Kunde.DivGaeldListe.get(), index); }

}  // namespace quarel::accounting
