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

TfEditor::TfEditor(QWidget* parent) : ui::TfQDBaseDialog(QStringLiteral("TfEditor"), parent) {
  setWindowTitle(QStringLiteral("Support editor"));
  StartMappe = platform::windowsFolder();
  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName(QStringLiteral("Memo"));
  memo_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo_->setEnabled(false);
  filnavn_ = new QLabel(this);
  filnavn_->setObjectName(QStringLiteral("lblFilnavn"));
  filnavn_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* filRaekke = new QHBoxLayout;
  filRaekke->addWidget(new QLabel(QStringLiteral("Filnavn:"), this));
  filRaekke->addWidget(filnavn_, 1);
  hent_ = new QPushButton(QStringLiteral("&Hent..."), this);
  hent_->setObjectName(QStringLiteral("HentBtn"));
  auto* gem = new QPushButton(QStringLiteral("&Gem..."), this);
  gem->setObjectName(QStringLiteral("GemBtn"));
  print_ = new QPushButton(QStringLiteral("&Print..."), this);
  print_->setObjectName(QStringLiteral("PrintBtn"));
  auto* luk = new QPushButton(QStringLiteral("&Luk"), this);
  luk->setObjectName(QStringLiteral("LukBtn"));
  knapRaekke_ = new QHBoxLayout;
  knapRaekke_->addWidget(hent_);
  knapRaekke_->addWidget(gem);
  knapRaekke_->addWidget(print_);
  knapRaekke_->addStretch();
  knapRaekke_->addWidget(luk);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(filRaekke);
  layout->addWidget(memo_, 1);
  layout->addLayout(knapRaekke_);
  connect(hent_, &QPushButton::clicked, this, [this] { HentBtnClick(); });
  connect(gem, &QPushButton::clicked, this, [this] { GemBtnClick(); });
  connect(print_, &QPushButton::clicked, this, [this] { PrintBtnClick(); });
  connect(luk, &QPushButton::clicked, this, &QDialog::accept);
  resize(640, 480);
  platform::userInteraction().showMessage(platform::MessageKind::Warning, "",
                                          "Denne editor er lavet til brug for Quarel Dataform's\r\n"
                                          "supportmedarbejdere. Al brug af editoren på egen hånd\r\n"
                                          "er derfor på eget ansvar!!!");
}

bool TfEditor::HentFil(const std::string& fil) {
  memo_->setEnabled(true);
  fil_ = fil;
  // As it is: on this system a path's case is part of its name.
  filnavn_->setText(Q(fil));
  std::string bytes;
  bool laest = false;
  try {
    laest = platform::readWholeFile(fil, bytes);
  } catch (const platform::IoError&) {
    laest = false;
  }
  if (!laest) {
    memo_->clear();
    Fejl("Kan ikke hente " + fil + ".");
    return false;
  }
  // The memo holds the file's lines; each goes back with CR LF.
  QString tekst = Q(platform::externalTextToUtf8(bytes));
  tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (tekst.endsWith(QLatin1Char('\n'))) tekst.chop(1);
  memo_->setPlainText(tekst);
  memo_->document()->setModified(false);
  memo_->setFocus();
  return true;
}

void TfEditor::HentBtnClick() {
  const QString fil = QFileDialog::getOpenFileName(
      this, QStringLiteral("Hent fil"), Q(StartMappe),
      QStringLiteral("Tekstfiler(*.ini, *.sys, *.bat, *.rip, *.log) (*.INI *.SYS *.BAT *.RIP *.LOG *.ini *.sys *.bat "
                     "*.rip *.log)"));
  if (!fil.isEmpty()) HentFil(S(fil));
}

void TfEditor::GemBtnClick() {
  try {
    if (fil_.empty()) throw platform::IoError("no file", platform::oserror::kFileNotFound);
    // The text goes back in the Windows code page, as the suite's text files are kept.
    QString tekst = memo_->toPlainText() + QLatin1Char('\n');
    tekst.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    platform::replaceWholeFile(fil_, platform::utf8ToCp1252(S(tekst)));
  } catch (const platform::IoError&) {
    Fejl("Kan ikke gemme " + fil_ + ".");
    return;
  }
  memo_->setFocus();
  memo_->document()->setModified(false);
}

void TfEditor::PrintBtnClick() { ui::PrintPlainText(this, print_, memo_->toPlainText(), 10); }

bool TfEditor::MaaLukke() {
  if (!memo_->document()->isModified()) return true;
  const platform::Answer svar = platform::userInteraction().ask(
      platform::MessageKind::Warning, "", "Filen er ændret. Ønsker du at gemme?",
      platform::Yes | platform::No | platform::Cancel, platform::Answer::Yes);
  if (svar == platform::Answer::Cancel) return false;
  if (svar == platform::Answer::Yes) GemBtnClick();
  memo_->document()->setModified(false);
  return true;
}

void TfEditor::closeEvent(QCloseEvent* event) {
  if (!MaaLukke()) {
    event->ignore();
    return;
  }
  ui::TfQDBaseDialog::closeEvent(event);
}

void TfEditor::done(int result) {
  if (MaaLukke()) ui::TfQDBaseDialog::done(result);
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
