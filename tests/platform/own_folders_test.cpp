// Tests that share a process meet nothing of each other and nothing of the machine: each has folders
// of its own, and what one changes of the process is back before the next.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "platform/folders.h"
#include "support/folder_reads.h"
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

// A name is found in any spelling of its letters' case; a name that is not there in any spelling is
// answered as it was given.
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

// Until the folder has been left alone for a while (its times may not yet tell a change made in the same
// step of the file system's clock).
void VentTilMappenHarLigget(const std::string& mappe) {
  for (;;) {
    struct stat st {};
    ASSERT_EQ(::stat(mappe.c_str(), &st), 0);
    timespec nu{};
    ::clock_gettime(CLOCK_REALTIME, &nu);
    const double alder = static_cast<double>(nu.tv_sec - st.st_ctim.tv_sec) +
                         static_cast<double>(nu.tv_nsec - st.st_ctim.tv_nsec) / 1e9;
    if (alder > 3) return;
    ::usleep(static_cast<useconds_t>((3.1 - alder) * 1e6));
  }
}

// A name that is not there under the spelling asked for costs one read of its folder, whatever its case
// or length, and no spelling is tried one by one. While the folder stays as it was, the names read answer
// the next look-ups; a name that comes into it is found at the next look-up.
TEST(ResolvePathCase, LooksANameUpWithOneReadOfItsFolderWhateverItsCase) {
  quarel::testing::TempDir dir;
  const std::string mappe = dir.file("Indstillinger");
  fs::create_directories(mappe);
  for (const char* fil : {"Quarel.ini", "pbk2014.xml", "KundeLst.lst"})
    quarel::testing::writeFileBytes(mappe + "/" + fil, "x");
  const std::pair<const char*, const char*> cases[] = {
      {"QVSYS.INI", "QVSYS.INI"},      // not there: the shipped installation has none
      {"PBK2014.XML", "pbk2014.xml"},  // a short name
      {"quarel.INI", "Quarel.ini"},
      {"kundelst.LST", "KundeLst.lst"},
  };
  quarel::testing::FolderReads laest(mappe);
  ASSERT_TRUE(laest.Watching());
  for (const auto& [spurgt, fundet] : cases) {
    EXPECT_EQ(resolvePathCase(mappe + "/" + spurgt), mappe + "/" + fundet) << spurgt;
    EXPECT_EQ(laest.Count(), 1) << spurgt;
  }

  VentTilMappenHarLigget(mappe);
  laest.Count();
  for (const auto& [spurgt, fundet] : cases)
    EXPECT_EQ(resolvePathCase(mappe + "/" + spurgt), mappe + "/" + fundet) << spurgt;
  EXPECT_EQ(laest.Count(), 1) << "a folder that did not change is read once";
  quarel::testing::writeFileBytes(mappe + "/QvSys.Ini", "x");
  EXPECT_EQ(resolvePathCase(mappe + "/QVSYS.INI"), mappe + "/QvSys.Ini");
  fs::remove(mappe + "/QvSys.Ini");
  EXPECT_EQ(resolvePathCase(mappe + "/QVSYS.INI"), mappe + "/QVSYS.INI");
}

}  // namespace
}  // namespace quarel::platform
