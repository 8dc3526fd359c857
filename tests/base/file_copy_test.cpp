/*
 * Copies files, cuts blocks out of them and creates temporary files in real folders, then checks
 * bytes, dates, modes and error classes on disk. The last argument of CopyFileKeepDate chooses
 * between answering false and raising an exception, so several tests make the same copy both ways.
 * Other tests check what a failure leaves behind: an existing destination keeps its content when a
 * file is busy, and a half-written one disappears. The umask and TMPDIR belong to the whole
 * process, so the tests that change them put them back.
 */
#include "base/file_copy.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "base/shared_file.h"
#include "platform/folders.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace quarel::base {
namespace {

using quarel::testing::readFileBytes;
using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;

constexpr std::int64_t kStamp = 1394878830;  // 15 March 2014 10:20:30 UTC

// The bytes repeat with a period of 251, which does not divide 2048 or 4096. A block that is
// repeated, skipped or moved by such a size therefore shows up as a difference; byte 2048 is 29,
// not 0.
std::string pattern(std::size_t n) {
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 7) % 251);
  return s;
}

void setStamp(const std::string& path, std::int64_t seconds) {
  struct timespec t[2] = {{seconds, 0}, {seconds, 0}};
  // An ASSERT in a helper leaves the helper, not the calling test; the test is marked as failed
  // but goes on.
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), t, 0), 0);
}

std::int64_t stampOf(const std::string& path) {
  struct stat st {};
  // A missing file gives -1, which cannot be mistaken for kStamp.
  return ::stat(path.c_str(), &st) == 0 ? st.st_mtim.tv_sec : -1;
}

bool exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

TEST(CopyFileKeepDate, CopiesEveryByteAndTheDate) {
  TempDir dir;
  // The sizes cover an empty file and both sides of 2048 and 4096.
  for (std::size_t size : {0, 1, 2047, 2048, 2049, 4096, 5000}) {
    const std::string src = dir.file("src" + std::to_string(size)), dst = dir.file("dst" + std::to_string(size));
    writeFileBytes(src, pattern(size));
    setStamp(src, kStamp);
    // This text has 44 bytes, so for the sources of 0 and 1 byte the test fails unless the old
    // content is cut off.
    writeFileBytes(dst, "old content that is longer than some sources");
    EXPECT_TRUE(CopyFileKeepDate(src, dst, true)) << size;
    EXPECT_EQ(readFileBytes(dst), pattern(size)) << size;
    EXPECT_EQ(stampOf(dst), kStamp) << size;
  }
}

// A missing source is an ordinary answer, even when the caller asks for exceptions, and no empty
// destination may be created for it.
TEST(CopyFileKeepDate, MissingSourceAnswersFalseWithoutRaising) {
  TempDir dir;
  for (bool raise : {false, true}) {
    EXPECT_FALSE(CopyFileKeepDate(dir.file("none"), dir.file("dst"), raise));
    EXPECT_FALSE(exists(dir.file("dst")));
  }
}

TEST(CopyFileKeepDate, BusyFilesRaiseTheirClassesWithTheFileName) {
  TempDir dir;
  const std::string src = dir.file("src"), dst = dir.file("dst");
  writeFileBytes(src, "source");
  writeFileBytes(dst, "kept");
  struct Case {
    std::string held;
    TShareMode mode;
    std::string text;
  };
  const Case cases[] = {
      {src, 3, "OpenReadF:File in use\n\r" + src},  // nobody else may read the source
      {dst, 2, "OpenWriteF:File in use\n\r" + dst},  // nobody else may write the destination
  };
  for (const auto& c : cases) {
    // Declared inside the loop so that the hold ends with the round: the second case needs the
    // source free again to get as far as the busy destination.
    UntypedFile holder;
    AssignFile(holder, c.held);
    ASSERT_TRUE(ResetFile(holder, 1, c.mode, 0));
    EXPECT_FALSE(CopyFileKeepDate(src, dst, false));
    try {
      CopyFileKeepDate(src, dst, true);
      ADD_FAILURE() << "no error for " << c.held;
    } catch (const ECFOnRead& e) {
      EXPECT_EQ(c.held, src);
      EXPECT_NE(dynamic_cast<const ECFOnReadFileInUse*>(&e), nullptr);
      EXPECT_EQ(e.what(), c.text);
    } catch (const ECFOnWrite& e) {
      EXPECT_EQ(c.held, dst);
      EXPECT_NE(dynamic_cast<const ECFOnWriteFileInUse*>(&e), nullptr);
      EXPECT_EQ(e.what(), c.text);
    }
    // A refused copy must not have emptied the destination, whichever of the two files was busy.
    EXPECT_EQ(readFileBytes(dst), "kept");
  }
}

TEST(CopyFileKeepDate, MissingDestinationFolder) {
  TempDir dir;
  writeFileBytes(dir.file("src"), "x");
  EXPECT_FALSE(CopyFileKeepDate(dir.file("src"), dir.file("no/dst"), false));
  EXPECT_THROW(CopyFileKeepDate(dir.file("src"), dir.file("no/dst"), true), Exception);
}

// Opening the destination for writing would empty the source before it was read. Names that differ
// in case and a symbolic link must both be recognised as the same file, and the answer is still
// true.
TEST(CopyFileKeepDate, OntoItselfLeavesTheFileWhole) {
  TempDir dir;
  writeFileBytes(dir.file("Kunde.dat"), "precious");
  EXPECT_TRUE(CopyFileKeepDate(dir.file("Kunde.dat"), dir.file("KUNDE.DAT"), true));
  ASSERT_EQ(::symlink(dir.file("Kunde.dat").c_str(), dir.file("link").c_str()), 0);
  EXPECT_TRUE(CopyFileKeepDate(dir.file("link"), dir.file("Kunde.dat"), true));
  EXPECT_EQ(readFileBytes(dir.file("Kunde.dat")), "precious");
}

// A write that fails half-way (the process may not write past 3,000 bytes) leaves no destination behind.
TEST(CopyFileKeepDate, FailedCopyLeavesNoPartialDestination) {
  TempDir dir;
  const std::string src = dir.file("src"), dst = dir.file("dst");
  writeFileBytes(src, pattern(5000));
  // The two attempts report through the returned number, one bit each, so that 3 would mean that
  // both went wrong. The source has 5,000 bytes, so either copy hits the limit after the
  // destination has been started.
  const int code = quarel::testing::runWithFileSizeLimit(3000, [&] {
    int failures = CopyFileKeepDate(src, dst, false) ? 1 : 0;
    try {
      CopyFileKeepDate(src, dst, true);
      failures |= 2;
    } catch (const EInOutError&) {
    }
    return failures;
  });
  EXPECT_EQ(code, 0) << "1: answered true, 2: raised nothing";
  EXPECT_FALSE(exists(dst));
}

TEST(CopyFileKeepDate, EveryCopyKeepsItsSourcesModeWhateverTheUmask) {
  TempDir dir;
  // With umask 022 a newly created file would normally get 0644, so a copy with 0600 must have
  // taken its mode from the source.
  const mode_t foer = ::umask(022);
  struct Tilfaelde {
    unsigned kilde;
    bool findes;  // the destination is there already, with 0644
    unsigned kopi;
  };
  // A copy of a read-only file can still be saved by its owner.
  for (const Tilfaelde& t : {Tilfaelde{0600, false, 0600}, Tilfaelde{0600, true, 0600}, Tilfaelde{0640, false, 0640},
                             Tilfaelde{0444, false, 0644}}) {
    SCOPED_TRACE(std::to_string(t.kilde) + (t.findes ? " over an existing file" : ""));
    const std::string kilde = dir.file("kunde.4D1"), kopi = dir.file("kunde.TD1"), sikring = dir.file("sikring.4D1");
    ::unlink(kilde.c_str());
    ::unlink(kopi.c_str());
    ::unlink(sikring.c_str());
    // The files of the previous round are gone by now, so no mode is carried over and the
    // destination exists only where the case creates it.
    writeFileBytes(kilde, "kundedata");
    ASSERT_EQ(::chmod(kilde.c_str(), t.kilde), 0);
    if (t.findes) {
      writeFileBytes(kopi, "gammel");
      ASSERT_EQ(::chmod(kopi.c_str(), 0644), 0);
    }
    ASSERT_TRUE(CopyFileKeepDate(kilde, kopi, false));
    ASSERT_EQ(CopyFileWithSpaceCheck(kilde, sikring, false), CopyResult::Ok);
    struct stat st {};
    ASSERT_EQ(::stat(kopi.c_str(), &st), 0);
    // The mask drops the file type from st_mode and keeps the permission bits.
    EXPECT_EQ(st.st_mode & 07777, t.kopi);
    ASSERT_EQ(::stat(sikring.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, t.kopi) << "the copy that checks the room";
    ::chmod(kilde.c_str(), 0600);
  }
  ::umask(foer);
}

// The bytes behind the block move down and the file is shortened. Case{100, 5000} moves bytes 5100
// to 9999 down to 100, leaves 5,000 bytes and puts the position at that new end. An empty block is
// allowed, even at the very end of the file.
TEST(CutFileBlock, RemovesTheBlockAndLeavesTheRest) {
  TempDir dir;
  const std::string path = dir.file("cut.dat");
  struct Case {
    std::int64_t pos, len;
  };
  for (const Case c : {Case{9990, 10}, Case{100, 5000}, Case{500, 0}, Case{10000, 0}, Case{0, 4096},
                       Case{0, 10000}, Case{1, 9000}}) {
    writeFileBytes(path, pattern(10000));
    UntypedFile f;
    AssignFile(f, path);
    ASSERT_TRUE(ResetFile(f, 1, 11, 0));
    EXPECT_EQ(CutFileBlock(f, c.pos, c.len), c.len);
    EXPECT_EQ(FilePos(f), 10000 - c.len);
    CloseFile(f);
    std::string expected = pattern(10000);
    expected.erase(static_cast<std::size_t>(c.pos), static_cast<std::size_t>(c.len));
    EXPECT_EQ(readFileBytes(path), expected) << c.pos << "+" << c.len;
  }
}

TEST(CutFileBlock, ABlockOutsideTheFileIsRefused) {
  TempDir dir;
  const std::string path = dir.file("cut.dat");
  writeFileBytes(path, pattern(100));
  UntypedFile f;
  AssignFile(f, path);
  ASSERT_TRUE(ResetFile(f, 1, 11, 0));
  struct Case {
    std::int64_t pos, len;
  };
  // In a file of 100 bytes, 95 + 10 reaches 105, and position 101 lies beyond the end even for an
  // empty block. A refusal must come before any byte is moved, as the comparison after the loop
  // shows.
  for (const Case c : {Case{95, 10}, Case{-1, 1}, Case{10, -1}, Case{101, 0}})
    EXPECT_THROW(CutFileBlock(f, c.pos, c.len), Exception) << c.pos << "+" << c.len;
  CloseFile(f);
  EXPECT_EQ(readFileBytes(path), pattern(100));
}

TEST(GetTempFileNameStr, UniqueEmptyFilesInTheTemporaryFolder) {
  TempDir dir;
  const char* old = std::getenv("TMPDIR");
  // The value is copied because setenv may make the pointer from getenv invalid.
  const std::string saved = old ? old : "";
  ::setenv("TMPDIR", dir.path().c_str(), 1);
  std::string a, b, c;
  const bool made = GetTempFileNameStr("", "Kundefil", a) && GetTempFileNameStr("x", "Kundefil", b) &&
                    GetTempFileNameStr("", "ÆØÅX", c);
  // TMPDIR is restored before the first check, since a failing ASSERT would leave the test with
  // the variable still changed.
  if (old) ::setenv("TMPDIR", saved.c_str(), 1); else ::unsetenv("TMPDIR");
  ASSERT_TRUE(made);
  EXPECT_NE(a, b);
  // In the run's private folder in the temporary folder.
  const std::string run = platform::folderOfPath(a);
  EXPECT_EQ(platform::folderOfPath(run), dir.path());
  for (const auto& name : {a, b}) {
    EXPECT_EQ(name.rfind(run + "/Kun", 0), 0u) << name;
    EXPECT_TRUE(exists(name));
    EXPECT_EQ(readFileBytes(name), "");
  }
  // Only three characters of the prefix, then the unique part and ".TMP".
  EXPECT_EQ(c.rfind(run + "/ÆØÅ", 0), 0u) << c;
  // Each of the three letters takes two bytes in UTF-8, so the prefix is cut by characters, not
  // bytes. The 6 is the unique part and the 4 is ".TMP".
  EXPECT_EQ(c.size(), run.size() + std::string("/ÆØÅ").size() + 6 + 4) << c;
}

}  // namespace
}  // namespace quarel::base
