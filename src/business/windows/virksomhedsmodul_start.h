#pragma once
// The business module's start-up: everything its main() does once it knows it
// runs with a screen, in one place, so that the program and its end-to-end
// tests start alike. It installs the user interaction, the printers, the header
// and footer editor, the lock of the one running copy per user, the message
// channel, the model and the main window; the main window opens the customer
// from its event loop.

#include <memory>
#include <string>
#include <vector>

#include "business/shell/virk_hoved.h"
#include "platform/message_channel.h"
#include "platform/single_instance.h"
#include "print/qt/qt_printer.h"
#include "ui/qt/end_signal.h"
#include "ui/qt/qt_user_interaction.h"

namespace quarel::ui {
class ChannelNotifier;
}

namespace quarel::business {

class TMainForm;

class Virksomhedsmodul {
 public:
  // Starts the program for args (the program name first). nullptr when it ends
  // before its main window: a second copy (which has raised the running one), a
  // refused gate, an incomplete installation; the exit code is then in
  // slutkode. programNavn names the build (its rule for text outputs).
  static std::unique_ptr<Virksomhedsmodul> Start(const std::vector<std::string>& args, int& slutkode,
                                                 const std::string& programNavn = shell::kProgramNavn);
  ~Virksomhedsmodul();
  Virksomhedsmodul(const Virksomhedsmodul&) = delete;
  Virksomhedsmodul& operator=(const Virksomhedsmodul&) = delete;

  TMainForm& Hovedvindue() { return *main_; }
  shell::VirkHoved& Model() { return *model_; }
  // Runs the message loop until the program ends; answers the exit code.
  int Koer();

 private:
  Virksomhedsmodul() = default;
  int Opret(const std::vector<std::string>& args);

  // The session's end, from the first step of the start-up on.
  std::unique_ptr<ui::AfslutningsSignal> signal_;
  ui::QtUserInteraction qtUi_;
  std::unique_ptr<print::qt::TQtPrinting> printere_;
  std::unique_ptr<platform::SingleInstanceLock> laas_;
  std::unique_ptr<shell::VirkHoved> model_;
  std::unique_ptr<TMainForm> main_;
  std::unique_ptr<platform::ChannelServer> kanal_;
  ui::ChannelNotifier* notifier_ = nullptr;
};

// The program with its windows, once business/shell/virk_hovedprogram.h has let the start go on: the
// application, the start-up and the event loop; answers the exit code. programNavn names the build.
int VirkVinduesprogram(int argc, char** argv, const std::string& programNavn);

}  // namespace quarel::business
