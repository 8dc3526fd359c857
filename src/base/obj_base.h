#pragma once
// The root of every object the suite keeps on disk. TObjBase describes, clones and compares itself;
// TObjStrmBase also saves itself to a typed stream file (base/strm_dsk.h) and is re-created from one by
// its load constructor.
//
// How a stored class is written (the same pattern for every class of every area):
//
//   class TFoo : public TObjStrmBase {
//    public:
//     static constexpr std::uint16_t kRegId = 9999;
//     TFoo() = default;
//     explicit TFoo(TStrmDskObj& s) : TObjStrmBase(s) { value_ = s.ReadI32(); }   // parent first
//     void Save(TStrmDskObj& s) const override { TObjStrmBase::Save(s); s.WriteI32(value_); }
//     std::uint16_t GetRegId() const override { return kRegId; }
//     void CopyTo(TObjBase& dest) const override {
//       TObjStrmBase::CopyTo(dest);
//       CastDest<TFoo>(dest).value_ = value_;
//     }
//     std::unique_ptr<TObjBase> Clone() const override { return MakeClone(*this); }
//     bool IsEqual(const TObjBase* other) const override;   // inherited first, then the fields
//   };
//
// and it is made known to a stream with one line: `loaders.Register<TFoo>();`.

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <typeinfo>

#include "base/exceptions.h"

namespace quarel::base {

class TStrmDskObj;
class TObjBase;

// The class name of a type, without its namespace ("TObjList").
std::string ClassNameOf(const std::type_info& type);

// The sink of SaveTxt: each object opens an element, writes named values and closes the element.
class TObjTextWriter {
 public:
  virtual ~TObjTextWriter() = default;

  bool ElementsOn = true;            // SaveTxt opens an element for each object
  bool EndTagsOn = true;             // closing an element calls EndElement
  std::int32_t Level = 0;            // current nesting depth
  std::int32_t ElementsOpened = 0;   // elements opened so far

  virtual void BeginElement(const std::string& name, const std::string& tag) = 0;
  virtual void EndElement(const std::string& name, const std::string& tag) = 0;
  virtual void WriteString(const std::string& name, const std::string& value) = 0;
  virtual void WriteInteger(const std::string& name, std::int32_t value) = 0;
  virtual void WriteDouble(const std::string& name, const std::string& format, double value) = 0;
};

// Writer.BeginElement, then one level deeper.
void TextWriterBegin(TObjTextWriter& writer, const std::string& name, const std::string& tag);
// One level up, then Writer.EndElement when end tags are on.
void TextWriterEnd(TObjTextWriter& writer, const std::string& name, const std::string& tag);

// The outline view that AddToOutline fills.
class TObjOutline {
 public:
  virtual ~TObjOutline() = default;

  bool Active = true;

  virtual void AddNode(std::int32_t level, const std::string& text) = 0;
  virtual void AddRow(std::int32_t level, std::int32_t width, const std::string& label,
                      const std::string& value) = 0;
};

class TObjBase {
 public:
  TObjBase() = default;
  virtual ~TObjBase() = default;
  TObjBase(const TObjBase&) = delete;             // objects are copied with CopyTo and Clone
  TObjBase& operator=(const TObjBase&) = delete;

  virtual void EmptyHook(void* p);
  // One line describing the object: "<" + class name + ">".
  virtual std::string InfoStr() const;
  // Copies this object's data into dest, an object of the same class (EInvalidCast otherwise).
  virtual void CopyTo(TObjBase& dest) const;
  // A new object of the same class holding a copy of the data.
  virtual std::unique_ptr<TObjBase> Clone() const;
  virtual void AddToOutline(TObjOutline& outline, std::int32_t level) const;
  // A dump of the object as indented text lines.
  virtual void WriteTxt(std::ostream& f, std::uint8_t indent) const;
  virtual void ChildHook();
  virtual bool ContainsText(const std::string& subStr, bool matchCase) const;
  // True only for an object of exactly this class with equal fields; nil gives false.
  virtual bool IsEqual(const TObjBase* other) const;

  // Called wherever IsEqual finds a difference: the one place where the first difference shows.
  void NotEqualFound() const;
  std::string ClassNameStr() const { return ClassNameOf(typeid(*this)); }

  template <class T>
  bool IsExactly() const {
    return typeid(*this) == typeid(T);
  }

 protected:
  // dest as the class T, for CopyTo overrides; EInvalidCast when it is not one.
  template <class T>
  static T& CastDest(TObjBase& dest) {
    auto* d = dynamic_cast<T*>(&dest);
    if (d == nullptr) throw EInvalidCast("Invalid class typecast");
    return *d;
  }
  // The Clone of a class T: a default-made T filled by CopyTo.
  template <class T>
  static std::unique_ptr<TObjBase> MakeClone(const T& self) {
    auto copy = std::make_unique<T>();
    self.CopyTo(*copy);
    return copy;
  }
};

// A hook that sees every difference IsEqual finds (for diagnostics and tests); none by default.
using NotEqualFoundHook = void (*)(const TObjBase& where);
void SetNotEqualFoundHook(NotEqualFoundHook hook);

class TObjStrmBase : public TObjBase {
 public:
  static constexpr std::uint16_t kRegId = 100;

  TObjStrmBase() = default;
  // The load constructor: the stream has read the RegId already; nothing more is read here.
  explicit TObjStrmBase(TStrmDskObj& s);

  std::string InfoStr() const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> Clone() const override;

  // Writes the record: the RegId, then the fields of each class, root first.
  virtual void Save(TStrmDskObj& s) const;
  virtual std::uint16_t GetRegId() const;
  // Writes the object as an element named name with named values.
  virtual void SaveTxt(const std::string& name, TObjTextWriter& writer) const;
  virtual std::string GetTxtTag() const;

 protected:
  // Closes the element that SaveTxt opened; called by the most derived class that overrides SaveTxt.
  void SaveTxtEnd(const std::string& name, TObjTextWriter& writer) const;
};

// The stored form of a missing object reference: the RegId alone.
class TObjNil : public TObjStrmBase {
 public:
  static constexpr std::uint16_t kRegId = 101;

  TObjNil() = default;
  explicit TObjNil(TStrmDskObj& s) : TObjStrmBase(s) {}

  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> Clone() const override { return MakeClone(*this); }
  std::uint16_t GetRegId() const override { return kRegId; }
  void SaveTxt(const std::string& name, TObjTextWriter& writer) const override;
  std::string GetTxtTag() const override { return ClassNameStr(); }
};

// True when obj is exactly of class T (a descendant is not); false for nil.
template <class T>
bool IsSameClass(const TObjBase* obj) {
  return obj != nullptr && typeid(*obj) == typeid(T);
}

// obj as class T, or EInvalidCast.
template <class T>
T& ObjAs(TObjBase& obj) {
  auto* p = dynamic_cast<T*>(&obj);
  if (p == nullptr) throw EInvalidCast("Invalid class typecast");
  return *p;
}

// A clone already cast to the class of the original (EInvalidCast if a Clone returns another class).
template <class T>
std::unique_ptr<T> CloneAs(const T& obj) {
  std::unique_ptr<TObjBase> c = obj.Clone();
  auto* p = dynamic_cast<T*>(c.get());
  if (p == nullptr) throw EInvalidCast("Invalid class typecast");
  c.release();
  return std::unique_ptr<T>(p);
}

// True when the len bytes at a and b are equal (len 0 gives true).
bool SameBlock(const void* a, const void* b, std::uint16_t len);

// "TRUE" or "FALSE".
std::string BoolToTrueFalse(bool b);

}  // namespace quarel::base
