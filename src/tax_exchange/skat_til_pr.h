#pragma once
// The calculation results the tax module leaves for the accounting module in the customer file: the
// 1,157-byte record SkatTilPRRec inside TSkPrObj, held by the block "SKATTILPR" (TPrvdSkPrObj). The record
// is a stored format that both programs read byte for byte.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "customer_data/prvd_blocks.h"

namespace quarel::tax_calc {
class Beregning;
struct ResultatRec;
}  // namespace quarel::tax_calc

namespace quarel::tax_exchange {

// The year text (length byte and 12 characters) at 0, the tax module's version (double) at 13, and a
// person block of 71 doubles for person 1 at 21 and for person 2 at 589; the last byte is the flag byte.
inline constexpr std::size_t kSkatTilPRRecSize = 1157;
using SkatTilPRRec = std::array<std::uint8_t, kSkatTilPRRecSize>;
inline constexpr std::size_t kSkatTilPRPerson1 = 21;
inline constexpr std::size_t kSkatTilPRPerson2 = 589;
inline constexpr std::size_t kSkatTilPRPersonBytes = 568;
// The version the accounting module checks: the one the tax module requires of the conversion library.
inline constexpr double kSkatTilPRVersion = 2.02;

// Fills both person blocks from the calculation's work areas and the result record res. The header and
// the fields that stay empty are left alone: the caller zero-fills the record and writes the header.
void SamlResultater(SkatTilPRRec& rec, const tax_calc::Beregning& b, const tax_calc::ResultatRec& res);

// A whole record of the calculation's result (R3): zero-filled, the year text "2014" and the version in
// the header, then SamlResultater.
SkatTilPRRec NyeResultater(const tax_calc::Beregning& b);

// Holds one results record. Record after the RegId: the 1,157 bytes.
class TSkPrObj : public customer_data::TPrvdBaseObj {
 public:
  static constexpr std::uint16_t kRegId = 12010;

  TSkPrObj() = default;
  explicit TSkPrObj(base::TStrmDskObj& s);

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

  // Takes a copy of a whole record into the object.
  void SetResultater(const SkatTilPRRec& r) { rec_ = r; }
  // Copies the object's record out: the exact reverse of SetResultater.
  void GetResultater(SkatTilPRRec& r) const { r = rec_; }

 private:
  SkatTilPRRec rec_{};
};

// The block "SKATTILPR". Record after the RegId: the data-block header, then the TSkPrObj record.
class TPrvdSkPrObj : public customer_data::TPrvdDataBlockObj {
 public:
  static constexpr std::uint16_t kRegId = 12020;

  // Named "SKATTILPR", holding a zeroed record.
  TPrvdSkPrObj();
  // A block without its results record is a damaged block and raises.
  explicit TPrvdSkPrObj(base::TStrmDskObj& s);

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

  TSkPrObj& GetSkPr() const { return *child_; }

 private:
  std::unique_ptr<TSkPrObj> child_;
};

// The loader of the two classes (12010, 12020), registered by the programs that read or write the block.
class TSkPrObjLoad : public customer_data::TPrvdObjLoad {
 public:
  TSkPrObjLoad();
};

// The object of RegId 12010 or 12020 read through its load constructor; nil for any other RegId.
std::unique_ptr<base::TObjStrmBase> SkPrCreateObjById(std::uint16_t regId, base::TStrmDskObj& s);

// A loader list of the two classes alone.
const customer_data::TPrvdLoadListObj& SkPrLoadList();

// Writes the block into the customer file, which is created when it does not exist; true on success.
bool GemSkPrBlok(const std::string& fileName, const TPrvdSkPrObj& block);

// The block "SKATTILPR" of the customer file; nil when the file has none or its version is refused. The
// errors of opening the file pass to the caller.
std::unique_ptr<TPrvdSkPrObj> LaesSkPrBlok(const std::string& fileName);

}  // namespace quarel::tax_exchange
