/*
 * Covers negative personal income with income of the same person or the spouse. The capital
 * transfer works on snapshots and reports only the amounts moved; the caller takes them off the
 * bases before the set-off runs. The set-off keeps running copies of whole-year and part-year
 * figures and writes the work record and rec at the end.
 */
#include "tax_calc/run/negative_income.h"

#include <algorithm>

namespace quarel::tax_calc {
namespace {

// The set-off of a person's deficit against capital income: limited in turn by the capital income
// available, the couple's capital income, and the same twice for the part-year figures.
double BegraensAfKapital(double x, double kh, double khPar, double kd, double kdPar) {
  // One limit at or below 0 makes the result 0. For x = 100 with limits 80, 50, 60 and 70 the
  // answer is 50.
  x = std::max(0.0, std::min(kh, x));
  x = std::max(0.0, std::min(khPar, x));
  x = std::max(0.0, std::min(kd, x));
  return std::max(0.0, std::min(kdPar, x));
}

}  // namespace

void ModregnBeloeb(double& a, double d) { a -= std::max(0.0, std::min(std::max(0.0, d), a)); }

void OverfoerNegativKapitalIndkomst(const KapitalOverfoerselGrundlag& g, PersonPar<double>& kapitalTilAegtefaelle) {
  // flyttet is read even when nothing moves, so it must start at 0.
  PersonPar<double> pers, kap, flyttet;
  for (int p = 1; p <= 2; ++p) {
    pers[p] = g.PersonligIndkomst[p] - g.Felt2085[p] - g.Sum45[p];
    kap[p] = g.KapitalIndkomst[p] - g.KapitalReduktion[p];
    // A person negative with and without field 2085 takes no part.
    if (pers[p] < 0 && g.PersonligIndkomst[p] < 0) {
      pers[p] = 0;
      kap[p] = 0;
    }
  }
  if (g.Felt2085[1] > 0 || g.Felt2085[2] > 0) {
    for (int p = 1; p <= 2; ++p) {
      const int s = Aegtefaelle(p);
      if (pers[p] < 0 && kap[s] > 0) {
        // With pers[1] = -300 and kap[2] = 200, 200 moves; person 1 keeps -100 and person 2's
        // capital is used up.
        flyttet[p] = std::min(-pers[p], kap[s]);
        pers[p] += flyttet[p];
        kap[s] -= flyttet[p];
      }
    }
  }
  // flyttet is indexed by the receiver, the result by the giver, hence the swap.
  for (int p = 1; p <= 2; ++p) kapitalTilAegtefaelle[p] = flyttet[Aegtefaelle(p)];
}

void ModregnNegativPersonligIndkomst(Beregning& b, ResultatRec& rec) {
  BeregnArbejdsRec& a = b.Arbejd;
  const bool samlet = b.Param.Sambeskatning != 0;
  PersonPar<double> kh, kd, ph, pd, uh, ud, g, gd, e, ep, a1, a2;
  for (int p = 1; p <= 2; ++p) {
    const int s = Aegtefaelle(p);
    kh[p] = a.KapitalIndkomstArbejd1[p];
    kd[p] = a.KapitalIndkomstDel[p];
    g[p] = a.PersonligIndkomstGrundlag[p];
    gd[p] = a.PersonligIndkomstGrundlagDel[p];
    // What the spouse's capital already covered is added back, so that it is not covered twice.
    const double fraAegtefaelle = samlet ? a.KapitalTilAegtefaelle[s] : 0;
    ph[p] = g[p] - b.PersonGrundlag.Felt2085[p] + fraAegtefaelle;
    pd[p] = gd[p] - b.PersonGrundlag.Felt2085[p] + fraAegtefaelle;
    uh[p] = std::max(0.0, -ph[p]);
    ud[p] = std::max(0.0, -pd[p]);
  }
  // Moves x of capital income into person p's personal income.
  auto flyt = [&](int p, double x) {
    // uh and ud can drop below 0 here; later uses cut them off.
    ph[p] += x;
    pd[p] += x;
    uh[p] -= x;
    ud[p] -= x;
  };
  auto egenKapital = [&](int p, double x) {
    e[p] = x;
    // Must read ud before flyt lowers it.
    ep[p] = std::min(ud[p], x);
    kh[p] -= x;
    kd[p] -= x;
    flyt(p, x);
  };
  auto aegtefaellesKapital = [&](int p, double x) {
    const int s = Aegtefaelle(p);
    x = BegraensAfKapital(x, kh[s], kh[1] + kh[2], kd[s], kd[1] + kd[2]);
    kh[s] -= x;
    kd[s] -= x;
    flyt(p, x);
    return x;
  };

  if (samlet) {
    for (int p = 1; p <= 2; ++p) {
      const int s = Aegtefaelle(p);
      if (ud[p] > 0 && ph[s] > 0) {
        // Bounded by both of the spouse's figures: a deficit of 100 against 80 and 60 moves 60.
        // The opposite signs below keep the couple's sum unchanged.
        double m = std::min({ud[p], ph[s], pd[s]});
        if (b.Param.Forskerordning[p] == 2) {
          m = std::min(m, b.Summer(sum::ForskerAndel2Kopi, p, 1));
          b.Summer.LaegTil(sum::ForskerAndel2Kopi, p, 1, -m);
        }
        a.ModregnetPersIndk[p] = m;
        a.ModregnetPersIndkKopi[p] = m;
        a.ModregnetPersIndk[s] = -m;
        a.ModregnetPersIndkKopi[s] = -m;
        ph[p] += m;
        ph[s] -= m;
        pd[p] += m;
        pd[s] -= m;
        uh[p] -= m;
        ud[p] -= m;
      }
    }
    for (int p = 1; p <= 2; ++p) {
      double x = std::max(0.0, -ph[p]);
      // Own capital covers only the deficit in the base itself, not the part due to field 2085: a
      // base of -100 with a field of 50 gives ph = -150 but takes at most 100.
      x = std::min(x, std::max(0.0, -(g[p] + a.ModregnetPersIndk[p] + a.PersIndkModregning1[p])));
      egenKapital(p, BegraensAfKapital(x, kh[p], kh[1] + kh[2], kd[p], kd[1] + kd[2]));
    }
    for (int p = 1; p <= 2; ++p) {
      double x = std::max(0.0, uh[p]);
      x = std::min(x, ud[p]);
      // Only the base is negated here, not the amounts added to it.
      x = std::min(x, -g[p] + a.ModregnetPersIndk[p] + a.PersIndkModregning1[p] + e[p]);
      a1[p] = aegtefaellesKapital(p, x);
    }
    // This round has no cap by the base, so a deficit caused by field 2085 alone can also draw on
    // the spouse's capital.
    for (int p = 1; p <= 2; ++p) {
      const double x = std::min(std::max(0.0, -ph[p]), ud[p]);
      a2[p] = aegtefaellesKapital(p, x);
    }
  } else {
    for (int p = 1; p <= 2; ++p) {
      double x = std::max(0.0, -ph[p]);
      x = std::max(0.0, std::min(kh[p], x));
      egenKapital(p, std::min(x, std::max(0.0, -g[p])));
    }
  }

  for (int p = 1; p <= 2; ++p) {
    const int s = Aegtefaelle(p);
    ResultatPerson& r = rec[p];
    r.PersIndkKorrektionKopi = std::min(e[p], std::max(0.0, -g[p]));
    // a1 and a2 are indexed by the receiver, so what p gave away stands under s.
    r.KapIndkKorrektionKopi = e[p] + a1[s] + a2[s];
    r.PersIndkKorrektion = std::min(ep[p], std::max(0.0, -gd[p]));
    r.KapIndkKorrektion = ep[p] + a1[s] + a2[s];
    r.KapIndkAfgivet1 = a1[s];
    r.KapIndkAfgivet2 = a2[s];
    r.PersIndkDaekketAegtefaelle = a1[p] + a2[p];
    r.PersIndkKorrektionDel = a1[p];
    // Leaves a2[s] plus any own capital used beyond the base's deficit.
    a.KapIndkModregningRest[p] = r.KapIndkKorrektionKopi - r.KapIndkAfgivet1 - r.PersIndkKorrektionKopi;
  }
  for (int p = 1; p <= 2; ++p) {
    const ResultatPerson& r = rec[p];
    // Built from the original base g, so field 2085 stays out; of the spouse's capital only a1 is
    // credited, while the giver's capital falls by a1 and a2.
    a.PersonligIndkomstGrundlag[p] =
        g[p] + a.ModregnetPersIndk[p] + a.PersIndkModregning1[p] + r.PersIndkKorrektionKopi + r.PersIndkKorrektionDel;
    a.KapitalIndkomstArbejd1[p] -= r.KapIndkKorrektionKopi;
  }
  for (int p = 1; p <= 2; ++p) {
    const ResultatPerson& r = rec[p];
    a.PersonligIndkomstGrundlagDel[p] =
        gd[p] + a.ModregnetPersIndk[p] + a.PersIndkModregning1[p] + r.PersIndkKorrektion + r.PersIndkKorrektionDel;
    a.KapitalIndkomstDel[p] -= r.KapIndkKorrektion;
  }
}

void BeregnMellemGrundlag(Beregning& b) {
  BeregnArbejdsRec& a = b.Arbejd;
  for (int p = 1; p <= 2; ++p) {
    // Expects bases already cut at 0 and capital income already split by sign, as
    // PersonligeGrundlag leaves them.
    a.MellemGrundlag[p] = std::max(0.0, a.PersonligIndkomstGrundlag[p] + a.PositivNettoKapitalIndkomst[p]);
  }
}

}  // namespace quarel::tax_calc
