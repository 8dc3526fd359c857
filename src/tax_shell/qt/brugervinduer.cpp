#include "tax_shell/qt/brugervinduer.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/application.h"
#include "platform/user_interaction.h"
#include "tax_shell/hovedvindue.h"
#include "tax_shell/kundenummer.h"
#include "tax_shell/qt/knapper.h"
#include "ui/qt/qt_text.h"

namespace quarel::tax_shell {

using ui::Q;
using ui::S;

namespace {

// Upper-case initials of at most three characters.
QLineEdit* InitialFelt(QWidget* ejer, const char* navn) {
  auto* e = new QLineEdit(ejer);
  e->setObjectName(QString::fromLatin1(navn));
  e->setMaxLength(3);
  e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("WWW")) + 16);
  QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
    const int pos = e->cursorPosition();
    e->setText(t.toUpper());
    e->setCursorPosition(pos);
  });
  return e;
}

}  // namespace

TfBruger::TfBruger(QWidget* parent, const std::string& initialer, const std::string& navn)
    : ui::TfQDBaseDialog(QStringLiteral("TfBruger"), parent) {
  setWindowTitle(QStringLiteral("Brugeroprettelse"));
  edId = InitialFelt(this, "edId");
  edId->setText(Q(initialer));
  edId->setReadOnly(true);
  edId->setEnabled(false);
  edNavn = new QLineEdit(Q(navn), this);
  edNavn->setObjectName(QStringLiteral("edNavn"));
  edNavn->setMinimumWidth(edNavn->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 36);
  auto* felter = new QFormLayout;
  felter->addRow(QStringLiteral("Initialer"), edId);
  felter->addRow(QStringLiteral("Navn"), edNavn);
  QPushButton* ok = Knap(this, "KWOk1", QStringLiteral("OK"));
  ok->setDefault(true);
  QPushButton* annuller = Knap(this, "KWCancel1", QStringLiteral("&Annuller"));
  auto* knapper = new QHBoxLayout;
  knapper->addStretch();
  knapper->addWidget(ok);
  knapper->addWidget(annuller);
  knapper->addWidget(HjaelpKnap(this, 51600));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(felter);
  layout->addLayout(knapper);
  connect(ok, &QPushButton::clicked, this, [this] { KWOk1Click(); });
  connect(annuller, &QPushButton::clicked, this, &QDialog::reject);
}

void TfBruger::showEvent(QShowEvent* event) {
  ui::TfQDBaseDialog::showEvent(event);
  edNavn->setFocus();
}

std::string TfBruger::Navn() const { return S(edNavn->text()); }

void TfBruger::KWOk1Click() {
  if (edNavn->text().trimmed().isEmpty()) {
    platform::userInteraction().showMessage(platform::MessageKind::Error, "", "Brugers navn skal udfyldes. Prøv igen.");
    edNavn->setFocus();
    return;
  }
  accept();
}

std::optional<std::string> VisBrugerDialog(QWidget* parent, const std::string& initialer, const std::string& navn,
                                           const QString& caption) {
  TfBruger dialog(parent, initialer, navn);
  dialog.Setdata(caption);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Navn();
}

TfLogon::TfLogon(QWidget* parent)
    : ui::TfQDBaseDialog(QStringLiteral("TfLogon"), parent,
                         Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(QStringLiteral("Opstart"));
  auto* gruppe = new QGroupBox(QStringLiteral(" Brugeridentifikation "), this);
  UserId = InitialFelt(gruppe, "UserId");
  cbGem = new QCheckBox(QStringLiteral("Gem initialer"), gruppe);
  cbGem->setObjectName(QStringLiteral("cbGem"));
  auto* felter = new QFormLayout(gruppe);
  felter->addRow(QStringLiteral("Initialer"), UserId);
  felter->addRow(QString(), cbGem);
  QPushButton* ok = Knap(this, "KWOk1", QStringLiteral("OK"));
  ok->setDefault(true);
  QPushButton* afbryd = Knap(this, "KWAbort1", QStringLiteral("Afbryd"));
  auto* knapper = new QHBoxLayout;
  knapper->addStretch();
  knapper->addWidget(ok);
  knapper->addWidget(afbryd);
  knapper->addWidget(HjaelpKnap(this, 200));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(gruppe);
  layout->addLayout(knapper);
  connect(ok, &QPushButton::clicked, this, [this] { KWOk1Click(); });
  connect(afbryd, &QPushButton::clicked, this, &QDialog::reject);
}

void TfLogon::Forbered(const std::string& aktuelle) {
  const LogonStart start = ForberedLogon(aktuelle);
  UserId->setText(Q(start.Initialer).toUpper());
  cbGem->setChecked(start.Gem);
}

void TfLogon::KWOk1Click() {
  const auto opret = [this](const std::string& initialer) {
    return VisBrugerDialog(this, initialer, "", QStringLiteral("Brugeroprettelse"));
  };
  if (KontrollerBruger(S(UserId->text()), cbGem->isChecked(), opret, bruger_) == LogonUdfald::Ok) {
    accept();
    return;
  }
  UserId->setFocus();
  UserId->selectAll();
}

TfBrugLst::TfBrugLst(QWidget* parent) : ui::TfQDBaseDialog(QStringLiteral("TfBrugLst"), parent) {
  setWindowTitle(QString::fromUtf8("Brugerhåndtering"));
  OprList = new QTreeWidget(this);
  OprList->setObjectName(QStringLiteral("OprList"));
  OprList->setHeaderLabels({QStringLiteral("Init."), QStringLiteral("Navn")});
  OprList->setRootIsDecorated(false);
  OprList->setColumnWidth(0, OprList->fontMetrics().horizontalAdvance(QStringLiteral("Init.WW")) + 8);
  OprList->header()->setStretchLastSection(true);
  OprList->setSortingEnabled(true);
  OprList->sortByColumn(0, Qt::AscendingOrder);
  QPushButton* slet = Knap(this, "DelBtn", QStringLiteral("Slet..."));
  QPushButton* ret = Knap(this, "RetBtn", QStringLiteral("Ret..."));
  QPushButton* luk = Knap(this, "KWClose1", QStringLiteral("Luk"));
  luk->setDefault(true);
  auto* knapper = new QVBoxLayout;
  knapper->addWidget(slet);
  knapper->addWidget(ret);
  knapper->addStretch();
  knapper->addWidget(luk);
  knapper->addWidget(HjaelpKnap(this, 51500));
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(OprList, 1);
  layout->addLayout(knapper);
  connect(slet, &QPushButton::clicked, this, [this] { DelBtnClick(); });
  connect(ret, &QPushButton::clicked, this, [this] { RetBtnClick(); });
  connect(luk, &QPushButton::clicked, this, &QDialog::accept);
  connect(OprList, &QTreeWidget::itemDoubleClicked, this, [this] { RetBtnClick(); });
  resize(420, 300);
  FormCreate();
}

void TfBrugLst::FormCreate() {
  OprList->clear();
  for (const Operatoer& o : LaesOperatoerer(BrugerFil()))
    new QTreeWidgetItem(OprList, {Q(o.Initialer), Q(o.Navn)});
  if (OprList->topLevelItemCount() > 0) OprList->setCurrentItem(OprList->topLevelItem(0));
}

std::string TfBrugLst::Markeret() const {
  const QTreeWidgetItem* linje = OprList->currentItem();
  return linje != nullptr ? S(linje->text(0)) : std::string();
}

void TfBrugLst::DelBtnClick() {
  const Operatoer aktuel{Hoved.OperatoerInitialer, Hoved.OperatoerNavn};
  if (SletBruger(Markeret(), aktuel)) FormCreate();
}

void TfBrugLst::RetBtnClick() {
  Operatoer aktuel{Hoved.OperatoerInitialer, Hoved.OperatoerNavn};
  const auto dialog = [this](const Operatoer& o) {
    return VisBrugerDialog(this, o.Initialer, o.Navn, QStringLiteral("Brugerrettelse"));
  };
  if (RetBruger(Markeret(), aktuel, dialog)) {
    Hoved.OperatoerNavn = aktuel.Navn;
    FormCreate();
  }
}

bool LoginTjeneste::Logon(std::string& initialer) {
  TfLogon dialog(hovedvindue_);
  dialog.Forbered(Hoved.OperatoerInitialer);
  // 100 pixels below the main window's top, centred on it.
  if (hovedvindue_ != nullptr) {
    dialog.adjustSize();
    const QRect r = hovedvindue_->frameGeometry();
    dialog.move(r.center().x() - dialog.width() / 2, r.top() + 100);
  }
  if (dialog.exec() != QDialog::Accepted) return false;
  initialer = dialog.Bruger().Initialer;
  Hoved.OperatoerNavn = dialog.Bruger().Navn;
  return true;
}

}  // namespace quarel::tax_shell

namespace quarel::tax_shell {

TfTastNr::TfTastNr(QWidget* parent) : ui::TfQDBaseDialog(QStringLiteral("TfTastNr"), parent) {
  setWindowTitle(QStringLiteral("Indtast kundenummer..."));
  auto* tekst = new QLabel(QStringLiteral("Indtast et kundenummer (blank for kundeliste)"), this);
  edKundeNr = new ui::THistoryCombo(QStringLiteral("TfTastNr"), this);
  edKundeNr->setObjectName(QStringLiteral("edKundeNr"));
  edKundeNr->SetIniSectionName(QStringLiteral("TastHistory"));
  edKundeNr->SetIniFileName(Q(platform::applicationTitle() + ".ini"));
  tekst->setBuddy(edKundeNr);
  QPushButton* ok = Knap(this, "KWBmpBtn1", QStringLiteral("OK"));
  ok->setDefault(true);
  QPushButton* annuller = Knap(this, "KWCancel1", QStringLiteral("Annuller"));
  auto* knapper = new QHBoxLayout;
  knapper->addStretch();
  knapper->addWidget(ok);
  knapper->addWidget(annuller);
  knapper->addWidget(HjaelpKnap(this, 54700));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tekst);
  layout->addWidget(edKundeNr);
  layout->addLayout(knapper);
  connect(ok, &QPushButton::clicked, this, [this] { KWBmpBtn1Click(); });
  connect(annuller, &QPushButton::clicked, this, &QDialog::reject);
}

void TfTastNr::Forbered(const std::string& aarCiffer, std::function<bool(std::string&)> kontrol) {
  aarCiffer_ = aarCiffer;
  kontrol_ = std::move(kontrol);
  edKundeNr->lineEdit()->setMaxLength(static_cast<int>(kMaksKundeNrLaengde));
  edKundeNr->setFixedWidth(300);
  const QScreen* s = screen();
  const bool stor = s != nullptr && s->logicalDotsPerInch() > 96;
  setFixedWidth(stor ? 350 * 5 / 4 : 350);
  edKundeNr->setEditText(QString());
}

void TfTastNr::KWBmpBtn1Click() {
  std::string tekst = S(edKundeNr->currentText());
  if (kontrol_ && !kontrol_(tekst)) {
    QApplication::beep();
    edKundeNr->setFocus();
    edKundeNr->lineEdit()->selectAll();
    return;
  }
  // Leaving the box puts the typed number into its history.
  edKundeNr->Husk();
  accept();
}

std::string TfTastNr::HentFilnavn() const { return TastetKundefil(S(edKundeNr->currentText()), aarCiffer_); }

std::optional<std::string> VisTastNr(QWidget* parent, const std::string& aarCiffer,
                                     const std::function<bool(std::string&)>& kontrol) {
  TfTastNr dialog(parent);
  dialog.Forbered(aarCiffer, kontrol);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.HentFilnavn();
}

}  // namespace quarel::tax_shell
