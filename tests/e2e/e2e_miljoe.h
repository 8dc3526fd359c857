#pragma once
// The tax module as a user meets it, in the test's own process on the offscreen platform: the program's
// own start-up over a fresh home, configuration, runtime and program folder (the files the build lays
// out beside the programs, copied), driven through its menu bar by caption, keys sent to the focused
// widget, and dialogs answered by a scripted hand that finds them by caption or text.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPointer>
#include <QTimer>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <memory>
#include <string>
#include <vector>

#include "support/isolated_folders.h"
#include "support/scoped_env.h"
#include "tax_shell/qt/skattemodul_start.h"

class QAction;
class QWidget;

namespace quarel::e2e {

// A dialog as the hand sees it: its caption and, for a message box, its text.
struct Dialogspor {
  std::string titel;
  std::string tekst;
};

// Answers the program's dialogs. Each rule matches a visible dialog (a window that is modal or a
// message box) whose caption or text contains its pattern, and is used once unless it is standing; the
// rules for one dialog are tried first, in the order given.
// A dialog no rule matches is left for a while and then closed as cancelled, and counted as unexpected.
class Haand : public QObject {
 public:
  using Handling = std::function<void(QWidget& dialog)>;
  Haand();
  ~Haand() override;

  // Presses the button with the caption knap (accelerator ampersands ignored).
  void Svar(const std::string& moenster, const std::string& knap);
  void Goer(const std::string& moenster, Handling handling);
  void Altid(const std::string& moenster, const std::string& knap);
  void AltidGoer(const std::string& moenster, Handling handling);
  // A one-shot rule for a dialog that may not come.
  void Maaske(const std::string& moenster, Handling handling);

  // Every dialog seen, in order.
  const std::vector<Dialogspor>& Set() const { return set_; }
  const std::vector<Dialogspor>& Uventede() const { return uventede_; }
  // A dialog whose caption or text contains the text was seen.
  bool HarSet(const std::string& del) const;
  // One-shot rules not used yet.
  std::vector<std::string> UbrugteRegler() const;
  // The latest rule of the pattern has answered its dialog, and that dialog has gone.
  bool Besvaret(const std::string& moenster) const;
  // The unhandled-error box of the program was seen.
  bool FejlboksSet() const;
  // The looks the hand has taken at the windows so far.
  int Kigget() const { return kigget_; }

 private:
  struct Regel {
    std::string moenster;
    Handling handling;
    bool staaende = false;
    bool brugt = false;
    bool valgfri = false;
    // The dialog it answered last.
    QPointer<QWidget> dialog = nullptr;
  };
  void Kig();
  QTimer ur_;
  std::vector<Regel> regler_;
  std::vector<Dialogspor> set_;
  std::vector<Dialogspor> uventede_;
  std::vector<QPointer<QWidget>> kendte_;
  std::vector<int> ventet_;  // ticks a dialog has waited for a rule; -1 once handled
  int kigget_ = 0;
};

// The button of the dialog with the caption (ampersands ignored); nullptr when it has none.
QAbstractButton* Knap(QWidget& dialog, const std::string& tekst);
// Types the text into the dialog's widget of that object name, or its focused widget when navn is empty.
void Skriv(QWidget& dialog, const std::string& navn, const std::string& tekst);
// Every dialog the hand has seen, one a line with its caption, for a failure's message.
std::string SeteDialoger(const Haand& haand);
// The text of the first dialog seen whose text contains del; empty when none did.
std::string SetTekst(const Haand& haand, const std::string& del);

class E2E : public ::testing::Test {
 public:
  E2E();
  ~E2E() override;
  void TearDown() override;

  // Starts the program with the command line (the program name first) and waits until its first
  // activation has run. nyBruger: answers the first start's questions as a new user does (final tax as
  // the calculation type of new customers, no shortcut, operator "ABC" created); otherwise "ABC" logs in
  // when asked.
  void Start(std::vector<std::string> args = {"QuarelRada2014"}, bool nyBruger = true);
  // Closes the program as the user does, answering "Nej" to saving; the program is gone afterwards.
  void Afslut();
  // A program that ended at its start leaves nothing to work on: ends the test at once with the exit code
  // and what the program said.
  [[noreturn]] void StartEndte(int kode);

  tax_shell::TMainForm& Hoved();
  // The command of the menu path by captions ("Fil", "Gem kunde"), accelerators ignored; nullptr when
  // the menu bar has none.
  QAction* Menupunkt(const std::vector<std::string>& sti);
  // Triggers the command through the menu bar; fails the test when it is missing or disabled.
  void Vaelg(const std::vector<std::string>& sti);
  // Runs the command from the event loop and waits until it has returned.
  void Udloes(QAction& a);
  // Every command of every menu of the menu bar, with its path.
  std::vector<std::pair<std::vector<std::string>, QAction*>> AlleMenupunkter();
  // Keys to the widget that has the focus, as the keyboard sends them.
  static void Tast(const std::string& tekst);
  static void Tryk(int key, Qt::KeyboardModifiers mods = Qt::NoModifier);
  // Runs the event loop until pred holds or ms have passed; answers pred.
  static bool VentPaa(const std::function<bool()>& pred, int ms = 10'000);
  // The same, failing with what was awaited: the state the program comes to, named, never the absence of one.
  static ::testing::AssertionResult VentTil(const std::string& hvad, const std::function<bool()>& pred,
                                            int ms = 10'000);
  // Waits until the hand's latest rule of the pattern has answered its dialog and the dialog has gone; fails
  // naming the dialog and those that came instead.
  ::testing::AssertionResult VentPaaSvar(const std::string& moenster, int ms = 10'000);
  // Waits until the program has handled what the step (named) left to its event loop: what the step posted,
  // what that posted in turn, the window system's answers, and then a look of the hand, so that a box they
  // opened is among those seen. A close, request or box that the step brings cannot come after it.
  ::testing::AssertionResult VentTilBehandlet(const std::string& trin, int ms = 10'000);
  // Runs the event loop for ms.
  static void Koer(int ms);
  // The visible widget of a class whose window title contains titel, nullptr when there is none.
  static QWidget* Vindue(const std::string& titel);

  // Folders of the run.
  std::string DataMappe() const { return folders.home() + "/Quarel/Data/2014"; }
  std::string Brugermappe() const { return folders.home() + "/.quarel"; }
  std::string Programmappe() const { return folders.program(); }
  std::string Fejlrapport() const { return Brugermappe() + "/QuarelRada2014.RIP"; }
  // A single person of Copenhagen for the whole of 2014, with a CPR number, as the file navn of the data
  // folder; answers its path.
  std::string SkrivEnligKunde(const std::string& navn) const;

  // The desktop's programs a command hands over to (the mail program, the browser, the file manager)
  // are stand-ins that write their command lines into this file.
  std::string Overdraget() const { return folders.root() + "/overdraget.txt"; }

  quarel::testing::IsolatedFolders folders;
  quarel::testing::ScopedEnv runtime{"XDG_RUNTIME_DIR", folders.root() + "/run"};
  quarel::testing::ScopedEnv skrivebordssti{"PATH", folders.root() + "/desktop:" + std::string(std::getenv("PATH") ? std::getenv("PATH") : "")};
  quarel::testing::ScopedEnv sessionsbus{"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + folders.root() + "/ingen-bus"};
  Haand haand;
  std::unique_ptr<tax_shell::Skattemodul> program;
  int slutkode = -1;
  // The test makes the program crash on purpose: its crash report is no fault.
  bool fejlrapportVentet = false;

 private:
  bool startFejlet_ = false;
  // Ends the test run with a message when one test hangs.
  std::mutex vagtLaas_;
  std::condition_variable vagtSignal_;
  bool slut_ = false;
  std::thread vagt_;
};

}  // namespace quarel::e2e
