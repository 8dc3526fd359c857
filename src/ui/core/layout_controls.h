#pragma once
// The geometry of the two in-house layout controls, without a screen. TAnchor: a marker on a form that
// hides every control to the right of it (or below it) and shrinks the form's client area to match.
// TProPanel: a panel that moves and stretches its controls in proportion when it is resized. The Qt
// controls (ui/qt/layout_controls.h) take their controls' places from here.

#include <cstddef>
#include <vector>

namespace quarel::ui {

enum class HideModeType { hmNone, hmRight, hmBelow, hmBoth };

// A control of the anchor's parent: an identity the caller chooses, its place and whether it shows.
struct AnchoredControl {
  const void* id = nullptr;
  int left = 0;
  int top = 0;
  bool visible = true;
};

// The anchor's parent as the anchor sees it.
struct AnchorHost {
  std::vector<AnchoredControl> controls;
  int clientWidth = 0;
  int clientHeight = 0;
};

class AnchorLayout {
 public:
  HideModeType Hidemode() const { return mode_; }
  bool Hiding() const { return hiding_; }
  const std::vector<const void*>& HiddenControls() const { return hidden_; }

  // When loading ended: records its own place and the parent's client size, and hides by its mode.
  void Loaded(int left, int top, AnchorHost& host, HideModeType mode);
  // hmNone shows what is hidden; another mode shows and then hides by the new mode.
  void SetHidemode(HideModeType mode, AnchorHost& host);
  // Hides the visible controls beyond the anchor and shrinks the client area (when nothing is hidden).
  void Skjul(AnchorHost& host);
  // Restores the client size and shows the hidden controls again (when something is hidden).
  void Vis(AnchorHost& host);

 private:
  HideModeType mode_ = HideModeType::hmNone;
  bool loaded_ = false;
  bool hiding_ = false;
  int left_ = 0;
  int top_ = 0;
  int clientWidth_ = 0;
  int clientHeight_ = 0;
  std::vector<const void*> hidden_;
};

enum class AlignProType { pmNone, pmHorizontal, pmVertical, pmBoth };

struct PanelControl {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

class ProPanelLayout {
 public:
  static constexpr int kMaxControls = 100;

  // The owner form's size when the panel was made (the design size).
  ProPanelLayout(int designWidth, int designHeight) : designWidth_(designWidth), designHeight_(designHeight) {}

  AlignProType PropMode = AlignProType::pmHorizontal;

  // One resize of the panel: the snapshot of the controls on the first call, then the placement by
  // PropMode. Horizontally the widths follow the panel's width, vertically the heights follow the owner
  // form's height. At most 100 controls take part.
  void Resize(std::vector<PanelControl>& controls, int panelWidth, int formHeight);

 private:
  struct Axis {
    std::vector<int> order;  // control indexes sorted by edge
    std::vector<int> edge;   // recorded edge of each control (by index)
    std::vector<int> size;   // recorded size
    std::vector<double> fraction;
    std::vector<int> gapAfter;  // gap to the next control in order (by index)
    int count = 1;              // distinct edges: columns or rows
    int first = 0;
    int margin = 0;
  };
  void Snapshot(std::vector<PanelControl>& controls);
  static void RecordAxis(std::vector<PanelControl>& controls, bool horizontal, bool align, int design, Axis& axis);
  static void Place(std::vector<PanelControl>& controls, bool horizontal, const Axis& axis,
                    const std::vector<int>& sizes);

  int designWidth_;
  int designHeight_;
  bool snapshotPending_ = true;
  std::size_t snapshotCount_ = 0;
  Axis x_;
  Axis y_;
};

}  // namespace quarel::ui
