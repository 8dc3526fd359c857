/*
 * Checks small text, number and path helpers, mostly with inputs set beside their expected
 * results. The last two tests also touch the system: one creates real temporary files, the other
 * takes the program folder from registry values, so both set up isolated folders first.
 */
#include "base/str_routines.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/sys_regi.h"
#include "platform/temp_files.h"
#include "support/isolated_folders.h"

namespace quarel::base {
namespace {

TEST(StrRoutines, CutFirst) {
  struct Case {
    const char* s;
    const char* sep;
    const char* head;
    const char* rest;
  };
  for (const Case c : {Case{"a;b;c", ";", "a", "b;c"}, Case{"abc", ";", "abc", ""}, Case{";x", ";", "", "x"},
                       Case{"a--b", "--", "a", "b"}, Case{"abc", "", "abc", ""}}) {
    // head starts as old to show that it is overwritten even when the part cut off is empty. A
    // separator that is missing or empty gives the whole text as head and leaves nothing in s.
    std::string s = c.s, head = "old";
    CutFirst(s, c.sep, head);
    EXPECT_EQ(head, c.head) << c.s;
    EXPECT_EQ(s, c.rest) << c.s;
  }
}

TEST(StrRoutines, PadLeftCountsCharacters) {
  EXPECT_EQ(PadLeft("7", 3), "  7");
  EXPECT_EQ(PadLeft("1234", 3), "1234");
  // In UTF-8 æø is 2 characters but 4 bytes; counted in bytes it would get no space.
  EXPECT_EQ(PadLeft("æø", 3), " æø");
}

TEST(StrRoutines, ZeroIfTinyStd) {
  EXPECT_EQ(ZeroIfTinyStd(0.001), 0.001);
  // The limit 0.001 itself is kept, on both sides of zero.
  EXPECT_EQ(ZeroIfTinyStd(-0.0009), 0.0);
  EXPECT_EQ(ZeroIfTinyStd(-0.001), -0.001);
}

TEST(StrRoutines, CharPosFindsTheTerminatorToo) {
  std::int32_t pos = -5;
  EXPECT_TRUE(CharPos("abcb", 'b', pos));
  EXPECT_EQ(pos, 1);
  EXPECT_TRUE(CharPos("abcb", '\0', pos));
  EXPECT_EQ(pos, 4);
  // Set again to show that a failed search leaves pos alone.
  pos = -5;
  EXPECT_FALSE(CharPos("abc", 'x', pos));
  EXPECT_EQ(pos, -5);
}

TEST(StrRoutines, IsValidFileName) {
  for (const char* good : {"C:\\data\\kunde.txt", "kunde", "file.", "c:kunde", "\\mappe\\a.b.c", "/home/x/kunde.rtf"})
    EXPECT_TRUE(IsValidFileName(good)) << good;
  // Refused are drives that are not a single letter, names with nothing before the dot or after
  // the last backslash, doubled backslashes, and characters such as comma and plus.
  for (const char* bad : {"AB:\\x.txt", ":x", "C:", ".txt", "a,b", "", "a\\\\b.txt", "a*.txt", "a+b", "x|y",
                          "1:\\x.txt", "C:\\data\\"})
    EXPECT_FALSE(IsValidFileName(bad)) << bad;
}

TEST(StrRoutines, ForceFileExt) {
  struct Case {
    const char* name;
    const char* result;
  };
  // A dot in a folder name is not an extension, whichever slash follows it.
  for (const Case c : {Case{"kunde", "kunde.rtf"}, Case{"kunde.txt", "kunde.rtf"}, Case{"kunde.", "kunde.rtf"},
                       Case{"C:\\mappe.x\\kunde", "C:\\mappe.x\\kunde.rtf"},
                       Case{"/home/u/mappe.x/kunde", "/home/u/mappe.x/kunde.rtf"}, Case{"", ""}})
    EXPECT_EQ(ForceFileExt(c.name, "rtf"), c.result) << c.name;
}

TEST(StrRoutines, TemporaryFiles) {
  testing::IsolatedFolders folders;
  const std::string dir = GetTempDir();
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.back(), '/');

  const std::string a = NewTempFileName(), b = NewTempFileName();
  ASSERT_FALSE(a.empty());
  EXPECT_NE(a, b);
  // In the run's private folder in the temporary folder.
  const std::string run = platform::runTempFolder() + "/";
  EXPECT_EQ(run.rfind(dir, 0), 0u) << run;
  EXPECT_EQ(a.rfind(run + "QV_", 0), 0u) << a;
  // QV_ is 3 characters, the varying part 6 and .tmp 4.
  EXPECT_EQ(a.size(), run.size() + 3 + 6 + 4);
  EXPECT_EQ(a.substr(a.size() - 4), ".tmp");
  struct stat st {};
  ASSERT_EQ(::stat(a.c_str(), &st), 0);
  EXPECT_EQ(st.st_size, 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(GetShortPath(a), a);
}

TEST(StrRoutines, ReplaceProgramFilesPath) {
  testing::IsolatedFolders folders;
  const std::string key = "SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\";
  EXPECT_EQ(ReplaceProgramFilesPath("%PF%\\Quarel\\x.exe"), "%PF%\\Quarel\\x.exe");

  // PROGRAMFILESPATH holds the text to look for and PROGRAMFILESDIR what replaces it; while the
  // second is missing, the text is simply dropped.
  WriteStrToRegDB(1, key, "PROGRAMFILESPATH", "%PF%");
  EXPECT_EQ(ReplaceProgramFilesPath("%PF%\\Quarel\\x.exe"), "\\Quarel\\x.exe");
  WriteStrToRegDB(1, key, "PROGRAMFILESDIR", "/opt/programmer");
  EXPECT_EQ(ReplaceProgramFilesPath("%PF%\\Quarel\\x.exe"), "/opt/programmer\\Quarel\\x.exe");
  EXPECT_EQ(ReplaceProgramFilesPath("C:\\andet\\x.exe"), "C:\\andet\\x.exe");

  // A value of another kind is an error: the path stays.
  WriteIntToRegDB(1, key, "PROGRAMFILESPATH", 3);
  EXPECT_EQ(ReplaceProgramFilesPath("%PF%\\x"), "%PF%\\x");
}

}  // namespace
}  // namespace quarel::base
