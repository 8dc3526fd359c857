/*
 * Runs the windows in which a customer's lines are edited: an input grid over the list and a
 * locked grid of sums, both laid out by a table of columns and callbacks. A changed cell goes
 * through SkrivCelle into the line, and EfterAendring then normalises the list, works out the
 * locks, saves and fills both grids again. Grid row r is list element r, with a placeholder at
 * element 0 behind the heading. The flag fylder_ is raised while the grids are filled, so that the
 * program's own writing is not taken for an edit. Modal windows copy their data at opening, and
 * Luk compares with that copy and can put it back. The free functions supply headings, refusal
 * texts, sum rows and hidden columns.
 */
#include "accounting/forms/liste_form.h"

#include <algorithm>
#include <cmath>

#include "accounting/calc/shared.h"
#include "accounting/forms/celle_tekster.h"
#include "accounting/forms/hjaelp_numre.h"
#include "accounting/forms/skaerm_tabeller.h"
#include "accounting/shell/pr_hoved.h"
#include "accounting/shell/pr_settings.h"
#include "accounting/shell/pr_start.h"
#include "base/float_text.h"
#include "base/numbers.h"
#include "platform/codec.h"
#include "platform/user_interaction.h"

namespace quarel::accounting::forms {

namespace {

constexpr int kOverskriftHoejde = 52;
constexpr int kLinieHoejde = 21;
// A heading is kept in a buffer of 50 characters.
constexpr std::size_t kOverskriftLaengde = 50;

// Replaces a column's own minimum in cells where the table's medFortegn allows a sign. FyldInput
// and SkrivCelle must use the same limit, or the grid would accept an amount that the line then
// refuses.
constexpr double kMindsteMedFortegn = -99'999'999;

// Amounts and numbers stand at the right of their cells, and so do their headings.
bool ErTal(const ListeKolonne& k) {
  return k.kind == ui::CellKind::Amount || k.kind == ui::CellKind::Masked || k.decimaler > 0;
}

std::string Tal(double v) { return base::FormatReal(0, 0, true, v); }

// The whole number of a number cell's digits.
double MaskeTal(const std::string& t) {
  // Characters other than digits are skipped, so "4-07" goes 4, 40, 407. A text without digits
  // gives 0, which matches TalTekst showing 0 as an empty cell.
  double v = 0;
  for (char ch : t)
    if (ch >= '0' && ch <= '9') v = v * 10 + (ch - '0');
  return v;
}

// Why the column cannot keep a typed text: a number with decimals outside its range or no number, a number above
// the highest the column refuses; empty when it can.
std::string Afvisning(const ListeKolonne& k, const std::string& tekst) {
  // An empty answer means that the text is accepted. A column with overMaxAfvises therefore needs
  // a text in overMax for the refusal to take effect.
  if (k.kind == ui::CellKind::Text && k.decimaler > 0) return DecimalTekstAfvisning(tekst, k.decimaler, k.min, k.max);
  if (k.kind == ui::CellKind::Masked && k.overMaxAfvises && MaskeTal(tekst) > k.max) return k.overMax;
  return {};
}

}  // namespace

// Describes masked cells only; other kinds give an empty text. The length of the mask is the
// number of digits the cell can hold.
std::string HvadKolonnenTager(const ListeKolonne& k) {
  if (k.kind != ui::CellKind::Masked) return {};
  const std::string cifre = std::to_string(k.maske.size());
  const std::string liste = "; mellemrum viser listen at vælge fra.";
  switch (k.vaelger) {
    case Vaelger::SkNr: return "Feltet skal indeholde et SK-nummer på højst " + cifre + " cifre" + liste;
    case Vaelger::Type:
    case Vaelger::Princip: {
      // Handled first because minmax_element gives the end of an empty list, which must not be
      // dereferenced.
      if (k.koder.empty()) return "Feltet skal indeholde et nummer fra listen" + liste;
      const auto [mindst, hoejst] = std::minmax_element(k.koder.begin(), k.koder.end());
      return "Feltet skal indeholde et tal fra " + std::to_string(*mindst) + " til " + std::to_string(*hoejst) + liste;
    }
    case Vaelger::Ingen: break;
  }
  // The range is named only when it is narrower than the mask. Two digits reach 10^2 - 1 = 99, so
  // a maximum of 12 is spelled out, while with 99 the number of digits says enough.
  if (k.max < std::pow(10.0, static_cast<double>(k.maske.size())) - 1)
    return "Feltet skal indeholde et tal fra " + Tal(k.min) + " til " + Tal(k.max) + ".";
  return "Feltet kan kun indeholde et tal på højst " + cifre + " cifre.";
}

// The sign is tested first, so that -5 in a cell from 0 is explained as a negative amount and not
// as one that is too small. An empty text means that the amount fits.
std::string BeloebAfvisning(double v, double min, double max) {
  if (v < 0 && min >= 0) return "Feltet kan ikke indeholde et negativt beløb.";
  if (v > max) return "Beløbet " + Tal(v) + " er for stort. Et beløb kan højst være " + Tal(max) + ".";
  if (v < min) return "Beløbet " + Tal(v) + " er for lille. Et beløb kan mindst være " + Tal(min) + ".";
  return {};
}

std::string DecimalAfvisning(double min, double max, int decimaler) {
  // A limit that is a whole number is written without decimals, any other with the column's number
  // of decimals: 100 stays whole, 99.5 does not.
  const auto graense = [decimaler](double g) { return g == std::trunc(g) ? Tal(g) : DecimalTekst(g, decimaler); };
  return "Feltet skal indeholde et tal fra " + graense(min) + " til " + graense(max) + ", med decimalkomma.";
}

std::string DecimalTekstAfvisning(std::string_view tekst, int decimaler, double min, double max) {
  return LaesDecimal(tekst, decimaler, min, max) ? std::string() : DecimalAfvisning(min, max, decimaler);
}

std::string SumVisningNavn(int visning) { return visning == 1 ? "Person 1" : visning == 2 ? "Person 2" : "Samlet"; }

// Zero becomes an empty cell, and MaskeTal reads the empty cell as 0 again. Decimals are cut off,
// not rounded.
std::string TalTekst(double v) {
  if (v == 0) return {};
  return base::FloatToStr(std::trunc(v));
}

// Cuts the title to length before the line breaks are replaced, so a break counts as one of the
// characters.
std::string KolonneOverskrift(const std::string& tekst) {
  std::string s = platform::utf8Truncate(tekst, kOverskriftLaengde);
  // A heading's "\r" breaks it into lines on the screen.
  std::replace(s.begin(), s.end(), '\r', '\n');
  return s;
}

// Writes row 0 and nothing else, so the headings can be renewed without touching the sums below.
// In customer windows the first heading is afterwards overwritten with the name of the chosen
// view.
void FyldSumOverskrifter(ui::GridModel& sum, PRSkaermType type, int tekstKolonne) {
  sum.BeginUpdate();
  for (int c = 0; c < sum.ColCount(); ++c) {
    sum.SetKind(0, c, ui::CellKind::Caption);
    sum.SetText(0, c, KolonneOverskrift(HentSumKolonneTitel(type, static_cast<std::uint8_t>(c))));
    // Beside the text column the sums are numbers, their headings at the right.
    sum.SetRightAligned(0, c, c != tekstKolonne);
    sum.SetLocked(0, c, true);
    sum.SetColor(0, c, ui::clBtnFace);
    sum.SetFontColor(0, c, ui::clNavy);
  }
  sum.SetRowHeight(0, 42);
  sum.EndUpdate();
}

void FyldInputOverskrifter(ui::GridModel& input, PRSkaermType type, const std::vector<ListeKolonne>& kolonner,
                           const OverskriftKilde& overskrift) {
  input.BeginUpdate();
  // Stops at the shorter of the grid and the column list, since the alignment is read from the
  // list.
  for (int c = 0; c < input.ColCount() && c < static_cast<int>(kolonner.size()); ++c) {
    std::string t;
    // A source given by the table replaces the standard titles altogether: a column it leaves
    // untouched gets an empty heading.
    if (overskrift) overskrift(type, static_cast<std::uint8_t>(c), t);
    else HentInputKolonneTitel(type, static_cast<std::uint8_t>(c), t);
    input.SetKind(0, c, ui::CellKind::Caption);
    input.SetText(0, c, KolonneOverskrift(t));
    input.SetRightAligned(0, c, ErTal(kolonner[static_cast<std::size_t>(c)]));
    input.SetLocked(0, c, true);
    input.SetColor(0, c, ui::clAqua);
    input.SetFontColor(0, c, ui::clBlack);
  }
  input.SetRowHeight(0, kOverskriftHoejde);
  input.EndUpdate();
}

void FyldSumRaekker(ui::GridModel& sum, const std::vector<SumRaekke>& raekker) {
  sum.BeginUpdate();
  // One row more than the sums for the heading, and never fewer than 2: three sum rows give 4,
  // none gives the heading and one blank row.
  sum.SetRowCount(std::max<int>(static_cast<int>(raekker.size()) + 1, 2));
  for (int r = 1; r < sum.RowCount(); ++r)
    for (int c = 0; c < sum.ColCount(); ++c) {
      const std::size_t i = static_cast<std::size_t>(r - 1);
      // A short or missing row is filled up with empty cells, so that nothing remains from an
      // earlier, longer set of sums.
      const SumCelle celle = i < raekker.size() && static_cast<std::size_t>(c) < raekker[i].size()
                                 ? raekker[i][static_cast<std::size_t>(c)]
                                 : SumCelle{};
      // Texts on the left, numbers (the SK numbers) on the right.
      const bool nummer = !celle.tekst.empty() && std::all_of(celle.tekst.begin(), celle.tekst.end(),
                                                              [](char ch) { return ch >= '0' && ch <= '9'; });
      const ui::CellKind beloeb = celle.toDecimaler ? ui::CellKind::Decimal2 : ui::CellKind::Amount;
      // An amount takes precedence over a text. Among the texts "12" becomes a field number, while
      // "12 a" and the empty text stay plain text.
      sum.SetKind(r, c, celle.beloeb ? beloeb : nummer ? ui::CellKind::FieldNumber : ui::CellKind::Text);
      if (celle.beloeb) sum.SetAmount(r, c, celle.tal);
      else sum.SetText(r, c, celle.tekst);
      sum.SetLocked(r, c, true);
      sum.SetColor(r, c, ui::clSilver);
      sum.SetFontColor(r, c, ui::clBlack);
    }
  sum.EndUpdate();
}

void TilpasKolonneBredde(ui::GridModel& g, int bredde, int kolonne) {
  std::vector<int> bredder;
  // The array of hidden flags has a fixed size. Columns beyond it are passed on by width alone,
  // which is why the index is tested below.
  SkjulteKolonner skjult{};
  for (int c = 0; c < g.ColCount(); ++c) {
    bredder.push_back(g.ColumnWidth(c));
    if (c < static_cast<int>(skjult.size())) skjult[static_cast<std::size_t>(c)] = g.ColumnHidden(c);
  }
  g.SetColumnWidth(kolonne, CalcRemainingColumnWidth(bredde, bredder, skjult, kolonne));
}

std::vector<bool> SkjulteKolonnerAf(const std::vector<ListeKolonne>& kolonner) {
  const int antal = static_cast<int>(kolonner.size());
  SkjulteKolonner basis{};
  // The slots 1 and 2 of andre are reserved for the voucher and note columns and start as "no
  // column", so each keeps its place when the other is missing. Slot 0 is only a filler and is
  // removed below.
  std::vector<std::uint8_t> sidsteAar, andre(3, kIngenKolonne);
  std::vector<std::uint8_t> id;
  for (int c = 0; c < antal; ++c) {
    const auto k = static_cast<std::uint8_t>(c);
    switch (kolonner[static_cast<std::size_t>(c)].skjul) {
      case Skjul::Altid: basis[k] = true; break;
      case Skjul::SidsteAar: sidsteAar.push_back(k); break;
      case Skjul::Id: id.push_back(k); break;
      case Skjul::Bilag: andre[1] = k; break;
      case Skjul::Note: andre[2] = k; break;
      case Skjul::Aldrig: break;
    }
  }
  // The identification columns take the filler's place in front. With those at 6 and 7, the
  // voucher at 8 and the note at 9 the list becomes 6, 7, 8, 9; with a voucher at 3 alone it is 3
  // and "no column".
  andre.erase(andre.begin());
  andre.insert(andre.begin(), id.begin(), id.end());
  const SkjulteKolonner s = GetHiddenColumns(sidsteAar, andre, basis);
  // The fixed array and the table can differ in length. The copy is cut to the shorter, and
  // columns beyond the array are shown.
  std::vector<bool> skjult(s.begin(), s.begin() + std::min<std::size_t>(s.size(), kolonner.size()));
  skjult.resize(kolonner.size(), false);
  return skjult;
}

// The order matters: the copy for a modal window is taken before any line is added, the list is
// prepared before the grid gets its row count, and the hooks are in place before the first cycle
// at the end. That cycle also saves, so opening a window already runs the whole of EfterAendring.
ListeFormModel::ListeFormModel(PRHoved& hoved, const ListeFormTabel& tabel, int person)
    : hoved_(hoved), tabel_(tabel), person_(person) {
  const int kolonner = static_cast<int>(tabel_.kolonner.size());
  skjult_ = SkjulteKolonnerAf(tabel_.kolonner);

  if (ErModal()) {
    // The list is made first, so an untouched window's snapshot equals what closing leaves.
    base::TObjList& liste = Liste();
    // A table may name another object to be copied than the list itself, for a window whose edits
    // reach beyond it or cover only a part.
    const base::TObjBase& kilde = tabel_.kopiAf ? tabel_.kopiAf(Kontekst(), person_) : liste;
    snapshot_ = kilde.Clone();
    // The addresses are kept only when the copy is of the list, in the same order as the copy's
    // items. Genskab and SomVedAabning use this to match a live item with its copy, and an empty
    // originale_ marks the other way of restoring.
    if (&kilde == &liste)
      for (std::int32_t i = 0; i < liste.Count(); ++i) originale_.push_back(liste.GetItem(i));
  }
  // Comes after the copy, so a blank line made here is not in it. Luk removes empty lines before
  // it compares, and the window does not count as changed because of them.
  SikrLinie();
  if (tabel_.vedAabning) tabel_.vedAabning(Kontekst(), person_);
  // For a customer with one person the share has no meaning on the screen. The column is hidden
  // and every element gets the full share, as the user could no longer correct a partial one.
  if (tabel_.slags == FormSlags::Kunde && tabel_.andelKolonne >= 0 && !EnPersonErFlere()) {
    skjult_[static_cast<std::size_t>(tabel_.andelKolonne)] = true;
    if (tabel_.fuldAndel)
      for (std::int32_t i = 0; i < Liste().Count(); ++i) tabel_.fuldAndel(Linje(i));
  }

  input_ = std::make_unique<ui::GridModel>(Liste().Count(), kolonner);
  input_->SetLineStartColumn(tabel_.enterKolonne >= 0 ? tabel_.enterKolonne : tabel_.foersteInput);
  input_->SetCurrentCellColors(ui::clTeal, ui::clWhite);
  input_->SetDefaultRowHeight(kLinieHoejde);
  std::vector<int> bredder;
  for (int c = 0; c < kolonner; ++c) {
    input_->SetColumnWidth(c, tabel_.kolonner[c].bredde);
    input_->SetColumnHidden(c, skjult_[c]);
  }
  input_->OnCellChanged = [this](int r, int c) {
    // FyldInput and Aktiver write to the grid themselves. Without this test their writing could
    // come back as edits and start a new cycle in the middle of the filling.
    if (fylder_) return;
    SkrivCelle(r, c);
    // Cleared only after SkrivCelle, which needs to know whether the amount was dropped or typed.
    droppet_ = false;
    const ListeKolonne& k = tabel_.kolonner[static_cast<std::size_t>(c)];
    // A value the window's list lacks opens the chooser once the edit is kept.
    const bool vaelg = k.vaelger != Vaelger::Ingen && !lukker_ && tabel_.ugyldigtValg && AabnVaelger &&
                       r < Liste().Count() && tabel_.ugyldigtValg(Kontekst(), Linje(r), c);
    // The answer is not needed, because the cycle below runs whether or not something was chosen.
    // While the window closes lukker_ prevents the chooser from opening.
    if (vaelg) AabnVaelger(k.vaelger, r);
    // Back on the cell once the grid has moved on from it.
    if (!lukker_ && tabel_.efterRedigering && r < Liste().Count() &&
        !tabel_.efterRedigering(Kontekst(), person_, r, c))
      Senere([this, r, c] { input_->SetCurrent(r, c); });
    // Runs also when SkrivCelle refused the value; the refill then puts the line's own value back
    // in the cell.
    EfterAendring();
  };
  if (tabel_.linieKnapper)
    input_->OnDownAtLastRow = [this] {
      // Adds the line at the end of the list, so the last row of the refilled grid is the new one.
      IndsaetLinie(true);
      input_->SetCurrent(input_->RowCount() - 1, tabel_.foersteInput);
    };
  input_->OnDropRefused = [this](int r, int) {
    // Locked data cells take no drop and say nothing; the heading row is outside the lines.
    if (r < 1) Besked("Beløb kan kun overføres til åbne felter");
  };
  input_->OnDropOnText = [this](int r, int) {
    Besked(r < 1 ? "Beløb kan kun overføres til åbne felter" : "Beløb kan kun overføres til felter indeholdende beløb");
  };
  input_->RefusesDrop = [this](int, int c) {
    return c >= 0 && c < static_cast<int>(tabel_.kolonner.size()) &&
           !tabel_.kolonner[static_cast<std::size_t>(c)].tagerDrop;
  };
  // The dropped amount's cell becomes the active one before the grid reports the change.
  input_->OnAmountDropped = [this](int r, int c, double) {
    input_->SetCurrent(r, c);
    // Lets SkrivCelle treat the coming change as a drop, which is given up without a warning when
    // it does not fit.
    droppet_ = true;
  };
  input_->OnDrop = [this](int r, int c, const std::string& tekst) { Drop(r, c, tekst); };
  input_->WhatCellTakes = [this](int, int c) {
    return c >= 0 && c < static_cast<int>(tabel_.kolonner.size())
               ? HvadKolonnenTager(tabel_.kolonner[static_cast<std::size_t>(c)])
               : std::string();
  };
  // What the line cannot take is refused as the edit ends, and the editor keeps it for mending.
  input_->RefusesEntry = [this](int, int c, const std::string& tekst) {
    return c >= 0 && c < static_cast<int>(tabel_.kolonner.size())
               ? Afvisning(tabel_.kolonner[static_cast<std::size_t>(c)], tekst)
               : std::string();
  };
  input_->OnChooserClicked = [this](int, int) { Vaelg(); };
  // A click (or Space) on a box: the second cell action of its column or the note, once the event ended.
  input_->OnBoxClicked = [this](int r, int c) {
    if (c == tabel_.andenHandlingKolonne) Senere([this, r] { KoerAndenHandling(r); });
    else
      Senere([this] {
        if (RedigerNote) RedigerNote();
      });
  };
  // A new visit of a cell: its warning may be shown again.
  input_->OnCellEntered = [this](int, int) {
    advaretRaekke_ = advaretKolonne_ = -1;
    if (SletSkiftet) SletSkiftet();
  };

  const int sumKolonner = static_cast<int>(tabel_.sumBredder.size());
  // At least one column, even for a table without sums, and two rows: the heading and one line.
  sum_ = std::make_unique<ui::GridModel>(2, std::max(sumKolonner, 1));
  SkjulteKolonner sumSkjult = GetHiddenColumns(tabel_.sumSidsteAar, {}, SkjulteKolonner{});
  for (int c = 0; c < sumKolonner; ++c) {
    sum_->SetColumnWidth(c, tabel_.sumBredder[c]);
    if (c < static_cast<int>(sumSkjult.size())) sum_->SetColumnHidden(c, sumSkjult[c]);
  }
  Aktiver();
  input_->SetCurrent(1, tabel_.foersteInput);
  EfterAendring();
}

ListeFormModel::~ListeFormModel() = default;

TAcctContext& ListeFormModel::Kontekst() const { return hoved_.Kontekst(); }

// The list is looked up for the current person at each call and is not kept as a member.
// SkiftPerson therefore only has to change person_, and a list that the customer replaces is
// picked up by itself.
base::TObjList& ListeFormModel::Liste() const { return tabel_.liste(Kontekst(), person_); }

TBasisObj& ListeFormModel::Linje(int r) const { return Liste().ItemAs<TBasisObj>(r); }

// These three kinds take a copy at opening and may ask at closing. The customer and person windows
// do neither, as their changes are saved by the cycles.
bool ListeFormModel::ErModal() const {
  return tabel_.slags == FormSlags::Modal || tabel_.slags == FormSlags::KundeModal ||
         tabel_.slags == FormSlags::PostModal;
}

std::string ListeFormModel::Titel() const {
  if (tabel_.slags == FormSlags::Kunde || tabel_.slags == FormSlags::KundeModal) return HentSkaermTitel(tabel_.type);
  if (tabel_.slags == FormSlags::PostModal)
    return HentSkaermTitel(tabel_.type) + " " + (tabel_.postTekst ? tabel_.postTekst(Kontekst(), person_) : "");
  return HentSkaermTitel(tabel_.type) + " " + Kontekst().Stamdata.Navn(person_);
}

// Compares the ends of the customer's range of persons: 1 to 1 is one person, 1 to 2 is two. The
// starting values make it one person if the range is left unset.
bool ListeFormModel::EnPersonErFlere() const {
  int foerste = 1, sidste = 1;
  HentPersonInterval(Kontekst(), 0, foerste, sidste);
  return foerste != sidste;
}

void ListeFormModel::SaetSumVisning(int visning) {
  sumVisning_ = visning;
  EfterAendring();
}

// Makes this window the active one in the module's shared state and renews the headings. It is
// called again after another window has been open, since that one may have put its own type there.
void ListeFormModel::Aktiver() {
  ModulTilstand().AktivSkaermType = tabel_.type;
  fylder_ = true;
  FyldInputOverskrifter(*input_, tabel_.type, tabel_.kolonner, tabel_.overskrift);
  FyldSumOverskrifter(*sum_, tabel_.type, tabel_.sumTekstKolonne);
  if (tabel_.slags == FormSlags::Kunde) sum_->SetText(0, 0, SumVisningNavn(sumVisning_));
  fylder_ = false;
}

// Keeps the rule that a list has the placeholder and at least one line: an empty list gets two
// elements, a list with only the placeholder gets one.
void ListeFormModel::SikrLinie() {
  base::TObjList& liste = Liste();
  while (liste.Count() < 2) liste.Add(tabel_.nyPost());
}

void ListeFormModel::Normaliser() {
  // The locks are worked out last because their callbacks read the lines, which both steps before
  // may change. The first step is for windows that need the copy from the opening to compare with.
  if (tabel_.medKopi && snapshot_) tabel_.medKopi(Kontekst(), person_, *snapshot_);
  if (tabel_.normaliser) tabel_.normaliser(Kontekst(), person_);
  BeregnLaase();
}

void ListeFormModel::BeregnLaase() {
  base::TObjList& liste = Liste();
  const auto& kol = tabel_.kolonner;
  const bool aabentAar = Kontekst().Kunde.UnlockExYear != 0;
  // Both tables of flags are rebuilt from scratch with one entry for each list element. Entry 0 is
  // left open, but Laast answers for the heading before it looks here.
  laast_.assign(static_cast<std::size_t>(liste.Count()), std::vector<bool>(kol.size(), false));
  sletSpaerret_.assign(static_cast<std::size_t>(liste.Count()), false);
  for (int r = 1; r < liste.Count(); ++r) {
    auto& laast = laast_[static_cast<std::size_t>(r)];
    const bool oplSed = tabel_.oplysningsseddel && tabel_.oplysningsseddel(Kontekst(), person_, r).has_value();
    const auto& aabne = tabel_.oplSedAabne;
    // Figures brought over from last year are locked in last year's columns, unless the customer
    // is set to have that year unlocked.
    const bool overfoert = Linje(r).Transfered != 0 && !aabentAar;
    // Locks of the window's own. The vector may be shorter than the columns, and a column it does
    // not reach is not locked by it.
    std::vector<bool> egne;
    if (tabel_.laase) egne = tabel_.laase(Kontekst(), person_, r);
    if (tabel_.sletSpaerret) sletSpaerret_[static_cast<std::size_t>(r)] = tabel_.sletSpaerret(Kontekst(), person_, r);
    // One reason is enough to lock a cell. On a line that belongs to an information slip the rule
    // is reversed: every column is locked except those listed in oplSedAabne.
    for (std::size_t c = 0; c < kol.size(); ++c)
      laast[c] = (oplSed && std::find(aabne.begin(), aabne.end(), static_cast<int>(c)) == aabne.end()) ||
                 kol[c].laast || (kol[c].sidsteAar && overfoert) || (c < egne.size() && egne[c]);
  }
}

void ListeFormModel::TilpasBredder(int inputBredde, int sumBredde) {
  TilpasKolonneBredde(*input_, inputBredde, 0);
  TilpasKolonneBredde(*sum_, sumBredde, tabel_.sumTekstKolonne);
}

// Whatever lies outside the flags is locked: the heading, an unknown column, and a line added
// since BeregnLaase last ran.
bool ListeFormModel::Laast(int r, int kolonne) const {
  if (r < 1 || r >= static_cast<int>(laast_.size())) return true;
  const auto& laast = laast_[static_cast<std::size_t>(r)];
  return kolonne < 0 || kolonne >= static_cast<int>(laast.size()) || laast[static_cast<std::size_t>(kolonne)];
}

void ListeFormModel::SaetRaekker() {
  if (input_->RowCount() != Liste().Count()) input_->SetRowCount(Liste().Count());
  for (int r = 1; r < input_->RowCount(); ++r) input_->SetRowHeight(r, kLinieHoejde);
}

void ListeFormModel::FyldInput() {
  // Up to the end of the filling OnCellChanged ignores what is written here.
  fylder_ = true;
  input_->BeginUpdate();
  SaetRaekker();
  const auto& kol = tabel_.kolonner;
  for (int r = 1; r < input_->RowCount(); ++r) {
    const TBasisObj& linje = Linje(r);
    for (int c = 0; c < static_cast<int>(kol.size()); ++c) {
      const ListeKolonne& k = kol[static_cast<std::size_t>(c)];
      if (input_->Kind(r, c) != k.kind) input_->SetKind(r, c, k.kind);
      if (k.kind == ui::CellKind::Masked) input_->SetMask(r, c, k.maske);
      if (k.maxLength > 0) input_->SetMaxLength(r, c, k.maxLength);
      // The second cell action's cell has a button, unless it is a box.
      input_->SetChooser(
          r, c,
          k.vaelger != Vaelger::Ingen || (c == tabel_.andenHandlingKolonne && k.kind != ui::CellKind::SubSpecBox));
      input_->SetRightAligned(r, c, k.kind == ui::CellKind::Masked || k.decimaler > 0);
      switch (k.kind) {
        case ui::CellKind::Text:
          if (k.decimaler > 0) {
            input_->SetText(r, c, k.tal ? DecimalTekst(k.tal(linje), k.decimaler) : std::string());
            // A minus the column cannot take is refused as it is typed.
            input_->SetUnsigned(r, c, k.min >= 0);
          } else {
            input_->SetText(r, c, k.tekst ? k.tekst(linje) : std::string());
          }
          break;
        case ui::CellKind::Date:
          input_->SetText(r, c, k.tal ? DatoCelleTekst(static_cast<std::int32_t>(k.tal(linje))) : std::string());
          break;
        case ui::CellKind::Masked: input_->SetText(r, c, k.tal ? TalTekst(k.tal(linje)) : std::string()); break;
        case ui::CellKind::SubSpecBox: {
          // The note mark, or a flag of the line where the column reads one (a breakdown, a letting).
          const bool paa = k.tal ? k.tal(linje) != 0 : linje.NoteBool != 0;
          input_->SetBoxState(r, c, paa ? ui::kBoxLines : ui::kBoxNoLines);
          break;
        }
        default:
          input_->SetAmount(r, c, k.tal ? k.tal(linje) : 0);
          // What the line cannot take, a minus or a figure beyond its range, is refused as it is typed.
          if (k.kind == ui::CellKind::Amount)
            input_->SetAmountRange(r, c, MedFortegn(r, c) ? kMindsteMedFortegn : k.min, k.max, k.minusTastes);
          break;
      }
      // The lock sets both the behaviour and the colour of the cell. The mark for a finished line
      // comes after it, so it shows in column 0 even where that cell is locked.
      const bool laast = Laast(r, c);
      input_->SetLocked(r, c, laast);
      ui::TColor farve = laast ? ui::clSilver : ui::clWindow;
      ui::TColor tekst = laast ? ui::clBlack : ui::clWindowText;
      if (c == 0 && tabel_.faerdigMaerke && linje.Finished) {
        farve = ui::clNavy;
        tekst = ui::clWhite;
      }
      input_->SetColor(r, c, farve);
      input_->SetFontColor(r, c, tekst);
    }
  }
  input_->EndUpdate();
  fylder_ = false;
}

void ListeFormModel::FyldSum() {
  if (!tabel_.summer) return;
  const bool kunde = tabel_.slags == FormSlags::Kunde;
  // In a customer window the number is the view chosen by the user, in the others it is the person
  // whose window it is.
  const std::vector<SumRaekke> raekker = tabel_.summer(Kontekst(), kunde ? sumVisning_ : person_);
  if (kunde) sum_->SetText(0, 0, SumVisningNavn(sumVisning_));
  FyldSumRaekker(*sum_, raekker);
  // Has to follow FyldSumRaekker, which colours all the sum cells alike and would wipe out the
  // grey total.
  if (tabel_.graaTotal && sum_->RowCount() > 1) {
    sum_->BeginUpdate();
    for (int c = 0; c < sum_->ColCount(); ++c) sum_->SetColor(1, c, ui::clGray);
    sum_->EndUpdate();
  }
}

// The cycle that follows every change. The list is brought in order before it is saved, and the
// grids are filled last, so that they show what was saved, including what the normalising changed.
// The hooks come at the end, when locks and grids are up to date.
void ListeFormModel::EfterAendring() {
  // Counted so that ValidateInput can tell whether committing an edit has already run a cycle.
  ++cyklusser_;
  SikrLinie();
  Normaliser();
  hoved_.GemPRKunde();
  FyldInput();
  FyldSum();
  if (EfterCyklus) EfterCyklus();
  if (SletSkiftet) SletSkiftet();
}

// Shows the list again without normalising or saving. The locks must be up to date beforehand,
// since the filling reads them.
void ListeFormModel::Vis() {
  FyldInput();
  FyldSum();
}

std::string ListeFormModel::Overskrift(int kolonne) const {
  std::string t;
  const auto c = static_cast<std::uint8_t>(kolonne);
  if (tabel_.overskrift) tabel_.overskrift(tabel_.type, c, t);
  else HentInputKolonneTitel(tabel_.type, c, t);
  return t;
}

void ListeFormModel::SkrivCelle(int r, int c) {
  // The heading row has no line behind it, and a row beyond the list cannot be written.
  if (r < 1 || r >= Liste().Count()) return;
  const ListeKolonne& k = tabel_.kolonner[static_cast<std::size_t>(c)];
  TBasisObj& linje = Linje(r);
  switch (k.kind) {
    case ui::CellKind::Text:
      if (k.decimaler > 0) {
        // A text that is no number in the range leaves the line as it was, and says so.
        const auto v = LaesDecimal(input_->Text(r, c), k.decimaler, k.min, k.max);
        if (v && k.saetTal) k.saetTal(linje, *v);
        if (!v) Advar(DecimalAfvisning(k.min, k.max, k.decimaler));
      } else if (k.saetTekst) {
        k.saetTekst(linje, input_->Text(r, c));
      }
      break;
    case ui::CellKind::Date: {
      std::int32_t serial = -1;
      const DatoLaesning l = LaesDatoCelle(input_->Text(r, c), serial);
      // Unlike the amounts, a date that cannot be used does not leave the old one standing: the
      // line gets -1.
      if (k.saetTal) k.saetTal(linje, l == DatoLaesning::Gyldig ? serial : -1);
      // The warning is given once for each visit to a cell. OnCellEntered clears the remembered
      // cell, so coming back to it can warn again.
      const bool nyCelle = advaretRaekke_ != r || advaretKolonne_ != c;
      if (l != DatoLaesning::Gyldig && nyCelle) {
        advaretRaekke_ = r;
        advaretKolonne_ = c;
        platform::userInteraction().showMessage(
            platform::MessageKind::Error, kPRModulTitel,
            l == DatoLaesning::Ugyldig ? "Ugyldig dato" : "Dato skal være mellem 1-1-1900 og 31-12-3999");
      }
      break;
    }
    case ui::CellKind::Masked: {
      if (!k.saetTal) break;
      const double v = MaskeTal(input_->Text(r, c));
      // A number above the highest is stored unless the column refuses it, so that a wrong code
      // stays visible for correction. With a highest of 2 and 5 typed, the line gets 5, or keeps
      // its old value where overMaxAfvises is set; the warning is shown in both cases if there is
      // a text.
      if (v <= k.max || !k.overMaxAfvises) k.saetTal(linje, v);
      const bool nyCelle = advaretRaekke_ != r || advaretKolonne_ != c;
      if (v > k.max && !k.overMax.empty() && nyCelle) {
        advaretRaekke_ = r;
        advaretKolonne_ = c;
        platform::userInteraction().showMessage(platform::MessageKind::Error, kPRModulTitel, k.overMax);
      }
      break;
    }
    case ui::CellKind::Amount: {
      const double v = input_->Amount(r, c);
      // An amount outside the cell's range leaves the line as it was: a typed one says so, a dropped one not.
      const double min = MedFortegn(r, c) ? kMindsteMedFortegn : k.min;
      // A column may accept a negative amount from a drop and still refuse a typed minus. With
      // such a column and a minimum below zero, a dropped -500 is stored, while a typed -500 is
      // refused.
      const bool tastetMinus = v < 0 && !k.minusTastes && !droppet_;
      // The order of the branches decides the message: a refused drop is silent, and a typed minus
      // is explained with 0 as the minimum, since the real minimum would accept it and give no
      // text.
      if (k.saetTal && v >= min && v <= k.max && !tastetMinus) k.saetTal(linje, v);
      else if (droppet_) break;
      else if (tastetMinus) Advar(BeloebAfvisning(v, 0, k.max));
      else if (const std::string fejl = BeloebAfvisning(v, min, k.max); !fejl.empty()) Advar(fejl);
      break;
    }
    default: break;
  }
}

// A column that does not exist counts as hidden, so callers need not test the range first.
bool ListeFormModel::KolonneSkjult(int kolonne) const {
  return kolonne < 0 || kolonne >= static_cast<int>(skjult_.size()) || skjult_[static_cast<std::size_t>(kolonne)];
}

int ListeFormModel::SidsteSynligeKolonne() const {
  for (int c = static_cast<int>(skjult_.size()) - 1; c >= 0; --c)
    if (!KolonneSkjult(c)) return c;
  return 0;
}

void ListeFormModel::Besked(const std::string& tekst) const {
  platform::userInteraction().showMessage(platform::MessageKind::Information, kPRModulTitel, tekst);
}

void ListeFormModel::Advar(const std::string& tekst) const {
  platform::userInteraction().showMessage(platform::MessageKind::Warning, kPRModulTitel, tekst);
}

// The answer given as ja is both the suggested one and the only one that counts as consent.
// Anything else, such as No or Cancel, gives false.
bool ListeFormModel::Spoerg(const std::string& tekst, unsigned knapper, int ja) const {
  const auto svar = platform::userInteraction().ask(platform::MessageKind::Information, kPRModulTitel, tekst, knapper,
                                                    static_cast<platform::Answer>(ja));
  return svar == static_cast<platform::Answer>(ja);
}

// Returns true when the key has been dealt with here, and false to leave it to others. Space and
// Alt+Down serve two purposes, so the second cell action is tested before the chooser and wins in
// its own column.
bool ListeFormModel::Tast(ui::GridKey key, unsigned mods) {
  const int r = input_->CurrentRow(), c = input_->CurrentCol();
  // From the last shown column Enter goes on in the next line, also where Enter otherwise edits.
  if (key == ui::GridKey::Enter && mods == ui::NoMods && (AutoEnter || tabel_.enterTilNaesteLinie) &&
      c == SidsteSynligeKolonne())
    return input_->Execute(ui::GridCommand::NextInLine);
  const bool handlingsTast =
      (key == ui::GridKey::Space && mods == ui::NoMods) || (key == ui::GridKey::Down && mods == ui::AltMod);
  // The test for c >= 0 is needed because a table without a second action may have a negative
  // column number, which would otherwise match a grid without a current cell.
  if (handlingsTast && c >= 0 && c == tabel_.andenHandlingKolonne && r >= 1 && r < Liste().Count()) {
    Senere([this, r] { KoerAndenHandling(r); });
    return true;
  }
  const bool vaelgerTast =
      (key == ui::GridKey::Space && mods == ui::NoMods) || (key == ui::GridKey::Down && mods == ui::AltMod);
  if (vaelgerTast && c >= 0 && c < static_cast<int>(tabel_.kolonner.size()) &&
      tabel_.kolonner[static_cast<std::size_t>(c)].vaelger != Vaelger::Ingen) {
    Vaelg();
    return true;
  }
  return false;
}

void ListeFormModel::Vaelg() {
  const int r = input_->CurrentRow(), c = input_->CurrentCol();
  if (r < 1 || c < 0 || c >= static_cast<int>(tabel_.kolonner.size())) return;
  if (c == tabel_.andenHandlingKolonne) {
    Senere([this, r] { KoerAndenHandling(r); });
    return;
  }
  const Vaelger v = tabel_.kolonner[static_cast<std::size_t>(c)].vaelger;
  // A locked cell does not open its list, as a choice there would write to the line past the lock.
  if (v == Vaelger::Ingen || Laast(r, c)) return;
  // The typed text is put into the line before the chooser opens, so the two do not compete for
  // the same field.
  input_->CommitEdit();
  if (!AabnVaelger) return;
  // The cell is marked as pressed while the chooser is open, and -1, -1 removes the mark again.
  // The cycle is run only if something was chosen.
  input_->SetPressedCell(r, c);
  const bool valgt = AabnVaelger(v, r);
  input_->SetPressedCell(-1, -1);
  if (valgt) EfterAendring();
}

// The table's own hint comes first, then the column's, then the one for the chooser of a person's
// window; the general text is the last resort.
std::string ListeFormModel::Hint(int kolonne) const {
  if (tabel_.hint) return tabel_.hint(kolonne);
  if (kolonne >= 0 && kolonne < static_cast<int>(tabel_.kolonner.size()) &&
      !tabel_.kolonner[static_cast<std::size_t>(kolonne)].hint.empty())
    return tabel_.kolonner[static_cast<std::size_t>(kolonne)].hint;
  // A person's window points at the chooser of its SK numbers.
  if (tabel_.slags == FormSlags::Person && kolonne == 1) return "Vælg fra listen";
  return "<Pil ned> giver ny linie";
}

std::int32_t ListeFormModel::HjaelpEmne() const { return GetFormHelpContext(tabel_.type); }

// The tag -1 stands for no help number, and the entry for "Hvad er det?" is then left out.
PopupIndhold PopupOverKontrol(std::int32_t tag) {
  PopupIndhold p;
  p.hjaelp = tag;
  p.hvadErDet = tag != -1;
  return p;
}

PopupIndhold ListeFormModel::PopupOverInput(const ui::ChildList& aabne, int kolonne) const {
  PopupIndhold p;
  p.lommeregner = true;
  if (kolonne >= 0 && kolonne < input_->ColCount()) {
    p.sorter = true;
    p.kolonne = kolonne;
    // The help numbers can start at another column than the grid does: with an offset of 1, column
    // 2 asks for the help of column 3.
    p.hjaelp = GetColumnHelpContext(aabne, tabel_.type, static_cast<std::uint32_t>(kolonne + tabel_.hjaelpForskydning));
  }
  // "Hvad er det?" stays over the grid; without a number it shows nothing.
  p.hvadErDet = true;
  return p;
}

void ListeFormModel::SkiftFaerdig() {
  if (!tabel_.faerdigMaerke) return;
  const int r = input_->CurrentRow();
  if (r < 1 || r >= Liste().Count()) return;
  TBasisObj& linje = Linje(r);
  linje.Finished = linje.Finished ? 0 : 1;
  EfterAendring();
}

void ListeFormModel::IndsaetLinie(bool fraTastatur) {
  if (!tabel_.linieKnapper) return;
  // The edit is finished while its row number is still right, because inserting a line moves the
  // rows below.
  input_->CommitEdit();
  base::TObjList& liste = Liste();
  const int r = input_->CurrentRow();
  // From the keyboard the new line goes last. The button puts it before the current one: with the
  // cursor on 2, the new line becomes 2 and the old one 3.
  if (fraTastatur || r < 1 || r >= liste.Count()) liste.Add(tabel_.nyPost());
  else liste.Insert(r, tabel_.nyPost());
  EfterAendring();
}

std::string ListeFormModel::LinjeTekst(int r) const {
  return tabel_.kolonner.empty() || !tabel_.kolonner[0].tekst ? "" : tabel_.kolonner[0].tekst(Linje(r));
}

void ListeFormModel::SletLinie() {
  if (!tabel_.linieKnapper) return;
  input_->CommitEdit();
  base::TObjList& liste = Liste();
  const int r = input_->CurrentRow();
  // Outside the lines there is nothing to delete. SletAktiv alone would not stop that, as it
  // answers true for a row without a flag.
  if (r < 1 || r >= liste.Count() || !SletAktiv()) return;
  const std::string tekst = LinjeTekst(r);
  // The refusals come before the question, so the user is not asked about a line that cannot go. A
  // line from an information slip is refused with the number of the slip.
  if (tabel_.oplysningsseddel)
    if (auto nr = tabel_.oplysningsseddel(Kontekst(), person_, r)) {
      Besked("Linien (" + tekst + ") kan kun slettes fra Oplysningsseddel nr. " + std::to_string(*nr));
      return;
    }
  if (tabel_.kanSlettes && !tabel_.kanSlettes(Kontekst(), person_, r)) return;
  if (!Spoerg("Ønskes linien (" + tekst + ") slettet?", platform::Yes | platform::No,
              static_cast<int>(platform::Answer::Yes)))
    return;
  // Fewer than 3 elements means the placeholder and a single line. That line is exchanged for an
  // empty one, so the grid keeps a row to write in.
  if (liste.Count() < 3) Fjernet(liste.PutItem(r, tabel_.nyPost()));
  else Fjernet(liste.Delete(r));
  EfterAendring();
}

bool ListeFormModel::SletAktiv() const {
  const int r = input_->CurrentRow();
  return r < 1 || r >= static_cast<int>(sletSpaerret_.size()) || !sletSpaerret_[static_cast<std::size_t>(r)];
}

void ListeFormModel::NulstilLinie() {
  if (!tabel_.nulstil) return;
  input_->CommitEdit();
  const int r = input_->CurrentRow();
  if (r < 1 || r >= Liste().Count()) return;
  if (tabel_.kanNulstilles && !tabel_.kanNulstilles(Kontekst(), person_, r)) return;
  if (!Spoerg("Ønskes linien (" + LinjeTekst(r) + ") nulstillet?", platform::Yes | platform::No,
              static_cast<int>(platform::Answer::Yes)))
    return;
  tabel_.nulstil(Kontekst(), person_, r);
  EfterAendring();
}

// Asks once and then passes every element to the table's nulstil, the placeholder at 0 included.
// The elements themselves stay in the list.
void ListeFormModel::NulstilAlt() {
  if (!tabel_.nulstil) return;
  input_->CommitEdit();
  if (!Spoerg("Ønskes alle linier nulstillet?", platform::Yes | platform::No, static_cast<int>(platform::Answer::Yes)))
    return;
  // The rule for one line is not asked: lines with figures of the year before last are emptied too.
  for (int i = 0; i < Liste().Count(); ++i) tabel_.nulstil(Kontekst(), person_, i);
  EfterAendring();
}

void ListeFormModel::SletAlt() {
  if (!tabel_.linieKnapper) return;
  input_->CommitEdit();
  if (!Spoerg("Ønskes alle linier slettet?", platform::Yes | platform::No, static_cast<int>(platform::Answer::Yes)))
    return;
  base::TObjList& liste = Liste();
  // Goes backwards, so that a deletion does not move the lines still to be visited. Lines from an
  // information slip stay, and the cycle afterwards adds an empty line if none is left.
  for (int r = liste.Count() - 1; r >= 1; --r)
    if (!tabel_.oplysningsseddel || !tabel_.oplysningsseddel(Kontekst(), person_, r)) Fjernet(liste.Delete(r));
  EfterAendring();
}

bool ListeFormModel::Sorter(int kolonne) {
  const std::string titel = Overskrift(kolonne);
  if (!Spoerg("Ønskes sortering efter kolonnen\r\r" + titel + " ?\r\rDen indtastede rækkefølge kan ikke genskabes.",
              platform::Ok | platform::Cancel, static_cast<int>(platform::Answer::Ok)))
    return false;
  input_->CommitEdit();
  // A window with its own sorting works on this local object and leaves the shared state
  // untouched, so it neither sees nor disturbs what other windows have sorted by.
  PRModulTilstand egen;
  PRModulTilstand& t = tabel_.egenSortering ? egen : ModulTilstand();
  if (tabel_.egenSortering) {
    // Sorting the table's last column again flips it, whatever the other windows sorted.
    stigende_ = sortKolonne_ == kolonne ? !stigende_ : true;
    sortKolonne_ = kolonne;
  } else {
    // The same column in the same kind of window turns the order round; anything else starts
    // ascending. The shared state must not be updated before this comparison, or each sorting
    // would look like a repetition.
    if (t.SortSkaermType == tabel_.type && t.SortKolonne == kolonne) stigende_ = !stigende_;
    else stigende_ = true;
    t.SortSkaermType = tabel_.type;
  }
  t.SortKolonne = static_cast<std::uint8_t>(kolonne);
  base::TObjList& liste = Liste();
  const auto sortering =
      tabel_.sorteringAf ? tabel_.sorteringAf(Kontekst(), person_, t) : NySortering(tabel_.sortering, t);
  // The placeholder is taken out so it cannot be sorted in among the lines, and a new one is put
  // in front afterwards.
  Fjernet(liste.Delete(0));
  liste.SortBy(*sortering, stigende_);
  liste.Insert(0, tabel_.nyPost());
  if (tabel_.cyklusEfterSortering) {
    EfterAendring();
  } else {
    // The locks are stored by row number and would stay with the old positions if they were not
    // worked out again before the grid is filled. This branch does not save.
    BeregnLaase();
    Vis();
  }
  return true;
}

bool ListeFormModel::VisTipVedAabning() const {
  // The setting may be missing, and then the tip is not shown.
  TBooleanSetting* vis = PRModulFlag().VisHintIndstilling;
  return tabel_.tipVedAabning && vis != nullptr && vis->GetValue();
}

void ListeFormModel::Drop(int r, int kolonne, const std::string& tekst) {
  const bool decimal = r >= 1 && r < Liste().Count() && kolonne >= 0 &&
                       kolonne < static_cast<int>(tabel_.kolonner.size()) &&
                       tabel_.kolonner[static_cast<std::size_t>(kolonne)].decimaler > 0;
  if (decimal) {
    // The grid keeps these cells as text: the amount is taken here, silently ignored where it does not fit.
    const ListeKolonne& k = tabel_.kolonner[static_cast<std::size_t>(kolonne)];
    // Ends an edit in progress in another cell before the active cell is moved to the one that
    // took the drop.
    input_->CommitEdit();
    input_->SetCurrent(r, kolonne);
    const auto v = LaesDecimal(base::FjernTusindtalsPunktum(tekst), k.decimaler, k.min, k.max);
    if (v && !Laast(r, kolonne) && k.saetTal) k.saetTal(Linje(r), *v);
    // Runs whether or not the amount was taken, so the cell shows what the line holds.
    EfterAendring();
    return;
  }
  // The grid stores it and reports the change, which writes it into the line and runs the cycle; its
  // hooks tell why a drop is refused.
  input_->DropText(r, kolonne, tekst);
}

// The note may belong to a part of the line instead of the line itself. Reading and writing both
// come through here, so they reach the same object.
TBasisObj& ListeFormModel::NotePost(int r) const {
  return tabel_.noteDel ? tabel_.noteDel(Linje(r)) : Linje(r);
}

std::vector<std::string> ListeFormModel::Note() const {
  std::vector<std::string> linjer;
  const int r = input_->CurrentRow();
  if (r < 1 || r >= Liste().Count()) return linjer;
  const TBasisObj& linje = NotePost(r);
  if (linje.NoteObj)
    for (std::uint16_t i = 0; i < linje.NoteObj->Count(); ++i) linjer.push_back(linje.NoteObj->GetString(i));
  return linjer;
}

void ListeFormModel::SaetNote(const std::vector<std::string>& linjer) {
  input_->CommitEdit();
  const int r = input_->CurrentRow();
  if (r < 1 || r >= Liste().Count()) return;
  TBasisObj& linje = NotePost(r);
  if (!linje.NoteObj) linje.NoteObj = std::make_unique<base::TObjStringList>();
  linje.NoteObj->Clear();
  for (const std::string& l : linjer) linje.NoteObj->Add(l);
  // The flag follows the number of note lines, because FyldInput reads it for the box when the
  // column has no accessor of its own. Saving an empty note therefore removes the mark.
  linje.NoteBool = linje.NoteObj->Count() > 0 ? 1 : 0;
  EfterAendring();
}

// Drops the lines without content and tells whether the list was changed. With lukker set, a list
// with nothing but its placeholder is emptied completely; otherwise it gets a blank line, so the
// window can go on.
bool ListeFormModel::FjernTommeLinier(base::TObjList& liste, bool lukker) {
  // A window over a part of every item drops no item.
  if (tabel_.slags == FormSlags::KundeModal) return false;
  const int foer = liste.Count();
  bool aendret = false;
  // Counts down, so that deleting an element does not make the loop skip the next one.
  for (int i = liste.Count() - 1; i >= 2; --i)
    if (liste.ItemAs<TBasisObj>(i).IsEmpty()) Fjernet(liste.Delete(i));
  if (liste.Count() > 1 && liste.ItemAs<TBasisObj>(1).IsEmpty()) Fjernet(liste.Delete(1));
  if (liste.Count() == 1) {
    // The count alone would not show this case: from 2 elements the empty line goes, leaving 1,
    // and the new blank one makes it 2 again.
    aendret = true;
    if (lukker) Fjernet(liste.Delete(0));
    else liste.Insert(1, tabel_.nyPost());
  }
  return aendret || liste.Count() != foer;
}

bool ListeFormModel::ValidateInput() {
  // Compared below with the count after the commit. If it went from 7 to 8, the cycle has been run
  // and is repeated only when empty lines were removed.
  const int cyklusser = cyklusser_;
  // An entry held for mending keeps the window as it is.
  if (input_->IsEditing() && !input_->CommitEdit()) return false;
  // The edit kept has run its cycle and its save: one close, one save (and one message when it fails).
  if (FjernTommeLinier(Liste(), false) || cyklusser_ == cyklusser) EfterAendring();
  if (!tabel_.kontrol) return true;
  base::TObjList& liste = Liste();
  for (int r = 1; r < liste.Count(); ++r) {
    // An empty line is not checked, so the blank line of an unused list does not keep the window
    // from closing.
    if (Linje(r).IsEmpty()) continue;
    if (auto fejl = tabel_.kontrol(Kontekst(), person_, r)) {
      Besked(fejl->tekst);
      // The cursor is put on the first line that fails, in the column named by the check, and
      // false keeps the window open.
      input_->SetCurrent(r, fejl->kolonne);
      return false;
    }
  }
  return true;
}

bool ListeFormModel::MedFortegn(int r, int kolonne) const {
  if (!tabel_.medFortegn || r < 1 || r >= Liste().Count()) return false;
  return tabel_.medFortegn(Linje(r), kolonne);
}

// Postpones a call until the event in the grid has ended, when the host has given a way to do so.
// Without one the call is made at once, so callers must manage with either order.
void ListeFormModel::Senere(std::function<void()> kald) {
  if (Udsaet) Udsaet(std::move(kald));
  else kald();
}

void ListeFormModel::KoerAndenHandling(int r) {
  // Tested here as well as by the callers, because the call may have been postponed and the list
  // may have changed meanwhile.
  if (r < 1 || r >= Liste().Count()) return;
  input_->CommitEdit();
  if (AndenHandling) AndenHandling(r);
  Aktiver();
  EfterAendring();
}

bool ListeFormModel::KoerEgenKnap(const std::string& navn) {
  const auto knap = std::find_if(tabel_.knapper.begin(), tabel_.knapper.end(),
                                 [&](const UndervindueKnap& k) { return k.navn == navn; });
  // Only the window's own buttons are run here; the standard kinds go through KoerUndervindue.
  // False also means that the validation stopped the button.
  if (knap == tabel_.knapper.end() || knap->hvad != Undervindue::Eget) return false;
  if (knap->valider && !ValidateInput()) return false;
  input_->CommitEdit();
  if (LukLommeregner) LukLommeregner();
  if (EgenKnap) EgenKnap(navn, input_->CurrentRow());
  // A window opened beside this one is still open at this point, so there is no result to take in
  // yet.
  if (knap->vedSiden) return true;
  SikrLinie();
  Aktiver();
  EfterAendring();
  return true;
}

bool ListeFormModel::KnapAktiv(Undervindue hvad) const {
  // Only the button for the advance statement depends on the customer's year; the other kinds are
  // active as far as this test goes.
  return hvad != Undervindue::Forskudt || ErBagudforskudtAar(Kontekst());
}

bool ListeFormModel::KnapAktiv(const std::string& navn) const {
  const auto knap = std::find_if(tabel_.knapper.begin(), tabel_.knapper.end(),
                                 [&](const UndervindueKnap& k) { return k.navn == navn; });
  // A name that the table does not have counts as inactive. For the others the general rule and
  // the table's own rule must both agree.
  if (knap == tabel_.knapper.end()) return false;
  return KnapAktiv(knap->hvad) && (!tabel_.knapAktiv || tabel_.knapAktiv(Kontekst(), navn));
}

bool ListeFormModel::KoerUndervindue(Undervindue hvad) {
  if (!KnapAktiv(hvad) || !ValidateInput()) return false;
  if (LukLommeregner) LukLommeregner();
  const bool oplSed = hvad == Undervindue::OplSeddel;
  if (oplSed && LukUbeskattet) LukUbeskattet();
  if (AabnUndervindue) AabnUndervindue(hvad, person_);
  // The information slip can add and remove lines in this list. It is therefore given its minimum
  // of elements and then cleared of empty ones before the cycle.
  if (oplSed) {
    SikrLinie();
    FjernTommeLinier(Liste(), false);
  }
  EfterAendring();
  return true;
}

bool ListeFormModel::HarPersonKnap() const { return tabel_.slags == FormSlags::Person && EnPersonErFlere(); }

bool ListeFormModel::SkiftPerson() {
  if (!HarPersonKnap() || !ValidateInput()) return false;
  // Turns 1 into 2 and 2 into 1. It comes after the validation, which must see the list of the
  // person being left.
  person_ = 3 - person_;
  SikrLinie();
  input_->SetCurrent(1, tabel_.foersteInput);
  Aktiver();
  EfterAendring();
  return true;
}

void ListeFormModel::Luk(bool ok) {
  // Set before the commit, so that this last change neither opens a chooser nor moves the cursor
  // back in a window that is about to go.
  lukker_ = true;
  input_->CommitEdit();
  if (tabel_.slags == FormSlags::Person) {
    int foerste = 1, sidste = 1;
    HentPersonInterval(Kontekst(), 0, foerste, sidste);
    // Both persons' lists are cleared, since the user may have switched between them while the
    // window was open.
    for (int p = foerste; p <= sidste; ++p) FjernTommeLinier(tabel_.liste(Kontekst(), p), true);
    return;
  }
  base::TObjList& liste = Liste();
  FjernTommeLinier(liste, true);
  if (!ErModal() || !snapshot_) return;
  // The table's closing steps run before the comparison, so a change they make counts as a change
  // in the window.
  if (tabel_.vedLukning) tabel_.vedLukning(Kontekst(), person_, *snapshot_);
  if (tabel_.vedLukningPrPost) tabel_.vedLukningPrPost(Kontekst(), person_, [this](const base::TObjBase& post) {
      return SomVedAabning(post);
    });
  const base::TObjBase& kilde = tabel_.kopiAf ? tabel_.kopiAf(Kontekst(), person_) : liste;
  // With ok set the changes are kept without a question. Otherwise the user is asked only when the
  // data differ from the copy.
  if (!ok && !snapshot_->IsEqual(&kilde)) {
    // Where the table says that a yes would lose something, No becomes the suggested answer.
    const bool nej = tabel_.jaTaber && tabel_.jaTaber(Kontekst(), person_, *snapshot_);
    const auto svar = platform::userInteraction().ask(platform::MessageKind::Information, kPRModulTitel,
                                                      "Data er ændret. Ønskes ændringerne gemt?",
                                                      platform::Yes | platform::No,
                                                      nej ? platform::Answer::No : platform::Answer::Yes);
    // Any answer but Yes, such as closing the question, puts the old data back.
    if (svar != platform::Answer::Yes) Genskab();
  }
  // Must come last, as Genskab needs both the copy and the removed items. Clearing fjernede_ is
  // what finally frees those items.
  snapshot_.reset();
  originale_.clear();
  fjernede_.clear();
}

// Finds the copy of a live item from the opening by its address: the place in originale_ is also
// the place in the copy. An item added since gives null. The result belongs to the copy and is
// gone once Luk drops it.
const base::TObjBase* ListeFormModel::SomVedAabning(const base::TObjBase& post) const {
  const auto det = std::find(originale_.begin(), originale_.end(), &post);
  if (det == originale_.end() || !snapshot_) return nullptr;
  const auto& kopi = base::ObjAs<base::TObjList>(*snapshot_);
  const auto i = static_cast<std::int32_t>(det - originale_.begin());
  return i < kopi.Count() ? kopi.GetItem(i) : nullptr;
}

// Takes over an item removed from the list. Without a copy to go back to, the item is freed when
// this returns.
void ListeFormModel::Fjernet(std::unique_ptr<base::TObjBase> post) {
  // While a snapshot holds the addresses of the list's items, none of them is freed: a new item could
  // take a freed one's address.
  if (snapshot_ && !originale_.empty()) fjernede_.push_back(std::move(post));
}

void ListeFormModel::Genskab() {
  // The snapshot's state goes back into the objects the customer holds, which the caller's cycle then
  // saves: open windows keep live data, and what the copy lacks (part-year settings) stays.
  if (tabel_.kopiAf && originale_.empty()) {
    snapshot_->CopyTo(tabel_.kopiAf(Kontekst(), person_));
    return;
  }
  base::TObjList& liste = Liste();
  auto& kopi = base::ObjAs<base::TObjList>(*snapshot_);
  // All live items are moved out into one pool, and the removed ones are added to it, so any item
  // from the opening can be found whether or not it was deleted.
  std::vector<std::unique_ptr<base::TObjBase>> nu = liste.RemoveAll();
  for (auto& f : fjernede_) nu.push_back(std::move(f));
  fjernede_.clear();
  // The order of the opening, each item the same object again with its saved fields; items added since go.
  for (std::int32_t i = 0; i < kopi.Count(); ++i) {
    const base::TObjBase* original = i < static_cast<std::int32_t>(originale_.size()) ? originale_[i] : nullptr;
    // The test for p is needed because items already put back have left null pointers in the pool.
    auto det = std::find_if(nu.begin(), nu.end(), [&](const auto& p) { return p && p.get() == original; });
    if (det != nu.end()) {
      // The saved fields go into the same object, so pointers to it elsewhere stay valid. Opened
      // with A and B, then A deleted and C added, the list ends as A and B again, and C is freed
      // with the pool.
      kopi.GetItem(i)->CopyTo(**det);
      liste.Add(std::move(*det));
    } else {
      // An item with no live object to return to is replaced by a new copy of its saved state.
      liste.Add(kopi.GetItem(i)->Clone());
    }
  }
}

}  // namespace quarel::accounting::forms
