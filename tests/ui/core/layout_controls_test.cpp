/*
 * Checks layout arithmetic on plain structs instead of real controls. The anchor hides what lies
 * beyond its position and shrinks the form to match, and can undo both; the panel stretches its
 * controls as the form grows. Both change the caller's structs in place, so each step starts from
 * what the last one left.
 */
#include "ui/core/layout_controls.h"

#include <gtest/gtest.h>

namespace quarel::ui {
namespace {

TEST(Anchor, HidesWhatLiesRightOfItAndShrinksTheForm) {
  // Only the addresses of these matter, as identities for the three controls.
  int panel = 0, button = 0, memory = 0;
  AnchorHost host{{{&button, 20, 4, true}, {&panel, 160, 4, true}, {&memory, 200, 40, true}}, 380, 300};
  AnchorLayout anchor;
  // The anchor stands at left 125 and top 8. Lefts 160 and 200 lie beyond it and are hidden, 20 is
  // not, and the width becomes 125 + 30.
  anchor.Loaded(125, 8, host, HideModeType::hmRight);
  EXPECT_EQ(host.clientWidth, 155);
  EXPECT_EQ(host.clientHeight, 300);
  EXPECT_TRUE(host.controls[0].visible);
  EXPECT_FALSE(host.controls[1].visible);
  EXPECT_FALSE(host.controls[2].visible);

  anchor.SetHidemode(HideModeType::hmNone, host);
  EXPECT_EQ(host.clientWidth, 380);
  for (const AnchoredControl& c : host.controls) EXPECT_TRUE(c.visible);

  // Only the top of 40 lies below 8, and the height becomes 8 + 10.
  anchor.SetHidemode(HideModeType::hmBelow, host);
  EXPECT_EQ(host.clientHeight, 18);
  EXPECT_EQ(host.clientWidth, 380);
  EXPECT_TRUE(host.controls[0].visible);
  EXPECT_TRUE(host.controls[1].visible);
  EXPECT_FALSE(host.controls[2].visible);
}

TEST(ProPanel, WideningKeepsTheFirstEdgeTheGapsAndTheMargin) {
  // Three buttons of 75 side by side, 8 apart, designed on a form 400 wide.
  std::vector<PanelControl> buttons{{8, 4, 75, 25}, {91, 4, 75, 25}, {174, 4, 75, 25}};
  ProPanelLayout panel(400, 100);
  panel.Resize(buttons, 400, 100);
  EXPECT_EQ(buttons[2].left, 174);
  // The 363 is the left edge of 8, two gaps of 8 and three widths of 113; the 151 is the right
  // margin in the design, 400 - 249.
  panel.Resize(buttons, 600, 100);
  // Each grows to 600 x 75 / 400 = 113, then by (600 - 363 - 151) div 3 = 28.
  EXPECT_EQ(buttons[0].left, 8);
  for (const PanelControl& b : buttons) EXPECT_EQ(b.width, 141);
  EXPECT_EQ(buttons[1].left, 8 + 141 + 8);
  EXPECT_EQ(buttons[2].left, 157 + 141 + 8);
  EXPECT_EQ(600 - (buttons[2].left + buttons[2].width), 153);  // the margin of 151, and 2 left by the division
  EXPECT_EQ(buttons[0].height, 25);
}

// The width stays at 50 although the form grows, so the first control's right edge moves from 45
// to 50.
TEST(ProPanel, WithoutModeOnlyANegativeEdgeIsMended) {
  std::vector<PanelControl> controls{{-5, -3, 50, 20}, {60, 10, 50, 20}};
  ProPanelLayout panel(300, 100);
  panel.PropMode = AlignProType::pmNone;
  panel.Resize(controls, 500, 200);
  EXPECT_EQ(controls[0].left, 0);
  EXPECT_EQ(controls[0].top, 0);
  EXPECT_EQ(controls[0].width, 50);
  EXPECT_EQ(controls[1].left, 60);
}

}  // namespace
}  // namespace quarel::ui
