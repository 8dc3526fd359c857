/*
 * Asks the file helpers about real entries in a temporary folder: free space, the kind of file
 * system, identity, modification time and the full path.
 */
#include "platform/file_info.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/temp_dir.h"

namespace quarel::platform {
namespace {

using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;

TEST(FileInfo, FreeSpaceOfAFolderAndOfANameNotYetThere) {
  TempDir dir;
  const std::int64_t here = freeDiskSpace(dir.path());
  EXPECT_GT(here, 0);
  // None of these three parts exists, so the answer has to come from a folder above that does.
  const std::int64_t below = freeDiskSpace(dir.file("not/yet/there.dat"));
  EXPECT_GT(below, 0);
  EXPECT_LT(std::abs(below - here), std::int64_t{64} << 20);  // the same file system, give or take
}

TEST(FileInfo, LocalFoldersAreNotNetworkFileSystems) {
  TempDir dir;
  EXPECT_FALSE(isNetworkFileSystem(dir.path()));
  EXPECT_FALSE(isNetworkFileSystem(dir.file("missing/name")));
}

TEST(FileInfo, SameFileThroughLinksButNotByContent) {
  TempDir dir;
  writeFileBytes(dir.file("a"), "same");
  writeFileBytes(dir.file("b"), "same");
  ASSERT_EQ(::link(dir.file("a").c_str(), dir.file("hard").c_str()), 0);
  ASSERT_EQ(::symlink(dir.file("a").c_str(), dir.file("soft").c_str()), 0);
  EXPECT_TRUE(sameFileOnDisk(dir.file("a"), dir.file("hard")));
  EXPECT_TRUE(sameFileOnDisk(dir.file("soft"), dir.file("a")));
  EXPECT_TRUE(sameFileOnDisk(dir.file("a"), dir.path() + "/./a"));
  EXPECT_FALSE(sameFileOnDisk(dir.file("a"), dir.file("b")));
  // Two equal names are not enough: without a file behind them there is nothing to be the same.
  EXPECT_FALSE(sameFileOnDisk(dir.file("missing"), dir.file("missing")));
}

TEST(FileInfo, ModificationTime) {
  TempDir dir;
  writeFileBytes(dir.file("a"), "x");
  // The first entry sets the access time, the second the modification time that is read back.
  struct timespec t[2] = {{1394878830, 0}, {1394878830, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, dir.file("a").c_str(), t, 0), 0);
  EXPECT_EQ(fileModificationTime(dir.file("a")), 1394878830);
  EXPECT_EQ(fileModificationTime(dir.file("none")), -1);
}

TEST(FileInfo, FullPathName) {
  TempDir dir;
  ASSERT_EQ(::mkdir(dir.file("sub").c_str(), 0777), 0);
  // The temporary folder may itself be reached through a link, so the expected path starts from
  // its resolved form.
  char* real = ::realpath(dir.path().c_str(), nullptr);
  const std::string base = real;
  ::free(real);
  EXPECT_EQ(fullPathName(dir.path() + "/sub/../sub/./x.dat"), base + "/sub/x.dat");
  // Neither new nor other exists, yet the dots are still resolved and new drops out.
  EXPECT_EQ(fullPathName(dir.path() + "/new/../other/y"), base + "/other/y");
  EXPECT_EQ(fullPathName("/"), "/");
}

}  // namespace
}  // namespace quarel::platform
