/*
 * Checks the settings layer, which keeps a value under a registry key, in an ini file, or in both.
 * A read asks the registry, then the ini file, then takes the default, and can remove the ini
 * entry on the way. A refused ini write is reported through the flags warned and ok, while a
 * refused registry write raises. The fixture supplies separate folders and a scripted user, whose
 * list ui.shown records the warnings for the tests to count.
 */
#include "base/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/sys_ini.h"
#include "base/sys_regi.h"
#include "platform/application.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"

namespace quarel::base {
namespace {

using quarel::testing::IsolatedFolders;
using quarel::testing::readFileBytes;
using quarel::testing::writeFileBytes;

// The key that SettingsRegKey builds for kind 0 and the section DataPlaceringer; with it the tests
// reach the registry without the settings functions.
const std::string kCommonPaths = "Software\\Quarel Dataform\\Fælles indstillinger\\DataPlaceringer";

TEST(Settings, KeysByKind) {
  // The title is shared state and goes into the key for kind 1, so it is set before the table is
  // checked and cleared afterwards.
  platform::setApplicationTitle("Quarel:Zori 2014 Skattemodul");
  struct Case {
    int kind;
    const char* expected;
  };
  // The program id is used by kinds 2 and 3 and ignored by 0 and 1; a kind outside 0 to 3 gives an
  // empty key, not an error.
  const Case cases[] = {
      {0, "Software\\Quarel Dataform\\Fælles indstillinger\\Print"},
      {1, "Software\\Quarel Dataform\\Quarel:Zori 2014 Skattemodul\\Print"},
      {2, "Software\\Quarel Dataform\\QuarelVirk2014\\Print"},
      {3, "Software\\Quarel Dataform\\QuarelVirk2014 Fælles indstillinger\\Print"},
      {4, ""},
      {-1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(SettingsRegKey(c.kind, "QuarelVirk2014", "Print"), c.expected) << c.kind;
  platform::setApplicationTitle("");
}

// Member order matters: kwdata is built from folders and scope refers to ui, so both must be
// declared after what they use. The leading :: is needed because quarel::testing would be found
// first inside this namespace.
class SettingsFixture : public ::testing::Test {
 protected:
  IsolatedFolders folders;
  std::string kwdata = folders.windows() + "/KWDATA.INI";
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};

  void SetUp() override { platform::ensureFolder(folders.windows()); }

  std::string readDataSti(const std::string& def, bool deleteFromIni = false) {
    std::string result = "not set";
    ReadStrSetting(0, "", 0, "DataPlaceringer", "DataSti", "KWDATA.INI", "KWPath", "KWSti", deleteFromIni, def,
                   result);
    return result;
  }
};

// The sources are filled from the weakest to the strongest with a read after each, so a new source
// is seen to win over those below it.
TEST_F(SettingsFixture, TheRegistryComesFirstThenTheIniFileThenTheDefault) {
  EXPECT_EQ(readDataSti("standard"), "standard");
  IniWriteStr("KWDATA.INI", "KWPath", "KWSti", "C:\\KW\\Data");
  EXPECT_EQ(readDataSti("standard"), "C:\\KW\\Data");
  WriteStrToRegDB(0, kCommonPaths, "DataSti", "/home/anna/Quarel/Data");
  EXPECT_EQ(readDataSti("standard"), "/home/anna/Quarel/Data");
  // The other root has no value: the ini file answers there.
  std::string lm;
  ReadStrSetting(1, "", 0, "DataPlaceringer", "DataSti", "KWDATA.INI", "KWPath", "KWSti", false, "", lm);
  EXPECT_EQ(lm, "C:\\KW\\Data");

  IniWriteStr("KWDATA.INI", "KWPath", "Tal", "12");
  // False is stored and read with the default true: a stored false must not be taken for a missing
  // value.
  WriteBoolToRegDB(0, kCommonPaths, "CheckStier", false);
  EXPECT_EQ(ReadIntSetting(0, "", 0, "DataPlaceringer", "Tal", "KWDATA.INI", "KWPath", "Tal", false, 3), 12);
  EXPECT_FALSE(ReadBoolSetting(0, "", 0, "DataPlaceringer", "CheckStier", "", "", "", false, true));
  EXPECT_TRUE(ReadBoolSetting(0, "", 0, "DataPlaceringer", "Mangler", "", "", "", false, true));
}

TEST_F(SettingsFixture, TheIniFileCountsOnlyWhenFileSectionAndIdentAreGiven) {
  IniWriteStr("KWDATA.INI", "KWPath", "KWSti", "fra ini");
  const char* const blanks[][3] = {{"", "KWPath", "KWSti"}, {"KWDATA.INI", "", "KWSti"}, {"KWDATA.INI", "KWPath", ""}};
  // The delete flag is on here, so the check after the loop also shows that an incomplete ini
  // address removes nothing.
  for (const auto& b : blanks) {
    std::string result;
    ReadStrSetting(0, "", 0, "DataPlaceringer", "DataSti", b[0], b[1], b[2], true, "standard", result);
    EXPECT_EQ(result, "standard") << b[0] << "/" << b[1] << "/" << b[2];
  }
  EXPECT_EQ(IniReadStr("KWDATA.INI", "KWPath", "KWSti", ""), "fra ini");
}

TEST_F(SettingsFixture, DeleteFlagTakesTheIniEntryAwayAndErasesAnEmptySection) {
  // KWSti is the one entry of its section, so the [KWPath] line goes with it; in the second half
  // KWArkivSti remains and keeps the section.
  writeFileBytes(kwdata, "[KWPath]\r\nKWSti=C:\\KW\\Data\r\n[Andet]\r\nx=1\r\n");
  EXPECT_EQ(readDataSti("standard", true), "C:\\KW\\Data");
  EXPECT_EQ(readFileBytes(kwdata), "[Andet]\r\nx=1\r\n");
  EXPECT_EQ(readDataSti("standard", true), "standard");

  // Also when the registry answered, the ini entry goes.
  writeFileBytes(kwdata, "[KWPath]\r\nKWSti=gammel\r\nKWArkivSti=arkiv\r\n");
  WriteStrToRegDB(0, kCommonPaths, "DataSti", "/ny");
  EXPECT_EQ(readDataSti("standard", true), "/ny");
  EXPECT_EQ(readFileBytes(kwdata), "[KWPath]\r\nKWArkivSti=arkiv\r\n");
}

TEST_F(SettingsFixture, WritingGoesToTheRegistryAndToTheIniFileWhenItDiffers) {
  bool warned = false, ok = true;
  // The first argument decides whether the registry is written; the seventh, when true, leaves the
  // value out of the ini file. So CheckStier ends up in the ini file alone, as Check=1, and
  // SystemSti in the registry alone.
  WriteStrSetting(true, 0, "", 0, "DataPlaceringer", "DataSti", false, "KWDATA.INI", "KWPath", "KWSti", "/data",
                  warned, ok);
  WriteIntSetting(true, 0, "QuarelVirk2014", 2, "Settings", "Antal", false, "KWDATA.INI", "KWPath", "Antal", 4,
                  warned, ok);
  WriteBoolSetting(false, 0, "", 0, "DataPlaceringer", "CheckStier", false, "KWDATA.INI", "KWPath", "Check", true,
                   warned, ok);
  WriteStrSetting(true, 0, "", 0, "DataPlaceringer", "SystemSti", true, "KWDATA.INI", "KWPath", "System", "/sys",
                  warned, ok);
  EXPECT_TRUE(ok);
  EXPECT_FALSE(warned);
  EXPECT_EQ(ReadStrFromRegDB(0, kCommonPaths, "DataSti", ""), "/data");
  EXPECT_EQ(ReadIntFromRegDB(0, "Software\\Quarel Dataform\\QuarelVirk2014\\Settings", "Antal", 0), 4);
  EXPECT_FALSE(RegDBValueExists(0, kCommonPaths, "CheckStier"));
  EXPECT_EQ(ReadStrFromRegDB(0, kCommonPaths, "SystemSti", ""), "/sys");
  EXPECT_EQ(readFileBytes(kwdata), "[KWPath]\r\nKWSti=/data\r\nAntal=4\r\nCheck=1\r\n");
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(SettingsFixture, AnUnchangedValueIsNotWrittenSoAReadOnlyFileGivesNoWarning) {
  // The file already holds both values, true being stored as 1, so no ini write is tried and the
  // missing permission does not matter.
  writeFileBytes(kwdata, "[KWPath]\r\nKWSti=/data\r\nCheck=1\r\n");
  ASSERT_EQ(::chmod(kwdata.c_str(), 0444), 0);
  bool warned = false, ok = true;
  WriteStrSetting(true, 0, "", 0, "DataPlaceringer", "DataSti", false, "KWDATA.INI", "KWPath", "KWSti", "/data",
                  warned, ok);
  WriteBoolSetting(true, 0, "", 0, "DataPlaceringer", "CheckStier", false, "KWDATA.INI", "KWPath", "Check", true,
                   warned, ok);
  EXPECT_TRUE(ok);
  EXPECT_FALSE(warned);
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_EQ(ReadStrFromRegDB(0, kCommonPaths, "DataSti", ""), "/data");
}

TEST_F(SettingsFixture, RefusedIniWritesWarnOncePerActionAndClearOk) {
  writeFileBytes(kwdata, "[KWPath]\r\nKWSti=/gammel\r\n");
  ASSERT_EQ(::chmod(kwdata.c_str(), 0444), 0);
  bool warned = false, ok = true;
  // Both calls share warned: the first refused write shows the message and sets it, which keeps
  // the second quiet. The missing Check entry counts as 0 in the text, and true is shown there as
  // -1 although the ini file stores 1.
  WriteBoolSetting(true, 0, "", 0, "DataPlaceringer", "CheckStier", false, "KWDATA.INI", "KWPath", "Check", true,
                   warned, ok);
  WriteStrSetting(true, 0, "", 0, "DataPlaceringer", "DataSti", false, "KWDATA.INI", "KWPath", "KWSti", "/ny",
                  warned, ok);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(warned);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].kind, platform::MessageKind::Warning);
  EXPECT_EQ(ui.shown[0].text,
            "Programmet har forsøgt at ændre\r\n\r\nFeltet: Check\r\nI section: KWPath\r\nI filen: KWDATA.INI\r\n"
            "Fra: 0\r\nTil: -1\r\n\r\nPga. manglende adgang til filen kunne ændringen ikke gennemføres.\r\n"
            "Ændringen bør foretages af en bruger med administrator-rettigheder.\r\n");
  // The registry took both values all the same.
  EXPECT_TRUE(ReadBoolFromRegDB(0, kCommonPaths, "CheckStier", false));
  EXPECT_EQ(ReadStrFromRegDB(0, kCommonPaths, "DataSti", ""), "/ny");
  EXPECT_EQ(readFileBytes(kwdata), "[KWPath]\r\nKWSti=/gammel\r\n");

  // A new action with its own flags warns again, showing the old and the new text.
  bool warned2 = false, ok2 = true;
  // The false first argument leaves the registry out, so its section and value name can be blank.
  WriteStrSetting(false, 0, "", 0, "", "", false, "KWDATA.INI", "KWPath", "KWSti", "/ny", warned2, ok2);
  ASSERT_EQ(ui.shown.size(), 2u);
  EXPECT_NE(ui.shown[1].text.find("Fra: /gammel\r\nTil: /ny\r\n"), std::string::npos);
}

TEST_F(SettingsFixture, ARegistryRootThatCannotBeWrittenRaises) {
  // Writing a value first creates the registry file that chmod needs, and the key that
  // RegIniKeyExists finds at the end.
  WriteIntToRegDB(1, kCommonPaths, "Tal", 1);
  ASSERT_EQ(::chmod(platform::registryFile(platform::RegistryRoot::LocalMachine).c_str(), 0444), 0);
  bool warned = false, ok = true;
  EXPECT_THROW(WriteIntSetting(true, 1, "", 0, "DataPlaceringer", "Tal", true, "", "", "", 2, warned, ok),
               ERegistryException);
  EXPECT_THROW(RegIniWriteBool(1, "", 0, "DataPlaceringer", "Flag", true), ERegistryException);
  EXPECT_TRUE(RegIniKeyExists(1, "Fælles indstillinger\\DataPlaceringer"));
  EXPECT_FALSE(RegIniKeyExists(1, "Fælles indstillinger\\Kundeliste"));
}

}  // namespace
}  // namespace quarel::base
