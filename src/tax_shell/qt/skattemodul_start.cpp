#include "tax_shell/qt/skattemodul_start.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "base/log.h"
#include "customer_data/kunde_kommandoer.h"
#include "customer_data/program_environment.h"
#include "customer_data/start_options.h"
#include "platform/application.h"
#include "platform/folders.h"
#include "platform/message_channel.h"
#include "print/windows/hefo_editor.h"
#include "print/dialogs/printer_dialoger.h"
#include "print/kw_printer.h"
#include "print/qt/qt_printer.h"
#include "tax_shell/eneste_instans.h"
#include "tax_shell/hovedvindue.h"
#include "tax_shell/importer_tjeneste.h"
#include "tax_shell/koerselsspor.h"
#include "tax_shell/qt/brugervinduer.h"
#include "tax_shell/qt/doedsbo_tjeneste.h"
#include "tax_shell/qt/kundeliste_tjeneste.h"
#include "tax_shell/qt/main_form.h"
#include "tax_shell/qt/splash.h"
#include "tax_shell/qt/stamdata_tjeneste.h"
#include "tax_shell/qt/stivinduer.h"
#include "tax_shell/qt/tidligere_filer_vindue.h"
#include "tax_shell/qt/versionsvinduer.h"
#include "tax_shell/testkoersel.h"
#include "tax_printouts/windows/udskrift_vinduer.h"
#include "tax_shell/tidligere_aar_overfoersel.h"
#include "ui/core/crash_report.h"
#include "ui/core/crash_report_viewer.h"
#include "ui/qt/crash_report_viewer.h"
#include "ui/qt/sdi_main.h"

namespace quarel::tax_shell {

namespace cd = customer_data;

namespace {

// The window system's notes of what it cannot do: a run without a user shows its windows to no one, so
// they tell its log nothing.
bool VinduessystemetsNote(const QMessageLogContext& sted, const QString& tekst) {
  return (sted.category != nullptr && QByteArray(sted.category).startsWith("qt.qpa")) ||
         tekst.startsWith(QStringLiteral("This plugin does not support"));
}

// What the window library says on its way, in the log, when it tells the run something.
void QtBeskedTilLog(QtMsgType type, const QMessageLogContext& sted, const QString& tekst) {
  const std::string linje = "Qt: " + tekst.toStdString();
  // A fatal one ends the run: it is the reason of its outcome.
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "QuarelRada2014: %s\n", linje.c_str());
    return;
  }
  if (VinduessystemetsNote(sted, tekst)) return;
  try {
    base::SkrivLogLinje("", "INFO " + linje, false);
  } catch (const std::exception&) {
    // The log is a help, not a condition.
  }
}

}  // namespace

int TestTilstandAf(const std::vector<std::string>& args) {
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

Skattemodul::Skattemodul(const std::vector<std::string>& args)
    : args_(args), testTilstand_(TestTilstandAf(args)), udenBruger_(testTilstand_ > 0) {}

std::unique_ptr<Skattemodul> Skattemodul::Start(const std::vector<std::string>& args, int& slutkode) {
  std::unique_ptr<Skattemodul> program(new Skattemodul(args));
  slutkode = program->Opret();
  if (program->main_ == nullptr) return nullptr;
  return program;
}

int Skattemodul::Opret() {
  const bool test = testTilstand_ > 0;
  // Every box of the start carries the program's own title, also those before the main window.
  platform::setApplicationTitle(kProgramTitel);
  // Crash reports go to the Windows folder until the main window names the user's folder.
  ui::crash::InstallCrashReports(ui::crash::DefaultReportPath(), kProgramTitel);
  stilleUi_ = std::make_unique<platform::SilentUserInteraction>(
      [](const std::string& tekst) {
        std::fprintf(stderr, "QuarelRada2014: %s\n", platform::withPlainLineEnds(tekst).c_str());
      });
  ui_ = udenBruger_ ? static_cast<platform::UserInteraction*>(stilleUi_.get()) : &qtUi_;
  platform::setUserInteraction(ui_);
  // A run without a user keeps standard error for the reason of its outcome.
  if (udenBruger_) forrigeQtBeskeder_ = qInstallMessageHandler(QtBeskedTilLog);
  TMainForm::SaetUdenBruger(udenBruger_);
  platform::setChannelProgramName(kProgramNavn);
  // A logout, a shutdown or Ctrl+C ends the program as a close without saving does, a box of the start-up
  // on the way too.
  signal_ = std::make_unique<ui::AfslutningsSignal>();

  // A second copy says what it must and ends before anything else happens.
  if (ErAndenInstansAktiv(args_, laas_, kProgramNavn)) return test ? 4 : 0;

  // The trace of this run; a trace found there tells of a run before that ended without closing. A test run
  // keeps one of its own: the trace of the user's session, with its notice, is the user's next start's.
  const std::string brugermappe = platform::joinPath(platform::userProfileFolder(), ".quarel");
  platform::ensurePrivateFolderTree(brugermappe);
  spor_ = std::make_unique<Koerselsspor>(
      platform::joinPath(brugermappe, std::string(kProgramNavn) + (test ? ".TEST.KOR" : ".KOR")));
  const auto opdaterSpor = [this] {
    spor_->Opdater(cd::Koerselsfiler(), cd::KoerselsKundefiler(), cd::KoerselsKundelister(),
                   cd::KoerselsKommandotrin());
  };
  cd::SaetKoerselsfilLytter(opdaterSpor);
  opdaterSpor();

  cd::LaesKommandolinje(cd::RTParam, args_);
  if (cd::RTParam.VisStartbillede != 0 && !udenBruger_) VisSplash();
  if (!cd::KontrollerProgrammiljoe(kIndkomstAar)) return test ? 2 : 1;
  QCoreApplication::processEvents();

  // The printers, the preview and the header and footer editor of every printout.
  printere_ = std::make_unique<print::qt::TQtPrinting>();
  print::dialogs::InstallerProgramPrinter();
  tax_printouts::InstallerUdskriftsVisning();
  print::windows::InstallHeaderFooterEditor();

  kundeliste_ = InstallerKundeliste();
  // The version check's downloads live with the application, not beyond it.
  ShellTjenester().versionskontrol = std::make_shared<TSkatVers>();
  try {
    main_ = std::make_unique<TMainForm>(args_);
  } catch (const std::exception& e) {
    ui_->showMessage(platform::MessageKind::Error, kProgramTitel, e.what());
    return test ? 2 : 1;
  }
  TMainForm& main = *main_;
  signal_->SaetHandling([m = &main] { m->AfslutVedSignal(); });
  EfterAfbrudtKoersel();
  KoblFilHistorik(*kundeliste_, main.Model());
  ShellTjenester().importer = std::make_shared<ImporterTjeneste>(main.Model().BeregningObj(), !test);
  ShellTjenester().doedsbo = std::make_shared<DoedsboTjeneste>(main);
  // A customer made from an earlier year's file takes that year's properties along.
  if (TMainForm::KonverteringTilgaengelig())
    ShellTjenester().ejendomsoverfoersel =
        std::make_shared<AutomatiskEjendomsoverfoersel>([] { return Hoved.OperatoerInitialer; });
  // A test run has no user to fill in master data: a customer it cannot open is not created.
  if (!test) {
    ShellTjenester().stamdata = std::make_shared<StamdataTjeneste>(main.Model(), &main, main.Bo());
    ShellTjenester().login = std::make_shared<LoginTjeneste>(&main);
    // Only a user's run puts the customer files on the desktop.
    ShellTjenester().filtilknytning = std::make_shared<FiltilknytningTjeneste>();
    // A missing data folder asks for another one instead of ending the program.
    InstallerStidialoger(&main);
  }
  if (test)
    ShellTjenester().testkoersel = std::make_shared<TestkoerselTjeneste>(
        main.Model(),
        [this](int kode) {
          testKode_ = kode;
          QCoreApplication::exit(kode);
        },
        [](const std::string& pdf) {
          // The default printer; the file printer, which a machine without printers has, writes the file,
          // replacing the test print of an earlier run as the reference file is replaced: nobody is asked.
          print::TKWPrinter& printer = print::KWPrinter();
          const auto i = static_cast<std::size_t>(printer.GetPrinterIndex());
          if (i < printer.GetPrinters().size() && printer.GetPrinters()[i].Printer.Device == print::qt::kPdfPrinterName &&
              printer.GetOutputFile().empty())
            printer.SetOutputFile(pdf, true);
        });
  // The help buttons of the dialogs and windows show their topics in the program's help window.
  qtUi_.HelpHandler = [this](int emne) { main_->Hjaelp().Emne(emne, Hoved.AktivtVindueNr); };
  main.show();
  return 0;
}

void Skattemodul::EfterAfbrudtKoersel() {
  if (!spor_->ForrigeAfbrudt()) return;
  // The customer whose step a command on marked customers had under way is made whole first.
  const std::vector<std::string> kunder = cd::AfslutAfbrudtKommandotrin(spor_->ForrigeKommandotrin());
  for (const std::string& fil : spor_->RydOp()) {
    try {
      base::SkrivLogLinje("", "INFO Efterladt af en afbrudt kørsel og fjernet: " + fil, true);
    } catch (const std::exception&) {
      // The log is a help, not a condition.
    }
  }
  // Nobody lost typing in a test run: its own end is for the log alone.
  if (udenBruger_) return;
  // A report that is a link to another file is none: it is never read or shown.
  const bool rapport = !Hoved.FejlrapportFil.empty() && ui::crash::ReportSize(Hoved.FejlrapportFil) > 0;
  const std::vector<std::string> tilbage = spor_->Tilbage();
  if (!rapport) {
    ui_->showMessage(platform::MessageKind::Warning, kProgramTitel, AfbrudtKoerselTekst(tilbage, kunder, false));
    return;
  }
  if (ui_->ask(platform::MessageKind::Warning, kProgramTitel, AfbrudtKoerselTekst(tilbage, kunder, true),
               platform::Yes | platform::No, platform::Answer::Yes) == platform::Answer::Yes)
    ui::TRipRap().Execute(main_.get());
}

int Skattemodul::Koer() {
  const int kode = QCoreApplication::exec();
  // A run that never reached its test (the customer not opened, the login refused) tested nothing.
  return testTilstand_ > 0 ? testKode_ : kode;
}

Skattemodul::~Skattemodul() {
  signal_.reset();
  qtUi_.HelpHandler = nullptr;
  // The run closes: no trace of it is left for the next start.
  cd::SaetKoerselsfilLytter(nullptr);
  if (spor_) spor_->Afslut();
  ShellTjenester().stamdata.reset();
  ShellTjenester().login.reset();
  ShellTjenester().filtilknytning.reset();
  cd::Stidialoger() = {};
  ShellTjenester().importer.reset();
  ShellTjenester().doedsbo.reset();
  ShellTjenester().ejendomsoverfoersel.reset();
  if (kundeliste_) kundeliste_->KundefilFjernet = nullptr;  // the main window's history goes with the window
  ShellTjenester().testkoersel.reset();
  main_.reset();
  ShellTjenester().versionskontrol.reset();
  ShellTjenester().kundeliste.reset();
  ui::SetProgramPrinter({});
  printere_.reset();
  platform::setUserInteraction(nullptr);
  if (udenBruger_) qInstallMessageHandler(forrigeQtBeskeder_);
}

}  // namespace quarel::tax_shell
