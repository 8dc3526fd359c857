/*
 * Keeps objects in a vector of owning pointers and passes copying, comparing, dumping and saving
 * on to them item by item. Access by index goes through CheckIndex, and methods that hand an item
 * back pass its ownership to the caller. The sorted list adds bisection on top: AddSorted,
 * IndexOfObj and CopyList rely on Search, which in turn relies on the items already being in
 * order.
 */
#include "base/obj_list.h"

#include <algorithm>

#include "base/strm_dsk.h"

namespace quarel::base {

// ---- TObjList

TObjList::TObjList(TStrmDskObj& s) : TObjStrmBase(s) { ReadItems(s); }

void TObjList::ReadItems(TStrmDskObj& s) {
  const std::int16_t n = s.ReadI16();
  // A zero or negative count reads as an empty list. For a positive one, CheckCount comes before
  // the reserve, so that a damaged count is tested before memory is requested for it.
  if (n <= 0) return;
  // Every item is at least its 2-byte RegId.
  s.CheckCount(n, 2);
  items_.reserve(items_.size() + static_cast<std::size_t>(n));
  for (std::int16_t i = 0; i < n; ++i) items_.push_back(s.ReadNext());
}

std::string TObjList::InfoStr() const {
  std::string out = "<";
  out += ClassNameStr();
  out += ':';
  // Items follow one another without a separator; a list holding one empty list gives
  // "<TObjList:<TObjList:>>".
  for (const auto& item : items_) out += item->InfoStr();
  out += '>';
  return out;
}

void TObjList::CopyTo(TObjBase& dest) const {
  TObjStrmBase::CopyTo(dest);
  auto& d = CastDest<TObjList>(dest);
  // Copying a list to itself must stop here, as Clear would destroy the items about to be cloned.
  if (&d == this) return;
  d.Clear();
  d.items_.reserve(items_.size());
  for (const auto& item : items_) d.items_.push_back(item->Clone());
}

void TObjList::AddToOutline(TObjOutline& outline, std::int32_t level) const {
  TObjStrmBase::AddToOutline(outline, level);
  if (outline.Active) {
    outline.AddRow(level + 1, 20, "COUNT", std::to_string(Count()));
    for (const auto& item : items_) item->AddToOutline(outline, level + 1);
  } else {
    // An inactive outline gets no node for the list, so the items are not placed a level deeper.
    for (const auto& item : items_) item->AddToOutline(outline, level);
  }
}

void TObjList::WriteTxt(std::ostream& f, std::uint8_t indent) const {
  TObjStrmBase::WriteTxt(f, indent);
  f << std::string(indent, ' ') << "COUNT=" << Count() << '\n';
  for (const auto& item : items_) item->WriteTxt(f, static_cast<std::uint8_t>(indent + 5));
}

void TObjList::ChildHook() {}

bool TObjList::ContainsText(const std::string& subStr, bool matchCase) const {
  return std::any_of(items_.begin(), items_.end(),
                     [&](const auto& item) { return item->ContainsText(subStr, matchCase); });
}

bool TObjList::IsEqual(const TObjBase* other) const {
  if (!TObjStrmBase::IsEqual(other)) return false;
  // The inherited IsEqual has ruled out nil and other classes, which makes this cast valid.
  const auto& o = static_cast<const TObjList&>(*other);
  if (o.items_.size() != items_.size()) return false;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (!items_[i]->IsEqual(o.items_[i].get())) {
      // When an item inside a nested list differs, the inner list reports it before the outer one
      // does.
      NotEqualFound();
      return false;
    }
  }
  return true;
}

void TObjList::Save(TStrmDskObj& s) const {
  // Checked before anything is written: a count that does not fit would corrupt every later record.
  if (Count() > kMaxCount) throw EObjListFull("TObjList.Save: Too many items:" + std::to_string(Count()));
  // Run over the items for the check alone: a non-streamable one raises here, before this list's
  // RegId and count are written, and the static_cast in the last loop depends on it.
  for (const auto& item : items_) ObjAs<TObjStrmBase>(*item);
  TObjStrmBase::Save(s);
  s.WriteI16(static_cast<std::int16_t>(Count()));
  for (const auto& item : items_) static_cast<const TObjStrmBase&>(*item).Save(s);
}

void TObjList::SaveTxt(const std::string& name, TObjTextWriter& writer) const {
  TObjStrmBase::SaveTxt(name, writer);
  writer.WriteInteger("Count", Count());
  for (std::size_t i = 0; i < items_.size(); ++i)
    ObjAs<TObjStrmBase>(*items_[i]).SaveTxt("Item_" + std::to_string(i), writer);
  if (IsExactly<TObjList>()) SaveTxtEnd(name, writer);
}

void TObjList::CheckIndex(std::int32_t index, std::int32_t limit) const {
  // The limit is exclusive: Count for an existing item, Count + 1 for Insert, where the position
  // after the last item is allowed.
  if (index < 0 || index >= limit) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

TObjBase* TObjList::GetItem(std::int32_t index) const {
  CheckIndex(index, Count());
  return items_[static_cast<std::size_t>(index)].get();
}

std::unique_ptr<TObjBase> TObjList::PutItem(std::int32_t index, std::unique_ptr<TObjBase> obj) {
  CheckIndex(index, Count());
  // After the swap obj holds the old item, which is freed if the caller drops the answer.
  std::swap(items_[static_cast<std::size_t>(index)], obj);
  return obj;
}

// The list takes ownership. obj must not be null, since other methods dereference the items
// without testing them.
std::int32_t TObjList::Add(std::unique_ptr<TObjBase> obj) {
  items_.push_back(std::move(obj));
  return Count() - 1;
}

void TObjList::Insert(std::int32_t index, std::unique_ptr<TObjBase> obj) {
  CheckIndex(index, Count() + 1);
  items_.insert(items_.begin() + index, std::move(obj));
}

std::unique_ptr<TObjBase> TObjList::Delete(std::int32_t index) {
  CheckIndex(index, Count());
  // Moved out first, because erase destroys what is left in the slot. Later items move down one
  // index.
  std::unique_ptr<TObjBase> item = std::move(items_[static_cast<std::size_t>(index)]);
  items_.erase(items_.begin() + index);
  return item;
}

std::int32_t TObjList::IndexOf(const TObjBase* obj) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i].get() == obj) return static_cast<std::int32_t>(i);
  return -1;
}

void TObjList::Move(std::int32_t curIndex, std::int32_t newIndex) {
  if (curIndex == newIndex) return;
  CheckIndex(curIndex, Count());
  CheckIndex(newIndex, Count());
  // newIndex is the position after removal: moving 0 to 2 in A, B, C, D gives B, C, A, D.
  std::unique_ptr<TObjBase> item = std::move(items_[static_cast<std::size_t>(curIndex)]);
  items_.erase(items_.begin() + curIndex);
  items_.insert(items_.begin() + newIndex, std::move(item));
}

void TObjList::Clear() { items_.clear(); }

std::vector<std::unique_ptr<TObjBase>> TObjList::RemoveAll() {
  std::vector<std::unique_ptr<TObjBase>> out;
  out.swap(items_);
  return out;
}

void TObjList::SetCapacity(std::int32_t n) {
  // Reserves room without changing Count; zero and negative values are ignored, and the capacity
  // never shrinks.
  if (n > 0) items_.reserve(static_cast<std::size_t>(n));
}

// ---- TSortedObjBase

namespace {
// Being noreturn, it lets the defaults below end without a return value. The message names the
// object's actual class, the one lacking the override.
[[noreturn]] void MustImplement(const char* what, const TObjBase& obj) {
  throw Exception("\"" + std::string(what) + "\" must be implemented by: " + obj.ClassNameStr());
}
}  // namespace

bool TSortedObjBase::Equals(const TSortedObjBase& /*obj*/) const { MustImplement("Equals", *this); }
bool TSortedObjBase::Less(const TSortedObjBase& /*obj*/) const { MustImplement("Less", *this); }
std::unique_ptr<TSortedObjBase> TSortedObjBase::MakeCopy() const { MustImplement("MakeCopy", *this); }
std::string TSortedObjBase::ObjToStr() const { MustImplement("ObjToStr", *this); }

// ---- TSortedObjList

std::int32_t TSortedObjList::Search(const TSortedObjBase& probe, bool& found) const {
  // Needs ascending order, which the inherited Add, Insert, PutItem and Move do not check. With
  // 10, 20, 30 and probe 25, middle 1 sets low to 2, then middle 2 sets high to 1; low = 2 is the
  // insertion index.
  found = false;
  std::int32_t low = 0;
  std::int32_t high = Count() - 1;
  while (high >= low) {
    const std::int32_t middle = (low + high) / 2;
    const TSortedObjBase& item = GetSorted(middle);
    if (probe.Equals(item)) {
      found = true;
      return middle;
    }
    if (probe.Less(item))
      high = middle - 1;
    else
      low = middle + 1;
  }
  return low;
}

std::int32_t TSortedObjList::AddSorted(std::unique_ptr<TSortedObjBase>& obj) {
  bool found = false;
  const std::int32_t index = Search(*obj, found);
  // Returns before the move, so the caller's pointer still holds the refused object.
  if (found) return -1;
  Insert(index, std::move(obj));
  return index;
}

std::int32_t TSortedObjList::AddSorted(std::unique_ptr<TSortedObjBase>&& obj) {
  std::unique_ptr<TSortedObjBase> own = std::move(obj);
  // A named variable selects the overload above rather than this one again. If the object is
  // refused, own still holds it and frees it on return.
  return AddSorted(own);
}

std::int32_t TSortedObjList::IndexOfObj(const TSortedObjBase& obj) const {
  bool found = false;
  const std::int32_t index = Search(obj, found);
  return found ? index : -1;
}

std::unique_ptr<TSortedObjList> TSortedObjList::CopyList() const {
  auto copy = std::make_unique<TSortedObjList>();
  // Source items come in order, so each copy normally lands at the end; a MakeCopy result that
  // Equals an earlier copy would be dropped.
  for (std::int32_t i = 0; i < Count(); ++i) copy->AddSorted(GetSorted(i).MakeCopy());
  return copy;
}

}  // namespace quarel::base
