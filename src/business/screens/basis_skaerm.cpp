/*
 * Shows and edits, for one or two persons, the tax scheme of this year and last year and the
 * start-of-year balances that last year's scheme opens. The lists live in valg_ as 0-based
 * indexes, while the persons store 1-based codes: SaetLaase loads the lists from the persons and
 * EfterGem writes them back. The amounts pass through Hent and Saet, which find their field from
 * the row's group and element. NulstilOrdningsFelter runs at construction and again after each
 * store, once the scheme codes are in place.
 */
#include "business/screens/basis_skaerm.h"

#include "business/virk_beregning.h"

namespace quarel::business::screens {
namespace {

using P = Persontype;
using shell::kInputRaekke;
using shell::kOverskrift;

enum Gruppe { kOpOvPri = 1, kKonjPri, kOpOvPriAfs };

struct BasisRaekke {
  int tekst;
  int gruppe;
  int element;
};

// The rows in screen order: the headings (group 0), then the amounts of the
// saved surplus (OpOvPri), the reserves (KonjPri) and the saved surplus of
// businesses disposed of (OpOvPriAfs).
constexpr BasisRaekke kRaekker[] = {
    {36, 0, 0},           {1, kOpOvPri, 1},     {2, kOpOvPri, 2},     {3, kOpOvPri, 3},     {5, kOpOvPri, 4},
    {9, kOpOvPri, 5},     {24, kOpOvPri, 6},    {25, kOpOvPri, 7},    {7, kKonjPri, 1},     {8, kKonjPri, 2},
    {20, kKonjPri, 3},    {37, 0, 0},           {10, kOpOvPriAfs, 1}, {11, kOpOvPriAfs, 2}, {12, kOpOvPriAfs, 3},
    {13, kOpOvPriAfs, 4}, {14, kOpOvPriAfs, 5}, {15, kOpOvPriAfs, 6}, {16, kOpOvPriAfs, 7}};

// The rows a change of last year's scheme moves the cursor to (0-based).
constexpr int kFoersteRaekke = 0;
// These are positions in kRaekker: index 1 is the first OpOvPri row and index 8 the first KonjPri
// row. A row inserted above them must shift them too.
constexpr int kOpOvRaekke = 1;
constexpr int kKonjRaekke = 8;

std::size_t I(int p) { return static_cast<std::size_t>(p - 1); }

// Adds the element's offset to the start of the group's block. A group other than the first two
// ends in OpOvPriAfs, so a heading's group 0 has no field of its own here.
DoubleFelt Felt(int gruppe, int element) {
  const std::uint16_t start = gruppe == kOpOvPri   ? P::OpOvPri.off
                              : gruppe == kKonjPri ? P::KonjPri.off
                                                   : P::OpOvPriAfs.off;
  return DoubleFelt{static_cast<std::uint16_t>(start + Element(element).off)};
}

}  // namespace

BasisSkaerm::BasisSkaerm(shell::VirkHoved& hoved, int antalPersoner)
    : VirkGitterSkaerm(hoved, SkaermNr::Basis, 2200, 2), antal_(antalPersoner == 2 ? 2 : 1) {
  NulstilOrdningsFelter(Modul(), antal_);
}

// The order is binding, since the stored code is the index plus one; a new entry in the middle
// would change the meaning of saved choices.
const std::vector<std::string>& BasisSkaerm::Valg(Liste l) {
  static const std::vector<std::string> iAar{"VSO", "KAO", "PSL"};
  static const std::vector<std::string> exAar{"VSO", "KAO", "PSL", "NEJ"};
  static const std::vector<std::string> ex5Aar{"JA", "NEJ"};
  return l == Liste::IAar ? iAar : l == Liste::ExAar ? exAar : ex5Aar;
}

int BasisSkaerm::Indeks(Liste l, int p) const { return valg_[I(p)][static_cast<std::size_t>(l)]; }

void BasisSkaerm::BygRaekker() {
  for (const BasisRaekke& r : kRaekker)
    TilfoejRaekke(r.tekst, r.gruppe == 0 ? kOverskrift : kInputRaekke, r.element).Gruppe = r.gruppe;
}

void BasisSkaerm::BygKolonner() {
  Grid().SetHeading(1, " Person 1");
  Grid().SetHeading(2, " Person 2");
  Grid().SetColumnHidden(2, antal_ < 2);
}

double BasisSkaerm::Hent(const Raekke& r, int col) const { return Modul().Person(col)[Felt(r.Gruppe, r.Element)]; }

void BasisSkaerm::Saet(const Raekke& r, int col, double v) { Modul().Person(col)[Felt(r.Gruppe, r.Element)] = v; }

bool BasisSkaerm::Gemmes(const Raekke& r, int col) const { return col <= antal_ && VirkGitterSkaerm::Gemmes(r, col); }

// A hidden earlier-period answer is cleared in the person as well, so it cannot linger after a
// change of scheme. Last year's scheme then decides the rows: KAO opens only the KonjPri rows, VSO
// opens the two saved-surplus groups, and other choices open none. Both columns are handled, so
// with one person column 2 is closed throughout.
void BasisSkaerm::SaetLaase() {
  for (int p = 1; p <= 2; ++p) {
    Visning<P> person = Modul().Person(p);
    // The earlier-period answer belongs to VSO this year after another scheme
    // (or none) last year.
    const bool synlig = person[P::UseVOiAar] == kVSO && person[P::UseVOExAar] != kVSO;
    ex5Synlig_[I(p)] = synlig;
    if (!synlig) person[P::UseVO5ExAar] = false;
    valg_[I(p)] = {person[P::UseVOiAar] - 1, person[P::UseVOExAar] - 1, person[P::UseVO5ExAar] ? 0 : 1};
    const int exAar = person[P::UseVOExAar];
    for (int row = 0; row < static_cast<int>(Raekker().size()); ++row) {
      const Raekke& r = Raekker()[static_cast<std::size_t>(row)];
      if (r.Type != kInputRaekke) continue;
      Aaben(row, p, p <= antal_ && (r.Gruppe == kKonjPri ? exAar == kKAO : exAar == kVSO));
    }
  }
}

// The inverse of SaetLaase: index 1 is stored as code 2, and -1 (none chosen) as 0. The codes must
// be written before NulstilOrdningsFelter, which works on the stored persons.
void BasisSkaerm::EfterGem() {
  for (int p = 1; p <= antal_; ++p) {
    Visning<P> person = Modul().Person(p);
    const auto& v = valg_[I(p)];
    person[P::UseVOiAar] = static_cast<std::uint8_t>(v[0] + 1);
    person[P::UseVOExAar] = static_cast<std::uint8_t>(v[1] + 1);
    person[P::UseVO5ExAar] = ex5Synlig_[I(p)] && v[2] == 0;
  }
  NulstilOrdningsFelter(Modul(), antal_);
}

// Ignores a person or index outside the range, and leaves the change flag alone when the entry is
// already chosen. The new choice sits in valg_ until EfterGem stores it.
void BasisSkaerm::VaelgListe(Liste l, int p, int indeks) {
  if (p < 1 || p > antal_ || indeks < 0 || indeks >= static_cast<int>(Valg(l).size())) return;
  CommitEdit();
  int& valgt = valg_[I(p)][static_cast<std::size_t>(l)];
  if (valgt == indeks) return;
  valgt = indeks;
  if (l == Liste::ExAar) {
    // The cursor goes to that person's column, on the first line the new
    // choice opens.
    const std::uint8_t ny = static_cast<std::uint8_t>(indeks + 1);
    int row = Grid().CurrentRow();
    if (ny == kVSO) {
      // Only a cursor on the top heading or on rows 8 to 10, which VSO closes, is moved: row 9
      // goes to row 1, while row 5 stays.
      if (row == kFoersteRaekke || (row >= kKonjRaekke && row <= kKonjRaekke + 2)) row = kOpOvRaekke;
    } else if (ny == kKAO) {
      row = kKonjRaekke;
    } else {
      row = kFoersteRaekke;
    }
    Grid().SetCurrent(row, p);
  }
  AendretFlag = true;
  Recalculate(0);
}

// Stops at the first failure, person 1 before person 2. The scheme check runs only for person 2
// and only with civil status 1 or 3; its errors 30000 to 39999 point the cursor at person 2's list
// for this year instead of a grid cell.
std::optional<VirkGitterSkaerm::Fejl> BasisSkaerm::Kontroller() {
  const VirkModul& m = Modul();
  VirkKontrolResultat r;
  const std::uint8_t civil = m.Stamdata.CivilSt();
  for (int p = 1; p <= antal_; ++p) {
    if (!KontrolIndtastning(m, 1, p, r)) return PersonFejl(r, p, 0, p, 50'000);
    if (p == 2 && (civil == 1 || civil == 3) && !KontrolSkema(m, 1, 2, r)) {
      Fejl f = PersonFejl(r, 2, 0, 2, 20'000);
      if (r.FejlNr >= 30'000 && r.FejlNr <= 39'999) f.Kontrol = kListeIAar2;
      return f;
    }
  }
  return std::nullopt;
}

}  // namespace quarel::business::screens
