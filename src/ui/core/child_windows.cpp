/*
 * Keeps the open child windows in order of registration, tracks which one is active and computes
 * cascade positions. The list holds plain pointers and deletes none of them. Closing and focusing
 * call out to code that may call back into the list, so state is updated before those calls.
 */
#include "ui/core/child_windows.h"

#include <algorithm>

namespace quarel::ui {

void ChildList::Add(ChildWindow* child) {
  if (std::find(children_.begin(), children_.end(), child) == children_.end()) children_.push_back(child);
}

void ChildList::Remove(ChildWindow* child) {
  // An unlisted child is passed over. Clearing the active child here calls no callback.
  std::erase(children_, child);
  if (active_ == child) active_ = nullptr;
}

bool ChildList::CloseAllChildren() {
  for (ChildWindow* child : children_)
    if (child->IsVisible() && !child->CloseQuery()) return false;
  while (!children_.empty()) {
    ChildWindow* child = children_.back();
    // The child leaves the list before it closes, so a Remove from within CloseWindow finds
    // nothing left to erase.
    children_.pop_back();
    if (active_ == child) active_ = nullptr;
    child->CloseWindow();
  }
  return true;
}

void ChildList::SetActiveChild(ChildWindow* child) {
  active_ = child;
  // Giving the focus may hide or show windows, which report here again: that report gives no focus.
  if (child == nullptr && !children_.empty() && FocusChild && !focusing_) {
    focusing_ = true;
    // Resets the flag on every way out, also when FocusChild throws.
    struct Done {
      bool& flag;
      ~Done() { flag = false; }
    } done{focusing_};
    FocusChild(children_.back());
    // The focus made that child the active one, and it has been reported.
    if (active_ != child) return;
  }
  if (OnActiveChildChange) OnActiveChildChange(child);
}

std::vector<ChildRect> CascadeChildren(int left, int top, int areaWidth, const std::vector<ChildRect>& children) {
  std::vector<ChildRect> placed = children;
  const int n = static_cast<int>(children.size());
  for (int i = 0; i < n; ++i) {
    ChildRect& r = placed[static_cast<std::size_t>(i)];
    const int d = 20 * i;
    r.top = top + d;
    if (r.maximised) {
      r.left = left + d;
      // With left 0, areaWidth 800 and three maximised children, the lefts are 0, 20 and 40 and
      // each width is 760.
      r.width = areaWidth - r.left - 20 * (n - 1 - i);
      r.height = r.height - d;
    } else {
      r.left = std::min(left + d, areaWidth - r.width);
    }
  }
  return placed;
}

int CascadeOffset(int place) {
  if (place <= 1) return 0;
  // Places 2 to 5 give 20 to 80, place 6 gives 0, 7 gives 20 and 11 gives 100.
  return place < 6 ? 20 * (place - 1) : 20 * (place % 6);
}

}  // namespace quarel::ui
