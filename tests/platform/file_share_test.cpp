/*
 * Opens the same file several times, in one process and across fork, and checks which combinations
 * of access and sharing are let in. A refusal comes back as an error code from open or eraseFile
 * and lasts as long as the File that caused it stays open, so the order in which File objects open
 * and close matters throughout. The last two tests move bytes through an open file, first on disk
 * and then in memory, where a hook counts the calls that reach the disk.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file.h"
#include "support/temp_dir.h"

namespace quarel::platform {
namespace {

using quarel::testing::TempDir;

int openWith(File& f, const std::string& path, FileAccess a, FileShare s) {
  return f.open(path, a, s, FileDisposition::OpenExisting);
}

TEST(FileShare, ConflictTable) {
  TempDir dir;
  const std::string path = dir.file("a.dat");
  quarel::testing::writeFileBytes(path, "abc");
  struct Case {
    FileAccess firstAccess;
    FileShare firstShare;
    FileAccess secondAccess;
    FileShare secondShare;
    int expected;
  };
  // Both directions count: the second open fails when its access is denied by the first, or when
  // it denies what the first already has. Reading with DenyNone followed by DenyRead fails for the
  // second reason, since the first is a reader.
  const Case cases[] = {
      {FileAccess::Read, FileShare::DenyNone, FileAccess::Read, FileShare::DenyNone, oserror::kOk},
      {FileAccess::Read, FileShare::DenyNone, FileAccess::ReadWrite, FileShare::DenyNone, oserror::kOk},
      {FileAccess::Read, FileShare::DenyWrite, FileAccess::Read, FileShare::DenyNone, oserror::kOk},
      {FileAccess::Read, FileShare::DenyWrite, FileAccess::Write, FileShare::DenyNone, oserror::kSharingViolation},
      {FileAccess::Read, FileShare::DenyNone, FileAccess::Read, FileShare::DenyRead, oserror::kSharingViolation},
      {FileAccess::Write, FileShare::DenyNone, FileAccess::Read, FileShare::DenyWrite, oserror::kSharingViolation},
      {FileAccess::ReadWrite, FileShare::Exclusive, FileAccess::Read, FileShare::DenyNone, oserror::kSharingViolation},
      {FileAccess::Read, FileShare::DenyNone, FileAccess::ReadWrite, FileShare::Exclusive, oserror::kSharingViolation},
      {FileAccess::Write, FileShare::DenyRead, FileAccess::Write, FileShare::DenyNone, oserror::kOk},
      // The marks lie in adjacent bytes; a check over several of them finds the one that is held.
      {FileAccess::Read, FileShare::DenyWrite, FileAccess::ReadWrite, FileShare::DenyNone, oserror::kSharingViolation},
      {FileAccess::Write, FileShare::DenyRead, FileAccess::Read, FileShare::DenyWrite, oserror::kSharingViolation},
      {FileAccess::Read, FileShare::DenyNone, FileAccess::Read, FileShare::DenyWrite, oserror::kOk},
  };
  for (const auto& c : cases) {
    // Both close at the end of each round, so no case inherits a hold from the one before.
    File first, second;
    ASSERT_EQ(openWith(first, path, c.firstAccess, c.firstShare), oserror::kOk);
    EXPECT_EQ(openWith(second, path, c.secondAccess, c.secondShare), c.expected)
        << int(c.firstAccess) << "/" << int(c.firstShare) << " then " << int(c.secondAccess) << "/"
        << int(c.secondShare);
  }
}

TEST(FileShare, CreateAlwaysDoesNotEmptyAFileInUse) {
  TempDir dir;
  const std::string path = dir.file("b.dat");
  quarel::testing::writeFileBytes(path, "keep");
  File holder, writer;
  ASSERT_EQ(openWith(holder, path, FileAccess::Read, FileShare::DenyWrite), oserror::kOk);
  // The sharing check must come before the file is emptied; otherwise the refused open would
  // already have cut the 4 bytes to 0.
  EXPECT_EQ(writer.open(path, FileAccess::Write, FileShare::DenyNone, FileDisposition::CreateAlways),
            oserror::kSharingViolation);
  EXPECT_EQ(holder.size(), 4);
}

TEST(FileShare, MissingFileAndFolder) {
  TempDir dir;
  File f;
  EXPECT_EQ(openWith(f, dir.file("none"), FileAccess::Read, FileShare::DenyNone), oserror::kFileNotFound);
  // Here the folder is missing too, and CreateAlways makes files but no folders.
  EXPECT_EQ(f.open(dir.file("no/such"), FileAccess::Write, FileShare::DenyNone, FileDisposition::CreateAlways),
            oserror::kPathNotFound);
}

TEST(FileShare, EraseRefusedWhileOpen) {
  TempDir dir;
  const std::string path = dir.file("c.dat");
  quarel::testing::writeFileBytes(path, "x");
  {
    // The inner block ends the hold, so the same erase is refused inside it and succeeds after it.
    File holder;
    ASSERT_EQ(openWith(holder, path, FileAccess::Read, FileShare::DenyNone), oserror::kOk);
    EXPECT_TRUE(fileIsOpenElsewhere(path));
    EXPECT_EQ(eraseFile(path), oserror::kSharingViolation);
  }
  EXPECT_FALSE(fileIsOpenElsewhere(path));
  EXPECT_EQ(eraseFile(path), oserror::kOk);
  EXPECT_EQ(eraseFile(path), oserror::kFileNotFound);
}

TEST(FileShare, SecondProcessIsRefusedWhileHeldAndGetsInAfterRelease) {
  TempDir dir;
  const std::string path = dir.file("d.dat");
  quarel::testing::writeFileBytes(path, "x");
  // The pipes order the two processes: the child reports y once it holds the file, waits for a
  // byte, closes and reports r.
  int toChild[2], toParent[2];
  ASSERT_EQ(::pipe(toChild), 0);
  ASSERT_EQ(::pipe(toParent), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    File holder;
    char c = holder.open(path, FileAccess::ReadWrite, FileShare::Exclusive, FileDisposition::OpenExisting) == 0 ? 'y' : 'n';
    (void)!::write(toParent[1], &c, 1);
    (void)!::read(toChild[0], &c, 1);  // hold until told
    holder.close();
    c = 'r';
    (void)!::write(toParent[1], &c, 1);
    ::_exit(0);
  }
  char c = 0;
  ASSERT_EQ(::read(toParent[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');
  File mine;
  EXPECT_EQ(openWith(mine, path, FileAccess::Read, FileShare::DenyNone), oserror::kSharingViolation);
  (void)!::write(toChild[1], "go", 1);
  // Waiting for the r means the child has closed, so the next open cannot race with it.
  ASSERT_EQ(::read(toParent[0], &c, 1), 1);
  EXPECT_EQ(openWith(mine, path, FileAccess::Read, FileShare::DenyNone), oserror::kOk);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Closed first, since this reader would keep the next child's exclusive open from succeeding.
  mine.close();
  // A crashed holder's locks are gone with it.
  const pid_t crasher = ::fork();
  if (crasher == 0) {
    File holder;
    (void)holder.open(path, FileAccess::ReadWrite, FileShare::Exclusive, FileDisposition::OpenExisting);
    ::_exit(0);  // ends without closing
  }
  ::waitpid(crasher, &status, 0);
  File after;
  EXPECT_EQ(openWith(after, path, FileAccess::ReadWrite, FileShare::Exclusive), oserror::kOk);
}

TEST(File, ReadWriteSeekTruncate) {
  TempDir dir;
  File f;
  ASSERT_EQ(f.open(dir.file("e.dat"), FileAccess::ReadWrite, FileShare::DenyNone, FileDisposition::CreateAlways), 0);
  EXPECT_EQ(f.write("0123456789", 10), 10);
  f.seek(3);
  char buf[4] = {};
  EXPECT_EQ(f.read(buf, 4), 4);
  EXPECT_EQ(std::string(buf, 4), "3456");
  EXPECT_EQ(f.position(), 7);
  f.truncate(5);
  EXPECT_EQ(f.size(), 5);
  f.seek(0);
  char all[10] = {};
  // Ten are asked for but only the five left after the cut arrive.
  EXPECT_EQ(f.read(all, 10), 5);
}

// A draft in memory behaves as a file does, and no call of it reaches the disk.
TEST(FileInMemory, ReadsWritesAndCutsLikeAFileWithoutTheDisk) {
  int diskCalls = 0;
  const FileCallHook previous = setFileCallHook([&](FileCall, const std::string&) {
    ++diskCalls;
    return EIO;
  });
  File f;
  // The folder does not exist, which does not matter as the name is never opened on disk.
  ASSERT_EQ(f.openInMemory("/no/such/folder/draft"), oserror::kOk);
  ASSERT_TRUE(f.isOpen());
  EXPECT_EQ(f.write("abcdef", 6), 6);
  f.seek(2);
  EXPECT_EQ(f.write("XY", 2), 2);
  EXPECT_EQ(f.position(), 4);
  // Six bytes are there, so writing at 10 leaves a gap of four, read back below as zeros.
  f.seek(10);
  EXPECT_EQ(f.write("z", 1), 1);
  EXPECT_EQ(f.size(), 11);

  // A duplicate shares the bytes and the position.
  File d = f.duplicate();
  d.seek(0);
  char buf[16] = {};
  EXPECT_EQ(f.read(buf, sizeof buf), 11);
  EXPECT_EQ(std::string(buf, 11), std::string("abXYef\0\0\0\0z", 11));
  // The read through f moved the shared position to the end, 11, so d has nothing left to read.
  EXPECT_EQ(d.read(buf, 4), 0);

  f.truncate(3);
  EXPECT_EQ(d.size(), 3);
  // Cutting the file to 3 does not pull the position back.
  EXPECT_EQ(f.position(), 11);
  f.sync();
  f.close();
  EXPECT_FALSE(f.isOpen());
  // The bytes outlive the closing of f, since d still holds them.
  d.seek(0);
  EXPECT_EQ(d.read(buf, sizeof buf), 3);
  EXPECT_EQ(std::string(buf, 3), "abX");
  EXPECT_EQ(diskCalls, 0);
  setFileCallHook(previous);
}

}  // namespace
}  // namespace quarel::platform
