#include "business/windows/virk_main_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QUrl>

#include "business/shell/virk_kommandoer.h"
#include "business/windows/import_vinduer.h"
#include "business/windows/virk_dialoger.h"
#include "business/windows/virk_udskrift.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "ui/qt/about_box.h"
#include "ui/qt/help_window.h"
#include "ui/qt/kw_dialogs.h"
#include "ui/qt/text_printing.h"

namespace quarel::business {

namespace {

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

}  // namespace

TMainForm::TMainForm(shell::VirkHoved& model, QWidget* parent)
    : TfKWSDI(QStringLiteral("MainForm"), parent), model_(model) {
  setMaximumHeight(QWIDGETSIZE_MAX);
  ByggMenuer();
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

  const std::map<std::string, QMenu*> menuer = {{"&Fil", miFile},         {"&Rediger", miEdit},
                                                {"&Beregninger", beregn}, {"&Beregninger/&Simulering", sim},
                                                {"&System", miSystem},    {"&Datahåndtering", datahaandtering},
                                                {"&Vinduer", miWindow},   {"&Hjælp", miHelp}};
  for (const shell::VirkKommando& k : shell::VirkKommandotabel()) {
    QMenu* menu = menuer.at(k.menu);
    const std::string navn = k.navn;
    if (k.hjaelp != 0 && navn.empty()) menu->menuAction()->setProperty("helpContext", k.hjaelp);
    if (navn.empty()) {
      if (*k.tekst == '\0' && std::string(k.menu) != "&Vinduer") menu->addSeparator();
      continue;
    }
    auto* a = new QAction(Q(k.tekst), menu);
    a->setObjectName(Q(k.navn));
    if (*k.genvej != '\0') a->setShortcut(QKeySequence(Q(k.genvej)));
    if (k.hjaelp != 0) a->setProperty("helpContext", k.hjaelp);
    QAction* foer = nullptr;
    if (menu == miFile) foer = navn == "miToptekster" || navn == "miBundtekster" ? miCalculator : miPrint;
    if (menu == miHelp) foer = miContents;
    menu->insertAction(foer, a);
    kommandoer_[navn] = a;
    if (*k.hint != '\0') {
      a->setToolTip(Q(k.hint));
      tbaSDI()->addAction(a);
    }
  }
  miFile->insertSeparator(miPrint);
  // "&Indkomstopgørelse" is shown nowhere and does nothing.
  kommandoer_["miIndkomstopgoerelse"]->setVisible(false);
  tbaSDI()->addAction(miArrange);
  tbaSDI()->addAction(miCloseActiveWindow);
  tbaSDI()->addAction(miClose);

  const auto paa = [this](const char* navn, std::function<void()> f) {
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
  paa("miHjaelpVirk", [this] { miHjaelpClick(shell::kHjaelpIndhold); });
  paa("miSupportHjaelp", [this] { miHjaelpClick(shell::kHjaelpSupport); });
  paa("miSidsteNyt", [this] { miHjaelpClick(shell::kHjaelpSidsteNyt); });
  paa("miHjemmeside", [this] { Hjemmeside(); });
  for (const char* navn : {"miToptekster", "miBundtekster"}) {
    const bool hoved = std::string(navn) == "miToptekster";
    paa(navn, [this, hoved] { RedigerSidehoved(hoved, model_.Opsaetning.Indstillinger); });
  }
  for (const char* navn : kSkaermkommandoer) {
    if (std::string(navn).rfind("miDisp", 0) == 0) continue;
    paa(navn, [this, navn] { model_.AabnSkaerm(navn); });
  }
  connect(miAbout, &QAction::triggered, this,
          [this] { ui::VisAboutBoks(shell::VirkOmInfo([this] { miSystemInformationClick(); }), this); });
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
  for (const char* navn : {"miSystemSetup", "miHjaelpVirk", "miSupportHjaelp", "miSidsteNyt", "miHjemmeside"})
    if (QAction* a = Kommando(navn)) a->setEnabled(true);
  miPrint->setEnabled(t.at("miPrint"));
}

void TMainForm::FoersteAktivering() {
  if (aabnet_) return;
  aabnet_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  int kode = shell::kKoerte;
  try {
    kode = model_.AabnKunde();
  } catch (...) {
    QApplication::restoreOverrideCursor();
    throw;
  }
  QApplication::restoreOverrideCursor();
  OpdaterMenuer();
  if (kode != shell::kKoerte) {
    lukker_ = true;
    QCoreApplication::exit(kode);
  }
}

void TMainForm::Afslut() {
  if (lukker_) return;
  lukker_ = true;
  // The dialogs that are open end as Cancel ends them, without their own
  // questions: what they hold is not taken over, and the save below puts back
  // a disposition that is still open.
  for (int i = 0; i < 16; ++i) {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) break;
    dialog->QDialog::done(QDialog::Rejected);
  }
  if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  model_.LukKunde();
  QCoreApplication::exit(shell::kKoerte);
}

void TMainForm::BringForrest() {
  ++fremhaevet_;
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
  if (!isActiveWindow()) QApplication::alert(this);
}

void TMainForm::closeEvent(QCloseEvent* event) {
  if (!lukker_) {
    if (!model_.MaaLukke()) {
      event->ignore();
      return;
    }
    model_.LukKunde();
  }
  lukker_ = true;
  TfKWSDI::closeEvent(event);
  if (event->isAccepted()) QCoreApplication::exit(shell::kKoerte);
}

void TMainForm::miCalculatorClick() { TfKWSDI::miCalculatorClick(); }

void TMainForm::miPrintClick() {
  model_.Udskriv([this](shell::VirkUdskriftsvalg& valg) {
    TfPrintDlg d(model_.Modul, valg, model_.Opsaetning.Indstillinger, this);
    d.exec();
  });
  OpdaterMenuer();
}

void TMainForm::miChoosePrinterClick() {
  if (!CloseAllChildren()) return;
  VaelgPrinter(this);
}

void TMainForm::miSystemSetupClick() {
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
  if (aabner == nullptr) return;
  model_.Disponer(art, [this, aabner](VirkModul&, Personer iv) { return (*aabner)(model_, iv); });
  OpdaterMenuer();
}

void TMainForm::miHjaelpClick(int emne) {
  ui::VisHjaelpEmne(this, platform::joinPath(platform::joinPath(platform::userProfileFolder(), ".quarel"), "help"),
                    emne, std::string(kTitelVirk));
}

void TMainForm::Hjemmeside() {
  const std::string url = shell::PortalLinkUrl(-1, "");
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
  if (d.Execute(this) && d.PrintChosen) UdskrivOverfoertTekst(linjer, this);
}

bool UdskrivOverfoertTekst(const std::vector<std::string>& linjer, QWidget* parent) {
  QString tekst;
  for (const std::string& l : linjer) tekst += QString::fromStdString(l) + QLatin1Char('\n');
  return ui::PrintPlainText(parent, nullptr, tekst, 10);
}

}  // namespace quarel::business
