#include "platform/registry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/folders.h"
#include "support/isolated_folders.h"

namespace quarel::platform {
namespace {

using quarel::testing::IsolatedFolders;
using quarel::testing::readFileBytes;
using quarel::testing::writeFileBytes;

constexpr auto CU = RegistryRoot::CurrentUser;
constexpr auto LM = RegistryRoot::LocalMachine;

TEST(Registry, RootsLieInTheWindowsAndSettingsFolders) {
  IsolatedFolders f;
  registryWriteValue(CU, "Software\\A", "x", RegistryValue::ofInteger(1));
  registryWriteValue(LM, "Software\\A", "x", RegistryValue::ofInteger(2));
  EXPECT_EQ(registryFile(CU), f.windows() + "/registry.txt");
  EXPECT_EQ(registryFile(LM), f.settings() + "/registry.txt");
  EXPECT_EQ(registryReadValue(CU, "Software\\A", "x")->integer, 1);
  EXPECT_EQ(registryReadValue(LM, "Software\\A", "x")->integer, 2);
}

TEST(Registry, ValuesOfEveryKindRoundTrip) {
  IsolatedFolders f;
  const std::string key = "Software\\Quarel Dataform\\Fælles indstillinger\\DataPlaceringer";
  const RegistryValue values[] = {
      RegistryValue::ofInteger(0),
      RegistryValue::ofInteger(-2147483647 - 1),
      RegistryValue::ofInteger(2147483647),
      RegistryValue::ofString(""),
      RegistryValue::ofString(" Blanke foran og bag "),
      RegistryValue::ofString("Linje 1\r\nLinje 2\t100% = [x]; æøå"),
      RegistryValue::ofBinary(std::string("\x00\x01\xff\x7f", 4)),
      RegistryValue::ofBinary(""),
  };
  const auto name = [](std::size_t i) { return std::string("v") + std::to_string(i); };
  for (std::size_t i = 0; i < std::size(values); ++i) registryWriteValue(CU, key, name(i), values[i]);
  for (std::size_t i = 0; i < std::size(values); ++i) EXPECT_EQ(*registryReadValue(CU, key, name(i)), values[i]) << i;
}

TEST(Registry, OddNamesAndKeysRoundTrip) {
  IsolatedFolders f;
  const std::string key = "Software\\[Mærkelig]\\50%";
  const std::string names[] = {"", "a=b", "[sektion]", ";kommentar", "linje\nskift", " blank "};
  registryWriteValue(CU, "", "i roden", RegistryValue::ofInteger(3));
  EXPECT_EQ(registryReadValue(CU, "\\", "I RODEN")->integer, 3);
  for (const auto& n : names) registryWriteValue(CU, key, n, RegistryValue::ofString("værdi " + n));
  for (const auto& n : names) EXPECT_EQ(registryReadValue(CU, key, n)->data, "værdi " + n) << n;
  EXPECT_EQ(registryValueNames(CU, key), std::vector<std::string>(std::begin(names), std::end(names)));
}

TEST(Registry, KeysAndNamesCompareWithoutCaseAndKeepTheirSpelling) {
  IsolatedFolders f;
  registryWriteValue(CU, "Software\\Quarel Dataform\\Fælles", "DataSti", RegistryValue::ofString("/a"));
  registryWriteValue(CU, "SOFTWARE\\quarel dataform\\FÆLLES\\Ny", "datasti", RegistryValue::ofString("/b"));
  registryWriteValue(CU, "software\\QUAREL DATAFORM\\fælles", "DATASTI", RegistryValue::ofString("/c"));

  EXPECT_EQ(registryReadValue(CU, "SoftWare\\Quarel DataForm\\fÆlles", "dataSTI")->data, "/c");
  EXPECT_EQ(registryValueNames(CU, "Software\\Quarel Dataform\\Fælles"), std::vector<std::string>{"DataSti"});
  // A new key under an existing one takes over the existing parts' spelling.
  const std::string text = readFileBytes(registryFile(CU));
  EXPECT_NE(text.find("[Software\\Quarel Dataform\\Fælles\\Ny]"), std::string::npos) << text;
  EXPECT_EQ(text.find("SOFTWARE"), std::string::npos) << text;
}

TEST(Registry, KeyExistenceAndDeletion) {
  IsolatedFolders f;
  EXPECT_FALSE(registryKeyExists(CU, "Software"));
  EXPECT_TRUE(registryKeyExists(CU, ""));
  ASSERT_TRUE(registryCreateKey(CU, "Software\\A\\B"));
  EXPECT_TRUE(registryKeyExists(CU, "software\\a"));
  EXPECT_TRUE(registryKeyExists(CU, "Software\\A\\B\\"));
  EXPECT_FALSE(registryKeyExists(CU, "Software\\A\\Bc"));
  EXPECT_FALSE(registryReadValue(CU, "Software\\A\\B", "x").has_value());

  registryWriteValue(CU, "Software\\A\\B\\C", "x", RegistryValue::ofInteger(5));
  EXPECT_FALSE(registryDeleteValue(CU, "Software\\A\\B\\C", "y"));
  EXPECT_TRUE(registryDeleteValue(CU, "Software\\A\\B\\C", "X"));
  EXPECT_FALSE(registryReadValue(CU, "Software\\A\\B\\C", "x").has_value());
  EXPECT_TRUE(registryKeyExists(CU, "Software\\A\\B\\C"));

  EXPECT_TRUE(registryDeleteKey(CU, "software\\a\\b"));
  EXPECT_FALSE(registryKeyExists(CU, "Software\\A\\B\\C"));
  EXPECT_TRUE(registryKeyExists(CU, "Software\\A"));  // the parent stays
  EXPECT_FALSE(registryDeleteKey(CU, "Software\\A\\B"));
}

TEST(Registry, SubKeysAreListedOneLevelDownOnceEach) {
  IsolatedFolders f;
  registryCreateKey(CU, "Software\\Maker\\QVb\\Deep\\Deeper");
  registryWriteValue(CU, "Software\\Maker\\Fa", "x", RegistryValue::ofInteger(1));
  registryCreateKey(CU, "software\\maker\\qvb\\Other");
  registryCreateKey(CU, "Software\\Makers");
  EXPECT_EQ(registrySubKeyNames(CU, "Software\\Maker"), (std::vector<std::string>{"QVb", "Fa"}));
  EXPECT_EQ(registrySubKeyNames(CU, "SOFTWARE\\MAKER\\QVB\\"), (std::vector<std::string>{"Deep", "Other"}));
  EXPECT_EQ(registrySubKeyNames(CU, ""), (std::vector<std::string>{"Software"}));
  EXPECT_TRUE(registrySubKeyNames(CU, "Software\\Maker\\Fa").empty());
  EXPECT_TRUE(registrySubKeyNames(CU, "Software\\Missing").empty());
  EXPECT_TRUE(registrySubKeyNames(LM, "Software").empty());
}

TEST(Registry, ReadOnlyStoreRefusesChangesAndKeepsItsValues) {
  IsolatedFolders f;
  registryWriteValue(LM, "Software\\A", "x", RegistryValue::ofInteger(1));
  ASSERT_EQ(::chmod(registryFile(LM).c_str(), 0444), 0);
  EXPECT_FALSE(registryCreateKey(LM, "Software\\B"));
  EXPECT_THROW(registryWriteValue(LM, "Software\\A", "x", RegistryValue::ofInteger(2)), RegistryError);
  EXPECT_FALSE(registryDeleteValue(LM, "Software\\A", "x"));
  EXPECT_FALSE(registryDeleteKey(LM, "Software\\A"));
  EXPECT_EQ(registryReadValue(LM, "Software\\A", "x")->integer, 1);
  EXPECT_FALSE(registryKeyExists(LM, "Software\\B"));
}

TEST(Registry, DamagedStoreIsReportedAndNotOverwritten) {
  IsolatedFolders f;
  const char* damaged[] = {"x=sz:value before any key\n", "[A]\nx=dword:12a\n", "[A]\nx=hex:0\n",
                           "[A]\nx=sz:50%\n", "[A]\nx=float:1\n", "[A\n", "[A]\nno equals sign\n"};
  ensureFolder(f.windows());
  for (const char* text : damaged) {
    writeFileBytes(registryFile(CU), text);
    EXPECT_THROW(registryReadValue(CU, "A", "x"), RegistryError) << text;
    EXPECT_THROW(registryWriteValue(CU, "A", "y", RegistryValue::ofInteger(1)), RegistryError) << text;
    EXPECT_EQ(readFileBytes(registryFile(CU)), text);
  }
}

TEST(Registry, AStoreThatIsALinkIsRefusedInDanishAndNothingIsReadOrWrittenThroughIt) {
  IsolatedFolders f;
  // A store of another program's settings, readable as a registry.
  const std::string andet = f.root() + "/andet.txt";
  writeFileBytes(andet, "[A]\nx=dword:7\n");
  ensureFolder(f.windows());
  ASSERT_EQ(::symlink(andet.c_str(), registryFile(CU).c_str()), 0);
  try {
    registryReadValue(CU, "A", "x");
    ADD_FAILURE() << "read through the link";
  } catch (const RegistryError& e) {
    EXPECT_EQ(std::string(e.what()), "Indstillingsfilen " + registryFile(CU) +
                                         " er en henvisning (et link) til en anden fil og bruges ikke. Fjern "
                                         "henvisningen, så opretter programmet filen igen.");
  }
  EXPECT_ANY_THROW(registryWriteValue(CU, "A", "x", RegistryValue::ofInteger(8)));
  EXPECT_EQ(readFileBytes(andet), "[A]\nx=dword:7\n");
  // A damaged store says so in Danish too.
  ::unlink(registryFile(CU).c_str());
  writeFileBytes(registryFile(CU), "[A\n");
  try {
    registryReadValue(CU, "A", "x");
    ADD_FAILURE() << "a damaged store was read";
  } catch (const RegistryError& e) {
    EXPECT_EQ(std::string(e.what()), "Indstillingsfilen " + registryFile(CU) + " er beskadiget i linje 1.");
  }
}

TEST(Registry, WritersInTwoProcessesKeepEachOthersValues) {
  IsolatedFolders f;
  constexpr int kEach = 40;
  pid_t children[2];
  for (int c = 0; c < 2; ++c) {
    children[c] = ::fork();
    if (children[c] == 0) {
      for (int i = 0; i < kEach; ++i)
        registryWriteValue(CU, "Software\\Samtidig", "p" + std::to_string(c) + "_" + std::to_string(i),
                           RegistryValue::ofInteger(i));
      ::_exit(0);
    }
  }
  for (const pid_t pid : children) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(registryValueNames(CU, "Software\\Samtidig").size(), 2u * kEach);
}

}  // namespace
}  // namespace quarel::platform
