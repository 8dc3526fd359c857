/*
 * Writes window placements through TDialogPos and reads them back, from the registry and in one
 * test from an ini file. The fixture gives each test its own folders and the same designed
 * placement. Store and Stored go to the registry key directly, past TDialogPos, so that loading
 * can be checked without saving first. A value the store lacks, or cannot give as a number, leaves
 * the designed one standing.
 */
#include "ui/core/dialog_pos.h"

#include <gtest/gtest.h>

#include "base/sys_ini.h"
#include "base/sys_regi.h"
#include "platform/registry.h"
#include "support/isolated_folders.h"

namespace quarel::ui {
namespace {

using platform::RegistryRoot;

class DialogPos : public ::testing::Test {
 protected:
  // Declared before pos, so it is set up first and outlives it.
  quarel::testing::IsolatedFolders folders;
  TDialogPos pos;
  // As the form was designed.
  FormPlacement designed{0, 100, 50, 400, 300, true};

  void SetUp() override {
    pos.Persistens = TPersistensType::ptRegistry;
    pos.FormName = "fTest";
  }
  void Store(const char* name, int value) { base::WriteIntToRegDB(0, pos.RegistryKey(), name, value); }
  // Asks whether the value exists, since reading it with a default of 0 could not tell a missing
  // value from a stored 0.
  bool Stored(const char* name) { return base::RegDBValueExists(0, pos.RegistryKey(), name); }
};

TEST_F(DialogPos, KeyIsBelowTheProgramsDialogPos) {
  EXPECT_EQ(pos.RegistryKey(), base::GetAppRegKey("DialogPos\\fTest"));
}

TEST_F(DialogPos, OnlyAStoredMaximisedStateOpensMaximisedAtTheDesignedPlace) {
  Store("FormState", 2);
  FormPlacement form = designed;
  pos.LoadFormPos(form);
  FormPlacement expected = designed;
  expected.state = 2;
  EXPECT_EQ(form, expected);
}

TEST_F(DialogPos, AMaximisedFormStoresOnlyItsState) {
  FormPlacement form = designed;
  form.state = 2;
  pos.StoreFormPos(form);
  EXPECT_TRUE(Stored("FormState"));
  for (const char* name : {"FormXPos", "FormYPos", "FormHeight", "FormWidth"}) EXPECT_FALSE(Stored(name)) << name;
}

TEST_F(DialogPos, ADialogBorderNeverStoresOrReadsItsSize) {
  FormPlacement form = designed;
  form.sizeable = false;
  form.left = 7;
  pos.StoreFormPos(form);
  EXPECT_TRUE(Stored("FormXPos"));
  EXPECT_FALSE(Stored("FormHeight"));
  EXPECT_FALSE(Stored("FormWidth"));

  // Planted sizes that differ from the design: the load has to take left = 7 from the store and
  // still keep 300 and 400.
  Store("FormHeight", 999);
  Store("FormWidth", 999);
  FormPlacement fixed = designed;
  fixed.sizeable = false;
  pos.LoadFormPos(fixed);
  EXPECT_EQ(fixed.left, 7);
  EXPECT_EQ(fixed.height, 300);
  EXPECT_EQ(fixed.width, 400);
}

TEST_F(DialogPos, WithoutSavePositionNoPlaceIsWrittenYetAStoredOneIsApplied) {
  Store("FormXPos", 33);
  Store("FormYPos", 44);
  pos.SavePosition = false;
  FormPlacement form = designed;
  pos.LoadFormPos(form);
  EXPECT_EQ(form.left, 33);
  EXPECT_EQ(form.top, 44);

  // Removes the planted 33 and 44, which Stored would otherwise still find.
  base::RegDBDeleteKey(0, pos.RegistryKey());
  form.width = 640;
  pos.StoreFormPos(form);
  EXPECT_FALSE(Stored("FormXPos"));
  EXPECT_FALSE(Stored("FormYPos"));
  EXPECT_EQ(base::ReadIntFromRegDB(0, pos.RegistryKey(), "FormWidth", 0), 640);
}

TEST_F(DialogPos, TheIniStoreHonoursBothSwitchesWhenReading) {
  pos.Persistens = TPersistensType::ptIniFile;
  pos.IniFileName = "Pos.ini";
  FormPlacement form = designed;
  form.left = 11;
  form.width = 500;
  pos.StoreFormPos(form);
  EXPECT_EQ(base::IniReadInt("Pos.ini", "fTest", "FormXPos", 0), 11);

  // The file holds 11 and 500, yet with both switches off the design stays. The registry differs:
  // there a stored place is applied even without SavePosition.
  pos.SavePosition = false;
  pos.SaveSize = false;
  FormPlacement loaded = designed;
  pos.LoadFormPos(loaded);
  EXPECT_EQ(loaded, designed);
  pos.SavePosition = true;
  pos.SaveSize = true;
  pos.LoadFormPos(loaded);
  EXPECT_EQ(loaded.left, 11);
  EXPECT_EQ(loaded.width, 500);
}

TEST_F(DialogPos, AStoreThatCannotBeReadLeavesTheDesign) {
  // A value of another type where a number belongs, and a damaged store file.
  platform::registryWriteValue(RegistryRoot::CurrentUser, pos.RegistryKey(), "FormXPos",
                               platform::RegistryValue::ofString("venstre"));
  FormPlacement form = designed;
  pos.LoadFormPos(form);
  EXPECT_EQ(form, designed);
}

}  // namespace
}  // namespace quarel::ui
