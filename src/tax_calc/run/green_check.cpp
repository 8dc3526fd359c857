/*
 * Computes the green check and two tax reductions, one for negative net capital income and one for
 * compensation. The green check only fills lines of R3. The reductions also lower taxes:
 * ModregnNedslag works through R3 person by person, with a pool that shrinks at each tax, and then
 * carries amounts over to the work record. Both reductions change the taxes in place, so repeating
 * one would deduct it again. The lines are cleared before the year is tested, so years without a
 * scheme show 0.
 */
#include "tax_calc/run/green_check.h"

#include <algorithm>

#include "base/dates.h"
#include "base/numbers.h"
#include "tax_calc/run/run_helpers.h"
#include "tax_calc/run/run_tables.h"

namespace quarel::tax_calc {
namespace {

using std::max;
using std::min;

double R(double x) { return base::RoundByMode(1, x); }

constexpr std::uint16_t KommuneUdenKommuneskat = 411;

// Person 2 of a single customer is no person: nothing is paid to or deducted for it.
bool PaaSelvangivelsen(const BeregnParamRec& param, int p) {
  return p == 1 || param.Gift != 0 || param.Samboende != 0;
}

// The order of the calls decides which taxes are lowered when the pool is too small for all. What
// remains in pulje goes back to the caller, who may offer it to the spouse.
void ModregnPerson(int p, NedslagModregning& m, ResultatPerson& blok, double& pulje) {
  double& total = m.IAlt[p];
  ModregnPulje(pulje, total, blok.BundSkat, m.BundSkat[p], blok.BundSkat);
  ModregnPulje(pulje, total, blok.TopSkat, m.TopSkat[p], blok.TopSkat);
  ModregnPulje(pulje, total, blok.UdlignSkat, m.UdlignSkat[p], blok.UdlignSkat);
  ModregnPulje(pulje, total, blok.SundSkat, m.SundSkat[p], blok.SundSkat);
  ModregnPulje(pulje, total, blok.AktieskatH, m.AktieskatH[p], blok.AktieskatH);

  // Municipal and church tax are taken together; the church part is rounded and the municipal part
  // gets the rest, so the two add up to what was taken.
  const double faelles = blok.KommSkat + blok.KirkeSkat;
  // With 900 municipal and 100 church tax and a pool of 500, the church share is 0.1: the church
  // tax falls by 50 and the municipal tax by 450.
  const double kirkeAndel = faelles > 0 ? blok.KirkeSkat / faelles : 0;
  double rest = faelles;
  double ubrugt = 0;
  // The amount taken lands in ubrugt, which is then dropped; the split below books it under the
  // two taxes instead.
  ModregnPulje(pulje, total, rest, ubrugt, rest);
  const double taget = faelles - rest;
  const double kirke = R(taget * kirkeAndel);
  const double komm = taget - kirke;
  blok.KommSkat -= komm;
  blok.KirkeSkat -= kirke;
  m.KommSkat[p] += komm;
  m.KirkeSkat[p] += kirke;

  // The totals are rebuilt from the lowered taxes, each rounded before it is added, so they agree
  // with the rounded lines. The share tax is in neither total.
  blok.StatsSkat = R(blok.BundSkat) + R(blok.SundSkat) + R(blok.TopSkat) + R(blok.UdlignSkat);
  blok.IndkomstSkat = R(blok.KommSkat) + blok.StatsSkat + R(blok.KirkeSkat) + R(blok.VirkSkat1) + R(blok.VirkSkat2) +
                      R(blok.VirkSkat3) + R(blok.VirkSkat4) + R(blok.FastSatsSkat);
}

bool ErKommuneUdenKommuneskat(const Beregning& b, int p) {
  return b.Stamdata.SkatKomNr(p) == KommuneUdenKommuneskat;
}

// Spouses taxed together as the reductions see them.
bool ParSambeskattet(const BeregnParamRec& param) { return param.Sambeskatning != 0 && param.SamlevAegte != 0; }

// Taxed as single persons: not taxed together, or either spouse in a municipality without municipal tax.
bool Enkeltvis(const Beregning& b) {
  return !ParSambeskattet(b.Param) || ErKommuneUdenKommuneskat(b, 1) || ErKommuneUdenKommuneskat(b, 2);
}

// The person's negative net capital income (0 when positive) and the limit for the person's period.
struct NegativKapital {
  PersonPar<double> X, L;
};

NegativKapital FindNegativKapital(const Beregning& b, std::uint16_t aar) {
  NegativKapital n;
  for (int p = 1; p <= 2; ++p) {
    const ResultatPerson& r = b.R3[p];
    // With a net of -80000 of which -30000 was moved, X is -50000.
    n.X[p] = min(r.KapIndkNetto - r.KapitalIndkomstFlyttetRes, 0.0);
    // The limit follows the days of the period: 50000 for a year becomes 10000 for 73 days.
    n.L[p] = b.PersonGrundlag.DageIPerioden[p] * b.Aarstabeller.NegKapitalGraense.IAar(aar) / 365;
  }
  return n;
}

// Sets each person's reduction off against the taxes of R3 and takes the same amounts off the run's
// taxes; answers what was taken per person.
NedslagModregning ModregnNedslag(Beregning& b, const PersonPar<double>& beloeb) {
  // In an undivided estate a reduction stays with its own person, even with joint taxation.
  const bool ogsaaAegtefaelle = b.Param.Sambeskatning != 0 && b.Param.UskiftetBo == 0;
  NedslagModregning m;
  // Person 1's reduction runs first and may use up the spouse's taxes before person 2's own
  // reduction gets to them. The amounts in m belong to the person whose tax was lowered, not to
  // the one whose reduction it was.
  for (int p = 1; p <= 2; ++p) ModregnNedslagISkat(p, ogsaaAegtefaelle, m, b.R3, beloeb[p]);
  BeregnArbejdsRec& a = b.Arbejd;
  for (int p = 1; p <= 2; ++p) {
    a.Bundskat[p] -= m.BundSkat[p];
    a.Topskat[p] -= m.TopSkat[p];
    a.AktieskatHoejEfterDeling[p] -= m.AktieskatH[p];
    a.Kommuneskat[p] -= m.KommSkat[p];
    a.Kirkeskat[p] -= m.KirkeSkat[p];
  }
  return m;
}

}  // namespace

// Moves as much of the pool as the tax can hold: a pool of 1000 against 700 takes 700 and leaves
// 300. skatteVaerdi is a copy, so callers can pass the same tax for it and for skat. A negative
// tax takes nothing.
void ModregnPulje(double& pulje, double& total, double& skat, double& plads, double skatteVaerdi) {
  if (pulje <= 0) return;
  const double taget = max(min(skatteVaerdi, pulje), 0.0);
  skat -= taget;
  total += taget;
  pulje -= taget;
  plads += taget;
}

void ModregnNedslagISkat(int person, bool ogsaaAegtefaelle, NedslagModregning& modregning, ResultatRec& r3,
                         double beloeb) {
  double pulje = beloeb;
  ModregnPerson(person, modregning, r3[person], pulje);
  if (ogsaaAegtefaelle) {
    const int s = Aegtefaelle(person);
    ModregnPerson(s, modregning, r3[s], pulje);
  }
}

void BeregnGroenCheck(Beregning& b, std::uint16_t aar) {
  const BeregnParamRec& param = b.Param;
  PersonPar<bool> berettiget;
  for (int p = 1; p <= 2; ++p) {
    ResultatPerson& r = b.R3[p];
    r.GroenCheckVoksenBeloeb = r.GroenCheckBoernBeloeb = r.GroenCheckVoksenReduktion = 0;
    r.GroenCheckBoernReduktion = r.GroenCheckSupplementBeloeb = r.GroenCheckVoksenNetto = 0;
    r.GroenCheckBoernNetto = r.PaaregnetBetalt = 0;

    // Tax liability that starts on 1 January still qualifies; one day later does not.
    const bool startetEfterNytaar = base::DMYToDayNo(1, 1, aar) < b.Stamdata.SkplStart(p);
    // The value 3 in AfdoedPerson matches either person.
    const bool afdoedSkiftetBo =
        param.SkiftetBo != 0 && (param.AfdoedPerson == p || param.AfdoedPerson == 3);
    berettiget[p] = PaaSelvangivelsen(param, p) && !startetEfterNytaar && param.Forskerordning[p] == 0 &&
                    !afdoedSkiftetBo && param.BegrSkattepligt == 0;
  }
  if (aar < 2010) return;

  const AarsTabeller& t = b.Aarstabeller;
  for (int p = 1; p <= 2; ++p) {
    if (!berettiget[p] || b.PersonGrundlag.AlderUltimoPeriode[p] < 18) continue;
    const double indkomst = b.Arbejd.TopskatGrundlagMedKapital[p];
    const double graense = t.GroenCheckGraense.IAar(aar);

    const double voksen = t.GroenCheckVoksen.IAar(aar);
    // Being 20000 above the limit at a rate of 0.05 costs 1000. The cap at the full amount keeps
    // the net from going below 0 before the supplement.
    const double voksenReduktion = R(min(max(indkomst - graense, 0.0) * t.GroenCheckSats.IAar(aar), voksen));
    // With 200 for each child and a maximum of 400, three children give 400.
    const double boern = min(b.Stamdata.AntalBarn(p) * t.GroenCheckBarn.IAar(aar), t.GroenCheckBoernMax.IAar(aar));
    // The children's amount starts to shrink only at a higher income, the adult limit plus an
    // addition.
    const double boernReduktion =
        R(min(max(indkomst - (graense + t.GroenCheckBoernTillaeg.IAar(aar)), 0.0) * t.GroenCheckBoernSats.IAar(aar),
              boern));
    // All or nothing: income just above the limit loses the whole supplement.
    const double supplement =
        aar >= 2013 && indkomst <= t.GroenCheckSupplementGraense.IAar(aar) ? t.GroenCheckSupplement.IAar(aar) : 0;

    ResultatPerson& r = b.R3[p];
    r.GroenCheckVoksenBeloeb = voksen;
    r.GroenCheckBoernBeloeb = boern;
    r.GroenCheckVoksenReduktion = voksenReduktion;
    r.GroenCheckBoernReduktion = boernReduktion;
    r.GroenCheckSupplementBeloeb = supplement;
    // The supplement is added after the reduction and is therefore not tapered by it.
    r.GroenCheckVoksenNetto = voksen - voksenReduktion + supplement;
    r.GroenCheckBoernNetto = boern - boernReduktion;
    r.PaaregnetBetalt = r.GroenCheckVoksenNetto + r.GroenCheckBoernNetto;
  }
}

void BeregnNedslagNegativKapital(Beregning& b, std::uint16_t aar) {
  for (int p = 1; p <= 2; ++p) b.R3[p].NedslagNegativKapital = 0;
  if (aar < 2012) return;

  const NegativKapital n = FindNegativKapital(b, aar);
  const bool enkeltvis = Enkeltvis(b);
  PersonPar<double> egen, beloeb;
  // Both own shares must be known before the next loop, which reads the spouse's.
  for (int p = 1; p <= 2; ++p) egen[p] = max(min(n.L[p], -n.X[p]), 0.0);
  for (int p = 1; p <= 2; ++p) {
    // Spouses taxed together may use the part of the limit that the other spouse does not need.
    const int s = Aegtefaelle(p);
    // With limits of 50000 and needs of 80000 and 20000, the own shares are 50000 and 20000. The
    // spouse's free 30000 lifts the first to 80000, while the second stays at 20000 because its
    // need is already met.
    const double grundlag =
        enkeltvis ? egen[p] : max(min(egen[p] + (n.L[s] - egen[s]), -n.X[p]), 0.0);
    beloeb[p] = ErKommuneUdenKommuneskat(b, p) ? 0 : grundlag * b.Aarstabeller.NegKapitalSats.IAar(aar);
  }

  // The high-rate share tax as the driver kept it, rounded, just before this step.
  for (int p = 1; p <= 2; ++p) b.R3[p].AktieskatH = b.R3[p].AktieskatHTrinE;
  const NedslagModregning m = ModregnNedslag(b, beloeb);
  // Reports what the person's taxes actually absorbed, which can be less than the computed
  // reduction and can include part of the spouse's.
  for (int p = 1; p <= 2; ++p) b.R3[p].NedslagNegativKapital = m.IAlt[p];
}

namespace {

// The compensation's gains and losses of one person.
struct Kompensation {
  double Bund = 0, Mellem = 0, Top = 0, Aktie = 0, Loft = 0, Fradrag = 0, Gevinst = 0, Tab = 0, NegKapitalTab = 0,
         FradragTab = 0, Netto = 0;
};

double R2(double x) { return base::RoundDecimals(2, x); }

}  // namespace

// Weighs each person's gains against the losses and grants a reduction where the losses are
// larger. beregnLoftB is called twice for each person and has to leave its result in the
// LoftGrundlagB sum, where it is read at once.
void BeregnKompensationsNedslag(Beregning& b, std::uint16_t aar, const LoftBBeregning& beregnLoftB) {
  for (int p = 1; p <= 2; ++p) {
    ResultatPerson& r = b.R3[p];
    r.KompensationBrugt = r.KompBundDel = r.KompMellemDel = r.KompTopDel = r.KompAktieDel = r.KompLoftDel = 0;
    r.KompFradragDel = r.KompGevinst = r.KompTab = r.KompNegKapitalTab = r.KompFradragTab = 0;
  }
  if (aar < 2012) return;

  const AarsTabeller& t = b.Aarstabeller;
  const BeregnParamRec& param = b.Param;
  const PersonGrundlagRec& g = b.PersonGrundlag;
  const bool par = ParSambeskattet(param);
  const bool enkeltvis = Enkeltvis(b);
  const auto periode = [&](int p, double beloeb) { return g.DageIPerioden[p] * beloeb / 365; };

  const NegativKapital n = FindNegativKapital(b, aar);
  PersonPar<double> k, rest;
  for (int p = 1; p <= 2; ++p) k[p] = max(min(-n.X[p], n.L[p]), 0.0);
  if (par) {
    // The free limits are fixed for both persons before k is raised, so what one borrows does not
    // alter what the other can lend.
    for (int p = 1; p <= 2; ++p) rest[p] = max(n.L[p] - k[p], 0.0);
    for (int p = 1; p <= 2; ++p) k[p] = max(min(-n.X[p], k[p] + rest[Aegtefaelle(p)]), 0.0);
  }

  const double mellemGraense = t.KompMellemGraense.IAar(aar);
  PersonPar<double> ledigMellem;
  for (int p = 1; p <= 2; ++p) ledigMellem[p] = max(periode(p, mellemGraense) - b.R3[p].MellemGrundlag, 0.0);

  const double sundhed = t.SundhedsbidragTabel.IAar(aar);
  PersonPar<Kompensation> komp;
  for (int p = 1; p <= 2; ++p) {
    const ResultatPerson& r = b.R3[p];
    Kompensation& c = komp[p];
    const double kirke = g.KirkeMedlem[p] != 0 ? b.Koerselssatser.KirkeSkatSats[p] : 0;
    const double kommuneOgKirke = b.Koerselssatser.KommuneSkatSats[p] + kirke;

    // A person under 18 gets the ordinary threshold when the spouses are taxed together.
    const double bundGraense =
        g.AlderUltimoPeriode[p] >= 18 || par ? t.KompBundGraense.IAar(aar) : t.KompBundGraenseUng.IAar(aar);
    c.Bund = max(r.BundskatGrundlagRes - periode(p, bundGraense), 0.0) * t.KompBundSats.IAar(aar);

    const double ledigHosAegtefaelle = enkeltvis ? 0 : ledigMellem[Aegtefaelle(p)];
    // The spouse's unused threshold is added to the own one: a base of 500 against 400 and 60
    // leaves 40 to be valued.
    c.Mellem = max(r.MellemGrundlag - periode(p, mellemGraense) - ledigHosAegtefaelle, 0.0) * t.KompMellemSats.IAar(aar);

    const double top = r.TopskatGrundlagIAltRes;
    // The difference values only the band between the two thresholds. With a base of 600 and
    // thresholds of 400 and 500, 200 less 100 leaves 100 at the rate.
    c.Top = max(top - periode(p, t.KompTopGraense.IAar(aar)), 0.0) * t.KompTopSats.IAar(aar) -
            max(top - periode(p, Skattetabeller().TopskatGraense.IAar(aar)), 0.0) * t.KompTopSats.IAar(aar);

    c.Aktie = max(b.Summer(sum::AktieGrundlag, p, 1), 0.0) * t.KompAktieSats.IAar(aar);

    const double loftSats = t.KompLoftSats.IAar(aar) + kommuneOgKirke;
    // Both variants land in the same sum, so the first must be read before the second call
    // replaces it. The variant with 0 runs last and is the one left behind.
    beregnLoftB(b, 1);
    const double medSkift = b.Summer(sum::LoftGrundlagB, p, 1);
    beregnLoftB(b, 0);
    const double udenSkift = b.Summer(sum::LoftGrundlagB, p, 1);
    c.Loft = R(udenSkift * loftSats - medSkift * loftSats);

    if (PaaSelvangivelsen(param, p)) {
      const double sats = Skattetabeller().BundskatSats.IAar(aar) + sundhed + kommuneOgKirke;
      c.Fradrag = max(R(periode(p, t.KompFradragBeloeb.IAar(aar)) * sats), 0.0);
    }

    // The deduction can bring the gain down to 0 but not turn it into a loss.
    c.Gevinst = R(max(c.Bund + c.Mellem + c.Top + c.Aktie + c.Loft - c.Fradrag, 0.0));
    const double tabSats = t.KompTabSats.IAar(aar) - sundhed;
    // Only negative capital income beyond k counts as a loss: 80000 with k at 50000 leaves 30000.
    c.NegKapitalTab = R2(max(-n.X[p] - k[p], 0.0) * tabSats);
    c.FradragTab = R2(g.LigningsFradrag[p].P * tabSats);
    c.Tab = R2(c.NegKapitalTab + c.FradragTab);
    c.Netto = ErKommuneUdenKommuneskat(b, p) ? 0 : c.Gevinst - c.Tab;
  }

  // Positive: the losses are larger. A spouse's surplus of gains is set against it.
  PersonPar<double> tab, efter, flyttet, beloeb;
  for (int p = 1; p <= 2; ++p) tab[p] = efter[p] = -komp[p].Netto;
  if (!enkeltvis) {
    for (int p = 1; p <= 2; ++p) {
      const int s = Aegtefaelle(p);
      if (tab[p] <= 0) continue;
      // With a loss of 500 here and a surplus of 300 at the spouse, 300 is moved: 200 remains here
      // and 0 there. If both have losses, nothing moves.
      flyttet[p] = max(min(-tab[s], tab[p]), 0.0);
      flyttet[s] = -flyttet[p];
      efter[p] = tab[p] - flyttet[p];
      efter[s] = tab[s] + flyttet[p];
    }
  }
  for (int p = 1; p <= 2; ++p) {
    beloeb[p] = max(enkeltvis ? tab[p] : efter[p], 0.0);
    const Kompensation& c = komp[p];
    ResultatPerson& r = b.R3[p];
    r.KompBundDel = c.Bund;
    r.KompMellemDel = c.Mellem;
    r.KompTopDel = c.Top;
    r.KompAktieDel = c.Aktie;
    r.KompLoftDel = c.Loft;
    r.KompFradragDel = c.Fradrag;
    r.KompGevinst = c.Gevinst;
    r.KompTab = c.Tab;
    r.KompNegKapitalTab = c.NegKapitalTab;
    r.KompFradragTab = c.FradragTab;
    r.KompNetto = c.Netto;
    r.KompOverfoert = flyttet[p];
    // The sign is turned back, so that a surplus of gains is positive here as it is in KompNetto.
    r.KompEfterOverfoersel = enkeltvis ? 0 : -efter[p];
    // Provisional: the set-off below replaces it with what the taxes could absorb.
    r.KompensationBrugt = beloeb[p];
  }

  // The high-rate share tax as the driver kept it, rounded, at the stage before this step.
  for (int p = 1; p <= 2; ++p) b.R3[p].AktieskatH = b.R3[p].AktieskatHTrinF;
  const NedslagModregning m = ModregnNedslag(b, beloeb);
  for (int p = 1; p <= 2; ++p) b.R3[p].KompensationBrugt = m.IAlt[p];
}

}  // namespace quarel::tax_calc
