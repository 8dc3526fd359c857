/*
 * Checks the registry routines against a store kept in one file per root, where root 0 is the
 * current user and root 1 the local machine. Tests that touch the store construct IsolatedFolders
 * first, so they start from an empty store of their own, then write with one routine and read back
 * with its counterpart. Where the stored form matters, platform::registryReadValue looks beneath
 * the typed routines. The failure tests cover a wrong type, a file that cannot be written, a full
 * disk and an unreadable store.
 */
#include "base/sys_regi.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <limits>

#include "platform/application.h"
#include "platform/file.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"

namespace quarel::base {
namespace {

using quarel::testing::IsolatedFolders;

const std::string kKey = "Software\\Quarel Dataform\\QuarelRada2014\\Settings";

// GetAppRegKey takes the program's part of the key from the application title, while GetRegKey is
// handed it as an argument and does not depend on the title.
TEST(SysRegi, KeyNamesLieUnderTheMakersBranch) {
  platform::setApplicationTitle("Quarel:Zori 2014 Skattemodul");
  EXPECT_EQ(GetAppRegKey("TfKundeValg\\Historik"),
            "Software\\Quarel Dataform\\Quarel:Zori 2014 Skattemodul\\TfKundeValg\\Historik");
  EXPECT_EQ(GetRegKey("QuarelVirk2014", "Print"), "Software\\Quarel Dataform\\QuarelVirk2014\\Print");
  // The title outlives the test, so it is replaced before other tests run in the same process.
  platform::setApplicationTitle("");
}

TEST(SysRegi, WritesCreateTheKeyAndReadsGiveDefaultsForWhatIsMissing) {
  IsolatedFolders f;
  EXPECT_FALSE(RegDBKeyExists(0, kKey));
  EXPECT_EQ(ReadIntFromRegDB(0, kKey, "Bredde", 7), 7);
  WriteStrToRegDB(0, kKey, "Sti", "/home/anna/Quarel");
  EXPECT_TRUE(RegDBKeyExists(0, kKey));
  // Written as "Sti" and found as "sti": value names are matched without regard to case.
  EXPECT_TRUE(RegDBValueExists(0, kKey, "sti"));
  EXPECT_EQ(ReadIntFromRegDB(0, kKey, "Bredde", 7), 7);  // an existing key without the value
  EXPECT_EQ(ReadStrFromRegDB(0, kKey, "Sti", "x"), "/home/anna/Quarel");
  EXPECT_EQ(ReadStrFromRegDB(1, kKey, "Sti", "x"), "x");  // the other root
  EXPECT_EQ(ReadStrFromRegDB(2, kKey, "Sti", "x"), "/home/anna/Quarel");  // 2 works on the current user
}

TEST(SysRegi, ValuesAreStoredWithTheirTypes) {
  IsolatedFolders f;
  WriteBoolToRegDB(0, kKey, "Flag", true);
  WriteIntToRegDB(0, kKey, "Tal", -12);
  WriteFloatToRegDB(0, kKey, "Et", 1.0);
  WriteDateTimeToRegDB(0, kKey, "Dato", 41997.5);  // 24-12-2014 12:00
  const auto flag = platform::registryReadValue(platform::RegistryRoot::CurrentUser, kKey, "Flag");
  EXPECT_EQ(*flag, platform::RegistryValue::ofInteger(1));
  const auto one = platform::registryReadValue(platform::RegistryRoot::CurrentUser, kKey, "Et");
  // A float is stored as the eight bytes of the double, lowest byte first. The length must be
  // given, because the literal begins with a NUL and would otherwise make an empty string.
  EXPECT_EQ(*one, platform::RegistryValue::ofBinary(std::string("\0\0\0\0\0\0\xf0\x3f", 8)));

  EXPECT_TRUE(ReadBoolFromRegDB(0, kKey, "Flag", false));
  WriteIntToRegDB(0, kKey, "Flag", 2);
  EXPECT_TRUE(ReadBoolFromRegDB(0, kKey, "Flag", false));  // any integer but 0
  EXPECT_EQ(ReadIntFromRegDB(0, kKey, "Tal", 0), -12);
  EXPECT_EQ(ReadDateTimeFromRegDB(0, kKey, "Dato", 0), 41997.5);
}

TEST(SysRegi, FloatsComeBackBitForBit) {
  IsolatedFolders f;
  // Values that rounding or a detour through short text would change: 0.1 has no exact binary
  // form, -0.0 carries a sign, and 1e-310 is subnormal.
  const double values[] = {0.1, -0.0, 1e-310, std::numeric_limits<double>::max(), -123456.789};
  for (const double v : values) {
    WriteFloatToRegDB(0, kKey, "F", v);
    // The default 99 is not among the values, so a value that was not stored shows up as a
    // difference.
    const double back = ReadFloatFromRegDB(0, kKey, "F", 99);
    // -0.0 == 0.0 holds, so the comparison of values alone would not notice a lost sign.
    EXPECT_EQ(std::signbit(back), std::signbit(v));
    EXPECT_EQ(back, v);
  }
}

// The default stands in for a missing value only. A value of another type raises, and the text
// "12" is not converted to the number 12.
TEST(SysRegi, AValueOfAnotherTypeRaises) {
  IsolatedFolders f;
  WriteStrToRegDB(0, kKey, "Tekst", "12");
  WriteIntToRegDB(0, kKey, "Tal", 12);
  EXPECT_THROW(ReadIntFromRegDB(0, kKey, "Tekst", 0), ERegistryException);
  EXPECT_THROW(ReadBoolFromRegDB(0, kKey, "Tekst", false), ERegistryException);
  EXPECT_THROW(ReadStrFromRegDB(0, kKey, "Tal", ""), ERegistryException);
  EXPECT_THROW(ReadFloatFromRegDB(0, kKey, "Tal", 0), ERegistryException);
}

TEST(SysRegi, ARootThatCannotBeWrittenRaisesWithTheRoutinesName) {
  IsolatedFolders f;
  // This write must come before the chmod, since it creates the file that is then made read-only.
  WriteIntToRegDB(1, kKey, "Tal", 1);
  ASSERT_EQ(::chmod(platform::registryFile(platform::RegistryRoot::LocalMachine).c_str(), 0444), 0);
  // The value exists, so the null comes from asking for mode 0 on a file that cannot be written.
  EXPECT_EQ(GetRegDB(1, kKey, "Tal", 0), nullptr);
  struct Case {
    std::function<void()> write;
    const char* text;
  };
  const Case cases[] = {
      {[] { WriteStrToRegDB(1, kKey, "x", "y"); }, "SysRegi.WriteStrToRegDB: \"Registry\" not assigned."},
      {[] { WriteIntToRegDB(1, kKey, "x", 1); }, "SysRegi.WriteIntToRegDB: \"Registry\" not assigned."},
      {[] { WriteBoolToRegDB(1, kKey, "x", true); }, "SysRegi.WriteBoolToRegDB: \"Registry\" not assigned."},
      {[] { WriteFloatToRegDB(1, kKey, "x", 1); }, "SysRegi.WriteFloatToRegDB: \"Registry\" not assigned."},
      {[] { WriteDateTimeToRegDB(1, kKey, "x", 1); }, "SysRegi.WriteDateTimeToRegDB: \"Registry\" not assigned."},
  };
  for (const auto& c : cases) {
    try {
      c.write();
      // ADD_FAILURE records the miss without leaving the loop, so the remaining routines are still
      // tried.
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const ERegistryException& e) {
      EXPECT_STREQ(e.what(), c.text);
    }
  }
  EXPECT_EQ(ReadIntFromRegDB(1, kKey, "Tal", 0), 1);
}

// The user's store on a full disk: the program goes on with what it has, told once, and a write stores
// again once there is space.
TEST(SysRegi, AStoreOnAFullDiskIsToldOnceAndRaisesNothing) {
  IsolatedFolders f;
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope(ui);
  // Stored before the hook is set, so there is an earlier state that the failed writes must leave
  // intact.
  WriteIntToRegDB(0, kKey, "A", 1);
  // The slash at the end keeps the prefix test from matching a neighbouring folder whose name
  // merely begins the same way.
  const std::string mappe = f.windows() + "/";
  // The hook returns the errno the file call is to fail with, and 0 lets the call go on. It holds
  // mappe by reference, so mappe must live as long as the hook is set.
  const platform::FileCallHook forrige = platform::setFileCallHook([&](platform::FileCall kald, const std::string& sti) {
    return kald == platform::FileCall::Write && sti.rfind(mappe, 0) == 0 ? ENOSPC : 0;
  });
  EXPECT_NO_THROW(WriteIntToRegDB(0, kKey, "B", 2));
  EXPECT_NO_THROW(WriteStrToRegDB(0, kKey, "C", "x"));
  platform::setFileCallHook(forrige);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_NE(ui.shown[0].text.find("Der er ikke mere plads på disken med mappen " + f.windows()), std::string::npos)
      << ui.shown[0].text;
  EXPECT_EQ(ReadIntFromRegDB(0, kKey, "A", 0), 1);
  // B falls back to the default 0, because its write never reached the store.
  EXPECT_EQ(ReadIntFromRegDB(0, kKey, "B", 0), 0);
  WriteIntToRegDB(0, kKey, "B", 2);
  EXPECT_EQ(ReadIntFromRegDB(0, kKey, "B", 0), 2);
}

TEST(SysRegi, OpeningListingAndDeleting) {
  IsolatedFolders f;
  EXPECT_EQ(GetRegDB(0, kKey, "Tal", 1), nullptr);
  WriteIntToRegDB(0, kKey, "Tal", 5);
  WriteStrToRegDB(0, kKey, "Navn", "x");
  ASSERT_NE(GetRegDB(0, kKey, "Tal", 1), nullptr);
  // The key and value exist, yet mode 2 gives null where mode 1 opened them.
  EXPECT_EQ(GetRegDB(0, kKey, "Tal", 2), nullptr);
  // The names come in the order they were written, not sorted.
  EXPECT_EQ(RegDBGetValueNames(0, kKey), (std::vector<std::string>{"Tal", "Navn"}));
  EXPECT_TRUE(RegDBGetValueNames(0, kKey + "\\Mangler").empty());

  EXPECT_FALSE(RegDBDeleteValue(0, kKey, "Mangler"));
  EXPECT_TRUE(RegDBDeleteValue(0, kKey, "Tal"));
  EXPECT_FALSE(RegDBValueExists(0, kKey, "Tal"));
  EXPECT_FALSE(RegDBDeleteKey(0, kKey + "\\Mangler"));
  // "Navn" is still in the key here, so a key need not be emptied before it is deleted.
  EXPECT_TRUE(RegDBDeleteKey(0, kKey));
  EXPECT_FALSE(RegDBKeyExists(0, kKey));
}

// A damaged store is set aside (platform/registry.h); one that cannot be read at all, a link to another
// file, raises.
TEST(SysRegi, AStoreThatCannotBeReadRaisesWithTheRoutinesName) {
  IsolatedFolders f;
  // Nothing has been written yet, and symlink fails if the folder of the new link does not exist.
  platform::ensureFolder(f.windows());
  const std::string andet = f.root() + "/andet.txt";
  quarel::testing::writeFileBytes(andet, "[A]\nx=dword:1\n");
  ASSERT_EQ(::symlink(andet.c_str(), platform::registryFile(platform::RegistryRoot::CurrentUser).c_str()), 0);
  try {
    RegDBValueExists(0, "A", "x");
    FAIL();
  } catch (const ERegistryException& e) {
    // Only the prefix with the routine's name is compared, which leaves the rest of the message
    // free to change.
    EXPECT_EQ(std::string(e.what()).rfind("SysRegi.RegDBValueExists: ", 0), 0u) << e.what();
  }
  EXPECT_THROW(RegDBKeyExists(0, "A"), ERegistryException);
  EXPECT_THROW(GetRegDB(0, "A", "x", 1), ERegistryException);
}

}  // namespace
}  // namespace quarel::base
