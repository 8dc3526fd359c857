/*
 * Checks Pascal-style file routines that open files with DOS share modes. AssignFile names a file,
 * ResetFile opens an existing one and ReWriteFile creates or empties one; both answer true or
 * false, leave the reason in the shared FileResult, and raise for other system errors. ResetFile
 * tries a busy file again at the next change of the clock's second until its retries are used up.
 * The next open overwrites FileResult, so the tests read it straight after the call.
 */
#include "base/shared_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "base/exceptions.h"
#include "support/temp_dir.h"

namespace quarel::base {
namespace {

using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

TEST(ShareMode, DosSharingBytes) {
  // The high digit is the sharing, 4 minus m % 4, and the low digit the access, m / 4: 0 read, 1
  // write, 2 both. Mode 6 gives 4 - 2 = 2 and 6 / 4 = 1, hence 0x21. Mode 12 is the first outside
  // the table and raises.
  const std::uint8_t expected[12] = {0x40, 0x30, 0x20, 0x10, 0x41, 0x31, 0x21, 0x11, 0x42, 0x32, 0x22, 0x12};
  for (TShareMode m = 0; m < 12; ++m) EXPECT_EQ(ShareModeToFileMode(m), expected[m]) << int(m);
  EXPECT_THROW(ShareModeToFileMode(12), Exception);
}

// A file held open with each share mode: may another user read it (mode 0), write it (mode 4)?
TEST(ResetFile, HolderShareModeDecidesWhoElseGetsIn) {
  TempDir dir;
  const std::string path = dir.file("KUNDE.DAT");
  writeFileBytes(path, "data");
  struct Case {
    TShareMode held;
    bool othersRead;
    bool othersWrite;
  };
  const Case cases[] = {
      {0, true, true},   {1, false, true},  {2, true, false},  {3, false, false},
      {4, true, true},   {5, false, true},  {6, true, false},  {7, false, false},
      {8, true, true},   {9, false, true},  {10, true, false}, {11, false, false},
  };
  for (const auto& c : cases) {
    // Declared inside the loop: the next case can open the path because the holder's file is
    // released when it goes out of scope. The reader denies nothing with mode 0, so it does not
    // disturb the writer.
    UntypedFile holder, reader, writer;
    AssignFile(holder, path);
    AssignFile(reader, path);
    AssignFile(writer, path);
    ASSERT_TRUE(ResetFile(holder, 1, c.held, 0)) << int(c.held);
    EXPECT_EQ(ResetFile(reader, 1, 0, 0), c.othersRead) << int(c.held);
    EXPECT_EQ(FileResult, c.othersRead ? FileOk : FileInUse) << int(c.held);
    EXPECT_EQ(ResetFile(writer, 1, 4, 0), c.othersWrite) << int(c.held);
    EXPECT_EQ(FileResult, c.othersWrite ? FileOk : FileInUse) << int(c.held);
  }
}

TEST(ResetFile, OpensWithTheRecordSizeAndAccessOfTheMode) {
  TempDir dir;
  const std::string path = dir.file("r.dat");
  writeFileBytes(path, "0123456789");
  UntypedFile f;
  AssignFile(f, path);
  ASSERT_TRUE(ResetFile(f, 4, 0, 0));
  // Ten bytes hold two whole records of 4; the last 2 bytes are not counted.
  EXPECT_EQ(FileSize(f), 2);
  EXPECT_THROW(BlockWrite(f, "abcd", 1), EInOutError);  // opened for reading only
  ASSERT_TRUE(ResetFile(f, 1, 8, 0));
  EXPECT_EQ(BlockWrite(f, "ab", 2), 2);
  CloseFile(f);
  EXPECT_EQ(quarel::testing::readFileBytes(path), "ab23456789");
}

TEST(ResetFile, MissingFileIsNotFoundAtOnceWithoutRetrying) {
  TempDir dir;
  for (const std::string& name : {dir.file("none.dat"), dir.file("nofolder/none.dat"), std::string()}) {
    UntypedFile f;
    AssignFile(f, name);
    // Set to another value beforehand to prove that ResetFile itself writes FileNotFound.
    FileResult = FileInUse;
    const auto start = Clock::now();
    EXPECT_FALSE(ResetFile(f, 1, 0, 5)) << name;
    EXPECT_EQ(FileResult, FileNotFound) << name;
    EXPECT_LT(secondsSince(start), 0.5) << name;
    EXPECT_FALSE(f.isOpen());
  }
}

TEST(ResetFile, FindsANameSpelledInAnotherCase) {
  TempDir dir;
  writeFileBytes(dir.file("KundeLst.lst"), "x");
  UntypedFile f;
  AssignFile(f, dir.file("KUNDELST.LST"));
  EXPECT_TRUE(ResetFile(f, 1, 0, 0));
  EXPECT_TRUE(FileExistsAny(dir.file("kundelst.lst")));
}

TEST(ResetFile, OtherSystemErrorsRaiseTheRunError) {
  TempDir dir;
  UntypedFile f;
  AssignFile(f, dir.file(std::string(300, 'n')));  // longer than any file system allows
  EXPECT_THROW(ResetFile(f, 1, 0, 3), Exception);
  EXPECT_FALSE(f.isOpen());
}

TEST(ReWriteFile, CreatesOrEmptiesAndRefusesAFileOthersDenyWriting) {
  TempDir dir;
  const std::string path = dir.file("w.dat");
  UntypedFile f;
  AssignFile(f, path);
  ASSERT_TRUE(ReWriteFile(f, 1, 0));
  EXPECT_EQ(FileResult, FileOk);
  EXPECT_EQ(BlockWrite(f, "abc", 3), 3);
  Seek(f, 0);
  char back[3] = {};
  EXPECT_EQ(BlockRead(f, back, 3), 3);  // created for reading too
  CloseFile(f);

  UntypedFile holder;
  AssignFile(holder, path);
  ASSERT_TRUE(ResetFile(holder, 1, 2, 0));  // read, others may only read
  // The refusal has to come before the file is emptied, or the abc checked below would be lost.
  EXPECT_FALSE(ReWriteFile(f, 1, 0));
  EXPECT_EQ(FileResult, FileInUse);
  CloseFile(holder);
  EXPECT_EQ(quarel::testing::readFileBytes(path), "abc");

  ASSERT_TRUE(ReWriteFile(f, 1, 0));
  CloseFile(f);
  EXPECT_EQ(quarel::testing::readFileBytes(path), "");
}

TEST(ReWriteFile, MissingFolderRaisesTheRunError) {
  TempDir dir;
  UntypedFile f;
  AssignFile(f, dir.file("nofolder/new.dat"));
  // ResetFile answers FileNotFound for a missing folder; creating a file there raises instead.
  EXPECT_THROW(ReWriteFile(f, 1, 0), Exception);
}

TEST(WaitNextSecond, ReturnsOnTheNextSecondAndUsesARetry) {
  int second = CurrentSecond();
  const int before = second;
  std::int32_t retries = 3;
  const auto start = Clock::now();
  // Both arguments are changed: second becomes the new second and retries goes down by one. After
  // 59 comes 0, hence the % 60 below.
  WaitNextSecond(second, retries);
  EXPECT_EQ(retries, 2);
  EXPECT_NE(second, before);
  EXPECT_EQ(second, (before + 1) % 60);
  EXPECT_LE(secondsSince(start), 1.1);
}

TEST(FileExistsAny, FilesAndFoldersOfAnyKind) {
  TempDir dir;
  writeFileBytes(dir.file("f"), "");
  ::chmod(dir.file("f").c_str(), 0);  // no permissions still exists
  EXPECT_TRUE(FileExistsAny(dir.file("f")));
  EXPECT_TRUE(FileExistsAny(dir.path()));
  EXPECT_FALSE(FileExistsAny(dir.file("g")));
  EXPECT_FALSE(FileExistsAny(""));
}

// Another program holds the file exclusively: no retries fail at once, a single retry fails after about a
// second, and enough retries get in once the holder lets go.
TEST(ResetFile, SecondProgramContendsForAHeldFile) {
  TempDir dir;
  const std::string path = dir.file("held.dat");
  writeFileBytes(path, "held");
  // One pipe for each direction: the child reports that it holds the file, then waits for the
  // parent's byte before its 1.2 s begin.
  int toChild[2], toParent[2];
  ASSERT_EQ(::pipe(toChild), 0);
  ASSERT_EQ(::pipe(toParent), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  // The child ends with _exit, so it does not run on into the remaining tests and the cleanup of
  // the parent's objects.
  if (pid == 0) {
    UntypedFile holder;
    AssignFile(holder, path);
    char c = ResetFile(holder, 1, 11, 0) ? 'y' : 'n';
    (void)!::write(toParent[1], &c, 1);
    (void)!::read(toChild[0], &c, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    CloseFile(holder);
    ::_exit(0);
  }
  char c = 0;
  ASSERT_EQ(::read(toParent[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');

  UntypedFile f;
  AssignFile(f, path);
  auto start = Clock::now();
  EXPECT_FALSE(ResetFile(f, 1, 0, 0));
  EXPECT_EQ(FileResult, FileInUse);
  EXPECT_LT(secondsSince(start), 0.5);

  start = Clock::now();
  EXPECT_FALSE(ResetFile(f, 1, 0, 1));
  EXPECT_EQ(FileResult, FileInUse);
  EXPECT_LE(secondsSince(start), 1.2);

  (void)!::write(toChild[1], "g", 1);  // the holder lets go in 1.2 s
  start = Clock::now();
  // The second changes at x, x + 1 and x + 2 after the start, with x at most 1, so a file free
  // after 1.2 s needs at most three waits and 4 retries are enough.
  EXPECT_TRUE(ResetFile(f, 1, 0, 4));
  EXPECT_EQ(FileResult, FileOk);
  EXPECT_GE(secondsSince(start), 1.0);
  EXPECT_LT(secondsSince(start), 3.5);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (int fd : {toChild[0], toChild[1], toParent[0], toParent[1]}) ::close(fd);
}

// The last wait is followed by one more attempt: a file let go during it is opened, not reported busy.
TEST(ResetFile, TriesAgainAfterTheLastWait) {
  TempDir dir;
  const std::string path = dir.file("brief.dat");
  writeFileBytes(path, "x");
  UntypedFile holder, f;
  AssignFile(holder, path);
  AssignFile(f, path);
  ASSERT_TRUE(ResetFile(holder, 1, 3, 0));
  // Just after a change of second, the wait lasts nearly a whole second and the release after 0.3
  // s falls inside it. Started 0.9 s into a second, the wait would end before the release.
  int second = CurrentSecond();
  std::int32_t unused = 1;
  WaitNextSecond(second, unused);  // start just after a change of second
  std::thread release([&holder] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    CloseFile(holder);
  });
  const bool opened = ResetFile(f, 1, 0, 1);
  // Joined before the checks because the thread uses the local holder by reference.
  release.join();
  EXPECT_TRUE(opened);
  EXPECT_EQ(FileResult, FileOk);
}

}  // namespace
}  // namespace quarel::base
