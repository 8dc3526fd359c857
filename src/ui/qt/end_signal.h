#pragma once
// The end of the session for a program with a window: SIGTERM (and SIGHUP and
// SIGINT) handled in the event loop, so that the program closes as it would without a
// user to ask, instead of dying with its work unsaved. From the first signal on nobody
// answers: the program's questions are left unanswered (platform::sessionEnded).

#include <QObject>
#include <functional>

class QSocketNotifier;
class QTimer;

namespace quarel::ui {

class AfslutningsSignal : public QObject {
 public:
  // Made first in a program's start-up. Until SaetHandling, a signal ends the dialog in front and each one
  // the start-up opens after it, unanswered, so that no box of the start-up holds the end; the handling
  // then runs from the event loop as soon as it is set. A signal never ends the program by its default
  // action while this lives.
  explicit AfslutningsSignal(QObject *parent = nullptr);
  ~AfslutningsSignal() override;

  // handling runs from the event loop for every signal that comes, a second one (while the first is being
  // handled) too.
  void SaetHandling(std::function<void()> handling);

 private:
  void Modtaget();

  std::function<void()> handling_;
  QSocketNotifier *notifier_ = nullptr;
  // While a signal waits for the handling: the start-up's dialogs end as they come.
  QTimer *opstart_ = nullptr;
  bool kom_ = false;
};

// The modal dialog in front ends as Cancel ends it, without its own checks or questions (a window that is no
// dialog is closed); false when none is open. At the session's end what it started unwinds so.
bool LukModalDialogUbesvaret();

}  // namespace quarel::ui
