#pragma once
// The main window's list of open child windows, without a screen: registration in the order of first
// showing, "close all" that asks every visible child before it closes any, the active child, and the
// cascade of "Arrangér vinduer" inside the area below the menu and tool strip.

#include <functional>
#include <vector>

namespace quarel::ui {

// What the main window asks of a child window.
class ChildWindow {
 public:
  virtual ~ChildWindow() = default;
  virtual bool IsVisible() const = 0;
  // May the window close now? It may ask its user (and save or refuse).
  virtual bool CloseQuery() = 0;
  // Closes the window without asking again.
  virtual void CloseWindow() = 0;
};

class ChildList {
 public:
  const std::vector<ChildWindow*>& Children() const { return children_; }
  // Appended unless it is already listed.
  void Add(ChildWindow* child);
  void Remove(ChildWindow* child);

  // Every visible child is asked, first to last; the first refusal stops it and nothing is closed.
  // When all agree, the children are closed last to first and leave the list.
  bool CloseAllChildren();

  ChildWindow* ActiveChild() const { return active_; }
  // Remembers the child (none allowed) and reports it; with none, the last child in the list is given
  // the focus through FocusChild, unless that comes while FocusChild is still giving it; a child the focus
  // made active (through SetActiveChild) is the one remembered and reported.
  void SetActiveChild(ChildWindow* child);
  std::function<void(ChildWindow*)> OnActiveChildChange;
  std::function<void(ChildWindow*)> FocusChild;

 private:
  std::vector<ChildWindow*> children_;
  ChildWindow* active_ = nullptr;
  bool focusing_ = false;
};

struct ChildRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool maximised = false;
};

// The cascade below a strip whose bottom left corner is (left, top), in an area areaWidth wide: child i
// (in list order) goes 20 x i pixels further right and down; a maximised child spans to 20 pixels per
// later child from the right edge, any other child stays inside the right edge.
std::vector<ChildRect> CascadeChildren(int left, int top, int areaWidth, const std::vector<ChildRect>& children);

// The offset right and down of the window at place n (from 1) of a cascade in columns: the first and
// every sixth (6, 12, 18) at the corner, every other one 20 pixels further than the one before. A new
// child window opens at the place after the children already open, so that it never hides them.
int CascadeOffset(int place);

}  // namespace quarel::ui
