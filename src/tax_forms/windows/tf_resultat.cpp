#include "tax_forms/windows/tf_resultat.h"

#include <QHeaderView>
#include <QMdiArea>
#include <QResizeEvent>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <QVBoxLayout>

#include "platform/application.h"
#include "platform/user_interaction.h"
#include "tax_forms/input/konto_tekst.h"
#include "tax_forms/windows/vindue_aabning.h"
#include "ui/qt/grid_view.h"
#include "ui/qt/qt_text.h"

namespace quarel::tax_forms {
namespace {

constexpr int kTekstMargen = 4;
// The window is at least this wide; the caption column takes what the amounts leave.
constexpr int kMindsteBredde = 500;

}  // namespace

TfResultatVindue::TfResultatVindue(ResultatVindueArt art, const tax_calc::Beregning& b,
                                   ResultatTabelKontekst& kontekst, ui::TfKWSDI* main)
    : ui::TfKWSDICh(QStringLiteral("TfResultatVindue"), main),
      model_(std::make_unique<ResultatVindueModel>(art, b, kontekst)) {
  setWindowTitle(ui::Q(model_->Info().Titel));
  auto* indhold = new QWidget(this);
  auto* lodret = new QVBoxLayout(indhold);
  lodret->setContentsMargins(0, 0, 0, 0);
  notebook_ = new QTabWidget(indhold);
  lodret->addWidget(notebook_, 1);
  for (int side = 0; side < model_->AntalSider(); ++side) {
    ResultatVindueModel::Side& s = model_->SideNr(side);
    auto* view = new ui::GridView(s.Grid, indhold);
    view->SetStretchColumn(0);
    view->FitDefaultRowHeight();
    view->FitRowsToColumn(0, kTekstMargen);
    views_.push_back(view);
    notebook_->addTab(view, ui::Q(s.Titel));
    notebook_->setTabEnabled(side, s.Aktiv);
  }
  connect(notebook_, &QTabWidget::currentChanged, this, &TfResultatVindue::SideSkiftet);
  setWidget(indhold);
  setMinimumWidth(kMindsteBredde);
  // The caption column, both amount columns and the frame, and room for every page caption, as far as
  // the area allows.
  int faner = 0;
  for (int i = 0; i < notebook_->count(); ++i) faner += notebook_->tabBar()->tabRect(i).width();
  const int beloebsBredde = views_.empty() ? 110 : views_.front()->AmountColumnWidth();
  int bredde = std::max(model_->TekstBredde() + 2 * beloebsBredde + 60, faner + 24);
  resize(bredde, 560);
  if (MainForm() != nullptr) {
    const QSize omraade = MainForm()->Area()->viewport()->size();
    if (omraade.width() > 0) bredde = std::min(bredde, omraade.width());
    resize(bredde, omraade.height() > 0 ? std::min(height(), omraade.height()) : height());
    connect(MainForm()->Area(), &QMdiArea::subWindowActivated, this, &TfResultatVindue::OmraadeAktiveret);
  }
  TilpasSide(0);
}

TfResultatVindue::~TfResultatVindue() {
  if (QMdiArea* omraade = mdiArea()) disconnect(omraade, nullptr, this, nullptr);
  // The views go before the grids they show.
  delete widget();
}

void TfResultatVindue::OpdaterData() {
  for (int side = 0; side < model_->AntalSider(); ++side) model_->SideNr(side).Grid.BeginUpdate();
  try {
    model_->OpdaterData();
  } catch (const excpKontotekstError& e) {
    // The rows built so far stay.
    platform::userInteraction().showMessage(platform::MessageKind::Error, platform::applicationTitle(), e.what());
  }
  for (int side = 0; side < model_->AntalSider(); ++side) {
    model_->SideNr(side).Grid.Reload();
    model_->SideNr(side).Grid.EndUpdate();
  }
  TilpasSide(model_->AktuelSide());
}

bool TfResultatVindue::VisHjaelp() { return VisHjaelpKontekst(model_->Info().Hjaelp); }

void TfResultatVindue::SideSkiftet(int side) {
  if (const std::optional<std::string> advarsel = model_->SkiftSide(side))
    platform::userInteraction().showMessage(platform::MessageKind::Warning, platform::applicationTitle(), *advarsel);
  TilpasSide(side);
}

void TfResultatVindue::TilpasSide(int side) {
  if (side < 0 || side >= model_->AntalSider()) return;
  ui::GridView& v = View(side);
  const int bredde = v.horizontalHeader()->sectionSize(0);
  ui::GridModel& g = model_->SideNr(side).Grid;
  g.SetColumnWidth(0, bredde > 0 ? bredde : model_->TekstBredde());
  g.CalcRowHeights(0, kTekstMargen, v.Measure());
}

void TfResultatVindue::resizeEvent(QResizeEvent* e) {
  ui::TfKWSDICh::resizeEvent(e);
  if (model_ != nullptr && !views_.empty()) TilpasSide(model_->AktuelSide());
}

void TfResultatVindue::OmraadeAktiveret(QMdiSubWindow* vindue) {
  const bool var = aktiv_;
  aktiv_ = vindue == this;
  if (!aktiv_ || var) return;
  if (OnAktiveret) OnAktiveret();
  // The first activation follows the build; later ones show the calculation as it is now.
  if (foersteAktivering_) {
    foersteAktivering_ = false;
    return;
  }
  OpdaterData();
}

TfResultatVindue* AabnResultatVindue(QPointer<TfResultatVindue>& vindue, ResultatVindueArt art,
                                     const tax_calc::Beregning& b, ResultatTabelKontekst& kontekst,
                                     ui::TfKWSDI* main) {
  return AabnVindue<TfResultatVindue>(vindue, VindueKommando{}, [&]() -> TfResultatVindue* {
    try {
      return new TfResultatVindue(art, b, kontekst, main);
    } catch (const excpKontotekstError& e) {
      platform::userInteraction().showMessage(platform::MessageKind::Error, platform::applicationTitle(), e.what());
      return nullptr;
    }
  });
}

}  // namespace quarel::tax_forms
