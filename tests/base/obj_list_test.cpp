/*
 * Exercises TObjList and TSortedObjList as owning containers and as records in a stream. A stored
 * list is its RegId, a signed 16-bit count and then the record of each item, and the tests check
 * those bytes as well as what is read back. Saving must check the count and the items before it
 * writes, so that a refusal leaves the stream untouched. A sorted list takes its order from the
 * Less and Equals of its items, supplied here by TKey, and is stored as a plain list.
 */
#include "base/obj_list.h"

#include <gtest/gtest.h>

#include <sstream>

#include "base/obj_test_util.h"
#include "base/obj_values.h"
#include "base/strm_dsk.h"
#include "base/strm_test_util.h"
#include "support/temp_dir.h"

namespace quarel::base {
namespace {

using testutil::B;
using testutil::LE16;
using testutil::TCounted;

// A sorted item with an integer key, stored under its own RegId.
class TKey : public TSortedObjBase {
 public:
  // Identifies a stored TKey, so it must differ from the ids of the other classes that are loaded
  // with it.
  static constexpr std::uint16_t kRegId = 5001;
  explicit TKey(std::int32_t key = 0) : key_(key) {}
  // Reads in the order that Save writes: the base part first, then the key. Changing one without
  // the other would misread the record and whatever follows it.
  explicit TKey(TStrmDskObj& s) : TSortedObjBase(s), key_(s.ReadI32()) {}

  // This cast and the one in Less are unchecked, so a TSortedObjList searched with a TKey must
  // hold TKey items throughout. The two methods must also agree, or a search could miss an equal
  // key.
  bool Equals(const TSortedObjBase& obj) const override { return key_ == static_cast<const TKey&>(obj).key_; }
  bool Less(const TSortedObjBase& obj) const override { return key_ < static_cast<const TKey&>(obj).key_; }
  std::unique_ptr<TSortedObjBase> MakeCopy() const override { return std::make_unique<TKey>(key_); }
  std::string ObjToStr() const override { return std::to_string(key_); }
  bool IsEqual(const TObjBase* other) const override {
    // The base comparison comes first because it rejects null and other classes; the cast to TKey
    // is valid only after it.
    return TSortedObjBase::IsEqual(other) && static_cast<const TKey&>(*other).key_ == key_;
  }
  void Save(TStrmDskObj& s) const override {
    TSortedObjBase::Save(s);
    s.WriteI32(key_);
  }
  std::uint16_t GetRegId() const override { return kRegId; }

 private:
  std::int32_t key_;
};

std::vector<std::string> Keys(const TObjList& list) {
  std::vector<std::string> out;
  for (std::int32_t i = 0; i < list.Count(); ++i) out.push_back(list.ItemAs<TKey>(i).ObjToStr());
  return out;
}

TEST(ObjList, EmptyListSavesAsRegIdAndZeroCount) {
  // Four bytes: 105 and 0 for the RegId, then a count of 0, each with the low byte first.
  EXPECT_EQ(testutil::SaveRecord(TObjList()), B({105, 0, 0, 0}));
}

TEST(ObjList, SavesCountThenEachItemsRecord) {
  TObjList list;
  list.Add(std::make_unique<TObjInteger>(258));
  list.Add(std::make_unique<TObjNil>());
  // The integer record is 102, 0 and then 258, which is 0x0102, in four bytes: 2, 1, 0, 0. The nil
  // adds its RegId alone.
  EXPECT_EQ(testutil::SaveRecord(list), B({105, 0, 2, 0, 102, 0, 2, 1, 0, 0, 101, 0}));
}

TEST(ObjList, NegativeOrZeroStoredCountLoadsEmptyAndReadsNoItems) {
  for (const int count : {-1, 0, -32768}) {
    SCOPED_TRACE(count);
    // The list record, then a nil that must still be the next record.
    testutil::RecordReader r(LE16(105) + LE16(count) + B({101, 0}));
    const auto list = r.stream().ReadNextIDAs<TObjList>(TObjList::kRegId);
    EXPECT_EQ(list->Count(), 0);
    // Had the list consumed any bytes for items, the nil would no longer be read from its start.
    EXPECT_TRUE(IsSameClass<TObjNil>(r.Next().get()));
  }
}

TEST(ObjList, EqualityIsItemByItemInOrder) {
  TObjList ab;
  ab.Add(std::make_unique<TObjString>("A"));
  ab.Add(std::make_unique<TObjString>("B"));
  TObjList ba;
  ba.Add(std::make_unique<TObjString>("B"));
  ba.Add(std::make_unique<TObjString>("A"));
  TObjList a;
  a.Add(std::make_unique<TObjString>("A"));
  // The same items in another order are not equal, nor is a list that holds just the first of
  // them.
  EXPECT_FALSE(ab.IsEqual(&ba));
  EXPECT_FALSE(ab.IsEqual(&a));
  EXPECT_TRUE(ab.IsEqual(ab.Clone().get()));
}

TEST(ObjList, CopyToFreesTheItemsTheDestinationHeld) {
  // live is shared by the tests, so it is reset first. The inner block makes both lists go away
  // before the last check.
  TCounted::live = 0;
  {
    TObjList dest;
    for (int i = 0; i < 3; ++i) dest.Add(std::make_unique<TCounted>());
    TObjList source;
    source.Add(std::make_unique<TCounted>());
    EXPECT_EQ(TCounted::live, 4);
    source.CopyTo(dest);
    EXPECT_EQ(dest.Count(), 1);
    // The three old items are freed: 4 - 3 + 1 = 2.
    EXPECT_EQ(TCounted::live, 2);  // the source's item and its clone
    EXPECT_NE(dest.GetItem(0), source.GetItem(0));
  }
  EXPECT_EQ(TCounted::live, 0);
}

TEST(ObjList, ItemOperations) {
  TObjList list;
  // The list takes ownership. The raw pointer is kept to follow this one object through the moves.
  auto* one = new TObjInteger(1);
  list.Add(std::unique_ptr<TObjBase>(one));
  list.Add(std::make_unique<TObjInteger>(3));
  list.Insert(1, std::make_unique<TObjInteger>(2));
  EXPECT_EQ(list.InfoStr(), "<TObjList:<TObjInteger:102><TObjInteger:102><TObjInteger:102>>");
  EXPECT_EQ(list.IndexOf(one), 0);
  // The item is taken out and put back at its new index, so 1, 2, 3 becomes 2, 3, 1.
  list.Move(0, 2);
  EXPECT_EQ(list.IndexOf(one), 2);
  EXPECT_EQ(list.ItemAs<TObjInteger>(0).GetValue(), 2);
  // Delete hands over the object without freeing it, which is why it can be put back below.
  std::unique_ptr<TObjBase> taken = list.Delete(2);
  EXPECT_EQ(taken.get(), one);
  EXPECT_EQ(list.IndexOf(one), -1);
  // The item that was replaced is returned, so it is not lost and not freed behind the caller's
  // back.
  std::unique_ptr<TObjBase> old = list.PutItem(0, std::move(taken));
  EXPECT_EQ(static_cast<TObjInteger&>(*old).GetValue(), 2);
  EXPECT_EQ(list.GetItem(0), one);
  EXPECT_EQ(list.RemoveAll().size(), 2u);
  EXPECT_EQ(list.Count(), 0);
}

TEST(ObjList, IndexOutsideTheItemsIsAListError) {
  TObjList list;
  list.Add(std::make_unique<TObjNil>());
  EXPECT_THROW(list.GetItem(1), EListError);
  EXPECT_THROW(list.GetItem(-1), EListError);
  EXPECT_THROW(list.Delete(1), EListError);
  // With one item, 0 and 1 are valid places to insert; 1 would append.
  EXPECT_THROW(list.Insert(2, std::make_unique<TObjNil>()), EListError);
  EXPECT_THROW(list.Move(0, 1), EListError);
  // The index is good, but the item is a nil and not an integer, which is a cast error and not a
  // list error.
  EXPECT_THROW(list.ItemAs<TObjInteger>(0), EInvalidCast);
  try {
    list.GetItem(7);
  } catch (const EListError& e) {
    EXPECT_STREQ(e.what(), "List index out of bounds (7)");
  }
}

TEST(ObjList, MoreItemsThanTheCountHoldsIsRefusedBeforeAnythingIsWritten) {
  TObjList list;
  for (int i = 0; i < TObjList::kMaxCount; ++i) list.Add(std::make_unique<TObjNil>());
  // A list with exactly kMaxCount items can still be saved: four bytes of RegId and count, and two
  // for each nil.
  EXPECT_EQ(testutil::SaveRecord(list).size(), 4u + 2u * TObjList::kMaxCount);
  list.Add(std::make_unique<TObjNil>());
  // Adding one item more succeeds; the limit applies when the list is saved.
  EXPECT_THROW(testutil::SaveRecord(list), EObjListFull);
}

TEST(ObjList, AnItemThatCannotBeSavedIsRefusedBeforeAnythingIsWritten) {
  TObjList list;
  list.Add(std::make_unique<TObjNil>());
  // A plain TObjBase has no RegId and so cannot be stored as a record.
  list.Add(std::make_unique<TObjBase>());
  quarel::testing::TempDir dir;
  TStrmDskObj s;
  s.OpenWriteStrm(dir.file("x.dat"));
  s.WriteHeaderStr("");
  EXPECT_THROW(list.Save(s), EInvalidCast);
  // The position is still where the header ended. Not even the nil ahead of the bad item has been
  // written, so the items are checked before the first byte goes out.
  EXPECT_EQ(s.GetStrmPos(), 268);
}

TEST(ObjList, DumpsAndOutline) {
  TObjList list;
  list.Add(std::make_unique<TObjString>("x"));
  std::ostringstream out;
  list.WriteTxt(out, 1);
  // The list and its count stand at indent 1, the item five columns further in and its value three
  // more.
  EXPECT_EQ(out.str(), " <TObjList:<TObjString:x>>\n COUNT=1\n      <TObjString:x>\n         Value=x\n");

  testutil::RecordingOutline outline;
  list.AddToOutline(outline, 0);
  EXPECT_EQ(outline.calls, (std::vector<std::string>{"Node 0 <TObjList:<TObjString:x>>", "Row 1 20 COUNT=1",
                                                     "Node 1 <TObjString:x>", "Row 2 20 Value=x"}));
  testutil::RecordingOutline inactive;
  // An inactive outline gets no nodes and no count row, but the value row of the item is still
  // added, one level higher than before.
  inactive.Active = false;
  list.AddToOutline(inactive, 0);
  EXPECT_EQ(inactive.calls, (std::vector<std::string>{"Row 1 20 Value=x"}));

  testutil::RecordingWriter w;
  list.SaveTxt("L", w);
  // Items have no names of their own in the dump; they are called Item_ and their index.
  EXPECT_EQ(w.calls, (std::vector<std::string>{"Begin L TObjList", "Integer Count=1", "Begin Item_0 TObjString",
                                               "String VALUE=x", "End Item_0 TObjString", "End L TObjList"}));
}

TEST(ObjList, ContainsTextWhenAnyItemDoes) {
  TObjList list;
  list.Add(std::make_unique<TObjInteger>(1));
  list.Add(std::make_unique<TObjString>("Hovedgaden"));
  EXPECT_TRUE(list.ContainsText("gade", true));
  EXPECT_FALSE(list.ContainsText("vej", false));
}

TEST(SortedObjBase, UnimplementedOperationsRaiseNamingTheClass) {
  const TSortedObjBase base;
  try {
    base.Less(base);
    FAIL();
  } catch (const Exception& e) {
    // The message names the operation and the class of the object, which tells a developer which
    // override is needed.
    EXPECT_STREQ(e.what(), "\"Less\" must be implemented by: TSortedObjBase");
  }
  EXPECT_THROW(base.Equals(base), Exception);
  EXPECT_THROW(base.MakeCopy(), Exception);
  EXPECT_THROW(base.ObjToStr(), Exception);
  // The id is the one inherited from TObjStrmBase, so a descendant that is to be loaded as itself
  // needs its own.
  EXPECT_EQ(base.GetRegId(), 100);
}

TEST(SortedObjList, KeepsItemsInOrderWithoutDuplicates) {
  TSortedObjList list;
  bool found = true;
  // When nothing matches, Search returns the place where the key belongs, which in an empty list
  // is 0.
  EXPECT_EQ(list.Search(TKey(5), found), 0);
  EXPECT_FALSE(found);

  for (const int k : {5, 1, 9, 3, 7}) EXPECT_GE(list.AddSorted(std::make_unique<TKey>(k)), 0);
  EXPECT_EQ(Keys(list), (std::vector<std::string>{"1", "3", "5", "7", "9"}));

  std::unique_ptr<TSortedObjBase> duplicate = std::make_unique<TKey>(7);
  // The pointer is passed by name and not moved. A duplicate gives -1, and the caller keeps the
  // object.
  EXPECT_EQ(list.AddSorted(duplicate), -1);
  EXPECT_NE(duplicate, nullptr);  // still the caller's
  EXPECT_EQ(list.Count(), 5);

  struct Probe {
    int key;
    int index;
    bool found;
  };
  // The list holds 1, 3, 5, 7, 9. A hit gives its index; a miss gives the place to insert: 4
  // belongs at 2, before the 5, and 10 at 5, past the end.
  for (const Probe p : {Probe{1, 0, true}, Probe{9, 4, true}, Probe{0, 0, false}, Probe{4, 2, false},
                        Probe{10, 5, false}}) {
    EXPECT_EQ(list.Search(TKey(p.key), found), p.index) << p.key;
    EXPECT_EQ(found, p.found) << p.key;
  }
  EXPECT_EQ(list.IndexOfObj(TKey(7)), 3);
  // IndexOfObj does not give the place to insert on a miss as Search does.
  EXPECT_EQ(list.IndexOfObj(TKey(8)), -1);

  const std::unique_ptr<TSortedObjList> copy = list.CopyList();
  EXPECT_EQ(Keys(*copy), Keys(list));
  // The copy has its own objects, so changing or freeing one list leaves the other alone.
  EXPECT_NE(copy->GetItem(0), list.GetItem(0));
}

TEST(SortedObjList, SavesAsAPlainListAndLoadsBackAsOne) {
  TSortedObjList sorted;
  sorted.AddSorted(std::make_unique<TKey>(2));
  // Added after the 2 but placed before it, so the record matches the plain list below, which was
  // filled in rising order.
  sorted.AddSorted(std::make_unique<TKey>(1));
  TObjList plain;
  plain.Add(std::make_unique<TKey>(1));
  plain.Add(std::make_unique<TKey>(2));
  const std::string record = testutil::SaveRecord(sorted);
  EXPECT_EQ(record, testutil::SaveRecord(plain));
  // The record starts with 105, the id of a plain list, and so says nothing about being sorted.
  EXPECT_EQ(record.substr(0, 4), B({105, 0, 2, 0}));

  TObjLoaderRegistry loaders;
  // Tells the reader how to build a TKey from its stored id; the registry is passed to the reader
  // below.
  loaders.Register<TKey>();
  testutil::RecordReader r(record, &loaders);
  const std::unique_ptr<TObjStrmBase> loaded = r.Next();
  // The loaded list is a plain TObjList. Its items are still in order, but it no longer has
  // AddSorted or Search.
  EXPECT_TRUE(IsSameClass<TObjList>(loaded.get()));
  EXPECT_TRUE(loaded->IsEqual(&plain));
}

}  // namespace
}  // namespace quarel::base
