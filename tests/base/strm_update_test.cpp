// Replacing and deleting bookmarked blocks: the bytes the file ends with, and that an interruption at any
// point leaves either the old file or the new one.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "base/obj_values.h"
#include "base/strm_dsk.h"
#include "base/strm_test_util.h"
#include "platform/atomic_file.h"
#include "platform/file.h"
#include "support/temp_dir.h"

namespace quarel::base {
namespace {

using testutil::B;
using testutil::HeaderBytes;
using testutil::LE16;
using testutil::LE32;
using testutil::MarkBytes;
using testutil::TailBytes;

// The functions called here read no global objects, so the order in which source files are
// initialized does not matter.
const std::string kRecA = testutil::RecA();
const std::string kRecB = testutil::RecB();
const std::string kRecC = testutil::RecC();
const std::string kThreeBlocks = testutil::ThreeBlockFile();

// Saves a few bytes and then fails, or ends the process, in the middle of a block.
class TBreaksOff : public TObjStrmBase {
 public:
  explicit TBreaksOff(bool die) : die_(die) {}
  void Save(TStrmDskObj& s) const override {
    TObjStrmBase::Save(s);
    s.WriteI32(12345);
    s.SeekStrm(0);  // as if it were working anywhere in the file
    // _Exit runs no destructors and no exit handlers, so nothing in the process gets a chance to
    // remove the half-built copy.
    if (die_) std::_Exit(3);
    throw EStrmDskError("stopped");
  }

 private:
  bool die_;
};

// Gives each test its own folder with a fresh three-block file: 289 bytes of header and blocks and
// a tail of 54, 343 in all.
class StrmUpdate : public ::testing::Test {
 protected:
  void SetUp() override { quarel::testing::writeFileBytes(path_, kThreeBlocks); }
  std::string Bytes() const { return quarel::testing::readFileBytes(path_); }
  // Looks through the whole folder and lets isWorkFileOf judge each name, so a work file is found
  // without knowing its exact name.
  bool TempLeft() const {
    for (const auto& e : std::filesystem::directory_iterator(dir_.path()))
      if (platform::isWorkFileOf(e.path().string(), path_, TStrmDskObj::kUpdateSuffix)) return true;
    return false;
  }

  quarel::testing::TempDir dir_;
  // Initialized from dir_, which must therefore stay declared before it.
  const std::string path_ = dir_.file("KUNDE.4D1");
};

TEST_F(StrmUpdate, ReplacingTheFirstOfThreeMovesItToTheEnd) {
  TStrmDskObj s;
  s.SetBufferSize(4096);
  EXPECT_TRUE(s.UpdateBookMark(path_, "A", TObjString("zz")));
  // A's 10 bytes are cut, B and C move down by 10, the new A (8 bytes) follows them and keeps its kind.
  const std::string newA = LE16(112) + LE32(2) + "zz";
  EXPECT_EQ(Bytes(), HeaderBytes("TRE") + kRecB + kRecC + newA +
                         TailBytes(287, 3, MarkBytes(268, 2, "B") + MarkBytes(274, 3, "C") + MarkBytes(279, 1, "A")));
  // The three bookmark records keep their total size, so only the blocks count: 343 + 8 - 10 = 341
  // bytes.
  EXPECT_EQ(Bytes().size(), kThreeBlocks.size() + 8 - 10);
  EXPECT_FALSE(TempLeft());
  // The update must leave the stream closed and its share mode back at 0, or the same object could
  // not simply be opened for reading below.
  EXPECT_EQ(s.Mode(), TStrmMode::Closed);
  EXPECT_EQ(s.GetShareMode(), 0);

  s.OpenRead(path_);
  EXPECT_EQ(static_cast<TObjString&>(*s.ReadBookMark("A")).GetValue(), "zz");
  EXPECT_EQ(static_cast<TObjShortString&>(*s.ReadBookMark("C")).GetValue(), "cc");
}

TEST_F(StrmUpdate, ReplacingTheLastBlockAndAppendingANewOne) {
  TStrmDskObj s;
  // Nothing follows C, so no other block moves: the 2-byte record takes its place at 284 and the
  // tail goes from 289 to 286.
  EXPECT_TRUE(s.UpdateBookMark(path_, "C", TObjNil()));
  EXPECT_EQ(Bytes(), HeaderBytes("TRE") + kRecA + kRecB + B({101, 0}) +
                         TailBytes(286, 3, MarkBytes(268, 1, "A") + MarkBytes(278, 2, "B") + MarkBytes(284, 3, "C")));

  // No bookmark has this name, so nothing is cut. The 6-byte record starts where the tail was, at
  // 286, the tail moves to 292, and the new bookmark gets kind 0.
  EXPECT_TRUE(s.UpdateBookMark(path_, "NY", TObjInteger(1)));
  EXPECT_EQ(Bytes(), HeaderBytes("TRE") + kRecA + kRecB + B({101, 0}) + LE16(102) + LE32(1) +
                         TailBytes(292, 4, MarkBytes(268, 1, "A") + MarkBytes(278, 2, "B") + MarkBytes(284, 3, "C") + MarkBytes(286, 0, "NY")));
}

TEST_F(StrmUpdate, HeaderRecordGoesBeforeTheBlock) {
  TStrmDskObj s;
  TStrmBookMarkHeader header;
  header.Version = 2;
  EXPECT_TRUE(s.UpdateBookMarkExt(path_, "B", TObjInteger(9), &header));
  // The test set only Version; the update puts the bookmark's name into the caller's header as
  // well as into the file.
  EXPECT_EQ(header.BookMarkStr, "B");
  s.OpenRead(path_);
  const std::unique_ptr<TStrmBookMarkHeader> read = s.ReadBookMarkHeader("B");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Version, 2);
  EXPECT_EQ(read->BookMarkStr, "B");
  EXPECT_EQ(read->WrDateTime, header.WrDateTime);
  // Reading the header record leaves the stream right behind it, so the next record is the block's
  // object itself.
  EXPECT_EQ(static_cast<TObjInteger&>(*s.ReadNext()).GetValue(), 9);
  EXPECT_EQ(s.ReadBookMarkHeader("A"), nullptr);  // a plain block has none
  EXPECT_EQ(s.ReadBookMarkHeader("none"), nullptr);
}

TEST_F(StrmUpdate, DeletingTheFirstAndTheLastBlock) {
  TStrmDskObj s;
  // The 10 bytes of A go, so B moves from 278 to 268, C from 284 to 274 and the tail from 289 to
  // 279.
  EXPECT_TRUE(s.DeleteBookMark(path_, "A"));
  EXPECT_EQ(Bytes(), HeaderBytes("TRE") + kRecB + kRecC + TailBytes(279, 2, MarkBytes(268, 2, "B") + MarkBytes(274, 3, "C")));

  // With the last block gone the others stay where they are, and the tail moves up to C's old
  // place, 274.
  EXPECT_TRUE(s.DeleteBookMark(path_, "C"));
  EXPECT_EQ(Bytes(), HeaderBytes("TRE") + kRecB + TailBytes(274, 1, MarkBytes(268, 2, "B")));
  EXPECT_FALSE(TempLeft());
}

TEST_F(StrmUpdate, DeletingAMissingNameChangesNothing) {
  TStrmDskObj s;
  // A missing name is reported by the result and not by an exception, and the share mode must be
  // put back on this path too.
  EXPECT_FALSE(s.DeleteBookMark(path_, "X"));
  EXPECT_EQ(Bytes(), kThreeBlocks);
  EXPECT_FALSE(TempLeft());
  EXPECT_EQ(s.GetShareMode(), 0);
}

TEST_F(StrmUpdate, AFailureHalfwayLeavesTheOriginal) {
  TStrmDskObj s;
  // By the time of the throw, Save has written part of a block and moved to position 0. Both may
  // touch only the copy, and the error must still reach the caller.
  EXPECT_THROW(s.UpdateBookMark(path_, "A", TBreaksOff(false)), EStrmDskError);
  EXPECT_EQ(Bytes(), kThreeBlocks);
  EXPECT_FALSE(TempLeft());
  EXPECT_EQ(s.Mode(), TStrmMode::Closed);
  EXPECT_EQ(s.GetShareMode(), 0);
  // The stream is usable afterwards.
  EXPECT_TRUE(s.UpdateBookMark(path_, "A", TObjString("zz")));
}

using StrmUpdateDeathTest = StrmUpdate;

TEST_F(StrmUpdateDeathTest, AProgramThatDiesHalfwayLeavesTheOriginal) {
  // The block runs in a child process, so this one lives on to look at the files. Exit code 3
  // shows that the child got as far as Save.
  EXPECT_EXIT(
      {
        TStrmDskObj s;
        s.UpdateBookMark(path_, "B", TBreaksOff(true));
      },
      ::testing::ExitedWithCode(3), "");
  // The rename never happened: the original is whole, the half-built copy lies beside it.
  EXPECT_EQ(Bytes(), kThreeBlocks);
  EXPECT_TRUE(TempLeft());

  // The next update builds its copy afresh.
  TStrmDskObj s;
  EXPECT_TRUE(s.DeleteBookMark(path_, "A"));
  EXPECT_EQ(Bytes(), HeaderBytes("TRE") + kRecB + kRecC + TailBytes(279, 2, MarkBytes(268, 2, "B") + MarkBytes(274, 3, "C")));
  // The copy left by the dead process must be gone as well, not only the one this update made.
  EXPECT_FALSE(TempLeft());
}

TEST_F(StrmUpdate, NobodyElseGetsInDuringTheUpdate) {
  // The original is held exclusively while the copy is built: another open is refused.
  class TOpensOriginal : public TObjInteger {
   public:
    // A local class cannot reach the members of the test object, so the path is handed over.
    explicit TOpensOriginal(std::string path) : TObjInteger(1), path_(std::move(path)) {}
    void Save(TStrmDskObj& s) const override {
      // Save is called in the middle of the update, which is the moment to try. The attempt asks
      // for no more than reading and denies others nothing, so a refusal comes from the way the
      // update holds the file.
      platform::File other;
      opened = other.open(path_, platform::FileAccess::Read, platform::FileShare::DenyNone,
                          platform::FileDisposition::OpenExisting);
      TObjInteger::Save(s);
    }
    // Mutable because Save is const; -1 means that Save has not run.
    mutable int opened = -1;

   private:
    std::string path_;
  };
  TOpensOriginal obj(path_);
  TStrmDskObj s;
  EXPECT_TRUE(s.UpdateBookMark(path_, "A", obj));
  EXPECT_EQ(obj.opened, platform::oserror::kSharingViolation);
}

TEST_F(StrmUpdate, AListOfBlocksPointingOutsideTheFileIsNotCut) {
  // Cutting A, whose next block lies 2^32 - 1 bytes further on, would move the other bookmark by that.
  const std::string damaged = HeaderBytes("TRE") + kRecA + kRecB +
                              TailBytes(284, 2, MarkBytes(-2147483647 - 1, 1, "A") + MarkBytes(2147483647, 2, "B")) +
                              testutil::TrailerBytes(284);
  quarel::testing::writeFileBytes(path_, damaged);
  TStrmDskObj s;
  // The positions must be refused before anything is cut, whether the named block is the first or
  // the last in the list.
  EXPECT_THROW(s.UpdateBookMark(path_, "A", TObjString("zz")), ESDOtherError);
  EXPECT_THROW(s.DeleteBookMark(path_, "B"), ESDOtherError);
  EXPECT_EQ(Bytes(), damaged);
  EXPECT_FALSE(TempLeft());
}

TEST_F(StrmUpdate, ALinkUnderTheNameWorkFilesOnceHadIsNotFollowed) {
  const std::string target = dir_.file("andet.txt");
  quarel::testing::writeFileBytes(target, "uroert");
  // The link has the plain name made of the path and the suffix. An update that opened that name
  // for its copy would write through the link and overwrite the target's text.
  ASSERT_EQ(::symlink(target.c_str(), (path_ + TStrmDskObj::kUpdateSuffix).c_str()), 0);
  TStrmDskObj s;
  EXPECT_TRUE(s.UpdateBookMark(path_, "A", TObjString("zz")));
  EXPECT_EQ(quarel::testing::readFileBytes(target), "uroert");
  EXPECT_FALSE(TempLeft());
  s.OpenRead(path_);
  EXPECT_EQ(s.BookMarks().Count(), 3);
}

TEST_F(StrmUpdate, MissingFileIsNotFound) {
  TStrmDskObj s;
  // Updating a missing file does not start a new one, although updating a missing bookmark does
  // add it.
  EXPECT_THROW(s.UpdateBookMark(dir_.file("none.dat"), "A", TObjNil()), ESDFileNotFound);
  EXPECT_THROW(s.DeleteBookMark(dir_.file("none.dat"), "A"), ESDFileNotFound);
  EXPECT_EQ(s.Mode(), TStrmMode::Closed);
}

}  // namespace
}  // namespace quarel::base
