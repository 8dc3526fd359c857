/*
 * Builds the small dialogs around the customer list and hands each choice back as a plain number
 * or string; nothing here touches customer data itself. The delete and løbenummer dialogs are set
 * up after construction, run, and then asked for their choice once accepted. The search dialog
 * works the other way round: it stays open and calls the function it was given on each press,
 * showing a message only when that function reports no hit.
 */
#include "customer_data/windows/kunde_dialoger.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/texts.h"
#include "customer_data/kunde_valg.h"
#include "platform/user_interaction.h"
#include "ui/qt/qt_text.h"

namespace quarel::customer_data {

using ui::Q;
using ui::S;

namespace {

// Wires up cancel and help, but not OK: the caller connects accepted itself, so that a dialog can
// put a check in front of closing. The box belongs to d; the caller still has to place it in a
// layout.
QDialogButtonBox* Knapper(QDialog* d, int hjaelp, bool medAnnuller) {
  auto* boks = new QDialogButtonBox(d);
  boks->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  if (medAnnuller) boks->addButton(QStringLiteral("Annuller"), QDialogButtonBox::RejectRole);
  QPushButton* h = boks->addButton(QString::fromUtf8("&Hjælp"), QDialogButtonBox::HelpRole);
  QObject::connect(boks, &QDialogButtonBox::rejected, d, &QDialog::reject);
  QObject::connect(h, &QPushButton::clicked, d, [hjaelp] { platform::userInteraction().showHelp(hjaelp); });
  return boks;
}

}  // namespace

// ---- TfDeleteDlg

TfDeleteDlg::TfDeleteDlg(QWidget* parent) : TfQDBaseDialog(QStringLiteral("fDeleteDlg"), parent) {
  SetCentred(true);
  setWindowTitle(QStringLiteral("Slet kunde"));
  auto* gruppe = new QGroupBox(QString::fromUtf8(" Hvad skal slettes? "), this);
  radAll = new QRadioButton(QString::fromUtf8("Dette vil slette kundefilen for alle år i QV:Zori og QV:Værdipapir"));
  radAllAar = new QRadioButton(QString::fromUtf8("Dette vil slette kundefilen i QV:Zori xx og QV:Værdipapir xx"));
  radLbNr = new QRadioButton(QString::fromUtf8("Dette vil slette løbenummeret i QV:Zori xx og QV:Værdipapir xx"));
  auto* g = new QVBoxLayout(gruppe);
  // The buttons are created without a parent. The layout gives them gruppe as parent, which both
  // owns them and makes them exclude each other, so that checking one clears the others.
  for (QRadioButton* r : {radAll, radAllAar, radLbNr}) g->addWidget(r);
  radAllAar->setChecked(true);
  auto* boks = Knapper(this, 56200, true);
  connect(boks, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* l = new QVBoxLayout(this);
  l->addWidget(gruppe);
  l->addWidget(boks);
  radAllAar->setFocus();
}

// Call once per dialog: the year replaces the "xx" in the button texts themselves, so a second
// call finds no "xx" left and the first year stays. With "07" each "xx" in the two texts becomes
// "07"; the all-years text has none.
void TfDeleteDlg::Opsaet(const std::string& aarTekst, const std::string& titel, bool detteAar, bool loebenumre) {
  setWindowTitle(Q("Sletning af: " + titel));
  radLbNr->setEnabled(loebenumre);
  radLbNr->setText(radLbNr->text().replace(QStringLiteral("xx"), Q(aarTekst)));
  radAllAar->setEnabled(detteAar);
  radAllAar->setText(radAllAar->text().replace(QStringLiteral("xx"), Q(aarTekst)));
  // The constructor checked this button as the default. If it is now closed, the check must move,
  // or HentValg would return 1 for a choice the user cannot make. radAll is the one button that is
  // never disabled here.
  if (!radAllAar->isEnabled()) radAll->setChecked(true);
}

// The løbenummer choice is what remains: 2 is returned when neither of the other two buttons is
// checked.
int TfDeleteDlg::HentValg() const {
  if (radAll->isChecked()) return 0;
  return radAllAar->isChecked() ? 1 : 2;
}

// ---- TfSeek

TfSeek::TfSeek(QWidget* parent, Soeger soeg) : TfQDBaseDialog(QStringLiteral("fSeek"), parent), soeg_(std::move(soeg)) {
  setWindowTitle(QString::fromUtf8("Søgning"));
  eSearchStr = new QLineEdit(this);
  eSearchStr->setMaxLength(20);
  auto* felt = new QGroupBox(QString::fromUtf8(" Søg på "), this);
  rbKundenr = new QRadioButton(QStringLiteral("Kundenr"));
  rbNavn = new QRadioButton(QStringLiteral("Navn"));
  rbNavn->setChecked(true);
  auto* fl = new QHBoxLayout(felt);
  fl->addWidget(rbKundenr);
  fl->addWidget(rbNavn);
  auto* soegKnap = new QPushButton(QString::fromUtf8("&Søg"), this);
  // As the default button it also answers Enter in the search text, so a search can be run without
  // the mouse.
  soegKnap->setDefault(true);
  auto* naeste = new QPushButton(QString::fromUtf8("&Find næste"), this);
  auto* luk = new QPushButton(QStringLiteral("&Luk"), this);
  auto* hjaelp = new QPushButton(QString::fromUtf8("&Hjælp"), this);
  connect(soegKnap, &QPushButton::clicked, this, [this] { bnFindFirstClick(); });
  connect(naeste, &QPushButton::clicked, this, [this] { bnFindNextClick(); });
  // Closing counts as accept, but the result carries no meaning: the hits have already been
  // delivered through soeg_ while the dialog was open.
  connect(luk, &QPushButton::clicked, this, &QDialog::accept);
  connect(hjaelp, &QPushButton::clicked, this, [] { platform::userInteraction().showHelp(56400); });

  auto* l = new QVBoxLayout(this);
  auto* r1 = new QHBoxLayout;
  r1->addWidget(new QLabel(QString::fromUtf8("Søgetekst"), this));
  r1->addWidget(eSearchStr, 1);
  l->addLayout(r1);
  l->addWidget(felt);
  auto* r2 = new QHBoxLayout;
  for (QPushButton* k : {soegKnap, naeste, luk, hjaelp}) r2->addWidget(k);
  l->addLayout(r2);
  eSearchStr->setFocus();
}

// The kind passed on is 0 for customer number and 2 for name. A hit ends the call silently, since
// soeg_ has then already shown it. On a miss fraStart also picks the wording: "Find næste" by
// number after an earlier search gives "Der er ikke flere kunder med det kundenummer".
void TfSeek::Soeg(bool fraStart) {
  const int art = rbKundenr->isChecked() ? 0 : 2;
  if (soeg_(base::TrimBlanks(S(eSearchStr->text())), art, fraStart)) return;
  platform::userInteraction().showMessage(
      platform::MessageKind::Information, "Søgning",
      std::string(fraStart ? "Der findes ingen kunde med det " : "Der er ikke flere kunder med det ") +
          (art == 0 ? "kundenummer" : "navn"));
}

void TfSeek::bnFindFirstClick() {
  // Set before the search and whatever its outcome, so that a following "Find næste" continues and
  // does not begin again.
  searched_ = true;
  Soeg(true);
}

void TfSeek::bnFindNextClick() {
  // Without an earlier search there is nothing to continue from, so the first "Find næste" acts as
  // "Søg" and also gets the message of a first search.
  const bool fraStart = !searched_;
  searched_ = true;
  Soeg(fraStart);
}

// ---- TfKLCust

TfKLCust::TfKLCust(QWidget* parent, std::uint16_t maske)
    : TfQDBaseDialog(QStringLiteral("fKLCust"), parent), maske_(maske) {
  SetCentred(true);
  setWindowTitle(QStringLiteral("fKLCust"));
  auto* liste = new QListWidget(this);
  for (const std::string& linje : KolonneLinjer(maske)) liste->addItem(Q(linje));
  auto* boks = new QDialogButtonBox(this);
  boks->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
  boks->addButton(QStringLiteral("&Fortryd"), QDialogButtonBox::RejectRole);
  connect(boks, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(boks, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* l = new QVBoxLayout(this);
  l->addWidget(liste);
  l->addWidget(boks);
}

// ---- TfLoebLstDlg

TfLoebLstDlg::TfLoebLstDlg(QWidget* parent) : TfQDBaseDialog(QStringLiteral("fLoebLstDlg"), parent) {
  SetCentred(true);
  lbLoebenumre = new QListWidget(this);
  QFont mono(QStringLiteral("Liberation Mono"));
  // If the named font is not installed, the hint makes Qt look for another fixed-width one, so
  // that the columns inside the lines still align.
  mono.setStyleHint(QFont::Monospace);
  lbLoebenumre->setFont(mono);
  lbLoebenumre->setMinimumWidth(380);
  auto* boks = new QDialogButtonBox(this);
  boks->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  boks->addButton(QStringLiteral("Annuller"), QDialogButtonBox::RejectRole);
  QPushButton* hjaelp = boks->addButton(QString::fromUtf8("&Hjælp"), QDialogButtonBox::HelpRole);
  connect(hjaelp, &QPushButton::clicked, this, [] { platform::userInteraction().showHelp(56301); });
  connect(boks, &QDialogButtonBox::accepted, this, [this] { OkClick(); });
  connect(boks, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // A double click takes the same path as the OK button, so the check in OkClick cannot be
  // bypassed.
  connect(lbLoebenumre, &QListWidget::itemDoubleClicked, this, [this] { OkClick(); });
  auto* l = new QVBoxLayout(this);
  l->addWidget(lbLoebenumre);
  l->addWidget(boks);
}

void TfLoebLstDlg::SaetOverskrift(const std::string& overskrift) { setWindowTitle(Q(overskrift)); }

void TfLoebLstDlg::SaetFlervalg(bool on) {
  lbLoebenumre->setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

// The list keeps only the formatted text, not post. HentValgte reads that text back, so
// LoebLstLinje and LoebLstValgte must agree on the format.
void TfLoebLstDlg::TilfoejLinje(const std::string& post) { lbLoebenumre->addItem(Q(LoebLstLinje(post))); }

// Walks the rows from the top, so the chosen lines are passed on in list order, not in the order
// they were clicked.
std::string TfLoebLstDlg::HentValgte() const {
  std::vector<std::string> valgte;
  for (int i = 0; i < lbLoebenumre->count(); ++i)
    if (lbLoebenumre->item(i)->isSelected()) valgte.push_back(S(lbLoebenumre->item(i)->text()));
  return LoebLstValgte(valgte);
}

// The first line is selected here and not in the constructor because the lines are added in
// between. An empty list has no item 0, hence the test on the count.
void TfLoebLstDlg::showEvent(QShowEvent* event) {
  TfQDBaseDialog::showEvent(event);
  if (lbLoebenumre->count() > 0) {
    lbLoebenumre->setCurrentRow(0);
    lbLoebenumre->item(0)->setSelected(true);
  }
  lbLoebenumre->setFocus();
}

void TfLoebLstDlg::OkClick() {
  // Only a deletion is checked. The total count goes along because the rule depends on whether all
  // lines are chosen. A refusal returns without closing, so the selection stands and can be
  // corrected.
  if (Sletning && !LoebLstValgTilladt(HentValgte(), static_cast<std::size_t>(lbLoebenumre->count()))) {
    platform::userInteraction().showMessage(platform::MessageKind::Warning, S(windowTitle()), kLoebLstKunMedAlle);
    return;
  }
  accept();
}

}  // namespace quarel::customer_data
