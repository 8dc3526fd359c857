#include "tax_calc/sums/loft_beloeb.h"

#include <algorithm>

#include "base/numbers.h"
#include "customer_data/felt_katalog.h"
#include "tax_calc/sums/celler.h"
#include "tax_calc/sums/fradrags_lofter.h"
#include "tax_calc/tables/rate_rows.h"

namespace quarel::tax_calc {
namespace {

using namespace sum;

// Field 0347 grossed up by the labour-market and special pension rates, plus the derived contribution
// bases of the person.
double Grundlag(const Beregning& b, int p) {
  const double sats = PersonSatsPct(b, p, IndkomstAar, true, true, 1);
  const PersonAfledtBlok& afledt = b.PersonAfledt[p];
  return b.SkatRec.Beloeb(SkatFelt("0347"), p, 1) / (1 - sats) + afledt.AfledtC - afledt.AfledtA - afledt.AfledtB;
}

double Klip(double x, double loft) { return std::max(std::min(x, loft), 0.0); }

// Rounded up to whole kroner; an amount already whole stays whole.
double OpTilHeleKroner(double x) { return base::RoundByMode(2, x - 0.005); }

// The base and the part of it before field 3490 through a ceiling routine, converted to a whole year
// under the cap.
template <class Rutine>
void LoftGrundlagOgDel(Beregning& b, int p, int grundlag, int del, int rest, double loft, Rutine rutine) {
  const Celler d(b, p, 1);
  const Celler h(b, p, 2);
  const double e = Grundlag(b, p) - d(SkatFelt("2416")) - d(SkatFelt("0444")) - d(SkatFelt("0436"));
  const double g = OpTilHeleKroner(rutine(e + d(SkatFelt("3490"))));
  const double dl = OpTilHeleKroner(rutine(e));
  d.SaetS(grundlag, g);
  d.SaetS(del, dl);
  d.SaetS(rest, g - dl);
  const double gHel = Klip(Helaar(b, p, g), loft);
  const double dHel = Klip(Helaar(b, p, dl), loft);
  h.SaetS(grundlag, gHel);
  h.SaetS(del, dHel);
  h.SaetS(rest, gHel - dHel);
}

}  // namespace

void BeregnSamlevendeFradrag(Beregning& b) {
  if (!b.Param.Gift || !b.Param.SamlevAegte) return;
  const AarsTabeller& t = b.Aarstabeller;
  const double maanedsBeloeb = t.SamlevMaanedsBeloeb.IAar(IndkomstAar);
  PersonPar<double> beloeb, loftet;
  for (int p = 1; p <= 2; ++p) {
    const Celler d(b, p, 1);
    beloeb[p] = maanedsBeloeb / 12 * d(SkatFelt("9201"));
    loftet[p] = std::min(beloeb[p] + d(SkatFelt("0462")), maanedsBeloeb);
  }
  if (loftet[1] + loftet[2] < t.SamlevGraense.IAar(IndkomstAar)) return;
  const double sats = t.SamlevSats.IAar(IndkomstAar);
  for (int p = 1; p <= 2; ++p) {
    const int dage = customer_data::PeriodeDageVedOmregning(p, b.Stamdata);
    b.Summer.Saet(SamlevendeFradrag, p, 1, beloeb[p] * sats);
    b.Summer.Saet(SamlevendeFradrag, p, 2, dage == 0 ? 0.0 : beloeb[p] * sats * 365 / dage);
  }
}

void BeregnLoftA(Beregning& b) {
  const double loft = b.Aarstabeller.LoftA.IAar(IndkomstAar);
  for (int p = 1; p <= 2; ++p) {
    const Celler d(b, p, 1);
    const double grundlag = Grundlag(b, p) + d(SkatFelt("0304"));
    const double beloeb = LoftRutineA(b, d(SkatFelt("0417")), grundlag);
    d.SaetS(LoftGrundlagA, grundlag);
    d.SaetS(LoftBeloebA, beloeb);
    b.Summer.Saet(LoftBeloebA, p, 2, Klip(Helaar(b, p, beloeb), loft));
  }
}

void BeregnLoftB(Beregning& b, bool anden) {
  const double loft = b.Aarstabeller.LoftB.IAar(IndkomstAar);
  for (int p = 1; p <= 2; ++p)
    LoftGrundlagOgDel(b, p, LoftGrundlagB, LoftDelB, LoftRestB, loft,
                      [&](double x) { return LoftRutineB(b, IndkomstAar, anden, x); });
}

// The whole-year rest is this deduction's own base less its own part, as in the part-year column; the
// employment deduction's base has no place in it.
void BeregnLoftC(Beregning& b, const PersonPar<std::uint8_t>& enligKvartaler) {
  const double loft = b.Aarstabeller.LoftC.IAar(IndkomstAar);
  for (int p = 1; p <= 2; ++p)
    LoftGrundlagOgDel(b, p, LoftGrundlagC, LoftDelC, LoftRestC, loft,
                      [&](double x) { return LoftRutineC(b, IndkomstAar, enligKvartaler[p], x); });
}

}  // namespace quarel::tax_calc
