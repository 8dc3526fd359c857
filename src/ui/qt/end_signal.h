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
  // handling runs from the event loop for every signal that comes, a second one
  // (while the first is being handled) too: a signal never ends the program by
  // its default action while this lives.
  AfslutningsSignal(std::function<void()> handling, QObject *parent = nullptr);
  ~AfslutningsSignal() override;

 private:
  std::function<void()> handling_;
  QSocketNotifier *notifier_ = nullptr;
};

// The modal dialog in front ends as Cancel ends it, without its own checks or questions (a window that is no
// dialog is closed); false when none is open. At the session's end what it started unwinds so.
bool LukModalDialogUbesvaret();

}  // namespace quarel::ui
