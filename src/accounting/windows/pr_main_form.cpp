#include "accounting/windows/pr_main_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include "accounting/forms/hjaelp_numre.h"
#include "accounting/forms/indtastningstips.h"
#include "accounting/shell/pr_kommandoer.h"
#include "accounting/shell/pr_opsaetning.h"
#include "accounting/shell/pr_settings.h"
#include "accounting/windows/princip_dialoger.h"
#include "accounting/windows/system_setup.h"
#include "accounting/windows/ud_sk.h"
#include "platform/application.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "print/kw_printer.h"
#include "print/prt_he_fo.h"
#include "ui/core/system_info.h"
#include "ui/qt/about_box.h"
#include "ui/qt/application.h"
#include "ui/qt/end_signal.h"
#include "ui/qt/help_window.h"
#include "ui/qt/online/online_menu.h"
#include "ui/qt/support_editor.h"
#include "ui/qt/tool_icons.h"

// The module's own pictures are in the library's resources.
static void InitPRGrafik() { Q_INIT_RESOURCE(pr_grafik); }

namespace quarel::accounting::windows {

namespace {

// The module's splash picture, which its about box shows.
constexpr const char* kSplashBillede = ":/quarel/pr/splash.png";

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Q(const char* s) { return QString::fromUtf8(s); }

// The codes the header and footer of the accounting printouts may hold.
constexpr const char* kSidehovedKoder[] = {"Dato",         "Firmanavn", "Firmaadresse 1", "Firmaadresse 2",
                                           "Firmatelefon", "Firmafax",  "Firmaemail",     "Kundenavn",
                                           "Indkomstår",   "Side",      "Sider"};

// The colours of the tool strip's groups: input, securities, balance, taxes, statements, the rest.
QColor Gruppefarve(int gruppe) {
  static const QColor farver[] = {QColor(0x30, 0x60, 0xA0), QColor(0x2E, 0x7D, 0x32), QColor(0x8E, 0x5A, 0x1E),
                                  QColor(0x80, 0x30, 0x80), QColor(0xA0, 0x30, 0x30), QColor(0x50, 0x50, 0x50)};
  return farver[std::min(gruppe, 5)];
}

}  // namespace

void RedigerSidehoved(bool hoved, const std::string& indstillinger) {
  print::TPrintHeaderDlg top;
  print::TPrintFooterDlg bund;
  print::TPrintDlg& dlg = hoved ? static_cast<print::TPrintDlg&>(top) : bund;
  const std::string hovedFil = platform::resolvePathCase(platform::joinPath(indstillinger, AcctGlobals().HeadFileName));
  const std::string fodFil = platform::resolvePathCase(platform::joinPath(indstillinger, AcctGlobals().FootFileName));
  // A missing file is shown with the default that printing would give it.
  print::SikrStandardHovedFod(hovedFil, fodFil);
  dlg.FileName = hoved ? hovedFil : fodFil;
  std::vector<std::pair<std::string, bool>> koder;
  for (const char* k : kSidehovedKoder) koder.emplace_back(k, true);
  dlg.ReadCodeList(koder);
  try {
    dlg.Execute();
  } catch (const std::exception& e) {
    platform::userInteraction().showMessage(platform::MessageKind::Error, "", e.what());
  }
}

TMainForm::TMainForm(PRHoved& model, QWidget* parent) : TfKWSDI(QStringLiteral("MainForm"), parent), model_(model) {
  SystemInformationHelp = kPRHjaelpSystemInfo;
  SystemInformationBuild = ui::KompilerIndstillinger();
  personValg_.Title = QStringLiteral("Vælg person");
  forms::FyldIndtastningsTips(hint_);
  ByggMenuer();
  ByggVaerktoejslinje();
  ByggOnline();
  // Wide enough for the whole tool strip until the user's own size is kept.
  resize(1280, 720);
  model_.LukAlleVinduer = [this] { return CloseAllChildren(); };
  model_.ValiderAlleVinduer = [this] { return ValiderAlleVinduer(); };
  model_.MenuerAendret = [this] { OpdaterMenuer(); };
  model_.HoldLiv = [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 20); };
  model_.SaetAktiv = [this](bool aktiv) { setEnabled(aktiv); };
  model_.SkjulUnderViewer = [this](bool skjult) {
    setEnabled(!skjult);
    if (skjult) {
      hide();
      return;
    }
    show();
    raise();
    activateWindow();
  };
  model_.HarPrinter = [] { return !print::KWPrinter().GetPrinters().empty(); };
  model_.PersonValg = [this](const std::string& n1, const std::string& n2) {
    personValg_.SetTexts(Q(n1), Q(n2));
    return personValg_.Execute() == platform::Answer::Ok ? personValg_.GetPerson() : 0;
  };
  OpdaterMenuer();
}

TMainForm::~TMainForm() {
  model_.LukAlleVinduer = nullptr;
  model_.ValiderAlleVinduer = nullptr;
  model_.MenuerAendret = nullptr;
  model_.HoldLiv = nullptr;
  model_.SaetAktiv = nullptr;
  model_.SkjulUnderViewer = nullptr;
  model_.HarPrinter = nullptr;
  model_.PersonValg = nullptr;
}

void TMainForm::VisIndtastningsTips() {
  TBooleanSetting* vis = PRModulFlag().VisHintIndstilling;
  if (vis == nullptr || !vis->GetValue() || Area() == nullptr) return;
  const auto* vindue = dynamic_cast<const forms::SkaermVindue*>(Area()->activeSubWindow());
  if (vindue != nullptr) VisIndtastningsTips(vindue->SkaermType());
}

void TMainForm::VisIndtastningsTips(forms::PRSkaermType type) {
  TBooleanSetting* vis = PRModulFlag().VisHintIndstilling;
  if (vis == nullptr || !vis->GetValue()) return;
  hint_.VisCheckbox = false;
  hint_.CheckboxTekst = "&Vis igen ved næste opstart af " + HentSkaermTitel(type);
  hint_.Execute(type);
}

QAction* TMainForm::Kommando(const std::string& navn) const {
  const auto it = kommandoer_.find(navn);
  return it == kommandoer_.end() ? nullptr : it->second;
}

void TMainForm::ByggMenuer() {
  for (QAction* a : {miOpen, miCloseFile, miNew, miSave, miSaveAs, miHelpSearch, miHelpOnHelp, miContents})
    a->setVisible(false);
  miPrint->setText(Q("&Udskriv..."));
  miPreview->setText(Q("&Vis udskrift..."));
  miChoosePrinter->setText(Q("&Printervalg..."));
  miClose->setText(Q("&Afslut Regnskabsmodul"));
  miCalculator->setShortcut(QKeySequence(Qt::ALT | Qt::Key_C));
  kommandoer_["miPrint"] = miPrint;
  kommandoer_["miPreview"] = miPreview;
  kommandoer_["miChoosePrinter"] = miChoosePrinter;
  kommandoer_["miClose"] = miClose;
  kommandoer_["miArrange"] = miArrange;
  kommandoer_["miCloseActiveWindow"] = miCloseActiveWindow;

  std::map<std::string, QMenu*> menuer = {{"&Fil", miFile},      {"&Rediger", miEdit},
                                          {"&System", miSystem}, {"&Vinduer", miWindow},
                                          {"&Hjælp", miHelp},    {"&System/Su&pport", miSupport}};
  // The module's own menus, in order between the framework's: Fil, Rediger, Beregninger, Datahåndtering,
  // Tekster, Arbejdsplan, System, Vinduer, Online, Hjælp.
  for (const char* titel : {"&Beregninger", "&Datahåndtering", "&Tekster", "&Arbejdsplan"}) {
    auto* m = new QMenu(Q(titel), menuBar());
    menuBar()->insertMenu(miSystem->menuAction(), m);
    menuer[titel] = m;
  }
  auto* online = new QMenu(Q("&Online"), menuBar());
  menuBar()->insertMenu(miHelp->menuAction(), online);
  menuBar()->removeAction(miWindow->menuAction());
  menuBar()->insertMenu(online->menuAction(), miWindow);
  menuer["&Online"] = online;
  const auto menu = [&](const std::string& sti) {
    if (const auto it = menuer.find(sti); it != menuer.end()) return it->second;
    const std::size_t skel = sti.rfind('/');
    QMenu* sub = menuer.at(sti.substr(0, skel))->addMenu(Q(sti.substr(skel + 1)));
    menuer[sti] = sub;
    return sub;
  };

  for (const PRKommando& k : PRKommandotabel()) {
    QMenu* m = menu(k.menu);
    QAction* foer = nullptr;
    if (m == miHelp) foer = miSystemInformation;
    if (m == miSystem) foer = miSupport->menuAction();
    if (*k.navn == '\0') {
      if (m == miFile) continue;  // the file menu's separator is put in below
      if (foer != nullptr) m->insertSeparator(foer);
      else m->addSeparator();
      continue;
    }
    auto* a = new QAction(Q(k.tekst), m);
    a->setObjectName(Q(k.navn));
    if (*k.genvej != '\0') a->setShortcut(QKeySequence(Q(k.genvej)));
    if (k.hjaelp != 0) a->setProperty("helpContext", k.hjaelp);
    m->insertAction(foer, a);
    kommandoer_[k.navn] = a;
  }
  // The file menu: print, preview, printer choice, the module's items, the calculator and the end; the
  // framework's items the module has no use for stay out of it.
  for (QAction* a : miFile->actions()) miFile->removeAction(a);
  for (const char* navn : {"miPrint", "miPreview", "miChoosePrinter", "miToptekster", "miBundtekster",
                           "miRedigerUdskriftstandard", "", "miImportSettings", "miExportSettings"}) {
    if (*navn == '\0') miFile->addSeparator();
    else miFile->addAction(Kommando(navn));
  }
  miFile->addAction(miCalculator);
  miFile->addAction(miClose);
  // The system menu: the support sub-menu after the module's items and their separator.
  miSystem->removeAction(miSupport->menuAction());
  miSystem->addMenu(miSupport);

  const auto paa = [this](const char* navn, std::function<void()> f) {
    if (QAction* a = Kommando(navn)) connect(a, &QAction::triggered, this, [f = std::move(f)] { f(); });
  };
  paa("miSystemSetup", [this] { miSystemSetupClick(); });
  paa("actImportR75P1", [this] { model_.ImporterR75(1); });
  paa("actImportR75P2", [this] { model_.ImporterR75(2); });
  paa("miInputprincip", [this] {
    if (!CloseAllChildren()) {
      platform::userInteraction().showMessage(platform::MessageKind::Information, "",
                                              "Kunden skal lukkes, før der kan ændres i standardværdierne.");
      return;
    }
    if (TPRSettingContainer* c = PRIndstillinger()) TfPrinStd(*c, this).exec();
    activateWindow();
  });
  paa("miVurderingsprincip", [this] {
    if (!CloseAllChildren()) {
      platform::userInteraction().showMessage(platform::MessageKind::Information, "",
                                              "Kunden skal lukkes, før der kan ændres i standardværdierne.");
      return;
    }
    if (TPRSettingContainer* c = PRIndstillinger()) TfStdVurd(*c, this).exec();
    activateWindow();
  });
  paa("miImportSettings", [] {
    if (TPRSettingContainer* c = PRIndstillinger()) ImporterStandardKommando(*c);
  });
  paa("miExportSettings", [] {
    if (TPRSettingContainer* c = PRIndstillinger()) EksporterStandardKommando(*c);
  });
  paa("miToptekster", [this] { RedigerSidehoved(true, model_.Stier.Indstillinger); });
  paa("miBundtekster", [this] { RedigerSidehoved(false, model_.Stier.Indstillinger); });
  paa("miNulstil", [this] { model_.Nulstil(); });
  paa("miOverfoer", [this] { model_.OverfoerFraSidsteAar(false); });
  paa("miUnlockExYear", [this] { model_.TilladAendringSidsteAar(); });
  paa("miSelvangivelse", [this] {
    if (ValiderAlleVinduer()) UdfyldSKListe(model_.Kontekst(), *this, 3);
  });
  paa("miHjaelpIndhold", [this] {
    // An input window in front answers with its own help.
    const QMdiSubWindow* aktiv = Area() != nullptr ? Area()->activeSubWindow() : nullptr;
    const int emne = aktiv != nullptr ? aktiv->property("helpContext").toInt() : 0;
    miHjaelpClick(emne != 0 ? emne : kPRHjaelpIndhold);
  });
  paa("miSupportHjaelp", [this] { miHjaelpClick(kPRHjaelpSupport); });
  paa("miSidsteNyt", [this] { miHjaelpClick(kPRHjaelpSidsteNyt); });
  // The input windows: enabled once their window is registered.
  for (const PRKommando& k : PRKommandotabel()) {
    const std::string navn = k.navn;
    if (!navn.empty() && std::string(k.menu).rfind("&Rediger", 0) == 0)
      paa(k.navn, [this, navn] {
        if (model_.AabnVindue(navn)) VisIndtastningsTips();
      });
  }
  // The texts, work plans, the definition editor, statements and voucher list likewise.
  for (const char* navn : {"miRedigerTekst", "miNyTekst", "miOpretArbPlan", "miRedigerArbPlan",
                           "miRedigerUdskriftstandard", "miIndkP1", "miBerFormue", "miBerKapital",
                           "miPrintPrivatForbrug", "miBilagsliste"})
    paa(navn, [this, navn] { model_.AabnVindue(navn); });
  connect(miAbout, &QAction::triggered, this, [this] {
    static const bool grafik = (InitPRGrafik(), true);
    static_cast<void>(grafik);
    ui::TAboutInfo om = PROmInfo([this] { miSystemInformationClick(); });
    om.SplashPicture = kSplashBillede;
    ui::VisAboutBoks(om, this);
  });
}

void TMainForm::ByggVaerktoejslinje() {
  QToolBar* bar = tbaSDI();
  bar->clear();
  bar->setIconSize(QSize(24, 24));
  bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  int gruppe = 0;
  for (const PRVaerktoej& v : PRVaerktoejslinje()) {
    if (*v.navn == '\0') {
      bar->addSeparator();
      ++gruppe;
      continue;
    }
    const QColor farve = Gruppefarve(gruppe);
    const QIcon ikon =
        v.ikon != nullptr ? ui::StandardIcon(v.ikon, Q(v.maerke), farve) : ui::FormSheetIcon(Q(v.maerke), farve);
    auto* knap = new QAction(ikon, Q(v.hint), bar);
    knap->setObjectName(QStringLiteral("tb") + Q(v.navn));
    knap->setToolTip(Q(v.hint));
    QAction* kommando = Kommando(v.navn);
    if (std::string(v.navn) == "tbSearchQuarel") {
      knap->setObjectName(Q(v.navn));
      connect(knap, &QAction::triggered, this, [this] { ui::SoegQuarel(this); });
      bar->addAction(knap);
      kommandoer_[v.navn] = knap;
      continue;
    }
    if (kommando != nullptr) {
      knap->setEnabled(kommando->isEnabled());
      connect(kommando, &QAction::enabledChanged, knap, &QAction::setEnabled);
      connect(knap, &QAction::triggered, kommando, [kommando] {
        if (kommando->isEnabled()) kommando->trigger();
      });
      if (kommando->icon().isNull()) kommando->setIcon(ikon);
    }
    bar->addAction(knap);
    kommandoer_[std::string("tb") + v.navn] = knap;
  }
}

void TMainForm::ByggOnline() {
  QAction* hjem = Kommando("miHjemmeside");
  const std::string hjemmeside = ui::HjemmesideAdresse();
  // Without an address in the settings there is no page to open: the item stays out, not greyed.
  hjem->setVisible(!hjemmeside.empty());
  connect(hjem, &QAction::triggered, this, [hjemmeside] { ui::AabnAdresse(ui::WebAdresse(hjemmeside)); });
  QMenu* online = qobject_cast<QMenu*>(hjem->parent());
  onlineLinks_ = new ui::OnlineLinks(online, "regnskabsmodul");
  // A menu with nothing to open stays out of the menu bar until a download brings links.
  onlineLinks_->Opdateret = [online, hjem, links = onlineLinks_] {
    online->menuAction()->setVisible(hjem->isVisible() || links->HarLinks());
  };
  onlineLinks_->Start(model_.Stier.Brugermappe);

  // The online-help items stand where the table puts "&Kontakt support", the first of them by default.
  QAction* kontakt = Kommando("miKontaktSupport");
  for (QAction* punkt : ui::TilfoejOnlineHjaelp(miHelp, kontakt))
    if (punkt->text() == Q("&Kontakt support")) {
      punkt->setObjectName(QStringLiteral("miKontaktSupport"));
      kommandoer_["miKontaktSupport"] = punkt;
    }
  if (Kommando("miKontaktSupport") == kontakt) kommandoer_.erase("miKontaktSupport");
  delete kontakt;

  connect(Kommando("miEditor"), &QAction::triggered, this, [this] {
    ui::TfEditor editor(this);
    editor.exec();
  });
}

void TMainForm::OpdaterMenuer() {
  setWindowTitle(Q(model_.Titel()));
  const std::map<std::string, bool> t = model_.MenuTilstand();
  for (const PRKommando& k : PRKommandotabel()) {
    if (*k.navn == '\0') continue;
    QAction* a = Kommando(k.navn);
    if (a == nullptr) continue;
    const auto it = t.find(k.navn);
    a->setEnabled(it != t.end() && it->second);
  }
  for (const char* navn :
       {"miSystemSetup", "miInputprincip", "miVurderingsprincip", "miToptekster", "miBundtekster", "miHjaelpIndhold",
        "miSupportHjaelp", "miSidsteNyt", "miEditor", "miHjemmeside", "miKontaktSupport"})
    if (QAction* a = Kommando(navn)) a->setEnabled(true);
  if (QAction* a = Kommando("miImportSettings")) a->setEnabled(KanImportereStandard());
  if (QAction* a = Kommando("miExportSettings")) a->setEnabled(KanEksportereStandard());
  // The print choice and the preview with the customer open, once their dialogs are registered.
  for (const char* navn : {"miPrint", "miPreview"})
    if (QAction* a = Kommando(navn)) a->setEnabled(t.count(navn) != 0 && t.at(navn));
}

bool TMainForm::ValiderAlleVinduer() {
  for (ui::ChildWindow* c : Children().Children()) {
    auto* w = dynamic_cast<ui::TfKWSDICh*>(c);
    auto* v = dynamic_cast<PRValiderbar*>(c);
    if (w == nullptr || v == nullptr) continue;
    w->setFocus();
    if (!v->ValidateInput()) return false;
  }
  setFocus();
  return true;
}

void TMainForm::FoersteAktivering() {
  if (aabnet_) return;
  aabnet_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  int kode = 0;
  try {
    FoersteStart(PRIndstillinger(), model_.Stier.ProgramMappe, model_.Stier.Indstillinger);
    kode = model_.AabnKunde();
  } catch (...) {
    QApplication::restoreOverrideCursor();
    throw;
  }
  QApplication::restoreOverrideCursor();
  OpdaterMenuer();
  if (kode != 0) {
    lukker_ = true;
    QCoreApplication::exit(kode);
  }
}

void TMainForm::AfslutVedSignal() {
  if (lukker_) return;
  afsluttes_ = true;
  // What a dialog or a wait started unwinds first: the dialogs end as Cancel ends them, unanswered.
  if (ui::QuarelApplication::EventDepth() > 1) {
    ui::LukModalDialogUbesvaret();
    QTimer::singleShot(20, this, [this] { AfslutVedSignal(); });
    return;
  }
  lukker_ = true;
  // Never held by a check: a window that refuses closes all the same, and the figures are then neither saved
  // nor transferred, as when a user's close is refused by a window.
  const bool gyldige = ValiderAlleVinduer();
  const std::vector<ui::ChildWindow*> boern = Children().Children();
  for (auto it = boern.rbegin(); it != boern.rend(); ++it) (*it)->CloseWindow();
  if (gyldige) model_.Luk(false);
  close();
}

void TMainForm::BringForrest() {
  ++fremhaevet_;
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
  if (!isActiveWindow()) QApplication::alert(this);
}

void TMainForm::Kanalbesked(const platform::ChannelMessage& m) {
  if (m.kind == platform::channel_kind::kBringForward) {
    BringForrest();
    return;
  }
  model_.ModtagSkaermSvar(m);
}

void TMainForm::VisSkatSkaerm(std::uint32_t kode) {
  const std::uint32_t id = model_.VisSkatSkaerm(kode);
  if (id == 0) return;
  // The answer comes when the user closes the tax module's screen; meanwhile only a tax module that is gone
  // ends the wait.
  auto* vagt = new QTimer(this);
  connect(vagt, &QTimer::timeout, this, [this, vagt, id] {
    if (!model_.VentPaaSkaerm(id)) vagt->deleteLater();
  });
  vagt->start(SkaermTjek);
}

std::optional<tax_exchange::SkatTilPRRec> TMainForm::BeregnSkat() {
  try {
    return model_.BeregnSkat();
  } catch (const std::exception& e) {
    platform::userInteraction().showMessage(platform::MessageKind::Error, platform::applicationTitle(), e.what());
    return std::nullopt;
  }
}

void TMainForm::closeEvent(QCloseEvent* event) {
  if (!lukker_) {
    if (!CloseAllChildren()) {
      event->ignore();
      return;
    }
    lukker_ = true;
    // A close whose save failed stays open unless the user (or the session's end) ends it all the same.
    if (!model_.Luk(!afsluttes_)) {
      lukker_ = false;
      event->ignore();
      return;
    }
  }
  TfKWSDI::closeEvent(event);
  if (event->isAccepted()) QCoreApplication::exit(model_.Slutkode());
}

void TMainForm::miPrintClick() { model_.AabnVindue("miPrint"); }
void TMainForm::miPreviewClick() { model_.AabnVindue("miPreview"); }

void TMainForm::miChoosePrinterClick() {
  if (print::KWPrinter().GetPrinters().empty()) {
    model_.KontrollerPrinter();
    return;
  }
  if (!CloseAllChildren()) return;
  TfKWSDI::miChoosePrinterClick();
}

void TMainForm::miSystemSetupClick() {
  if (!CloseAllChildren()) {
    platform::userInteraction().showMessage(platform::MessageKind::Information, "",
                                            "Kunden skal lukkes, før der kan ændres i systemopsætningen.");
    return;
  }
  if (TPRSettingContainer* c = PRIndstillinger()) {
    TfSystemSetup d(*c, DefinitionsMappe(model_.Stier.ProgramMappe), this);
    d.exec();
  }
  activateWindow();
}

void TMainForm::miHjaelpClick(int emne) { ui::VisHjaelpEmne(this, model_.Stier.HjaelpMappe, emne, kPRModulTitel); }

}  // namespace quarel::accounting::windows
