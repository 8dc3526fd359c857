#pragma once
// The holdings that the outside securities program leaves in the customer file: the block "ANLAEG2PR",
// a bookmark header whose Version is the layout of the block, then a TAPData2PrObj with three lists of
// share, investment-certificate and bond records. The accounting module only reads it; nothing in it is
// trusted to be in range (the merge into the accounting securities checks what it takes).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "accounting/item_base.h"
#include "base/obj_list.h"
#include "customer_data/prvd_blocks.h"

namespace quarel::accounting {

inline constexpr std::string_view kBlokAnlaeg2PR = "ANLAEG2PR";
// The layout this reader knows last.
inline constexpr std::int32_t kAnlaeg2PRSidsteVersion = 430;

// The version of the holdings block looked at last: the validator records it, and the holding records
// read their layout by it.
inline std::int32_t Anlaeg2PRVersion = 0;

// The year 2005 to 2013 whose version range (of a hundred, from 100 for 2005) holds version, else -1.
std::int32_t VersionTilAar(std::int32_t version);

// Known to the loader only; no fields.
class TAPBasisObj : public TSchemaObj<TAPBasisObj, customer_data::TPrvdBaseObj> {
 public:
  static constexpr std::uint16_t kRegId = 15110;

  TAPBasisObj() = default;
  explicit TAPBasisObj(base::TStrmDskObj& s) : TSchemaObj(s) {}
  static schema::Table<TAPBasisObj> Fields() { return {}; }
};

// A share holding.
class TAPAktieObj : public TSchemaObj<TAPAktieObj, customer_data::TPrvdBaseObj> {
 public:
  static constexpr std::uint16_t kRegId = 15120;

  TAPAktieObj() { InitFields(); }
  explicit TAPAktieObj(base::TStrmDskObj& s);
  static schema::Table<TAPAktieObj> Fields();

  const std::string& GetTekst() const { return Tekst; }
  const std::string& GetRegNr() const { return RegNr; }
  const std::string& GetKontoNr() const { return KontoNr; }
  const std::string& GetFondsKode() const { return FondsKode; }

  std::string Tekst;
  double Andel = -1.0;  // person 1's share in percent, as the securities program keeps it
  std::string RegNr;
  std::string KontoNr;
  std::string FondsKode;
  std::uint8_t FType = 0;
  std::array<double, 33> Tal{};
  std::int16_t EkstraFlag = 0;
};

// A bond holding.
class TAPObligationObj : public TSchemaObj<TAPObligationObj, customer_data::TPrvdBaseObj> {
 public:
  static constexpr std::uint16_t kRegId = 15130;

  TAPObligationObj() { InitFields(); }
  explicit TAPObligationObj(base::TStrmDskObj& s);
  static schema::Table<TAPObligationObj> Fields();

  const std::string& GetTekst() const { return Tekst; }
  const std::string& GetRegNr() const { return RegNr; }
  const std::string& GetKontoNr() const { return KontoNr; }
  const std::string& GetFondsKode() const { return FondsKode; }

  std::string Tekst;
  double Andel = -1.0;
  std::uint8_t FType = 0;
  std::string RegNr;
  std::string KontoNr;
  std::string FondsKode;
  std::array<double, 29> Tal{};
};

// An investment-certificate holding.
class TAPInvBevisObj : public TSchemaObj<TAPInvBevisObj, customer_data::TPrvdBaseObj> {
 public:
  static constexpr std::uint16_t kRegId = 15140;

  TAPInvBevisObj() { InitFields(); }
  explicit TAPInvBevisObj(base::TStrmDskObj& s);
  static schema::Table<TAPInvBevisObj> Fields();

  const std::string& GetTekst() const { return Tekst; }
  const std::string& GetRegNr() const { return RegNr; }
  const std::string& GetKontoNr() const { return KontoNr; }
  const std::string& GetFondsKode() const { return FondsKode; }

  std::string Tekst;
  double Andel = -1.0;
  std::string RegNr;
  std::string KontoNr;
  std::string FondsKode;
  std::uint8_t PapirType = 0;
  std::array<double, 41> Tal{};
  std::uint8_t EkstraByte = 0;
  std::uint8_t FType = 0;
};

// The block: three lists of holdings, each holding only records of its class.
class TAPData2PrObj : public TSchemaObj<TAPData2PrObj, customer_data::TPrvdDataBlockObj> {
 public:
  static constexpr std::uint16_t kRegId = 15150;

  // Named "ANLAEG2PR", with three empty lists.
  TAPData2PrObj();
  // A record of another class in a list raises base::ESDIdWrong.
  explicit TAPData2PrObj(base::TStrmDskObj& s);
  static schema::Table<TAPData2PrObj> Fields();

  std::int32_t AktieCount() const { return AktieList->Count(); }
  std::int32_t InvBevisCount() const { return InvBevisList->Count(); }
  std::int32_t ObligationCount() const { return ObligationList->Count(); }
  // The record at a 0-based index; outside 0 to count - 1 raises
  // "TAPData2PrObj.Get...Obj: Index out of bounds: " and the index.
  TAPAktieObj& GetAktieObj(std::int32_t index) const;
  TAPInvBevisObj& GetInvBevisObj(std::int32_t index) const;
  TAPObligationObj& GetObligationObj(std::int32_t index) const;

  std::unique_ptr<base::TObjList> AktieList;       // TAPAktieObj
  std::unique_ptr<base::TObjList> InvBevisList;    // TAPInvBevisObj
  std::unique_ptr<base::TObjList> ObligationList;  // TAPObligationObj
};

// Accepts the layouts 400 to 430 (the versions of the year of the newest layout, up to it) and records
// every version it is asked about in Anlaeg2PRVersion.
class TAPData2PrValidatorObj : public customer_data::TPrvdBlockHeaderValidatorObj {
 public:
  bool IsValid(const std::string& headerText, const base::TStrmBookMarkHeader& bookMarkHeader) const override;
};

class TAPObjLoad : public customer_data::TPrvdObjLoad {
 public:
  TAPObjLoad();
};

// A loader list of the holding classes alone: what "ANLAEG2PR" is read with by default.
const customer_data::TPrvdLoadListObj& APLoadList();

// The holdings block of the customer file, or nil when the file has none, it has no bookmark header, or
// validator refuses its version. The errors of opening and reading the file pass to the caller; a block
// of another class raises base::EInvalidCast.
std::unique_ptr<TAPData2PrObj> LaesAnlaeg2PR(const std::string& fileName, const TAPData2PrValidatorObj& validator,
                                             const customer_data::TPrvdLoadListObj& loaders = APLoadList());

}  // namespace quarel::accounting
