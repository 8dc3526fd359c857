// Tests that share a process meet nothing of each other and nothing of the machine: each has folders
// of its own, and what one changes of the process is back before the next.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/folders.h"
#include "support/temp_dir.h"

namespace quarel::platform {
namespace {

namespace fs = std::filesystem;

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr ? v : "";
}

// The folders the first test saw, for the second.
std::string g_firstHome, g_firstRuntime;

TEST(OwnFolders, EachTestHasEmptyFoldersOfItsOwnAndAPrivateRuntimeFolder) {
  const std::string home = Env("HOME");
  const std::string runtime = Env("XDG_RUNTIME_DIR");
  const std::string root = fs::path(home).parent_path().string();
  for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                           "XDG_RUNTIME_DIR", "TMPDIR"}) {
    const std::string folder = Env(name);
    SCOPED_TRACE(name);
    EXPECT_EQ(fs::path(folder).parent_path().string(), root) << folder;
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_empty(folder));
  }
  struct stat st {};
  ASSERT_EQ(::stat(runtime.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  EXPECT_EQ(st.st_uid, ::geteuid());
  EXPECT_EQ(windowsFolder(), Env("XDG_CONFIG_HOME") + "/quarel");
  EXPECT_EQ(tempFolder(), Env("TMPDIR"));
  EXPECT_EQ(userProfileFolder(), home);
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(mask, 022u);

  // What this test leaves behind must not reach the next.
  g_firstHome = home;
  g_firstRuntime = runtime;
  fs::create_directories(home + "/.quarel");
  ::setenv("QUAREL_OWN_FOLDERS_LEFT_BEHIND", "1", 1);
  ::setenv("HOME", "/", 1);
  ::unsetenv("PATH");
  ::umask(077);
  ASSERT_EQ(::chdir(runtime.c_str()), 0);
  setProgramFolderOverride(runtime);
}

TEST(OwnFolders, WhatTheTestBeforeChangedIsBackAndItsFoldersAreGone) {
  if (g_firstHome.empty()) GTEST_SKIP() << "runs after the test before it, in the same process";
  EXPECT_FALSE(fs::exists(g_firstHome));
  EXPECT_FALSE(fs::exists(g_firstRuntime));
  EXPECT_NE(Env("HOME"), g_firstHome);
  EXPECT_NE(Env("XDG_RUNTIME_DIR"), g_firstRuntime);
  EXPECT_EQ(std::getenv("QUAREL_OWN_FOLDERS_LEFT_BEHIND"), nullptr);
  EXPECT_FALSE(Env("PATH").empty());
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(mask, 022u);
  EXPECT_NE(fs::current_path().string(), g_firstRuntime);
  EXPECT_NE(programFolder(), g_firstRuntime);
}

// A name is found in any spelling of its letters' case: a short one by asking for its spellings, a long
// one by reading its folder; a name that is not there in any spelling is answered as it was given.
TEST(ResolvePathCase, FindsANameInAnyCaseAndLeavesAMissingOneAsGiven) {
  quarel::testing::TempDir dir;
  fs::create_directories(dir.file("2014"));
  fs::create_directories(dir.file("Indstillinger"));
  for (const char* fil : {"2014/1234567.4d1", "2014/Æblø.TXT", "Indstillinger/KundeLst.lst"})
    quarel::testing::writeFileBytes(dir.file(fil), "x");
  const std::pair<const char*, const char*> cases[] = {
      {"2014/1234567.4d1", "2014/1234567.4d1"},
      {"2014/1234567.4D1", "2014/1234567.4d1"},
      {"2014/æBLØ.txt", "2014/Æblø.TXT"},
      {"INDSTILLINGER/kundelst.LST", "Indstillinger/KundeLst.lst"},
      {"2014/7654321.4D1", "2014/7654321.4D1"},
      {"2014/1234567.4D1.LCK", "2014/1234567.4D1.LCK"},
  };
  for (const auto& [spurgt, fundet] : cases) EXPECT_EQ(resolvePathCase(dir.file(spurgt)), dir.file(fundet)) << spurgt;
}

}  // namespace
}  // namespace quarel::platform
