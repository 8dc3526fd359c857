#pragma once
// Securities: bonds, shares, mortgage deeds and investment-fund certificates on a common base, and the
// purchase and sale lines of a holding, one class per kind of paper.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "accounting/income_items.h"
#include "accounting/item_base.h"

namespace quarel::accounting {

// One trade (purchase or sale) of a holding: single amounts, not year columns.
class TVPapirTilAfgObj : public TItemObj<TVPapirTilAfgObj, TBasisObj> {
 public:
  static constexpr std::uint16_t kRegId = 11080;
  // 31 December 2014 as days since 1 January 1600.
  static constexpr std::int32_t kUltimo2014 = 151575;

  TVPapirTilAfgObj() { InitFields(); }
  explicit TVPapirTilAfgObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TVPapirTilAfgObj> Fields();

  QUAREL_ACCT_TEXT_ACCESSORS(Tekst)

  std::string Tekst;
  std::int32_t Dato = kUltimo2014;  // trade date, days since 1 January 1600
  std::uint8_t Princip = 1;         // 1 the value is computed, 2 entered
  double Nominel = 0;               // nominal amount (number of shares for shares)
  double Kurs = 100;
  double KursValue = 0;
  double Kurtage = 0;               // brokerage
  double HandOmk = 0;               // other trading costs
  double HandRenter = 0;            // accrued interest of the trade
  std::uint8_t Ident = 0;           // 0 none, 1 share, 2 bond, 3 mortgage deed, 4 fund certificate
};

// The trade lines of each kind of paper add no fields: the loader reads them with the base's load
// constructor, so a line keeps its class and the stored Ident.
template <class Self, std::uint16_t RegId, std::uint8_t IdentCode, std::uint8_t TAcctDefaults::*PrincipSetting>
class TVPapirTilAfgKind : public TSchemaObj<Self, TVPapirTilAfgObj> {
 public:
  static constexpr std::uint16_t kRegId = RegId;

  TVPapirTilAfgKind() {
    this->Princip = ItemDefaults().*PrincipSetting;
    this->Ident = IdentCode;
  }
  explicit TVPapirTilAfgKind(base::TStrmDskObj& s) : TSchemaObj<Self, TVPapirTilAfgObj>(s) {}
  static schema::Table<Self> Fields() { return {}; }
};

class TVAktieTilAfgObj
    : public TVPapirTilAfgKind<TVAktieTilAfgObj, 11105, 1, &TAcctDefaults::AktTilAfgInput> {
 public:
  using TVPapirTilAfgKind::TVPapirTilAfgKind;
};
class TVObligationTilAfgObj
    : public TVPapirTilAfgKind<TVObligationTilAfgObj, 11106, 2, &TAcctDefaults::OblTilAfgInput> {
 public:
  using TVPapirTilAfgKind::TVPapirTilAfgKind;
};
class TVPantebrevTilAfgObj
    : public TVPapirTilAfgKind<TVPantebrevTilAfgObj, 11107, 3, &TAcctDefaults::PanTilAfgInput> {
 public:
  using TVPapirTilAfgKind::TVPapirTilAfgKind;
};
class TVInvesteringTilAfgObj
    : public TVPapirTilAfgKind<TVInvesteringTilAfgObj, 11108, 4, &TAcctDefaults::InvTilAfgInput> {
 public:
  using TVPapirTilAfgKind::TVPapirTilAfgKind;
};

// What every holding has: identification, nominal holding, rates, values at year end, additions,
// disposals, rate adjustments and its trade lines.
class TVPapirObj : public TItemObj<TVPapirObj, TBasisObj> {
 public:
  static constexpr std::uint16_t kRegId = 11075;

  TVPapirObj() { InitFields(); }
  explicit TVPapirObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TVPapirObj> Fields();
  static std::span<const std::size_t> XmlOrder();

  QUAREL_ACCT_TEXT_ACCESSORS(Tekst)
  QUAREL_ACCT_TEXT_ACCESSORS(KontoNr)
  QUAREL_ACCT_TEXT_ACCESSORS(FondsKode)
  QUAREL_ACCT_AMOUNT_ACCESSORS(Nominel)
  QUAREL_ACCT_AMOUNT_ACCESSORS(Kurs)
  QUAREL_ACCT_AMOUNT_ACCESSORS(KursValue)
  QUAREL_ACCT_AMOUNT_ACCESSORS(AnskafSum)
  QUAREL_ACCT_AMOUNT_ACCESSORS(Realiseret)
  QUAREL_ACCT_AMOUNT_ACCESSORS(TilNominel)
  QUAREL_ACCT_AMOUNT_ACCESSORS(TilKursValue)
  QUAREL_ACCT_AMOUNT_ACCESSORS(AfgNominel)
  QUAREL_ACCT_AMOUNT_ACCESSORS(AfgKursValue)
  QUAREL_ACCT_AMOUNT_ACCESSORS(KursRegAfgang)
  QUAREL_ACCT_AMOUNT_ACCESSORS(KursRegBehold)

  std::string Tekst;
  std::uint8_t Andel1 = 0;       // person 1's share in percent
  std::uint8_t FType = 1;        // kind of holding, a list per class
  std::uint8_t PapirType = 1;    // fund certificates: 1 share-based, 2 bond-based, 3 investment company
  std::uint8_t Princip = 1;      // 1 the value is computed, 2 entered
  std::uint8_t VurdPrincip = 1;  // shares: 1 capital adjustment, 2 income
  std::int32_t RegNr = 0;        // registration number of the custody account
  std::string KontoNr;           // custody account
  std::string FondsKode;         // securities code
  Amounts<2> Nominel;            // nominal value (number of shares) at year end
  Amounts<3> Kurs;               // quoted rate
  Amounts<2> KursValue;
  Amounts<2> AnskafSum;          // acquisition sum
  Amounts<2> Realiseret;         // realised gain or loss
  Amounts<2> TilNominel;         // additions: nominal and purchase sum
  Amounts<2> TilKursValue;
  Amounts<2> AfgNominel;         // disposals: nominal and sale sum
  Amounts<2> AfgKursValue;
  Amounts<2> KursRegAfgang;      // rate adjustment on disposals
  Amounts<2> KursRegBehold;      // rate adjustment on the holding
  std::unique_ptr<base::TObjList> TilAfgListe;  // the trades (TVPapirTilAfgObj of the kind)
  std::uint8_t TilAfgSpecBool = 0;  // additions and disposals are specified by the trades
  std::uint8_t FraQVAnl = 0;        // taken over from the securities program
};

class TObligationObj : public TItemObj<TObligationObj, TVPapirObj> {
 public:
  static constexpr std::uint16_t kRegId = 11076;

  TObligationObj() {
    InitFields();
    Princip = ItemDefaults().OblInput;
  }
  explicit TObligationObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TObligationObj> Fields();

  QUAREL_ACCT_AMOUNT_ACCESSORS(RenteInd)
  QUAREL_ACCT_AMOUNT_ACCESSORS(HandelsRente)
  QUAREL_ACCT_AMOUNT_ACCESSORS(SKKursAvance)

  Amounts<2> RenteInd;      // interest income
  Amounts<2> HandelsRente;  // accrued interest at trades
  Amounts<2> SKKursAvance;  // taxable gain or loss
  DelAarPair DelAar1, DelAar2, DelAar3;
};

class TAktieObj : public TItemObj<TAktieObj, TVPapirObj> {
 public:
  static constexpr std::uint16_t kRegId = 11077;

  TAktieObj() {
    InitFields();
    Princip = ItemDefaults().AktInput;
    VurdPrincip = ItemDefaults().PlacAktier;
  }
  explicit TAktieObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TAktieObj> Fields();

  QUAREL_ACCT_AMOUNT_ACCESSORS(AktIndGev)
  QUAREL_ACCT_AMOUNT_ACCESSORS(AktIndTab)
  QUAREL_ACCT_AMOUNT_ACCESSORS(KapIndGev)
  QUAREL_ACCT_AMOUNT_ACCESSORS(KapIndTab)
  QUAREL_ACCT_AMOUNT_ACCESSORS(UdbytteMed)
  QUAREL_ACCT_AMOUNT_ACCESSORS(UdbytteUden)
  QUAREL_ACCT_AMOUNT_ACCESSORS(UdbytteMed25)

  Amounts<2> AktIndGev;     // gain taxed as share income
  Amounts<2> AktIndTab;     // deductible loss, share income
  Amounts<2> KapIndGev;     // gain taxed as capital income
  Amounts<2> KapIndTab;     // deductible loss, capital income
  Amounts<2> UdbytteMed;    // dividend with dividend tax withheld
  Amounts<2> UdbytteUden;   // dividend without
  Amounts<2> UdbytteMed25;  // a second dividend with tax, kept apart
  DelAarPair DelAar1, DelAar2;
};

class TPanteBrevObj : public TItemObj<TPanteBrevObj, TVPapirObj> {
 public:
  static constexpr std::uint16_t kRegId = 11078;

  TPanteBrevObj() {
    InitFields();
    Princip = ItemDefaults().PanInput;
  }
  explicit TPanteBrevObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TPanteBrevObj> Fields();

  QUAREL_ACCT_AMOUNT_ACCESSORS(RenteInd)
  QUAREL_ACCT_AMOUNT_ACCESSORS(SKKursAvance)
  // The part-year settings of year column index: kind 0 DelAar1, 1 DelAar2; another kind gives nil.
  TDelAarObj* GetDelAar(int index, int kind) const;

  Amounts<2> RenteInd;
  Amounts<2> SKKursAvance;
  DelAarPair DelAar1, DelAar2;
};

class TInvesteringObj : public TItemObj<TInvesteringObj, TVPapirObj> {
 public:
  static constexpr std::uint16_t kRegId = 11079;

  TInvesteringObj() {
    InitFields();
    Princip = ItemDefaults().InvInput;
  }
  explicit TInvesteringObj(base::TStrmDskObj& s) : TItemObj(s) { LoadFields(s); }
  static schema::Table<TInvesteringObj> Fields();
  static std::span<const std::size_t> XmlOrder();

  QUAREL_ACCT_AMOUNT_ACCESSORS(AktIndGev)
  QUAREL_ACCT_AMOUNT_ACCESSORS(AktIndTab)
  QUAREL_ACCT_AMOUNT_ACCESSORS(KapIndGev)
  QUAREL_ACCT_AMOUNT_ACCESSORS(KapIndTab)
  QUAREL_ACCT_AMOUNT_ACCESSORS(AktIndUdlod)
  QUAREL_ACCT_AMOUNT_ACCESSORS(KapIndUdlod)
  QUAREL_ACCT_AMOUNT_ACCESSORS(EjSKUdlod)
  QUAREL_ACCT_AMOUNT_ACCESSORS(AktIndUdlodEjUSkat)
  QUAREL_ACCT_AMOUNT_ACCESSORS(KapIndUdlodEjUSkat)
  QUAREL_ACCT_AMOUNT_ACCESSORS(EjSkUdlodEjUSkat)
  QUAREL_ACCT_AMOUNT_ACCESSORS(AktIndUdlod25)
  QUAREL_ACCT_AMOUNT_ACCESSORS(KapIndUdlod25)
  QUAREL_ACCT_AMOUNT_ACCESSORS(EjSkUdlod25)

  // Gains and deductible losses taxed as share or capital income.
  Amounts<2> AktIndGev, AktIndTab, KapIndGev, KapIndTab;
  // Distributions taxed as share income, as capital income, tax-free: with dividend tax withheld,
  // without, and a third set kept apart.
  Amounts<2> AktIndUdlod, KapIndUdlod, EjSKUdlod;
  Amounts<2> AktIndUdlodEjUSkat, KapIndUdlodEjUSkat, EjSkUdlodEjUSkat;
  Amounts<2> AktIndUdlod25, KapIndUdlod25, EjSkUdlod25;
  DelAarPair DelAar1, DelAar2, DelAar3;
};

}  // namespace quarel::accounting
