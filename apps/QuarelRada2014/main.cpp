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
#include "stamdata_tjeneste.h"
#include "tax_shell/eneste_instans.h"
#include "tax_shell/hovedvindue.h"
#include "tax_shell/importer_tjeneste.h"
#include "tax_shell/kundenummer.h"
#include "tax_shell/qt/brugervinduer.h"
#include "tax_shell/qt/stivinduer.h"
#include "tax_shell/qt/tidligere_filer_vindue.h"
#include "tax_shell/qt/doedsbo_tjeneste.h"
#include "tax_shell/qt/kundeliste_tjeneste.h"
#include "tax_shell/testkoersel.h"
#include "tax_shell/tidligere_aar_overfoersel.h"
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

// The value of a "/Z=" test run (30 to 34), 0 when the command line asks for none, -1 when its value
// names no test run.
int TestTilstand(const std::vector<std::string>& args) {
  int tilstand = 0;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.size() < 3 || (a.compare(0, 3, "/Z=") != 0 && a.compare(0, 3, "/z=") != 0)) continue;
    const std::string v = a.substr(3);
    if (v == "30" || v == "31" || v == "32" || v == "33" || v == "34")
      tilstand = std::stoi(v);
    else if (v.size() == 16 && QString::fromStdString(v).toUpper() == "IMPORTERSTAMDATA")
      continue;
    else
      tilstand = -1;
  }
  return tilstand;
}

bool HarKundefil(const std::vector<std::string>& args) {
  for (std::size_t i = 1; i < args.size(); ++i)
    if (args[i].size() > 3 && (args[i].compare(0, 3, "/K=") == 0 || args[i].compare(0, 3, "/k=") == 0)) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> startArgs(argv, argv + argc);
  const int testTilstand = TestTilstand(startArgs);
  if (testTilstand < 0 || (testTilstand > 0 && !HarKundefil(startArgs))) {
    std::fprintf(stderr, "QuarelRada2014: en testkørsel kræver /K=<kundefil> og /Z=30, 31, 32, 33 eller 34.\n");
    return 4;
  }
  // A script's mistyped option would otherwise be passed over without a word.
  if (const std::string ukendt = testTilstand > 0 ? cd::UkendtTilvalg(startArgs) : std::string(); !ukendt.empty()) {
    std::fprintf(stderr, "QuarelRada2014: testkørslen kender ikke tilvalget \"%s\".\n", ukendt.c_str());
    return 4;
  }
  // A test run needs no screen: without one it runs on the offscreen platform, where nobody answers.
  const bool udenSkaerm = testTilstand > 0 && !HasDisplay();
  if (udenSkaerm) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "QuarelRada2014 skal startes fra et skrivebord: der er ingen skærm (hverken DISPLAY eller "
                 "WAYLAND_DISPLAY er sat).\n");
    return 2;
  }
  // Crash reports go to the Windows folder until the main window names the user's folder.
  quarel::ui::crash::InstallCrashReports(quarel::ui::crash::DefaultReportPath(), ts::kProgramTitel);
  quarel::ui::QuarelApplication app(argc, argv);
  quarel::ui::QtUserInteraction qtUi;
  quarel::platform::SilentUserInteraction stilleUi([](const std::string& tekst) {
    std::fprintf(stderr, "QuarelRada2014: %s\n", tekst.c_str());
  });
  quarel::platform::UserInteraction& ui =
      udenSkaerm ? static_cast<quarel::platform::UserInteraction&>(stilleUi) : qtUi;
  quarel::platform::setUserInteraction(&ui);
  ts::TMainForm::SaetUdenBruger(udenSkaerm);
  quarel::platform::setChannelProgramName(ts::kProgramNavn);
  const std::vector<std::string> args(argv, argv + argc);

  // A second copy says what it must and ends before anything else happens.
  std::unique_ptr<quarel::platform::SingleInstanceLock> laas;
  if (ts::ErAndenInstansAktiv(args, laas, ts::kProgramNavn)) {
    quarel::platform::setUserInteraction(nullptr);
    return testTilstand > 0 ? 4 : 0;
  }

  cd::LaesKommandolinje(cd::RTParam, args);
  if (cd::RTParam.VisStartbillede != 0) ts::VisSplash();
  if (!cd::KontrollerProgrammiljoe(ts::kIndkomstAar)) {
    quarel::platform::setUserInteraction(nullptr);
    return testTilstand > 0 ? 2 : 1;
  }
  QCoreApplication::processEvents();

  const auto kundeliste = ts::InstallerKundeliste();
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
      return testTilstand > 0 ? 2 : 1;
    }
    ts::KoblFilHistorik(*kundeliste, main->Model());
    ts::ShellTjenester().importer =
        std::make_shared<ts::ImporterTjeneste>(main->Model().BeregningObj(), testTilstand == 0);
    ts::ShellTjenester().doedsbo = std::make_shared<ts::DoedsboTjeneste>(*main);
    // A customer made from an earlier year's file takes that year's properties along.
    if (ts::TMainForm::KonverteringTilgaengelig())
      ts::ShellTjenester().ejendomsoverfoersel =
          std::make_shared<ts::AutomatiskEjendomsoverfoersel>([] { return ts::Hoved.OperatoerInitialer; });
    // A test run has no user to fill in master data: a customer it cannot open is not created.
    if (testTilstand == 0) {
      ts::ShellTjenester().stamdata = std::make_shared<quarel::rada::StamdataTjeneste>(main->Model(), main.get(), main->Bo());
      ts::ShellTjenester().login = std::make_shared<ts::LoginTjeneste>(main.get());
      // Only a user's run puts the customer files on the desktop.
      ts::ShellTjenester().filtilknytning = std::make_shared<ts::FiltilknytningTjeneste>();
      // A missing data folder asks for another one instead of ending the program.
      ts::InstallerStidialoger(main.get());
    }
    // A run that never reached its test (the customer not opened, the login refused) tested nothing.
    int testKode = 2;
    if (testTilstand > 0)
      ts::ShellTjenester().testkoersel =
          std::make_shared<ts::TestkoerselTjeneste>(main->Model(), [&testKode](int kode) {
            testKode = kode;
            QCoreApplication::exit(kode);
          });
    // The help buttons of the dialogs and windows show their topics in the program's help window.
    qtUi.HelpHandler = [&main](int emne) { main->Hjaelp().Emne(emne, ts::Hoved.AktivtVindueNr); };
    main->show();
    result = app.exec();
    qtUi.HelpHandler = nullptr;
    ts::ShellTjenester().stamdata.reset();
    ts::ShellTjenester().login.reset();
    ts::ShellTjenester().filtilknytning.reset();
    cd::Stidialoger() = {};
    ts::ShellTjenester().importer.reset();
    ts::ShellTjenester().doedsbo.reset();
    ts::ShellTjenester().ejendomsoverfoersel.reset();
    kundeliste->KundefilFjernet = nullptr;  // the main window's history goes with the window
    if (testTilstand > 0) {
      ts::ShellTjenester().testkoersel.reset();
      result = testKode;
    }
  }
  ts::ShellTjenester().versionskontrol.reset();
  quarel::platform::setUserInteraction(nullptr);
  return result;
}
