/*
 * Runs a card window, which shows one item of a customer's list per tab in three grids: header
 * fields, amounts for two years, and sums. What differs between screens comes from the
 * KortFormTabel handed to the constructor. An edit fires a grid callback, SkrivHeader or
 * SkrivInput stores it in the item, and EfterAendring then recalculates, saves and redraws from
 * the item. While fylder_ is set, the grids are being filled and their callbacks do nothing.
 * Actions that change tab or list first call Behold, so that an open editor is settled before the
 * current item changes.
 */
#include "accounting/forms/kort_form.h"

#include <algorithm>
#include <cmath>

#include "accounting/calc/shared.h"
#include "accounting/forms/celle_tekster.h"
#include "accounting/forms/hjaelp_numre.h"
#include "accounting/forms/skaerm_tabeller.h"
#include "accounting/shell/pr_hoved.h"
#include "accounting/shell/pr_start.h"
#include "base/numbers.h"
#include "base/texts.h"
#include "platform/codec.h"
#include "platform/user_interaction.h"

namespace quarel::accounting::forms {

namespace {

constexpr int kHeaderOverskrift = 52;
constexpr int kLinieHoejde = 21;
constexpr int kAarBredde = 86;
constexpr int kBoksBredde = 25;
// A row text is kept in a buffer of 60 characters.
constexpr std::size_t kRaekkeTekstLaengde = 60;

std::string RaekkeTekst(const std::string& s) { return platform::utf8Truncate(s, kRaekkeTekstLaengde); }

// A percentage as its cell shows it: two decimals, empty for 0.
std::string ProcentTekst(double v) { return v == 0 ? std::string() : base::FormatReal(0, 2, false, v); }

// A typed percentage: digits with one decimal comma (or point); none for anything else.
std::optional<double> LaesProcent(std::string t) {
  t = base::TrimBlanks(t);
  // A cleared cell counts as 0, which matches ProcentTekst: it shows 0 as an empty text, so the
  // two directions agree.
  if (t.empty()) return 0.0;
  // Points become commas before the separators are counted, so both signs count as one kind.
  // "12.5" and "12,5" read alike, while "1.234,5" ends up with two commas and is refused.
  std::replace(t.begin(), t.end(), '.', ',');
  if (std::count(t.begin(), t.end(), ',') > 1) return std::nullopt;
  // A minus sign fails this test, so a negative percentage is refused here as unreadable and never
  // reaches a range check.
  if (!std::all_of(t.begin(), t.end(), [](char c) { return (c >= '0' && c <= '9') || c == ','; })) return std::nullopt;
  // A lone separator passes the two tests above without holding a digit, so it is turned away
  // before the conversion.
  if (t == ",") return std::nullopt;
  return base::StrToFloatDef(t, 0);
}

// The two belong together: the highest price, 99999,9999, uses all four decimals and takes ten
// characters, within the eleven that FyldInput allows the cell. Raising either means checking that
// length too.
constexpr int kPrisDecimaler = 4;
constexpr double kPrisMax = 99'999.9999;

}  // namespace

// Sets up the grids and their callbacks, then runs the first cycle. The table is the source of all
// column and row numbers used later, so the grids are sized from it once and keep that shape.
KortFormModel::KortFormModel(PRHoved& hoved, const KortFormTabel& tabel) : hoved_(hoved), tabel_(tabel) {
  const int kolonner = static_cast<int>(tabel_.header.size());
  std::vector<bool> skjult = SkjulteKolonnerAf(tabel_.header);
  if (tabel_.andelKolonne >= 0 && tabel_.andelKolonne < kolonner && EnPerson())
    skjult[static_cast<std::size_t>(tabel_.andelKolonne)] = true;

  // The grid entered first: the amounts of an existing item, the text of a new one.
  fokus_ = Antal() > 0 ? Gitter::Input : Gitter::Header;
  // With a single person the share has no meaning to enter, so its column is hidden and fuldAndel
  // is run on the items already there. The loop starts at 1 when slot 0 is a placeholder, which is
  // left as it is.
  if (EnPerson() && tabel_.fuldAndel) {
    base::TObjList& liste = Liste();
    for (int i = tabel_.pladsholder ? 1 : 0; i < liste.Count(); ++i) tabel_.fuldAndel(liste.ItemAs<TBasisObj>(i));
  }
  // Comes after the choice of focus, which needs to see whether the list was empty, and before the
  // first cycle, which needs an item to show.
  SikrPost();

  // Row 0 holds the captions and row 1 the fields of the current item, which is why the header
  // callbacks and fills work on row 1.
  header_ = std::make_unique<ui::GridModel>(2, kolonner);
  header_->SetDefaultRowHeight(kLinieHoejde);
  for (int c = 0; c < kolonner; ++c) {
    header_->SetColumnWidth(c, tabel_.header[static_cast<std::size_t>(c)].bredde);
    header_->SetColumnHidden(c, skjult[static_cast<std::size_t>(c)]);
  }
  header_->SetRowHeight(0, kHeaderOverskrift);
  header_->SetRowHeight(1, kLinieHoejde);
  header_->OnCellChanged = [this](int r, int c) {
    // Filling the grid also changes cells. Without the fylder_ test a redraw would be written back
    // as an edit and start another cycle.
    if (fylder_ || r != 1) return;
    SkrivHeader(c);
    const ListeKolonne& k = tabel_.header[static_cast<std::size_t>(c)];
    // A code outside the column's list opens its chooser once the edit is kept.
    if (k.vaelger != Vaelger::Ingen && !lukker_ && tabel_.ugyldigtValg && tabel_.ugyldigtValg(Aktuelt(), c) &&
        !HeaderLaast(c) && AabnVaelger)
      AabnVaelger(k, Aktuelt());
    EfterAendring();
  };
  header_->OnChooserClicked = [this](int, int) { Vaelg(); };
  header_->OnDropOnText = [this](int, int) { Besked("Beløb kan kun overføres til åbne felter"); };
  header_->OnDropRefused = header_->OnDropOnText;

  // One row more than the table has, for the heading. Grid row r therefore belongs to raekker[r -
  // 1] throughout the class.
  input_ = std::make_unique<ui::GridModel>(static_cast<int>(tabel_.raekker.size()) + 1, tabel_.inputKolonner);
  input_->SetDefaultRowHeight(kLinieHoejde);
  for (int c = 0; c < tabel_.inputKolonner; ++c) {
    // The widths in the table begin with grid column 1, so they are read one place lower. For
    // column 0 this index wraps round, but the test of c > 0 comes first and keeps it from being
    // used.
    const std::size_t i = static_cast<std::size_t>(c - 1);
    const int bredde = c > 0 && i < tabel_.inputBredder.size() ? tabel_.inputBredder[i] : kAarBredde;
    input_->SetColumnWidth(c, c == tabel_.boksKolonne ? kBoksBredde : bredde);
    const bool altid = std::find(tabel_.skjultInput.begin(), tabel_.skjultInput.end(), c) != tabel_.skjultInput.end();
    // The last-year column stays shown whatever the settings say: the card's own rows are its only entry.
    input_->SetColumnHidden(c, altid);
  }
  input_->OnCellChanged = [this](int r, int c) {
    if (fylder_) return;
    SkrivInput(r, c);
    // Cleared only after SkrivInput has read it. The mark set by OnAmountDropped thus covers one
    // change, and the next typed amount gets its warning again.
    droppet_ = false;
    EfterAendring();
  };
  input_->OnDrop = [this](int r, int c, const std::string& tekst) { Drop(r, c, tekst); };
  input_->OnDropRefused = [this](int r, int) {
    // Locked amount cells take no drop and say nothing; the heading row is outside the amounts.
    if (r < 1) Besked("Beløb kan kun overføres til åbne felter");
  };
  input_->OnDropOnText = [this](int r, int) {
    Besked(r < 1 ? "Beløb kan kun overføres til åbne felter" : "Beløb kan kun overføres til felter indeholdende beløb");
  };
  input_->OnAmountDropped = [this](int r, int c, double) {
    input_->SetCurrent(r, c);
    droppet_ = true;
  };
  // Bars drops in the last-year column unless the row allows them through dropSidsteAar. This is
  // separate from the lock: such a cell may still be open for typing.
  input_->RefusesDrop = [this](int r, int c) {
    return r >= 1 && r <= static_cast<int>(tabel_.raekker.size()) && Aar(c) == 2 &&
           !tabel_.raekker[static_cast<std::size_t>(r - 1)].dropSidsteAar;
  };
  input_->OnBoxClicked = [this](int r, int c) {
    if (c == tabel_.boksKolonne) Boks(r);
  };
  // What the row cannot take is refused as the edit ends, and the editor keeps it for mending.
  input_->RefusesEntry = [this](int r, int c, const std::string& tekst) { return Afvisning(r, c, tekst); };

  // At least one column even when the table gives no widths, because the name of the sum view is
  // always written to cell (0, 0).
  const int sumKolonner = std::max<int>(static_cast<int>(tabel_.sumBredder.size()), 1);
  sum_ = std::make_unique<ui::GridModel>(3, sumKolonner);
  for (int c = 0; c < static_cast<int>(tabel_.sumBredder.size()); ++c)
    sum_->SetColumnWidth(c, tabel_.sumBredder[static_cast<std::size_t>(c)]);

  aktieIndk_ = tabel_.aktieSkaerm != 0 && !Kontekst().Stamdata.FBegrSkpl();
  Aktiver();
  header_->SetCurrent(1, 0);
  input_->SetCurrent(1, tabel_.kolonneDetteAar);
  KolonneFarver();
  EfterAendring();
  // Has to follow the cycle above: the delete and trade buttons depend on laast_, which is worked
  // out by Laas during it.
  OpdaterKnapper();
}

KortFormModel::~KortFormModel() = default;

TAcctContext& KortFormModel::Kontekst() const { return hoved_.Kontekst(); }

base::TObjList& KortFormModel::Liste() const { return tabel_.liste(Kontekst()); }

// The number of tabs, with the placeholder in slot 0 not counted. The floor of 0 covers an empty
// list with a placeholder table, where 0 - 1 would give -1.
int KortFormModel::Antal() const { return std::max(Liste().Count() - (tabel_.pladsholder ? 1 : 0), 0); }

// Valid only while the list holds the chosen tab, which SikrPost sees to. The reference must not
// be kept across a deletion or replacement in the list.
TBasisObj& KortFormModel::Aktuelt() const { return Liste().ItemAs<TBasisObj>(Element(valgt_)); }

bool KortFormModel::Tom(int fane) const { return Liste().ItemAs<TBasisObj>(Element(fane)).IsEmpty(); }

// The case is told from the interval of persons: when its first and last number are the same,
// there is one person.
bool KortFormModel::EnPerson() const {
  int foerste = 1, sidste = 1;
  HentPersonInterval(Kontekst(), 0, foerste, sidste);
  return foerste == sidste;
}

std::string KortFormModel::Titel() const { return HentSkaermTitel(tabel_.type); }

void KortFormModel::SikrPost() {
  base::TObjList& liste = Liste();
  // Adds until there is a tab to show. With a placeholder an empty list gets two items: the first
  // fills slot 0 and still gives no tab, the second becomes tab 0.
  while (Antal() < 1 || (tabel_.pladsholder && liste.Count() < 2)) {
    auto ny = tabel_.nyPost();
    // A single customer's items are his alone, new ones too.
    if (EnPerson() && tabel_.fuldAndel) tabel_.fuldAndel(*ny);
    liste.Add(std::move(ny));
  }
  // std::clamp needs an upper bound not below the lower one. The loop above guarantees this, as
  // Antal() is now at least 1.
  valgt_ = std::clamp(valgt_, 0, Antal() - 1);
}

// Writes the fixed texts and names this card as the active screen in the shared module state. It
// is run again after a sub-window or a trade, so that the state and the headings are this card's
// once more.
void KortFormModel::Aktiver() {
  ModulTilstand().AktivSkaermType = tabel_.type;
  fylder_ = true;
  header_->BeginUpdate();
  for (int c = 0; c < header_->ColCount(); ++c) {
    header_->SetKind(0, c, ui::CellKind::Caption);
    header_->SetText(0, c, KolonneOverskrift(HentHeaderKolonneTitel(tabel_.type, static_cast<std::uint8_t>(c))));
    header_->SetLocked(0, c, true);
    header_->SetColor(0, c, ui::clAqua);
    header_->SetFontColor(0, c, ui::clBlack);
    const ui::CellKind kind = tabel_.header[static_cast<std::size_t>(c)].kind;
    // A masked field has its digits at the right edge (FyldHeader), and the caption follows it.
    header_->SetRightAligned(0, c, kind == ui::CellKind::Masked);
  }
  header_->EndUpdate();
  input_->BeginUpdate();
  for (int c = 0; c < input_->ColCount(); ++c) {
    std::string t;
    HentInputKolonneTitel(tabel_.type, static_cast<std::uint8_t>(c), t);
    input_->SetKind(0, c, ui::CellKind::Caption);
    input_->SetText(0, c, KolonneOverskrift(t));
    input_->SetRightAligned(0, c, c != 0);
    input_->SetLocked(0, c, true);
    input_->SetColor(0, c, ui::clAqua);
    input_->SetFontColor(0, c, ui::clBlack);
  }
  input_->SetRowHeight(0, kHeaderOverskrift);
  for (int r = 1; r < input_->RowCount(); ++r) {
    input_->SetKind(r, 0, ui::CellKind::FieldNumber);
    input_->SetText(r, 0, RaekkeTekst(HentFastRaekkeTekst(tabel_.type, static_cast<std::uint8_t>(r))));
    input_->SetLocked(r, 0, true);
    input_->SetColor(r, 0, ui::clSilver);
    input_->SetFontColor(r, 0, ui::clBlack);
    input_->SetRowHeight(r, kLinieHoejde);
  }
  input_->EndUpdate();
  FyldSumOverskrifter(*sum_, tabel_.type, 0);
  sum_->SetText(0, 0, SumVisningNavn(sumVisning_));
  fylder_ = false;
}

// Gives column 0 what the window width leaves over after the other columns. The hidden flags go
// along, so that the calculation can tell which columns take up no room.
void KortFormModel::TilpasBredder(int headerBredde, int inputBredde, int sumBredde) {
  const auto tilpas = [](ui::GridModel& g, int bredde) {
    std::vector<int> bredder;
    SkjulteKolonner skjult{};
    for (int c = 0; c < g.ColCount(); ++c) {
      bredder.push_back(g.ColumnWidth(c));
      if (c < static_cast<int>(skjult.size())) skjult[static_cast<std::size_t>(c)] = g.ColumnHidden(c);
    }
    g.SetColumnWidth(0, CalcRemainingColumnWidth(bredde, bredder, skjult, 0));
  };
  tilpas(*header_, headerBredde);
  tilpas(*input_, inputBredde);
  tilpas(*sum_, sumBredde);
}

// ---- the cycle

void KortFormModel::Laas() {
  TAcctContext& k = Kontekst();
  const int e = Element(valgt_);
  // An item carried over from last year has its last-year figures closed, unless the customer's
  // UnlockExYear is set. The flag touches year 2 only; this year's amounts stay open.
  const bool overfoert = Aktuelt().Transfered != 0 && k.Kunde.UnlockExYear == 0;
  laast_ = tabel_.postLaast && tabel_.postLaast(k, e);
  headerLaast_.assign(tabel_.header.size(), false);
  if (tabel_.headerLaas) {
    const std::vector<bool> l = tabel_.headerLaas(k, e);
    // The table's answer may be shorter or longer than the header. Columns it does not mention
    // stay open, and surplus entries are ignored.
    for (std::size_t c = 0; c < l.size() && c < headerLaast_.size(); ++c) headerLaast_[c] = l[c];
  }
  for (std::size_t c = 0; c < headerLaast_.size(); ++c) {
    const bool fri = std::find(tabel_.laasFriHeader.begin(), tabel_.laasFriHeader.end(), static_cast<int>(c)) !=
                     tabel_.laasFriHeader.end();
    // laasFriHeader exempts a column from the lock on the whole item only. A column locked by its
    // own definition or by headerLaas stays closed even when it is on that list.
    headerLaast_[c] = headerLaast_[c] || tabel_.header[c].laast || (laast_ && !fri);
  }
  // Indexed by grid row and by year minus 1, so last year in row 3 is [3][1]. Row 0 is filler that
  // lets the grid's row number be used directly.
  inputLaast_.assign(tabel_.raekker.size() + 1, std::vector<bool>(2, false));
  for (int r = 1; r <= static_cast<int>(tabel_.raekker.size()); ++r)
    for (int aar = 1; aar <= 2; ++aar) {
      const bool egen = tabel_.inputLaas && tabel_.inputLaas(k, e, r, aar);
      inputLaast_[static_cast<std::size_t>(r)][static_cast<std::size_t>(aar - 1)] =
          laast_ || egen || (aar == 2 && overfoert);
    }
  prisLaast_.assign(tabel_.priser.size(), false);
  for (std::size_t i = 0; i < tabel_.priser.size(); ++i)
    prisLaast_[i] = laast_ || (tabel_.prisLaas && tabel_.prisLaas(k, e, tabel_.priser[i].kolonne));
}

// Returns a pointer into tabel_.priser, or null for a column that holds no price. InputLaast
// relies on that: it works out the index into prisLaast_ from the pointer.
const KortPris* KortFormModel::Pris(int kolonne) const {
  for (const KortPris& p : tabel_.priser)
    if (p.kolonne == kolonne) return &p;
  return nullptr;
}

// Tells the cells that hold decimals as text from those the grid keeps as amounts. Drop needs the
// difference, because a text cell has to be parsed and range-checked here.
bool KortFormModel::DecimalCelle(int r, int kolonne) const {
  if (r < 1 || r > static_cast<int>(tabel_.raekker.size())) return false;
  if (Pris(kolonne) != nullptr) return r == tabel_.prisRaekke;
  const KortRaekke& raekke = tabel_.raekker[static_cast<std::size_t>(r - 1)];
  return Aar(kolonne) != 0 && (raekke.procent || raekke.decimaler > 0);
}

// A column outside the list counts as locked. That also covers the time before the first Laas,
// when the list is empty.
bool KortFormModel::HeaderLaast(int kolonne) const {
  return kolonne < 0 || kolonne >= static_cast<int>(headerLaast_.size()) ||
         headerLaast_[static_cast<std::size_t>(kolonne)];
}

// The result, 1 for this year and 2 for last year, is the same number the row's tal and saetTal
// take. 0 means that the column holds no yearly amount.
int KortFormModel::Aar(int kolonne) const {
  if (kolonne == tabel_.kolonneDetteAar) return 1;
  if (kolonne == tabel_.kolonneSidsteAar) return 2;
  return 0;
}

bool KortFormModel::InputLaast(int r, int kolonne) const {
  if (const KortPris* p = Pris(kolonne)) {
    const std::size_t i = static_cast<std::size_t>(p - tabel_.priser.data());
    return r != tabel_.prisRaekke || i >= prisLaast_.size() || prisLaast_[i];
  }
  const int aar = Aar(kolonne);
  // The heading and columns without a year answer as locked, so that a caller need not test for
  // them first.
  if (r < 1 || r >= static_cast<int>(inputLaast_.size()) || aar == 0) return true;
  return inputLaast_[static_cast<std::size_t>(r)][static_cast<std::size_t>(aar - 1)];
}

// The order matters. An item must exist before the calculation and the redraw, the customer is
// saved with the calculated figures in it, and the grids are filled last so that they show the
// result.
void KortFormModel::EfterAendring() {
  SikrPost();
  if (tabel_.beregn) tabel_.beregn(Kontekst());
  hoved_.GemPRKunde();
  Vis();
}

void KortFormModel::Vis() {
  // Laas comes first, since the two fills after it take colours and locks from the tables it
  // builds. The new state of an item can change its own locks.
  Laas();
  FyldHeader();
  FyldInput();
  FyldSum();
}

void KortFormModel::FyldHeader() {
  fylder_ = true;
  header_->BeginUpdate();
  const TBasisObj& post = Aktuelt();
  for (int c = 0; c < header_->ColCount(); ++c) {
    const ListeKolonne& k = tabel_.header[static_cast<std::size_t>(c)];
    if (header_->Kind(1, c) != k.kind) header_->SetKind(1, c, k.kind);
    if (k.kind == ui::CellKind::Masked) header_->SetMask(1, c, k.maske);
    if (k.maxLength > 0) header_->SetMaxLength(1, c, k.maxLength);
    header_->SetChooser(1, c, k.vaelger != Vaelger::Ingen);
    header_->SetRightAligned(1, c, k.kind == ui::CellKind::Masked);
    switch (k.kind) {
      case ui::CellKind::Text: header_->SetText(1, c, k.tekst ? k.tekst(post) : std::string()); break;
      case ui::CellKind::Masked: header_->SetText(1, c, k.tal ? TalTekst(k.tal(post)) : std::string()); break;
      case ui::CellKind::SubSpecBox: header_->SetBoxState(1, c, post.NoteBool ? ui::kBoxLines : ui::kBoxNoLines); break;
      default: break;
    }
    const bool laast = HeaderLaast(c);
    header_->SetLocked(1, c, laast);
    ui::TColor farve = laast ? ui::clSilver : ui::clWindow;
    ui::TColor tekst = laast ? ui::clBlack : ui::clWindowText;
    // A finished item is marked in the first cell only. This overrides the lock colours chosen
    // just above, but not the lock itself.
    if (c == 0 && post.Finished) {
      farve = ui::clNavy;
      tekst = ui::clWhite;
    }
    header_->SetColor(1, c, farve);
    header_->SetFontColor(1, c, tekst);
  }
  header_->EndUpdate();
  fylder_ = false;
}

void KortFormModel::FyldInput() {
  fylder_ = true;
  input_->BeginUpdate();
  const TBasisObj& post = Aktuelt();
  for (int r = 1; r < input_->RowCount(); ++r) {
    const KortRaekke& raekke = tabel_.raekker[static_cast<std::size_t>(r - 1)];
    for (int c = 1; c < input_->ColCount(); ++c) {
      const int aar = Aar(c);
      // The box column is dealt with before the year and price tests, because it belongs to
      // neither. A row without a box gets an empty, locked cell.
      if (c == tabel_.boksKolonne) {
        if (raekke.boks) {
          if (input_->Kind(r, c) != ui::CellKind::SubSpecBox) input_->SetKind(r, c, ui::CellKind::SubSpecBox);
          input_->SetBoxState(r, c, raekke.boks(post) ? ui::kBoxLines : ui::kBoxNoLines);
        } else {
          input_->SetKind(r, c, ui::CellKind::Empty);
        }
        input_->SetLocked(r, c, !raekke.boks);
        input_->SetColor(r, c, ui::clBtnFace);
        continue;
      }
      const KortPris* pris = Pris(c);
      // A figure typed with decimals; a minus its row cannot take is refused as it is typed.
      const auto tekstCelle = [&](int laengde, const std::string& tekst, double min) {
        if (input_->Kind(r, c) != ui::CellKind::Text) input_->SetKind(r, c, ui::CellKind::Text);
        input_->SetMaxLength(r, c, laengde);
        input_->SetRightAligned(r, c, true);
        input_->SetUnsigned(r, c, min >= 0);
        input_->SetText(r, c, tekst);
      };
      // A price shows on one row only, so this test comes before the one that blanks the rest of
      // the column. A price without a reader shows as 0.
      if (pris != nullptr && r == tabel_.prisRaekke) {
        tekstCelle(11, DecimalTekst(pris->tal ? pris->tal(post) : 0, kPrisDecimaler), 0);
      } else if (pris != nullptr || aar == 0) {
        // A price column off its row is grey; a column of nothing is blank.
        input_->SetKind(r, c, ui::CellKind::Empty);
        input_->SetLocked(r, c, true);
        input_->SetColor(r, c, pris != nullptr ? ui::clSilver : ui::clWindow);
        continue;
      } else {
        const double v = raekke.tal ? raekke.tal(post, aar) : 0;
        if (raekke.decimaler > 0) {
          tekstCelle(14, DecimalTekst(v, raekke.decimaler), raekke.min);
        } else if (raekke.procent) {
          // Six characters are just enough for "100,00", the longest percentage the row accepts.
          tekstCelle(6, ProcentTekst(v), 0);
        } else {
          if (input_->Kind(r, c) != ui::CellKind::Amount) input_->SetKind(r, c, ui::CellKind::Amount);
          input_->SetAmount(r, c, v);
          // What the row cannot take, a minus or a figure beyond its range, is refused as it is typed.
          input_->SetAmountRange(r, c, raekke.min, raekke.max);
        }
      }
      const bool laast = InputLaast(r, c);
      input_->SetLocked(r, c, laast);
      input_->SetColor(r, c, laast ? ui::clSilver : ui::clWindow);
      input_->SetFontColor(r, c, laast ? ui::clBlack : ui::clWindowText);
    }
  }
  input_->EndUpdate();
  fylder_ = false;
}

void KortFormModel::FyldSum() {
  // Without a sum function the grid keeps the headings put there by Aktiver.
  if (!tabel_.summer) return;
  const std::vector<SumRaekke> raekker = tabel_.summer(Kontekst(), sumVisning_);
  sum_->BeginUpdate();
  sum_->SetText(0, 0, SumVisningNavn(sumVisning_));
  FyldSumRaekker(*sum_, raekker);
  // "I alt" stands out in grey above the items.
  for (int c = 0; c < sum_->ColCount(); ++c) sum_->SetColor(1, c, ui::clGray);
  sum_->EndUpdate();
}

void KortFormModel::SkrivHeader(int c) {
  const ListeKolonne& k = tabel_.header[static_cast<std::size_t>(c)];
  TBasisObj& post = Aktuelt();
  switch (k.kind) {
    case ui::CellKind::Text:
      if (k.saetTekst) k.saetTekst(post, header_->Text(1, c));
      break;
    // Reads the digits and skips everything else, so blanks left by the mask do no harm: "12 "
    // gives 1, then 12. An empty field gives 0 and is stored as such. For a share column with max
    // 100, 150 is not stored; the message is shown, and the cycle afterwards puts the old number
    // back in the cell.
    case ui::CellKind::Masked: {
      if (!k.saetTal) break;
      double v = 0;
      for (char ch : header_->Text(1, c))
        if (ch >= '0' && ch <= '9') v = v * 10 + (ch - '0');
      // A number beyond the column's range leaves the item as it was.
      if (v <= k.max) k.saetTal(post, v);
      else if (!k.overMax.empty())
        platform::userInteraction().showMessage(platform::MessageKind::Error, kPRModulTitel, k.overMax);
      break;
    }
    default: break;
  }
}

// Answers with the reason for refusing a text, or with an empty text when the entry may be kept.
// It changes nothing, so the grid can ask while the editor is still open.
std::string KortFormModel::Afvisning(int r, int c, const std::string& tekst) const {
  if (Pris(c) != nullptr)
    return r == tabel_.prisRaekke ? DecimalTekstAfvisning(tekst, kPrisDecimaler, 0, kPrisMax) : std::string();
  if (r < 1 || r > static_cast<int>(tabel_.raekker.size()) || Aar(c) == 0) return {};
  const KortRaekke& raekke = tabel_.raekker[static_cast<std::size_t>(r - 1)];
  if (raekke.procent) {
    // Unreadable text and a number out of range get the same answer. "100" passes and "100,5" does
    // not; an empty cell reads as 0 and passes.
    const std::optional<double> v = LaesProcent(tekst);
    if (v && *v >= 0 && *v <= 100) return {};
    return HentFastRaekkeTekst(tabel_.type, static_cast<std::uint8_t>(r)) + " skal være mellem 0 og 100";
  }
  if (raekke.decimaler > 0) return DecimalTekstAfvisning(tekst, raekke.decimaler, raekke.min, raekke.max);
  // Whole amounts are not judged here. Their limits are given to the cell in FyldInput and tested
  // once more in SkrivInput.
  return {};
}

void KortFormModel::SkrivInput(int r, int c) {
  // A text a cell of decimals cannot keep stays in its editor (Afvisning): what comes here reads.
  if (const KortPris* pris = Pris(c)) {
    if (r != tabel_.prisRaekke || !pris->saetTal) return;
    // The text is parsed again with the same limits Afvisning used, so a value that fails leaves
    // the item unchanged.
    if (const auto v = LaesDecimal(input_->Text(r, c), kPrisDecimaler, 0, kPrisMax)) pris->saetTal(Aktuelt(), *v);
    return;
  }
  const int aar = Aar(c);
  if (r < 1 || r > static_cast<int>(tabel_.raekker.size()) || aar == 0) return;
  const KortRaekke& raekke = tabel_.raekker[static_cast<std::size_t>(r - 1)];
  if (!raekke.saetTal) return;
  TBasisObj& post = Aktuelt();
  if (raekke.procent) {
    if (const auto v = LaesProcent(input_->Text(r, c))) raekke.saetTal(post, aar, *v);
    return;
  }
  if (raekke.decimaler > 0) {
    if (const auto v = LaesDecimal(input_->Text(r, c), raekke.decimaler, raekke.min, raekke.max))
      raekke.saetTal(post, aar, *v);
    return;
  }
  // An amount outside the row's range leaves the item as it was: a typed one says so, a dropped one not.
  const double v = input_->Amount(r, c);
  // The redraw that follows takes the amount from the item, so a refused figure disappears from
  // the cell and the former one returns.
  if (const std::string fejl = BeloebAfvisning(v, raekke.min, raekke.max); fejl.empty()) raekke.saetTal(post, aar, v);
  else if (!droppet_) Advar(fejl);
}

// ---- tabs and buttons

std::vector<std::string> KortFormModel::Faner() const {
  std::vector<std::string> faner;
  // Tabs are labelled from 1, while valgt_ and the tab arguments count from 0: the tab marked "3"
  // is number 2.
  for (int i = 1; i <= Antal(); ++i) faner.push_back(std::to_string(i));
  return faner;
}

// With three tabs and the first chosen, only the next button is open. The method uses laast_ as
// the last cycle left it, so it is called after EfterAendring and not before.
void KortFormModel::OpdaterKnapper() {
  const int n = Antal();
  forrige_ = n > 1 && valgt_ > 0;
  naeste_ = n > 1 && valgt_ < n - 1;
  // sletSpaerret closes the button beforehand. kanSlettes is another question, put by Slet once
  // deletion has been asked for.
  slet_ = !laast_ && !(tabel_.sletSpaerret && tabel_.sletSpaerret(Kontekst(), Element(valgt_)));
  handel_ = tabel_.handel.has_value() && !laast_;
}

void KortFormModel::KolonneFarver() {
  // The grid with the focus marks its cell in teal; the other shows its cell plain.
  ui::GridModel& aktiv = fokus_ == Gitter::Header ? *header_ : *input_;
  ui::GridModel& anden = fokus_ == Gitter::Header ? *input_ : *header_;
  aktiv.SetCurrentCellColors(ui::clTeal, ui::clWhite);
  // A price column off its row is never open: its cell stays grey while the header has the focus.
  const bool prisGraa =
      fokus_ == Gitter::Header && Pris(input_->CurrentCol()) != nullptr && input_->CurrentRow() != tabel_.prisRaekke;
  anden.SetCurrentCellColors(prisGraa ? ui::clBtnFace : ui::clWhite, ui::clBlack);
}

// An item without content is to be named first, so the cursor goes to the first header field. One
// with content goes on to its amounts, where the grid keeps its present cell.
void KortFormModel::PlacerFokus() {
  if (Tom(valgt_)) {
    fokus_ = Gitter::Header;
    header_->SetCurrent(1, 0);
  } else {
    fokus_ = Gitter::Input;
  }
  KolonneFarver();
}

// Both editors are asked to commit, even when the first refuses. The answer is false if either
// holds on to its entry, and true when nothing was being edited.
bool KortFormModel::Behold() {
  const bool header = !header_->IsEditing() || header_->CommitEdit();
  const bool input = !input_->IsEditing() || input_->CommitEdit();
  return header && input;
}

void KortFormModel::VaelgFane(int fane) {
  // Comes before the range test, because a kept entry can run the cycle. A refused entry keeps the
  // user on the present tab, where it can be mended.
  if (!Behold()) return;
  if (fane < 0 || fane >= Antal()) return;
  valgt_ = fane;
  EfterAendring();
  PlacerFokus();
  OpdaterKnapper();
}

void KortFormModel::Forrige() {
  if (valgt_ > 0) VaelgFane(valgt_ - 1);
}

void KortFormModel::Naeste() {
  if (valgt_ < Antal() - 1) VaelgFane(valgt_ + 1);
}

void KortFormModel::Opret() {
  if (!Behold()) return;
  auto ny = tabel_.nyPost();
  if (EnPerson() && tabel_.fuldAndel) tabel_.fuldAndel(*ny);
  Liste().Add(std::move(ny));
  // The new item was added at the end, so its tab is the last one.
  valgt_ = Antal() - 1;
  EfterAendring();
  PlacerFokus();
  OpdaterKnapper();
}

void KortFormModel::Slet() {
  if (!Behold()) return;
  const int e = Element(valgt_);
  if (!slet_) return;
  // The table may refuse, for example over what the item contains. The card then goes back to a
  // normal focus, and nothing has been deleted.
  if (tabel_.kanSlettes && !tabel_.kanSlettes(Kontekst(), e)) {
    PlacerFokus();
    OpdaterKnapper();
    return;
  }
  // The first header field names the item in the question. With no text reader there, the brackets
  // stay empty.
  const std::string tekst = tabel_.header.empty() || !tabel_.header[0].tekst ? "" : tabel_.header[0].tekst(Aktuelt());
  const auto svar = platform::userInteraction().ask(platform::MessageKind::Information, kPRModulTitel,
                                                    "Ønskes " + tabel_.sletNavn + " (" + tekst + ") slettet?",
                                                    platform::Yes | platform::No, platform::Answer::Yes);
  if (svar == platform::Answer::Yes) {
    base::TObjList& liste = Liste();
    // The only item is replaced by a new one instead of being removed, so the card still has a
    // tab. With more items the entry is deleted, and those after it move up one place.
    if (Antal() == 1) liste.PutItem(e, tabel_.nyPost());
    else liste.Delete(e);
    // The tab at the same place, or the new last one.
    valgt_ = std::min(valgt_, Antal() - 1);
    EfterAendring();
  }
  PlacerFokus();
  OpdaterKnapper();
}

// Brings the card up to date after a trade. The headings are written again and the cycle is run
// before the focus is placed, since the trade can decide whether the item is still empty.
void KortFormModel::EfterHandel() {
  Aktiver();
  EfterAendring();
  if (Tom(valgt_)) {
    PlacerFokus();
  } else {
    fokus_ = Gitter::Input;
    input_->SetCurrent(1, tabel_.kolonneDetteAar);
    KolonneFarver();
  }
  OpdaterKnapper();
}

// ---- focus

// A move of the focus changes nothing: recalculating here would put a question of the calculation again each time
// its own box takes the focus and gives it back. A kept entry that changed runs the cycle through its cell.
void KortFormModel::Indtraadt(Gitter gitter) {
  fokus_ = gitter;
  KolonneFarver();
  Vis();
}

void KortFormModel::Forladt() { Behold(); }

// ---- keys

int KortFormModel::NaesteSynlige(const ui::GridModel& g, int kolonne) const {
  for (int c = kolonne + 1; c < g.ColCount(); ++c)
    if (!g.ColumnHidden(c)) return c;
  // -1 tells the caller that nothing visible lies to the right. Tast answers that by going back to
  // column 0 in the header or staying in the same column in the amounts.
  return -1;
}

int KortFormModel::SidsteSynlige(const ui::GridModel& g) const {
  for (int c = g.ColCount() - 1; c >= 0; --c)
    if (!g.ColumnHidden(c)) return c;
  return 0;
}

// Returns true when the key has been dealt with and false when the grid should treat it in its
// usual way. Enter held back by a refused entry also counts as dealt with.
bool KortFormModel::Tast(Gitter gitter, ui::GridKey key, unsigned mods) {
  ui::GridModel& g = gitter == Gitter::Header ? *header_ : *input_;
  const int r = g.CurrentRow(), c = g.CurrentCol();
  if (key == ui::GridKey::Enter && mods == ui::NoMods) {
    // Without AutoEnter the key only opens and closes the editor; the cursor stays in its cell.
    if (!AutoEnter) {
      if (g.IsEditing()) g.CommitEdit();
      else g.BeginEdit();
      return true;
    }
    // A refused entry holds the cursor.
    if (g.IsEditing() && !g.CommitEdit()) return true;
    if (gitter == Gitter::Header) {
      // The header has a single row of fields, so Enter goes round it: from the last visible
      // column back to column 0.
      const int naeste = c == SidsteSynlige(g) ? 0 : NaesteSynlige(g, c);
      g.SetCurrent(1, naeste < 0 ? 0 : naeste);
    } else if (r >= g.RowCount() - 1) {
      // Amounts are typed column by column: from the last row to the top of the next year.
      const int naeste = NaesteSynlige(g, c);
      g.SetCurrent(1, naeste < 0 ? c : naeste);
    } else {
      g.SetCurrent(r + 1, c);
    }
    return true;
  }
  // Space and Alt+Down do the same thing. They act on a box or a chooser and are otherwise left to
  // the grid.
  const bool vaelgerTast =
      (key == ui::GridKey::Space && mods == ui::NoMods) || (key == ui::GridKey::Down && mods == ui::AltMod);
  if (gitter == Gitter::Input && vaelgerTast && c >= 0 && c == tabel_.boksKolonne) {
    // A row without a box only ends the edit.
    if (r >= 1 && r <= static_cast<int>(tabel_.raekker.size()) && tabel_.raekker[static_cast<std::size_t>(r - 1)].boks)
      Boks(r);
    else g.CommitEdit();
    return true;
  }
  if (gitter == Gitter::Header && vaelgerTast && c >= 0 && c < static_cast<int>(tabel_.header.size()) &&
      tabel_.header[static_cast<std::size_t>(c)].vaelger != Vaelger::Ingen) {
    Vaelg();
    return true;
  }
  return false;
}

void KortFormModel::SkiftFaerdig() {
  TBasisObj& post = Aktuelt();
  // The item's note, amounts and locks are not touched here. The cycle that follows saves the mark
  // and colours the first cell.
  post.Finished = post.Finished ? 0 : 1;
  EfterAendring();
}

void KortFormModel::Vaelg() {
  const int c = header_->CurrentCol();
  if (c < 0 || c >= static_cast<int>(tabel_.header.size())) return;
  const ListeKolonne& k = tabel_.header[static_cast<std::size_t>(c)];
  if (k.vaelger == Vaelger::Ingen || HeaderLaast(c)) return;
  // Ends the edit before the chooser opens, so that the chooser starts from the code just typed
  // and not from the former one.
  header_->CommitEdit();
  if (!AabnVaelger) return;
  // The cell looks pressed for as long as the chooser is open. (-1, -1) takes the mark away again,
  // whether or not something was chosen.
  header_->SetPressedCell(1, c);
  const bool valgt = AabnVaelger(k, Aktuelt());
  header_->SetPressedCell(-1, -1);
  if (valgt) EfterAendring();
}

// ---- the rows' boxes

void KortFormModel::Boks(int r) {
  // A row that only switches its box is handled at once. One that opens a window is handed to
  // BoksOenskes when that is set, and the work itself then waits for a call of KoerBoks.
  const bool vindue = r >= 1 && r <= static_cast<int>(tabel_.raekker.size()) &&
                      !tabel_.raekker[static_cast<std::size_t>(r - 1)].skiftBoks;
  if (vindue && BoksOenskes) BoksOenskes(r);
  else KoerBoks(r);
}

void KortFormModel::KoerBoks(int r) {
  if (r < 1 || r > static_cast<int>(tabel_.raekker.size())) return;
  const KortRaekke& raekke = tabel_.raekker[static_cast<std::size_t>(r - 1)];
  // An open entry must be settled first, as the switch or the sub-window works on the item and
  // would not see a figure still in the editor.
  if (!raekke.boks || !Behold()) return;
  if (raekke.skiftBoks) {
    raekke.skiftBoks(Aktuelt());
  } else if (raekke.undervindue) {
    if (LukLommeregner) LukLommeregner();
    const int e = Element(valgt_);
    // The table decides whether and when the window opens, by calling the function it is given.
    // Row and list index are captured by value, so they stay the same while it runs.
    raekke.undervindue(Kontekst(), e, [this, r, e] {
      if (AabnRaekkeVindue) AabnRaekkeVindue(r, e);
    });
    Aktiver();
  }
  EfterAendring();
}

// ---- notes and drops

std::vector<std::string> KortFormModel::Note() const {
  std::vector<std::string> linjer;
  const TBasisObj& post = Aktuelt();
  if (post.NoteObj)
    for (std::uint16_t i = 0; i < post.NoteObj->Count(); ++i) linjer.push_back(post.NoteObj->GetString(i));
  return linjer;
}

// Replaces the whole note. NoteBool follows the number of lines, so an empty list also clears the
// box the header shows for the note.
void KortFormModel::SaetNote(const std::vector<std::string>& linjer) {
  header_->CommitEdit();
  TBasisObj& post = Aktuelt();
  if (!post.NoteObj) post.NoteObj = std::make_unique<base::TObjStringList>();
  post.NoteObj->Clear();
  for (const std::string& l : linjer) post.NoteObj->Add(l);
  post.NoteBool = post.NoteObj->Count() > 0 ? 1 : 0;
  EfterAendring();
}

void KortFormModel::Drop(int r, int kolonne, const std::string& tekst) {
  // A price column off its row is no decimal cell and would otherwise be passed to the grid as an
  // ordinary amount. This test keeps it out of that branch.
  const bool prisKolonne = r >= 1 && r < input_->RowCount() && Pris(kolonne) != nullptr;
  if (!prisKolonne && !DecimalCelle(r, kolonne)) {
    // The grid stores it and reports the change, which writes it into the item and runs the cycle.
    input_->DropText(r, kolonne, tekst);
    return;
  }
  // A price off its row takes nothing and says nothing; a closed cell or a number out of range neither.
  if (DecimalCelle(r, kolonne)) {
    input_->SetCurrent(r, kolonne);
    const std::optional<double> v = base::ReadNumber(base::FjernTusindtalsPunktum(tekst), {});
    if (v && !InputLaast(r, kolonne)) {
      const KortPris* pris = Pris(kolonne);
      const KortRaekke& raekke = tabel_.raekker[static_cast<std::size_t>(r - 1)];
      // A price has fixed limits from 0 to 99,999.9999, and other cells use those of their row.
      // The value is tested here because it is written straight to the item, past the grid's
      // editor and its refusals.
      const double min = pris != nullptr ? 0 : raekke.min, max = pris != nullptr ? kPrisMax : raekke.max;
      if (*v >= min && *v <= max) {
        if (pris != nullptr && pris->saetTal) pris->saetTal(Aktuelt(), *v);
        else if (pris == nullptr && raekke.saetTal) raekke.saetTal(Aktuelt(), Aar(kolonne), *v);
      }
    }
  }
  EfterAendring();
}

void KortFormModel::SaetSumVisning(int visning) {
  // The choice of view belongs to the window and not to the customer, so only the sum grid is
  // filled again: nothing is calculated or saved.
  sumVisning_ = visning;
  FyldSum();
}

// ---- help

std::int32_t KortFormModel::HjaelpEmne() const { return GetFormHelpContext(tabel_.type); }

PopupIndhold KortFormModel::PopupOverInput(const ui::ChildList& aabne, int raekke, int kolonne) const {
  PopupIndhold p;
  p.lommeregner = true;
  p.hvadErDet = true;
  // Row help is numbered from 10, so row 3 asks for 13. If the table sets hjaelpOverskrift, the
  // heading has help per column instead: with 40, column 2 gives 42. The branch that reads the
  // optional value is reached for row 0 only when it is set, because otherwise row 0 counts as a
  // row here.
  const bool overRaekker = tabel_.hjaelpOverskrift ? raekke >= 1 : raekke >= 0;
  if (overRaekker && raekke < input_->RowCount())
    p.hjaelp = GetColumnHelpContext(aabne, tabel_.type, static_cast<std::uint32_t>(raekke + 10));
  else if (raekke == 0 && kolonne >= 0 && kolonne < input_->ColCount())
    p.hjaelp = GetColumnHelpContext(aabne, tabel_.type, static_cast<std::uint32_t>(*tabel_.hjaelpOverskrift + kolonne));
  return p;
}

PopupIndhold KortFormModel::PopupOverHeader(const ui::ChildList& aabne, int kolonne) const {
  PopupIndhold p;
  p.hvadErDet = true;
  if (kolonne >= 0 && kolonne < header_->ColCount())
    p.hjaelp = GetColumnHelpContext(aabne, tabel_.type, static_cast<std::uint32_t>(kolonne));
  return p;
}

// ---- "&Aktieindk."

std::uint32_t KortFormModel::AktieIndkomst(SkatteForbindelse& skat) {
  // 0 means that the window is not to be opened, either because the card does not offer it or
  // because an entry is still held for mending.
  if (!aktieIndk_ || !Behold()) return 0;
  // The cycle is run before the tax calculation, so that it works on figures that are recalculated
  // and saved.
  EfterAendring();
  const std::uint32_t kode = tabel_.aktieSkaerm;
  skat.BeregnSkat();
  return kode;
}

// ---- leaving

void KortFormModel::FjernTomme(bool ogsaaFoerste) {
  base::TObjList& liste = Liste();
  const int foerste = tabel_.pladsholder ? 1 : 0;
  // Runs from the end, so that a deletion does not move items still to be looked at. It stops
  // above the first real item, which has its own rule below.
  for (int i = liste.Count() - 1; i > foerste; --i)
    if (liste.ItemAs<TBasisObj>(i).IsEmpty()) liste.Delete(i);
  // The balance side drops an empty first item too; the cycle gives an emptied list a fresh one while open.
  if ((ogsaaFoerste || tabel_.pladsholder) && liste.Count() > foerste && liste.ItemAs<TBasisObj>(foerste).IsEmpty())
    liste.Delete(foerste);
  // Nothing left: the placeholder goes too.
  if (ogsaaFoerste && liste.Count() == foerste) liste.Clear();
  // After deletions the chosen tab may lie past the end. With no tabs left there is no valid
  // number, so it is left alone.
  if (Antal() > 0) valgt_ = std::clamp(valgt_, 0, Antal() - 1);
}

void KortFormModel::Besked(const std::string& tekst) const {
  platform::userInteraction().showMessage(platform::MessageKind::Information, kPRModulTitel, tekst);
}

void KortFormModel::Advar(const std::string& tekst) const {
  platform::userInteraction().showMessage(platform::MessageKind::Warning, kPRModulTitel, tekst);
}

bool KortFormModel::ValidateInput() {
  // Keeps a code outside its list from opening the chooser while the entry is committed on the way
  // out. It is lowered again at once, since the card may stay open.
  lukker_ = true;
  const bool beholdt = Behold();
  lukker_ = false;
  // An entry held for mending keeps the card as it is.
  if (!beholdt) return false;
  FjernTomme(false);
  EfterAendring();
  OpdaterKnapper();
  if (!tabel_.kontrol) return true;
  // Stops at the first fault, so one message is shown at a time. Tabs without content are skipped,
  // as an untouched card is not an error.
  for (int fane = 0; fane < Antal(); ++fane) {
    if (Tom(fane)) continue;
    if (auto fejl = tabel_.kontrol(Kontekst(), Element(fane))) {
      Besked(fejl->tekst);
      // The tab is changed first, because VaelgFane places the focus by its own rule. The lines
      // after it then move the focus to the header and the field the check named.
      VaelgFane(fane);
      fokus_ = Gitter::Header;
      KolonneFarver();
      header_->SetCurrent(1, fejl->kolonne);
      return false;
    }
  }
  return true;
}

void KortFormModel::Luk() {
  lukker_ = true;
  header_->CommitEdit();
  input_->CommitEdit();
  // The count is compared after the clean-up to see whether anything was removed. Only then have
  // the calculated figures changed since the last cycle.
  const int foer = Liste().Count();
  FjernTomme(true);
  // The emptied list is saved as it is; the model is not used again. Every change ran the cycle already: run again
  // it would only put the calculation's questions a second time.
  if (Liste().Count() != foer && tabel_.beregn) tabel_.beregn(Kontekst());
  hoved_.GemPRKunde();
}

}  // namespace quarel::accounting::forms
