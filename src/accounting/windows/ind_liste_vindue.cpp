/*
 * Builds the list windows around one shared widget, ListeIndhold, which lays out a model's lines,
 * sums and buttons and hooks itself into the model. TfIndListe carries that widget as an MDI
 * window and TfIndModal as a modal dialog; both own the model and destroy the widget before it.
 * Keys and clicks go to the model, which calls back through its hooks for choosers, notes and
 * sub-windows. Commands open the windows through openers that RegistrerIndVinduer sets up and
 * FjernIndVinduer takes down. A cell action must be registered before its window is built, while a
 * button's own action is looked up at the click.
 */
#include "accounting/windows/ind_liste_vindue.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include "accounting/forms/balance_kontant.h"
#include "accounting/forms/balance_prioritet.h"
#include "accounting/forms/balance_tilgode_gaeld.h"
#include "accounting/forms/indkomst_former.h"
#include "accounting/windows/ind_fast_vindue.h"
#include "accounting/windows/ind_lon_undervinduer.h"
#include "accounting/forms/vaelgere.h"
#include "accounting/income_items.h"
#include "accounting/shell/pr_settings.h"
#include "platform/user_interaction.h"
#include "ui/qt/calculator.h"
#include "ui/qt/grid_view.h"
#include "ui/qt/kw_buttons.h"
#include "ui/qt/kw_dialogs.h"
#include "ui/qt/qt_text.h"

namespace quarel::accounting::windows {

using ui::Q;

namespace {

constexpr int kBredde = 730;
constexpr int kHoejde = 480;
// The rows below its heading that a sum table always shows: all of the largest fixed one (the anniversary
// window's five).
constexpr int kSynligeSumRaekker = 5;

// The customer's untaxed-income window, when it is open, closes before a slip may write into its list.
void LukUbeskattetVindue();

// The map is made at the first call, so a registration works whatever the order of static
// initialisation. The key is the button's object name.
std::map<std::string, VinduesHandling>& EgneKnapper() {
  static std::map<std::string, VinduesHandling> knapper;
  return knapper;
}

// Keyed by screen type and read once, while a ListeIndhold is built. An action registered later
// does not reach a window that is already open.
std::map<forms::PRSkaermType, VinduesHandling>& CelleHandlinger() {
  static std::map<forms::PRSkaermType, VinduesHandling> handlinger;
  return handlinger;
}

}  // namespace

// Registering a name again replaces its action, so the registration may be repeated.
void RegistrerEgenKnap(const std::string& navn, VinduesHandling handling) { EgneKnapper()[navn] = std::move(handling); }

void RegistrerCelleHandling(forms::PRSkaermType type, VinduesHandling handling) {
  CelleHandlinger()[type] = std::move(handling);
}

// Widens columns until the widest single word of the heading in row 0 fits, with 10 pixels to
// spare. A heading whose longest word measures 52 pixels makes a column of 40 into 62, while a
// column of 70 stays as it is. No column is made narrower, and a grid without rows has no heading
// to measure.
void PasOverskrifter(ui::GridView& view) {
  ui::GridModel& g = view.Grid();
  if (g.RowCount() == 0) return;
  const QFontMetrics maal = view.fontMetrics();
  for (int c = 0; c < g.ColCount(); ++c) {
    int bredest = 0;
    for (const QString& ord : Q(g.Text(0, c)).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
      bredest = std::max(bredest, maal.horizontalAdvance(ord));
    if (g.ColumnWidth(c) < bredest + 10) g.SetColumnWidth(c, bredest + 10);
  }
}

// The view belongs to the given parent but only refers to the model, so the model must outlive it.
// Qt's own header is hidden because the heading is the grid's row 0.
ui::GridView* LavSumGitter(ui::GridModel& model, QWidget* ejer, int tekstKolonne) {
  auto* view = new ui::GridView(model, ejer);
  view->setObjectName(QStringLiteral("SumTable"));
  view->horizontalHeader()->hide();
  // The heading row stays in view while many sums scroll.
  model.SetFixedRows(1);
  view->SetStretchColumn(tekstKolonne);
  view->setFocusPolicy(Qt::NoFocus);
  // The sums are only shown: no cell of theirs is marked.
  view->setSelectionMode(QAbstractItemView::NoSelection);
  view->clearSelection();
  return view;
}

void VisSumRaekker(ui::GridView& view) {
  int hoejde = 2 * view.frameWidth();
  // The comparison includes row 5, which gives the heading and five sums. With rows of 20 pixels
  // and a frame of 1, a table of ten rows gets 2 + 6 x 20 = 122 pixels, and one of three rows gets
  // 62. It is a minimum, so the splitter may still give the table more.
  for (int r = 0; r < view.Grid().RowCount() && r <= kSynligeSumRaekker; ++r) hoejde += view.Grid().RowHeight(r);
  view.setMinimumHeight(hoejde);
}

void SaetHjaelpTagPaa(QWidget& vindue, std::string_view kontrol, std::int32_t nummer) {
  // A string_view need not end in a null character, so its length is passed along. A name that no
  // child widget carries is ignored. HjaelpTagUnder reads the stamped property when the menu
  // opens.
  if (QWidget* w = vindue.findChild<QWidget*>(QString::fromUtf8(kontrol.data(), static_cast<int>(kontrol.size()))))
    w->setProperty("HelpTag", nummer);
}

// Sets the three action pointers for the caller. The help number is taken and captured by
// reference: it is read when the entry is chosen, so it must be a variable that lives as long as
// the window, and it gives the value VisPopup stored last.
void ByggPopup(TMainForm& main, QWidget& vindue, QMenu& menu, const int& hjaelp, QAction*& lommeregner,
               QAction*& separator, QAction*& hvadErDet) {
  lommeregner = menu.addAction(Q("&Lommeregner"));
  lommeregner->setShortcut(QKeySequence(Qt::ALT | Qt::Key_C));
  lommeregner->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  // The action is added to the window as well as to the menu, so that Alt+C works while the menu
  // is closed and the focus is on a child widget.
  vindue.addAction(lommeregner);
  QObject::connect(lommeregner, &QAction::triggered, &vindue, [&main] { main.CalcDlg1().Execute(); });
  separator = menu.addSeparator();
  hvadErDet = menu.addAction(Q("Hvad er det?"));
  QObject::connect(hvadErDet, &QAction::triggered, &vindue, [&hjaelp] {
    if (hjaelp != -1) platform::userInteraction().showHelp(hjaelp);
  });
}

void VisPopup(QMenu& menu, QAction& lommeregner, QAction& separator, QAction& hvadErDet, const forms::PopupIndhold& p,
              int& hjaelp, const QPoint& pos) {
  // Stored before the menu opens, because exec returns only after an entry has been chosen and its
  // handler has read the number.
  hjaelp = p.hjaelp;
  lommeregner.setVisible(p.lommeregner);
  // The separator goes with the help entry, which is the one that stands below it.
  separator.setVisible(p.hvadErDet);
  hvadErDet.setVisible(p.hvadErDet);
  menu.exec(pos);
}

// Finds the cell at a screen position. The strip of fixed rows has a viewport of its own, so the
// position must be mapped into the table that was actually hit; mapped into the other one it would
// name a wrong row. Outside the cells the index is invalid.
QModelIndex CelleUnder(ui::GridView& gitter, QWidget* under, const QPoint& global) {
  // The fixed rows (a heading row) stand in a strip of their own above the rows that scroll.
  auto* stribe = gitter.findChild<QTableView*>(QStringLiteral("fixedRows"));
  const QAbstractItemView* tabel =
      stribe != nullptr && under != nullptr && (under == stribe || stribe->isAncestorOf(under)) ? stribe : &gitter;
  return tabel->indexAt(tabel->viewport()->mapFromGlobal(global));
}

// Walks from the widget under the pointer towards the window and stops at the first button or
// accepted control. That control gives its stamped number, or udenTag when it has no stamp; if the
// walk ends without one, the result is -1, for no help. A click in the sum table starts at its
// viewport, goes one step up to the view, and gives 1 when the view is unstamped.
std::int32_t HjaelpTagUnder(QWidget* under, QWidget* vindue, const std::function<bool(QWidget*)>& erKontrol,
                            std::int32_t udenTag) {
  for (QWidget* w = under; w != nullptr && w != vindue; w = w->parentWidget())
    if (qobject_cast<QAbstractButton*>(w) != nullptr || erKontrol(w)) {
      const QVariant stemplet = w->property("HelpTag");
      return stemplet.isValid() ? stemplet.toInt() : udenTag;
    }
  return -1;
}

// The model belongs to the window and must outlive this widget. The hooks set below let the model
// call back into the widget, and the destructor has to clear them.
ListeIndhold::ListeIndhold(TMainForm& main, forms::ListeFormModel& model, QWidget* parent, const IndholdValg& indhold)
    : QWidget(parent), main_(main), model_(model), popup_(new QMenu(this)) {
  const forms::ListeFormTabel& tabel = model_.Tabel();
  model_.AutoEnter = PRModulFlag().AutoEnter;
  // Enter walks a line's cells and goes on in the next line.
  model_.Input().SetAutoEnter(model_.AutoEnter, ui::GridCommand::NextInLine);
  model_.AabnVaelger = [this](forms::Vaelger v, int r) { return AabnVaelger(v, r); };
  // The note and the second cell action open once the key or click that asked for them has ended.
  model_.Udsaet = [this](std::function<void()> kald) { QTimer::singleShot(0, this, std::move(kald)); };
  model_.RedigerNote = [this] { AabnNote(); };
  if (auto h = CelleHandlinger().find(tabel.type); h != CelleHandlinger().end())
    model_.AndenHandling = [this, handling = h->second](int r) { handling(main_, model_, r, this); };
  model_.EgenKnap = [this](const std::string& navn, int r) {
    // Looked up at each click, so an action registered after the window was built is found too. A
    // name without an action does nothing.
    if (auto h = EgneKnapper().find(navn); h != EgneKnapper().end()) h->second(main_, model_, r, this);
  };

  auto* lag = new QVBoxLayout(this);
  lag->setContentsMargins(4, 4, 4, 4);
  // Collects the buttons as they are made, so that they can share the key filter and the
  // auto-default setting further down.
  std::vector<QPushButton*> alleKnapper;
  if (!tabel.knapper.empty()) {
    // The sub-windows' buttons at the right edge above the lines.
    auto* oeverst = new QHBoxLayout;
    oeverst->addStretch(1);
    for (const forms::UndervindueKnap& k : tabel.knapper) {
      auto* knap = new QPushButton(Q(k.tekst), this);
      knap->setObjectName(Q(k.navn));
      knap->setToolTip(Q(k.hint));
      knap->setEnabled(model_.KnapAktiv(k.navn));
      oeverst->addWidget(knap);
      // A hidden button is made and kept in step, never shown.
      if (k.skjult) knap->hide();
      connect(knap, &QPushButton::clicked, this, [this, hvad = k.hvad, navn = k.navn, vedSiden = k.vedSiden] {
        // Three outcomes follow: nothing was run and the focus goes back to the lines; a window
        // was opened beside this one and keeps the focus; or a sub-window has been run and closed,
        // after which this window is brought forward before its grid takes the focus.
        const bool koert = hvad == forms::Undervindue::Eget ? model_.KoerEgenKnap(navn) : model_.KoerUndervindue(hvad);
        // The window it opened keeps the focus.
        if (koert && vedSiden) return;
        if (!koert) {
          Fokus();
          return;
        }
        // Set by the MDI window, which makes itself the active one again. The modal window leaves
        // it empty, hence the test.
        if (UndervindueLukket) UndervindueLukket();
        Fokus();
      });
      alleKnapper.push_back(knap);
    }
    lag->addLayout(oeverst);
    // A button's rule may change with every edit (a line of the kind it needs).
    model_.EfterCyklus = [this, alleKnapper] {
      // The hook holds a copy of the list from this point, with the sub-windows' buttons alone.
      // The line buttons added to the list later are not in it, so KnapAktiv is not asked about
      // their names.
      for (QPushButton* knap : alleKnapper) knap->setEnabled(model_.KnapAktiv(knap->objectName().toStdString()));
    };
    // These hooks are set only for a table with sub-window buttons; in other windows they stay as
    // the model has them.
    model_.AabnUndervindue = [this](forms::Undervindue hvad, int person) { KoerUndervindue(hvad, person); };
    model_.LukLommeregner = [this] { main_.CalcDlg1().CloseCalculator(); };
    model_.LukUbeskattet = [] { LukUbeskattetVindue(); };
  }
  auto* deler = new QSplitter(Qt::Vertical, this);
  inputView_ = new ui::GridView(model_.Input(), deler);
  inputView_->setObjectName(QString::fromLatin1(indhold.gitter));
  inputView_->horizontalHeader()->hide();
  // The heading row stays in view while a long list scrolls, and the cursor stays on the lines.
  model_.Input().SetFixedRows(1);
  inputView_->SetStretchColumn(0);
  inputView_->setToolTip(Q(model_.Hint(-1)));
  // The filter sits on both the grid and its viewport: keys come to the grid, while tooltips and
  // the size the cells really have come to the viewport.
  inputView_->installEventFilter(this);
  // The pointer also tells eventFilter that the view is alive; the destructor sets it to null
  // before the views go.
  viewport_ = inputView_->viewport();
  viewport_->installEventFilter(this);
  auto* sumBoks = new QGroupBox(Q(tabel.sumBoks), deler);
  auto* sumLag = new QVBoxLayout(sumBoks);
  sumView_ = LavSumGitter(model_.Sum(), sumBoks, tabel.sumTekstKolonne);
  sumViewport_ = sumView_->viewport();
  sumViewport_->installEventFilter(this);
  if (tabel.slags == forms::FormSlags::Kunde) {
    // The sums of both persons, person 1 or person 2.
    auto* raekke = new QHBoxLayout;
    raekke->addWidget(sumView_, 1);
    auto* panel = new QWidget(sumBoks);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto* valg = new QVBoxLayout(panel);
    int visning = 0;
    // The counter gives each button its number: 0 for both persons together, then 1 and 2. The
    // object names become Samlet, Person1 and Person2.
    for (const char* valgTekst : {"Samlet", "Person 1", "Person 2"}) {
      auto* knap = new QRadioButton(Q(valgTekst), panel);
      knap->setObjectName(visning == 0 ? QStringLiteral("Samlet") : QStringLiteral("Person%1").arg(visning));
      // Checked before the signal is connected, so building the window does not change the model's
      // sum view.
      knap->setChecked(visning == 0);
      connect(knap, &QRadioButton::toggled, this, [this, visning](bool til) {
        // A change of choice sends the signal twice, from the button turned off and from the one
        // turned on. Only the latter sets the view.
        if (til) model_.SaetSumVisning(visning);
      });
      valg->addWidget(knap);
      ++visning;
    }
    raekke->addWidget(panel);
    sumLag->addLayout(raekke);
  } else {
    sumLag->addWidget(sumView_);
  }
  // Every row of a fixed sum table shows; a list's many sums scroll, leaving the lines and buttons their room.
  VisSumRaekker(*sumView_);
  deler->addWidget(inputView_);
  deler->addWidget(sumBoks);
  // Hides the whole box, and the sum table and radio buttons with it. They still exist, so the
  // code that uses them needs no test.
  sumBoks->setVisible(indhold.sum);
  deler->setStretchFactor(0, 3);
  deler->setStretchFactor(1, 1);
  lag->addWidget(deler, 1);

  auto* knapper = new QHBoxLayout;
  // The texts and object names come in a fixed order: insert line, delete line, delete all.
  auto* indsaet = new QPushButton(Q(indhold.knapTekster[0]), this);
  indsaet->setObjectName(QString::fromLatin1(indhold.knapNavne[0]));
  indsaet->setToolTip(Q("<Pil ned> giver også ny linie"));
  auto* slet = new QPushButton(Q(indhold.knapTekster[1]), this);
  slet->setObjectName(QString::fromLatin1(indhold.knapNavne[1]));
  slet->setToolTip(Q("Slet aktuel linie"));
  auto* sletAlt = new QPushButton(Q(indhold.knapTekster[2]), this);
  sletAlt->setObjectName(QString::fromLatin1(indhold.knapNavne[2]));
  sletAlt->setToolTip(Q("Slet alle linier"));
  personBtn_ = new QPushButton(Q("&Person"), this);
  personBtn_->setObjectName(QStringLiteral("PersonBtn"));
  personBtn_->setToolTip(Q("Skift til anden person"));
  // Reset buttons in place of the line buttons where the window edits a part of every item.
  auto* nulstil = new QPushButton(Q("&Nulstil linie"), this);
  nulstil->setObjectName(QStringLiteral("ClearBtn"));
  nulstil->setToolTip(Q("Nulstil aktuel linie"));
  auto* nulstilAlt = new QPushButton(Q("Nulstil &Alt"), this);
  nulstilAlt->setObjectName(QStringLiteral("ClearAllBtn"));
  nulstilAlt->setToolTip(Q("Nulstil alle linier"));
  // Both button sets are made in every window, and the table decides which of them shows.
  for (QPushButton* k : {indsaet, slet, sletAlt}) {
    knapper->addWidget(k);
    k->setVisible(tabel.linieKnapper);
  }
  for (QPushButton* k : {nulstil, nulstilAlt}) {
    knapper->addWidget(k);
    k->setVisible(static_cast<bool>(tabel.nulstil));
  }
  knapper->addStretch(1);
  knapper->addWidget(personBtn_);
  // Inserted at the splitter's own place, which puts the row just above the lines and below the
  // sub-windows' buttons when there are such.
  if (indhold.knapperOverst) lag->insertLayout(lag->indexOf(deler), knapper);
  else lag->addLayout(knapper);
  for (QPushButton* k : {indsaet, slet, sletAlt, nulstil, nulstilAlt, personBtn_}) alleKnapper.push_back(k);
  for (QPushButton* k : alleKnapper) {
    // A push button in a dialog is auto-default unless told otherwise, and could then take an
    // Enter meant for the grid.
    k->setAutoDefault(false);
    // The filter passes a key pressed on a button on to the grid, so typing can go on after a
    // click.
    k->installEventFilter(this);
  }
  connect(indsaet, &QPushButton::clicked, this, [this] {
    model_.IndsaetLinie(false);
    Fokus();
  });
  connect(slet, &QPushButton::clicked, this, [this] {
    model_.SletLinie();
    Fokus();
  });
  // The model calls this when the answer of SletAktiv may have changed. The hook did not exist
  // before this point, so the first state is set by hand on the next line.
  model_.SletSkiftet = [this, slet] { slet->setEnabled(model_.SletAktiv()); };
  slet->setEnabled(model_.SletAktiv());
  connect(sletAlt, &QPushButton::clicked, this, [this] {
    model_.SletAlt();
    Fokus();
  });
  connect(nulstil, &QPushButton::clicked, this, [this] {
    model_.NulstilLinie();
    Fokus();
  });
  connect(nulstilAlt, &QPushButton::clicked, this, [this] {
    model_.NulstilAlt();
    Fokus();
  });
  connect(personBtn_, &QPushButton::clicked, this, [this] {
    // When the model does not switch, the title and the button keep showing the present person;
    // the focus goes back to the lines either way.
    if (model_.SkiftPerson()) {
      if (PersonSkiftet) PersonSkiftet();
      OpdaterPersonKnap();
    }
    Fokus();
  });

  ByggPopup(main_, *this, *popup_, hjaelpNummer_, lommeregner_, separator_, hvadErDet_);
  sorter_ = new QAction(Q("&Sorter"), popup_);
  // Placed before the separator, which gives the order calculator, sort, separator, help.
  popup_->insertAction(separator_, sorter_);
  connect(sorter_, &QAction::triggered, this, [this] {
    // The column was noted by contextMenuEvent before the menu opened; -1 means that no column was
    // hit.
    if (popupKolonne_ >= 0) model_.Sorter(popupKolonne_);
  });

  PasOverskrifter(*inputView_);
  PasOverskrifter(*sumView_);
  OpdaterPersonKnap();
}

// Clears every hook the constructor may have set. A hook added there must be cleared here too,
// since the model lives on after this widget.
ListeIndhold::~ListeIndhold() {
  // Events come while the views are destroyed; the model's hooks must not reach this widget.
  viewport_ = nullptr;
  sumViewport_ = nullptr;
  model_.AabnVaelger = nullptr;
  model_.AabnUndervindue = nullptr;
  model_.LukLommeregner = nullptr;
  model_.LukUbeskattet = nullptr;
  model_.Udsaet = nullptr;
  model_.RedigerNote = nullptr;
  model_.AndenHandling = nullptr;
  model_.EgenKnap = nullptr;
  model_.EfterCyklus = nullptr;
  model_.SletSkiftet = nullptr;
}

void ListeIndhold::OpdaterPersonKnap() {
  const bool vis = model_.HarPersonKnap();
  personBtn_->setVisible(vis);
  personBtn_->setEnabled(vis);
  // The button names the person it switches to: while person 1 is shown it reads "Person 2".
  personBtn_->setText(model_.Person() == 1 ? Q("&Person 2") : Q("&Person 1"));
}

void ListeIndhold::Fokus() { inputView_->setFocus(); }

// Runs the chosen sub-window for the given person. The modal lists return only after they are
// closed, so the line after the switch comes when their own model is finished with.
void ListeIndhold::KoerUndervindue(forms::Undervindue hvad, int person) {
  switch (hvad) {
    case forms::Undervindue::OplSeddel: KoerOplysningssedler(main_, person); break;
    case forms::Undervindue::Forskudt: KoerBagudforskudtAar(main_, person); break;
    case forms::Undervindue::PersGoder:
      KoerModalListe(main_, QStringLiteral("fIndPers"), forms::PersGoderTabel(), person, this);
      break;
    case forms::Undervindue::Jubilaeum:
      KoerModalListe(main_, QStringLiteral("fIndJubi"), forms::JubiIndkTabel(), person, this);
      break;
    case forms::Undervindue::Afskrivning:
      KoerModalListe(main_, QStringLiteral("fIndAfsk"), forms::AfskrivningTabel(), person, this);
      break;
    // Run by the model through EgenKnap.
    case forms::Undervindue::Eget: break;
  }
  // The model of this window is the active one again.
  model_.Aktiver();
}

void ListeIndhold::TilpasBredder() {
  // The destructor sets both pointers to null, and resize events can still come after that. Each
  // width is passed on with 27 added, so viewports of 700 and 600 pixels are given as 727 and 627.
  if (viewport_ != nullptr && sumViewport_ != nullptr)
    model_.TilpasBredder(viewport_->width() + 27, sumViewport_->width() + 27);
}

void ListeIndhold::contextMenuEvent(QContextMenuEvent* event) {
  forms::PopupIndhold p;
  QWidget* under = childAt(mapFromGlobal(event->globalPos()));
  if (under != nullptr && (under == inputView_ || inputView_->isAncestorOf(under))) {
    // A click in the grid outside its cells gives column -1.
    const QModelIndex i = CelleUnder(*inputView_, under, event->globalPos());
    p = model_.PopupOverInput(main_.Children(), i.isValid() ? i.column() : -1);
  } else {
    // A button, a radio button or the sum grid gives its help tag (1 unless stamped); a panel none.
    const auto sum = [this](QWidget* w) { return w == sumView_; };
    p = forms::PopupOverKontrol(HjaelpTagUnder(under, this, sum, 1));
  }
  // Both this and the sort entry must be settled before VisPopup, which does not return until the
  // menu has closed.
  popupKolonne_ = p.kolonne;
  sorter_->setVisible(p.sorter);
  VisPopup(*popup_, *lommeregner_, *separator_, *hvadErDet_, p, hjaelpNummer_, event->globalPos());
}

bool ListeIndhold::eventFilter(QObject* objekt, QEvent* event) {
  // The text columns take what the grids show once they have laid themselves out in their new size: when the
  // window's own size changes, theirs has not yet (maximised and restored again, the restored text column
  // kept the maximised width).
  if (event->type() == QEvent::Resize && objekt != nullptr && (objekt == viewport_ || objekt == sumViewport_)) {
    TilpasBredder();
    // The event is only observed: false lets the viewport handle its new size as usual.
    return false;
  }
  // Asked by pointer only: events come while the view is being destroyed too.
  if (viewport_ != nullptr && objekt == viewport_ && event->type() == QEvent::ToolTip) {
    auto* hjaelp = static_cast<QHelpEvent*>(event);
    // The event was sent to the viewport, so its position is already in the coordinates indexAt
    // expects. Off the cells the window's general hint is shown.
    const QModelIndex i = inputView_->indexAt(hjaelp->pos());
    QToolTip::showText(hjaelp->globalPos(), Q(model_.Hint(i.isValid() ? i.column() : -1)), viewport_);
    // Handled here, so the view does not show a tooltip of its own as well.
    return true;
  }
  if (event->type() != QEvent::KeyPress || viewport_ == nullptr) return QWidget::eventFilter(objekt, event);
  auto* tast = static_cast<QKeyEvent*>(event);
  if (objekt == viewport_) return false;
  if (objekt != inputView_) {
    // A key on a button goes into the grid.
    if (tast->key() == Qt::Key_Space || tast->key() == Qt::Key_Return) return false;
    return ui::SendKeyToGrid(*inputView_, tast);
  }
  // Qt marks keys from the numeric keypad with a modifier of their own. It is removed so that it
  // does not count as a held key.
  const Qt::KeyboardModifiers mods = tast->modifiers() & ~Qt::KeypadModifier;
  if ((tast->key() == Qt::Key_F8 || tast->key() == Qt::Key_F12) && mods == Qt::NoModifier) {
    model_.SkiftFaerdig();
    return true;
  }
  unsigned m = ui::NoMods;
  const std::optional<ui::GridKey> k = VinduesTast(*tast, m);
  // Space is a typed character unless it asks for the chooser of the cell.
  if (k && model_.Tast(*k, m)) return true;
  return false;
}

// Translates the four keys that the windows treat specially; other keys give no value and stay
// with the grid. The modifiers are filled in either way. Ctrl+Shift+Enter on the numeric keypad
// gives Enter with CtrlMod and ShiftMod.
std::optional<ui::GridKey> VinduesTast(const QKeyEvent& tast, unsigned& mods) {
  const Qt::KeyboardModifiers q = tast.modifiers() & ~Qt::KeypadModifier;
  mods = ui::NoMods;
  if (q & Qt::ShiftModifier) mods |= ui::ShiftMod;
  if (q & Qt::ControlModifier) mods |= ui::CtrlMod;
  if (q & Qt::AltModifier) mods |= ui::AltMod;
  switch (tast.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return ui::GridKey::Enter;
    case Qt::Key_Space: return ui::GridKey::Space;
    case Qt::Key_Down: return ui::GridKey::Down;
    default: return std::nullopt;
  }
}

// Opens the chooser for line r and writes the choice straight into the line. True means that a
// value was written; on a cancelled dialog or an unsuitable cell the line is untouched and the
// result is false.
bool ListeIndhold::AabnVaelger(forms::Vaelger vaelger, int r) {
  const int c = model_.Input().CurrentCol();
  const auto& kolonner = model_.Tabel().kolonner;
  if (vaelger != forms::Vaelger::SkNr) {
    if (c < 0 || c >= static_cast<int>(kolonner.size())) return false;
    const forms::ListeKolonne& k = kolonner[static_cast<std::size_t>(c)];
    // The chooser needs both to read and to write the code, so a column lacking either function
    // has none.
    if (!k.tal || !k.saetTal) return false;
    const auto valgt = VaelgKode(this, k, static_cast<std::uint8_t>(k.tal(model_.Linje(r))));
    if (!valgt) return false;
    k.saetTal(model_.Linje(r), *valgt);
    return true;
  }
  // Two kinds of line carry an SK number, each in a field of its own. The casts find out which
  // kind this is, and the pointer then lets the rest work on either; another kind gives null and
  // no chooser.
  auto* linje = dynamic_cast<TLonIndkObj*>(&model_.Linje(r));
  auto* fradrag = dynamic_cast<TFradrObj*>(&model_.Linje(r));
  std::uint16_t* skNr = linje ? &linje->SkNr : fradrag ? &fradrag->SkNr : nullptr;
  if (skNr == nullptr) return false;
  const auto valgt = VaelgSkNr(this, *skNr, model_.Tabel().type);
  if (!valgt) return false;
  *skNr = *valgt;
  return true;
}

// A cancelled note comes back as it was, so storing the result is right in both cases.
void ListeIndhold::AabnNote() { model_.SaetNote(RedigerNote(this, model_.Note())); }

// ---- the MDI window

TfIndListe::TfIndListe(TMainForm& main, const QString& navn, const forms::ListeFormTabel& tabel, int person)
    : ui::TfKWSDICh(navn, &main), main_(main) {
  // Closing destroys the window, which in turn empties the QPointer that the opener keeps for it.
  setAttribute(Qt::WA_DeleteOnClose);
  model_ = std::make_unique<forms::ListeFormModel>(main.Model(), tabel, person);
  indhold_ = new ListeIndhold(main, *model_, this);
  indhold_->PersonSkiftet = [this] { setWindowTitle(Q(model_->Titel())); };
  indhold_->UndervindueLukket = [this] {
    if (main_.Area() != nullptr) main_.Area()->setActiveSubWindow(this);
  };
  setWidget(indhold_);
  // The area sends this signal to every list window whichever one is activated, so Aktiveret has
  // to compare.
  if (QMdiArea* omraade = main_.Area()) connect(omraade, &QMdiArea::subWindowActivated, this, &TfIndListe::Aktiveret);
  setWindowTitle(Q(model_->Titel()));
  // F1 on the window shows its own help.
  setProperty("helpContext", model_->HjaelpEmne());
  resize(kBredde, kHoejde);
}

TfIndListe::~TfIndListe() {
  // Destroying a window can make the area activate another one. Without the disconnect that signal
  // could reach Aktiveret while the model is on its way out.
  if (QMdiArea* omraade = mdiArea()) disconnect(omraade, nullptr, this, nullptr);
  // The grid views go before the models they show.
  delete widget();
}

void TfIndListe::Aktiveret(QMdiSubWindow* vindue) {
  // Qt also sends a null pointer when no window is active, and that counts as leaving too.
  if (vindue != this) {
    // Leaving keeps the edit in progress.
    model_->Input().CommitEdit();
    return;
  }
  model_->Aktiver();
  setWindowTitle(Q(model_->Titel()));
  indhold_->Fokus();
}

void TfIndListe::SaetHjaelpTag(std::string_view kontrol, std::int32_t nummer) {
  SaetHjaelpTagPaa(*this, kontrol, nummer);
}

void TfIndListe::showEvent(QShowEvent* event) {
  ui::TfKWSDICh::showEvent(event);
  forms::SetFormHelpTags(main_.Children(), SkaermType());
  indhold_->Fokus();
}

bool TfIndListe::ValidateInput() { return model_->ValidateInput(); }

bool TfIndListe::FormCloseQuery() {
  // Brought forward before the check, so that a failed check leaves the user in the window it
  // concerns.
  if (main_.Area() != nullptr && main_.Area()->activeSubWindow() != this) main_.Area()->setActiveSubWindow(this);
  if (!model_->ValidateInput()) {
    indhold_->Fokus();
    return false;
  }
  return true;
}

void TfIndListe::closeEvent(QCloseEvent* event) {
  ui::TfKWSDICh::closeEvent(event);
  // The base class decides first. After a refused close the window stays in use, and so must its
  // model.
  if (event->isAccepted()) model_->Luk(false);
}

// ---- the modal windows

PRModalVindue::PRModalVindue(TMainForm& main, const QString& navn, QWidget* ejer)
    : ui::TfKWDlg(navn, ejer), main_(main) {}

PRModalVindue::~PRModalVindue() { Afmeld(); }

// Can run several times for one window: from done, from the derived destructor and from the base
// destructor. Removing a window that is no longer listed must therefore be harmless.
void PRModalVindue::Afmeld() { main_.Children().Remove(this); }

// Called from the derived constructor once its model exists, since the title and the help topic
// come from there.
void PRModalVindue::Opsaet(const std::string& titel, std::int32_t hjaelpEmne) {
  bnxOK()->setObjectName(QStringLiteral("OKBtn"));
  bnxCancel()->setObjectName(QStringLiteral("CancelBtn"));
  bnxHelp()->Emne = hjaelpEmne;
  setWindowTitle(Q(titel));
  setProperty("helpContext", hjaelpEmne);
  SetResizable(true);
  resize(kBredde, kHoejde);
  if (PRModulFlag().AlwaysMax) setWindowState(windowState() | Qt::WindowMaximized);
}

void PRModalVindue::showEvent(QShowEvent* event) {
  ui::TfKWDlg::showEvent(event);
  // Added before the help tags are handed out, because they are given to the windows through this
  // list.
  main_.Children().Add(this);
  forms::SetFormHelpTags(main_.Children(), SkaermType());
}

void PRModalVindue::SaetHjaelpTag(std::string_view kontrol, std::int32_t nummer) {
  SaetHjaelpTagPaa(*this, kontrol, nummer);
}

TfIndModal::TfIndModal(TMainForm& main, const QString& navn, const forms::ListeFormTabel& tabel, int person,
                       QWidget* ejer)
    : PRModalVindue(main, navn, ejer) {
  model_ = std::make_unique<forms::ListeFormModel>(main.Model(), tabel, person);
  indhold_ = new ListeIndhold(main, *model_, Indhold());
  auto* lag = new QVBoxLayout(Indhold());
  lag->setContentsMargins(0, 0, 0, 0);
  lag->addWidget(indhold_);
  Opsaet(model_->Titel(), model_->HjaelpEmne());
  indhold_->Fokus();
}

void TfIndModal::showEvent(QShowEvent* event) {
  PRModalVindue::showEvent(event);
  indhold_->Fokus();
  // Once per opening: a tip on every activation would come back each time the tip itself closes.
  if (!tipVist_ && model_->VisTipVedAabning()) {
    // Set before the timer is started, so another show event in the meantime does not queue a
    // second tip.
    tipVist_ = true;
    // Waits until the show event is over. With this window as the timer's context, the call is
    // dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this] {
      // Drawn whole before the tip covers it.
      repaint();
      main_.VisIndtastningsTips(SkaermType());
      // The table has the focus again once the tip is gone.
      activateWindow();
      indhold_->Fokus();
    });
  }
}

TfIndModal::~TfIndModal() {
  // Taken off the list while the object is still whole. When the base destructor runs, the model
  // and the overridden methods of this class are gone.
  Afmeld();
  // A window destroyed without passing through done closes its model here, as if it had been
  // cancelled.
  if (!lukket_) model_->Luk(false);
  // The grid views go before the model they show.
  delete indhold_;
}

void TfIndModal::done(int r) {
  if (!lukket_) {
    // Every way out checks the lines (the windows without checks always pass).
    if (!model_->ValidateInput()) {
      indhold_->Fokus();
      // Leaving without calling the base class keeps the dialog open, also when Annuller was
      // pressed.
      return;
    }
    // Set before the model is closed, so that neither a second call of done nor the destructor
    // closes it again.
    lukket_ = true;
    model_->Luk(r == QDialog::Accepted);
    Afmeld();
  }
  PRModalVindue::done(r);
}

void KoerModalListe(TMainForm& main, const QString& navn, const forms::ListeFormTabel& tabel, int person,
                    QWidget* ejer) {
  // The dialog lives on the stack and exec blocks, so window, content and model are all gone when
  // this returns.
  TfIndModal dlg(main, navn, tabel, person, ejer);
  dlg.exec();
}

// ---- the choosers

std::optional<std::uint16_t> VaelgSkNr(QWidget* ejer, int aktueltSkNr, forms::PRSkaermType type) {
  // The model of the chooser gives the rows, the row to start on and the number for a chosen row.
  // The dialog only shows them and reports the row.
  const forms::SkNrVaelger v(aktueltSkNr, type);
  ui::TfKWDlg dlg(QStringLiteral("fSkNr"), ejer);
  dlg.setWindowTitle(Q("Vælg SK-nummer"));
  dlg.bnxHelp()->Emne = 1900;
  auto* lag = new QVBoxLayout(dlg.Indhold());
  auto* tabel = new QTableWidget(static_cast<int>(v.Raekker().size()), 2, dlg.Indhold());
  tabel->setObjectName(QStringLiteral("SKNumbers"));
  tabel->setHorizontalHeaderLabels({Q("SKnr"), Q(v.Overskrift())});
  tabel->verticalHeader()->hide();
  tabel->setSelectionBehavior(QAbstractItemView::SelectRows);
  tabel->setSelectionMode(QAbstractItemView::SingleSelection);
  tabel->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabel->setColumnWidth(0, 50);
  tabel->setColumnWidth(1, 485);
  for (int r = 0; r < static_cast<int>(v.Raekker().size()); ++r) {
    const auto& raekke = v.Raekker()[static_cast<std::size_t>(r)];
    auto* nummer = new QTableWidgetItem(QString::number(raekke.skNr));
    nummer->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tabel->setItem(r, 0, nummer);
    tabel->setItem(r, 1, new QTableWidgetItem(Q(raekke.tekst)));
  }
  // Selecting also makes the row the current one, and the current row is what is read at the end.
  // OK without a move thus gives the starting row.
  if (!v.Raekker().empty()) tabel->selectRow(v.AktivRaekke());
  QObject::connect(tabel, &QTableWidget::cellDoubleClicked, &dlg, [&dlg] { dlg.accept(); });
  lag->addWidget(tabel);
  // Down and Enter pick a number: the list has the focus, not the buttons.
  tabel->setFocus();
  dlg.resize(600, 360);
  // No value means cancelled, and the caller then leaves the old number alone.
  if (dlg.exec() != QDialog::Accepted) return std::nullopt;
  return v.Resultat(tabel->currentRow());
}

std::optional<std::uint8_t> VaelgKode(QWidget* ejer, const forms::ListeKolonne& kolonne, std::uint8_t aktuel) {
  const forms::KodeVaelger v(aktuel, kolonne.koder, kolonne.kodeTekster);
  ui::TfKWDlg dlg(QStringLiteral("fSelect"), ejer);
  dlg.setWindowTitle(Q(kolonne.vaelgerTitel));
  dlg.bnxHelp()->Emne = kolonne.vaelgerHjaelp;
  auto* lag = new QVBoxLayout(dlg.Indhold());
  auto* tabel = new QTableWidget(static_cast<int>(v.Koder().size()), 2, dlg.Indhold());
  tabel->setObjectName(QStringLiteral("SelectTable"));
  tabel->setHorizontalHeaderLabels({Q("Type"), Q("Tekst")});
  tabel->verticalHeader()->hide();
  tabel->setSelectionBehavior(QAbstractItemView::SelectRows);
  tabel->setSelectionMode(QAbstractItemView::SingleSelection);
  tabel->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabel->setColumnWidth(0, 40);
  tabel->setColumnWidth(1, 270);
  for (int r = 0; r < static_cast<int>(v.Koder().size()); ++r) {
    // Code and text are read by the same index, so the two lists must run in parallel.
    tabel->setItem(r, 0, new QTableWidgetItem(QString::number(v.Koder()[static_cast<std::size_t>(r)])));
    tabel->setItem(r, 1, new QTableWidgetItem(Q(v.Tekster()[static_cast<std::size_t>(r)])));
  }
  if (!v.Koder().empty()) tabel->selectRow(v.AktivRaekke());
  QObject::connect(tabel, &QTableWidget::cellDoubleClicked, &dlg, [&dlg] { dlg.accept(); });
  lag->addWidget(tabel);
  tabel->setFocus();
  dlg.resize(360, 220);
  // An empty list has no row to answer with, so even OK gives no value.
  if (dlg.exec() != QDialog::Accepted || v.Koder().empty()) return std::nullopt;
  return v.Resultat(tabel->currentRow());
}

// Edits a copy of the note and returns the lines that are to count afterwards.
std::vector<std::string> RedigerNote(QWidget* ejer, const std::vector<std::string>& linjer) {
  forms::NoteModel note(linjer);
  ui::TfKWDlg dlg(QStringLiteral("fNote"), ejer);
  dlg.setWindowTitle(Q("Noteblok"));
  dlg.bnxHelp()->Emne = 2700;
  dlg.SetResizable(true);
  auto* lag = new QVBoxLayout(dlg.Indhold());
  auto* memo = new QPlainTextEdit(dlg.Indhold());
  memo->setObjectName(QStringLiteral("NoteMemo"));
  QStringList tekst;
  for (const std::string& l : linjer) tekst << Q(l);
  memo->setPlainText(tekst.join(QLatin1Char('\n')));
  lag->addWidget(memo, 1);
  auto* slet = new QPushButton(Q("&Slet note"), dlg.Indhold());
  slet->setObjectName(QStringLiteral("DelAllBtn"));
  slet->setAutoDefault(false);
  QObject::connect(slet, &QPushButton::clicked, memo, [memo] {
    const auto svar =
        platform::userInteraction().ask(platform::MessageKind::Information, kPRModulTitel, "Ønskes noten slettet?",
                                        platform::Yes | platform::No, platform::Answer::Yes);
    // Only the text in the dialog is cleared. The note itself goes when the dialog is closed with
    // OK; Annuller still brings it back.
    if (svar == platform::Answer::Yes) memo->clear();
    memo->setFocus();
  });
  lag->addWidget(slet, 0, Qt::AlignLeft);
  // A note is typed at once: the text has the focus, not OK.
  memo->setFocus();
  dlg.resize(480, 320);
  if (dlg.exec() != QDialog::Accepted) return linjer;
  note.Linjer().clear();
  const QString t = memo->toPlainText();
  // Splitting an empty text would give one empty line, so the test makes an emptied note a note of
  // no lines. Empty lines inside a text are kept: "a", "" and "b" are joined with two line breaks
  // and split into three lines again.
  if (!t.isEmpty())
    for (const QString& l : t.split(QLatin1Char('\n'))) note.Linjer().push_back(l.toStdString());
  return note.Linjer();
}

// ---- the commands

namespace {

// The table is held as a function, so it is fetched when a window is opened and not while the
// constants are initialised.
struct IndVindue {
  const char* kommando;
  const char* navn;
  const forms::ListeFormTabel& (*tabel)();
};

const IndVindue kVinduer[] = {
    {"miIndkomst", "fIndLon", &forms::LonIndkTabel},
    {"miSomandIndkomst", "fIndSo", &forms::SoIndkTabel},
    {"miFradragPers", "fFraPers", &forms::PersFradragTabel},
    {"miFradragLign", "fFraLign", &forms::LignFradragTabel},
    {"miPrivatforbrug", "fForbrug", &forms::ForbrugTabel},
    {"miUbeskattetIndkomst", "fUbeskat", &forms::UbeskattetTabel},
    {"miKontant", "fKontant", &forms::KontantTabel},
    {"miPrioritet", "fPriorit", &forms::PrioritetTabel},
    {"miTilgode", "fTilgode", &forms::TilgodeTabel},
    {"miGaeld", "fAndGael", &forms::AndenGaeldTabel},
};

// Every command a list window was registered for, so that the windows go with the main window.
std::vector<std::string>& Registrerede() {
  static std::vector<std::string> kommandoer;
  return kommandoer;
}

// Gives the slot for a command's open window, made empty at first use. The pointer empties itself
// when the window is destroyed. References into a std::map stay valid when other commands are
// added, so an opener may hold on to its slot while other windows open.
QPointer<TfIndListe>& Aaben(const char* kommando) {
  static std::map<std::string, QPointer<TfIndListe>> aabne;
  return aabne[kommando];
}

void LukUbeskattetVindue() {
  // With no such window open the pointer is null and nothing happens.
  if (QPointer<TfIndListe>& aaben = Aaben("miUbeskattetIndkomst")) aaben->close();
}

}  // namespace

void RegistrerFastVindue(TMainForm& main);

void RegistrerListeVindue(TMainForm& main, const char* kommando, const char* navn,
                          const forms::ListeFormTabel& (*tabel)(), ListeVindueFabrik lav) {
  // The opener keeps a copy of this struct, but the struct holds bare pointers. Command and name
  // must therefore live as long as the registration, as string literals do.
  const IndVindue v{kommando, navn, tabel};
  // A command registered again is not listed twice; the comparison is by text, not by address.
  if (std::find(Registrerede().begin(), Registrerede().end(), kommando) == Registrerede().end())
    Registrerede().emplace_back(kommando);
  RegistrerPRVindue(v.kommando, [&main, v, lav](int person) {
    QPointer<TfIndListe>& aaben = Aaben(v.kommando);
    // The person asked for plays no part here: an open customer window is shown just as it stands.
    if (aaben && v.tabel().slags == forms::FormSlags::Kunde) {
      // The customer's window stays open: brought forward.
      if (aaben->isMinimized()) aaben->showNormal();
      aaben->show();
      main.Area()->setActiveSubWindow(aaben);
      return;
    }
    if (aaben) {
      // One window of a kind: the open one closes first.
      if (!aaben->FormCloseQuery()) return;
      aaben->close();
    }
    const QString objektNavn = QString::fromLatin1(v.navn);
    // Callers with no particular person pass 0, which opens person 1.
    const int p = person < 1 ? 1 : person;
    // A command may bring its own factory for a specialised window; without one the plain list
    // window is made.
    TfIndListe* w = lav ? lav(main, objektNavn, v.tabel(), p) : new TfIndListe(main, objektNavn, v.tabel(), p);
    // Qt destroys a closed window only when control is back in the event loop, so the slot may
    // still hold the old one. It is overwritten here with the new.
    aaben = w;
    if (PRModulFlag().AlwaysMax) w->showMaximized();
    w->show();
    main.Area()->setActiveSubWindow(w);
  });
}

// Sets up the openers first and then the actions of the buttons that are not plain sub-windows. It
// holds references to the main window, so FjernIndVinduer must run before that window goes.
void RegistrerIndVinduer(TMainForm& main) {
  RegistrerFastVindue(main);
  RegistrerSkatteKonti(main);
  for (const IndVindue& v : kVinduer) RegistrerListeVindue(main, v.kommando, v.navn, v.tabel);
  // The receivables' and the debt's buttons open the income side's windows beside them.
  for (const auto& [knap, kommando] :
       {std::pair(forms::kForbrugKnap, "miPrivatforbrug"), std::pair(forms::kUbeskattetKnap, "miUbeskattetIndkomst")})
    RegistrerEgenKnap(knap, [kommando](TMainForm&, forms::ListeFormModel&, int, QWidget*) {
      // The opener is looked up at the click, so the order of registration does not matter, and a
      // command without an opener does nothing. The 0 becomes person 1 in the opener.
      if (const PRVindueAabner* aabn = FindPRVindue(kommando)) (*aabn)(0);
    });
  // The mortgage window's four parts, each over every loan.
  for (const char* knap : forms::kPrioritetKnapper)
    RegistrerEgenKnap(knap, [knap](TMainForm& m, forms::ListeFormModel&, int, QWidget* ejer) {
      static const std::map<forms::PrioritetDel, const char*> navne = {{forms::PrioritetDel::Optag, "fPriOpt"},
                                                                       {forms::PrioritetDel::Indfri, "fPriInd"},
                                                                       {forms::PrioritetDel::Kurs, "fPriKurs"},
                                                                       {forms::PrioritetDel::Kredit, "fPriReal"}};
      // The button's name decides the part, and the part decides both the object name and the
      // table. A part missing from the map would make at() throw.
      const forms::PrioritetDel del = forms::PrioritetKnapDel(knap);
      // Person 0 is passed on unchanged here, unlike in the openers, where it becomes 1.
      KoerModalListe(m, QString::fromLatin1(navne.at(del)), forms::PrioritetDelTabel(del), 0, ejer);
    });
}

void RegistrerFastVindue(TMainForm& main) {
  RegistrerPRVindue("miPrimoOplysninger", [&main](int) {
    // The pointer lives inside the opener and empties itself when the window is destroyed, so the
    // next call makes a new one. This command is not in the list of registered ones and is removed
    // by name in FjernIndVinduer.
    static QPointer<TfIndFast> aaben;
    if (!aaben) {
      aaben = new TfIndFast(main, QStringLiteral("fExTal"), forms::ExTalTabel());
      // Maximised only when it is made, so a size the user has chosen since then is kept.
      if (PRModulFlag().AlwaysMax) aaben->showMaximized();
    }
    // One window: the open one is brought forward in the size it has.
    if (aaben->isMinimized()) aaben->showNormal();
    aaben->show();
    main.Area()->setActiveSubWindow(aaben);
  });
}

// Each opener is removed before its window, so that the command cannot open a new one in between.
void FjernIndVinduer() {
  FjernPRVindue("miPrimoOplysninger");
  FjernSkatteKonti();
  for (const std::string& kommando : Registrerede()) {
    FjernPRVindue(kommando.c_str());
    // Deleted outright, which runs neither the close query nor closeEvent. Edits that are to be
    // kept must have been stored before this is called.
    if (QPointer<TfIndListe>& aaben = Aaben(kommando.c_str())) delete aaben.data();
  }
  // Emptied after the loop, so a later registration starts from nothing.
  Registrerede().clear();
}

}  // namespace quarel::accounting::windows
