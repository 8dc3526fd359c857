/*
 * Uses up negative taxes by lowering positive ones, in steps that share the records in
 * ModregningPoster. Each step asks BeregnRestSkatter for the taxes still open, turns its negative
 * amount into a positive n, and passes n through Modregn from target to target. The local
 * RestSkatter shrinks during a step, while the records carry the result to the next one. They must
 * therefore be cleared before a new calculation and kept between the steps.
 */
#include "tax_calc/run/share_tax_setoff.h"

#include <algorithm>
#include <initializer_list>

#include "base/numbers.h"
#include "tax_calc/run/run_helpers.h"

namespace quarel::tax_calc {
namespace {

using std::max;
using std::min;

double R(double x) { return base::RoundByMode(1, x); }

// The blocks of ModregningPoster, one per step.
constexpr int BlokAktieskat = 1;
constexpr int BlokVirksomhedsskat = 2;
constexpr int BlokTidligereAktieskat = 3;

constexpr std::initializer_list<ModregningsMaal> AlleMaal = {MaalIndkomstSkat, MaalFelt0364, MaalAktieskatH,
                                                             MaalAktieskatL};
constexpr std::initializer_list<ModregningsMaal> MaalUdenAktieskatL = {MaalIndkomstSkat, MaalFelt0364,
                                                                       MaalAktieskatH};

// Everything recorded so far against the person's target, own and from the spouse, over all steps.
double Modregnet(const BeregnArbejdsRec& a, int p, ModregningsMaal maal) {
  // Egen and FraAegtefaelle both lower the same tax, so both count; block 0 is not summed.
  double s = 0;
  for (int blok = 1; blok <= 4; ++blok) {
    const ModregningBlok& m = a.ModregningPoster[p][blok];
    s += m.Egen[maal] + m.FraAegtefaelle[maal];
  }
  return s;
}

// Sets the negative amount n of person fra off against the target of person til and records it.
double Modregn(BeregnArbejdsRec& a, int blok, int fra, int til, ModregningsMaal maal, double& n, RestSkatter& rest) {
  double& maalBeloeb = rest.Maal(maal);
  // n must be zero or more. With n 500 and a target of 300, x is 300 and n keeps 200; a target
  // below zero takes nothing.
  const double x = min(n, max(maalBeloeb, 0.0));
  n -= x;
  // The target falls by the rounded amount while n and the record use the exact one, so a target
  // can end just below zero, which the max above absorbs.
  maalBeloeb -= R(x);
  ModregningBlok& poster = a.ModregningPoster[til][blok];
  (fra == til ? poster.Egen : poster.FraAegtefaelle)[maal] += x;
  if (maal == MaalFelt0364) a.ModregningIAlt[til] += x;
  return x;
}

void ModregnEgen(BeregnArbejdsRec& a, int blok, std::initializer_list<ModregningsMaal> maalene,
                 PersonPar<double>& n, PersonPar<RestSkatter>& rest) {
  for (int p = 1; p <= 2; ++p) {
    for (ModregningsMaal maal : maalene) Modregn(a, blok, p, p, maal, n[p], rest[p]);
  }
}

// What is left of each spouse's amount against the other's targets, target by target.
void ModregnAegtefaelle(Beregning& b, int blok, std::initializer_list<ModregningsMaal> maalene,
                        PersonPar<double>& n, PersonPar<RestSkatter>& rest) {
  // Targets form the outer loop, so both spouses' amounts reach one target before either moves on
  // to the next.
  for (ModregningsMaal maal : maalene) {
    for (int p = 1; p <= 2; ++p) {
      const int fra = Aegtefaelle(p);
      if (n[fra] <= 0) continue;
      const double x = R(Modregn(b.Arbejd, blok, fra, p, maal, n[fra], rest[p]));
      b.R3[fra].AktSkatOverf += x;
      b.R3[p].AktSkatOverf -= x;
    }
  }
}

}  // namespace

double& RestSkatter::Maal(ModregningsMaal maal) {
  switch (maal) {
    case MaalIndkomstSkat:
      return RestIndkomstSkat;
    case MaalFelt0364:
      return Felt0364Rest;
    case MaalAktieskatH:
      return PositivAktieskatH;
    case MaalAktieskatL:
      break;
  }
  return PositivAktieskatL;
}

void NulstilModregninger(BeregnArbejdsRec& arbejd) {
  for (int p = 1; p <= 2; ++p) arbejd.ModregningPoster[p] = {};
}

PersonPar<RestSkatter> BeregnRestSkatter(int mode, const Beregning& b) {
  const BeregnArbejdsRec& a = b.Arbejd;
  const bool slutskat = b.SkatRec.Toggle("2901", 1) == 1;
  PersonPar<RestSkatter> ud;
  for (int p = 1; p <= 2; ++p) {
    const ResultatPerson& r = b.R3[p];
    RestSkatter& rest = ud[p];

    double indkomstSkat = r.IndkomstSkat + r.ArbejdsmBidr + r.CFCSkat - Modregnet(a, p, MaalIndkomstSkat);
    if (slutskat) indkomstSkat += r.EjdSkat;
    const double virk = r.VirkSkat1 + r.VirkSkat2;
    // Mode 1 takes out a negative business tax alone, mode 2 either sign: with indkomstSkat
    // 10,000, virk -500 gives 10,500 in both, while virk 500 gives 10,000 and 9,500.
    rest.RestIndkomstSkat = mode == 1 ? max(0.0, indkomstSkat - min(0.0, virk)) : max(0.0, indkomstSkat - virk);

    const double hoej = a.AktieskatHoejEfterDeling[p] + r.AktieLempelseH - Modregnet(a, p, MaalAktieskatH);
    rest.NegativAktieskatH = min(0.0, hoej);
    rest.PositivAktieskatH = max(0.0, hoej);

    const double modregnetL = Modregnet(a, p, MaalAktieskatL);
    const double lav = a.AktieskatLavIalt[p] + r.AktieLempelseL - modregnetL;
    rest.PositivAktieskatL = max(0.0, lav);
    if (mode == 1) {
      rest.NegativAktieskatL = min(0.0, lav);
    } else {
      const double lavFoer = a.AktieskatLavIalt[p] + r.AktieLempelseL;
      // Of the two negative amounts the one nearer zero counts: -200 for the first part and -500
      // for the whole give -200, before the recorded set-offs are subtracted.
      rest.NegativAktieskatL =
          min(0.0, max(min(0.0, a.AktieskatLavI[p] + r.AktieLempelseL), min(0.0, lavFoer)) - modregnetL);
    }

    rest.Felt0364Rest = max(0.0, b.PersonGrundlag.Felt0364Grundlag[p] - Modregnet(a, p, MaalFelt0364));
  }
  return ud;
}

void ModregnNegativAktieskat(Beregning& b) {
  PersonPar<RestSkatter> rest = BeregnRestSkatter(1, b);
  PersonPar<double> n;
  for (int p = 1; p <= 2; ++p) n[p] = -min(0.0, rest[p].NegativAktieskatH + rest[p].NegativAktieskatL);

  ModregnEgen(b.Arbejd, BlokAktieskat, AlleMaal, n, rest);

  const double sats = b.Aarstabeller.FordelingsSats.IAar(IndkomstAar);
  for (int p = 1; p <= 2; ++p) {
    const double pulje = b.Summer(sum::Sum111, p, 1);
    // The pool is worth its amount times the rate. With n 300, a pool of 1,000 and a rate of 0.5,
    // t is 300, which uses 600 and leaves 400 in the sum.
    const double t = max(min(n[p], pulje * sats), 0.0);
    const double brugt = Kvotient(t, sats);
    b.R3[p].ModregningIndkomstSkat = t;
    b.R3[p].Pulje111Anvendt = brugt;
    b.Summer.Saet(sum::Sum111, p, 1, pulje - brugt);
    n[p] -= t;
  }

  if (b.Param.Sambeskatning != 0) ModregnAegtefaelle(b, BlokAktieskat, AlleMaal, n, rest);

  const int efterlevende = b.Param.EfterlevendePerson;
  if (b.Param.UskiftetBo != 0 && (efterlevende == 1 || efterlevende == 2)) {
    const int afdoed = Aegtefaelle(efterlevende);
    // In an undivided estate the survivor takes over what is left of both amounts, so the
    // transfers between the two are cleared and one person carries it all forward.
    b.R3[efterlevende].AktSkatOverf = 0;
    b.R3[afdoed].AktSkatOverf = 0;
    n[efterlevende] += n[afdoed];
    n[afdoed] = 0;
  }
  for (int p = 1; p <= 2; ++p) b.R3[p].AktSkatFremf += R(n[p]);
}

void ModregnNegativVirksomhedsskat(Beregning& b) {
  PersonPar<RestSkatter> rest = BeregnRestSkatter(2, b);
  PersonPar<double> n;
  for (int p = 1; p <= 2; ++p) {
    // Just a negative sum counts: lines of -700 and 200 give 500, and a positive sum gives 0.
    n[p] = max(0.0, -(b.R3[p].VirkSkat1 + b.R3[p].VirkSkat2));
    rest[p].PositivAktieskatL = 0;
  }
  ModregnEgen(b.Arbejd, BlokVirksomhedsskat, MaalUdenAktieskatL, n, rest);
  for (int p = 1; p <= 2; ++p) b.R3[p].NegativVirkSkatRest += R(n[p]);
}

void ModregnTidligereAktieskat(Beregning& b) {
  PersonPar<RestSkatter> rest = BeregnRestSkatter(1, b);
  PersonPar<double> tidligere, n;
  for (int p = 1; p <= 2; ++p) {
    tidligere[p] = base::RoundByMode(3, b.PersonGrundlag.TidligereAktieskatGrundlag[p]);
    n[p] = max(tidligere[p], 0.0);
  }
  ModregnEgen(b.Arbejd, BlokTidligereAktieskat, MaalUdenAktieskatL, n, rest);
  if (b.Param.Sambeskatning != 0) ModregnAegtefaelle(b, BlokTidligereAktieskat, MaalUdenAktieskatL, n, rest);
  for (int p = 1; p <= 2; ++p) {
    // Reports the whole earlier amount with its sign turned, 800 as -800, whatever part of it was
    // set off.
    b.R3[p].AktSkatTidl = R(-tidligere[p]);
    b.R3[p].AktSkatFremf += R(n[p]);
  }
}

}  // namespace quarel::tax_calc
