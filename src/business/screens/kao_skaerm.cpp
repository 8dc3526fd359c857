/*
 * Edits the KAO figures of each person: the assets behind the return basis at the start and end of
 * the year, the months, and two capital income amounts that are only shown. Each grid column is a
 * person, and each row's element picks a field from kFelter. EfterGem derives the two basis rows
 * from the stored amounts. The asset rows can instead be filled from a specification:
 * TagSpecifikation takes its sums and sets a flag, SaetLaase closes the rows while the flag is
 * set, and SletSpecifikation clears it.
 */
#include "business/screens/kao_skaerm.h"

#include <array>

#include "platform/user_interaction.h"

namespace quarel::business::screens {
namespace {

using P = Persontype;
using I = InputType;
using shell::kBeloebRaekke;
using shell::kInputRaekke;
using shell::kOverskrift;
using shell::kResultatRaekke;

// Turns a field of the person's input into a field of the person, so Hent and Saet can index the
// person directly.
constexpr DoubleFelt F(DoubleFelt f) { return Inde(P::Input, f); }

// The amounts of the rows by their element number.
constexpr std::array<DoubleFelt, 11> kFelter{F(I::KAOGrP1),   F(I::KAOGrP2), F(I::KAOGrP3),     F(I::KAOAfkGrP),
                                             F(I::KAOMdiAar), F(I::KapIndk), F(I::KapIndkSkib), F(I::KAOGrU1),
                                             F(I::KAOGrU2),   F(I::KAOGrU3), F(I::KAOAfkGrU)};

// The last number is the position in kFelter counted from 1, so both tables must change together.
// Elements 4 and 11 are results, and the two kBeloebRaekke rows are never opened by SaetLaase.
constexpr RaekkeSkabelon kRaekker[] = {
    {211, kOverskrift, 701, 0},     {301, kInputRaekke, 701, 1},    {302, kInputRaekke, 701, 2},
    {303, kInputRaekke, 701, 3},    {214, kResultatRaekke, 701, 4}, {304, kInputRaekke, 703, 5},
    {305, kBeloebRaekke, 705, 6},   {306, kBeloebRaekke, 705, 7},   {238, kOverskrift, 706, 0},
    {307, kInputRaekke, 706, 8},    {308, kInputRaekke, 706, 9},    {309, kInputRaekke, 706, 10},
    {310, kResultatRaekke, 706, 11}};

constexpr int kPrimoTekst = 301;
constexpr int kUltimoTekst = 307;
constexpr int kMaanederTekst = 304;

// The basis of the start and the end: assets less financial assets less creditors.
void BeregnAfkastgrundlag(VirkModul& m, int foerste, int sidste) {
  // For example, 500,000 less 120,000 less 30,000 gives a basis of 350,000. Nothing is cut off at
  // zero, so a negative basis is kept.
  for (int p = foerste; p <= sidste; ++p) {
    Visning<I> in = m.Person(p)[P::Input];
    in[I::KAOAfkGrP] = in[I::KAOGrP1] - in[I::KAOGrP2] - in[I::KAOGrP3];
    in[I::KAOAfkGrU] = in[I::KAOGrU1] - in[I::KAOGrU2] - in[I::KAOGrU3];
  }
}

}  // namespace

KaoSkaerm::KaoSkaerm(shell::VirkHoved& hoved, int foerste, int sidste)
    : VirkGitterSkaerm(hoved, SkaermNr::KAO, 700, 2), foerste_(foerste), sidste_(sidste) {}

bool KaoSkaerm::HarVirk(int p) const { return Modul().Person(p)[P::PersonHarVirks]; }

void KaoSkaerm::BygRaekker() { TilfoejRaekker(kRaekker); }

void KaoSkaerm::BygKolonner() {
  Grid().SetHeading(1, " Person 1");
  Grid().SetHeading(2, " Person 2");
  shell::VisPersonKolonner(Grid(), foerste_, sidste_);
}

// The zero for a person without businesses is for display only; Gemmes refuses that column, so the
// zeros do not replace the amounts kept in the person.
double KaoSkaerm::Hent(const Raekke& r, int col) const {
  if (col < foerste_ || col > sidste_) return 0.0;
  const DoubleFelt f = kFelter[static_cast<std::size_t>(r.Element - 1)];
  // A person without businesses shows only the capital income outside them.
  if (!HarVirk(col) && f.off != F(I::KapIndk).off && f.off != F(I::KapIndkSkib).off) return 0.0;
  return Modul().Person(col)[f];
}

void KaoSkaerm::Saet(const Raekke& r, int col, double v) {
  Modul().Person(col)[kFelter[static_cast<std::size_t>(r.Element - 1)]] = v;
}

bool KaoSkaerm::Gemmes(const Raekke& r, int col) const {
  return col >= foerste_ && col <= sidste_ && HarVirk(col) && VirkGitterSkaerm::Gemmes(r, col);
}

// The 12 months are written to the person, not just shown, so later calculations read 12 as well.
// The start rows 301 to 303 and the end rows 307 to 309 are closed separately, each by its own
// specification flag; the months row depends only on the person having businesses.
void KaoSkaerm::SaetLaase() {
  for (int p = foerste_; p <= sidste_; ++p) {
    Visning<P> person = Modul().Person(p);
    // No months is the whole year.
    if (HarVirk(p) && person[P::Input][I::KAOMdiAar] == 0.0) person[P::Input][I::KAOMdiAar] = 12.0;
  }
  for (int row = 0; row < static_cast<int>(Raekker().size()); ++row) {
    const Raekke& r = Raekker()[static_cast<std::size_t>(row)];
    if (r.Type != kInputRaekke) continue;
    for (int p = 1; p <= 2; ++p) {
      const KonstVisning<I> in = Modul().Person(p)[P::Input];
      bool aaben = p >= foerste_ && p <= sidste_ && HarVirk(p);
      if (r.TekstNr >= 301 && r.TekstNr <= 303) aaben = aaben && !in[I::SpecPrimo];
      if (r.TekstNr >= 307 && r.TekstNr <= 309) aaben = aaben && !in[I::SpecUltimo];
      Aaben(row, p, aaben);
    }
  }
}

void KaoSkaerm::EfterGem() { BeregnAfkastgrundlag(Modul(), foerste_, sidste_); }

// Looks at both persons, whatever columns are shown: one of them on KAO this year is enough.
bool KaoSkaerm::NulstilDispositionVedRettelse() const {
  return Modul().Person(1)[P::UseVOiAar] == kKAO || Modul().Person(2)[P::UseVOiAar] == kKAO;
}

// Both checks of one person are finished before the next person's, the scheme check first, and the
// first failure is returned.
std::optional<VirkGitterSkaerm::Fejl> KaoSkaerm::Kontroller() {
  const VirkModul& m = Modul();
  VirkKontrolResultat r;
  for (int p = foerste_; p <= sidste_; ++p) {
    if (!KontrolSkema(m, 9, p, r)) return PersonFejl(r, p, 0, p, 20'000);
    if (!KontrolIndtastning(m, 9, p, r)) return PersonFejl(r, p, 0, p, 50'000);
  }
  return std::nullopt;
}

// A specification belongs to the first asset row of the start or of the end, so the cursor must
// stand on text 301 or 307 in the column of a person with businesses.
bool KaoSkaerm::KanSpecificere() const {
  const int row = Grid().CurrentRow();
  const int p = Grid().CurrentCol();
  if (row < 0 || row >= static_cast<int>(Raekker().size()) || p < 1 || p > 2) return false;
  const int t = Raekker()[static_cast<std::size_t>(row)].TekstNr;
  return (t == kPrimoTekst || t == kUltimoTekst) && HarVirk(p);
}

bool KaoSkaerm::KanSletteSpecifikation() const {
  if (!KanSpecificere()) return false;
  const KonstVisning<I> in = Modul().Person(Grid().CurrentCol())[P::Input];
  return Raekker()[static_cast<std::size_t>(Grid().CurrentRow())].TekstNr == kPrimoTekst ? in[I::SpecPrimo]
                                                                                         : in[I::SpecUltimo];
}

// The column is tested before KanSpecificere so that a cursor outside the persons gets a message,
// while a wrong row just returns false. Only the ten specified amounts and the flag are cleared
// here; the sums already taken over are not touched, and the rows can then be edited by hand.
bool KaoSkaerm::SletSpecifikation() {
  const int p = Grid().CurrentCol();
  if (p < 1 || p > 2) {
    platform::userInteraction().showMessage(platform::MessageKind::Information, "",
                                            "Vælg kolonne for Person 1 eller Person 2.");
    return false;
  }
  if (!KanSpecificere()) return false;
  if (platform::userInteraction().ask(platform::MessageKind::Warning, "",
                                      "Ønskes specifikationen for person " + std::to_string(p) + " slettet?",
                                      platform::Yes | platform::No, platform::Answer::No) != platform::Answer::Yes)
    return false;
  CommitEdit();
  Gem();
  Visning<I> in = Modul().Person(p)[P::Input];
  const bool primo = Raekker()[static_cast<std::size_t>(Grid().CurrentRow())].TekstNr == kPrimoTekst;
  const DoubleFelt foerste = primo ? I::KAOGrPSpec1 : I::KAOGrUSpec1;
  // Steps through ten doubles of 8 bytes, at offsets 0 to 72 from the first, so the specification
  // fields must lie next to each other in the record.
  for (int n = 0; n < 10; ++n) in[DoubleFelt{static_cast<std::uint16_t>(foerste.off + 8 * n)}] = 0.0;
  in[primo ? I::SpecPrimo : I::SpecUltimo] = false;
  AendretFlag = true;
  Recalculate(0);
  return true;
}

// False means any other row as well as the end row, so the answer tells start from end only where
// KanSpecificere holds.
bool KaoSkaerm::SpecPrimo() const {
  const int row = Grid().CurrentRow();
  return row >= 0 && row < static_cast<int>(Raekker().size()) &&
         Raekker()[static_cast<std::size_t>(row)].TekstNr == kPrimoTekst;
}

// The person comes from the specification screen, not from the cursor. With amounts, a total of
// 800,000 and financial assets of 150,000 give a basis of 650,000, as the third amount is set to
// zero. Without amounts only the flag is cleared, and the earlier sums stay.
void KaoSkaerm::TagSpecifikation(const KaoSpecSkaerm& spec) {
  Visning<I> in = Modul().Person(spec.Person())[P::Input];
  const bool beloeb = HarKAOSpecBeloeb(spec.Specifikation());
  in[spec.Primo() ? I::SpecPrimo : I::SpecUltimo] = beloeb;
  if (beloeb) {
    in[spec.Primo() ? I::KAOGrP1 : I::KAOGrU1] = spec.TotalErhvervsaktiver();
    in[spec.Primo() ? I::KAOGrP2 : I::KAOGrU2] = spec.FinansielleAktiver();
    in[spec.Primo() ? I::KAOGrP3 : I::KAOGrU3] = 0.0;
  }
  // The sums did not come through the grid, so the basis is calculated directly, and before Vis,
  // which would otherwise show the old result.
  EfterGem();
  Vis();
  AendretFlag = true;
  Recalculate(0);
  StoreData();
}

}  // namespace quarel::business::screens
