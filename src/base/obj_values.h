#pragma once
// The streamable value classes that stored objects use as fields: texts, an integer, a font, a string
// list with optional attached objects, arrays of 16-bit, 32-bit and double values, a set of 32-bit values
// and a byte buffer. Texts are UTF-8 in memory and Windows-1252 on disk.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/obj_base.h"
#include "base/obj_list.h"

namespace quarel::base {

namespace detail {

// What the two text classes share. Self is the text class itself.
template <class Self>
class TObjTextValue : public TObjStrmBase {
 public:
  TObjTextValue() = default;
  explicit TObjTextValue(TStrmDskObj& s) : TObjStrmBase(s) {}

  const std::string& GetValue() const { return value_; }

  std::string InfoStr() const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> Clone() const override { return MakeClone(static_cast<const Self&>(*this)); }
  void AddToOutline(TObjOutline& outline, std::int32_t level) const override;
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  bool IsEqual(const TObjBase* other) const override;
  void SaveTxt(const std::string& name, TObjTextWriter& writer) const override;
  std::string GetTxtTag() const override { return ClassNameStr(); }

 protected:
  std::string value_;
};

}  // namespace detail

// A text of at most 255 characters. Record: length byte, the characters.
class TObjShortString : public detail::TObjTextValue<TObjShortString> {
 public:
  static constexpr std::uint16_t kRegId = 107;
  static constexpr std::size_t kMaxChars = 255;

  TObjShortString() = default;
  explicit TObjShortString(std::string value) { SetValue(std::move(value)); }
  explicit TObjShortString(TStrmDskObj& s);

  // Keeps at most 255 characters.
  void SetValue(std::string value);

  bool ContainsText(const std::string& subStr, bool matchCase) const override;
  void Save(TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }
};

// A text of any length. Record: signed 32-bit length, the characters (none for 0 or a negative length).
class TObjString : public detail::TObjTextValue<TObjString> {
 public:
  static constexpr std::uint16_t kRegId = 112;

  TObjString() = default;
  explicit TObjString(std::string value) { value_ = std::move(value); }
  explicit TObjString(TStrmDskObj& s);

  void SetValue(std::string value) { value_ = std::move(value); }

  bool ContainsText(const std::string& subStr, bool matchCase) const override;
  void Save(TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }
};

// A signed 32-bit value.
class TObjInteger : public TObjStrmBase {
 public:
  static constexpr std::uint16_t kRegId = 102;

  explicit TObjInteger(std::int32_t value = 0) : value_(value) {}
  explicit TObjInteger(TStrmDskObj& s);

  std::int32_t GetValue() const { return value_; }
  void SetValue(std::int32_t value) { value_ = value; }

  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> Clone() const override { return std::make_unique<TObjInteger>(value_); }
  void AddToOutline(TObjOutline& outline, std::int32_t level) const override;
  bool IsEqual(const TObjBase* other) const override;
  void Save(TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }
  void SaveTxt(const std::string& name, TObjTextWriter& writer) const override;
  std::string GetTxtTag() const override { return ClassNameStr(); }

 private:
  std::int32_t value_;
};

// A font description. Height and size are two views of one value (at 96 dots per inch, a negative
// height is the character height in pixels); the one set last wins.
class TObjFont : public TObjStrmBase {
 public:
  static constexpr std::uint16_t kRegId = 114;

  enum Pitch : std::uint8_t { fpDefault = 0, fpVariable = 1, fpFixed = 2 };
  enum Style : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

  TObjFont() = default;
  explicit TObjFont(TStrmDskObj& s);

  const std::string& GetName() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::int32_t GetHeight() const { return height_; }
  void SetHeight(std::int32_t height) { height_ = height; }
  std::int32_t GetSize() const;
  void SetSize(std::int32_t size);
  std::uint8_t GetPitch() const { return pitch_; }
  void SetPitch(std::uint8_t pitch) { pitch_ = pitch; }
  std::uint8_t GetStyle() const { return style_; }
  void SetStyle(std::uint8_t style) { style_ = style; }
  std::int32_t GetColor() const { return color_; }
  void SetColor(std::int32_t color) { color_ = color; }

  std::string InfoStr() const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> Clone() const override { return MakeClone(*this); }
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void Save(TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }
  std::string GetTxtTag() const override { return ClassNameStr(); }
  // Not available for fonts: each raises "not implemented yet".
  void AddToOutline(TObjOutline& outline, std::int32_t level) const override;
  bool ContainsText(const std::string& subStr, bool matchCase) const override;
  bool IsEqual(const TObjBase* other) const override;
  void SaveTxt(const std::string& name, TObjTextWriter& writer) const override;

 private:
  std::string name_ = "MS Sans Serif";
  std::int32_t height_ = -11;  // 8 points
  std::uint8_t pitch_ = fpDefault;
  std::uint8_t style_ = 0;
  std::int32_t color_ = -2147483640;  // the system's window text colour
};

// A text with an optional attached object. An object attached by the caller stays the caller's; one
// the item loaded or cloned itself is the item's and goes with it.
class TObjStringListItem : public TObjStrmBase {
 public:
  static constexpr std::uint16_t kRegId = 113;

  TObjStringListItem() = default;
  explicit TObjStringListItem(std::string text) : theString_(std::move(text)) {}
  explicit TObjStringListItem(TStrmDskObj& s);

  const std::string& GetString() const { return theString_.GetValue(); }
  void SetString(std::string text) { theString_.SetValue(std::move(text)); }
  TObjBase* GetObject() const { return theObject_; }
  // Attaches an object the caller keeps owning (nil for none).
  void SetObject(TObjBase* obj);
  // Attaches an object the item owns.
  void SetOwnedObject(std::unique_ptr<TObjBase> obj);
  // Detaches the object and hands it back when the item owned it (nil otherwise).
  std::unique_ptr<TObjBase> TakeObject();

  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> Clone() const override { return MakeClone(*this); }
  bool ContainsText(const std::string& subStr, bool matchCase) const override;
  bool IsEqual(const TObjBase* other) const override;
  // An attached object that is not streamable raises after the text has been written.
  void Save(TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }
  void SaveTxt(const std::string& name, TObjTextWriter& writer) const override;
  std::string GetTxtTag() const override { return ClassNameStr(); }

 private:
  TObjString theString_;
  TObjBase* theObject_ = nullptr;
  std::unique_ptr<TObjBase> ownedObject_;
};

// A list of TObjStringListItem. Record: the complete TObjList record of the items.
class TObjStringList : public TObjStrmBase {
 public:
  static constexpr std::uint16_t kRegId = 111;

  TObjStringList() : theList_(std::make_unique<TObjList>()) {}
  explicit TObjStringList(TStrmDskObj& s);

  std::uint16_t Count() const { return static_cast<std::uint16_t>(theList_->Count()); }
  // The text of item index, or the empty text when index is not below Count.
  std::string GetString(std::uint16_t index) const;
  // Appends an item holding text and no object; answers its index.
  std::int32_t Add(std::string text);
  // Moves one item when both indexes lie in 0 to Count - 1; otherwise does nothing.
  void Move(std::int32_t curIndex, std::int32_t newIndex);
  TObjStringListItem& GetItem(std::uint16_t index) const { return theList_->ItemAs<TObjStringListItem>(index); }
  const TObjList& GetList() const { return *theList_; }

  // Positions outside 0 to Count - 1 (negative ones too) change nothing and find nothing.
  void SetString(std::int32_t index, std::string text);
  // The attached object; nil outside the positions.
  TObjBase* GetObject(std::int32_t index) const;
  // Attaches obj, which the entry then owns; the entry's previous object (when it owned one) is handed back.
  std::unique_ptr<TObjBase> SetObject(std::int32_t index, std::unique_ptr<TObjBase> obj);
  // Appends text with obj, which the entry owns; answers the position.
  std::int32_t AddObject(std::string text, std::unique_ptr<TObjBase> obj);
  // Removes the entry and hands back the object it owned (nil when none).
  std::unique_ptr<TObjBase> Delete(std::int32_t index);
  // The first entry whose text equals text exactly (case-sensitive), or -1.
  std::int32_t IndexOf(std::string_view text) const;
  // Removes every entry and frees the objects they own.
  void Clear();
  // Removes every entry and hands back the objects they owned, in entry order.
  std::vector<std::unique_ptr<TObjBase>> RemoveAll();

  std::string InfoStr() const override { return TObjBase::InfoStr(); }
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> Clone() const override { return MakeClone(*this); }
  void AddToOutline(TObjOutline& outline, std::int32_t level) const override;
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  bool ContainsText(const std::string& subStr, bool matchCase) const override;
  bool IsEqual(const TObjBase* other) const override;
  void Save(TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }
  void SaveTxt(const std::string& name, TObjTextWriter& writer) const override;
  std::string GetTxtTag() const override { return ClassNameStr(); }

 private:
  std::unique_ptr<TObjList> theList_;
};

namespace detail {

// What the three value arrays share: the values, their record (a count of CountT, then the values),
// their texts and their comparison. Self is the array class itself.
template <class Self, class V, class CountT>
class TObjValueArray : public TObjStrmBase {
 public:
  TObjValueArray() = default;
  // A count of 0 or less reads no values.
  explicit TObjValueArray(TStrmDskObj& s);

  const std::vector<V>& Values() const { return values_; }

  std::string InfoStr() const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> Clone() const override { return MakeClone(static_cast<const Self&>(*this)); }
  void AddToOutline(TObjOutline& outline, std::int32_t level) const override;
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  bool IsEqual(const TObjBase* other) const override;
  void Save(TStrmDskObj& s) const override;
  void SaveTxt(const std::string& name, TObjTextWriter& writer) const override;
  std::string GetTxtTag() const override { return ClassNameStr(); }

 protected:
  bool InRange(std::int32_t index) const { return index >= 0 && static_cast<std::size_t>(index) < values_.size(); }
  void Resize(std::int64_t n) { values_.resize(n > 0 ? static_cast<std::size_t>(n) : 0, V{}); }

  std::vector<V> values_;
};

}  // namespace detail

// Unsigned 16-bit values. Record: unsigned 16-bit count, the values.
class TObjWordList : public detail::TObjValueArray<TObjWordList, std::uint16_t, std::uint16_t> {
 public:
  static constexpr std::uint16_t kRegId = 106;

  explicit TObjWordList(std::uint16_t count = 0) { Resize(count); }
  explicit TObjWordList(TStrmDskObj& s) : TObjValueArray(s) {}

  std::uint16_t Count() const { return static_cast<std::uint16_t>(values_.size()); }
  std::uint16_t GetArr(std::int32_t index) const;
  void SetArr(std::int32_t index, std::uint16_t value);
  // An index above Count counts as Count; later values move up. A full list raises.
  void InsertAt(std::int32_t index, std::uint16_t value);
  // Appends; answers the new index.
  std::int32_t Append(std::uint16_t value);
  // Keeps the first min(n, Count) values; new ones are 0.
  void SetCount(std::uint16_t n) { Resize(n); }
  // The first index holding value, or -1.
  std::int32_t IndexOfValue(std::uint16_t value) const;

  std::uint16_t GetRegId() const override { return kRegId; }
};

// Signed 32-bit values. Record: signed 32-bit count, the values.
class TObjLongList : public detail::TObjValueArray<TObjLongList, std::int32_t, std::int32_t> {
 public:
  static constexpr std::uint16_t kRegId = 108;

  explicit TObjLongList(std::int32_t count = 0) { Resize(count); }
  explicit TObjLongList(TStrmDskObj& s) : TObjValueArray(s) {}

  std::int32_t Count() const { return static_cast<std::int32_t>(values_.size()); }
  std::int32_t GetArr(std::int32_t index) const;
  void SetArr(std::int32_t index, std::int32_t value);
  void SetCount(std::int32_t n) { Resize(n); }
  std::int32_t IndexOfValue(std::int32_t value) const;

  std::uint16_t GetRegId() const override { return kRegId; }
};

// 8-byte double values. Record: signed 32-bit count, the values. Indexes outside the values read as 0
// and are not written.
class TObjDoubleList : public detail::TObjValueArray<TObjDoubleList, double, std::int32_t> {
 public:
  static constexpr std::uint16_t kRegId = 116;

  explicit TObjDoubleList(std::int32_t count = 0) { Resize(count); }
  explicit TObjDoubleList(TStrmDskObj& s) : TObjValueArray(s) {}

  std::int32_t Count() const { return static_cast<std::int32_t>(values_.size()); }
  double GetArr(std::int32_t index) const { return InRange(index) ? values_[static_cast<std::size_t>(index)] : 0.0; }
  void SetArr(std::int32_t index, double value) {
    if (InRange(index)) values_[static_cast<std::size_t>(index)] = value;
  }
  void SetCount(std::int32_t n) { Resize(n); }

  std::uint16_t GetRegId() const override { return kRegId; }
};

// A set of signed 32-bit values, without order. Record: the complete TObjLongList record of the members.
class TObjLongSet : public TObjStrmBase {
 public:
  static constexpr std::uint16_t kRegId = 109;

  TObjLongSet() : theList_(std::make_unique<TObjLongList>()) {}
  explicit TObjLongSet(TStrmDskObj& s);

  std::int32_t Count() const { return theList_->Count(); }
  std::int32_t GetArr(std::int32_t index) const;
  bool Contains(std::int32_t value) const { return theList_->IndexOfValue(value) >= 0; }
  const TObjLongList& GetList() const { return *theList_; }

  std::string InfoStr() const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> Clone() const override { return MakeClone(*this); }
  void AddToOutline(TObjOutline& outline, std::int32_t level) const override;
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  bool IsEqual(const TObjBase* other) const override;
  void Save(TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }
  void SaveTxt(const std::string& name, TObjTextWriter& writer) const override;
  std::string GetTxtTag() const override { return ClassNameStr(); }

 private:
  std::unique_ptr<TObjLongList> theList_;
};

// ElementCount elements of ElementSize bytes each, held in a TObjString. Record: signed 32-bit
// ElementCount, signed 32-bit ElementSize, the complete TObjString record of the bytes.
class TObjBuffer : public TObjStrmBase {
 public:
  static constexpr std::uint16_t kRegId = 130;

  // elementSize x elementCount blanks; a negative size or count raises.
  TObjBuffer(std::int32_t elementSize, std::int32_t elementCount);
  TObjBuffer() : TObjBuffer(0, 0) {}
  explicit TObjBuffer(TStrmDskObj& s);

  std::int32_t GetElementCount() const { return elementCount_; }
  std::int32_t GetElementSize() const { return elementSize_; }
  const TObjString& GetBuffString() const { return *buffString_; }

  std::string InfoStr() const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> Clone() const override { return MakeClone(*this); }
  void AddToOutline(TObjOutline& outline, std::int32_t level) const override;
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  bool IsEqual(const TObjBase* other) const override;
  void Save(TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }
  void SaveTxt(const std::string& name, TObjTextWriter& writer) const override;
  std::string GetTxtTag() const override { return ClassNameStr(); }

 private:
  std::int32_t elementCount_ = 0;
  std::int32_t elementSize_ = 0;
  std::unique_ptr<TObjString> buffString_;
};

}  // namespace quarel::base
