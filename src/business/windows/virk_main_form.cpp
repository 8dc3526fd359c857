/*
 * Runs the module's main window: it turns the command table into menus, toolbar and handlers and
 * passes the work on to the shell model, which holds the customer and decides what is allowed.
 * Commands are looked up by name in kommandoer_, which ByggMenuer fills before the toolbar, the
 * help menu and the handlers use it. After commands that can change the customer's state,
 * OpdaterMenuer takes title and enabled states from the model again. The customer is opened once
 * by FoersteAktivering and closed by closeEvent or Afslut, which share lukker_ so that the closing
 * is not done twice.
 */
#include "business/windows/virk_main_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDesktopServices>
#include <QMenu>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include "business/shell/virk_kommandoer.h"
#include "business/windows/import_vinduer.h"
#include "business/windows/virk_dialoger.h"
#include "business/windows/virk_udskrift.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "ui/core/system_info.h"
#include "ui/qt/about_box.h"
#include "ui/qt/help_window.h"
#include "ui/qt/kw_dialogs.h"
#include "ui/qt/online/online_menu.h"
#include "ui/qt/text_printing.h"

// The module's own pictures are in the library's resources.
static void InitVirkGrafik() { Q_INIT_RESOURCE(virk_grafik); }

namespace quarel::business {

namespace {

// The module's splash picture, which its about box shows.
constexpr const char* kSplashBillede = ":/quarel/virk/splash.png";

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Q(const char* s) { return QString::fromUtf8(s); }

// The commands that open a screen of their own: enabled only when the screen is
// registered.
constexpr const char* kSkaermkommandoer[] = {
    "miVirkStamdata", "miBasis",           "miSkemaS569",     "miHovedtal",         "miEjendom",
    "miVSOOpl",       "miKAOOpl",          "miDispVSO",       "miDispKAO",          "miDispPSL",
    "miUltimo",       "miSkatteberegning", "miValgAfOrdning", "miMedarbejdende",    "miMedarbejdendeTopskat",
    "miOpsparet",     "miOpsparetTopskat", "miPersonlig",     "miPersonligTopskat", "miPersonligTopskatPI"};

bool ErSkaermkommando(const std::string& navn) {
  for (const char* k : kSkaermkommandoer)
    if (navn == k) return true;
  return false;
}

// 0 means no topic, both for a missing action and for one without the property, and the callers go
// on searching or fall back on it.
int Hjaelpeemne(const QAction* a) { return a != nullptr ? a->property("helpContext").toInt() : 0; }

// The user's folder of the suite, where the help and the online links are kept.
std::string Brugermappe() { return platform::joinPath(platform::userProfileFolder(), ".quarel"); }

}  // namespace

TMainForm::TMainForm(shell::VirkHoved& model, QWidget* parent)
    : TfKWSDI(QStringLiteral("MainForm"), parent), model_(model) {
  // Lifts any limit on the height, so the window can be made taller.
  setMaximumHeight(QWIDGETSIZE_MAX);
  SystemInformationBuild = ui::KompilerIndstillinger();
  // Comes before the first OpdaterMenuer, which can only reach actions already entered in
  // kommandoer_.
  ByggMenuer();
  // F1 in the window asks for the context: the current screen's own, else the active window's topic.
  connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, [this] {
    const QMdiSubWindow* aktiv = Area()->activeSubWindow();
    const int emne = aktiv != nullptr ? aktiv->property("helpContext").toInt() : 0;
    HjaelpHaendelse(shell::kKontekstAnmodning, emne != 0 ? emne : shell::kHjaelpIndhold);
  });
  // The model is held by reference and is not destroyed with the window, so the destructor must
  // empty each of these hooks again.
  model_.VaelgMetodeP2 = [this] { return VaelgMetodeP2(this); };
  model_.LukAlleVinduer = [this] { return CloseAllChildren(); };
  model_.MenuerAendret = [this] { OpdaterMenuer(); };
  model_.Modul.VisOverfoertTekst = [this](const std::vector<std::string>& l) { VisOverfoertTekst(l); };
  OpdaterMenuer();
}

TMainForm::~TMainForm() {
  model_.VaelgMetodeP2 = nullptr;
  model_.LukAlleVinduer = nullptr;
  model_.MenuerAendret = nullptr;
  model_.Modul.VisOverfoertTekst = nullptr;
}

QAction* TMainForm::Kommando(const std::string& navn) const {
  // find() is used because operator[] would enter a null action for an unknown name. Callers that
  // may ask for a missing command test for nullptr.
  const auto it = kommandoer_.find(navn);
  return it == kommandoer_.end() ? nullptr : it->second;
}

void TMainForm::ByggMenuer() {
  // The framework's items the module has no use for.
  for (QAction* a : {miOpen, miCloseFile, miNew, miSave, miSaveAs, miPreview, miContents, miHelpSearch, miHelpOnHelp})
    a->setVisible(false);
  miClose->setText(Q("&Afslut Virksomhedsmodul"));
  miCalculator->setShortcut(QKeySequence(Qt::ALT | Qt::Key_C));

  QMenu* beregn = new QMenu(Q("&Beregninger"), menuBar());
  beregn->setObjectName(QStringLiteral("miBeregninger"));
  beregn->menuAction()->setObjectName(QStringLiteral("miBeregninger"));
  QMenu* datahaandtering = new QMenu(Q("&Datahåndtering"), menuBar());
  datahaandtering->setObjectName(QStringLiteral("miDatahaandtering"));
  datahaandtering->menuAction()->setObjectName(QStringLiteral("miDatahaandtering"));
  // "&Vinduer" after the two inserted menus: Fil, Rediger, Beregninger, System,
  // Datahåndtering, Vinduer, Hjælp.
  menuBar()->removeAction(miWindow->menuAction());
  menuBar()->insertMenu(miSystem->menuAction(), beregn);
  menuBar()->insertMenu(miHelp->menuAction(), datahaandtering);
  menuBar()->insertMenu(miHelp->menuAction(), miWindow);
  QMenu* sim = beregn->addMenu(Q("&Simulering"));
  sim->setObjectName(QStringLiteral("miSimulering"));
  sim->menuAction()->setObjectName(QStringLiteral("miSimulering"));
  kommandoer_["miBeregninger"] = beregn->menuAction();
  kommandoer_["miDatahaandtering"] = datahaandtering->menuAction();
  kommandoer_["miRediger"] = miEdit->menuAction();
  kommandoer_["miSimulering"] = sim->menuAction();
  kommandoer_["miPrint"] = miPrint;

  // The keys are the menu paths used in the command table. A path missing here makes at() throw
  // below, so a new menu in the table needs an entry here too.
  const std::map<std::string, QMenu*> menuer = {{"&Fil", miFile},         {"&Rediger", miEdit},
                                                {"&Beregninger", beregn}, {"&Beregninger/&Simulering", sim},
                                                {"&System", miSystem},    {"&Datahåndtering", datahaandtering},
                                                {"&Vinduer", miWindow},   {"&Hjælp", miHelp}};
  for (const shell::VirkKommando& k : shell::VirkKommandotabel()) {
    QMenu* menu = menuer.at(k.menu);
    const std::string navn = k.navn;
    // A row without a name is no command: with a help number it gives its menu a topic, without
    // one it is a separator.
    if (navn.empty()) {
      if (k.hjaelp != 0) menu->menuAction()->setProperty("helpContext", k.hjaelp);
      else menu->addSeparator();
      continue;
    }
    auto* a = new QAction(Q(k.tekst), menu);
    a->setObjectName(Q(k.navn));
    if (*k.genvej != '\0') a->setShortcut(QKeySequence(Q(k.genvej)));
    if (k.hjaelp != 0) a->setProperty("helpContext", k.hjaelp);
    // With nullptr insertAction appends. In the menus with a fixed item to stand before, repeated
    // insertion in front of the same item keeps the table's order; miContents serves for this
    // although it is hidden.
    QAction* foer = nullptr;
    if (menu == miFile) foer = navn == "miToptekster" || navn == "miBundtekster" ? miCalculator : miPrint;
    if (menu == miHelp) foer = miContents;
    menu->insertAction(foer, a);
    kommandoer_[navn] = a;
    if (*k.hint != '\0') a->setToolTip(Q(k.hint));
  }
  miFile->insertSeparator(miPrint);
  // "&Indkomstopgørelse" is shown nowhere and does nothing.
  kommandoer_["miIndkomstopgoerelse"]->setVisible(false);
  ByggVaerktoejslinje();
  ByggHjaelpemenu();

  const auto paa = [this](const char* navn, std::function<void()> f) {
    // at() throws for a name the table lacks, so a misspelt command stops the construction instead
    // of leaving a menu item without effect.
    connect(kommandoer_.at(navn), &QAction::triggered, this, [f = std::move(f)] { f(); });
  };
  paa("miSystemSetup", [this] { miSystemSetupClick(); });
  paa("miImport", [this] { miImportClick(); });
  paa("miNulstil", [this] { miNulstilClick(); });
  paa("miPrimoOverfoer", [this] { miOverfoerClick(1); });
  paa("miAltOverfoer", [this] { miOverfoerClick(2); });
  paa("miDispVSO", [this] { miDispClick(shell::Disposition::VSO, "miDispVSO"); });
  paa("miDispKAO", [this] { miDispClick(shell::Disposition::KAO, "miDispKAO"); });
  paa("miDispPSL", [this] { miDispClick(shell::Disposition::PSL, "miDispPSL"); });
  paa("miHjaelpVirk", [this] { HjaelpHaendelse(shell::kIndholdAnmodning, shell::kHjaelpIndhold); });
  paa("miSupportHjaelp", [this] { miHjaelpClick(shell::kHjaelpSupport); });
  paa("miSidsteNyt", [this] { miHjaelpClick(shell::kHjaelpSidsteNyt); });
  for (const char* navn : {"miToptekster", "miBundtekster"}) {
    const bool hoved = std::string(navn) == "miToptekster";
    paa(navn, [this, hoved] { RedigerSidehoved(hoved, model_.Opsaetning.Indstillinger); });
  }
  for (const char* navn : kSkaermkommandoer) {
    // The dispositions are connected above to miDispClick; connected here as well, one click would
    // run two handlers.
    if (std::string(navn).rfind("miDisp", 0) == 0) continue;
    // The captured pointer refers to a string literal in the static table, so it stays valid after
    // the loop.
    paa(navn, [this, navn] { model_.AabnSkaerm(navn); });
  }
  connect(miAbout, &QAction::triggered, this, [this] {
    // The static variable registers the pictures once, at the first showing, and before the splash
    // path is used. The function stands outside the namespace because Qt's resource macro does not
    // work inside one.
    static const bool grafik = (InitVirkGrafik(), true);
    static_cast<void>(grafik);
    ui::TAboutInfo om = shell::VirkOmInfo([this] { miSystemInformationClick(); });
    om.SplashPicture = kSplashBillede;
    ui::VisAboutBoks(om, this);
  });
}

void TMainForm::ByggVaerktoejslinje() {
  QToolBar* bar = tbaSDI();
  const auto knap = [&](QAction* a, const char* hint) {
    // The action is shared with the menu, so the hint is set there as well.
    a->setToolTip(Q(hint));
    bar->addAction(a);
  };
  for (const char* navn : {"miVirkStamdata", "", "miBasis", "miSkemaS569", "miHovedtal", "miEjendom", "miVSOOpl",
                           "miKAOOpl", "miDispVSO", "miDispKAO", "miDispPSL", "miUltimo", "miSkatteberegning",
                           "miValgAfOrdning", "miMedarbejdende"}) {
    // The empty name marks the place of the print button, third in neither list nor table but
    // right after the master data, and with a hint of its own.
    if (*navn == '\0') {
      knap(miPrint, "Udskriv til printer");
      continue;
    }
    // The menu's own action is added, not a copy, so the button is enabled and disabled together
    // with the menu item.
    bar->addAction(Kommando(navn));
  }
  knap(miArrange, "Arrangér vinduer");
  knap(miCloseActiveWindow, "Luk aktivt vindue");
  auto* soeg = new QAction(QStringLiteral("Quarel Søg ..."), bar);
  soeg->setObjectName(QStringLiteral("tbSearchQuarel"));
  connect(soeg, &QAction::triggered, this, [this] { ui::SoegQuarel(this); });
  kommandoer_["tbSearchQuarel"] = soeg;
  knap(soeg, "Quarel Søg ...");
  knap(Kommando("miHjaelpVirk"), "Hjælp");
  knap(miClose, "Afslut virksomhedsmodul");
}

void TMainForm::ByggHjaelpemenu() {
  // "&Kontakt support" by mail after "Sidste &nyt", when the settings give its address.
  for (QAction* punkt : ui::TilfoejOnlineHjaelp(miHelp, miContents)) {
    if (punkt->text() != Q("&Kontakt support")) continue;
    punkt->setObjectName(QStringLiteral("miKontaktSupport"));
    // Entered only when the item exists. Without it the lookup in OpdaterMenuer gives nullptr,
    // which is tested there.
    kommandoer_["miKontaktSupport"] = punkt;
  }
  // The home page and the module's online links at the end, below the about box.
  QAction* hjem = Kommando("miHjemmeside");
  // The table loop placed the item further up. removeAction takes it out without deleting it, so
  // the same action can be added again at the end.
  miHelp->removeAction(hjem);
  miHelp->addSeparator();
  miHelp->addAction(hjem);
  miHelp->addSeparator();
  connect(hjem, &QAction::triggered, this, [this] { Hjemmeside(); });
  onlineLinks_ = new ui::OnlineLinks(miHelp, "virksomhedsmodul");
  onlineLinks_->Start(Brugermappe());
  // F1 on a menu item asks for its topic, or its menu's.
  for (QMenu* m : menuBar()->findChildren<QMenu*>()) m->installEventFilter(this);
}

bool TMainForm::eventFilter(QObject* objekt, QEvent* event) {
  auto* menu = qobject_cast<QMenu*>(objekt);
  if (menu == nullptr || event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
    return TfKWSDI::eventFilter(objekt, event);
  // The search goes outwards: an item of "&Simulering" without a topic takes that menu's, then the
  // one of "&Beregninger", and at last the contents page.
  int emne = Hjaelpeemne(menu->activeAction());
  for (QMenu* m = menu; emne == 0 && m != nullptr; m = qobject_cast<QMenu*>(m->parentWidget()))
    emne = Hjaelpeemne(m->menuAction());
  if (emne == 0) emne = shell::kHjaelpIndhold;
  // The menus close first; the help comes once they have.
  for (QMenu* m = menu; m != nullptr; m = qobject_cast<QMenu*>(m->parentWidget())) m->close();
  QTimer::singleShot(0, this, [this, emne] { HjaelpHaendelse(shell::kKontekstAnmodning, emne); });
  // The key is used up here, so the menu does not handle F1 as well.
  return true;
}

void TMainForm::HjaelpHaendelse(int kommando, int emne) {
  // The model is told whether no subwindow is active, and its answer decides if the topic is shown
  // from here.
  if (model_.Hjaelp(kommando, Area()->activeSubWindow() == nullptr)) miHjaelpClick(emne);
}

void TMainForm::OpdaterMenuer() {
  setWindowTitle(Q(model_.Titel()));
  const std::map<std::string, bool> t = model_.MenuTilstand();
  for (const auto& [navn, aktiv] : t) {
    QAction* a = Kommando(navn);
    if (a == nullptr) continue;
    // Until its screen is there, a command stays off.
    a->setEnabled(aktiv && (!ErSkaermkommando(navn) || shell::FindSkaerm(navn) != nullptr));
  }
  for (const char* navn :
       {"miSystemSetup", "miHjaelpVirk", "miSupportHjaelp", "miSidsteNyt", "miHjemmeside", "miKontaktSupport"})
    if (QAction* a = Kommando(navn)) a->setEnabled(true);
  miPrint->setEnabled(t.at("miPrint"));
}

void TMainForm::FoersteAktivering() {
  if (aabnet_) return;
  // Set before the opening, which can show dialogs: a second call arriving meanwhile must not open
  // the customer again.
  aabnet_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  int kode = shell::kKoerte;
  try {
    kode = model_.AabnKunde();
  } catch (...) {
    // Override cursors are stacked, so the wait cursor has to be taken off on the failing path too
    // before the exception goes on.
    QApplication::restoreOverrideCursor();
    throw;
  }
  QApplication::restoreOverrideCursor();
  OpdaterMenuer();
  if (kode != shell::kKoerte) {
    // No customer was opened normally, so a close event that follows must neither ask nor try to
    // close one.
    lukker_ = true;
    QCoreApplication::exit(kode);
  }
}

void TMainForm::Afslut() {
  if (lukker_) return;
  // Set before anything is closed, so that a repeated call returns at once and a close event on
  // the way skips its own closing of the customer.
  lukker_ = true;
  // The dialogs that are open end as Cancel ends them, without their own
  // questions: what they hold is not taken over, and the save below puts back
  // a disposition that is still open.
  for (int i = 0; i < 16; ++i) {
    // Each round ends the topmost modal dialog and so uncovers the one beneath it. The limit of 16
    // keeps a dialog that stays open from holding the loop for good.
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) break;
    // The qualified name goes past an override of done() in the dialog's own class, where a
    // question could be asked.
    dialog->QDialog::done(QDialog::Rejected);
  }
  // Takes a modal window that is no QDialog, or one left after the rounds above.
  if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  // The dialogs are gone by now, so the customer is closed with none of them still working on it.
  model_.LukKunde();
  QCoreApplication::exit(model_.Slutkode());
}

void TMainForm::BringForrest() {
  ++fremhaevet_;
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
  // The system may refuse to hand over the focus; the window then calls for attention in the
  // taskbar instead.
  if (!isActiveWindow()) QApplication::alert(this);
}

void TMainForm::closeEvent(QCloseEvent* event) {
  if (!lukker_) {
    // LukKunde is tried only when MaaLukke agrees, and a no from either keeps the window open with
    // lukker_ still false, so the next attempt asks again.
    if (!model_.MaaLukke() || !model_.LukKunde(true)) {
      event->ignore();
      return;
    }
  }
  lukker_ = true;
  TfKWSDI::closeEvent(event);
  // The base class has the last word on the event; only an accepted close ends the event loop,
  // with the model's exit code.
  if (event->isAccepted()) QCoreApplication::exit(model_.Slutkode());
}

void TMainForm::miCalculatorClick() { TfKWSDI::miCalculatorClick(); }

void TMainForm::miPrintClick() {
  // The model calls the function when it wants the dialog. The dialog works with the model's own
  // valg, and the result of exec() is not passed back.
  model_.Udskriv([this](shell::VirkUdskriftsvalg& valg) {
    TfPrintDlg d(model_.Modul, valg, model_.Opsaetning.Indstillinger, this);
    d.exec();
  });
  OpdaterMenuer();
}

void TMainForm::miChoosePrinterClick() {
  // The printer is chosen only with all child windows closed; if one refuses to close, nothing
  // happens.
  if (!CloseAllChildren()) return;
  VaelgPrinter(this);
}

void TMainForm::miSystemSetupClick() {
  // The dialog stores the values itself. StartMaksimeret reads them anew at each call, so a change
  // reaches the next screen without being passed on from here.
  TfSystemSetup d(this);
  d.exec();
}

void TMainForm::miImportClick() {
  model_.Importer([this](VirkModul& m) { return VisDataIndDialog(m, this); });
  OpdaterMenuer();
}

void TMainForm::miNulstilClick() {
  model_.NulstilVirksomhedsdata();
  OpdaterMenuer();
}

void TMainForm::miOverfoerClick(int art) {
  model_.OverfoerFraSidsteAar(art, true);
  OpdaterMenuer();
}

void TMainForm::miDispClick(shell::Disposition art, const char* navn) {
  const shell::SkaermAabner* aabner = shell::FindSkaerm(navn);
  // Looked up before Disponer is called, so no disposition is begun without a screen to show it.
  if (aabner == nullptr) return;
  // The model chooses the persons and hands them over as iv; the opener gets the whole shell
  // model, so the module argument is not used.
  model_.Disponer(art, [this, aabner](VirkModul&, Personer iv) { return (*aabner)(model_, iv); });
  OpdaterMenuer();
}

void TMainForm::miHjaelpClick(int emne) {
  ui::VisHjaelpEmne(this, platform::joinPath(Brugermappe(), "help"), emne, std::string(kTitelVirk));
}

void TMainForm::Hjemmeside() {
  const std::string url = shell::PortalLinkUrl(-1, "");
  // An empty address would give the browser nothing to open, so the user is told instead.
  if (url.empty()) {
    platform::userInteraction().showMessage(platform::MessageKind::Information, "",
                                            "Der er ikke angivet nogen hjemmeside i indstillingerne.");
    return;
  }
  QDesktopServices::openUrl(QUrl(Q(url)));
}

void TMainForm::VisOverfoertTekst(const std::vector<std::string>& linjer) {
  ui::TMsgDlg d;
  d.Titel = "Meddelelse";
  d.PrintBtn = true;
  d.Width = 510;
  d.Height = 400;
  d.Enabled = true;
  d.Txt = linjer;
  // Printing needs both answers: the dialog ended with a yes and the print button was the one
  // chosen.
  if (d.Execute(this) && d.PrintChosen) UdskrivOverfoertTekst(linjer, this);
}

bool UdskrivOverfoertTekst(const std::vector<std::string>& linjer, QWidget* parent) {
  QString tekst;
  // Every line gets its own line break, the last one too; an empty list gives an empty text, which
  // is still passed on to the printing.
  for (const std::string& l : linjer) tekst += QString::fromStdString(l) + QLatin1Char('\n');
  return ui::PrintPlainText(parent, nullptr, tekst, 10);
}

}  // namespace quarel::business
