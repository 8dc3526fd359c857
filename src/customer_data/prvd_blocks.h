#pragma once
// The classes every block of a customer container file derives from, the stream through which container
// files are read, and the loaders by which a program teaches that stream the block classes it knows.
//
// A customer file can hold blocks of several programs; a program only needs loaders for the blocks it
// opens. The container's own classes (RegIds 8010 to 8100) are always known; every other class comes
// from the loaders the stream is given, asked in the order they were added (the first that knows a
// RegId creates the object). A program keeps one TPrvdLoadListObj for its customer files and passes it
// to the containers it creates:
//
//   TPrvdLoadListObj loaders;                 // at start, in this order:
//   loaders.Add(std::make_unique<TSObjLoad>());
//   loaders.Add(std::make_unique<TASObjLoad>());
//   loaders.Add(std::make_unique<TSkPrObjLoad>());
//   TPrivDataObj container(&loaders);
//
// A loader registers its classes in its constructor: `Loaders.Register<TSKundeObj>();`.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/obj_base.h"
#include "base/strm_dsk.h"

namespace quarel::customer_data {

// The root of every object stored in a customer file. No fields of its own.
class TPrvdBaseObj : public base::TObjStrmBase {
 public:
  static constexpr std::uint16_t kRegId = 8010;

  TPrvdBaseObj() = default;
  explicit TPrvdBaseObj(base::TStrmDskObj& s) : TObjStrmBase(s) {}

  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  std::uint16_t GetRegId() const override { return kRegId; }
};

// The root of every named block. Record after the RegId: DescStr and BookMarkStr as length byte and
// characters, then the 32-bit Version, then the fields of the subclass.
class TPrvdDataBlockObj : public TPrvdBaseObj {
 public:
  static constexpr std::uint16_t kRegId = 8020;

  TPrvdDataBlockObj() = default;
  explicit TPrvdDataBlockObj(base::TStrmDskObj& s);

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override { return MakeClone(*this); }
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void Save(base::TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }

  // The block's name, under which the container stores it (at most 255 characters).
  std::string GetBookMarkStr() const { return bookMarkStr_; }
  void SetBookMarkStr(const std::string& name);
  const std::string& GetDescStr() const { return descStr_; }
  void SetDescStr(const std::string& desc);
  std::int32_t GetVersion() const { return version_; }
  void SetVersion(std::int32_t version) { version_ = version; }

 private:
  std::string descStr_;
  std::int32_t version_ = 0;
  std::string bookMarkStr_;
};

// Decides whether a block stored behind a bookmark header may be loaded (TPrivDataObj::LoadBlockValidated).
class TPrvdBlockHeaderValidatorObj : public base::TObjBase {
 public:
  // True in this class.
  virtual bool IsValid(const std::string& headerText, const base::TStrmBookMarkHeader& bookMarkHeader) const;
};

// One program's loader of a set of block classes. A subclass registers its classes in its constructor;
// LoadObj creates the object of a RegId through its load constructor, or answers nil for an unknown one.
class TPrvdObjLoad : public base::TObjBase {
 public:
  virtual std::unique_ptr<base::TObjStrmBase> LoadObj(std::uint16_t regId, base::TStrmDskObj& s) const;

 protected:
  base::TObjLoaderRegistry Loaders;
};

// The loaders of a program, in registration order (which is the order they are asked in). Owns them.
class TPrvdLoadListObj : public base::TObjBase {
 public:
  void Add(std::unique_ptr<TPrvdObjLoad> loader);
  std::uint16_t Count() const { return static_cast<std::uint16_t>(loaders_.size()); }
  // Nil when index is not below Count.
  const TPrvdObjLoad* GetLoader(std::uint16_t index) const;

 private:
  std::vector<std::unique_ptr<TPrvdObjLoad>> loaders_;
};

// The stream of customer container files: the base library's classes, the container's own classes
// (PrvdCreateObjById), then the given loaders in order.
class TPrvdStrmObj : public base::TStrmDskObj {
 public:
  // loaders may be nil (then only the container's own classes are known); it must outlive the stream.
  explicit TPrvdStrmObj(const TPrvdLoadListObj* loaders);

  std::unique_ptr<base::TObjStrmBase> CreateObjById(std::uint16_t regId) override;

 private:
  const TPrvdLoadListObj* loaders_;
};

// The container's own classes: 8010 to 8100; nil for any other RegId.
std::unique_ptr<base::TObjStrmBase> PrvdCreateObjById(std::uint16_t regId, base::TStrmDskObj& s);

}  // namespace quarel::customer_data
