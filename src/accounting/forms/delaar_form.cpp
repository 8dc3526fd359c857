/*
 * Runs the part-year window for a single amount: the grid's one line edits the TDelAarObj handed
 * in directly, and a clone taken at the start makes it possible to leave without the changes. A
 * typed value, a chosen code and the standard settings lead to EfterAendring, which applies the
 * locks, saves, and refills the line and the sums. Two flags steer the callbacks: fylder_ keeps
 * the model's own filling from being taken for typing, and lukker_ keeps choosers from opening
 * during closing. The callbacks capture the model itself, so it must outlive their use.
 */
#include "accounting/forms/delaar_form.h"

#include "accounting/forms/hjaelp_numre.h"
#include "accounting/forms/indkomst_former.h"
#include "accounting/forms/skaerm_tabeller.h"
#include "accounting/shell/pr_hoved.h"
#include "accounting/shell/pr_settings.h"
#include "platform/user_interaction.h"

namespace quarel::accounting::forms {

namespace {

constexpr int kLinieHoejde = 21;

constexpr std::uint8_t kEngangs = 3;
// kEngangs and kMaaneder are both 3 but belong to different fields: the first is a code of
// InputPrincip, the two here are codes of OmregnMetode.
constexpr std::uint8_t kDage = 2, kMaaneder = 3;

// The order has to follow the Kolonne enum, which indexes this list. The text and the amount get
// no getter or setter: FyldInput writes them from the constructor's values, and the locks keep
// them from being typed over.
std::vector<ListeKolonne> LavKolonner() {
  using D = TDelAarObj;
  ListeKolonne tekst;
  tekst.kind = ui::CellKind::Text;
  tekst.bredde = 172;
  tekst.laast = true;
  ListeKolonne beloeb;
  beloeb.bredde = 117;
  beloeb.laast = true;
  ListeKolonne princip = TalKolonne(&D::InputPrincip, 1, 49);
  princip.vaelger = Vaelger::Princip;
  princip.koder = {1, 2, 3};
  princip.kodeTekster = {"Delårs-beløb", "Helårs-beløb", "Engangs-beløb"};
  princip.vaelgerTitel = "Vælg inputprincip";
  princip.vaelgerHjaelp = 8600;
  ListeKolonne metode = TalKolonne(&D::OmregnMetode, 1, 49);
  metode.vaelger = Vaelger::Type;
  metode.koder = {1, 2, 3};
  metode.kodeTekster = {"Standard", "Angiv dage", "Angiv måneder"};
  metode.vaelgerTitel = "Vælg omregningsmetode";
  metode.vaelgerHjaelp = 8600;
  // Days and months are whole counts: a dropped amount finds no amount cell here.
  ListeKolonne dage = TalKolonne(&D::AntalDage, 9, 98);
  ListeKolonne mdr = TalKolonne(&D::AntalMdr, 9, 98);
  ListeKolonne bilag = BilagKolonne();
  ListeKolonne note = NoteKolonne();
  for (ListeKolonne* k : {&bilag, &note}) {
    k->skjul = Skjul::Altid;
    k->laast = true;
  }
  return {tekst, beloeb, princip, metode, dage, mdr, bilag, note};
}

}  // namespace

const std::vector<ListeKolonne>& DelAarModel::Kolonner() const {
  static const std::vector<ListeKolonne> k = LavKolonner();
  return k;
}

// The clone is taken before the body runs EfterAendring, so it holds the object as handed in,
// including values that Laas then clears. The object is held by reference and must outlive the
// model. The constructor's own EfterAendring already saves once, before the user has typed
// anything.
DelAarModel::DelAarModel(PRHoved& hoved, TDelAarObj& delAar, double beloeb, std::string tekst)
    : hoved_(hoved),
      delAar_(delAar),
      beloeb_(beloeb),
      tekst_(std::move(tekst)),
      kopi_(base::CloneAs(delAar)),
      input_(std::make_unique<ui::GridModel>(2, static_cast<int>(Kolonner().size()))),
      sum_(std::make_unique<ui::GridModel>(2, 3)) {
  const auto& kol = Kolonner();
  input_->SetCurrentCellColors(ui::clTeal, ui::clWhite);
  input_->SetDefaultRowHeight(kLinieHoejde);
  for (int c = 0; c < static_cast<int>(kol.size()); ++c) {
    input_->SetColumnWidth(c, kol[static_cast<std::size_t>(c)].bredde);
    input_->SetColumnHidden(c, kol[static_cast<std::size_t>(c)].skjul == Skjul::Altid);
  }
  input_->OnCellChanged = [this](int r, int c) {
    // A change raised while FyldInput writes the cells must stop here, as it would lead to
    // EfterAendring and so to another filling. Row 0 holds the headings.
    if (fylder_ || r != 1) return;
    const ListeKolonne& k = Kolonner()[static_cast<std::size_t>(c)];
    if (!k.saetTal) return;
    // Digits are kept and other characters skipped, so "30 " gives 30 and a cleared cell gives 0.
    double v = 0;
    for (char ch : input_->Text(r, c))
      if (ch >= '0' && ch <= '9') v = v * 10 + (ch - '0');
    k.saetTal(delAar_, v);
    // A code outside its list opens the chooser once the edit is kept.
    if (k.vaelger != Vaelger::Ingen && !lukker_ && Ugyldig(c)) KoerVaelger(c);
    EfterAendring();
  };
  // Beside the cells, on the heading row or on any cell of the line, no figure is taken.
  const auto afvis = [](int r, int) {
    platform::userInteraction().showMessage(
        platform::MessageKind::Information, kPRModulTitel,
        r < 1 ? "Beløb kan kun overføres til åbne felter" : "Beløb kan kun overføres til felter indeholdende beløb");
  };
  input_->OnDropOnText = afvis;
  input_->OnDropRefused = afvis;
  input_->OnChooserClicked = [this](int, int) { Vaelg(); };
  const int sumBredder[] = {542, 98, 98};
  for (int c = 0; c < 3; ++c) sum_->SetColumnWidth(c, sumBredder[c]);
  Aktiver();
  input_->SetCurrent(1, Princip);
  EfterAendring();
}

DelAarModel::~DelAarModel() = default;

std::int32_t DelAarModel::HjaelpEmne() const { return GetFormHelpContext(skaerm::DelAar); }

void DelAarModel::Aktiver() {
  ModulTilstand().AktivSkaermType = skaerm::DelAar;
  fylder_ = true;
  FyldInputOverskrifter(*input_, skaerm::DelAar, Kolonner());
  fylder_ = false;
  FyldSumOverskrifter(*sum_, skaerm::DelAar, 0);
}

bool DelAarModel::Ugyldig(int kolonne) const {
  const std::uint8_t v = kolonne == Princip ? delAar_.InputPrincip : delAar_.OmregnMetode;
  return v < 1 || v > 3;
}

void DelAarModel::Laas() {
  // A lock also sets what it locks: a one-off amount converts by the standard, and only the method's own
  // count stays.
  laast_.assign(Kolonner().size(), false);
  for (std::size_t c = 0; c < laast_.size(); ++c) laast_[c] = Kolonner()[c].laast;
  // With principle 3, method 2 and 30 days, the method becomes 1, both counts become 0 and all
  // three cells lock. With principle 1 and method 2, the days stay open and the months are
  // cleared. A method outside 1 to 3 clears both counts but leaves its own cell open.
  const bool engangs = delAar_.InputPrincip == kEngangs;
  if (engangs) {
    laast_[Metode] = true;
    delAar_.OmregnMetode = 1;
  }
  if (engangs || delAar_.OmregnMetode != kDage) {
    laast_[Dage] = true;
    delAar_.AntalDage = 0;
  }
  if (engangs || delAar_.OmregnMetode != kMaaneder) {
    laast_[Mdr] = true;
    delAar_.AntalMdr = 0;
  }
}

bool DelAarModel::Laast(int kolonne) const {
  return kolonne < 0 || kolonne >= static_cast<int>(laast_.size()) || laast_[static_cast<std::size_t>(kolonne)];
}

void DelAarModel::FyldInput() {
  fylder_ = true;
  input_->BeginUpdate();
  const auto& kol = Kolonner();
  for (int c = 0; c < static_cast<int>(kol.size()); ++c) {
    const ListeKolonne& k = kol[static_cast<std::size_t>(c)];
    if (input_->Kind(1, c) != k.kind) input_->SetKind(1, c, k.kind);
    if (k.kind == ui::CellKind::Masked) {
      input_->SetMask(1, c, k.maske);
      input_->SetRightAligned(1, c, true);
    }
    input_->SetChooser(1, c, k.vaelger != Vaelger::Ingen);
    if (c == Tekst) input_->SetText(1, c, tekst_);
    else if (c == Beloeb) input_->SetAmount(1, c, beloeb_);
    else if (k.kind == ui::CellKind::Masked) input_->SetText(1, c, k.tal ? TalTekst(k.tal(delAar_)) : std::string());
    const bool laast = Laast(c);
    input_->SetLocked(1, c, laast);
    input_->SetColor(1, c, laast ? ui::clSilver : ui::clWindow);
    input_->SetFontColor(1, c, laast ? ui::clBlack : ui::clWindowText);
  }
  input_->EndUpdate();
  fylder_ = false;
}

void DelAarModel::FyldSum() {
  // With an amount of 1000, principle 1 gives 1000 and 0, principle 2 gives 0 and 1000, and 3 or a
  // code outside the list gives 1000 in both.
  switch (delAar_.InputPrincip) {
    case 1: summer_ = {beloeb_, 0}; break;
    case 2: summer_ = {0, beloeb_}; break;
    default: summer_ = {beloeb_, beloeb_}; break;
  }
  FyldSumRaekker(*sum_, {{{false, "Delårsomregning"}, {true, {}, summer_.Beloeb1}, {true, {}, summer_.Beloeb2}}});
}

void DelAarModel::EfterAendring() {
  // The locks go first because they change the object: the save, the cells and the sums must see
  // the cleared counts.
  Laas();
  hoved_.GemPRKunde();
  FyldInput();
  FyldSum();
}

// Stores the chosen code but leaves EfterAendring to the caller. With no AabnVaelger set, as
// during construction, it returns false and the code stays as it was.
bool DelAarModel::KoerVaelger(int kolonne) {
  if (!AabnVaelger) return false;
  const ListeKolonne& k = Kolonner()[static_cast<std::size_t>(kolonne)];
  input_->SetPressedCell(1, kolonne);
  const std::optional<std::uint8_t> valgt = AabnVaelger(k, static_cast<std::uint8_t>(k.tal(delAar_)));
  input_->SetPressedCell(-1, -1);
  if (!valgt) return false;
  k.saetTal(delAar_, *valgt);
  return true;
}

void DelAarModel::Vaelg() {
  const int c = input_->CurrentCol();
  if (input_->CurrentRow() != 1 || (c != Princip && c != Metode) || Laast(c)) return;
  input_->CommitEdit();
  if (KoerVaelger(c)) EfterAendring();
}

void DelAarModel::Indgang() {
  if (!lukker_) {
    // The principle is asked first because choosing 3 settles the method: the next test then skips
    // its chooser, and Laas sets it to 1.
    if (Ugyldig(Princip)) KoerVaelger(Princip);
    if (Ugyldig(Metode) && delAar_.InputPrincip != kEngangs) KoerVaelger(Metode);
  }
  EfterAendring();
}

bool DelAarModel::Tast(ui::GridKey key, unsigned mods) {
  const int c = input_->CurrentCol();
  if (key == ui::GridKey::Enter && mods == ui::NoMods && AutoEnter && c == Mdr) {
    // The one line stays: back to its first column.
    input_->CommitEdit();
    input_->SetCurrent(1, Beloeb);
    return true;
  }
  const bool vaelgerTast =
      (key == ui::GridKey::Space && mods == ui::NoMods) || (key == ui::GridKey::Down && mods == ui::AltMod);
  if (vaelgerTast && (c == Princip || c == Metode)) {
    Vaelg();
    return true;
  }
  return false;
}

void DelAarModel::Standard() {
  // Ends an open edit now, so that it cannot overwrite the defaults afterwards.
  input_->CommitEdit();
  const auto svar = platform::userInteraction().ask(platform::MessageKind::Information, kPRModulTitel,
                                                    "Ønskes standard delårs-omregning?", platform::Yes | platform::No,
                                                    platform::Answer::Yes);
  if (svar != platform::Answer::Yes) return;
  TDelAarObj().CopyTo(delAar_);
  EfterAendring();
}

void DelAarModel::Luk(bool ok) {
  // Must be set before CommitEdit, whose change callback could otherwise open a chooser for a code
  // outside its list. The commit must in turn come before IsEqual, or the last edit would escape
  // the comparison.
  lukker_ = true;
  input_->CommitEdit();
  if (!ok && !kopi_->IsEqual(&delAar_)) {
    const auto svar = platform::userInteraction().ask(platform::MessageKind::Information, kPRModulTitel,
                                                      "Data er ændret. Ønskes ændringerne gemt?",
                                                      platform::Yes | platform::No, platform::Answer::Yes);
    if (svar != platform::Answer::Yes) kopi_->CopyTo(delAar_);
  }
}

}  // namespace quarel::accounting::forms
