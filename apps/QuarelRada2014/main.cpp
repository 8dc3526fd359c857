// The tax module: one running copy per user, the splash, the installation check, the main window and
// its message loop.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "customer_data/program_environment.h"
#include "customer_data/start_options.h"
#include "platform/application.h"
#include "platform/message_channel.h"
#include "platform/single_instance.h"
#include "platform/user_interaction.h"
#include "tax_shell/eneste_instans.h"
#include "tax_shell/hovedvindue.h"
#include "tax_shell/kundenummer.h"
#include "tax_shell/qt/main_form.h"
#include "tax_shell/qt/splash.h"
#include "tax_shell/qt/versionsvinduer.h"
#include "ui/core/crash_report.h"
#include "ui/qt/application.h"
#include "ui/qt/qt_user_interaction.h"

namespace {

namespace cd = quarel::customer_data;
namespace ts = quarel::tax_shell;

// Qt stops the program with an English message of its own when there is no screen to open on.
bool HasDisplay() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* v = std::getenv(name);
    if (v != nullptr && *v != '\0') return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "QuarelRada2014 skal startes fra et skrivebord: der er ingen skærm (hverken DISPLAY eller "
                 "WAYLAND_DISPLAY er sat).\n");
    return 2;
  }
  // Crash reports go to the Windows folder until the main window names the user's folder.
  quarel::ui::crash::InstallCrashReports(quarel::ui::crash::DefaultReportPath(), ts::kProgramTitel);
  quarel::ui::QuarelApplication app(argc, argv);
  quarel::ui::QtUserInteraction ui;
  quarel::platform::setUserInteraction(&ui);
  quarel::platform::setChannelProgramName(ts::kProgramNavn);
  const std::vector<std::string> args(argv, argv + argc);

  // A second copy says what it must and ends before anything else happens.
  std::unique_ptr<quarel::platform::SingleInstanceLock> laas;
  if (ts::ErAndenInstansAktiv(args, laas, ts::kProgramNavn)) {
    quarel::platform::setUserInteraction(nullptr);
    return 0;
  }

  cd::LaesKommandolinje(cd::RTParam, args);
  if (cd::RTParam.VisStartbillede != 0) ts::VisSplash();
  if (!cd::KontrollerProgrammiljoe(ts::kIndkomstAar)) {
    quarel::platform::setUserInteraction(nullptr);
    return 1;
  }
  QCoreApplication::processEvents();

  int result = 0;
  // The version check's downloads live with the application, not beyond it.
  ts::ShellTjenester().versionskontrol = std::make_shared<ts::TSkatVers>();
  {
    std::unique_ptr<ts::TMainForm> main;
    try {
      main = std::make_unique<ts::TMainForm>(args);
    } catch (const std::exception& e) {
      ui.showMessage(quarel::platform::MessageKind::Error, ts::kProgramTitel, e.what());
      ts::ShellTjenester().versionskontrol.reset();
      quarel::platform::setUserInteraction(nullptr);
      return 1;
    }
    main->show();
    result = app.exec();
  }
  ts::ShellTjenester().versionskontrol.reset();
  quarel::platform::setUserInteraction(nullptr);
  return result;
}
