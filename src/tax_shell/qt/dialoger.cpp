#include "tax_shell/qt/dialoger.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/user_interaction.h"
#include "ui/qt/qt_text.h"

namespace quarel::tax_shell {

using ui::Q;
using ui::S;

namespace {

QPushButton* Knap(QDialogButtonBox* boks, const char* tekst, QDialogButtonBox::ButtonRole rolle) {
  return boks->addButton(QString::fromUtf8(tekst), rolle);
}

bool StorSkrift(QWidget* w) {
  const QScreen* s = w->screen() != nullptr ? w->screen() : QGuiApplication::primaryScreen();
  return s != nullptr && s->logicalDotsPerInch() > 96;
}

}  // namespace

// ---- TfNytKundeNr

QHBoxLayout* OkAnnullerHjaelp(QDialog* dialog, int hjaelp, const std::function<void()>& ok) {
  auto* okKnap = new QPushButton(QStringLiteral("OK"), dialog);
  okKnap->setObjectName(QStringLiteral("KWOk1"));
  okKnap->setDefault(true);
  auto* annuller = new QPushButton(QStringLiteral("Annuller"), dialog);
  annuller->setObjectName(QStringLiteral("KWCancel1"));
  auto* hjaelpKnap = new QPushButton(QString::fromUtf8("&Hjælp"), dialog);
  auto* raekke = new QHBoxLayout;
  raekke->addStretch();
  raekke->addWidget(okKnap);
  raekke->addWidget(annuller);
  raekke->addWidget(hjaelpKnap);
  if (ok)
    QObject::connect(okKnap, &QPushButton::clicked, dialog, ok);
  else
    QObject::connect(okKnap, &QPushButton::clicked, dialog, &QDialog::accept);
  QObject::connect(annuller, &QPushButton::clicked, dialog, &QDialog::reject);
  QObject::connect(hjaelpKnap, &QPushButton::clicked, dialog, [hjaelp] { platform::userInteraction().showHelp(hjaelp); });
  return raekke;
}

TfNytKundeNr::TfNytKundeNr(QWidget* parent, const QString& caption, double breddeFaktor,
                           std::function<bool(std::string&)> kontrol)
    : TfQDBaseDialog(QStringLiteral("fNytKundeNr"), parent), kontrol_(std::move(kontrol)) {
  setWindowTitle(caption);
  SetCentred(true);
  auto* lag = new QVBoxLayout(this);
  auto* tekst = new QLabel(QString::fromUtf8("Indtast kundenummer:"), this);
  edit_ = new QLineEdit(this);
  edit_->setObjectName(QStringLiteral("NytKundeNr"));
  edit_->setMaxLength(76);
  edit_->setFixedWidth(300);
  tekst->setBuddy(edit_);
  lag->addWidget(tekst);
  lag->addWidget(edit_);
  auto* knapper = new QDialogButtonBox(this);
  QPushButton* ok = Knap(knapper, "OK", QDialogButtonBox::AcceptRole);
  Knap(knapper, "Annuller", QDialogButtonBox::RejectRole);
  QPushButton* hjaelp = Knap(knapper, "&Hjælp", QDialogButtonBox::HelpRole);
  ok->setDefault(true);
  lag->addWidget(knapper);
  connect(ok, &QPushButton::clicked, this, [this] { KWOk1Click(); });
  connect(knapper, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(hjaelp, &QPushButton::clicked, this, [] { platform::userInteraction().showHelp(54200); });
  const int bredde = static_cast<int>(350 * (StorSkrift(this) ? breddeFaktor : 1.0));
  setFixedWidth(bredde);
  edit_->setFocus();
}

void TfNytKundeNr::KWOk1Click() {
  std::string tekst = S(edit_->text());
  if (kontrol_ && !kontrol_(tekst)) {
    QApplication::beep();
    edit_->setFocus();
    return;
  }
  edit_->setText(Q(tekst));
  nr_ = tekst;
  accept();
}

// ---- TfSkatType

TfSkatType::TfSkatType(QWidget* parent, int spoergsmaal) : TfQDBaseDialog(QStringLiteral("fSkatType"), parent) {
  setWindowTitle(QString::fromUtf8("Beregningstype"));
  SetCentred(true);
  auto* lag = new QVBoxLayout(this);
  auto* gruppe = new QGroupBox(QString::fromUtf8("Skift beregningstype"), this);
  auto* gLag = new QVBoxLayout(gruppe);
  auto* lblSkift = new QLabel(this);
  lblSkift->setObjectName(QStringLiteral("lblSkift"));
  lblSkift->setText(spoergsmaal == 0
                        ? QString::fromUtf8("Ønskes indstillingen Vælg beregningstype (ved nyoprettelse)\n"
                                            "ændret fra Forskudsskat til Slutskat?")
                        : QString::fromUtf8("Ønskes forskudsskat ændret til slutskat for denne kunde?"));
  kontroller_ = new QCheckBox(QString::fromUtf8("Kontrollér ikke dette igen"), this);
  kontroller_->setObjectName(QStringLiteral("cbKontroller"));
  kontroller_->setChecked(true);
  gLag->addWidget(lblSkift);
  gLag->addWidget(kontroller_);
  lag->addWidget(gruppe);
  auto* knapper = new QDialogButtonBox(this);
  QPushButton* ja = Knap(knapper, "&Ja", QDialogButtonBox::AcceptRole);
  QPushButton* nej = Knap(knapper, "&Nej", QDialogButtonBox::RejectRole);
  QPushButton* hjaelp = Knap(knapper, "&Hjælp", QDialogButtonBox::HelpRole);
  // The customer's question changes the customer's data: an Enter meant for the window opening behind it
  // changes nothing.
  QPushButton* standard = spoergsmaal == 0 ? ja : nej;
  standard->setDefault(true);
  standard->setFocus();
  lag->addWidget(knapper);
  connect(knapper, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(knapper, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(hjaelp, &QPushButton::clicked, this, [] { platform::userInteraction().showHelp(800); });
}

bool TfSkatType::KontrollerIkkeIgen() const { return kontroller_->isChecked(); }

// ---- TfLinkWaitDlg

TfLinkWaitDlg::TfLinkWaitDlg(QWidget* parent) : QDialog(parent), timer_(new QTimer(this)) {
  setObjectName(QStringLiteral("fLinkWaitDlg"));
  setWindowTitle(QString::fromUtf8("Quarel:Zori 2014"));
  setFixedSize(355, 168);
  setCursor(Qt::WaitCursor);
  auto* lag = new QVBoxLayout(this);
  auto* tekst = new QLabel(QString::fromUtf8("Indlæser kommuneoplysninger. Vent venligst."), this);
  tekst->setAlignment(Qt::AlignCenter);
  lag->addWidget(tekst);
  timer_->setInterval(50);
}

PostdataVentedialog::Udfald TfLinkWaitDlg::Vis(Postdata& postdata) {
  constexpr int kFejlet = 2;
  QMetaObject::Connection forbindelse = connect(timer_, &QTimer::timeout, this, [this, &postdata] {
    postdata.Poll();
    if (postdata.Klar())
      done(QDialog::Accepted);
    else if (postdata.Fejlet())
      done(kFejlet);
  });
  timer_->start();
  const int svar = exec();
  timer_->stop();
  disconnect(forbindelse);
  if (svar == QDialog::Accepted) return Udfald::Klar;
  return svar == kFejlet ? Udfald::Fejlet : Udfald::Lukket;
}

}  // namespace quarel::tax_shell
