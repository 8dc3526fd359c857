/*
 * Covers the extra operations of the object lists: joining and sorting for TObjList, and access by
 * position for TObjStringList. Much of it concerns who owns an object afterwards. Cloning leaves
 * the source as it was, moving empties it, and objects that are replaced or removed come back to
 * the caller as owning pointers. TObjList raises EListError on a bad position, while
 * TObjStringList ignores it or answers with null.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/obj_list.h"
#include "base/obj_values.h"

namespace quarel::base {
namespace {

// Items are texts; the sort key is the text itself.
class TextSorter : public TObjListSortBase {
 public:
  std::string GetSortKey(const TObjBase& item) const override {
    // The cast is unchecked, so a list sorted with this class may hold nothing but TObjString
    // items.
    return static_cast<const TObjString&>(item).GetValue();
  }
};

std::vector<std::string> Values(const TObjList& l) {
  std::vector<std::string> v;
  for (std::int32_t i = 0; i < l.Count(); ++i) v.push_back(l.ItemAs<TObjString>(i).GetValue());
  return v;
}

TEST(ObjListExtras, InsertListClonedOrMoved) {
  TObjList target, source;
  target.Add(std::make_unique<TObjString>("x"));
  source.Add(std::make_unique<TObjString>("a"));
  source.Add(std::make_unique<TObjString>("b"));

  // true inserts clones: source keeps its two items, and the pointers in the two lists differ.
  target.InsertList(0, source, true);
  EXPECT_EQ(Values(target), (std::vector<std::string>{"a", "b", "x"}));
  EXPECT_EQ(source.Count(), 2);
  EXPECT_NE(target.GetItem(0), source.GetItem(0));

  const TObjBase* moved = source.GetItem(1);
  // false moves the items themselves. The last item of target is then the very object that source
  // held, and source is empty.
  target.AppendList(source, false);
  EXPECT_EQ(Values(target), (std::vector<std::string>{"a", "b", "x", "a", "b"}));
  EXPECT_EQ(source.Count(), 0);
  EXPECT_EQ(target.Last(), moved);

  // target has five items, so 5 is the last position that can be inserted at.
  EXPECT_THROW(target.InsertList(6, source, true), EListError);
  EXPECT_THROW(source.Last(), EListError);
}

TEST(ObjListExtras, SortByDanishKeysIgnoringCase) {
  TObjList l;
  for (const char* t : {"Ø", "b", "å", "A", "æ", "z", "a"}) l.Add(std::make_unique<TObjString>(t));
  // A and a have the same key when case is ignored. Their pointers are taken before the sort to
  // show that the one added first stays first.
  const TObjBase* upperA = l.GetItem(3);
  const TObjBase* lowerA = l.GetItem(6);
  l.SortBy(TextSorter(), true);
  EXPECT_EQ(Values(l), (std::vector<std::string>{"A", "a", "b", "z", "æ", "Ø", "å"}));
  // Equal keys keep their order.
  EXPECT_EQ(l.GetItem(0), upperA);
  EXPECT_EQ(l.GetItem(1), lowerA);

  TObjList d;
  // A blank sorts before a digit, so numbers padded on the left come in order of value within one
  // width.
  for (const char* t : {"  7", "1234", " 12", "b"}) d.Add(std::make_unique<TObjString>(t));
  d.SortBy(TextSorter(), true);
  const std::vector<std::string> ascending = Values(d);
  EXPECT_EQ(ascending, (std::vector<std::string>{"  7", " 12", "1234", "b"}));
  // No two keys are equal here, so the falling order is the exact reverse of the rising one.
  d.SortBy(TextSorter(), false);
  EXPECT_EQ(Values(d), std::vector<std::string>(ascending.rbegin(), ascending.rend()));
}

TEST(ObjStringListExtras, IndexedAccessIgnoresBadPositions) {
  TObjStringList l;
  l.Add("a");
  EXPECT_EQ(l.AddObject("b", std::make_unique<TObjString>("B")), 1);
  EXPECT_EQ(l.GetObject(-1), nullptr);
  EXPECT_EQ(l.GetObject(2), nullptr);
  EXPECT_EQ(static_cast<TObjString*>(l.GetObject(1))->GetValue(), "B");

  // A bad position is ignored without an exception, and the text at 0 is still there to be
  // replaced below.
  l.SetString(-1, "x");
  l.SetString(0, "A");
  EXPECT_EQ(l.GetString(0), "A");
  EXPECT_EQ(l.IndexOf("A"), 0);
  // The search is case-sensitive: the entry is now A, so a is not found.
  EXPECT_EQ(l.IndexOf("a"), -1);

  // The object that was attached comes back as an owning pointer, so the caller decides whether to
  // keep it.
  auto previous = l.SetObject(1, std::make_unique<TObjString>("C"));
  ASSERT_NE(previous, nullptr);
  EXPECT_EQ(static_cast<TObjString&>(*previous).GetValue(), "B");
  EXPECT_NE(l.SetObject(5, std::make_unique<TObjString>("D")), nullptr);  // handed back, not attached

  EXPECT_EQ(l.Delete(-1), nullptr);
  // Deleting returns the object that was attached to the entry.
  auto removed = l.Delete(1);
  ASSERT_NE(removed, nullptr);
  EXPECT_EQ(static_cast<TObjString&>(*removed).GetValue(), "C");
  EXPECT_EQ(l.Count(), 1);
}

TEST(ObjStringListExtras, ClearFreesRemoveAllHandsBack) {
  TObjStringList l;
  l.AddObject("a", std::make_unique<TObjString>("A"));
  l.Add("b");
  l.AddObject("c", std::make_unique<TObjString>("C"));
  // The middle string has no object and leaves no null in the result: three strings give two
  // objects, with C at index 1.
  auto objects = l.RemoveAll();
  EXPECT_EQ(l.Count(), 0);
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(static_cast<TObjString&>(*objects[1]).GetValue(), "C");

  l.AddObject("a", std::make_unique<TObjString>("A"));
  // Unlike RemoveAll, Clear hands nothing back.
  l.Clear();
  EXPECT_EQ(l.Count(), 0);
}

}  // namespace
}  // namespace quarel::base
