// A short or damaged stream file is a stream error, never a crash, a read outside the file or a huge
// allocation.

#include <gtest/gtest.h>

#include "base/obj_list.h"
#include "base/obj_values.h"
#include "base/strm_dsk.h"
#include "base/strm_test_util.h"
#include "support/temp_dir.h"

namespace quarel::base {
namespace {

using testutil::B;
using testutil::HeaderBytes;
using testutil::LE16;
using testutil::LE32;

// Writes a file of several bookmarked blocks of nested objects; answers the position where the records
// end and the tail begins.
std::int64_t WriteRichFile(const std::string& path, int& blocks) {
  TStrmDskObj s;
  s.SetBufferSize(4096);
  s.OpenWriteStrm(path);
  s.WriteHeaderStr("HOVED");
  TObjStringList names;
  names.Add("Søren");
  names.Add("Åse");
  names.GetItem(1).SetOwnedObject(std::make_unique<TObjInteger>(7));
  TObjList list;
  list.Add(std::make_unique<TObjWordList>(3));
  list.Add(std::make_unique<TObjDoubleList>(2));
  list.Add(std::make_unique<TObjBuffer>(2, 2));
  list.Add(std::make_unique<TObjFont>());
  list.Add(std::make_unique<TObjNil>());
  TStrmBookMarkHeader header;
  header.DescStr = "beskrivelse";
  // AddBookMark marks the current position, so it comes before the objects of its block.
  s.AddBookMark(1, "NAVNE");
  names.Save(s);
  s.AddBookMark(2, "LISTE");
  header.Save(s);
  list.Save(s);
  s.AddBookMark(3, "TEKST");
  TObjString("slut").Save(s);
  blocks = 4;  // the header record counts as a record of its own
  // Taken before CloseStrm, which writes the tail with the bookmarks behind the records.
  const std::int64_t end = s.GetStrmPos();
  s.CloseStrm();
  return end;
}

TEST(StrmDamage, FileCutAtEveryLengthFailsCleanly) {
  quarel::testing::TempDir dir;
  const std::string full = dir.file("full.dat");
  int records = 0;
  const std::int64_t dataEnd = WriteRichFile(full, records);
  const std::string bytes = quarel::testing::readFileBytes(full);
  const std::string cut = dir.file("cut.dat");
  // Runs from length 0 to the full length, so the last round reads the undamaged file.
  for (std::size_t length = 0; length <= bytes.size(); ++length) {
    SCOPED_TRACE(length);
    quarel::testing::writeFileBytes(cut, bytes.substr(0, length));
    for (const std::uint16_t buffer : {0, 64}) {
      TStrmDskObj s;
      s.SetBufferSize(buffer);
      // Outside the try: opening must succeed at every length, even for an empty file. A missing
      // tail shows as no bookmarks.
      s.OpenRead(cut);
      const bool complete = length == bytes.size();
      EXPECT_EQ(s.BookMarks().Count(), complete ? 3 : 0);
      try {
        s.ReadHeaderStr();
        // A cut between dataEnd and the end of the file loses the tail but no record, so reading
        // in order still has to succeed. Success below dataEnd and an error at or above it both
        // fail the test.
        for (int i = 0; i < records; ++i) s.ReadNext();
        EXPECT_GE(static_cast<std::int64_t>(length), dataEnd);
      } catch (const EStrmDskError&) {
        EXPECT_LT(static_cast<std::int64_t>(length), dataEnd);
      }
      if (complete) {
        EXPECT_EQ(static_cast<TObjString&>(*s.ReadBookMark("TEKST")).GetValue(), "slut");
      }
    }
  }
}

TEST(StrmDamage, EveryByteOverwrittenIsReadOrRefused) {
  quarel::testing::TempDir dir;
  const std::string full = dir.file("full.dat");
  int records = 0;
  WriteRichFile(full, records);
  const std::string bytes = quarel::testing::readFileBytes(full);
  const std::string bad = dir.file("bad.dat");
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    // In the high byte of a signed count these give a small, a very large and a negative number.
    for (const int value : {0x00, 0x7F, 0xFF}) {
      std::string damaged = bytes;
      damaged[at] = static_cast<char>(value);
      quarel::testing::writeFileBytes(bad, damaged);
      TStrmDskObj s;
      // No value is compared, since a changed letter in a text still leaves a readable file. An
      // exception outside the library's Exception class is not caught here and fails the test.
      try {
        s.OpenRead(bad);
        s.ReadHeaderStr();
        for (int i = 0; i < records; ++i) s.ReadNext();
        for (std::uint16_t m = 0; m < s.BookMarks().Count(); ++m) s.ReadBookMark(s.BookMarks().GetMark(m)->GetName());
      } catch (const Exception&) {
        // refused with an error of the class library: fine
      }
    }
  }
}

TEST(StrmDamage, CountsAndLengthsBeyondTheFileAreReadErrors) {
  struct Case {
    const char* what;
    std::string record;
  };
  // The records promise more than follows. The short string says 200 characters and has 3; the
  // string says 0x7FFFFFFF and has 3 too. Reserving memory by such a number could fail with
  // something other than the ESDReadError expected below.
  const Case cases[] = {
      {"list of 32767 items", LE16(105) + LE16(32767) + LE16(101)},
      {"string of 2 GB", LE16(112) + LE32(0x7FFFFFFF) + "abc"},
      {"short string longer than the file", LE16(107) + B({200}) + "abc"},
      {"word list", LE16(106) + LE16(65535) + LE16(1)},
      {"long list", LE16(108) + LE32(0x7FFFFFFF) + LE32(1)},
      {"double list", LE16(116) + LE32(0x10000000) + LE32(1) + LE32(1)},
      {"double list one value short", LE16(116) + LE32(2) + LE32(1) + LE32(1) + LE32(1)},
      {"buffer", LE16(130) + LE32(1000000) + LE32(1000000) + LE16(112) + LE32(1000000)},
      {"integer cut short", LE16(102) + B({1, 2})},
      {"RegId cut short", B({102})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testutil::RecordReader r(c.record);
    EXPECT_THROW(r.Next(), ESDReadError);
  }
}

TEST(StrmDamage, RequiredNestedObjectMissingIsAnError) {
  struct Case {
    const char* what;
    std::string record;
  };
  // The first three end where the nested object should begin; the other two have a complete object
  // there, but of the wrong class.
  const Case cases[] = {
      // ReadNextID answers nil at the end of the file; a field that must be there raises.
      {"string list without its list", LE16(111)},
      {"set without its list", LE16(109)},
      {"item without its text", LE16(113)},
      {"item with another class for its text", LE16(113) + LE16(107) + B({0}) + LE16(101)},
      {"font with another class for its name", LE16(114) + LE16(102) + LE32(0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testutil::RecordReader r(c.record);
    EXPECT_THROW(r.Next(), EStrmDskError);
  }
}

TEST(StrmDamage, DeepNestingIsRefusedNotAStackOverflow) {
  std::string record;
  // Each list holds one item, the next list, and takes 4 bytes. The 800000 bytes are complete down
  // to the nil object 101 at the bottom, so the refusal comes from the depth and not from a
  // missing byte.
  for (int i = 0; i < 200000; ++i) record += LE16(105) + LE16(1);
  record += LE16(101);
  testutil::RecordReader r(record);
  EXPECT_THROW(r.Next(), ESDLoadError);

  std::string fine;
  // A depth of 100 lists must still load, so a limit on nesting has to lie above that.
  for (int i = 0; i < 100; ++i) fine += LE16(105) + LE16(1);
  fine += LE16(101);
  testutil::RecordReader ok(fine);
  EXPECT_TRUE(IsSameClass<TObjList>(ok.Next().get()));
}

}  // namespace
}  // namespace quarel::base
