/*
 * Builds the tax module's main window and connects its menus, child windows and message channel to
 * TMainFormModel. Menu actions call handlers here, which open input and result windows through a
 * VindueKommando and a QPointer slot, or pass the command on to the model. The model calls back
 * through the view functions for menu states, questions, busy work and closing. Windows and model
 * share one Beregning object and the Hoved state; input windows are written back before a save,
 * and result windows are refreshed after a calculation. The commands must be built before the
 * model, because the model's construction already uses this window. The flags lukker_, aktiverer_
 * and aktieIndModal_ keep closing, activation and the modal share-income window from running into
 * each other.
 */
#include "tax_shell/qt/main_form.h"

#include <algorithm>
#include <filesystem>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolBar>

#include "base/log.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/system_opsaetning.h"
#include "customer_data/work_areas.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "tax_calc/checks/check_cells.h"
#include "tax_calc/core/calc_context.h"
#include "tax_exchange/komma_import.h"
#include "tax_exchange/windows/komma_import_vinduer.h"
#include "tax_exchange/windows/kundefil_dialog.h"
#include "print/open_preview.h"
#include "tax_calc/tables/year_tables.h"
#include "tax_forms/estate/skiftet_bo_regler.h"
#include "tax_forms/input/konto_tekst.h"
#include "tax_forms/income/indkomst_vinduer.h"
#include "tax_forms/input/layout_vaerdi.h"
#include "tax_forms/windows/tf_betalte_skatter.h"
#include "tax_forms/windows/tf_ejendom.h"
#include "tax_forms/windows/underspec_aabning.h"
#include "tax_forms/windows/vindue_aabning.h"
#include "tax_shell/modulkobling.h"
#include "tax_shell/om_programmet.h"
#include "tax_shell/kundenummer.h"
#include "tax_shell/qt/brugervinduer.h"
#include "tax_shell/qt/tidligere_filer_vindue.h"
#include "tax_shell/qt/dialoger.h"
#include "tax_shell/qt/indstillingsvinduer.h"
#include "tax_shell/qt/loebenummervinduer.h"
#include "ui/qt/online/online_menu.h"
#include "tax_shell/qt/splash.h"
#include "tax_shell/qt/startside.h"
#include "tax_shell/stoetterutiner.h"
#include "tax_shell/tjenester.h"
#include "ui/qt/about_box.h"
#include "ui/qt/channel_notifier.h"
#include "ui/qt/end_signal.h"
#include "ui/qt/menu_mnemonics.h"
#include "ui/qt/person_valg.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/registry_viewer.h"

namespace quarel::tax_shell {

using ui::Q;
using ui::S;

namespace tf = tax_forms;

namespace {

// An income window's command: its kind, action and caption, the area of its estate check (none for the
// seafarer window), its form name and definition, and the window that Enter on its last row moves on to.
struct IndkomstKommando {
  // The key of the window's slot in indkomstVinduer_ as well as the number reported as active
  // window. The field naeste holds such a kind too, but it may name one without a row in the
  // table; Videre then stops without a question.
  int kind;
  const char* handling;
  const char* tekst;
  const char* boOmraade;
  const char* navn;
  tf::InputVindueDefinition (*definition)();
  int naeste;
  const char* spoergsmaal;
};

// Row order is the menu order, while naeste forms the chain 6, 7, 8, 9, 11, 19 and then 13, which
// has no row and so ends it. A null boOmraade leaves out the estate check, and a null definition
// makes AabnIndkomstVindue create a TfFirmaInd instead of a window from a definition.
constexpr IndkomstKommando kIndkomst[] = {
    {6, "actPersInd", "&Personlig indkomst", "Personlig indkomst", "TfPersInd", tf::PersIndDefinition, 7,
     "Gå til Kapitalindkomst?"},
    {7, "actKapInd", "&Kapitalindkomst", "Kapitalindkomst", "TfKapInd", tf::KapIndDefinition, 8,
     "Gå til Ligningsmæssige fradrag?"},
    {8, "actLignInd", "&Ligningsmæssige fradrag", "Ligningsmæssige fradrag", "TfLignInd", tf::LignIndDefinition, 9,
     "Gå til Virksomhedsbeløb?"},
    // The business amounts have a window of their own on the same model (its sheets and schemes).
    {9, "actVirkInd", "&Virksomhedsbeløb", "Virksomhedsbeløb", "TfFirmaInd", nullptr, 11, "Gå til Aktieindkomst?"},
    {11, "actAktiInd", "&Aktieindkomst", "Aktieindkomst", "TfAktieInd", tf::AktieIndDefinition, 19,
     "Gå til Sømandsindkomst?"},
    {19, "actSoemandsIndkomst", "S&ømandsindkomst", nullptr, "TfSailorInd", tf::SoemandIndDefinition, 13,
     "Gå til indtasning af Uudnyttet underskud?"},
};

// The pointer leads into a constant table with static lifetime, so callbacks may keep it after the
// call. Kinds without a row, such as 10 and 13, give null, and the callers rely on that to refuse
// them.
const IndkomstKommando* FindKommando(int kind) {
  for (const IndkomstKommando& k : kIndkomst)
    if (k.kind == kind) return &k;
  return nullptr;
}

// Kind 10 has no row in kIndkomst, because mKapForClick opens its window with a choice of person
// first. It still uses a slot in indkomstVinduer_, so IndkomstVindue(10) tells whether that window
// is open.
constexpr int kKapForklaring = 10;
constexpr int kUudnyttedeUnderskud = 13;
constexpr int kAktieindkomst = 11;
// The two texts belong to a mutual exclusion: AabnIndkomstVindue refuses share income while the
// capital explanation is open, and mKapForClick refuses the opposite order. A change to one check
// needs the same change in the other.
constexpr const char* kKapForklaringAaben =
    "Det er ikke muligt at indtaste oplysninger om aktieindkomst, når skærmbilledet til indtastning af "
    "Kapitalforklaring for 2014 er åbent.";
constexpr const char* kAktieindkomstAaben =
    "Det er ikke muligt at indtaste Kapitalforklaring for 2014 når skærmbilledet til indtastning af aktieindkomst "
    "er åbent.";

// Both bytes of the active-window number.
std::uint16_t AktivtNr(std::uint8_t kind) { return static_cast<std::uint16_t>(kind << 8 | kind); }

// "desc (*.x)|*.x|desc2|*.y" in Qt's form, both cases of the patterns accepted.
QString QtFilter(const std::string& filter) {
  // The pieces are read in pairs of description and patterns. "Kunder (*.SKA)|*.SKA" splits into
  // two pieces, the patterns become "*.SKA" and "*.ska", the description is cut at its parenthesis
  // to "Kunder", and the result is "Kunder (*.SKA *.ska)". Several pairs are joined with ";;", and
  // a last description without patterns is dropped.
  QStringList dele = Q(filter).split(QLatin1Char('|'));
  QStringList ud;
  for (int i = 0; i + 1 < dele.size(); i += 2) {
    if (dele[i].isEmpty()) continue;
    QStringList moenstre;
    for (const QString& m : dele[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      moenstre << m << m.toLower();
    }
    // A pattern that is in lower case already, or has no letters, such as "*.*", was added twice
    // above.
    moenstre.removeDuplicates();
    QString beskrivelse = dele[i];
    const auto parentes = beskrivelse.indexOf(QLatin1Char('('));
    // The test is for a position above 0, so a missing parenthesis (-1) and a description that
    // starts with one (0) both leave the text whole.
    if (parentes > 0) beskrivelse = beskrivelse.left(parentes).trimmed();
    ud << beskrivelse + QStringLiteral(" (") + moenstre.join(QLatin1Char(' ')) + QStringLiteral(")");
  }
  return ud.join(QStringLiteral(";;"));
}

}  // namespace

// The order matters. The wait dialog and the commands exist before the model, since the model
// receives this window as its view and may call it while it is being constructed. What needs the
// calculation object, the file history or the list of other years' programs comes after the model.
// The menu state is set once the menus are complete, as AnvendMenuTilstand passes over a name it
// cannot find.
TMainForm::TMainForm(const std::vector<std::string>& argv) : TfKWSDI(QStringLiteral("MainForm")) {
  InitGrafik();
  SystemInformationHelp = 5700;
  ventedialog_ = std::make_unique<TfLinkWaitDlg>(this);
  BygKommandoer();
  // The model's construction already shows the caption and asks its first question.
  model_ = std::make_unique<TMainFormModel>(*this, argv);
  // The customer-file dialogs name this program and year.
  print::InitialiserQVPreview("Quarel:Zori", kIndkomstAar);
  skiftetBo_ = std::make_unique<tf::SkiftetBo>(model_->BeregningObj());
  tf::InstallerUnderspecDialoger(this);
  tf::InstallerFrivilligDialog(this);
  InstallerHjaelp();
  resultatKontekst_.KontoTekstFil = tf::SkaermTekstFil();
  startside_ = new TfAppStartDialog(model_->AppStartDialog(), Area());
  model_->AppStartDialog().SetDialogHeight(StartsideHoejde(SkaermHoejde()), 100'000);
  OpdaterFilmenu();
  online_->Start(Hoved.Brugermappe);
  BygGaaTilMenu();
  model_->SaetMenuTilstand(false);
  StartKanal();

  // The postal data are taken over from the worker as soon as it ends.
  auto* postdataTimer = new QTimer(this);
  // The timer asks ten times a second and stops itself at either outcome, ready or failed. It is a
  // child of the window, so it cannot outlive the model pointer's owner.
  postdataTimer->setInterval(100);
  connect(postdataTimer, &QTimer::timeout, this, [this, postdataTimer] {
    model_->PostData().Poll();
    if (model_->PostData().Klar() || model_->PostData().Fejlet()) postdataTimer->stop();
  });
  postdataTimer->start();

  if (Hoved.AlwaysMax) setWindowState(windowState() | Qt::WindowMaximized);
}

// The global hook and the import error list are cleared first, because they would otherwise
// outlive the window they show dialogs over. The notifier was built on *kanal_ and must therefore
// go before the channel; left to Qt's deletion of children it would go after the members. Setting
// startside_ to null turns later calls to VisStartside and SkjulStartside into no-ops.
TMainForm::~TMainForm() {
  // The dialogs are shown over this window.
  tf::UnderspecAabnerHook() = nullptr;
  tax_exchange::SaetImportFejlliste(nullptr);
  delete notifier_;
  kanal_.reset();
  delete startside_;
  startside_ = nullptr;
}

// Gives the framework's actions their captions, adds the module's own commands and finally
// arranges the menus. The click handlers read model_ when they run, so they can be connected
// although the model does not exist yet.
void TMainForm::BygKommandoer() {
  miOpen->setText(QString::fromUtf8("&Åben kunde..."));
  miNew->setText(QString::fromUtf8("&Opret ny kunde..."));
  miCloseFile->setText(QString::fromUtf8("&Luk kunde"));
  miSave->setText(QString::fromUtf8("&Gem kunde"));
  miSaveAs->setText(QString::fromUtf8("G&em kunde som..."));
  miClose->setText(QString::fromUtf8("&Afslut skatteberegning"));
  actRedigerkunde_ = miEdit->addAction(QString::fromUtf8("&Ret kundestamdata..."));
  actRedigerkunde_->setObjectName(QStringLiteral("actRedigerkunde"));
  // This assignment replaces the whole map, so it has to stand before the Byg functions that add
  // further names. Kommando looks here first, which lets the menu state use names that differ from
  // the framework's member names.
  kommandoer_ = {{"actOpen", miOpen},         {"actNew", miNew},     {"actCloseFile", miCloseFile},
                 {"actSave", miSave},         {"miSaveAs", miSaveAs}, {"actUdskriv", miPrint},
                 {"actRedigerkunde", actRedigerkunde_}};
  // Printouts come with their own part.
  miPreview->setEnabled(false);
  QAction* mail = new QAction(QStringLiteral("Send fil..."), miFile);
  mail->setObjectName(QStringLiteral("actMail"));
  mail->setEnabled(false);
  miFile->insertAction(miPrint, mail);
  connect(mail, &QAction::triggered, this, [this] {
    // An empty path means there is no saved file to send, and nothing happens. Otherwise the path
    // is split for SendKundefil: "/data/a.ska" becomes the folder "/data" and the name "a.ska".
    const std::filesystem::path fil = model_->GemtKundefil();
    if (!fil.empty()) SendKundefil(fil.parent_path().string(), fil.filename().string());
  });
  connect(miAbout, &QAction::triggered, this, [this] {
    ui::TAboutInfo om = SkattemodulOmInfo([this] { miSystemInformation->trigger(); });
    om.SplashPicture = kSplashBillede;
    ui::VisAboutBoks(om, this);
  });
  BygSystemKommandoer();
  QAction* registrering = miSupport->addAction(QString::fromUtf8("Vis &registreringsdatabase"));
  registrering->setObjectName(QStringLiteral("Reg1"));
  connect(registrering, &QAction::triggered, this, [this] {
    ui::TRegDBInfo viewer;
    viewer.RegDBKeys = ui::TaxModuleRegDBKeys();
    viewer.Execute(this);
  });
  // The version check on demand and its schedule, under Help before the about box.
  QAction* kontrol = new QAction(QString::fromUtf8("O&pdateringskontrol"), miHelp);
  kontrol->setObjectName(QStringLiteral("OpdaterProgram"));
  QAction* plan = new QAction(QString::fromUtf8("&Indstillinger for opdateringskontrol"), miHelp);
  plan->setObjectName(QStringLiteral("OpdateringInterval1"));
  miHelp->insertActions(miAbout, {kontrol, plan});
  miHelp->insertSeparator(miAbout);
  // The service is fetched at the click and not when the menu is built, so one that is registered
  // later is still found. Without a service the command does nothing.
  connect(kontrol, &QAction::triggered, this, [] {
    if (const auto& vk = ShellTjenester().versionskontrol) vk->Koer(true);
  });
  connect(plan, &QAction::triggered, this, [] {
    if (const auto& vk = ShellTjenester().versionskontrol) vk->VaelgPlan();
  });
  online_ = new ui::OnlineMenu(menuBar(), miHelp->menuAction(), miHelp, kontrol, "skattemodul");
  connect(miCloseFile, &QAction::triggered, this, [this] { model_->miCloseFileClick(); });
  connect(miSaveAs, &QAction::triggered, this, [this] { model_->GemSom(); });
  connect(actRedigerkunde_, &QAction::triggered, this, [this] {
    SkjulStartside();
    model_->RedigerStamdata();
  });
  // BygVinduesKommandoer creates the menu mBeregnMenu when it is missing, and BygModulKommandoer
  // looks it up and uses it without a null test, so the two must stay in this order. The table,
  // the sorting and the toolbar need the finished commands, and the mnemonics come last because
  // they depend on all the captions in the menu bar.
  BygVinduesKommandoer();
  BygModulKommandoer();
  BygDataKommandoer();
  BygKommandoTabel();
  OrdnFilmenu();
  OrdnMenuer();
  BygVaerktoejslinje();
  ui::KeepMnemonicsUnique(menuBar());
}

void TMainForm::BygModulKommandoer() {
  QMenu* beregninger = findChild<QMenu*>(QStringLiteral("mBeregnMenu"));
  QAction* beregn = new QAction(QStringLiteral("&Beregn skat"), beregninger);
  beregn->setObjectName(QStringLiteral("actBeregn"));
  // The new command goes in front of the menu's first action. On an empty list value(0) gives a
  // null pointer, and Qt then appends the action instead.
  beregninger->insertAction(beregninger->actions().value(0), beregn);
  connect(beregn, &QAction::triggered, this, [this] { mBeregnClick(); });

  // The sibling modules, under the system menu; each command is held off while it runs.
  miSystem->addSeparator();
  // One helper serves both sibling modules; the member pointer tells which model function to run.
  // The action disables itself before the call, so a second click cannot start the same module
  // while the first call is still running.
  auto modul = [this](const char* navn, const QString& tekst, void (TMainFormModel::*kommando)()) {
    QAction* a = miSystem->addAction(tekst);
    a->setObjectName(QString::fromLatin1(navn));
    connect(a, &QAction::triggered, this, [this, a, kommando] {
      a->setEnabled(false);
      // The destructor runs on an exception too, so the command does not stay disabled. It sets
      // the whole menu state again from FKundeAaben, since the customer may have been opened or
      // closed while the module ran.
      struct Igen {
        TMainFormModel& m;
        ~Igen() { m.SaetMenuTilstand(m.FKundeAaben); }
      } igen{*model_};
      ((*model_).*kommando)();
    });
  };
  modul("actRegn", QStringLiteral("&Regnskabsmodul..."), &TMainFormModel::AabnRegnskabsmodul);
  modul("actAnlaeg", QString::fromUtf8("&Værdipapirmodul..."), &TMainFormModel::AabnVaerdipapirmodul);
}

// The model builds its list first, and the menu then gets one action for each entry. Each action
// keeps the entry's index, not a reference to it, so the list must keep its order for as long as
// the menu exists.
void TMainForm::BygGaaTilMenu() {
  model_->ByggeGaaTilMenu();
  gaaTil_ = new QMenu(QString::fromUtf8("&Gå til..."), this);
  gaaTil_->setObjectName(QStringLiteral("mGotoMenu"));
  QAction* punkt = menuBar()->insertMenu(miWindow->menuAction(), gaaTil_);
  punkt->setObjectName(QStringLiteral("mGoto"));
  const auto& programmer = model_->AndreAarsProgrammer();
  for (std::size_t i = 0; i < programmer.size(); ++i) {
    QAction* a = gaaTil_->addAction(Q(programmer[i].tekst));
    connect(a, &QAction::triggered, this, [this, i] { model_->StartAndetAarsProgram(i); });
  }
}

void TMainForm::BygSystemKommandoer() {
  QAction* foerSupport = miSupport->menuAction();
  QAction* opsaetning = new QAction(QString::fromUtf8("S&ystemopsætning..."), miSystem);
  opsaetning->setObjectName(QStringLiteral("mSysSetup"));
  QAction* firma = new QAction(QString::fromUtf8("&Firmaoplysninger..."), miSystem);
  firma->setObjectName(QStringLiteral("mFirmaOpl"));
  QAction* brugere = new QAction(QString::fromUtf8("&Brugerhåndtering..."), miSystem);
  brugere->setObjectName(QStringLiteral("Brugerhndtering1"));
  QAction* stier = new QAction(QStringLiteral("&Stihenvisninger..."), miSystem);
  stier->setObjectName(QStringLiteral("mStiHenvis"));
  miSystem->insertActions(foerSupport, {opsaetning, stier, brugere, firma});
  miSystem->insertSeparator(foerSupport);
  QAction* editor = new QAction(QString::fromUtf8("&Editor..."), miSupport);
  editor->setObjectName(QStringLiteral("meEditor"));
  miSupport->insertAction(miErrorReport, editor);
  connect(opsaetning, &QAction::triggered, this, [this] {
    // A refusal ends the command before the dialog is made. The setup and the company details thus
    // open with no customer whose data could depend on the old settings.
    if (!model_->SpoergLukKunde("Kunden skal lukkes før du kan foretage systemmæssige ændringer. Luk kunden nu?")) return;
    TfSystemSetup dialog(this);
    // With no placement dialog installed the callback answers false, the same as a placement that
    // was not carried out.
    dialog.DataPlacering = [] {
      auto& placering = customer_data::Stidialoger().DataPlacering;
      return placering && placering(customer_data::Stier, customer_data::kIndkomstAarTekst, "QV:Zori");
    };
    // The model is told the outcome in both cases: true for an accepted dialog, false for a
    // cancelled one.
    model_->SystemIndstillingerAendret(dialog.exec() == QDialog::Accepted);
  });
  connect(stier, &QAction::triggered, this, [this] { model_->mStiHenvisClick(); });
  connect(firma, &QAction::triggered, this, [this] {
    if (!model_->SpoergLukKunde("Kunden skal lukkes før du kan ændre firmaoplysninger. Luk kunden nu?")) return;
    TfFirmaOpl dialog(this);
    dialog.VisFirmaOplysninger(customer_data::Firma);
    dialog.exec();
  });
  connect(brugere, &QAction::triggered, this, [this] {
    TfBrugLst liste(this);
    liste.exec();
  });
  connect(editor, &QAction::triggered, this, [this] {
    TfSkatEditor dialog(Hoved.Brugermappe, this);
    dialog.exec();
  });
}

// Both BygVinduesKommandoer and BygDataKommandoer need this menu. Looking it up by object name
// before creating it means that whichever comes first makes it and the other finds the same one,
// so the object name must not change in one place alone.
QMenu* TMainForm::Datamenu() {
  QMenu* datamenu = findChild<QMenu*>(QStringLiteral("mDataHandle"));
  if (datamenu == nullptr) {
    datamenu = new QMenu(QString::fromUtf8("&Datahåndtering"), this);
    datamenu->setObjectName(QStringLiteral("mDataHandle"));
    menuBar()->insertMenu(miWindow->menuAction(), datamenu);
  }
  return datamenu;
}

void TMainForm::BygDataKommandoer() {
  QMenu* datamenu = Datamenu();
  QMenu* r75 = datamenu->addMenu(QString::fromUtf8("Importér data fra &Skattemappen"));
  r75->setObjectName(QStringLiteral("mImportR75"));
  for (int person = 1; person <= 2; ++person) {
    QAction* a = r75->addAction(QString::fromUtf8("Person &%1").arg(person));
    // The two passes give the names actImportR75P1 and actImportR75P2. They go into kommandoer_ as
    // well, so a menu state can switch each person's import on its own. Both start disabled.
    const std::string navn = "actImportR75P" + std::to_string(person);
    a->setObjectName(QString::fromStdString(navn));
    a->setEnabled(false);
    kommandoer_[navn] = a;
    connect(a, &QAction::triggered, this, [this, person] {
      SkjulStartside();
      // The open result windows are refreshed only after an import that succeeded, but the main
      // window is shown again either way.
      if (model_->ImporterR75(person)) BeregningOpdateret();
      show();
    });
  }
}

void TMainForm::BygVinduesKommandoer() {
  miEdit->addSeparator();
  for (const IndkomstKommando& k : kIndkomst) {
    QAction* a = miEdit->addAction(Q(k.tekst));
    a->setObjectName(QString::fromLatin1(k.handling));
    // The kind is copied into the click handler, which then finds the row again through
    // FindKommando.
    const int kind = k.kind;
    connect(a, &QAction::triggered, this, [this, kind] { AabnIndkomstVindue(kind); });
  }
  QAction* startVirk = miEdit->addAction(QStringLiteral("Start virksomhedsmodul"));
  startVirk->setObjectName(QStringLiteral("actVirk"));
  connect(startVirk, &QAction::triggered, this, [this] { mStartVirksomhedsmodulClick(); });
  fjernVirk_ = miEdit->addAction(QString::fromUtf8("Fjern afhængighed af Virksomhedsmodul"));
  fjernVirk_->setObjectName(QStringLiteral("FjernafhaengighedafVirksomhedsmodul"));
  connect(fjernVirk_, &QAction::triggered, this, [this] { mFjernVirkAfhaengighedClick(); });
  // Shown exactly while the open customer is linked to the business module.
  connect(miEdit, &QMenu::aboutToShow, this, [this] {
    const customer_data::TPrvdSkatKundeObj* kunde = customer_data::KundeDataObj();
    fjernVirk_->setVisible(kunde != nullptr && kunde->KundeObj().VirkActive != 0);
  });
  fjernVirk_->setVisible(false);
  QAction* kapFor = miEdit->addAction(QString::fromUtf8("Kapitalfo&rklaring"));
  kapFor->setObjectName(QStringLiteral("mKapFor"));
  connect(kapFor, &QAction::triggered, this, [this] { mKapForClick(); });
  QMenu* beregninger = findChild<QMenu*>(QStringLiteral("mBeregnMenu"));
  if (beregninger == nullptr) {
    beregninger = new QMenu(QStringLiteral("&Beregninger"), this);
    beregninger->setObjectName(QStringLiteral("mBeregnMenu"));
    menuBar()->insertMenu(miWindow->menuAction(), beregninger);
  }
  QMenu* datamenu = Datamenu();
  QAction* loebenummer = datamenu->addAction(QString::fromUtf8("L&øbenummer..."));
  loebenummer->setObjectName(QStringLiteral("mLbNr"));
  connect(loebenummer, &QAction::triggered, this, [this] {
    // The model gets the choice as a function and so needs no knowledge of the dialog. An empty
    // file name from VaelgLoebenummer means that the user cancelled.
    model_->mLbNrClick([this](const std::string& mappe, const std::string& fil) {
      return VaelgLoebenummer(this, mappe, fil);
    });
  });
  QAction* vaerdipapir = miEdit->addAction(Q(kFjernVaerdipapirTekst));
  vaerdipapir->setObjectName(QStringLiteral("mAfhaengigAfSPAnlaeg"));
  vaerdipapir->setVisible(false);
  connect(vaerdipapir, &QAction::triggered, this, [this] { model_->mAfhaengigAfSPAnlaegClick(); });
  QAction* tidligere = datamenu->addAction(QString::fromUtf8("&Placering af tidligere års filer..."));
  tidligere->setObjectName(QStringLiteral("mTidligere"));
  connect(tidligere, &QAction::triggered, this, [this] {
    const std::string fil = model_->GemtKundefil();
    if (!fil.empty()) VisTidligereFiler(this, fil, kIndkomstAar);
  });
  QAction* bo = miEdit->addAction(QStringLiteral("Skiftet b&o"));
  bo->setObjectName(QStringLiteral("actSkiftetBo"));
  connect(bo, &QAction::triggered, this, [this] { mSkiftetboClick(); });
  QAction* boRes = beregninger->addAction(QString::fromUtf8("&Årsopgørelse Skiftet bo"));
  boRes->setObjectName(QStringLiteral("mBerSkiftetBo"));
  connect(boRes, &QAction::triggered, this, [this] { mBerSkiftetBoClick(); });
  QAction* grSats = beregninger->addAction(QString::fromUtf8("&Grænser og satser"));
  grSats->setObjectName(QStringLiteral("actGrSats"));
  connect(grSats, &QAction::triggered, this, [this] { mGrSatsClick(); });

  QAction* import = datamenu->addAction(QString::fromUtf8("&Importér data fra komma-fil..."));
  import->setObjectName(QStringLiteral("mImport3"));
  kommandoer_["mImport3"] = import;
  // The menu's own action is entered under the menu's name, so a menu state can enable or hide the
  // whole data menu in the same way as a single command.
  kommandoer_["mDataHandle"] = datamenu->menuAction();
  connect(import, &QAction::triggered, this, [this] { mImport3Click(); });
  // A run without a user leaves an automatic import's errors in the log.
  if (!udenBruger_) tax_exchange::SaetImportFejlliste(std::make_shared<tax_exchange::QtImportFejlliste>(this));
}

// The input windows are closed before the import, because InputVinduerFoerGem lets open ones write
// back before a save, and an old window could then put its values over the imported ones. The
// inner block destroys the dialog before the menu state is set again.
void TMainForm::mImport3Click() {
  if (!tax_exchange::TfImportKModel::KanImportere()) return;
  SkjulStartside();
  LukAlleInputVinduer();
  {
    tax_exchange::TfImportK dlg(this, Faellesinifil(), model_->BeregningObj(),
                                customer_data::KundeTilstand.AktuelFilnavn, [this] { model_->SetModified(true); });
    dlg.exec();
  }
  model_->SaetMenuTilstand(model_->FKundeAaben);
}

// Collects the callbacks through which an input window reaches the main program. VinduesSkift is
// read at each call and not copied, so a window that is already open sees the flag Videre sets
// while it moves on.
tf::VindueMiljoe TMainForm::InputMiljoe() {
  tf::VindueMiljoe m;
  m.SetModified = [this](bool aendret) { model_->SetModified(aendret); };
  m.BeregningIkkeAktuel = [] { Hoved.BeregningAktuel = false; };
  m.VinduesSkift = [] { return Hoved.VinduesSkift; };
  m.GemKundeData = [] { return customer_data::ForsoegGemKundeData(false); };
  m.KundeFilSti = [] { return customer_data::KundeFilSti(); };
  // The number carries the kind in both bytes: kind 6 gives 6 * 256 + 6 = 1542.
  m.SaetAktivtVindue = [](std::uint8_t kind) { Hoved.AktivtVindueNr = AktivtNr(kind); };
  return m;
}

// Uses find, so a question about a window adds no entry to the map. Null covers both a window that
// was not opened and one that has been closed, since the QPointer clears itself when the window is
// destroyed.
tf::TfInputVindue* TMainForm::IndkomstVindue(int kind) const {
  const auto it = indkomstVinduer_.find(kind);
  return it == indkomstVinduer_.end() ? nullptr : it->second.data();
}

// Common route for the menu commands, Videre and the accounting module's request. It finds the
// row, applies the exclusion against the capital explanation, and hands AabnVindue the map slot,
// the estate check and a factory for a new window. Null means an unknown kind, a refusal, or a
// modal share-income window that has already been closed again.
tf::TfInputVindue* TMainForm::AabnIndkomstVindue(int kind) {
  const IndkomstKommando* k = FindKommando(kind);
  if (k == nullptr) return nullptr;
  if (kind == kAktieindkomst && IndkomstVindue(kKapForklaring) != nullptr) {
    platform::userInteraction().showMessage(platform::MessageKind::Information, "", kKapForklaringAaben);
    return nullptr;
  }
  tax_calc::Beregning& b = model_->BeregningObj();
  tf::VindueKommando kommando;
  kommando.SkjulStartDialog = [this] { SkjulStartside(); };
  if (k->boOmraade != nullptr)
    kommando.BoKontrol = [&b, k] {
      const customer_data::StamdataRecType& sd = b.Stamdata;
      return tf::KontrollerBoAdgang(k->boOmraade, true, sd.CivilSt(), sd.DodPerson(), sd.DodSkifte());
    };
  kommando.AlwaysMax = Hoved.AlwaysMax;
  tf::TfInputVindue* vist =
      tf::AabnVindue<tf::TfInputVindue>(indkomstVinduer_[kind], kommando, [&]() -> tf::TfInputVindue* {
        const QString navn = QString::fromLatin1(k->navn);
        tf::TfInputVindue* v =
            k->definition == nullptr
                ? tf::TfFirmaInd::Opret(navn, b, InputMiljoe(), tf::BeregnLayout(b), this)
                : tf::TfInputVindue::Opret(navn, k->definition(), b, InputMiljoe(), tf::BeregnLayout(b), this);
        // The kind is bound here, so the window need not know its place in the chain; Enter on its
        // last row calls Videre with the column the cursor stood in.
        if (v != nullptr) v->OnVidere = [this, kind](int kolonne) { return Videre(kind, kolonne); };
        if (auto* firma = dynamic_cast<tf::TfFirmaInd*>(v)) ForbindVirksomhedsmodul(*firma);
        return v;
      });
  // VisModalt returns when the window has been destroyed, so the pointer is no longer valid and
  // null is returned in its place.
  if (vist != nullptr && kind == kAktieindkomst && aktieIndModal_) {
    VisModalt(vist);
    return nullptr;
  }
  return vist;
}

// Makes one child window modal by disabling the menu bar, the toolbar and the other child windows,
// and then running an event loop of its own. The loop ends when the window is destroyed, not when
// it is merely hidden.
void TMainForm::VisModalt(QWidget* vindue) {
  QPointer<QWidget> aaben(vindue);
  std::vector<QPointer<QWidget>> slaaetFra;
  const auto slaaFra = [&](QWidget* w) {
    // Only widgets that were enabled are switched off and remembered. One that was disabled
    // beforehand is therefore still disabled afterwards.
    if (w != nullptr && w != vindue && w->isEnabled()) {
      w->setEnabled(false);
      slaaetFra.emplace_back(w);
    }
  };
  slaaFra(menuBar());
  slaaFra(tbaSDI());
  for (QMdiSubWindow* andet : Area()->subWindowList()) slaaFra(andet);
  QEventLoop loekke;
  connect(vindue, &QObject::destroyed, &loekke, &QEventLoop::quit);
  // The QPointer is tested because the loop would have nothing left to end it if the window were
  // already gone.
  if (aaben != nullptr) loekke.exec();
  // A window destroyed while the loop ran has become a null pointer in the list and is skipped.
  for (const QPointer<QWidget>& w : slaaetFra)
    if (w != nullptr) w->setEnabled(true);
}

// Answers 0 to a number it does not know. Otherwise it returns after the window has closed, with
// 361 in the upper 16 bits and the answer in the lower: request 3527 gives 361 * 65536 + 3527 =
// 23662023, and request 3528 gives 23662025, with 3529 in the lower half.
std::uint32_t TMainForm::VisAktieIndPaaAnmodning(std::uint32_t anmodning) {
  constexpr std::uint16_t kVisAktieInd = 3527, kVisAktieIndIgen = 3528, kSvarIgen = 3529, kUdfoert = 361;
  if (anmodning != kVisAktieInd && anmodning != kVisAktieIndIgen) return 0;
  // The accounting module asks while the tax module waits for it, hidden and disabled: the main window is
  // shown meanwhile.
  const bool skjult = !isVisible(), spaerret = !isEnabled();
  setEnabled(true);
  if (skjult) show();
  // The window is put back as it was on every way out, exceptions included: hidden again if it was
  // hidden, disabled again if it was disabled. Destructors run in reverse order, so the modal flag
  // is cleared before that.
  struct Tilbage {
    TMainForm* f;
    bool skjult, spaerret;
    ~Tilbage() {
      if (skjult) f->hide();
      if (spaerret) f->setEnabled(false);
    }
  } tilbage{this, skjult, spaerret};
  aktieIndModal_ = true;
  struct Nulstil {
    bool& modal;
    ~Nulstil() { modal = false; }
  } nulstil{aktieIndModal_};
  if (customer_data::Omraader().kundeData) customer_data::Omraader().kundeData->PRActive = 1;
  AabnIndkomstVindue(kAktieindkomst);
  return static_cast<std::uint32_t>(kUdfoert) << 16 | (anmodning == kVisAktieInd ? kVisAktieInd : kSvarIgen);
}

namespace cd = customer_data;

namespace {

// The property window's view of the open customer, with the main window's transfer of one property (while
// the year-conversion library is beside the program) and its foreign-income overview.
class HovedEjendomOmgivelser : public tf::EjendomOmgivelser {
 public:
  HovedEjendomOmgivelser(TMainForm& form, bool udenBruger) : form_(form), udenBruger_(udenBruger) {}
  std::string KundeFil() const override {
    // An empty string stands for no chosen customer; otherwise the path is the data folder joined
    // with the current file name.
    return cd::ErKundeValgt() ? platform::joinPath(tax_shell::DataMappe(), cd::KundeTilstand.AktuelFilnavn)
                              : std::string();
  }
  std::string DataMappe() const override { return tax_shell::DataMappe(); }
  bool BrugerKundeliste() const override { return form_.Model().BrugKundeliste(); }
  std::string Initialer() const override { return Hoved.OperatoerInitialer; }
  std::string VaelgKundefil(int aarIndeks, int aarSaet, const std::string& mappe) override {
    if (udenBruger_) return {};
    // Index 2 is the income year itself, index 1 the year before and index 3 the year after, since
    // 2 is subtracted. Without a user the function has already returned an empty name, so no
    // dialog can block the run.
    const std::string aar = std::to_string(kIndkomstAar + aarIndeks - 2);
    return tax_exchange::VaelgKundefil(&form_, "Kundedata " + aar, static_cast<std::uint8_t>(aarIndeks),
                                       tax_exchange::AarSaetAf(static_cast<std::uint8_t>(aarSaet)), mappe);
  }
  tf::EjendomOverfoerer* Overfoerer() override { return form_.EjendomsOverfoerer(); }
  bool KanViseUdlandsindkomst() const override { return true; }
  void VisUdlandsindkomst() override { form_.mUdlaIndClick(true); }
  void SaetAktivtVindue(std::uint8_t vinduesNr) override { Hoved.AktivtVindueNr = AktivtNr(vinduesNr); }

 private:
  TMainForm& form_;
  bool udenBruger_;
};

}  // namespace

// The window works on copies: every record goes into a TEjendom of its own, and the callback
// gathers them and writes the full list back. The list and the surroundings object are locals, so
// they must not be used after the call has returned.
void TMainForm::VisEjendomme() {
  if (cd::Omraader().kundeData == nullptr) return;
  tax_calc::Beregning& b = model_->BeregningObj();
  std::vector<std::unique_ptr<tf::TEjendom>> liste;
  for (const cd::EjdRecType& rec : HentEjendommeTilListe()) {
    liste.push_back(std::make_unique<tf::TEjendom>(b));
    liste.back()->Ejendom = rec;
  }
  HovedEjendomOmgivelser omg(*this, udenBruger_);
  // While the tax module waits for a sibling its window is hidden and disabled: the property window then
  // stands on its own.
  QWidget* ejer = isVisible() && isEnabled() ? this : nullptr;
  // The properties are saved at once, whatever the answer, but never the master data: a change made to
  // them since the last save waits for the user's own save.
  tf::VisEjendomsVindue(ejer, b, liste, omg, [this, &liste](bool aendret) {
    std::vector<cd::EjdRecType> poster;
    for (const auto& e : liste) poster.push_back(e->Ejendom);
    GemEjendommeFraListe(poster);
    // The records are stored above in both cases, but only a real change marks the customer as
    // modified and the calculation as out of date.
    if (aendret) {
      model_->SetModified(true);
      Hoved.BeregningAktuel = false;
    }
    // Without a chosen customer there is no file to write, which counts as success. Otherwise the
    // answer is that of the save, so the caller learns when it failed.
    return !cd::ErKundeValgt() || cd::ForsoegGemKundeData(false);
  });
}

// Moves from one income window to the next in the chain. False leaves the cursor where it is: for
// an unknown kind, a next kind without a row, the answer no, or a window that could not be opened.
// From 6 the next kind is 7; from 19 it is 13, which has no row, so false is returned.
bool TMainForm::Videre(int kind, int kolonne) {
  const IndkomstKommando* k = FindKommando(kind);
  if (k == nullptr) return false;
  int naeste = k->naeste;
  const char* spoergsmaal = k->spoergsmaal;
  // A customer with limited tax liability goes on from the business amounts to the losses carried
  // forward.
  if (kind == 9 && ErBegraensetSkattepligt(model_->BeregningObj().Stamdata)) {
    naeste = kUudnyttedeUnderskud;
    spoergsmaal = "Gå til Uudnyttede underskud?";
  }
  // Towards a window this build does not have, nothing is asked and the cursor stays.
  if (FindKommando(naeste) == nullptr) return false;
  // A next window that is open already is entered without a question.
  if (IndkomstVindue(naeste) == nullptr &&
      platform::userInteraction().ask(platform::MessageKind::Information, "", spoergsmaal,
                                      platform::Yes | platform::No, platform::Answer::Yes) != platform::Answer::Yes)
    return false;
  // The window left skips its write-back and checks while the next one opens.
  Hoved.VinduesSkift = true;
  // The flag VinduesSkift must be cleared on both ways out. If it stayed set after an exception,
  // the windows would go on skipping their write-back and checks at later changes of window.
  tf::TfInputVindue* v = nullptr;
  try {
    v = AabnIndkomstVindue(naeste);
  } catch (...) {
    Hoved.VinduesSkift = false;
    throw;
  }
  Hoved.VinduesSkift = false;
  // The column is carried over, so the user goes on in the same one in the next window.
  if (v != nullptr) v->GaaTilStart(kolonne);
  return v != nullptr;
}

// The person is settled before the window is made, and only when none is open; an open window
// keeps the person it was created with, and the default 1 is then without effect. In an estate
// case the access check comes first and the person follows from who is deceased. Otherwise the
// user is asked, unless the civil status is 2, which gives person 1.
tf::TfInputVindue* TMainForm::mKapForClick() {
  if (IndkomstVindue(kAktieindkomst) != nullptr) {
    platform::userInteraction().showMessage(platform::MessageKind::Information, "", kAktieindkomstAaben);
    return nullptr;
  }
  tax_calc::Beregning& b = model_->BeregningObj();
  const customer_data::StamdataRecType& sd = b.Stamdata;
  QPointer<tf::TfInputVindue>& vindue = indkomstVinduer_[kKapForklaring];
  int person = 1;
  if (vindue == nullptr) {
    if (tf::ErSkiftetBoValgt(sd.DodPerson(), sd.DodSkifte())) {
      if (!tf::KontrollerBoAdgang("Kapitalforklaring", true, sd.CivilSt(), sd.DodPerson(), sd.DodSkifte()))
        return nullptr;
      // The living person's explanation.
      if (sd.PersonAfdoedSkiftetBo(1)) person = 2;
      // Person 1 deceased gives 2, and person 2 deceased gives 1. This line stands last, so it
      // decides if both conditions hold.
      if (sd.PersonAfdoedSkiftetBo(2)) person = 1;
    } else if (sd.CivilSt() != 2) {
      ui::TPersonValg valg(this);
      valg.SetTexts(Q(sd.Navn(1)), Q(sd.Navn(2)));
      if (valg.Execute() != platform::Answer::Ok) return nullptr;
      person = valg.GetPerson();
    }
  }
  tf::VindueKommando kommando;
  kommando.SkjulStartDialog = [this] { SkjulStartside(); };
  kommando.AlwaysMax = Hoved.AlwaysMax;
  // Its person's two cells stand in the two persons' part-year columns.
  constexpr std::uint8_t kToPersoner = 2;
  return tf::AabnVindue<tf::TfInputVindue>(vindue, kommando, [&]() -> tf::TfInputVindue* {
    return tf::TfInputVindue::Opret(QStringLiteral("TfKapForklar"), tf::KapForklarDefinition(person), b, InputMiljoe(),
                                    kToPersoner, this);
  });
}

// Returns 1 or 2 for the person and 0 for no choice, which both estate commands take as a stop. A
// customer that has not been saved is refused first, because the callers go on to open the estate
// data through the customer's file path.
int TMainForm::VaelgAfdoed(bool indtast, const char* omraade) {
  if (model_->FIkkeGemt) {
    tf::VisBoAdgangNaegtet(indtast, omraade);
    return 0;
  }
  return tf::VaelgAfdoedPerson(false, model_->BeregningObj().Stamdata, [this](const std::string& navn1, const std::string& navn2) {
    ui::TPersonValg valg(this);
    valg.SetTexts(Q(navn1), Q(navn2));
    return valg.Execute() == platform::Answer::Ok ? valg.GetPerson() : 0;
  });
}

// Person and data are dealt with only when the window is not open. An open one is brought up with
// skiftetBoPerson_, so its block is not read from the file again over unsaved edits.
tf::TfInputVindue* TMainForm::mSkiftetboClick() {
  tax_calc::Beregning& b = model_->BeregningObj();
  int person = skiftetBoPerson_;
  if (skiftetBoVindue_ == nullptr) {
    SkjulStartside();
    person = VaelgAfdoed(true, "i 'Skiftet bo'");
    // The order in the condition counts: the estate data are opened only after a person has been
    // chosen, so a cancelled choice leaves them as they were.
    if (person == 0 || !skiftetBo_->AabnSkiftetBoData(customer_data::KundeFilSti())) return nullptr;
  }
  tf::VindueKommando kommando;
  kommando.SkjulStartDialog = [this] { SkjulStartside(); };
  kommando.AlwaysMax = Hoved.AlwaysMax;
  return tf::AabnVindue<tf::TfInputVindue>(skiftetBoVindue_, kommando, [&]() -> tf::TfInputVindue* {
    tf::TfInputVindue* v = tf::OpretSkiftetBo(*skiftetBo_, person, b, InputMiljoe(), this);
    // Stored only once the window exists, so a failed creation does not leave a person that
    // belongs to no window. BeregningOpdateret relies on this number while the window is open.
    if (v != nullptr) skiftetBoPerson_ = person;
    return v;
  });
}

tf::TfSkiftetBoRes* TMainForm::mBerSkiftetBoClick() {
  int person = skiftetBoRes_ != nullptr ? skiftetBoRes_->Person() : 0;
  if (skiftetBoRes_ == nullptr) {
    SkjulStartside();
    person = VaelgAfdoed(false, "'Årsopgørelse skiftet bo'");
    if (person == 0) return nullptr;
    // An open estate input window holds the current block with its unsaved edits.
    if (skiftetBoVindue_ == nullptr && !skiftetBo_->AabnSkiftetBoData(customer_data::KundeFilSti())) return nullptr;
    // The person's records are fetched and the keys set before the check, which works on that
    // person. If the check fails, no result window is opened.
    skiftetBo_->HentSkiftetBoPerson(person);
    skiftetBo_->SaetSkiftetBoNoegler(person);
    if (!skiftetBo_->KontrollerSkiftetBo(person)) return nullptr;
  }
  tf::VindueKommando kommando;
  kommando.SkjulStartDialog = [this] { SkjulStartside(); };
  return tf::AabnVindue<tf::TfSkiftetBoRes>(skiftetBoRes_, kommando, [&]() -> tf::TfSkiftetBoRes* {
    auto* v = new tf::TfSkiftetBoRes(*skiftetBo_, resultatKontekst_, person, this);
    v->OnAktiveret = [] { Hoved.AktivtVindueNr = AktivtNr(tf::kSkiftetBoVinduesNr); };
    return v;
  });
}

// Each kind of result window has one slot, and at() throws on a kind outside the array instead of
// reaching past it. The activation handler is attached to a new window only; it reports the
// window's number and asks the model for a calculation, so the figures are current when the user
// returns.
tf::TfResultatVindue* TMainForm::AabnResultatVindue(tf::ResultatVindueArt art) {
  SkjulStartside();
  QPointer<tf::TfResultatVindue>& vindue = resultatVinduer_.at(static_cast<std::size_t>(art));
  // Read before the call below, because the slot is passed by reference and is filled when a
  // window is created.
  const bool ny = vindue == nullptr;
  tf::TfResultatVindue* v = tf::AabnResultatVindue(vindue, art, model_->BeregningObj(), resultatKontekst_, this);
  if (v != nullptr && ny) {
    const auto nr = static_cast<std::uint8_t>(tf::ResultatVindueOplysninger(art).VinduesNr);
    v->OnAktiveret = [this, nr] {
      Hoved.AktivtVindueNr = AktivtNr(nr);
      model_->BeregnOgOpdater(false);
    };
  }
  return v;
}

std::vector<tf::TfInputVindue*> TMainForm::InputVinduer() {
  // Every input window in the area, whichever command opened it, writes back before a save.
  std::vector<tf::TfInputVindue*> vinduer;
  // The list is a snapshot of plain pointers, picked by type from all child windows. It must be
  // used before any of them is closed.
  for (ui::ChildWindow* c : Children().Children())
    if (auto* vindue = dynamic_cast<tf::TfInputVindue*>(c)) vinduer.push_back(vindue);
  return vinduer;
}

tf::TfSatser* TMainForm::mGrSatsClick() {
  platform::userInteraction().setBusy(true);
  // The busy mark is removed in the destructor, so the early return after a refused calculation
  // clears it as well.
  struct Travl {
    ~Travl() { platform::userInteraction().setBusy(false); }
  } travl;
  tax_calc::Beregning& b = model_->BeregningObj();
  if (satser_ == nullptr) {
    satser_ = new tf::TfSatser(b, tax_calc::kontrol::AntalPersoner(b) == 2, this);
    satser_->OnAktiveret = [this] {
      Hoved.AktivtVindueNr = AktivtNr(tf::TfSatser::kVinduesNr);
      model_->BeregnOgOpdater(false);
    };
    if (Hoved.AlwaysMax) satser_->showMaximized();
  }
  // The calculation runs before the window is brought forward. If it is refused, null is returned,
  // but satser_ is kept and used again by the next call.
  if (!model_->BeregnOgOpdater(true)) return nullptr;
  if (satser_->isMinimized()) satser_->showNormal();
  satser_->show();
  Area()->setActiveSubWindow(satser_);
  return satser_;
}

// Null is a normal answer for a name this window has no action for, and AnvendMenuTilstand skips
// such names.
QAction* TMainForm::Kommando(const std::string& navn) const {
  const auto it = kommandoer_.find(navn);
  if (it != kommandoer_.end()) return it->second;
  // The commands of later parts carry their names as object names.
  return findChild<QAction*>(Q(navn));
}

// The handlers are registered before the server is created, so the first message that arrives
// already finds its handler. A message of an unregistered kind gets an empty answer.
void TMainForm::StartKanal() {
  RegistrerBesked(platform::channel_kind::kBringForward, [this](const platform::ChannelMessage&) {
    BringForrest();
    return std::optional<platform::ChannelMessage>();
  });
  for (std::uint16_t art : {platform::channel_kind::kBeregning, platform::channel_kind::kBeregningFast,
                            platform::channel_kind::kVisSkaerm, platform::channel_kind::kGenaabn})
    RegistrerBesked(art, [this](const platform::ChannelMessage& m) { return model_->HaandterKanalBesked(m); });
  try {
    kanal_ = std::make_unique<platform::ChannelServer>([this](const platform::ChannelMessage& m) {
      const auto it = beskeder_.find(m.kind);
      return it == beskeder_.end() ? std::optional<platform::ChannelMessage>() : it->second(m);
    });
    kanal_->setRefusedPeerHandler([](unsigned uid) {
      base::SkrivLogLinje("", "ADVARSEL Besked fra en anden bruger (uid " + std::to_string(uid) + ") afvist", false);
    });
    notifier_ = new ui::ChannelNotifier(*kanal_, this);
  } catch (const platform::ChannelError&) {
    // Without the channel a second copy cannot bring this one forward; the program works all the same.
    kanal_.reset();
  }
}

// There is one handler for each kind; registering a kind again replaces the earlier handler.
void TMainForm::RegistrerBesked(std::uint16_t kind, Beskedhaandtering haandtering) {
  beskeder_[kind] = std::move(haandtering);
}

void TMainForm::BringForrest() {
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
  // Where the window system will not hand over the focus, the window asks for attention instead.
  if (!isActiveWindow()) QApplication::alert(this);
}

// ---- HovedvindueVisning

void TMainForm::SaetTitel(const std::string& titel) { setWindowTitle(Q(titel)); }

// Later steps override earlier ones. First the states by name, then the table's rules, where a
// command takes over the state of the command its rule names, and last the unavailable commands,
// which are disabled whatever the state says. The mnemonics are made unique again because a
// caption has changed.
void TMainForm::AnvendMenuTilstand(const MenuTilstand& m) {
  for (const auto& [navn, aktiv] : m.aktiv)
    if (QAction* a = Kommando(navn)) a->setEnabled(aktiv);
  for (const auto& [navn, synlig] : m.synlig)
    if (QAction* a = Kommando(navn)) a->setVisible(synlig);
  // A command enabled by another command's state, and the commands this program does not have.
  for (const KommandoPost& p : Kommandotabel()) {
    QAction* a = Kommando(std::string(KommandoNavn(p)));
    if (a == nullptr) continue;
    // An empty rule means that the command follows no other. The contains test keeps at() from
    // throwing when the state does not mention the rule's command.
    if (*p.regel && m.aktiv.contains(p.regel)) a->setEnabled(m.aktiv.at(p.regel));
    if (utilgaengelige_.contains(a)) a->setEnabled(false);
  }
  if (QAction* a = Kommando("mAfhaengigAfSPAnlaeg")) a->setText(Q(m.vaerdipapirTekst));
  VisBeregningstypeBillede(m.skVaIndBillede);
  ui::KeepMnemonicsUnique(menuBar());
}

void TMainForm::AktiverHovedmenuer() {
  for (QMenu* m : {miFile, miEdit, miSystem, miWindow}) m->setEnabled(true);
  miOpen->setEnabled(true);
  miNew->setEnabled(true);
}

void TMainForm::VisStartside() {
  if (startside_ != nullptr) startside_->Vis();
}

void TMainForm::SkjulStartside() {
  if (startside_ != nullptr) startside_->Skjul();
}

void TMainForm::FokuserHovedvindue() {
  activateWindow();
  if (startside_ != nullptr && startside_->isVisible()) startside_->setFocus();
}

int TMainForm::SkaermHoejde() {
  const QScreen* s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  // Without any screen a height of 768 is assumed, so the start page still gets a size.
  return s != nullptr ? s->geometry().height() : 768;
}

// Removes the old history entries, separator included, and builds them again in front of the
// closing command.
void TMainForm::OpdaterFilmenu() {
  for (QAction* a : historikPunkter_) {
    miFile->removeAction(a);
    delete a;
  }
  historikPunkter_.clear();
  // The pointer is still empty while the model is being constructed, so a call from there ends
  // here. The constructor calls this function again once the model is in place.
  if (!model_) return;
  const std::vector<TFileHistory::Punkt> punkter = model_->FileHistory().Punkter();
  if (punkter.empty()) return;
  // Before "&Afslut skatteberegning", which ends the menu.
  for (const auto& p : punkter) {
    auto* a = new QAction(Q(p.caption), miFile);
    miFile->insertAction(miClose, a);
    // The position is copied, because the list it comes from is gone when the user clicks.
    const int position = p.position;
    connect(a, &QAction::triggered, this, [this, position] { model_->FilHistorikKlik(position); });
    historikPunkter_.push_back(a);
  }
  // The separator is remembered together with the entries, so the next update removes it too. With
  // an empty history none is added.
  historikPunkter_.push_back(miFile->insertSeparator(miClose));
}

std::optional<std::string> TMainForm::SpoergKundenummer(const std::string& titel,
                                                        const std::function<bool(std::string&)>& kontrol) {
  if (udenBruger_) return std::nullopt;
  TfNytKundeNr dialog(this, Q(titel), 1.25, kontrol);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.KundeNr();
}

std::optional<std::string> TMainForm::SpoergTastNr(const std::string& aarCiffer,
                                                   const std::function<bool(std::string&)>& kontrol) {
  // A run without a user gives an empty text here, not the missing value that the other questions
  // return, so the caller sees an answer rather than a cancelled dialog.
  if (udenBruger_) return std::string();
  return VisTastNr(this, aarCiffer, kontrol);
}

std::optional<std::string> TMainForm::VaelgAabenFil(const FilDialog& d) {
  if (udenBruger_) return std::nullopt;
  const std::string fil =
      tax_exchange::VaelgKundefil(this, d.titel, d.aarIndeks, tax_exchange::AarSaetAf(d.aarSaet), d.mappe);
  if (fil.empty()) return std::nullopt;
  return fil;
}

std::optional<std::string> TMainForm::VaelgGemFil(const FilDialog& d) {
  if (udenBruger_) return std::nullopt;
  QFileDialog dialog(this, Q(d.titel), Q(d.mappe), QtFilter(d.filter));
  // The name of a file that does not exist yet must be accepted when saving.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // The program asks its own question about an existing file.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (!d.navn.empty()) dialog.selectFile(Q(d.navn));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return S(dialog.selectedFiles().front());
}

bool TMainForm::SpoergBeregningstype(int spoergsmaal, bool& kontrollerIkkeIgen) {
  // Without a user the answer is no, and the question is not suppressed for later.
  if (udenBruger_) {
    kontrollerIkkeIgen = false;
    return false;
  }
  TfSkatType dialog(this, spoergsmaal);
  const bool ja = dialog.exec() == QDialog::Accepted;
  // Read whatever the answer was, so the user can decline and still ask not to be asked again.
  kontrollerIkkeIgen = dialog.KontrollerIkkeIgen();
  return ja;
}

PostdataVentedialog& TMainForm::Ventedialog() { return *ventedialog_; }

// Asks the visible child windows in turn and stops at the first that refuses. The window that
// started the business module is left out, because it must wait for the module to return.
bool TMainForm::SpoergInputVinduer() {
  for (ui::ChildWindow* c : Children().Children())
    if (c != virkStarter_.data() && c->IsVisible() && !c->CloseQuery()) return false;
  return true;
}

void TMainForm::LukAlleInputVinduer() {
  // The loop runs over a copy, since closing a window changes the area's own list, and from the
  // last window to the first.
  const std::vector<ui::ChildWindow*> boern = Children().Children();
  for (auto it = boern.rbegin(); it != boern.rend(); ++it) {
    // The business-amounts window starting the business module stays, hidden, until the module returns.
    if (*it == virkStarter_.data()) {
      virkStarter_->hide();
      continue;
    }
    (*it)->CloseWindow();
  }
  // Pending deletions are carried out here rather than at the next turn of the event loop, so the
  // QPointers to the closed windows are already null when the caller goes on.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TMainForm::InputVinduerEfterGem() {
  for (ui::ChildWindow* c : Children().Children())
    if (auto* vindue = dynamic_cast<Inputvindue*>(c)) vindue->EfterGem();
  for (tf::TfInputVindue* vindue : InputVinduer()) {
    vindue->Input().AendretFlag = false;
    vindue->Input().SkrivTilbage();
  }
}

// An entry still being edited is committed before the window writes back; otherwise the save would
// miss it. False stops the save at the first refused entry, and the windows earlier in the list
// have then been written back already.
bool TMainForm::InputVinduerFoerGem() {
  for (tf::TfInputVindue* vindue : InputVinduer()) {
    if (!vindue->Input().CommitEdit()) {
      // The entry the cell refuses is what the user sees next, with its editor.
      Area()->setActiveSubWindow(vindue);
      return false;
    }
    vindue->Input().SkrivTilbage();
  }
  return true;
}

// Refreshes what is open after a calculation: the rates, the result windows and, for a saved
// customer with an estate, the estate figures. Without an estate or a saved file it stops after
// the first two.
void TMainForm::BeregningOpdateret() {
  if (satser_ != nullptr) satser_->Opdater();
  for (const QPointer<tf::TfResultatVindue>& v : resultatVinduer_)
    if (v != nullptr) v->OpdaterData();
  const customer_data::StamdataRecType& sd = model_->BeregningObj().Stamdata;
  if (model_->FIkkeGemt || !tf::ErSkiftetBoValgt(sd.DodPerson(), sd.DodSkifte())) return;
  // The value 0 stands for no open estate input window.
  const int vist = skiftetBoVindue_ != nullptr ? skiftetBoPerson_ : 0;
  skiftetBo_->BeregnAfdoede(customer_data::KundeFilSti(), vist);
  if (skiftetBoRes_ != nullptr) skiftetBoRes_->OpdaterData();
  // The working records describe the estate input window's person again, whose edits go into them.
  if (vist != 0 && skiftetBoRes_ != nullptr && skiftetBoRes_->Person() != vist) {
    // With the input window on person 1 and the result window on person 2, refreshing the result
    // leaves the shared records on person 2. Person 1 is therefore fetched and calculated again,
    // or the next edit would go into the wrong person's records.
    skiftetBo_->HentSkiftetBoPerson(vist);
    skiftetBo_->SaetSkiftetBoNoegler(vist);
    skiftetBo_->BeregnSkiftetBoOpgoerelse(vist, tax_calc::IndkomstAar);
  }
}

void TMainForm::BeregningAfvist(const tax_calc::KontrolRapport& r) {
  // The window the user is in first, then the others open.
  std::vector<tf::TfInputVindue*> vinduer = InputVinduer();
  // The active window moves to the front and the others keep their order: A, B, C with C active
  // becomes C, A, B. The first visible window that can show the faulty field ends the search.
  std::ranges::stable_partition(vinduer, [this](tf::TfInputVindue* v) { return Area()->activeSubWindow() == v; });
  for (tf::TfInputVindue* v : vinduer)
    if (v->isVisible() && v->VisFejlFelt(r)) return;
}

void TMainForm::AfslutProgram() {
  // Set before the window is hidden, so that a close event is accepted without questions and no
  // new activation is started.
  lukker_ = true;
  hide();
  QCoreApplication::exit(0);
}

// Ends the program without asking the user anything. As long as a dialog was open or a module is
// running, it tries again after 20 milliseconds, which gives their calls time to return. Once
// lukker_ is set, further calls do nothing.
void TMainForm::AfslutVedSignal() {
  if (lukker_) return;
  // What a dialog started has unwound, and a module has ended, before the customer is taken back.
  const bool modal = ui::LukModalDialogUbesvaret();
  if (model_->ModulKoerer || modal) {
    QTimer::singleShot(20, this, [this] { AfslutVedSignal(); });
    return;
  }
  lukker_ = true;
  LukAlleInputVinduer();
  model_->AfslutUdenSpoergsmaal();
  hide();
  QCoreApplication::exit(0);
}

// The window is disabled in both cases, but the setting for the last window is saved and changed
// only when the window is hidden as well. ModulSluttet is the counterpart and must follow.
void TMainForm::ModulStartet(bool skjul) {
  setEnabled(false);
  if (!skjul) return;
  // Hidden, this window no longer counts: a screen that the sibling asks for is then the last window, and its
  // close must not end the program (nor every dialog opened after it).
  sluttedeVedSidsteVindue_ = QGuiApplication::quitOnLastWindowClosed();
  QGuiApplication::setQuitOnLastWindowClosed(false);
  hide();
}

void TMainForm::ModulSluttet() {
  setEnabled(true);
  // The setting is switched on again only if it was on before the module started. The window
  // itself is not shown here; that is left to VisHovedvindue.
  if (sluttedeVedSidsteVindue_) QGuiApplication::setQuitOnLastWindowClosed(true);
  sluttedeVedSidsteVindue_ = false;
}

void TMainForm::VisHovedvindue() {
  if (!isVisible()) show();
}

void TMainForm::BehandlHaendelser() { QCoreApplication::processEvents(QEventLoop::AllEvents, 50); }

void TMainForm::Senere(std::function<void()> arbejde) { QTimer::singleShot(0, this, std::move(arbejde)); }

void TMainForm::Bip() { QApplication::beep(); }

// ---- the framework's hooks

void TMainForm::miOpenClick() {
  SkjulStartside();
  model_->AabnKundeKommando();
}

void TMainForm::miNewClick() { model_->miNewClick(); }

void TMainForm::miSaveClick() { model_->Gem(); }

bool TMainForm::event(QEvent* e) {
  const bool svar = TfKWSDI::event(e);
  // The first activation's steps also run where no window manager activates the window (a bare X
  // server, a scripted run): once the window is shown.
  const bool foersteVisning = e->type() == QEvent::Show && !vist_;
  // Marks the first showing, so later ones do not count as an activation.
  if (foersteVisning) vist_ = true;
  if ((e->type() == QEvent::WindowActivate || foersteVisning) && !aktiverer_ && !lukker_) {
    // After the activation itself: the first activation opens dialogs of its own.
    QTimer::singleShot(0, this, [this] {
      // Tested again, because several activations can be queued before the first timer runs, and
      // the program may have begun to close in the meantime. While FormActivate has a dialog open,
      // aktiverer_ also stops the activation that follows when the dialog closes.
      if (aktiverer_ || lukker_) return;
      aktiverer_ = true;
      struct Slut {
        bool& flag;
        ~Slut() { flag = false; }
      } slut{aktiverer_};
      model_->FormActivate();
    });
  }
  return svar;
}

void TMainForm::closeEvent(QCloseEvent* e) {
  if (lukker_) {
    e->accept();
    return;
  }
  // Refused until every question is answered: an error on the way keeps the program with what was typed.
  e->ignore();
  // FormClose runs only when FormCloseQuery has agreed. If either says no, the event stays refused
  // and the window remains open.
  if (!model_->FormCloseQuery() || !model_->FormClose()) return;
  lukker_ = true;
  TfKWSDI::closeEvent(e);
}

void TMainForm::changeEvent(QEvent* e) {
  TfKWSDI::changeEvent(e);
  // The window state can change before the constructor has made the start page, hence the null
  // test.
  if (e->type() == QEvent::WindowStateChange && startside_ != nullptr) startside_->SaetMaksimeret(isMaximized());
}

// ---- the business module

void TMainForm::ForbindVirksomhedsmodul(tf::TfFirmaInd& vindue) {
  // Gives the business-amounts window its way to the sibling module: whether the program exists,
  // whether the model is ready, the start itself and the snapshot. Every TfFirmaInd created here
  // must pass through this function, or its start button has no handler.
  tf::FirmaInd::Modulforbindelse& m = vindue.Firma().Modul;
  m.ProgramFindes = [] { return ErProgramfil(SoeskendeSti(kVirksomhedsprogram)); };
  // Without the business module beside this program its button stays in sight but cannot be used.
  vindue.VirkStart().setEnabled(m.ProgramFindes());
  // A false answer stops the start after the user has been told which customer it concerns.
  m.KlarTilModulstart = [this] {
    if (model_->KlarTilModulstart(true)) return true;
    VisModulStartFejl(customer_data::KundeTilstand.ValgtNavn, "Virksomhedsmodul");
    return false;
  };
  m.Start = [this](std::uint8_t& aendret) { return model_->StartVirksomhedsmodul(aendret); };
  m.GemPersonSnapshot = [] {
    if (const auto& kobling = ShellTjenester().modulkobling) kobling->GemPersonSnapshot();
  };
  m.VisFjernMenu = [this](bool vis) { fjernVirk_->setVisible(vis); };
  // The window holds this handler itself, so a guarded pointer is used; if the window is gone, the
  // click does nothing.
  QPointer<tf::TfFirmaInd> p(&vindue);
  vindue.OnStartVirksomhedsmodul = [this, p] {
    if (p != nullptr) StartVirksomhedsmodulFra(*p);
  };
}

// Runs the business module on behalf of one window and brings the windows back afterwards. While
// the call lasts, virkStarter_ exempts that window from SpoergInputVinduer and makes
// LukAlleInputVinduer hide it instead of closing it, since its code is still on the call stack.
void TMainForm::StartVirksomhedsmodulFra(tf::TfFirmaInd& vindue) {
  QPointer<tf::TfFirmaInd> p(&vindue);
  const bool vist = vindue.isVisible();
  virkStarter_ = p;
  // Goes in with the customer's present state and comes back with the module's answer, which is
  // then given to the model.
  bool aendret = model_->IsModified();
  try {
    vindue.Firma().StartVirksomhedsmodul(aendret);
  } catch (...) {
    // An exception must not leave the exemption in force or the windows hidden, so both are put
    // right before it is passed on.
    virkStarter_ = nullptr;
    show();
    if (p != nullptr && vist) p->show();
    throw;
  }
  virkStarter_ = nullptr;
  model_->SetModified(aendret);
  show();
  // The window may have been destroyed while the module ran; the main window has been shown by
  // then, and nothing more is needed.
  if (p == nullptr) return;
  if (vist) p->show();
  p->VisIgen();
}

// Uses the open business-amounts window if there is one. Otherwise it creates one, which is not
// entered in indkomstVinduer_, and sets lavet to true; the caller then has to close it again.
tf::TfFirmaInd* TMainForm::FirmaVindue(bool& lavet) {
  lavet = false;
  if (auto* aaben = dynamic_cast<tf::TfFirmaInd*>(IndkomstVindue(9))) return aaben;
  tax_calc::Beregning& b = model_->BeregningObj();
  tf::TfFirmaInd* v = tf::TfFirmaInd::Opret(QStringLiteral("TfFirmaInd"), b, InputMiljoe(), tf::BeregnLayout(b), this);
  if (v == nullptr) return nullptr;
  ForbindVirksomhedsmodul(*v);
  lavet = true;
  return v;
}

void TMainForm::mStartVirksomhedsmodulClick() {
  bool lavet = false;
  QPointer<tf::TfFirmaInd> v = FirmaVindue(lavet);
  if (v == nullptr) return;
  StartVirksomhedsmodulFra(*v);
  // A window made just for this command is closed at once and its deletion carried out, while one
  // the user had open stays.
  if (lavet && v != nullptr) {
    v->hide();
    v->CloseWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void TMainForm::mFjernVirkAfhaengighedClick() {
  bool lavet = false;
  QPointer<tf::TfFirmaInd> v = FirmaVindue(lavet);
  if (v == nullptr) return;
  v->Firma().FjernAfhaengighed();
  // The pointer is tested again after the call, because the window may have been closed in the
  // course of it.
  if (v != nullptr) v->VisIgen();
  if (lavet && v != nullptr) {
    // The temporary window is about to be closed, so the removed link is written back first. A
    // window that was open beforehand keeps its values and writes them back at the next save.
    v->Firma().SkrivTilbage();
    v->CloseWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace quarel::tax_shell
