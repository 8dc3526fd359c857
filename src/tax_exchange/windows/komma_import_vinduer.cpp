/*
 * Two dialogs are built here, and each is a thin shell over a model that holds the state and takes
 * the decisions. In the import dialog the fields are filled from the model once and copied back by
 * TilModel before the model saves or imports, so the model sees the edits only after that copy. In
 * the error list the flow is the other way round: a button calls the model, then Opdater redraws
 * every model-driven widget from it. Udskriv prints the model's text, and QtImportFejlliste opens
 * the error list modally for callers that know only its interface.
 */
#include "tax_exchange/windows/komma_import_vinduer.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>
#include <sstream>

#include "platform/user_interaction.h"
#include "print/kw_printer.h"
#include "print/kw_prn_stream.h"
#include "ui/qt/qt_text.h"

namespace quarel::tax_exchange {

using ui::Q;

// The model is built from iniFil first, because the body fills the separator, text indicator and
// reset box from it. b is kept by reference and must outlive the dialog; the customer file name
// and the callback are moved in and kept until ImportBtnClick hands them to the model.
TfImportK::TfImportK(QWidget* parent, const std::string& iniFil, tax_calc::Beregning& b, std::string kundefil,
                     std::function<void()> saetAendret)
    : ui::TfQDBaseDialog(QStringLiteral("fImportK"), parent),
      model_(iniFil),
      b_(b),
      kundefil_(std::move(kundefil)),
      saetAendret_(std::move(saetAendret)) {
  setWindowTitle(QStringLiteral("Dataimport fra kommasepareret fil"));
  auto* lag = new QVBoxLayout(this);
  auto* gitter = new QGridLayout;
  gitter->addWidget(new QLabel(QStringLiteral("Filnavn"), this), 0, 0);
  filNavn_ = new QLineEdit(this);
  // Object names serve as lookup keys: ImportBtnClick finds the widget to focus by the name the
  // model gives in Fokus. Renaming a field here without the model would make the focus step do
  // nothing.
  filNavn_->setObjectName(QStringLiteral("edFilNavn"));
  filNavn_->setMinimumWidth(300);
  gitter->addWidget(filNavn_, 0, 1, 1, 2);
  auto* hent = new QPushButton(QStringLiteral("&Hent..."), this);
  hent->setObjectName(QStringLiteral("HentBtn"));
  gitter->addWidget(hent, 0, 3);
  gitter->addWidget(new QLabel(QString::fromUtf8("Separator-tegn mellem feltnummer og værdi"), this), 1, 0, 1, 2);
  separator_ = new QLineEdit(Q(model_.Separator), this);
  separator_->setObjectName(QStringLiteral("edSepa"));
  // At most one character can be entered, but the field may also be empty; TilModel passes it on
  // unchecked, so an empty separator reaches the model as an empty string.
  separator_->setMaxLength(1);
  separator_->setAlignment(Qt::AlignRight);
  separator_->setFixedWidth(40);
  gitter->addWidget(separator_, 1, 2);
  gitter->addWidget(new QLabel(QStringLiteral("Tekstindikator"), this), 2, 0, 1, 2);
  indikator_ = new QLineEdit(Q(model_.TekstIndikator), this);
  indikator_->setObjectName(QStringLiteral("edIndi"));
  indikator_->setFixedWidth(40);
  gitter->addWidget(indikator_, 2, 2);
  nulstil_ = new QCheckBox(QString::fromUtf8("Nulstil data før import"), this);
  nulstil_->setObjectName(QStringLiteral("ChkNulstil"));
  nulstil_->setChecked(model_.Nulstil);
  gitter->addWidget(nulstil_, 3, 0, 1, 3);
  lag->addLayout(gitter);

  auto* knapper = new QHBoxLayout;
  auto* gem = new QPushButton(QString::fromUtf8("Gem Opsætning"), this);
  gem->setObjectName(QStringLiteral("Button1"));
  knapper->addWidget(gem);
  knapper->addStretch();
  auto* importer = new QPushButton(QString::fromUtf8("&Importér"), this);
  importer->setObjectName(QStringLiteral("ImportBtn"));
  importer->setDefault(true);
  knapper->addWidget(importer);
  auto* annuller = new QPushButton(QStringLiteral("Annuller"), this);
  knapper->addWidget(annuller);
  auto* hjaelp = new QPushButton(QString::fromUtf8("&Hjælp"), this);
  knapper->addWidget(hjaelp);
  lag->addLayout(knapper);

  connect(hent, &QPushButton::clicked, this, [this] {
    QFileDialog dlg(this, QStringLiteral("Hent import-fil"), QString(), QStringLiteral("Alle (*);;Txt (*.TXT *.txt)"));
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.selectFile(QStringLiteral("*.*"));
    // The file name is taken over only when the choice was accepted and is not empty, so a
    // cancelled dialog keeps what was typed.
    if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty())
      filNavn_->setText(dlg.selectedFiles().first());
  });
  connect(gem, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(importer, &QPushButton::clicked, this, [this] { ImportBtnClick(); });
  connect(annuller, &QPushButton::clicked, this, &QDialog::reject);
  connect(hjaelp, &QPushButton::clicked, this, [] { platform::userInteraction().showHelp(kImportKHjaelp); });
  filNavn_->setFocus();
}

// Copies the fields to the model as they stand, without trimming or checking. It has to run before
// every model call that uses the settings, since edits are not tracked while the user types.
void TfImportK::TilModel() {
  model_.FilNavn = filNavn_->text().toStdString();
  model_.Separator = separator_->text().toStdString();
  model_.TekstIndikator = indikator_->text().toStdString();
  model_.Nulstil = nulstil_->isChecked();
}

// Saving leaves the dialog open, and the settings can be saved without importing.
void TfImportK::Button1Click() {
  TilModel();
  model_.GemOpsaetning();
}

void TfImportK::ImportBtnClick() {
  TilModel();
  // On false the dialog stays open with its contents, and focus moves to the field named in Fokus
  // if such a child exists. Only a successful import reaches accept, so an Accepted result means
  // that Importer returned true.
  if (!model_.Importer(b_, kundefil_, saetAendret_)) {
    if (auto* w = findChild<QWidget*>(Q(model_.Fokus))) w->setFocus();
    return;
  }
  accept();
}

// F1 ends here and is not passed on, while every other key goes to the base class so that its
// handling, such as Escape and Enter, keeps working.
void TfImportK::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F1) {
    platform::userInteraction().showHelp(kImportKHjaelp);
    return;
  }
  ui::TfQDBaseDialog::keyPressEvent(e);
}

TVisImportFejl::TVisImportFejl(QWidget* parent, const std::string& logFil, const std::string& kommaFil)
    : ui::TfQDBaseDialog(QStringLiteral("VisImportFejl"), parent), model_(logFil, kommaFil) {
  setWindowTitle(QStringLiteral("Importfejl"));
  auto* lag = new QVBoxLayout(this);
  for (const char* tekst :
       {"Data fra kommafil er ikke indlæst korrekt. Den præcise fejl kan ses ved at vælge knappen 'Vis importlog'.",
        "Kommafilen som indeholder fejl kan undersøges nærmere ved at vælge knappen 'Vis kommafil'.",
        "Når der er fejl i kommafilen slettes kommafilen ikke. Hvis man alligevel ønsker at slette kommafilen, kan "
        "man vælge knappen 'Slet kommafil'."}) {
    auto* l = new QLabel(QString::fromUtf8(tekst), this);
    l->setWordWrap(true);
    lag->addWidget(l);
  }
  auto* knapper = new QHBoxLayout;
  fortsaet_ = new QPushButton(QString::fromUtf8("&Fortsæt"), this);
  fortsaet_->setObjectName(QStringLiteral("btnFortsaet"));
  // This button and the next three are created without text; Opdater gives them caption and
  // enabled state from the model, so it must run before the window is shown.
  importLog_ = new QPushButton(this);
  importLog_->setObjectName(QStringLiteral("btnImportLog"));
  kommaFil_ = new QPushButton(this);
  kommaFil_->setObjectName(QStringLiteral("btnVisKommaFil"));
  print_ = new QPushButton(this);
  print_->setObjectName(QStringLiteral("btnPrint"));
  slet_ = new QPushButton(this);
  slet_->setObjectName(QStringLiteral("btnSletKommafil"));
  for (QPushButton* k : {fortsaet_, importLog_, kommaFil_, print_, slet_}) knapper->addWidget(k);
  lag->addLayout(knapper);
  auto* navn = new QHBoxLayout;
  lblFilnavn_ = new QLabel(QStringLiteral("Filnavn:"), this);
  lFileName_ = new QLabel(this);
  lFileName_->setObjectName(QStringLiteral("lFileName"));
  navn->addWidget(lblFilnavn_);
  navn->addWidget(lFileName_, 1);
  lag->addLayout(navn);
  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName(QStringLiteral("Memo"));
  memo_->setReadOnly(true);
  memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont fast(QStringLiteral("Liberation Mono"));
  // The style hint lets Qt choose another fixed-width font where the named one is not installed,
  // which keeps the columns of the file aligned.
  fast.setStyleHint(QFont::Monospace);
  memo_->setFont(fast);
  lag->addWidget(memo_, 1);
  // Without the file area the texts and buttons stay together at the top.
  lag->addStretch(0);
  // Kept so that Opdater can reach the stretch just added, which it finds as the last item.
  // Anything added to the layout after it would receive the stretch factor instead.
  lag_ = lag;

  connect(fortsaet_, &QPushButton::clicked, this, &QDialog::accept);
  connect(importLog_, &QPushButton::clicked, this, [this] {
    model_.ImportLogKlik();
    Opdater();
  });
  connect(kommaFil_, &QPushButton::clicked, this, [this] {
    model_.KommaFilKlik();
    Opdater();
  });
  connect(slet_, &QPushButton::clicked, this, [this] {
    model_.SletKommaFilKlik();
    Opdater();
  });
  connect(print_, &QPushButton::clicked, this, [this] { Udskriv(); });
  setMinimumWidth(560);
  // The order matters: Opdater may give focus to the text area, and the line after it then puts
  // focus on the continue button for the first display.
  Opdater();
  fortsaet_->setFocus();
}

// Brings all widgets in line with the model and can be called repeatedly. Each click handler that
// changes the model must end with it, otherwise captions, visibility and height show the previous
// state.
void TVisImportFejl::Opdater() {
  const auto knap = [](QPushButton* k, const TVisImportFejlModel::Knap& m) {
    k->setText(Q(m.tekst));
    k->setEnabled(m.aktiv);
  };
  knap(importLog_, model_.ImportLog);
  knap(kommaFil_, model_.KommaFil);
  knap(print_, model_.Print);
  knap(slet_, model_.Slet);
  memo_->setVisible(model_.MemoSynlig);
  memo_->setEnabled(model_.MemoAktiv);
  // Equal text is not set again, because setPlainText would throw away the cursor and scroll
  // position.
  if (memo_->toPlainText() != Q(model_.MemoTekst)) memo_->setPlainText(Q(model_.MemoTekst));
  lblFilnavn_->setVisible(model_.FilnavnSynlig);
  lFileName_->setVisible(model_.FilnavnSynlig);
  lFileName_->setText(Q(model_.Filnavn));
  // The memo has stretch 1, so the filler takes 0 while it is visible and 1 when it is hidden.
  // With three labels, the button row, the file name row, the memo and the filler, count() is 7
  // and the filler has index 6.
  lag_->setStretch(lag_->count() - 1, model_.MemoSynlig ? 0 : 1);
  setFixedHeight(model_.Hoejde());
  if (model_.MemoAktiv) memo_->setFocus();
}

void TVisImportFejl::Udskriv() {
  print::TKWPrinter& printer = print::KWPrinter();
  // A print job still open is ended first, since the same shared printer object is used for the
  // new one.
  if (printer.Printing()) printer.EndDoc();
  QStringList navne;
  for (const auto& p : printer.GetPrinters()) navne << Q(p.DisplayName);
  if (navne.isEmpty()) return;
  bool ok = false;
  // The list is not editable, so the answer is one of the names offered. A negative current index,
  // meaning no printer is selected, is raised to 0 and preselects the first.
  const QString valgt = QInputDialog::getItem(this, QStringLiteral("Udskriv"), QStringLiteral("Printer:"), navne,
                                              std::max(0, printer.GetPrinterIndex()), false, &ok);
  if (!ok) return;
  // The position in navne serves as the printer index, which holds because the names were added in
  // the order of GetPrinters without leaving any out. Filtering or sorting the list would select
  // the wrong printer.
  printer.SetPrinterIndex(static_cast<std::int32_t>(navne.indexOf(valgt)));
  // Set after the last early return, so the two lines at the end always undo the busy state and
  // the disabled button, also when printing throws a standard exception.
  platform::userInteraction().setBusy(true);
  print_->setEnabled(false);
  try {
    print::TKWPrnStream prn;
    prn.Open();
    printer.GetCanvas().Font().Name = "Liberation Mono";
    printer.GetCanvas().Font().SetSize(10);
    std::istringstream linjer(model_.MemoTekst);
    for (std::string l; std::getline(linjer, l);) {
      // getline splits at the line feed only, so a Windows line "abc\r\n" arrives as "abc\r" and
      // is printed as "abc".
      if (!l.empty() && l.back() == '\r') l.pop_back();
      prn << l << '\n';
    }
    prn.Close();
  } catch (const std::exception&) {
    // A failed print says nothing of its own; the button and cursor come back.
  }
  // The state comes from the model rather than being set to true, so the button ends up as Opdater
  // would show it.
  print_->setEnabled(model_.Print.aktiv);
  platform::userInteraction().setBusy(false);
}

// Returns only when the user has closed the window; the dialog and its model live on the stack and
// are gone by then.
void QtImportFejlliste::Vis(const std::string& logFil, const std::string& importFil) {
  TVisImportFejl vindue(parent_, logFil, importFil);
  vindue.exec();
}

}  // namespace quarel::tax_exchange
