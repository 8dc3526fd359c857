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

TEST(ReplacementFile, AWorkFileNameIsNeverFollowedAndARunningWritersFileIsLeftAlone) {
  TempDir dir;
  const std::string target = dir.file("kunde.dat");
  const std::string victim = dir.file("andet/offer.txt");
  std::filesystem::create_directories(dir.file("andet"));
  writeFileBytes(victim, "uroert");
  writeFileBytes(target, "gammel");
  // A link planted under the work file's name, and what an ended writer left there.
  for (const bool link : {true, false}) {
    SCOPED_TRACE(link ? "link" : "left by an ended writer");
    if (link)
      ASSERT_EQ(::symlink(victim.c_str(), (target + ".~new").c_str()), 0);
    else
      writeFileBytes(target + ".~new", "halv");
    ReplacementFile work(target, ".~new", std::nullopt);
    work.file().write("ny", 2);
    work.commit();
    EXPECT_EQ(readFileBytes(victim), "uroert");
    EXPECT_EQ(readFileBytes(target), "ny");
  }
  // The work file of a writer that runs is held: the second writer stops, the first goes on.
  ReplacementFile first(target, ".~new", std::nullopt);
  try {
    ReplacementFile second(target, ".~new", std::nullopt);
    ADD_FAILURE() << "a second work file under the same name";
  } catch (const IoError& e) {
    EXPECT_EQ(e.code(), oserror::kSharingViolation);
  }
  first.file().write("!", 1);
  first.commit();
  EXPECT_EQ(readFileBytes(target), "!");
}

TEST(ReplacementFile, AFolderThatCannotBeSyncedAfterTheRenameIsAFailedReplace) {
  TempDir dir;
  const std::string target = dir.file("kunde.dat");
  writeFileBytes(target, "gammel");
  ReplacementFile work(target, ".~new", std::nullopt);
  work.file().write("ny", 2);
  const FileCallHook previous = setFileCallHook([&](FileCall call, const std::string& path) {
    return call == FileCall::Sync && path == dir.path() ? EIO : 0;
  });
  EXPECT_THROW(work.commit(), IoError);
  setFileCallHook(previous);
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
  EXPECT_FALSE(std::filesystem::exists(ini + LockedFileUpdate::kWorkSuffix));
}

}  // namespace
}  // namespace quarel::platform
