/*
 * Builds two Qt windows over models that hold the state and do the work: the choice of printouts
 * and the list from which one is previewed. Ticks go from the check boxes to the model as the user
 * sets them, and HentModel copies the model's state back without echoing it. ForberedValg should
 * run before the choice window is shown, as it fills the boxes. InstallerUdskriftsVisning must
 * have run before a preview is asked for, since the print run takes its preview window from there.
 */
#include "tax_printouts/windows/udskrift_vinduer.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include "platform/user_interaction.h"
#include "print/kw_printer.h"
#include "print/qt/qt_printer.h"
#include "print/dialogs/printer_dialoger.h"
#include "print/windows/view_print.h"
#include "tax_calc/core/calc_context.h"
#include "tax_printouts/sidehoved_fod.h"

namespace quarel::tax_printouts {
namespace {

using V = Valg;

constexpr int kHjaelpUdskriftsvalg = 91000;
constexpr int kHjaelpVisUdskrift = 92156;
// The dynamic property under which a widget carries its help number. A widget without it reads as
// 0, which therefore means no help of its own.
constexpr const char* kHjaelpEmne = "helpContext";

// F1 shows the help of the control with the focus, else of the nearest one around it that has one.
void HjaelpTilFokus(QWidget& vindue) {
  // Climbs from the focused control through its parents and stops after the window itself, so the
  // help of an owner window is not reached. In the choice window the "Grafik" box gives its own
  // 91005, while the "Satser" box has none and ends at the window's 91000.
  for (const QWidget* w = vindue.focusWidget() != nullptr ? vindue.focusWidget() : &vindue; w != nullptr;
       w = w->isWindow() ? nullptr : w->parentWidget()) {
    if (const int emne = w->property(kHjaelpEmne).toInt(); emne != 0) {
      platform::userInteraction().showHelp(emne);
      return;
    }
  }
}

}  // namespace

void InstallerUdskriftsVisning() {
  // Each call creates a new window, owned by the one who asked for it.
  UdskriftsKoersel().Visning = [] { return std::make_unique<print::windows::TViewPrint>(); };
}

// ---- "Udskriftsvalg"

// A dialog border with the system menu only: a close box, no minimise or maximise, a fixed size.
TfPrintDlg::TfPrintDlg(tax_calc::Beregning& b, UdskriftsTjenester tjenester, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      b_(b) {
  // Only services the caller left empty are filled in, so a caller can replace the dialogs with
  // its own. This must come before the services are moved into the model. The lambdas hold this
  // dialog, which owns the model and so the lambdas too.
  if (!tjenester.PrinterDialog) tjenester.PrinterDialog = [this] { return print::dialogs::KoerPrinterDialog(this); };
  if (!tjenester.VisListe) tjenester.VisListe = [this] { Vis(); };
  model_ = std::make_unique<UdskriftsvalgDialog>(b, std::move(tjenester));
  setWindowTitle("Udskriftsvalg");
  setObjectName("TfPrintDlg");
  setProperty(kHjaelpEmne, kHjaelpUdskriftsvalg);

  // Creates the box, files it under the number of its choice and ties it to the model. HentModel
  // visits every number below kAntalValg without testing for null, so a new Valg needs a box made
  // here.
  const auto boks = [this](V v, const char* tekst, QWidget* gruppe, QVBoxLayout* l) {
    auto* c = new QCheckBox(QString::fromUtf8(tekst), gruppe);
    l->addWidget(c);
    bokse_[static_cast<std::size_t>(v)] = c;
    // v is captured by value because the connection lives on after the constructor's lambdas are
    // gone.
    connect(c, &QCheckBox::toggled, this, [this, v](bool paa) { model_->Saet(v, paa); });
  };
  const auto person = [&](const char* titel, int p) {
    auto* g = new QGroupBox(QString::fromUtf8(titel), this);
    auto* l = new QVBoxLayout(g);
    // Both groups have the same boxes in the same order; only the choices behind them differ by
    // person.
    const bool en = p == 1;
    boks(en ? V::ForSkema1 : V::ForSkema2, "Forskudsskema", g, l);
    boks(en ? V::Ejendomsskema1 : V::Ejendomsskema2, "Forskudsskema - Ejendomsværdiskat", g, l);
    boks(en ? V::ForOpgor1 : V::ForOpgor2, "Forskudsopgørelse", g, l);
    boks(en ? V::SelvAngiv1 : V::SelvAngiv2, "Selvangivelse", g, l);
    boks(en ? V::AarsOpgor1 : V::AarsOpgor2, "Årsopgørelse", g, l);
    boks(en ? V::UnderSpec1 : V::UnderSpec2, "Underspecifikationer", g, l);
    return g;
  };
  QGroupBox* p1 = person(" Person 1 ", 1);
  p2Grp_ = person(" Person 2 ", 2);
  auto* faelles = new QGroupBox(QString::fromUtf8(" Fælles oplysninger "), this);
  auto* fl = new QVBoxLayout(faelles);
  boks(V::KoncBrgn, "Koncentreret skatteberegning", faelles, fl);
  boks(V::DetBrgn, "Detaljeret skatteberegning", faelles, fl);
  boks(V::DetaljerEjendomme, "Detaljer om ejendomme", faelles, fl);
  boks(V::Satser, "Satser og grænsebeløb", faelles, fl);
  fl->addStretch();
  auto* oevrige = new QGroupBox(QString::fromUtf8(" Øvrige valgmuligheder "), this);
  auto* ol = new QVBoxLayout(oevrige);
  boks(V::IngenNulBel, "Fravælg udskrift af linier med værdien nul i blanketudskrifter", oevrige, ol);
  boks(V::Grafik, "Udskriv grafisk (med linier/kasser/raster)", oevrige, ol);
  boks(V::EngelskeTekster, "Engelske tekster - (NB: Ikke alle udskrifter er oversat)", oevrige, ol);
  Boks(V::Grafik)->setProperty(kHjaelpEmne, 91005);
  Boks(V::EngelskeTekster)->setProperty(kHjaelpEmne, 91006);

  auto* valg = new QGridLayout;
  valg->addWidget(p1, 0, 0);
  valg->addWidget(p2Grp_, 0, 1);
  valg->addWidget(faelles, 0, 2);
  valg->addWidget(oevrige, 1, 0, 1, 3);

  auto* knapper = new QVBoxLayout;
  auto* udskriv = new QPushButton("&Udskriv", this);
  udskriv->setDefault(true);
  auto* vis = new QPushButton("&Vis", this);
  auto* printervalg = new QPushButton("&Printervalg", this);
  auto* annuller = new QPushButton("Annuller", this);
  auto* hjaelp = new QPushButton(QString::fromUtf8("&Hjælp"), this);
  hjaelp->setObjectName("HelpBtn");
  udskriv->setObjectName("UdskrivBtn");
  vis->setObjectName("VisBtn");
  printervalg->setObjectName("PrtValgBtn");
  udskriv->setProperty(kHjaelpEmne, 91004);
  vis->setProperty(kHjaelpEmne, 91001);
  printervalg->setProperty(kHjaelpEmne, 91002);
  for (QPushButton* k : {udskriv, vis, printervalg, annuller, hjaelp}) knapper->addWidget(k);
  connect(udskriv, &QPushButton::clicked, this, &TfPrintDlg::UdskrivBtnClick);
  connect(vis, &QPushButton::clicked, this, &TfPrintDlg::VisBtnClick);
  // Printer setup is opened directly, without the model taking part.
  connect(printervalg, &QPushButton::clicked, this, [this] { print::dialogs::KoerPrinterOpsaetning(this); });
  connect(annuller, &QPushButton::clicked, this, &QDialog::reject);
  connect(hjaelp, &QPushButton::clicked, this, [] { platform::userInteraction().showHelp(kHjaelpUdskriftsvalg); });

  // The header and footer definitions of the Danish and the English printouts.
  const auto hovedFod = [&](const char* titel, std::uint8_t sprog, const char* top, const char* bund,
                            const char* navn) {
    auto* g = new QGroupBox(QString::fromUtf8(titel), this);
    auto* l = new QVBoxLayout(g);
    for (const bool hoved : {true, false}) {
      auto* k = new QPushButton(QString::fromUtf8(hoved ? top : bund), g);
      // The names come out as KWBmpBtnTopDK, KWBmpBtnBundDK and the same with UK.
      k->setObjectName(QString("KWBmpBtn%1%2").arg(hoved ? "Top" : "Bund", navn));
      k->setProperty(kHjaelpEmne, hoved ? 91003 : 91007);
      l->addWidget(k);
      // Header or footer and the language are copied into the handler, as both variables are gone
      // when the button is clicked.
      connect(k, &QPushButton::clicked, this, [hoved, sprog] { RedigerSidehovedFod(hoved, sprog); });
    }
    knapper->addWidget(g);
  };
  knapper->addSpacing(8);
  hovedFod(" Danske ", 0, "&Toptekster", "&Bundtekster", "DK");
  hovedFod(" Engelske ", 1, "T&optekster", "B&undtekster", "UK");
  knapper->addStretch();

  auto* hoved = new QHBoxLayout(this);
  hoved->addLayout(valg, 1);
  hoved->addLayout(knapper);
  // Holds the window at the size its contents ask for, so the user cannot resize it.
  hoved->setSizeConstraint(QLayout::SetFixedSize);
  udskriv->setFocus();
  connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
          [this] { HjaelpTilFokus(*this); });
}

void TfPrintDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Centring happens at the first showing only, so a window the user has moved stays there when
  // shown again.
  if (vist_) return;
  vist_ = true;
  // Centred on the screen, wherever the main window stands.
  const QScreen* skaerm = parentWidget() != nullptr ? parentWidget()->screen() : screen();
  if (skaerm == nullptr) return;
  // The frame is included, so the title bar counts in the centring. An 800 by 600 frame on a free
  // area of 1920 by 1040 at the origin gets its top left corner at 560, 220.
  QRect r = frameGeometry();
  r.moveCenter(skaerm->availableGeometry().center());
  move(r.topLeft());
}

TfPrintDlg::~TfPrintDlg() = default;

void TfPrintDlg::HentModel() {
  for (std::size_t i = 0; i < kAntalValg; ++i) {
    const ValgTilstand& t = model_->Tilstand(static_cast<Valg>(i));
    QCheckBox* c = bokse_[i];
    // Without the blocker setChecked would fire toggled and write back to the model through Saet
    // while its state is still being copied.
    const QSignalBlocker blok(c);
    c->setChecked(t.Markeret);
    c->setEnabled(t.Aktiv);
  }
  // Works on top of the single boxes: a box disabled above stays disabled when its group is
  // enabled.
  p2Grp_->setEnabled(model_->Person2Aktiv());
}

void TfPrintDlg::ForberedValg(bool toPersoner, std::uint8_t beregningsType) {
  // The model settles the choices first; the boxes are then filled from the result.
  model_->ForberedValg(toPersoner, beregningsType);
  HentModel();
}

void TfPrintDlg::UdskrivBtnClick() {
  try {
    // The window closes only when the model reports true; on false or after a message it stays
    // open with the choices intact. Exceptions of other types pass through.
    if (model_->Udskriv()) accept();
  } catch (const EReportException& e) {
    platform::userInteraction().showMessage(platform::MessageKind::Error, "", e.what());
  }
}

void TfPrintDlg::VisBtnClick() {
  try {
    // Previewing leaves the window open whatever happens, so the user can go on to print the same
    // choices.
    model_->Vis();
  } catch (const EReportException& e) {
    platform::userInteraction().showMessage(platform::MessageKind::Error, "", e.what());
  }
}

void TfPrintDlg::Vis() {
  TfVisUdsk liste(b_, this);
  // The list must be filled before exec, which does not return until the window is closed. A fresh
  // window is made each time, so no earlier selection carries over.
  liste.OpbygListe();
  liste.exec();
}

// ---- "Vis udskrift"

TfVisUdsk::TfVisUdsk(tax_calc::Beregning& b, QWidget* parent) : QDialog(parent), model_(b) {
  setWindowTitle("Vis udskrift");
  setObjectName("TfVisUdsk");
  auto* l = new QVBoxLayout(this);
  l->addWidget(new QLabel(QString::fromUtf8("Vælg udskrift fra listen"), this));
  pickList_ = new QListWidget(this);
  pickList_->setMinimumSize(560, 260);
  l->addWidget(pickList_, 1);
  auto* knapper = new QDialogButtonBox(this);
  QPushButton* vis = knapper->addButton("&Vis", QDialogButtonBox::AcceptRole);
  vis->setDefault(true);
  knapper->addButton("Luk", QDialogButtonBox::RejectRole);
  QPushButton* hjaelp = knapper->addButton(QString::fromUtf8("&Hjælp"), QDialogButtonBox::HelpRole);
  hjaelp->setObjectName("HelpBtn");
  connect(hjaelp, &QPushButton::clicked, this, [] { platform::userInteraction().showHelp(kHjaelpVisUdskrift); });
  l->addWidget(knapper);
  // Wired to the button itself and not to the box's accepted signal, so the list stays open after
  // a preview and another printout can be picked.
  connect(vis, &QPushButton::clicked, this, &TfVisUdsk::VisValgte);
  connect(knapper, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(pickList_, &QListWidget::itemDoubleClicked, this, [this] { VisValgte(); });
}

void TfVisUdsk::OpbygListe() {
  model_.OpbygListe();
  pickList_->clear();
  // Rows are added in the model's order, so a row number is also the position in the model's list.
  // Sorting the widget would break that link.
  for (const std::string& t : model_.Tekster()) pickList_->addItem(QString::fromStdString(t));
  // A negative Valgt means no choice, and no row is then set here.
  if (model_.Valgt >= 0) pickList_->setCurrentRow(model_.Valgt);
}

void TfVisUdsk::VisValgte() {
  // The selection is handed over just before use, so the button and a double click act alike. With
  // no current row this is -1, which matches the model's value for no choice.
  model_.Valgt = pickList_->currentRow();
  model_.VisValgte();
}

}  // namespace quarel::tax_printouts
