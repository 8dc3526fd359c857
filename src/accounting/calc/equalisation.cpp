/*
 * Brings the income-equalisation accounts up to date and spreads their figures over the area's sum
 * tables. Year column 1 of an account is this year, 2 last year and 3 the year before that.
 * BeregnIndkomstUdligning writes balances and taxes back into the accounts and the summing only
 * reads them, so the calculation has to run before the sums. The predicates at the end read the
 * same accounts and alter none of them.
 */
#include "accounting/calc/equalisation.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "accounting/calc/shared.h"
#include "accounting/year_figures.h"
#include "base/numbers.h"

namespace quarel::accounting {
namespace {

using enum TIndkomstUdligningObj::Tal;
constexpr int kHonorarmodtager = 1, kErhvervsdrivende = 2;

// The list has no placeholder: account i is row i + 1.
TIndkomstUdligningObj* Konto(const TAcctContext& k, int index) {
  return LinjeAt<TIndkomstUdligningObj>(k.Kunde.IndkUdlignList.get(), index);
}

bool AarsKonto2014(const TIndkomstUdligningObj& u) { return std::string_view(kAarTekst) == "2014" && u.TypeSkat == 4; }

}  // namespace

double AContoSats(int typeSkat) {
  switch (typeSkat) {
    case 1: return 0.30;
    case 2: return 0.28;
    case 3: return 0.25;
    case 4: return 0.245;
    default: return 0;
  }
}

void BeregnIndkomstUdligning(TAcctContext& k) {
  const base::TObjList* list = k.Kunde.IndkUdlignList.get();
  const int n = list == nullptr ? 0 : list->Count();
  for (int q = 0; q < n; ++q) {
    TIndkomstUdligningObj* u = Konto(k, q);
    if (u == nullptr) continue;
    const double sats = AContoSats(u->TypeSkat);
    if (u->TypeSkat >= 1 && u->TypeSkat <= 3) u->SetTal(1, kTilgang, 0);
    // Leaves such an account with nothing but this year's deposit: last year's column and the
    // withdrawal are cleared before the balance is built from them.
    if (AarsKonto2014(*u)) {
      u->SetTal(2, kHenlag, 0);
      u->SetTal(2, kTilgang, 0);
      u->SetTal(2, kAfgang, 0);
      u->SetTal(1, kAfgang, 0);
    }
    // The cap comes before the closing balance, so this year's deposit cannot be withdrawn. With
    // 100,000 brought forward, 30,000 deposited and 120,000 withdrawn, the withdrawal becomes
    // 100,000 and the balance 30,000.
    u->SetTal(1, kAfgang, std::min(u->GetTal(2, kHenlag), u->GetTal(1, kAfgang)));
    u->SetTal(1, kHenlag, u->GetTal(2, kHenlag) + u->GetTal(1, kTilgang) - u->GetTal(1, kAfgang));
    for (int y = 1; y <= 2; ++y) {
      u->SetTal(y, kAContoSkat, sats * u->GetTal(y, kHenlag));
      // For type 2 with 40 percent and a balance of 100,000, 40,000 less the a-conto tax of 28,000
      // leaves 12,000. Principles 4 and 5 round this to thousands.
      double udskudt = u->GetTal(y, kUdsSkatPct) * u->GetTal(y, kHenlag) / 100 - u->GetTal(y, kAContoSkat);
      if (u->PrincipVuSkat == 4 || u->PrincipVuSkat == 5) udskudt = base::RoundByMode(1, udskudt / 1000) * 1000;
      u->SetTal(y, kUdsSkat, udskudt);
    }
  }
}

void BeregnSumUdlignPost(const TAcctContext& k, TSumUdlignObj& sum, int row, int y) {
  const TIndkomstUdligningObj* u = Konto(k, row - 1);
  if (u == nullptr) return;
  for (int i = 0; i <= 2; ++i) {
    const auto P = [&](int kind, int col) { return FordelBeloeb(i, u->GetTal(col, kind), u->Andel1); };
    // Columns of the deposits and withdrawals, and of the withdrawals from the accounts of types 1 to 3.
    int tilgang = -1, afgang = -1;
    // Indexed by TypeSkat - 1, so a fee earner's withdrawal from a type 2 account also goes to
    // column 13. Type 4 has no column of its own.
    std::array<int, 3> typer{};
    if (u->FType == kHonorarmodtager) {
      tilgang = 6, afgang = 7, typer = {12, 13, 16};
    } else if (u->FType == kErhvervsdrivende) {
      tilgang = 8, afgang = 9, typer = {14, 15, 17};
    }
    // An account of another FType keeps -1 and skips the movements, but its balance and deferred
    // tax are still entered below.
    if (tilgang >= 0) {
      sum.SetBeloeb(i, row, tilgang, P(kTilgang, y));
      sum.SetBeloeb(i, row, afgang, P(kAfgang, y));
      if (u->TypeSkat >= 1 && u->TypeSkat <= 3)
        sum.SetBeloeb(i, row, typer[static_cast<std::size_t>(u->TypeSkat - 1)], P(kAfgang, y));
    }
    // Column y + 1 holds the opening figures of year y, so last year's sum reads column 3.
    SaetHenlagSkatKolonner(sum, i, row, u->PrincipVuHen == 2, P(kHenlag, y + 1), P(kHenlag, y), u->PrincipVuSkat,
                           P(kUdsSkat, y + 1), P(kUdsSkat, y), 10, 11);
  }
}

void BeregnSumUdlign(TAcctContext& k, bool medSidsteAar) {
  BeregnOmraadeSum(AntalLinjer(k.Kunde.IndkUdlignList.get()), k.Sum.SumUdlign, k.Sum.SumUdlignSidsteAar, medSidsteAar,
                   [&](TSumUdlignObj& s, int row, int y) { BeregnSumUdlignPost(k, s, row, y); });
}

bool KanIndkomstUdligningSlettes(const TAcctContext& k, int index) {
  const TIndkomstUdligningObj* u = Konto(k, index);
  if (u == nullptr) return false;
  if (u->GetTal(3, kHenlag) != 0 || u->GetTal(3, kUdsSkat) != 0) {
    VisLinieKanIkkeSlettes(u->Tekst);
    return false;
  }
  return true;
}

bool ErUdligningOverfoertLaast(const TAcctContext& k, int index) {
  const TIndkomstUdligningObj* u = Konto(k, index);
  return u != nullptr && k.Kunde.UnlockExYear == 0 && u->Transfered != 0;
}

bool HarUdligningFastSats(const TAcctContext& k, int index) {
  const TIndkomstUdligningObj* u = Konto(k, index);
  return u != nullptr && u->TypeSkat >= 1 && u->TypeSkat <= 3;
}

bool ErUdligningType4I2014(const TAcctContext& k, int index) {
  const TIndkomstUdligningObj* u = Konto(k, index);
  return u != nullptr && AarsKonto2014(*u);
}

}  // namespace quarel::accounting
