/*
 * Builds the small modal dialogs and the functions that run them and turn their outcome into a
 * plain number. The set-up dialog works on a copy of the settings, read on construction and stored
 * again by GemDialog. The two choice dialogs keep their answer in radio buttons, so the number is
 * read after exec() while the dialog still stands on the stack. Leaving one of them without OK
 * gives a number outside its choices.
 */
#include "business/windows/virk_dialoger.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/qt/kw_buttons.h"

namespace quarel::business {

namespace {
// The literals are read as UTF-8 whatever the system's code page, so the Danish letters survive.
QString U(const char* s) { return QString::fromUtf8(s); }
}  // namespace

TfSystemSetup::TfSystemSetup(QWidget* parent) : TfKWDlg(QStringLiteral("TfSystemSetup"), parent) {
  setWindowTitle(U("Systemopsætning"));
  setProperty("helpContext", kHjaelp);
  // Read before the boxes are made, since their first state comes from v_.
  v_ = shell::VirkIndstillinger::Laes();
  auto* lag = new QVBoxLayout(Indhold());
  lag->setContentsMargins(16, 16, 16, 16);
  autoEnter_ = new QCheckBox(U("Feltskift efter Enter"), Indhold());
  autoEnter_->setObjectName(QStringLiteral("chkAutoEnter"));
  autoEnter_->setProperty("helpContext", 51307);
  alwaysMax_ = new QCheckBox(U("Vinduer starter maksimeret"), Indhold());
  alwaysMax_->setObjectName(QStringLiteral("chkAlwaysMax"));
  alwaysMax_->setProperty("helpContext", 51306);
  autoEnter_->setChecked(v_.AutoEnter);
  alwaysMax_->setChecked(v_.AlwaysMax);
  lag->addWidget(autoEnter_);
  lag->addWidget(alwaysMax_);
  lag->addStretch(1);
  resize(247, 186);
  bnxHelp()->Emne = kHjaelp;
}

// Both boxes go into v_ before Gem(), so Indstillinger() afterwards gives what was stored.
void TfSystemSetup::GemDialog() {
  v_.AutoEnter = autoEnter_->isChecked();
  v_.AlwaysMax = alwaysMax_->isChecked();
  v_.Gem();
}

TfUgiftP2::TfUgiftP2(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TfUgiftP2"));
  setWindowTitle(U("Vælg metode for Person 2's virksomheder"));
  // The title bar has no close button, but Escape still rejects the dialog, which VaelgMetodeP2
  // reports as -1.
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint & ~Qt::WindowCloseButtonHint);
  auto* lag = new QVBoxLayout(this);
  auto* tekst = new QLabel(U("Person 2 har virksomheder, der skal afvikles da Person 1 "
                             "og Person 2 ikke længere er "
                             "er gift. Vælg en af nedenstående afviklingsmetoder."),
                           this);
  tekst->setWordWrap(true);
  lag->addWidget(tekst);
  auto* gruppe = new QGroupBox(U(" Vælg "), this);
  auto* g = new QVBoxLayout(gruppe);
  nulstil_ = new QRadioButton(U("Nulstil Person 2's virksomheder"), gruppe);
  driftleder_ = new QRadioButton(U("Gør Person 1 til driftleder for Person 2's virksomheder"), gruppe);
  // Radio buttons with the same parent exclude each other, so with one set from the start Valg()
  // needs to look at only one of them.
  driftleder_->setChecked(true);
  g->addWidget(nulstil_);
  g->addWidget(driftleder_);
  lag->addWidget(gruppe);
  auto* knapper = new QHBoxLayout;
  auto* ok = new ui::TKWBtn(QStringLiteral("OK"), this);
  ok->setDefault(true);
  auto* annuller = new ui::TKWBtn(QStringLiteral("Annuller"), this);
  knapper->addStretch(1);
  knapper->addWidget(ok);
  knapper->addWidget(annuller);
  lag->addLayout(knapper);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(annuller, &QPushButton::clicked, this, &QDialog::reject);
  resize(385, 173);
}

int TfUgiftP2::Valg() const { return nulstil_->isChecked() ? 0 : 1; }

TfPrtPerson::TfPrtPerson(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TfPrtPerson"));
  setWindowTitle(U("Vælg person"));
  auto* lag = new QVBoxLayout(this);
  auto* gruppe = new QGroupBox(U(" Valg af aktuel person "), this);
  auto* g = new QVBoxLayout(gruppe);
  person1_ = new QRadioButton(U("Person 1"), gruppe);
  person1_->setChecked(true);
  g->addWidget(person1_);
  // Needs no member: when person1_ is not checked, this one is.
  g->addWidget(new QRadioButton(U("Person 2"), gruppe));
  lag->addWidget(gruppe);
  auto* ok = new ui::TKWBtn(QStringLiteral("OK"), this);
  ok->setDefault(true);
  lag->addWidget(ok, 0, Qt::AlignHCenter);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  resize(150, 132);
}

int TfPrtPerson::ValgtPerson() const { return person1_->isChecked() ? 1 : 2; }

int VaelgSimPerson(const VirkModul& m, QWidget* parent) {
  // The shell decides whether the question is asked. There is no cancel button, but Escape or the
  // title bar ends the dialog too, and that gives 0, which is no person.
  return shell::VaelgSimPerson(m, [parent] {
    TfPrtPerson d(parent);
    return d.exec() == QDialog::Accepted ? d.ValgtPerson() : 0;
  });
}

void StartMaksimeret(QDialog& d) {
  // Changing a window flag hides a widget that is already shown, so this belongs before the
  // showing.
  d.setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  if (shell::VirkIndstillinger::Laes().AlwaysMax) d.setWindowState(d.windowState() | Qt::WindowMaximized);
}

int VaelgMetodeP2(QWidget* parent) {
  TfUgiftP2 d(parent);
  // 0 is a real choice here, so a caller must compare with -1 and not test for zero.
  return d.exec() == QDialog::Accepted ? d.Valg() : -1;
}

}  // namespace quarel::business
