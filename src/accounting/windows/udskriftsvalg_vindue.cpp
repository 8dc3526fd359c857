/*
 * Lets the user choose statements and texts and sends them to the printer, a preview or an RTF
 * file. The two dialogs and the statement commands all end in KoerUdskrift, which sets the
 * statement environment, rebuilds the styles, builds the documents in a TfUdFinal of its own and
 * then outputs them. In TfPrintDlg the model holds the choice: the buttons and drops change the
 * model, Vis redraws the lists from it, and LaesOptioner reads the check boxes back before saving.
 * RegistrerUdskriftsvalg ties it all to the menu commands.
 */
#include "accounting/windows/udskriftsvalg_vindue.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QDropEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QLabel>
#include <QVBoxLayout>
#include <filesystem>

#include "accounting/calc/shared.h"
#include "accounting/shell/opgoerelser.h"
#include "accounting/shell/pr_settings.h"
#include "accounting/shell/pr_start.h"
#include "accounting/statements/pr_udskrift_kilde.h"
#include "accounting/statements/prn_styles.h"
#include "accounting/statements/stmt_env.h"
#include "accounting/statements/virk_register.h"
#include "accounting/statements/word_control.h"
#include "accounting/windows/pr_main_form.h"
#include "accounting/windows/ud_sk.h"
#include "accounting/windows/udskrift_dialoger.h"
#include "platform/folders.h"
#include "platform/temp_files.h"
#include "platform/user_interaction.h"
#include "print/dialogs/printer_dialoger.h"
#include "print/windows/view_print.h"
#include "ui/qt/hvad_er_det.h"

namespace quarel::accounting::windows {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// An absent list is created empty and stays with the customer, who owns it: the reference holds
// only while the customer keeps that list.
base::TObjStringList& ValgtListe(PRHoved& hoved) {
  TRKundeObj& kunde = hoved.Kunde();
  if (!kunde.SelectedPrint) kunde.SelectedPrint = std::make_unique<base::TObjStringList>();
  return *kunde.SelectedPrint;
}

std::string Tekst(const char* navn, const std::string& standard) {
  if (TPRSettingContainer* c = PRIndstillinger()) {
    try {
      return c->Get<TStringSetting>(navn).GetValue();
    } catch (const std::exception&) {}
  }
  return standard;
}

// The wait popup for the time of one output.
struct Vent {
  // Bound to the scope, so the popup is hidden on every way out, an early return or an exception
  // included.
  explicit Vent(const std::string& tekst) { platform::userInteraction().showWaiting(tekst); }
  ~Vent() { platform::userInteraction().hideWaiting(); }
};

}  // namespace

// StmtEnv() is shared by the statement code, and Kontekst is only a pointer into hoved. It must be
// set before anything reads the customer through it, and again for each run, since the settings or
// the customer may have changed.
void SaetStmtEnv(PRHoved& hoved) {
  TStmtEnv& e = StmtEnv();
  e.Kontekst = &hoved.Kontekst();
  e.Indstillinger = PRIndstillinger();
  e.Holmkant = PRModulFlag().Holmkant;
  e.FirmaNavn = hoved.Stier.FirmaNavn;
  e.FirmaAdr1 = hoved.Stier.FirmaAdr1;
  e.FirmaAdr2 = hoved.Stier.FirmaAdr2;
}

TUdFinalOpsaetning PRUdFinalOpsaetning(PRHoved& hoved) {
  TUdFinalOpsaetning o;
  o.Indstillinger = PRIndstillinger();
  o.HovedFil = platform::resolvePathCase(platform::joinPath(hoved.Stier.Indstillinger, "HeadPR14.dat"));
  o.FodFil = platform::resolvePathCase(platform::joinPath(hoved.Stier.Indstillinger, "FootPR14.dat"));
  o.StandardTekster = StandardTekstMapper(hoved.Stier.ProgramMappe);
  o.KundeTekster = hoved.Kunde().TeksterList.get();
  o.Visning = [] { return std::make_unique<print::windows::TViewPrint>(); };
  o.PrinterKlar = [] { return print::dialogs::PrinterKlar(QApplication::activeWindow()); };
  // The codes of the header and footer read the customer's file for the time of the call.
  o.StandardKoder = [] {
    // omr is declared first and so outlives brug, which is made from it; the values are computed
    // before either goes.
    const auto omr = KundensOmraader();
    const customer_data::OmraaderIBrug brug(*omr);
    return customer_data::UdskriftKodeVaerdier();
  };
  return o;
}

namespace {

// One output through a host of its own: the documents of the list (nil: the chosen statements), to the target; for
// RTF without a file, shown in the word processor.
bool KoerUdskrift(PRHoved& hoved, const std::vector<std::string>* liste, const TOpgValg& valg, bool specs, int maal,
                  const std::string& fil, bool rtf, bool definitioner = true, const char* vent = nullptr) {
  SaetStmtEnv(hoved);
  // The settings may have changed since the styles were built (a grey tone in "Systemopsætning").
  RebuildPRPrnDf();
  // kilde is declared before host, which is built on it, and so is destroyed after it.
  TPRUdskriftKilde kilde(
      hoved.Stier.ProgramMappe, &hoved.Kontekst(), [&hoved] { return hoved.BeregnSkat(); }, KapSKVaerdier());
  TfUdFinal host(kilde, PRUdFinalOpsaetning(hoved), specs);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Only the statement commands give vent. The buttons of TfPrintDlg hold a Vent for their whole
  // output, while this popup goes before the preview opens.
  if (vent != nullptr) platform::userInteraction().showWaiting(vent);
  // A null liste leaves the choice to valg. definitioner counts on the ordinary path only, since
  // the RTF build takes no such argument.
  const bool bygget = rtf ? host.BuildDocumentsRTF(liste, valg) : host.BuildDocuments(liste, definitioner, valg);
  if (vent != nullptr) platform::userInteraction().hideWaiting();
  QApplication::restoreOverrideCursor();
  if (!bygget) return false;
  if (maal != TfUdFinal::kRTF) return host.Output(maal);
  // An empty fil means the text is for the word processor: it is written in the host's own folder
  // and handled further below. A named file is finished once Output has written it.
  host.OutputFile = fil.empty() ? platform::joinPath(host.PrivatMappe(), "P14.rtf") : fil;
  if (!host.Output(TfUdFinal::kRTF)) return false;
  if (!fil.empty()) return true;
  // Shown in the word processor, which gets its own copy: the host's folder goes with the host.
  TWordControl& word = WordControl();
  const std::string vist = platform::createRunTempFile("P14", ".rtf");
  std::error_code ec;
  std::filesystem::copy_file(host.OutputFile, vist, std::filesystem::copy_options::overwrite_existing, ec);
  word.Connect();
  word.DocumentName = vist;
  if (!word.OpenDocument()) return false;
  word.DeleteOnQuit = true;
  return word.ShowAndWait();
}

}  // namespace

TfPrintDlg::TfPrintDlg(PRHoved& hoved, QWidget* parent) : QDialog(parent), hoved_(hoved) {
  setObjectName(QStringLiteral("TfPrintDlg"));
  setWindowTitle(QStringLiteral("Udskriftsvalg"));
  setProperty("helpContext", 4400);
  int foerste = 1, sidste = 1;
  HentPersonInterval(hoved_.Kontekst(), 0, foerste, sidste);
  // The business printouts the open customer has, read through the statements' view of the customer.
  SaetStmtEnv(hoved_);
  model_ = std::make_unique<TUdskriftsvalgModel>(*PRIndstillinger(), ValgtListe(hoved_),
                                                 hoved_.Kunde().TeksterList.get(),
                                                 StandardTekstMapper(hoved_.Stier.ProgramMappe), foerste, sidste,
                                                 HentVirkUdskriftNavne());
  RebuildPRPrnDf();

  auto* lag = new QVBoxLayout(this);
  auto* type = new QGroupBox(QStringLiteral(" Udskriftstype "), this);
  type->setObjectName(QStringLiteral("grpType"));
  type->setProperty(ui::kHjaelpTag, 4401);
  auto* g = new QGridLayout(type);
  listAll_ = new QListWidget(type);
  listAll_->setObjectName(QStringLiteral("ListAll"));
  listPrint_ = new QListWidget(type);
  listPrint_->setObjectName(QStringLiteral("ListPrint"));
  // Keys reach the list itself and drops its viewport, so the filter sits on both. Qt asks the
  // filter installed last first, so this one comes before the list's own handling.
  for (QListWidget* l : {listAll_, listPrint_}) {
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setDragDropMode(QAbstractItemView::DragDrop);
    l->setDefaultDropAction(Qt::MoveAction);
    l->installEventFilter(this);
    l->viewport()->installEventFilter(this);
  }
  g->addWidget(new QLabel(QStringLiteral("Tilgængelige:"), type), 0, 0);
  g->addWidget(new QLabel(QStringLiteral("Valgte:"), type), 0, 2);
  g->addWidget(listAll_, 1, 0);
  g->addWidget(listPrint_, 1, 2);
  auto* pile = new QVBoxLayout();
  g->addLayout(pile, 1, 1);
  // The object name is the key by which Knap() finds the button for the connections below, so it
  // must be set and be unique within the dialog. A hjaelp of 0 leaves the button without a help
  // tag.
  const auto knap = [this](QWidget* ejer, const char* navn, const char* tekst, int hjaelp) {
    auto* k = new QPushButton(QString::fromUtf8(tekst), ejer);
    k->setObjectName(QString::fromLatin1(navn));
    if (hjaelp != 0) k->setProperty(ui::kHjaelpTag, hjaelp);
    return k;
  };
  for (const auto& [navn, tekst] : {std::pair{"AddSpdBtn", ">"}, std::pair{"AddAllSpdBtn", ">>"},
                                    std::pair{"RemoveSpdBtn", "<"}, std::pair{"RemoveAllSpdBtn", "<<"}})
    pile->addWidget(knap(type, navn, tekst, 0));
  lag->addWidget(type);

  auto* midt = new QHBoxLayout();
  auto* udskriv = new QGroupBox(QStringLiteral(" Udskriv "), this);
  udskriv->setObjectName(QStringLiteral("grpUdskriv"));
  auto* uLag = new QVBoxLayout(udskriv);
  auto* grafik = new QGroupBox(QStringLiteral(" Grafisk print "), this);
  grafik->setObjectName(QStringLiteral("grpGrafik"));
  grafik->setProperty(ui::kHjaelpTag, 4403);
  auto* gLag = new QVBoxLayout(grafik);
  for (std::size_t i = 0; i < UdskriftsOptioner().size(); ++i) {
    const TUdskriftsOption& o = UdskriftsOptioner()[i];
    // The first twelve options, index 0 to 11, go under Udskriv and the rest under Grafisk print.
    // optioner_ keeps the order of UdskriftsOptioner(), by which the model's Optioner is read and
    // written too.
    QGroupBox* ejer = i < 12 ? udskriv : grafik;
    auto* boks = new QCheckBox(QString::fromUtf8(o.Tekst), ejer);
    boks->setObjectName(QString::fromLatin1(o.Kontrol));
    if (o.Hjaelp != 0) boks->setProperty(ui::kHjaelpTag, o.Hjaelp);
    (i < 12 ? uLag : gLag)->addWidget(boks);
    optioner_.push_back(boks);
  }
  gLag->addWidget(new QLabel(QStringLiteral("(Udskrives ikke ved brug af Microsoft Word)"), grafik));
  gLag->addStretch(1);
  midt->addWidget(udskriv);
  midt->addWidget(grafik);
  lag->addLayout(midt);

  auto* knapper = new QGridLayout();
  const struct {
    const char* navn;
    const char* tekst;
    int hjaelp;
  } kKnapper[] = {{"UdskrivBtn", "&Udskriv...", 4406}, {"VisBtn", "&Vis", 4407},
                  {"RTFBtn", "Skriv &RTF", 4402},      {"PrtValgBtn", "&Printervalg", 4404},
                  {"MargBtn", "&Margin", 4408},        {"FontBtn", "&Skrifttype", 4409},
                  {"btnHeader", "&Toptekster", 4405},  {"btnFooter", "&Bundtekster", 4410},
                  {"CancelBtn", "Annuller", 0},        {"KWHelpBtn1", "&Hjælp", 0}};
  int n = 0;
  for (const auto& k : kKnapper) {
    // Three buttons to a row: n = 4, MargBtn, gives row 1 and column 1, and the tenth, n = 9, row
    // 3 and column 0.
    knapper->addWidget(knap(this, k.navn, k.tekst, k.hjaelp), n / 3, n % 3);
    ++n;
  }
  lag->addLayout(knapper);

  connect(Knap("AddSpdBtn"), &QPushButton::clicked, this, [this] {
    model_->Tilfoej(Valgte(listAll_));
    Vis();
  });
  connect(Knap("AddAllSpdBtn"), &QPushButton::clicked, this, [this] {
    model_->TilfoejAlle();
    Vis();
  });
  connect(Knap("RemoveSpdBtn"), &QPushButton::clicked, this, [this] {
    model_->Fjern(Valgte(listPrint_));
    Vis();
  });
  connect(Knap("RemoveAllSpdBtn"), &QPushButton::clicked, this, [this] {
    model_->FjernAlle();
    Vis();
  });
  connect(listAll_, &QListWidget::itemDoubleClicked, Knap("AddSpdBtn"), &QPushButton::click);
  connect(listPrint_, &QListWidget::itemDoubleClicked, Knap("RemoveSpdBtn"), &QPushButton::click);
  // With ChkGrafik on, chkUdpunkt is only disabled: its check mark stays as it was and is still
  // read by LaesOptioner.
  connect(Option("ChkGrafik"), &QCheckBox::toggled, this, [this](bool paa) { Option("chkUdpunkt")->setEnabled(!paa); });
  connect(Knap("UdskrivBtn"), &QPushButton::clicked, this, &TfPrintDlg::UdskrivBtnClick);
  connect(Knap("VisBtn"), &QPushButton::clicked, this, &TfPrintDlg::VisBtnClick);
  connect(Knap("RTFBtn"), &QPushButton::clicked, this, &TfPrintDlg::RTFBtnClick);
  connect(Knap("CancelBtn"), &QPushButton::clicked, this, &QDialog::reject);
  connect(Knap("KWHelpBtn1"), &QPushButton::clicked, this, [] { platform::userInteraction().showHelp(4400); });
  connect(Knap("PrtValgBtn"), &QPushButton::clicked, this, [this] { print::dialogs::KoerPrinterOpsaetning(this); });
  connect(Knap("MargBtn"), &QPushButton::clicked, this,
          [this] { Tfmargins(*PRIndstillinger(), BrugerWord(), this).exec(); });
  connect(Knap("FontBtn"), &QPushButton::clicked, this, [this] {
    TfFontPrn(*PRIndstillinger(), this).exec();
    RebuildPRPrnDf();
  });
  connect(Knap("btnHeader"), &QPushButton::clicked, this, [this] { RedigerSidehoved(true, hoved_.Stier.Indstillinger); });
  connect(Knap("btnFooter"), &QPushButton::clicked, this, [this] { RedigerSidehoved(false, hoved_.Stier.Indstillinger); });
  ui::InstallerHvadErDet(*this, ui::GrupperOgKnapper);
}

// The check boxes are child widgets and go only in the base destructor, so SaveOptions can still
// read them here.
TfPrintDlg::~TfPrintDlg() {
  // "Annuller" too keeps the choice and the options.
  SaveOptions();
}

// findChild gives null for a name that no button has, so callers must use the names set in the
// constructor.
QPushButton* TfPrintDlg::Knap(const char* navn) const { return findChild<QPushButton*>(QString::fromLatin1(navn)); }
QCheckBox* TfPrintDlg::Option(const char* navn) const { return findChild<QCheckBox*>(QString::fromLatin1(navn)); }

// Walks the rows from the top, so the indexes come in ascending order however the entries were
// selected.
std::vector<int> TfPrintDlg::Valgte(const QListWidget* liste) const {
  std::vector<int> v;
  for (int i = 0; i < liste->count(); ++i)
    if (liste->item(i)->isSelected()) v.push_back(i);
  return v;
}

// Must run after the constructor and before the dialog is shown or destroyed: the boxes start
// unchecked, and SaveOptions, called also by the destructor, would store them that way.
void TfPrintDlg::FillDocumentList() {
  model_->FillDocumentList();
  for (std::size_t i = 0; i < optioner_.size() && i < model_->Optioner.size(); ++i)
    optioner_[i]->setChecked(model_->Optioner[i]);
  // Comes after the boxes are set, because a change of ChkGrafik fires toggled, which also enables
  // or disables chkUdpunkt; the model has the last word.
  Option("chkUdpunkt")->setEnabled(model_->UdpunktMuligt());
  Vis();
}

// Rebuilds both lists from the model, which drops any selection. Each move between the lists ends
// here, so the three output buttons follow KanUdskrive().
void TfPrintDlg::Vis() {
  for (auto [liste, navne] : {std::pair{listAll_, &model_->ListAll}, std::pair{listPrint_, &model_->ListPrint}}) {
    liste->clear();
    for (const std::string& n : *navne) liste->addItem(Q(n));
  }
  const bool paa = model_->KanUdskrive();
  for (const char* navn : {"UdskrivBtn", "VisBtn", "RTFBtn"}) Knap(navn)->setEnabled(paa);
}

void TfPrintDlg::LaesOptioner() {
  model_->Optioner.resize(optioner_.size());
  for (std::size_t i = 0; i < optioner_.size(); ++i) model_->Optioner[i] = optioner_[i]->isChecked();
}

void TfPrintDlg::SaveOptions() {
  LaesOptioner();
  model_->SaveOptions();
  RebuildPRPrnDf();
}

bool TfPrintDlg::eventFilter(QObject* obj, QEvent* event) {
  // The space key moves the selected entries to the other list.
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
    Knap(obj == listAll_ ? "AddSpdBtn" : "RemoveSpdBtn")->click();
    return true;
  }
  if (event->type() == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    // source() is null for a drag from another program, and the cast gives null for other kinds of
    // widget; such drops go on to the base class.
    auto* kilde = qobject_cast<QListWidget*>(drop->source());
    QListWidget* maal = obj == listAll_->viewport() ? listAll_ : obj == listPrint_->viewport() ? listPrint_ : nullptr;
    if (kilde != nullptr && maal != nullptr && (kilde == listAll_ || kilde == listPrint_)) {
      const QModelIndex under = maal->indexAt(drop->position().toPoint());
      model_->Flyt(kilde == listAll_, kilde->currentRow(), maal == listAll_, under.isValid() ? under.row() : -1);
      // The model has already moved the entry. With MoveAction reported, the source list would
      // also remove the dragged row itself, so the drop is answered with IgnoreAction.
      drop->setDropAction(Qt::IgnoreAction);
      drop->accept();
      // Redrawn from the event loop and not here, since Vis clears both lists while the drop is
      // still being handled.
      QTimer::singleShot(0, this, [this] { Vis(); });
      return true;
    }
  }
  return QDialog::eventFilter(obj, event);
}

void TfPrintDlg::keyPressEvent(QKeyEvent* event) { QDialog::keyPressEvent(event); }

// Passes on the list of chosen documents and the chosen statements as the model holds them, but
// reads chkSpec from the box itself. True only when the output went through.
bool TfPrintDlg::Koer(int maal, const std::string& fil, bool rtf) {
  return KoerUdskrift(hoved_, &model_->ListPrint, model_->HentValgteOpgoerelser(), Option("chkSpec")->isChecked(),
                      maal, fil, rtf);
}

// The options are saved before the printer dialog, so they are kept when it is cancelled. This
// dialog closes only after a successful print; otherwise the choice stands for another try.
void TfPrintDlg::UdskrivBtnClick() {
  SaveOptions();
  // The waiting text once the printer is chosen: it is no window to answer.
  if (!print::dialogs::KoerPrinterDialog(this)) return;
  const Vent vent("Udskriver til printer - vent...");
  if (Koer(TfUdFinal::kPrinter, {}, false)) accept();
}

void TfPrintDlg::VisBtnClick() {
  SaveOptions();
  const Vent vent("Viser udskrift på skærm - vent...");
  try {
    // With Word chosen and assigned the output is RTF without a file name, which KoerUdskrift
    // opens there; otherwise it is the program's preview. The dialog stays open in both cases.
    if (BrugerWord() && WordControl().IsAssigned()) Koer(TfUdFinal::kRTF, {}, true);
    else Koer(TfUdFinal::kPreview, {}, false);
  } catch (const EMSWordException& e) {
    platform::userInteraction().showMessage(platform::MessageKind::Warning, "", e.what());
  }
}

void TfPrintDlg::RTFBtnClick() {
  SaveOptions();
  QFileDialog dialog(this, QStringLiteral("Angiv filnavn til RTF fil"),
                     Q(Tekst("RtfLocation", hoved_.Stier.ProgramMappe)), QStringLiteral("Rich Text Format(*.RTF)"));
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("RTF"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const std::string fil = dialog.selectedFiles().front().toStdString();
  // The folder is remembered before the file is written, so it is kept even if the writing fails;
  // an exception from the setting does not stop the output.
  if (TPRSettingContainer* c = PRIndstillinger()) {
    try {
      c->Get<TStringSetting>("RtfLocation").SetValue(std::filesystem::path(fil).parent_path().string());
    } catch (const std::exception&) {}
  }
  const Vent vent("Udskriver til RTF-fil - vent...");
  // A file that could not be written has been told; the dialog stays for another try.
  if (Koer(TfUdFinal::kRTF, fil, true)) accept();
}

TfVisPrint::TfVisPrint(PRHoved& hoved, QWidget* parent) : QDialog(parent), hoved_(hoved) {
  setObjectName(QStringLiteral("TfVisPrint"));
  setWindowTitle(QStringLiteral("Vis udskrift"));
  auto* lag = new QVBoxLayout(this);
  liste_ = new QListWidget(this);
  liste_->setObjectName(QStringLiteral("ListBox1"));
  lag->addWidget(liste_);
  auto* knapper = new QHBoxLayout();
  auto* vis = new QPushButton(QStringLiteral("&Vis..."), this);
  vis->setObjectName(QStringLiteral("VisBtn"));
  auto* luk = new QPushButton(QStringLiteral("&Luk"), this);
  luk->setObjectName(QStringLiteral("LukBtn"));
  knapper->addStretch(1);
  knapper->addWidget(vis);
  knapper->addWidget(luk);
  lag->addLayout(knapper);
  connect(vis, &QPushButton::clicked, this, &TfVisPrint::VisBtnClick);
  connect(liste_, &QListWidget::itemDoubleClicked, this, &TfVisPrint::VisBtnClick);
  connect(luk, &QPushButton::clicked, this, &QDialog::reject);
}

// Takes the first 255 names and drops the rest. The first row becomes current, so that the show
// button has an entry to work on at once.
void TfVisPrint::SetDocuments(const std::vector<std::string>& navne) {
  liste_->clear();
  for (std::size_t i = 0; i < navne.size() && i < 255; ++i) liste_->addItem(Q(navne[i]));
  if (liste_->count() > 0) liste_->setCurrentRow(0);
}

void TfVisPrint::VisBtnClick() {
  QListWidgetItem* valgt = liste_->currentItem();
  if (valgt == nullptr) return;
  const std::string navn = valgt->text().toStdString();
  const base::TObjStringList* tekster = hoved_.Kunde().TeksterList.get();
  // Statements are looked up before the customer's texts, so a text with the name of a statement
  // yields the statement.
  const TOpgNavn* opg = FindOpgoerelse(navn);
  const bool tekst = opg == nullptr && tekster != nullptr && tekster->IndexOf(navn) >= 0;
  if (opg == nullptr && !tekst) {
    platform::userInteraction().showMessage(platform::MessageKind::Information, "",
                                            "Fejl i Vis udskrift: " + navn + " er ikke en kendt udskrift");
    return;
  }
  TOpgValg valg;
  // One mark in valg picks the statement for its person; for a text valg stays empty and liste
  // names the document instead.
  if (opg != nullptr) valg.Af(opg->Art)[static_cast<std::size_t>(opg->Person)] = true;
  const std::vector<std::string> liste{navn};
  const bool word = BrugerWord() && WordControl().IsAssigned();
  try {
    // A statement alone, without its notes; a text as the only document.
    KoerUdskrift(hoved_, tekst ? &liste : nullptr, valg, true, word ? TfUdFinal::kRTF : TfUdFinal::kPreview, {}, word);
  } catch (const EMSWordException& e) {
    platform::userInteraction().showMessage(platform::MessageKind::Warning, "", e.what());
  }
  // Unlike TfPrintDlg this dialog closes after the attempt, also when the output failed or Word
  // reported an error.
  accept();
}

// The commands outlive this call and hold hoved by reference and ejer as a pointer, so both must
// exist as long as a command can be run.
void RegistrerUdskriftsvalg(PRHoved& hoved, QWidget* ejer) {
  // Both print what the input windows hold once they have closed: a window that refuses its lines stays open
  // and nothing is printed.
  RegistrerPRVindue("miPrint", [&hoved, ejer](int) {
    // The printer check comes first, so that no window is closed when it fails. An unset
    // LukAlleVinduer counts as consent.
    if (!hoved.KontrollerPrinter() || (hoved.LukAlleVinduer && !hoved.LukAlleVinduer())) return;
    TfPrintDlg dialog(hoved, ejer);
    dialog.FillDocumentList();
    dialog.exec();
  });
  RegistrerPRVindue("miPreview", [&hoved, ejer](int) {
    if (!hoved.KontrollerPrinter() || (hoved.LukAlleVinduer && !hoved.LukAlleVinduer())) return;
    int foerste = 1, sidste = 1;
    HentPersonInterval(hoved.Kontekst(), 0, foerste, sidste);
    std::vector<std::string> navne = HentOpgoerelsesNavne(foerste, sidste);
    if (const base::TObjStringList* t = hoved.Kunde().TeksterList.get())
      for (std::uint16_t i = 0; i < t->Count(); ++i) navne.push_back(t->GetString(i));
    TfVisPrint dialog(hoved, ejer);
    dialog.SetDocuments(navne);
    dialog.exec();
  });
  // The statement commands: one statement built and shown in the preview, from which it prints.
  for (const TOpgKommando& k : OpgoerelsesKommandoer())
    RegistrerPRVindue(k.Kommando, [&hoved, k](int) {
      if (!hoved.KontrollerPrinter()) return;
      // The input windows are asked to validate here, where the two dialogs above ask them to
      // close.
      if (hoved.ValiderAlleVinduer && !hoved.ValiderAlleVinduer()) return;
      // Only an income statement is for a chosen person, and 0 from VaelgPerson ends the command.
      // Other kinds go on with valgt 0, as no person was asked for.
      const int valgt = k.Art == TOpgArt::Indkomst ? hoved.VaelgPerson() : 0;
      if (k.Art == TOpgArt::Indkomst && valgt == 0) return;
      int foerste = 1, sidste = 1;
      HentPersonInterval(hoved.Kontekst(), 0, foerste, sidste);
      KoerUdskrift(hoved, nullptr, KommandoValg(k.Art, valgt, foerste, sidste), true, TfUdFinal::kPreview, {}, false,
                   k.Definitioner, k.Vent);
    });
}

}  // namespace quarel::accounting::windows
