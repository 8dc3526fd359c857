#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/atomic_file.h"
#include "platform/ini_file.h"
#include "support/temp_dir.h"

namespace quarel::platform {
namespace {

using quarel::testing::readFileBytes;
using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;

unsigned ModeOf(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(ReplacementFile, TheTargetIsTheOldFileUntilTheRenameAndThenTheNewOne) {
  TempDir dir;
  const std::string target = dir.file("kunde.dat");
  writeFileBytes(target, "gammel");
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  {
    ReplacementFile work(target, ".~new", 0640u);
    work.file().write("ny", 2);
    EXPECT_EQ(readFileBytes(target), "gammel");
  }
  // Without the rename nothing is left of the work file.
  EXPECT_FALSE(std::filesystem::exists(target + ".~new"));
  {
    ReplacementFile work(target, ".~new", 0640u);
    work.file().write("ny", 2);
    work.commit();
  }
  EXPECT_EQ(readFileBytes(target), "ny");
  EXPECT_EQ(ModeOf(target), 0640u);
  EXPECT_FALSE(std::filesystem::exists(target + ".~new"));
}

TEST(ReplacementFile, NothingPlantedUnderTheNamesWorkFilesOnceHadIsFollowed) {
  TempDir dir;
  const std::string target = dir.file("kunde.dat");
  const std::string victim = dir.file("andet/offer.txt");
  std::filesystem::create_directories(dir.file("andet"));
  writeFileBytes(victim, "uroert");
  writeFileBytes(target, "gammel");
  ASSERT_EQ(::symlink(victim.c_str(), (target + ".~new").c_str()), 0);
  ReplacementFile work(target, ".~new", std::nullopt);
  EXPECT_TRUE(isWorkFileOf(work.path(), target, ".~new"));
  work.file().write("ny", 2);
  work.commit();
  EXPECT_EQ(readFileBytes(victim), "uroert");
  EXPECT_EQ(readFileBytes(target), "ny");
}

TEST(ReplacementFile, AnIniWriteDoesNotFollowALinkUnderItsWorkFileName) {
  TempDir dir;
  const std::string ini = dir.file("Quarel.ini");
  const std::string victim = dir.file("offer.txt");
  writeFileBytes(ini, "[A]\r\nb=1\r\n");
  writeFileBytes(victim, "uroert");
  ASSERT_EQ(::symlink(victim.c_str(), (ini + LockedFileUpdate::kWorkSuffix).c_str()), 0);
  iniWriteString(ini, "A", "b", "2");
  EXPECT_EQ(readFileBytes(victim), "uroert");
  EXPECT_EQ(readFileBytes(ini), "[A]\r\nb=2\r\n");
  EXPECT_TRUE(std::filesystem::is_symlink(ini + LockedFileUpdate::kWorkSuffix));
}

}  // namespace
}  // namespace quarel::platform
