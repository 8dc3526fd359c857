#pragma once
// Properties with their acquisition-and-sale record and rental record, the rental income and expense
// lines, the detail lines of additions and disposals, and the owner-occupied rental-value record
// that only old property records carry.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "accounting/income_items.h"
#include "accounting/item_base.h"

namespace quarel::accounting {

// A detail line of additions and disposals: a text and an amount per year column.
class TTilAfgObj : public TItemObj<TTilAfgObj, TBasisObj> {
 public:
  static constexpr std::uint16_t kRegId = 11052;

  TTilAfgObj() { InitFields(); }
  explicit TTilAfgObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TTilAfgObj> Fields();

  QUAREL_ACCT_TEXT_ACCESSORS(Tekst)
  QUAREL_ACCT_AMOUNT_ACCESSORS(Tal)

  std::string Tekst;
  Amounts<2> Tal;
};

// The acquisition and sale of one property.
class TAnskSalgObj : public TItemObj<TAnskSalgObj, TBasisObj> {
 public:
  static constexpr std::uint16_t kRegId = 11044;

  TAnskSalgObj() { InitFields(); }
  explicit TAnskSalgObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TAnskSalgObj> Fields();

  QUAREL_ACCT_AMOUNT_ACCESSORS(AnskafSum)
  QUAREL_ACCT_AMOUNT_ACCESSORS(TilAfgang)
  QUAREL_ACCT_AMOUNT_ACCESSORS(SalgSum)
  QUAREL_ACCT_AMOUNT_ACCESSORS(ProfitTilSK)

  Amounts<3> AnskafSum;               // acquisition sum
  Amounts<2> TilAfgang;               // additions and disposals of the year
  std::uint8_t TilAfgSpecBool = 0;    // TilAfgang is specified by the lines
  Amounts<2> SalgSum;                 // sale sum
  Amounts<2> ProfitTilSK;             // the profit that goes to the tax return
  std::uint8_t SpecBool = 0;
  std::unique_ptr<base::TObjList> TilAfgListe;  // TTilAfgObj
  double Profit = 0;
  DelAarPair DelAar;
};

// Owner-occupied rental value of old property records: read and freed by the property's loading.
class TEgenlejObj : public TItemObj<TEgenlejObj, TBasisObj> {
 public:
  static constexpr std::uint16_t kRegId = 11042;

  TEgenlejObj() { InitFields(); }
  explicit TEgenlejObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TEgenlejObj> Fields();

  Amounts<2> BeloebA;
  Amounts<2> BeloebB;
  std::uint8_t Valg = 0;
};

// A rental income line.
class TUdlejIndtaegtObj : public TItemObj<TUdlejIndtaegtObj, TBasisObj> {
 public:
  static constexpr std::uint16_t kRegId = 11048;

  TUdlejIndtaegtObj() { InitFields(); }
  explicit TUdlejIndtaegtObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TUdlejIndtaegtObj> Fields();

  QUAREL_ACCT_TEXT_ACCESSORS(Tekst)
  QUAREL_ACCT_AMOUNT_ACCESSORS(Tal)

  std::string Tekst;
  Amounts<2> Tal;
  DelAarPair DelAar;
};

// A rental expense line.
class TUdlejUdgiftObj : public TItemObj<TUdlejUdgiftObj, TUdlejIndtaegtObj> {
 public:
  static constexpr std::uint16_t kRegId = 11050;

  TUdlejUdgiftObj() { InitFields(); }
  explicit TUdlejUdgiftObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TUdlejUdgiftObj> Fields();

  std::uint8_t EjFradragBool = 0;  // not deductible
};

// The rental part of one property. The three sums are set by the calculations from the lines.
class TUdlejObj : public TItemObj<TUdlejObj, TBasisObj> {
 public:
  static constexpr std::uint16_t kRegId = 11046;

  TUdlejObj() { InitFields(); }
  explicit TUdlejObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TUdlejObj> Fields();

  QUAREL_ACCT_AMOUNT_ACCESSORS(BundFradrag)
  QUAREL_ACCT_AMOUNT_ACCESSORS(RestFradrag)
  QUAREL_ACCT_BYTE_ACCESSORS(BundFraBool)
  QUAREL_ACCT_AMOUNT_ACCESSORS(IndtaegtSum)
  QUAREL_ACCT_AMOUNT_ACCESSORS(UdgiftSKSum)
  QUAREL_ACCT_AMOUNT_ACCESSORS(UdgiftEjSKSum)

  std::unique_ptr<base::TObjList> IndtaegtList;  // TUdlejIndtaegtObj
  std::unique_ptr<base::TObjList> UdgiftList;    // TUdlejUdgiftObj
  Amounts<2> BundFradrag;     // basic deduction
  Amounts<2> RestFradrag;     // remaining deduction
  ByteValues<2> BundFraBool;  // 1: the basic deduction is used, per year column
  Amounts<2> IndtaegtSum;     // income lines
  Amounts<2> UdgiftSKSum;     // deductible expense lines
  Amounts<2> UdgiftEjSKSum;   // non-deductible expense lines
};

// A property.
class TEjendomObj : public TItemObj<TEjendomObj, TBasisObj> {
 public:
  static constexpr std::uint16_t kRegId = 11040;

  TEjendomObj() { InitFields(); }
  explicit TEjendomObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TEjendomObj> Fields();

  QUAREL_ACCT_TEXT_ACCESSORS(Tekst)
  QUAREL_ACCT_TEXT_ACCESSORS(EjdNr)
  QUAREL_ACCT_AMOUNT_ACCESSORS(Vurdering)
  QUAREL_ACCT_AMOUNT_ACCESSORS(SKEjdFradrag)

  std::string Tekst;
  std::uint8_t Andel1 = 0;    // person 1's share in percent
  std::uint8_t FType = 1;     // kind of property
  std::uint8_t Princip = 1;   // valuation principle
  Amounts<3> Vurdering;       // public valuation
  Amounts<2> SKEjdFradrag;    // property deduction for the tax return
  std::uint8_t UdlejBool = 0; // the property is let
  std::string EjdNr;          // property number
  std::unique_ptr<TAnskSalgObj> AnskSalgObj;
  std::unique_ptr<TUdlejObj> UdlejObj;
  DelAarPair DelAar;
};

}  // namespace quarel::accounting
