/*
 * Tries the questions and small operations on files and folders against a real temporary folder:
 * erasing, making and removing folders, testing for write access, comparing and matching names,
 * and listing. Names are matched without regard to case, so many tests create a name in one case
 * and use it in another. The functions answer with a value rather than an exception, and the tests
 * then look at the disk to see that the answer is true and that nothing was left behind. A file
 * held open through ResetFile stands for one in use elsewhere.
 */
#include "base/file_tests.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

#include "base/shared_file.h"
#include "support/temp_dir.h"

namespace quarel::base {
namespace {

using quarel::testing::TempDir;
using quarel::testing::writeFileBytes;
using Names = std::vector<std::string>;

// lstat looks at the name itself, so a symbolic link counts as existing even when its target is
// gone.
bool exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

void makeFolder(const std::string& path) { ASSERT_EQ(::mkdir(path.c_str(), 0777), 0) << path; }

TEST(DriveNumber, LettersEitherCaseAndNothingElse) {
  // The characters @ [ ` { are the direct neighbours of A, Z, a and z in ASCII and catch a range
  // test that is off by one.
  const std::pair<char, int> cases[] = {{'c', 3}, {'C', 3}, {'A', 1}, {'a', 1}, {'Z', 26}, {'z', 26},
                                        {'\\', 0}, {'@', 0}, {'[', 0}, {'`', 0}, {'{', 0}, {'1', 0}};
  for (const auto& [c, n] : cases) EXPECT_EQ(DriveNumber(c), n) << c;
  EXPECT_FALSE(IsNetworkDrive('C'));
}

TEST(EraseFileOk, ErasesOnlyAFileNobodyHolds) {
  TempDir dir;
  const std::string path = dir.file("a.dat");
  writeFileBytes(path, "x");
  {
    // The inner block ends the hold before the next attempt; the same file can then be erased,
    // here by its name in capitals.
    UntypedFile holder;
    AssignFile(holder, path);
    ASSERT_TRUE(ResetFile(holder, 1, 0, 0));
    EXPECT_FALSE(EraseFileOk(path));
    EXPECT_TRUE(exists(path));
  }
  EXPECT_TRUE(EraseFileOk(dir.file("A.DAT")));
  EXPECT_FALSE(exists(path));
  EXPECT_FALSE(EraseFileOk(path));
  EXPECT_FALSE(EraseFileOk(dir.path()));
}

// Making a folder that exists and removing one that does not both answer true, because the wanted
// state is already there. A plain file under that name gives false both times and is left alone.
TEST(Folders, MakeAndRemoveOneLevel) {
  TempDir dir;
  writeFileBytes(dir.file("file"), "x");
  EXPECT_TRUE(IsDirectory(dir.path()));
  EXPECT_FALSE(IsDirectory(dir.file("file")));
  EXPECT_FALSE(IsDirectory(dir.file("none")));

  EXPECT_TRUE(MakeDirOk(dir.path()));               // exists already
  EXPECT_TRUE(MakeDirOk(dir.file("new")));          // one level
  EXPECT_TRUE(IsDirectory(dir.file("new")));
  EXPECT_FALSE(MakeDirOk(dir.file("two/levels")));  // only one level is made
  EXPECT_FALSE(MakeDirOk(dir.file("file")));

  writeFileBytes(dir.file("new/inside"), "x");
  EXPECT_FALSE(RemoveDirOk(dir.file("new")));  // not empty
  EXPECT_FALSE(RemoveDirOk(dir.file("file")));
  EXPECT_TRUE(exists(dir.file("file")));
  EXPECT_TRUE(RemoveDirOk(dir.file("none")));
  ::unlink(dir.file("new/inside").c_str());
  EXPECT_TRUE(RemoveDirOk(dir.file("NEW")));
  EXPECT_FALSE(exists(dir.file("new")));
}

TEST(Folders, CanWriteToDirLeavesNoTestFile) {
  TempDir dir;
  writeFileBytes(dir.file("file"), "x");
  EXPECT_TRUE(CanWriteToDir(dir.path()));
  // This is the name of the file that the function writes as its trial; it must be gone again
  // after a successful answer.
  EXPECT_FALSE(exists(dir.file("$A$B$C$D.TMP")));
  EXPECT_FALSE(CanWriteToDir(dir.file("none")));
  EXPECT_FALSE(CanWriteToDir(dir.file("file")));
}

TEST(Folders, TestFolderWritable) {
  TempDir dir;
  makeFolder(dir.file("data"));
  makeFolder(dir.file("data/2014"));
  writeFileBytes(dir.file("file"), "x");
  struct Case {
    std::string folder, sub;
    bool writable;
  };
  const Case cases[] = {
      {dir.file("data"), "2014", true},           // existing sub-folder takes a test file
      {dir.file("data"), "2015", true},           // a missing sub-folder can be made
      {dir.file("missing/deeper"), "2014", true},  // the nearest existing folder above decides
      {dir.file("file/below"), "2014", false},     // a file stands in the way
      {"//nosuchserver/share/data", "2014", false},  // the share root is not there
  };
  for (const auto& c : cases) EXPECT_EQ(TestFolderWritable(c.folder, c.sub), c.writable) << c.folder << " " << c.sub;
  // The question must leave the disk unchanged: a sub-folder that could be made is not made, and
  // the trial file is removed.
  EXPECT_FALSE(exists(dir.file("data/2015")));
  EXPECT_FALSE(exists(dir.file("data/2014/$A$B$C$D.TMP")));
  EXPECT_FALSE(exists(dir.file("missing")));
}

// Names are compared after . and .. are resolved and without regard to case, which also works for
// files that do not exist yet. The hard link has a different name and is recognised because it is
// the same file on disk.
TEST(SameFile, FullNamesWithoutRegardToCaseOrTheSameFile) {
  TempDir dir;
  makeFolder(dir.file("sub"));
  writeFileBytes(dir.file("Kunde.4D1"), "x");
  writeFileBytes(dir.file("other"), "x");
  ASSERT_EQ(::link(dir.file("Kunde.4D1").c_str(), dir.file("hard").c_str()), 0);
  struct Case {
    std::string a, b;
    bool same;
  };
  const Case cases[] = {
      {dir.file("Kunde.4D1"), dir.file("KUNDE.4d1"), true},
      {dir.file("sub/../Kunde.4D1"), dir.path() + "/./Kunde.4D1", true},
      {dir.file("hard"), dir.file("Kunde.4D1"), true},
      {dir.file("NY.4D1"), dir.file("sub/../ny.4d1"), true},  // neither exists yet
      {dir.file("other"), dir.file("Kunde.4D1"), false},
      {dir.file("sub/Kunde.4D1"), dir.file("Kunde.4D1"), false},
  };
  for (const auto& c : cases) EXPECT_EQ(SameFile(c.a, c.b), c.same) << c.a << " / " << c.b;
}

// The packed date is taken in local time; the time zone is fixed for the test.
TEST(FileAgeOf, PackedDosDateAndTimeInLocalTime) {
  TempDir dir;
  const std::string path = dir.file("f");
  writeFileBytes(path, "x");
  const char* oldTz = std::getenv("TZ");
  // Copied before the loop, because setenv may make the pointer from getenv invalid.
  const std::string savedTz = oldTz ? oldTz : "";
  struct Case {
    const char* tz;
    std::int64_t when;
    std::uint32_t packed;
  };
  const Case cases[] = {
      {"UTC0", 1394878830, 0x446F528F},                          // 15-03-2014 10:20:30
      {"UTC0", 1394878831, 0x446F528F},                          // odd seconds share the two-second step
      {"CET-1CEST,M3.5.0,M10.5.0/3", 1394878830, 0x446F5A8F},   // 11:20:30 winter time
      {"CET-1CEST,M3.5.0,M10.5.0/3", 1404216000, 0x44E17000},   // 01-07-2014 14:00:00 summer time
      {"UTC0", 315489600, 0},                                    // 31-12-1979: before DOS dates
  };
  for (const auto& c : cases) {
    ::setenv("TZ", c.tz, 1);
    ::tzset();
    struct timespec t[2] = {{c.when, 0}, {c.when, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), t, 0), 0);
    EXPECT_EQ(FileAgeOf(path), c.packed) << c.tz << " " << c.when;
  }
  EXPECT_EQ(FileAgeOf(dir.file("none")), 0u);
  if (oldTz) ::setenv("TZ", savedTz.c_str(), 1); else ::unsetenv("TZ");
  ::tzset();
}

// A ? stands for exactly one character, so "1234567.4D" does not match "1234567.4D?". The mask *.*
// also takes names without a point, as in DOS, and the folding of case includes the Danish
// letters. An empty mask does not match "x".
TEST(FileNameMatches, WildcardsWithoutRegardToCase) {
  struct Case {
    const char* name;
    const char* mask;
    bool matches;
  };
  const Case cases[] = {
      {"1234567.4D1", "1234567.4D?", true},  {"1234567.4d1", "1234567.4D?", true},
      {"1234567.4D12", "1234567.4D?", false}, {"1234567.4D", "1234567.4D?", false},
      {"1234567.3D1", "1234567.4D?", false},  {"hjaelp.chm", "*.CHM", true},
      {"noext", "*.*", true},                  {"noext", "*", true},
      {"ærø.frr", "ÆRØ.*", true},              {"abc", "a*c", true},
      {"ab", "a*c", false},                    {"a.b.c", "*.c", true},
      {"", "*", true},                         {"x", "", false},
  };
  for (const auto& c : cases) EXPECT_EQ(FileNameMatches(c.name, c.mask), c.matches) << c.name << " ~ " << c.mask;
}

// The function returns nothing, so the disk shows the outcome. A file in use and a folder that
// fits the mask are passed over, and the other matches are still erased.
TEST(DeleteFiles, ErasesMatchingPlainFilesOnly) {
  TempDir dir;
  for (const char* n : {"a.tmp", "B.TMP", "c.dat", "held.tmp"}) writeFileBytes(dir.file(n), "x");
  makeFolder(dir.file("sub.tmp"));
  UntypedFile holder;
  AssignFile(holder, dir.file("held.tmp"));
  ASSERT_TRUE(ResetFile(holder, 1, 0, 0));
  DeleteFiles(dir.path(), "*.tmp");
  EXPECT_FALSE(exists(dir.file("a.tmp")));
  EXPECT_FALSE(exists(dir.file("B.TMP")));
  EXPECT_TRUE(exists(dir.file("c.dat")));
  EXPECT_TRUE(exists(dir.file("held.tmp")));
  EXPECT_TRUE(IsDirectory(dir.file("sub.tmp")));
}

TEST(FindFiles, FolderAndSubFolders) {
  TempDir dir;
  const std::string d = dir.path();
  for (const char* n : {"B.4D1", "a.4D2", "c.txt"}) writeFileBytes(dir.file(n), "x");
  // x.4D3 is a folder that fits the mask: the search in the folder itself lists folders as well as
  // files.
  for (const char* n : {"x.4D3", "s1", "s2"}) makeFolder(dir.file(n));
  for (const char* n : {"s1/k.4D1", "s2/n.4D2", "s2/m.4D1", "s2/m.txt"}) writeFileBytes(dir.file(n), "x");
  struct Case {
    bool firstOnly, fullPath, inSub;
    Names expected;
  };
  // The lists are sorted without regard to case: a.4D2 comes before B.4D1, although B precedes a
  // in ASCII. With inSub the search covers the sub-folders instead of the folder itself, in the
  // order s1, s2, so the first match there is s1/k.4D1.
  const Case cases[] = {
      {false, false, false, {"a.4D2", "B.4D1", "x.4D3"}},
      {false, true, false, {d + "/a.4D2", d + "/B.4D1", d + "/x.4D3"}},
      {true, false, false, {"a.4D2"}},
      {false, false, true, {"k.4D1", "m.4D1", "n.4D2"}},
      {false, true, true, {d + "/s1/k.4D1", d + "/s2/m.4D1", d + "/s2/n.4D2"}},
      {true, true, true, {d + "/s1/k.4D1"}},
  };
  for (const auto& c : cases) {
    Names list;
    FindFiles(d, "*.4d?", c.firstOnly, c.fullPath, c.inSub, list);
    EXPECT_EQ(list, c.expected) << c.firstOnly << c.fullPath << c.inSub;
  }
  // The function adds to the caller's list and does not clear it. With firstOnly a list that
  // already has an entry stays as it is, and a missing folder adds nothing.
  Names list{"kept"};
  FindFiles(d, "*.4D?", true, false, false, list);  // first only: an answer is there already
  EXPECT_EQ(list, Names{"kept"});
  FindFiles(d, "*.TXT", false, false, false, list);  // otherwise the list grows
  EXPECT_EQ(list, (Names{"kept", "c.txt"}));
  FindFiles(dir.file("none"), "*.*", false, false, false, list);
  EXPECT_EQ(list.size(), 2u);
}

}  // namespace
}  // namespace quarel::base
