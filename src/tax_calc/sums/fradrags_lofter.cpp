#include "tax_calc/sums/fradrags_lofter.h"

#include <algorithm>

#include "base/numbers.h"
#include "tax_calc/checks/amount_predicates.h"
#include "tax_calc/checks/check_services.h"
#include "tax_calc/sums/celler.h"
#include "tax_calc/sums/indkomst_summer.h"
#include "tax_calc/tables/rate_rows.h"

namespace quarel::tax_calc {
namespace {

double Klip(double x, double loft) { return std::max(std::min(x, loft), 0.0); }

// Reduces the amount by whatever the amounts together exceed the ceiling with, never below 0.
double Inden(double beloeb, double iAlt, double loft) { return std::max(beloeb - std::max(iAlt - loft, 0.0), 0.0); }

// With the accounting module in use, the module's amount counts where the user left the field at 0; the
// decision is taken on the part-year column and holds for both.
void EffektivtBeloeb(const Celler& f, bool regnskab, Blok felt, Blok modul, Blok effektiv) {
  const Celler del = f.IKolonne(1);
  const bool fraModul = regnskab && del(modul) > 0 && del(felt) == 0;
  f.Saet(effektiv, f(fraModul ? modul : felt));
}

}  // namespace

void BeregnFradragsLofter(Beregning& b, int person, int kolonne) {
  const Celler f(b, person, kolonne);
  const AarsTabeller& t = b.Aarstabeller;
  const bool regnskab = RegnskabsmodulIBrug(b.Kontroltjenester);

  EffektivtBeloeb(f, regnskab, SkatFelt("0411"), SkatFelt("9411"), SkatFelt("8411"));
  EffektivtBeloeb(f, regnskab, SkatFelt("0460"), SkatFelt("9460"), SkatFelt("8460"));
  EffektivtBeloeb(f, regnskab, SkatFelt("0485"), SkatFelt("9485"), SkatFelt("8485"));

  const double kontingentLoft = t.KontingentLoft.IAar(IndkomstAar);
  const double f2458 = Klip(f(SkatFelt("0458")), kontingentLoft);
  f.Saet(SkatFelt("2458"), Inden(f2458, f2458 + f.S(sum::Sum023), kontingentLoft));

  f.Saet(SkatFelt("2460"), Klip(f(SkatFelt("8460")), t.ServiceLoft.IAar(IndkomstAar)));
  f.Saet(SkatFelt("2412"), Klip(f(SkatFelt("0412")), t.Loft412.IAar(IndkomstAar)));
  f.Saet(SkatFelt("6201"), Klip(f(SkatFelt("9201")), 12));
  if (regnskab) f.Saet(SkatFelt("0628"), std::max(f(SkatFelt("0628")), f(SkatFelt("0629"))));

  // Rate pension paid through the business counts without a ceiling; otherwise field 0629 takes its
  // share of the ceiling first.
  if (PersonHarBeloebIListe(b.SkatRec, person, 1, false)) {
    f.Saet(SkatFelt("2416"), f(SkatFelt("0416")));
  } else {
    const double loft = t.RatepensionLoft.IAar(IndkomstAar);
    const double f2416 = Klip(f(SkatFelt("0416")), loft);
    f.Saet(SkatFelt("2416"), Inden(f2416, f2416 + f(SkatFelt("0629")), loft));
  }

  // One ceiling for the three; 2821 gives way first, then 2546, then 2547.
  const double loft546 = t.Loft546.IAar(IndkomstAar);
  double f2546 = Klip(f(SkatFelt("0546")), loft546);
  double f2547 = Klip(f(SkatFelt("0547")), loft546);
  double f2821 = Klip(f(SkatFelt("0821")), loft546);
  f2821 = Inden(f2821, f2546 + f2547 + f2821, loft546);
  f2546 = Inden(f2546, f2546 + f2547 + f2821, loft546);
  f2547 = Inden(f2547, f2546 + f2547 + f2821, loft546);
  f.Saet(SkatFelt("2546"), f2546);
  f.Saet(SkatFelt("2547"), f2547);
  f.Saet(SkatFelt("2821"), f2821);
  f.Saet(FeltEfter0342, f2546 + f2547);

  BeregnIndkomstSummer(b, person, kolonne);
}

double LoftRutineA(const Beregning& b, double beloeb, double grundlag) {
  const AarsTabeller& t = b.Aarstabeller;
  const double tusinder =
      base::RoundByMode(3, std::max(grundlag - t.LoftTaerskelA.IAar(IndkomstAar), 0.0) / 1000);
  const double sats = std::max(t.LoftSatsA.IAar(IndkomstAar) - t.LoftAftrapA.IAar(IndkomstAar) * tusinder, 0.0);
  const double loftA = t.LoftA.IAar(IndkomstAar);
  const double loft = std::max(loftA - loftA * tusinder * 0.02, 0.0);
  // Less half an øre first, so that an amount already whole stays whole.
  return base::RoundByMode(2, Klip(beloeb * sats, loft) - 0.005);
}

double LoftRutineB(const Beregning& b, std::uint16_t aar, bool anden, double beloeb) {
  const AarsTabeller& t = b.Aarstabeller;
  if (anden) return Klip(t.LoftSatsB2.IAar(aar) * beloeb, t.LoftB2.IAar(aar));
  return Klip(t.LoftSatsB.IAar(aar) * beloeb, t.LoftB.IAar(aar));
}

double LoftRutineC(const Beregning& b, std::uint16_t aar, std::uint8_t kvartaler, double beloeb) {
  const AarsTabeller& t = b.Aarstabeller;
  const double y = Klip(t.LoftSatsC.IAar(aar) * beloeb, t.LoftC.IAar(aar));
  return y / 4 * std::min<int>(kvartaler, 4);
}

void BeregnPersonSatsBeloeb(const Beregning& b, int person, const std::array<double, 4>& kilde,
                            std::array<double, 4>& maal) {
  const double sats = PersonSatsPct(b, person, IndkomstAar, true, false, 1);
  const std::size_t del = person == 1 ? 0 : 2;
  const double bidrag = base::RoundByMode(3, sats * kilde[del]);
  maal[del] = bidrag;
  maal[del + 1] = bidrag;
}

bool AltidSand() { return true; }

}  // namespace quarel::tax_calc
