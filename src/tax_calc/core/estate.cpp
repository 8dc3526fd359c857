/*
 * Takes the snapshots R1 and R2 at their stages and turns R3 into the result for an undivided
 * estate. Each snapshot is copied from R3 before the step that follows it, so GemHelaarsResultat
 * belongs before BeregnUskiftetBo. The totals and the contribution lines are gathered on the
 * survivor alone, and both helpers do nothing when the parameters name no survivor.
 */
#include "tax_calc/core/estate.h"

#include "base/numbers.h"
#include "customer_data/felt_katalog.h"

namespace quarel::tax_calc {
namespace {

// Applied to each tax component before adding, so that a total equals the sum of its rounded
// parts.
double R(double x) { return base::RoundByMode(1, x); }

// The surviving spouse, or 0 when the parameters name none.
int Efterlevende(const BeregnParamRec& param) {
  const int s = param.EfterlevendePerson;
  return s == 1 || s == 2 ? s : 0;
}

}  // namespace

void GemHelaarsResultat(Beregning& b, const DelaarsOmregning& omregnDelaarsResultat) {
  b.R1 = b.R3;
  const bool delaar = customer_data::ErDelaarsPerson(1, b.Stamdata) || customer_data::ErDelaarsPerson(2, b.Stamdata);
  // An undivided estate goes through the conversion even when neither person is part-year.
  if (!delaar && b.Param.UskiftetBo == 0) return;
  PersonPar<bool> personer;
  personer[1] = true;
  // Person 2 takes part only when the customer is married or cohabiting.
  personer[2] = b.Param.Gift != 0 || b.Param.Samboende != 0;
  omregnDelaarsResultat(b, personer);
}

void BeregnUskiftetBo(Beregning& b) {
  b.R2 = b.R3;
  // R2 is the input and R3 the output, so the copy above must come first; the survivor's totals
  // are then rebuilt from the new components.
  BeregnUskiftetBoResultat(b.Param, b.R2, b.R3);
  BeregnPersonTotaler(b.R3, b.Param);
}

void BeregnPersonTotaler(ResultatRec& rec, const BeregnParamRec& param) {
  const int s = Efterlevende(param);
  if (s == 0) return;
  ResultatPerson& r = rec[s];
  r.StatsSkat = R(r.BundSkat) + R(r.SundSkat) + R(r.TopSkat) + R(r.UdlignSkat);
  // StatsSkat is already a sum of rounded parts; the VirkSkat amounts and FastSatsSkat enter as
  // they are.
  r.IndkomstSkat = R(r.KommSkat) + r.StatsSkat + R(r.KirkeSkat) + r.VirkSkat1 + r.VirkSkat2 + r.VirkSkat3 +
                   r.VirkSkat4 + r.FastSatsSkat;
  r.IndkomstSkatKopi = r.IndkomstSkat;
}

// Adds to what the survivor already has in maal, so the caller clears those lines first. kilde and
// maal must be different records, or the survivor's own amounts would be doubled.
void LaegSpecifikationTil(const BeregnParamRec& param, const ResultatRec& kilde, ResultatRec& maal) {
  const int s = Efterlevende(param);
  if (s == 0) return;
  ResultatPerson& m = maal[s];
  for (int p = 1; p <= 2; ++p) {
    const ResultatPerson& k = kilde[p];
    for (double ResultatPerson::*felt :
         {&ResultatPerson::AMBidragC1, &ResultatPerson::AMBidragC2, &ResultatPerson::AMBidragC3,
          &ResultatPerson::AMBidragC4, &ResultatPerson::AMBeloebA, &ResultatPerson::AMBidragA,
          &ResultatPerson::AMBidragB, &ResultatPerson::AMBidragC, &ResultatPerson::AMBidrSmBrutto,
          &ResultatPerson::ArbejdsmBidr, &ResultatPerson::AMBeloebB, &ResultatPerson::AMIndeholdtA,
          &ResultatPerson::AMIndeholdtB, &ResultatPerson::AMIndeholdtC, &ResultatPerson::AMIndeholdtIAlt,
          &ResultatPerson::AMRestD, &ResultatPerson::AMRestA, &ResultatPerson::AMRestB, &ResultatPerson::AMRestC,
          &ResultatPerson::AMRestIAlt, &ResultatPerson::BruttoSkatSm, &ResultatPerson::BruttoSkatSmBet,
          &ResultatPerson::BruttoSkatSmRest}) {
      // The remainder lines can be added like the others because they are plain differences: 8000
      // - 7500 and 3000 - 3200 give 500 - 200 = 300, the same as 11000 - 10700.
      m.*felt += k.*felt;
    }
  }
}

}  // namespace quarel::tax_calc
