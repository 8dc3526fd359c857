#pragma once
// The end of the session for a program with a window: SIGTERM (and SIGHUP and
// SIGINT) handled in the event loop, so that the program closes as it would without a
// user to ask, instead of dying with its work unsaved.

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace quarel::ui {

class AfslutningsSignal : public QObject {
 public:
  // handling runs from the event loop once a signal came; the default action is
  // back afterwards, so a second signal ends the program at once.
  AfslutningsSignal(std::function<void()> handling, QObject *parent = nullptr);
  ~AfslutningsSignal() override;

 private:
  std::function<void()> handling_;
  QSocketNotifier *notifier_ = nullptr;
};

}  // namespace quarel::ui
