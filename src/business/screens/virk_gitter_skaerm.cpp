/*
 * Runs the cycle shared by the grid screens: rows become cells, amounts go from the module to the
 * grid and back. Opret builds the grid once; after that an edit goes from CelleAendret to
 * Recalculate, where Gem writes the cells to the module, EfterGem lets the screen recalculate and
 * Vis shows the result. vist_ and vistTekst_ remember what was last shown, and a cell counts as
 * changed only against them. Validate checks the module's data and decides whether the screen may
 * be left.
 */
#include "business/screens/virk_gitter_skaerm.h"

#include <filesystem>

#include "base/numbers.h"
#include "base/texts.h"
#include "platform/codec.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "tax_calc/checks/check_report.h"
#include "tax_forms/input/form_rutiner.h"

namespace quarel::business::screens {

// Error numbers have 16 bits, so a text number plus its offset may have wrapped. With offset
// 50000, error 60031 is text 10031; text 20000 arrives as 4464, and 4464 - 50000 + 65536 gives
// 20000 again. Offset 0 leaves the number as it is.
int FejlTekstNr(std::uint16_t fejlNr, int fradrag) { return (static_cast<int>(fejlNr) - fradrag + 65536) % 65536; }

// The callbacks hold hoved by reference, so it must outlive the screen that uses them.
tax_forms::VindueMiljoe VirkVindueMiljoe(shell::VirkHoved& hoved) {
  tax_forms::VindueMiljoe m;
  m.SetModified = [&hoved](bool aendret) { hoved.Aendret = aendret; };
  m.BeregningIkkeAktuel = [&hoved] { hoved.NulstilDispositionsresultat(); };
  m.GemKundeData = [&hoved] { return hoved.GemVirksomhedsdata(); };
  m.KundeFilSti = [&hoved] { return hoved.KundeSti(); };
  return m;
}

VirkGitterSkaerm::VirkGitterSkaerm(shell::VirkHoved& hoved, SkaermNr nr, int hjaelp, int datakolonner)
    : SkatIndVindue(VirkVindueMiljoe(hoved)),
      hoved_(hoved),
      nr_(nr),
      hjaelp_(hjaelp),
      datakolonner_(datakolonner),
      grid_(0, datakolonner + 1) {
  // The changed mark stands from the creation on; the leave check is what
  // clears it.
  KontrolPaakraevet = true;
  AlwaysValid = false;
  shell::FoelgAutoEnter(grid_);
  grid_.OnCellChanged = [this](int row, int col) { CelleAendret(row, col); };
  grid_.OnDropRefused = [](int, int) {
    platform::userInteraction().showMessage(platform::MessageKind::Information, "",
                                            std::string(tax_forms::kKunAabneFelter));
  };
}

VirkGitterSkaerm::~VirkGitterSkaerm() { hoved_.AfmeldSkaerm(registrering_); }

// The returned reference is good only until the next row is added, since the vector may then move
// its rows.
VirkGitterSkaerm::Raekke& VirkGitterSkaerm::TilfoejRaekke(int tekstNr, std::uint8_t type, int element, int hjaelp,
                                                          char fortegn) {
  Raekke r;
  r.TekstNr = tekstNr;
  r.Type = type;
  r.Element = element;
  r.Hjaelp = hjaelp;
  r.Fortegn = fortegn;
  shell::SaetRaekkeType(type, r.Beskrivelse);
  // Every data column of an input row starts locked; the screen opens them.
  if (type == shell::kInputRaekke)
    for (int c = 1; c <= datakolonner_; ++c) shell::AabnLukKolonne(c, false, r.Beskrivelse);
  raekker_.push_back(std::move(r));
  return raekker_.back();
}

// Must be called on the finished object: the virtual BygRaekker, BygKolonner and VedAktivering
// would not reach the derived screen from the base constructor. It clears the rows first, so a
// second call builds anew and returns to page 1.
void VirkGitterSkaerm::Opret() {
  raekker_.clear();
  BygRaekker();
  {
    // The labels from the module's screen texts; without the file the rows
    // come without them, and the user is told once.
    const std::string fil = Modul().SkaermTekstFil.empty()
                                ? platform::joinPath(platform::programFolder(), std::string(kSkaermTekstFil))
                                : Modul().SkaermTekstFil;
    // With the error code a failed lookup counts as a missing file and does not throw.
    std::error_code fejl;
    if (!raekker_.empty() && !std::filesystem::is_regular_file(platform::resolvePathCase(fil), fejl))
      platform::userInteraction().showMessage(platform::MessageKind::Error, "",
                                              "Da filen med kontotekster " + base::UpperStr(fil) +
                                                  " ikke er fundet,\r\n\r\nmangler skærmbilledets tekster.");
    SkaermTekster tekster(Modul());
    for (Raekke& r : raekker_)
      if (r.TekstNr > 0) r.Etiket = platform::utf8Truncate(tekster.Tekst(r.TekstNr), 100);
  }
  const int rows = static_cast<int>(raekker_.size());
  grid_.BeginUpdate();
  grid_.SetRowCount(rows);
  // Both arrays are flat, row by row: with 3 grid columns, cell (2, 1) is at 2 * 3 + 1 = 7.
  vist_.assign(static_cast<std::size_t>(rows * grid_.ColCount()), 0.0);
  vistTekst_.assign(vist_.size(), std::string());
  shell::SaetKolonneBredder(grid_, datakolonner_);
  for (int r = 0; r < rows; ++r) {
    const Raekke& raekke = raekker_[static_cast<std::size_t>(r)];
    grid_.SetKind(r, 0, ui::CellKind::Caption);
    grid_.SetText(r, 0, raekke.Etiket);
    const bool overskrift = raekke.Type == shell::kOverskrift || raekke.Type == shell::kOverskrift21;
    for (int c = 1; c < grid_.ColCount(); ++c) {
      if (overskrift || (BeloebsKolonne(c) && !HarCelle(raekke, c))) {
        grid_.SetKind(r, c, ui::CellKind::Empty);
      } else if (raekke.TekstLaengde > 0 && BeloebsKolonne(c)) {
        grid_.SetKind(r, c, ui::CellKind::Text);
        grid_.SetMaxLength(r, c, raekke.TekstLaengde);
      } else if (BeloebsKolonne(c)) {
        grid_.SetKind(r, c, ui::CellKind::Amount);
        shell::SaetBeloebsmaske(grid_, r, c);
      } else {
        grid_.SetKind(r, c, ui::CellKind::FieldNumber);
        if (raekke.Fortegn != ' ') grid_.SetText(r, c, std::string(1, raekke.Fortegn));
      }
    }
  }
  // Comes after the standard widths and cell kinds, so that a screen can override them, as the
  // schema does with its sign column.
  BygKolonner();
  grid_.EndUpdate();
  side_ = 1;
  VedAktivering();
  Vis();
  grid_.SetCurrent(0, StartKolonne());
  grid_.NextOpenCell();
  AendretFlag = false;
}

// Gives the first match, or -1. Rows without a label share number 0, so the number 0 does not
// identify a row.
int VirkGitterSkaerm::RaekkeForTekst(int tekstNr) const {
  for (std::size_t r = 0; r < raekker_.size(); ++r)
    if (raekker_[r].TekstNr == tekstNr) return static_cast<int>(r);
  return -1;
}

double VirkGitterSkaerm::Vist(double v) const { return Afrund() ? base::RoundDecimals(0, v) : v; }

bool VirkGitterSkaerm::Gemmes(const Raekke& r, int col) const {
  return r.Type == shell::kInputRaekke && r.Element > 0 && BeloebsKolonne(col);
}

// Writes all storable cells, not just the edited one. Data changed behind the grid must therefore
// be shown with Vis before the next store, or the old amounts on the screen overwrite it.
void VirkGitterSkaerm::Gem() {
  for (int r = 0; r < static_cast<int>(raekker_.size()); ++r) {
    const Raekke& raekke = raekker_[static_cast<std::size_t>(r)];
    for (int c = 1; c < grid_.ColCount(); ++c) {
      if (!Gemmes(raekke, c)) continue;
      if (raekke.TekstLaengde > 0) SaetTekst(raekke, c, grid_.Text(r, c));
      else Saet(raekke, c, grid_.Amount(r, c));
    }
  }
  EfterGem();
}

void VirkGitterSkaerm::VisCelle(int r, int c) {
  const Raekke& raekke = raekker_[static_cast<std::size_t>(r)];
  // Back to the plain look first; otherwise a cell would keep the lock or colour of an earlier
  // redraw when the row's attributes no longer set it.
  grid_.SetLocked(r, c, false);
  grid_.SetColor(r, c, ui::clWindow);
  grid_.SetFontColor(r, c, ui::clWindowText);
  grid_.SetBold(r, c, false);
  shell::CelleAttr(grid_, r, c, datakolonner_, raekke.Beskrivelse);
  if (grid_.Kind(r, c) == ui::CellKind::Text) {
    std::string t = HentTekst(raekke, c);
    grid_.SetText(r, c, t);
    vistTekst_[static_cast<std::size_t>(r * grid_.ColCount() + c)] = std::move(t);
    return;
  }
  if (grid_.Kind(r, c) != ui::CellKind::Amount) return;
  const double v = raekke.Element > 0 ? Vist(Hent(raekke, c)) : 0.0;
  grid_.SetAmount(r, c, v);
  // Keeps the amount as shown, after any rounding, so that showing it does not count as a change.
  vist_[static_cast<std::size_t>(r * grid_.ColCount() + c)] = v;
}

void VirkGitterSkaerm::Vis() {
  // Has to come first: VisCelle takes the locks from the row descriptions that this call sets.
  SaetLaase();
  grid_.BeginUpdate();
  for (int r = 0; r < grid_.RowCount(); ++r)
    for (int c = 0; c < grid_.ColCount(); ++c) VisCelle(r, c);
  grid_.EndUpdate();
  if (OnVist) OnVist();
}

bool VirkGitterSkaerm::VaelgSide(int n) {
  if (n < 1 || n > AntalSider()) return false;
  CommitEdit();
  // Store before side_ changes: a screen that finds its record by Side() would otherwise write the
  // old page's amounts into the new one.
  Gem();
  side_ = n;
  SideSkiftet();
  Vis();
  const int row = grid_.CurrentRow();
  grid_.SetCurrent(row, StartKolonne());
  return true;
}

// Wraps around: with 3 pages, next from 3 is 1 and previous from 1 is 3.
void VirkGitterSkaerm::NaesteSide() { VaelgSide(side_ >= AntalSider() ? 1 : side_ + 1); }
void VirkGitterSkaerm::ForrigeSide() { VaelgSide(side_ <= 1 ? AntalSider() : side_ - 1); }

bool VirkGitterSkaerm::CommitEdit() { return !grid_.IsEditing() || grid_.CommitEdit(); }

bool VirkGitterSkaerm::Forskellig(int r, int c) const {
  if (r < 0 || r >= grid_.RowCount() || c < 0 || c >= grid_.ColCount()) return false;
  const std::size_t i = static_cast<std::size_t>(r * grid_.ColCount() + c);
  // A name counts as it stands, an amount in whole kroner.
  if (grid_.Kind(r, c) == ui::CellKind::Text) return grid_.Text(r, c) != vistTekst_[i];
  if (grid_.Kind(r, c) != ui::CellKind::Amount) return false;
  // Both sides are rounded, also on screens that show decimals: 100 changed to 100.4 is no change,
  // to 101 it is.
  return base::RoundDecimals(0, grid_.Amount(r, c)) != base::RoundDecimals(0, vist_[i]);
}

bool VirkGitterSkaerm::IsChanged() { return Forskellig(grid_.CurrentRow(), grid_.CurrentCol()); }

void VirkGitterSkaerm::CelleAendret(int row, int col) {
  if (!Forskellig(row, col)) return;
  AendretFlag = true;
  Recalculate(0);
}

// Vis follows Gem so that derived lines show the new result, and it also makes the new amounts the
// base for the next comparison. An earlier validation no longer holds after this.
void VirkGitterSkaerm::Recalculate(int) {
  Gem();
  Vis();
  KontrolPaakraevet = true;
  Gyldig = false;
  if (NulstilDispositionVedRettelse() && miljoe_.BeregningIkkeAktuel) miljoe_.BeregningIkkeAktuel();
}

// Recalculates and shows without a store first, so the module's data wins over what stands in the
// grid.
void VirkGitterSkaerm::Aktiver() {
  VedAktivering();
  Vis();
}

void VirkGitterSkaerm::StoreData() {
  Gem();
  if (miljoe_.GemKundeData) miljoe_.GemKundeData();
  if (miljoe_.SetModified) miljoe_.SetModified(true);
  AendretFlag = false;
}

void VirkGitterSkaerm::GemFoerLuk() {
  CommitEdit();
  // Cleared after the commit, which can itself set the flag through CelleAendret.
  AendretFlag = false;
  Gem();
}

int VirkGitterSkaerm::CellHelpContext() {
  const int r = grid_.CurrentRow();
  if (r < 0 || r >= static_cast<int>(raekker_.size())) return hjaelp_;
  const int h = raekker_[static_cast<std::size_t>(r)].Hjaelp;
  return h != 0 ? h : hjaelp_;
}

VirkGitterSkaerm::Fejl VirkGitterSkaerm::NyFejl(const VirkKontrolResultat& r, bool person, int nr, int side,
                                                int kolonne, int fradrag) {
  Fejl f;
  f.Resultat = r;
  f.Person = person;
  f.Nr = nr;
  f.Side = side;
  f.Kolonne = kolonne;
  f.TekstNr = FejlTekstNr(r.FejlNr, fradrag);
  return f;
}

// Has three outcomes. Without an error the data is stored and Gyldig set. If the user keeps the
// data in spite of the error, the result is also true, but Gyldig stays false and no new check is
// required until the next edit. Otherwise the cursor goes to the error and the screen stays.
bool VirkGitterSkaerm::Validate() {
  CommitEdit();
  const std::optional<Fejl> f = Kontroller();
  if (!f) {
    Gem();
    Gyldig = true;
    return true;
  }
  if (VisFejl(*f) == 1) {
    Gem();
    KontrolPaakraevet = false;
    Gyldig = false;
    return true;
  }
  PlacerMarkoer(*f);
  return false;
}

std::uint8_t VirkGitterSkaerm::VisFejl(const Fejl& f) {
  const VirkKontrolResultat& r = f.Resultat;
  if (f.Person)
    return tax_calc::VisFejlSpoergGem(kKontrolTitel, r.FejlNr, r.Omraade, static_cast<std::uint8_t>(f.Nr), r.Meddelelse,
                                      r.Tekst1, r.Tekst2);
  return BekraeftGemTrodsFejl(kKontrolTitel, r.FejlNr, r.Omraade, f.Nr, r.Tekst1, r.Tekst2, r.Meddelelse);
}

void VirkGitterSkaerm::PlacerMarkoer(const Fejl& f) {
  // VaelgSide stores and redraws by itself; on the same page only the redraw is needed.
  if (f.Side > 0 && f.Side != side_) VaelgSide(f.Side);
  else Vis();
  if (!f.Kontrol.empty()) {
    if (OnKontrolFokus) OnKontrolFokus(f.Kontrol);
    return;
  }
  // An error whose text has no row here leaves the cursor on its row and moves only the column.
  const int row = RaekkeForTekst(f.TekstNr);
  if (row >= 0) grid_.SetCurrent(row, f.Kolonne);
  else grid_.SetCurrent(grid_.CurrentRow(), f.Kolonne);
}

}  // namespace quarel::business::screens
