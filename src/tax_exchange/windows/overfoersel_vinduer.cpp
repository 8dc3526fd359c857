/*
 * Two dialogs for taking over data from earlier income years, each showing a model that holds the
 * ticks, texts and rules. A click on a check box is stored in the model, the model's rule for that
 * box runs, and VisModel writes the result back, so one tick can change the others and the
 * transfer button. TfImport identifies the customer by number and runs the transfer itself before
 * it closes. TfImportNy works with a file path for each year and merely accepts. The helpers at
 * the top build the parts that both share.
 */
#include "tax_exchange/windows/overfoersel_vinduer.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <exception>
#include <utility>

#include "platform/user_interaction.h"
#include "print/windows/open_preview_dialog.h"
#include "tax_exchange/windows/kundefil_dialog.h"
#include "ui/qt/qt_text.h"

namespace quarel::tax_exchange {
namespace {

using ui::Q;

const char* const kBemaerkning =
    "De overførte data overskriver hvad der måtte være indtastet i forvejen. Du kan ikke senere fortryde "
    "overførslen.";

QGroupBox* Bemaerk(QWidget* parent) {
  auto* boks = new QGroupBox(QString::fromUtf8(" Bemærk "), parent);
  boks->setObjectName(QStringLiteral("gbWarning"));
  auto* lag = new QVBoxLayout(boks);
  auto* tekst = new QLabel(QString::fromUtf8(kBemaerkning), boks);
  tekst->setWordWrap(true);
  lag->addWidget(tekst);
  return boks;
}

// The object name makes the box findable from outside, and the text goes through fromUtf8 because
// the Danish letters are UTF-8 in the source.
QCheckBox* Boks(QWidget* parent, const char* navn, const char* tekst) {
  auto* boks = new QCheckBox(QString::fromUtf8(tekst), parent);
  boks->setObjectName(QString::fromUtf8(navn));
  return boks;
}

// "&Overfør" and "Annuller" at the bottom right.
QPushButton* Knapper(QDialog* dialog, QVBoxLayout* lag) {
  // Cancel is connected here since it means the same in both dialogs. The transfer button is
  // returned unconnected, because each dialog gives it its own action and switches it on and off.
  auto* knapper = new QHBoxLayout;
  knapper->addStretch();
  auto* overfoer = new QPushButton(QString::fromUtf8("&Overfør"), dialog);
  overfoer->setObjectName(QStringLiteral("ImportBtn"));
  overfoer->setDefault(true);
  knapper->addWidget(overfoer);
  auto* annuller = new QPushButton(QStringLiteral("Annuller"), dialog);
  QObject::connect(annuller, &QPushButton::clicked, dialog, &QDialog::reject);
  knapper->addWidget(annuller);
  lag->addLayout(knapper);
  return overfoer;
}

}  // namespace

std::string GennemseKundefil(QWidget* parent, int aar, const std::string& start) {
  // Last year becomes index 1 and every other year index 0, so a further year would need its own
  // case. The year set holds just that index, which keeps the dialog to files of the one year.
  const std::uint8_t indeks = aar == kSidsteAar ? 1 : 0;
  return VaelgKundefil(parent, "Vælg kundefil fra " + std::to_string(aar), indeks, {indeks}, start);
}

// ---- TfImport

TfImport::TfImport(QWidget* parent) : ui::TfQDBaseDialog(QStringLiteral("fImport"), parent) {
  setWindowTitle(QString::fromUtf8("Overfør fra tidligere indkomstår"));
  auto* lag = new QVBoxLayout(this);
  auto* kunde = new QGridLayout;
  kunde->addWidget(new QLabel(QStringLiteral("Overfør data fra kundenummer/-id"), this), 0, 0);
  kuNr_ = new QLineEdit(this);
  kuNr_->setObjectName(QStringLiteral("edKuNr"));
  kunde->addWidget(kuNr_, 0, 1);
  kunde->addWidget(new QLabel(QString::fromUtf8("med løbenummer"), this), 0, 2);
  lbNr_ = new QLineEdit(this);
  lbNr_->setObjectName(QStringLiteral("edLbNr"));
  lbNr_->setMaxLength(1);
  lbNr_->setAlignment(Qt::AlignRight);
  lbNr_->setFixedWidth(30);
  // The pattern accepts one digit or nothing, so the field can be emptied again while typing.
  lbNr_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]?")), lbNr_));
  kunde->addWidget(lbNr_, 0, 3);
  lag->addLayout(kunde);

  auto* gitter = new QGridLayout;
  lblForrigeAar_ = new QLabel(this);
  lblForrigeAar_->setObjectName(QStringLiteral("lblForrigeAar"));
  lblSidsteAar_ = new QLabel(this);
  lblSidsteAar_->setObjectName(QStringLiteral("lblSidsteAar"));
  gitter->addWidget(lblForrigeAar_, 0, 0);
  gitter->addWidget(lblSidsteAar_, 0, 1);
  forskudForrige_ = Boks(this, "chkForskudForrigeAar", "Forskudsskema (Indkomster/Fradrag)");
  forskudSidste_ = Boks(this, "chkForskudSidsteAar", "Forskudsskema (Indkomster/Fradrag)");
  ejendomSidste_ = Boks(this, "chkEjendomSidsteAar", "Forskudsskema (Ejendomme)");
  // The bracket opened in this text is closed by the plain label in row 4; the two are read as one
  // sentence and must be changed together.
  alle_ = Boks(this, "chkAlleIndkomster", "Skattemodul (Alle indkomster og fradrag");
  gitter->addWidget(forskudForrige_, 1, 0);
  gitter->addWidget(forskudSidste_, 1, 1);
  gitter->addWidget(ejendomSidste_, 2, 1);
  gitter->addWidget(alle_, 3, 1);
  gitter->addWidget(new QLabel(QStringLiteral(" samt ejendomme overføres ureguleret)"), this), 4, 1);
  lag->addLayout(gitter);
  lag->addWidget(Bemaerk(this));
  import_ = Knapper(this, lag);

  Klik(forskudForrige_, &TfImportModel::ForskudForrigeAarKlik);
  Klik(forskudSidste_, &TfImportModel::ForskudSidsteAarKlik);
  Klik(ejendomSidste_, &TfImportModel::EjendomSidsteAarKlik);
  Klik(alle_, &TfImportModel::AlleIndkomsterKlik);
  connect(import_, &QPushButton::clicked, this, [this] { ImportBtnClick(); });
  // Shows the model's initial state; Forbered fills in years and customer number later and draws
  // again.
  VisModel();
}

void TfImport::Forbered(const std::string& forrigeAar, const std::string& sidsteAar, const std::string& kundeNr) {
  model_.Forbered(forrigeAar, sidsteAar, kundeNr);
  VisModel();
}

// Connects a box to its rule. The new tick must be in the model before the rule runs, as the rule
// has no parameter to receive it, and VisModel must come last to show what the rule changed. The
// signal is clicked and not toggled: setChecked in VisModel does not emit clicked, so the redraw
// cannot start the rules again.
void TfImport::Klik(QCheckBox* boks, void (TfImportModel::*regel)()) {
  connect(boks, &QCheckBox::clicked, this, [this, boks, regel](bool til) {
    if (boks == forskudForrige_) model_.ForskudForrigeAar = til;
    if (boks == forskudSidste_) model_.ForskudSidsteAar = til;
    if (boks == ejendomSidste_) model_.EjendomSidsteAar = til;
    if (boks == alle_) model_.AlleIndkomster = til;
    (model_.*regel)();
    VisModel();
  });
}

void TfImport::VisModel() {
  lblForrigeAar_->setText(Q(model_.ForrigeAarOverskrift));
  lblSidsteAar_->setText(Q(model_.SidsteAarOverskrift));
  kuNr_->setText(Q(model_.KundeNr));
  lbNr_->setText(Q(model_.LoebeNr));
  forskudForrige_->setChecked(model_.ForskudForrigeAar);
  forskudSidste_->setChecked(model_.ForskudSidsteAar);
  ejendomSidste_->setChecked(model_.EjendomSidsteAar);
  alle_->setChecked(model_.AlleIndkomster);
  // The transfer button follows the model's own condition, so it is recalculated at every redraw
  // and not kept in the dialog.
  import_->setEnabled(model_.OverfoerAktiv());
}

// Number and løbenummer are read only now, just before the transfer. On success the dialog closes;
// otherwise it stays open and focus goes to the child whose object name the model left in Fokus.
void TfImport::ImportBtnClick() {
  model_.KundeNr = kuNr_->text().toStdString();
  model_.LoebeNr = lbNr_->text().toStdString();
  if (model_.Overfoer()) {
    accept();
    return;
  }
  if (auto* w = findChild<QWidget*>(Q(model_.Fokus))) w->setFocus();
}

// ---- TfImportNy

TfImportNy::TfImportNy(QWidget* parent, std::function<std::string(int, const std::string&)> gennemse)
    : ui::TfQDBaseDialog(QStringLiteral("fImportNy"), parent), gennemse_(std::move(gennemse)) {
  // A caller may supply its own way of choosing a file, for example one that answers a fixed path
  // without opening a window. With an empty function the customer-file dialog is used, with this
  // dialog as its parent.
  if (!gennemse_)
    gennemse_ = [this](int aar, const std::string& start) { return GennemseKundefil(this, aar, start); };
  setWindowTitle(QString::fromUtf8("Overfør fra tidligere indkomstår"));
  auto* lag = new QVBoxLayout(this);
  auto* gitter = new QGridLayout;
  gitter->setColumnStretch(2, 1);
  const auto overskrift = [this](const char* navn, const char* tekst) {
    auto* l = new QLabel(QString::fromUtf8(tekst), this);
    l->setObjectName(QString::fromUtf8(navn));
    return l;
  };
  gitter->addWidget(new QLabel(QString::fromUtf8("Overfør til 2014 fra"), this), 0, 0);
  gitter->addWidget(overskrift("lblTilForrige", "2012"), 0, 1);
  indkomstForrige_ = Boks(this, "chkIndkomstForrige", "Forskudsskema (Indkomster/Fradrag)");
  gitter->addWidget(indkomstForrige_, 1, 1, 1, 2);
  gitter->addWidget(overskrift("lblTilSidste", "2013"), 2, 1);
  indkomstSidste_ = Boks(this, "chkIndkomstSidste", "Forskudsskema (Indkomster/Fradrag)");
  ejendomme_ = Boks(this, "chkEjendomme", "Forskudsskema (Ejendomme)");
  ureguleret_ = Boks(this, "chkUreguleret", "Alle indkomster og fradrag samt ejendomme overføres ureguleret");
  gitter->addWidget(indkomstSidste_, 3, 1, 1, 2);
  gitter->addWidget(ejendomme_, 4, 1, 1, 2);
  gitter->addWidget(ureguleret_, 5, 1, 1, 2);
  lag->addLayout(gitter);

  auto* filer = new QGridLayout;
  filer->setColumnStretch(1, 1);
  // Builds label, path field and browse button for one year and takes two grid rows: raekke 0
  // fills rows 0 and 1, raekke 2 fills rows 2 and 3. It captures by reference and may only be
  // called inside the constructor, whereas the handlers it connects outlive it and therefore
  // capture this and the year by value.
  const auto filFelt = [&](int raekke, const char* lblNavn, const char* aarTekst, const char* navn, int aar) {
    filer->addWidget(new QLabel(QStringLiteral("Kundefil fra"), this), raekke, 0);
    auto* lbl = overskrift(lblNavn, aarTekst);
    filer->addWidget(lbl, raekke, 1);
    auto* felt = new QLineEdit(this);
    felt->setObjectName(QString::fromUtf8(navn));
    felt->setMinimumWidth(360);
    filer->addWidget(felt, raekke + 1, 0, 1, 2);
    auto* knap = new QPushButton(QStringLiteral("Gennemse..."), this);
    filer->addWidget(knap, raekke + 1, 2);
    connect(knap, &QPushButton::clicked, this, [this, aar] { Gennemse(aar); });
    // textEdited comes only from the user's typing, by which time both fields and the transfer
    // button exist. The handler updates the button alone; a full VisModel would set the text again
    // and move the cursor to the end in the middle of typing.
    connect(felt, &QLineEdit::textEdited, this, [this] {
      model_.FilForrige = forrige_->text().toStdString();
      model_.FilSidste = sidste_->text().toStdString();
      model_.OpdaterOverfoer();
      import_->setEnabled(model_.OverfoerAktiv);
    });
    return felt;
  };
  forrige_ = filFelt(0, "lblFraForrige", "2012", "edForrige", kForrigeAar);
  sidste_ = filFelt(2, "lblFraSidste", "2013", "edSidste", kSidsteAar);
  lag->addLayout(filer);
  lag->addWidget(Bemaerk(this));
  import_ = Knapper(this, lag);

  Klik(indkomstForrige_, &TfImportNyModel::IndkomstForrigeKlik);
  Klik(indkomstSidste_, &TfImportNyModel::IndkomstSidsteKlik);
  Klik(ejendomme_, &TfImportNyModel::EjendommeKlik);
  Klik(ureguleret_, &TfImportNyModel::UreguleretKlik);
  // No transfer runs here, unlike in TfImport: the dialog closes as accepted and the choices
  // remain in its model.
  connect(import_, &QPushButton::clicked, this, &QDialog::accept);
  VisModel();
}

void TfImportNy::Forbered(const std::string& kundefil) {
  model_.Forbered(kundefil);
  VisModel();
}

// Works as in TfImport, except that both paths are copied to the model along with the tick.
// Without that the redraw would replace a path with the model's older value.
void TfImportNy::Klik(QCheckBox* boks, void (TfImportNyModel::*regel)()) {
  connect(boks, &QCheckBox::clicked, this, [this, boks, regel](bool til) {
    if (boks == indkomstForrige_) model_.IndkomstForrige = til;
    if (boks == indkomstSidste_) model_.IndkomstSidste = til;
    if (boks == ejendomme_) model_.Ejendomme = til;
    if (boks == ureguleret_) model_.Ureguleret = til;
    model_.FilForrige = forrige_->text().toStdString();
    model_.FilSidste = sidste_->text().toStdString();
    (model_.*regel)();
    VisModel();
  });
}

// Opens the chooser at the path already in the year's field. An empty answer means nothing was
// chosen and keeps the old path. setText does not emit textEdited, so the paths are copied and the
// transfer condition recalculated here by hand.
void TfImportNy::Gennemse(int aar) {
  QLineEdit* felt = aar == kSidsteAar ? sidste_ : forrige_;
  const std::string valgt = gennemse_(aar, felt->text().toStdString());
  if (!valgt.empty()) felt->setText(Q(valgt));
  model_.FilForrige = forrige_->text().toStdString();
  model_.FilSidste = sidste_->text().toStdString();
  model_.OpdaterOverfoer();
  VisModel();
}

// Writes the whole model to the widgets, paths included, so anything typed must be in the model
// before this is called. OverfoerAktiv is a stored value here, current only after the model has
// recalculated it.
void TfImportNy::VisModel() {
  indkomstForrige_->setChecked(model_.IndkomstForrige);
  indkomstSidste_->setChecked(model_.IndkomstSidste);
  ejendomme_->setChecked(model_.Ejendomme);
  ureguleret_->setChecked(model_.Ureguleret);
  forrige_->setText(Q(model_.FilForrige));
  sidste_->setText(Q(model_.FilSidste));
  import_->setEnabled(model_.OverfoerAktiv);
}

}  // namespace quarel::tax_exchange
