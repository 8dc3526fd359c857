/*
 * Moves typed values between memory, a binary object stream and several text views, and copies and
 * compares them. Each stream constructor reads its fields in the order in which Save writes them,
 * so the two must be changed together. Apart from the font's unimplemented methods, the overrides
 * of CopyTo, IsEqual, Save and SaveTxt let TObjStrmBase do its part first and then add their own
 * fields. The two texts share one template and the three arrays another, while the string list,
 * the long set and the buffer each wrap another streamable object and pass much of their work on
 * to it.
 */
#include "base/obj_values.h"

#include <cmath>

#include "base/numbers.h"
#include "base/obj_format.h"
#include "base/texts.h"
#include "base/strm_dsk.h"
#include "platform/codec.h"

namespace quarel::base {
namespace {

// The texts' ContainsText: an empty text or value never matches; without matchCase both are upper-cased.
bool TextContains(const std::string& value, const std::string& subStr, bool matchCase) {
  if (subStr.empty() || value.empty()) return false;
  if (matchCase) return value.find(subStr) != std::string::npos;
  return UpperStr(value).find(UpperStr(subStr)) != std::string::npos;
}

// Windows' MulDiv: a * b / c rounded half away from zero.
std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c) {
  // The product is formed in double, so it cannot overflow 32 bits before the division. For
  // example 11 * 72 / 96 is 8.25 and gives 8, while 10 * 72 / 96 is 7.5 and gives 8.
  return static_cast<std::int32_t>(std::llround(static_cast<double>(a) * b / c));
}

// Being noreturn, it lets the methods that answer a bool consist of this call alone, without a
// return statement.
[[noreturn]] void NotImplemented() { throw Exception("not implemented yet"); }

}  // namespace

// ---- the texts

namespace detail {

template <class Self>
std::string TObjTextValue<Self>::InfoStr() const {
  return std::string("<") + ClassNameStr() + ":" + value_ + ">";
}

template <class Self>
void TObjTextValue<Self>::CopyTo(TObjBase& dest) const {
  TObjStrmBase::CopyTo(dest);
  // Goes through the class's own SetValue, so the length limit of TObjShortString holds for the
  // copy as well.
  CastDest<Self>(dest).SetValue(value_);
}

template <class Self>
void TObjTextValue<Self>::AddToOutline(TObjOutline& outline, std::int32_t level) const {
  TObjStrmBase::AddToOutline(outline, level);
  outline.AddRow(level + 1, 20, "Value", value_);
}

template <class Self>
void TObjTextValue<Self>::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TObjStrmBase::WriteTxt(f, indent);
  f << Spaces(indent) << "   Value=" << value_ << '\n';
}

template <class Self>
bool TObjTextValue<Self>::IsEqual(const TObjBase* other) const {
  if (!TObjStrmBase::IsEqual(other)) return false;
  // The cast is unchecked and relies on the base comparison having already turned away null and
  // objects of another class.
  if (static_cast<const TObjTextValue&>(*other).value_ != value_) {
    NotEqualFound();
    return false;
  }
  return true;
}

template <class Self>
void TObjTextValue<Self>::SaveTxt(const std::string& name, TObjTextWriter& writer) const {
  TObjStrmBase::SaveTxt(name, writer);
  writer.WriteString("VALUE", value_);
  // The closing part is written only when the object is exactly this class. A derived class can
  // thus call this method, add its own fields and then write the end itself.
  if (IsExactly<Self>()) SaveTxtEnd(name, writer);
}

// The template's members are defined in this source file, so the two classes must be instantiated
// here for other sources to link against them.
template class TObjTextValue<TObjShortString>;
template class TObjTextValue<TObjString>;

}  // namespace detail

// Sets value_ directly, without the cut in SetValue, because the record's single length byte
// cannot announce more than 255 characters.
TObjShortString::TObjShortString(TStrmDskObj& s) : TObjTextValue(s) { value_ = s.ReadShortStr(); }

void TObjShortString::SetValue(std::string value) {
  // The limit counts characters, not bytes: 200 two-byte characters take 400 bytes in UTF-8 and
  // are still kept whole.
  value_ = platform::utf8Length(value) > kMaxChars ? platform::utf8Truncate(value, kMaxChars) : std::move(value);
}

bool TObjShortString::ContainsText(const std::string& subStr, bool matchCase) const {
  // The sought text is cut in the same way as stored ones. A 300-character text is stored as its
  // first 255 characters, and searching for the full 300 still finds it.
  return TextContains(value_, platform::utf8Truncate(subStr, kMaxChars), matchCase);
}

void TObjShortString::Save(TStrmDskObj& s) const {
  TObjStrmBase::Save(s);
  s.WriteShortStr(value_);
}

TObjString::TObjString(TStrmDskObj& s) : TObjTextValue(s) { value_ = s.ReadLongStr(); }

bool TObjString::ContainsText(const std::string& subStr, bool matchCase) const {
  return TextContains(value_, subStr, matchCase);
}

void TObjString::Save(TStrmDskObj& s) const {
  TObjStrmBase::Save(s);
  s.WriteLongStr(value_);
}

// ---- TObjInteger

TObjInteger::TObjInteger(TStrmDskObj& s) : TObjStrmBase(s), value_(s.ReadI32()) {}

void TObjInteger::CopyTo(TObjBase& dest) const {
  TObjStrmBase::CopyTo(dest);
  CastDest<TObjInteger>(dest).value_ = value_;
}

void TObjInteger::AddToOutline(TObjOutline& outline, std::int32_t level) const {
  TObjStrmBase::AddToOutline(outline, level);
  outline.AddRow(level + 1, 20, "Value", std::to_string(value_));
}

bool TObjInteger::IsEqual(const TObjBase* other) const {
  if (!TObjStrmBase::IsEqual(other)) return false;
  if (static_cast<const TObjInteger&>(*other).value_ != value_) {
    NotEqualFound();
    return false;
  }
  return true;
}

void TObjInteger::Save(TStrmDskObj& s) const {
  TObjStrmBase::Save(s);
  s.WriteI32(value_);
}

void TObjInteger::SaveTxt(const std::string& name, TObjTextWriter& writer) const {
  TObjStrmBase::SaveTxt(name, writer);
  writer.WriteString("VALUE", std::to_string(value_));
  // As with the texts, a derived class has to write the end itself after adding its fields.
  if (IsExactly<TObjInteger>()) SaveTxtEnd(name, writer);
}

// ---- TObjFont

TObjFont::TObjFont(TStrmDskObj& s) : TObjStrmBase(s) {
  // Applied in this order, so the size wins over the height.
  SetName(s.ReadNextIDAs<TObjString>(TObjString::kRegId)->GetValue());
  // The height has to be read even though the next line replaces it, since it stands before the
  // size in the record.
  SetHeight(s.ReadI32());
  // Recomputes the height from whole points. Size 8 gives 8 * 96 / 72 = 10.67, so -11; a font
  // saved with height -10 also has size 8 and therefore loads with height -11.
  SetSize(s.ReadI32());
  pitch_ = s.ReadU8();
  style_ = s.ReadU8();
  color_ = s.ReadI32();
}

// Turns the sign round, so a negative height gives a positive size: -11 gives 8.25, rounded to 8.
// A positive height gives a negative size.
std::int32_t TObjFont::GetSize() const { return -MulDiv(height_, 72, 96); }

void TObjFont::SetSize(std::int32_t size) { height_ = -MulDiv(size, 96, 72); }

std::string TObjFont::InfoStr() const { return std::string("<") + ClassNameStr() + ":" + name_ + ">"; }

void TObjFont::CopyTo(TObjBase& dest) const {
  TObjStrmBase::CopyTo(dest);
  auto& d = CastDest<TObjFont>(dest);
  d.name_ = name_;
  d.height_ = height_;
  d.pitch_ = pitch_;
  d.style_ = style_;
  d.color_ = color_;
}

void TObjFont::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TObjStrmBase::WriteTxt(f, indent);
  const std::string in = Spaces(indent + 3);
  static const char* const kPitch[] = {"fpDefault", "fpVariable", "fpFixed"};
  static const char* const kStyle[] = {"fsBold,", "fsItalic,", "fsUnderLine,", "fsStrikeOut,"};
  std::string styles;
  // The names stand in bit order, so bit n selects kStyle[n], and higher bits are ignored. Style 5
  // has bits 0 and 2 set and gives fsBold and fsUnderLine.
  for (int bit = 0; bit < 4; ++bit)
    if (style_ & (1u << bit)) styles += kStyle[bit];
  // Drops the comma after the last name. With no style set there is none, and pop_back on an empty
  // string is undefined.
  if (!styles.empty()) styles.pop_back();
  f << in << "Name=" << name_ << '\n';
  f << in << "Height =" << height_ << '\n';
  f << in << "Size   =" << GetSize() << '\n';
  // The pitch is a raw byte from the record or the setter, so a value above fpFixed prints as
  // nothing instead of reading past the three names.
  f << in << "Pitch  =" << (pitch_ <= fpFixed ? kPitch[pitch_] : "") << '\n';
  f << in << "Style  =" << styles << '\n';
  f << in << "Color  =" << color_ << '\n';
}

void TObjFont::Save(TStrmDskObj& s) const {
  TObjStrmBase::Save(s);
  // The name goes out as a complete TObjString record, not as a bare text, because the stream
  // constructor reads it back as an object.
  TObjString(name_).Save(s);
  s.WriteI32(height_);
  // The size is derived from height_ and not stored in the object, but the record holds both and
  // loading goes by this one.
  s.WriteI32(GetSize());
  s.WriteU8(pitch_);
  s.WriteU8(style_);
  s.WriteI32(color_);
}

// An owner that passes these calls on lets the exception through: comparing two string list items
// with equal texts fails this way when a font is attached to both.
void TObjFont::AddToOutline(TObjOutline& /*outline*/, std::int32_t /*level*/) const { NotImplemented(); }
bool TObjFont::ContainsText(const std::string& /*subStr*/, bool /*matchCase*/) const { NotImplemented(); }
bool TObjFont::IsEqual(const TObjBase* /*other*/) const { NotImplemented(); }
void TObjFont::SaveTxt(const std::string& /*name*/, TObjTextWriter& /*writer*/) const { NotImplemented(); }

// ---- TObjStringListItem

TObjStringListItem::TObjStringListItem(TStrmDskObj& s) : TObjStrmBase(s) {
  theString_.SetValue(s.ReadNextIDAs<TObjString>(TObjString::kRegId)->GetValue());
  // There is a second record even when no object was attached; TObjNil marks that case and is
  // dropped here, leaving theObject_ null. A real object becomes the item's own.
  std::unique_ptr<TObjStrmBase> obj = s.ReadNext();
  if (!IsSameClass<TObjNil>(obj.get())) SetOwnedObject(std::move(obj));
}

void TObjStringListItem::SetObject(TObjBase* obj) {
  // Attaching the object the item already owns keeps it owned. Without this test it would be freed
  // and theObject_ would point to freed memory.
  if (obj != ownedObject_.get()) ownedObject_.reset();
  theObject_ = obj;
}

void TObjStringListItem::SetOwnedObject(std::unique_ptr<TObjBase> obj) {
  ownedObject_ = std::move(obj);
  // Taken from ownedObject_, because obj is already empty after the move. A null obj leaves the
  // item without an object.
  theObject_ = ownedObject_.get();
}

void TObjStringListItem::CopyTo(TObjBase& dest) const {
  TObjStrmBase::CopyTo(dest);
  auto& d = CastDest<TObjStringListItem>(dest);
  d.SetString(GetString());
  // The copy owns its clone even when this item only borrows the object, so the two items never
  // share one.
  d.SetOwnedObject(theObject_ != nullptr ? theObject_->Clone() : nullptr);
}

bool TObjStringListItem::ContainsText(const std::string& subStr, bool matchCase) const {
  return theString_.ContainsText(subStr, matchCase);
}

bool TObjStringListItem::IsEqual(const TObjBase* other) const {
  if (!TObjStrmBase::IsEqual(other)) return false;
  const auto& o = static_cast<const TObjStringListItem&>(*other);
  bool equal = o.GetString() == GetString();
  if (equal) {
    // With a null on either side the pointers are compared, which is true only when both are null.
    // The virtual comparison is thus called only with two real objects.
    if (theObject_ == nullptr || o.theObject_ == nullptr)
      equal = theObject_ == o.theObject_;
    else
      equal = theObject_->IsEqual(o.theObject_);
  }
  if (!equal) NotEqualFound();
  return equal;
}

void TObjStringListItem::Save(TStrmDskObj& s) const {
  TObjStrmBase::Save(s);
  theString_.Save(s);
  if (theObject_ == nullptr) {
    // Written in place of the object so that the loading constructor, which reads two records each
    // time, stays in step with the stream.
    TObjNil().Save(s);
    return;
  }
  // The object is held as a TObjBase, which need not be streamable, so this is found out at run
  // time and the class is named in the exception.
  const auto* obj = dynamic_cast<const TObjStrmBase*>(theObject_);
  if (obj == nullptr) throw Exception("TObjStringListItem.Save:" + theObject_->ClassNameStr());
  obj->Save(s);
}

void TObjStringListItem::SaveTxt(const std::string& name, TObjTextWriter& writer) const {
  TObjStrmBase::SaveTxt(name, writer);
  theString_.SaveTxt("TheString", writer);
  if (theObject_ == nullptr) {
    TObjNil().SaveTxt("Nil", writer);
  } else {
    const auto* obj = dynamic_cast<const TObjStrmBase*>(theObject_);
    if (obj == nullptr) throw Exception("TObjStringListItem.SaveTxt: " + theObject_->ClassNameStr());
    obj->SaveTxt("TheObject", writer);
  }
  if (IsExactly<TObjStringListItem>()) SaveTxtEnd(name, writer);
}

// ---- TObjStringList

TObjStringList::TObjStringList(TStrmDskObj& s)
    : TObjStrmBase(s), theList_(s.ReadNextIDAs<TObjList>(TObjList::kRegId)) {
  // Delete and RemoveAll cast the entries to TObjStringListItem without a check, so a list holding
  // another class must be refused while loading.
  for (std::int32_t i = 0; i < theList_->Count(); ++i)
    if (!IsSameClass<TObjStringListItem>(theList_->GetItem(i)))
      throw ESDLoadError("TObjStringList.Load: Item is not a string: " + theList_->GetItem(i)->ClassNameStr(),
                         TObjStringListItem::kRegId);
}

std::string TObjStringList::GetString(std::uint16_t index) const {
  // The index is unsigned, so only the upper bound needs a test.
  return index < Count() ? GetItem(index).GetString() : std::string();
}

std::int32_t TObjStringList::Add(std::string text) {
  return theList_->Add(std::make_unique<TObjStringListItem>(std::move(text)));
}

void TObjStringList::Move(std::int32_t curIndex, std::int32_t newIndex) {
  if (curIndex >= 0 && curIndex < Count() && newIndex >= 0 && newIndex < Count()) theList_->Move(curIndex, newIndex);
}

void TObjStringList::CopyTo(TObjBase& dest) const {
  TObjStrmBase::CopyTo(dest);
  // Replaces the whole list of dest. Its former items are freed, and references taken from it
  // earlier, such as the one from GetList, are no longer valid.
  CastDest<TObjStringList>(dest).theList_ = CloneAs(*theList_);
}

void TObjStringList::AddToOutline(TObjOutline& outline, std::int32_t level) const {
  TObjStrmBase::AddToOutline(outline, level);
  theList_->AddToOutline(outline, level);
}

void TObjStringList::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TObjStrmBase::WriteTxt(f, indent);
  theList_->WriteTxt(f, indent);
}

bool TObjStringList::ContainsText(const std::string& subStr, bool matchCase) const {
  return theList_->ContainsText(subStr, matchCase);
}

bool TObjStringList::IsEqual(const TObjBase* other) const {
  // The base comparison must stand on the left: the cast on the right runs only after it has
  // accepted other.
  return TObjStrmBase::IsEqual(other) && theList_->IsEqual(static_cast<const TObjStringList&>(*other).theList_.get());
}

void TObjStringList::Save(TStrmDskObj& s) const {
  TObjStrmBase::Save(s);
  theList_->Save(s);
}

void TObjStringList::SaveTxt(const std::string& name, TObjTextWriter& writer) const {
  TObjStrmBase::SaveTxt(name, writer);
  theList_->SaveTxt("TheList", writer);
  if (IsExactly<TObjStringList>()) SaveTxtEnd(name, writer);
}

// ---- the value arrays

namespace detail {

template <class V>
std::string ValueText(V value) {
  // Used for the readable views only. The binary record and SaveTxt write the double itself, so
  // this formatting does not affect what they store.
  if constexpr (std::is_same_v<V, double>)
    return FormatReal(0, 4, false, value);
  else
    return std::to_string(value);
}

// "<" + class name, then ":" and the values separated by "," when there are any, then ">".
template <class V>
std::string ValuesInfo(const std::string& className, const std::vector<V>& values) {
  std::string out = "<";
  out += className;
  for (std::size_t i = 0; i < values.size(); ++i) {
    out += i == 0 ? ":" : ",";
    out += ValueText(values[i]);
  }
  return out + ">";
}

template <class V>
std::int32_t IndexOf(const std::vector<V>& values, V value) {
  // Searches from the front and so answers the lowest index when a value occurs more than once.
  for (std::size_t i = 0; i < values.size(); ++i)
    if (values[i] == value) return static_cast<std::int32_t>(i);
  return -1;
}

template <class Self, class V, class CountT>
TObjValueArray<Self, V, CountT>::TObjValueArray(TStrmDskObj& s) : TObjStrmBase(s) {
  CountT n{};
  if constexpr (sizeof(CountT) == 2)
    n = static_cast<CountT>(s.ReadU16());
  else
    n = static_cast<CountT>(s.ReadI32());
  // For the word list, whose count is unsigned, this means 0 only; for the 32-bit counts it also
  // turns a negative count into an empty array.
  if (n <= 0) return;
  // Has to come before Resize, which allocates room for all n values at once on the word of the
  // record.
  s.CheckCount(n, sizeof(V));
  Resize(n);
  for (auto& v : values_) {
    if constexpr (std::is_same_v<V, double>)
      v = s.ReadDouble();
    else if constexpr (sizeof(V) == 2)
      v = static_cast<V>(s.ReadU16());
    else
      v = static_cast<V>(s.ReadI32());
  }
}

template <class Self, class V, class CountT>
void TObjValueArray<Self, V, CountT>::Save(TStrmDskObj& s) const {
  TObjStrmBase::Save(s);
  // The narrowing to 16 bits loses nothing for TObjWordList: its constructors and SetCount take
  // 16-bit counts, and InsertAt refuses to go beyond 65535 values.
  if constexpr (sizeof(CountT) == 2)
    s.WriteU16(static_cast<std::uint16_t>(values_.size()));
  else
    s.WriteI32(static_cast<std::int32_t>(values_.size()));
  for (const V v : values_) {
    if constexpr (std::is_same_v<V, double>)
      s.WriteDouble(v);
    else if constexpr (sizeof(V) == 2)
      s.WriteU16(static_cast<std::uint16_t>(v));
    else
      s.WriteI32(static_cast<std::int32_t>(v));
  }
}

template <class Self, class V, class CountT>
std::string TObjValueArray<Self, V, CountT>::InfoStr() const {
  return ValuesInfo(ClassNameStr(), values_);
}

template <class Self, class V, class CountT>
void TObjValueArray<Self, V, CountT>::CopyTo(TObjBase& dest) const {
  TObjStrmBase::CopyTo(dest);
  // Replaces all the values of dest, including their number.
  CastDest<Self>(dest).values_ = values_;
}

template <class Self, class V, class CountT>
void TObjValueArray<Self, V, CountT>::AddToOutline(TObjOutline& outline, std::int32_t level) const {
  TObjStrmBase::AddToOutline(outline, level);
  outline.AddRow(level + 1, 20, "Count", std::to_string(values_.size()));
  for (std::size_t i = 0; i < values_.size(); ++i)
    outline.AddNode(level + 1, OverlayStr(std::to_string(i), ValueText(values_[i]), 5));
}

template <class Self, class V, class CountT>
void TObjValueArray<Self, V, CountT>::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TObjStrmBase::WriteTxt(f, indent);
  f << Spaces(indent) << "Count=" << values_.size() << '\n';
  for (std::size_t i = 0; i < values_.size(); ++i)
    f << Spaces(indent) << OverlayStr(std::to_string(i), ValueText(values_[i]), 5) << '\n';
}

template <class Self, class V, class CountT>
bool TObjValueArray<Self, V, CountT>::IsEqual(const TObjBase* other) const {
  if (!TObjStrmBase::IsEqual(other)) return false;
  const auto& o = static_cast<const TObjValueArray&>(*other);
  if (o.values_.size() != values_.size()) return false;
  for (std::size_t i = 0; i < values_.size(); ++i) {
    // Doubles are compared exactly, without a tolerance. An array holding a NaN is therefore
    // unequal even to its own copy.
    if (o.values_[i] != values_[i]) {
      NotEqualFound();
      return false;
    }
  }
  return true;
}

template <class Self, class V, class CountT>
void TObjValueArray<Self, V, CountT>::SaveTxt(const std::string& name, TObjTextWriter& writer) const {
  TObjStrmBase::SaveTxt(name, writer);
  writer.WriteInteger("Count", static_cast<std::int32_t>(values_.size()));
  for (std::size_t i = 0; i < values_.size(); ++i) {
    if constexpr (std::is_same_v<V, double>)
      writer.WriteDouble("Item_" + std::to_string(i), "", values_[i]);
    else
      writer.WriteInteger("Item_" + std::to_string(i), values_[i]);
  }
  if (IsExactly<Self>()) SaveTxtEnd(name, writer);
}

// These are the combinations the three array classes derive from. A new array class needs its own
// line here, or its inherited members will not link.
template class TObjValueArray<TObjWordList, std::uint16_t, std::uint16_t>;
template class TObjValueArray<TObjLongList, std::int32_t, std::int32_t>;
template class TObjValueArray<TObjDoubleList, double, std::int32_t>;

}  // namespace detail

// ---- TObjWordList

std::uint16_t TObjWordList::GetArr(std::int32_t index) const {
  // InRange tests the signed index, so a negative one is refused before the cast could turn it
  // into a huge position.
  if (!InRange(index)) throw Exception("TObjWordList.GetArr.Wrong index:" + std::to_string(index));
  return values_[static_cast<std::size_t>(index)];
}

void TObjWordList::SetArr(std::int32_t index, std::uint16_t value) {
  if (!InRange(index)) throw Exception("TObjWordList.SetArr.Wrong index:" + std::to_string(index));
  values_[static_cast<std::size_t>(index)] = value;
}

void TObjWordList::InsertAt(std::int32_t index, std::uint16_t value) {
  // The count is 16 bits wide; one more value would wrap it to 0.
  if (values_.size() >= 0xFFFF) throw Exception("TObjWordList.InsertAt: List full");
  // A negative index counts as 0. With three values, index 9 inserts at position 3 and index -2 at
  // position 0.
  const std::size_t at = index < 0 ? 0 : std::min(static_cast<std::size_t>(index), values_.size());
  values_.insert(values_.begin() + static_cast<std::ptrdiff_t>(at), value);
}

std::int32_t TObjWordList::Append(std::uint16_t value) {
  InsertAt(Count(), value);
  // Reached only when the insertion succeeded, since a full list throws in InsertAt; Count is
  // therefore at least 1.
  return Count() - 1;
}

std::int32_t TObjWordList::IndexOfValue(std::uint16_t value) const { return detail::IndexOf(values_, value); }

// ---- TObjLongList

std::int32_t TObjLongList::GetArr(std::int32_t index) const {
  // Raises on a bad index, where TObjDoubleList would answer 0.
  if (!InRange(index)) throw Exception("TObjLongList.GetArr:Index out of range: " + std::to_string(index));
  return values_[static_cast<std::size_t>(index)];
}

void TObjLongList::SetArr(std::int32_t index, std::int32_t value) {
  if (!InRange(index)) throw Exception("TObjLongList.SetArr:Index out of range: " + std::to_string(index));
  values_[static_cast<std::size_t>(index)] = value;
}

std::int32_t TObjLongList::IndexOfValue(std::int32_t value) const { return detail::IndexOf(values_, value); }

// ---- TObjLongSet

TObjLongSet::TObjLongSet(TStrmDskObj& s)
    : TObjStrmBase(s), theList_(s.ReadNextIDAs<TObjLongList>(TObjLongList::kRegId)) {}

std::int32_t TObjLongSet::GetArr(std::int32_t index) const {
  // Tested here before the list does so, so that the message names the set.
  if (index < 0 || index >= Count())
    throw Exception("TObjLongSet.GetArr: Index out of range:" + std::to_string(index));
  return theList_->GetArr(index);
}

std::string TObjLongSet::InfoStr() const { return detail::ValuesInfo(ClassNameStr(), theList_->Values()); }

void TObjLongSet::CopyTo(TObjBase& dest) const {
  TObjStrmBase::CopyTo(dest);
  // The former list of dest is freed, so references obtained from its GetList end here.
  CastDest<TObjLongSet>(dest).theList_ = CloneAs(*theList_);
}

void TObjLongSet::AddToOutline(TObjOutline& outline, std::int32_t level) const {
  TObjStrmBase::AddToOutline(outline, level);
  theList_->AddToOutline(outline, level);
}

void TObjLongSet::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TObjStrmBase::WriteTxt(f, indent);
  theList_->WriteTxt(f, indent);
}

bool TObjLongSet::IsEqual(const TObjBase* other) const {
  if (!TObjStrmBase::IsEqual(other)) return false;
  const auto& o = static_cast<const TObjLongSet&>(*other);
  // Equal counts plus every member found in the other set make the sets equal in any order: 1, 2
  // equals 2, 1. This rests on no member occurring twice. Each lookup is a linear search, so the
  // time grows with the square of the count.
  bool equal = o.Count() == Count();
  for (std::int32_t i = 0; equal && i < Count(); ++i) equal = o.Contains(theList_->GetArr(i));
  if (!equal) NotEqualFound();
  return equal;
}

void TObjLongSet::Save(TStrmDskObj& s) const {
  TObjStrmBase::Save(s);
  theList_->Save(s);
}

void TObjLongSet::SaveTxt(const std::string& name, TObjTextWriter& writer) const {
  TObjStrmBase::SaveTxt(name, writer);
  theList_->SaveTxt("TheList", writer);
  if (IsExactly<TObjLongSet>()) SaveTxtEnd(name, writer);
}

// ---- TObjBuffer

TObjBuffer::TObjBuffer(std::int32_t elementSize, std::int32_t elementCount)
    : elementCount_(elementCount), elementSize_(elementSize) {
  // Must precede the allocation below, where a negative number would be converted to an enormous
  // unsigned size.
  if (elementSize < 0 || elementCount < 0)
    throw Exception("TObjBuffer.Create: (ElementSize,ElementCount)=(" + std::to_string(elementSize) + "," +
                    std::to_string(elementCount) + ")");
  // Each factor is widened before multiplying, so the product is not computed in 32 bits. A size
  // or count of 0 gives an empty text.
  buffString_ = std::make_unique<TObjString>(
      std::string(static_cast<std::size_t>(elementSize) * static_cast<std::size_t>(elementCount), ' '));
}

TObjBuffer::TObjBuffer(TStrmDskObj& s) : TObjStrmBase(s) {
  // The record holds the count before the size, the reverse of the parameter order in the other
  // constructor.
  elementCount_ = s.ReadI32();
  elementSize_ = s.ReadI32();
  buffString_ = s.ReadNextIDAs<TObjString>(TObjString::kRegId);
}

std::string TObjBuffer::InfoStr() const {
  return std::string("<") + ClassNameStr() + ":" + std::to_string(elementSize_) + "," + std::to_string(elementCount_) + ">";
}

void TObjBuffer::CopyTo(TObjBase& dest) const {
  TObjStrmBase::CopyTo(dest);
  auto& d = CastDest<TObjBuffer>(dest);
  d.elementCount_ = elementCount_;
  d.elementSize_ = elementSize_;
  // Copies into the text object that dest already has from its constructor, so a reference from
  // its GetBuffString stays valid and shows the new bytes.
  d.buffString_->SetValue(buffString_->GetValue());
}

void TObjBuffer::AddToOutline(TObjOutline& outline, std::int32_t level) const {
  TObjStrmBase::AddToOutline(outline, level);
  outline.AddRow(level + 1, 20, "ElementCount", std::to_string(elementCount_));
  outline.AddRow(level + 1, 20, "ElementSize", std::to_string(elementSize_));
}

void TObjBuffer::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TObjStrmBase::WriteTxt(f, indent);
  // Like the outline, this view shows only the dimensions; the contents appear in SaveTxt.
  f << Spaces(indent) << "ElementCount=" << elementCount_ << '\n';
  f << Spaces(indent) << "ElementSize=" << elementSize_ << '\n';
}

bool TObjBuffer::IsEqual(const TObjBase* other) const {
  if (!TObjStrmBase::IsEqual(other)) return false;
  const auto& o = static_cast<const TObjBuffer&>(*other);
  // The dimensions count as well as the bytes: 3 elements of 4 bytes differ from 4 elements of 3
  // even with the same 12 bytes. The bytes are compared last, only when both numbers agree.
  if (o.elementCount_ != elementCount_ || o.elementSize_ != elementSize_ ||
      !buffString_->IsEqual(o.buffString_.get())) {
    NotEqualFound();
    return false;
  }
  return true;
}

void TObjBuffer::Save(TStrmDskObj& s) const {
  TObjStrmBase::Save(s);
  s.WriteI32(elementCount_);
  s.WriteI32(elementSize_);
  // Follows the two numbers as a complete TObjString record with its own header part, as the
  // stream constructor expects.
  buffString_->Save(s);
}

void TObjBuffer::SaveTxt(const std::string& name, TObjTextWriter& writer) const {
  TObjStrmBase::SaveTxt(name, writer);
  writer.WriteInteger("ElementCount", elementCount_);
  writer.WriteInteger("ElementSize", elementSize_);
  buffString_->SaveTxt("BuffString", writer);
  if (IsExactly<TObjBuffer>()) SaveTxtEnd(name, writer);
}

}  // namespace quarel::base
