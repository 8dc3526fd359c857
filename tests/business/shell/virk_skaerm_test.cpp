// The shared parts of the business module's grid screens, and the module's own
// settings.

#include "business/shell/virk_skaerm.h"

#include <gtest/gtest.h>

#include "base/sys_regi.h"
#include "business/shell/virk_start.h"
#include "platform/application.h"
#include "support/isolated_folders.h"

namespace quarel::business::shell {
namespace {

// Two person columns leave 294 of 500, so 206 is taken; of 300 that would leave 94, and the floor
// of 150 applies. The 410 set on column 0 itself is not subtracted.
TEST(VirkSkaerm, TheLabelColumnTakesWhatThePersonColumnsLeaveAndAtLeast150) {
  ui::GridModel g(3, 3);
  g.SetColumnWidth(0, 410);
  VisPersonKolonner(g, 1, 2);
  EXPECT_EQ(TekstKolonneBredde(g, 500, 0), 294);
  EXPECT_EQ(TekstKolonneBredde(g, 300, 0), 150);
  // One person: the hidden column takes nothing.
  VisPersonKolonner(g, 1, 1);
  // Hiding person 2 frees 90: 500 - 116 = 384.
  EXPECT_EQ(TekstKolonneBredde(g, 500, 0), 384);
}

TEST(VirkSkaerm, CellsTakeTheirLookAndLockFromTheRowDescriptor) {
  ui::GridModel g(3, 3);
  RaekkeBeskrivelse overskrift{};
  SaetRaekkeType(kOverskrift, overskrift);
  RaekkeBeskrivelse input{};
  AabnLukKolonne(1, true, input);
  AabnLukKolonne(2, false, input);
  // Both rows go through the same call with the same arguments, so the differences checked below
  // come from the descriptors alone.
  for (int c = 0; c <= 2; ++c) {
    CelleAttr(g, 0, c, 2, overskrift);
    CelleAttr(g, 1, c, 2, input);
  }
  for (int c = 0; c <= 2; ++c) {
    EXPECT_TRUE(g.Locked(0, c)) << c;
    EXPECT_EQ(g.Color(0, c), ui::clSilver);
    EXPECT_EQ(g.FontColor(0, c), ui::clNavy);
    EXPECT_TRUE(g.Bold(0, c));
  }
  // Person 2's column locked, person 1's open, the labels read-only.
  EXPECT_TRUE(g.Locked(1, 0));
  // Column 1 was opened by AabnLukKolonne above; column 0 was not touched and stays locked.
  EXPECT_FALSE(g.Locked(1, 1));
  EXPECT_TRUE(g.Locked(1, 2));
  EXPECT_EQ(g.Color(1, 2), ui::clSilver);
  EXPECT_EQ(g.FontColor(1, 2), ui::clBlack);
}

TEST(VirkSkaerm, EnterAloneMovesOnAndOnlyWithAutoEnterSet) {
  quarel::testing::IsolatedFolders folders;
  platform::setApplicationTitle("Quarel:Zori 2014 Virksomhedsmodul");
  EXPECT_TRUE(ErEnterTast(13, false, false, false));
  // The key code is still 13, but one flag set is enough to refuse it.
  EXPECT_FALSE(ErEnterTast(13, true, false, false));
  EXPECT_FALSE(AutoEnterSlaaetTil());
  VirkIndstillinger v;
  v.AutoEnter = true;
  v.Gem();
  // The setting is read again from the store, so the change shows without a restart.
  EXPECT_TRUE(AutoEnterSlaaetTil());
  // Stored as the integers 1 and 0.
  const std::string noegle = base::GetAppRegKey("Settings");
  // The default of -1 tells a missing value from a stored 0. AlwaysMax was not set here, yet Gem
  // writes it too.
  EXPECT_EQ(base::ReadIntFromRegDB(0, noegle, "AutoEnter", -1), 1);
  EXPECT_EQ(base::ReadIntFromRegDB(0, noegle, "AlwaysMax", -1), 0);
  // The title is shared by the whole process and would otherwise stay set for the tests that
  // follow.
  platform::setApplicationTitle("");
}

}  // namespace
}  // namespace quarel::business::shell
