#pragma once
// The owning, streamable list of objects, and the list kept in ascending order by its items' own
// comparison.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/obj_base.h"

namespace quarel::base {

// An index outside the items of a list.
class EListError : public Exception {
 public:
  using Exception::Exception;
};

// Saving a list with more items than its count can hold.
class EObjListFull : public Exception {
 public:
  using Exception::Exception;
};

// Orders the items of a TObjList (TObjList::SortBy): the text by which an item sorts. Subclasses build it
// from the item's fields, numbers padded on the left with blanks to a fixed width (PadLeft) so that they
// order like the numbers; the base gives the empty text.
class TObjListSortBase : public TObjBase {
 public:
  virtual std::string GetSortKey(const TObjBase& item) const;
};

// Owns its items. Record after the RegId: a signed 16-bit count, then each item's complete record.
class TObjList : public TObjStrmBase {
 public:
  static constexpr std::uint16_t kRegId = 105;
  // The count is stored in 16 signed bits.
  static constexpr std::int32_t kMaxCount = 32767;

  TObjList() = default;
  explicit TObjList(TStrmDskObj& s);
  // The count and the items of a list record (after its RegId) appended to this list; the stream reads
  // a list held inside its owner this way (TStrmDskObj::ReadNextListInto).
  void ReadItems(TStrmDskObj& s);

  std::string InfoStr() const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> Clone() const override { return MakeClone(*this); }
  void AddToOutline(TObjOutline& outline, std::int32_t level) const override;
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;
  void ChildHook() override;
  bool ContainsText(const std::string& subStr, bool matchCase) const override;
  bool IsEqual(const TObjBase* other) const override;
  // Raises EObjListFull (nothing written) when the list holds more than kMaxCount items; an item that
  // is not streamable raises EInvalidCast.
  void Save(TStrmDskObj& s) const override;
  std::uint16_t GetRegId() const override { return kRegId; }
  void SaveTxt(const std::string& name, TObjTextWriter& writer) const override;
  std::string GetTxtTag() const override { return ClassNameStr(); }

  std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
  // The item at a 0-based index; EListError outside 0 to Count - 1.
  TObjBase* GetItem(std::int32_t index) const;
  TObjBase* GetObj(std::int32_t index) const { return GetItem(index); }
  // The item as class T; EInvalidCast when it is another class.
  template <class T>
  T& ItemAs(std::int32_t index) const {
    return ObjAs<T>(*GetItem(index));
  }
  // Replaces the item at index and hands the old one back.
  std::unique_ptr<TObjBase> PutItem(std::int32_t index, std::unique_ptr<TObjBase> obj);
  // Appends; answers the new index.
  std::int32_t Add(std::unique_ptr<TObjBase> obj);
  // Inserts at index (0 to Count).
  void Insert(std::int32_t index, std::unique_ptr<TObjBase> obj);
  // Takes the item at index out of the list and hands it back (dropping the answer frees it).
  std::unique_ptr<TObjBase> Delete(std::int32_t index);
  // Index of that very object, or -1.
  std::int32_t IndexOf(const TObjBase* obj) const;
  void Move(std::int32_t curIndex, std::int32_t newIndex);
  // Frees every item.
  void Clear();
  // Takes every item out of the list and hands them back in order.
  std::vector<std::unique_ptr<TObjBase>> RemoveAll();
  void SetCapacity(std::int32_t n);

  // The items in the order of their sort keys, compared by Danish collation without regard to case; items
  // with equal keys keep their order, in either direction.
  void SortBy(const TObjListSortBase& sorter, bool ascending);
  // Inserts the items of list at index (0 to Count), in list's order. With clone, clones of them, and list
  // keeps its items; without, the items move and list is left empty.
  void InsertList(std::int32_t index, TObjList& list, bool clone);
  void AppendList(TObjList& list, bool clone) { InsertList(Count(), list, clone); }
  // The last item; EListError when the list is empty.
  TObjBase* Last() const { return GetItem(Count() - 1); }

 private:
  void CheckIndex(std::int32_t index, std::int32_t limit) const;

  std::vector<std::unique_ptr<TObjBase>> items_;
};

// The base of items of a sorted list. Each class answers the four operations; the defaults raise.
class TSortedObjBase : public TObjStrmBase {
 public:
  TSortedObjBase() = default;
  explicit TSortedObjBase(TStrmDskObj& s) : TObjStrmBase(s) {}

  // True when obj is equal to this object in the sort order.
  virtual bool Equals(const TSortedObjBase& obj) const;
  // True when this object sorts before obj.
  virtual bool Less(const TSortedObjBase& obj) const;
  // A new object with the same content.
  virtual std::unique_ptr<TSortedObjBase> MakeCopy() const;
  // A text for the object (diagnostics).
  virtual std::string ObjToStr() const;
};

// Items are TSortedObjBase objects in ascending order by Less, no two of them Equals. Saves as a plain
// TObjList and is read back as one.
class TSortedObjList : public TObjList {
 public:
  TSortedObjList() = default;
  explicit TSortedObjList(TStrmDskObj& s) : TObjList(s) {}

  // Bisection: the index of the item equal to probe with found true, or the index at which probe
  // would be inserted with found false.
  std::int32_t Search(const TSortedObjBase& probe, bool& found) const;
  // Inserts obj at its place and answers its index. When an equal item is already there, nothing is
  // inserted, obj stays the caller's and the answer is -1.
  std::int32_t AddSorted(std::unique_ptr<TSortedObjBase>& obj);
  // The same for a caller that has no use for a rejected object: it is freed.
  std::int32_t AddSorted(std::unique_ptr<TSortedObjBase>&& obj);
  // Index of the item equal to obj, or -1.
  std::int32_t IndexOfObj(const TSortedObjBase& obj) const;
  // A new list holding MakeCopy of every item.
  std::unique_ptr<TSortedObjList> CopyList() const;
  TSortedObjBase& GetSorted(std::int32_t index) const { return ItemAs<TSortedObjBase>(index); }
};

}  // namespace quarel::base
