/*
 * Drives a grid with a fixed number of rows and columns from a table of callbacks that fetch,
 * store, lock and calculate its figures. An accepted cell change is stored and followed by a cycle
 * that recalculates, finds the locks, saves the customer and redraws, so the grid shows what the
 * record holds and not what was typed. While the model itself writes to the grid, a flag makes the
 * change handler ignore it. The table may also name a single record, which then carries the
 * voucher number, the note and the copy used for undoing. At the end stands one such table, with
 * figures for earlier years.
 */
#include "accounting/forms/fast_raekke.h"

#include <algorithm>

#include "accounting/calc/shared.h"
#include "accounting/forms/hjaelp_numre.h"
#include "accounting/forms/modul_tilstand.h"
#include "accounting/shell/pr_hoved.h"
#include "accounting/shell/pr_settings.h"
#include "accounting/shell/pr_start.h"
#include "base/obj_list.h"
#include "platform/user_interaction.h"

namespace quarel::accounting::forms {

namespace {

void Besked(const std::string& tekst) {
  platform::userInteraction().showMessage(platform::MessageKind::Information, kPRModulTitel, tekst);
}

constexpr const char* kAabneFelter = "Beløb kan kun overføres til åbne felter";
constexpr const char* kBeloebsFelter = "Beløb kan kun overføres til felter indeholdende beløb";

}  // namespace

FastRaekkeModel::FastRaekkeModel(PRHoved& hoved, const FastRaekkeTabel& tabel, int person)
    : hoved_(hoved), tabel_(tabel), person_(person) {
  // Row 0 holds the headings and column 0 the row texts, so figures are numbered from 1 in both
  // directions.
  input_ = std::make_unique<ui::GridModel>(tabel_.raekker + 1, tabel_.kolonner + 1);
  input_->SetCurrentCellColors(ui::clTeal, ui::clWhite);
  input_->SetDefaultRowHeight(17);
  for (int c = 0; c <= tabel_.kolonner && c < static_cast<int>(tabel_.bredder.size()); ++c)
    input_->SetColumnWidth(c, tabel_.bredder[static_cast<std::size_t>(c)]);
  input_->OnCellChanged = [this](int r, int c) {
    // Cells written by Fyld and Aktiver are not input, and row 0 and column 0 hold no figures;
    // without this test a redraw would store and redraw again.
    if (fylder_ || r < 1 || c < 1) return;
    Gem(r, c, input_->Amount(r, c));
    // Runs even when Gem refuses the figure, because the redraw then puts the stored figure back
    // in the cell.
    EfterAendring();
  };
  // Locked figures take no drop and say nothing; beside the cells and on the texts the grid asks why. The
  // record windows count their heading row as outside the cells.
  input_->OnDropOnText = [this](int r, int) {
    // Above the grid, or on the heading row of a table with its own record, the message speaks of
    // open fields; on other texts it speaks of fields holding amounts.
    Besked(r < 0 || (r == 0 && tabel_.post) ? kAabneFelter : kBeloebsFelter);
  };
  input_->OnDropRefused = [this](int r, int c) {
    // A refused drop is explained only if the table allows one column and another was hit; a
    // locked cell in the right column stays silent.
    if (r > 0 && tabel_.dropKolonne > 0 && c != tabel_.dropKolonne) Besked(kBeloebsFelter);
  };
  input_->OnAmountDropped = [this](int r, int c, double) { input_->SetCurrent(r, c); };
  input_->OnKey = [this](ui::GridKey key, unsigned mods) { return Tast(key, mods); };
  for (int c = 1; c <= tabel_.kolonner; ++c)
    input_->SetColumnHidden(c, tabel_.kolonneSkjult && tabel_.kolonneSkjult(hoved_.Kontekst(), c));
  for (int r = 1; r <= tabel_.raekker; ++r) {
    input_->SetRowHidden(r, tabel_.raekkeSkjult && tabel_.raekkeSkjult(hoved_.Kontekst(), r));
    const bool udenFortegn =
        std::find(tabel_.udenFortegn.begin(), tabel_.udenFortegn.end(), r) != tabel_.udenFortegn.end();
    // A row is unsigned if the table lists it, and every row is when the minimum is zero or more.
    // Gem reads this setting back when it checks the range.
    for (int c = 1; c <= tabel_.kolonner; ++c) input_->SetUnsigned(r, c, udenFortegn || tabel_.min >= 0);
  }
  // The grid gets at least one column even for a table without sums, so sum_ is never null.
  sum_ = std::make_unique<ui::GridModel>(2, std::max<int>(static_cast<int>(tabel_.sumBredder.size()), 1));
  for (int c = 0; c < static_cast<int>(tabel_.sumBredder.size()); ++c)
    sum_->SetColumnWidth(c, tabel_.sumBredder[static_cast<std::size_t>(c)]);
  if (tabel_.modal)
    if (TBasisObj* post = Post()) kopi_.reset(static_cast<TBasisObj*>(post->Clone().release()));
  Aktiver();
  EfterAendring();
  TilFoersteAabne();
}

// Must run after a cycle, since the locks reach the grid only through Fyld. If the whole first row
// is locked, the cursor goes to its first cell.
void FastRaekkeModel::TilFoersteAabne() {
  for (int c = 1; c <= tabel_.kolonner; ++c)
    if (input_->Editable(1, c)) {
      input_->SetCurrent(1, c);
      return;
    }
  input_->SetCurrent(1, 1);
}

FastRaekkeModel::~FastRaekkeModel() = default;

// Null for a table that names no record of its own, so each user of the result tests it.
TBasisObj* FastRaekkeModel::Post() const { return tabel_.post ? tabel_.post(hoved_.Kontekst(), person_) : nullptr; }

std::string FastRaekkeModel::Titel() const {
  if (person_ < 1) return HentSkaermTitel(tabel_.type);
  return HentSkaermTitel(tabel_.type) + " " + hoved_.Kontekst().Stamdata.Navn(person_);
}

void FastRaekkeModel::Aktiver() {
  ModulTilstand().AktivSkaermType = tabel_.type;
  // Kept on while the headings are written, so that these writes do not pass for input.
  fylder_ = true;
  for (int c = 0; c <= tabel_.kolonner; ++c) {
    std::string t;
    if (tabel_.overskrift) tabel_.overskrift(tabel_.type, static_cast<std::uint8_t>(c), t);
    else HentInputKolonneTitel(tabel_.type, static_cast<std::uint8_t>(c), t);
    input_->SetKind(0, c, ui::CellKind::Caption);
    input_->SetText(0, c, KolonneOverskrift(t));
    // The headings of the figures stand at their right.
    input_->SetRightAligned(0, c, c > 0);
    input_->SetLocked(0, c, true);
    input_->SetColor(0, c, ui::clAqua);
    input_->SetFontColor(0, c, ui::clBlack);
  }
  input_->SetRowHeight(0, 34);
  if (HarSum()) FyldSumOverskrifter(*sum_, tabel_.type, tabel_.sumTekstKolonne);
  fylder_ = false;
}

void FastRaekkeModel::Fyld() {
  fylder_ = true;
  input_->BeginUpdate();
  TAcctContext& k = hoved_.Kontekst();
  for (int r = 1; r <= tabel_.raekker; ++r) {
    const auto i = static_cast<std::size_t>(r - 1);
    input_->SetKind(r, 0, ui::CellKind::Text);
    // The table's own texts come first; a row beyond them gets the common text for the screen type
    // and row. With two texts, row 3 is the first to use the fallback.
    input_->SetText(r, 0,
                    i < tabel_.raekkeTekster.size() ? tabel_.raekkeTekster[i]
                                                    : HentFastRaekkeTekst(tabel_.type, static_cast<std::uint8_t>(r)));
    input_->SetLocked(r, 0, true);
    input_->SetColor(r, 0, ui::clSilver);
    input_->SetFontColor(r, 0, ui::clBlack);
    for (int c = 1; c <= tabel_.kolonner; ++c) {
      // Read from the last cycle's result, so EfterAendring must have run at least once before
      // Fyld; the constructor sees to that.
      const bool laast = laast_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      input_->SetKind(r, c, ui::CellKind::Amount);
      input_->SetAmount(r, c, tabel_.hent(k, person_, r, c));
      input_->SetLocked(r, c, laast);
      input_->SetColor(r, c, laast ? ui::clSilver : ui::clWindow);
      input_->SetFontColor(r, c, laast ? ui::clBlack : ui::clWindowText);
    }
  }
  input_->EndUpdate();
  fylder_ = false;
}

void FastRaekkeModel::FyldSum() {
  if (HarSum()) FyldSumRaekker(*sum_, tabel_.summer(hoved_.Kontekst(), person_));
}

void FastRaekkeModel::EfterAendring() {
  TAcctContext& k = hoved_.Kontekst();
  // Calculated first, since the locks below may depend on the outcome.
  if (tabel_.beregn) tabel_.beregn(k, person_);
  // One extra row and column let the grid's own numbers be used as indexes; the cells at index 0
  // stay unused.
  laast_.assign(static_cast<std::size_t>(tabel_.raekker + 1),
                std::vector<bool>(static_cast<std::size_t>(tabel_.kolonner + 1), false));
  for (int r = 1; r <= tabel_.raekker; ++r)
    for (int c = 1; c <= tabel_.kolonner; ++c)
      laast_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = tabel_.laast && tabel_.laast(k, person_, r, c);
  // Saved after the recalculation, so that the file holds the figures the window shows.
  hoved_.GemPRKunde();
  Fyld();
  FyldSum();
  // Last of all, so a listener finds the figures already saved and shown.
  if (EfterCyklus) EfterCyklus();
}

// Redraws without recalculating, saving or calling EfterCyklus. A listener to EfterCyklus can
// therefore call it without starting an endless round.
void FastRaekkeModel::Vis() {
  Fyld();
  FyldSum();
}

bool FastRaekkeModel::Gem(int r, int c, double v) {
  // An unsigned cell raises a negative minimum to zero: with a minimum of -100 the figure -5 is
  // accepted in an ordinary cell but refused in an unsigned one.
  const double min = input_->Unsigned(r, c) ? std::max(0.0, tabel_.min) : tabel_.min;
  // A figure outside the cell's range leaves the record as it was.
  if (v < min || v > tabel_.max || !tabel_.saet) return false;
  tabel_.saet(hoved_.Kontekst(), person_, r, c, v);
  return true;
}

void FastRaekkeModel::TilpasBredder(int inputBredde, int sumBredde) {
  TilpasKolonneBredde(*input_, inputBredde, 0);
  if (HarSum()) TilpasKolonneBredde(*sum_, sumBredde, tabel_.sumTekstKolonne);
}

void FastRaekkeModel::Drop(int r, int c, const std::string& tekst) { input_->DropText(r, c, tekst); }

bool FastRaekkeModel::Tast(ui::GridKey key, unsigned mods) {
  if (key != ui::GridKey::Enter || mods != ui::NoMods) return false;
  // Read before anything is committed, since without AutoEnter the key toggles between ending and
  // starting an edit.
  const bool redigerede = input_->IsEditing();
  if (!AutoEnter) {
    if (redigerede) input_->CommitEdit();
    else input_->BeginEdit();
    return true;
  }
  input_->CommitEdit();
  int r = input_->CurrentRow(), c = input_->CurrentCol();
  // The last visible row, found from the bottom up. With 46 rows and the last two hidden it is 44;
  // row 1 is taken even if all are hidden.
  int sidste = tabel_.raekker;
  while (sidste > 1 && input_->RowHidden(sidste)) --sidste;
  // Steps over hidden rows but never past the last visible one: with row 3 of 5 hidden, row 2
  // leads to row 4. The callers make sure the current row is above the last.
  const auto naesteRaekke = [&] {
    int n = r + 1;
    while (n < sidste && input_->RowHidden(n)) ++n;
    return n;
  };
  if (tabel_.enterLangsRaekken) {
    int sidsteKolonne = tabel_.kolonner;
    while (sidsteKolonne > 1 && input_->ColumnHidden(sidsteKolonne)) --sidsteKolonne;
    // After the last visible column Enter goes to column 1 of the next row; on the last row it
    // returns to column 1 of the same row.
    if (c >= sidsteKolonne) {
      c = 1;
      if (r < sidste) r = naesteRaekke();
    } else {
      ++c;
    }
  } else if (r >= sidste) {
    // Moving downwards, the last row leads to the top of the next column, or of the same column
    // when the next is hidden or does not exist.
    r = 1;
    if (c < tabel_.kolonner && !input_->ColumnHidden(c + 1)) ++c;
  } else {
    r = naesteRaekke();
  }
  input_->SetCurrent(r, c);
  return true;
}

BilagStribe FastRaekkeModel::Stribe() const {
  if (!tabel_.post) return {};
  BilagStribe s{true, true, true};
  if (tabel_.stribeEfterIndstillinger) {
    // The strip's fields stand for the ID, voucher and note columns of a list.
    const SkjulteKolonner skjult = GetHiddenColumns({}, {0, 1, 2}, SkjulteKolonner{});
    s.bilag = !skjult[1];
    s.note = !skjult[2];
    s.vist = s.bilag || s.note;
  }
  return s;
}

std::uint16_t FastRaekkeModel::BilagNr() const {
  const TBasisObj* post = Post();
  return post ? post->BilagNr : 0;
}

bool FastRaekkeModel::SaetBilagNr(const std::string& tekst) {
  TBasisObj* post = Post();
  // Length and digits are tested before the conversion, so std::stoi cannot throw. "007" becomes 7
  // and an empty text 0, while "12a" and "1234" are refused and leave the number as it was.
  if (!post || tekst.size() > 3 ||
      !std::all_of(tekst.begin(), tekst.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
    return false;
  const auto nr = static_cast<std::uint16_t>(tekst.empty() ? 0 : std::stoi(tekst));
  // An unchanged number counts as accepted but does not cause a save.
  if (nr == post->BilagNr) return true;
  post->BilagNr = nr;
  hoved_.GemPRKunde();
  return true;
}

bool FastRaekkeModel::HarNote() const {
  const TBasisObj* post = Post();
  return post && post->NoteBool != 0;
}

std::vector<std::string> FastRaekkeModel::Note() const {
  std::vector<std::string> linjer;
  if (const TBasisObj* post = Post(); post && post->NoteObj)
    for (std::uint16_t i = 0; i < post->NoteObj->Count(); ++i) linjer.push_back(post->NoteObj->GetString(i));
  return linjer;
}

void FastRaekkeModel::SaetNote(const std::vector<std::string>& linjer) {
  // An open edit is stored first, before the note is changed and the customer saved.
  input_->CommitEdit();
  TBasisObj* post = Post();
  if (!post) return;
  if (!post->NoteObj) post->NoteObj = std::make_unique<base::TObjStringList>();
  post->NoteObj->Clear();
  for (const std::string& l : linjer) post->NoteObj->Add(l);
  // The mark follows the number of lines, so an empty note clears it although the list object
  // remains.
  post->NoteBool = post->NoteObj->Count() > 0 ? 1 : 0;
  hoved_.GemPRKunde();
}

bool FastRaekkeModel::HarPersonKnap() const {
  if (!tabel_.personKnap) return false;
  int foerste = 1, sidste = 1;
  HentPersonInterval(hoved_.Kontekst(), 0, foerste, sidste);
  return foerste != sidste;
}

std::string FastRaekkeModel::PersonKnapTekst() const { return person_ == 1 ? "&Person 2" : "&Person 1"; }

bool FastRaekkeModel::SkiftPerson() {
  if (!HarPersonKnap()) return false;
  // The edit must end before the person changes, or the figure typed for one would be stored on
  // the other.
  input_->CommitEdit();
  // Turns 1 into 2 and 2 into 1.
  person_ = 3 - person_;
  Aktiver();
  EfterAendring();
  TilFoersteAabne();
  return true;
}

PopupIndhold FastRaekkeModel::PopupOverInput(const ui::ChildList& aabne, int r, int kolonne) const {
  PopupIndhold p;
  p.lommeregner = true;
  p.hvadErDet = true;
  const int celle = (tabel_.hjaelpPrRaekke ? r : kolonne) + tabel_.hjaelpForskydning;
  // Outside the cells the row or column is negative, and the help number keeps its default.
  if (r >= 0 && kolonne >= 0) p.hjaelp = GetColumnHelpContext(aabne, tabel_.type, static_cast<std::uint32_t>(celle));
  return p;
}

void FastRaekkeModel::Luk(bool ok) {
  input_->CommitEdit();
  TBasisObj* post = Post();
  // Only a modal table with a record has a copy, so other tables close without a question. The
  // changes were already saved cycle by cycle; OK therefore only drops the copy, while No has to
  // write it back.
  if (!ok && kopi_ && post && !kopi_->IsEqual(post)) {
    const auto svar = platform::userInteraction().ask(platform::MessageKind::Information, kPRModulTitel,
                                                      "Data er ændret. Ønskes ændringerne gemt?",
                                                      platform::Yes | platform::No, platform::Answer::Yes);
    if (svar != platform::Answer::Yes) {
      // Into the same object, which the file then holds again.
      kopi_->CopyTo(*post);
      hoved_.GemPRKunde();
    }
  }
  kopi_.reset();
}

// Translates a row of the table to the number its figure is stored under, which has gaps. Row 13
// gives 12 and row 14 gives 14; row 15 gives 15 and row 16 gives 17; row 22 gives 23 and row 23
// gives 27; row 32 gives 36, row 33 gives 39 and row 34 gives 41. Reading and writing must both go
// through it, or a figure ends up under another row.
int ExTalArt(int r) {
  if (r <= 13) return r - 1;
  if (r <= 15) return r;
  if (r <= 22) return r + 1;
  if (r <= 32) return r + 4;
  if (r == 33) return 39;
  return r + 7;
}

namespace {

FastRaekkeTabel LavExTal() {
  FastRaekkeTabel t;
  t.type = skaerm::ExTal;
  t.raekker = 46;
  t.kolonner = 2;
  t.bredder = {400, 80, 80};
  // The column number is passed as the first index and the translated row as the second; the
  // columns stand for person 1 and person 2.
  t.hent = [](TAcctContext& k, int, int r, int c) { return k.Kunde.GetExAarTal().GetTal(c, ExTalArt(r)); };
  t.saet = [](TAcctContext& k, int, int r, int c, double v) { k.Kunde.GetExAarTal().SetTal(c, ExTalArt(r), v); };
  t.laast = [](TAcctContext& k, int, int r, int) {
    // Figures taken over from last year stay until the year is unlocked; row 45 has no figure this year.
    return r == 45 || (k.Kunde.GetExAarTal().Transfered != 0 && k.Kunde.UnlockExYear == 0);
  };
  // Rows 45 and 46 exist in the table but are not shown, so the Enter key treats row 44 as the
  // last.
  t.raekkeSkjult = [](TAcctContext&, int r) { return r >= 45; };
  t.kolonneSkjult = [](TAcctContext& k, int c) {
    int foerste = 1, sidste = 1;
    HentPersonInterval(k, 0, foerste, sidste);
    // A column is shown only if its person is within the customer's interval: 1 to 1 hides column
    // 2, 2 to 2 hides column 1, and 1 to 2 shows both.
    return (c == 1 && foerste == 2) || (c == 2 && sidste == 1);
  };
  return t;
}

}  // namespace

const FastRaekkeTabel& ExTalTabel() {
  static const FastRaekkeTabel t = LavExTal();
  return t;
}

}  // namespace quarel::accounting::forms
