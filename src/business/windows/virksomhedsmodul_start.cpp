/*
 * Starts the business module as a program of its own, runs its event loop and takes it down again.
 * VirkVinduesprogram creates the Qt application, and Start then builds the program object through
 * Opret, whose steps depend on their order. A refused or failed start leaves main_ null, and its
 * exit code is returned without the loop running. Opret installs hooks shared by the whole process
 * for boxes, printing and help; the destructor removes them in an order that lets no callback
 * outlive what it uses.
 */
#include "business/windows/virksomhedsmodul_start.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "base/sys_regi.h"
#include "base/version_info.h"
#include "business/printouts/prn_form.h"
#include "business/printouts/sim_udskrift.h"
#include "business/virk_beskeder.h"
#include "business/windows/disp_vinduer.h"
#include "business/windows/sim_vinduer.h"
#include "business/windows/virk_main_form.h"
#include "business/windows/virk_skaerm_vinduer.h"
#include "platform/application.h"
#include "platform/folders.h"
#include "print/dialogs/printer_dialoger.h"
#include "print/windows/hefo_editor.h"
#include "print/windows/view_print.h"
#include "ui/core/crash_report.h"
#include "ui/core/eneste_instans.h"
#include "ui/qt/application.h"
#include "ui/qt/screen_start.h"
#include "ui/qt/channel_notifier.h"
#include "ui/qt/end_signal.h"
#include "ui/qt/kw_buttons.h"
#include "ui/qt/kw_dialogs.h"

namespace quarel::business {

// Whether the start succeeded is read from main_, not from slutkode, which is set either way. On a
// failed start the object is destroyed here, and its destructor removes the hooks already
// installed.
std::unique_ptr<Virksomhedsmodul> Virksomhedsmodul::Start(const std::vector<std::string>& args, int& slutkode,
                                                          const std::string& programNavn) {
  base::SetTextOutputFailures(shell::TekstudskriftRegel(programNavn));
  std::unique_ptr<Virksomhedsmodul> program(new Virksomhedsmodul());
  slutkode = program->Opret(args);
  if (program->main_ == nullptr) return nullptr;
  return program;
}

// Returns kAfvist when the start is refused, kFejlede when the settings cannot be loaded and
// kKoerte once the window is shown. The main window is created only after the last early return,
// which Start relies on.
int Virksomhedsmodul::Opret(const std::vector<std::string>& args) {
  // A logout, a shutdown or Ctrl+C ends the module, a box of the start-up on the way too.
  signal_ = std::make_unique<ui::AfslutningsSignal>();
  platform::setApplicationTitle(std::string(kTitelVirk));
  platform::setUserInteraction(&qtUi_);
  // The module's own boxes, captioned by their kind.
  SaetBeskedBoks([](const std::string& tekst, BeskedArt art, unsigned knapper) {
    // A kind not named here is shown as information.
    const ui::KwDlgType type = art == BeskedArt::Advarsel ? ui::KwDlgType::Advarsel
                               : art == BeskedArt::Fejl   ? ui::KwDlgType::Fejl
                               : art == BeskedArt::Bekraeft ? ui::KwDlgType::Bekraeft
                                                            : ui::KwDlgType::Information;
    return ui::KwMessageDlg(tekst, type, knapper);
  });
  platform::setChannelProgramName(shell::kProgramNavn);
  const std::string brugermappe = platform::joinPath(platform::userProfileFolder(), ".quarel");
  ui::crash::InstallCrashReports(platform::joinPath(brugermappe, std::string(shell::kProgramNavn) + ".RIP"),
                                 std::string(kTitelVirk));

  // A second copy raises the running one and refuses its own start.
  ui::AndenInstansValg valg;
  valg.ProgramNavn = shell::kProgramNavn;
  valg.SpoergFoerst = false;
  // Comes before the registry writes and the copying of header files, so a refused second copy
  // does neither.
  if (ui::ErAndenInstansAktiv(valg, laas_)) return shell::kAfvist;

  ui::SetBtnGlyphsOff();
  const shell::VirkKommandolinje k = shell::LaesVirkKommandolinje(args);
  // The check answers with the text to show the user; an empty text lets the start go on.
  if (const std::string afvist = shell::KontrollerStart(k); !afvist.empty()) {
    qtUi_.showMessage(platform::MessageKind::Information, std::string(kTitelVirk), afvist);
    return shell::kAfvist;
  }
  try {
    const std::string noegle = base::GetAppRegKey("ProgramInfo");
    base::WriteStrToRegDB(0, noegle, "InstalledIn", platform::programFolder());
    base::WriteStrToRegDB(0, noegle, "Version", base::GetFileVersionBuildStr());
  } catch (const std::exception&) {
    // Only the other programs' look-up of this one is missing.
  }
  // Declared outside the try block because it is moved into the model further down.
  shell::VirkOpsaetning opsaetning;
  try {
    opsaetning = shell::IndlaesVirkSystemOpsaetning(k);
  } catch (const std::exception& e) {
    qtUi_.showMessage(platform::MessageKind::Error, std::string(kTitelVirk), e.what());
    return shell::kFejlede;
  }

  // Must read the folder before opsaetning is moved into the model.
  shell::KopierSidehovedFiler(opsaetning.Indstillinger);
  printere_ = std::make_unique<print::qt::TQtPrinting>();
  print::dialogs::InstallerProgramPrinter();
  print::windows::InstallHeaderFooterEditor();
  printouts::InstallerVirkUdskrifter([] { return std::make_unique<print::windows::TViewPrint>(); });
  dispositions::SimUdskriv().Valg = [](VirkModul& m, const OrdningsValgTabel& t, int) {
    printouts::PrintOrdningsValg(m, t);
    return true;
  };
  // The hook receives the person before the kind, while PrintSimTabel takes the kind first. Both
  // are int here, so the compiler would not notice a mix-up.
  dispositions::SimUdskriv().Vis = [](VirkModul& m, int person, int art, const SimTabel& t) {
    printouts::PrintSimTabel(m, art, person, t);
    return true;
  };
  // The command line is not moved along, as its start state is still read at the end. The model
  // comes before the registrations and the main window, which all refer to it.
  model_ = std::make_unique<shell::VirkHoved>(k, std::move(opsaetning));
  RegistrerVirkSkaerme(*model_);
  RegistrerDispVinduer(*model_);
  RegistrerSimVinduer(*model_);
  main_ = std::make_unique<TMainForm>(*model_);
  // The callbacks below hold this bare pointer, so the destructor must disconnect them before it
  // destroys the window.
  TMainForm* main = main_.get();
  qtUi_.HelpHandler = [main](int emne) { main->miHjaelpClick(emne); };
  // Before the channel makes this copy known: whoever finds it may end it as a
  // session does.
  signal_->SaetHandling([main] { main->Afslut(); });
  try {
    // Acts only on the request to come forward; each message, of whatever kind, gets an empty
    // result.
    kanal_ = std::make_unique<platform::ChannelServer>([main](const platform::ChannelMessage& m) {
      if (m.kind == platform::channel_kind::kBringForward) main->BringForrest();
      return std::optional<platform::ChannelMessage>();
    });
    notifier_ = new ui::ChannelNotifier(*kanal_, main);
  } catch (const platform::ChannelError&) {
    // Without the channel a second copy cannot raise this one; the module works
    // all the same.
    kanal_.reset();
  }
  if (shell::VirkIndstillinger::Laes().AlwaysMax) main->showMaximized();
  else main->show();
  // The customer opens from the event loop, once, whether or not a window
  // manager activates the window.
  if (k.StartTilstand == 4) QTimer::singleShot(0, main, [main] { main->FoersteAktivering(); });
  return shell::kKoerte;
}

int Virksomhedsmodul::Koer() { return QCoreApplication::exec(); }

// The signal, the help handler and the channel go before the window their callbacks point to, the
// notifier before the channel it was given, and the window before its model. It also runs after a
// refused start, when much was never created, so notifier_ must be null until it is set.
Virksomhedsmodul::~Virksomhedsmodul() {
  signal_.reset();
  qtUi_.HelpHandler = nullptr;
  delete notifier_;
  kanal_.reset();
  main_.reset();
  model_.reset();
  ui::SetProgramPrinter({});
  shell::RegistrerVirkUdskrivning({});
  dispositions::SimUdskriv() = {};
  printere_.reset();
  SaetBeskedBoks({});
  // Comes last, so the steps above can still show a box; the registered pointer is to a member and
  // must not outlive this object.
  platform::setUserInteraction(nullptr);
}

// The application object is declared before the program and so destroyed after it, as Qt requires
// of widgets.
int VirkVinduesprogram(int argc, char** argv, const std::string& programNavn) {
  const auto app = ui::StartApplication(argc, argv, programNavn, shell::kAfvist);
  int slutkode = shell::kKoerte;
  auto program = Virksomhedsmodul::Start(std::vector<std::string>(argv, argv + argc), slutkode, programNavn);
  if (program == nullptr) return slutkode;
  return program->Koer();
}

}  // namespace quarel::business
