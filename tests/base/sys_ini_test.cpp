/*
 * Checks reading, writing and deleting settings in ini files, both the program's own file and
 * files given by path. Each test works in isolated folders, so no real settings are touched. Many
 * checks compare the raw bytes of the file, which pins down line ends, number formats and the
 * order of sections as well as the values.
 */
#include "base/sys_ini.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/codec.h"
#include "support/isolated_folders.h"

namespace quarel::base {
namespace {

using quarel::testing::IsolatedFolders;
using quarel::testing::readFileBytes;
using quarel::testing::writeFileBytes;

TEST(SysIni, TheProgramsOwnIniFileIsMadeInTheWindowsFolder) {
  IsolatedFolders f;
  EXPECT_EQ(GetWindowsDir(), f.windows() + "/");
  EXPECT_EQ(GetProgIniName(), "base_tests.INI");
  const std::string expected = f.windows() + "/base_tests.INI";
  struct stat st {};
  // The file must be missing here, so that its presence after the next call shows that
  // GetIniFileName made it.
  ASSERT_NE(::stat(expected.c_str(), &st), 0);
  EXPECT_EQ(GetIniFileName(""), expected);
  ASSERT_EQ(::stat(expected.c_str(), &st), 0);
  EXPECT_EQ(st.st_size, 0);

  IniWriteStr("", "DefaultSetting", "Kunde", "1234567.4D1");
  EXPECT_EQ(readFileBytes(expected), "[DefaultSetting]\r\nKunde=1234567.4D1\r\n");
  // A name that is given comes back as it is, without a folder; only the empty name stands for the
  // program's own file.
  EXPECT_EQ(GetIniFileName("QVSYS.INI"), "QVSYS.INI");

  // The override changes which file the empty name stands for. The new file lacks the key, so the
  // default comes back; clearing the override brings the old file and its value into use again.
  SetIniFileNameOverride(f.root() + "/andet.ini");
  EXPECT_EQ(GetIniFileName(""), f.root() + "/andet.ini");
  EXPECT_EQ(IniReadStr("", "DefaultSetting", "Kunde", "ingen"), "ingen");
  SetIniFileNameOverride("");
  EXPECT_EQ(IniReadStr("", "DefaultSetting", "Kunde", "ingen"), "1234567.4D1");
}

TEST(SysIni, TextsReadAreCutAtOneHundredCharacters) {
  IsolatedFolders f;
  const std::string ini = f.root() + "/lang.ini";
  std::string value;
  for (int i = 0; i < 150; ++i) value += (i % 2 ? "æ" : "x");
  IniWriteStr(ini, "A", "Lang", value);
  const std::string read = IniReadStr(ini, "A", "Lang", "");
  // The limit counts characters, not bytes. The value has 150 characters in 225 bytes, and a cut
  // at 100 bytes would have left only 67 characters.
  EXPECT_EQ(platform::utf8Length(read), 100u);
  EXPECT_EQ(read, value.substr(0, 150));  // 50 "x" and 50 "æ" of two bytes
}

TEST(SysIni, NumbersAndBooleans) {
  IsolatedFolders f;
  const std::string ini = f.root() + "/tal.ini";
  writeFileBytes(ini, "[A]\r\nTo=2\r\nNul=0\r\nTekst=abc\r\nMinus=-17\r\nKomma=1,5\r\nPunktum=1.5\r\n");
  struct BoolCase {
    const char* ident;
    bool def;
    bool expected;
  };
  // A number is true unless it is 0, so 2 and -17 both count as true. A text that is no number, or
  // a missing key, gives the default.
  const BoolCase bools[] = {{"To", false, true},     {"Nul", true, false},    {"Tekst", true, true},
                            {"Tekst", false, false}, {"Mangler", true, true}, {"Minus", false, true}};
  for (const auto& c : bools) EXPECT_EQ(IniReadBool(ini, "A", c.ident, c.def), c.expected) << c.ident << c.def;
  EXPECT_EQ(IniReadInt(ini, "A", "Minus", 0), -17);
  EXPECT_EQ(IniReadInt(ini, "A", "Tekst", 9), 9);
  // "1,5" is not cut down to 1: as an integer it is invalid and gives the default, while
  // IniReadFloat takes the comma as the decimal sign.
  EXPECT_EQ(IniReadInt(ini, "A", "Komma", 9), 9);
  EXPECT_EQ(IniReadFloat(ini, "A", "Komma", 0), 1.5);
  EXPECT_EQ(IniReadFloat(ini, "A", "Tekst", 2.5), 2.5);

  IniWriteBool(ini, "B", "Ja", true);
  IniWriteBool(ini, "B", "Nej", false);
  IniWriteInt(ini, "B", "Tal", -17);
  IniWriteFloat(ini, "B", "Kommatal", 1234.25);
  EXPECT_NE(readFileBytes(ini).find("[B]\r\nJa=1\r\nNej=0\r\nTal=-17\r\nKommatal=1234,25\r\n"), std::string::npos);
}

TEST(SysIni, DeletingTheLastIdentLeavesNoEmptySection) {
  IsolatedFolders f;
  const std::string ini = f.root() + "/slet.ini";
  writeFileBytes(ini, "[A]\r\nx=1\r\n[B]\r\ny=2\r\n");
  // Deleting a key that does not exist leaves the file byte for byte as it was.
  IniDeleteKey(ini, "A", "mangler");
  EXPECT_EQ(readFileBytes(ini), "[A]\r\nx=1\r\n[B]\r\ny=2\r\n");
  // Section and key are found regardless of case. As x was the only key in the section, the
  // section line goes with it.
  IniDeleteKey(ini, "a", "X");
  EXPECT_EQ(readFileBytes(ini), "[B]\r\ny=2\r\n");
  IniEraseSection(ini, "b");
  EXPECT_EQ(readFileBytes(ini), "");
}

TEST(SysIni, RefusedWritesRaiseAndRefusedDeletesAreQuiet) {
  IsolatedFolders f;
  const std::string ini = f.root() + "/laast.ini";
  writeFileBytes(ini, "[A]\r\nx=1\r\n");
  ASSERT_EQ(::chmod(ini.c_str(), 0444), 0);
  try {
    IniWriteStr(ini, "A", "x", "2");
    FAIL();
  } catch (const EIniFileException& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + ini);
  }
  // Writing another type and erasing a section must report the refusal in the same way as writing
  // a text.
  EXPECT_THROW(IniWriteBool(ini, "A", "y", true), EIniFileException);
  EXPECT_THROW(IniEraseSection(ini, "A"), EIniFileException);
  // Unlike the calls above, this one raises nothing when the file cannot be written, so reading
  // the key back is what shows that it is still there.
  IniDeleteKey(ini, "A", "x");
  EXPECT_EQ(IniReadStr(ini, "A", "x", ""), "1");
}

}  // namespace
}  // namespace quarel::base
