/*
 * Provides an estate's input window and its read-only statement. The input window is a
 * TfInputVindue whose rows can open a line-item dialog through a callback, which returns the new
 * amount or nothing on cancel. The statement shows the model's grids on tabs; it recomputes them
 * on request and whenever it goes from inactive to active, and fits the row heights to the first
 * column's width.
 */
#include "tax_forms/windows/tf_skiftet_bo.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <QVBoxLayout>

#include "customer_data/beloeb_blok.h"
#include "platform/user_interaction.h"
#include "tax_calc/core/calc_context.h"
#include "tax_forms/windows/delte_dialoger.h"
#include "tax_forms/windows/tf_linjeposter.h"
#include "ui/qt/grid_view.h"
#include "ui/qt/qt_text.h"

namespace quarel::tax_forms {
namespace {

namespace cd = customer_data;

// The amount column of the line-item dialog (kind 7, "Beløb").
constexpr int kBeloebKolonne = 7;
constexpr int kTekstMargen = 4;
constexpr int kResultatBredde = 550;

}  // namespace

// The returned function keeps parent and calls sd anew for each dialog, so the periods come from
// the master data of that moment. What sd refers to must live as long as the function does.
SkiftetBoLinjeAabner SkiftetBoLinjeDialog(QWidget* parent, std::function<const cd::StamdataRecType&()> sd) {
  return [parent, sd](cd::TSSpcFelt0Obj& linjer, const std::string& overskrift, std::int32_t tekstNr, int person,
                      double beloeb) -> std::optional<SkiftetBoLinjeSvar> {
    TfUnderSpec dialog(parent);
    dialog.Model().Overskrift = overskrift;
    // The estate window marks the customer changed itself, when the dialog is confirmed.
    dialog.Model().IkkeMarkerAendret = true;
    // The block is only a carrier: the row's amount goes into the person's column 1, the dialog
    // works on the block, and the result is read from the same cell.
    cd::Blok48 blok{};
    cd::BeloebBlok(blok).SetBeloeb(person, 1, beloeb);
    dialog.Initialiser(linjer, std::to_string(tekstNr), kBeloebKolonne, false, person, blok, 0, sd());
    // No value means cancelled, which differs from a confirmed amount of 0.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // HentSummer fills the block, so it has to run before the amount is read from it below.
    const bool harLinjer = dialog.HentSummer(blok);
    return SkiftetBoLinjeSvar{cd::BeloebBlok(blok).Beloeb(person, 1), harLinjer};
  };
}

// The line dialog's callback refers to b and reads b.Stamdata when a row is opened, so b must
// outlive the window.
TfInputVindue* OpretSkiftetBo(SkiftetBo& bo, int person, tax_calc::Beregning& b, VindueMiljoe miljoe,
                              ui::TfKWSDI* main) {
  QWidget* forael = main;
  InputVindueDefinition d =
      SkiftetBoDefinition(bo, person, SkiftetBoLinjeDialog(forael, [&b]() -> const cd::StamdataRecType& { return b.Stamdata; }));
  // The person's item and statement columns stand in the two persons' part-year columns.
  constexpr std::uint8_t kToKolonner = 2;
  TfInputVindue* v = TfInputVindue::Opret(QStringLiteral("TfSkiftetBo"), std::move(d), b,
                                          SkiftetBoMiljoe(std::move(miljoe), bo, person), kToKolonner, main);
  if (v == nullptr) return nullptr;
  v->setMinimumWidth(648);
  // Wide enough for the page captions, as far as the area allows.
  if (auto* notebook = v->findChild<QTabWidget*>()) {
    // The window only grows, and not beyond the area: captions of 700 ask for 724, and an area 710
    // wide makes that 710. An area width of 0 sets no limit.
    int bredde = notebook->tabBar()->sizeHint().width() + 24;
    if (main != nullptr && main->Area()->viewport()->width() > 0) bredde = std::min(bredde, main->Area()->viewport()->width());
    if (bredde > v->width()) v->resize(bredde, v->height());
  }
  // After the last row of the saved-surplus page the cursor goes round to the first page.
  v->OnVidere = [v](int) {
    v->GaaTilStart(kKolP1Del);
    return true;
  };
  return v;
}

TfSkiftetBoRes::TfSkiftetBoRes(SkiftetBo& bo, ResultatTabelKontekst& kontekst, int person, ui::TfKWSDI* main)
    : ui::TfKWSDICh(QStringLiteral("TfSkiftetBoRes"), main), model_(bo, kontekst, person) {
  setWindowTitle(ui::Q(model_.Titel()));
  // The model makes its statement before the views are put on its grids.
  model_.Opret();
  auto* indhold = new QWidget(this);
  auto* lodret = new QVBoxLayout(indhold);
  lodret->setContentsMargins(0, 0, 0, 0);
  lodret->setSpacing(2);
  notebook_ = new QTabWidget(indhold);
  lodret->addWidget(notebook_, 1);
  const auto titler = SkiftetBoResultatVindue::SideTitler();
  for (int side = 0; side < SkiftetBoResultatVindue::kSider; ++side) {
    ui::GridModel& g = model_.Grid(side);
    g.SetColumnWidth(1, 90);
    g.SetColumnWidth(2, 90);
    auto* view = new ui::GridView(g, indhold);
    view->SetStretchColumn(0);
    view->FitDefaultRowHeight();
    // Column 0 stretches with the window, so its width is copied back to the model, and the row
    // heights, which depend on it, are worked out again. Changes to other columns and widths of 0
    // are passed over.
    connect(view->horizontalHeader(), &QHeaderView::sectionResized, this, [this, side](int kolonne, int, int bredde) {
      if (kolonne != 0 || bredde <= 0) return;
      model_.Grid(side).SetColumnWidth(0, bredde);
      TilpasRaekkeHoejder(side);
    });
    views_.at(static_cast<std::size_t>(side)) = view;
    notebook_->addTab(view, ui::Q(titler.at(static_cast<std::size_t>(side))));
  }
  auto* bund = new QLabel(ui::Q(model_.Bundtekst()), indhold);
  bund->setContentsMargins(6, 2, 6, 4);
  lodret->addWidget(bund);
  setWidget(indhold);
  setMinimumWidth(kResultatBredde);
  resize(640, 720);
  if (MainForm() != nullptr) {
    const QSize omraade = MainForm()->Area()->viewport()->size();
    // Only the height gives way: in an area 600 high the window becomes 640 by 600. A height of 0
    // gives nothing to fit to.
    if (omraade.height() > 0 && omraade.height() < height()) resize(width(), omraade.height());
    connect(MainForm()->Area(), &QMdiArea::subWindowActivated, this, &TfSkiftetBoRes::OmraadeAktiveret);
  }
}

// The area is disconnected first, so that no activation reaches a half-destroyed window. The views
// must be deleted here because model_ with its grids is destroyed before the base class would
// delete its child widgets.
TfSkiftetBoRes::~TfSkiftetBoRes() {
  if (QMdiArea* omraade = mdiArea()) disconnect(omraade, nullptr, this, nullptr);
  // The views go before the grids they show.
  delete widget();
}

void TfSkiftetBoRes::OpdaterData() {
  // All grids are held before the model recomputes, since one recalculation covers them all. Each
  // is then reloaded and released, and row heights come last because they depend on the new texts.
  for (int side = 0; side < SkiftetBoResultatVindue::kSider; ++side) model_.Grid(side).BeginUpdate();
  model_.OpdaterData();
  for (int side = 0; side < SkiftetBoResultatVindue::kSider; ++side) {
    model_.Grid(side).Reload();
    model_.Grid(side).EndUpdate();
    TilpasRaekkeHoejder(side);
  }
}

bool TfSkiftetBoRes::Hjaelp() {
  platform::userInteraction().showHelp(SkiftetBoResultatVindue::kHjaelp);
  return true;
}

// Measures the texts of column 0 with the view's own measurer, so view and grid must both exist
// for this side.
void TfSkiftetBoRes::TilpasRaekkeHoejder(int side) {
  ui::GridView& v = View(side);
  model_.Grid(side).CalcRowHeights(0, kTekstMargen, v.Measure());
}

// Acts only on the change from inactive to active. A repeated signal for this window does nothing;
// another window, or null when none is active, clears aktiv_, so the next activation refreshes
// again. OnAktiveret runs before the recalculation.
void TfSkiftetBoRes::OmraadeAktiveret(QMdiSubWindow* vindue) {
  const bool var = aktiv_;
  aktiv_ = vindue == this;
  if (!aktiv_ || var) return;
  if (OnAktiveret) OnAktiveret();
  OpdaterData();
}

}  // namespace quarel::tax_forms
