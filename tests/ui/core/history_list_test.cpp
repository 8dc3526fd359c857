/*
 * Checks a list of remembered words twice over: how adding changes it in memory, and what comes
 * back after a save through either store. The newest word stands first, and a word already held is
 * refused whatever its case. Setting the file or section name is what reads the store, so the
 * tests set the store, form name and count before them.
 */
#include "ui/core/history_list.h"

#include <gtest/gtest.h>

#include "base/sys_ini.h"
#include "base/sys_regi.h"
#include "support/isolated_folders.h"

namespace quarel::ui {
namespace {

TEST(HistoryList, ATypedWordIsAddedOnceTrimmed) {
  HistoryList h;
  EXPECT_TRUE(h.Husk("  Kunder 2014  "));
  EXPECT_FALSE(h.Husk("  Kunder 2014  "));  // left again with the same text
  EXPECT_FALSE(h.Husk("kunder 2014"));      // in another case
  EXPECT_FALSE(h.Husk("   "));
  EXPECT_TRUE(h.Husk("Arkiv"));
  EXPECT_EQ(h.Items(), (std::vector<std::string>{"Arkiv", "Kunder 2014"}));
}

TEST(HistoryList, GoesThroughTheRegistryAndIniFiles) {
  quarel::testing::IsolatedFolders folders;
  for (TPersistensType store : {TPersistensType::ptRegistry, TPersistensType::ptIniFile}) {
    HistoryList h;
    h.Persistens = store;
    h.FormName = "fDataSti";
    h.HistoryCount = 2;
    h.SetIniFileName("Historik.ini");
    h.SetIniSectionName("Mapper");  // reads: nothing stored yet
    EXPECT_TRUE(h.Items().empty());
    h.Husk("C");
    h.Husk("B");
    h.Husk("A");
    ASSERT_TRUE(h.Gem());  // all three are written

    // HistoryCount limits reading, not writing, so C is saved but not loaded. The two names are
    // set in the opposite order here, and the words must still arrive.
    HistoryList again;
    again.Persistens = store;
    again.FormName = "fDataSti";
    again.HistoryCount = 2;
    again.SetIniSectionName("Mapper");
    again.SetIniFileName("Historik.ini");
    EXPECT_EQ(again.Items(), (std::vector<std::string>{"A", "B"})) << static_cast<int>(store);
  }
  // Entries are numbered from 1 with the newest first, which puts C, the oldest, under 3.
  EXPECT_EQ(base::ReadStrFromRegDB(0, base::GetAppRegKey("fDataSti\\Mapper"), "3", ""), "C");
  EXPECT_EQ(base::IniReadStr("Historik.ini", "Mapper", "3", ""), "C");
}

}  // namespace
}  // namespace quarel::ui
