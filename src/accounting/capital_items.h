#pragma once
// Bank accounts with their interest breakdown, cash and consumption lines, untaxed income,
// receivables and other debts.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "accounting/income_items.h"
#include "accounting/item_base.h"

namespace quarel::accounting {

// The interest breakdown of a bank account: income and expense.
class TBankRntObj : public TItemObj<TBankRntObj, TBasisObj> {
 public:
  static constexpr std::uint16_t kRegId = 11062;

  TBankRntObj() { InitFields(); }
  explicit TBankRntObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TBankRntObj> Fields();

  const std::string& GetTekst() const { return Tekst; }
  QUAREL_ACCT_AMOUNT_ACCESSORS(Indtaegt)
  QUAREL_ACCT_AMOUNT_ACCESSORS(Udgift)

  std::string Tekst;
  Amounts<2> Indtaegt;  // interest income
  Amounts<2> Udgift;    // interest expense
  DelAarPair DelAar1;   // of the income
  DelAarPair DelAar2;   // of the expense
};

// A bank account.
class TBankMlmObj : public TItemObj<TBankMlmObj, TBasisObj> {
 public:
  static constexpr std::uint16_t kRegId = 11060;

  TBankMlmObj() { InitFields(); }
  explicit TBankMlmObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TBankMlmObj> Fields();

  QUAREL_ACCT_TEXT_ACCESSORS(Tekst)
  QUAREL_ACCT_TEXT_ACCESSORS(KontoNr)
  QUAREL_ACCT_AMOUNT_ACCESSORS(Formue)
  QUAREL_ACCT_AMOUNT_ACCESSORS(NettoRente)
  // The part-year settings of year column index (1 or 2); they last until the customer is reloaded.
  TDelAarObj& GetDelAar(int index) const;

  std::string Tekst;
  std::uint8_t Andel1 = 0;         // person 1's share in percent
  std::uint8_t FType = 1;
  Amounts<3> Formue;               // balance
  Amounts<2> NettoRente;           // net interest
  std::uint8_t RenteSpecBool = 0;  // the interest is specified in BankRntObj
  std::int32_t RegNr = 0;          // bank registration number
  std::string KontoNr;
  std::unique_ptr<TBankRntObj> BankRntObj;
  // Not stored: the account's layout has no room for them and other programs read it.
  DelAarPair DelAar;
};

// A cash holding or a line of private consumption.
class TKontantObj : public TItemObj<TKontantObj, TBasisObj> {
 public:
  static constexpr std::uint16_t kRegId = 11070;

  TKontantObj() { InitFields(); }
  explicit TKontantObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TKontantObj> Fields();

  QUAREL_ACCT_TEXT_ACCESSORS(Tekst)
  QUAREL_ACCT_AMOUNT_ACCESSORS(Tal)

  std::string Tekst;
  std::uint8_t Andel1 = 0;
  Amounts<3> Tal;
};

// Untaxed income.
class TUbeskattetObj : public TItemObj<TUbeskattetObj, TKontantObj> {
 public:
  static constexpr std::uint16_t kRegId = 11071;

  TUbeskattetObj() { InitFields(); }
  explicit TUbeskattetObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TUbeskattetObj> Fields();

  QUAREL_ACCT_AMOUNT_ACCESSORS(Afgift)

  Amounts<2> Afgift;           // levy paid on the income
  std::int32_t SENr = 0;       // the employer's SE number
  std::uint16_t OplSedNr = 0;  // number and point of the information return
  std::uint8_t OplSedPkt = 0;
  std::uint8_t VurdPrin = 1;   // placement chosen for the line
};

// A receivable or another debt.
class TDivKapObj : public TItemObj<TDivKapObj, TKontantObj> {
 public:
  static constexpr std::uint16_t kRegId = 11072;

  TDivKapObj() { InitFields(); }
  explicit TDivKapObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TDivKapObj> Fields();

  QUAREL_ACCT_AMOUNT_ACCESSORS(Rente)
  QUAREL_ACCT_TEXT_ACCESSORS(KontoNr)

  Amounts<2> Rente;          // interest
  std::int32_t RegNr = 0;
  std::string KontoNr;
  std::uint8_t Princip = 2;
  std::uint8_t Id = 0;
  std::uint8_t FType = 1;
  DelAarPair DelAar;
};

}  // namespace quarel::accounting
