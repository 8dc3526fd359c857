#pragma once
// The accounting module's start-up: everything its main() does, in one place, so that the program and its
// end-to-end tests start alike. It installs the user interaction, the printers, the header and footer
// editor, the crash reports, the module's settings, the message channel on which the tax module answers
// the screen requests, the model and the main window; the main window opens the customer from its event
// loop once it is shown.

#include <memory>
#include <string>
#include <vector>

#include "accounting/shell/pr_hoved.h"
#include "accounting/windows/word_runner.h"
#include "platform/message_channel.h"
#include "print/qt/qt_printer.h"
#include "ui/qt/end_signal.h"
#include "ui/qt/qt_user_interaction.h"

namespace quarel::ui {
class ChannelNotifier;
}
namespace quarel::accounting {
class TSpecSiderInstallation;
}

namespace quarel::accounting::windows {

class TMainForm;

class Regnskabsmodul {
 public:
  // Starts the program for args (the program name first). nullptr when it ends before its main window (a
  // refused gate, the folders); the exit code is then in slutkode.
  static std::unique_ptr<Regnskabsmodul> Start(const std::vector<std::string>& args, int& slutkode,
                                               const std::string& programNavn = kPRProgramNavn);
  ~Regnskabsmodul();
  Regnskabsmodul(const Regnskabsmodul&) = delete;
  Regnskabsmodul& operator=(const Regnskabsmodul&) = delete;

  TMainForm& Hovedvindue() { return *main_; }
  PRHoved& Model() { return *model_; }
  // Runs the message loop until the program ends; answers the exit code.
  int Koer();

 private:
  Regnskabsmodul() = default;
  int Opret(const std::vector<std::string>& args);

  // The session's end, from the first step of the start-up on.
  std::unique_ptr<ui::AfslutningsSignal> signal_;
  ui::QtUserInteraction qtUi_;
  // From the session's end on, in the place of qtUi_.
  std::unique_ptr<platform::SilentUserInteraction> stilleUi_;
  TQtWordRunner wordRunner_;
  std::unique_ptr<print::qt::TQtPrinting> printere_;
  TPRSettingContainer indstillinger_;
  std::unique_ptr<PRHoved> model_;
  std::unique_ptr<TMainForm> main_;
  std::unique_ptr<platform::ChannelServer> kanal_;
  ui::ChannelNotifier* notifier_ = nullptr;
  // The statements' numbered notes, reading the open customer.
  std::unique_ptr<TSpecSiderInstallation> noter_;
};

// The program with its windows, once accounting/shell/pr_hovedprogram.h has let the start go on: the
// application, the start-up and the event loop; answers the exit code. programNavn names the build.
int PRVinduesprogram(int argc, char** argv, const std::string& programNavn);

}  // namespace quarel::accounting::windows
