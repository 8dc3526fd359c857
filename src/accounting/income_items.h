#pragma once
// A person's income and deduction lines: wages, seafarer's wages, fringe benefits, jubilee and severance
// pay, the one record of income taxed in advance, and deductions.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "accounting/item_base.h"

namespace quarel::accounting {

// The part-year settings of year columns 1 and 2 (element 0 is column 1).
using DelAarPair = std::array<std::unique_ptr<TDelAarObj>, 2>;

// A wage line.
class TLonIndkObj : public TItemObj<TLonIndkObj, TBasisObj> {
 public:
  static constexpr std::uint16_t kRegId = 11020;

  TLonIndkObj() { InitFields(); }
  explicit TLonIndkObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TLonIndkObj> Fields();

  QUAREL_ACCT_TEXT_ACCESSORS(Tekst)
  QUAREL_ACCT_AMOUNT_ACCESSORS(Indkomst)
  QUAREL_ACCT_AMOUNT_ACCESSORS(AMBidrag)
  QUAREL_ACCT_AMOUNT_ACCESSORS(SPBidrag)
  QUAREL_ACCT_AMOUNT_ACCESSORS(ASkat)

  std::string Tekst;
  std::uint16_t SkNr = 0;      // the tax-form field the line feeds
  Amounts<2> Indkomst;         // wage
  Amounts<2> AMBidrag;         // labour-market contribution
  Amounts<2> SPBidrag;         // special pension contribution
  Amounts<2> ASkat;            // withheld A tax
  std::int32_t SENr = 0;       // the employer's SE number
  std::uint16_t OplSedNr = 0;  // number and point of the employer's information return
  std::uint8_t OplSedPkt = 0;
  DelAarPair DelAar;
};

// A seafarer's wage line.
class TSoIndkObj : public TItemObj<TSoIndkObj, TLonIndkObj> {
 public:
  static constexpr std::uint16_t kRegId = 11022;

  TSoIndkObj() { InitFields(); }
  explicit TSoIndkObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TSoIndkObj> Fields();

  QUAREL_ACCT_AMOUNT_ACCESSORS(IndkomstTilFradrag)

  double Dage = 0;                // days at sea
  Amounts<2> IndkomstTilFradrag;  // the income that qualifies for the seafarer's deduction
};

// A fringe-benefit line.
class TPersGoderObj : public TItemObj<TPersGoderObj, TBasisObj> {
 public:
  static constexpr std::uint16_t kRegId = 11024;

  TPersGoderObj() { InitFields(); }
  explicit TPersGoderObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TPersGoderObj> Fields();

  QUAREL_ACCT_TEXT_ACCESSORS(Tekst)
  QUAREL_ACCT_AMOUNT_ACCESSORS(Indkomst)

  std::string Tekst;
  Amounts<2> Indkomst;
  std::int32_t SEnr = 0;
  std::uint16_t OplSedNr = 0;
  std::uint8_t OplSedPkt = 0;
};

// A jubilee or severance-pay line.
class TJubiIndkObj : public TItemObj<TJubiIndkObj, TBasisObj> {
 public:
  static constexpr std::uint16_t kRegId = 11026;

  TJubiIndkObj() { InitFields(); }
  explicit TJubiIndkObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TJubiIndkObj> Fields();

  QUAREL_ACCT_TEXT_ACCESSORS(Tekst)
  QUAREL_ACCT_AMOUNT_ACCESSORS(Indkomst)
  QUAREL_ACCT_AMOUNT_ACCESSORS(Pension)
  QUAREL_ACCT_AMOUNT_ACCESSORS(Ting)

  std::string Tekst;
  Amounts<2> Indkomst;
  Amounts<2> Pension;  // paid into a pension scheme
  Amounts<2> Ting;     // paid in goods
  std::int32_t SEnr = 0;
  std::uint16_t OplSedNr = 0;
  std::uint8_t OplSedPkt = 0;
  std::uint8_t GammelRegel = 0;  // paid under the old rules
  std::uint8_t FType = 2;        // kind of payment
};

// The income taxed in advance of one person: single amounts, no year columns.
class TForskudtIndkObj : public TItemObj<TForskudtIndkObj, TBasisObj> {
 public:
  static constexpr std::uint16_t kRegId = 11028;

  TForskudtIndkObj() { InitFields(); }
  explicit TForskudtIndkObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TForskudtIndkObj> Fields();
  static std::span<const std::size_t> XmlOrder();

  double Indkomst = 0;
  double AMBidrag = 0;
  double SPBidrag = 0;
  double Jubi = 0;
  std::int32_t SEnr = 0;
  double JubiGammel = 0;
  double ForskerLoen = 0;  // researcher's pay
  double ForskerJubi = 0;
};

// A deduction line.
class TFradrObj : public TItemObj<TFradrObj, TBasisObj> {
 public:
  static constexpr std::uint16_t kRegId = 11030;

  TFradrObj() { InitFields(); }
  explicit TFradrObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TFradrObj> Fields();

  QUAREL_ACCT_TEXT_ACCESSORS(Tekst)
  QUAREL_ACCT_AMOUNT_ACCESSORS(Indkomst)
  QUAREL_ACCT_TEXT_ACCESSORS(KontoNr)

  std::string Tekst;
  std::uint16_t SkNr = 0;
  Amounts<2> Indkomst;  // the deduction
  std::int32_t SENr = 0;
  std::string KontoNr;
  std::uint8_t KapRegNotPriv = 0;
  std::uint8_t VurdPrin = 1;  // valuation principle, 1 or 2
  DelAarPair DelAar;
};

}  // namespace quarel::accounting
