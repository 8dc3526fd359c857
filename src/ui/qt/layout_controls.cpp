/*
 * Copies widget geometry into plain lists, lets the layout objects change the numbers and writes
 * the result back to the widgets. TAnchor works on its siblings and resizes the parent, but
 * touches nothing until Loaded has run; a mode set earlier is only remembered. TProPanel works on
 * its own children at each resize.
 */
#include "ui/qt/layout_controls.h"

#include <QResizeEvent>

namespace quarel::ui {

// ---- TAnchor

TAnchor::TAnchor(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Anchor"));
  setFixedSize(14, 14);
  hide();
}

AnchorHost TAnchor::Host() const {
  AnchorHost host;
  QWidget* parent = parentWidget();
  for (QObject* o : parent->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w == nullptr || w == this || w->isWindow()) continue;
    // isHidden, not isVisible: while the form itself is not yet shown, its children count as not
    // visible though nobody hid them.
    host.controls.push_back({w, w->x(), w->y(), !w->isHidden()});
  }
  host.clientWidth = parent->width();
  host.clientHeight = parent->height();
  return host;
}

void TAnchor::Apply(const AnchorHost& host) {
  for (const AnchoredControl& c : host.controls) {
    auto* w = const_cast<QWidget*>(static_cast<const QWidget*>(c.id));
    if (w->isHidden() == c.visible) w->setVisible(c.visible);
  }
  QWidget* parent = parentWidget();
  // Equal limits mean a fixed-size form, which a plain resize could not change; setFixedSize moves
  // both limits along.
  if (parent->minimumSize() == parent->maximumSize())
    parent->setFixedSize(host.clientWidth, host.clientHeight);
  else
    parent->resize(host.clientWidth, host.clientHeight);
}

void TAnchor::Loaded() {
  // A second call would take the already shrunk form for the original one.
  if (loaded_) return;
  loaded_ = true;
  AnchorHost host = Host();
  layout_.Loaded(x(), y(), host, mode_);
  Apply(host);
}

void TAnchor::SetHidemode(HideModeType mode) {
  if (mode == mode_) return;
  mode_ = mode;
  if (!loaded_) return;
  AnchorHost host = Host();
  layout_.SetHidemode(mode, host);
  Apply(host);
}

// ---- TProPanel

TProPanel::TProPanel(QWidget* parent) : QFrame(parent) {}

void TProPanel::SetPropMode(AlignProType mode) {
  propMode_ = mode;
  if (layout_) layout_->PropMode = mode;
}

void TProPanel::SetDesignSize(int width, int height) {
  designWidth_ = width;
  designHeight_ = height;
}

void TProPanel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  std::vector<QWidget*> widgets;
  for (QObject* o : children())
    if (auto* w = qobject_cast<QWidget*>(o); w != nullptr && !w->isWindow()) widgets.push_back(w);
  if (widgets.empty()) return;
  if (!layout_) {
    // Zero stands for no design size. The size is read only here, when the layout is created, so
    // SetDesignSize must come before the first resize with child widgets.
    if (designWidth_ == 0) {
      designWidth_ = window()->width();
      designHeight_ = window()->height();
    }
    layout_.emplace(designWidth_, designHeight_);
    layout_->PropMode = propMode_;
  }
  std::vector<PanelControl> controls;
  for (QWidget* w : widgets) controls.push_back({w->x(), w->y(), w->width(), w->height()});
  layout_->Resize(controls, width(), window()->height());
  for (std::size_t i = 0; i < controls.size(); ++i)
    widgets[i]->setGeometry(controls[i].left, controls[i].top, controls[i].width, controls[i].height);
}

}  // namespace quarel::ui
