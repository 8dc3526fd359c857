/*
 * Runs the dialog for importing data files into the businesses, and the window that lists import
 * errors. The controls hold no state of their own for long: an action copies them to the model
 * with TilModel, lets the model work, and shows the result with FraModel. The tabs choose the
 * business, and the model decides whether a change of tab or a close is allowed. While FraModel
 * fills the controls, opdaterer_ keeps their signals from starting the cycle again.
 * VisDataIndDialog is the way in and reports whether an import took place.
 */
#include "business/windows/import_vinduer.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>
#include <exception>
#include <memory>

#include "platform/user_interaction.h"
#include "ui/qt/qt_text.h"

namespace quarel::business {
namespace {

using ui::Q;
using ui::S;

// The ancestor's close check, answered by the import dialog.
class LukKontrol : public ui::ModalAncModel {
 public:
  // The dialog passes its own pointer while it is still being constructed, so it is only stored
  // here and first used when a close is asked for.
  explicit LukKontrol(TfDataIndVindue* vindue) : vindue_(vindue) {}
  bool CloseQuery() override {
    const bool luk = vindue_->MaaLukke(OKTrykket);
    // After a refusal the OK mark is taken back. Otherwise a later close by cancel would still be
    // treated as an OK.
    if (!luk) OKTrykket = false;
    return luk;
  }

 private:
  TfDataIndVindue* vindue_;
};

QLineEdit* Felt(QWidget* ejer, const char* navn, int bredde) {
  auto* felt = new QLineEdit(ejer);
  felt->setObjectName(QString::fromLatin1(navn));
  // A width of 0 means no fixed width, so the layout decides.
  if (bredde > 0) felt->setFixedWidth(bredde);
  return felt;
}

QLabel* Ledetekst(QWidget* ejer, const char* tekst, QWidget* felt) {
  auto* l = new QLabel(QString::fromUtf8(tekst), ejer);
  // Ties the label to its field, so a mnemonic in the text would move the focus there.
  l->setBuddy(felt);
  return l;
}

}  // namespace

// ---- TfDataIndVindue

TfDataIndVindue::TfDataIndVindue(VirkModul& m, QWidget* parent)
    : ui::TfModalAnc(QStringLiteral("fDataInd"), parent, std::make_unique<LukKontrol>(this)), model_(m) {
  setWindowTitle(QString::fromUtf8(TfDataInd::kTitel));
  HelpContext = kImportHjaelp;
  QWidget* klient = ClientPanel();

  groupBox1_ = new QGroupBox(QStringLiteral(" Indstillinger "), klient);
  groupBox1_->setObjectName(QStringLiteral("GroupBox1"));
  sepChar_ = Felt(groupBox1_, "SepChar", 40);
  txtChar_ = Felt(groupBox1_, "TxtChar", 40);
  eExt_ = Felt(groupBox1_, "eExt", 60);
  chkSilent_ = new QCheckBox(QStringLiteral("Overskriv alle oplysninger"), groupBox1_);
  chkSilent_->setObjectName(QStringLiteral("chkSilent"));
  chkDelete_ = new QCheckBox(QStringLiteral("Slet importfil efter import"), groupBox1_);
  chkDelete_->setObjectName(QStringLiteral("chkDelete"));
  auto* indstillinger = new QGridLayout(groupBox1_);
  indstillinger->addWidget(Ledetekst(groupBox1_, "Separator-tegn", sepChar_), 0, 0);
  indstillinger->addWidget(sepChar_, 0, 1);
  indstillinger->addWidget(Ledetekst(groupBox1_, "Tekstindikator", txtChar_), 1, 0);
  indstillinger->addWidget(txtChar_, 1, 1);
  indstillinger->addWidget(Ledetekst(groupBox1_, "Importfilens filtype", eExt_), 2, 0);
  indstillinger->addWidget(eExt_, 2, 1);
  indstillinger->setColumnMinimumWidth(2, 24);
  indstillinger->addWidget(chkSilent_, 0, 3);
  indstillinger->addWidget(chkDelete_, 1, 3);
  indstillinger->setColumnStretch(4, 1);

  auto* virk = new QWidget(klient);
  virk->setObjectName(QStringLiteral("VirkPanel"));
  chkImportVirk_ = new QCheckBox(QString::fromUtf8("Importér data for denne virksomhed"), virk);
  chkImportVirk_->setObjectName(QStringLiteral("chkImportVirk"));
  lSEnr_ = new QLabel(virk);
  lSEnr_->setObjectName(QStringLiteral("lSEnr"));
  lVirkNavn_ = new QLabel(virk);
  lVirkNavn_->setObjectName(QStringLiteral("lVirkNavn"));
  eDatafilNavn_ = Felt(virk, "eDatafilNavn", 0);
  eDatafilNavn_->setMinimumWidth(340);
  lDatafilNavn_ = Ledetekst(virk, "Datafil :", eDatafilNavn_);
  lDatafilNavn_->setObjectName(QStringLiteral("lDatafilNavn"));
  searchBtn_ = new QPushButton(QString::fromUtf8("Søg"), virk);
  searchBtn_->setObjectName(QStringLiteral("SearchBtn"));
  eProcentdel_ = Felt(virk, "eProcentdel", 50);
  eProcentdel_->setAlignment(Qt::AlignRight);
  lProcentdel_ = Ledetekst(virk, "Procentdel af virksomhedsbeløb der skal importeres :", eProcentdel_);
  lProcentdel_->setObjectName(QStringLiteral("lProcentdel"));
  auto* valg = new QGridLayout(virk);
  valg->setContentsMargins(0, 0, 0, 0);
  valg->addWidget(chkImportVirk_, 0, 0, 1, 3);
  valg->addWidget(new QLabel(QStringLiteral("CVR/SE-nr. :"), virk), 1, 0);
  valg->addWidget(lSEnr_, 1, 1, 1, 2);
  valg->addWidget(new QLabel(QStringLiteral("Virksomhedsnavn :"), virk), 2, 0);
  valg->addWidget(lVirkNavn_, 2, 1, 1, 2);
  valg->addWidget(lDatafilNavn_, 3, 0);
  valg->addWidget(eDatafilNavn_, 3, 1);
  valg->addWidget(searchBtn_, 3, 2);
  auto* procent = new QHBoxLayout;
  procent->addWidget(lProcentdel_);
  procent->addWidget(eProcentdel_);
  procent->addStretch();
  valg->addLayout(procent, 4, 0, 1, 3);
  valg->setColumnStretch(1, 1);

  activeVirk_ = new QTabBar(klient);
  activeVirk_->setObjectName(QStringLiteral("ActiveVirk"));
  activeVirk_->setShape(QTabBar::RoundedSouth);
  activeVirk_->setExpanding(false);
  // The tab shows a number from 1 while its index counts from 0: the tab "3" is business 2 in the
  // model.
  for (int i = 0; i < model_.AntalFaner(); ++i) activeVirk_->addTab(QString::number(i + 1));

  auto* lag = new QVBoxLayout(klient);
  lag->setContentsMargins(0, 0, 0, 0);
  lag->addWidget(groupBox1_);
  lag->addSpacing(6);
  lag->addWidget(virk);
  lag->addSpacing(6);
  lag->addWidget(activeVirk_);

  prevBtn_ = new QPushButton(QStringLiteral("<< F&orrige"), BottomPanel());
  prevBtn_->setObjectName(QStringLiteral("PrevBtn"));
  nextBtn_ = new QPushButton(QString::fromUtf8("&Næste >>"), BottomPanel());
  nextBtn_->setObjectName(QStringLiteral("NextBtn"));
  // The cast needs the ancestor's bottom panel to have a horizontal layout. Positions 0 and 1 put
  // the two buttons ahead of those already there.
  auto* knapper = static_cast<QHBoxLayout*>(BottomPanel()->layout());
  knapper->insertWidget(0, prevBtn_);
  knapper->insertWidget(1, nextBtn_);
  // The dialog follows the size its contents ask for and cannot be resized by the user.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  // The controls must hold the model's values before the first TilModel, which would otherwise
  // write empty fields over them. The file type and the two check boxes of the settings are filled
  // here and not in FraModel.
  sepChar_->setText(Q(model_.SepChar));
  txtChar_->setText(Q(model_.TxtChar));
  eExt_->setText(Q(model_.Ext));
  chkSilent_->setChecked(model_.Silent);
  chkDelete_->setChecked(model_.Delete);
  FraModel();

  eExt_->installEventFilter(this);
  connect(activeVirk_, &QTabBar::currentChanged, this, [this](int fane) {
    // Qt sends this signal for changes made by code too. A change that comes from FraModel, or
    // that names the business already active, needs no work.
    if (opdaterer_ || fane == model_.AktivVirk()) return;
    VaelgFane(fane);
  });
  // Both buttons go through the model and not through the tab bar; FraModel moves the tab
  // afterwards. The range is kept by enabling the buttons from PrevAktiv and NextAktiv.
  connect(prevBtn_, &QPushButton::clicked, this, [this] { VaelgFane(model_.AktivVirk() - 1); });
  connect(nextBtn_, &QPushButton::clicked, this, [this] { VaelgFane(model_.AktivVirk() + 1); });
  connect(chkImportVirk_, &QCheckBox::toggled, this, [this] {
    if (opdaterer_) return;
    // The choice is stored first, because FraModel then asks DatafilAktiv whether the file and
    // percentage fields are to be enabled.
    TilModel();
    FraModel();
  });
  connect(searchBtn_, &QPushButton::clicked, this, [this] {
    // Text already typed goes to the model before the search is prepared, and would otherwise be
    // overwritten by the FraModel at the end.
    TilModel();
    const std::string fil = VaelgFil(model_.SoegDatafil());
    if (!fil.empty()) model_.VaelgDatafil(fil);
    FraModel();
  });
  VaelgFil = [this](const DatafilSoegning& s) {
    QFileDialog dlg(this, Q(s.Titel), Q(s.Mappe), Q(s.Filter));
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setDefaultSuffix(Q(s.Endelse));
    // A cancelled dialog gives an empty string, which the search handler takes as no choice and
    // leaves the file name unchanged.
    return dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty() ? S(dlg.selectedFiles().first())
                                                                             : std::string();
  };
  // Enter in the settings does not confirm the dialog: a new extension must be
  // taken first.
  fokus_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ny) {
    // Focus moving to another window, or to none, does not alter the default button. Within the
    // dialog, OK is the default button unless the new control lies in the settings group.
    if (ny != nullptr && ny->window() == this) btnOK()->setDefault(!groupBox1_->isAncestorOf(ny));
  });
  model_.VisFejlliste = [this](const std::string& logFil) {
    // The list runs modally, so the model's call returns when the user has closed it. The log file
    // is given before exec because showEvent reads the lines.
    TfImpErrVindue liste(this);
    liste.SaetLogFil(logFil);
    liste.exec();
  };
}

// The focus moves while the controls go; the dialog no longer follows it.
TfDataIndVindue::~TfDataIndVindue() {
  disconnect(fokus_);
  eExt_->removeEventFilter(this);
}

void TfDataIndVindue::TilModel() {
  // Call this before a model step that ends in FraModel, or what the user has just typed is lost.
  // The file name, percentage and import mark go to the business that is active at this moment.
  model_.SepChar = S(sepChar_->text());
  model_.TxtChar = S(txtChar_->text());
  model_.Ext = S(eExt_->text());
  model_.Silent = chkSilent_->isChecked();
  model_.Delete = chkDelete_->isChecked();
  model_.ImportVirk = chkImportVirk_->isChecked();
  model_.DatafilNavn = S(eDatafilNavn_->text());
  model_.Procentdel = S(eProcentdel_->text());
}

void TfDataIndVindue::FraModel() {
  // Without this mark, setChecked would run the toggled handler halfway through. After a change of
  // tab, its TilModel would copy the previous business's file name, still in the field, over that
  // of the new one.
  opdaterer_ = true;
  sepChar_->setText(Q(model_.SepChar));
  txtChar_->setText(Q(model_.TxtChar));
  chkImportVirk_->setChecked(model_.ImportVirk);
  lSEnr_->setText(Q(model_.SENr()));
  lVirkNavn_->setText(Q(model_.VirkNavn()));
  eDatafilNavn_->setText(Q(model_.DatafilNavn));
  eProcentdel_->setText(Q(model_.Procentdel));
  for (QWidget* w :
       std::initializer_list<QWidget*>{lDatafilNavn_, eDatafilNavn_, searchBtn_, lProcentdel_, eProcentdel_})
    w->setEnabled(model_.DatafilAktiv());
  // A negative index means no active business, and the tab is left alone. Otherwise this also
  // moves the tab back after a refused change.
  if (model_.AktivVirk() >= 0) activeVirk_->setCurrentIndex(model_.AktivVirk());
  prevBtn_->setEnabled(model_.PrevAktiv());
  nextBtn_->setEnabled(model_.NextAktiv());
  opdaterer_ = false;
}

void TfDataIndVindue::VaelgFane(int fane) {
  // The fields must be saved before the model changes business. If the user goes from tab 1 to tab
  // 3 and the model refuses, AktivVirk is still 0 and FraModel selects tab 1 again.
  TilModel();
  // A business that does not validate stays shown, and its tab with it.
  model_.ActiveVirkChange(fane);
  FraModel();
}

bool TfDataIndVindue::MaaLukke(bool ok) {
  // Closing without OK does not read the controls, so edits since the last TilModel do not reach
  // the model.
  if (!ok) return model_.LukUdenOk();
  TilModel();
  const bool luk = model_.LukMedOk();
  // Shown again after the check, so the dialog matches the model if it stays open.
  FraModel();
  return luk;
}

bool TfDataIndVindue::eventFilter(QObject* watched, QEvent* event) {
  if (watched == eExt_ && event->type() == QEvent::FocusOut) {
    // Only a move to another control of the dialog leaves the field; a box or
    // another window does not.
    const Qt::FocusReason grund = static_cast<QFocusEvent*>(event)->reason();
    if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason) {
      // The new file type must be in the model before eExtExit works with it; the fields then show
      // the outcome.
      TilModel();
      model_.eExtExit();
      FraModel();
    }
  }
  // The event is passed on in every case, so the field still handles its own loss of focus.
  return ui::TfModalAnc::eventFilter(watched, event);
}

// ---- TfImpErrVindue

TfImpErrVindue::TfImpErrVindue(QWidget* parent) : ui::TfQDBaseDialog(QStringLiteral("fImpErr"), parent) {
  logMemo_ = new QPlainTextEdit(this);
  logMemo_->setObjectName(QStringLiteral("LogMemo"));
  logMemo_->setReadOnly(true);
  // Each log line stays on one line, which keeps any aligned columns readable; long ones are
  // reached with the scroll bar.
  logMemo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  logMemo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  logMemo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The list's Courier, as the monospaced face the suite ships.
  QFont fast(QStringLiteral("Liberation Mono"), 10);
  // If the named font is not installed, the hint asks Qt for another monospaced one.
  fast.setStyleHint(QFont::Monospace);
  logMemo_->setFont(fast);
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("PanelKnapper"));
  btnOk_ = new QPushButton(QStringLiteral("OK"), panel);
  btnOk_->setObjectName(QStringLiteral("btnOk"));
  btnOk_->setDefault(true);
  btnPrint_ = new QPushButton(QStringLiteral("&Print"), panel);
  btnPrint_->setObjectName(QStringLiteral("btnPrint"));
  auto* knapper = new QHBoxLayout(panel);
  knapper->addStretch();
  knapper->addWidget(btnOk_);
  knapper->addWidget(btnPrint_);
  auto* lag = new QVBoxLayout(this);
  lag->addWidget(logMemo_, 1);
  lag->addWidget(panel);
  resize(720, 420);
  connect(btnOk_, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnPrint_, &QPushButton::clicked, this, [this] { btnPrintClick(); });
}

void TfImpErrVindue::showEvent(QShowEvent* event) {
  // The model prepares itself before its lines are read.
  model_.FormShow();
  setWindowTitle(QString::fromUtf8(TfImpErr::kTitel));
  QStringList linjer;
  for (const std::string& l : model_.Linjer()) linjer << Q(l);
  const QString tekst = linjer.join(QLatin1Char('\n'));
  // A show event can come more than once. Setting the same text again would lose the user's scroll
  // position and selection.
  if (logMemo_->toPlainText() != tekst) logMemo_->setPlainText(tekst);
  ui::TfQDBaseDialog::showEvent(event);
}

void TfImpErrVindue::btnPrintClick() {
  // Disabled during the print so that a second click cannot start another one. An exception is
  // caught below, so the model's PrintAktiv sets the button afterwards on both paths.
  btnPrint_->setEnabled(false);
  try {
    model_.btnPrintClick();
  } catch (const std::exception& e) {
    platform::userInteraction().showMessage(platform::MessageKind::Error, {},
                                            std::string("Fejllisten kunne ikke udskrives.\n\n") + e.what());
  }
  btnPrint_->setEnabled(model_.PrintAktiv());
}

bool VisDataIndDialog(VirkModul& m, QWidget* parent) {
  TfDataIndVindue vindue(m, parent);
  // Accepting the dialog is not enough: the result is true only when the model also reports an
  // import. It is read while the dialog still exists.
  return vindue.exec() == QDialog::Accepted && vindue.DataInd().Importeret();
}

}  // namespace quarel::business
