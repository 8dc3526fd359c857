/*
 * Edits the ten items of one person's breakdown straight in the person's record, so a store
 * changes the module's data at once and does not wait for OK. The constructor therefore keeps a
 * copy of the items, which AendretSidenAabning compares with and Fortryd writes back. A store ends
 * in EfterGem, which works out the sums again. AfslutKaoSpec closes the dialog: it commits the
 * open cell, asks about changes and then validates.
 */
#include "business/screens/kao_spec.h"

#include "platform/user_interaction.h"

namespace quarel::business::screens {
namespace {

using P = Persontype;
using I = InputType;
using shell::kInputRaekke;
using shell::kOverskrift;
using shell::kResultatRaekke;

// Row elements: item 1..10; the sums by numbers of their own.
constexpr int kSubtotal = 11;
constexpr int kTotal = 12;

// Column 1 holds the working capital's items (5 to 8 and their subtotal),
// column 2 the others, item 9 and the total.
int Kolonne(int tekst) { return tekst == 0 || (tekst >= 325 && tekst <= 328) ? 1 : 2; }

}  // namespace

KaoSpecSkaerm::KaoSpecSkaerm(shell::VirkHoved& hoved, int person, bool primo)
    : VirkGitterSkaerm(hoved, SkaermNr::KAO, 702, 2), person_(person), primo_(primo) {
  aabning_ = Specifikation();
}

// The ten items are addressed as consecutive doubles of 8 bytes from the first field of the side,
// so item 3 is 16 bytes after KAOGrPSpec1 or KAOGrUSpec1. The order of those fields in the record
// must hold.
DoubleFelt KaoSpecSkaerm::Punkt(int n) const {
  const DoubleFelt foerste = primo_ ? I::KAOGrPSpec1 : I::KAOGrUSpec1;
  return Inde(P::Input, DoubleFelt{static_cast<std::uint16_t>(foerste.off + 8 * (n - 1))});
}

KAOSpec KaoSpecSkaerm::Specifikation() const {
  KAOSpec s{};
  for (int n = 1; n <= 10; ++n) s[static_cast<std::size_t>(n - 1)] = Modul().Person(person_)[Punkt(n)];
  return s;
}

void KaoSpecSkaerm::SaetSpecifikation(const KAOSpec& s) {
  for (int n = 1; n <= 10; ++n) Modul().Person(person_)[Punkt(n)] = s[static_cast<std::size_t>(n - 1)];
}

void KaoSpecSkaerm::BygRaekker() {
  TilfoejRaekke(320, kOverskrift, 0);
  for (int n = 1; n <= 7; ++n) TilfoejRaekke(320 + n, kInputRaekke, n);
  TilfoejRaekke(0, kResultatRaekke, kSubtotal);
  TilfoejRaekke(328, kInputRaekke, 8);
  TilfoejRaekke(329, kInputRaekke, 10);
  TilfoejRaekke(330, kResultatRaekke, kTotal);
}

void KaoSpecSkaerm::BygKolonner() {
  Grid().SetHeading(1, " Person " + std::to_string(person_));
  Grid().SetHeading(2, primo_ ? "Primo" : "Ultimo");
}

bool KaoSpecSkaerm::HarCelle(const Raekke& r, int col) const { return r.TekstNr == 328 || Kolonne(r.TekstNr) == col; }

double KaoSpecSkaerm::Hent(const Raekke& r, int col) const {
  KAOSpec s = Specifikation();
  double subtotal = 0, total = 0, finansielle = 0;
  KAOSpecSummer(s, subtotal, total, finansielle);
  if (r.Element == kSubtotal) return subtotal;
  if (r.Element == kTotal) return total;
  // The creditors' row shows item 9 beside item 8.
  if (r.TekstNr == 328 && col == 2) return s[8];
  return s[static_cast<std::size_t>(r.Element - 1)];
}

void KaoSpecSkaerm::Saet(const Raekke& r, int, double v) { Modul().Person(person_)[Punkt(r.Element)] = v; }

// Row 328 has Element 8 in both columns, but column 2 shows item 9. Without the column test item 9
// would be stored over item 8.
bool KaoSpecSkaerm::Gemmes(const Raekke& r, int col) const {
  return r.Type == kInputRaekke && col == Kolonne(r.TekstNr);
}

void KaoSpecSkaerm::SaetLaase() {
  for (int row = 0; row < static_cast<int>(Raekker().size()); ++row) {
    const Raekke& r = Raekker()[static_cast<std::size_t>(row)];
    if (r.Type != kInputRaekke) continue;
    for (int c = 1; c <= 2; ++c) Aaben(row, c, c == Kolonne(r.TekstNr));
  }
}

// The items are written back after KAOSpecSummer, so a change it makes to them also reaches the
// record.
void KaoSpecSkaerm::EfterGem() {
  KAOSpec s = Specifikation();
  KAOSpecSummer(s, subtotal_, total_, finansielle_);
  SaetSpecifikation(s);
}

void KaoSpecSkaerm::Fortryd() {
  SaetSpecifikation(aabning_);
  EfterGem();
  Vis();
  AendretFlag = false;
}

std::optional<VirkGitterSkaerm::Fejl> KaoSpecSkaerm::Kontroller() {
  VirkKontrolResultat r;
  if (KontrolIndtastning(Modul(), 10, person_, r)) return std::nullopt;
  Fejl f = PersonFejl(r, person_, 0, 2, 50'000);
  // The row's own input column takes the marker: text 326 gives column 1, text 322 column 2.
  f.Kolonne = Kolonne(f.TekstNr);
  return f;
}

std::optional<bool> AfslutKaoSpec(KaoSpecSkaerm& spec, bool ok) {
  spec.CommitEdit();
  // IsChanged looks at the active cell only; edits stored earlier are in the record already and
  // show up in AendretSidenAabning.
  const bool celle = spec.IsChanged();
  if (celle) spec.EfterRettelse();
  if (!ok && (celle || spec.AendretSidenAabning())) {
    const platform::Answer svar =
        platform::userInteraction().ask(platform::MessageKind::Warning, "", "Ønskes ændringerne gemt?",
                                        platform::Yes | platform::No | platform::Cancel, platform::Answer::Yes);
    if (svar == platform::Answer::Cancel) return std::nullopt;
    if (svar == platform::Answer::No) {
      spec.Fortryd();
      return false;
    }
    // Yes goes the way of OK, so a refused check keeps the dialog open.
    ok = true;
  }
  if (!ok) return false;
  if (!spec.Validate()) return std::nullopt;
  return true;
}

}  // namespace quarel::business::screens
