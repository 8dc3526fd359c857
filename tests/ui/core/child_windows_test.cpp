#include "ui/core/child_windows.h"

#include <gtest/gtest.h>

#include <string>

namespace quarel::ui {
namespace {

class Child : public ChildWindow {
 public:
  Child(std::string name, std::vector<std::string>& log, bool visible = true, bool agrees = true)
      : name_(std::move(name)), log_(log), visible_(visible), agrees_(agrees) {}
  bool IsVisible() const override { return visible_; }
  bool CloseQuery() override {
    log_.push_back("ask " + name_);
    return agrees_;
  }
  void CloseWindow() override { log_.push_back("close " + name_); }

 private:
  std::string name_;
  std::vector<std::string>& log_;
  bool visible_;
  bool agrees_;
};

TEST(ChildList, OneVisibleChildRefusingClosesNothingAndHiddenOnesAreNotAsked) {
  std::vector<std::string> log;
  Child a("a", log), hidden("skjult", log, false, false), refusing("b", log, true, false), c("c", log);
  ChildList list;
  for (Child* w : {&a, &hidden, &refusing, &c}) list.Add(w);
  list.Add(&a);  // listed once
  EXPECT_FALSE(list.CloseAllChildren());
  EXPECT_EQ(log, (std::vector<std::string>{"ask a", "ask b"}));
  EXPECT_EQ(list.Children().size(), 4u);
}

TEST(ChildList, WhenAllAgreeTheyCloseLastToFirst) {
  std::vector<std::string> log;
  Child a("a", log), b("b", log);
  ChildList list;
  list.Add(&a);
  list.Add(&b);
  list.SetActiveChild(&b);
  EXPECT_TRUE(list.CloseAllChildren());
  EXPECT_EQ(log, (std::vector<std::string>{"ask a", "ask b", "close b", "close a"}));
  EXPECT_TRUE(list.Children().empty());
  EXPECT_EQ(list.ActiveChild(), nullptr);
}

TEST(ChildList, NoActiveChildFocusesTheLastOne) {
  std::vector<std::string> log;
  Child a("a", log), b("b", log);
  ChildList list;
  list.Add(&a);
  list.Add(&b);
  ChildWindow* focused = nullptr;
  std::vector<ChildWindow*> reported;
  list.FocusChild = [&](ChildWindow* w) { focused = w; };
  list.OnActiveChildChange = [&](ChildWindow* w) { reported.push_back(w); };
  list.SetActiveChild(&a);
  list.SetActiveChild(nullptr);
  EXPECT_EQ(focused, &b);
  EXPECT_EQ(reported, (std::vector<ChildWindow*>{&a, nullptr}));
}

// Giving a window the focus may hide and show windows (a maximised one is restored), whose reports come
// back while the focus is still being given: they give none again, so the two never call each other
// without end.
TEST(ChildList, AReportOfNoActiveChildWhileTheFocusIsBeingGivenGivesNoFocusAgain) {
  std::vector<std::string> log;
  Child a("a", log), b("b", log);
  ChildList list;
  list.Add(&a);
  list.Add(&b);
  int focused = 0;
  list.FocusChild = [&](ChildWindow*) {
    if (++focused > 5) FAIL() << "the focus is given without end";
    list.SetActiveChild(nullptr);
  };
  list.SetActiveChild(nullptr);
  EXPECT_EQ(focused, 1);
  // The next report of none gives the focus again.
  list.SetActiveChild(nullptr);
  EXPECT_EQ(focused, 2);

  // A focus that activates the child leaves it the active one, reported last.
  std::vector<ChildWindow*> reported;
  list.OnActiveChildChange = [&](ChildWindow* w) { reported.push_back(w); };
  list.FocusChild = [&](ChildWindow* w) { list.SetActiveChild(w); };
  list.SetActiveChild(nullptr);
  EXPECT_EQ(list.ActiveChild(), &b);
  EXPECT_EQ(reported, std::vector<ChildWindow*>{&b});
}

TEST(Cascade, ThreeChildrenTwentyPixelsApartNeverPastTheRightEdge) {
  const std::vector<ChildRect> placed =
      CascadeChildren(0, 0, 700, {{300, 200, 400, 300, false}, {0, 0, 690, 300, false}, {5, 5, 200, 100, false}});
  EXPECT_EQ(placed[0].left, 0);
  EXPECT_EQ(placed[0].top, 0);
  EXPECT_EQ(placed[1].left, 10);  // at 20 its right edge would lie past 700
  EXPECT_EQ(placed[1].top, 20);
  EXPECT_EQ(placed[2].left, 40);
  EXPECT_EQ(placed[2].top, 40);
  for (const ChildRect& r : placed) EXPECT_LE(r.left + r.width, 700);
}

TEST(Cascade, MaximisedChildrenLeaveRoomForTheOnesAfterThem) {
  const std::vector<ChildRect> placed = CascadeChildren(0, 0, 800, {{0, 0, 800, 500, true}, {0, 0, 800, 500, true}});
  EXPECT_EQ(placed[0].width, 780);
  EXPECT_EQ(placed[0].height, 500);
  EXPECT_EQ(placed[1].left, 20);
  EXPECT_EQ(placed[1].width, 780);
  EXPECT_EQ(placed[1].height, 480);
}

}  // namespace
}  // namespace quarel::ui
