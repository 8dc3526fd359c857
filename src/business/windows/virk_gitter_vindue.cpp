/*
 * Joins the model of a grid screen to a subwindow. The model holds the page, the texts and the
 * grid; the window passes clicks on tabs and page buttons to it, and the model's OnVist leads to
 * Opdater, which copies title, heading, column widths and page back to the controls. While open,
 * the screen stands in the main window's register with callbacks into this window, so closing and
 * destruction both take it out. Sizes build on each other: column widths give row heights, and
 * both give the window's size.
 */
#include "business/windows/virk_gitter_vindue.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>
#include <QStyle>
#include <algorithm>
#include <set>

#include "ui/qt/grid_view.h"
#include "ui/qt/qt_text.h"

namespace quarel::business {
namespace {

// The margin a label keeps inside its cell.
constexpr int kTekstMargen = 4;
// The label column's width as the screens are laid out.
constexpr int kTekstBredde = 380;

}  // namespace

TfVirkGitterVindue::TfVirkGitterVindue(const QString& navn, std::unique_ptr<screens::VirkGitterSkaerm> model,
                                       ui::TfKWSDI* main)
    : TfKwSkatInd(navn, std::move(model), main) {
  // The parameter is empty once moved into the base class, so the model is reached through
  // Skaerm() from here on.
  screens::VirkGitterSkaerm& m = Skaerm();
  AttachGrid(m.Grid());
  auto* indhold = new QWidget(this);
  lag_ = new QVBoxLayout(indhold);
  lag_->setContentsMargins(0, 0, 0, 0);
  lag_->setSpacing(2);
  view_ = new ui::GridView(m.Grid(), indhold);
  view_->setObjectName(QStringLiteral("InputTable1"));
  view_->FitDefaultRowHeight();
  view_->SetStretchColumn(0);
  // The label column stretches with the window. Its new width goes back to the grid, and the rows
  // are measured again because the labels wrap differently; the other columns have no part in
  // that.
  connect(view_->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int kolonne, int, int bredde) {
    if (kolonne != 0 || bredde <= 0) return;
    Skaerm().Grid().SetColumnWidth(0, bredde);
    TilpasRaekkeHoejder();
  });
  overskrift_ = new QLabel(indhold);
  overskrift_->setObjectName(QStringLiteral("labVirkStr"));
  overskrift_->setContentsMargins(6, 4, 6, 2);
  overskrift_->setVisible(!m.Overskrift().empty());
  lag_->addWidget(overskrift_);
  lag_->addWidget(view_, 1);

  auto* bund = new QWidget(indhold);
  auto* vandret = new QHBoxLayout(bund);
  vandret->setContentsMargins(0, 0, 8, 4);
  vandret->setSpacing(4);
  faner_ = new QTabBar(bund);
  faner_->setObjectName(QStringLiteral("TabSet"));
  faner_->setShape(QTabBar::RoundedSouth);
  faner_->setExpanding(false);
  faner_->setDrawBase(false);
  const int antal = m.AntalSider();
  // Page numbers start at 1 and tab indexes at 0: with three businesses, page 3 is the tab at
  // index 2.
  for (int i = 1; i <= antal; ++i) faner_->addTab(QString::number(i));
  if (antal > 1) faner_->setToolTip(QStringLiteral("Klik på den ønskede virksomhed"));
  forrige_ = new QPushButton(ui::Q(m.ForrigeTekst), bund);
  forrige_->setObjectName(QStringLiteral("PrevBtn"));
  forrige_->setToolTip(QStringLiteral("Forrige virksomhed"));
  naeste_ = new QPushButton(ui::Q(m.NaesteTekst), bund);
  naeste_->setObjectName(QStringLiteral("NextBtn"));
  naeste_->setToolTip(QStringLiteral("Næste virksomhed"));
  for (QPushButton* k : {forrige_, naeste_}) {
    k->setAutoDefault(false);
    // A click does not take the keyboard from the grid; the buttons get it by Tab only.
    k->setFocusPolicy(Qt::TabFocus);
    k->setEnabled(antal > 1);
  }
  vandret->addWidget(faner_);
  vandret->addStretch(1);
  vandret->addWidget(forrige_);
  vandret->addWidget(naeste_);
  knapper_ = vandret;
  // A screen of the persons has no businesses to step through; its panel
  // shows only for buttons of its own.
  const bool personer = m.Nummer() == screens::SkaermNr::Basis || m.Nummer() == screens::SkaermNr::KAO ||
                        m.Nummer() == screens::SkaermNr::VSO;
  for (QWidget* w : {static_cast<QWidget*>(faner_), static_cast<QWidget*>(forrige_), static_cast<QWidget*>(naeste_)})
    w->setVisible(!personer);
  bund->setVisible(!personer);
  lag_->addWidget(bund);
  setWidget(indhold);

  // Connected after the tabs are added, because the first addTab already changes the current index
  // and would call FaneSkiftet during construction.
  connect(faner_, &QTabBar::currentChanged, this, &TfVirkGitterVindue::FaneSkiftet);
  connect(forrige_, &QPushButton::clicked, this, [this] { Skaerm().ForrigeSide(); });
  connect(naeste_, &QPushButton::clicked, this, [this] { Skaerm().NaesteSide(); });
  // These callbacks hold this window, so the destructor has to clear them.
  m.OnVist = [this] { Opdater(); };
  m.OnKontrolFokus = [this](const std::string& k) { FokusPaaKontrol(ui::Q(k)); };
  // Open, the screen is in the main window's register, so that its commands
  // check it first.
  m.Registrering().TagFokus = [this] { TagFokus(); };
  m.Registrering().Hjaelp = [this](int kommando) { return Hjaelp(kommando); };
  m.Hoved().TilmeldSkaerm(m.Registrering());
  // The order matters: Opdater sets the amount columns, the label width decides how the labels
  // wrap, and the window's size needs the finished widths and heights.
  Opdater();
  m.Grid().SetColumnWidth(0, kTekstBredde);
  TilpasRaekkeHoejder();
  TilpasStoerrelse();
}

void TfVirkGitterVindue::TilpasRaekkeHoejder() {
  // Headings are drawn bold, and wrap at the width of their bold letters; the
  // cell's text margin may be wider than the one the height counts with.
  std::set<std::string> overskrifter;
  // The measuring function below gets a text and not a row, so headings are recognised by their
  // label.
  for (const screens::VirkGitterSkaerm::Raekke& r : Skaerm().Raekker())
    if (r.Type == shell::kOverskrift || r.Type == shell::kOverskrift21) overskrifter.insert(r.Etiket);
  const QFont normal = view_->font();
  QFont fed = normal;
  fed.setBold(true);
  const int stilMargen = 2 * (view_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view_) + 1);
  // With a focus margin of 2 the style takes 2 * (2 + 1) = 6, which is 2 more than the 4 already
  // counted, so a label given 376 is measured at 374. A narrower style margin adds nothing.
  const int ekstra = std::max(stilMargen - kTekstMargen, 0);
  Skaerm().Grid().CalcRowHeights(0, kTekstMargen, [normal, fed, overskrifter, ekstra](const std::string& t, int b) {
    const QFontMetrics m(overskrifter.contains(t) ? fed : normal);
    return m.boundingRect(QRect(0, 0, std::max(b - ekstra, 1), 100000), Qt::TextWordWrap | Qt::TextExpandTabs, ui::Q(t))
        .height();
  });
}

TfVirkGitterVindue::~TfVirkGitterVindue() {
  // The model belongs to the base class and still exists here. A window destroyed without being
  // closed leaves the register at this point.
  Afmeld();
  Skaerm().OnVist = nullptr;
  Skaerm().OnKontrolFokus = nullptr;
  // The view goes before the grid it shows.
  delete widget();
}

void TfVirkGitterVindue::IndsaetOverGitter(QWidget* panel) {
  // Index 0 puts the panel above both the heading and the grid.
  lag_->insertWidget(0, panel);
  TilpasStoerrelse();
}

QPushButton* TfVirkGitterVindue::TilfoejKnap(const QString& tekst, const QString& navn) {
  auto* knap = new QPushButton(tekst, knapper_->parentWidget());
  knap->setObjectName(navn);
  knap->setAutoDefault(false);
  knap->setFocusPolicy(Qt::TabFocus);
  knapper_->addWidget(knap);
  // On a screen of the persons the constructor hid the panel. Showing it brings out the new button
  // only, since the tabs and page buttons were hidden one by one.
  knapper_->parentWidget()->show();
  TilpasStoerrelse();
  return knap;
}

void TfVirkGitterVindue::FoelgCelle(std::function<void()> opdater) {
  ui::GridModel& g = Skaerm().Grid();
  // The handler already there is kept and runs first, so repeated calls add to the chain instead
  // of replacing it.
  g.OnCellChanged = [opdater, forrige = g.OnCellChanged](int r, int c) {
    if (forrige) forrige(r, c);
    opdater();
  };
  connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this, [opdater] { opdater(); });
  opdater();
}

void TfVirkGitterVindue::Opdater() {
  screens::VirkGitterSkaerm& m = Skaerm();
  setWindowTitle(ui::Q(m.Titel()));
  overskrift_->setText(ui::Q(m.Overskrift()));
  // A heading over an amount column (the business's name) is not cut while
  // the column can grow to twice an amount's width.
  ui::GridModel& g = m.Grid();
  const QFontMetrics fm(view_->horizontalHeader()->font());
  for (int k = 1; k < g.ColCount(); ++k) {
    if (g.Heading(k).empty()) continue;
    const int tekst = fm.horizontalAdvance(ui::Q(g.Heading(k))) + 16;
    // With an amount width of 90, a heading needing 120 gets 120, one needing 216 stops at 180,
    // and one needing 40 keeps 90.
    const int bredde = std::clamp(tekst, view_->AmountColumnWidth(), 2 * view_->AmountColumnWidth());
    if (bredde != g.ColumnWidth(k)) g.SetColumnWidth(k, bredde);
  }
  {
    // The tab follows the model here; unblocked, the move would come back through FaneSkiftet as
    // if the user had chosen it.
    const QSignalBlocker stille(faner_);
    faner_->setCurrentIndex(m.Side() - 1);
  }
  Opdateret();
}

void TfVirkGitterVindue::FaneSkiftet(int indeks) {
  // Qt reports -1 when no tab is current, and the page already shown needs no change.
  if (indeks < 0 || indeks + 1 == Skaerm().Side()) return;
  setUpdatesEnabled(false);
  Skaerm().VaelgSide(indeks + 1);
  setUpdatesEnabled(true);
  view_->setFocus();
}

void TfVirkGitterVindue::VisMarkoer() {
  Opdater();
  view_->setFocus();
}

void TfVirkGitterVindue::Aktiveret() {
  // Set first, so that both FoerAktivering and Aktiver run with this screen as the current one.
  Skaerm().Hoved().SaetAktuelSkaerm(Skaerm().Registrering());
  if (FoerAktivering) FoerAktivering();
  Skaerm().Aktiver();
  view_->setFocus();
}

void TfVirkGitterVindue::TagFokus() {
  // Outside an area there is nothing to activate, and only the cursor is shown.
  if (QMdiArea* omraade = mdiArea()) omraade->setActiveSubWindow(this);
  VisMarkoer();
}

void TfVirkGitterVindue::Afmeld() {
  // The callbacks are emptied before the entry leaves the register, so it cannot call into a
  // window that is going away.
  Skaerm().Registrering().TagFokus = nullptr;
  Skaerm().Registrering().Hjaelp = nullptr;
  Skaerm().Hoved().AfmeldSkaerm(Skaerm().Registrering());
}

void TfVirkGitterVindue::closeEvent(QCloseEvent* event) {
  // The base class may refuse the close; the event is then not accepted and the screen stays
  // registered.
  TfKwSkatInd::closeEvent(event);
  // The window goes later; its screen is closed now.
  if (event->isAccepted()) Afmeld();
}

void TfVirkGitterVindue::TilpasStoerrelse() {
  // Wide enough for the shown columns beside a label of the designed width,
  // high enough for every row, as far as the area allows.
  const ui::GridModel& g = Skaerm().Grid();
  // Two shown amount columns of 90 give 380 + 180 = 560, before the scroll bar, the frame and the
  // extra 16.
  int bredde = kTekstBredde;
  for (int k = 1; k < g.ColCount(); ++k)
    if (!g.ColumnHidden(k)) bredde += g.ColumnWidth(k);
  bredde += view_->verticalScrollBar()->sizeHint().width() + 2 * view_->frameWidth() + 16;
  int hoejde = view_->horizontalHeader()->sizeHint().height() + 2 * view_->frameWidth();
  for (int r = 0; r < g.RowCount(); ++r) hoejde += g.RowHeight(r);
  // The difference between the two size hints is the room taken by everything around the grid: the
  // heading, the bottom panel and any panel inserted above.
  hoejde += widget()->sizeHint().height() - view_->sizeHint().height() + 40;
  if (MainForm() != nullptr) {
    const QSize omraade = MainForm()->Area()->viewport()->size();
    // An area without a size yet sets no limit; otherwise the window would shrink to nothing.
    if (omraade.width() > 0) bredde = std::min(bredde, omraade.width());
    // The window opens a cascade step below the area's top.
    if (omraade.height() > 0)
      hoejde = std::min(hoejde, omraade.height() - 2 * style()->pixelMetric(QStyle::PM_TitleBarHeight));
  }
  resize(bredde, hoejde);
}

}  // namespace quarel::business
