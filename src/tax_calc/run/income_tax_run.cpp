/*
 * Computes the income tax of one run by taking the work record b.Arbejd through a fixed sequence
 * of steps that overwrite it in place. The income bases come first, then the order of the spouses,
 * the top, equalization and proportional taxes, the set-off of negative taxes and last the
 * transfer into the result record. The offset pools in b.Summer are used up on the way. Later
 * steps read what earlier ones left, so the calls cannot be reordered freely.
 */
#include "tax_calc/run/income_tax_run.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/numbers.h"
#include "tax_calc/run/equalization_tax.h"
#include "tax_calc/run/negative_income.h"
#include "tax_calc/run/negative_taxable_income.h"
#include "tax_calc/run/negative_taxes.h"
#include "tax_calc/run/result_transfer.h"
#include "tax_calc/run/run_tables.h"
#include "tax_calc/run/share_tax.h"
#include "tax_calc/run/spouse_capital.h"
#include "tax_calc/run/spouse_transfers.h"
#include "tax_calc/run/tax_rates.h"
#include "tax_calc/run/top_tax.h"

namespace quarel::tax_calc {
namespace {

// Calling an empty std::function throws, so the test turns a step that is not set into a no-op.
template <class F, class... Args>
void Kald(const F& trin, Args&&... args) {
  if (trin) trin(std::forward<Args>(args)...);
}

// Covers a negative amount from the person's offset pool (part-year cell of a derived sum) and answers
// the amount used.
double DaekFraPulje(Beregning& b, int gruppe, int person, double negativt) {
  const double pulje = b.Summer(gruppe, person, 1);
  // With -300 and a pool of 200 this uses 200 and empties the pool. A positive amount or an empty
  // pool gives 0 and leaves the pool unchanged.
  const double brugt = std::max(0.0, std::min(-negativt, pulje));
  b.Summer.Saet(gruppe, person, 1, pulje - brugt);
  return brugt;
}

// The values are positional, so their order must match KoerselsTrin.
KoerselsTrin Skatter(const BeregnArbejdsRec& a, int p) {
  return {a.Bundskat[p],    a.Sundhedsbidrag[p], a.Udligningsskat[p],          a.Topskat[p],
          a.Kommuneskat[p], a.Kirkeskat[p],      a.AktieskatHoejEfterDeling[p]};
}

// The income bases of both persons, up to the order of the spouses.
void Indkomstgrundlag(Beregning& b, ResultatRec& rec, int personMode, const ParTrinIKoersel& parTrin) {
  BeregnArbejdsRec& a = b.Arbejd;
  const PersonGrundlagRec& g = b.PersonGrundlag;
  // The cover is only noted in rec here; it enters the personal base at the end of this function.
  for (int p = 1; p <= 2; ++p) {
    rec[p].NegPersonligIndkomstDaekket =
        DaekFraPulje(b, sum::Felt465RestB, PersonISlot(p, personMode), g.PersonligIndkomst[p].W);
  }
  for (int p = 1; p <= 2; ++p) {
    a.PersonligIndkomstNetto[p] = g.PersonligIndkomst[p].W - g.Nettoeringsbeloeb[p];
    // Derived sum 44 can lower the part-year income below 0, but for a part-year person the excess
    // is given back to the whole-year income. With 100 part-year, 250 whole-year and a sum of 300,
    // the surplus is 200, covered is 100 and the rest 200; del becomes -200 and hel 250 - 300 +
    // 200 = 150.
    double del = g.PersonligIndkomst[p].P + g.KapitalIndkomst[p].P - g.LigningsFradrag[p].P;
    double hel = a.PersonligIndkomstNetto[p] + g.KapitalIndkomst[p].W - g.LigningsFradrag[p].W;
    if (g.DelaarsPerson[p] != 0) a.Sum44Overskud[p] = std::max(0.0, g.Sum44[p] - std::max(0.0, del));
    a.Sum44Daekket[p] = std::max(0.0, std::min(del, g.Sum44[p]));
    a.Sum44Rest[p] = g.Sum44[p] - a.Sum44Daekket[p];
    del -= g.Sum44[p];
    hel = hel - g.Sum44[p] + a.Sum44Overskud[p];
    a.SkattepligtigIndkomstDel[p] = del;
    a.SkattepligtigIndkomstHel[p] = hel;
    a.TopskatTillaegAnvendt[p] = g.TopskatTillaeg[p].W;
    a.KapitalIndkomstNetto[p] = g.KapitalIndkomst[p].W;
  }
  // The part-year income decides how much the pool covers, and both figures rise by that amount:
  // del -200 with a pool of 150 becomes -50, and hel 150 becomes 300.
  for (int p = 1; p <= 2; ++p) {
    const double brugt = DaekFraPulje(b, sum::Felt465RestA, PersonISlot(p, personMode), a.SkattepligtigIndkomstDel[p]);
    rec[p].NegSkattepligtigDaekket = brugt;
    a.SkattepligtigIndkomstHel[p] += brugt;
    a.SkattepligtigIndkomstDel[p] += brugt;
  }
  a.KapitalIndkomstPar() = a.KapitalIndkomstNetto[1] + a.KapitalIndkomstNetto[2];
  for (int p = 1; p <= 2; ++p) {
    // A part-year person whose own period shows no deficit does not keep a whole-year one.
    if (g.DelaarsPerson[p] != 0 && a.SkattepligtigIndkomstHel[p] < 0 && a.SkattepligtigIndkomstDel[p] >= 0) {
      a.SkattepligtigIndkomstHel[p] = 0;
    }
    // The capital income before the spouses' netting.
    a.KapitalIndkomstArbejd1[p] = a.KapitalIndkomstNetto[p];
    a.KapitalIndkomstDel[p] = g.KapitalIndkomst[p].P;
  }
  if (b.Param.Sambeskatning != 0) Kald(parTrin.NettoKapitalIndkomstPar, b);
  for (int p = 1; p <= 2; ++p) {
    // The four fields leave the personal income here; BundskatGrundlag later adds two of them
    // back. The top-tax supplement is included for now and taken out again in PersonligeGrundlag.
    const double fradrag = g.Felt0530[p] + g.Felt0533[p] + g.Felt0355[p] + g.Felt0356[p];
    a.PersonligIndkomstFoerModregning[p] = g.PersonligIndkomst[p].W - fradrag + g.TopskatTillaeg[p].W;
    a.PersonligIndkomstGrundlag[p] = a.PersonligIndkomstFoerModregning[p] + rec[p].NegPersonligIndkomstDaekket;
    a.PersonligIndkomstGrundlagDel[p] =
        g.PersonligIndkomst[p].P - fradrag + g.TopskatTillaeg[p].P + rec[p].NegPersonligIndkomstDaekket;
  }
}

// Person 1 goes first unless person 2 has the larger personal base, or the same base and not the
// smaller absolute net capital income.
bool Person1Foerst(const BeregnParamRec& param, const BeregnArbejdsRec& a) {
  if (param.Sambeskatning == 0) return true;
  // Tiny differences from 0 are removed first, so that rounding noise in a zero base does not
  // decide the order.
  const double g1 = base::ZeroIfTiny(a.PersonligIndkomstGrundlag[1]);
  const double g2 = base::ZeroIfTiny(a.PersonligIndkomstGrundlag[2]);
  if (g2 > g1) return false;
  if (g2 < g1) return true;
  // The comparison is strict: with equal bases and capital incomes of -300 and 300, person 2 goes
  // first.
  return std::fabs(a.KapitalIndkomstNetto[2]) < std::fabs(a.KapitalIndkomstNetto[1]);
}

// Negative personal income: the transfer of a spouse's capital income and the set-off between the
// spouses, then the bases of the bottom, top and equalization tax.
void PersonligeGrundlag(Beregning& b, ResultatRec& rec, const ParTrinIKoersel& parTrin) {
  BeregnArbejdsRec& a = b.Arbejd;
  const PersonGrundlagRec& g = b.PersonGrundlag;
  // Both bases must be at least 0 here, so this transfer concerns deficits that appear only once
  // field 2085 and derived sum 45 are taken off.
  if (b.Param.Sambeskatning != 0 && (g.Felt2085[1] > 0.5 || g.Felt2085[2] > 0.5) &&
      a.PersonligIndkomstGrundlag[1] >= 0 && a.PersonligIndkomstGrundlag[2] >= 0) {
    const KapitalOverfoerselGrundlag grundlag{a.PersonligIndkomstGrundlag,
                                              {{a.KapitalIndkomstNetto[1], a.KapitalIndkomstNetto[2]}},
                                              a.KapitalReduktion,
                                              g.Felt2085,
                                              g.Sum45};
    OverfoerNegativKapitalIndkomst(grundlag, a.KapitalTilAegtefaelle);
  }
  bool negativ = false;
  for (int p = 1; p <= 2; ++p) {
    a.PersonligIndkomstGrundlag[p] -= a.KapitalTilAegtefaelle[p];
    a.PersonligIndkomstGrundlagDel[p] -= a.KapitalTilAegtefaelle[p];
    // The test takes field 2085 off: a base of 100 with a field of 300 counts as negative. One
    // negative figure, whole-year or part-year, starts the set-off for both persons.
    negativ = negativ || a.PersonligIndkomstGrundlag[p] - g.Felt2085[p] < 0 ||
              a.PersonligIndkomstGrundlagDel[p] - g.Felt2085[p] < 0;
  }
  if (negativ) ModregnNegativPersonligIndkomst(b, rec);
  // The netting amount reduces only a positive base and stops at 0. A base of 100 with 150 to net
  // gives 0, not a new deficit of 50.
  for (int p = 1; p <= 2; ++p) {
    if (a.PersonligIndkomstGrundlag[p] > 0) {
      a.PersonligIndkomstGrundlag[p] = std::max(0.0, a.PersonligIndkomstGrundlag[p] - g.Nettoeringsbeloeb[p]);
    }
  }
  if (base::ZeroIfTiny(g.Sum45[1]) != 0 || base::ZeroIfTiny(g.Sum45[2]) != 0) Kald(parTrin.ReduktionAfPulje, b);
  for (int p = 1; p <= 2; ++p) {
    const double x = NettoKapitalIndkomst(a, p);
    a.PositivNettoKapitalIndkomst[p] = std::max(0.0, x);
    a.NegativNettoKapitalIndkomst[p] = std::min(0.0, x);
  }
  // Takes the supplement back out of the base as far as the base can bear it. A base of 80 with a
  // supplement of 100 uses 80, leaves 20 as the rest and ends at 0; a negative base uses none.
  for (int p = 1; p <= 2; ++p) {
    a.TopskatTillaegAnvendt[p] = std::max(0.0, std::min(a.PersonligIndkomstGrundlag[p], a.TopskatTillaegAnvendt[p]));
    a.TopskatTillaegRest[p] = g.TopskatTillaeg[p].W - a.TopskatTillaegAnvendt[p];
    a.PersonligIndkomstGrundlag[p] -= a.TopskatTillaegAnvendt[p];
  }
  // The deficits are stored as positive amounts before the bases are cut at 0; the other order
  // would lose them.
  for (int p = 1; p <= 2; ++p) {
    a.NegativPersonligIndkomst[p] = -std::min(0.0, a.PersonligIndkomstGrundlag[p]);
    a.NegativPersonligIndkomstDel[p] = -std::min(0.0, a.PersonligIndkomstGrundlagDel[p]);
    a.PersonligIndkomstGrundlag[p] = std::max(0.0, a.PersonligIndkomstGrundlag[p]);
    a.PersonligIndkomstGrundlagDel[p] = std::max(0.0, a.PersonligIndkomstGrundlagDel[p]);
  }
  BeregnMellemGrundlag(b);
  // Only the top-tax base gets the used supplement back.
  for (int p = 1; p <= 2; ++p) a.TopskatGrundlag[p] = a.PersonligIndkomstGrundlag[p] + a.TopskatTillaegAnvendt[p];
}

// The proportional taxes of the taxed persons: bottom tax, then, after the set-off of negative taxable
// income, municipal tax, health contribution and church tax.
void ProportionaleSkatter(Beregning& b, int foerst, int anden, const ParTrinIKoersel& parTrin) {
  BeregnArbejdsRec& a = b.Arbejd;
  const PersonGrundlagRec& g = b.PersonGrundlag;
  const KoerselsSatser& s = b.Koerselssatser;
  // Valid only until the set-off of negative taxable income, which sets AntalPersonerIKoersel
  // itself; the later loops therefore read the field again.
  const int antal = a.AntalPersonerIKoersel;
  const double bundskatSats = Skattetabeller().BundskatSats.VedIndeks(a.AarIdx);
  for (int p = 1; p <= antal; ++p) {
    const double grundlag =
        a.PersonligIndkomstGrundlag[p] + a.PositivNettoKapitalIndkomst[p] + g.Felt0530[p] + g.Felt0355[p];
    a.BundskatGrundlag2[p] = a.PositivNettoKapitalIndkomst[p];
    a.BundskatGrundlag[p] = std::max(0.0, grundlag);
    a.Bundskat[p] = a.BundskatGrundlag[p] * bundskatSats;
  }
  // The set-off counts bottom, top and equalization tax as cover for a deficit, so these must be
  // ready. It also changes the taxable incomes, so the taxes below must wait for it.
  Kald(parTrin.NegativSkattepligtigIndkomst, b, foerst, anden);
  // The whole-year income is never left below the part-year one; the flag records that it was
  // raised.
  for (int p = 1; p <= a.AntalPersonerIKoersel; ++p) {
    if (a.SkattepligtigIndkomstHel[p] < a.SkattepligtigIndkomstDel[p]) {
      a.SkattepligtigIndkomstHel[p] = a.SkattepligtigIndkomstDel[p];
      a.SkattepligtigForhoejet = 1;
    }
  }
  for (int p = 1; p <= a.AntalPersonerIKoersel; ++p) {
    const double skattepligtig = a.SkattepligtigIndkomstHel[p];
    a.Kommuneskat[p] = skattepligtig * s.KommuneSkatSats[p];
    a.Sundhedsbidrag[p] = skattepligtig * s.SundhedsbidragSats[p];
    if (g.KirkeMedlem[p] != 0) {
      a.Kirkeskat[p] = skattepligtig * s.KirkeSkatSats[p];
      const std::int32_t dage = a.KirkeDage[p];
      // Church tax is scaled by days: 36500 for 180 days gives 18000. With 0 days or with 365 or
      // more, the full amount stands.
      if (dage > 0 && dage < 365) a.Kirkeskat[p] = dage * a.Kirkeskat[p] / 365;
    }
  }
}

}  // namespace

const ParTrinIKoersel& KoerselsParTrin() {
  // Designated initializers must follow the order in which ParTrinIKoersel declares its members.
  static const ParTrinIKoersel trin{.NettoKapitalIndkomstPar = ModregnKapitalIndkomstPar,
                                    .ReduktionAfPulje = BeregnKapitalReduktion,
                                    .NegativSkattepligtigIndkomst = ModregnNegativSkattepligtigIndkomst,
                                    .NegativTopskat = ModregnNegativTopskat,
                                    .NegativeSkatter = ModregnNegativeSkatter,
                                    .RestPersonfradragTilAegtefaelle = OverfoerRestPersonfradrag,
                                    .NegativSkatAegtefaelle = ModregnNegativSkatAegtefaelle};
  return trin;
}

void BeregnIndkomstskat(Beregning& b, ResultatRec& rec, int personMode, std::uint16_t aar) {
  BeregnIndkomstskat(b, rec, personMode, aar, KoerselsParTrin());
}

void BeregnIndkomstskat(Beregning& b, ResultatRec& rec, int personMode, std::uint16_t aar,
                        const ParTrinIKoersel& parTrin) {
  ForberedSkatteberegning(b, rec, aar);
  BeregnArbejdsRec& a = b.Arbejd;
  const PersonGrundlagRec& g = b.PersonGrundlag;
  const bool samlet = b.Param.Sambeskatning != 0;
  BeregnFastSatsSkat(b);
  a.EnDelaarsPerson = g.DelaarsPerson[1] != 0 || g.DelaarsPerson[2] != 0 ? 1 : 0;
  BeregnAktieskat(b);
  // The set-offs draw on this copy, so AktieskatHoej keeps the tax as computed. It must be filled
  // before the set-off of negative taxable income, which reads it.
  for (int p = 1; p <= 2; ++p) a.AktieskatHoejEfterDeling[p] = a.AktieskatHoej[p];

  Indkomstgrundlag(b, rec, personMode, parTrin);
  // Settled before PersonligeGrundlag, which changes the personal bases compared here.
  a.Person1Foerst = Person1Foerst(b.Param, a) ? 1 : 0;
  PersonligeGrundlag(b, rec, parTrin);

  BeregnKapitalOverGraense(b);
  BeregnTopskat(b);
  BeregnUdligningsskat(b, personMode);
  const int foerst = a.Person1Foerst != 0 ? 1 : 2;
  const int anden = Aegtefaelle(foerst);
  ProportionaleSkatter(b, foerst, anden, parTrin);

  // Three snapshots keep the taxes before the set-off of negative taxes (A), after it (B) and
  // after the couple's transfers (C).
  for (int p = 1; p <= a.AntalPersonerIKoersel; ++p) a.KoerselTrinA[p] = Skatter(a, p);
  if (samlet) Kald(parTrin.NegativTopskat, b, foerst, anden);
  Kald(parTrin.NegativeSkatter, b, 1);
  for (int p = 1; p <= a.AntalPersonerIKoersel; ++p) a.KoerselTrinB[p] = Skatter(a, p);
  if (samlet) {
    Kald(parTrin.RestPersonfradragTilAegtefaelle, b, aar);
    Kald(parTrin.NegativSkatAegtefaelle, b, aar);
    // Runs a second time because the transfers above can change the taxes after the first set-off.
    Kald(parTrin.NegativeSkatter, b, 1);
    // The high-rate share tax that covered the spouse's deficit is spent.
    for (int p = 1; p <= 2; ++p) ModregnBeloeb(a.AktieskatHoejEfterDeling[p], a.AktieskatDaekningAegtefaelleVaerdi[p]);
  }
  for (int p = 1; p <= a.AntalPersonerIKoersel; ++p) a.KoerselTrinC[p] = Skatter(a, p);

  a.SkatIAlt[0] = a.SkatIAlt[1] + a.SkatIAlt[2];
  // With UskiftetBo each person's own total is tested, otherwise only the sum. Totals of -100 and
  // 300 clear person 1 in the first case and nothing in the second.
  if (b.Param.UskiftetBo != 0) {
    for (int p = 1; p <= 2; ++p) {
      if (a.SkatIAlt[p] < 0) NulstilPersonSkatter(p, a);
    }
  } else if (a.SkatIAlt[0] < 0) {
    NulstilPersonSkatter(0, a);
  }
  // Formed again because the clearing may have changed the persons' totals.
  a.SkatIAlt[0] = a.SkatIAlt[1] + a.SkatIAlt[2];

  OverfoerIndkomstskatTilResultat(b, rec);
}

}  // namespace quarel::tax_calc
