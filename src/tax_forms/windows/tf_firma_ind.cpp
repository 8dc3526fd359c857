/*
 * Adds the sheet bar, the business-module row and the SE-number cells to an ordinary input window
 * whose rows come from FirmaInd. Buttons, tabs and Enter on the last row change the current sheet
 * in firma_; ArkSkiftet then brings the tab bar into line and calls the model's OnVisningAendret,
 * which redraws the grids and ends in VisSENumre. The flag opdaterer_ marks changes the code
 * itself makes to the tabs and the check box, so that their signals are not taken for the user's.
 */
#include "tax_forms/windows/tf_firma_ind.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/core/grid_model.h"
#include "ui/qt/qt_text.h"

namespace quarel::tax_forms {
namespace {

// Page indexes count from zero, so 3 is the fourth page.
constexpr int kSide4 = 3;
constexpr const char* kSEMaske = "99-99-99-99";

}  // namespace

TfFirmaInd* TfFirmaInd::Opret(const QString& navn, tax_calc::Beregning& b, VindueMiljoe miljoe, std::uint8_t layout,
                              ui::TfKWSDI* main) {
  auto firma = std::make_unique<FirmaInd>(b, std::move(miljoe), layout);
  firma->Model().AutoEnter = LaesAutoEnter();
  firma->Model().AlwaysValid = LaesAlwaysValid();
  if (!firma->Opret()) return nullptr;
  // A step of its own: the order in which arguments are evaluated is unspecified, so firma could
  // already be moved from when FrigivModel is called on it.
  std::unique_ptr<InputVindue> model = firma->FrigivModel();
  return new TfFirmaInd(navn, std::move(firma), std::move(model), main);
}

TfFirmaInd::TfFirmaInd(const QString& navn, std::unique_ptr<FirmaInd> firma, std::unique_ptr<InputVindue> model,
                       ui::TfKWSDI* main)
    : TfInputVindue(navn, std::move(model), main), firma_(std::move(firma)) {
  BygArkPanel();
  // The SE numbers are text cells of their own; every redraw of the rows gives them back their editor.
  auto vis = Input().OnVisningAendret;
  // The handler set by the base class is kept and runs first, since it redraws the rows that
  // VisSENumre then adjusts.
  Input().OnVisningAendret = [this, vis] {
    if (vis) vis();
    VisSENumre();
  };
  // BygArkPanel has already redrawn once, before the handler above was in place, so the SE cells
  // are set up here.
  VisSENumre();
  firma_->OnRegnskabSkiftet = [this] { ArkSkiftet(); };
  // Enter on the last row of the accounts page goes on to the next sheet before it leaves the window.
  ui::GridModel& side4 = Grid(kSide4);
  // The column is read before SidsteRaekkeNaaet, which may change the sheet; the cursor then lands
  // in that same column on the first usable row. When it answers false, the base handler decides
  // whether Enter goes further.
  side4.OnEndReached = [this, videre = side4.OnEndReached] {
    const int kolonne = Grid(kSide4).CurrentCol();
    if (!firma_->SidsteRaekkeNaaet()) return videre && videre();
    ArkSkiftet();
    GaaTilKolonne(kolonne);
    return true;
  };
}

TfFirmaInd::~TfFirmaInd() = default;

void TfFirmaInd::VisIgen() {
  // The rows were built anew in the same layout: the grids show them again.
  ArkSkiftet();
  OpdaterAfhaengighed();
}

void TfFirmaInd::OpdaterAfhaengighed() {
  // Without the flag, unticking the box here would run its toggled handler and remove the link as
  // if the user had asked for it.
  opdaterer_ = true;
  const bool kobling = firma_->Virksomhedskobling();
  chkVirk_->setEnabled(kobling);
  chkVirk_->setChecked(kobling);
  opdaterer_ = false;
}

void TfFirmaInd::BygArkPanel() {
  auto* lodret = qobject_cast<QVBoxLayout*>(widget()->layout());
  arkPanel_ = new QWidget(widget());
  auto* vandret = new QHBoxLayout(arkPanel_);
  vandret->setContentsMargins(6, 0, 6, 0);
  faner_ = new QTabBar(arkPanel_);
  faner_->setShape(QTabBar::RoundedSouth);
  faner_->setExpanding(false);
  vandret->addWidget(faner_, 1);
  const char* tekster[] = {"&Forrige", "&Indsæt", "&Slet", "&Næste"};
  for (std::size_t i = 0; i < knapper_.size(); ++i) {
    auto* knap = new QPushButton(QString::fromUtf8(tekster[i]), arkPanel_);
    knap->setAutoDefault(false);
    vandret->addWidget(knap);
    knapper_[i] = knap;
  }
  if (lodret != nullptr) lodret->insertWidget(1, arkPanel_);

  auto* virkPanel = new QWidget(widget());
  auto* virkLinje = new QHBoxLayout(virkPanel);
  virkLinje->setContentsMargins(6, 0, 6, 0);
  virkStart_ = new QPushButton(QStringLiteral("&Virksomhedsmodul"), virkPanel);
  virkStart_->setToolTip(QStringLiteral("Start Virksomhedsmodul"));
  virkStart_->setAutoDefault(false);
  chkVirk_ = new QCheckBox(QString::fromUtf8("Afhængighed af Virksomhedsmodul"), virkPanel);
  virkLinje->addWidget(virkStart_);
  virkLinje->addSpacing(12);
  virkLinje->addWidget(chkVirk_);
  virkLinje->addStretch(1);
  // With the notebook at 0, the sheet bar at 1 and the bottom line at 2, count() - 1 is 2: this
  // row goes in just above the bottom line.
  if (lodret != nullptr) lodret->insertWidget(lodret->count() - 1, virkPanel);
  OpdaterAfhaengighed();
  connect(virkStart_, &QPushButton::clicked, this, [this] {
    Grid(0).CommitEdit();
    if (OnStartVirksomhedsmodul) OnStartVirksomhedsmodul();
  });
  // The box only ever ends a link.
  connect(chkVirk_, &QCheckBox::toggled, this, [this](bool valgt) {
    if (opdaterer_ || valgt) return;
    firma_->FjernAfhaengighed();
    VisIgen();
  });
  const auto handling = [this](void (FirmaInd::*trin)()) {
    return [this, trin] {
      (firma_.get()->*trin)();
      ArkSkiftet();
    };
  };
  connect(static_cast<QPushButton*>(knapper_[0]), &QPushButton::clicked, this, handling(&FirmaInd::Forrige));
  connect(static_cast<QPushButton*>(knapper_[1]), &QPushButton::clicked, this, handling(&FirmaInd::Indsaet));
  connect(static_cast<QPushButton*>(knapper_[2]), &QPushButton::clicked, this, handling(&FirmaInd::Slet));
  connect(static_cast<QPushButton*>(knapper_[3]), &QPushButton::clicked, this, handling(&FirmaInd::Naeste));
  connect(faner_, &QTabBar::currentChanged, this, [this](int nr) {
    // A tab bar reports -1 when it has no current tab, and the sheet already shown needs no
    // switch.
    if (opdaterer_ || nr < 0 || nr == firma_->AktueltRegnskab()) return;
    // An open edit is committed while the sheet it was typed in is still the current one.
    Grid(kSide4).CommitEdit();
    firma_->VaelgRegnskab(nr);
    ArkSkiftet();
  });
  // The sheets belong to the accounts page only.
  QTabWidget* bog = Notebook();
  // currentChanged reports later page changes only, so the first state is set by hand.
  arkPanel_->setVisible(bog != nullptr && bog->currentIndex() == kSide4);
  if (bog != nullptr)
    connect(bog, &QTabWidget::currentChanged, this, [this](int side) { arkPanel_->setVisible(side == kSide4); });
  ArkSkiftet();
}

void TfFirmaInd::ArkSkiftet() {
  opdaterer_ = true;
  while (faner_->count() > firma_->AntalRegnskaber()) faner_->removeTab(faner_->count() - 1);
  while (faner_->count() < firma_->AntalRegnskaber()) faner_->addTab(ui::Q(firma_->FaneTekst(faner_->count())));
  faner_->setCurrentIndex(firma_->AktueltRegnskab());
  opdaterer_ = false;
  // Called after the flag is cleared, once the tabs match the sheets.
  if (Input().OnVisningAendret) Input().OnVisningAendret();
}

void TfFirmaInd::VisSENumre() {
  ui::GridModel& g = Grid(kSide4);
  const std::optional<RaekkePlads> plads = Input().FindRaekke(602);
  if (!plads) return;
  const int r = plads->Raekke;
  for (int p = 1; p <= 2; ++p) {
    const int k = p == 1 ? kKolP1Del : kKolP2Del;
    // The editor and its binding are set up only when the cell is not masked already; the lock and
    // colour below are renewed on every call.
    if (g.Kind(r, k) != ui::CellKind::Masked) {
      g.SetKind(r, k, ui::CellKind::Masked);
      g.SetMask(r, k, kSEMaske, ui::MaskValue::Placeholders);
      g.BindText(
          r, k, [this, p] { return firma_->SENummer(p); },
          [this, p](const std::string& nr) { firma_->SaetSENummer(p, nr); });
    }
    g.SetLocked(r, k, Input().PersonSkjult(p));
    g.SetColor(r, k, ui::clWindow);
  }
  // The questions whose answers are the rows below them have no cells of their own.
  for (std::int16_t noegle : {604, 608, 609, 612})
    if (const std::optional<RaekkePlads> q = Input().FindRaekke(noegle))
      for (int k : {kKolP1Del, kKolP1Hel, kKolP2Del, kKolP2Hel}) g.SetKind(q->Raekke, k, ui::CellKind::Empty);
  g.Reload();
}

}  // namespace quarel::tax_forms
