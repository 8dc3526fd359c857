#pragma once
// The two in-house layout controls on Qt. TAnchor is an invisible marker among a form's controls that
// hides every control to the right of it (hmRight), below it (hmBelow) or both, and shrinks the form's
// client area to match; hmNone shows them again. TProPanel moves and stretches its child controls in
// proportion when it is resized. Both place controls by the geometry of ui/core/layout_controls.h, not
// by Qt layouts.

#include <QFrame>
#include <QWidget>
#include <optional>

#include "ui/core/layout_controls.h"

namespace quarel::ui {

class TAnchor : public QWidget {
  Q_OBJECT

 public:
  explicit TAnchor(QWidget* parent);

  HideModeType Hidemode() const { return mode_; }
  void SetHidemode(HideModeType mode);
  // Loading ended: records the anchor's place and the parent's client size and applies the mode. Call it
  // once the parent's controls and size are set.
  void Loaded();
  bool Hiding() const { return layout_.Hiding(); }

 private:
  AnchorHost Host() const;
  void Apply(const AnchorHost& host);

  AnchorLayout layout_;
  HideModeType mode_ = HideModeType::hmNone;
  bool loaded_ = false;
};

class TProPanel : public QFrame {
  Q_OBJECT

 public:
  explicit TProPanel(QWidget* parent = nullptr);

  AlignProType PropMode() const { return propMode_; }
  void SetPropMode(AlignProType mode);
  // The form size the controls were designed for; the window's size at the first resize when not set.
  void SetDesignSize(int width, int height);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::optional<ProPanelLayout> layout_;
  AlignProType propMode_ = AlignProType::pmHorizontal;
  int designWidth_ = 0;
  int designHeight_ = 0;
};

}  // namespace quarel::ui
