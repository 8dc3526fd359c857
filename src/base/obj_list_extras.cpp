// The list operations of the accounting module's build: sorting by key, inserting whole lists, and
// indexed access to the entries of a string list.

#include <algorithm>
#include <utility>

#include "base/obj_list.h"
#include "base/obj_values.h"
#include "base/texts.h"

namespace quarel::base {

// A sorter that does not override this gives every item the same key, and SortBy's stable sort
// then keeps the present order.
std::string TObjListSortBase::GetSortKey(const TObjBase& /*item*/) const { return {}; }

void TObjList::SortBy(const TObjListSortBase& sorter, bool ascending) {
  // The order is worked out on keys and positions, so a failing key leaves the list as it was.
  std::vector<std::pair<std::string, std::size_t>> keyed;
  keyed.reserve(items_.size());
  for (std::size_t i = 0; i < items_.size(); ++i) keyed.emplace_back(sorter.GetSortKey(*items_[i]), i);
  // Items with equal keys keep their relative order in both directions, because descending turns
  // the comparison round instead of reversing the result.
  std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto& a, const auto& b) {
    const int c = CompareTextDanish(a.first, b.first);
    return ascending ? c < 0 : c > 0;
  });
  std::vector<std::unique_ptr<TObjBase>> sorted;
  sorted.reserve(items_.size());
  // The pointers left in items_ are null until the assignment below. The space was reserved
  // beforehand, so no allocation can fail while the items are between the two vectors.
  for (const auto& k : keyed) sorted.push_back(std::move(items_[k.second]));
  items_ = std::move(sorted);
}

void TObjList::InsertList(std::int32_t index, TObjList& list, bool clone) {
  // The bound is one more than Count, since index Count is valid and appends.
  CheckIndex(index, Count() + 1);
  std::vector<std::unique_ptr<TObjBase>> incoming;
  if (clone) {
    incoming.reserve(list.items_.size());
    // The clones are collected apart from items_, so a Clone that throws leaves this list
    // unchanged, and a list can be cloned into itself without growing while it is being read.
    for (const auto& item : list.items_) incoming.push_back(item->Clone());
  } else {
    // A list moved into itself keeps its items where they are.
    if (&list == this) return;
    incoming = list.RemoveAll();
  }
  items_.insert(items_.begin() + index, std::make_move_iterator(incoming.begin()),
                std::make_move_iterator(incoming.end()));
}

// ---- TObjStringListItem and TObjStringList

std::unique_ptr<TObjBase> TObjStringListItem::TakeObject() {
  // The link is cleared for a borrowed object too; ownedObject_ is null then, and so is the
  // result.
  theObject_ = nullptr;
  return std::move(ownedObject_);
}

void TObjStringList::SetString(std::int32_t index, std::string text) {
  if (index >= 0 && index < Count()) GetItem(static_cast<std::uint16_t>(index)).SetString(std::move(text));
}

TObjBase* TObjStringList::GetObject(std::int32_t index) const {
  return index >= 0 && index < Count() ? GetItem(static_cast<std::uint16_t>(index)).GetObject() : nullptr;
}

std::unique_ptr<TObjBase> TObjStringList::SetObject(std::int32_t index, std::unique_ptr<TObjBase> obj) {
  // Here the caller gets its own obj back, not a previous object.
  if (index < 0 || index >= Count()) return obj;
  TObjStringListItem& item = GetItem(static_cast<std::uint16_t>(index));
  // Must come before SetOwnedObject, which would destroy the old object.
  std::unique_ptr<TObjBase> previous = item.TakeObject();
  item.SetOwnedObject(std::move(obj));
  return previous;
}

std::int32_t TObjStringList::AddObject(std::string text, std::unique_ptr<TObjBase> obj) {
  auto item = std::make_unique<TObjStringListItem>(std::move(text));
  item->SetOwnedObject(std::move(obj));
  return theList_->Add(std::move(item));
}

std::unique_ptr<TObjBase> TObjStringList::Delete(std::int32_t index) {
  if (index < 0 || index >= Count()) return nullptr;
  // The entry dies at the end of this method, so its object is taken out first.
  std::unique_ptr<TObjBase> entry = theList_->Delete(index);
  return static_cast<TObjStringListItem&>(*entry).TakeObject();
}

std::int32_t TObjStringList::IndexOf(std::string_view text) const {
  for (std::int32_t i = 0; i < Count(); ++i)
    if (GetItem(static_cast<std::uint16_t>(i)).GetString() == text) return i;
  return -1;
}

void TObjStringList::Clear() { theList_->Clear(); }

std::vector<std::unique_ptr<TObjBase>> TObjStringList::RemoveAll() {
  std::vector<std::unique_ptr<TObjBase>> objects;
  // Entries without an owned object add nothing, so positions in the result need not match entry
  // positions.
  for (auto& entry : theList_->RemoveAll())
    if (auto obj = static_cast<TObjStringListItem&>(*entry).TakeObject()) objects.push_back(std::move(obj));
  return objects;
}

}  // namespace quarel::base
