/*
 * Checks how mapWindowsPath turns Windows paths into paths of this system, with the home, program,
 * settings and Windows folders supplied by IsolatedFolders. A drive becomes a folder under Quarel
 * in the home folder, and names already on disk are matched whatever their case.
 */
#include "platform/windows_path.h"

#include <gtest/gtest.h>

#include "platform/folders.h"
#include "support/isolated_folders.h"

namespace quarel::platform {
namespace {

TEST(WindowsPath, MapsOntoTheFoldersOfThisSystem) {
  quarel::testing::IsolatedFolders f;
  const std::string data = f.home() + "/Quarel";
  struct Case {
    const char* path;
    std::string expected;
  };
  // The Windows folder matches only as a whole name, so WindowsGammel stays under drive C. A
  // trailing separator survives, and an absolute path of this system passes unchanged.
  const Case cases[] = {
      {"", ""},
      {"C:\\Kunder\\1234567.4D1", data + "/C/Kunder/1234567.4D1"},
      {"d:\\Arkiv\\", data + "/D/Arkiv/"},
      {"C:\\", data + "/C/"},
      {"C:", data + "/C"},
      {"C:\\WINDOWS", f.windows()},
      {"C:\\windows\\KWDATA.INI", f.windows() + "/KWDATA.INI"},
      {"C:\\WindowsGammel\\x", data + "/C/WindowsGammel/x"},
      {"~\\Quarel\\Data", f.home() + "/Quarel/Data"},
      {"~", f.home()},
      {"Indstillinger", f.settings()},
      {".\\Indstillinger\\", f.program() + "/./Indstillinger/"},
      {"/var/lib/quarel", "/var/lib/quarel"},
  };
  for (const auto& c : cases) EXPECT_EQ(mapWindowsPath(c.path), c.expected) << c.path;
}

TEST(WindowsPath, FindsExistingNamesWhateverTheirCase) {
  quarel::testing::IsolatedFolders f;
  ensureFolder(f.home() + "/Quarel/C/Kunder/2014");
  // KUNDER takes the spelling found on disk, while NY, which does not exist, keeps its own.
  EXPECT_EQ(mapWindowsPath("C:\\KUNDER\\2014\\NY"), f.home() + "/Quarel/C/Kunder/2014/NY");
  EXPECT_EQ(mapWindowsPath("indstillinger"), f.settings());
}

}  // namespace
}  // namespace quarel::platform
