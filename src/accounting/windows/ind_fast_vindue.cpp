/*
 * Shows a form of fixed lines in a subwindow and opens the four tax accounts with it.
 * FastRaekkePanel builds the voucher strip, the grids and the person button that the model calls
 * for; GemBilagNote carries typed input to the model, and Opdater brings the model's state back to
 * the strip and the button. TfIndFast owns model and panel and saves whenever the window is left
 * or closed. RegistrerSkatteKonti ties the commands to these windows, with one open window per
 * command, and FjernSkatteKonti takes both away again.
 */
#include "accounting/windows/ind_fast_vindue.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <map>

#include "accounting/forms/skatte_konti.h"
#include "accounting/shell/pr_settings.h"
#include "accounting/windows/ind_liste_vindue.h"
#include "platform/user_interaction.h"
#include "ui/qt/calculator.h"
#include "ui/qt/grid_view.h"
#include "ui/qt/qt_text.h"

namespace quarel::accounting::windows {

using ui::Q;

// Adds up the rows that are visible at the time of the call: three rows of 20 and a frame of 1
// give 60 + 2 + 2 = 64. Rows shown or hidden later need a new call.
int HeleHoejden(ui::GridView& view) {
  const ui::GridModel& g = view.Grid();
  int h = 2 * view.frameWidth() + 2;
  for (int r = 0; r < g.RowCount(); ++r)
    if (!g.RowHidden(r)) h += g.RowHeight(r);
  return h;
}

namespace {

bool ErEnter(const QKeyEvent& tast) { return tast.key() == Qt::Key_Return || tast.key() == Qt::Key_Enter; }

}  // namespace

// The panel keeps references to the main window and the model without owning them, so both have to
// outlive it.
FastRaekkePanel::FastRaekkePanel(TMainForm& main, forms::FastRaekkeModel& model, QWidget* ejer)
    : QWidget(ejer), main_(main), model_(model), popup_(new QMenu(this)) {
  auto* lag = new QVBoxLayout(this);
  lag->setContentsMargins(4, 4, 4, 4);

  // The record's voucher number and note, above the grid.
  stribe_ = new QWidget(this);
  stribe_->setObjectName(QStringLiteral("Panel5"));
  auto* stribeLag = new QHBoxLayout(stribe_);
  stribeLag->setContentsMargins(0, 0, 0, 4);
  // Whether there is a strip is settled here once; Opdater later just enables or disables its
  // fields. Without a strip neither field is created, which is why other methods test bilagNr_
  // first.
  if (model_.Stribe().vist) {
    auto* bilagTekst = new QLabel(Q("Bilag nr."), stribe_);
    bilagNr_ = new QLineEdit(stribe_);
    bilagNr_->setObjectName(QStringLiteral("BilagNrField"));
    bilagNr_->setMaxLength(3);
    // No digits at all is valid too, so a number can be cleared; letters and signs are refused as
    // they are typed.
    bilagNr_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), bilagNr_));
    bilagNr_->setAlignment(Qt::AlignRight);
    bilagNr_->setFixedWidth(bilagNr_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    bilagTekst->setBuddy(bilagNr_);
    note_ = new QCheckBox(Q("Note"), stribe_);
    note_->setObjectName(QStringLiteral("NoteCheckbox"));
    stribeLag->addWidget(bilagTekst);
    stribeLag->addWidget(bilagNr_);
    stribeLag->addSpacing(16);
    stribeLag->addWidget(note_);
    stribeLag->addStretch(1);
    for (QWidget* w : {static_cast<QWidget*>(bilagNr_), static_cast<QWidget*>(note_)}) w->installEventFilter(this);
    // This covers leaving the field by Tab or mouse; Enter is caught earlier, in eventFilter.
    connect(bilagNr_, &QLineEdit::editingFinished, this, [this] { GemBilagNote(); });
  } else {
    stribe_->hide();
  }
  lag->addWidget(stribe_);

  view_ = new ui::GridView(model_.Input(), this);
  view_->setObjectName(QStringLiteral("InputTable1"));
  view_->horizontalHeader()->hide();
  view_->SetStretchColumn(0);
  view_->setToolTip(Q("<Pil ned> giver ny linie"));
  lag->addWidget(view_, 1);

  if (model_.HarSum()) {
    sumView_ = new ui::GridView(model_.Sum(), this);
    sumView_->setObjectName(QStringLiteral("SumTable"));
    sumView_->horizontalHeader()->hide();
    sumView_->SetStretchColumn(model_.Tabel().sumTekstKolonne);
    sumView_->setFocusPolicy(Qt::NoFocus);
    // The sums are only shown: no cell of theirs is marked.
    sumView_->setSelectionMode(QAbstractItemView::NoSelection);
    sumView_->clearSelection();
    sumView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With no scroll bar the grid must be exactly as high as its rows; the input grid takes the
    // remaining height.
    sumView_->setFixedHeight(HeleHoejden(*sumView_));
    lag->addWidget(sumView_);
  }
  if (model_.Tabel().personKnap) {
    auto* knapper = new QHBoxLayout;
    personBtn_ = new QPushButton(Q("&Person"), this);
    personBtn_->setObjectName(QStringLiteral("PersonBtn"));
    personBtn_->setToolTip(Q("Skift til anden person"));
    personBtn_->setAutoDefault(false);
    personBtn_->installEventFilter(this);
    knapper->addStretch(1);
    knapper->addWidget(personBtn_);
    lag->addLayout(knapper);
    connect(personBtn_, &QPushButton::clicked, this, [this] {
      // Strip, button and title are renewed only when the person really changed, while the focus
      // returns to the grid either way. PersonSkiftet may be unset, so it is tested before the
      // call.
      if (model_.SkiftPerson()) {
        Opdater();
        if (PersonSkiftet) PersonSkiftet();
      }
      Fokus();
    });
  }
  if (bilagNr_) {
    setTabOrder(bilagNr_, note_);
    setTabOrder(note_, view_);
  }
  if (personBtn_) setTabOrder(view_, personBtn_);

  lommeregner_ = popup_->addAction(Q("&Lommeregner"));
  lommeregner_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_C));
  lommeregner_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(lommeregner_);
  connect(lommeregner_, &QAction::triggered, this, [this] { main_.CalcDlg1().Execute(); });
  popup_->addSeparator();
  hvadErDet_ = popup_->addAction(Q("Hvad er det?"));
  connect(hvadErDet_, &QAction::triggered, this, [this] {
    if (hjaelpNummer_ != -1) platform::userInteraction().showHelp(hjaelpNummer_);
  });
  Opdater();
}

FastRaekkePanel::~FastRaekkePanel() = default;

void FastRaekkePanel::Opdater() {
  if (bilagNr_) {
    const forms::BilagStribe s = model_.Stribe();
    bilagNr_->setEnabled(s.bilag);
    note_->setEnabled(s.note);
    // Number 0 stands for no voucher number and is shown as an empty field; 12 is shown as "12".
    const std::uint16_t nr = model_.BilagNr();
    bilagNr_->setText(nr == 0 ? QString() : QString::number(nr));
    note_->setChecked(model_.HarNote());
  }
  if (personBtn_) {
    // The table decides whether the button is created, the model whether it is shown at the
    // moment.
    const bool vis = model_.HarPersonKnap();
    personBtn_->setVisible(vis);
    personBtn_->setEnabled(vis);
    personBtn_->setText(Q(model_.PersonKnapTekst()));
  }
}

// A cell still being edited is committed first, so that its value is in the model before the
// voucher number follows. If the model refuses the number, Opdater puts the model's own number
// back into the field.
void FastRaekkePanel::GemBilagNote() {
  model_.Input().CommitEdit();
  if (bilagNr_ && !model_.SaetBilagNr(bilagNr_->text().toStdString())) Opdater();
}

void FastRaekkePanel::Fokus() { view_->setFocus(); }

void FastRaekkePanel::SaetHjaelpTag(std::string_view kontrol, std::int32_t nummer) {
  SaetHjaelpTagPaa(*this, kontrol, nummer);
}

void FastRaekkePanel::TilpasBredder() {
  // Each viewport width goes in with 27 added, so 640 becomes 667; 0 tells the model that there is
  // no sum grid.
  model_.TilpasBredder(view_->viewport()->width() + 27, sumView_ ? sumView_->viewport()->width() + 27 : 0);
}

void FastRaekkePanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  TilpasBredder();
}

// The current note goes to the editor and what the editor returns goes back to the model. Opdater
// renews the strip and the button but not the grid, so the grid is repainted separately.
void FastRaekkePanel::AabnNote() {
  model_.SaetNote(RedigerNote(this, model_.Note()));
  Opdater();
  view_->viewport()->update();
}

bool FastRaekkePanel::eventFilter(QObject* objekt, QEvent* event) {
  if (objekt == note_ && note_ != nullptr) {
    // The box shows whether a note exists; a click or Space opens the note instead of ticking it.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      AabnNote();
      return true;
    }
    // Press and double-click are swallowed too; otherwise the box would react to the mouse and
    // could change its tick by itself.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) return true;
  }
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(objekt, event);
  auto* tast = static_cast<QKeyEvent*>(event);
  // Enter moves on from the number to the note and from the note to the grid, instead of acting on
  // the field itself.
  if (objekt == bilagNr_ && ErEnter(*tast)) {
    GemBilagNote();
    note_->setFocus();
    return true;
  }
  if (objekt == note_) {
    if (ErEnter(*tast)) {
      Fokus();
      return true;
    }
    if (tast->key() == Qt::Key_Space) {
      AabnNote();
      return true;
    }
    // Other keys, Tab among them, go on to the check box as usual.
    return false;
  }
  // Space still presses the button, and Tab and Backtab still move the focus; a digit typed here
  // lands in the grid.
  if (objekt == personBtn_ && tast->key() != Qt::Key_Space && tast->key() != Qt::Key_Tab &&
      tast->key() != Qt::Key_Backtab) {
    // A key on the button goes into the grid.
    return ui::SendKeyToGrid(*view_, tast);
  }
  return QWidget::eventFilter(objekt, event);
}

void FastRaekkePanel::contextMenuEvent(QContextMenuEvent* event) {
  forms::PopupIndhold p;
  QWidget* under = childAt(mapFromGlobal(event->globalPos()));
  if (under != nullptr && (under == view_ || view_->isAncestorOf(under))) {
    // indexAt expects coordinates of the viewport, not of the panel. Below the last row there is
    // no valid index, and the model gets -1 for row and column.
    const QModelIndex i = view_->indexAt(view_->viewport()->mapFromGlobal(event->globalPos()));
    p = model_.PopupOverInput(main_.Children(), i.isValid() ? i.row() : -1, i.isValid() ? i.column() : -1);
  } else {
    // A control gives its help tag (a label the tag of its field); a panel none.
    std::int32_t tag = -1;
    QWidget* w = under;
    if (auto* tekst = qobject_cast<QLabel*>(w); tekst && tekst->buddy()) w = tekst->buddy();
    // The climb starts at the innermost widget, as a click on the sums hits the grid's viewport.
    // It ends at the panel or the strip, which leaves the tag at -1.
    for (; w != nullptr && w != this && w != stribe_; w = w->parentWidget())
      if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || w == sumView_) {
        // A control that has not been given the property yields an invalid value, which counts as
        // no help.
        const QVariant stemplet = w->property("HelpTag");
        tag = stemplet.isValid() ? stemplet.toInt() : -1;
        break;
      }
    p = forms::PopupOverKontrol(tag);
    p.lommeregner = false;
  }
  // The number is stored before the menu opens, because the action reads it when it is chosen.
  hjaelpNummer_ = p.hjaelp;
  lommeregner_->setVisible(p.lommeregner);
  hvadErDet_->setVisible(p.hvadErDet && p.hjaelp != -1);
  popup_->exec(event->globalPos());
}

// ---- the subwindow

TfIndFast::TfIndFast(TMainForm& main, const QString& navn, const forms::FastRaekkeTabel& tabel, int person)
    : ui::TfKWSDICh(navn, &main), main_(main), tabel_(tabel) {
  // Closing the window also deletes it, so pointers kept elsewhere have to notice this; AabenKonto
  // uses QPointer for that.
  setAttribute(Qt::WA_DeleteOnClose);
  model_ = std::make_unique<forms::FastRaekkeModel>(main.Model(), tabel, person);
  model_->AutoEnter = PRModulFlag().AutoEnter;
  // The panel reads the model while it is being built, so the model has to exist first.
  panel_ = new FastRaekkePanel(main, *model_, this);
  panel_->PersonSkiftet = [this] { setWindowTitle(Q(model_->Titel())); };
  setWidget(panel_);
  if (QMdiArea* omraade = main_.Area())
    connect(omraade, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
      // The signal also comes with a null window when none is active, and that takes the saving
      // branch as well. On return the title is read after Aktiver, so that it shows the state the
      // model has then.
      if (w == this) {
        model_->Aktiver();
        setWindowTitle(Q(model_->Titel()));
        panel_->Fokus();
      } else {
        // Leaving keeps what was typed.
        panel_->GemBilagNote();
      }
    });
  setWindowTitle(Q(model_->Titel()));
  // F1 on the window shows its own help.
  setProperty("helpContext", forms::GetFormHelpContext(tabel.type));
  resize(730, 480);
}

// The area's signal is cut first, as its handler uses the panel and the model. The model is a
// member and is still alive while the panel is deleted here.
TfIndFast::~TfIndFast() {
  if (QMdiArea* omraade = mdiArea()) disconnect(omraade, nullptr, this, nullptr);
  // The panel's views go before the model they show.
  delete widget();
}

void TfIndFast::SaetHjaelpTag(std::string_view kontrol, std::int32_t nummer) { panel_->SaetHjaelpTag(kontrol, nummer); }

// Saves and returns true in every case, so FormCloseQuery does not hold a close back; a refused
// voucher number has by then been replaced by the model's.
bool TfIndFast::ValidateInput() {
  panel_->GemBilagNote();
  return true;
}

bool TfIndFast::FormCloseQuery() { return ValidateInput(); }

void TfIndFast::showEvent(QShowEvent* event) {
  ui::TfKWSDICh::showEvent(event);
  forms::SetFormHelpTags(main_.Children(), SkaermType());
  panel_->Fokus();
}

// Input is saved before the base class decides on the close. The model is closed only if the event
// was accepted, since a window that stays open goes on using it.
void TfIndFast::closeEvent(QCloseEvent* event) {
  panel_->GemBilagNote();
  ui::TfKWSDICh::closeEvent(event);
  if (event->isAccepted()) model_->Luk(true);
}

// ---- the commands

namespace {

// The table is held as a function, so it is fetched when a window is opened and not when this
// array is set up.
struct KontoVindue {
  const char* kommando;
  const char* navn;
  const forms::FastRaekkeTabel& (*tabel)();
};

const KontoVindue kKonti[] = {
    {"miASkat", "fSkASkat", &forms::SkatKontoTabel},
    {"miAMBidrag", "fSkABidr", &forms::AMBidragKontoTabel},
    {"miBSkat", "fSkBSkat", &forms::BSkatKontoTabel},
    {"miAMBidragBIndk", "fSkBBidr", &forms::BAMBidragKontoTabel},
};

// The first call for a command creates an empty entry. References into a std::map stay valid when
// others are added, so callers may hold on to the result, and a QPointer turns null once its
// window is deleted.
QPointer<TfIndFast>& AabenKonto(const char* kommando) {
  static std::map<std::string, QPointer<TfIndFast>> aabne;
  return aabne[kommando];
}

}  // namespace

void RegistrerSkatteKonti(TMainForm& main) {
  for (const KontoVindue& v : kKonti) {
    // The row v is copied into the handler, but main is held by reference and must live as long as
    // the registration.
    RegistrerPRVindue(v.kommando, [&main, v](int person) {
      QPointer<TfIndFast>& aaben = AabenKonto(v.kommando);
      // One window of a kind: the open one closes first.
      if (aaben) aaben->close();
      // Persons count from 1: a call with 0 opens person 1, a call with 2 opens person 2.
      auto* w = new TfIndFast(main, QString::fromLatin1(v.navn), v.tabel(), person < 1 ? 1 : person);
      aaben = w;
      if (PRModulFlag().AlwaysMax) w->showMaximized();
      else w->show();
      // Making the window active sends the area's signal, which leads to Aktiver and puts the
      // focus in the grid.
      main.Area()->setActiveSubWindow(w);
    });
  }
}

// The command is removed first, so that no new window can be opened by it; a window still open is
// then deleted at once, without waiting for the event loop. Entries whose window is already gone
// are null and skipped.
void FjernSkatteKonti() {
  for (const KontoVindue& v : kKonti) {
    FjernPRVindue(v.kommando);
    if (QPointer<TfIndFast>& aaben = AabenKonto(v.kommando)) delete aaben.data();
  }
}

}  // namespace quarel::accounting::windows
