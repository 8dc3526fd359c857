#pragma once
// Mortgage debt and loans: a loan with its raising, redemption, valuation at the quoted rate and
// mortgage-credit part, each switched on by a flag of the loan.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "accounting/income_items.h"
#include "accounting/item_base.h"

namespace quarel::accounting {

// Loan raising.
class TPriOptagObj : public TItemObj<TPriOptagObj, TBasisObj> {
 public:
  static constexpr std::uint16_t kRegId = 11082;

  TPriOptagObj() { InitFields(); }
  explicit TPriOptagObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TPriOptagObj> Fields();

  // Kind 0 NomBelob, 1 Provenu, 2 Omkostning, of year column 1 or 2; anything else raises
  // "TPriOptagObj: Index out of Bounds" and stores nothing.
  double GetTal(int index, int kind) const;
  void SetTal(int index, int kind, double value);

  Amounts<2> NomBelob;    // nominal amount raised
  Amounts<2> Provenu;     // proceeds
  Amounts<2> Omkostning;  // costs
};

// Redemption.
class TPriIndfriObj : public TItemObj<TPriIndfriObj, TBasisObj> {
 public:
  static constexpr std::uint16_t kRegId = 11084;

  TPriIndfriObj() { InitFields(); }
  explicit TPriIndfriObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TPriIndfriObj> Fields();

  // Kind 0 RestGaeld, 1 Indfriet, 2 Omkostning, of year column 1 or 2; anything else raises
  // "TPriIndfriObj: Index out of Bounds" and stores nothing.
  double GetTal(int index, int kind) const;
  void SetTal(int index, int kind, double value);

  Amounts<2> RestGaeld;   // remaining debt at redemption
  Amounts<2> Indfriet;    // amount redeemed
  Amounts<2> Omkostning;  // costs
};

// Valuation at the quoted rate.
class TKursObj : public TItemObj<TKursObj, TBasisObj> {
 public:
  static constexpr std::uint16_t kRegId = 11086;

  TKursObj() { InitFields(); }
  explicit TKursObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TKursObj> Fields();

  QUAREL_ACCT_AMOUNT_ACCESSORS(RestGaeld)
  QUAREL_ACCT_AMOUNT_ACCESSORS(Kurs)
  QUAREL_ACCT_AMOUNT_ACCESSORS(KursValue)

  std::uint8_t Princip = 1;   // 1 the value is computed, 2 entered
  std::uint8_t VurdPrin = 1;  // 1 by remaining debt, 2 by value at the rate
  Amounts<3> RestGaeld;
  Amounts<2> Kurs;            // quoted rate in percent
  Amounts<3> KursValue;       // debt at the quoted rate
};

// Mortgage-credit part.
class TPriKreditObj : public TItemObj<TPriKreditObj, TBasisObj> {
 public:
  static constexpr std::uint16_t kRegId = 11088;

  TPriKreditObj() { InitFields(); }
  explicit TPriKreditObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TPriKreditObj> Fields();

  QUAREL_ACCT_AMOUNT_ACCESSORS(Fradrag)
  QUAREL_ACCT_AMOUNT_ACCESSORS(Skattepligt)
  QUAREL_ACCT_AMOUNT_ACCESSORS(EjSkattepligt)
  // The three amounts of both columns 0.
  void ClearAmounts();

  Amounts<2> Fradrag;        // deductible
  Amounts<2> Skattepligt;    // taxable
  Amounts<2> EjSkattepligt;  // not taxable
  DelAarPair DelAar;
};

// A loan.
class TPrioritetObj : public TItemObj<TPrioritetObj, TBasisObj> {
 public:
  static constexpr std::uint16_t kRegId = 11081;

  TPrioritetObj() { InitFields(); }
  explicit TPrioritetObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TPrioritetObj> Fields();
  static std::span<const std::size_t> XmlOrder();

  QUAREL_ACCT_TEXT_ACCESSORS(Tekst)
  QUAREL_ACCT_TEXT_ACCESSORS(KontoNr)
  QUAREL_ACCT_AMOUNT_ACCESSORS(Formue)
  QUAREL_ACCT_AMOUNT_ACCESSORS(Rente)
  QUAREL_ACCT_AMOUNT_ACCESSORS(AndenKap)

  std::string Tekst;
  std::uint8_t Andel1 = 0;  // person 1's share in percent
  std::uint8_t FType = 1;   // 1 mortgage credit, 2 mortgage deeds in custody, 3 not in custody
  Amounts<3> Formue;        // debt at the end of the year
  Amounts<2> Rente;         // interest
  Amounts<2> AndenKap;      // other capital income of the loan
  std::int32_t RegNr = 0;   // bank registration number
  std::string KontoNr;
  std::uint8_t OptagSpecBool = 0;
  std::unique_ptr<TPriOptagObj> OptagObj;
  std::uint8_t IndfriSpecBool = 0;
  std::unique_ptr<TPriIndfriObj> IndfriObj;
  std::uint8_t KursSpecBool = 0;
  std::unique_ptr<TKursObj> KursObj;
  std::uint8_t KreditSpecBool = 0;
  std::unique_ptr<TPriKreditObj> KreditObj;
  DelAarPair DelAar;
};

}  // namespace quarel::accounting
