/*
 * Asks for the customer's files of the two years before an income year and gives the answer to
 * TidligereFilerUdfoer, which runs the dialog through a lambda. Both fields report a change to
 * edTidligereChange, where TidligereFilerGyldige decides whether OK is enabled. That test and the
 * browse buttons reckon from aar_, so the year is set before the texts. Two functions beside the
 * dialog register the file association and mail a customer file.
 */
#include "tax_shell/qt/tidligere_filer_vindue.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "customer_data/system_opsaetning.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "tax_shell/filtilknytning.h"
#include "tax_exchange/windows/kundefil_dialog.h"
#include "tax_shell/tidligere_filer.h"
#include "ui/qt/qt_text.h"

namespace quarel::tax_shell {

using ui::Q;
using ui::S;

TfTidligereFiler::TfTidligereFiler(QWidget* parent) : ui::TfQDBaseDialog(QStringLiteral("TfTidligereFiler"), parent) {
  setWindowTitle(QString::fromUtf8("Tidligere års kundefiler"));
  auto* gruppe = new QGroupBox(QStringLiteral(" Placering "), this);
  auto* gitter = new QGridLayout(gruppe);
  // Builds one row and fills the caller's label and field pointers through the references. tilbage
  // is how many years the row lies before aar_: with 2014, row 0 browses in 2013 and row 1 in
  // 2012.
  auto linje = [&](int raekke, QLabel*& label, QLineEdit*& felt, const char* labelNavn, const char* feltNavn,
                   const char* knapNavn, int tilbage) {
    label = new QLabel(gruppe);
    label->setObjectName(QString::fromLatin1(labelNavn));
    felt = new QLineEdit(gruppe);
    felt->setObjectName(QString::fromLatin1(feltNavn));
    felt->setMinimumWidth(felt->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 48);
    label->setBuddy(felt);
    auto* knap = new QPushButton(QStringLiteral("Gennemse..."), gruppe);
    knap->setObjectName(QString::fromLatin1(knapNavn));
    gitter->addWidget(label, raekke, 0);
    gitter->addWidget(felt, raekke, 1);
    gitter->addWidget(knap, raekke, 2);
    QLineEdit* f = felt;
    // btnOK is not created yet at this point, so no text may be set in the constructor before it
    // exists.
    connect(felt, &QLineEdit::textChanged, this, [this] { edTidligereChange(); });
    // aar_ is read at the click, so a year set after construction counts.
    connect(knap, &QPushButton::clicked, this, [this, f, tilbage] { Hent(f, aar_ - tilbage); });
  };
  linje(0, lblFraSidste, edSidste, "lblFraSidste", "edSidste", "btnHentSidste", 1);
  linje(1, lblFraForrige, edForrige, "lblFraForrige", "edForrige", "btnHentForrige", 2);
  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(true);
  auto* hjaelp = new QPushButton(QString::fromUtf8("&Hjælp"), this);
  auto* annuller = new QPushButton(QStringLiteral("Annuller"), this);
  auto* knapper = new QHBoxLayout;
  knapper->addStretch();
  knapper->addWidget(btnOK);
  knapper->addWidget(hjaelp);
  knapper->addWidget(annuller);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(gruppe);
  layout->addLayout(knapper);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(annuller, &QPushButton::clicked, this, &QDialog::reject);
  connect(hjaelp, &QPushButton::clicked, this, [] { platform::userInteraction().showHelp(650); });
  SaetAar(aar_);
}

void TfTidligereFiler::SaetAar(int aar) {
  aar_ = aar;
  lblFraSidste->setText(QString::number(aar - 1));
  lblFraForrige->setText(QString::number(aar - 2));
}

std::string TfTidligereFiler::Sidste() const { return S(edSidste->text()); }
std::string TfTidligereFiler::Forrige() const { return S(edForrige->text()); }
void TfTidligereFiler::SaetSidste(const std::string& s) { edSidste->setText(Q(s)); }
void TfTidligereFiler::SaetForrige(const std::string& s) { edForrige->setText(Q(s)); }

void TfTidligereFiler::edTidligereChange() { btnOK->setEnabled(TidligereFilerGyldige(Sidste(), Forrige(), aar_)); }

void TfTidligereFiler::showEvent(QShowEvent* event) {
  ui::TfQDBaseDialog::showEvent(event);
  // setText emits no textChanged when the text stays the same, so two fields left empty would not
  // be tested without this call.
  edTidligereChange();
}

void TfTidligereFiler::Hent(QLineEdit* felt, int aar) {
  // Only that year's customer files are offered: last year's (index 1) or the year before's (index 0).
  const auto indeks = static_cast<std::uint8_t>(aar == aar_ - 1 ? 1 : 0);
  std::string start = S(felt->text());
  // An empty field starts in the year's folder under DataSti, for example 2013 for last year when
  // aar_ is 2014.
  if (start.empty()) start = platform::joinPath(customer_data::Stier.DataSti, std::to_string(aar));
  const std::string fil = tax_exchange::VaelgKundefil(this, "Åbn kundefil", indeks, {indeks}, start);
  if (!fil.empty()) felt->setText(Q(fil));
  edTidligereChange();
}

bool VisTidligereFiler(QWidget* parent, const std::string& kundefil, int aar) {
  // The strings come in as starting texts and go out as the answer; if the dialog is not accepted
  // they stay untouched and the lambda returns false.
  return TidligereFilerUdfoer(kundefil, aar, [parent, aar](std::string& sidste, std::string& forrige) {
    TfTidligereFiler dialog(parent);
    // The year comes first, because a text changed by the next two calls is tested against aar_ at
    // once.
    dialog.SaetAar(aar);
    dialog.SaetSidste(sidste);
    dialog.SaetForrige(forrige);
    if (dialog.exec() != QDialog::Accepted) return false;
    sidste = dialog.Sidste();
    forrige = dialog.Forrige();
    return true;
  });
}

void FiltilknytningTjeneste::Registrer() {
  FilTilknytning t;
  t.program = platform::programPath();
  RegistrerFilTilknytning(t);
}

void SendKundefil(const std::string& mappe, const std::string& filNavn) {
  // The callback handles pending Qt events each time Send calls it, user input included, so other
  // commands can run before Send returns.
  if (!KundefilMail(mappe, filNavn).Send([] { QApplication::processEvents(); }))
    platform::userInteraction().showMessage(platform::MessageKind::Warning, "",
                                            "Kundefilen kunne ikke overgives til mailprogrammet.");
}

}  // namespace quarel::tax_shell
