// The principle dialogs' logic: a choice reaches the defaults of new items, a percentage above 100 is held to 100,
// and the drop-down width rule.

#include "accounting/shell/princip_dialoger.h"

#include <gtest/gtest.h>

#include "accounting/securities.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"

namespace quarel::accounting {
namespace {

// Drives the dialogs' model without a window: InitDialog fills it from the settings, the test
// changes its positions or percentages, and OK writes them back through the container to the
// defaults of new items. Those defaults are shared by the whole process through ItemDefaults, so
// the fixture keeps a copy and puts it back after each test.
class PrincipDialoger : public ::testing::Test {
 protected:
  // The copy is taken in the initializer list, before the registration in the body changes the
  // shared defaults.
  PrincipDialoger() : gemt_(ItemDefaults()) { RegistrerPRSettings(container_); }
  ~PrincipDialoger() override { ItemDefaults() = gemt_; }

  quarel::testing::IsolatedFolders folders_;
  platform::ScriptedUserInteraction ui_;
  platform::ScopedUserInteraction scope_{ui_};
  TAcctDefaults gemt_;
  TPRSettingContainer container_;
};

TEST_F(PrincipDialoger, AnEnteredValueForSharesGoesToNewSharesOnly) {
  TPrincipModel m(container_, PrinStdValg(), false);
  m.InitDialog();
  ASSERT_EQ(m.Positioner.size(), 13u);
  EXPECT_EQ(m.Positioner[1], 1);  // AktInput's start value
  m.Positioner[1] = 0;            // "Kursværdi beregnes"
  m.OK();
  // Built between the two OK calls: position 0 gives Princip 1. The second OK gives new shares 2,
  // while this one keeps 1, as the default is read at construction.
  const TAktieObj gammel;
  EXPECT_EQ(gammel.Princip, 1);
  m.Positioner[1] = 1;  // "Kursværdi indtastes"
  m.OK();
  EXPECT_EQ(container_.Get<TIntegerSetting>("AktInput").GetValue(), 1);
  EXPECT_EQ(TAktieObj().Princip, 2);
  EXPECT_EQ(gammel.Princip, 1);
  EXPECT_EQ(PrinStdValg()[1].Punkter[1], "Kursværdi indtastes");
}

TEST_F(PrincipDialoger, APercentageAbove100IsStoredAs100AfterTheWarning) {
  TPrincipModel m(container_, StdVurdValg(), true);
  m.InitDialog();
  EXPECT_EQ(m.Procenter, (std::array<double, 2>{53, 53}));
  m.Procenter = {120, 22.5};
  m.OK();
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_EQ(ui_.shown[0].text, "Skatteprocenten kan ikke være højere end 100");
  EXPECT_EQ(ui_.shown[0].kind, platform::MessageKind::Warning);
  EXPECT_EQ(container_.Get<TStringSetting>("UdsSkatPctNuAar").GetValue(), "100");
  EXPECT_EQ(container_.Get<TStringSetting>("UdsSkatPctExAar").GetValue(), "22,5");
  EXPECT_EQ(ItemDefaults().UdsSkatPctNuAar, 100);
  EXPECT_EQ(ItemDefaults().UdsSkatPctExAar, 22.5);
  // Leaving the field holds the lower end too: -3 becomes 0, with a message of its own.
  m.Procenter[1] = -3;
  m.SkattePctExit(1);
  EXPECT_EQ(m.Procenter[1], 0);
  EXPECT_EQ(ui_.shown.back().text, "Skatteprocenten kan ikke være mindre end 0");
}

TEST(ProcentTast, APercentageFieldTakesAMinusThreeDigitsAndTwoDecimals) {
  // The check runs on unfinished text, so "-" and "22," must pass. "120" passes as well, since the
  // range is only held later.
  for (const char* godt : {"", "-", "0", "22", "22,", "22,5", "22,50", "100", "120", "-3", "-3,25"})
    EXPECT_EQ(ProcentTastAfvisning(godt), "") << godt;
  for (const char* afvist : {"a", "2a", "1000", "22,505", "22.5", "22,5,", "--3", "3-", " 2"})
    EXPECT_NE(ProcentTastAfvisning(afvist), "") << afvist;
}

TEST(DropDown, WidensToTheLongestItemButNeverBelowTheBox) {
  // The longest item, 150, plus 10 gives 160; the third argument, 17, comes on top and gives 177.
  EXPECT_EQ(DropDownBredde(100, {50, 150, 90}, 0), 160);
  EXPECT_EQ(DropDownBredde(100, {50, 150, 90}, 17), 177);
  EXPECT_EQ(DropDownBredde(100, {20, 30}, 0), 100);
  EXPECT_EQ(DropDownBredde(100, {95}, 0), 105);
  EXPECT_EQ(DropDownBredde(100, {100}, 0), 100);  // as wide as the running width: no widening
}

}  // namespace
}  // namespace quarel::accounting
