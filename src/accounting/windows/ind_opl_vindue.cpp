/*
 * Runs a modal dialog over a slip model: a tab row, a top panel with two number fields and a note
 * box, and one input grid. The model holds the values; widget signals and filtered keys call it,
 * and Opdater and VisHoved copy its state back into the tabs, buttons, fields and boxes. Two flags
 * keep side effects of the window's own work away from the model: opdaterer_ while the tabs are
 * rewritten, and lukket_ once closing has begun. The model is made before the widgets that show it
 * and is destroyed after the grid. Closing goes through done, where the model may refuse.
 */
#include "accounting/windows/ind_opl_vindue.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include "accounting/shell/pr_settings.h"
#include "accounting/windows/ind_liste_vindue.h"
#include "accounting/windows/ind_lon_undervinduer.h"
#include "platform/user_interaction.h"
#include "ui/qt/calculator.h"
#include "ui/qt/grid_view.h"
#include "ui/qt/qt_text.h"

namespace quarel::accounting::windows {

using ui::Q;

namespace {

constexpr int kBredde = 730;
constexpr int kHoejde = 480;

// True for the area itself and for widgets inside it, such as a grid's viewport. A null widget
// counts as outside, which the focus and menu code relies on.
bool I(const QWidget* w, const QWidget* omraade) { return w != nullptr && (w == omraade || omraade->isAncestorOf(w)); }

bool ErEnter(const QKeyEvent& k) { return k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter; }

// A right-aligned field for whole numbers from 0 to maks, at most cifre characters long. The width
// has room for two digits more than that: with cifre 3 it is the width of "99999" plus 8 pixels.
QLineEdit* NytTalfelt(const QString& navn, int cifre, int maks, QWidget* ejer) {
  auto* felt = new QLineEdit(ejer);
  felt->setObjectName(navn);
  felt->setMaxLength(cifre);
  felt->setValidator(new QIntValidator(0, maks, felt));
  felt->setAlignment(Qt::AlignRight);
  felt->setFixedWidth(felt->fontMetrics().horizontalAdvance(QString(cifre + 2, QLatin1Char('9'))) + 8);
  return felt;
}

}  // namespace

TfIndOpl::TfIndOpl(TMainForm& main, int person)
    : ui::TfDynamicTab(QStringLiteral("fIndOpl"), &main), main_(main), popup_(new QMenu(this)) {
  // The model comes first because the title, the help number and the grid below all read from it.
  // The AutoEnter setting is then given both to the model and to its grid model.
  model_ = std::make_unique<forms::OplSeddelModel>(main.Model(), person);
  model_->AutoEnter = PRModulFlag().AutoEnter;
  model_->Input().SetAutoEnter(model_->AutoEnter);
  HelpContext = model_->HjaelpEmne();
  setProperty("helpContext", model_->HjaelpEmne());

  // The top panel: the slip's CVR/SE number, voucher number and note.
  topPanel_ = new QWidget(ItemPanel());
  topPanel_->setObjectName(QStringLiteral("Panel2"));
  auto* top = new QHBoxLayout(topPanel_);
  top->setContentsMargins(4, 4, 4, 4);
  seNr_ = NytTalfelt(QStringLiteral("SENrField"), 8, 99'999'999, topPanel_);
  bilagNr_ = NytTalfelt(QStringLiteral("BilagNrField"), 3, 999, topPanel_);
  note_ = new QCheckBox(topPanel_);
  note_->setObjectName(QStringLiteral("NoteCheckbox"));
  const auto maerkat = [this, top](const char* tekst, QWidget* felt) {
    auto* l = new QLabel(Q(tekst), topPanel_);
    l->setBuddy(felt);
    top->addWidget(l);
    top->addWidget(felt);
    top->addSpacing(12);
  };
  maerkat("CVR/SE-nr.", seNr_);
  maerkat("Bilag nr.", bilagNr_);
  maerkat("Note", note_);
  top->addStretch(1);
  for (QWidget* w : {static_cast<QWidget*>(seNr_), static_cast<QWidget*>(bilagNr_), static_cast<QWidget*>(note_)})
    w->installEventFilter(this);
  // The number reaches the model when editing ends, not at each keystroke. The limit of 999 on the
  // voucher number keeps the cast to 16 bits lossless.
  connect(seNr_, &QLineEdit::editingFinished, this, [this] { model_->SaetSENr(seNr_->text().toInt()); });
  connect(bilagNr_, &QLineEdit::editingFinished, this,
          [this] { model_->SaetBilagNr(static_cast<std::uint16_t>(bilagNr_->text().toInt())); });

  inputView_ = new ui::GridView(model_->Input(), ItemPanel());
  inputView_->setObjectName(QStringLiteral("InputTable1"));
  inputView_->horizontalHeader()->hide();
  inputView_->SetStretchColumn(forms::OplSeddelModel::kKolTekst);
  inputView_->installEventFilter(this);
  // The director box stands in its cell of row 17.
  direktoer_ = new QCheckBox(inputView_);
  direktoer_->setObjectName(QStringLiteral("ChkHovedAkt"));
  // Without focus of its own, the box leaves the focus in the grid when clicked, so a click does
  // not count as leaving the table. Space on this cell is therefore handled in eventFilter.
  direktoer_->setFocusPolicy(Qt::NoFocus);
  // An opaque background hides whatever the grid paints in the cell beneath the box.
  direktoer_->setAutoFillBackground(true);
  QPalette graa = direktoer_->palette();
  graa.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  direktoer_->setPalette(graa);
  inputView_->setIndexWidget(
      inputView_->model()->index(forms::OplSeddelModel::kDirektoerRaekke, forms::OplSeddelModel::kKolDetteAar),
      direktoer_);
  connect(direktoer_, &QCheckBox::clicked, this, [this](bool til) { model_->SaetDirektoer(til); });

  auto* lag = new QVBoxLayout(ItemPanel());
  lag->setContentsMargins(0, 0, 0, 0);
  lag->addWidget(topPanel_);
  lag->addWidget(inputView_, 1);

  // The framework's tab row and buttons, wired to the slip model instead of its list.
  TabControl()->setObjectName(QStringLiteral("ActiveOpl"));
  // Tabs as wide as their numbers, from the left.
  TabControl()->setExpanding(false);
  const std::pair<QPushButton*, const char*> knapper[] = {
      {btnPrev(), "PrevBtn"}, {btnNext(), "NextBtn"}, {btnInsert(), "NewBtn"}, {btnDelete(), "DelBtn"}};
  // The framework's own connections must go before the new ones are made further down; otherwise
  // one click would drive both its list and the slip model. Disconnecting after those connects
  // would remove them too.
  TabControl()->disconnect(this);
  for (const auto& [knap, navn] : knapper) {
    knap->disconnect(this);
    knap->setObjectName(QString::fromLatin1(navn));
    knap->setAutoDefault(false);
  }
  btnPrev()->setText(Q("<<  &Forrige"));
  btnNext()->setText(Q("&Næste  >>"));
  btnInsert()->setText(Q("&Opret"));
  btnDelete()->setText(Q("&Slet"));
  // OK, Annuller and help at the left; the navigation at the right, "&Slet" 8 pixels from the edge.
  auto* bund = static_cast<QHBoxLayout*>(BottomPanel()->layout());
  while (QLayoutItem* i = bund->takeAt(0)) delete i;
  for (QPushButton* k : {btnOK(), btnCancel(), btnHelp()}) bund->addWidget(k);
  bund->addStretch(1);
  for (QPushButton* k : {btnPrev(), btnNext(), btnInsert(), btnDelete()}) bund->addWidget(k);
  bund->setSpacing(5);
  QMargins m = bund->contentsMargins();
  m.setRight(8);
  bund->setContentsMargins(m);

  Tabs().OnChanged = [this] { Opdater(); };
  model_->OnFanerAendret = [this] {
    Opdater();
    FokusTabel();
  };
  // Changing tabs in Opdater also raises this signal. The flag stops such a change from being
  // taken as the user's choice and calling Opdater again from within itself.
  connect(TabControl(), &QTabBar::currentChanged, this, [this](int fane) {
    if (opdaterer_) return;
    model_->VaelgFane(fane);
    Opdater();
    FokusTabel();
  });
  connect(btnPrev(), &QPushButton::clicked, this, [this] { model_->Forrige(); });
  connect(btnNext(), &QPushButton::clicked, this, [this] { model_->Naeste(); });
  connect(btnInsert(), &QPushButton::clicked, this, [this] { model_->Opret(); });
  connect(btnDelete(), &QPushButton::clicked, this, [this] { model_->Slet(); });
  // The signal covers focus changes in the whole application, so FokusSkift must sort out those
  // that concern the grid.
  connect(qApp, &QApplication::focusChanged, this, &TfIndOpl::FokusSkift);

  model_->SaetHjaelpTag = [this](std::string_view kontrol, std::int32_t nummer) {
    SaetHjaelpTagPaa(*this, kontrol, nummer);
  };

  // The menu keeps a reference to hjaelpNummer_ and reads it when the help entry is chosen, so
  // VisPopup can change the number each time the menu opens.
  ByggPopup(main_, *this, *popup_, hjaelpNummer_, lommeregner_, separator_, hvadErDet_);

  setWindowTitle(Q(model_->Titel()));
  resize(kBredde, kHoejde);
  if (PRModulFlag().AlwaysMax) setWindowState(windowState() | Qt::WindowMaximized);
  Opdater();
}

TfIndOpl::~TfIndOpl() {
  // Destroying the grid can move the focus. The flag and the disconnect keep FokusSkift from
  // calling the model during teardown.
  lukket_ = true;
  disconnect(qApp, nullptr, this, nullptr);
  // The grid goes before the model it shows.
  delete inputView_;
}

// Makes the tab row match the model. Surplus tabs are removed from the end, existing ones get new
// texts and missing ones are added: with 2 tabs shown and 3 in the model, tabs 0 and 1 are renamed
// and tab 2 is added.
void TfIndOpl::Opdater() {
  // Must stay set until the current tab is in place: removing tabs, adding the first one and
  // setCurrentIndex can each emit currentChanged.
  opdaterer_ = true;
  QTabBar* faner = TabControl();
  const auto& f = model_->Faner();
  const int n = static_cast<int>(f.size());
  while (faner->count() > n) faner->removeTab(faner->count() - 1);
  for (int i = 0; i < n; ++i) {
    if (i < faner->count()) faner->setTabText(i, Q(f[static_cast<std::size_t>(i)]));
    else faner->addTab(Q(f[static_cast<std::size_t>(i)]));
  }
  faner->setCurrentIndex(model_->AktivFane());
  btnPrev()->setEnabled(model_->ForrigeAktiv());
  btnNext()->setEnabled(model_->NaesteAktiv());
  btnInsert()->setEnabled(true);
  btnDelete()->setEnabled(true);
  ClientPanel()->setVisible(true);
  opdaterer_ = false;
  VisHoved();
}

// Setting texts and check marks from code emits neither editingFinished nor clicked, so nothing
// shown here is written back to the model. A number of 0 appears as an empty field.
void TfIndOpl::VisHoved() {
  const auto tal = [](long v) { return v == 0 ? QString() : QString::number(v); };
  seNr_->setText(tal(model_->SENr()));
  bilagNr_->setText(tal(model_->BilagNr()));
  note_->setChecked(model_->NoteMaerke());
  direktoer_->setChecked(model_->Direktoer());
  topPanel_->setVisible(model_->TopPanelSynligt());
  seNr_->setEnabled(model_->SENrAktiv());
  bilagNr_->setEnabled(model_->BilagAktiv());
  note_->setEnabled(model_->NoteAktiv());
}

void TfIndOpl::FokusTabel() { inputView_->setFocus(); }

void TfIndOpl::AabnNote() {
  // A cancelled editor returns the lines it was given, so they can be stored without asking how it
  // ended.
  model_->SaetNote(RedigerNote(this, model_->Note()));
  note_->setChecked(model_->NoteMaerke());
}

// Tells the model that the table was left, but only when focus moves from inside the grid to
// outside it. Moves between the grid and its own children are ignored; a null new widget, as when
// the application loses focus, counts as leaving.
void TfIndOpl::FokusSkift(QWidget* gammel, QWidget* ny) {
  if (lukket_ || !I(gammel, inputView_) || I(ny, inputView_)) return;
  model_->ForladTabel();
}

void TfIndOpl::showEvent(QShowEvent* event) {
  ui::TfDynamicTab::showEvent(event);
  // The model is activated before its title is read again, and the column widths are set here
  // because the viewport has its real width only once the window is laid out.
  model_->Aktiver();
  setWindowTitle(Q(model_->Titel()));
  hjaelpNummer_ = -1;
  model_->SaetHjaelpTags();
  model_->TilpasBredder(inputView_->viewport()->width() + 27);
  FokusTabel();
}

void TfIndOpl::resizeEvent(QResizeEvent* event) {
  ui::TfDynamicTab::resizeEvent(event);
  model_->TilpasBredder(inputView_->viewport()->width() + 27);
}

void TfIndOpl::done(int result) {
  if (lukket_) {
    ui::TfDynamicTab::done(result);
    return;
  }
  // Set before Luk, because a question asked there takes the focus from the grid and would
  // otherwise trigger ForladTabel. A further call of done in the meantime goes straight to the
  // base class.
  lukket_ = true;
  if (!model_->Luk(result == QDialog::Accepted)) {
    // The equal-slips warning answered Cancel: the dialog stays.
    lukket_ = false;
    // The base class is not called on this path, so exec keeps running; the cleared flag makes
    // focus changes and the next attempt to close count again.
    FokusTabel();
    return;
  }
  ui::TfDynamicTab::done(result);
}

void TfIndOpl::contextMenuEvent(QContextMenuEvent* event) {
  forms::PopupIndhold p;
  QWidget* under = childAt(mapFromGlobal(event->globalPos()));
  if (I(under, inputView_)) {
    // indexAt expects viewport coordinates. A point beside the cells gives an invalid index,
    // passed on as row -1.
    const QModelIndex i = inputView_->indexAt(inputView_->viewport()->mapFromGlobal(event->globalPos()));
    p = model_->PopupOverTabel(i.isValid() ? i.row() : -1);
  } else {
    // The buttons, the tab row, the two fields and the note box give their help tags; panels and labels none.
    const auto kontrol = [this](QWidget* w) { return qobject_cast<QLineEdit*>(w) != nullptr || w == TabControl(); };
    p = forms::PopupOverKontrol(HjaelpTagUnder(under, this, kontrol, 1));
  }
  VisPopup(*popup_, *lommeregner_, *separator_, *hvadErDet_, p, hjaelpNummer_, event->globalPos());
}

// Enter walks from the first number field to the second, then to the note box and on to the grid.
// Keys the filter does not take return false and go on to the widget.
bool TfIndOpl::eventFilter(QObject* objekt, QEvent* event) {
  if (objekt == note_) {
    // Space or a left-button release opens the note editor; the box itself follows the lines.
    const bool mus = (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
                      event->type() == QEvent::MouseButtonDblClick) &&
                     static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    // Press, release and double click are all swallowed, so the left button does not toggle the
    // box. The editor opens on release through a zero timer, after the event has finished, because
    // it is modal.
    if (mus) {
      if (event->type() == QEvent::MouseButtonRelease) QTimer::singleShot(0, this, [this] { AabnNote(); });
      return true;
    }
    if (event->type() == QEvent::KeyPress) {
      auto* tast = static_cast<QKeyEvent*>(event);
      if (tast->key() == Qt::Key_Space) {
        QTimer::singleShot(0, this, [this] { AabnNote(); });
        return true;
      }
      if (ErEnter(*tast)) {
        FokusTabel();
        return true;
      }
    }
    return false;
  }
  if (event->type() != QEvent::KeyPress) return ui::TfDynamicTab::eventFilter(objekt, event);
  auto* tast = static_cast<QKeyEvent*>(event);
  if (objekt == seNr_ || objekt == bilagNr_) {
    if (!ErEnter(*tast)) return false;
    // Moving the focus ends the editing of the field, and editingFinished then stores its number.
    // Consuming the key also keeps Enter from reaching the dialog's default button.
    if (objekt == seNr_) bilagNr_->setFocus();
    else note_->setFocus();
    return true;
  }
  if (objekt != inputView_) return false;
  // Enter on the numeric keypad carries the keypad modifier; with it masked out, both Enter keys
  // pass the test for no modifiers.
  const Qt::KeyboardModifiers mods = tast->modifiers() & ~Qt::KeypadModifier;
  ui::GridModel& g = model_->Input();
  if (tast->key() == Qt::Key_Space && mods == Qt::NoModifier &&
      g.CurrentRow() == forms::OplSeddelModel::kDirektoerRaekke &&
      g.CurrentCol() == forms::OplSeddelModel::kKolDetteAar) {
    // The box is set from what the model holds afterwards, not from the wanted value. setChecked
    // does not emit clicked, so the model is called once.
    model_->SaetDirektoer(!model_->Direktoer());
    direktoer_->setChecked(model_->Direktoer());
    return true;
  }
  // The model's answer decides: true consumes the key, false leaves Enter to the grid.
  if (ErEnter(*tast) && mods == Qt::NoModifier) return model_->Tast(ui::GridKey::Enter, ui::NoMods);
  return false;
}

void KoerOplysningssedler(TMainForm& main, int person) {
  // The dialog lives on the stack, so its model is gone when the function returns. exec ends only
  // when done reaches the base class.
  TfIndOpl dlg(main, person);
  dlg.exec();
}

}  // namespace quarel::accounting::windows
