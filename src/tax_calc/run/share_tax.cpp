/*
 * Multiplies each person's share income and flat-rate base by the year's rates and leaves the
 * taxes in the work record, unrounded.
 */
#include "tax_calc/run/share_tax.h"

#include "tax_calc/run/run_tables.h"

namespace quarel::tax_calc {

void BeregnAktieskat(Beregning& b) {
  BeregnArbejdsRec& a = b.Arbejd;
  const PersonGrundlagRec& g = b.PersonGrundlag;
  // AarIdx must be set before this, as both rates are read by it. Income of 10,000 at a low rate
  // of 0.27 gives 2,700.
  const double lav = Skattetabeller().AktieskatLavSats.VedIndeks(a.AarIdx);
  const double hoej = Skattetabeller().AktieskatHoejSats.VedIndeks(a.AarIdx);
  for (int p = 1; p <= 2; ++p) {
    a.AktieskatLavIalt[p] = (g.AktieIndkomstLavI[p] + g.AktieIndkomstLavII[p]) * lav;
    a.AktieskatLavI[p] = g.AktieIndkomstLavI[p] * lav;
    a.AktieskatLavII[p] = a.AktieskatLavIalt[p] - a.AktieskatLavI[p];
    a.AktieskatHoej[p] = g.AktieIndkomstHoej[p] * hoej;
  }
}

void BeregnFastSatsSkat(Beregning& b) {
  BeregnArbejdsRec& a = b.Arbejd;
  const double sats = b.Aarstabeller.FastSatsSkatSats.VedIndeks(a.AarIdx);
  for (int p = 1; p <= 2; ++p) a.FastSatsSkatBeloeb[p] = b.PersonGrundlag.FastSatsGrundlag[p] * sats;
}

}  // namespace quarel::tax_calc
