/*
 * Starts, runs and ends the accounting module as one owning object. Start creates it and calls
 * Opret, which either refuses the start or goes on to build the model, the main window and the
 * windows registered with them; a main window still null tells Start that the program ended early.
 * Koer then runs Qt's event loop. The destructor undoes the registrations and frees the objects in
 * a fixed order, because callbacks and global pointers refer to members of this object.
 * PRVinduesprogram runs these steps while the Qt application exists.
 */
#include "accounting/windows/regnskabsmodul_start.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

#include "accounting/forms/sortering.h"
#include "accounting/shell/pr_hovedprogram.h"
#include "accounting/shell/pr_start.h"
#include "accounting/statements/pr_udskrift_kilde.h"
#include "accounting/statements/spec_ramme.h"
#include "accounting/statements/virk_register.h"
#include "accounting/windows/bank_vindue.h"
#include "accounting/windows/ejendom_vindue.h"
#include "accounting/windows/hint_dialog.h"
#include "accounting/windows/ind_liste_vindue.h"
#include "accounting/windows/kort_vindue.h"
#include "accounting/windows/pr_main_form.h"
#include "accounting/windows/prdef_editor_vindue.h"
#include "accounting/windows/tekster_vindue.h"
#include "accounting/windows/udskriftsvalg_vindue.h"
#include "accounting/windows/ud_bilag.h"
#include "base/sys_regi.h"
#include "base/text_output.h"
#include "base/version_info.h"
#include "platform/application.h"
#include "platform/folders.h"
#include "platform/windows_path.h"
#include "print/dialogs/printer_dialoger.h"
#include "print/windows/hefo_editor.h"
#include "ui/core/crash_report.h"
#include "ui/qt/application.h"
#include "ui/qt/screen_start.h"
#include "ui/qt/channel_notifier.h"
#include "ui/qt/end_signal.h"
#include "ui/qt/kw_buttons.h"

namespace quarel::accounting::windows {


std::unique_ptr<Regnskabsmodul> Regnskabsmodul::Start(const std::vector<std::string>& args, int& slutkode,
                                                      const std::string& programNavn) {
  base::SetTextOutputFailures(PRTekstudskriftRegel(programNavn));
  std::unique_ptr<Regnskabsmodul> program(new Regnskabsmodul());
  slutkode = program->Opret(args);
  // Returning here destroys the half-built object, so the destructor must also cope with an Opret
  // that stopped early, when model_, main_ and notifier_ are still null.
  if (program->main_ == nullptr) return nullptr;
  return program;
}

int Regnskabsmodul::Opret(const std::vector<std::string>& args) {
  // A logout, a shutdown or Ctrl+C ends the module, a box of the start-up on the way too.
  signal_ = std::make_unique<ui::AfslutningsSignal>();
  platform::setApplicationTitle(kPRModulTitel);
  platform::setUserInteraction(&qtUi_);
  platform::setChannelProgramName(kPRProgramNavn);
  const std::string brugermappe = platform::joinPath(platform::userProfileFolder(), ".quarel");
  ui::crash::InstallCrashReports(platform::joinPath(brugermappe, std::string(kPRProgramNavn) + ".RIP"), kPRModulTitel);
  ui::SetBtnGlyphsOff();

  const PRKommandolinje k = LaesPRKommandolinje(args);
  // An empty answer lets the start go on; any other text is shown to the user as the reason for
  // the refusal.
  if (const std::string afvist = KontrollerPRStart(k); !afvist.empty()) {
    qtUi_.showMessage(platform::MessageKind::Information, kPRModulTitel, afvist);
    MeldAfvistStart();
    return customer_data::kModulAfvist;
  }
  PRStier stier;
  try {
    stier = InitStier(k);
  } catch (const std::exception& e) {
    qtUi_.showMessage(platform::MessageKind::Error, kPRModulTitel, e.what());
    return customer_data::kModulAfvist;
  }
  // The global pointer refers to a member of this object, which is why the destructor has to clear
  // it.
  PRIndstillinger() = &indstillinger_;
  RegistrerPRSettings(indstillinger_);
  try {
    const std::string noegle = base::GetAppRegKey("ProgramInfo");
    base::WriteStrToRegDB(0, noegle, "InstalledIn", platform::programFolder());
    base::WriteStrToRegDB(0, noegle, "Version", base::GetFileVersionBuildStr());
    PRModulFlag().Holmkant = base::ReadBoolFromRegDB(0, noegle, "Holmkant", false);
  } catch (const std::exception&) {
    // Only the other programs' look-up of this one is missing.
  }
  if (ErAutomatiskImport()) ImporterIndstillinger(indstillinger_);
  KonverterStandardtekster(stier.AktuelDataMappe, stier.ProgramMappe);
  OpretVirkSpecifikationer();

  printere_ = std::make_unique<print::qt::TQtPrinting>();
  print::dialogs::InstallerProgramPrinter();
  print::windows::InstallHeaderFooterEditor();
  InstallHintDialog();
  forms::InstallerHandelSortering();
  // The folders are moved into the model here, so whatever else needs stier must read it before
  // this line, as KonverterStandardtekster does.
  model_ = std::make_unique<PRHoved>(k, std::move(stier));
  // The function asks the model for its context at each call instead of keeping one. It holds a
  // raw pointer, so noter_ has to go before model_.
  noter_ = std::make_unique<TSpecSiderInstallation>([m = model_.get()] { return &m->Kontekst(); });
  main_ = std::make_unique<TMainForm>(*model_);
  TMainForm* main = main_.get();
  // The program's path is looked up when the function is called, and an empty string is the answer
  // when WordSti finds none. wordRunner_ is a member, so the destructor withdraws it from
  // WordControl.
  WordControl().SetApplication(&wordRunner_, [] {
    std::string program;
    return WordSti(program) ? platform::mapWindowsPath(program) : std::string();
  });
  RegistrerTekstVinduer(*model_, main);
  RegistrerUdskriftsvalg(*model_, main);
  RegistrerDefinitionsEditor(*model_, main);
  RegistrerBilagsliste(*model_, *main);
  RegistrerIndVinduer(*main);
  RegistrerBankVinduer(*main);
  RegistrerEjendomVinduer(*main);
  RegistrerKortVinduer(*main);
  main->OpdaterMenuer();
  qtUi_.HelpHandler = [main](int emne) { main->miHjaelpClick(emne); };
  // Nobody answers at the session's end: what the close would show or ask is written to standard error, and
  // each question is left unanswered.
  signal_->SaetHandling([this, main] {
    // The swap comes before AfslutVedSignal, so that the messages of the close already meet the
    // silent interaction. The test keeps a second signal from replacing the object that the
    // platform points to.
    if (!stilleUi_) {
      stilleUi_ = std::make_unique<platform::SilentUserInteraction>(
          [](const std::string& tekst) {
            std::fprintf(stderr, "%s: %s\n", kPRProgramNavn, platform::withPlainLineEnds(tekst).c_str());
          });
      platform::setUserInteraction(stilleUi_.get());
    }
    main->AfslutVedSignal();
  });
  try {
    // The tax module answers the screen requests by broadcast: this copy listens for them.
    kanal_ = std::make_unique<platform::ChannelServer>([main](const platform::ChannelMessage& m) {
      main->Kanalbesked(m);
      return std::optional<platform::ChannelMessage>();
    });
    notifier_ = new ui::ChannelNotifier(*kanal_, main);
  } catch (const platform::ChannelError&) {
    // Without the channel the start still goes on. The reset matters if the error comes after the
    // server was made: kanal_ and notifier_ are then both null.
    kanal_.reset();
  }
  main->show();
  // The customer opens from the event loop, once, whether or not a window manager activates the window.
  QTimer::singleShot(0, main, [main] { main->FoersteAktivering(); });
  return customer_data::kModulKoerte;
}

int Regnskabsmodul::Koer() { return QCoreApplication::exec(); }

// The signal goes first, so that its handling, which holds a raw pointer to the main window,
// cannot run during the teardown. What refers to the main window is then taken away before main_
// is freed, and noter_ goes before the model it reads.
Regnskabsmodul::~Regnskabsmodul() {
  signal_.reset();
  qtUi_.HelpHandler = nullptr;
  WordControl().SetApplication(nullptr, {});
  FjernPRVindue("miRedigerTekst");
  FjernPRVindue("miOpretArbPlan");
  FjernPRVindue("miNyTekst");
  FjernPRVindue("miRedigerArbPlan");
  FjernPRVindue("miPrint");
  FjernPRVindue("miPreview");
  FjernPRVindue("miRedigerUdskriftstandard");
  FjernPRVindue("miBilagsliste");
  // These commands are removed by way of their table, so a command added there needs no line of
  // its own here, unlike the names above.
  for (const TOpgKommando& k : OpgoerelsesKommandoer()) FjernPRVindue(k.Kommando);
  // The notifier was built on *kanal_ and is deleted while the server still exists.
  delete notifier_;
  kanal_.reset();
  FjernIndVinduer();
  FjernKortVinduer();
  main_.reset();
  noter_.reset();
  model_.reset();
  FrigivVirkSpecifikationer();
  // Cleared only if it still points to this object's settings; after a start refused before the
  // pointer was set, whatever it held stays.
  if (PRIndstillinger() == &indstillinger_) PRIndstillinger() = nullptr;
  // The program printer is withdrawn while printere_ still exists, the reverse of the order in
  // Opret.
  ui::SetProgramPrinter({});
  printere_.reset();
  // Both interactions are members and are destroyed after this body, so the platform must not keep
  // a pointer to either.
  platform::setUserInteraction(nullptr);
}

int PRVinduesprogram(int argc, char** argv, const std::string& programNavn) {
  // Declared before program and therefore destroyed after it: the widgets that the module owns
  // need the Qt application until they are gone.
  const auto app = ui::StartApplication(argc, argv, programNavn, customer_data::kModulAfvist);
  int slutkode = customer_data::kModulKoerte;
  auto program = Regnskabsmodul::Start(std::vector<std::string>(argv, argv + argc), slutkode, programNavn);
  if (program == nullptr) return slutkode;
  return program->Koer();
}

}  // namespace quarel::accounting::windows
