/*
 * Builds the item-card subwindow around a card model and ties its open-window commands to the main
 * window. The model holds the state and decides the rules. The window passes it keys, focus moves,
 * tab choices and button clicks, and after a command or tab change Opdater copies tabs, enabled
 * buttons and focus back from it. The flag opdaterer_ stops that copying from coming back as user
 * input, and stays set once the window has closed. The same code serves every card, as the table
 * handed to the constructor settles rows and optional buttons. Registration at the end keeps at
 * most one open window for each command.
 */
#include "accounting/windows/kort_vindue.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <string>

#include "accounting/forms/aktie_former.h"
#include "accounting/forms/balance_aktiver.h"
#include "accounting/forms/kort_former.h"
#include "accounting/forms/vpapir_kort.h"
#include "accounting/shell/pr_settings.h"
#include "accounting/windows/balance_undervinduer.h"
#include "accounting/windows/ind_liste_vindue.h"
#include "platform/user_interaction.h"
#include "ui/qt/afvisning_pr_besoeg.h"
#include "ui/qt/calculator.h"
#include "ui/qt/grid_view.h"
#include "ui/qt/qt_text.h"

namespace quarel::accounting::windows {

using ui::Q;
using Gitter = forms::KortFormModel::Gitter;

namespace {

constexpr int kBredde = 730;
constexpr int kHoejde = 480;
constexpr int kNedrePanel = 245;
constexpr int kFaneHoejde = 26;
// The amount rows below the heading row that always show.
constexpr int kSynligeRaekker = 7;

// The map is built on first use, so a registration may come at any point of start-up. Both
// registering and looking up go through this one function.
std::map<forms::PRSkaermType, KortRaekkeVindue>& RaekkeVinduer() {
  static std::map<forms::PRSkaermType, KortRaekkeVindue> vinduer;
  return vinduer;
}

// The ancestor itself counts as under it, so a grid and the editor of one of its cells give the
// same answer. A null on either side gives false, which covers focus coming from or going to
// another program.
bool Under(const QWidget* w, const QWidget* forfader) {
  return w != nullptr && forfader != nullptr && (w == forfader || forfader->isAncestorOf(w));
}

}  // namespace

TfKort::TfKort(TMainForm& main, const QString& navn, const forms::KortFormTabel& tabel)
    : ui::TfKWSDICh(navn, &main), main_(main), popup_(new QMenu(this)) {
  // The window deletes itself after an accepted close. Whoever keeps a pointer to it must use a
  // QPointer, as Aaben does.
  setAttribute(Qt::WA_DeleteOnClose);
  model_ = std::make_unique<forms::KortFormModel>(main.Model(), tabel);
  // The setting is read once, here, and the model and both grids get the same value, so that Enter
  // follows one rule in all three.
  model_->AutoEnter = PRModulFlag().AutoEnter;
  model_->Header().SetAutoEnter(model_->AutoEnter);
  model_->Input().SetAutoEnter(model_->AutoEnter);
  // The answer tells whether the record was changed. A column lacking either its number getter or
  // its setter, or a chooser that gives no code back, returns false and leaves the record as it
  // was.
  model_->AabnVaelger = [this](const forms::ListeKolonne& k, TBasisObj& post) {
    if (!k.tal || !k.saetTal) return false;
    const auto valgt = VaelgKode(this, k, static_cast<std::uint8_t>(k.tal(post)));
    if (!valgt) return false;
    k.saetTal(post, *valgt);
    return true;
  };
  model_->Header().OnBoxClicked = [this](int, int) { QTimer::singleShot(0, this, [this] { AabnNote(); }); };
  model_->LukLommeregner = [this] { main_.CalcDlg1().CloseCalculator(); };
  // The handler is looked up and copied while the card is built. It must therefore be registered
  // before the window is made; a later registration doesn't reach a card already open.
  if (auto v = RaekkeVinduer().find(tabel.type); v != RaekkeVinduer().end())
    model_->AabnRaekkeVindue = [this, vindue = v->second](int raekke, int element) { vindue(main_, raekke, element); };
  // A row's box runs after the click or key that asked for it; this window is active again after.
  model_->BoksOenskes = [this](int raekke) {
    QTimer::singleShot(0, this, [this, raekke] {
      model_->KoerBoks(raekke);
      Opdater();
    });
  };

  auto* indhold = new QWidget(this);
  auto* lag = new QVBoxLayout(indhold);
  lag->setContentsMargins(4, 4, 4, 4);
  auto* deler = new QSplitter(Qt::Vertical, indhold);
  deler->setChildrenCollapsible(false);

  auto* oevre = new QWidget(deler);
  oevre->setObjectName(QStringLiteral("Panel1"));
  auto* oevreLag = new QVBoxLayout(oevre);
  oevreLag->setContentsMargins(0, 0, 0, 0);
  oevreLag->setSpacing(0);
  headerView_ = new ui::GridView(model_->Header(), oevre);
  headerView_->setObjectName(QStringLiteral("HeaderTable"));
  headerView_->horizontalHeader()->hide();
  headerView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  headerView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  headerView_->SetStretchColumn(0);
  oevreLag->addWidget(headerView_);
  inputView_ = new ui::GridView(model_->Input(), oevre);
  inputView_->setObjectName(QStringLiteral("InputTable1"));
  inputView_->horizontalHeader()->hide();
  // A percentage the row refuses is told once while the cursor stays in its cell.
  if (std::any_of(tabel.raekker.begin(), tabel.raekker.end(), [](const forms::KortRaekke& r) { return r.procent; }))
    ui::FortaelAfvisningEnGangPrBesoeg(*inputView_);
  // The heading row stays in view while the amounts scroll, as a list's does.
  model_->Input().SetFixedRows(1);
  inputView_->SetStretchColumn(0);
  oevreLag->addWidget(inputView_, 1);
  faner_ = new QTabBar(oevre);
  faner_->setObjectName(QStringLiteral("ActiveItem"));
  faner_->setShape(QTabBar::RoundedSouth);
  faner_->setExpanding(false);
  faner_->setUsesScrollButtons(true);
  faner_->setFixedHeight(kFaneHoejde);
  oevreLag->addWidget(faner_);
  auto* knapper = new QWidget(oevre);
  knapper->setObjectName(QStringLiteral("Panel2"));
  auto* knapLag = new QHBoxLayout(knapper);
  knapLag->setContentsMargins(0, 4, 0, 4);
  opret_ = new QPushButton(Q("&Opret"), knapper);
  opret_->setObjectName(QStringLiteral("NewBtn"));
  slet_ = new QPushButton(Q("&Slet"), knapper);
  slet_->setObjectName(QStringLiteral("DelBtn"));
  forrige_ = new QPushButton(Q("<<  &Forrige"), knapper);
  forrige_->setObjectName(QStringLiteral("PrevBtn"));
  naeste_ = new QPushButton(Q("&Næste  >>"), knapper);
  naeste_->setObjectName(QStringLiteral("NextBtn"));
  // Auto-default is off so that Enter isn't claimed by a button that merely has the focus. The
  // filter lets eventFilter send other keys typed on a button on to a grid.
  for (QPushButton* k : {opret_, slet_, forrige_, naeste_}) {
    k->setAutoDefault(false);
    k->installEventFilter(this);
    knapLag->addWidget(k);
  }
  knapLag->addStretch(1);
  if (tabel.aktieSkaerm != 0) {
    // Beside the right edge, left of "&Handler...".
    aktieIndk_ = new QPushButton(Q("&Aktieindk."), knapper);
    aktieIndk_->setObjectName(QStringLiteral("btnSkatAktieIndk"));
    aktieIndk_->setAutoDefault(false);
    aktieIndk_->setEnabled(model_->AktieIndkAktiv());
    aktieIndk_->installEventFilter(this);
    knapLag->addWidget(aktieIndk_);
    connect(aktieIndk_, &QPushButton::clicked, this, [this] {
      // The main window is taken as a reference of its own because this card may be gone when the
      // queued call runs. It is also the timer's context object, so the call doesn't die with the
      // card.
      TMainForm& hoved = main_;
      const std::uint32_t kode = model_->AktieIndkomst(hoved);
      // After the click: the shell closes every input window first, this one too.
      if (kode != 0)
        QTimer::singleShot(0, &hoved,
                           [&hoved, kode] { static_cast<forms::SkatteForbindelse&>(hoved).VisSkatSkaerm(kode); });
    });
  }
  if (tabel.handel) {
    handel_ = new QPushButton(Q("&Handler..."), knapper);
    handel_->setObjectName(QStringLiteral("TilAfgBtn"));
    handel_->setAutoDefault(false);
    handel_->installEventFilter(this);
    knapLag->addWidget(handel_);
    // 8 pixels from the panel's right edge, whatever the window's width.
    knapLag->setContentsMargins(0, 4, 8, 4);
  }
  oevreLag->addWidget(knapper);

  auto* nedre = new QWidget(deler);
  nedre->setObjectName(QStringLiteral("Panel5"));
  auto* nedreLag = new QHBoxLayout(nedre);
  nedreLag->setContentsMargins(0, 0, 0, 0);
  sumView_ = LavSumGitter(model_->Sum(), nedre);
  nedreLag->addWidget(sumView_, 1);
  auto* personer = new QWidget(nedre);
  personer->setObjectName(QStringLiteral("Panel3"));
  auto* personLag = new QVBoxLayout(personer);
  int visning = 0;
  for (const char* tekst : {"Samlet", "Person 1", "Person 2"}) {
    auto* knap = new QRadioButton(Q(tekst), personer);
    knap->setObjectName(visning == 0 ? QStringLiteral("Samlet") : QStringLiteral("Person%1").arg(visning));
    // Checked before the signal is connected, so building the buttons doesn't call the model. The
    // counter gives view 0 for the total and 1 and 2 for the persons.
    knap->setChecked(visning == 0);
    // Without a focus of their own the radio buttons can be clicked while the cursor stays in its
    // grid, and the model isn't told that the grid was left.
    knap->setFocusPolicy(Qt::NoFocus);
    // A change of choice fires this twice, once for the button going off and once for the one
    // going on. Only the latter sets the view.
    connect(knap, &QRadioButton::toggled, this, [this, visning](bool til) {
      if (til) model_->SaetSumVisning(visning);
    });
    personLag->addWidget(knap);
    ++visning;
  }
  personLag->addStretch(1);
  nedreLag->addWidget(personer);
  deler->addWidget(oevre);
  deler->addWidget(nedre);
  deler->setStretchFactor(0, 1);
  // The lower part doesn't stretch: height gained when the window grows goes to the grids, not to
  // the sums.
  deler->setStretchFactor(1, 0);
  // These work as proportions rather than pixels: 480 + 245 is 725, more than a window 480 high
  // can hold, so the splitter scales both to fit.
  deler->setSizes({kHoejde, kNedrePanel});
  lag->addWidget(deler, 1);
  setWidget(indhold);

  for (ui::GridView* g : {headerView_, inputView_}) g->installEventFilter(this);
  faner_->installEventFilter(this);

  // Fires for changes made by code too. Those from Opdater are dropped by the flag, and index -1,
  // sent when the bar runs empty, is no tab to choose.
  connect(faner_, &QTabBar::currentChanged, this, [this](int fane) {
    if (opdaterer_ || fane < 0) return;
    model_->VaelgFane(fane);
    Opdater();
  });
  connect(opret_, &QPushButton::clicked, this, [this] {
    model_->Opret();
    Opdater();
  });
  connect(slet_, &QPushButton::clicked, this, [this] {
    model_->Slet();
    Opdater();
  });
  connect(forrige_, &QPushButton::clicked, this, [this] {
    model_->Forrige();
    Opdater();
  });
  connect(naeste_, &QPushButton::clicked, this, [this] {
    model_->Naeste();
    Opdater();
  });
  if (handel_ != nullptr) connect(handel_, &QPushButton::clicked, this, &TfKort::Handler);
  // This signal covers the whole application, so it also arrives for widgets outside this window.
  // It has to be cut before the grids or the model go, which both closeEvent and the destructor
  // do.
  connect(qApp, &QApplication::focusChanged, this, &TfKort::FokusSkiftet);

  ByggPopup(main_, *this, *popup_, hjaelpNummer_, lommeregner_, separator_, hvadErDet_);
  if (QMdiArea* omraade = main_.Area()) connect(omraade, &QMdiArea::subWindowActivated, this, &TfKort::Aktiveret);

  PasOverskrifter(*headerView_);
  PasOverskrifter(*inputView_);
  // The header shows its two rows and nothing more.
  const int rammer = 2 * headerView_->frameWidth();
  headerView_->setFixedHeight(model_->Header().RowHeight(0) + model_->Header().RowHeight(1) + rammer);
  // Every amount row stays in view, up to as many as the window has room for above the sums; more scroll.
  int raekker = rammer;
  // Row 0 is the heading, so the limit lets in the heading and seven amount rows. With 12 rows,
  // rows 0 to 7 are added up, eight heights; with 5 rows, all five are.
  for (int r = 0; r < model_->Input().RowCount() && r <= kSynligeRaekker; ++r) raekker += model_->Input().RowHeight(r);
  inputView_->setMinimumHeight(raekker);
  setWindowTitle(Q(model_->Titel()));
  setProperty("helpContext", model_->HjaelpEmne());
  resize(kBredde, kHoejde);
  // Comes last, since it touches the tabs, the buttons and the grids, which must all exist by
  // then.
  Opdater();
}

// The signals are cut first, because deleting the content can move the focus and would call back
// into a window half taken down. The content is then deleted by hand: left to the base class it
// would go only after model_, a member, had been destroyed under the views.
TfKort::~TfKort() {
  disconnect(qApp, &QApplication::focusChanged, this, &TfKort::FokusSkiftet);
  if (QMdiArea* omraade = mdiArea()) disconnect(omraade, nullptr, this, nullptr);
  // The grid views go before the models they show.
  delete widget();
}

// Tabs are reused rather than rebuilt. With five in the bar and three in the model, tabs 4 and 3
// are removed and 0 to 2 get new texts; with too few, the rest are added. The flag is up
// meanwhile, or each step could select a tab in the model through currentChanged.
void TfKort::Opdater() {
  opdaterer_ = true;
  const std::vector<std::string> faner = model_->Faner();
  while (faner_->count() > static_cast<int>(faner.size())) faner_->removeTab(faner_->count() - 1);
  for (int i = 0; i < static_cast<int>(faner.size()); ++i) {
    if (i < faner_->count()) faner_->setTabText(i, Q(faner[static_cast<std::size_t>(i)]));
    else faner_->addTab(Q(faner[static_cast<std::size_t>(i)]));
  }
  // Must follow the loop, as the chosen index may belong to a tab that was only just added.
  faner_->setCurrentIndex(model_->Valgt());
  // Lowered before Fokus, so that a focus move made there still reaches the model through
  // FokusSkiftet.
  opdaterer_ = false;
  forrige_->setEnabled(model_->ForrigeAktiv());
  naeste_->setEnabled(model_->NaesteAktiv());
  slet_->setEnabled(model_->SletAktiv());
  if (handel_ != nullptr) handel_->setEnabled(model_->HandelAktiv());
  Fokus();
}

void TfKort::Handler() {
  if (!model_->HandelAktiv()) return;
  // Takes the focus out of the grid, so that the model hears of the leaving before the item is
  // looked up.
  handel_->setFocus();
  main_.CalcDlg1().CloseCalculator();
  // Translates the chosen tab to the item's place in the list, which is what the trade window
  // works on.
  const int element = model_->Element(model_->Valgt());
  // The trade window runs its own event loop, and this card can be deleted during it. The guarded
  // pointer then turns null, and no member may be touched after the call.
  QPointer<TfKort> selv(this);
  KoerVPapirHandler(main_, *model_->Tabel().handel, element);
  if (!selv) return;
  // The trade window had its own screen type and headings: this window's come back, then the cycle.
  model_->EfterHandel();
  setWindowTitle(Q(model_->Titel()));
  Opdater();
}

void TfKort::Fokus() {
  ui::GridView* v = model_->FokusEjer() == Gitter::Header ? headerView_ : inputView_;
  if (!v->hasFocus()) v->setFocus();
}

void TfKort::FokusSkiftet(QWidget* fra, QWidget* til) {
  // Focus moves caused by rebuilding the tabs are not the user's, and after closing the model must
  // hear of none.
  if (opdaterer_) return;
  // A cell's editor: the card sees its Enter before the grid does.
  if (til != headerView_ && til != inputView_ && (Under(til, headerView_) || Under(til, inputView_)))
    til->installEventFilter(this);
  // The editor of a cell is part of its grid: entering or leaving it is no change of grid.
  for (auto [view, gitter] : {std::pair(headerView_, Gitter::Header), std::pair(inputView_, Gitter::Input)}) {
    // Compares the two ends of the move for one grid at a time. From a button to an amount cell
    // gives false and true, an entry; from a cell to its own editor gives true and true, and
    // nothing is reported.
    const bool var = Under(fra, view), er = Under(til, view);
    if (!var && er) {
      model_->Indtraadt(gitter);
    } else if (var && !er) {
      model_->Forladt();
    }
  }
}

// The area reports every change of active subwindow, null included when none is active. Anything
// but this window counts as leaving it.
void TfKort::Aktiveret(QMdiSubWindow* vindue) {
  if (vindue != this) {
    // Leaving keeps the edits in progress.
    model_->Header().CommitEdit();
    model_->Input().CommitEdit();
    return;
  }
  model_->Aktiver();
  setWindowTitle(Q(model_->Titel()));
  Opdater();
}

void TfKort::SaetHjaelpTag(std::string_view kontrol, std::int32_t nummer) { SaetHjaelpTagPaa(*this, kontrol, nummer); }

void TfKort::showEvent(QShowEvent* event) {
  ui::TfKWSDICh::showEvent(event);
  // The help number from an earlier showing is dropped before the tags are set anew. Widths are
  // fitted afterwards, when the base class has handled the showing.
  hjaelpNummer_ = -1;
  forms::SetFormHelpTags(main_.Children(), SkaermType());
  TilpasBredder();
  Fokus();
}

void TfKort::resizeEvent(QResizeEvent* event) {
  ui::TfKWSDICh::resizeEvent(event);
  TilpasBredder();
}

void TfKort::TilpasBredder() {
  // Each grid is measured by its viewport, so frame and scroll bars are already left out, and 27
  // is added to all three: a viewport of 673 is passed as 700.
  model_->TilpasBredder(headerView_->viewport()->width() + 27, inputView_->viewport()->width() + 27,
                        sumView_->viewport()->width() + 27);
}

bool TfKort::ValidateInput() {
  // The result is kept while the window is refreshed. The refresh runs on a refusal too, so that
  // tab and focus show where the model stands.
  const bool ok = model_->ValidateInput();
  Opdater();
  return ok;
}

bool TfKort::FormCloseQuery() {
  // Brought forward before validating, so that the user sees the card the question or refusal is
  // about. This also runs Aktiveret, and with it the model's own activation, before the check.
  if (main_.Area() != nullptr && main_.Area()->activeSubWindow() != this) main_.Area()->setActiveSubWindow(this);
  return ValidateInput();
}

void TfKort::closeEvent(QCloseEvent* event) {
  ui::TfKWSDICh::closeEvent(event);
  // A refused close must leave everything connected, as the card goes on being used. After an
  // accepted one the object lives until its deferred deletion, so signals could still reach it.
  if (event->isAccepted()) {
    // The list may be left empty: nothing may run the cycle again.
    opdaterer_ = true;
    disconnect(qApp, &QApplication::focusChanged, this, &TfKort::FokusSkiftet);
    if (QMdiArea* omraade = mdiArea()) disconnect(omraade, nullptr, this, nullptr);
    // Last, when neither focus nor activation can call the model any more.
    model_->Luk();
  }
}

void TfKort::AabnNote() {
  // The editor runs to its end before the model is given its result. The focus is then put back in
  // the grid the model names.
  model_->SaetNote(RedigerNote(this, model_->Note()));
  Fokus();
}

void TfKort::contextMenuEvent(QContextMenuEvent* event) {
  forms::PopupIndhold p;
  QWidget* under = childAt(mapFromGlobal(event->globalPos()));
  if (Under(under, inputView_)) {
    // The widget hit may be the viewport or an open editor, hence the lookup from the global
    // position. Beside or below the cells the index is invalid, and -1 is passed for both row and
    // column.
    const QModelIndex i = CelleUnder(*inputView_, under, event->globalPos());
    p = model_->PopupOverInput(main_.Children(), i.isValid() ? i.row() : -1, i.isValid() ? i.column() : -1);
  } else if (Under(under, headerView_)) {
    const QModelIndex i = CelleUnder(*headerView_, under, event->globalPos());
    p = model_->PopupOverHeader(main_.Children(), i.isValid() ? i.column() : -1);
  } else {
    // A button, a radio button or the sum grid gives its help tag; a panel none.
    const auto sum = [this](QWidget* w) { return w == sumView_; };
    p = forms::PopupOverKontrol(HjaelpTagUnder(under, this, sum, -1));
  }
  VisPopup(*popup_, *lommeregner_, *separator_, *hvadErDet_, p, hjaelpNummer_, event->globalPos());
}

bool TfKort::eventFilter(QObject* objekt, QEvent* event) {
  if (objekt == faner_ && event->type() == QEvent::MouseButtonPress) {
    // A click on the tabs keeps the edits first; an entry held for mending keeps the tab.
    return !model_->Behold();
  }
  // Other events go to the base class, which has its own filtering of the subwindow's content.
  if (event->type() != QEvent::KeyPress) return ui::TfKWSDICh::eventFilter(objekt, event);
  auto* tast = static_cast<QKeyEvent*>(event);
  auto* w = qobject_cast<QWidget*>(objekt);
  const bool header = Under(w, headerView_);
  if (!header && !Under(w, inputView_)) {
    if (objekt == faner_) return false;
    // The subwindow watches its content too, through this same filter: keys that content passes up are
    // the subwindow's.
    if (qobject_cast<QPushButton*>(objekt) == nullptr) return ui::TfKWSDICh::eventFilter(objekt, event);
    // A key on a button goes into the grid entered last.
    if (tast->key() == Qt::Key_Space || tast->key() == Qt::Key_Return) return false;
    // The model remembers the grid even though the button has the focus now, so typing carries on
    // where the cursor was.
    return ui::SendKeyToGrid(model_->FokusEjer() == Gitter::Header ? *headerView_ : *inputView_, tast);
  }
  if (w != headerView_ && w != inputView_) {
    // A cell's editor: Enter ends the edit and moves as the card does; every other key is the editor's.
    if (tast->key() != Qt::Key_Return && tast->key() != Qt::Key_Enter) return false;
    unsigned m = ui::NoMods;
    // Fills m with the modifiers in the grid's own form. A key the model doesn't take gives false
    // and goes on to the editor.
    const std::optional<ui::GridKey> k = VinduesTast(*tast, m);
    return k && model_->Tast(header ? Gitter::Header : Gitter::Input, *k, m);
  }
  const Gitter gitter = header ? Gitter::Header : Gitter::Input;
  // The keypad flag is ignored: F8 carrying only that flag still counts as plain F8. Shift+F8
  // doesn't, and goes on to the general key handling below.
  const Qt::KeyboardModifiers mods = tast->modifiers() & ~Qt::KeypadModifier;
  if ((tast->key() == Qt::Key_F8 || tast->key() == Qt::Key_F12) && mods == Qt::NoModifier) {
    model_->SkiftFaerdig();
    return true;
  }
  ui::GridModel& g = header ? model_->Header() : model_->Input();
  if (header && tast->key() == Qt::Key_Space && mods == Qt::NoModifier &&
      g.Kind(g.CurrentRow(), g.CurrentCol()) == ui::CellKind::SubSpecBox) {
    // Queued like a click on the box, so the note opens after the key has been dealt with.
    // Returning true keeps the space from the grid.
    QTimer::singleShot(0, this, [this] { AabnNote(); });
    return true;
  }
  unsigned m = ui::NoMods;
  const std::optional<ui::GridKey> k = VinduesTast(*tast, m);
  // True means the model has used the key, and the grid never sees it. Keys without a translation,
  // or ones the model declines, go on to the grid's own handling.
  return k && model_->Tast(gitter, *k, m);
}

// ---- the commands

namespace {

// The table is held as a function, so it is fetched when a card is opened and not while this array
// is being set up.
struct KortVindue {
  const char* kommando;
  const char* navn;
  const forms::KortFormTabel& (*tabel)();
};

// Registering and removing both run through this list, so a new card needs just one line here. The
// command must be unique, as it is also the key to the open window.
const KortVindue kKort[] = {
    {"miVirksomhed", "fVirk", &forms::VirkTabel},
    {"miHenlagUdsSkat", "fHenlag", &forms::HenlagTabel},
    {"miIndkomstudligning", "fIndkUdl", &forms::IndkUdlTabel},
    {"miAktie", "fVAktie", &forms::AktieTabel},
    {"miInvestBevis", "fVInvest", &forms::InvestTabel},
    {"miAnparter", "fAnpart", &forms::AnpartTabel},
    {"miObligation", "fVObli", &forms::ObligationTabel},
    {"miPantebrev", "fVPante", &forms::PantebrevTabel},
    {"miAktiver", "fAktiver", &forms::AktivTabel},
};

// Keyed by the command's text, not its address. An unknown command gets an empty entry, and the
// reference lets the opener store its window there. The entry turns null by itself when the window
// is deleted, so the next command builds a new one.
QPointer<TfKort>& Aaben(const char* kommando) {
  static std::map<std::string, QPointer<TfKort>> aabne;
  return aabne[kommando];
}

}  // namespace

// One handler for each screen type: registering a type again replaces the former one.
void RegistrerKortRaekkeVindue(forms::PRSkaermType type, KortRaekkeVindue vindue) {
  RaekkeVinduer()[type] = std::move(vindue);
}

// The openers keep a reference to the main window, so it must outlive them or FjernKortVinduer
// must run first. Its area must exist when a command is carried out.
void RegistrerKortVinduer(TMainForm& main) {
  // An asset's additions, capital movements and running costs by their breakdown lines.
  RegistrerKortRaekkeVindue(forms::skaerm::Aktiver, [](TMainForm& m, int raekke, int element) {
    namespace R = forms::aktiv_raekke;
    // Two rows are named and all others fall to the running costs, so a further row with a box
    // needs its own case here.
    const OpdelingsArt art = raekke == R::TilAfgang   ? OpdelingsArt::AktivTilAfgang
                             : raekke == R::KapBevaeg ? OpdelingsArt::AktivKapBevaegelse
                                                      : OpdelingsArt::AktivDriftUdgifter;
    KoerOpdelingsLinjer(m, art, element);
  });
  // The row number is ignored, as the same movement lines open whichever row asked.
  RegistrerKortRaekkeVindue(forms::skaerm::Anpart, [](TMainForm& m, int, int element) {
    KoerOpdelingsLinjer(m, OpdelingsArt::AnpartBevaegelse, element);
  });
  for (const KortVindue& v : kKort) {
    RegistrerPRVindue(v.kommando, [&main, v](int) {
      QPointer<TfKort>& aaben = Aaben(v.kommando);
      if (!aaben) {
        aaben = new TfKort(main, QString::fromLatin1(v.navn), v.tabel());
        // Applies to a newly made card only; one already open keeps the size the user gave it.
        if (PRModulFlag().AlwaysMax) aaben->showMaximized();
      }
      // One window of a kind: the open one is brought forward.
      if (aaben->isMinimized()) aaben->showNormal();
      aaben->show();
      main.Area()->setActiveSubWindow(aaben);
    });
  }
}

// The command goes first, so that it can't open a new card afterwards. An open card is deleted
// outright, without closeEvent or validation, and its destructor cuts the signals.
void FjernKortVinduer() {
  for (const KortVindue& v : kKort) {
    FjernPRVindue(v.kommando);
    if (QPointer<TfKort>& aaben = Aaben(v.kommando)) delete aaben.data();
  }
}

}  // namespace quarel::accounting::windows
