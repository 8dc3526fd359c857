#pragma once
// Everything the logic asks of the user. Logic never opens a window: it calls the interface that the
// program installed. The programs install Qt dialogs, batch runs the silent one, tests the scripted one.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quarel::platform {

enum class MessageKind { Information, Warning, Error };

// Buttons of a question; combine with |.
enum Buttons : unsigned { Ok = 1, Cancel = 2, Yes = 4, No = 8, All = 16 };

enum class Answer { Ok, Cancel, Yes, No, All };

class UserInteraction {
 public:
  virtual ~UserInteraction() = default;

  virtual void showMessage(MessageKind kind, const std::string& title, const std::string& text) = 0;
  // Asks a question with the given buttons; defaultAnswer is the focused button and what a run without
  // a user takes.
  virtual Answer ask(MessageKind kind, const std::string& title, const std::string& text, unsigned buttons,
                     Answer defaultAnswer) = 0;
  // A Yes/No question whose two buttons carry the caller's captions ("&Gift", "&Samboende"); an
  // interface without captioned buttons asks the plain question.
  virtual Answer askCaptioned(MessageKind kind, const std::string& title, const std::string& text,
                              const std::string& yesCaption, const std::string& noCaption, Answer defaultAnswer) {
    (void)yesCaption;
    (void)noCaption;
    return ask(kind, title, text, Yes | No, defaultAnswer);
  }

  // A waiting text on one line (hourglass while shown).
  virtual void showWaiting(const std::string& text) = 0;
  virtual void hideWaiting() = 0;

  // Progress of a long piece of work, in per cent.
  virtual void beginProgress(const std::string& caption) = 0;
  virtual void setProgress(int percent) = 0;
  virtual void endProgress() = 0;

  virtual void setBusy(bool busy) = 0;
  // Lets waiting window messages run during long work.
  virtual void processEvents() = 0;
  virtual void showHelp(int context) = 0;
};

// The interface installed for the process; a silent one until a program installs its own.
UserInteraction& userInteraction();
// Installs ui (not owned) for the process; nullptr restores the silent default.
void setUserInteraction(UserInteraction* ui);

// The session's end (a logout, a shutdown, Ctrl+C in the terminal) has reached the program: nobody answers
// any more. A question it closes, and every question after it, is left unanswered (unanswered below): no
// box is shown, and its default is never taken for an answer. Logic that would go on to ask stops.
bool sessionEnded();
void setSessionEnded(bool ended);
// What a question gets that nobody answers, as a box closed with Escape: Cancel where it offers Cancel,
// else No, else OK.
Answer unanswered(unsigned buttons);

// Installs an interface for the lifetime of the guard (tests and nested runs).
class ScopedUserInteraction {
 public:
  explicit ScopedUserInteraction(UserInteraction& ui);
  ~ScopedUserInteraction();
  ScopedUserInteraction(const ScopedUserInteraction&) = delete;
  ScopedUserInteraction& operator=(const ScopedUserInteraction&) = delete;

 private:
  UserInteraction* previous_;
};

// A message's line breaks as the boxes take them (CR LF, LF CR or a lone CR) as a terminal's: one LF each.
std::string withPlainLineEnds(const std::string& text);

// Batch runs: every text goes to the log, every question takes its default answer (after the session's end
// none: it is left unanswered).
class SilentUserInteraction : public UserInteraction {
 public:
  using LogSink = std::function<void(const std::string&)>;
  explicit SilentUserInteraction(LogSink log = {});

  void showMessage(MessageKind kind, const std::string& title, const std::string& text) override;
  Answer ask(MessageKind kind, const std::string& title, const std::string& text, unsigned buttons,
             Answer defaultAnswer) override;
  void showWaiting(const std::string&) override {}
  void hideWaiting() override {}
  void beginProgress(const std::string&) override {}
  void setProgress(int) override {}
  void endProgress() override {}
  void setBusy(bool) override {}
  void processEvents() override {}
  void showHelp(int) override {}

 private:
  LogSink log_;
};

// Tests: records what was shown and answers questions from a queue (the default answer when empty).
class ScriptedUserInteraction : public UserInteraction {
 public:
  struct Shown {
    MessageKind kind;
    std::string title;
    std::string text;
    bool question;
  };

  void queueAnswer(Answer a) { answers_.push_back(a); }

  void showMessage(MessageKind kind, const std::string& title, const std::string& text) override;
  Answer ask(MessageKind kind, const std::string& title, const std::string& text, unsigned buttons,
             Answer defaultAnswer) override;
  void showWaiting(const std::string& text) override { waitingTexts.push_back(text); }
  void hideWaiting() override {}
  void beginProgress(const std::string& caption) override { progressCaptions.push_back(caption); }
  void setProgress(int percent) override { progressValues.push_back(percent); }
  void endProgress() override {}
  void setBusy(bool) override {}
  void processEvents() override {}
  void showHelp(int context) override { helpContexts.push_back(context); }

  std::vector<Shown> shown;
  std::vector<std::string> waitingTexts;
  std::vector<std::string> progressCaptions;
  std::vector<int> progressValues;
  std::vector<int> helpContexts;

 private:
  std::deque<Answer> answers_;
};

}  // namespace quarel::platform
