#pragma once
// The losses carried forward, block "UNDERSKUD": the loss record that the tax module saves to carry the
// customer's losses into the next income year, kept as its raw 651 bytes. Files can also hold the
// block in an earlier form with a RegId of its own; this program recognises it and never writes it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "customer_data/prvd_blocks.h"

namespace quarel::customer_data {

inline constexpr std::size_t kUnderskudRecStoerrelse = 651;
using UnderskudRecType = std::array<std::uint8_t, kUnderskudRecStoerrelse>;

// What the two forms share.
class TPrvdUnderskudObj : public TPrvdDataBlockObj {
 public:
  UnderskudRecType Rec{};

  void CopyTo(base::TObjBase& dest) const override;
  void Save(base::TStrmDskObj& s) const override;

 protected:
  // Named "UNDERSKUD", the record all zero.
  TPrvdUnderskudObj();
  explicit TPrvdUnderskudObj(base::TStrmDskObj& s);
  // The data block's lines, then the tag.
  void WriteTxtMedTag(std::ostream& f, std::uint8_t indent, const char* tag) const;
};

// The form this program reads and writes.
class TPrvdUnderskudObjNext : public TPrvdUnderskudObj {
 public:
  static constexpr std::uint16_t kRegId = 9130;

  TPrvdUnderskudObjNext() = default;
  explicit TPrvdUnderskudObjNext(base::TStrmDskObj& s) : TPrvdUnderskudObj(s) {}

  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override { WriteTxtMedTag(f, indent, "UNSKPOST"); }
  std::uint16_t GetRegId() const override { return kRegId; }
};

// The earlier form.
class TPrvdUnderskudObjPrev : public TPrvdUnderskudObj {
 public:
  static constexpr std::uint16_t kRegId = 9140;

  TPrvdUnderskudObjPrev() = default;
  explicit TPrvdUnderskudObjPrev(base::TStrmDskObj& s) : TPrvdUnderskudObj(s) {}

  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override { WriteTxtMedTag(f, indent, "GLUNSKPOST"); }
  std::uint16_t GetRegId() const override { return kRegId; }
};

// The "UNDERSKUD" block of a customer file when it is of the form this program writes; nil when the
// block is missing, its version is refused, or it is of the earlier form.
std::unique_ptr<TPrvdUnderskudObjNext> LaesUnderskudNext(const std::string& fileName);
// Writes the block, creating the file when no file or folder of that name exists; false when the file
// could not be written (the stream's errors pass to the caller, the file untouched).
bool GemUnderskudNext(const std::string& fileName, const TPrvdUnderskudObjNext& block);

}  // namespace quarel::customer_data
