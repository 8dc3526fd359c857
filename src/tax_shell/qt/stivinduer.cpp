/*
 * Lets the user choose folders and maintain the program's data and archive paths.
 * InstallerStidialoger puts two handlers into the shared path dialogs: one runs TfDataPlac for the
 * current paths, the other TfRetStihenvisninger for paths that differ from those of older years.
 * Both dialogs browse through GennemseTil, which opens the folder tree of TDirForm by way of
 * TDirDlg. Each change of a path text runs a check that switches the OK button on or off, and a
 * handler writes paths back only after its dialog was accepted.
 */
#include "tax_shell/qt/stivinduer.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <filesystem>
#include <tuple>

#include "platform/application.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "tax_shell/dataplacering.h"
#include "tax_shell/stoetterutiner.h"
#include "ui/qt/history_combo.h"
#include "tax_shell/qt/knapper.h"
#include "ui/qt/qt_text.h"

namespace quarel::tax_shell {

namespace cd = customer_data;
using ui::Q;
using ui::S;

namespace {

// The form name and the history section tell the combo whose remembered texts it shows, so combos
// that are given the same pair refer to the same history. The width makes room for about 48
// characters.
ui::THistoryCombo* StiCombo(QWidget* ejer, const QString& form, const char* navn, const char* historik) {
  auto* c = new ui::THistoryCombo(form, ejer);
  c->setObjectName(QString::fromLatin1(navn));
  c->SetIniSectionName(QString::fromLatin1(historik));
  c->setMinimumWidth(c->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 48);
  return c;
}

// Browses from the combo's folder; a chosen folder becomes its text.
void GennemseTil(QWidget* ejer, ui::THistoryCombo* combo, bool gammelForm) {
  TDirDlg dlg;
  // Text that is no existing folder is not passed on; GennemseStart replaces it with a folder to
  // begin in.
  dlg.DirStr = GennemseStart(S(combo->currentText()));
  if (!dlg.Execute(ejer)) return;
  // Setting the text fires editTextChanged, which runs the owning dialog's check of its paths.
  combo->setEditText(Q(gammelForm ? ConvertToOld(dlg.DirStr) : dlg.DirStr));
}

}  // namespace

// ---- the folder chooser

TDirForm::TDirForm(QWidget* parent)
    : ui::TfQDBaseDialog(QStringLiteral("TDirForm"), parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(QString::fromUtf8("Vælg bibliotek"));
  model_ = new QFileSystemModel(this);
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  // The model reads folders in the background from here on, so rows may appear long after a folder
  // was selected. That is why the signals below scroll again.
  model_->setRootPath(QStringLiteral("/"));
  DirectoryListBox1 = new QTreeView(this);
  DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
  DirectoryListBox1->setModel(model_);
  // Column 0 holds the folder name; the size, type and date columns say nothing useful in a folder
  // choice.
  for (int k = 1; k < model_->columnCount(); ++k) DirectoryListBox1->hideColumn(k);
  DirectoryListBox1->header()->hide();
  DirectoryListBox1->setSortingEnabled(true);
  DirectoryListBox1->sortByColumn(0, Qt::AscendingOrder);
  // With an interval of 0 the timer fires when the waiting events have been handled. A burst of
  // model signals restarts it and so ends in one scroll, made after the tree has taken in its new
  // rows.
  iVisning_ = new QTimer(this);
  iVisning_->setSingleShot(true);
  iVisning_->setInterval(0);
  connect(iVisning_, &QTimer::timeout, this, [this] { VisAktuel(); });
  // While foelgMappe_ is set, rows that arrive late above the selected folder cannot push it out
  // of view. Once the user moves in the tree the flag is cleared, and the signals no longer pull
  // the view back.
  const auto foelg = [this] {
    if (foelgMappe_) iVisning_->start();
  };
  connect(model_, &QFileSystemModel::directoryLoaded, this, foelg);
  connect(model_, &QAbstractItemModel::rowsInserted, this, foelg);
  connect(model_, &QAbstractItemModel::layoutChanged, this, foelg);
  // actionTriggered comes from the user's handling of the scroll bar and not from the value that
  // scrollTo sets, so the form's own scrolling does not end the following.
  connect(DirectoryListBox1->verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
          [this] { foelgMappe_ = false; });
  // Both objects are watched because keys reach the tree itself while clicks and the wheel reach
  // its viewport.
  DirectoryListBox1->installEventFilter(this);
  DirectoryListBox1->viewport()->installEventFilter(this);
  DirEdit = new QLineEdit(this);
  DirEdit->setObjectName(QStringLiteral("DirEdit"));
  DirEdit->hide();
  OkBtn = Knap(this, "OkBtn", QStringLiteral("OK"));
  OkBtn->setDefault(true);
  CancelBtn = Knap(this, "CancelBtn", QStringLiteral("Annuller"));
  DeleteBtn = Knap(this, "DeleteBtn", QStringLiteral("&Slet"));
  CreateBtn = Knap(this, "CreateBtn", QStringLiteral("&Opret"));
  auto* knapper = new QVBoxLayout;
  for (QPushButton* k : {OkBtn, CancelBtn, CreateBtn, DeleteBtn}) knapper->addWidget(k);
  knapper->addStretch();
  auto* venstre = new QVBoxLayout;
  venstre->addWidget(DirectoryListBox1, 1);
  venstre->addWidget(DirEdit);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(venstre, 1);
  layout->addLayout(knapper);
  connect(OkBtn, &QPushButton::clicked, this, [this] { OkBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(CreateBtn, &QPushButton::clicked, this, [this] { CreateBtnClick(); });
  connect(DeleteBtn, &QPushButton::clicked, this, [this] { DeleteBtnClick(); });
  resize(420, 360);
}

// Gives an empty string when nothing is selected in the tree.
std::string TDirForm::Mappe() const { return S(model_->filePath(DirectoryListBox1->currentIndex())); }

void TDirForm::VisMappe(const std::string& mappe) {
  const QModelIndex i = model_->index(Q(mappe));
  DirectoryListBox1->setCurrentIndex(i);
  DirectoryListBox1->expand(i);
  // Set after the selection so that the rows loaded from now on keep this folder in view.
  // VisAktuel scrolls at once for the rows that are already there.
  foelgMappe_ = true;
  VisAktuel();
}

void TDirForm::VisAktuel() {
  const QModelIndex i = DirectoryListBox1->currentIndex();
  if (i.isValid()) DirectoryListBox1->scrollTo(i, QAbstractItemView::PositionAtCenter);
}

bool TDirForm::eventFilter(QObject* obj, QEvent* event) {
  // The user's own move in the tree (a click, a key, the wheel) ends the following.
  const QEvent::Type t = event->type();
  if (t == QEvent::MouseButtonPress || t == QEvent::KeyPress || t == QEvent::Wheel) foelgMappe_ = false;
  return ui::TfQDBaseDialog::eventFilter(obj, event);
}

void TDirForm::showEvent(QShowEvent* event) {
  ui::TfQDBaseDialog::showEvent(event);
  // Before it is shown the tree has no size to scroll in.
  if (foelgMappe_) iVisning_->start();
}

void TDirForm::CreateBtnClick() {
  // The one button goes both into and out of the creating state. While it lasts the tree is
  // locked, because the selected folder is the parent of the new one, and OkBtnClick reads the
  // same flag to decide what OK means.
  opretter_ = !opretter_;
  CreateBtn->setText(opretter_ ? QStringLiteral("&Oversigt") : QStringLiteral("&Opret"));
  DirectoryListBox1->setEnabled(!opretter_);
  DirEdit->setVisible(opretter_);
  DeleteBtn->setEnabled(!opretter_);
  if (opretter_) DirEdit->setFocus();
}

void TDirForm::OkBtnClick() {
  if (!opretter_) {
    accept();
    return;
  }
  std::string ny;
  // When the folder is not made the dialog stays open with the typed name, so that the user can
  // change it.
  if (!OpretMappe(Mappe(), S(DirEdit->text().trimmed()), ny)) {
    DirEdit->setFocus();
    return;
  }
  // Execute reads the answer from the tree's selection, so the new folder must be selected before
  // the dialog is accepted.
  VisMappe(ny);
  accept();
}

void TDirForm::DeleteBtnClick() {
  // Copied first, because VisMappe below moves the selection that Mappe reads.
  const std::string mappe = Mappe();
  // Neither an empty selection nor the root can be deleted.
  if (mappe.empty() || mappe == "/") return;
  if (platform::userInteraction().ask(platform::MessageKind::Warning, platform::applicationTitle(),
                                      "Slet bibliotek:\n\r\n\r" + mappe, platform::Ok | platform::Cancel,
                                      platform::Answer::Ok) != platform::Answer::Ok)
    return;
  // The selection leaves the folder before it is removed: for "/data/gammel" it goes to "/data".
  // If the deletion fails, the folder is selected again.
  VisMappe(std::filesystem::path(mappe).parent_path().string());
  if (!SletMappe(mappe)) VisMappe(mappe);
}

bool TDirDlg::Execute(QWidget* parent) {
  TDirForm form(parent);
  // The tree starts at the folder that StartMappe makes of DirStr. DirStr itself is changed only
  // after OK, so a caller keeps its old value when the user cancels.
  form.VisMappe(StartMappe(DirStr));
  form.DeleteBtn->setVisible(ShowDeleteBtn);
  form.CreateBtn->setVisible(ShowCreateBtn);
  (void)HelpContext;  // no help topic of its own
  if (form.exec() != QDialog::Accepted) return false;
  DirStr = form.Mappe();
  return true;
}

std::string GennemseStart(const std::string& tekst) {
  std::error_code ec;
  // The overload with an error code answers false where the other would throw, for instance on a
  // folder that may not be read. The choice then falls to the documents folder if it exists, and
  // last to the user's profile folder.
  if (!tekst.empty() && std::filesystem::is_directory(tekst, ec)) return tekst;
  const QString dokumenter = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!dokumenter.isEmpty() && QDir(dokumenter).exists()) return S(dokumenter);
  return platform::userProfileFolder();
}

// ---- the data placement

TfDataPlac::TfDataPlac(QWidget* parent) : ui::TfQDBaseDialog(QStringLiteral("TfDataPlac"), parent) {
  setWindowTitle(QStringLiteral("Vedligeholdelse af stihenvisninger"));
  coData = StiCombo(this, QStringLiteral("TfDataPlac"), "coData", "DataSti");
  coArkiv = StiCombo(this, QStringLiteral("TfDataPlac"), "coArkiv", "ArkivSti");
  Hent1Btn = Knap(this, "Hent1Btn", QStringLiteral("Gennemse..."));
  Hent2Btn = Knap(this, "Hent2Btn", QStringLiteral("Gennemse..."));
  edSys = new QLineEdit(this);
  edSys->setObjectName(QStringLiteral("edSys"));
  // The system path is shown for information; GemStier does not read this field.
  edSys->setReadOnly(true);
  edSys->setEnabled(false);
  auto* gitter = new QGridLayout;
  // Each entry takes two grid rows, the label above its field: r = 1 puts the label in row 2 and
  // the field and its button in row 3.
  const auto raekke = [&](int r, const char* tekst, QWidget* felt, QWidget* knap) {
    auto* l = new QLabel(QString::fromUtf8(tekst), this);
    l->setBuddy(felt);
    gitter->addWidget(l, r * 2, 0, 1, 2);
    gitter->addWidget(felt, r * 2 + 1, 0);
    if (knap != nullptr) gitter->addWidget(knap, r * 2 + 1, 1);
  };
  raekke(0, "Sti til data", coData, Hent1Btn);
  raekke(1, "Sti til arkivdata", coArkiv, Hent2Btn);
  raekke(2, "Sti til systemdata", edSys, nullptr);
  btnOK = Knap(this, "btnOK", QStringLiteral("OK"));
  btnOK->setDefault(true);
  QPushButton* annuller = Knap(this, "btnCancel", QStringLiteral("Annuller"));
  auto* knapper = new QHBoxLayout;
  knapper->addStretch();
  knapper->addWidget(btnOK);
  knapper->addWidget(annuller);
  knapper->addWidget(HjaelpKnap(this, 51000, "btnHelp"));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(gitter);
  layout->addLayout(knapper);
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(annuller, &QPushButton::clicked, this, &QDialog::reject);
  connect(Hent1Btn, &QPushButton::clicked, this, [this] { Hent(coData); });
  connect(Hent2Btn, &QPushButton::clicked, this, [this] { Hent(coArkiv); });
  // Typing, picking from the history and browsing all change the edit text, so this one signal
  // covers them.
  for (ui::THistoryCombo* c : {coData, coArkiv}) connect(c, &QComboBox::editTextChanged, this, [this] { CheckPath(); });
}

void TfDataPlac::SaetIniFil(const std::string& navn) {
  coData->SetIniFileName(Q(navn));
  coArkiv->SetIniFileName(Q(navn));
}

void TfDataPlac::VisStier(const cd::StiRecord& stier, const std::string& aar, const std::string& programLabel) {
  // Must be set before the texts, because setEditText fires CheckPath, which reads aar_.
  aar_ = aar;
  label_ = programLabel;
  coData->setEditText(Q(stier.DataSti));
  coArkiv->setEditText(Q(stier.ArkivSti));
  edSys->setText(Q(stier.SystemSti));
  // Called once more because a text equal to the one already there fires no signal.
  CheckPath();
}

void TfDataPlac::CheckPath() {
  btnOK->setEnabled(DataPlaceringGyldig(S(coData->currentText()), S(coArkiv->currentText()), aar_));
}

void TfDataPlac::Hent(ui::THistoryCombo* combo) {
  GennemseTil(this, combo, false);
  CheckPath();
}

void TfDataPlac::btnOKClick() {
  // CheckPath only governs the button; this check at OK has the last word and also gets the
  // program label. When it answers false the dialog stays open and nothing is added to the
  // histories.
  if (!DataPlaceringOk(S(coData->currentText()), S(coArkiv->currentText()), aar_, label_)) return;
  coData->Husk();
  coArkiv->Husk();
  accept();
}

// Reads the paths from the combos, so it must be called while the dialog still exists, after it
// was accepted.
void TfDataPlac::GemStier(cd::StiRecord& stier) {
  // No older versions of the suite are installed beside this one, so "KWDATA.INI" is left alone.
  tax_shell::GemStier(stier, S(coData->currentText()), S(coArkiv->currentText()), aar_, false);
}

// ---- the path repair

TfRetStihenvisninger::TfRetStihenvisninger(QWidget* parent)
    : ui::TfQDBaseDialog(QStringLiteral("TfRetStihenvisninger"), parent) {
  setWindowTitle(QStringLiteral("Kontrol af stihenvisninger"));
  auto* tekst = new QLabel(
      QString::fromUtf8("Der er konstateret forskel mellem de aktuelle stihenvisninger og de stihenvisninger, der blev "
                        "brugt i ældre årgange af programmet. Ønsker du at tilpasse stihenvisningerne?"),
      this);
  tekst->setWordWrap(true);
  tekst->setFixedWidth(tekst->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 80);
  pnlWarning = new QLabel(
      QString::fromUtf8("Du har ikke rettigheder til at rette i den fil, hvor stihenvisningerne til de gamle udgaver "
                        "af programmet blev gemt. Kontakt din systemadministrator for hjælp."),
      this);
  pnlWarning->setObjectName(QStringLiteral("pnlWarning"));
  pnlWarning->setWordWrap(true);
  // Takes the width just fixed for the text above, so the two paragraphs line up; the order of
  // these calls matters.
  pnlWarning->setFixedWidth(tekst->width());
  const QString form = QStringLiteral("TfRetStihenvisninger");
  cbData2004 = StiCombo(this, form, "cbData2004", "DataSti");
  cbData2005 = StiCombo(this, form, "cbData2005", "DataSti");
  cbArkiv2004 = StiCombo(this, form, "cbArkiv2004", "ArkivSti");
  cbArkiv2005 = StiCombo(this, form, "cbArkiv2005", "ArkivSti");
  // Builds one group with the older path above the current one. The combos exist already and are
  // moved into the group, and they start disabled to match the first choice, which changes
  // nothing. The button names matter, since rgActionClick finds the buttons by them.
  const auto gruppe = [this](const QString& titel, ui::THistoryCombo* gammel, ui::THistoryCombo* aktuel,
                             const char* knap2004, const char* knap2005) {
    auto* g = new QGroupBox(titel, this);
    auto* gitter = new QGridLayout(g);
    int r = 0;
    for (auto [combo, navn, caption] : {std::tuple{gammel, knap2004, "Til og med 2004:"},
                                       std::tuple{aktuel, knap2005, "Fra og med 2005:"}}) {
      combo->setParent(g);
      combo->setEnabled(false);
      QPushButton* k = Knap(g, navn, QStringLiteral("Gennemse..."));
      k->setEnabled(false);
      gitter->addWidget(new QLabel(QString::fromLatin1(caption), g), r, 0);
      gitter->addWidget(combo, r, 1);
      gitter->addWidget(k, r, 2);
      // Only the first row holds a path of the older versions, whose chosen folder GennemseTil
      // passes through ConvertToOld.
      const bool gammelForm = combo == gammel;
      connect(k, &QPushButton::clicked, this, [this, c = combo, gammelForm] { GennemseTil(this, c, gammelForm); });
      connect(combo, &QComboBox::editTextChanged, this, [this] { KontrollerOk(); });
      ++r;
    }
    return g;
  };
  QGroupBox* datasti = gruppe(QStringLiteral(" Datasti "), cbData2004, cbData2005, "btnHentData2004", "btnHentData2005");
  pnlArkivsti = gruppe(QStringLiteral(" Arkivsti "), cbArkiv2004, cbArkiv2005, "btnHentArkiv2004", "btnHentArkiv2005");
  pnlArkivsti->setObjectName(QStringLiteral("pnlArkivsti"));
  auto* handling = new QGroupBox(QStringLiteral(" Handling "), this);
  auto* handlinger = new QVBoxLayout(handling);
  rgAction = new QButtonGroup(this);
  // The ids 0 to 3 follow the order of the texts, and rgActionClick casts them to RetHandling, so
  // a change in one order needs the same change in the other.
  int id = 0;
  for (const char* t : {"Foretag intet", "Brug de gamle stihenvisninger", "Brug de aktuelle stihenvisninger",
                        "Ret stihenvisninger"}) {
    auto* r = new QRadioButton(QString::fromUtf8(t), handling);
    rgAction->addButton(r, id++);
    handlinger->addWidget(r);
  }
  // Checking a button in code does not fire idClicked, so rgActionClick does not run here and the
  // fields keep the state they were built with.
  rgAction->button(0)->setChecked(true);
  cbAskAgain = new QCheckBox(QStringLiteral("Kontroller igen ved næste programstart"), this);
  cbAskAgain->setObjectName(QStringLiteral("cbAskAgain"));
  cbAskAgain->setToolTip(
      QString::fromUtf8("Denne dialog vises kun, hvis der er konstateret en forskel i stihenvisningerne."));
  cbAskAgain->setChecked(true);
  btnOK = Knap(this, "btnOK", QStringLiteral("OK"));
  btnOK->setDefault(true);
  QPushButton* annuller = Knap(this, "btnCancel", QStringLiteral("Annuller"));
  auto* knapper = new QHBoxLayout;
  knapper->addWidget(cbAskAgain);
  knapper->addStretch();
  knapper->addWidget(btnOK);
  knapper->addWidget(annuller);
  knapper->addWidget(HjaelpKnap(this, 53730, "btnHelp"));
  auto* layout = new QVBoxLayout(this);
  // The dialog's height follows the panels that are shown.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(tekst);
  layout->addWidget(pnlWarning);
  layout->addWidget(datasti);
  layout->addWidget(pnlArkivsti);
  layout->addWidget(handling);
  layout->addLayout(knapper);
  connect(rgAction, &QButtonGroup::idClicked, this, [this] { rgActionClick(); });
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(annuller, &QPushButton::clicked, this, &QDialog::reject);
}

void TfRetStihenvisninger::SaetStier(const cd::StiDialoger::Stihenvisninger& stier) {
  // The given paths are kept apart from the fields, because rgActionClick works out the texts of
  // each choice from them.
  givne_ = stier;
  VisTekster(stier);
}

void TfRetStihenvisninger::VisTekster(const cd::StiDialoger::Stihenvisninger& stier) {
  cbArkiv2004->setEditText(Q(stier.gammelArkiv));
  cbArkiv2005->setEditText(Q(stier.programArkiv));
  cbData2004->setEditText(Q(stier.gammelData));
  cbData2005->setEditText(Q(stier.programData));
}

// Fills only the four paths; the caller adds the answers of SpoergIgen and ErSkrivebeskyttet
// itself.
void TfRetStihenvisninger::HentStier(cd::StiDialoger::Stihenvisninger& stier) const {
  stier.gammelArkiv = S(cbArkiv2004->currentText());
  stier.programArkiv = S(cbArkiv2005->currentText());
  stier.gammelData = S(cbData2004->currentText());
  stier.programData = S(cbData2005->currentText());
}

bool TfRetStihenvisninger::SpoergIgen() const { return cbAskAgain->isChecked(); }

bool TfRetStihenvisninger::ErSkrivebeskyttet() {
  // A value below zero means that the file has not been tested yet. The answer is then kept, so
  // that the warning, the fields and the check of the paths agree for as long as the dialog lives.
  if (skrivebeskyttet_ < 0) skrivebeskyttet_ = KwDataSkrivebeskyttet() ? 1 : 0;
  return skrivebeskyttet_ == 1;
}

void TfRetStihenvisninger::showEvent(QShowEvent* event) {
  pnlWarning->setVisible(ErSkrivebeskyttet());
  // The archive group is shown only when the two archive paths differ. SaetStier must have been
  // called before the dialog is shown, since the comparison uses its paths.
  pnlArkivsti->setVisible(!SammeSti(givne_.gammelArkiv, givne_.programArkiv));
  ui::TfQDBaseDialog::showEvent(event);
}

void TfRetStihenvisninger::rgActionClick() {
  const auto handling = static_cast<RetHandling>(rgAction->checkedId());
  const bool skrivbar = !ErSkrivebeskyttet();
  // The texts are worked out from the given paths and not from the fields, so a click on any
  // choice, even the one already selected, replaces what the user has typed.
  VisTekster(RetStierTekster(givne_, handling, skrivbar));
  const bool ret = handling == RetHandling::Ret;
  for (QWidget* w : {static_cast<QWidget*>(cbData2005), static_cast<QWidget*>(cbArkiv2005)}) w->setEnabled(ret);
  // The older paths open for editing only when their file can be written, while the current ones
  // need only the choice to correct.
  for (QWidget* w : {static_cast<QWidget*>(cbData2004), static_cast<QWidget*>(cbArkiv2004)}) w->setEnabled(ret && skrivbar);
  for (auto [navn, aktiv] : {std::pair{"btnHentData2005", ret}, std::pair{"btnHentArkiv2005", ret},
                             std::pair{"btnHentData2004", ret && skrivbar}, std::pair{"btnHentArkiv2004", ret && skrivbar}})
    if (auto* k = findChild<QPushButton*>(QString::fromLatin1(navn))) k->setEnabled(aktiv);
  // Needed even after VisTekster, because the choice may change while the texts stay the same, and
  // then no signal runs the check.
  KontrollerOk();
}

void TfRetStihenvisninger::KontrollerOk() {
  // Only typed or chosen folders are checked; the other choices take the paths as they are.
  if (rgAction->checkedId() != static_cast<int>(RetHandling::Ret)) {
    btnOK->setEnabled(true);
    return;
  }
  // A test sub-folder stands for the year folders of every version.
  const std::string proeve = "$2$0$0$5$";
  // When the older paths cannot be written their fields are locked, so they count as valid;
  // otherwise a bad path there would block OK with no way to mend it.
  const bool gamle = ErSkrivebeskyttet() ||
                     DataPlaceringGyldig(S(cbData2004->currentText()), S(cbArkiv2004->currentText()), proeve);
  btnOK->setEnabled(gamle && DataPlaceringGyldig(S(cbData2005->currentText()), S(cbArkiv2005->currentText()), proeve));
}

// The handlers keep ejer as a bare pointer, so the window must live for as long as they can be
// called. Calling this again replaces both handlers.
void InstallerStidialoger(QWidget* ejer) {
  auto& d = cd::Stidialoger();
  d.DataPlacering = [ejer](cd::StiRecord& stier, const std::string& aar, const std::string& label) {
    TfDataPlac dialog(ejer);
    // The name is given before the paths are shown, and both combos use the same file.
    dialog.SaetIniFil(platform::applicationTitle() + ".ini");
    dialog.VisStier(stier, aar, label);
    if (dialog.exec() != QDialog::Accepted) return false;
    dialog.GemStier(stier);
    // Comes after GemStier, so that the customer list is set up when the new paths have been
    // stored.
    SaetKundelisteDatamappe(SkalBrugeKundeliste());
    return true;
  };
  d.RetStihenvisninger = [ejer](cd::StiDialoger::Stihenvisninger& stier) {
    TfRetStihenvisninger dialog(ejer);
    dialog.SaetStier(stier);
    if (dialog.exec() != QDialog::Accepted) return false;
    // From here on the dialog was accepted; after a cancel stier has not been touched and the
    // handler answers false.
    dialog.HentStier(stier);
    stier.spoergIgen = dialog.SpoergIgen();
    stier.skrivebeskyttet = dialog.ErSkrivebeskyttet();
    return true;
  };
}

}  // namespace quarel::tax_shell
