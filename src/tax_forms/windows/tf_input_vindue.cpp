#include "tax_forms/windows/tf_input_vindue.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "customer_data/stamdata_rec.h"
#include "tax_calc/core/calc_context.h"
#include "ui/qt/grid_view.h"
#include "ui/qt/qt_text.h"

namespace quarel::tax_forms {
namespace {

// The margin a caption keeps inside its cell.
constexpr int kTekstMargen = 4;
constexpr int kMindsteBredde = 640;
constexpr int kUgift = 2;
// The property that holds a control's help context.
constexpr const char* kHjaelpEgenskab = "hjaelp";

}  // namespace

TfInputVindue* TfInputVindue::Opret(const QString& navn, InputVindueDefinition definition, tax_calc::Beregning& b,
                                    VindueMiljoe miljoe, std::uint8_t layout, ui::TfKWSDI* main) {
  auto model = std::make_unique<InputVindue>(std::move(definition), b, std::move(miljoe), layout);
  model->AutoEnter = LaesAutoEnter();
  model->AlwaysValid = LaesAlwaysValid();
  if (!model->Opret()) return nullptr;
  return new TfInputVindue(navn, std::move(model), main);
}

TfInputVindue::TfInputVindue(const QString& navn, std::unique_ptr<InputVindue> model, ui::TfKWSDI* main)
    : TfKwSkatInd(navn, std::move(model), main) {
  Byg();
  InputVindue& m = Input();
  m.OnAfslutRedigering = [this] {
    // A page left with an entry its cell refuses keeps it too: that page is shown with its editor.
    for (int side = 0; side < AntalSider(); ++side) {
      ui::GridModel& g = Grid(side);
      if (!g.IsEditing() || g.CommitEdit()) continue;
      if (notebook_ != nullptr && side != AktivSide()) notebook_->setCurrentIndex(side);
      return false;
    }
    return true;
  };
  m.OnVisningAendret = [this] {
    for (Side& s : sider_) s.gitter->Opdater();
  };
  m.OnPlacerMarkoer = [this](int side, int raekke, int kolonne) {
    if (notebook_ != nullptr) notebook_->setCurrentIndex(side);
    Grid(side).SetCurrent(raekke, kolonne);
    // Told as an Enter ended the edit: the Enter does not move the cursor on from there.
    Grid(side).HoldCursor();
  };
  m.OnNaesteCelle = [this] { Grid(AktivSide()).Execute(ui::GridCommand::NextRow); };
  m.OnPlacerKontrol = [this](const KontrolPlads& k) {
    fejlKontrol_ = ui::Q(k.Kontrol);
    if (notebook_ != nullptr) notebook_->setCurrentIndex(k.Side);
    FokusPaaKontrol(k.Side, fejlKontrol_);
  };
}

TfInputVindue::~TfInputVindue() {
  // The grids' views go before the grids they show.
  delete widget();
}

QPushButton* TfInputVindue::TilfoejKnap(const QString& tekst) {
  auto* knap = new QPushButton(tekst, widget());
  knap->setAutoDefault(false);
  bund_->addWidget(knap);
  return knap;
}

QLabel* TfInputVindue::TilfoejNote(int side, const QString& tekst) {
  ui::GridView* view = &View(side);
  auto* note = new QLabel(tekst);
  note->setWordWrap(true);
  note->setContentsMargins(6, 4, 6, 4);
  if (notebook_ == nullptr) {
    auto* lodret = static_cast<QVBoxLayout*>(widget()->layout());
    lodret->insertWidget(lodret->indexOf(view) + 1, note);
    return note;
  }
  // The page becomes the rows with the note below them; the notebook must not see a page change.
  const QSignalBlocker stille(notebook_);
  const int aktiv = notebook_->currentIndex();
  const QString titel = notebook_->tabText(side);
  notebook_->removeTab(side);
  auto* sideWidget = new QWidget(notebook_);
  auto* lag = new QVBoxLayout(sideWidget);
  lag->setContentsMargins(0, 0, 0, 0);
  lag->setSpacing(0);
  lag->addWidget(view, 1);
  lag->addWidget(note);
  // The notebook hid the rows when it gave up the page.
  view->show();
  notebook_->insertTab(side, sideWidget, titel);
  notebook_->setCurrentIndex(aktiv);
  // The window grows by the note, as far as the area allows.
  int hoejde = height() + note->heightForWidth(std::max(width() - 20, 1)) + 8;
  if (MainForm() != nullptr && MainForm()->Area()->viewport()->height() > 0)
    hoejde = std::min(hoejde, std::max(MainForm()->Area()->viewport()->height() - y(), height()));
  resize(width(), hoejde);
  return note;
}

void TfInputVindue::Byg() {
  InputVindue& m = Input();
  setWindowTitle(ui::Q(m.Titel()));
  auto* indhold = new QWidget(this);
  auto* lodret = new QVBoxLayout(indhold);
  lodret->setContentsMargins(0, 0, 0, 0);
  lodret->setSpacing(2);
  if (m.AntalSider() > 1) {
    notebook_ = new QTabWidget(indhold);
    lodret->addWidget(notebook_, 1);
  }
  const std::vector<std::string>& titler = m.Definition().SideTitler;
  for (int side = 0; side < m.AntalSider(); ++side) {
    Side s;
    s.grid = std::make_unique<ui::GridModel>(0, kInputKolonner);
    AttachGrid(*s.grid);
    s.gitter = std::make_unique<RaekkeGitter>(m, side, *s.grid);
    s.gitter->OnUnderspec = [this] { AnmodUnderspec(); };
    if (m.EgenSide(side)) {
      // The page's grid has no rows; the opener fills the page with its controls.
      s.egen = new QWidget(indhold);
      if (notebook_ != nullptr) {
        const std::size_t i = static_cast<std::size_t>(side);
        notebook_->addTab(s.egen, i < titler.size() ? ui::Q(titler[i]) : QString::number(side + 1));
      }
      sider_.push_back(std::move(s));
      continue;
    }
    s.grid->OnEndReached = [this, side] { return SlutNaaet(side); };
    s.view = new ui::GridView(*s.grid, indhold);
    s.view->SetStretchColumn(kKolTekst);
    s.view->FitDefaultRowHeight();
    // The field and box numbers in the program's font: four digits and the cell's margins.
    const int talBredde = s.view->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 2 * kTekstMargen + 2;
    for (int k : {kKolFelt, kKolRb})
      if (s.grid->ColumnWidth(k) < talBredde) s.grid->SetColumnWidth(k, talBredde);
    // The caption column takes the width left over; its captions wrap to that width.
    connect(s.view->horizontalHeader(), &QHeaderView::sectionResized, this, [this, side](int kolonne, int, int bredde) {
      if (kolonne != kKolTekst || bredde <= 0) return;
      Grid(side).SetColumnWidth(kKolTekst, bredde);
      TilpasRaekkeHoejder(side);
    });
    if (notebook_ != nullptr) {
      const std::size_t i = static_cast<std::size_t>(side);
      notebook_->addTab(s.view, i < titler.size() ? ui::Q(titler[i]) : QString::number(side + 1));
    } else {
      lodret->addWidget(s.view, 1);
    }
    sider_.push_back(std::move(s));
    TilpasRaekkeHoejder(side);
  }

  auto* bund = new QWidget(indhold);
  auto* vandret = new QHBoxLayout(bund);
  vandret->setContentsMargins(6, 2, 6, 4);
  label1_ = new QLabel(ui::Q(m.PersonDageTekst(1)), bund);
  label2_ = new QLabel(ui::Q(m.PersonDageTekst(2)), bund);
  label2_->setVisible(m.Beregning().Stamdata.CivilSt() != kUgift);
  vandret->addWidget(label1_);
  vandret->addSpacing(40);
  vandret->addWidget(label2_);
  vandret->addStretch(1);
  bund_ = vandret;
  lodret->addWidget(bund);
  setWidget(indhold);
  setMinimumWidth(kMindsteBredde);

  // Wide enough for the shown columns and a caption of the designed width, high enough for the rows of
  // the first page, as far as the area allows.
  ui::GridModel& g = *sider_.front().grid;
  const ui::GridView& v = *sider_.front().view;
  int bredde = v.ColumnsWidth() + 12;
  int hoejde = v.horizontalHeader()->sizeHint().height() + 2 * v.frameWidth();
  for (int r = 0; r < g.RowCount(); ++r) hoejde += g.RowHeight(r);
  hoejde += bund->sizeHint().height() + (notebook_ != nullptr ? notebook_->tabBar()->sizeHint().height() : 0) + 40;
  if (MainForm() != nullptr) {
    const QSize omraade = MainForm()->Area()->viewport()->size();
    // A window placed after those already open ends where the area ends: its buttons and totals stay in sight.
    if (omraade.width() > 0) bredde = std::min(bredde, omraade.width() - x());
    if (omraade.height() > 0) hoejde = std::min(hoejde, omraade.height() - y());
  }
  resize(std::max(bredde, kMindsteBredde), hoejde);
  if (notebook_ != nullptr) connect(notebook_, &QTabWidget::currentChanged, this, &TfInputVindue::SideSkiftet);
}

void TfInputVindue::SideSkiftet(int ny) {
  if (ny < 0 || ny >= AntalSider()) return;
  const int forrige = visteSide_;
  visteSide_ = ny;
  if (forrige != ny && forrige < AntalSider()) Grid(forrige).CommitEdit();
  SynkAktivCelle();
}

bool TfInputVindue::SlutNaaet(int side) {
  const int kolonne = Grid(side).CurrentCol();
  if (side + 1 < AntalSider()) {
    notebook_->setCurrentIndex(side + 1);
    GaaTilKolonne(kolonne);
    return true;
  }
  return OnVidere && OnVidere(kolonne);
}

void TfInputVindue::GaaTilStart(int kolonne) {
  if (notebook_ != nullptr) notebook_->setCurrentIndex(0);
  GaaTilKolonne(kolonne);
}

int TfInputVindue::AktivSide() const { return notebook_ != nullptr ? notebook_->currentIndex() : 0; }

void TfInputVindue::TilpasRaekkeHoejder(int side) {
  Side& s = sider_.at(static_cast<std::size_t>(side));
  if (s.view == nullptr) return;
  // Headings are drawn bold, and wrap at the width of their bold letters.
  std::set<std::string> overskrifter;
  for (const InputVindue::Raekke& r : Input().Side(side))
    if (r.Vist.Attr.Art == RaekkeArt::Tekst) overskrifter.insert(r.Etiket.Tekst);
  const QFont normal = s.view->font();
  QFont fed = normal;
  fed.setBold(true);
  // The cell draws its text inside the style's text margin on each side, which can be wider than the
  // margin the height counts with: a caption that just fits by the count would be cut.
  const int stilMargen = 2 * (s.view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, s.view) + 1);
  const int ekstra = std::max(stilMargen - kTekstMargen, 0);
  const ui::TextMeasure maal = [normal, fed, overskrifter, ekstra](const std::string& tekst, int bredde) {
    const QFontMetrics m(overskrifter.contains(tekst) ? fed : normal);
    return m.boundingRect(QRect(0, 0, std::max(bredde - ekstra, 1), 100000), Qt::TextWordWrap | Qt::TextExpandTabs,
                          ui::Q(tekst))
        .height();
  };
  s.gitter->TilpasRaekkeHoejder(maal, kTekstMargen);
  // A field or box number of two numbers ("131 134") wraps in its narrow column: the row is made high
  // enough for it.
  ui::GridModel& g = *s.grid;
  const int raekker = std::min(g.RowCount(), static_cast<int>(Input().Side(side).size()));
  for (int r = 0; r < raekker; ++r)
    for (int k : {kKolFelt, kKolRb}) {
      const std::string tekst = Input().KolonneTekst(side, r, k);
      if (tekst.find(' ') == std::string::npos || g.ColumnHidden(k)) continue;
      const int hoejde = ui::BeregnRaekkeHoejde(tekst, kTekstMargen, g.ColumnWidth(k), maal, g.DefaultRowHeight());
      if (hoejde > g.RowHeight(r)) g.SetRowHeight(r, hoejde);
    }
}

void TfInputVindue::GaaTilKolonne(int kolonne) {
  if (EgenSide(AktivSide()) != nullptr) {
    FokusPaaKontrol(AktivSide(), {});
    return;
  }
  ui::GridModel& g = Grid(AktivSide());
  // The first row that is not a heading.
  const std::vector<InputVindue::Raekke>& raekker = Input().Side(AktivSide());
  for (std::size_t r = 0; r < raekker.size(); ++r)
    if (raekker[r].Vist.Attr.Art != RaekkeArt::Tekst && !raekker[r].Skjult) {
      g.SetCurrent(static_cast<int>(r), kolonne);
      break;
    }
  View(AktivSide()).setFocus();
}

void TfInputVindue::SynkAktivCelle() {
  sider_.at(static_cast<std::size_t>(AktivSide())).gitter->SynkAktivCelle();
  QWidget* egen = EgenSide(AktivSide());
  // A page of rows clears the place a failed check gave on a page of controls.
  if (egen == nullptr) {
    fejlKontrol_.clear();
    return;
  }
  QWidget* fokus = QApplication::focusWidget();
  const bool iSiden = fokus != nullptr && egen->isAncestorOf(fokus);
  Input().SaetKontrolHjaelp(AktivSide(), iSiden ? fokus->property(kHjaelpEgenskab).toInt() : 0);
}

void TfInputVindue::SaetHjaelp(QWidget& kontrol, int hjaelp) { kontrol.setProperty(kHjaelpEgenskab, hjaelp); }

bool TfInputVindue::VisFejlFelt(const tax_calc::KontrolRapport& r) {
  SynkAktivCelle();
  if (!Input().PlacerVedFejl(r)) return false;
  if (MainForm() != nullptr) {
    MainForm()->Area()->setActiveSubWindow(this);
    MainForm()->activateWindow();
  }
  VisMarkoer();
  return true;
}

void TfInputVindue::VisMarkoer() {
  if (EgenSide(AktivSide()) != nullptr)
    FokusPaaKontrol(AktivSide(), fejlKontrol_);
  else
    View(AktivSide()).setFocus();
}

void TfInputVindue::FokusPaaKontrol(int side, const QString& navn) {
  QWidget* egen = EgenSide(side);
  if (egen == nullptr) return;
  QWidget* maal = navn.isEmpty() ? nullptr : egen->findChild<QWidget*>(navn);
  if (maal == nullptr) {
    // The page's first control that takes the focus.
    for (QWidget* w = egen->nextInFocusChain(); w != egen && maal == nullptr; w = w->nextInFocusChain())
      if (egen->isAncestorOf(w) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) != 0) maal = w;
  }
  if (maal != nullptr) maal->setFocus();
}

void TfInputVindue::Aktiveret() {
  Input().Aktiver();
  // The area gives a window it shows the first control of its focus chain, the page tabs; the keyboard
  // belongs on the current cell of the page, so that typing goes there at once.
  QTimer::singleShot(0, this, [vindue = QPointer<TfInputVindue>(this)] {
    if (vindue == nullptr || vindue->mdiArea() == nullptr || vindue->mdiArea()->activeSubWindow() != vindue) return;
    QWidget* fokus = QApplication::focusWidget();
    QWidget* side = vindue->EgenSide(vindue->AktivSide());
    if (side == nullptr) side = &vindue->View(vindue->AktivSide());
    if (fokus == nullptr || (fokus != side && !side->isAncestorOf(fokus))) vindue->VisMarkoer();
  });
}

}  // namespace quarel::tax_forms
