/*
 * Checks the tree of print blocks: how blocks nest and end, what dropping one does, how heights
 * add up, and which line comes before another. The tests open blocks through TBlockStruct, give
 * them lines with GiveLines, and then ask the tree. A block begun while another is open becomes
 * its child, so the order of BeginBlock and EndBlock shapes each tree.
 */
#include "print/blocks.h"

#include <gtest/gtest.h>

namespace quarel::print {
namespace {

// Gives a block a page of lines of the given heights.
std::vector<TLineObj*> GiveLines(TBlockObj& block, std::initializer_list<double> heights) {
  block.BlockPage = std::make_unique<TPageObj>();
  // A new page starts with one empty line; removed, so that only the given heights count.
  block.BlockPage->DeleteLine(0);
  std::vector<TLineObj*> lines;
  for (const double h : heights) {
    auto line = std::make_unique<TLineObj>();
    line->Rec().Height_Line = h;
    // The pointer is taken before the move; the page owns the line, so it is valid only as long as
    // the page keeps it.
    lines.push_back(line.get());
    block.BlockPage->AppendLine(std::move(line));
  }
  return lines;
}

TEST(BlockTree, BlocksNestAndAnEndWithoutAnOpenBlockChangesNothing) {
  TBlockStruct tree(nullptr);
  const TSettingsRec s;
  TBlockObj& a = tree.BeginBlock("A", bt_PageProtect, 0.8, s);
  TBlockObj& b = tree.BeginBlock("B", bt_None, 0.8, s);
  EXPECT_EQ(b.ParentBlock, &a);
  EXPECT_EQ(b.ParentListNr, 0);
  EXPECT_TRUE(b.HasProtectedParent());
  EXPECT_FALSE(a.HasProtectedParent());
  // The result does not tell whether a block was closed: this call closes B and gives false, while
  // the third finds none open and gives true.
  EXPECT_FALSE(tree.EndBlock(bac_None, s, 0.8));
  EXPECT_TRUE(tree.EndBlock(bac_PageProtect, s, 0.8));
  EXPECT_TRUE(tree.EndBlock(bac_PageProtect, s, 0.8));
  EXPECT_FALSE(tree.AnyOpen());
  EXPECT_EQ(tree.Root().GetChildCount(), 1);
}

TEST(BlockTree, ADroppedBlockDropsItsSubtreeAndHoldsNoLastLine) {
  TBlockStruct tree(nullptr);
  const TSettingsRec s;
  TBlockObj& a = tree.BeginBlock("A", bt_None, 0, s);
  const auto aLines = GiveLines(a, {0.5});
  tree.EndBlock(bac_None, s, 0);
  TBlockObj& b = tree.BeginBlock("B", bt_None, 0, s);
  TBlockObj& c = tree.BeginBlock("C", bt_None, 0, s);
  GiveLines(c, {0.5});
  tree.EndBlock(bac_None, s, 0);
  // C is already closed, so this drops B, and C goes with it.
  tree.EndBlock(bac_DropBlock, s, 0);
  EXPECT_TRUE(b.IsDropped());
  EXPECT_TRUE(c.IsDropped());
  std::int32_t child = -1, line = -1;
  EXPECT_EQ(tree.Root().LastLine(child, line), aLines[0]);
  EXPECT_EQ(child, 0);
  TLineObj* found = nullptr;
  // The search may start beyond the two children; it passes the dropped B and stops at A, child 0.
  EXPECT_EQ(tree.Root().LastLineOfChildren(5, found), 0);
}

TEST(BlockTree, HeightsAddUpOwnLinesAndChildren) {
  TBlockStruct tree(nullptr);
  const TSettingsRec s;
  TBlockObj& a = tree.BeginBlock("A", bt_PageProtect, 0, s);
  GiveLines(a, {0.5, 0.25});
  TBlockObj& b = tree.BeginBlock("B", bt_None, 0, s);
  GiveLines(b, {1.0});
  tree.CalcHeights();
  EXPECT_DOUBLE_EQ(a.HeightPage, 0.75);
  // HeightTree leaves out the block's own lines: A has 0.75 itself and 1.0 below it, which gives
  // the root 1.75.
  EXPECT_DOUBLE_EQ(a.HeightTree, 1.0);
  EXPECT_DOUBLE_EQ(tree.Root().HeightTree, 1.75);
  EXPECT_DOUBLE_EQ(tree.Root().HeightPage, 0);
}

TEST(BlockTree, ThePreviousLineFollowsTheDocumentOrder) {
  TBlockStruct tree(nullptr);
  const TSettingsRec s;
  TPageObj docPage;
  docPage.AppendLine(std::make_unique<TLineObj>());
  docPage.AppendLine(std::make_unique<TLineObj>());
  TBlockObj& a = tree.BeginBlock("A", bt_None, 0, s);
  // The page has its initial line and two more, so index 2 is the last, and A follows it.
  a.AfterParLinNr = 2;
  a.ParentPage = &docPage;
  const auto lines = GiveLines(a, {0.5, 0.5});
  TBlockObj& b = tree.BeginBlock("B", bt_None, 0, s);
  b.AfterParLinNr = 0;  // between A's two lines
  const auto bLines = GiveLines(b, {0.5});
  bool fromParent = false;
  std::int32_t lineIdx = -1, childIdx = -1;
  EXPECT_EQ(a.PrevLine(lines[1], fromParent, lineIdx, childIdx), bLines[0]);
  EXPECT_EQ(childIdx, 0);
  EXPECT_FALSE(fromParent);
  EXPECT_EQ(b.PrevLine(bLines[0], fromParent, lineIdx, childIdx), lines[0]);
  EXPECT_TRUE(fromParent);
  EXPECT_EQ(a.PrevLine(lines[0], fromParent, lineIdx, childIdx), docPage.GetLine(2));
  EXPECT_EQ(lineIdx, 2);
  TLineObj stranger;
  EXPECT_EQ(a.PrevLine(&stranger, fromParent, lineIdx, childIdx), nullptr);
}

}  // namespace
}  // namespace quarel::print
