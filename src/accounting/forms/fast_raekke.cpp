#include "accounting/forms/fast_raekke.h"

#include <algorithm>

#include "accounting/calc/shared.h"
#include "accounting/forms/modul_tilstand.h"
#include "accounting/shell/pr_hoved.h"
#include "accounting/shell/pr_settings.h"
#include "platform/user_interaction.h"

namespace quarel::accounting::forms {

FastRaekkeModel::FastRaekkeModel(PRHoved& hoved, const FastRaekkeTabel& tabel) : hoved_(hoved), tabel_(tabel) {
  input_ = std::make_unique<ui::GridModel>(tabel_.raekker + 1, tabel_.kolonner + 1);
  input_->SetCurrentCellColors(ui::clTeal, ui::clWhite);
  input_->SetDefaultRowHeight(17);
  for (int c = 0; c <= tabel_.kolonner && c < static_cast<int>(tabel_.bredder.size()); ++c)
    input_->SetColumnWidth(c, tabel_.bredder[static_cast<std::size_t>(c)]);
  input_->OnCellChanged = [this](int r, int c) {
    if (fylder_ || r < 1 || c < 1) return;
    const double v = input_->Amount(r, c);
    if (v >= tabel_.min && v <= tabel_.max) tabel_.saet(hoved_.Kontekst(), r, c, v);
    EfterAendring();
  };
  // Locked figures take no drop and say nothing; beside the cells and on the texts the grid asks why.
  input_->OnDropOnText = [](int r, int) {
    platform::userInteraction().showMessage(
        platform::MessageKind::Information, kPRModulTitel,
        r < 0 ? "Beløb kan kun overføres til åbne felter" : "Beløb kan kun overføres til felter indeholdende beløb");
  };
  input_->OnAmountDropped = [this](int r, int c, double) { input_->SetCurrent(r, c); };
  for (int c = 1; c <= tabel_.kolonner; ++c)
    input_->SetColumnHidden(c, tabel_.kolonneSkjult && tabel_.kolonneSkjult(hoved_.Kontekst(), c));
  for (int r = 1; r <= tabel_.raekker; ++r)
    input_->SetRowHidden(r, tabel_.raekkeSkjult && tabel_.raekkeSkjult(hoved_.Kontekst(), r));
  Aktiver();
  EfterAendring();
  input_->SetCurrent(1, 1);
}

void FastRaekkeModel::Aktiver() {
  ModulTilstand().AktivSkaermType = tabel_.type;
  fylder_ = true;
  for (int c = 0; c <= tabel_.kolonner; ++c) {
    std::string t;
    HentInputKolonneTitel(tabel_.type, static_cast<std::uint8_t>(c), t);
    input_->SetKind(0, c, ui::CellKind::Caption);
    std::replace(t.begin(), t.end(), '\r', '\n');
    input_->SetText(0, c, t);
    // The headings of the figures stand at their right.
    input_->SetRightAligned(0, c, c > 0);
    input_->SetLocked(0, c, true);
    input_->SetColor(0, c, ui::clAqua);
    input_->SetFontColor(0, c, ui::clBlack);
  }
  input_->SetRowHeight(0, 34);
  fylder_ = false;
}

void FastRaekkeModel::Fyld() {
  fylder_ = true;
  input_->BeginUpdate();
  TAcctContext& k = hoved_.Kontekst();
  for (int r = 1; r <= tabel_.raekker; ++r) {
    input_->SetKind(r, 0, ui::CellKind::Text);
    input_->SetText(r, 0, HentFastRaekkeTekst(tabel_.type, static_cast<std::uint8_t>(r)));
    input_->SetLocked(r, 0, true);
    input_->SetColor(r, 0, ui::clSilver);
    input_->SetFontColor(r, 0, ui::clBlack);
    for (int c = 1; c <= tabel_.kolonner; ++c) {
      const bool laast = laast_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      input_->SetKind(r, c, ui::CellKind::Amount);
      input_->SetAmount(r, c, tabel_.hent(k, r, c));
      input_->SetLocked(r, c, laast);
      input_->SetColor(r, c, laast ? ui::clSilver : ui::clWindow);
      input_->SetFontColor(r, c, laast ? ui::clBlack : ui::clWindowText);
    }
  }
  input_->EndUpdate();
  fylder_ = false;
}

void FastRaekkeModel::EfterAendring() {
  TAcctContext& k = hoved_.Kontekst();
  laast_.assign(static_cast<std::size_t>(tabel_.raekker + 1),
                std::vector<bool>(static_cast<std::size_t>(tabel_.kolonner + 1), false));
  for (int r = 1; r <= tabel_.raekker; ++r)
    for (int c = 1; c <= tabel_.kolonner; ++c)
      laast_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = tabel_.laast && tabel_.laast(k, r, c);
  hoved_.GemPRKunde();
  Fyld();
}

void FastRaekkeModel::Drop(int r, int c, const std::string& tekst) { input_->DropText(r, c, tekst); }

bool FastRaekkeModel::Tast(ui::GridKey key, unsigned mods) {
  if (key != ui::GridKey::Enter || mods != ui::NoMods) return false;
  input_->CommitEdit();
  int r = input_->CurrentRow(), c = input_->CurrentCol();
  int sidste = tabel_.raekker;
  while (sidste > 1 && input_->RowHidden(sidste)) --sidste;
  if (!AutoEnter) {
    if (!input_->IsEditing()) input_->BeginEdit();
    return true;
  }
  if (r >= sidste) {
    r = 1;
    if (c < tabel_.kolonner && !input_->ColumnHidden(c + 1)) ++c;
  } else {
    ++r;
    while (r < sidste && input_->RowHidden(r)) ++r;
  }
  input_->SetCurrent(r, c);
  return true;
}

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
  t.hent = [](TAcctContext& k, int r, int c) { return k.Kunde.GetExAarTal().GetTal(c, ExTalArt(r)); };
  t.saet = [](TAcctContext& k, int r, int c, double v) { k.Kunde.GetExAarTal().SetTal(c, ExTalArt(r), v); };
  t.laast = [](TAcctContext& k, int r, int) {
    // Figures taken over from last year stay until the year is unlocked; row 45 has no figure this year.
    return r == 45 || (k.Kunde.GetExAarTal().Transfered != 0 && k.Kunde.UnlockExYear == 0);
  };
  t.raekkeSkjult = [](TAcctContext&, int r) { return r >= 45; };
  t.kolonneSkjult = [](TAcctContext& k, int c) {
    int foerste = 1, sidste = 1;
    HentPersonInterval(k, 0, foerste, sidste);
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
