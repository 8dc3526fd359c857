/*
 * Computes the top tax on personal income and on capital income above a threshold, for both
 * persons at a time. BeregnKapitalOverGraense has to run before BeregnTopskat, which reads the
 * excess it leaves in the work record; both need TopskatGrundlag filled in. BeregnTopskat first
 * taxes at the full rate, has FordelParTopskatKapital split a couple's capital part, and then
 * applies the rates already cut by the ceiling. The printout lines are derived last from the same
 * amounts.
 */
#include "tax_calc/run/top_tax.h"

#include <algorithm>

#include "base/numbers.h"
#include "tax_calc/run/run_tables.h"

namespace quarel::tax_calc {
namespace {

double R(double x) { return base::RoundByMode(1, x); }

double Graense(const BeregnArbejdsRec& a) { return Skattetabeller().TopskatGraense.VedIndeks(a.AarIdx); }
double KapitalGraense(const BeregnArbejdsRec& a) { return Skattetabeller().KapitalIndkomstGraense.VedIndeks(a.AarIdx); }
double TopskatSats(const BeregnArbejdsRec& a) { return Skattetabeller().TopskatSats.VedIndeks(a.AarIdx); }

// Married spouses living together, fully liable, neither under the later researcher scheme, no death.
bool ParReglen(const BeregnParamRec& param) {
  // Newlyweds pass this test but not the one in FaellesKapitalTopskat, so they net capital income
  // with each other and are still taxed separately on the excess.
  return param.Gift != 0 && param.BegrSkattepligt == 0 && param.SamlevAegte != 0 && param.Forskerordning[1] != 2 &&
         param.Forskerordning[2] != 2 && param.Doedsfald == 0;
}

// The couple's capital top tax is computed jointly.
bool FaellesKapitalTopskat(const BeregnParamRec& param, const BeregnArbejdsRec& a) {
  return param.Gift != 0 && param.BegrSkattepligt == 0 && param.Nygift == 0 && param.SamlevAegte != 0 &&
         a.EnDelaarsPerson == 0 && param.Doedsfald == 0;
}

// A positive amount meets a spouse's negative one: the whole negative amount moves to the person.
struct Overfoersel {
  PersonPar<double>& Taget;
  PersonPar<double>& Givet;
  PersonPar<double>& Efter;
  PersonPar<double>& EfterSpouse;
};

// The recorded transfer is capped at the positive amount, while v takes over the whole negative
// one. With v = 30 and -50, 30 is recorded as moved and -20 as left with the spouse, but v becomes
// -20 and 0. At most one direction can apply, since the giver ends at 0.
void OverfoerNegativKapital(PersonPar<double>& v, const Overfoersel& o) {
  for (int p = 1; p <= 2; ++p) {
    const int s = Aegtefaelle(p);
    if (v[p] > 0 && v[s] < 0) {
      const double taget = -std::min(v[p], -v[s]);
      o.Taget[p] = taget;
      o.Givet[s] = -taget;
      o.Efter[p] = v[p] + taget;
      o.EfterSpouse[s] = v[s] - taget;
      v[p] += v[s];
      v[s] = 0;
    }
  }
}

// The two parts add up to the base. With a limit of 350, a base of 400 gives 350 and 50; a
// negative base of -20 gives 0 and -20, so the part over the limit can be negative.
void DelVedGraense(double grundlag, double graense, double& under, double& over) {
  under = std::max(0.0, std::min(grundlag, graense));
  over = grundlag - under;
}

}  // namespace

double NettoKapitalIndkomst(const BeregnArbejdsRec& a, int p) {
  return a.KapitalIndkomstArbejd1[p] - a.KapitalIndkomstFlyttet[p] - a.KapitalReduktion[p];
}

void BeregnKapitalOverGraense(Beregning& b) {
  BeregnArbejdsRec& a = b.Arbejd;
  const double graense = KapitalGraense(a);
  if (!ParReglen(b.Param)) {
    for (int p = 1; p <= 2; ++p) {
      a.KapitalIndkomstOverGraense[p] = std::max(0.0, std::max(0.0, NettoKapitalIndkomst(a, p)) - graense);
      a.KapitalIndkomstTopskat[p] = a.KapitalIndkomstOverGraense[p];
    }
    return;
  }
  PersonPar<double> v;
  for (int p = 1; p <= 2; ++p) v[p] = NettoKapitalIndkomst(a, p);
  // First pass, before the threshold: a spouse's negative capital income lowers the other's
  // positive income.
  OverfoerNegativKapital(v, {a.OverfoertNegKapital, a.OverfoertNegKapitalSpouse, a.KapitalEfterOverfoersel,
                             a.KapitalEfterOverfoerselSpouse});
  for (int p = 1; p <= 2; ++p) v[p] -= graense;
  // Second pass, after the threshold: a negative value is now unused threshold as well, which the
  // spouse can use. With a threshold of 40 and incomes of 100 and 10, the values 60 and -30 become
  // 30 and 0.
  OverfoerNegativKapital(v, {a.OverfoertNegKapital2, a.OverfoertNegKapital2Spouse, a.KapitalEfterOverfoersel2,
                             a.KapitalEfterOverfoersel2Spouse});
  for (int p = 1; p <= 2; ++p) {
    v[p] = std::max(v[p], 0.0);
    a.KapitalIndkomstTopskat[p] = v[p];
  }
  if (b.Param.Nygift != 0) {
    // Newlyweds each keep their own excess instead of having it placed with one of them.
    for (int p = 1; p <= 2; ++p) a.KapitalIndkomstOverGraense[p] = v[p];
    return;
  }
  // The couple's excess goes to the spouse with the larger personal base; with equal bases to person 1
  // only when person 2's deductions are smaller.
  const double tg1 = base::ZeroIfTiny(a.TopskatGrundlag[1]);
  const double tg2 = base::ZeroIfTiny(a.TopskatGrundlag[2]);
  const double lf1 = base::ZeroIfTiny(b.PersonGrundlag.LigningsFradrag[1].W);
  const double lf2 = base::ZeroIfTiny(b.PersonGrundlag.LigningsFradrag[2].W);
  const int modtager = tg2 < tg1 ? 1 : tg2 > tg1 ? 2 : lf2 < lf1 ? 1 : 2;
  // The other spouse's field is not written here, so it relies on the work record having been
  // cleared beforehand.
  a.KapitalIndkomstOverGraense[modtager] = v[1] + v[2];
}

void FordelParTopskatKapital(Beregning& b) {
  BeregnArbejdsRec& a = b.Arbejd;
  PersonPar<double> over;
  for (int p = 1; p <= 2; ++p) {
    // Uses each spouse's own income before the transfers in BeregnKapitalOverGraense, so the
    // weights can differ from the excess that was taxed.
    over[p] = std::max(NettoKapitalIndkomst(a, p) - KapitalGraense(a), 0.0);
    a.TopskatSpec[p].FordelingsGrundlag = over[p];
  }
  const double ialt = a.TopskatKapitalFuld[1] + a.TopskatKapitalFuld[2];
  if (base::ZeroIfTiny(ialt) <= 0) return;
  const double sum = over[1] + over[2];
  if (base::ZeroIfTiny(sum) <= 0) return;
  // A joint tax of 90 with own excesses of 60 and 30 is split into 60 and 30. The returns above
  // also keep the division away from a sum of 0.
  for (int p = 1; p <= 2; ++p) a.TopskatKapital[p] = ialt * over[p] / sum;
}

void BeregnTopskat(Beregning& b) {
  BeregnArbejdsRec& a = b.Arbejd;
  const KoerselsSatser& s = b.Koerselssatser;
  const double graense = Graense(a);
  const double sats = TopskatSats(a);
  for (int p = 1; p <= 2; ++p) {
    TopskatSpecifikation& spec = a.TopskatSpec[p];
    const double tg = a.TopskatGrundlag[p];
    spec.LoftNedslagPI = s.LoftOverskridelsePI[p];
    spec.LoftNedslagKI = s.LoftOverskridelseKI[p];
    DelVedGraense(tg, graense, spec.PersonUnderGraense, spec.PersonOverGraense);
    a.TopskatFuldSats[p] = R(std::max((tg - graense) * sats, 0.0));
    a.TopskatReduceretSats[p] = R(std::max((tg - graense) * s.TopskatSatsPI[p], 0.0));
    a.SkraaLoftPI[p] = a.TopskatFuldSats[p] - a.TopskatReduceretSats[p];
    // The capital part is the tax on both incomes less the tax on the personal base alone, so
    // unused personal threshold shelters capital income first. With a base of 300, an excess of
    // 100, a limit of 350 and a rate of 0.15, 50 is taxed, which is 7.5 before rounding.
    a.TopskatKapitalFuld[p] =
        R(std::max(0.0, tg + a.KapitalIndkomstOverGraense[p] - graense) * sats) - a.TopskatFuldSats[p];
  }
  const bool faelles = FaellesKapitalTopskat(b.Param, a);
  if (faelles) {
    FordelParTopskatKapital(b);
  } else {
    for (int p = 1; p <= 2; ++p) a.TopskatKapital[p] = a.TopskatKapitalFuld[p];
  }
  for (int p = 1; p <= 2; ++p) {
    // Rescales the tax from the full to the reduced rate: 90 at 0.15 becomes 84 at 0.14. A full
    // rate of 0 would otherwise divide by zero.
    a.TopskatKapitalReduceret[p] = sats > 0 ? R(a.TopskatKapital[p] * s.TopskatSatsKI[p] / sats) : 0;
    a.SkraaLoftKI[p] = a.TopskatKapital[p] - a.TopskatKapitalReduceret[p];
    // The full total uses the capital tax from before the couple's split, whereas Topskat below
    // uses the share after it.
    a.TopskatFuldIAlt[p] = a.TopskatFuldSats[p] + a.TopskatKapitalFuld[p];
    a.Topskat[p] = a.TopskatReduceretSats[p] + a.TopskatKapitalReduceret[p];
  }
  if (faelles) {
    a.ParTopskatKapital = 1;
    // Finds the spouse with whom the excess was placed; person 1 when the two are equal. The joint
    // calculation is shown on that spouse's lines and the other's are set to 0.
    const int baerer = a.KapitalIndkomstOverGraense[2] > a.KapitalIndkomstOverGraense[1] ? 2 : 1;
    TopskatSpecifikation& spec = a.TopskatSpec[baerer];
    spec.PersonGrundlag = R(a.TopskatGrundlag[baerer]);
    spec.SamletGrundlag = spec.PersonGrundlag + a.KapitalIndkomstOverGraense[baerer];
    spec.KapitalSkat = R(a.TopskatKapitalFuld[1] + a.TopskatKapitalFuld[2]);
    TopskatSpecifikation& anden = a.TopskatSpec[Aegtefaelle(baerer)];
    anden.PersonGrundlag = 0;
    anden.SamletGrundlag = 0;
    anden.KapitalSkat = 0;
  } else {
    for (int p = 1; p <= 2; ++p) {
      TopskatSpecifikation& spec = a.TopskatSpec[p];
      spec.PersonGrundlag = 0;
      spec.SamletGrundlag = R(a.TopskatGrundlag[p] + a.KapitalIndkomstOverGraense[p]);
      spec.KapitalSkat = R(a.TopskatKapitalFuld[p]);
    }
  }
  for (int p = 1; p <= 2; ++p) {
    TopskatSpecifikation& spec = a.TopskatSpec[p];
    const double tg = a.TopskatGrundlag[p];
    // Needs SamletGrundlag from the branches above.
    DelVedGraense(spec.SamletGrundlag, graense, spec.SamletUnderGraense, spec.SamletOverGraense);
    spec.KapitalSkatFuld = R(a.TopskatKapital[p]);
    spec.KapitalSkatReduceret = R(a.TopskatKapitalReduceret[p]);
    // KapitalIndkomstTopskat is what the person has left after the transfers;
    // KapitalIndkomstOverGraense is the excess as placed, which for a couple may hold both
    // spouses' amounts.
    a.TopskatGrundlagIAlt[p] = R(tg + a.KapitalIndkomstTopskat[p]);
    a.TopskatGrundlagMedKapital[p] = R(tg + a.KapitalIndkomstOverGraense[p]);
    spec.GrundlagIAlt = R(tg + a.KapitalIndkomstTopskat[p]);
    spec.Grundlag = R(tg);
    spec.KapitalGrundlag = R(a.KapitalIndkomstTopskat[p]);
  }
}

}  // namespace quarel::tax_calc
