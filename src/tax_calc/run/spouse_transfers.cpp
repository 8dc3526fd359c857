/*
 * Lets one person's unused deficit or negative tax lower the other's taxes in the work record.
 * OverfoerRestPersonfradrag first works out how much of each receiving tax may be lowered, then
 * runs two passes over the same rooms, so the second gets what the first left. Deficits are
 * amounts of income, and are turned into tax and back with the receiver's proportional rate.
 * ModregnNegativSkatAegtefaelle moves tax directly and ends by clearing the person's own taxes.
 */
#include "tax_calc/run/spouse_transfers.h"

#include <algorithm>
#include <array>

#include "tax_calc/run/run_helpers.h"

namespace quarel::tax_calc {
namespace {

using std::max;
using std::min;

// The receiver of a person's remaining deficit: the survivor of an undivided estate (the survivor's own
// deficit included), otherwise the spouse.
int Modtager(const BeregnParamRec& param, int giver) {
  const int efterlevende = param.EfterlevendePerson;
  // When the survivor is the giver, giver and receiver are the same person; a survivor other than
  // 1 or 2 falls back to the spouse.
  if (param.UskiftetBo != 0 && (efterlevende == 1 || efterlevende == 2)) return efterlevende;
  return Aegtefaelle(giver);
}

// One of the receiver's state taxes with the room that the deficit may take of it.
struct Skat {
  PersonPar<double> BeregnArbejdsRec::*felt;
  PersonPar<double> rum;
  bool bundskat;
};

}  // namespace

void OverfoerRestPersonfradrag(Beregning& b, std::uint16_t aar) {
  BeregnArbejdsRec& a = b.Arbejd;
  const PersonGrundlagRec& g = b.PersonGrundlag;
  const BeregnParamRec& param = b.Param;
  const bool samb = param.Sambeskatning != 0;
  const auto delaar = [&](int p) { return g.DelaarsPerson[p] != 0; };
  const auto sum222 = [&](int p) { return b.Summer(sum::Sum222, p, 1); };
  const auto lavereSum222 = [&](int p, double v) { b.Summer.LaegTil(sum::Sum222, p, 1, -v); };

  PersonPar<double> r, x;
  for (int p = 1; p <= 2; ++p) {
    r[p] = ProportionalSats(b, p);
    // A part-year person uses the second variant, but in joint taxation just when both are
    // part-year.
    const bool variantII = delaar(p) && (!samb || (delaar(1) && delaar(2)));
    x[p] = variantII ? a.RestPersonfradragII[p] : a.RestPersonfradrag[p];
  }

  // The taxes in the order they are lowered, each with the room outside fields 2085 and 2084.
  std::array<Skat, 3> skatter{{{&BeregnArbejdsRec::Bundskat, {}, true},
                               {&BeregnArbejdsRec::Topskat, {}, false},
                               {&BeregnArbejdsRec::Udligningsskat, {}, false}}};
  for (int p = 1; p <= 2; ++p) {
    const int s = Aegtefaelle(p);
    const double f = g.Felt2085[p];
    double fBund = 0, fTop = 0, fUdl = 0;
    if (a.BundskatGrundlag[p] > 0) {
      // With 40,000 in field 2085 and a base of 100,000 the share is 0.4, so bottom tax of 5,000
      // gets a room of 3,000. The cap at 1 is needed because the numerator is bounded by the
      // personal income, not by the base.
      fBund = min(max(min(f, a.PersonligIndkomstGrundlag[p]), 0.0) / max(a.BundskatGrundlag[p], 0.0), 1.0);
    }
    if (a.UdligningGrundlag[p] > 0) {
      fUdl = max(min(f, a.UdligningGrundlag[p]), 0.0) / max(a.UdligningGrundlag[p], 0.0);
    }
    const bool topPaa2085 = a.TopskatReduceretSats[p] > 0 ||
                            (a.Topskat[p] > 0 && a.RestPersonfradragIII[p] == 0 && a.RestPersonfradragIII[s] > 0);
    if (a.TopskatGrundlagIAlt[p] > 0 && topPaa2085) {
      fTop = max(min(f + g.Felt2084[p], a.TopskatGrundlag[p]), 0.0) / max(a.TopskatGrundlagIAlt[p], 0.0);
    }
    skatter[0].rum[p] = (1 - fBund) * a.Bundskat[p];
    skatter[1].rum[p] = (1 - fTop) * a.Topskat[p];
    skatter[2].rum[p] = (1 - fUdl) * a.Udligningsskat[p];
  }

  // The receiver's taxes that the giver's amount can still lower: value of the set-off, in income.
  const auto modregnSkat = [&](Skat& skat, int p, int s, bool foersteGang) -> double {
    double& beloeb = (a.*skat.felt)[s];
    if ((skat.bundskat && aar <= 1999) || beloeb <= 0 || x[p] <= 0) return 0;
    // With x 10,000, a rate of 0.3 and a room of 2,400, v is 2,400 of the possible 3,000, and
    // 8,000 of income is used up.
    double v = min(x[p] * r[s], skat.rum[s]);
    if (!foersteGang) v = max(v, 0.0);
    skat.rum[s] -= v;
    beloeb -= v;
    return Kvotient(v, r[s]);
  };
  const auto modregnAktieskat = [&](int p, int s, bool foersteGang) -> double {
    // The share tax itself stays unchanged; the cover adds up over both passes, so y is what is
    // still uncovered.
    const double y = a.AktieskatHoejEfterDeling[s] - a.AktieskatDaekningAegtefaelleVaerdi[s];
    if (y <= 0 || x[p] <= 0) return 0;
    double v = min(x[p] * r[s], y);
    if (!foersteGang) v = max(v, 0.0);
    a.AktieskatDaekningAegtefaelleVaerdi[s] += v;
    if (r[s] == 0) return 0;
    a.AktieskatDaekningAegtefaelle[s] = a.AktieskatDaekningAegtefaelleVaerdi[s] / r[s];
    return v / r[s];
  };

  for (int p = 1; p <= 2; ++p) {
    const int s = Modtager(param, p);
    const int aegtefaelle = Aegtefaelle(p);
    if (param.Forskerordning[p] == 2 || (samb && param.Forskerordning[aegtefaelle] == 2)) {
      x[p] = min(sum222(p), x[p]);
    }
    // All three variants fall together, so that the second pass, which starts from the third, does
    // not spend the same deficit again.
    const auto lavereGiver = [&](double e) {
      x[p] -= e;
      a.RestPersonfradrag[p] -= e;
      a.RestPersonfradragII[p] -= e;
      a.RestPersonfradragIII[p] -= e;
      lavereSum222(p, e);
    };
    for (Skat& skat : skatter) {
      const double e = modregnSkat(skat, p, s, true);
      if (e == 0) continue;
      lavereGiver(e);
      a.SkattepligtigIndkomstHel[p] -= e;
      a.ModtagetRestfradrag[s] += e;
    }
    lavereGiver(modregnAktieskat(p, s, true));
  }

  // What neither the own taxes nor the first pass used of the deficit less field 2085.
  for (int p = 1; p <= 2; ++p) x[p] = a.RestPersonfradragIII[p];
  for (int p = 1; p <= 2; ++p) {
    // Any value but 0 bars the second pass, while the first is just capped, and for value 2 alone.
    if (param.Forskerordning[p] != 0) continue;
    const int s = Modtager(param, p);
    for (Skat& skat : skatter) {
      const double e = modregnSkat(skat, p, s, false);
      x[p] -= e;
      a.RestPersonfradragIII[p] -= e;
      a.ModtagetRestfradragIII[s] += e;
    }
    const double e = modregnAktieskat(p, s, false);
    x[p] -= e;
    a.RestPersonfradragIII[p] -= e;
  }
}

void ModregnNegativSkatAegtefaelle(Beregning& b, std::uint16_t aar) {
  BeregnArbejdsRec& a = b.Arbejd;
  const PersonGrundlagRec& g = b.PersonGrundlag;

  // The parts of each person's state taxes that fall on derived sums 20, 21 and 231 stay with the person.
  PersonPar<double> bundBundet, udlBundet, topBundet;
  if (aar >= 2002) {
    // Worked out for both persons before the loop below lowers any tax. Bottom tax of 6,000 with
    // sums of 30,000 and 20,000 in a base of 100,000 binds 3,000.
    for (int p = 1; p <= 2; ++p) {
      bundBundet[p] = Kvotient(a.Bundskat[p] * (g.Sum20[p] + max(g.Sum21[p], 0.0)), a.BundskatGrundlag[p]);
      udlBundet[p] = Kvotient(a.Udligningsskat[p] * b.Summer(sum::Sum231, p, 2), a.UdligningGrundlag[p]);
      topBundet[p] =
          Kvotient(a.Topskat[p] * (max(g.Sum20[p], 0.0) + max(g.Sum21[p], 0.0)), a.TopskatGrundlagIAlt[p]);
    }
  }

  for (int p = 1; p <= 2; ++p) {
    const int s = Aegtefaelle(p);
    if (a.SkatIAlt[p] > 0) continue;
    if (a.SkatSkattepligtigIndkIAlt[p] <= 0) {
      double n = a.SkatSkattepligtigIndkIAlt[p];
      const auto daek = [&](double& skat, double bundet) {
        // With n -1,000, a tax of 900 and 300 of it bound, d is 600 and n becomes -400, which the
        // next tax may cover.
        const double d = max(min(skat - bundet, -n), 0.0);
        n += d;
        skat -= d;
      };
      if (aar > 1999) daek(a.Bundskat[s], bundBundet[s]);
      daek(a.Udligningsskat[s], udlBundet[s]);
      daek(a.Topskat[s], topBundet[s]);
    }
    // Cleared also when the total was exactly zero or the spouse's taxes covered just part of it.
    a.Bundskat[p] = a.Sundhedsbidrag[p] = a.Topskat[p] = 0;
    a.Udligningsskat[p] = a.Kommuneskat[p] = a.Kirkeskat[p] = 0;
    a.SkatIAlt[p] = a.SkatPersonligIndkIAlt[p] = a.SkatSkattepligtigIndkIAlt[p] = 0;
  }
}

}  // namespace quarel::tax_calc
