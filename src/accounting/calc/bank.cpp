/*
 * Turns the interest breakdown of bank accounts into a net interest per year, and lists wealth and
 * interest per person in the sum tables. The net interest is positive for income and negative for
 * expense, and the functions here rely on that sign. BeregnBankRenter must run before the sums,
 * which read the stored net. Accounts without a breakdown keep the net interest that was typed.
 */
#include "accounting/calc/bank.h"

#include "accounting/calc/shared.h"
#include "accounting/capital_items.h"

namespace quarel::accounting {
namespace {

TBankMlmObj* Konto(const TAcctContext& k, int index) { return ItemAt<TBankMlmObj>(k.Kunde.BankMlmListe.get(), index); }

constexpr int kStudielaan = 2;
// The type list's name of a student loan.
constexpr const char* kStudielaanNavn = "Studielån";

}  // namespace

void BeregnBankRente(TAcctContext& k, int index) {
  TBankMlmObj* b = Konto(k, index);
  if (b == nullptr) return;
  TBankRntObj& r = *b->BankRntObj;
  // Income is removed from the breakdown itself, not just left out of the net, so the sums that
  // read the breakdown agree. Income 300 and expense 1,200 then give -1,200 and not -900.
  if (ErStudielaan(k, index)) {
    r.SetIndtaegt(1, 0);
    r.SetIndtaegt(2, 0);
  }
  for (int y = 1; y <= 2; ++y) b->SetNettoRente(y, r.GetIndtaegt(y) - r.GetUdgift(y));
}

void BeregnBankRenter(TAcctContext& k) {
  const int n = AntalPoster(k.Kunde.BankMlmListe.get());
  for (int q = 1; q <= n; ++q)
    if (const TBankMlmObj* b = Konto(k, q); b != nullptr && b->RenteSpecBool != 0) BeregnBankRente(k, q);
}

void OverfoerSidsteAarRenteBank(TAcctContext& k, int index) {
  TBankMlmObj* b = Konto(k, index);
  // Must run before the breakdown is switched on, as an account that already has one is left
  // alone.
  if (b == nullptr || b->RenteSpecBool != 0 || b->Transfered == 0) return;
  if (b->GetNettoRente(2) >= 0) {
    b->BankRntObj->SetIndtaegt(2, b->GetNettoRente(2));
  } else {
    // The sign picks the side: a net of -900 becomes an expense of 900, which BeregnBankRente
    // turns back into -900.
    b->BankRntObj->SetUdgift(2, -b->GetNettoRente(2));
  }
}

void BeregnSumBankMlmPost(const TAcctContext& k, TSumBankMlmObj& sum, int index, int y) {
  const TBankMlmObj* b = Konto(k, index);
  if (b == nullptr) return;
  for (int i = 0; i <= 2; ++i) {
    const auto P = [&](double a) { return FordelBeloeb(i, a, b->Andel1); };
    // Primo is the ultimo of the year before, so year 2 reads wealth column 3.
    sum.SetBeloeb1(i, index, P(b->GetFormue(y + 1)));
    sum.SetBeloeb2(i, index, P(b->GetFormue(y)));
    sum.SetBeloeb3(i, index, sum.GetBeloeb2(i, index) - sum.GetBeloeb1(i, index));
    // A breakdown shows income and expense gross; otherwise the net fills one column, an expense
    // without its minus sign.
    if (b->RenteSpecBool != 0) {
      sum.SetBeloeb4(i, index, P(b->BankRntObj->GetIndtaegt(y)));
      sum.SetBeloeb5(i, index, P(b->BankRntObj->GetUdgift(y)));
    } else if (b->GetNettoRente(y) > 0) {
      sum.SetBeloeb4(i, index, P(b->GetNettoRente(y)));
    } else {
      sum.SetBeloeb5(i, index, -P(b->GetNettoRente(y)));
    }
  }
}

void BeregnSumBankMlm(TAcctContext& k, bool medSidsteAar) {
  BeregnOmraadeSum(k.Kunde.BankMlmListe.get(), k.Sum.SumBankMlm, k.Sum.SumBankMlmSidsteAar, medSidsteAar,
                   [&](TSumBankMlmObj& s, int q, int y) { BeregnSumBankMlmPost(k, s, q, y); });
}

void BeregnSumBankRnt(TAcctContext& k) {
  TSumBankRntObj& s = k.Sum.SumBankRnt;
  s.Nulstil();
  s.Udvid(0);
  const int n = AntalPoster(k.Kunde.BankMlmListe.get());
  for (int q = 1; q <= n; ++q) {
    // The row is made before anything is written to it or added from it.
    s.Udvid(q);
    if (const TBankMlmObj* b = Konto(k, q); b != nullptr) {
      s.SetBeloeb1(q, b->GetNettoRente(1));
      s.SetBeloeb2(q, b->GetNettoRente(2));
    }
    s.Add(1, 0, 0, s.GetBeloeb1(q));
    s.Add(2, 0, 0, s.GetBeloeb2(q));
  }
}

bool ErBankRenteSpec(const TAcctContext& k, int index) {
  const TBankMlmObj* b = Konto(k, index);
  return b != nullptr && b->RenteSpecBool != 0;
}

bool ErStudielaan(const TAcctContext& k, int index) {
  const TBankMlmObj* b = Konto(k, index);
  return b != nullptr && b->FType == kStudielaan;
}

void VisStudielaanRente() { VisBesked(std::string("For ") + kStudielaanNavn + "_skal renteudgiften angives negativt"); }

bool KontrollerStudielaanRente(const TAcctContext& k, int index, bool vis) {
  if (!ErStudielaan(k, index)) return true;
  const TBankMlmObj* b = Konto(k, index);
  bool ok = true;
  // Both years are checked even after the first failure, so each wrong column gets its own
  // message.
  for (int y = 1; y <= 2; ++y)
    if (b->GetNettoRente(y) > 0) {
      ok = false;
      if (vis) VisStudielaanRente();
    }
  return ok;
}

bool KanBankMlmSlettes(const TAcctContext& k, int index) {
  const TBankMlmObj* b = Konto(k, index);
  if (b == nullptr) return false;
  // Wealth column 3 is last year's primo in the sums, so deleting the line would change that
  // year's figures.
  if (b->GetFormue(3) != 0) {
    VisLinieKanIkkeSlettes(b->Tekst);
    return false;
  }
  return true;
}

}  // namespace quarel::accounting
