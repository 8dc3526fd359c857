#include "base/buff_dsk.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/shared_file.h"
#include "support/temp_dir.h"

namespace quarel::base {
namespace {

using quarel::testing::readFileBytes;
using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;
using M = TBuffDskObj::Mode;

const std::string kOneToTen = std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A", 10);

// A byte file opened for reading and writing with a buffer of the given size in front of it.
struct Buffered {
  TempDir dir;
  std::string path = dir.file("buf.dat");
  UntypedFile file;
  bool ok = false;
  TBuffDskObj buf;

  Buffered(std::int32_t size, const std::string& content, M mode) : buf(size, ok) {
    writeFileBytes(path, content);
    AssignFile(file, path);
    if (!ResetFile(file, 1, 8, 0)) throw std::runtime_error("open failed");
    buf.SetFile(&file);
    buf.SetMode(mode);
  }

  // Reads count bytes into a zero-filled vector of count, and answers them as they stand.
  std::vector<int> read(std::int32_t count, std::int32_t expectedGot) {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(count), 0xEE);
    std::int32_t got = -1;
    buf.Read(out.data(), count, got);
    EXPECT_EQ(got, expectedGot);
    return {out.begin(), out.end()};
  }
  void write(const std::string& bytes) { buf.Write(bytes.data(), static_cast<std::int32_t>(bytes.size())); }
  std::string onDisk() {
    CloseFile(file);
    return readFileBytes(path);
  }
};

TEST(BuffDsk, ConstructionBySize) {
  struct Case {
    std::int32_t size;
    bool ok;
    std::int32_t bufferSize;
  };
  for (const Case& c : {Case{-5, true, 0}, Case{0, true, 0}, Case{1, true, 1}, Case{65535, true, 65535},
                        Case{65536, false, 0}}) {
    bool ok = !c.ok;
    TBuffDskObj b(c.size, ok);
    EXPECT_EQ(ok, c.ok) << c.size;
    EXPECT_EQ(b.BufferSize(), c.bufferSize) << c.size;
    EXPECT_FALSE(b.IsUsable()) << "no file yet";
    UntypedFile f;
    b.SetFile(&f);
    EXPECT_EQ(b.IsUsable(), c.ok) << c.size;
    EXPECT_EQ(b.GetMode(), M::Idle);
  }
}

TEST(BuffDsk, UnusableObjectIgnoresReadsAndSeeks) {
  Buffered t(65536, kOneToTen, M::Read);
  EXPECT_FALSE(t.ok);
  EXPECT_FALSE(t.buf.IsUsable());
  t.buf.Seek(5);
  EXPECT_EQ(t.read(3, 0), (std::vector<int>{0xEE, 0xEE, 0xEE}));
  EXPECT_EQ(t.buf.GetFilePos(), 0);
}

TEST(BuffDsk, SmallReadsCarryUnreadBytesOverAndKeepTheLogicalPosition) {
  Buffered t(4, kOneToTen, M::Read);
  EXPECT_EQ(t.read(3, 3), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(t.buf.GetPos(), 3);
  EXPECT_EQ(t.buf.GetFilePos(), 4);  // one buffer fill
  EXPECT_EQ(t.read(3, 3), (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(t.buf.GetPos(), 6);
  EXPECT_EQ(t.buf.GetFilePos(), 7);  // byte 4 carried over, three more read behind it
  EXPECT_EQ(t.read(4, 4), (std::vector<int>{7, 8, 9, 10}));
  EXPECT_EQ(t.buf.GetPos(), 10);
  EXPECT_EQ(t.read(1, 0), (std::vector<int>{0xEE}));
  EXPECT_EQ(t.buf.GetPos(), 10);
}

TEST(BuffDsk, PositionAfterTheBufferIsUsedUpExactly) {
  Buffered t(4, kOneToTen, M::Read);
  t.read(4, 4);
  EXPECT_EQ(t.buf.GetPos(), 4);
  t.read(1, 1);
  t.read(3, 3);
  EXPECT_EQ(t.buf.GetPos(), 8);
  EXPECT_EQ(t.read(1, 1), (std::vector<int>{9}));
  EXPECT_EQ(t.read(1, 1), (std::vector<int>{10}));
  EXPECT_EQ(t.buf.GetPos(), 10);
}

// At the end of the file only the bytes that were read are delivered; the rest of the caller's buffer is
// left alone, also when old buffer contents lie behind them.
TEST(BuffDsk, ShortReadAtTheEndDeliversOnlyWhatWasRead) {
  Buffered t(4, kOneToTen, M::Read);
  t.read(4, 4);  // the buffer now holds 1..4
  t.buf.Seek(8);
  EXPECT_EQ(t.read(4, 2), (std::vector<int>{9, 10, 0xEE, 0xEE}));
  EXPECT_EQ(t.buf.GetPos(), 10);
  t.buf.Seek(5);
  EXPECT_EQ(t.read(3, 3), (std::vector<int>{6, 7, 8}));
  EXPECT_EQ(t.read(4, 2), (std::vector<int>{9, 10, 0xEE, 0xEE}));  // two carried over, nothing more
  t.buf.Seek(6);
  EXPECT_EQ(t.read(8, 4), (std::vector<int>{7, 8, 9, 10, 0xEE, 0xEE, 0xEE, 0xEE}));  // direct read
}

TEST(BuffDsk, ReadLargerThanTheBufferGoesToTheFileFromTheLogicalPosition) {
  Buffered t(4, kOneToTen, M::Read);
  EXPECT_EQ(t.read(2, 2), (std::vector<int>{1, 2}));
  EXPECT_EQ(t.read(6, 6), (std::vector<int>{3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(t.buf.GetPos(), 8);
  EXPECT_EQ(t.read(3, 2), (std::vector<int>{9, 10, 0xEE}));
}

TEST(BuffDsk, AFullBufferIsWrittenOnlyByTheNextWriteOrFlush) {
  Buffered t(4, "", M::Write);
  t.write("abcd");
  EXPECT_EQ(t.buf.GetFileSize(), 0);
  EXPECT_EQ(t.buf.GetPos(), 4);
  t.write("e");
  EXPECT_EQ(t.buf.GetFileSize(), 4);
  EXPECT_EQ(t.buf.GetPos(), 5);
  EXPECT_TRUE(t.buf.Flush(false));
  EXPECT_FALSE(t.buf.Flush(false));
  EXPECT_EQ(t.buf.GetFileSize(), 5);
  t.write("xyzuvw");  // larger than the buffer: goes straight through
  EXPECT_EQ(t.buf.GetFileSize(), 11);
  EXPECT_EQ(t.buf.GetPos(), 11);
  t.write("12");
  t.write("345678");  // the waiting bytes go first
  EXPECT_EQ(t.buf.GetPos(), 19);
  EXPECT_EQ(t.onDisk(), "abcdexyzuvw12345678");
}

TEST(BuffDsk, FlushWithDiscardDropsTheWaitingBytes) {
  Buffered t(8, "0123456789", M::Write);
  t.buf.Seek(3);
  t.write("ab");
  EXPECT_EQ(t.buf.GetPos(), 5);
  EXPECT_FALSE(t.buf.Flush(true));
  EXPECT_EQ(t.buf.GetPos(), 3);
  EXPECT_EQ(t.buf.GetFilePos(), 3);
  EXPECT_EQ(t.onDisk(), "0123456789");
}

TEST(BuffDsk, SeekWritesWaitingBytesFirst) {
  Buffered t(8, "0123456789", M::Write);
  t.write("AB");
  t.buf.Seek(8);
  t.write("Z");
  EXPECT_EQ(t.buf.GetPos(), 9);
  t.buf.Flush(false);
  EXPECT_EQ(t.onDisk(), "AB234567Z9");
}

// Reading, writing and reading again in one open file: each switch keeps the logical position, so the
// write lands where the reading stopped and the next read follows the written bytes.
TEST(BuffDsk, PositionsAcrossReadWriteSwitches) {
  for (std::int32_t size : {0, 4, 100}) {
    Buffered t(size, kOneToTen, M::Read);
    EXPECT_EQ(t.read(3, 3), (std::vector<int>{1, 2, 3})) << size;
    t.buf.SetMode(M::Write);
    EXPECT_EQ(t.buf.GetPos(), 3) << size;
    t.write("AB");
    EXPECT_EQ(t.buf.GetPos(), 5) << size;
    t.buf.SetMode(M::Read);  // without a flush: the waiting bytes are written, not lost
    EXPECT_EQ(t.buf.GetPos(), 5) << size;
    EXPECT_EQ(t.read(2, 2), (std::vector<int>{6, 7})) << size;
    EXPECT_EQ(t.buf.GetPos(), 7) << size;
    EXPECT_EQ(t.onDisk(), std::string("\x01\x02\x03" "AB" "\x06\x07\x08\x09\x0A", 10)) << size;
  }
}

TEST(BuffDsk, CallsInTheWrongModeRaise) {
  struct Case {
    std::int32_t size;
    M mode;
    const char* call;
    const char* text;
  };
  const Case cases[] = {
      {4, M::Read, "write", "TBuffDskObj.CheckMode:IS: Read Should be:Write mode"},
      {0, M::Read, "write", "TBuffDskObj.CheckMode:IS: Read Should be:Write mode"},
      {4, M::Idle, "flush", "TBuffDskObj.CheckMode:IS: Idle Should be:Write mode"},
      {4, M::Write, "read", "TBuffDskObj.CheckMode:IS: Write Should be:Read mode"},
      {4, M::Write, "bigread", "TBuffDskObj.CheckMode:IS: Write Should be:Read mode"},
      {4, M::Idle, "read", "TBuffDskObj.CheckMode:IS: Idle Should be:Read mode"},
  };
  for (const auto& c : cases) {
    Buffered t(c.size, kOneToTen, c.mode);
    const std::string call = c.call;
    try {
      if (call == "write") t.write("x");
      if (call == "flush") t.buf.Flush(false);
      if (call == "read") t.read(1, 0);
      if (call == "bigread") t.read(8, 0);
      ADD_FAILURE() << call << " did not raise";
    } catch (const EBuffDskError& e) {
      EXPECT_EQ(std::string(e.what()), c.text) << call;
    }
  }
  EXPECT_EQ(TBuffDskObj::ModeName(7), "7");
}

TEST(BuffDsk, PositionsWithoutAFileOrInIdleMode) {
  bool ok = false;
  TBuffDskObj b(4, ok);
  EXPECT_EQ(b.GetPos(), -1);
  EXPECT_EQ(b.GetFilePos(), -1);
  EXPECT_EQ(b.GetFileSize(), -1);
  Buffered t(4, kOneToTen, M::Idle);
  EXPECT_EQ(t.buf.GetPosOrNone(), -1);
  t.buf.SetMode(M::Read);
  EXPECT_EQ(t.buf.GetPosOrNone(), 0);
  EXPECT_EQ(t.buf.GetFileSize(), 10);
}

TEST(BuffDsk, UnbufferedGoesStraightToTheFile) {
  Buffered t(0, kOneToTen, M::Idle);
  EXPECT_EQ(t.read(3, 3), (std::vector<int>{1, 2, 3}));  // reads need no mode without a buffer
  EXPECT_EQ(t.buf.GetPos(), 3);
  EXPECT_EQ(t.buf.GetFilePos(), 3);
  t.buf.SetMode(M::Write);
  t.write("X");
  EXPECT_FALSE(t.buf.Flush(false));
  EXPECT_EQ(t.buf.GetPos(), 4);
  EXPECT_EQ(t.onDisk(), std::string("\x01\x02\x03X\x05\x06\x07\x08\x09\x0A", 10));
}

TEST(BuffDsk, AnotherFileEmptiesTheBuffer) {
  Buffered t(4, kOneToTen, M::Read);
  t.read(1, 1);  // buffer holds 1..4
  UntypedFile other;
  writeFileBytes(t.dir.file("other.dat"), "wxyz");
  AssignFile(other, t.dir.file("other.dat"));
  ASSERT_TRUE(ResetFile(other, 1, 0, 0));
  t.buf.SetFile(&other);
  EXPECT_EQ(t.buf.GetPos(), 0);
  EXPECT_EQ(t.read(2, 2), (std::vector<int>{'w', 'x'}));
}

}  // namespace
}  // namespace quarel::base
