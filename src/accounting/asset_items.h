#pragma once
// Partnership shares, assets used privately and for business, recaptured depreciation, and the pension
// savings record that old blocks may still hold. The detail lines of shares and assets are
// TTilAfgObj lines.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "accounting/income_items.h"
#include "accounting/item_base.h"

namespace quarel::accounting {

// A share in a partnership business.
class TAnpartObj : public TItemObj<TAnpartObj, TBasisObj> {
 public:
  static constexpr std::uint16_t kRegId = 11074;

  TAnpartObj() { InitFields(); }
  explicit TAnpartObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TAnpartObj> Fields();
  static std::span<const std::size_t> XmlOrder();

  QUAREL_ACCT_TEXT_ACCESSORS(Tekst)
  QUAREL_ACCT_TEXT_ACCESSORS(AnpartNr)
  QUAREL_ACCT_AMOUNT_ACCESSORS(Formue)
  QUAREL_ACCT_AMOUNT_ACCESSORS(Underskud)
  QUAREL_ACCT_AMOUNT_ACCESSORS(Resultat)
  QUAREL_ACCT_AMOUNT_ACCESSORS(Udlodning)
  QUAREL_ACCT_AMOUNT_ACCESSORS(Indskud)
  QUAREL_ACCT_AMOUNT_ACCESSORS(Bevaegelse)
  QUAREL_ACCT_AMOUNT_ACCESSORS(ResOphoer)

  std::string Tekst;
  std::uint8_t Andel1 = 0;   // person 1's share in percent
  std::uint8_t FType = 1;    // 1 shipping as a secondary occupation, 2 partnerships after 11 May 1989
  std::uint8_t Princip = 1;  // 1 the value at year end is computed, 2 entered
  std::int32_t SENr = 0;
  std::string AnpartNr;
  Amounts<2> Formue;         // value at year end
  Amounts<2> Underskud;      // loss carried forward
  Amounts<2> Resultat;       // taxable result
  Amounts<2> Udlodning;      // distribution
  Amounts<2> Indskud;        // capital paid in
  Amounts<2> Bevaegelse;     // movement of the value
  Amounts<2> ResOphoer;      // gain or loss on cessation
  std::uint8_t BevSpecBool = 0;         // the movement is specified by the lines
  std::unique_ptr<base::TObjList> BevList;  // TTilAfgObj
  DelAarPair DelAar;
};

// An asset used privately and for business, such as a car.
class TAktivObj : public TItemObj<TAktivObj, TBasisObj> {
 public:
  static constexpr std::uint16_t kRegId = 11073;

  TAktivObj() { InitFields(); }
  explicit TAktivObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TAktivObj> Fields();

  QUAREL_ACCT_TEXT_ACCESSORS(Tekst)
  QUAREL_ACCT_TEXT_ACCESSORS(RegNr)
  QUAREL_ACCT_AMOUNT_ACCESSORS(Formue)
  QUAREL_ACCT_AMOUNT_ACCESSORS(Afskrivning)
  QUAREL_ACCT_AMOUNT_ACCESSORS(TilAfgang)
  QUAREL_ACCT_AMOUNT_ACCESSORS(KapBevaeg)
  QUAREL_ACCT_AMOUNT_ACCESSORS(DriftUdg)
  QUAREL_ACCT_AMOUNT_ACCESSORS(KorGodtGor)
  QUAREL_ACCT_AMOUNT_ACCESSORS(ErhvervDel)
  QUAREL_ACCT_AMOUNT_ACCESSORS(PrivatDel)
  QUAREL_ACCT_AMOUNT_ACCESSORS(TotalSalg)
  QUAREL_ACCT_AMOUNT_ACCESSORS(SKGevTab)
  QUAREL_ACCT_AMOUNT_ACCESSORS(EjSKGevTab)
  QUAREL_ACCT_BYTE_ACCESSORS(TotalSalgBool)

  std::string Tekst;
  std::uint8_t Andel1 = 0;
  std::string RegNr;         // registration number (a text)
  Amounts<2> Formue;
  Amounts<2> Afskrivning;    // depreciation
  Amounts<2> TilAfgang;      // additions and disposals
  Amounts<2> KapBevaeg;      // capital movements
  Amounts<2> DriftUdg;       // running costs
  Amounts<2> KorGodtGor;     // mileage allowance received
  Amounts<2> ErhvervDel;     // business part of the costs
  Amounts<2> PrivatDel;      // private part of the costs
  Amounts<2> TotalSalg;      // sale sum when the whole asset is sold
  Amounts<2> SKGevTab;       // taxable gain or loss
  Amounts<2> EjSKGevTab;     // tax-free gain or loss
  std::uint8_t KapBevSpecBool = 0;
  std::uint8_t TilAfgSpecBool = 0;
  std::uint8_t DriftUdgSpecBool = 0;
  std::unique_ptr<base::TObjList> TilAfgListe;    // TTilAfgObj
  std::unique_ptr<base::TObjList> KapBevListe;    // TTilAfgObj
  std::unique_ptr<base::TObjList> DriftUdgListe;  // TTilAfgObj
  ByteValues<2> TotalSalgBool;                    // sold in full, per year column
  DelAarPair DelAar;
};

// A line of recaptured depreciation taxed as personal income.
class TAfskrivningObj : public TItemObj<TAfskrivningObj, TBasisObj> {
 public:
  static constexpr std::uint16_t kRegId = 11034;

  TAfskrivningObj() { InitFields(); }
  explicit TAfskrivningObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TAfskrivningObj> Fields();

  QUAREL_ACCT_TEXT_ACCESSORS(Tekst)
  QUAREL_ACCT_AMOUNT_ACCESSORS(Indkomst)

  std::string Tekst;
  Amounts<2> Indkomst;
  std::int32_t SENr = 0;
};

// Pension savings: nothing creates or reads one, but a block that holds one loads and saves it.
class TPensOpsparObj : public TItemObj<TPensOpsparObj, TBasisObj> {
 public:
  static constexpr std::uint16_t kRegId = 11032;

  TPensOpsparObj() { InitFields(); }
  explicit TPensOpsparObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TPensOpsparObj> Fields();

  std::string Tekst;
  Amounts<2> BeloebA;
  Amounts<2> BeloebB;
  std::int32_t Nummer = 0;
  std::string Tekst2;
};

}  // namespace quarel::accounting
