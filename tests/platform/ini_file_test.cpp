/*
 * Exercises ini text at two levels: IniDocument edits a text in memory, and the ini functions
 * apply the same rules to a file given by name. Sections and idents are matched without regard to
 * case, and lines that an edit does not concern keep their place and wording. The file tests often
 * compare raw bytes, as the files hold Windows-1252 while the values passed in and out are UTF-8.
 */
#include "platform/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/file.h"
#include "support/file_replacements.h"
#include "support/isolated_folders.h"

namespace quarel::platform {
namespace {

using quarel::testing::IsolatedFolders;
using quarel::testing::readFileBytes;
using quarel::testing::writeFileBytes;

// Mixes CRLF and LF line ends, repeats a section in other case and repeats an ident, so that the
// first match has to win.
const char* kSample =
    "; Fælles indstillinger\r\n"
    "[PathSetting]\r\n"
    "System = C:\\Quarel\\System \r\n"
    ";System=kommentar\r\n"
    "DefaultDataSti=\"  C:\\Data  \"\r\n"
    "Citat='a'b'\r\n"
    "\r\n"
    "[pathsetting]\r\n"
    "System=anden sektion\r\n"
    "[Kundeliste]\n"
    "BrugKundeliste=1\n"
    "brugkundeliste=2\n";

TEST(IniDocument, ReadsTheWayTheWindowsProfileRoutinesDo) {
  const IniDocument doc(kSample);
  struct Case {
    const char* section;
    const char* ident;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"PathSetting", "System", "C:\\Quarel\\System"},  // trimmed; the first of two equal sections counts
      {"PATHSETTING", "system", "C:\\Quarel\\System"},
      {" PathSetting ", " System ", "C:\\Quarel\\System"},
      {"PathSetting", "DefaultDataSti", "  C:\\Data  "},  // one pair of quotes goes, the rest stays
      {"PathSetting", "Citat", "a'b"},
      {"PathSetting", ";System", std::nullopt},  // a comment is no ident
      {"Kundeliste", "BRUGKUNDELISTE", "1"},
      {"Kundeliste", "Mangler", std::nullopt},
      {"Mangler", "System", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(doc.value(c.section, c.ident), c.expected) << c.section << "/" << c.ident;
  EXPECT_EQ(doc.idents("pathsetting"), (std::vector<std::string>{"System", "DefaultDataSti", "Citat"}));
}

TEST(IniDocument, WritingKeepsEveryOtherLine) {
  IniDocument doc("; top\r\n[A]\r\nx=1\r\n; about y\r\ny=2\r\n\r\n[B]\r\nz=3\r\n");
  // The ident is found despite its case and the line keeps its own spelling, so y=2 becomes y=20.
  doc.setValue("a", "Y", "20");
  // A new ident goes after the last filled line of its section, ahead of the blank line before
  // [B].
  doc.setValue("A", "new", "n");
  doc.setValue("C", "w", "4");
  EXPECT_EQ(doc.text(),
            "; top\r\n[A]\r\nx=1\r\n; about y\r\ny=20\r\nnew=n\r\n\r\n[B]\r\nz=3\r\n[C]\r\nw=4\r\n");
}

TEST(IniDocument, ALineBreakInAValueCannotAddAnIdent) {
  IniDocument doc;
  // The CR and the LF each turn into a space, which gives the two spaces expected below.
  doc.setValue("A", "x", "1\r\nDataSti=/andet");
  EXPECT_EQ(doc.value("A", "DataSti"), std::nullopt);
  EXPECT_EQ(doc.value("A", "x"), "1  DataSti=/andet");
}

TEST(IniDocument, DeletingTheLastIdentErasesTheSection) {
  IniDocument doc("[A]\r\nx=1\r\n; note\r\n[B]\r\ny=2\r\nz=3\r\n");
  EXPECT_FALSE(doc.deleteKey("A", "missing", true));
  // z is still left in B, so the section stays even though the flag is set.
  EXPECT_TRUE(doc.deleteKey("B", "Y", true));
  EXPECT_TRUE(doc.hasSection("B"));
  // x was the only ident of A; the header goes with it, and so does the comment below it.
  EXPECT_TRUE(doc.deleteKey("a", "X", true));
  EXPECT_EQ(doc.text(), "[B]\r\nz=3\r\n");
  // Without the flag the emptied section keeps its header.
  EXPECT_TRUE(doc.deleteKey("B", "z", false));
  EXPECT_EQ(doc.text(), "[B]\r\n");
  EXPECT_TRUE(doc.eraseSection("b"));
  EXPECT_EQ(doc.text(), "");
}

TEST(IniFile, BareNamesLieInTheWindowsFolderAndFilesAreWindows1252) {
  IsolatedFolders f;
  iniWriteString("KWDATA.INI", "KWPath", "KWSti", "C:\\Kunder æøå");
  // Looking up the lower-case name must find the existing upper-case file, or a second one could
  // appear beside it.
  EXPECT_EQ(iniFilePath("kwdata.ini"), f.windows() + "/KWDATA.INI");
  EXPECT_EQ(readFileBytes(f.windows() + "/KWDATA.INI"), "[KWPath]\r\nKWSti=C:\\Kunder \xe6\xf8\xe5\r\n");
  EXPECT_EQ(iniReadString("kwdata.ini", "kwpath", "kwsti"), "C:\\Kunder æøå");
}

TEST(IniFile, MissingFilesReadAsEmptyAndStayMissing) {
  IsolatedFolders f;
  const std::string path = f.root() + "/mangler.ini";
  EXPECT_EQ(iniReadString(path, "A", "x"), std::nullopt);
  EXPECT_TRUE(iniReadSection(path, "A").empty());
  EXPECT_FALSE(iniDeleteKey(path, "A", "x", true));
  EXPECT_FALSE(iniEraseSection(path, "A"));
  // Neither the reads nor the two deletions may create the file.
  struct stat st {};
  EXPECT_NE(::stat(path.c_str(), &st), 0);
}

TEST(IniFile, AValueAsItStandsLeavesTheFileAsItIs) {
  IsolatedFolders f;
  // Written by another program: its own line ends and spacing stay while nothing changes.
  const std::string path = f.root() + "/egen.ini";
  writeFileBytes(path, "[KWPath]\nKWSti = C:\\Kunder\n[Andet]\nx=1\n");
  quarel::testing::FileReplacements saves(f.root(), "egen.ini");
  // Without a working watch, a count of 0 would prove nothing.
  ASSERT_TRUE(saves.Watching());
  iniWriteString(path, "kwpath", "KWSTI", "C:\\Kunder");
  EXPECT_EQ(saves.Count(), 0);
  EXPECT_EQ(readFileBytes(path), "[KWPath]\nKWSti = C:\\Kunder\n[Andet]\nx=1\n");
  iniWriteString(path, "KWPath", "KWSti", "C:\\Andre");
  EXPECT_EQ(saves.Count(), 1);
  EXPECT_EQ(iniReadString(path, "KWPath", "KWSti"), "C:\\Andre");
  EXPECT_EQ(iniReadString(path, "Andet", "x"), "1");
}

// A file that a DOS editor or copy ended with its end-of-file byte is read to that byte, and is no damage;
// a control byte anywhere else is.
TEST(IniFile, OneDosEndOfFileByteAtTheEndEndsTheText) {
  IsolatedFolders f;
  const std::string path = f.root() + "/dos.ini";
  for (const std::string slut : {"x=1\r\n\x1A", "x=1\x1A"}) {
    writeFileBytes(path, "[A]\r\n" + slut);
    EXPECT_FALSE(iniFileDamaged(path));
    EXPECT_EQ(iniReadString(path, "A", "x"), "1");
    iniWriteString(path, "A", "y", "2");
    // The end byte is dropped on saving, and a missing line break is added before the new ident,
    // so both endings give the same file.
    EXPECT_EQ(readFileBytes(path), "[A]\r\nx=1\r\ny=2\r\n");
  }
  EXPECT_TRUE(iniBytesDamaged("[A]\r\nx=1\x1A\r\n"));
  EXPECT_TRUE(iniBytesDamaged("[A]\r\nx=1\x1A\x1A"));
}

TEST(IniFile, RefusedWritesLeaveTheFileAsItWas) {
  IsolatedFolders f;
  const std::string path = f.root() + "/laast.ini";
  writeFileBytes(path, "[A]\r\nx=1\r\n");
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  // Caught by hand because the error code matters here and not just the type.
  try {
    iniWriteString(path, "A", "x", "2");
    FAIL() << "a read-only file was written";
  } catch (const IoError& e) {
    EXPECT_EQ(e.code(), oserror::kAccessDenied);
  }
  EXPECT_THROW(iniEraseSection(path, "A"), IoError);
  EXPECT_EQ(readFileBytes(path), "[A]\r\nx=1\r\n");
  EXPECT_THROW(iniWriteString(f.root() + "/mangler/x.ini", "A", "x", "1"), IoError);
}

}  // namespace
}  // namespace quarel::platform
