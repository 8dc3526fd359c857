#pragma once
// The four tax accounts of a person: labour-market contribution and tax of earlier years, contribution on
// B-income and B-tax. They hold amounts per year column (1 this year, 2 last year) and compute nothing.

#include <array>
#include <cstdint>

#include "accounting/item_base.h"

namespace quarel::accounting {

// Labour-market contribution of earlier years.
class TSkatAmbiObj : public TItemObj<TSkatAmbiObj, TBasisObj> {
 public:
  static constexpr std::uint16_t kRegId = 11065;

  TSkatAmbiObj() { InitFields(); }
  explicit TSkatAmbiObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TSkatAmbiObj> Fields();

  QUAREL_ACCT_AMOUNT_ACCESSORS(Primo)
  QUAREL_ACCT_AMOUNT_ACCESSORS(Tilgode)
  QUAREL_ACCT_AMOUNT_ACCESSORS(Skyldig)
  QUAREL_ACCT_AMOUNT_ACCESSORS(Betalt)
  QUAREL_ACCT_AMOUNT_ACCESSORS(Udbetalt)
  QUAREL_ACCT_AMOUNT_ACCESSORS(BerTilgodeSkyldig)
  QUAREL_ACCT_AMOUNT_ACCESSORS(TilgodeKapSkat)
  QUAREL_ACCT_AMOUNT_ACCESSORS(SkyldigKapSkat)

  Amounts<2> Primo;              // opening balance, receivable (+) or owed (-)
  Amounts<2> Tilgode;            // capital adjustment of the receivable
  Amounts<2> Skyldig;            // capital adjustment of the debt
  Amounts<2> Betalt;
  Amounts<2> Udbetalt;
  Amounts<2> BerTilgodeSkyldig;  // computed receivable or debt of last year
  Amounts<2> TilgodeKapSkat;     // personal-tax adjustment of the receivable
  Amounts<2> SkyldigKapSkat;     // personal-tax adjustment of the debt
};

// Tax of earlier years, with the residual tax taken into the account.
class TSkatObj : public TItemObj<TSkatObj, TSkatAmbiObj> {
 public:
  static constexpr std::uint16_t kRegId = 11066;

  TSkatObj() { InitFields(); }
  explicit TSkatObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TSkatObj> Fields();

  QUAREL_ACCT_AMOUNT_ACCESSORS(RestSkat)

  Amounts<2> RestSkat;
};

// Labour-market contribution on B-income.
class TBSkatAmbiObj : public TItemObj<TBSkatAmbiObj, TBasisObj> {
 public:
  static constexpr std::uint16_t kRegId = 11068;

  TBSkatAmbiObj() { InitFields(); }
  explicit TBSkatAmbiObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TBSkatAmbiObj> Fields();

  // Kind 0 Primo, 1 Paalignet, 2 PaalignetAM, 3 PaalignetSP, 4 Betalt, of year column 1 or 2; anything else
  // raises "<class name>: Index out of Bounds" and stores nothing.
  double GetTal(int index, int kind) const;
  void SetTal(int index, int kind, double value);

  Amounts<2> Primo;
  Amounts<2> Paalignet;    // assessed
  Amounts<2> PaalignetAM;  // of which labour-market contribution
  Amounts<2> PaalignetSP;  // of which special pension contribution
  Amounts<2> Betalt;
};

// B-tax.
class TBSkatObj : public TItemObj<TBSkatObj, TBSkatAmbiObj> {
 public:
  static constexpr std::uint16_t kRegId = 11067;

  TBSkatObj() { InitFields(); }
  explicit TBSkatObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TBSkatObj> Fields();

  QUAREL_ACCT_AMOUNT_ACCESSORS(Indbetalt)
  QUAREL_ACCT_AMOUNT_ACCESSORS(Tilbagebetalt)

  Amounts<2> Indbetalt;      // voluntary payment in the year
  Amounts<2> Tilbagebetalt;  // tax paid back in the year
};

}  // namespace quarel::accounting
