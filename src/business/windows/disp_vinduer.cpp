/*
 * Provides a modal dialog with two grid pages for entering a disposition, and result windows that
 * show a model's grid in the main window's area. RegistrerDispVinduer ties them to named commands;
 * an accepted disposition goes on to VisSkatteberegning, which refreshes the tax window if one is
 * open. The open result windows are found through two shared guarded pointers, which Qt clears
 * when a window is destroyed. Both kinds of window wrap labels in a stretching first column, so
 * row heights are measured again when the width changes. Models and views refer to each other, and
 * much of the code keeps their order of destruction right.
 */
#include "business/windows/disp_vinduer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "business/dispositions/simulering_skaerme.h"
#include "business/shell/virk_kommandoer.h"
#include "business/shell/virk_start.h"
#include "business/virk_simulering.h"
#include "business/windows/virk_dialoger.h"
#include "business/windows/virk_udskrift.h"
#include "platform/user_interaction.h"
#include "print/dialogs/printer_dialoger.h"
#include "tax_forms/windows/delte_dialoger.h"
#include "ui/qt/grid_view.h"
#include "ui/qt/qt_text.h"

namespace quarel::business {
namespace {

// The margin a label keeps inside its cell.
constexpr int kTekstMargen = 4;

// Fits the rows of a grid to its label column: headings bold.
void FitRows(ui::GridView& view, ui::GridModel& g) {
  const QFont normal = view.font();
  QFont fed = normal;
  fed.setBold(true);
  // The callback receives text and width but no row, so the font is found by searching for a bold
  // row with the same text. A label that occurs both bold and normal is measured bold in both
  // places. The height of 100000 only gives the wrapped text room, and the width is kept at 1 or
  // more.
  g.CalcRowHeights(0, kTekstMargen, [&g, normal, fed](const std::string& t, int b) {
    bool bold = false;
    for (int r = 0; r < g.RowCount() && !bold; ++r) bold = g.Text(r, 0) == t && g.Bold(r, 0);
    const QFontMetrics m(bold ? fed : normal);
    return m.boundingRect(QRect(0, 0, std::max(b, 1), 100000), Qt::TextWordWrap, ui::Q(t)).height();
  });
}

ui::GridView* NytGitter(ui::GridModel& g, QWidget* parent, const QString& navn) {
  auto* v = new ui::GridView(g, parent);
  v->setObjectName(navn);
  v->FitDefaultRowHeight();
  v->SetStretchColumn(0);
  // A column caption (a simulation's) is not cut while the column can grow to
  // one and a half times an amount's width.
  const QFontMetrics fm(v->horizontalHeader()->font());
  // With an amount width of 80 the lower bound is 90 and the upper 135. A caption of 100 pixels
  // then gets 116 with its padding, and one of 150 is held at 135.
  const int beloeb = std::max(90, v->AmountColumnWidth());
  for (int c = 1; c < g.ColCount(); ++c)
    g.SetColumnWidth(c, std::clamp(fm.horizontalAdvance(ui::Q(g.Heading(c))) + 16, beloeb, 3 * beloeb / 2));
  return v;
}

// Returned by reference so that the command which creates the window can store it here. A hidden
// window still counts as open; the pointer becomes null when the window object is deleted.
QPointer<TfBeregnSkat>& Skattevindue() {
  static QPointer<TfBeregnSkat> w;
  return w;
}
QPointer<TfBeregnUlt>& Ultimovindue() {
  static QPointer<TfBeregnUlt> w;
  return w;
}

}  // namespace

// ---- the disposition window

TfDispVindue::TfDispVindue(dispositions::DispSkaerm& model, QWidget* parent) : QDialog(parent), model_(model) {
  // The dialog keeps a reference to the model and does not own it, so the model must outlive it. A
  // kind other than VSO and KAO gets the name for PSL.
  setObjectName(model_.Art() == shell::Disposition::VSO   ? QStringLiteral("TfDispVSO")
                : model_.Art() == shell::Disposition::KAO ? QStringLiteral("TfDispKAO")
                                                          : QStringLiteral("TfDispPSL"));
  setWindowTitle(ui::Q(model_.Titel()));
  tax_forms::TilfoejLommeregner(*this);
  setModal(true);
  auto* lag = new QVBoxLayout(this);
  lag->setContentsMargins(4, 4, 4, 4);
  faner_ = new QTabWidget(this);
  faner_->setObjectName(QStringLiteral("NoteBook"));
  const QString tekster[2] = {QStringLiteral("&Indkomst"), QStringLiteral("Fradrag/&Virksomhedsskat")};
  // The index s means the same page in views_, in model_.Grid and in the tab widget. Code that
  // takes a side relies on the three staying aligned.
  for (int s = 0; s < 2; ++s) {
    views_[s] =
        NytGitter(model_.Grid(s), faner_, s == 0 ? QStringLiteral("InputTable1") : QStringLiteral("InputTable2"));
    views_[s]->FitRowsToColumn(0, kTekstMargen);
    faner_->addTab(views_[s], tekster[s]);
  }
  lag->addWidget(faner_, 1);
  auto* bund = new QWidget(this);
  bund->setObjectName(QStringLiteral("pnBottom"));
  auto* knapper = new QHBoxLayout(bund);
  knapper->setContentsMargins(0, 4, 0, 0);
  ok_ = new QPushButton(QStringLiteral("OK"), bund);
  ok_->setObjectName(QStringLiteral("bnxOK"));
  annuller_ = new QPushButton(QStringLiteral("Annuller"), bund);
  annuller_->setObjectName(QStringLiteral("bnxCancel"));
  auto* hjaelp = new QPushButton(QStringLiteral("&Hjælp"), bund);
  hjaelp->setObjectName(QStringLiteral("bnxHelp"));
  for (QPushButton* k : {ok_, annuller_, hjaelp}) {
    // Buttons in a QDialog are auto-default from the start, and Enter could then press one of them
    // while the user works in the grid.
    k->setAutoDefault(false);
    knapper->addWidget(k);
  }
  knapper->addStretch(1);
  // For the other kinds the two pointers stay null, which OpdaterKnapper and callers of
  // TopskatKnap must allow for.
  if (model_.Art() == shell::Disposition::VSO) {
    topskatPI_ = new QPushButton(QStringLiteral("Topskat &PI"), bund);
    topskatPI_->setObjectName(QStringLiteral("MinTopskatPIBtn"));
    topskatPI_->setToolTip(QStringLiteral("Minimer personens topskat af personlig indkomst"));
    topskat_ = new QPushButton(QStringLiteral("&Topskat"), bund);
    topskat_->setObjectName(QStringLiteral("MinTopskatBtn"));
    topskat_->setToolTip(QStringLiteral("Minimer personens topskat"));
    for (QPushButton* k : {topskatPI_, topskat_}) {
      k->setAutoDefault(false);
      knapper->addWidget(k);
    }
    connect(topskat_, &QPushButton::clicked, this, [this] {
      model_.MinimerTopskat(2);
      // The click has moved the focus to the button. It goes back to the first page, the one on
      // which these buttons are shown.
      View(0).setFocus();
      OpdaterKnapper();
    });
    connect(topskatPI_, &QPushButton::clicked, this, [this] {
      model_.MinimerTopskat(3);
      View(0).setFocus();
      OpdaterKnapper();
    });
  }
  lag->addWidget(bund);
  connect(ok_, &QPushButton::clicked, this, &TfDispVindue::OKKlik);
  // Goes through close() and so closeEvent, where the model is asked, instead of ending the dialog
  // directly.
  connect(annuller_, &QPushButton::clicked, this, [this] { close(); });
  connect(hjaelp, &QPushButton::clicked, this,
          [this] { platform::userInteraction().showHelp(model_.HjaelpKontekst()); });
  // F1: the help topic of the active row.
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(f1, &QShortcut::activated, this, [this] { platform::userInteraction().showHelp(model_.CelleHjaelp()); });
  connect(faner_, &QTabWidget::currentChanged, this, [this](int s) {
    // The model learns of the page first, so the steps after it work on the new page. The row
    // heights are fitted here because showEvent and resizeEvent fit the current page and leave the
    // other alone.
    model_.VaelgSide(s);
    TilpasRaekkeHoejder(s);
    OpdaterKnapper();
    View(s).setFocus();
  });
  // The first page alone is watched, since the buttons that depend on the cursor are hidden on the
  // second.
  connect(views_[0]->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { OpdaterKnapper(); });
  // Both callbacks capture this dialog, while the model lives longer. The destructor has to take
  // them back.
  model_.OnVist = [this] { OpdaterKnapper(); };
  model_.OnMarkoer = [this](int s, int r, int c, bool rediger) { Markoer(s, r, c, rediger); };
  const QRect skaerm = QApplication::primaryScreen() != nullptr ? QApplication::primaryScreen()->availableGeometry()
                                                                : QRect(0, 0, 1024, 768);
  // The wanted size is 640 by 560, cut to the screen: an available area of 1280 by 500 gives 640
  // by 500.
  resize(std::min(640, skaerm.width()), std::min(560, skaerm.height()));
  OpdaterKnapper();
}

TfDispVindue::~TfDispVindue() {
  // The model is still alive after the dialog, and a callback left in place would call into a
  // destroyed window.
  model_.OnVist = nullptr;
  model_.OnMarkoer = nullptr;
}

void TfDispVindue::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // From here on the label column has its real width, so the heights set during construction are
  // replaced.
  TilpasRaekkeHoejder(faner_->currentIndex());
  // The cursor was placed before the window had its size; each page starts at its first row, the cursor
  // in sight.
  for (ui::GridView* v : views_) {
    v->scrollToTop();
    v->scrollTo(v->currentIndex());
  }
  View(faner_->currentIndex()).setFocus();
}

void TfDispVindue::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  TilpasRaekkeHoejder(faner_->currentIndex());
}

void TfDispVindue::TilpasRaekkeHoejder(int side) {
  ui::GridView& v = View(side);
  const int bredde = v.columnWidth(0);
  // A column without a width yet is not passed on; the heights are then measured with the width
  // the grid model already has.
  if (bredde > 0) model_.Grid(side).SetColumnWidth(0, bredde);
  FitRows(v, model_.Grid(side));
}

void TfDispVindue::OpdaterKnapper() {
  const bool aktiv = model_.TopskatKnapperAktive();
  for (QPushButton* k : {topskat_, topskatPI_}) {
    if (k == nullptr) continue;
    k->setVisible(faner_->currentIndex() == 0);
    k->setEnabled(aktiv);
  }
}

// Called by the model to send the user to a cell, for instance with rediger set to start editing
// there. A negative row changes the page and focus but leaves the current cell.
void TfDispVindue::Markoer(int side, int row, int col, bool rediger) {
  // The page change runs the currentChanged handler at once, including VaelgSide, so it must come
  // before the cell is set.
  if (faner_->currentIndex() != side) faner_->setCurrentIndex(side);
  ui::GridModel& g = model_.Grid(side);
  if (row >= 0) g.SetCurrent(row, col);
  View(side).setFocus();
  if (rediger) g.BeginEdit();
}

void TfDispVindue::OKKlik() {
  // A refusal by the model leaves the dialog open with the focus back in the grid.
  if (model_.OK()) {
    lukker_ = true;
    accept();
    return;
  }
  View(faner_->currentIndex()).setFocus();
}

// QDialog calls this on Escape. Sending it through close() gives Escape the same question as the
// cancel button and the window's close box.
void TfDispVindue::reject() { close(); }

void TfDispVindue::done(int r) {
  // Set before the base class ends the dialog, so a close event that follows is accepted without
  // asking the model again.
  lukker_ = true;
  QDialog::done(r);
}

void TfDispVindue::closeEvent(QCloseEvent* event) {
  if (lukker_) {
    event->accept();
    return;
  }
  // The event itself does not close the window. The model answers first, and done() then ends the
  // dialog with the right result code; Bliv leaves it open.
  event->ignore();
  switch (model_.KanLukke(true)) {
    case dispositions::Luk::Bliv: View(faner_->currentIndex()).setFocus(); return;
    case dispositions::Luk::OK: done(QDialog::Accepted); return;
    case dispositions::Luk::Annuller: done(QDialog::Rejected); return;
  }
}

// ---- the result windows

TfResultatVindue::TfResultatVindue(const QString& navn, const QString& titel, const QString& fane, int hjaelp,
                                   ui::GridModel& grid, ui::TfKWSDI* main)
    : TfKWSDICh(navn, main), grid_(grid) {
  // The grid belongs to the model held by the derived class. This base keeps a reference and must
  // drop its view before that model goes, which is the task of FrigivVisning.
  setWindowTitle(titel);
  setProperty("helpContext", hjaelp);
  auto* indhold = new QWidget(this);
  auto* lag = new QVBoxLayout(indhold);
  lag->setContentsMargins(0, 0, 0, 0);
  auto* faner = new QTabWidget(indhold);
  view_ = NytGitter(grid_, faner, QStringLiteral("InputTable1"));
  view_->FitRowsToColumn(0, kTekstMargen);
  faner->addTab(view_, fane);
  lag->addWidget(faner, 1);
  setWidget(indhold);
  // Long column captions wrap over up to three lines.
  QHeaderView* hoved = view_->horizontalHeader();
  hoved->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
  int linjer = 1;
  for (int c = 1; c < grid_.ColCount(); ++c) {
    const int b = std::max(grid_.ColumnWidth(c), 1);
    // The height of the wrapped caption is divided by the height of one text line. With lines of
    // 20 pixels a caption 60 high counts as three, and the header becomes at least 3 * 20 + 8 = 68
    // high. Longer captions are held at three lines.
    const int l = hoved->fontMetrics()
                      .boundingRect(QRect(0, 0, b - 8, 1000), Qt::TextWordWrap, ui::Q(grid_.Heading(c)))
                      .height() /
                  std::max(hoved->fontMetrics().height(), 1);
    linjer = std::max(linjer, std::min(l, 3));
  }
  hoved->setMinimumHeight(linjer * hoved->fontMetrics().height() + 8);
  // The cursor on the first amount, not on a label.
  for (int r = 0; r < grid_.RowCount(); ++r)
    if (grid_.Kind(r, 1) == ui::CellKind::Amount) {
      // The search stops at the first amount in column 1. With no amount there, the cursor is not
      // moved.
      grid_.SetCurrent(r, 1);
      break;
    }
  // As wide as the label column and the shown columns need, as high as the
  // rows, within the main window's area.
  int bredde = 300 + 40;
  for (int c = 1; c < grid_.ColCount(); ++c)
    if (!grid_.ColumnHidden(c)) bredde += grid_.ColumnWidth(c);
  int hoejde = hoved->minimumHeight() + 90;
  for (int r = 0; r < grid_.RowCount(); ++r) hoejde += grid_.RowHeight(r);
  const QSize omraade =
      MainForm() != nullptr && MainForm()->Area() != nullptr ? MainForm()->Area()->size() : QSize(1024, 700);
  // An area of 1000 by 700 caps the window at 940 by 680. In a very small area the cap itself does
  // not fall below 400 by 300.
  resize(std::min(bredde, std::max(omraade.width() - 60, 400)), std::min(hoejde, std::max(omraade.height() - 20, 300)));
  if (MainForm() != nullptr && MainForm()->Area() != nullptr)
    connect(MainForm()->Area(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
      // The area reports activation for its other windows too, and sends null when none is active.
      // VedAktivering runs before Udfyld so that its effects can show in the figures. Udfyld
      // reaches the derived class here because the signal is handled after construction.
      if (w != this) return;
      if (VedAktivering) VedAktivering();
      Udfyld();
      view_->setFocus();
    });
}

// The derived destructors have already released the view, while their model was alive. This second
// call then finds no widget and returns; it serves a descendant that does not make the call
// itself.
TfResultatVindue::~TfResultatVindue() { FrigivVisning(); }

void TfResultatVindue::FrigivVisning() {
  QWidget* w = widget();
  if (w == nullptr) return;
  // The subwindow lets go of its content without deleting it, so the deletion falls to the next
  // line. It takes the grid view along as a child.
  setWidget(nullptr);
  delete w;
}

void TfResultatVindue::resizeEvent(QResizeEvent* event) {
  TfKWSDICh::resizeEvent(event);
  TilpasRaekkeHoejder();
}

void TfResultatVindue::TilpasRaekkeHoejder() {
  const int bredde = view_->columnWidth(0);
  // Same rule as in the disposition dialog: a width of zero is not written to the grid model.
  if (bredde > 0) grid_.SetColumnWidth(0, bredde);
  FitRows(*view_, grid_);
}

void TfResultatVindue::TilfoejUdskriv(std::function<bool()> udskriv) {
  auto* bund = new QWidget(widget());
  auto* lag = new QHBoxLayout(bund);
  lag->setContentsMargins(4, 2, 4, 4);
  udskriv_ = new QPushButton(QStringLiteral("&Udskriv"), bund);
  udskriv_->setObjectName(QStringLiteral("btnUdskriv"));
  udskriv_->setProperty("helpContext", 91004);
  // An empty function object gives a visible but disabled button.
  udskriv_->setEnabled(static_cast<bool>(udskriv));
  lag->addWidget(udskriv_);
  lag->addStretch(1);
  // The cast relies on the vertical layout made in the constructor. The content widget must still
  // be in place, so a descendant has to call this before FrigivVisning.
  static_cast<QVBoxLayout*>(widget()->layout())->addWidget(bund);
  // The print function is copied into the handler and lives as long as the connection, whatever
  // happens to the caller's object.
  connect(udskriv_, &QPushButton::clicked, this, [this, udskriv] {
    if (!print::dialogs::PrinterKlar(this)) return;
    platform::UserInteraction& ui = platform::userInteraction();
    ui.showWaiting("Udskriver til printer - vent...");
    try {
      dispositions::UdskrivMedGrafik(udskriv);
    } catch (const std::exception& e) {
      // A printer that cannot start a job says why; the window goes on.
      ui.hideWaiting();
      ui.showMessage(platform::MessageKind::Error, "", e.what());
      view_->setFocus();
      return;
    }
    ui.hideWaiting();
    view_->setFocus();
  });
}

void TfResultatVindue::TilpasTilHovedvindue(bool ogBredde) {
  // In the main window's area a maximised window fills the area.
  (void)ogBredde;
  if (mdiArea() != nullptr) showMaximized();
}

// The base receives a reference to the grid while the parameter still owns the model. Moving the
// unique_ptr afterwards changes the owner but not the model's address, so the reference stays
// valid.
TfBeregnSkat::TfBeregnSkat(std::unique_ptr<dispositions::BeregnSkatSkaerm> model, ui::TfKWSDI* main)
    : TfResultatVindue(QStringLiteral("TfBeregnSkat"), QStringLiteral("Skatteberegning"),
                       QStringLiteral("Beregning af skat og AM-bidrag"), dispositions::BeregnSkatSkaerm::kHjaelp,
                       model->Gitter().Grid(), main),
      model_(std::move(model)) {}

TfBeregnUlt::TfBeregnUlt(std::unique_ptr<dispositions::UltimoSkaerm> model, ui::TfKWSDI* main)
    : TfResultatVindue(QStringLiteral("TfBeregnUlt"), QStringLiteral("Ultimo specifikationer"),
                       QStringLiteral("Ultimo specifikationer"), dispositions::UltimoSkaerm::kHjaelp,
                       model->Gitter().Grid(), main),
      model_(std::move(model)) {}

void TfResultatVindue::VisFraToppen() {
  // Placed below the area's top edge, the window is no taller than the room left there, so that
  // "&Udskriv" under the grid stays in sight.
  if (!isMaximized() && mdiArea() != nullptr) {
    // In an area 700 high, a window at y = 80 has 620 left, and a height of 680 is cut to 620. The
    // minimum size hint sets the floor.
    const int plads = mdiArea()->viewport()->height() - y();
    if (height() > plads) resize(width(), std::max(plads, minimumSizeHint().height()));
  }
  // The cursor was placed before the window had its size: the grid starts at its first row, the cursor
  // in sight.
  view_->scrollToTop();
  view_->scrollTo(view_->currentIndex());
}

void VisResultatVindue(ui::TfKWSDICh* w) {
  // The setting comes first and also applies to a minimised window. Otherwise only a minimised
  // window is restored, and one already shown keeps its state.
  if (shell::VirkIndstillinger::Laes().AlwaysMax) w->showMaximized();
  else if (w->isMinimized()) w->showNormal();
  else w->show();
  // Making the window active can send subWindowActivated, which refills a result window. The
  // scrolling comes afterwards, when the size and the active state are settled.
  if (w->mdiArea() != nullptr) w->mdiArea()->setActiveSubWindow(w);
  if (auto* r = qobject_cast<TfResultatVindue*>(w)) r->VisFraToppen();
}

TfBeregnSkat* AabentSkattevindue() { return Skattevindue().data(); }
TfBeregnUlt* AabentUltimovindue() { return Ultimovindue().data(); }

void VisSkatteberegning(shell::VirkHoved& hoved) {
  TfBeregnSkat* w = AabentSkattevindue();
  // Without an open tax window nothing is created here, and the figures stay as they are when the
  // model says the disposition has not been carried out.
  if (w == nullptr || !OverskudsdispositionGennemfoert(hoved.Modul)) return;
  // Filled directly, so the new figures do not depend on an activation signal.
  w->Model().UdfyldVaerdier();
  VisResultatVindue(w);
  if (w->isMaximized()) w->TilpasTilHovedvindue(true);
}

void RegistrerDispVinduer(shell::VirkHoved& hoved) {
  // The function is stored in the object it refers to.
  hoved.VisSkatteberegning = [&hoved] { business::VisSkatteberegning(hoved); };
  // The windows are hidden, not closed, so the guarded pointers still find them and they can be
  // shown again.
  hoved.SkjulResultatVinduer = [] {
    if (TfBeregnSkat* w = AabentSkattevindue()) w->hide();
    if (TfBeregnUlt* w = AabentUltimovindue()) w->hide();
  };
  // Builds a handler for one kind of disposition. The returned lambda holds the kind by value,
  // since it is run long after this call.
  const auto disp = [](shell::Disposition art) {
    return [art](shell::VirkHoved& h, Personer iv) {
      // Declared before the dialog and therefore destroyed after it, as the dialog's reference and
      // its destructor require.
      dispositions::DispSkaerm model(h, art, iv);
      TfDispVindue d(model, ui::TfKWSDI::ApplicationMainForm());
      StartMaksimeret(d);
      const bool ok = d.exec() == QDialog::Accepted;
      // Runs before the command returns, and only for an accepted dialog; a cancelled one leaves
      // the tax window untouched.
      if (ok) VisSkatteberegning(h);
      return ok;
    };
  };
  shell::RegistrerSkaerm("miDispVSO", disp(shell::Disposition::VSO));
  shell::RegistrerSkaerm("miDispKAO", disp(shell::Disposition::KAO));
  shell::RegistrerSkaerm("miDispPSL", disp(shell::Disposition::PSL));
  shell::RegistrerSkaerm("miSkatteberegning", [](shell::VirkHoved& h, Personer) {
    if (!KanBeregneIkkeSkiftetBo(h.Modul)) return false;
    TfBeregnSkat* w = AabentSkattevindue();
    // One tax window is kept and reused. A new one is stored in the guarded pointer and filled
    // before it is first shown.
    if (w == nullptr) {
      w = new TfBeregnSkat(std::make_unique<dispositions::BeregnSkatSkaerm>(h.Modul, AntalPersonerVirk(h.Modul)),
                           ui::TfKWSDI::ApplicationMainForm());
      Skattevindue() = w;
      w->Model().UdfyldVaerdier();
    }
    VisResultatVindue(w);
    return true;
  });
  shell::RegistrerSkaerm("miUltimo", [](shell::VirkHoved& h, Personer) {
    // Unlike the tax window, this one is not reused: an open one is closed and a new model is
    // built from the module.
    if (TfBeregnUlt* gammel = AabentUltimovindue()) {
      gammel->close();
      // Lets events raised by the close be handled before the new window is made.
      QApplication::processEvents();
    }
    // Qt stacks override cursors, so this call needs exactly one matching restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto* w =
        new TfBeregnUlt(std::make_unique<dispositions::UltimoSkaerm>(h.Modul), ui::TfKWSDI::ApplicationMainForm());
    Ultimovindue() = w;
    VisResultatVindue(w);
    QApplication::restoreOverrideCursor();
    return true;
  });
}

}  // namespace quarel::business
