#include "tax_shell/qt/indstillingsvinduer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QVBoxLayout>
#include <filesystem>

#include "base/texts.h"
#include "platform/atomic_file.h"
#include "platform/file.h"
#include "platform/codec.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "tax_shell/qt/dialoger.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/text_printing.h"

namespace quarel::tax_shell {

using ui::Q;
using ui::S;

namespace {

QCheckBox* Afkrydsning(const char* navn, const char* tekst, QWidget* ejer) {
  auto* c = new QCheckBox(QString::fromUtf8(tekst), ejer);
  c->setObjectName(QString::fromLatin1(navn));
  return c;
}

QRadioButton* Radio(const char* navn, const QString& tekst, QWidget* ejer) {
  auto* r = new QRadioButton(tekst, ejer);
  r->setObjectName(QString::fromLatin1(navn));
  return r;
}

void Fejl(const std::string& tekst) { platform::userInteraction().showMessage(platform::MessageKind::Error, "", tekst); }

}  // namespace

TfSystemSetup::TfSystemSetup(QWidget* parent) : ui::TfQDBaseDialog(QStringLiteral("TfSystemSetup"), parent) {
  setWindowTitle(QString::fromUtf8("Systemopsætning"));
  ChkValidData = Afkrydsning("ChkValidData", "Konstant data-validering ved vindueskift", this);
  ChkAlwaysMax = Afkrydsning("ChkAlwaysMax", "Vinduer starter maksimeret", this);
  chkAutoEnter = Afkrydsning("chkAutoEnter", "Feltskift efter Enter", this);

  auto* kunder = new QGroupBox(QString::fromUtf8(" Valg af kunder "), this);
  rbKundeliste = Radio("rbKundeliste", QStringLiteral("Brug %1 kundeliste").arg(QStringLiteral("Quarel:Zori")), kunder);
  ChkTastNr = Afkrydsning("ChkTastNr", "Indtast kundenummer ifm. kundevalg", kunder);
  chkLbNrList = Afkrydsning("chkLbNrList", "Vælg kunde fra løbenummerliste", kunder);
  rbDialog = Radio("rbDialog", QString::fromUtf8("Brug alm. Fil åbn/Fil gem dialoger"), kunder);
  auto* kl = new QVBoxLayout(kunder);
  kl->addWidget(rbKundeliste);
  auto* underliste = new QVBoxLayout;
  underliste->setContentsMargins(20, 0, 0, 0);
  underliste->addWidget(ChkTastNr);
  underliste->addWidget(chkLbNrList);
  kl->addLayout(underliste);
  kl->addWidget(rbDialog);

  auto* beregning = new QGroupBox(QString::fromUtf8(" Vælg beregningstype (ved nyoprettelse) "), this);
  raSlutSkat = Radio("raSlutSkat", QStringLiteral("Slutskat"), beregning);
  raForSkat = Radio("raForSkat", QStringLiteral("Forskudsskat"), beregning);
  auto* bl = new QHBoxLayout(beregning);
  bl->addWidget(raSlutSkat);
  bl->addWidget(raForSkat);
  bl->addStretch();

  auto* ikoner = new QGroupBox(QString::fromUtf8(" Ikoner på værktøjslinjen "), this);
  raStandard = Radio("raStandard", QStringLiteral("Standard"), ikoner);
  raAlle = Radio("raAlle", QStringLiteral("Alle"), ikoner);
  auto* il = new QHBoxLayout(ikoner);
  il->addWidget(raStandard);
  il->addWidget(raAlle);
  il->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ChkValidData);
  layout->addWidget(ChkAlwaysMax);
  layout->addWidget(chkAutoEnter);
  layout->addWidget(kunder);
  layout->addWidget(beregning);
  layout->addWidget(ikoner);
  layout->addStretch();
  layout->addLayout(OkAnnullerHjaelp(this, 51300, [this] { KWOk1Click(); }));
  connect(rbKundeliste, &QRadioButton::toggled, this, [this] { rbKundelisteClick(); });
  Loaded(SystemIndstillinger::Laes());
}

void TfSystemSetup::Loaded(const SystemIndstillinger& s) {
  laest_ = s;
  ChkValidData->setChecked(s.AlwaysValid);
  ChkTastNr->setChecked(s.TastNummer);
  ChkAlwaysMax->setChecked(s.AlwaysMax);
  chkAutoEnter->setChecked(s.AutoEnter);
  chkLbNrList->setChecked(s.LbNrList);
  raSlutSkat->setChecked(s.Slutskat);
  raForSkat->setChecked(!s.Slutskat);
  raStandard->setChecked(s.ToolbarStandard);
  raAlle->setChecked(!s.ToolbarStandard);
  rbKundeliste->setEnabled(s.KundelisteValgbar);
  rbDialog->setEnabled(s.KundelisteValgbar);
  rbKundeliste->setChecked(s.BrugKundeliste);
  rbDialog->setChecked(!s.BrugKundeliste);
  rbKundelisteClick();
}

void TfSystemSetup::rbKundelisteClick() {
  const bool liste = rbKundeliste->isChecked();
  for (QCheckBox* c : {ChkTastNr, chkLbNrList}) {
    c->setEnabled(liste);
    c->setVisible(liste);
  }
}

SystemIndstillinger TfSystemSetup::Indstillinger() const {
  SystemIndstillinger s = laest_;
  s.AlwaysValid = ChkValidData->isChecked();
  s.TastNummer = ChkTastNr->isChecked();
  s.AlwaysMax = ChkAlwaysMax->isChecked();
  s.AutoEnter = chkAutoEnter->isChecked();
  s.LbNrList = chkLbNrList->isChecked();
  s.Slutskat = raSlutSkat->isChecked();
  s.ToolbarStandard = raStandard->isChecked();
  s.BrugKundeliste = rbKundeliste->isChecked();
  return s;
}

void TfSystemSetup::KWOk1Click() {
  const SystemIndstillinger s = Indstillinger();
  const std::string aarsmappe =
      platform::joinPath(customer_data::Stier.DataSti, customer_data::kIndkomstAarTekst);
  std::error_code fejl;
  if (s.BrugKundeliste && !std::filesystem::is_directory(aarsmappe, fejl)) {
    if (!DataPlacering || !DataPlacering()) return;
  }
  s.Gem();
  accept();
}

TfFirmaOpl::TfFirmaOpl(QWidget* parent) : ui::TfQDBaseDialog(QStringLiteral("TfFirmaOpl"), parent) {
  setWindowTitle(QStringLiteral("Firmaoplysninger"));
  const auto felt = [this](const char* navn, int laengde) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(navn));
    e->setMaxLength(laengde);
    return e;
  };
  edNavn = felt("edNavn", 40);
  edNavn->setEnabled(false);
  edAdr1 = felt("edAdr1", 40);
  edAdr2 = felt("edAdr2", 40);
  edTlf = felt("edTlf", 8);
  edFax = felt("edFax", 8);
  edCVRSE = felt("edCVRSE", 8);
  edEMail = felt("edEMail", 40);
  // Digits and the blanks of an unfinished number, as the numbers' fields allow.
  for (QLineEdit* tal : {edTlf, edFax, edCVRSE}) {
    tal->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]{0,8}")), tal));
    tal->setFixedWidth(tal->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 16);
  }
  auto* felter = new QFormLayout;
  felter->addRow(QStringLiteral("Firmanavn"), edNavn);
  felter->addRow(QStringLiteral("Firmaadresse"), edAdr1);
  felter->addRow(QStringLiteral("Firmaadresse"), edAdr2);
  felter->addRow(QStringLiteral("Tlf-nummer"), edTlf);
  felter->addRow(QStringLiteral("Fax-nummer"), edFax);
  felter->addRow(QStringLiteral("E-mail"), edEMail);
  auto* seTekst = new QLabel(QStringLiteral("SE-nummer, der benyttes i forbindelse med kommunikation med SKAT (SA Pro)"), this);
  seTekst->setWordWrap(true);
  felter->addRow(seTekst);
  felter->addRow(QString(), edCVRSE);
  for (QLineEdit* e : {edNavn, edAdr1, edAdr2, edEMail})
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(felter);
  layout->addStretch();
  layout->addLayout(OkAnnullerHjaelp(this, 51900, [this] { KWOk1Click(); }));
  setTabOrder(edAdr1, edAdr2);
  setTabOrder(edAdr2, edTlf);
  setTabOrder(edTlf, edFax);
  setTabOrder(edFax, edEMail);
  setTabOrder(edEMail, edCVRSE);
}

void TfFirmaOpl::VisFirmaOplysninger(const customer_data::FirmaRecord& firma) {
  edNavn->setText(Q(firma.FirmaNavn));
  edAdr1->setText(Q(firma.FirmaAdr1));
  edAdr2->setText(Q(firma.FirmaAdr2));
  edTlf->setText(Q(firma.FirmaTlf));
  edFax->setText(Q(firma.FirmaFax));
  edCVRSE->setText(Q(firma.FirmaSEnummer));
  edEMail->setText(Q(firma.FirmaEMail));
}

void TfFirmaOpl::KWOk1Click() {
  if (const auto fejl = SEnummerFejl(S(edCVRSE->text()))) {
    Fejl(*fejl);
    edCVRSE->setFocus();
    edCVRSE->selectAll();
    return;
  }
  const customer_data::FirmaRecord felter{S(edNavn->text()), S(edAdr1->text()), S(edAdr2->text()), S(edTlf->text()),
                                          S(edFax->text()),  S(edCVRSE->text()), S(edEMail->text())};
  GemFirmaOplysninger(felter, AeldreVersioner, customer_data::Firma);
  accept();
}

TfSkatEditor::TfSkatEditor(const std::string& brugermappe, QWidget* parent)
    : TfEditor(parent), brugermappe_(brugermappe) {
  auto* konv = new QPushButton(QStringLiteral("&Konv. log..."), this);
  konv->setObjectName(QStringLiteral("KonvBtn"));
  knapRaekke_->insertWidget(3, konv);
  connect(konv, &QPushButton::clicked, this, [this] { KonvBtnClick(); });
}

void TfSkatEditor::KonvBtnClick() {
  const std::string fil = platform::resolvePathCase(platform::joinPath(brugermappe_, "QVKONV.LOG"));
  std::error_code fejl;
  if (!std::filesystem::is_regular_file(fil, fejl)) {
    platform::userInteraction().showMessage(platform::MessageKind::Information, "",
                                            "Filen QVKONV.LOG kunne ikke findes...");
    return;
  }
  HentFil(fil);
}

}  // namespace quarel::tax_shell
