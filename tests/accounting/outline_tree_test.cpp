// The outline tree's nodes, indexes, rows, selection and keys.
#include "accounting/outline_tree.h"

#include <gtest/gtest.h>

#include "platform/user_interaction.h"

namespace quarel::accounting {
namespace {

class OutlineTree : public ::testing::Test {
 protected:
  // A, B (with B1, and B1a below it), C.
  OutlineTree() {
    // The handlers log indexes and beeps, so a test can show that an event fired once and also
    // that it stayed away.
    tree_.OnExpand = [this](TCustOutLine&, std::int32_t i) { expanded_.push_back(i); };
    tree_.OnCollapse = [this](TCustOutLine&, std::int32_t i) { collapsed_.push_back(i); };
    tree_.OnBeep = [this] { ++beeps_; };
  }
  // Parents are given by the index they have at that moment. B is 2, so B1 becomes 3 and pushes C
  // to 4; B1a under 3 becomes 4 and C ends at 5.
  void Fill() {
    tree_.AddChildObject(0, "A", &a_);
    tree_.AddChildObject(0, "B", &b_);
    tree_.AddChildObject(0, "C", nullptr);
    tree_.AddChildObject(2, "B1", nullptr);
    tree_.AddChildObject(3, "B1a", nullptr);
  }
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int r = 0; r < tree_.RowCount(); ++r) rows.push_back(tree_.NodeAtRow(r)->GetText());
    return rows;
  }

  TCustOutLine tree_;
  int a_ = 0, b_ = 0;
  std::vector<std::int32_t> expanded_, collapsed_;
  int beeps_ = 0;
};

TEST_F(OutlineTree, IndexesFollowThePreOrder) {
  EXPECT_EQ(tree_.AddChildObject(0, "A", nullptr), 1);
  EXPECT_EQ(tree_.AddChildObject(0, "B", nullptr), 2);
  EXPECT_EQ(tree_.AddChildObject(0, "C", nullptr), 3);
  // The new child goes straight behind its parent, so an index held from before an insertion may
  // name another node afterwards: 3 was C and is now B1.
  EXPECT_EQ(tree_.AddChildObject(2, "B1", nullptr), 3);
  EXPECT_EQ(tree_.Items(3).GetText(), "B1");
  EXPECT_EQ(tree_.Items(3).Level(), 2);
  EXPECT_EQ(tree_.Items(4).GetText(), "C");
  EXPECT_EQ(tree_.RowCount(), 3);  // B is collapsed

  struct Case {
    std::function<void()> call;
    std::string message;
  };
  // Index 0 stands for the root when adding but is refused by Items, and 9 is well formed but
  // beyond the four nodes. B1 can't open while B above it is closed.
  const std::vector<Case> cases = {
      {[&] { tree_.Items(0); }, "Ugyldigt outline-indeks"},
      {[&] { tree_.Items(9); }, "Outline-indeks ikke fundet"},
      {[&] { tree_.AddChildObject(-1, "x", nullptr); }, "Ugyldigt outline-indeks"},
      {[&] { tree_.AddChildObject(9, "x", nullptr); }, "Outline-indeks ikke fundet"},
      {[&] { tree_.Items(3).Expand(); }, "Fader skal være udfoldet"},
      {[&] { tree_.SetSelectedItem(-2); }, "Ugyldigt valg"},
  };
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope(ui);
  for (const Case& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const EOutlineError& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
  EXPECT_TRUE(ui.shown.empty());  // raised to the caller, not shown
  // The refused calls must leave the tree as it was, with its four nodes.
  EXPECT_EQ(tree_.ItemCount(), 4);
}

TEST_F(OutlineTree, ADepthOverflowIsShownAndDiscarded) {
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope(ui);
  tree_.BeginUpdate();
  std::int32_t parent = 0;
  // Each node becomes the parent of the next, so the loop builds a single chain in which the last
  // node stands at level 256.
  for (int level = 1; level <= 256; ++level) parent = tree_.AddChildObject(parent, "n", nullptr);
  EXPECT_EQ(tree_.Items(parent).Level(), 256);
  // Level 257 doesn't throw: the call returns 0, the message goes to the user and the count stays
  // at 256.
  EXPECT_EQ(tree_.AddChildObject(parent, "for dyb", nullptr), 0);
  tree_.EndUpdate();
  EXPECT_EQ(tree_.ItemCount(), 256);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Maksimum outline-dybde overskredet");
}

TEST_F(OutlineTree, ExpandingAndCollapsingFireOnce) {
  Fill();
  tree_.Items(2).Expand();
  tree_.Items(2).Expand();
  EXPECT_EQ(expanded_, (std::vector<std::int32_t>{2}));
  tree_.Items(3).Expand();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"A", "B", "B1", "B1a", "C"}));
  EXPECT_EQ(tree_.Root().ExpandCount(), 5);
  tree_.Items(2).Collapse();  // B1 collapses silently
  EXPECT_EQ(collapsed_, (std::vector<std::int32_t>{2}));
  EXPECT_FALSE(tree_.Items(3).Expanded());
  EXPECT_EQ(Rows(), (std::vector<std::string>{"A", "B", "C"}));
  tree_.Items(1).Expand();  // a leaf can be expanded too
  EXPECT_EQ(tree_.Items(1).ExpandCount(), 0);
  // Nodes are looked up by the address of their data. One that was never attached gives 0, which
  // is no node's index.
  EXPECT_EQ(tree_.GetDataItem(&b_), 2);
  EXPECT_EQ(tree_.GetDataItem(&beeps_), 0);
}

TEST_F(OutlineTree, SelectionFollowsCollapsesAndKeys) {
  Fill();
  tree_.FullExpand();
  EXPECT_EQ(tree_.RowCount(), 5);
  tree_.SetSelectedItem(4);  // B1a
  // Rows count from 0 and indexes from 1, so with everything open index 4 sits in row 3.
  EXPECT_EQ(tree_.CurrentRow(), 3);
  tree_.FullCollapse();
  EXPECT_EQ(tree_.SelectedItem(), 2);  // its top-level ancestor
  EXPECT_EQ(tree_.CurrentRow(), 1);

  tree_.SetSelectedItem(1);
  tree_.KeyDown(TOutlineKey::Left, false);
  EXPECT_EQ(beeps_, 1);
  tree_.KeyDown(TOutlineKey::Down, false);
  EXPECT_EQ(tree_.SelectedItem(), 2);
  tree_.KeyDown(TOutlineKey::Right, false);  // collapsed
  EXPECT_EQ(beeps_, 2);
  tree_.KeyDown(TOutlineKey::Enter, false);
  tree_.KeyDown(TOutlineKey::Right, false);
  EXPECT_EQ(tree_.SelectedItem(), 3);
  tree_.KeyDown(TOutlineKey::Down, true);  // the only child: no next sibling
  EXPECT_EQ(beeps_, 3);
  // Left goes back from B1 to B. Down with the flag set then looks for a sibling, so it passes
  // over the open branch and lands on C.
  tree_.KeyDown(TOutlineKey::Left, false);
  tree_.KeyDown(TOutlineKey::Down, true);
  EXPECT_EQ(tree_.SelectedItem(), 5);  // C
  tree_.SetSelectedItem(2);
  tree_.KeyPress('*');
  tree_.KeyDown(TOutlineKey::End, false);
  EXPECT_EQ(tree_.SelectedItem(), 5);
  tree_.KeyDown(TOutlineKey::Home, false);
  EXPECT_EQ(tree_.SelectedItem(), 1);

  // Click takes a row, so 1 is B, and the double click folds it.
  tree_.Click(1);
  tree_.DblClick();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"A", "B", "C"}));
  // Height 35 in rows of 16 falls in row 2, which shows C with index 5. Below the last row the
  // answer is 0, and in an empty tree -1.
  EXPECT_EQ(tree_.GetItemAt(5, 2 * 16 + 3, 16), 5);
  EXPECT_EQ(tree_.GetItemAt(5, 10 * 16, 16), 0);
  tree_.Clear();
  EXPECT_EQ(tree_.GetItemAt(5, 3, 16), -1);
  EXPECT_EQ(tree_.SelectedItem(), 0);
  EXPECT_EQ(tree_.GetDataItem(&a_), 0);
  EXPECT_EQ(tree_.RowCount(), 0);
}

TEST(OutlineRows, HeightFromTheFont) {
  // Points become whole pixels before the factor is applied: 8 * 96 / 72 = 10.67 gives 11, and 11
  // * 1.2 = 13.2 gives 13.
  EXPECT_EQ(TCustOutLine::RowHeightFor(8, 96), 13);   // 11 pixels * 1.2
  EXPECT_EQ(TCustOutLine::RowHeightFor(10, 96), 16);  // 13 * 1.2 = 15.6
}

}  // namespace
}  // namespace quarel::accounting
