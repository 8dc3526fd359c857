/*
 * Runs the dialog of one person's information slips, with a tab per slip and a grid of points
 * holding a text and amounts for two years. A tab change saves the slip through Gem and then loads
 * the next one with Indlaes. Grid cells write straight into the context's OplSed, while the header
 * waits in hoved_ until Gem copies it back. Gem writes only when aendret_ is set, and fylder_
 * keeps the model's own filling of the grid from counting as input. As slips reach the file while
 * the dialog is still open, Luk undoes them from list copies taken at opening.
 */
#include "accounting/forms/opl_seddel.h"

#include <algorithm>

#include "accounting/calc/schema.h"
#include "accounting/calc/slips.h"
#include "accounting/capital_items.h"
#include "accounting/forms/hjaelp_numre.h"
#include "accounting/forms/modul_tilstand.h"
#include "accounting/forms/skaerm_tabeller.h"
#include "accounting/shell/pr_hoved.h"
#include "accounting/shell/pr_settings.h"
#include "accounting/shell/pr_start.h"
#include "platform/user_interaction.h"

namespace quarel::accounting::forms {

namespace {

constexpr int kOverskriftHoejde = 42;
constexpr int kLinieHoejde = 21;
constexpr int kTekstLaengde = 100;
constexpr double kMaksBeloeb = 999'999'999;
// The 0 belongs to the text column, which gets its real width from TilpasBredder.
const int kBredder[] = {37, 0, 98, 98};

// Row 1 gives index 0. Row 0 would wrap round to a huge index, so callers keep the heading row out
// first.
std::size_t Pos(int r) { return static_cast<std::size_t>(r - 1); }
// This year's column gives 0, the first place in a point's Beloeb; a column to the left of it must
// not be passed.
std::size_t Aar(int kolonne) { return static_cast<std::size_t>(kolonne - OplSeddelModel::kKolDetteAar); }

}  // namespace

// Any person number other than 2 is taken as person 1.
OplSeddelModel::OplSeddelModel(PRHoved& hoved, int person) : prHoved_(hoved), person_(person == 2 ? 2 : 1) {
  aabne_.Add(&aaben_);
  const SkjulteKolonner tabel = GetHiddenColumns({kKolSidsteAar}, {}, SkjulteKolonner{});
  sidsteAarSkjult_ = tabel[kKolSidsteAar];
  // The top fields follow the settings of the ID, voucher and note columns.
  const SkjulteKolonner top = GetHiddenColumns({}, {0, 1, 2}, SkjulteKolonner{});
  seNrAktiv_ = !top[0];
  bilagAktiv_ = !top[1];
  noteAktiv_ = !top[2];

  // Taken before a slip is loaded or edited, so the copies show the lists as they were at opening.
  // Luk matches them to the lists by position.
  for (base::TObjList* liste : Lister()) kopier_.push_back(base::CloneAs(*liste));

  input_ = std::make_unique<ui::GridModel>(kRaekker, 4);
  input_->SetCurrentCellColors(ui::clTeal, ui::clWhite);
  input_->SetDefaultRowHeight(kLinieHoejde);
  for (int c = 0; c < 4; ++c) input_->SetColumnWidth(c, kBredder[c]);
  input_->SetColumnHidden(kKolSidsteAar, sidsteAarSkjult_);
  // Changes arriving while fylder_ is set are the model's own and must not be written back into
  // the slip.
  input_->OnCellChanged = [this](int r, int c) {
    if (!fylder_) SkrivCelle(r, c);
  };
  input_->OnDropOnText = [this](int r, int) {
    Besked(r < 1 ? "Beløb kan kun overføres til åbne felter" : "Beløb kan kun overføres til felter indeholdende beløb");
  };
  // Enter in an open editor reaches the grid's own keys: the dialog moves as it does without one.
  input_->EnterKeepsCell = [this](int, int) { return Tast(ui::GridKey::Enter, ui::NoMods); };
  // A locked amount takes no drop and says nothing; the heading row is outside the points.
  input_->OnDropRefused = [this](int r, int) {
    if (r < 1) Besked("Beløb kan kun overføres til åbne felter");
  };

  // The tabs come first, because they settle fane_ and with it the slip that Indlaes loads.
  ByggFaner(HentHoejesteOplSedNr(Kontekst(), person_));
  Aktiver();
  Indlaes();
  input_->SetCurrent(1, kKolTekst);
}

// The list holds the address of a member, so the entry has to go before that member does.
OplSeddelModel::~OplSeddelModel() { aabne_.Remove(&aaben_); }

TAcctContext& OplSeddelModel::Kontekst() const { return prHoved_.Kontekst(); }

const OplSedRec& OplSeddelModel::Seddel() const { return Kontekst().OplSed; }

// Lists that do not exist are left out, which moves the later ones forward. The pairing with
// kopier_ in Luk thus relies on the same lists existing at opening and at closing.
std::vector<base::TObjList*> OplSeddelModel::Lister() const {
  TPersonObj& p = Kontekst().Person(person_);
  std::vector<base::TObjList*> lister;
  for (base::TObjList* l :
       {p.LonIndkList.get(), p.PersGoderList.get(), p.JubiIndkListe.get(), Kontekst().Kunde.UbeskattetListe.get()})
    if (l != nullptr) lister.push_back(l);
  return lister;
}

std::string OplSeddelModel::Titel() const {
  return HentSkaermTitel(skaerm::IndOpl) + " " + Kontekst().Stamdata.Navn(person_);
}

void OplSeddelModel::Aktiver() {
  ModulTilstand().AktivSkaermType = skaerm::IndOpl;
  fylder_ = true;
  input_->BeginUpdate();
  for (int c = 0; c < input_->ColCount(); ++c) {
    std::string t;
    HentInputKolonneTitel(skaerm::IndOpl, static_cast<std::uint8_t>(c), t);
    // A heading's "\r" breaks it into lines on the screen.
    std::replace(t.begin(), t.end(), '\r', '\n');
    input_->SetKind(0, c, ui::CellKind::Caption);
    input_->SetText(0, c, t);
    input_->SetRightAligned(0, c, c != kKolTekst);
    input_->SetLocked(0, c, true);
    input_->SetColor(0, c, ui::clAqua);
    input_->SetFontColor(0, c, ui::clBlack);
  }
  input_->SetRowHeight(0, kOverskriftHoejde);
  input_->EndUpdate();
  fylder_ = false;
}

// The fixed columns start out taking 37 + 98 + 98 = 233, or 135 when last year's column is hidden;
// the hidden flags go along so that the text column can have that space.
void OplSeddelModel::TilpasBredder(int tabelBredde) {
  std::vector<int> bredder;
  SkjulteKolonner skjult{};
  for (int c = 0; c < input_->ColCount(); ++c) {
    bredder.push_back(input_->ColumnWidth(c));
    skjult[static_cast<std::size_t>(c)] = input_->ColumnHidden(c);
  }
  input_->SetColumnWidth(kKolTekst, CalcRemainingColumnWidth(tabelBredde, bredder, skjult, kKolTekst));
}

// ---- tabs

void OplSeddelModel::ByggFaner(int antal) {
  // There is at least one tab, so a person without slips gets an empty slip 1 to fill in. The
  // clamp matters after a deletion: with the third of three tabs open fane_ is 2, and two
  // remaining tabs bring it down to 1.
  faner_.clear();
  for (int i = 1; i <= std::max(antal, 1); ++i) faner_.push_back(std::to_string(i));
  fane_ = std::clamp(fane_, 0, static_cast<int>(faner_.size()) - 1);
}

bool OplSeddelModel::ForrigeAktiv() const { return faner_.size() > 1 && fane_ > 0; }
bool OplSeddelModel::NaesteAktiv() const { return faner_.size() > 1 && fane_ < static_cast<int>(faner_.size()) - 1; }

void OplSeddelModel::Indlaes() {
  TAcctContext& k = Kontekst();
  // Starting from an empty record keeps the texts and amounts of the slip shown before from
  // staying behind in this one.
  k.OplSed = OplSedRec{};
  NulstilOplSedImport(k);
  HentOplysningsseddel(k, k.OplSed, person_, SeddelNr());
  // The point numbers are taken from a newly made object whatever the fetch gave, so an empty slip
  // shows them too.
  const TOplSedObj punkter(false);
  for (int i = 1; i <= kOplSedPunkter; ++i) k.OplSed.Punkter[Pos(i)].PktKode = punkter.Punkt(i).PktKode;
  // The dialog keeps its own header: the duplicate search gathers other slips into the context's.
  hoved_ = Hoved{k.OplSedHusk.SENr, k.OplSedHusk.BilagNr, k.OplSedHusk.NoteBool, {}};
  if (k.OplSedHusk.Note)
    for (std::uint16_t i = 0; i < k.OplSedHusk.Note->Count(); ++i)
      hoved_.Note.push_back(k.OplSedHusk.Note->GetString(i));
  // Has to be known before Fyld, which asks Laast for every cell, and Laast uses it for last
  // year's amounts.
  overfoert_ = ErOplSedOverfoert(k, person_, SeddelNr());
  Fyld();
}

void OplSeddelModel::VaelgFane(int fane) {
  // The open tab and numbers outside the tabs are ignored without saving or loading anything.
  if (fane == fane_ || fane < 0 || fane >= static_cast<int>(faner_.size())) return;
  // Saves while fane_ still points at the slip being left; after the change the same data would be
  // stored under the new slip's number.
  Gem();
  fane_ = fane;
  Indlaes();
  if (OnFanerAendret) OnFanerAendret();
}

void OplSeddelModel::Forrige() {
  if (ForrigeAktiv()) VaelgFane(fane_ - 1);
}

void OplSeddelModel::Naeste() {
  if (NaesteAktiv()) VaelgFane(fane_ + 1);
}

void OplSeddelModel::Opret() {
  Gem();
  // Set after Gem, so an unchanged slip is not rewritten on the way out. Nothing in this class
  // clears the flag again: from here on each Gem before the close writes, the new slip included.
  aendret_ = true;
  ByggFaner(static_cast<int>(faner_.size()) + 1);
  fane_ = static_cast<int>(faner_.size()) - 1;
  Indlaes();
  input_->SetCurrent(1, kKolTekst);
  if (OnFanerAendret) OnFanerAendret();
}

void OplSeddelModel::Slet() {
  Gem();
  aendret_ = true;
  const auto svar = platform::userInteraction().ask(platform::MessageKind::Information, kPRModulTitel,
                                                    "Ønskes oplysningssedlen slettet?", platform::Yes | platform::No,
                                                    platform::Answer::Yes);
  if (svar == platform::Answer::Yes) {
    // The deletion needs the number of the open tab, so it comes before ByggFaner, which may move
    // fane_. Deleting the only slip leaves one tab with an empty slip.
    SletOplysningsseddel(Kontekst(), person_, SeddelNr());
    ByggFaner(static_cast<int>(faner_.size()) - 1);
    Indlaes();
    input_->SetCurrent(1, kKolTekst);
    // The deletion is in the file at once.
    prHoved_.GemPRKunde();
  }
  if (OnFanerAendret) OnFanerAendret();
}

// ---- header and director box

void OplSeddelModel::SaetSENr(std::int32_t seNr) {
  // A number out of range or equal to the present one is dropped silently; 0 is accepted and
  // stands for a cleared field as far as the range goes.
  if (seNr < 0 || seNr > 99'999'999 || seNr == hoved_.SENr) return;
  hoved_.SENr = seNr;
  aendret_ = true;
}

void OplSeddelModel::SaetBilagNr(std::uint16_t bilagNr) {
  if (bilagNr > 999 || bilagNr == hoved_.BilagNr) return;
  hoved_.BilagNr = bilagNr;
  aendret_ = true;
}

void OplSeddelModel::SaetNote(const std::vector<std::string>& linjer) {
  if (linjer != hoved_.Note) aendret_ = true;
  hoved_.Note = linjer;
  // The mark follows the lines: an empty note clears it.
  hoved_.NoteBool = !linjer.empty();
}

bool OplSeddelModel::Direktoer() const { return Seddel().Direktoer != 0; }

void OplSeddelModel::SaetDirektoer(bool direktoer) {
  if (direktoer == Direktoer()) return;
  // Unlike the other top fields this one goes directly into the slip record, so it needs no
  // copying in Gem.
  Kontekst().OplSed.Direktoer = direktoer ? 1 : 0;
  aendret_ = true;
}

// ---- table

bool OplSeddelModel::Laast(int r, int kolonne) const {
  // The order of the tests matters. The director row must be settled before the general rule for
  // last year, since its last-year cell is locked in every case.
  if (r < 1 || kolonne == kKolPkt) return true;
  if (kolonne == kKolTekst) return ErOplSedPktLaast(r);
  if (r == kDirektoerRaekke) return kolonne == kKolSidsteAar;
  // Last year's amount is closed either by the point itself or because the slip was carried over;
  // only the second lock is lifted by UnlockExYear.
  if (kolonne == kKolSidsteAar) return ErOplSedPktLaast2014(r) || (overfoert_ && Kontekst().Kunde.UnlockExYear == 0);
  return false;
}

void OplSeddelModel::Fyld() {
  fylder_ = true;
  input_->BeginUpdate();
  const OplSedRec& rec = Seddel();
  for (int r = 1; r < kRaekker; ++r) {
    input_->SetRowHeight(r, kLinieHoejde);
    const OplSedPunktRec& p = rec.Punkter[Pos(r)];
    const bool direktoer = r == kDirektoerRaekke;
    input_->SetKind(r, kKolPkt, ui::CellKind::FieldNumber);
    input_->SetText(r, kKolPkt, direktoer ? std::string() : std::to_string(p.PktKode));
    input_->SetRightAligned(r, kKolPkt, true);
    input_->SetKind(r, kKolTekst, ui::CellKind::Text);
    input_->SetMaxLength(r, kKolTekst, kTekstLaengde);
    input_->SetText(r, kKolTekst, p.Tekst);
    for (int c = kKolDetteAar; c <= kKolSidsteAar; ++c) {
      // The director box stands over its cell; the row has no amounts.
      input_->SetKind(r, c, direktoer ? ui::CellKind::Empty : ui::CellKind::Amount);
      if (!direktoer) input_->SetAmount(r, c, p.Beloeb[Aar(c)]);
    }
    for (int c = 0; c < 4; ++c) {
      // Laast calls the director row open in this year's column because the box there can be used.
      // The grid cell under the box is locked here all the same, so nothing can be typed behind
      // it.
      const bool laast = Laast(r, c) || (direktoer && c == kKolDetteAar);
      input_->SetLocked(r, c, laast);
      input_->SetColor(r, c, laast ? ui::clSilver : ui::clWindow);
      input_->SetFontColor(r, c, laast ? ui::clBlack : ui::clWindowText);
    }
  }
  input_->EndUpdate();
  fylder_ = false;
}

void OplSeddelModel::SkrivCelle(int r, int kolonne) {
  // The lock is asked again here, so a change reported for a closed cell never reaches the record.
  if (r < 1 || r >= kRaekker || Laast(r, kolonne)) return;
  OplSedPunktRec& p = Kontekst().OplSed.Punkter[Pos(r)];
  if (kolonne == kKolTekst) {
    const std::string& t = input_->Text(r, kolonne);
    if (t != p.Tekst) aendret_ = true;
    p.Tekst = t;
    return;
  }
  if (kolonne != kKolDetteAar && kolonne != kKolSidsteAar) return;
  const double v = input_->Amount(r, kolonne);
  double& beloeb = p.Beloeb[Aar(kolonne)];
  if (v < 0 || v > kMaksBeloeb) {
    // The point keeps its amount.
    Besked("Beløbet skal være mellem 0 og 999.999.999");
    // Putting the old amount back is itself a cell change; the flag stops it from coming through
    // here a second time.
    fylder_ = true;
    input_->SetAmount(r, kolonne, beloeb);
    fylder_ = false;
    return;
  }
  // Compared before it is stored, so keeping a cell with the same amount does not mark the slip as
  // changed.
  if (v != beloeb) aendret_ = true;
  beloeb = v;
}

bool OplSeddelModel::Tast(ui::GridKey key, unsigned mods) {
  if (key != ui::GridKey::Enter || mods != ui::NoMods) return false;
  const int r = input_->CurrentRow(), c = input_->CurrentCol();
  // Without AutoEnter the key only opens and closes the editor and the cursor stays where it is.
  if (!AutoEnter) {
    if (input_->IsEditing()) input_->CommitEdit();
    else input_->BeginEdit();
    return true;
  }
  input_->CommitEdit();
  if (r < kRaekker - 1) {
    input_->SetCurrent(r + 1, c);
    return true;
  }
  // From the last point to the first of the next column, or of the same when it is the last.
  int naeste = c + 1;
  while (naeste < input_->ColCount() && input_->ColumnHidden(naeste)) ++naeste;
  // From the last row of the text column the cursor goes to row 1 of this year's amounts. From
  // this year's column with last year's hidden, naeste runs on to 4, the column count, and the
  // cursor starts again at the top of the same column.
  input_->SetCurrent(1, naeste < input_->ColCount() ? naeste : c);
  return true;
}

void OplSeddelModel::Drop(int r, int kolonne, const std::string& tekst) { input_->DropText(r, kolonne, tekst); }

void OplSeddelModel::ForladTabel() {
  input_->CommitEdit();
  Gem();
}

void OplSeddelModel::Gem() {
  // Must come before the flag is tested: keeping the open edit goes through SkrivCelle, which may
  // be what sets aendret_. The other way round, a first change still in the editor would not be
  // saved.
  input_->CommitEdit();
  // After the close nothing is written again: a No has put the lists back.
  if (!aendret_ || lukket_) return;
  TAcctContext& k = Kontekst();
  k.OplSedHusk.SENr = hoved_.SENr;
  k.OplSedHusk.BilagNr = hoved_.BilagNr;
  k.OplSedHusk.NoteBool = hoved_.NoteBool;
  // A new list each time, so the lines of an earlier save are not repeated.
  k.OplSedHusk.Note = std::make_unique<base::TObjStringList>();
  for (const std::string& l : hoved_.Note) k.OplSedHusk.Note->Add(l);
  GemOplysningsseddel(k, k.OplSed, person_, SeddelNr());
  prHoved_.GemPRKunde();
}

void OplSeddelModel::Besked(const std::string& tekst) const {
  platform::userInteraction().showMessage(platform::MessageKind::Information, kPRModulTitel, tekst);
}

// ---- help

std::int32_t OplSeddelModel::HjaelpEmne() const { return GetFormHelpContext(skaerm::IndOpl); }

PopupIndhold OplSeddelModel::PopupOverTabel(int raekke) const {
  PopupIndhold p;
  p.lommeregner = true;
  p.hvadErDet = true;
  // The help numbers follow the points, so the row is passed where other windows pass a column.
  // Row 0 counts as well; a negative row, beside the cells, leaves the number at -1.
  if (raekke >= 0) p.hjaelp = GetColumnHelpContext(aabne_, skaerm::IndOpl, static_cast<std::uint32_t>(raekke));
  return p;
}

void OplSeddelModel::SaetHjaelpTags() { SetFormHelpTags(aabne_, skaerm::IndOpl); }

// ---- closing

bool OplSeddelModel::Luk(bool ok) {
  // The last edit has to be in the lists before duplicates are looked for and the lists compared.
  Gem();
  TAcctContext& k = Kontekst();
  int nr1 = 0, person1 = 0, nr2 = 0, person2 = 0;
  if (FindDubletOplysningsseddel(k, nr1, person1, nr2, person2)) {
    const std::string tekst = "Oplysningerne på Oplysningssedlerne " + std::to_string(nr1) + " for person " +
                              std::to_string(person1) + " og " + std::to_string(nr2) + " for person " +
                              std::to_string(person2) + " er ens";
    // Any answer but Ok keeps the dialog open. The copies and lukket_ are untouched at that point,
    // so editing can go on and a later close can still be undone.
    if (platform::userInteraction().ask(platform::MessageKind::Warning, kPRModulTitel, tekst,
                                        platform::Ok | platform::Cancel, platform::Answer::Ok) != platform::Answer::Ok)
      return false;
  }
  KontrollerPersonalegoder(k, true);
  if (!ok) {
    const std::vector<base::TObjList*> lister = Lister();
    // A change made through the dialog is enough to ask. The comparison adds differences in the
    // lists that did not pass through aendret_.
    bool forskellig = aendret_;
    for (std::size_t i = 0; i < lister.size() && i < kopier_.size(); ++i)
      forskellig = forskellig || !kopier_[i]->IsEqual(lister[i]);
    if (forskellig && platform::userInteraction().ask(
                          platform::MessageKind::Information, kPRModulTitel, "Data er ændret. Ønskes ændringerne gemt?",
                          platform::Yes | platform::No, platform::Answer::Yes) == platform::Answer::No) {
      // The copies' items go back into the same list objects, and the file follows at once.
      for (std::size_t i = 0; i < lister.size() && i < kopier_.size(); ++i) {
        lister[i]->Clear();
        lister[i]->AppendList(*kopier_[i], false);
      }
      // The edits were written to the file along the way, so the restored lists must be written
      // over them. After "Ja" nothing is left to do, as Gem has already saved.
      prHoved_.GemPRKunde();
    }
  }
  kopier_.clear();
  // Set only when the close goes through; from then on Gem returns before it writes.
  lukket_ = true;
  return true;
}

}  // namespace quarel::accounting::forms
