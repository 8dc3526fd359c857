/*
 * Checks the registry viewer's core against values written to the registry, and the texts of the
 * about box against plain structs. The tree tests write values, expand key patterns into the keys
 * that exist, and build the tree from that list. Nodes belong to the tree, so pointers and
 * references into it last only until the tree is assigned again. Refused roots and indexes come
 * back as ERegDBException.
 */
#include "ui/core/registry_viewer.h"

#include <gtest/gtest.h>

#include "support/isolated_folders.h"
#include "ui/core/about_info.h"

namespace quarel::ui {
namespace {

using platform::RegistryRoot;
using platform::RegistryValue;
constexpr auto CU = RegistryRoot::CurrentUser;
constexpr auto LM = RegistryRoot::LocalMachine;

// Takes the nodes of one level and does not enter their children, so a test compares each level by
// itself.
std::vector<std::string> Texts(const std::vector<RegDBNode>& nodes) {
  std::vector<std::string> out;
  for (const RegDBNode& n : nodes) out.push_back(n.Text);
  return out;
}

TEST(RegistryViewer, RootNamesAndTheirErrors) {
  const std::pair<int, const char*> names[] = {{0, "HKEY_CLASSES_ROOT"},      {1, "HKEY_CURRENT_USER"},
                                               {2, "HKEY_LOCAL_MACHINE"},     {3, "HKEY_USERS"},
                                               {4, "HKEY_PERFORMANCE_DATA"}, {5, "HKEY_CURRENT_CONFIG"},
                                               {6, "HKEY_DYN_DATA"}};
  for (const auto& [root, name] : names) EXPECT_EQ(RegDBRootToString(root), name);
  // -1 and 7 lie just outside the accepted range 0 to 6. ADD_FAILURE does not end the test, so 7
  // is tried even when -1 raises nothing.
  for (const int bad : {-1, 7})
    try {
      RegDBRootToString(bad);
      ADD_FAILURE() << bad;
    } catch (const ERegDBException& e) {
      EXPECT_EQ(std::string(e.what()), "RegDBRootToString: Root invalid (" + std::to_string(bad) + ")");
    }
  TRegDBObj obj;
  obj.Values = {{"a", "1"}};
  EXPECT_EQ(obj.GetValueObj(0).Value, "1");
  // One value is held, so 0 is the last valid index and 1, equal to the size, must already throw.
  EXPECT_THROW(obj.GetValueObj(1), ERegDBException);
  try {
    obj.GetValueObj(-1);
  } catch (const ERegDBException& e) {
    EXPECT_STREQ(e.what(), "TRegDBObj.GetValueObj: Index out of bounds (-1)");
  }
}

TEST(RegistryViewer, ValueTexts) {
  EXPECT_EQ(RegValueText(RegistryValue::ofString("C:\\Data")), "C:\\Data");
  EXPECT_EQ(RegValueText(RegistryValue::ofInteger(-42)), "-42");
  // The length 6 has to be given, because a string built from the literal alone would end at the
  // first zero byte. The zero bytes are dropped and the letters joined.
  EXPECT_EQ(RegValueText(RegistryValue::ofBinary(std::string("A\0B\0\0C", 6))), "ABC");
}

class RegistryTree : public ::testing::Test {
 protected:
  // GoogleTest makes a new fixture for each test, so this member is built before a test writes and
  // torn down after it. The test that expects an empty tree relies on finding no keys from the
  // tests before it.
  quarel::testing::IsolatedFolders folders;
  void Write(RegistryRoot root, const std::string& key, const std::string& name, const RegistryValue& v) {
    platform::registryWriteValue(root, "Software\\Quarel Dataform\\" + key, name, v);
  }
};

TEST_F(RegistryTree, PatternsListTheMatchingKeysCaseSensitivelySortedOnce) {
  Write(CU, "QVBrugere", "x", RegistryValue::ofInteger(1));
  Write(CU, "qvSmall", "x", RegistryValue::ofInteger(1));
  Write(CU, "QV", "x", RegistryValue::ofInteger(1));
  Write(CU, "Andet", "x", RegistryValue::ofInteger(1));
  Write(CU, "Fælles", "x", RegistryValue::ofInteger(1));
  Write(LM, "QVMaskine", "x", RegistryValue::ofInteger(1));
  std::vector<RegDBKeyEntry> keys = TaxModuleRegDBKeys();
  keys.push_back({kRegDBCurrentUser, "Software\\Quarel Dataform\\QVBrugere", true});  // also matched by QV*
  // Never written, so the expansion must leave it out.
  keys.push_back({kRegDBCurrentUser, "Software\\Quarel Dataform\\Mangler", false});
  std::vector<std::string> expanded;
  for (const RegDBKeyEntry& e : ExpandRegDBKeys(keys)) expanded.push_back(e.Key);
  // qvSmall falls on its case and Andet on its name, and QVMaskine, written under the other root,
  // is not in the result either.
  EXPECT_EQ(expanded, (std::vector<std::string>{"Software\\Quarel Dataform\\Fælles", "Software\\Quarel Dataform\\QV",
                                                "Software\\Quarel Dataform\\QVBrugere"}));
}

TEST_F(RegistryTree, TreeUnderTheRootsWithValuesBlankAndRepeatedNodes) {
  Write(CU, "QVProg", "Sti", RegistryValue::ofString("/srv/data"));
  Write(CU, "QVProg", "Antal", RegistryValue::ofInteger(7));
  Write(CU, "QVProg\\Vinduer\\TfKapInd", "Left", RegistryValue::ofInteger(10));
  Write(CU, "QVProg\\ \\Skjult", "v", RegistryValue::ofInteger(1));  // a blank key: its sub key moves up
  Write(CU, "QVZ\\QVProg", "y", RegistryValue::ofInteger(2));
  // The pattern gives QVProg and QVZ, and the second entry adds the deeper QVProg, whose text is
  // then offered twice for the first level.
  const std::vector<RegDBKeyEntry> expanded = ExpandRegDBKeys(
      {{kRegDBCurrentUser, "Software\\Quarel Dataform\\QV*", false},
       {kRegDBCurrentUser, "Software\\Quarel Dataform\\QVZ\\QVProg", false},
       {kRegDBLocalMachine, "Software\\Quarel Dataform\\QV*", false}});
  RegDBTree tree = BuildRegDBTree(expanded, "");
  // Nothing under the local machine: its top node goes.
  ASSERT_EQ(Texts(tree.Top), (std::vector<std::string>{"Quarel Dataform (HKEY_CURRENT_USER)"}));
  // A key whose text a first-level node already carries is left out there, but not deeper down.
  EXPECT_EQ(Texts(tree.Top[0].Children), (std::vector<std::string>{"QVProg", "QVZ"}));
  EXPECT_EQ(Texts(tree.Top[0].Children[1].Children), (std::vector<std::string>{"QVProg"}));
  const RegDBNode& prog = tree.Top[0].Children[0];
  EXPECT_EQ(Texts(prog.Children), (std::vector<std::string>{"Vinduer", "Skjult"}));
  // With no node named, the first top node is chosen, and it has no values.
  EXPECT_EQ(tree.SelectedNode(), &tree.Top[0]);
  EXPECT_TRUE(RegDBValueRows(tree.SelectedNode()->Obj.get(), RegDBSortType::None).empty());

  tree = BuildRegDBTree(expanded, "Vinduer");
  ASSERT_NE(tree.SelectedNode(), nullptr);
  EXPECT_EQ(tree.SelectedNode()->Obj->Key, "Software\\Quarel Dataform\\QVProg\\Vinduer");
  // The assignment above replaced the nodes that prog referred to, so the node is fetched again
  // from the new tree.
  const RegDBNode& p = tree.Top[0].Children[0];
  std::vector<std::string> inOrder, sorted;
  for (const auto& v : RegDBValueRows(p.Obj.get(), RegDBSortType::None)) inOrder.push_back(v.Name + "=" + v.Value);
  for (const auto& v : RegDBValueRows(p.Obj.get(), RegDBSortType::Descending)) sorted.push_back(v.Name);
  EXPECT_EQ(inOrder, (std::vector<std::string>{"Sti=/srv/data", "Antal=7"}));
  EXPECT_EQ(sorted, (std::vector<std::string>{"Sti", "Antal"}));
}

TEST_F(RegistryTree, NothingToShowAndRootsOutsideTheTwo) {
  EXPECT_TRUE(BuildRegDBTree(ExpandRegDBKeys(TaxModuleRegDBKeys()), "").Top.empty());
  Write(CU, "QVProg", "x", RegistryValue::ofInteger(1));
  try {
    // Root 3 has a name, HKEY_USERS, but the tree builder still refuses it.
    BuildRegDBTree({{3, "Software\\Quarel Dataform\\QVProg", false}}, "");
    ADD_FAILURE();
  } catch (const ERegDBException& e) {
    EXPECT_STREQ(e.what(), "TfRegDBInfo.BuildTreeView: Root invalid (3)");
  }
}

TEST(AboutInfo, TextsOfTheBox) {
  TAboutInfo info;
  info.Title = "Quarel:Zori 2014 Skattemodul";
  info.FirstYear = 2013;
  info.LastYear = 2014;
  EXPECT_EQ(info.NoticeText(), "Copyright © 2013-2014 Quarel Dataform");
  // With both years equal the notice shows the year once instead of a range.
  info.FirstYear = 2014;
  EXPECT_EQ(info.NoticeText(), "Copyright © 2014 Quarel Dataform");
  EXPECT_EQ(info.Caption(), "Om Quarel:Zori 2014 Skattemodul...");
  EXPECT_EQ(info.VersionLine(), "");
  info.Version = "2.03";
  EXPECT_EQ(info.VersionLine(), "Version 2.03");
  info.Build = "15";
  EXPECT_EQ(info.VersionLine(), "Version 2.03 build 15");

  AboutContacts c{"70 20 30 40", "support@quarel.dk", "www.quarel.dk"};
  EXPECT_EQ(c.MailAddress(), "mailto:support@quarel.dk");
  EXPECT_EQ(c.WebAddress(), "https://www.quarel.dk");
  c.Hjemmeside = "http://quarel.dk/skat";
  EXPECT_EQ(c.WebAddress(), "http://quarel.dk/skat");
  EXPECT_EQ(AboutContacts{}.MailAddress(), "");
  EXPECT_EQ(AboutContacts{}.WebAddress(), "");
}

}  // namespace
}  // namespace quarel::ui
