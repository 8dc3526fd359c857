/*
 * Shows the key figures of one business per page beside read-only totals for the persons. Only the
 * business column is ever stored; the person columns are read from the persons' own key figures,
 * which BeregnVirkTotaler fills. That calculation therefore runs both after each store and when
 * the screen is activated. Which rows are open depends on the Skema569 value of the business and
 * is decided anew in SaetLaase.
 */
#include "business/screens/hovedtal_skaerm.h"

#include <algorithm>

#include "business/virk_beregning.h"

namespace quarel::business::screens {
namespace {

using V = VirkRecType;
using P = Persontype;
using I = InputType;
using shell::kInputRaekke;
using shell::kOverskrift;
using shell::kResultatRaekke;

// The rows in screen order: label text, kind, help topic, element of the key
// figures (HovedTalType).
constexpr RaekkeSkabelon kRaekker[] = {
    {10006, kOverskrift, 2300, 0},   {40, kInputRaekke, 2300, 1},  {42, kInputRaekke, 2300, 2},
    {43, kInputRaekke, 2300, 3},     {44, kInputRaekke, 2300, 4},  {45, kInputRaekke, 2300, 5},
    {46, kResultatRaekke, 2300, 6},  {47, kInputRaekke, 2307, 7},  {48, kInputRaekke, 2307, 15},
    {49, kResultatRaekke, 2300, 8},  {55, kOverskrift, 2300, 0},   {56, kInputRaekke, 2300, 12},
    {58, kInputRaekke, 2300, 14},    {57, kInputRaekke, 2300, 13}, {60, kOverskrift, 2300, 0},
    {61, kResultatRaekke, 2300, 18}, {62, kInputRaekke, 2300, 19}, {10007, kOverskrift, 2310, 0},
    {50, kInputRaekke, 2310, 9},     {51, kInputRaekke, 2310, 10}, {52, kResultatRaekke, 2310, 11}};

// The one line a business on the schema keeps open, and the line a foreign
// business cannot use.
constexpr int kSkemaTekst = 62;
constexpr int kGaverTekst = 48;

}  // namespace

HovedtalSkaerm::HovedtalSkaerm(shell::VirkHoved& hoved, int foerste, int sidste)
    : VirkGitterSkaerm(hoved, SkaermNr::Hovedtal, 2300, 3), foerste_(foerste), sidste_(sidste) {}

int HovedtalSkaerm::AntalSider() const { return std::max(1, Modul().Data.Antal()); }

std::string HovedtalSkaerm::Titel() const {
  const V& v = Modul().Data.Virk(Side());
  std::string t = "Hovedtal for virksomhed nr. " + std::to_string(Side()) + " - " + std::string(v[V::VirkNavn]);
  if (v[V::Skema569] == 2) t += " Overført fra virksomhedsskema";
  return t;
}

void HovedtalSkaerm::BygRaekker() { TilfoejRaekker(kRaekker); }

// Grid column 2 is person 1 and column 3 is person 2. With foerste_ and sidste_ both 2, only
// column 3 is shown. The heading of column 1 changes with the page and is set in SaetLaase.
void HovedtalSkaerm::BygKolonner() {
  Grid().SetHeading(2, " Person 1");
  Grid().SetHeading(3, " Person 2");
  Grid().SetColumnHidden(2, foerste_ != 1);
  Grid().SetColumnHidden(3, sidste_ != 2);
}

// The person is the column less one, so column 3 reads person 2. The same element offset serves
// both sides, as a person's totals have the same layout as the figures of a business.
double HovedtalSkaerm::Hent(const Raekke& r, int col) const {
  const VirkModul& m = Modul();
  if (col == kVirkKolonne) return m.Data.Virk(Side())[V::HovedTal][Element(r.Element)];
  return m.Person(col - 1)[P::Input][I::HovedTal][Element(r.Element)];
}

// Values for the person columns are dropped, since they are calculated totals.
void HovedtalSkaerm::Saet(const Raekke& r, int col, double v) {
  if (col == kVirkKolonne) Modul().Data.Virk(Side())[V::HovedTal][Element(r.Element)] = v;
}

bool HovedtalSkaerm::Gemmes(const Raekke& r, int col) const {
  return col == kVirkKolonne && VirkGitterSkaerm::Gemmes(r, col);
}

// With Skema569 at 2 only text 62 is open. At 1 every input row is open, except text 48 for a
// foreign business. With any other value the whole column is closed.
void HovedtalSkaerm::SaetLaase() {
  const V& v = Modul().Data.Virk(Side());
  Grid().SetHeading(kVirkKolonne, std::string(v[V::VirkNavn]));
  const bool skema = v[V::Skema569] == 2;
  for (int row = 0; row < static_cast<int>(Raekker().size()); ++row) {
    const Raekke& r = Raekker()[static_cast<std::size_t>(row)];
    if (r.Type != kInputRaekke) continue;
    const bool aaben =
        skema ? r.TekstNr == kSkemaTekst : v[V::Skema569] == 1 && !(r.TekstNr == kGaverTekst && v[V::Udenlandsk]);
    Aaben(row, kVirkKolonne, aaben);
    Aaben(row, 2, false);
    Aaben(row, 3, false);
  }
}

void HovedtalSkaerm::EfterGem() { BeregnVirkTotaler(Modul()); }
void HovedtalSkaerm::VedAktivering() { BeregnVirkTotaler(Modul()); }

// The entry checks of all businesses come before the scheme checks of the persons, and the first
// failure ends the run. A business whose Skema569 is neither 1 nor 2 gets no entry check.
std::optional<VirkGitterSkaerm::Fejl> HovedtalSkaerm::Kontroller() {
  const VirkModul& m = Modul();
  VirkKontrolResultat r;
  // The businesses on key figures first, then those on the schema.
  for (int skema = 1; skema <= 2; ++skema)
    for (int k = 1; k <= m.Data.Antal(); ++k)
      if (m.Data.Virk(k)[V::Skema569] == skema && !KontrolIndtastning(m, 2, k, r))
        return VirkFejl(r, k, kVirkKolonne, 50'000);
  for (int p = 1; p <= 2; ++p)
    if (!KontrolSkema(m, 2, p, r)) {
      // A person's failure needs a business to point to: the person's first one, or number 1 if
      // none is found.
      const int foerste = FoersteVirkForPerson(m, p);
      return PersonFejl(r, p, foerste > 0 ? foerste : 1, kVirkKolonne, 20'000);
    }
  return std::nullopt;
}

}  // namespace quarel::business::screens
