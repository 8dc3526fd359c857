/*
 * Runs a dialog with two document lists over one model, and registers the commands that open it or
 * go straight to a single document. Button clicks share one path: the list selections are copied
 * into the model, the model acts, and the buttons are enabled again from its answers. The model
 * knows documents by row number, so a list is refilled after its documents are deleted or created.
 * Saving the customer is a separate step: the dialog does it through a callback on OK, the direct
 * commands do it themselves.
 */
#include "accounting/windows/tekster_vindue.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QVBoxLayout>

#include "accounting/shell/pr_start.h"
#include "accounting/windows/plan_vaelger.h"
#include "accounting/windows/udskriftsvalg_vindue.h"
#include "platform/temp_files.h"
#include "ui/qt/hvad_er_det.h"

namespace quarel::accounting::windows {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Gives the selected rows in ascending order, counted from 0. The numbers are used as positions in
// the model, so the list must show the names in the model's order.
std::vector<int> Valgte(const QListWidget* liste) {
  std::vector<int> valgte;
  for (int i = 0; i < liste->count(); ++i)
    if (liste->item(i)->isSelected()) valgte.push_back(i);
  return valgte;
}

// The name of a new document, empty when cancelled.
std::string SpoergDokumentnavn(QWidget* ejer, const TTeksterModel& model) {
  bool ok = false;
  const QString navn = QInputDialog::getText(ejer, QStringLiteral("Opret tekst"), Q(model.Tekster().NavnPrompt),
                                             QLineEdit::Normal, QString(), &ok);
  // An empty name confirmed with OK gives the same result as Cancel, so the callers cannot tell
  // the two apart.
  return ok ? navn.toStdString() : std::string();
}

}  // namespace

// The model's title picks the dialog's name: "Tekster" gives TfTekster, another title TfArbPlan.
// The model is kept by reference and must outlive the dialog; gem may be empty, and then OK saves
// nothing.
TfTekster::TfTekster(TTeksterModel& model, std::function<void()> gem, QWidget* parent)
    : ui::TfKWDlg(
          model.Tekster().Titel == std::string("Tekster") ? QStringLiteral("TfTekster") : QStringLiteral("TfArbPlan"),
          parent),
      model_(model),
      gem_(std::move(gem)) {
  const TDokumentTekster& t = model_.Tekster();
  setWindowTitle(Q(t.Titel));
  setProperty("helpContext", t.HelpContext);
  SetResizable(true);
  faner_ = new QTabWidget(Indhold());
  (new QVBoxLayout(Indhold()))->addWidget(faner_);

  // Builds one tab with its group box. The new list goes out through the reference parameter, the
  // box and its button column through the returned pair, so the caller can add the buttons that
  // tab needs.
  const auto side = [this](const char* fane, const char* gruppe, QListWidget*& liste, const char* navn) {
    auto* s = new QWidget(faner_);
    auto* boks = new QGroupBox(Q(gruppe), s);
    auto* rk = new QHBoxLayout(boks);
    liste = new QListWidget(boks);
    liste->setObjectName(QString::fromLatin1(navn));
    rk->addWidget(liste, 1);
    auto* knapper = new QVBoxLayout();
    rk->addLayout(knapper);
    (new QVBoxLayout(s))->addWidget(boks);
    faner_->addTab(s, Q(fane));
    return std::make_pair(boks, knapper);
  };
  auto [stdBoks, stdKnapper] = side(t.StandardFane, t.StandardGruppe, lstStd_, "lstStdTekster");
  // Several standard texts can be selected at once; the customer list keeps Qt's single selection.
  lstStd_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lstStd_->setToolTip(Q(t.StandardHint));
  stdKnapper->addWidget(NyKnap(stdBoks, "aStdShow", "&Vis/Rediger", t.VisTag));
  stdKnapper->addWidget(NyKnap(stdBoks, "aStdDelete", "&Slet", t.SletTag));
  stdKnapper->addWidget(NyKnap(stdBoks, "aStdCopy", "&Til kunde", 10905));
  stdKnapper->addWidget(NyKnap(stdBoks, "aStdCreate", "&Opret", t.OpretTag));
  skrivebeskyttet_ = new QCheckBox(QStringLiteral("Skrivebeskyttet"), stdBoks);
  skrivebeskyttet_->setObjectName(QStringLiteral("aStdWriteprotect"));
  skrivebeskyttet_->setProperty(ui::kHjaelpTag, 10906);
  stdKnapper->addWidget(skrivebeskyttet_);
  stdKnapper->addStretch(1);
  auto [kundeBoks, kundeKnapper] = side(t.KundeFane, t.KundeGruppe, lstKunde_, "lstKundeTekster");
  kundeKnapper->addWidget(NyKnap(kundeBoks, "aKundeShow", "&Vis/Rediger", t.VisTag));
  kundeKnapper->addWidget(NyKnap(kundeBoks, "aKundeDelete", "&Slet", t.SletTag));
  kundeKnapper->addWidget(NyKnap(kundeBoks, "aKundeCreate", "&Opret", t.OpretTag));
  kundeKnapper->addStretch(1);

  // Ties a button to its action. The button is looked up by object name, so it must exist before
  // this runs. The selection is read before the action because the model works on it, and the
  // enabling is redone after, because the action may have changed what is possible.
  const auto paa = [this](const char* navn, std::function<void()> f) {
    connect(Knap(navn), &QPushButton::clicked, this, [this, f = std::move(f)] {
      LaesValg();
      f();
      Opdater();
    });
  };
  paa("aStdShow", [this] { model_.StdVis(); });
  paa("aStdDelete", [this] {
    model_.StdSlet();
    FyldStd();
  });
  paa("aStdCopy", [this] { model_.StdTilKunde(); });
  paa("aStdCreate", [this] {
    // The list is refilled only when the model reports that it created the document, so a refused
    // name leaves the selection as it was.
    if (model_.StdOpret(SpoergNavn())) FyldStd();
  });
  paa("aKundeShow", [this] { model_.KundeVis(); });
  paa("aKundeDelete", [this] {
    model_.KundeSlet();
    FyldKunde();
  });
  paa("aKundeCreate", [this] {
    if (model_.KundeOpret(SpoergNavn())) FyldKunde();
  });
  // Qt has already moved the tick when this runs; the closing Opdater sets the box to what the
  // model reports after the switch.
  connect(skrivebeskyttet_, &QCheckBox::clicked, this, [this] {
    if (opdaterer_) return;
    LaesValg();
    model_.SkiftSkrivebeskyttelse();
    Opdater();
  });
  for (QListWidget* l : {lstStd_, lstKunde_}) {
    connect(l, &QListWidget::itemSelectionChanged, this, [this] {
      LaesValg();
      Opdater();
    });
    // Activating an entry goes through the show button, so it obeys the same enabling and takes
    // the same path as a click.
    connect(l, &QListWidget::itemActivated, this, [this, l] {
      QPushButton* vis = Knap(l == lstStd_ ? "aStdShow" : "aKundeShow");
      if (vis->isEnabled()) vis->click();
    });
  }
  // Connected after both tabs were added, since adding the first one already emits currentChanged.
  // Refilling on each change makes a text copied to the customer appear when that tab is opened.
  connect(faner_, &QTabWidget::currentChanged, this, [this](int fane) { fane == 0 ? FyldStd() : FyldKunde(); });
  ui::InstallerHvadErDet(*this, ui::GrupperOgKnapper);
}

QPushButton* TfTekster::NyKnap(QWidget* side, const char* navn, const char* tekst, int tag) {
  auto* k = new QPushButton(Q(tekst), side);
  k->setObjectName(QString::fromLatin1(navn));
  k->setProperty(ui::kHjaelpTag, tag);
  return k;
}

// findChild gives null for an unknown name, so the names used in this class must match those given
// to NyKnap.
QPushButton* TfTekster::Knap(const char* navn) const { return findChild<QPushButton*>(QString::fromLatin1(navn)); }

// Each showing starts on the standard tab. The direct FyldStd is needed when that tab is already
// current, because then no currentChanged comes.
void TfTekster::showEvent(QShowEvent* event) {
  ui::TfKWDlg::showEvent(event);
  if (faner_->currentIndex() != 0) faner_->setCurrentIndex(0);
  FyldStd();
}

void TfTekster::FyldListe(QListWidget* liste, const std::vector<std::string>& navne) {
  {
    // Without the blocker, clearing and selecting would run the selection handler on a half-filled
    // list. The two calls after the block do its work once, for an empty list too.
    const QSignalBlocker blok(liste);
    liste->clear();
    for (const std::string& n : navne) liste->addItem(Q(n));
    // The first entry selected, the list given the focus.
    if (liste->count() > 0) {
      liste->setCurrentRow(0);
      liste->item(0)->setSelected(true);
      liste->setFocus();
    }
  }
  LaesValg();
  Opdater();
}

// The model fills its standard documents first; the names are then taken in its order, so row 2 is
// its third document.
void TfTekster::FyldStd() {
  model_.FyldStandard();
  std::vector<std::string> navne;
  for (const TTekst& t : model_.Standard()) navne.push_back(t.Navn);
  FyldListe(lstStd_, navne);
}

void TfTekster::FyldKunde() { FyldListe(lstKunde_, model_.KundeNavne()); }

// Both lists are read, whichever tab is in front, so the model never keeps an old selection for
// one of them.
void TfTekster::LaesValg() {
  model_.ValgteStandard = Valgte(lstStd_);
  model_.ValgteKunde = Valgte(lstKunde_);
}

void TfTekster::Opdater() {
  Knap("aStdShow")->setEnabled(model_.KanStdVis());
  Knap("aStdDelete")->setEnabled(model_.KanStdSlet());
  // Copying to the customer is possible exactly when deleting is.
  Knap("aStdCopy")->setEnabled(model_.KanStdSlet());
  Knap("aKundeShow")->setEnabled(model_.KanKundeVis());
  Knap("aKundeDelete")->setEnabled(model_.KanKundeSlet());
  Knap("aKundeCreate")->setEnabled(model_.KanKundeOpret());
  using B = TTeksterModel::TBeskyttelse;
  const B b = model_.Skrivebeskyttelse();
  skrivebeskyttet_->setEnabled(b != B::IntetValgt);
  // With nothing selected the box is only disabled and keeps its last tick.
  if (b == B::IntetValgt) return;
  opdaterer_ = true;
  // Only the mixed state makes the box tristate. Going from Nogle to Alle turns that off again
  // before the tick is set, so the user's next click moves between ticked and clear only.
  skrivebeskyttet_->setTristate(b == B::Nogle);
  skrivebeskyttet_->setCheckState(b == B::Alle ? Qt::Checked : b == B::Nogle ? Qt::PartiallyChecked : Qt::Unchecked);
  opdaterer_ = false;
}

std::string TfTekster::SpoergNavn() { return SpoergDokumentnavn(this, model_); }

// The base class closes the dialog first; the save follows only for an accepted result that OK()
// confirms.
void TfTekster::done(int r) {
  ui::TfKWDlg::done(r);
  if (r == QDialog::Accepted && OK() && gem_) gem_();
}

namespace {

// The texts or the work plans of the open customer, edited in the word processor.
TTeksterModel DokumentModel(PRHoved& hoved, TDokumentArt art) {
  TRKundeObj& kunde = hoved.Kunde();
  auto& liste = art == TDokumentArt::Tekst ? kunde.TeksterList : kunde.ArbejdsplanList;
  // A customer may have no list yet. It is created here because the model is given the list
  // itself, and it stays with the customer afterwards.
  if (!liste) liste = std::make_unique<base::TObjStringList>();
  TStandardMapper mapper = art == TDokumentArt::Tekst ? StandardTekstMapper(hoved.Stier.ProgramMappe)
                                                     : StandardArbPlanMapper(hoved.Stier.ProgramMappe);
  // A customer's work plan shows the customer's values for both persons in place of its codes.
  const auto koder = [&hoved](const std::string& tekst) {
    // Set on each call rather than once for the model, so the codes are filled from the customer
    // as it is at that moment.
    SaetStmtEnv(hoved);
    return UdfyldKoderRTF(tekst, 0);
  };
  return TTeksterModel(
      art, std::move(mapper), *liste, platform::runTempFolder(),
      [](const std::string& fil) { return VisTekstIBehandler(fil, [] { QApplication::processEvents(); }); }, koder);
}

}  // namespace

// The registered commands keep hoved by reference and ejer as a pointer, so both must live as long
// as the commands can be run.
void RegistrerTekstVinduer(PRHoved& hoved, QWidget* ejer) {
  // The model is built anew for each opening, from the customer open at that time. The dialog is
  // modal and declared after the model, so the model outlives it.
  const auto aabn = [&hoved, ejer](TDokumentArt art) {
    TTeksterModel model = DokumentModel(hoved, art);
    TfTekster vindue(
        model, [&hoved] { hoved.GemPRKunde(); }, ejer);
    vindue.exec();
  };
  RegistrerPRVindue("miRedigerTekst", [aabn](int) { aabn(TDokumentArt::Tekst); });
  RegistrerPRVindue("miOpretArbPlan", [aabn](int) { aabn(TDokumentArt::Arbejdsplan); });
  // "&Ny tekst": a new text of the customer, named first, written in the word processor.
  RegistrerPRVindue("miNyTekst", [&hoved, ejer](int) {
    TTeksterModel model = DokumentModel(hoved, TDokumentArt::Tekst);
    // A cancelled prompt reaches KundeOpret as an empty name; the customer is saved only when the
    // model says a text was created.
    if (model.KundeOpret(SpoergDokumentnavn(ejer, model))) hoved.GemPRKunde();
  });
  // "&Arbejdsplan kunde": the customer's work plan, chosen when there are more, with its codes filled.
  RegistrerPRVindue("miRedigerArbPlan", [&hoved, ejer](int) {
    // Built before the plan is chosen, because building it creates a missing ArbejdsplanList,
    // which the choice then reads.
    TTeksterModel model = DokumentModel(hoved, TDokumentArt::Arbejdsplan);
    const int plan =
        HentArbejdsplan(hoved.Kunde().ArbejdsplanList.get(), hoved.Kunde().ValgtArbejdsplan, PlanVaelger(ejer));
    // A negative number means no plan was chosen, and nothing is opened or saved.
    if (plan < 0) return;
    // No list sets the selection here, so it is set by hand: plan 2 makes the model show the
    // customer's third work plan.
    model.ValgteKunde = {plan};
    model.KundeVis();
    hoved.GemPRKunde();
  });
}

}  // namespace quarel::accounting::windows
