#include "tax_shell/qt/loebenummervinduer.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "tax_shell/qt/dialoger.h"
#include "ui/qt/qt_text.h"

namespace quarel::tax_shell {

using ui::Q;
using ui::S;

namespace {

constexpr int kNrRolle = Qt::UserRole;

QLineEdit* KommentarFelt(QWidget* ejer) {
  auto* e = new QLineEdit(ejer);
  e->setObjectName(QStringLiteral("edKommentar"));
  e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40);
  return e;
}

}  // namespace

TfLbNrNew::TfLbNrNew(QWidget* parent) : ui::TfQDBaseDialog(QStringLiteral("TfLbNrNew"), parent) {
  SetCentred(true);
  setWindowTitle(QString::fromUtf8("Opret løbenummer"));
  cbxLbNr = new QComboBox(this);
  cbxLbNr->setObjectName(QStringLiteral("cbxLbNr"));
  cbxLbNr->setEditable(true);
  edKommentar = KommentarFelt(this);
  auto* felter = new QFormLayout;
  felter->addRow(QString::fromUtf8("Løbenummer"), cbxLbNr);
  felter->addRow(QStringLiteral("Kommentar"), edKommentar);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(felter);
  layout->addLayout(OkAnnullerHjaelp(this, 54400));
}

void TfLbNrNew::TilfoejNr(int nr) { cbxLbNr->addItem(QString::number(nr)); }

void TfLbNrNew::VaelgNr(int nr) { cbxLbNr->setCurrentIndex(cbxLbNr->findText(QString::number(nr))); }

int TfLbNrNew::Nummer() const {
  bool ok = false;
  const int nr = cbxLbNr->currentText().trimmed().toInt(&ok);
  return ok ? nr : 0;
}

std::string TfLbNrNew::Kommentar() const { return S(edKommentar->text()); }

TfLbNrEdit::TfLbNrEdit(QWidget* parent) : ui::TfQDBaseDialog(QStringLiteral("TfLbNrEdit"), parent) {
  SetCentred(true);
  setWindowTitle(QString::fromUtf8("Rediger kommentar til løbenummer"));
  edLbNr = new QLineEdit(this);
  edLbNr->setObjectName(QStringLiteral("edLbNr"));
  edLbNr->setEnabled(false);
  edLbNr->setFixedWidth(edLbNr->fontMetrics().horizontalAdvance(QStringLiteral("00")) + 16);
  edKommentar = KommentarFelt(this);
  auto* felter = new QFormLayout;
  felter->addRow(QString::fromUtf8("Løbenummer"), edLbNr);
  felter->addRow(QStringLiteral("Kommentar"), edKommentar);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(felter);
  layout->addLayout(OkAnnullerHjaelp(this, 54500));
}

void TfLbNrEdit::Vis(int nr, const std::string& kommentar) {
  edLbNr->setText(QString::number(nr));
  edKommentar->setText(Q(kommentar));
}

std::string TfLbNrEdit::Kommentar() const { return S(edKommentar->text()); }

TfLbNrValg::TfLbNrValg(TLbNrDlg& dlg, QWidget* parent)
    : ui::TfQDBaseDialog(QStringLiteral("TfLbNrValg"), parent), valg_(dlg) {
  SetCentred(true);
  setWindowTitle(QString::fromUtf8("Vælg løbenummer"));
  lbLbNr = new QListWidget(this);
  lbLbNr->setObjectName(QStringLiteral("lbLbNr"));
  btnNew = new QPushButton(QStringLiteral("&Ny"), this);
  btnEdit = new QPushButton(QStringLiteral("&Rediger"), this);
  btnDelete = new QPushButton(QStringLiteral("&Slet"), this);
  auto* side = new QVBoxLayout;
  side->addWidget(btnNew);
  side->addWidget(btnEdit);
  side->addWidget(btnDelete);
  side->addStretch();
  auto* midte = new QHBoxLayout;
  auto* listeDel = new QVBoxLayout;
  listeDel->addWidget(new QLabel(QString::fromUtf8("Løbe-nr. / Kommentar"), this));
  listeDel->addWidget(lbLbNr);
  midte->addLayout(listeDel, 1);
  midte->addLayout(side);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(midte);
  layout->addLayout(OkAnnullerHjaelp(this, 54300));
  connect(btnNew, &QPushButton::clicked, this, [this] { btnNewClick(); });
  connect(btnEdit, &QPushButton::clicked, this, [this] { btnEditClick(); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
  connect(lbLbNr, &QListWidget::currentItemChanged, this, [this] { lbLbNrClick(); });
  connect(lbLbNr, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  resize(380, 280);
}

void TfLbNrValg::SaetFilnavn(const std::string& filnavn) {
  valg_.SaetFilnavn(filnavn);
  setWindowTitle(Q(valg_.Titel()));
  Genopbyg();
}

void TfLbNrValg::Genopbyg() {
  const int valgt = valg_.ValgtNr();
  lbLbNr->clear();
  for (const int nr : valg_.Numre()) {
    auto* linje = new QListWidgetItem(Q(valg_.Linje(nr)), lbLbNr);
    linje->setData(kNrRolle, nr);
    if (nr == valgt) lbLbNr->setCurrentItem(linje);
  }
  btnNew->setEnabled(valg_.NyTilladt());
  lbLbNrClick();
}

void TfLbNrValg::lbLbNrClick() {
  if (const QListWidgetItem* linje = lbLbNr->currentItem()) valg_.Vaelg(linje->data(kNrRolle).toInt());
  btnDelete->setEnabled(valg_.SletTilladt());
  btnEdit->setEnabled(valg_.ValgtNr() > 0);
}

void TfLbNrValg::btnNewClick() {
  TfLbNrNew ny(this);
  for (const int nr : valg_.LedigeNumre()) ny.TilfoejNr(nr);
  ny.VaelgNr(valg_.Forvalg());
  if (VisNy(ny) && valg_.Ny(ny.Nummer(), ny.Kommentar())) Genopbyg();
}

void TfLbNrValg::btnEditClick() {
  if (valg_.ValgtNr() < 1) return;
  TfLbNrEdit rediger(this);
  rediger.Vis(valg_.ValgtNr(), valg_.ValgtKommentar());
  if (!VisRediger(rediger)) return;
  valg_.Rediger(rediger.Kommentar());
  Genopbyg();
}

void TfLbNrValg::btnDeleteClick() {
  if (valg_.Slet()) Genopbyg();
}

std::string VaelgLoebenummer(QWidget* parent, const std::string& mappe, const std::string& fil) {
  TSkatLbNrDlg dlg;
  dlg.SaetMappe(mappe);
  TfLbNrValg valg(dlg, parent);
  valg.SaetFilnavn(fil);
  if (valg.exec() != QDialog::Accepted) return {};
  return valg.HentValgtFilnavn();
}

}  // namespace quarel::tax_shell
