/*
 * Puts the country pick list and the two deduction dialogs on screen over their models.
 * TfUdlandFradrag serves both the standard deduction and board and lodging: the constructor builds
 * the fields for whichever model it was given and files them in felter_ by name. Text travels from
 * the fields to the model in LaesFelter, the model calculates or judges it, and Vis writes the
 * result back. Each action that asks the model to recalculate, reset, confirm or cancel therefore
 * calls LaesFelter first, or the model would work on old text.
 */
#include "tax_forms/windows/udland_dialoger.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "base/numbers.h"
#include "platform/user_interaction.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/tegnsaet_vagt.h"

namespace quarel::tax_forms {

using ui::Q;

// ---- country pick list

TfLandeList::TfLandeList(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Lande"));
  auto* lag = new QVBoxLayout(this);
  liste_ = new QListWidget(this);
  liste_->setObjectName(QStringLiteral("LandeList"));
  // The rows follow the order of Navne(), because accept hands the row number back to the model as
  // the choice.
  for (const std::string& navn : model_.Navne()) liste_->addItem(Q(navn));
  liste_->setCurrentRow(0);
  lag->addWidget(liste_);
  auto* knapper = new QHBoxLayout;
  knapper->addStretch(1);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setDefault(true);
  auto* annuller = new QPushButton(QStringLiteral("Annuller"), this);
  knapper->addWidget(ok);
  knapper->addWidget(annuller);
  lag->addLayout(knapper);
  connect(ok, &QPushButton::clicked, this, &TfLandeList::accept);
  connect(annuller, &QPushButton::clicked, this, &QDialog::reject);
  connect(liste_, &QListWidget::itemDoubleClicked, this, &TfLandeList::accept);
  // A fixed border, in the middle of the screen.
  setFixedSize(300, 420);
  // move() places the top left corner, so half the dialog is subtracted from the screen's centre.
  // The size must be fixed first: 300 by 420 gives an offset of (149, 209).
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void TfLandeList::accept() {
  // Rows count from 0; currentRow() is -1 if the list has no current row.
  model_.Valgt = liste_->currentRow();
  model_.Ok();
  QDialog::accept();
}

// ---- standard deduction, board and lodging

TfUdlandFradrag::TfUdlandFradrag(StandardFradrag* standard, KostBoligFradrag* kostBolig, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          (standard != nullptr ? Qt::WindowFlags() : Qt::WindowFlags(Qt::WindowCloseButtonHint))),
      standard_(standard), kostBolig_(kostBolig) {
  // A non-null standard selects the standard deduction; otherwise kostBolig must be set, since
  // Model() dereferences it.
  setObjectName(standard_ ? QStringLiteral("TfUdland5") : QStringLiteral("TfUdland6"));
  setWindowTitle(Q(Model().Titel));
  auto* lag = new QVBoxLayout(this);
  auto* gruppe = new QGroupBox(Q(Model().GruppeTekst), this);
  gruppe->setObjectName(QStringLiteral("GroupBox"));
  auto* g = new QGridLayout(gruppe);
  // Puts the label in kolonne and the edit one column to the right, and registers the edit under
  // id, the name that LaesFelter, Vis and Afvist look up. Read-only fields show results and get
  // neither typing guard nor recalculation.
  const auto felt = [&](const char* id, const QString& etiket, int raekke, int kolonne, bool laest) {
    if (!etiket.isEmpty()) g->addWidget(new QLabel(etiket, gruppe), raekke, kolonne);
    auto* e = new QLineEdit(gruppe);
    e->setObjectName(QString::fromUtf8(id));
    e->setReadOnly(laest);
    e->setAlignment(Qt::AlignRight);
    if (laest) e->setStyleSheet(QStringLiteral("background-color: silver; color: black;"));
    e->setMaximumWidth(140);
    g->addWidget(e, raekke, kolonne + 1);
    felter_[id] = e;
    if (!laest) {
      // A number edit takes what its format allows as it is typed, as the grids' cells do.
      ui::VogtFelt(*e, [navn = std::string(id)](const std::string& tekst) { return UdlandTastAfvisning(navn, tekst); });
      // Leaving a field or pressing Enter rereads all inputs, so the calculated fields follow. Vis
      // does not start this again, as setText emits no editingFinished.
      connect(e, &QLineEdit::editingFinished, this, [this] {
        LaesFelter();
        Model().Genberegn();
        Vis();
      });
    }
    return e;
  };
  if (standard_) {
    g->addWidget(new QLabel(Q(standard_->SpecTekst), gruppe), 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Standardfradrag"), gruppe), 1, 0, 1, 2);
    felt("edDogn", QStringLiteral("Indtast antal døgn"), 2, 0, false);
    felt("edBelob", QStringLiteral("Indtast beløb pr. dag"), 3, 0, false);
    felt("edDelAar", QStringLiteral("Beløb"), 4, 0, true);
  } else {
    g->addWidget(new QLabel(Q(kostBolig_->ArtTekst), gruppe), 0, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Satser"), gruppe), 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Beløb"), gruppe), 1, 3);
    for (int i = 1; i <= 2; ++i) {
      const std::string n = std::to_string(i);
      // With no label, column -1 puts the edit in column 0. For i = 1, row 2 holds the days in
      // column 0, "døgn á" in 1, the rate in 2 and the amount in 3, under the headings of row 1.
      felt(("edDogn" + n).c_str(), {}, 1 + i, -1, false);
      g->addWidget(new QLabel(QStringLiteral("døgn á"), gruppe), 1 + i, 1);
      felt(("edSats" + n).c_str(), {}, 1 + i, 1, false);
      felt(("edBel" + n).c_str(), {}, 1 + i, 2, true);
    }
    felt("edValuta", QStringLiteral("Valuta"), 4, 1, false)->setAlignment(Qt::AlignLeft);
    felt("edIAlt", {}, 4, 2, true);
    felt("edKurs", QStringLiteral("Kurs"), 5, 1, false);
    felt("edDKSum", {}, 5, 2, true);
    felt("edGodt", QStringLiteral("Godtgørelse fra arbejdsgiver"), 6, 1, false);
    felt("edDelAar", QStringLiteral("Fradrag i DKK efter godtgørelse"), 7, 1, true);
  }
  lag->addWidget(gruppe);
  // Created even when it is not to be seen, because Vis writes to it in both variants.
  auto* helaar = felt("edHelAar", QStringLiteral("Helår"), 8, standard_ ? 0 : 1, true);
  helaar->setVisible(Model().HelaarVist);
  // felt returns just the edit, so its label is found by grid position and hidden along with it.
  if (auto* etiket = g->itemAtPosition(8, standard_ ? 0 : 1)) etiket->widget()->setVisible(Model().HelaarVist);
  auto* knapper = new QHBoxLayout;
  auto* nulstil = new QPushButton(QStringLiteral("Nulstil &data"), this);
  knapper->addWidget(nulstil);
  knapper->addStretch(1);
  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  ok->setDefault(true);
  auto* fortryd = new QPushButton(standard_ ? QStringLiteral("&Fortryd") : QStringLiteral("Annuller"), this);
  auto* hjaelp = new QPushButton(QStringLiteral("&Hjælp"), this);
  for (auto* k : {ok, fortryd, hjaelp}) knapper->addWidget(k);
  lag->addLayout(knapper);
  connect(ok, &QPushButton::clicked, this, &TfUdlandFradrag::accept);
  connect(fortryd, &QPushButton::clicked, this, &TfUdlandFradrag::reject);
  connect(hjaelp, &QPushButton::clicked, this, [] { platform::userInteraction().showHelp(1300); });
  connect(nulstil, &QPushButton::clicked, this, [this] {
    LaesFelter();
    const bool nulstillet = Model().Nulstil();
    Vis();
    // Closes through the base class, since the override would read the fields and call Ok. If the
    // reset did not take place, the dialog stays with the model's values.
    if (nulstillet) QDialog::accept();
  });
  Vis();
}

UdlandFradragDialog& TfUdlandFradrag::Model() {
  if (standard_) return *standard_;
  return *kostBolig_;
}

// Copies the editable fields alone; the calculated ones go the other way, in Vis.
void TfUdlandFradrag::LaesFelter() {
  const auto t = [this](const char* id) { return felter_.at(id)->text().toStdString(); };
  if (standard_) {
    standard_->Dogn = t("edDogn");
    standard_->BeloebPrDag = t("edBelob");
    return;
  }
  KostBoligFradrag& k = *kostBolig_;
  k.Dogn1 = t("edDogn1");
  k.Dogn2 = t("edDogn2");
  k.Sats1 = t("edSats1");
  k.Sats2 = t("edSats2");
  // The currency code is stored in capitals, so "usd" becomes "USD" and appears that way at the
  // next Vis.
  k.Valuta = QString::fromStdString(t("edValuta")).toUpper().toStdString();
  k.Kurs = t("edKurs");
  k.Godt = t("edGodt");
}

void TfUdlandFradrag::Vis() {
  const auto s = [this](const char* id, const std::string& v) { felter_.at(id)->setText(Q(v)); };
  // The standard deduction passes 2 as d and board and lodging 0, except for the full-year amount,
  // which gets 2 in both.
  const auto b = [](double v, int d) { return base::FormatReal(0, d, true, v); };
  if (standard_) {
    s("edDogn", standard_->Dogn);
    s("edBelob", standard_->BeloebPrDag);
    s("edDelAar", b(Model().DelAar(), 2));
  } else {
    KostBoligFradrag& k = *kostBolig_;
    s("edDogn1", k.Dogn1);
    s("edDogn2", k.Dogn2);
    s("edSats1", k.Sats1);
    s("edSats2", k.Sats2);
    s("edBel1", b(k.Beloeb1, 0));
    s("edBel2", b(k.Beloeb2, 0));
    s("edValuta", k.Valuta);
    s("edIAlt", b(k.IAlt, 0));
    s("edKurs", k.Kurs);
    s("edDKSum", b(k.DKSum, 0));
    s("edGodt", k.Godt);
    // A negative deduction shows its minus.
    s("edDelAar", b(Model().DelAar(), 0));
  }
  s("edHelAar", b(Model().HelAar(), 2));
}

void TfUdlandFradrag::Afvist() {
  Vis();
  // Fokus names the field the model objects to. If it matches no field, the focus stays where it
  // is.
  if (auto it = felter_.find(Model().Fokus); it != felter_.end()) it->second->setFocus();
}

void TfUdlandFradrag::accept() {
  LaesFelter();
  if (!Model().Ok()) {
    Afvist();
    return;
  }
  QDialog::accept();
}

void TfUdlandFradrag::reject() {
  LaesFelter();
  switch (Model().Fortryd()) {
    // Cases 1 and 2 use the base class to close; this class's accept would call Ok, and its reject
    // would come back here.
    case 1: QDialog::accept(); break;
    case 2: QDialog::reject(); break;
    // The changes were kept and their OK refused: the dialog stays with what was typed.
    default: Afvist(); break;
  }
}

void TfUdlandFradrag::closeEvent(QCloseEvent* event) {
  // The close box of the board-and-lodging dialog cancels without the question.
  if (kostBolig_ != nullptr) {
    QDialog::reject();
    event->accept();
    return;
  }
  // The base closeEvent calls the virtual reject(), so the standard deduction still goes through
  // Fortryd, and the close is ignored if the dialog remains visible.
  QDialog::closeEvent(event);
}

}  // namespace quarel::tax_forms
