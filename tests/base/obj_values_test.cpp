/*
 * Pins the value classes to exact record bytes, dump texts and error messages. SaveRecord turns an
 * object into one record, and Load or a RecordReader goes the other way, so stored forms are
 * spelled out as bytes. A record starts with a two-byte class number, low byte first, and an
 * object inside another is a full record with its own number. Where a test must show how much a
 * load consumed, a nil record (101, 0) follows and has to come out next. Readable output is
 * checked through Dump and through the recording outline and writer.
 */
#include "base/obj_values.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "base/obj_test_util.h"
#include "base/strm_dsk.h"
#include "base/strm_test_util.h"

namespace quarel::base {
namespace {

using testutil::B;
using testutil::LE16;
using testutil::LE32;

// Reads the first record as a T and hands it to the caller; the reader is gone on return. Tests
// that go on to a following record use a RecordReader of their own instead.
template <class T>
std::unique_ptr<T> Load(const std::string& record) {
  testutil::RecordReader r(record);
  return r.stream().ReadNextAs<T>();
}

std::string Dump(const TObjBase& obj, std::uint8_t indent = 0) {
  std::ostringstream out;
  obj.WriteTxt(out, indent);
  return out.str();
}

TEST(ObjValues, TextRecords) {
  // 107, 0 is the class number, 2 the length in a single byte, then the characters. TObjString
  // below differs in its number, 112, and in a four-byte length.
  EXPECT_EQ(testutil::SaveRecord(TObjShortString("AB")), B({107, 0, 2, 65, 66}));
  EXPECT_EQ(testutil::SaveRecord(TObjString("AB")), B({112, 0, 2, 0, 0, 0, 65, 66}));
  EXPECT_EQ(testutil::SaveRecord(TObjShortString("")), B({107, 0, 0}));
  EXPECT_EQ(testutil::SaveRecord(TObjString("")), B({112, 0, 0, 0, 0, 0}));
}

TEST(ObjValues, TextsAreWindows1252OnDisk) {
  // Æ C6, ø F8, € 80 in Windows-1252.
  EXPECT_EQ(testutil::SaveRecord(TObjShortString("Æø€")), B({107, 0, 3, 0xC6, 0xF8, 0x80}));
  EXPECT_EQ(Load<TObjString>(B({112, 0, 3, 0, 0, 0, 0xC6, 0xF8, 0x80}))->GetValue(), "Æø€");
}

TEST(ObjValues, ShortStringKeepsAtMost255Characters) {
  std::string long_text;
  for (int i = 0; i < 300; ++i) long_text += "ø";
  const TObjShortString s(long_text);
  // The limit counts characters, not UTF-8 bytes: 300 are given and 255 kept, which is 510 bytes
  // in memory but 255 on disk, where each takes one byte.
  EXPECT_EQ(s.GetValue().size(), 255u * 2);  // two UTF-8 bytes a character
  EXPECT_EQ(testutil::SaveRecord(s).size(), 2u + 1u + 255u);
}

TEST(ObjValues, NegativeStringLengthLoadsEmptyAndConsumesOnlyTheLength) {
  // After the length of -5 comes a nil record at once. If the load skipped or read any text bytes,
  // the nil would not be found.
  testutil::RecordReader r(LE16(112) + LE32(-5) + B({101, 0}));
  EXPECT_EQ(r.stream().ReadNextAs<TObjString>()->GetValue(), "");
  EXPECT_TRUE(IsSameClass<TObjNil>(r.Next().get()));
}

TEST(ObjValues, ContainsTextIgnoresCaseOnlyWhenAsked) {
  struct Case {
    const char* value;
    const char* sub;
    bool matchCase;
    bool expected;
  };
  // "Ærø" with "æR" shows that case folding reaches beyond ASCII. An empty search text counts as
  // not found, even though an empty text is formally part of every string.
  const Case cases[] = {
      {"xAbY", "ab", false, true},  {"xAbY", "ab", true, false}, {"xAbY", "Ab", true, true},
      {"Ærø", "æR", false, true},   {"", "a", false, false},     {"abc", "", false, false},
      {"abc", "abcd", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TObjShortString(c.value).ContainsText(c.sub, c.matchCase), c.expected) << c.value << " " << c.sub;
    EXPECT_EQ(TObjString(c.value).ContainsText(c.sub, c.matchCase), c.expected) << c.value << " " << c.sub;
  }
}

TEST(ObjValues, TextDumps) {
  EXPECT_EQ(TObjShortString("x").InfoStr(), "<TObjShortString:x>");
  // The indent of 2 applies to both lines, and the value line is set in three more, which gives
  // five spaces.
  EXPECT_EQ(Dump(TObjString("x"), 2), "  <TObjString:x>\n     Value=x\n");
  testutil::RecordingOutline outline;
  TObjInteger(-4).AddToOutline(outline, 1);
  EXPECT_EQ(outline.calls, (std::vector<std::string>{"Node 1 <TObjInteger:102>", "Row 2 20 Value=-4"}));
}

TEST(ObjValues, IntegerRecord) {
  EXPECT_EQ(testutil::SaveRecord(TObjInteger(-2)), B({102, 0, 0xFE, 0xFF, 0xFF, 0xFF}));
}

TEST(ObjValues, StringListItemWithoutObjectEndsWithANilRecord) {
  const std::string record = testutil::SaveRecord(TObjStringListItem("AB"));
  // The item (113) holds its text as a nested TObjString record (112) and closes with nil (101),
  // so a reader finds a record in the object's place even when there is none. On loading, that nil
  // becomes a null pointer, not a TObjNil.
  EXPECT_EQ(record, B({113, 0, 112, 0, 2, 0, 0, 0, 65, 66, 101, 0}));
  EXPECT_EQ(Load<TObjStringListItem>(record)->GetObject(), nullptr);
}

TEST(ObjValues, StringListItemObjects) {
  TObjStringListItem item("a");
  TObjInteger mine(9);
  item.SetObject(&mine);  // stays the caller's
  const auto loaded = Load<TObjStringListItem>(testutil::SaveRecord(item));
  ASSERT_TRUE(IsSameClass<TObjInteger>(loaded->GetObject()));
  EXPECT_TRUE(loaded->IsEqual(&item));
  TObjStringListItem without("a");
  // Asked both ways, since the null object is on the left in one call and on the right in the
  // other.
  EXPECT_FALSE(without.IsEqual(&item));
  EXPECT_FALSE(item.IsEqual(&without));

  // A plain TObjBase is accepted by SetObject but can't be streamed, so the refusal comes only
  // when the item is saved.
  TObjBase plain;
  item.SetObject(&plain);
  EXPECT_THROW(testutil::SaveRecord(item), Exception);
  testutil::RecordingWriter w;
  try {
    item.SaveTxt("I", w);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "TObjStringListItem.SaveTxt: TObjBase");
  }
}

TEST(ObjValues, StringListIndexes) {
  TObjStringList list;
  EXPECT_EQ(list.Add("nul"), 0);
  EXPECT_EQ(list.Add("en"), 1);
  EXPECT_EQ(list.Add("to"), 2);
  EXPECT_EQ(list.GetString(3), "");
  list.Move(0, 3);  // index equal to the count: nothing happens
  list.Move(-1, 0);
  EXPECT_EQ(list.GetString(0), "nul");
  // The target is the index after the move: nul, en, to becomes en, to, nul.
  list.Move(0, 2);
  EXPECT_EQ(list.GetString(2), "nul");
  EXPECT_EQ(list.GetString(0), "en");
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.InfoStr(), "<TObjStringList>");
  EXPECT_TRUE(list.ContainsText("TO", false));
}

TEST(ObjValues, StringListRecordIsAListOfItems) {
  TObjStringList list;
  list.Add("A");
  // The string list (111) wraps an ordinary list record (105) with a two-byte count of 1, followed
  // by the item record with its text "A" and a closing nil.
  EXPECT_EQ(testutil::SaveRecord(list), B({111, 0, 105, 0, 1, 0, 113, 0, 112, 0, 1, 0, 0, 0, 65, 101, 0}));
}

TEST(ObjValues, StringListWithAnItemOfAnotherClassIsALoadError) {
  // The inner list is well formed, but its one element is a nil (101) where an item (113) is
  // needed.
  testutil::RecordReader r(LE16(111) + LE16(105) + LE16(1) + LE16(101));
  EXPECT_THROW(r.Next(), ESDLoadError);
}

TEST(ObjValues, ArrayRecords) {
  TObjWordList words(2);
  words.SetArr(0, 1);
  words.SetArr(1, 0xFFFF);
  // The word list stores its count in two bytes; the long and double lists below use four.
  EXPECT_EQ(testutil::SaveRecord(words), B({106, 0, 2, 0, 1, 0, 0xFF, 0xFF}));
  TObjLongList longs(1);
  longs.SetArr(0, -1);
  EXPECT_EQ(testutil::SaveRecord(longs), B({108, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
  TObjDoubleList doubles(1);
  doubles.SetArr(0, 1.0);  // IEEE 3FF0000000000000
  EXPECT_EQ(testutil::SaveRecord(doubles), B({116, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
}

TEST(ObjValues, ArraysOfDifferentCountsAreNotEqual) {
  EXPECT_FALSE(TObjWordList(2).IsEqual(std::make_unique<TObjWordList>(3).get()));
  EXPECT_FALSE(TObjLongList(2).IsEqual(std::make_unique<TObjLongList>(1).get()));
  EXPECT_FALSE(TObjDoubleList(0).IsEqual(std::make_unique<TObjDoubleList>(1).get()));
  EXPECT_TRUE(TObjDoubleList(2).IsEqual(std::make_unique<TObjDoubleList>(2).get()));
  // Same count and same zero values, so only the class can make these two differ.
  EXPECT_FALSE(TObjLongList(2).IsEqual(std::make_unique<TObjWordList>(2).get()));
}

TEST(ObjValues, WordListEditing) {
  TObjWordList list(3);
  list.SetArr(0, 10);
  list.SetArr(1, 11);
  list.SetArr(2, 12);
  // An index past the end appends: 10, 11, 12 becomes 10, 11, 12, 99.
  list.InsertAt(10, 99);
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(list.GetArr(3), 99);
  list.InsertAt(1, 5);
  EXPECT_EQ(list.InfoStr(), "<TObjWordList:10,5,11,12,99>");
  EXPECT_EQ(list.Append(7), 5);
  EXPECT_EQ(list.IndexOfValue(11), 2);
  EXPECT_EQ(list.IndexOfValue(1000), -1);
  list.SetCount(2);
  EXPECT_EQ(list.InfoStr(), "<TObjWordList:10,5>");
  // Growing again fills with 0; the 11 that was cut off from index 2 doesn't come back.
  list.SetCount(3);
  EXPECT_EQ(list.GetArr(2), 0);
  EXPECT_EQ(TObjWordList().InfoStr(), "<TObjWordList>");
}

TEST(ObjValues, WordListFullRefusesAnotherValue) {
  // 65535 is the largest count that fits the record's two-byte count field. The refused append
  // must leave the list as it was.
  TObjWordList list(0xFFFF);
  EXPECT_THROW(list.Append(1), Exception);
  EXPECT_EQ(list.Count(), 0xFFFF);
}

TEST(ObjValues, IndexErrors) {
  struct Case {
    std::function<void()> call;
    const char* message;
  };
  TObjWordList words(1);
  TObjLongList longs(1);
  // Each call is wrapped in a lambda so that it throws inside the try below. The wording and
  // spacing of the messages differ between the classes and are compared exactly.
  const Case cases[] = {
      {[&] { words.GetArr(1); }, "TObjWordList.GetArr.Wrong index:1"},
      {[&] { words.SetArr(-1, 0); }, "TObjWordList.SetArr.Wrong index:-1"},
      {[&] { longs.GetArr(2); }, "TObjLongList.GetArr:Index out of range: 2"},
      {[&] { longs.SetArr(1, 0); }, "TObjLongList.SetArr:Index out of range: 1"},
      {[&] { TObjLongSet().GetArr(0); }, "TObjLongSet.GetArr: Index out of range:0"},
      {[&] { TObjBuffer(-1, 2); }, "TObjBuffer.Create: (ElementSize,ElementCount)=(-1,2)"},
      {[&] { TObjBuffer(1, -2); }, "TObjBuffer.Create: (ElementSize,ElementCount)=(1,-2)"},
  };
  for (const Case& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.message;
    } catch (const Exception& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  TObjDoubleList doubles(1);
  // Unlike the word and long lists, the double list doesn't raise on a bad index: writing is
  // ignored and reading gives 0.
  doubles.SetArr(5, 3.0);
  EXPECT_EQ(doubles.GetArr(5), 0.0);
  EXPECT_EQ(doubles.GetArr(-1), 0.0);
}

TEST(ObjValues, LongAndDoubleListsWithNoPositiveCountReadNothingMore) {
  for (const int count : {0, -1, -100}) {
    SCOPED_TRACE(count);
    testutil::RecordReader r(LE16(108) + LE32(count) + LE16(116) + LE32(count) + B({101, 0}));
    EXPECT_EQ(r.stream().ReadNextAs<TObjLongList>()->Count(), 0);
    EXPECT_EQ(r.stream().ReadNextAs<TObjDoubleList>()->Count(), 0);
    EXPECT_TRUE(IsSameClass<TObjNil>(r.Next().get()));
  }
}

TEST(ObjValues, ArrayDumps) {
  TObjDoubleList doubles(2);
  doubles.SetArr(0, 1.5);
  doubles.SetArr(1, -0.00016);  // rounded half away from zero to 4 decimals
  // The comma is both the decimal sign and the separator, so this text can't be split back into
  // values. -0.00016 is -1.6 units of the fourth decimal, which rounds to -2.
  EXPECT_EQ(doubles.InfoStr(), "<TObjDoubleList:1,5000,-0,0002>");
  TObjLongList longs(2);
  longs.SetArr(1, 42);
  EXPECT_EQ(Dump(longs, 1), " <TObjLongList:0,42>\n Count=2\n 0   0\n 1   42\n");
  testutil::RecordingOutline outline;
  longs.AddToOutline(outline, 0);
  EXPECT_EQ(outline.calls, (std::vector<std::string>{"Node 0 <TObjLongList:0,42>", "Row 1 20 Count=2", "Node 1 0   0",
                                                     "Node 1 1   42"}));
  testutil::RecordingWriter w;
  // The writer gets the unrounded values; the six decimals come from the recorder's own
  // formatting.
  doubles.SaveTxt("D", w);
  EXPECT_EQ(w.calls, (std::vector<std::string>{"Begin D TObjDoubleList", "Integer Count=2", "Double Item_0=1.500000",
                                               "Double Item_1=-0.000160", "End D TObjDoubleList"}));
}

TEST(ObjValues, LongSetsCompareAsSets) {
  const std::string set12 = LE16(109) + LE16(108) + LE32(2) + LE32(1) + LE32(2);
  // Same members as set12 in reverse order, so it must be equal; set13 has the same count but
  // another member and must not be.
  const std::string set21 = LE16(109) + LE16(108) + LE32(2) + LE32(2) + LE32(1);
  const std::string set13 = LE16(109) + LE16(108) + LE32(2) + LE32(1) + LE32(3);
  const auto a = Load<TObjLongSet>(set12);
  EXPECT_TRUE(a->IsEqual(Load<TObjLongSet>(set21).get()));
  EXPECT_FALSE(a->IsEqual(Load<TObjLongSet>(set13).get()));
  EXPECT_TRUE(a->Contains(2));
  EXPECT_FALSE(a->Contains(3));
  EXPECT_EQ(a->GetArr(1), 2);
  EXPECT_EQ(a->InfoStr(), "<TObjLongSet:1,2>");
  // The members are written in the order they were loaded, 1 then 2.
  EXPECT_EQ(testutil::SaveRecord(*a), set12);
}

TEST(ObjValues, BufferRecordAndTexts) {
  const TObjBuffer buffer(2, 3);
  // The record has the count (3) before the size (2), the reverse of the constructor's arguments.
  // The content follows as a string record of 2 * 3 = 6 characters, which are spaces in a new
  // buffer.
  EXPECT_EQ(testutil::SaveRecord(buffer), LE16(130) + LE32(3) + LE32(2) + LE16(112) + LE32(6) + "      ");
  EXPECT_EQ(buffer.InfoStr(), "<TObjBuffer:2,3>");
  EXPECT_EQ(Dump(buffer), "<TObjBuffer:2,3>\nElementCount=3\nElementSize=2\n");
  // Both hold 6 bytes, so comparing the content alone would call them equal.
  EXPECT_FALSE(buffer.IsEqual(std::make_unique<TObjBuffer>(3, 2).get()));
}

TEST(ObjValues, FontRecordAndDump) {
  TObjFont font;
  font.SetName("Arial");
  font.SetSize(12);  // 16 pixels at 96 dots per inch
  font.SetPitch(TObjFont::fpVariable);
  font.SetStyle(TObjFont::fsBold | TObjFont::fsUnderline);
  font.SetColor(255);
  EXPECT_EQ(font.GetHeight(), -16);
  // Height and size are both stored, in four bytes each, then pitch and style in one byte each,
  // then the color.
  EXPECT_EQ(testutil::SaveRecord(font), LE16(114) + LE16(112) + LE32(5) + "Arial" + LE32(-16) + LE32(12) +
                                            B({1, 5}) + LE32(255));
  EXPECT_EQ(Dump(font), "<TObjFont:Arial>\n   Name=Arial\n   Height =-16\n   Size   =12\n   Pitch  =fpVariable\n"
                        "   Style  =fsBold,fsUnderLine\n   Color  =255\n");
  const auto loaded = Load<TObjFont>(testutil::SaveRecord(font));
  // The dumps stand in for a comparison because IsEqual raises for fonts.
  EXPECT_EQ(Dump(*loaded), Dump(font));
}

TEST(ObjValues, FontLoadLetsTheSizeWin) {
  // Height -40 and size 10 stored: the size is applied last.
  const auto font = Load<TObjFont>(LE16(114) + LE16(112) + LE32(1) + "A" + LE32(-40) + LE32(10) + B({0, 0}) + LE32(0));
  EXPECT_EQ(font->GetSize(), 10);
  // 10 * 96 / 72 is 13.33, which gives -13. Had the height been applied last, it would still be
  // -40.
  EXPECT_EQ(font->GetHeight(), -13);
}

TEST(ObjValues, FontOperationsThatAreNotAvailableRaise) {
  const TObjFont font;
  testutil::RecordingOutline outline;
  testutil::RecordingWriter w;
  EXPECT_THROW(font.IsEqual(&font), Exception);
  EXPECT_THROW(font.ContainsText("a", true), Exception);
  EXPECT_THROW(font.AddToOutline(outline, 0), Exception);
  EXPECT_THROW(font.SaveTxt("F", w), Exception);
}

}  // namespace
}  // namespace quarel::base
