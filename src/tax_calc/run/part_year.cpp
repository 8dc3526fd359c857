#include "tax_calc/run/part_year.h"

#include "tax_calc/run/run_tables.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/texts.h"
#include "customer_data/felt_katalog.h"
#include "tax_calc/core/calc_context.h"

namespace quarel::tax_calc {
namespace {

constexpr std::size_t TekstTegn = 40;

double R(double x) { return base::RoundByMode(1, x); }

std::string Kroner(double v) { return base::TrimBlanks(base::FormatReal(10, 0, true, v)); }

// The part-year figures of one person.
struct Delaarstal {
  double PI = 0, K = 0;  // personal and capital income of the base record
  double lf = 0;         // deductions
  double skpl = 0;       // taxable income
  double pers = 0;       // personal-income base
  double persFoerModregning = 0;
  double kap = 0;        // net capital income
  double negPI = 0;
  double tillaegAnvendt = 0, tillaegRest = 0;  // the top-tax addition used and not used
  double bund = 0;       // bottom-tax base
  double mellem = 0;
  double udlI = 0, udlJ = 0, udlG = 0;  // equalization amounts
  double udl = 0;        // equalization base
  double top = 0;        // personal top-tax base
  double kaptop = 0;     // capital top-tax base
};

// The whole-year capital income of the person, before the spouses' netting and the reduction.
double HelaarsKapital(const ResultatPerson& r1) {
  return r1.KapIndkNetto - r1.KapitalIndkomstFlyttetRes - r1.KapReduktion;
}

// What a set-off of negative income took from the four taxes.
struct Modregnet {
  double bund = 0, top = 0, udlign = 0, aktie = 0;
};

// The tax lowered by the value (at rate v) of as much of the negative income x as it can take; answers the
// amount taken.
double Modregn(double& skat, double& x, double v) {
  const double u = std::min(skat / v, -x);
  x += u;
  skat -= u * v;
  return u * v;
}

// The high-rate share tax is lowered only when positive, and never below 0.
double ModregnAktieskat(double& skat, double& x, double v) {
  if (skat <= 0) return 0;
  const double u = std::min(skat / v, -x);
  x += u;
  const double taget = std::max(0.0, std::min(std::max(0.0, u * v), skat));
  skat -= taget;
  return taget;
}

Modregnet ModregnNegativIndkomst(ResultatPerson& r, double& x, double v, bool sambeskatning) {
  Modregnet m;
  if (sambeskatning) m.aktie = ModregnAktieskat(r.AktieskatH, x, v);
  m.bund = Modregn(r.BundSkat, x, v);
  m.top = Modregn(r.TopSkat, x, v);
  m.udlign = Modregn(r.UdlignSkat, x, v);
  if (!sambeskatning) m.aktie = ModregnAktieskat(r.AktieskatH, x, v);
  return m;
}

void FratraekSnapshots(ResultatPerson& r1, ResultatPerson& r3, const Modregnet& m) {
  r1.BundSkatTrin2 -= m.bund;
  r1.BundSkatFoerPF -= m.bund;
  r1.BundSkatTrinC -= m.bund;
  r1.TopSkatTrin2 -= m.top;
  r1.TopSkatFoerPF -= m.top;
  r1.TopskatUafrundet -= m.top;
  r1.TopSkatTrinC -= m.top;
  r1.UdlignSkatTrin2 -= m.udlign;
  r1.UdligningsskatUafrundet -= m.udlign;
  r1.UdlignSkatTrinC -= m.udlign;
  r1.AktieskatHTrin2 -= m.aktie;
  r1.UdbSkatHighFoerPF -= m.aktie;
  r3.BundSkatTrinC -= m.bund;
  r3.TopSkatTrinC -= m.top;
  r3.UdlignSkatTrinC -= m.udlign;
}

}  // namespace

double DelaarsReduktion(std::string& tekst, double x, double y, double z) {
  if (!(x > 0 && y > 0 && z != 0)) {
    tekst.clear();
    return 0;
  }
  const std::string hel = Kroner(x);
  tekst = hel + " - (" + hel + " * " + Kroner(y) + " / " + Kroner(z) + ")";
  if (tekst.size() > TekstTegn) tekst.resize(TekstTegn);
  return R(x * y / z);
}

void OmregnDelaarsResultat(Beregning& b, const PersonPar<bool>& personer, ResultatRec& r1, ResultatRec& r3) {
  const PersonGrundlagRec& g = b.PersonGrundlag;
  const KoerselsSatser& satser = b.Koerselssatser;
  const bool sambeskatning = b.Param.Sambeskatning != 0;
  const auto delaar = [&](int p) { return g.DelaarsPerson[p] != 0; };

  // 1. Start from the whole-year result.
  r3 = r1;
  for (int p = 1; p <= 2; ++p) {
    ResultatPerson& r = r3[p];
    r.ModregnetPersIndkRes = r.ModregnetPersIndkKopiRes;
    r.PersIndkModregning1Res = r.PersIndkModregning2Res;
    r.KapitalIndkomstFlyttetRes = 0;
    r.PersIndkKorrektionKopi = r.PersIndkKorrektion;
    r.KapIndkKorrektionKopi = r.KapIndkKorrektion;
  }
  PersonPar<Delaarstal> q;

  // 2. The part-year figures of the base record.
  for (int p = 1; p <= 2; ++p) {
    if (!personer[p]) continue;
    Delaarstal& d = q[p];
    d.PI = g.PersonligIndkomst[p].P;
    d.K = g.KapitalIndkomst[p].P;
    d.lf = g.LigningsFradrag[p].P;
    d.skpl = d.PI + d.K - d.lf - g.Sum44[p] - r3[p].ParOverfoertBeloebDelRes;
    d.pers = d.PI - g.Felt0530[p] - g.Felt0533[p] - g.Felt0355[p] - g.Felt0356[p] + g.TopskatTillaeg[p].P;
    d.persFoerModregning = d.pers;
    d.kap = d.K;
  }

  // 3. The spouses' netting of capital income.
  if (sambeskatning) {
    for (int p = 1; p <= 2; ++p) {
      const int s = Aegtefaelle(p);
      if (personer[p] && q[p].kap <= 0 && q[s].kap > 0) {
        const double m = std::min(-q[p].kap, q[s].kap);
        r3[p].KapitalIndkomstFlyttetRes = -m;
        r3[s].KapitalIndkomstFlyttetRes = m;
        q[p].kap += m;
        q[s].kap -= m;
      }
    }
  }

  // 4. One spouse's capital income covers the other's negative personal income.
  if (sambeskatning && (g.Felt2085[1] > 0.5 || g.Felt2085[2] > 0.5) && q[1].skpl >= 0 && q[2].skpl >= 0) {
    NegativKapitalGrundlag n;
    for (int p = 1; p <= 2; ++p) {
      n.PersonligIndkomst[p] = q[p].pers;
      n.KapitalIndkomst[p] = q[p].kap;
      n.KapitalFlyttet[p] = r3[p].KapitalIndkomstFlyttetRes;
      n.KapReduktion[p] = r3[p].KapReduktion;
      n.Felt2085[p] = g.Felt2085[p];
      n.Sum45[p] = g.Sum45[p];
    }
    const PersonPar<double> nedsat = KaldOverfoerNegativKapitalIndkomst(b, n, r3);
    for (int p = 1; p <= 2; ++p) q[p].pers -= nedsat[p];
  }

  // 5. The top-tax addition leaves the personal base.
  for (int p = 1; p <= 2; ++p) {
    Delaarstal& d = q[p];
    d.tillaegAnvendt = std::max(std::min(g.TopskatTillaeg[p].P, d.pers), 0.0);
    d.tillaegRest = g.TopskatTillaeg[p].P - d.tillaegAnvendt;
    d.pers -= d.tillaegAnvendt;
  }

  // 6. A whole-year person keeps the whole-year block.
  for (int p = 1; p <= 2; ++p) {
    if (!personer[p]) continue;
    if (!delaar(p)) {
      r3[p] = r1[p];
      continue;
    }
    const ResultatPerson& r = r3[p];
    q[p].kap -= r.KapReduktion + r.KapIndkKorrektion;
    q[p].pers = q[p].pers - r.PersonligReduktionRes + r.ModregnetPersIndkRes + r.PersIndkModregning1Res +
                r.PersIndkKorrektion + r.PersIndkKorrektionDel;
  }

  // 7. A negative personal base counts as 0.
  for (int p = 1; p <= 2; ++p) {
    q[p].negPI = -std::min(q[p].pers, 0.0);
    q[p].pers = std::max(q[p].pers, 0.0);
  }

  // 8 to 11. The part-year bases.
  for (int p = 1; p <= 2; ++p) {
    if (!personer[p]) continue;
    Delaarstal& d = q[p];
    const double kapPlus = std::max(d.kap, 0.0);
    d.bund = d.pers + kapPlus + g.Felt0530[p] + g.Felt0355[p];
    d.mellem = d.pers + kapPlus;
    d.udlI = d.pers;
    d.udlJ = d.udlI + g.UdligningTillaegDel[p];
    d.udlG = std::max(std::min(d.udlJ, g.UdligningPensionDel[p]), 0.0);
    d.udl = b.SkatRec.JaNej("2117", p) != 0 ? b.SkatRec.Beloeb("0318", p, 1) : d.udlG;
    d.top = d.pers + d.tillaegAnvendt;
    d.kaptop = std::max(d.kap, 0.0);
  }

  // 12. The top tax after the ceiling, for every person of the conversion. The capital base keeps the
  // share of the threshold that the whole-year capital income used.
  PersonPar<double> graenseAndel;
  std::string tekst;
  for (int p = 1; p <= 2; ++p) {
    if (!personer[p]) continue;
    const Delaarstal& d = q[p];
    const double helKapital = HelaarsKapital(r1[p]);
    if (d.kaptop > 0 && helKapital > 0)
      graenseAndel[p] = Skattetabeller().KapitalIndkomstGraense.IAar(IndkomstAar) / helKapital * d.kaptop;
    r3[p].TopskatPIEfterLoft =
        DelaarsReduktion(tekst, r1[p].TopskatPIEfterLoft, d.top, r1[p].TopskatGrundlagPersonRes);
    r3[p].TopskatKIEfterLoft = DelaarsReduktion(tekst, r1[p].TopskatKIEfterLoft, d.kaptop - graenseAndel[p],
                                                r1[p].KapitalIndkomstTopskatRes);
  }

  // 13. The state taxes of a part-year person.
  for (int p = 1; p <= 2; ++p) {
    if (!personer[p] || !delaar(p)) continue;
    const Delaarstal& d = q[p];
    const ResultatPerson& hel = r1[p];
    ResultatPerson& r = r3[p];
    r.BundSkat = DelaarsReduktion(r.BundSkatDelaarsTekst, hel.BundSkat, d.bund, hel.BundskatGrundlagRes);
    r.TopskatReduceretSatsRes = DelaarsReduktion(r.TopSkatPIDelaarsTekst, hel.TopskatReduceretSatsRes, d.top,
                                                 hel.TopskatGrundlagPersonRes);
    r.TopskatKapitalReduceretRes = DelaarsReduktion(r.TopSkatKIDelaarsTekst, hel.TopskatKapitalReduceretRes,
                                                    d.kaptop - graenseAndel[p], hel.KapitalIndkomstTopskatRes);
    r.TopSkat = r.TopskatReduceretSatsRes + r.TopskatKapitalReduceretRes;
    r.UdlignSkat = DelaarsReduktion(r.UdlignSkatDelaarsTekst, hel.UdlignSkat, d.udl, hel.UdligningGrundlagRes);
    r.TopSkatPIDelaarsDiff = hel.TopskatReduceretSatsRes - r.TopskatReduceretSatsRes;
    r.TopSkatKIDelaarsDiff = hel.TopskatKapitalReduceretRes - r.TopskatKapitalReduceretRes;
    r.BundSkatDelaarsDiff = hel.BundSkat - r.BundSkat;
    r.UdlignSkatDelaarsDiff = hel.UdlignSkat - r.UdlignSkat;
  }

  // 14. A negative part-year taxable income is used as a tax value against the person's own state taxes.
  // A person without proportional rates has no such value.
  PersonPar<double> vaerdiSats;
  for (int p = 1; p <= 2; ++p)
    vaerdiSats[p] = satser.SundhedsbidragSats[p] + satser.KommuneSkatSats[p] + satser.KirkeSkatSatsDage[p];
  for (int p = 1; p <= 2; ++p) {
    if (!personer[p] || !delaar(p)) continue;
    ResultatPerson& r = r3[p];
    r.RestPersonfradrag =
        -std::min(q[p].skpl, 0.0) - r.AktieskatDaekningEgenRes - r.AktieskatDaekningAegtefaelleRes;
    if (r.RestPersonfradrag > 0 && vaerdiSats[p] > 0) {
      double x = -r.RestPersonfradrag;
      const Modregnet m = ModregnNegativIndkomst(r, x, vaerdiSats[p], sambeskatning);
      FratraekSnapshots(r1[p], r, m);
      r.RestPersonfradrag = -x;
    }
  }

  // 15. What is left may lower the taxes of a part-year spouse taxed together with the person.
  if (sambeskatning) {
    for (int p = 1; p <= 2; ++p) {
      const int s = Aegtefaelle(p);
      const bool begge = personer[p] && personer[s] && delaar(p) && delaar(s);
      if (!begge || r3[s].RestPersonfradrag <= 0 || vaerdiSats[p] <= 0) continue;
      double x = -r3[s].RestPersonfradrag;
      ResultatPerson& r = r3[p];
      Modregn(r.BundSkat, x, vaerdiSats[p]);
      Modregn(r.TopSkat, x, vaerdiSats[p]);
      Modregn(r.UdlignSkat, x, vaerdiSats[p]);
      r3[s].RestPersonfradrag = -x;
    }
  }

  // 16. Municipal, health and church tax, the totals and the bases.
  for (int p = 1; p <= 2; ++p) {
    if (!personer[p]) continue;
    const Delaarstal& d = q[p];
    const ResultatPerson& hel = r1[p];
    ResultatPerson& r = r3[p];
    const double underskud = std::max(-(d.skpl + r.ParOverfoertBeloebDelRes), 0.0);
    if (!delaar(p)) {
      if (b.Param.UskiftetBo != 0) {
        r.SkplIndkBeregnet = d.skpl;
        r.SkplIndkUnderskud = underskud;
      }
      continue;
    }
    r.KommSkat = DelaarsReduktion(r.KommSkatDelaarsTekst, hel.KommSkat, hel.SkplIndkDel, hel.SkplIndkHel);
    r.SundSkat = DelaarsReduktion(r.SundSkatDelaarsTekst, hel.SundSkat, hel.SkplIndkDel, hel.SkplIndkHel);
    const double kirke =
        DelaarsReduktion(r.KirkeSkatDelaarsTekst, hel.KirkeSkatHelaar, hel.SkplIndkDel, hel.SkplIndkHel);
    // The church tax for the days of membership within the period, in whole kroner like every other tax.
    const int periodeDage = customer_data::PeriodeDage(p, b.Stamdata);
    r.KirkeSkat = periodeDage > 0 ? R(base::MinLong(periodeDage, r.KirkeDageRes) * (kirke / periodeDage)) : 0;

    r.KommSkatDelaarsDiff = hel.KommSkat - r.KommSkat;
    r.SundSkatDelaarsDiff = hel.SundSkat - r.SundSkat;
    r.KirkeSkatDelaarsDiff = hel.KirkeSkat - r.KirkeSkat;
    r.TrinSumC = r.BundSkatDelaarsDiff + r.SundSkatDelaarsDiff + r.TopSkatPIDelaarsDiff + r.TopSkatKIDelaarsDiff +
                 r.UdlignSkatDelaarsDiff + r.KommSkatDelaarsDiff + r.KirkeSkatDelaarsDiff;

    KaldVirksomhedsskatLinjer(b, p, r);

    r.StatsSkat = r.BundSkat + r.SundSkat + r.TopSkat + r.UdlignSkat;
    r.IndkomstSkatKopi = r.StatsSkat + r.KommSkat + r.KirkeSkat + r.VirkSkat1 + r.VirkSkat2 + r.VirkSkat3 +
                         r.VirkSkat4 + r.FastSatsSkat - r.LempelseIAlt + r.EndeligSkatRente + r.EndeligSkatUdbytte;
    r.IndkomstSkatFoerModregning =
        r.IndkomstSkatKopi + r.ModregningIndkomstSkat + r.AktSkatTidl + r.AktSkatOverf + r.AktSkatFremf;
    r.IndkomstSkat = r.IndkomstSkatFoerModregning;

    r.KapIndkNetto = d.kap + r.KapitalIndkomstFlyttetRes + r.KapReduktion;
    r.PersIndk = d.PI;
    r.KapIndk = d.K;
    r.LignFradr3 = d.lf;

    r.SkplIndkBeregnet = d.skpl;
    r.SkplIndkUnderskud = underskud;
    r.PersIndkGrundlag = d.pers;
    r.PersIndkFoerModregning = d.persFoerModregning;
    r.TopskatTillaegIkkeAnvendt = R(d.tillaegRest);
    r.NegPersIndk = R(d.negPI);

    r.KapitalIndkomstOverGraense = d.kaptop;
    r.KapitalIndkomstTopskat = d.kaptop;
    r.TopskatBeregningsgrundlag = d.pers + g.TopskatTillaeg[p].P;
    r.BundskatGrundlagRes = d.bund;
    r.MellemGrundlag = d.mellem;
    r.UdligningGrundlagRes = d.udl;
    r.TopskatGrundlagPersonRes = d.top;
    r.KapitalIndkomstTopskatRes = d.kaptop;
    r.TopskatGrundlagIAltRes = d.top + d.kaptop;
    r.UdligningGrundlagDelLinje = R(d.udlG);
    r.UdligningIndkomstTillaegDelLinje = R(d.udlJ);
    r.UdligningIndkomstDelLinje = R(d.udlI);
  }

  // 17. The part-year taxable income includes the deficit.
  for (int p = 1; p <= 2; ++p) {
    if (personer[p]) r3[p].SkplIndkDel += r3[p].SkplIndkUnderskud;
  }
}

}  // namespace quarel::tax_calc
