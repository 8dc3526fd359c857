// Tests that share a process meet nothing of each other and nothing of the machine: each has folders
// of its own, and what one changes of the process is back before the next.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/folders.h"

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

}  // namespace
}  // namespace quarel::platform
