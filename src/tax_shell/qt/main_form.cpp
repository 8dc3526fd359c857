#include "tax_shell/qt/main_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include "platform/user_interaction.h"
#include "tax_shell/qt/dialoger.h"
#include "tax_shell/qt/online_menu.h"
#include "tax_shell/qt/splash.h"
#include "tax_shell/qt/startside.h"
#include "tax_shell/tjenester.h"
#include "ui/qt/channel_notifier.h"
#include "ui/qt/qt_text.h"

namespace quarel::tax_shell {

using ui::Q;
using ui::S;

namespace {

// "desc (*.x)|*.x|desc2|*.y" in Qt's form, both cases of the patterns accepted.
QString QtFilter(const std::string& filter) {
  QStringList dele = Q(filter).split(QLatin1Char('|'));
  QStringList ud;
  for (int i = 0; i + 1 < dele.size(); i += 2) {
    if (dele[i].isEmpty()) continue;
    QStringList moenstre;
    for (const QString& m : dele[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      moenstre << m << m.toLower();
    }
    moenstre.removeDuplicates();
    QString beskrivelse = dele[i];
    const auto parentes = beskrivelse.indexOf(QLatin1Char('('));
    if (parentes > 0) beskrivelse = beskrivelse.left(parentes).trimmed();
    ud << beskrivelse + QStringLiteral(" (") + moenstre.join(QLatin1Char(' ')) + QStringLiteral(")");
  }
  return ud.join(QStringLiteral(";;"));
}

}  // namespace

TMainForm::TMainForm(const std::vector<std::string>& argv) : TfKWSDI(QStringLiteral("MainForm")) {
  InitGrafik();
  SystemInformationHelp = 5700;
  ventedialog_ = std::make_unique<TfLinkWaitDlg>(this);
  BygKommandoer();
  // The model's construction already shows the caption and asks its first question.
  model_ = std::make_unique<TMainFormModel>(*this, argv);
  startside_ = new TfAppStartDialog(model_->AppStartDialog(), Area());
  model_->AppStartDialog().SetDialogHeight(StartsideHoejde(SkaermHoejde()), 100'000);
  OpdaterFilmenu();
  online_->Start(Hoved.Brugermappe);
  model_->SaetMenuTilstand(false);
  StartKanal();

  // The postal data are taken over from the worker as soon as it ends.
  auto* postdataTimer = new QTimer(this);
  postdataTimer->setInterval(100);
  connect(postdataTimer, &QTimer::timeout, this, [this, postdataTimer] {
    model_->PostData().Poll();
    if (model_->PostData().Klar() || model_->PostData().Fejlet()) postdataTimer->stop();
  });
  postdataTimer->start();

  if (Hoved.AlwaysMax) setWindowState(windowState() | Qt::WindowMaximized);
}

TMainForm::~TMainForm() {
  delete notifier_;
  kanal_.reset();
  delete startside_;
  startside_ = nullptr;
}

void TMainForm::BygKommandoer() {
  miOpen->setText(QString::fromUtf8("&Åben kunde..."));
  miNew->setText(QString::fromUtf8("&Opret ny kunde..."));
  miCloseFile->setText(QString::fromUtf8("&Luk kunde"));
  miSave->setText(QString::fromUtf8("&Gem kunde"));
  miSaveAs->setText(QString::fromUtf8("G&em kunde som..."));
  miClose->setText(QString::fromUtf8("&Afslut skatteberegning"));
  actRedigerkunde_ = miEdit->addAction(QString::fromUtf8("&Ret kundestamdata..."));
  actRedigerkunde_->setObjectName(QStringLiteral("actRedigerkunde"));
  kommandoer_ = {{"actOpen", miOpen},         {"actNew", miNew},     {"actCloseFile", miCloseFile},
                 {"actSave", miSave},         {"miSaveAs", miSaveAs}, {"actUdskriv", miPrint},
                 {"actRedigerkunde", actRedigerkunde_}};
  // Printouts and the about box come with their own parts.
  miPreview->setEnabled(false);
  miAbout->setEnabled(false);
  // The version check on demand and its schedule, under Help before the about box.
  QAction* kontrol = new QAction(QString::fromUtf8("O&pdateringskontrol"), miHelp);
  kontrol->setObjectName(QStringLiteral("OpdaterProgram"));
  QAction* plan = new QAction(QString::fromUtf8("&Indstillinger for opdateringskontrol"), miHelp);
  plan->setObjectName(QStringLiteral("OpdateringInterval1"));
  miHelp->insertActions(miAbout, {kontrol, plan});
  miHelp->insertSeparator(miAbout);
  connect(kontrol, &QAction::triggered, this, [] {
    if (const auto& vk = ShellTjenester().versionskontrol) vk->Koer(true);
  });
  connect(plan, &QAction::triggered, this, [] {
    if (const auto& vk = ShellTjenester().versionskontrol) vk->VaelgPlan();
  });
  online_ = new OnlineMenu(menuBar(), miHelp->menuAction(), miHelp, kontrol);
  connect(miCloseFile, &QAction::triggered, this, [this] { model_->miCloseFileClick(); });
  connect(miSaveAs, &QAction::triggered, this, [this] { model_->GemSom(); });
  connect(actRedigerkunde_, &QAction::triggered, this, [this] {
    SkjulStartside();
    model_->RedigerStamdata();
  });
}

QAction* TMainForm::Kommando(const std::string& navn) const {
  const auto it = kommandoer_.find(navn);
  if (it != kommandoer_.end()) return it->second;
  // The commands of later parts carry their names as object names.
  return findChild<QAction*>(Q(navn));
}

void TMainForm::StartKanal() {
  RegistrerBesked(platform::channel_kind::kBringForward, [this](const platform::ChannelMessage&) {
    BringForrest();
    return std::optional<platform::ChannelMessage>();
  });
  try {
    kanal_ = std::make_unique<platform::ChannelServer>([this](const platform::ChannelMessage& m) {
      const auto it = beskeder_.find(m.kind);
      return it == beskeder_.end() ? std::optional<platform::ChannelMessage>() : it->second(m);
    });
    notifier_ = new ui::ChannelNotifier(*kanal_, this);
  } catch (const platform::ChannelError&) {
    // Without the channel a second copy cannot bring this one forward; the program works all the same.
    kanal_.reset();
  }
}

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

void TMainForm::AnvendMenuTilstand(const MenuTilstand& m) {
  for (const auto& [navn, aktiv] : m.aktiv)
    if (QAction* a = Kommando(navn)) a->setEnabled(aktiv);
  for (const auto& [navn, synlig] : m.synlig)
    if (QAction* a = Kommando(navn)) a->setVisible(synlig);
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
  return s != nullptr ? s->geometry().height() : 768;
}

void TMainForm::OpdaterFilmenu() {
  for (QAction* a : historikPunkter_) {
    miFile->removeAction(a);
    delete a;
  }
  historikPunkter_.clear();
  if (!model_) return;
  const std::vector<TFileHistory::Punkt> punkter = model_->FileHistory().Punkter();
  if (punkter.empty()) return;
  historikPunkter_.push_back(miFile->addSeparator());
  for (const auto& p : punkter) {
    QAction* a = miFile->addAction(Q(p.caption));
    const int position = p.position;
    connect(a, &QAction::triggered, this, [this, position] { model_->FilHistorikKlik(position); });
    historikPunkter_.push_back(a);
  }
}

std::optional<std::string> TMainForm::SpoergKundenummer(const std::string& titel,
                                                        const std::function<bool(std::string&)>& kontrol) {
  TfNytKundeNr dialog(this, Q(titel), 1.25, kontrol);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.KundeNr();
}

std::optional<std::string> TMainForm::VaelgAabenFil(const FilDialog& d) {
  QFileDialog dialog(this, Q(d.titel), Q(d.mappe), QtFilter(d.filter));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return S(dialog.selectedFiles().front());
}

std::optional<std::string> TMainForm::VaelgGemFil(const FilDialog& d) {
  QFileDialog dialog(this, Q(d.titel), Q(d.mappe), QtFilter(d.filter));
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
  TfSkatType dialog(this, spoergsmaal);
  const bool ja = dialog.exec() == QDialog::Accepted;
  kontrollerIkkeIgen = dialog.KontrollerIkkeIgen();
  return ja;
}

PostdataVentedialog& TMainForm::Ventedialog() { return *ventedialog_; }

bool TMainForm::SpoergInputVinduer() {
  for (ui::ChildWindow* c : Children().Children())
    if (c->IsVisible() && !c->CloseQuery()) return false;
  return true;
}

void TMainForm::LukAlleInputVinduer() {
  const std::vector<ui::ChildWindow*> boern = Children().Children();
  for (auto it = boern.rbegin(); it != boern.rend(); ++it) (*it)->CloseWindow();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TMainForm::InputVinduerEfterGem() {
  for (ui::ChildWindow* c : Children().Children())
    if (auto* vindue = dynamic_cast<Inputvindue*>(c)) vindue->EfterGem();
}

void TMainForm::AfslutProgram() {
  lukker_ = true;
  hide();
  QCoreApplication::exit(0);
}

// ---- the framework's hooks

void TMainForm::miOpenClick() {
  SkjulStartside();
  model_->AabnKundeKommando();
}

void TMainForm::miNewClick() { model_->miNewClick(); }

void TMainForm::miSaveClick() { model_->Gem(); }

bool TMainForm::event(QEvent* e) {
  const bool svar = TfKWSDI::event(e);
  if (e->type() == QEvent::WindowActivate && !aktiverer_ && !lukker_) {
    // After the activation itself: the first activation opens dialogs of its own.
    QTimer::singleShot(0, this, [this] {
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
  if (!model_->FormCloseQuery() || !model_->FormClose()) {
    e->ignore();
    return;
  }
  lukker_ = true;
  TfKWSDI::closeEvent(e);
}

void TMainForm::changeEvent(QEvent* e) {
  TfKWSDI::changeEvent(e);
  if (e->type() == QEvent::WindowStateChange && startside_ != nullptr) startside_->SaetMaksimeret(isMaximized());
}

}  // namespace quarel::tax_shell
