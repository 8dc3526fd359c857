/*
 * Derives the figures of each mortgage loan and fills the area's sums and the four breakdown
 * tables from them. Loans are numbered from 1 and year columns count backwards: 1 this year, 2
 * last year, 3 the year before. OpdaterPrioriteter writes debts, quotations and cleared amounts
 * back into the loans, while the BeregnSum functions only read them, so it has to run first. The
 * checks for raising and redemption also write, and both the update and two of the predicates go
 * through them.
 */
#include "accounting/calc/mortgages.h"

#include <algorithm>

#include "accounting/calc/shared.h"
#include "accounting/loan_items.h"

namespace quarel::accounting {
namespace {

// The kinds of the raising and redemption parts' amounts.
constexpr int kNomBelob = 0, kProvenu = 1, kRestGaeld = 0, kIndfriet = 1;

TPrioritetObj* Lan(const TAcctContext& k, int index) {
  return ItemAt<TPrioritetObj>(k.Kunde.PrioritetsListe.get(), index);
}

// Last year's figures win. If columns 1 and 2 both hold 500,000, column 1 is cleared and the loan
// does not count as raised this year.
bool OptagetIAar(TPriOptagObj& o) {
  if (o.GetTal(2, kNomBelob) > 0 || o.GetTal(2, kProvenu) > 0) {
    o.SetTal(1, kNomBelob, 0);
    o.SetTal(1, kProvenu, 0);
  }
  return o.GetTal(1, kNomBelob) > 0 || o.GetTal(1, kProvenu) > 0;
}

bool IndfrietIAar(TPriIndfriObj& o) {
  if (o.GetTal(2, kRestGaeld) > 0 || o.GetTal(2, kIndfriet) > 0) {
    o.SetTal(1, kRestGaeld, 0);
    o.SetTal(1, kIndfriet, 0);
  }
  return o.GetTal(1, kRestGaeld) > 0 || o.GetTal(1, kIndfriet) > 0;
}

// Fills row index of a person-0 table by f(item), row 0 the running total.
template <class Table, class F>
void FyldUdenPerson(const TAcctContext& k, Table& sum, F f) {
  sum.Nulstil();
  sum.Udvid(0);
  const int n = AntalPoster(k.Kunde.PrioritetsListe.get());
  for (int q = 1; q <= n; ++q) {
    // The row is created before the loan is looked up, so a missing loan leaves an empty row and
    // row numbers stay equal to loan numbers.
    sum.Udvid(q);
    if (const TPrioritetObj* p = Lan(k, q); p != nullptr) f(*p, q);
    // Must follow f, because it adds the row just filled to the total in row 0.
    for (int c = 1; c <= Table::kCols; ++c) sum.Add(c, 0, 0, sum.Get(c, 0, q));
  }
}

}  // namespace

bool KontrollerPrioritetOptag(TAcctContext& k, int index) {
  TPrioritetObj* p = Lan(k, index);
  return p != nullptr && OptagetIAar(*p->OptagObj);
}

bool KontrollerPrioritetIndfri(TAcctContext& k, int index) {
  TPrioritetObj* p = Lan(k, index);
  return p != nullptr && IndfrietIAar(*p->IndfriObj);
}

void OpdaterPrioritetKurs(TAcctContext& k, int index) {
  TPrioritetObj* p = Lan(k, index);
  if (p == nullptr) return;
  TKursObj& ko = *p->KursObj;
  // A loan raised this year had no debt at the end of last year, and one redeemed this year has
  // none now. Both are cleared before the loop, so that quotation, value and net-worth amount are
  // derived from the corrected debt.
  if (KontrollerPrioritetOptag(k, index)) {
    ko.SetRestGaeld(2, 0);
    ko.SetKursValue(2, 0);
  }
  if (KontrollerPrioritetIndfri(k, index)) {
    ko.SetRestGaeld(1, 0);
    ko.SetKursValue(1, 0);
  }
  for (int y = 1; y <= 2; ++y) {
    // Principle 1 goes from quotation to value: 98.5 on a debt of 1,000,000 gives 985,000.
    // Principle 2 goes the other way: a value of 970,000 gives 97. Without debt the quotation is
    // set to 100, which avoids a division by zero.
    if (ko.Princip == 1) {
      ko.SetKursValue(y, ko.GetKurs(y) / 100 * ko.GetRestGaeld(y));
    } else if (ko.Princip == 2) {
      ko.SetKurs(y, ko.GetRestGaeld(y) > 0 ? ko.GetKursValue(y) / ko.GetRestGaeld(y) * 100 : 100);
    }
    // VurdPrin chooses whether the loan counts at its remaining debt or its market value. With
    // other settings the amount already in the loan stays.
    if (ko.VurdPrin == 1) {
      p->SetFormue(y, ko.GetRestGaeld(y));
    } else if (ko.VurdPrin == 2) {
      p->SetFormue(y, ko.GetKursValue(y));
    }
  }
}

void OpdaterPrioriteter(TAcctContext& k) {
  const int n = AntalPoster(k.Kunde.PrioritetsListe.get());
  for (int q = 1; q <= n; ++q) {
    TPrioritetObj* p = Lan(k, q);
    if (p == nullptr) continue;
    // The market-value part comes first because it may set the net-worth amounts that the next two
    // lines clear. Those lines also serve loans without such a part.
    if (p->KursSpecBool != 0) OpdaterPrioritetKurs(k, q);
    if (KontrollerPrioritetOptag(k, q)) p->SetFormue(2, 0);
    if (KontrollerPrioritetIndfri(k, q)) p->SetFormue(1, 0);
    // Other loans lose their mortgage-credit amounts here. BeregnSumPrioritetPost adds two of them
    // to column 13 without testing FType, so leftovers would distort that sum.
    if (p->FType != 1) {
      p->KreditObj->ClearAmounts();
      p->KreditSpecBool = 0;
    }
  }
}

void BeregnSumPrioritetPost(const TAcctContext& k, TSumPrioritetObj& sum, int index, int y) {
  const TPrioritetObj* p = Lan(k, index);
  if (p == nullptr) return;
  const TKursObj& ko = *p->KursObj;
  const TPriOptagObj& op = *p->OptagObj;
  const TPriIndfriObj& ind = *p->IndfriObj;
  const TPriKreditObj& kr = *p->KreditObj;
  for (int i = 0; i <= 2; ++i) {
    const auto P = [&](double a) { return FordelBeloeb(i, a, p->Andel1); };
    // Interest goes to column 4, while a negative amount goes to column 5 with its sign turned.
    if (p->GetRente(y) >= 0) {
      sum.SetBeloeb4(i, index, P(p->GetRente(y)));
    } else {
      sum.SetBeloeb5(i, index, -P(p->GetRente(y)));
    }
    sum.SetBeloeb11(i, index, P(p->GetAndenKap(y)));
    if (p->FType == 1) {
      sum.SetBeloeb6(i, index, P(kr.GetFradrag(y)));
      sum.SetBeloeb7(i, index, P(kr.GetSkattepligt(y)));
      sum.SetBeloeb10(i, index, P(kr.GetEjSkattepligt(y)));
    }
    // Debt is positive in the loan but negative in the sums. Column 1 is the opening debt, column
    // 2 the closing debt and column 3 the movement, so a reduction of debt shows as positive.
    sum.SetBeloeb1(i, index, -P(p->GetFormue(y + 1)));
    sum.SetBeloeb2(i, index, -P(p->GetFormue(y)));
    sum.SetBeloeb3(i, index, sum.GetBeloeb2(i, index) - sum.GetBeloeb1(i, index));
    sum.SetBeloeb12(i, index, P(op.GetTal(y, kProvenu)) - P(op.GetTal(y, kNomBelob)));
    sum.SetBeloeb8(i, index, P(ind.GetTal(y, kRestGaeld)) - P(ind.GetTal(y, kIndfriet)));
    // Repayment is opening debt plus the amount raised less closing debt: 900 + 0 - 850 gives 50.
    // With a market-value part the remaining debt is used, since the net-worth amount may be a
    // market value.
    const double afdrag = p->KursSpecBool != 0
                              ? P(op.GetTal(y, kNomBelob)) + P(ko.GetRestGaeld(y + 1)) - P(ko.GetRestGaeld(y))
                              : P(p->GetFormue(y + 1)) - P(p->GetFormue(y)) + P(op.GetTal(y, kNomBelob));
    // The loan's net effect on cash. Column 12 plus the nominal amount gives the proceeds: raising
    // 1,000 for 980, repaying 50 and paying 40 in interest gives -20 + 1,000 - 50 - 40 = 890.
    sum.SetBeloeb13(i, index,
                    sum.GetBeloeb12(i, index) + P(op.GetTal(y, kNomBelob)) - afdrag - P(p->GetRente(y)) +
                        P(kr.GetSkattepligt(y)) + P(kr.GetEjSkattepligt(y)) + sum.GetBeloeb8(i, index));
    // The change in value that the change in debt does not explain. If debt falls from 1,000 to
    // 950 and value from 970 to 930, the result is 970 - 930 + 950 - 1,000 = -10, a loss.
    if (ko.VurdPrin == 2)
      sum.SetBeloeb9(
          i, index,
          P(ko.GetKursValue(y + 1)) - P(ko.GetKursValue(y)) + P(ko.GetRestGaeld(y)) - P(ko.GetRestGaeld(y + 1)));
  }
}

void BeregnSumPrioritet(TAcctContext& k, bool medSidsteAar) {
  BeregnOmraadeSum(k.Kunde.PrioritetsListe.get(), k.Sum.SumPrioritet, k.Sum.SumPrioritetSidsteAar, medSidsteAar,
                   [&](TSumPrioritetObj& s, int q, int y) { BeregnSumPrioritetPost(k, s, q, y); });
}

void BeregnSumPriKurs(TAcctContext& k) {
  TSumPriKursObj& s = k.Sum.SumPriKurs;
  FyldUdenPerson(k, s, [&](const TPrioritetObj& p, int q) {
    s.SetBeloeb1(q, p.GetFormue(1));
    s.SetBeloeb2(q, p.GetFormue(2));
  });
}

namespace {
// Amount 1 the quotation gain, amount 2 the loss as a positive amount in whole kroner.
void KursGevinstTab(TSumPriOptIndObj& s, int q, double d) {
  s.SetBeloeb1(q, std::max(d, 0.0));
  s.SetBeloeb2(q, FordelBeloeb(0, -std::min(d, 0.0), 0));
}
}  // namespace

void BeregnSumPriOptag(TAcctContext& k) {
  TSumPriOptIndObj& s = k.Sum.SumPriOptag;
  FyldUdenPerson(k, s, [&](const TPrioritetObj& p, int q) {
    // Raising gains when the proceeds exceed the nominal amount; redemption below gains when less
    // is paid than the debt that disappears. Both are arranged so that a positive difference is
    // the borrower's gain.
    KursGevinstTab(s, q, p.OptagObj->GetTal(1, kProvenu) - p.OptagObj->GetTal(1, kNomBelob));
  });
}

void BeregnSumPriIndfri(TAcctContext& k) {
  TSumPriOptIndObj& s = k.Sum.SumPriIndfri;
  FyldUdenPerson(k, s, [&](const TPrioritetObj& p, int q) {
    KursGevinstTab(s, q, p.IndfriObj->GetTal(1, kRestGaeld) - p.IndfriObj->GetTal(1, kIndfriet));
  });
}

void BeregnSumPriKredit(TAcctContext& k) {
  TSumPriKreditObj& s = k.Sum.SumPriKredit;
  FyldUdenPerson(k, s, [&](const TPrioritetObj& p, int q) {
    // The loan keeps its row in the table, but with no amounts.
    if (p.FType != 1) return;
    s.SetBeloeb1(q, p.KreditObj->GetFradrag(1));
    s.SetBeloeb2(q, p.KreditObj->GetSkattepligt(1));
    s.SetBeloeb3(q, p.KreditObj->GetEjSkattepligt(1));
  });
}

void OverfoerSidsteAarKursPrioritet(TAcctContext& k, int index) {
  TPrioritetObj* p = Lan(k, index);
  // Does nothing once KursSpecBool is set, so that entered figures are not overwritten; it
  // therefore has to be called before the flag is switched on.
  if (p == nullptr || p->KursSpecBool != 0 || p->Transfered == 0 || p->GetFormue(2) == 0) return;
  TKursObj& ko = *p->KursObj;
  ko.SetRestGaeld(2, p->GetFormue(2));
  // At quotation 100 the value equals the debt, so the loan's amount does not change when the part
  // is taken into use.
  ko.SetKurs(2, 100);
  ko.SetKursValue(2, p->GetFormue(2));
  ko.SetRestGaeld(3, p->GetFormue(3));
  ko.SetKursValue(3, p->GetFormue(3));
}

// True for an empty list as well.
bool HarIngenRealkredit(const TAcctContext& k) {
  const int n = AntalPoster(k.Kunde.PrioritetsListe.get());
  for (int q = 1; q <= n; ++q)
    if (const TPrioritetObj* p = Lan(k, q); p != nullptr && p->FType == 1) return false;
  return true;
}

bool ErPrioritetKursSpec(const TAcctContext& k, int index) {
  const TPrioritetObj* p = Lan(k, index);
  return p != nullptr && p->KursSpecBool != 0;
}
// Not a pure query, nor is the next one: each clears this year's amounts when last year's are
// present. The SidsteAar predicates further down read column 2 without changing the loan.
bool ErPrioritetOptaget(TAcctContext& k, int index) { return KontrollerPrioritetOptag(k, index); }
bool ErPrioritetIndfriet(TAcctContext& k, int index) { return KontrollerPrioritetIndfri(k, index); }
bool ErIkkeRealkredit(const TAcctContext& k, int index) {
  const TPrioritetObj* p = Lan(k, index);
  return p != nullptr && p->FType != 1;
}
bool ErPrioritetKursvaerdiPrincip(const TAcctContext& k, int index) {
  const TPrioritetObj* p = Lan(k, index);
  return p != nullptr && p->KursObj->Princip == 2;
}
bool ErPrioritetOptagetSidsteAar(const TAcctContext& k, int index) {
  const TPrioritetObj* p = Lan(k, index);
  return p != nullptr && (p->OptagObj->GetTal(2, kNomBelob) > 0 || p->OptagObj->GetTal(2, kProvenu) > 0);
}
bool ErPrioritetIndfrietSidsteAar(const TAcctContext& k, int index) {
  const TPrioritetObj* p = Lan(k, index);
  return p != nullptr && (p->IndfriObj->GetTal(2, kRestGaeld) > 0 || p->IndfriObj->GetTal(2, kIndfriet) > 0);
}

bool KanPrioritetKursNulstilles(const TAcctContext& k, int index) {
  const TPrioritetObj* p = Lan(k, index);
  if (p == nullptr) return false;
  // Column 3 is tested because it is the opening position of last year's sums. A missing loan
  // gives false without a message.
  if (p->KursObj->GetRestGaeld(3) != 0 || p->KursObj->GetKursValue(3) != 0) {
    VisLinieKanIkkeNulstilles(p->Tekst);
    return false;
  }
  return true;
}

bool KanPrioritetSlettes(const TAcctContext& k, int index) {
  const TPrioritetObj* p = Lan(k, index);
  if (p == nullptr) return false;
  // Deletion also tests the net-worth amount, which a loan without a market-value part can hold on
  // its own.
  if (p->GetFormue(3) != 0 || p->KursObj->GetRestGaeld(3) != 0 || p->KursObj->GetKursValue(3) != 0) {
    VisLinieKanIkkeSlettes(p->Tekst);
    return false;
  }
  return true;
}

}  // namespace quarel::accounting
