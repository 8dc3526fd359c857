/*
 * Works on the taxes of the work record, which it may first reload from R3, and spends each
 * person's remaining allowance on three taxes of the spouse. The amounts moved are found
 * afterwards, as the difference between copies taken at the start and what is left. R3 is
 * completed before its allowance lines are copied to R2 and R1, so the loops must keep their
 * order.
 */
#include "tax_calc/run/allowance_transfer.h"

#include <algorithm>
#include <initializer_list>

#include "base/numbers.h"
#include "tax_calc/run/result_transfer.h"
#include "tax_calc/run/run_helpers.h"

namespace quarel::tax_calc {
namespace {

double R(double x) { return base::RoundByMode(1, x); }

void LaesSkatterFraResultat(BeregnArbejdsRec& a, const ResultatRec& r3) {
  for (int p = 1; p <= 2; ++p) {
    a.Bundskat[p] = r3[p].BundSkat;
    a.Sundhedsbidrag[p] = r3[p].SundSkat;
    a.Topskat[p] = r3[p].TopSkat;
    a.Udligningsskat[p] = r3[p].UdlignSkat;
    a.Kommuneskat[p] = r3[p].KommSkat;
    a.Kirkeskat[p] = r3[p].KirkeSkat;
  }
}

}  // namespace

void OverfoerUudnyttetFradragsvaerdi(Beregning& b) {
  BeregnArbejdsRec& a = b.Arbejd;
  const BeregnParamRec& param = b.Param;
  const PersonGrundlagRec& g = b.PersonGrundlag;
  const bool uskiftet = param.UskiftetBo != 0;
  const bool delaar = g.DelaarsPerson[1] != 0 || g.DelaarsPerson[2] != 0;

  PersonPar<double> startRest, startIII, sats, anvendelig;
  for (int p = 1; p <= 2; ++p) {
    startRest[p] = a.RestPersonfradrag[p];
    startIII[p] = a.RestPersonfradragIII[p];
    sats[p] = ProportionalSats(b, p);
    anvendelig[p] = g.DelaarsPerson[p] != 0 || uskiftet ? a.RestPersonfradragII[p] : a.RestPersonfradrag[p];
  }
  // One part-year person is enough to reload the taxes of both persons.
  if (delaar || uskiftet) LaesSkatterFraResultat(a, b.R3);

  for (int p = 1; p <= 2; ++p) {
    const int sp = Aegtefaelle(p);
    if (param.Forskerordning[p] == 2 || (param.Sambeskatning != 0 && param.Forskerordning[sp] == 2)) continue;
    // A rate of 0 gives the allowance no value.
    if (sats[p] <= 0) continue;
    for (double* skat : {&a.Bundskat[sp], &a.Topskat[sp], &a.Udligningsskat[sp]}) {
      // A tax that R brings to 0 is passed over, so no allowance is spent on it.
      if (*skat <= 0 || anvendelig[p] <= 0 || R(*skat) <= 0) continue;
      // With 10000 of allowance at a rate of 0.4 the value is 4000; a tax of 3000 takes 3000 of
      // it, which is 7500 of allowance and leaves 2500 for the next tax.
      const double brugt = std::max(0.0, std::min(*skat, anvendelig[p] * sats[p]));
      *skat -= brugt;
      const double beloeb = brugt / sats[p];
      for (double* x :
           {&anvendelig[p], &a.RestPersonfradrag[p], &a.RestPersonfradragII[p], &a.RestPersonfradragIII[p]}) {
        *x = base::ZeroIfTiny(*x - beloeb);
      }
    }
  }

  for (int p = 1; p <= 2; ++p) {
    const int sp = Aegtefaelle(p);
    ResultatPerson& r = b.R3[p];
    r.OverfoertFradragsvaerdi += R(startRest[p] - a.RestPersonfradrag[p]);
    // The line above counts what this person gave, as allowance; this one counts what the spouse
    // gave, as tax value at the giver's rate.
    r.OverfoertFradragsvaerdiSpouse = R((startIII[sp] - a.RestPersonfradragIII[sp]) * sats[sp]);
    SkrivIndkomstskat(a, p, r);
    r.RestPersonfradrag = R(a.RestPersonfradrag[p]);
    r.RestPersonfradragIIIRes = R(a.RestPersonfradragIII[p]);
  }
  for (int p = 1; p <= 2; ++p) {
    const ResultatPerson& r3 = b.R3[p];
    for (ResultatRec* rec : {&b.R2, &b.R1}) {
      ResultatPerson& r = (*rec)[p];
      r.RestPersonfradragIIIRes = r3.RestPersonfradragIIIRes;
      r.RestPersonfradrag = r3.RestPersonfradrag;
      r.OverfoertFradragsvaerdi = r3.OverfoertFradragsvaerdi;
      r.OverfoertFradragsvaerdiSpouse = r3.OverfoertFradragsvaerdiSpouse;
    }
  }
}

}  // namespace quarel::tax_calc
