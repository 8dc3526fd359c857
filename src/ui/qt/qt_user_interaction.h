#pragma once
// The programs' platform::UserInteraction: Danish message boxes and questions ("OK", "Annuller", "Ja",
// "Nej", "Alle", the default answer focused, the application's title when none is given), the waiting
// text in the message popup TfPopup, progress in TfProgressDlg, a busy cursor that is restored as often
// as it was set and no more, and one pass of the event loop for processEvents. A program installs it
// with platform::setUserInteraction; batch runs and tests keep the silent and scripted ones.

#include <functional>
#include <memory>
#include <string>

#include "platform/user_interaction.h"

class QWidget;

namespace quarel::ui {

class TfPopup;
class TfProgressDlg;

// While a box is open the pointer is the arrow, also when a long step has set the busy cursor; the step's
// cursor is back when the box has gone.
class PilUnderBoks {
 public:
  PilUnderBoks();
  ~PilUnderBoks();
  PilUnderBoks(const PilUnderBoks&) = delete;
  PilUnderBoks& operator=(const PilUnderBoks&) = delete;

 private:
  bool sat_ = false;
};

class QtUserInteraction : public platform::UserInteraction {
 public:
  QtUserInteraction();
  ~QtUserInteraction() override;

  void showMessage(platform::MessageKind kind, const std::string& title, const std::string& text) override;
  platform::Answer ask(platform::MessageKind kind, const std::string& title, const std::string& text,
                       unsigned buttons, platform::Answer defaultAnswer) override;
  platform::Answer askCaptioned(platform::MessageKind kind, const std::string& title, const std::string& text,
                                const std::string& yesCaption, const std::string& noCaption,
                                platform::Answer defaultAnswer) override;
  void showWaiting(const std::string& text) override;
  void hideWaiting() override;
  void beginProgress(const std::string& caption) override;
  void setProgress(int percent) override;
  void endProgress() override;
  void setBusy(bool busy) override;
  void processEvents() override;
  void showHelp(int context) override;

  // Shows a help topic; unset, help requests are answered with the message that there are no help texts.
  std::function<void(int context)> HelpHandler;

  // The message popup (made on first use).
  TfPopup& Popup();
  // The busy cursors set and not yet restored.
  int BusyDepth() const { return busy_; }

 public:
  // The message box of every program: the icon and caption of the kind, the buttons asked for, the
  // default answer focused; Escape answers Cancel, else No, else the only button. A box ended without a
  // button, and every box after the session's end (none is shown then), is left unanswered.
  static platform::Answer AskBox(platform::MessageKind kind, const std::string& title, const std::string& text,
                                 unsigned buttons, platform::Answer defaultAnswer, const std::string& yesCaption,
                                 const std::string& noCaption);

 private:
  std::unique_ptr<TfPopup> popup_;
  std::unique_ptr<TfProgressDlg> progress_;
  int busy_ = 0;
};

}  // namespace quarel::ui
