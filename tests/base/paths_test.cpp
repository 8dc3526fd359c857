/*
 * Runs the path helpers over tables of Windows paths, checking that splitting and backslash
 * handling keep drive roots, dots in folder names and empty paths apart.
 */
#include <gtest/gtest.h>

#include "base/paths.h"

namespace quarel::base {
namespace {

TEST(Paths, PartsOfAPath) {
  const struct {
    const char *path, *name, *ext, *folder;
  } cases[] = {
      {"C:\\Data\\x.4D1", "x.4D1", "4D1", "C:\\Data"},
      {"C:\\x.4D1", "x.4D1", "4D1", "C:\\"},
      {"C:x", "x", "", "C:"},
      {"\\x", "x", "", "\\"},
      {"x.txt", "x.txt", "txt", ""},
      {"Data\\Sub\\x", "x", "", "Data\\Sub"},
      {"C:\\Data.old\\x", "x", "", "C:\\Data.old"},
      {"C:\\Data\\", "", "", "C:\\Data"},
      {"x.", "x.", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(FileNameOnly(c.path), c.name);
    EXPECT_EQ(FileExtOnly(c.path), c.ext);
    // A root keeps its backslash ("C:\" from "C:\x.4D1"), while a plain folder loses it
    // ("C:\Data").
    EXPECT_EQ(PathOnly(c.path), c.folder);
  }
}

TEST(Paths, TrailingBackslash) {
  const struct {
    const char *path, *added, *stripped, *removed;
  } cases[] = {
      {"C:", "C:\\", "C:", "C:"},
      {"C:\\Data", "C:\\Data\\", "C:\\Data", "C:\\Data"},
      {"", "", "", ""},
      {"C:\\", "C:\\", "C:", "C:\\"},
      {"C:\\Data\\", "C:\\Data\\", "C:\\Data", "C:\\Data"},
      {"ab", "ab", "ab", "ab"},
      {"\\", "\\", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(AddBackslash(c.path), c.added);
    EXPECT_EQ(StripBackslash(c.path), c.stripped);
    // The two removers differ on a drive root: StripBackslash turns "C:\" into "C:",
    // RemoveTrailingBackslash leaves it whole.
    EXPECT_EQ(RemoveTrailingBackslash(c.path), c.removed);
  }
  // The blanks must go first, or the backslash would not be the last character.
  EXPECT_EQ(TrimAndStripBackslash("  C:\\Data\\  "), "C:\\Data");
  EXPECT_EQ(TrimAndStripBackslash(" C:\\ "), "C:");
}

}  // namespace
}  // namespace quarel::base
