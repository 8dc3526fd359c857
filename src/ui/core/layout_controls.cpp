/*
 * Computes places and sizes for two layout controls on plain structs that the caller fills and
 * reads back. AnchorLayout hides the controls beyond a point and remembers their ids and the full
 * client size, so that Vis can undo what Skjul did. ProPanelLayout records edges, sizes and gaps
 * once per set of controls and derives later resizes from that record rather than from the last
 * result, so rounding does not build up. Horizontal and vertical share the same code, chosen by a
 * flag.
 */
#include "ui/core/layout_controls.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "base/numbers.h"

namespace quarel::ui {

// ---- AnchorLayout

void AnchorLayout::Loaded(int left, int top, AnchorHost& host, HideModeType mode) {
  // Place and client size must be recorded before Skjul runs: it measures from the place and
  // shrinks the host, and Vis restores the size kept here.
  left_ = left;
  top_ = top;
  clientWidth_ = host.clientWidth;
  clientHeight_ = host.clientHeight;
  loaded_ = true;
  mode_ = mode;
  if (mode_ != HideModeType::hmNone) Skjul(host);
}

void AnchorLayout::SetHidemode(HideModeType mode, AnchorHost& host) {
  if (mode == mode_) return;
  mode_ = mode;
  // Before Loaded there is no place or size to work from, so only the mode is kept.
  if (!loaded_) return;
  // Skjul returns at once while something is hidden, so the old mode has to be undone before the
  // new one can apply.
  Vis(host);
  if (mode_ != HideModeType::hmNone) Skjul(host);
}

void AnchorLayout::Skjul(AnchorHost& host) {
  if (hiding_) return;
  hidden_.clear();
  const bool right = mode_ == HideModeType::hmRight || mode_ == HideModeType::hmBoth;
  const bool below = mode_ == HideModeType::hmBelow || mode_ == HideModeType::hmBoth;
  for (AnchoredControl& c : host.controls) {
    // A control that was already invisible is not recorded, so Vis will not show it by mistake.
    if (!c.visible) continue;
    // The comparison is strict: with the anchor at left 200, a control at 200 stays and one at 201
    // is hidden, and the client width becomes 230.
    if ((right && c.left > left_) || (below && c.top > top_)) {
      hidden_.push_back(c.id);
      c.visible = false;
    }
  }
  host.clientWidth = right ? left_ + 30 : clientWidth_;
  host.clientHeight = below ? top_ + 10 : clientHeight_;
  hiding_ = true;
}

void AnchorLayout::Vis(AnchorHost& host) {
  if (!hiding_) return;
  host.clientWidth = clientWidth_;
  host.clientHeight = clientHeight_;
  // Matching goes by id, not by position, so the host's list may be reordered between hiding and
  // showing.
  for (AnchoredControl& c : host.controls)
    if (std::find(hidden_.begin(), hidden_.end(), c.id) != hidden_.end()) c.visible = true;
  hidden_.clear();
  hiding_ = false;
}

// ---- ProPanelLayout

namespace {

int& Edge(PanelControl& c, bool horizontal) { return horizontal ? c.left : c.top; }
int& Size(PanelControl& c, bool horizontal) { return horizontal ? c.width : c.height; }

std::vector<int> SortedByEdge(const std::vector<PanelControl>& controls, bool horizontal) {
  std::vector<int> order(controls.size());
  std::iota(order.begin(), order.end(), 0);
  // The stable sort keeps controls with equal edges in the caller's order, which makes the
  // placement repeatable.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const auto& ca = controls[static_cast<std::size_t>(a)];
    const auto& cb = controls[static_cast<std::size_t>(b)];
    return (horizontal ? ca.left : ca.top) < (horizontal ? cb.left : cb.top);
  });
  return order;
}

// Counts columns or rows by comparing neighbours, so order must be sorted by edge: edges 10, 10,
// 50 give 2. The result is at least 1 because Resize divides by it.
int DistinctEdges(const std::vector<PanelControl>& controls, const std::vector<int>& order, bool horizontal) {
  int count = 0;
  int last = 0;
  for (std::size_t k = 0; k < order.size(); ++k) {
    const auto& c = controls[static_cast<std::size_t>(order[k])];
    const int edge = horizontal ? c.left : c.top;
    if (k == 0 || edge != last) ++count;
    last = edge;
  }
  return std::max(count, 1);
}

}  // namespace

// Records one axis for later placement and may move the controls while doing so: negative edges
// become 0, and with align overlapping controls are pulled to a common edge. Needs at least one
// control, which Resize ensures.
void ProPanelLayout::RecordAxis(std::vector<PanelControl>& controls, bool horizontal, bool align, int design,
                                Axis& axis) {
  const std::size_t n = controls.size();
  axis = Axis{};
  for (PanelControl& c : controls) Edge(c, horizontal) = std::max(Edge(c, horizontal), 0);
  axis.order = SortedByEdge(controls, horizontal);
  axis.count = DistinctEdges(controls, axis.order, horizontal);
  if (align && n > 1) {
    // A control that starts inside the one before it joins that one's column (row).
    for (std::size_t k = 1; k < n; ++k) {
      PanelControl& prev = controls[static_cast<std::size_t>(axis.order[k - 1])];
      PanelControl& c = controls[static_cast<std::size_t>(axis.order[k])];
      // With a control at 10 of width 50, one at 40 starts before 60 and moves to 10. The next
      // control is then compared with this moved edge.
      if (Edge(c, horizontal) < Edge(prev, horizontal) + Size(prev, horizontal))
        Edge(c, horizontal) = Edge(prev, horizontal);
    }
    axis.order = SortedByEdge(controls, horizontal);
    axis.count = DistinctEdges(controls, axis.order, horizontal);
  }
  axis.edge.resize(n);
  axis.size.resize(n);
  axis.fraction.resize(n);
  axis.gapAfter.assign(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    axis.edge[i] = Edge(controls[i], horizontal);
    axis.size[i] = Size(controls[i], horizontal);
    // The share is taken of the design size: 280 of 600 gives 0.4667. A design size of 0 or less
    // gives 0 instead of a division by zero.
    axis.fraction[i] = design > 0 ? base::RoundDecimals(4, static_cast<double>(axis.size[i]) / design) : 0.0;
  }
  for (std::size_t k = 0; k + 1 < n; ++k) {
    const auto i = static_cast<std::size_t>(axis.order[k]);
    const auto next = static_cast<std::size_t>(axis.order[k + 1]);
    // Between two controls with the same edge this value is negative, but Place does not use it
    // there.
    axis.gapAfter[i] = axis.edge[next] - (axis.edge[i] + axis.size[i]);
  }
  const auto first = static_cast<std::size_t>(axis.order.front());
  const auto last = static_cast<std::size_t>(axis.order.back());
  axis.first = axis.edge[first];
  axis.margin = design - (axis.edge[last] + axis.size[last]);
}

void ProPanelLayout::Snapshot(std::vector<PanelControl>& controls) {
  const bool horizontal = PropMode == AlignProType::pmHorizontal || PropMode == AlignProType::pmBoth;
  const bool vertical = PropMode == AlignProType::pmVertical || PropMode == AlignProType::pmBoth;
  RecordAxis(controls, true, horizontal, designWidth_, x_);
  RecordAxis(controls, false, vertical, designHeight_, y_);
  snapshotCount_ = controls.size();
}

// Walks in recorded order, so the previous control already has its new edge and size when the next
// one is placed against it. Columns are recognised by the recorded edges, since the live ones
// change during the walk. Gaps keep their recorded pixels and do not scale.
void ProPanelLayout::Place(std::vector<PanelControl>& controls, bool horizontal, const Axis& axis,
                           const std::vector<int>& sizes) {
  for (std::size_t k = 0; k < axis.order.size(); ++k) {
    const auto i = static_cast<std::size_t>(axis.order[k]);
    PanelControl& c = controls[i];
    Size(c, horizontal) = sizes[i];
    if (k == 0) {
      Edge(c, horizontal) = axis.first;
      continue;
    }
    const auto prevIndex = static_cast<std::size_t>(axis.order[k - 1]);
    PanelControl& prev = controls[prevIndex];
    if (axis.edge[i] == axis.edge[prevIndex])
      Edge(c, horizontal) = Edge(prev, horizontal);
    else
      Edge(c, horizontal) = Edge(prev, horizontal) + Size(prev, horizontal) + axis.gapAfter[prevIndex];
  }
}

void ProPanelLayout::Resize(std::vector<PanelControl>& controls, int panelWidth, int formHeight) {
  if (controls.empty()) return;
  if (controls.size() > kMaxControls) controls.resize(kMaxControls);
  // The snapshot belongs to the controls it was taken of; other controls need one of their own.
  if (snapshotPending_ || controls.size() != snapshotCount_) {
    snapshotPending_ = false;
    Snapshot(controls);
  }
  if (PropMode == AlignProType::pmNone) return;
  const bool horizontal = PropMode == AlignProType::pmHorizontal || PropMode == AlignProType::pmBoth;
  const bool vertical = PropMode == AlignProType::pmVertical || PropMode == AlignProType::pmBoth;
  const std::size_t n = controls.size();
  std::vector<int> widths(n), heights(n);
  if (horizontal) {
    for (std::size_t i = 0; i < n; ++i) widths[i] = static_cast<int>(std::lround(panelWidth * x_.fraction[i]));
    Place(controls, true, x_, widths);
  }
  if (vertical) {
    for (std::size_t i = 0; i < n; ++i) heights[i] = static_cast<int>(std::lround(formHeight * y_.fraction[i]));
    Place(controls, false, y_, heights);
  }
  if (horizontal) {
    int maxRight = 0;
    for (const PanelControl& c : controls) maxRight = std::max(maxRight, c.left + c.width);
    // Gaps and margins do not scale, so the scaled widths miss the target, and the difference is
    // shared among the columns. With design width 600 and controls at 10 and 300, each 280 wide,
    // the gap is 10 and the margin 20. A panel of 900 gives widths of 420 and a right end at 860,
    // so e = (900 - 860 - 20) / 2 = 10 and the widths become 430, ending at 880. The integer
    // division can leave a remainder smaller than the column count.
    const int e = (panelWidth - maxRight - x_.margin) / x_.count;
    if (e != 0) {
      for (int& w : widths) w += e;
      Place(controls, true, x_, widths);
    }
  }
  if (vertical) {
    int maxBottom = 0;
    for (const PanelControl& c : controls) maxBottom = std::max(maxBottom, c.top + c.height);
    // The same correction by rows, measured against the form's height instead of the panel's.
    const int e = (formHeight - maxBottom - y_.margin) / y_.count;
    if (e != 0) {
      for (int& h : heights) h += e;
      Place(controls, false, y_, heights);
    }
  }
}

}  // namespace quarel::ui
