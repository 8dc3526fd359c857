// The input tips as the tip component finds them: one sheet per screen type in the table's order, each
// opened by its heading, every line's codes balanced.

#include "accounting/forms/indtastningstips.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quarel::accounting::forms {
namespace {

TEST(Indtastningstips, OneSheetPerScreenTypeWithItsHeadingAndSoundLines) {
  THint hint;
  FyldIndtastningsTips(hint);
  ASSERT_NE(hint.HintList, nullptr);
  const std::vector<THintObj>& tips = *hint.HintList;
  std::vector<int> typer;
  for (const THintObj& t : tips) typer.push_back(t.Number);
  EXPECT_EQ(typer, (std::vector<int>{1,  10, 11, 12, 13, 18, 21, 23, 36, 37, 39, 38, 25, 44,
                                     49, 27, 28, 29, 30, 31, 52, 53, 48, 34, 35, 32, 33}));
  for (const THintObj& t : tips) {
    EXPECT_TRUE(t.Shown);
    for (const std::string& l : t.Lines) EXPECT_EQ(ParseHintLine(l).Fault, "") << int(t.Number) << ": " << l;
  }
  // Built once: a second component points at the same sheets.
  THint igen;
  FyldIndtastningsTips(igen);
  EXPECT_EQ(igen.HintList, hint.HintList);
  EXPECT_EQ(igen.HintList->size(), 27u);
}

TEST(Indtastningstips, TheTipsTheWindowsAskFor) {
  THint hint;
  FyldIndtastningsTips(hint);
  const THintObj* lon = hint.FindTip(1);
  ASSERT_NE(lon, nullptr);
  EXPECT_EQ(lon->Lines.front(), "INDTASTNINGSTIPS #F#RPersonlig Indkomst#F#R");
  EXPECT_EQ(lon->Lines.size(), 14u);
  EXPECT_EQ(lon->Lines[11], "Klik på #B#FBagudforskudt år#B#F for Bagudforskudt indkomstår(selvangivelse)");
  // The slip dialog has none.
  EXPECT_EQ(hint.FindTip(2), nullptr);
  // The restskat of two years before the income year 2014.
  const THintObj* skat = hint.FindTip(32);
  ASSERT_NE(skat, nullptr);
  EXPECT_NE(std::find(skat->Lines.begin(), skat->Lines.end(), "#T#TIndtast indregnet restskat vedr. 2012#T#T"),
            skat->Lines.end());
  EXPECT_EQ(hint.FindTip(12)->Lines[7], "Marker #F#BKap.Reg/Priv#B#F for placering under kapitalreguleringer");
  // Indented by two codes, drawn in the normal font.
  const THintLine kurs = ParseHintLine(hint.FindTip(18)->Lines[8]);
  ASSERT_EQ(kurs.Runs.size(), 1u);
  EXPECT_EQ(kurs.Runs[0].Text, "- Kursværdi");
  EXPECT_EQ(kurs.Runs[0].Indent, 2 * kHintIndent);
  EXPECT_FALSE(kurs.Runs[0].Bold);
}

}  // namespace
}  // namespace quarel::accounting::forms
