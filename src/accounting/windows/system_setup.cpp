/*
 * Shows the module's settings in one dialog and writes them back. The constructor reads them into
 * v_ and builds the groups of controls from it; from then on the controls hold the user's edits,
 * while v_ keeps the values as read. GemDialog copies the controls into v_ and lets it store
 * itself in the settings container it was read from. Two controls react sooner: the slider
 * recolours its sample as it moves, and the decimals field is checked when it loses the focus.
 */
#include "accounting/windows/system_setup.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <filesystem>

#include "platform/folders.h"
#include "ui/qt/hvad_er_det.h"
#include "ui/qt/kw_buttons.h"

namespace quarel::accounting::windows {

namespace {

// Both helpers read UTF-8. Read as Latin-1, the æ of "Systemopsætning" would come out as two
// characters.
QString U(const char* s) { return QString::fromUtf8(s); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TfSystemSetup::TfSystemSetup(TPRSettingContainer& indstillinger, std::string definitionsMappe, QWidget* parent)
    : TfKWDlg(QStringLiteral("TfSystemSetup"), parent),
      indstillinger_(indstillinger),
      definitionsMappe_(std::move(definitionsMappe)),
      v_(PRSystemOpsaetning::Laes(indstillinger)) {
  setWindowTitle(U("Systemopsætning"));
  setProperty("helpContext", kHjaelp);
  auto* lag = new QGridLayout(Indhold());
  lag->setContentsMargins(10, 10, 10, 10);

  auto* vinduer = new QGroupBox(U(" Vindueshåndtering "), Indhold());
  vinduer->setProperty(ui::kHjaelpTag, 4305);
  auto* vl = new QVBoxLayout(vinduer);
  // Each call appends its box to the column, so the order of the calls below is the order on the
  // screen.
  const auto boks = [&](const char* navn, const char* tekst, bool v) {
    auto* b = new QCheckBox(U(tekst), vinduer);
    b->setObjectName(U(navn));
    b->setChecked(v);
    vl->addWidget(b);
    return b;
  };
  alwaysMax_ = boks("ChkAlwaysMax", "Vinduer starter maksimeret", v_.AlwaysMax);
  lastYear_ = boks("chkLastYear", "Vis kolonner med sidste års tal", v_.VisLastYearColumns);
  seNr_ = boks("chkSENr", "Vis kolonner med ID-numre", v_.VisIDColumns);
  bilagNr_ = boks("chkBilagNr", "Vis kolonner med bilags-nummer", v_.VisBilagColumns);
  note_ = boks("chkNote", "Vis kolonner med note", v_.VisNoteColumns);
  autoEnter_ = boks("chkAutoEnter", "Feltskift efter Enter  ", v_.AutoEnter);
  visHint_ = boks("chkVisHint", "Vis indtastningstips", v_.VisHint);
  // This group spans rows 0 and 1 of the left column, beside the word processors in row 0 and the
  // print definitions in row 1 on the right.
  lag->addWidget(vinduer, 0, 0, 2, 1);

  auto* ord = new QGroupBox(U(" Vælg tekstbehandlingsprogram "), Indhold());
  ord->setProperty(ui::kHjaelpTag, 4310);
  auto* ol = new QVBoxLayout(ord);
  tekstbehandler_ = new QListWidget(ord);
  tekstbehandler_->setObjectName(QStringLiteral("lbWordProcessor"));
  for (const std::string& t : v_.Tekstbehandlere) tekstbehandler_->addItem(Q(t));
  // A negative number means that none is chosen, and the list is then left without a current row.
  // Qt's currentRow answers -1 in that state, so GemDialog writes back the same kind of value.
  if (v_.ValgtTekstbehandler >= 0) tekstbehandler_->setCurrentRow(v_.ValgtTekstbehandler);
  tekstbehandler_->setMaximumHeight(54);
  ol->addWidget(tekstbehandler_);
  if (v_.Tekstbehandlere.empty()) {
    auto* ingen = new QLabel(U("Der er ikke installeret noget tekstbehandlingsprogram, fx LibreOffice Writer."), ord);
    ingen->setObjectName(QStringLiteral("lblIngenTekstbehandler"));
    ingen->setWordWrap(true);
    ol->addWidget(ingen);
  }
  lag->addWidget(ord, 0, 1);

  auto* udskrift = new QGroupBox(U("Vælg udskriftstandard"), Indhold());
  udskrift->setProperty(ui::kHjaelpTag, 70300);
  auto* ul = new QGridLayout(udskrift);
  const auto definition = [&](int raekke, const char* label, const char* navn, const std::string& v,
                              const char* titel) {
    ul->addWidget(new QLabel(U(label), udskrift), raekke, 0);
    auto* felt = new QLineEdit(Q(v), udskrift);
    felt->setObjectName(U(navn));
    ul->addWidget(felt, raekke, 1);
    auto* knap = new ui::TKWBtn(U("Hent standard"), udskrift);
    ul->addWidget(knap, raekke, 2);
    // The field and the title are captured by value, since the locals of this helper are gone when
    // the button is clicked. The title is kept as a bare pointer, so callers must pass text that
    // outlives the dialog, as the literals below do.
    connect(knap, &QPushButton::clicked, this, [this, felt, titel] { HentStandard(felt, titel); });
    return felt;
  };
  indName_ = definition(0, "Indkomstopgørelse", "DefaultIndName", v_.DefaultIndName,
                        "Hent udskriftstandard for indkomstopgørelse");
  forName_ = definition(1, "Formueopgørelse", "DefaultForName", v_.DefaultForName,
                        "Hent udskriftstandard for formueopgørelse");
  kapName_ = definition(2, "Kapitalforklaring", "DefaultKapName", v_.DefaultKapName,
                        "Hent udskriftstandard for kapitalforklaring");
  lag->addWidget(udskrift, 1, 1);

  auto* baggrund = new QGroupBox(U(" Baggrundsfarve - sidste års tal "), Indhold());
  baggrund->setProperty(ui::kHjaelpTag, 4302);
  auto* bl = new QHBoxLayout(baggrund);
  farve_ = new QSlider(Qt::Horizontal, baggrund);
  farve_->setObjectName(QStringLiteral("ColorTrackBar"));
  farve_->setRange(0, 10);
  farve_->setTickPosition(QSlider::TicksBelow);
  // Qt holds the value within the range 0 to 10, so what GemDialog later reads from the slider
  // lies there too, whatever was stored.
  farve_->setValue(v_.BaggrundExAar);
  proeve_ = new QFrame(baggrund);
  proeve_->setObjectName(QStringLiteral("pnlColor"));
  proeve_->setFrameShape(QFrame::Panel);
  proeve_->setFrameShadow(QFrame::Sunken);
  proeve_->setMinimumSize(60, 24);
  // Without this the frame would not fill itself with the palette's window colour, which is the
  // one FarveAendret sets.
  proeve_->setAutoFillBackground(true);
  bl->addWidget(farve_, 1);
  bl->addWidget(proeve_);
  connect(farve_, &QSlider::valueChanged, this, [this](int p) { FarveAendret(p); });
  // The slider got its value before the connection was made, so the sample is coloured once by
  // hand. Connecting earlier would not be enough: a stored 0 equals the slider's initial value and
  // sends no signal.
  FarveAendret(v_.BaggrundExAar);
  lag->addWidget(baggrund, 2, 0);

  auto* spec = new QGroupBox(U("Specifikationer"), Indhold());
  spec->setProperty(ui::kHjaelpTag, 4301);
  auto* sl = new QHBoxLayout(spec);
  sl->addWidget(new QLabel(U("Decimaler på kurs i værdipapirspecifikation"), spec));
  kursDecimal_ = new QLineEdit(Q(v_.KursDecimal), spec);
  kursDecimal_->setObjectName(QStringLiteral("KursDecimal"));
  kursDecimal_->setMaximumWidth(40);
  // Installed once kursDecimal_ is set, because eventFilter compares the object with that pointer.
  kursDecimal_->installEventFilter(this);
  sl->addWidget(kursDecimal_);
  sl->addStretch(1);
  lag->addWidget(spec, 2, 1);
  bnxHelp()->Emne = kHjaelp;
  // A group answers with its number; a check box with its own, else its group's; the rest with their group's.
  ui::InstallerHvadErDet(*this, [](const QWidget& w) {
    if (qobject_cast<const QCheckBox*>(&w) != nullptr) return ui::HjaelpSvar::EgenEllerForaelder;
    if (qobject_cast<const QGroupBox*>(&w) != nullptr) return ui::HjaelpSvar::Egen;
    return ui::HjaelpSvar::Videre;
  });
  resize(640, 360);
}

// The check runs before the field handles the event itself, and the base class's answer is passed
// on, so the field still sees its loss of focus. FocusOut also arrives when another window is
// activated, not only when the user moves to another control.
bool TfSystemSetup::eventFilter(QObject* objekt, QEvent* event) {
  if (objekt == kursDecimal_ && event->type() == QEvent::FocusOut) KursDecimalExit();
  return TfKWDlg::eventFilter(objekt, event);
}

// The text is set only if the check changed it, because setText moves the cursor and clears the
// undo history even when the text is the same.
void TfSystemSetup::KursDecimalExit() {
  const std::string ny = KontrollerKursDecimal(kursDecimal_->text().toStdString());
  if (Q(ny) != kursDecimal_->text()) kursDecimal_->setText(Q(ny));
}

void TfSystemSetup::HentStandard(QLineEdit* felt, const char* titel) {
  QFileDialog d(this, U(titel), Q(definitionsMappe_), U("Quarel:PR udskriftdefinitioner (*.PR);;Alle filer (*.*)"));
  d.setFileMode(QFileDialog::ExistingFile);
  d.setDefaultSuffix(QStringLiteral("PR"));
  // Choosing a file should not change the folder: this option turns off renaming, deleting and
  // creating folders in Qt's own file dialog.
  d.setOption(QFileDialog::ReadOnly, true);
  std::error_code ec;
  const std::string nu = platform::joinPath(definitionsMappe_, felt->text().toStdString());
  // The current file is preselected only if it exists. The error code keeps is_regular_file from
  // throwing, so a folder that cannot be read just leaves nothing selected. A cancelled dialog
  // leaves the field as it was.
  if (!felt->text().isEmpty() && std::filesystem::is_regular_file(nu, ec)) d.selectFile(Q(nu));
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
  // Only the bare name goes into the field, for instance Std.PR without its folder; the next call
  // joins it to definitionsMappe_ to find the file again.
  felt->setText(QFileInfo(d.selectedFiles().first()).fileName());
}

// One tone for red, green and blue gives a grey. The palette is copied, changed and set again,
// since the widget hands out its own as read-only.
void TfSystemSetup::FarveAendret(int position) {
  const int g = GraaTone(position);
  QPalette p = proeve_->palette();
  p.setColor(QPalette::Window, QColor(g, g, g));
  proeve_->setPalette(p);
}

void TfSystemSetup::GemDialog() {
  // A pending check of the decimals field runs first.
  KursDecimalExit();
  v_.AlwaysMax = alwaysMax_->isChecked();
  v_.VisLastYearColumns = lastYear_->isChecked();
  v_.VisIDColumns = seNr_->isChecked();
  v_.VisBilagColumns = bilagNr_->isChecked();
  v_.VisNoteColumns = note_->isChecked();
  v_.AutoEnter = autoEnter_->isChecked();
  v_.VisHint = visHint_->isChecked();
  v_.KursDecimal = kursDecimal_->text().toStdString();
  v_.DefaultIndName = indName_->text().toStdString();
  v_.DefaultForName = forName_->text().toStdString();
  v_.DefaultKapName = kapName_->text().toStdString();
  v_.ValgtTekstbehandler = tekstbehandler_->currentRow();
  v_.BaggrundExAar = farve_->value();
  // Gem works from v_, so every control has to be copied above first. A new setting needs its line
  // here as well as its control in the constructor, or the user's change is lost.
  v_.Gem(indstillinger_, definitionsMappe_);
}

}  // namespace quarel::accounting::windows
