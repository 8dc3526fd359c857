/*
 * Finds each person's income and base, splits the base at the threshold, lets joint spouses share
 * unused threshold and then writes tax and lines. Each stage finishes for both persons before the
 * next starts, because the sharing reads the spouse's figures.
 */
#include "tax_calc/run/equalization_tax.h"

#include <algorithm>

#include "base/numbers.h"
#include "tax_calc/run/run_tables.h"
#include "tax_calc/run/tax_rates.h"

namespace quarel::tax_calc {
namespace {

double R(double x) { return base::RoundByMode(1, x); }

}  // namespace

void BeregnUdligningsskat(Beregning& b, int personMode) {
  BeregnArbejdsRec& a = b.Arbejd;
  const PersonGrundlagRec& g = b.PersonGrundlag;
  const SkatteTabeller& t = Skattetabeller();
  const double graense = t.UdligningGraense.VedIndeks(a.AarIdx);
  const double overfoerselGraense = t.UdligningOverfoerselGraense.VedIndeks(a.AarIdx);
  const double sats = t.UdligningSats.VedIndeks(a.AarIdx);

  PersonPar<double> indk, indkTillaeg, grundlag, under, over, ledig, rum, brugt, overskud;
  for (int p = 1; p <= 2; ++p) {
    // Takes the supplement's W part out of the income and puts the amount actually applied in its
    // place.
    indk[p] = a.PersonligIndkomstGrundlag[p] - g.TopskatTillaeg[p].W + a.TopskatTillaegAnvendt[p];
    indkTillaeg[p] = indk[p] + g.UdligningTillaeg[p];
    // The pension counts only as far as the income including the supplement covers it, and never
    // below 0.
    grundlag[p] = std::max(0.0, std::min(g.UdligningPension[p], indkTillaeg[p]));
    // A base given as field 0318 replaces the computed one.
    if (b.SkatRec.JaNej("2117", PersonISlot(p, personMode)) != 0) grundlag[p] = g.UdligningFastBeloeb[p];
  }
  for (int p = 1; p <= 2; ++p) {
    under[p] = std::max(0.0, std::min(grundlag[p], graense));
    over[p] = grundlag[p] - under[p];
    ledig[p] = std::max(0.0, graense - under[p]);
  }
  for (int p = 1; p <= 2; ++p) {
    const int s = Aegtefaelle(p);
    overskud[p] = over[p];
    if (b.Param.Sambeskatning != 0) {
      // The spouse's unused threshold as it stood before either spouse used any of it.
      rum[p] = std::max(0.0, overfoerselGraense - std::max(0.0, indk[s]));
      // Three limits apply. With 50 above the threshold, 30 unused by the spouse and a room of 20,
      // 20 is covered and 30 stays taxable.
      brugt[p] = std::max(0.0, std::min(over[p], std::min(ledig[s], rum[p])));
      overskud[p] = over[p] - brugt[p];
    }
  }
  for (int p = 1; p <= 2; ++p) {
    a.Udligningsskat[p] = overskud[p] * sats;
    a.UdligningGrundlag[p] = grundlag[p];
    a.UdligningSkattepligtigOverskud[p] = overskud[p];
    a.UdligningGrundlagLinje[p] = R(grundlag[p]);
    a.UdligningIndkomstTillaegLinje[p] = R(indkTillaeg[p]);
    a.UdligningIndkomstLinje[p] = R(indk[p]);
    a.UdligningUnderGraenseLinje[p] = R(under[p]);
    a.UdligningOverfoertLinje[p] = R(brugt[p]);
    a.UdligningUudnyttetLinje[p] = R(ledig[p]);
    a.UdligningOverfoerselsrumLinje[p] = R(rum[p]);
  }
}

}  // namespace quarel::tax_calc
