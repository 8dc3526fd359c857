/*
 * Joins two line tables, a deduction table and a result row into one editing session for the
 * letting of a single property. The tables' callbacks find the letting record afresh through the
 * customer's property list, and a copy taken at the start allows everything to be put back at
 * closing. Changes go straight into the customer and are saved as they happen, so undoing means
 * writing the copy back and saving again. A flag keeps the tables from redrawing one another while
 * a common cycle is running.
 */
#include "accounting/forms/ejendom_udlejning.h"

#include <stdexcept>

#include "accounting/calc/property.h"
#include "accounting/calc/shared.h"
#include "accounting/forms/hjaelp_numre.h"
#include "accounting/forms/indkomst_former.h"
#include "accounting/forms/modul_tilstand.h"
#include "accounting/property_items.h"
#include "accounting/shell/pr_hoved.h"
#include "accounting/shell/pr_settings.h"
#include "accounting/shell/pr_start.h"
#include "platform/user_interaction.h"

namespace quarel::accounting::forms {

namespace {

// The property list's type codes, where 3 is "Sommerhus" and 4 is "Grund".
constexpr int kSommerhus = 3, kGrund = 4;

base::TObjList& Liste(std::unique_ptr<base::TObjList>& l) {
  if (!l) l = std::make_unique<base::TObjList>();
  return *l;
}

// The lists' own objects get the copy's lines, so that every holder of the lists keeps live data.
void LaegTilbage(std::unique_ptr<base::TObjList>& egen, std::unique_ptr<base::TObjList>& kopi) {
  // Liste also creates a missing list, which is why egen can be used without a test on the next
  // line. A missing copy simply leaves the list empty.
  Liste(egen).Clear();
  if (kopi) egen->AppendList(*kopi, false);
}

}  // namespace

UdlejningModel::UdlejningModel(PRHoved& hoved, int indeks) : hoved_(hoved), indeks_(indeks) {
  // The copy must come before the models are built, because they can add starting lines and
  // recalculate figures. Udlejning() makes a missing record first, so there is always something to
  // clone.
  kopi_ = base::CloneAs(Udlejning());

  // The callbacks keep this lambda, and through it the model's address, which is one reason the
  // model cannot be copied. The record is looked up at each call, so a replaced record is
  // followed.
  const auto udlejning = [this]() -> TUdlejObj& { return Udlejning(); };
  {
    using I = TUdlejIndtaegtObj;
    ListeFormTabel& t = indtaegtTabel_;
    t.type = kType;
    t.slags = FormSlags::Kunde;
    t.sortering = SortListe::UdlejIndtaegt;
    t.liste = [udlejning](TAcctContext&, int) -> base::TObjList& { return Liste(udlejning().IndtaegtList); };
    t.nyPost = [] { return std::make_unique<I>(); };
    ListeKolonne tekst = TekstKolonne(&I::Tekst, 123);
    t.kolonner = {tekst, BeloebKolonne(&I::Tal, 1), BeloebKolonne(&I::Tal, 2, Skjul::SidsteAar), BilagKolonne(),
                  NoteKolonne()};
    for (int c : {1, 2}) t.kolonner[static_cast<std::size_t>(c)].bredde = 86;
    t.egenSortering = true;
    t.enterTilNaesteLinie = true;
    t.normaliser = [this](TAcctContext&, int) { Regler(); };
  }
  {
    using I = TUdlejUdgiftObj;
    ListeFormTabel& t = udgiftTabel_;
    // The expense table starts as a copy of the income table and then replaces what differs, so
    // the income table must be complete by now. The normalising rule and the Enter and sorting
    // behaviour are inherited this way.
    t = indtaegtTabel_;
    t.sortering = SortListe::UdlejUdgift;
    t.liste = [udlejning](TAcctContext&, int) -> base::TObjList& { return Liste(udlejning().UdgiftList); };
    t.nyPost = [] { return std::make_unique<I>(); };
    ListeKolonne ejFradrag = NoteKolonne();
    // The column is built from the note column but shows the non-deductible mark, so it must not
    // disappear when the notes are hidden.
    ejFradrag.skjul = Skjul::Aldrig;
    ejFradrag.tal = [](const TBasisObj& i) { return static_cast<double>(dynamic_cast<const I&>(i).EjFradragBool); };
    t.kolonner = {TekstKolonne(&I::Tekst, 92),
                  BeloebKolonne(&I::Tal, 1),
                  BeloebKolonne(&I::Tal, 2, Skjul::SidsteAar),
                  ejFradrag,
                  BilagKolonne(),
                  NoteKolonne()};
    for (int c : {1, 2}) t.kolonner[static_cast<std::size_t>(c)].bredde = 86;
    t.overskrift = HentUdlejUdgiftKolonneTitel;
    // A click or Space on the mark flips it: the table's second cell action.
    t.andenHandlingKolonne = 3;
    // The three tables share one screen type; the offsets 0, 10 and 20 keep their help numbers
    // apart, so column 1 asks for 1, 11 or 21.
    t.hjaelpForskydning = 10;
  }
  {
    FastRaekkeTabel& t = fradragTabel_;
    t.type = kType;
    t.raekker = 2;
    t.kolonner = 2;
    t.bredder = {191, 86, 86};
    // A minimum of zero also makes the cells unsigned; figures outside the range are refused by
    // the fixed-row model.
    t.min = 0;
    t.max = 999'999'999;
    t.raekkeTekster = {"Bundfradrag", "40 % fradrag"};
    t.overskrift = HentAarKolonneTitel;
    t.hent = [udlejning](TAcctContext&, int, int r, int c) {
      const TUdlejObj& u = udlejning();
      return r == 1 ? u.GetBundFradrag(c) : u.GetRestFradrag(c);
    };
    t.saet = [udlejning](TAcctContext&, int, int r, int c, double v) {
      TUdlejObj& u = udlejning();
      if (r == 1) u.SetBundFradrag(c, v);
      else u.SetRestFradrag(c, v);
    };
    // For a plot of land both rows are locked. Otherwise the first row is open and the 40 % row is
    // open only for type 3; last year's column is also locked for a transferred property until the
    // year is unlocked.
    t.laast = [this](TAcctContext& k, int, int r, int c) {
      const TEjendomObj& e = Ejendom();
      if (e.FType == kGrund) return true;
      if (r == 2 && e.FType != kSommerhus) return true;
      return c == 2 && k.Kunde.UnlockExYear == 0 && e.Transfered != 0;
    };
    // Last year's column follows the setting of the last-year columns.
    t.kolonneSkjult = [](TAcctContext&, int c) { return c == 2 && GetHiddenColumns({2}, {}, SkjulteKolonner{})[2]; };
    t.beregn = [this](TAcctContext&, int) { Regler(); };
    t.hjaelpForskydning = 20;
  }

  // The tables are finished before the models receive them. They are also declared before the
  // models in the class, so the models are destroyed first.
  indtaegt_ = std::make_unique<ListeFormModel>(hoved_, indtaegtTabel_, 0);
  udgift_ = std::make_unique<ListeFormModel>(hoved_, udgiftTabel_, 0);
  fradrag_ = std::make_unique<FastRaekkeModel>(hoved_, fradragTabel_, 0);
  udgift_->AndenHandling = [this](int r) {
    auto& l = udgift_->Liste().ItemAs<TUdlejUdgiftObj>(r);
    l.EjFradragBool = l.EjFradragBool != 0 ? 0 : 1;
  };
  // This replaces the key handler that the fixed-row model installed itself, so Enter follows this
  // window's AutoEnter and not the inner model's.
  fradrag_->Input().OnKey = [this](ui::GridKey key, unsigned mods) { return FradragTast(key, mods); };
  resultat_ = std::make_unique<ui::GridModel>(2, 6);
  resultat_->SetColumnWidth(0, 336);
  for (int c = 1; c < 6; ++c) resultat_->SetColumnWidth(c, 86);
  // A change in one table shows the others again (their figures and the result follow the cycle's rules).
  indtaegt_->EfterCyklus = udgift_->EfterCyklus = fradrag_->EfterCyklus = [this] {
    // EfterAendring shows everything itself, so a table's own cycle must not do it again
    // meanwhile. The hook is set only now because a model already runs a cycle in its constructor,
    // when the others may not exist yet.
    if (!iCyklus_) VisAlt();
  };
  Aktiver();
  // Entering the income table runs the first full cycle, so the customer is saved already on
  // opening.
  Betraed(IndtaegtTabel);
}

UdlejningModel::~UdlejningModel() = default;

// Looked up by position each time, so the position must still belong to the same property while
// the model lives. A vanished property throws instead of giving a null reference.
TEjendomObj& UdlejningModel::Ejendom() const {
  TEjendomObj* e = ItemAt<TEjendomObj>(hoved_.Kunde().EjendomsListe.get(), indeks_);
  if (e == nullptr) throw std::out_of_range("Ejendommen findes ikke");
  return *e;
}

TUdlejObj& UdlejningModel::Udlejning() const {
  TEjendomObj& e = Ejendom();
  if (!e.UdlejObj) e.UdlejObj = std::make_unique<TUdlejObj>();
  return *e.UdlejObj;
}

ui::GridModel& UdlejningModel::Grid(int tabel) {
  return tabel == UdgiftTabel ? udgift_->Input() : tabel == FradragTabel ? fradrag_->Input() : indtaegt_->Input();
}

std::string UdlejningModel::Titel() const { return HentSkaermTitel(kType) + " " + Ejendom().Tekst; }

std::int32_t UdlejningModel::HjaelpEmne() const { return GetFormHelpContext(kType); }

void UdlejningModel::Aktiver() {
  ModulTilstand().AktivSkaermType = kType;
  indtaegt_->Aktiver();
  udgift_->Aktiver();
  fradrag_->Aktiver();
  FyldSumOverskrifter(*resultat_, kType, 0);
}

void UdlejningModel::Regler() {
  TAcctContext& k = hoved_.Kontekst();
  // The totals first: the limits are checked against the income the lines hold now.
  BeregnUdlejSummer(k, indeks_);
  KontrollerRestfradrag(k, indeks_, true);
}

void UdlejningModel::EfterAendring() {
  if (iCyklus_) return;
  // Blocks re-entry: saving and showing can lead back here, and the nested call then returns at
  // once.
  iCyklus_ = true;
  Regler();
  hoved_.GemPRKunde();
  VisAlt();
  iCyklus_ = false;
}

void UdlejningModel::VisAlt() {
  indtaegt_->Vis();
  udgift_->Vis();
  fradrag_->Vis();
  VisResultat();
  if (Vist) Vist();
}

void UdlejningModel::VisResultat() {
  TAcctContext& k = hoved_.Kontekst();
  // The sums are recomputed before they are read. The fourth amount is shown before the third,
  // following the result row's headings.
  BeregnSumUdlej(k, indeks_, false);
  TSumUdlejObj& s = k.Sum.SumUdlej;
  s.SetTekst(indeks_, Ejendom().Tekst);
  const int i = indeks_;
  FyldSumRaekker(*resultat_, {{{false, s.GetTekst(i)},
                               {true, {}, s.GetBeloeb1(0, i)},
                               {true, {}, s.GetBeloeb2(0, i)},
                               {true, {}, s.GetBeloeb4(0, i)},
                               {true, {}, s.GetBeloeb3(0, i)},
                               {true, {}, s.GetBeloeb5(0, i)}}});
}

void UdlejningModel::Betraed(int tabel) {
  if (tabel != IndtaegtTabel && tabel != UdgiftTabel && tabel != FradragTabel) return;
  for (int t : {IndtaegtTabel, UdgiftTabel, FradragTabel})
    if (t == tabel) Grid(t).SetCurrentCellColors(ui::clTeal, ui::clWhite);
    else Grid(t).SetCurrentCellColors(ui::clWhite, ui::clWindowText);
  // Another line table: the next sort in any window starts ascending.
  if (tabel != FradragTabel && tabel != aktuel_) ModulTilstand().SortSkaermType = 0;
  aktuel_ = tabel;
  EfterAendring();
}

void UdlejningModel::Forlad(int tabel) {
  // The deduction table runs its own cycle at every cell change and so needs nothing on leaving.
  if (tabel == FradragTabel) return;
  for (int t : {IndtaegtTabel, UdgiftTabel, FradragTabel}) Grid(t).CommitEdit();
  EfterAendring();
}

bool UdlejningModel::FradragTast(ui::GridKey key, unsigned mods) {
  if (key != ui::GridKey::Enter || mods != ui::NoMods) return false;
  ui::GridModel& g = fradrag_->Input();
  if (!AutoEnter) {
    if (g.IsEditing()) g.CommitEdit();
    else g.BeginEdit();
    return true;
  }
  g.CommitEdit();
  const int r = g.CurrentRow(), c = g.CurrentCol();
  // With last year's column hidden, column 1 is the last one and Enter stays there; otherwise it
  // moves from column 1 to 2. The row never changes.
  const int sidste = g.ColumnHidden(2) ? 1 : 2;
  // The last shown column only ends the edit.
  if (c < sidste) g.SetCurrent(r, c + 1);
  return true;
}

bool UdlejningModel::MetodeAktiv() const { return !ErGrund(hoved_.Kontekst(), indeks_); }

bool UdlejningModel::MedBundfradrag() const { return Udlejning().GetBundFraBool(1) != 0; }

void UdlejningModel::SaetMetode(bool bundfradrag) {
  Udlejning().SetBundFraBool(1, bundfradrag ? 1 : 0);
  EfterAendring();
}

void UdlejningModel::Luk(bool ok) {
  // Open edits are committed and the line models closed before the comparison below, so a figure
  // still being typed counts as a change.
  for (int t : {IndtaegtTabel, UdgiftTabel, FradragTabel}) Grid(t).CommitEdit();
  indtaegt_->Luk(true);
  udgift_->Luk(true);
  TUdlejObj& u = Udlejning();
  if (!ok && kopi_ && !kopi_->IsEqual(&u)) {
    const auto svar = platform::userInteraction().ask(platform::MessageKind::Information, kPRModulTitel,
                                                      "Data er ændret. Ønskes ændringerne gemt?",
                                                      platform::Yes | platform::No, platform::Answer::Yes);
    if (svar != platform::Answer::Yes) {
      // The record's own lists keep their identity; the figures come from the copy.
      auto indtaegter = std::move(u.IndtaegtList);
      auto udgifter = std::move(u.UdgiftList);
      kopi_->CopyTo(u);
      LaegTilbage(indtaegter, kopi_->IndtaegtList);
      LaegTilbage(udgifter, kopi_->UdgiftList);
      u.IndtaegtList = std::move(indtaegter);
      u.UdgiftList = std::move(udgifter);
      hoved_.GemPRKunde();
    }
  }
  // Without the copy a second closing asks nothing.
  kopi_.reset();
}

}  // namespace quarel::accounting::forms
