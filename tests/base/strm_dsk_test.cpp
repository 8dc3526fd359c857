/*
 * Checks the object stream on disk, byte for byte and through its own reader. A file is a 268-byte
 * header, records that start with a two-byte RegId, then a tail with the bookmarks and a trailer
 * giving the tail's position. Writing goes OpenWriteStrm, WriteHeaderStr, AddBookMark and Save per
 * block, then CloseStrm, which adds the tail. Reading goes OpenRead, ReadHeaderStr, then ReadNext
 * in order or ReadBookMark by name. CreateObjById turns a RegId into an object, with base classes
 * ahead of the registries added to the stream.
 */
#include "base/strm_dsk.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <sstream>

#include "base/strm_test_util.h"
#include "platform/file.h"
#include "support/temp_dir.h"

namespace quarel::base {
namespace {

using testutil::B;
using testutil::HeaderBytes;
using testutil::LE16;
using testutil::LE32;
using testutil::MarkBytes;
using testutil::RecB;
using testutil::TailBytes;
using testutil::ThreeBlockFile;
using testutil::TrailerBytes;

// The helpers share the default name data.dat, so a test that names no file writes, reads and
// compares the same one. ::testing needs its leading :: because quarel::testing would hide it
// here.
class StrmDsk : public ::testing::Test {
 protected:
  std::string Path(const std::string& name = "data.dat") const { return dir_.file(name); }
  std::string Bytes(const std::string& name = "data.dat") const { return quarel::testing::readFileBytes(Path(name)); }
  void Put(const std::string& bytes, const std::string& name = "data.dat") const {
    quarel::testing::writeFileBytes(Path(name), bytes);
  }

  // Writes the three-block file through the stream.
  void WriteThreeBlocks(std::uint16_t bufferSize = 0) {
    TStrmDskObj s;
    s.SetBufferSize(bufferSize);
    s.OpenWriteStrm(Path());
    s.WriteHeaderStr("TRE");
    // A takes 2 + 4 + 4 = 10 bytes from 268, B 2 + 4 = 6 from 278 and C 2 + 1 + 2 = 5 from 284, so
    // the tail starts at 289. Other tests rely on these positions.
    s.AddBookMark(1, "A");
    TObjString("aaaa").Save(s);
    s.AddBookMark(2, "B");
    TObjInteger(2).Save(s);
    s.AddBookMark(3, "C");
    TObjShortString("cc").Save(s);
    s.CloseStrm();
  }

  quarel::testing::TempDir dir_;
};

TEST_F(StrmDsk, FileWithoutBlocksIsHeaderAndEmptyTail) {
  TStrmDskObj s;
  s.OpenWriteStrm(Path());
  s.WriteHeaderStr("KUNDE");
  s.CloseStrm();
  // The header ends at 268, where the tail starts: 9 bytes with an empty list, then a trailer of
  // 15, which gives 292.
  const std::string expected = HeaderBytes("KUNDE") + LE16(120) + LE16(115) + LE16(105) + LE16(0) + B({0}) +
                               TrailerBytes(268);
  ASSERT_EQ(expected.size(), 292u);
  EXPECT_EQ(Bytes(), expected);
}

TEST_F(StrmDsk, BlocksBookmarksAndTailAsLaidOut) {
  WriteThreeBlocks();
  EXPECT_EQ(Bytes(), ThreeBlockFile());
  WriteThreeBlocks(4096);  // the buffer changes nothing on disk
  EXPECT_EQ(Bytes(), ThreeBlockFile());
}

TEST_F(StrmDsk, ReadsBlocksByNameAndInOrder) {
  Put(ThreeBlockFile());
  // No buffer, one smaller than the 10 bytes of block A, and one larger than the file. GetStrmPos
  // must give the reader's position, not how far the buffer has been filled.
  for (const std::uint16_t buffer : {0, 7, 4096}) {
    SCOPED_TRACE(buffer);
    TStrmDskObj s;
    s.SetBufferSize(buffer);
    s.OpenRead(Path());
    EXPECT_EQ(s.OpenedSize(), static_cast<std::int64_t>(ThreeBlockFile().size()));
    EXPECT_EQ(s.ReadHeaderStr(), "TRE");
    ASSERT_EQ(s.BookMarks().Count(), 3);
    EXPECT_EQ(s.BookMarks().GetMark(2)->GetKind(), 3);
    EXPECT_EQ(s.BookMarks().GetMark(3), nullptr);
    EXPECT_EQ(s.Tail().GetPosition(), 289);
    EXPECT_EQ(static_cast<TObjShortString&>(*s.ReadBookMark("C")).GetValue(), "cc");
    EXPECT_EQ(static_cast<TObjString&>(*s.ReadBookMark("A")).GetValue(), "aaaa");
    EXPECT_EQ(static_cast<TObjInteger&>(*s.ReadNext()).GetValue(), 2);  // B follows A
    EXPECT_EQ(s.GetStrmPos(), 284);
    EXPECT_EQ(s.ReadBookMark("a"), nullptr);  // names are case-sensitive
    s.CloseStrm();
    EXPECT_EQ(s.Mode(), TStrmMode::Closed);
  }
}

TEST_F(StrmDsk, HeaderTextIsCutTo255Characters) {
  // The 300 bytes are 299 characters, as Å takes two. The cut counts characters after conversion:
  // C5 and 254 times h fill the 255 bytes behind the length byte at 12.
  std::string text(300, 'h');
  text[0] = '\xC3';  // "Å" in UTF-8 is C3 85; on disk one byte C5
  text[1] = '\x85';
  TStrmDskObj s;
  s.OpenWriteStrm(Path());
  s.WriteHeaderStr(text);
  s.CloseStrm();
  const std::string bytes = Bytes();
  EXPECT_EQ(static_cast<unsigned char>(bytes[12]), 255);
  EXPECT_EQ(static_cast<unsigned char>(bytes[13]), 0xC5);
  EXPECT_EQ(s.GetHeaderStrOf(Path()), "Å" + std::string(254, 'h'));
}

TEST_F(StrmDsk, ReplaceHeaderStrChangesOnlyTheText) {
  WriteThreeBlocks();
  TStrmDskObj s;
  s.ReplaceHeaderStr(Path(), "X");
  std::string expected = ThreeBlockFile();
  expected[12] = 1;
  expected[13] = 'X';  // "RE" of the old text stays behind it
  EXPECT_EQ(Bytes(), expected);
  // The call opens and closes the file itself, so the stream must end up closed, with share mode
  // and buffer size at the 0 they had before.
  EXPECT_EQ(s.GetShareMode(), 0);
  EXPECT_EQ(s.GetBufferSize(), 0);
  EXPECT_EQ(s.Mode(), TStrmMode::Closed);
}

TEST_F(StrmDsk, FileWithoutTrailerOpensWithoutBookmarks) {
  struct Case {
    const char* what;
    std::string bytes;
    bool validHeader;
  };
  const std::string full = ThreeBlockFile();
  const Case cases[] = {
      {"foreign file", std::string(400, 'x'), false},
      {"stream file cut short", full.substr(0, full.size() - 1), true},
      {"shorter than a trailer", std::string(10, '\0'), false},
      {"empty", std::string(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Put(full, "first.dat");
    Put(c.bytes);
    TStrmDskObj s;
    s.OpenRead(Path("first.dat"));  // bookmarks of an earlier file must not stay
    s.CloseStrm();
    s.OpenRead(Path());
    EXPECT_EQ(s.BookMarks().Count(), 0);
    // An unknown bookmark gives a null result, not an error, so callers must test for it.
    EXPECT_EQ(s.ReadBookMark("A"), nullptr);
    if (c.validHeader) {
      EXPECT_EQ(s.ReadHeaderStr(), "TRE");
      EXPECT_EQ(static_cast<TObjString&>(*s.ReadNext()).GetValue(), "aaaa");  // records stay readable
    } else {
      EXPECT_THROW(s.ReadHeaderStr(), EStrmDskError);
    }
  }
  Put(std::string(400, 'x'));
  TStrmDskObj s;
  // 400 bytes are enough for a header, so the error must be the one for a wrong header and not one
  // for a short read.
  s.OpenRead(Path());
  EXPECT_THROW(s.ReadHeaderStr(), ESDInvalidHeader);
}

TEST_F(StrmDsk, DamagedTailLeavesNoBookmarks) {
  // With 268 bytes of header and 6 of record, a sound tail would begin at 274; a trailer saying
  // 268 points at the integer record.
  const std::string data = HeaderBytes("") + RecB();
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"trailer points at a record that is no tail", data + TrailerBytes(268)},
      {"trailer points beyond the file", data + TrailerBytes(100000)},
      {"trailer points before the file", data + TrailerBytes(-5)},
      {"tail list holds no bookmark", data + LE16(120) + LE16(115) + LE16(105) + LE16(1) + RecB() + B({0}) +
                                          TrailerBytes(274)},
      {"a bookmark beyond the tail", data + TailBytes(274, 1, MarkBytes(100000, 0, "B")) + TrailerBytes(274)},
      {"a bookmark before the file", data + TailBytes(274, 1, MarkBytes(-2147483647 - 1, 0, "B")) + TrailerBytes(274)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Put(c.bytes);
    TStrmDskObj s;
    s.OpenRead(Path());
    EXPECT_EQ(s.BookMarks().Count(), 0);
    // Looking for the tail moves about in the file, so OpenRead has to return to position 0, or
    // the header could not be read next.
    EXPECT_EQ(s.GetStrmPos(), 0);
    EXPECT_EQ(s.ReadHeaderStr(), "");
    EXPECT_EQ(static_cast<TObjInteger&>(*s.ReadNext()).GetValue(), 2);
  }
}

TEST_F(StrmDsk, ReadNextIDWithAnotherIdLeavesThePosition) {
  Put(HeaderBytes("") + RecB());
  TStrmDskObj s;
  s.OpenRead(Path());
  s.ReadHeaderStr();
  // The message carries the id asked for, 112, and RegId() the one found, 102. The position goes
  // back to 268, before the id, so the caller can try again with another one.
  try {
    s.ReadNextID(TObjString::kRegId);
    FAIL();
  } catch (const ESDIdWrong& e) {
    EXPECT_STREQ(e.what(), "TStrmDskObj.ReadNextID: ID wrong:RegId=112");
    EXPECT_EQ(e.RegId(), 102);
  }
  EXPECT_EQ(s.GetStrmPos(), 268);
  EXPECT_EQ(static_cast<TObjInteger&>(*s.ReadNextID(TObjInteger::kRegId)).GetValue(), 2);
  // At the end of the file the read fails: nil, not an error.
  EXPECT_EQ(s.ReadNextID(TObjInteger::kRegId), nullptr);
  EXPECT_THROW(s.ReadNext(), ESDReadError);
}

TEST_F(StrmDsk, UnknownRegIdIsIdNotFoundAfterTheTwoBytes) {
  Put(HeaderBytes("") + LE16(9999) + RecB());
  TStrmDskObj s;
  s.OpenRead(Path());
  s.ReadHeaderStr();
  try {
    s.ReadNext();
    FAIL();
  } catch (const ESDIdNotFound& e) {
    EXPECT_STREQ(e.what(), "TStrmDskObj.ReadNext: ID not found:9999");
    EXPECT_EQ(e.RegId(), 9999);
  }
  // Unlike ReadNextID with a wrong id, this leaves the position behind the two bytes, at 268 + 2 =
  // 270. In this file the next record begins there, so reading can go on.
  EXPECT_EQ(s.GetStrmPos(), 270);
  EXPECT_TRUE(IsSameClass<TObjInteger>(s.ReadNext().get()));
}

// Two classes that share a RegId, as classes of two kinds of files do.
class TKindA : public TObjStrmBase {
 public:
  static constexpr std::uint16_t kRegId = 12010;
  TKindA() = default;
  // Loading constructor: the RegId has been read already, since the factory chose the class by it,
  // so what is left to read is the field itself.
  explicit TKindA(TStrmDskObj& s) : TObjStrmBase(s), value(s.ReadI32()) {}
  std::int32_t value = 0;
};
class TKindB : public TObjStrmBase {
 public:
  static constexpr std::uint16_t kRegId = 12010;
  TKindB() = default;
  explicit TKindB(TStrmDskObj& s) : TObjStrmBase(s), text(s.ReadShortStr()) {}
  std::string text;
};

TEST_F(StrmDsk, RegistriesDecideWhatARegIdMeans) {
  // 12010 followed by 4 bytes: an integer for kind A, a 3-character text for kind B.
  Put(HeaderBytes("") + LE16(12010) + B({3, 'a', 'b', 'c'}));
  TObjLoaderRegistry kindA;
  kindA.Register<TKindA>();
  TObjLoaderRegistry kindB;
  kindB.Register<TKindB>();

  // The registries are added before the first object is read, and their order counts: the first
  // that knows the id decides. The object returned is used after its stream is gone.
  const auto readWith = [&](std::initializer_list<const TObjLoaderRegistry*> registries) {
    TStrmDskObj s;
    for (const auto* r : registries) s.AddLoaders(*r);
    s.OpenRead(Path());
    s.ReadHeaderStr();
    return s.ReadNext();
  };
  // The bytes 03 61 62 63 are 0x63626103 with the lowest byte first. dynamic_cast to a reference
  // throws for another class, so a wrong choice fails the test.
  EXPECT_EQ(dynamic_cast<TKindA&>(*readWith({&kindA})).value, 0x63626103);
  EXPECT_EQ(dynamic_cast<TKindB&>(*readWith({&kindB})).text, "abc");
  EXPECT_TRUE(IsSameClass<TKindB>(readWith({&kindB, &kindA}).get()));  // the one given first
  EXPECT_THROW(readWith({}), ESDIdNotFound);

  TObjLoaderRegistry both;
  both.Register<TKindB>();
  both.Register<TKindA>();  // a later registration of the same id is ignored
  EXPECT_TRUE(IsSameClass<TKindB>(readWith({&both}).get()));
}

TEST_F(StrmDsk, BaseRegIdsCannotBeTakenOverByARegistry) {
  Put(HeaderBytes("") + RecB());
  TObjLoaderRegistry loaders;
  // Registers TKindA under 102, the id of TObjInteger, instead of its own; the stream must still
  // choose the base class.
  loaders.Register<TKindA>(TObjInteger::kRegId);
  TStrmDskObj s(loaders);
  s.OpenRead(Path());
  s.ReadHeaderStr();
  EXPECT_TRUE(IsSameClass<TObjInteger>(s.ReadNext().get()));
}

// A stream of its own kind of file: extends the factory by overriding it and counts the loaded objects.
class TOwnStream : public TStrmDskObj {
 public:
  // The base factory goes first and this class steps in when it answers null, so it adds an id but
  // cannot replace one. Passing *this lets the new object read on from the current position.
  std::unique_ptr<TObjStrmBase> CreateObjById(std::uint16_t regId) override {
    std::unique_ptr<TObjStrmBase> obj = TStrmDskObj::CreateObjById(regId);
    if (!obj && regId == TKindA::kRegId) obj = std::make_unique<TKindA>(*this);
    return obj;
  }
  void ObjLoaded() override { ++loaded; }
  int loaded = 0;
};

TEST_F(StrmDsk, SubclassExtendsTheFactoryAndSeesEachLoadedObject) {
  Put(HeaderBytes("") + LE16(105) + LE16(2) + LE16(12010) + LE32(5) + RecB() + LE16(12010) + LE32(6));
  TOwnStream s;
  s.OpenRead(Path());
  s.ReadHeaderStr();
  const auto list = s.ReadNextAs<TObjList>();
  EXPECT_EQ(list->ItemAs<TKindA>(0).value, 5);
  EXPECT_EQ(s.loaded, 0);  // the hook is off
  s.SetHookOn(true);
  EXPECT_EQ(s.ReadNextAs<TKindA>()->value, 6);
  EXPECT_EQ(s.loaded, 1);
  s.SeekStrm(268);
  s.ReadNext();
  EXPECT_EQ(s.loaded, 4);  // the list and its two items
}

TEST_F(StrmDsk, AddBookMarkNeedsAnOpenStream) {
  TStrmDskObj s;
  try {
    s.AddBookMark(0, "X");
    FAIL();
  } catch (const ESDNotWriteMode& e) {
    EXPECT_STREQ(e.what(), "AddBookMark: Not in write mode");
  }
  Put(ThreeBlockFile());
  s.SetShareMode(11);
  s.OpenRead(Path());
  s.SeekStrm(278);
  // A stream opened by OpenRead takes a bookmark too. It marks the current position, 278, cuts the
  // name to 255 characters and joins the three marks from the file.
  const TStrmBookMark& mark = s.AddBookMark(7, std::string(300, 'n'));
  EXPECT_EQ(mark.GetPosition(), 278);
  EXPECT_EQ(mark.GetKind(), 7);
  EXPECT_EQ(mark.GetName().size(), 255u);
  EXPECT_EQ(s.BookMarks().Count(), 4);
}

TEST_F(StrmDsk, TheFirstOfTwoEqualNamesIsFound) {
  TStrmDskObj s;
  s.OpenWriteStrm(Path());
  s.WriteHeaderStr("");
  s.AddBookMark(0, "X");
  TObjInteger(1).Save(s);
  s.AddBookMark(0, "X");
  TObjInteger(2).Save(s);
  s.CloseStrm();
  s.OpenRead(Path());
  EXPECT_EQ(s.BookMarks().Count(), 2);
  // Names need not be unique: both marks are stored, and the block with the value 1 was marked
  // first.
  EXPECT_EQ(static_cast<TObjInteger&>(*s.ReadBookMark("X")).GetValue(), 1);
}

TEST_F(StrmDsk, WrongStateCallsRaiseWithTheirMessages) {
  Put(ThreeBlockFile());
  // One stream for each state, shared by the cases through references. A refused call must leave
  // its stream as it was, or later cases would meet another state.
  TStrmDskObj reader;
  reader.OpenRead(Path());
  TStrmDskObj writer;
  writer.OpenWriteStrm(Path("out.dat"));
  TStrmDskObj closed;
  std::uint8_t byte = 0;
  const TObjInteger obj(1);
  struct Case {
    std::function<void()> call;
    const char* message;
  };
  const Case cases[] = {
      {[&] { writer.Read(&byte, 1); }, "TStrmDskObj.Read: Not in readmode"},
      {[&] { reader.Write(&byte, 1); }, "TStrmDskObj.Write: Not in writemode"},
      {[&] { closed.Write(&byte, 1); }, "TStrmDskObj.Write: Not in writemode"},
      {[&] { reader.WriteHeaderStr("x"); }, "TStrmDskObj.WriteHeaderStr: Not in write mode"},
      {[&] { writer.ReadHeaderStr(); }, "TStrmDskObj.ReadHeaderStr: Not in readmode"},
      {[&] { writer.ReadBookMark("A"); }, "TStrmDskObj.ReadBookMark: Not in read mode"},
      {[&] { writer.ReadBookMarkHeader("A"); }, "TStrmDskObj.ReadBookMarkHeader: Not in read mode"},
      {[&] { reader.OpenRead(Path()); }, "OpenReadStrm: Stream already open"},
      {[&] { reader.OpenWriteStrm(Path("x.dat")); }, "OpenWriteStrm: Stream already open"},
      {[&] { closed.GetStrmPos(); }, "TStrmDskObj.GetStrmPos: Streamfile not open"},
      {[&] { reader.UpdateBookMark(Path(), "A", obj); }, "TStrmDskObj.UpdateBookMarkExt: Not in closed mode"},
      {[&] { reader.DeleteBookMark(Path(), "A"); }, "TStrmDskObj.DeleteBookMark: Not in closed mode"},
      {[&] { closed.OpenRead(Path("none.dat")); },
       "\n\rOpenReadStrm: File not found:\n\r"},  // followed by the name
  };
  // ADD_FAILURE goes on with the remaining cases, where FAIL would leave the test. Just the
  // beginning is compared because the last message ends with a path.
  for (const Case& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.message;
    } catch (const EStrmDskError& e) {
      EXPECT_EQ(std::string(e.what()).substr(0, std::strlen(c.message)), c.message);
    }
  }
  EXPECT_THROW(writer.ReadHeaderStr(), ESDNotReadMode);
  EXPECT_THROW(reader.Write(&byte, 1), ESDNotWriteMode);
  EXPECT_THROW(closed.GetStrmPos(), ESDNotOpen);
  EXPECT_THROW(reader.OpenRead(Path()), ESDIsOpen);
  EXPECT_THROW(closed.OpenRead(Path("none.dat")), ESDFileNotFound);
  EXPECT_EQ(reader.Mode(), TStrmMode::Read);  // the stream stays in its state
  EXPECT_EQ(static_cast<TObjInteger&>(*reader.ReadBookMark("B")).GetValue(), 2);
}

TEST_F(StrmDsk, FileInUseByAnotherProgram) {
  Put(ThreeBlockFile());
  platform::File holder;
  ASSERT_EQ(holder.open(Path(), platform::FileAccess::ReadWrite, platform::FileShare::Exclusive,
                        platform::FileDisposition::OpenExisting),
            platform::oserror::kOk);
  TStrmDskObj s;
  EXPECT_THROW(s.OpenRead(Path()), ESDFileInUse);
  // The refusal has to come before the file is emptied, as the comparison at the end shows.
  EXPECT_THROW(s.OpenWriteStrm(Path()), ESDFileInUse);
  EXPECT_THROW(s.UpdateBookMark(Path(), "A", TObjInteger(1)), ESDFileInUse);
  EXPECT_EQ(s.Mode(), TStrmMode::Closed);
  holder.close();
  EXPECT_EQ(Bytes(), ThreeBlockFile());
}

TEST_F(StrmDsk, OpenSharedForWritingRemovesTheTail) {
  Put(ThreeBlockFile());
  TStrmDskObj s;
  // Mode 11 opens for writing too. The bookmarks are in memory while the tail is cut off, leaving
  // the 289 bytes of header and records; closing does not put it back here.
  s.OpenShared(Path(), 11);
  EXPECT_EQ(s.BookMarks().Count(), 3);
  EXPECT_FALSE(s.HasTail());
  s.CloseStrm();
  EXPECT_EQ(Bytes(), ThreeBlockFile().substr(0, 289));

  Put(ThreeBlockFile());
  s.OpenShared(Path(), 0);  // read only: the tail stays
  EXPECT_TRUE(s.HasTail());
  s.CloseStrm();
  EXPECT_EQ(Bytes(), ThreeBlockFile());
}

TEST_F(StrmDsk, BookMarkHeaderRecord) {
  TStrmBookMarkHeader header;
  EXPECT_EQ(header.WrDateTime, TStrmBookMarkHeader::kNoDateTime);
  std::ostringstream dump;
  header.WriteTxt(dump, 0);
  EXPECT_EQ(dump.str(),
            "<TStrmBookMarkHeader:131>\n   Version        =0\n   VersionStr     =\n   BookMarkStr    =\n"
            "   WrProgId       =\n   DescStr        =\n   WrProgVersion  =0\n   WrDateTime     =01-01-0001\n");
  header.Version = 3;
  header.WrProgId = "ID";
  const std::string record = testutil::SaveRecord(header);
  // 131, version 3, four strings, program version 0, then the save time as a double.
  EXPECT_EQ(record.substr(0, 36), LE16(131) + LE32(3) + LE16(112) + LE32(0) + LE16(112) + LE32(2) + "ID" +
                                      LE16(112) + LE32(0) + LE16(112) + LE32(0) + LE32(0));
  // Save puts the current time in the last 8 bytes, which differ from run to run, so just their
  // number is checked: 36 + 8 = 44.
  EXPECT_EQ(record.size(), 44u);
  EXPECT_GT(header.WrDateTime, 41000.0);  // set by Save: some day after 2012
}

TEST_F(StrmDsk, ABookMarkHeaderOfAnyDateTimeIsDumped) {
  // Read from a file, the date-time may be any double; only the years 1 to 9999 are dates.
  const struct {
    // Counted in days with the time as the fraction: .5 is 12:00, .25 is 06:00, and midnight is
    // left out of the text. -693593 and 2958465 are the first and last valid days, so a day beyond
    // either is refused. NaN fails every ordered comparison, so a range check has to ask whether
    // the value lies inside.
    double value;
    const char* text;
  } cases[] = {
      {-693593.0, "01-01-0001"},
      {2958465.5, "31-12-9999 12:00:00"},
      {41640.25, "01-01-2014 06:00:00"},
      {-693594.0, "(invalid date-time)"},
      {2958466.0, "(invalid date-time)"},
      {1e300, "(invalid date-time)"},
      {-1e300, "(invalid date-time)"},
      {std::numeric_limits<double>::infinity(), "(invalid date-time)"},
      {std::numeric_limits<double>::quiet_NaN(), "(invalid date-time)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The double is copied bit for bit into the record, so infinity and NaN reach the reader
    // unchanged.
    std::string bits(8, '\0');
    std::memcpy(bits.data(), &c.value, 8);
    std::string record = LE16(131) + LE32(0);
    for (int i = 0; i < 4; ++i) record += LE16(112) + LE32(0);
    testutil::RecordReader reader(record + LE32(0) + bits);
    const auto header = reader.stream().ReadNextIDAs<TStrmBookMarkHeader>(TStrmBookMarkHeader::kRegId);
    std::ostringstream dump;
    header->WriteTxt(dump, 0);
    EXPECT_NE(dump.str().find(std::string("   WrDateTime     =") + c.text + "\n"), std::string::npos) << dump.str();
  }
}

TEST_F(StrmDsk, SaveAndLoadTraces) {
  std::ostringstream saveTrace;
  TStrmDskObj w;
  w.OpenWriteStrm(Path());
  w.WriteHeaderStr("");
  // Switched on after the header and off before CloseStrm writes the tail, so the trace covers the
  // list and its nil object.
  w.SetSaveTrace(true, &saveTrace);
  TObjList list;
  list.Add(std::make_unique<TObjNil>());
  list.Save(w);
  w.SetSaveTrace(false, nullptr);
  w.CloseStrm();
  std::istringstream lines(saveTrace.str());
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "FILPOS   REGID");
  std::getline(lines, line);
  EXPECT_EQ(line, "------   -----");
  std::getline(lines, line);
  EXPECT_EQ(line.substr(0, 14), "268      105 :");  // position, RegId from column 10, then the object
  EXPECT_NE(line.find(" TObjList"), std::string::npos);
  std::getline(lines, line);
  // The list starts at 268; 2 bytes of RegId and 2 of count put its first item at 272.
  EXPECT_EQ(line.substr(0, 13), "272      101 ");

  std::ostringstream loadTrace;
  TStrmDskObj r;
  r.OpenRead(Path());
  r.ReadHeaderStr();
  r.SetLoadTrace(true, &loadTrace);
  r.ReadNext();
  // LEVEL is the nesting depth: 0 for the list, 1 for the item inside it, whose id is moved in by
  // one space.
  EXPECT_EQ(loadTrace.str(),
            "FILPOS   LEVEL REGID\n"
            "------   ----- -----\n"
            "268      0     105\n"
            "272      1      101\n");

  std::ostringstream detail;
  r.SeekStrm(268);
  r.SetTraceDetail(true);
  // Starting a trace writes the two heading lines again, so the list is on the third line.
  r.SetLoadTrace(true, &detail);
  r.ReadNext();
  std::istringstream detailLines(detail.str());
  std::getline(detailLines, line);
  std::getline(detailLines, line);
  std::getline(detailLines, line);
  // The object's address and class complete the line.
  EXPECT_EQ(line.substr(0, 20), "268      0     105 :");
  EXPECT_EQ(line.substr(line.size() - 9), " TObjList");
  // The beginning takes 20 characters and the class name with its space 9, which leaves 8 for the
  // address.
  EXPECT_EQ(line.size(), 18u + 1u + 9u + 9u);
}

}  // namespace
}  // namespace quarel::base
