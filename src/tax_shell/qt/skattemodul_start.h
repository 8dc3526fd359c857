#pragma once
// The tax module's start-up: everything its main() does once the command line is read and the
// application exists, in one place, so that the program and its end-to-end tests start alike. It
// installs the user interaction, the printers of the system and the PDF printer, the preview, the header
// and footer editor, the services, the message channel and the main window; a test that needs a stand-in
// replaces the real piece afterwards.

#include <QtGlobal>
#include <memory>
#include <string>
#include <vector>

#include "platform/single_instance.h"
#include "print/qt/qt_printer.h"
#include "platform/user_interaction.h"
#include "ui/qt/end_signal.h"
#include "ui/qt/qt_user_interaction.h"

namespace quarel::tax_shell {

class Koerselsspor;
class KundelisteTjeneste;
class TMainForm;

// The "/Z=" value of the command line (30 to 34), 0 when it asks for no test run, -1 when its value
// names none.
int TestTilstandAf(const std::vector<std::string>& args);
// The command line names a customer file with "/K=".
bool HarKundefil(const std::vector<std::string>& args);

class Skattemodul {
 public:
  // Starts the program for the command line args (program name first). A test run ("/Z=") is a run
  // without a user: nothing is asked, whatever screen there is. Answers nullptr when the program ends
  // before its main window (a second copy, an incomplete installation, a main window that could not be
  // made), with the exit code in slutkode.
  static std::unique_ptr<Skattemodul> Start(const std::vector<std::string>& args, int& slutkode);
  ~Skattemodul();
  Skattemodul(const Skattemodul&) = delete;
  Skattemodul& operator=(const Skattemodul&) = delete;

  TMainForm& Hovedvindue() { return *main_; }
  platform::UserInteraction& Brugerdialog() { return *ui_; }
  // Runs the message loop until the program ends, and answers the program's exit code.
  int Koer();

 private:
  explicit Skattemodul(const std::vector<std::string>& args);
  int Opret();
  // After a run that ended without closing: what it left is removed and the user told, once; a test run
  // takes over what an earlier test run left and tells only the log.
  void EfterAfbrudtKoersel();

  std::vector<std::string> args_;
  int testTilstand_ = 0;
  bool udenBruger_ = false;
  int testKode_ = 2;
  ui::QtUserInteraction qtUi_;
  std::unique_ptr<print::qt::TQtPrinting> printere_;
  std::unique_ptr<platform::SilentUserInteraction> stilleUi_;
  platform::UserInteraction* ui_ = nullptr;
  std::unique_ptr<platform::SingleInstanceLock> laas_;
  std::unique_ptr<Koerselsspor> spor_;
  std::shared_ptr<KundelisteTjeneste> kundeliste_;
  std::unique_ptr<TMainForm> main_;
  QtMessageHandler forrigeQtBeskeder_ = nullptr;
  // The session's end; one that comes before the main window is there is acted on once it is.
  std::unique_ptr<ui::AfslutningsSignal> signal_;
};

}  // namespace quarel::tax_shell
