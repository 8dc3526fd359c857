/*
 * Drives the registry functions against real text stores on disk and checks both the values they
 * return and the bytes the store holds. Each test first builds an IsolatedFolders, which decides
 * where the two roots keep their registry.txt, so it has to stand before the first registry call.
 * Values mostly go in and out through the registry functions; the failure tests instead plant the
 * store's text directly, then block it with permission bits, a link or a file call hook. Messages
 * meant for the user are caught by a ScriptedUserInteraction, so the tests can count them and read
 * their text.
 */
#include "platform/registry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/file.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "support/file_replacements.h"
#include "support/isolated_folders.h"

namespace quarel::platform {
namespace {

using quarel::testing::IsolatedFolders;
using quarel::testing::readFileBytes;
using quarel::testing::writeFileBytes;

constexpr auto CU = RegistryRoot::CurrentUser;
constexpr auto LM = RegistryRoot::LocalMachine;

// Both roots get the same key and name with different numbers. If they shared a store, the second
// write would replace the first and the CurrentUser read would give 2 instead of 1.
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
  // The edges of each kind: zero and both ends of the 32-bit range, empty data, blanks a trimming
  // reader would lose, and line breaks that would split a line-based store. A bare percent sign in
  // a stored string counts as damage, as a later test shows, so "100%" must be written in another
  // form. The binary value gives its length, 4, because its first byte is zero and would otherwise
  // end it at once.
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
  // All values, v0 to v7, are written before the first is read, so each must also survive the
  // later saves of the same store.
  for (std::size_t i = 0; i < std::size(values); ++i) registryWriteValue(CU, key, name(i), values[i]);
  for (std::size_t i = 0; i < std::size(values); ++i) EXPECT_EQ(*registryReadValue(CU, key, name(i)), values[i]) << i;
}

TEST(Registry, OddNamesAndKeysRoundTrip) {
  IsolatedFolders f;
  const std::string key = "Software\\[Mærkelig]\\50%";
  // Names that would be misread if they were written raw: an equals sign would end the name early,
  // brackets look like a key line, and a line break would cut the entry in two. The empty name is
  // a valid name too.
  const std::string names[] = {"", "a=b", "[sektion]", ";kommentar", "linje\nskift", " blank "};
  registryWriteValue(CU, "", "i roden", RegistryValue::ofInteger(3));
  // The empty path and a lone backslash both mean the root itself, which can hold values like
  // other keys.
  EXPECT_EQ(registryReadValue(CU, "\\", "I RODEN")->integer, 3);
  for (const auto& n : names) registryWriteValue(CU, key, n, RegistryValue::ofString("værdi " + n));
  for (const auto& n : names) EXPECT_EQ(registryReadValue(CU, key, n)->data, "værdi " + n) << n;
  // Names are listed in the order they were first written. The value in the root is not among
  // them, since it belongs to another key.
  EXPECT_EQ(registryValueNames(CU, key), std::vector<std::string>(std::begin(names), std::end(names)));
}

TEST(Registry, KeysAndNamesCompareWithoutCaseAndKeepTheirSpelling) {
  IsolatedFolders f;
  // The first and third writes meet in one value, which ends as /c; the second goes to the subkey
  // Ny and must not disturb it. Matching has to fold Æ and æ as well, so folding ASCII letters
  // alone would make FÆLLES a key of its own.
  registryWriteValue(CU, "Software\\Quarel Dataform\\Fælles", "DataSti", RegistryValue::ofString("/a"));
  registryWriteValue(CU, "SOFTWARE\\quarel dataform\\FÆLLES\\Ny", "datasti", RegistryValue::ofString("/b"));
  registryWriteValue(CU, "software\\QUAREL DATAFORM\\fælles", "DATASTI", RegistryValue::ofString("/c"));

  EXPECT_EQ(registryReadValue(CU, "SoftWare\\Quarel DataForm\\fÆlles", "dataSTI")->data, "/c");
  // The third write replaced the data but not the name, so the first spelling, DataSti, is the one
  // listed.
  EXPECT_EQ(registryValueNames(CU, "Software\\Quarel Dataform\\Fælles"), std::vector<std::string>{"DataSti"});
  // A new key under an existing one takes over the existing parts' spelling.
  const std::string text = readFileBytes(registryFile(CU));
  EXPECT_NE(text.find("[Software\\Quarel Dataform\\Fælles\\Ny]"), std::string::npos) << text;
  EXPECT_EQ(text.find("SOFTWARE"), std::string::npos) << text;
}

TEST(Registry, KeyExistenceAndDeletion) {
  IsolatedFolders f;
  EXPECT_FALSE(registryKeyExists(CU, "Software"));
  // The root exists even before anything has been stored under it.
  EXPECT_TRUE(registryKeyExists(CU, ""));
  ASSERT_TRUE(registryCreateKey(CU, "Software\\A\\B"));
  // Creating a key brings its parents into being, here Software and Software\A.
  EXPECT_TRUE(registryKeyExists(CU, "software\\a"));
  EXPECT_TRUE(registryKeyExists(CU, "Software\\A\\B\\"));
  // Bc begins with the name of an existing key. Keys must be compared part by part, not as text
  // prefixes.
  EXPECT_FALSE(registryKeyExists(CU, "Software\\A\\Bc"));
  EXPECT_FALSE(registryReadValue(CU, "Software\\A\\B", "x").has_value());

  registryWriteValue(CU, "Software\\A\\B\\C", "x", RegistryValue::ofInteger(5));
  EXPECT_FALSE(registryDeleteValue(CU, "Software\\A\\B\\C", "y"));
  EXPECT_TRUE(registryDeleteValue(CU, "Software\\A\\B\\C", "X"));
  EXPECT_FALSE(registryReadValue(CU, "Software\\A\\B\\C", "x").has_value());
  // A key outlives its last value; only deleting the key itself or one above it removes it.
  EXPECT_TRUE(registryKeyExists(CU, "Software\\A\\B\\C"));

  // Deleting a key takes its subkeys along, so C goes with B. A second deletion finds nothing and
  // answers false.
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
  // Makers shares its first letters with Maker but lies beside it, so it must not turn up among
  // the subkeys of Maker.
  registryCreateKey(CU, "Software\\Makers");
  // QVb has no values of its own and is known only through the keys below it. It was created twice
  // in different case, yet it is listed once, in its first spelling and place.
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
  // A refused write of a single value throws, while creating and deleting answer false. Callers
  // have to handle both forms.
  EXPECT_THROW(registryWriteValue(LM, "Software\\A", "x", RegistryValue::ofInteger(2)), RegistryError);
  EXPECT_FALSE(registryDeleteValue(LM, "Software\\A", "x"));
  EXPECT_FALSE(registryDeleteKey(LM, "Software\\A"));
  EXPECT_EQ(registryReadValue(LM, "Software\\A", "x")->integer, 1);
  EXPECT_FALSE(registryKeyExists(LM, "Software\\B"));
}

// A damaged store is set aside whole and told once, naming where it went; the root then starts from no
// settings, and what is written next goes into a new store. A second damage is kept beside the first.
TEST(Registry, ADamagedStoreIsSetAsideAndToldOnceAndTheDefaultsHold) {
  IsolatedFolders f;
  ScriptedUserInteraction ui;
  ScopedUserInteraction scope(ui);
  // Each text breaks one rule: a value before the first key, a letter in a decimal number, half a
  // hex byte, a bare percent sign, an unknown kind, an unclosed key line and a line without an
  // equals sign.
  const char* damaged[] = {"x=sz:value before any key\n", "[A]\nx=dword:12a\n", "[A]\nx=hex:0\n",
                           "[A]\nx=sz:50%\n", "[A]\nx=float:1\n", "[A\n", "[A]\nno equals sign\n"};
  // The store is planted without the registry, so its folder must be made first.
  ensureFolder(f.windows());
  const std::string file = registryFile(CU);
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    ui.shown.clear();
    writeFileBytes(file, text);
    EXPECT_FALSE(registryReadValue(CU, "A", "x").has_value());
    EXPECT_FALSE(std::filesystem::exists(file)) << "the damaged store stayed in place";
    EXPECT_EQ(readFileBytes(file + ".beskadiget"), text);
    registryWriteValue(CU, "A", "y", RegistryValue::ofInteger(1));
    EXPECT_EQ(registryReadValue(CU, "A", "y")->integer, 1);
    // The failed read, the write and the read after it together give one message, since the new
    // store is sound.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_NE(ui.shown[0].text.find("Indstillingsfilen " + file + " er beskadiget i linje "), std::string::npos)
        << ui.shown[0].text;
    EXPECT_NE(ui.shown[0].text.find("den er gemt som " + file + ".beskadiget."), std::string::npos) << ui.shown[0].text;
    // Frees the plain name for the next round; otherwise that damage would be kept under a
    // numbered name, as in the last case below.
    std::filesystem::remove(file + ".beskadiget");
  }
  // Met first by a write: set aside all the same, and the value written into the new store.
  writeFileBytes(file, "[A\n");
  writeFileBytes(file + ".beskadiget", "the first damage");
  registryWriteValue(CU, "A", "z", RegistryValue::ofInteger(2));
  EXPECT_EQ(registryReadValue(CU, "A", "z")->integer, 2);
  EXPECT_EQ(readFileBytes(file + ".beskadiget"), "the first damage");
  EXPECT_EQ(readFileBytes(file + ".beskadiget-2"), "[A\n");
}

// A damaged store that cannot be set aside reads as no settings, is never written and is told once.
TEST(Registry, ADamagedStoreThatCannotBeSetAsideIsToldOnceAndNeverWritten) {
  IsolatedFolders f;
  ScriptedUserInteraction ui;
  ScopedUserInteraction scope(ui);
  ensureFolder(f.windows());
  const std::string file = registryFile(CU);
  writeFileBytes(file, "[A]\nx=dword:12a\n");
  // A nonzero answer from the hook makes the call fail with that error, and 0 lets it through.
  // Only the removal of the store itself is refused, so moving it aside cannot be completed.
  setFileCallHook([&](FileCall call, const std::string& path) { return call == FileCall::Unlink && path == file ? EACCES : 0; });
  EXPECT_FALSE(registryReadValue(CU, "A", "x").has_value());
  EXPECT_FALSE(registryWriteValues(CU, {{"A", "y", RegistryValue::ofInteger(1)}}));
  EXPECT_FALSE(registryReadValue(CU, "A", "x").has_value());
  // The hook refers to the local path, so it must be taken away before the test ends.
  setFileCallHook({});
  EXPECT_EQ(readFileBytes(file), "[A]\nx=dword:12a\n");
  // A copy made before the removal failed must not be left behind.
  EXPECT_FALSE(std::filesystem::exists(file + ".beskadiget"));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_NE(ui.shown[0].text.find("kan ikke flyttes til side"), std::string::npos) << ui.shown[0].text;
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
    // The whole message is compared, because it tells the user how to get out of the situation.
    EXPECT_EQ(std::string(e.what()), "Indstillingsfilen " + registryFile(CU) +
                                         " er en henvisning (et link) til en anden fil og bruges ikke. Fjern "
                                         "henvisningen, så opretter programmet filen igen.");
  }
  EXPECT_ANY_THROW(registryWriteValue(CU, "A", "x", RegistryValue::ofInteger(8)));
  EXPECT_EQ(readFileBytes(andet), "[A]\nx=dword:7\n");
}

// A run writes its settings over and over with the values they already have: that must cost no save.
TEST(Registry, AValueAsItStandsLeavesTheFileAndSeveralValuesAreSavedAtOnce) {
  IsolatedFolders f;
  registryWriteValue(CU, "Software\\A", "s", RegistryValue::ofString("Data"));
  registryWriteValue(CU, "Software\\A", "n", RegistryValue::ofInteger(7));
  const std::string before = readFileBytes(registryFile(CU));
  // Watching starts after the two first writes, so these are not counted as saves.
  quarel::testing::FileReplacements saves(f.windows(), "registry.txt");
  ASSERT_TRUE(saves.Watching());

  // Key and name differ only in case and the data is equal, so nothing has changed.
  registryWriteValue(CU, "software\\a", "S", RegistryValue::ofString("Data"));
  EXPECT_TRUE(registryWriteValues(CU, {{"Software\\A", "n", RegistryValue::ofInteger(7)},
                                       {"Software\\A", "s", RegistryValue::ofString("Data")}}));
  EXPECT_EQ(saves.Count(), 0);
  EXPECT_EQ(readFileBytes(registryFile(CU)), before);

  // The same text as another kind, a new value in a new key, and a changed one: one save for all three.
  EXPECT_TRUE(registryWriteValues(CU, {{"Software\\A", "n", RegistryValue::ofString("7")},
                                       {"Software\\B\\C", "x", RegistryValue::ofInteger(1)},
                                       {"Software\\A", "s", RegistryValue::ofString("data")}}));
  // Integer 7 and the string "7" differ in kind, and "Data" and "data" differ in case, which
  // counts for data though not for names. Both are therefore real changes.
  EXPECT_EQ(saves.Count(), 1);
  EXPECT_EQ(registryReadValue(CU, "Software\\A", "n")->kind, RegistryValue::Kind::String);
  EXPECT_EQ(registryReadValue(CU, "Software\\A", "s")->data, "data");
  EXPECT_EQ(registryReadValue(CU, "Software\\B\\C", "x")->integer, 1);

  // A root that cannot be written takes none of them.
  ASSERT_EQ(::chmod(registryFile(CU).c_str(), 0444), 0);
  // Unlike the write of a single value, the write of several answers false when the store refuses
  // it.
  EXPECT_FALSE(registryWriteValues(CU, {{"Software\\A", "s", RegistryValue::ofString("x")},
                                        {"Software\\D", "y", RegistryValue::ofInteger(2)}}));
  EXPECT_EQ(registryReadValue(CU, "Software\\A", "s")->data, "data");
  EXPECT_FALSE(registryKeyExists(CU, "Software\\D"));
}

TEST(Registry, WritersInTwoProcessesKeepEachOthersValues) {
  IsolatedFolders f;
  constexpr int kEach = 40;
  pid_t children[2];
  for (int c = 0; c < 2; ++c) {
    children[c] = ::fork();
    if (children[c] == 0) {
      // The children write p0_0 to p0_39 and p1_0 to p1_39 into the same key at the same time. A
      // writer that saved from an outdated reading would wipe out the other's values.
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
  // Two times 40 gives 80 names; a lower number means that a save was lost.
  EXPECT_EQ(registryValueNames(CU, "Software\\Samtidig").size(), 2u * kEach);
}

}  // namespace
}  // namespace quarel::platform
