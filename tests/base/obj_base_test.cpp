/*
 * Checks what the object classes inherit from their base: naming, comparing, copying, saving and
 * dumping. The tests lean on exact classes throughout, since equality, copying and the closing of
 * a dumped element depend on the object's own class and not on an ancestor. The dump tests read
 * the calls back from a RecordingWriter, and a fixture counts the differences that IsEqual reports
 * through a process-wide hook.
 */
#include "base/obj_base.h"

#include <gtest/gtest.h>

#include <sstream>

#include "base/obj_list.h"
#include "base/obj_test_util.h"
#include "base/obj_values.h"
#include "base/strm_test_util.h"

namespace quarel::base {
namespace {

using testutil::RecordingWriter;

TEST(ObjBase, InfoStrNamesTheClassAndTheRegId) {
  // A plain TObjBase shows no number, while the classes that can be saved add their RegId after a
  // colon.
  EXPECT_EQ(TObjBase().InfoStr(), "<TObjBase>");
  EXPECT_EQ(TObjStrmBase().InfoStr(), "<TObjStrmBase:100>");
  EXPECT_EQ(TObjNil().InfoStr(), "<TObjNil:101>");
  EXPECT_EQ(TObjInteger(5).InfoStr(), "<TObjInteger:102>");
}

TEST(ObjBase, WriteTxtIsTheIndentedInfoLine) {
  std::ostringstream out;
  // The second argument is the number of blanks before the line.
  TObjNil().WriteTxt(out, 3);
  EXPECT_EQ(out.str(), "   <TObjNil:101>\n");
}

TEST(ObjBase, EqualOnlyForExactlyTheSameClass) {
  const TObjStrmBase base;
  const TObjNil nil;
  EXPECT_TRUE(base.IsEqual(&base));
  EXPECT_FALSE(base.IsEqual(&nil));  // a descendant is not equal
  EXPECT_FALSE(nil.IsEqual(&base));
  EXPECT_FALSE(base.IsEqual(nullptr));
  // Both lists are empty, so the class is the one thing that can make them differ.
  EXPECT_FALSE(TObjList().IsEqual(std::make_unique<TSortedObjList>().get()));
}

TEST(ObjBase, NilSavesAsItsRegIdAlone) {
  // The RegId is two bytes, low byte first, and no data follows it.
  EXPECT_EQ(testutil::SaveRecord(TObjNil()), testutil::B({101, 0}));
  EXPECT_EQ(testutil::SaveRecord(TObjStrmBase()), testutil::B({100, 0}));
}

TEST(ObjBase, CopyToAnotherClassIsAnInvalidCast) {
  TObjShortString text;
  EXPECT_THROW(TObjInteger(1).CopyTo(text), EInvalidCast);
}

TEST(ObjBase, CloneOfAClassWithoutItsOwnCloneIsOfTheNearestAncestorThatHasOne) {
  const TSortedObjList sorted;
  // The sorted list inherits the Clone of TObjList, so the copy is a plain list and no longer a
  // sorted one.
  EXPECT_TRUE(IsSameClass<TObjList>(sorted.Clone().get()));
}

TEST(ObjBase, SaveTxtOpensAndClosesOneElement) {
  RecordingWriter w;
  TObjString("AB").SaveTxt("Navn", w);
  EXPECT_EQ(w.calls, (std::vector<std::string>{"Begin Navn TObjString", "String VALUE=AB", "End Navn TObjString"}));
  EXPECT_EQ(w.Level, 0);
  EXPECT_EQ(w.ElementsOpened, 1);
}

TEST(ObjBase, SaveTxtWithElementsOffStillWritesValuesAndLowersTheLevel) {
  RecordingWriter w;
  // With elements off no Begin is recorded and the level is not raised, yet End still lowers it.
  // Two objects therefore leave the level at -2.
  w.ElementsOn = false;
  TObjNil().SaveTxt("X", w);
  TObjInteger(42).SaveTxt("Tal", w);
  EXPECT_EQ(w.calls, (std::vector<std::string>{"End X TObjNil", "String VALUE=42", "End Tal TObjInteger"}));
  EXPECT_EQ(w.Level, -2);
  EXPECT_EQ(w.ElementsOpened, 0);

  RecordingWriter quiet;
  // Leaving out the end tags drops the End call from the record, but the level still returns to 0.
  quiet.EndTagsOn = false;
  TObjNil().SaveTxt("X", quiet);
  EXPECT_EQ(quiet.calls, (std::vector<std::string>{"Begin X TObjNil"}));
  EXPECT_EQ(quiet.Level, 0);
}

TEST(ObjBase, ElementOfAClassThatDoesNotOverrideSaveTxtStaysOpen) {
  // A sorted list is not exactly a TObjList, so the list's SaveTxt leaves its element open.
  RecordingWriter w;
  TSortedObjList().SaveTxt("L", w);
  EXPECT_EQ(w.calls, (std::vector<std::string>{"Begin L TSortedObjList", "Integer Count=0"}));
  EXPECT_EQ(w.Level, 1);
}

// Counts the differences IsEqual reports.
int g_differences = 0;
// The hook is a free function with no object of its own, so the count has to live in a global.
void CountDifference(const TObjBase& /*where*/) { ++g_differences; }

class NotEqualFoundCount : public ::testing::Test {
 protected:
  // The counter is cleared before the hook goes in, so a count left by an earlier test does not
  // carry over.
  void SetUp() override {
    g_differences = 0;
    SetNotEqualFoundHook(&CountDifference);
  }
  // Runs after a failed test too, so comparisons in other tests do not reach this counter.
  void TearDown() override { SetNotEqualFoundHook(nullptr); }
};

TEST_F(NotEqualFoundCount, ReportedForADifferentValueNotForAnotherClassOrCount) {
  // Same class, different value: one report.
  EXPECT_FALSE(TObjInteger(1).IsEqual(std::make_unique<TObjInteger>(2).get()));
  EXPECT_EQ(g_differences, 1);

  g_differences = 0;
  // A different class, and below it 0 items against 2, make the objects unequal without a report.
  EXPECT_FALSE(TObjInteger(1).IsEqual(std::make_unique<TObjNil>().get()));
  TObjList two;
  two.Add(std::make_unique<TObjNil>());
  two.Add(std::make_unique<TObjNil>());
  EXPECT_FALSE(TObjList().IsEqual(&two));
  EXPECT_EQ(g_differences, 0);
}

TEST(ObjBase, SharedRoutines) {
  EXPECT_EQ(BoolToTrueFalse(true), "TRUE");
  EXPECT_EQ(BoolToTrueFalse(false), "FALSE");
  EXPECT_TRUE(SameBlock("abc", "abd", 2));
  // abc and abd agree in two bytes and differ in the third. A length of zero matches even with
  // null pointers.
  EXPECT_FALSE(SameBlock("abc", "abd", 3));
  EXPECT_TRUE(SameBlock(nullptr, nullptr, 0));
}

}  // namespace
}  // namespace quarel::base
