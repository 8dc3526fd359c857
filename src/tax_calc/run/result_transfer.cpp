/*
 * Carries the figures of a calculation run from the working record and the person base record into
 * each person's result record, putting most amounts through the same rounding. The work goes in
 * two passes over the persons of the run: the first fills the fields one by one, and the second
 * derives amounts that build on those fields, so it cannot come first. Within the first pass the
 * business-tax lines are written before the income tax, because the income tax total reads them
 * back from the result record. Totals there are added up from parts already rounded.
 */
#include "tax_calc/run/result_transfer.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <utility>

#include "base/numbers.h"
#include "tax_calc/tables/calc_type.h"

namespace quarel::tax_calc {
namespace {

double R(double x) { return base::RoundByMode(1, x); }

// Class k of the rate table, 1-based.
double KlasseSats(int klasse) { return VirkSkatKlassePct[klasse - 1] / 100; }

// Retained-profit amounts of the business-tax lines: (derived sum, class).
using Klasser = std::span<const std::pair<int, int>>;
// Each pair names a derived sum and the rate class it is credited at. Classes count from 1, so
// class 1 reads element 0 of the rate table. The first line spans classes 1 to 7, the second
// starts at 4, the third and fourth at 5.
constexpr std::pair<int, int> Linje1[] = {{141, 1}, {142, 2}, {143, 3}, {144, 4}, {145, 5}, {146, 6}, {147, 7}};
constexpr std::pair<int, int> Linje2[] = {{148, 4}, {149, 5}, {150, 6}, {151, 7}};
constexpr std::pair<int, int> Linje3[] = {{152, 5}, {153, 6}, {154, 7}};
constexpr std::pair<int, int> Linje4[] = {{155, 5}, {156, 6}, {157, 7}};

double Aktuel(double beloeb) { return R(beloeb * VirkSkatAktuelPct / 100); }

// One business-tax line: the credit of every retained-profit amount at its class rate, each rounded by
// itself, and the tax of the current amount.
double VirkSkatLinje(const SumKopier& a, Klasser klasser, int aktuelSum) {
  double linje = 0;
  // Credits are subtracted, so the line turns negative when they exceed the tax of the current
  // amount. Rounding each credit separately can give another result than rounding their sum.
  for (const auto& [sum, klasse] : klasser) linje -= R(a(sum) * KlasseSats(klasse));
  return linje + Aktuel(a(aktuelSum));
}

// The retained profit of the first two lines net of the business tax.
double VirkNettoEfterSkat(const SumKopier& a) {
  double netto = 0;
  for (Klasser klasser : {Klasser(Linje1), Klasser(Linje2)}) {
    // The counterpart of the credit in VirkSkatLinje: at a rate of 25 percent, a sum of 1000 gives
    // -250 there and -750 here, together the full amount. The current amounts below enter with a
    // plus sign, less their own tax.
    for (const auto& [sum, klasse] : klasser) netto -= R(a(sum) * (1 - KlasseSats(klasse)));
  }
  const double aktuel = 1 - VirkSkatAktuelPct / 100;
  return netto + R(a(101) * aktuel) + R(a(102) * aktuel);
}

void OverfoerPerson(Beregning& b, int p, ResultatPerson& r) {
  const BeregnArbejdsRec& a = b.Arbejd;
  const PersonGrundlagRec& g = b.PersonGrundlag;

  r.FastSatsSkat = R(a.FastSatsSkatBeloeb[p]);

  BeregnVirksomhedsskatLinjer(b, p, r);
  // A part-year person's business-tax lines come with the part-year conversion.
  if (g.DelaarsPerson[p] != 0) r.VirkSkat1 = r.VirkSkat2 = r.VirkSkat3 = r.VirkSkat4 = r.VirkSkat5 = r.VirkSkat6 = 0;
  // Reads FastSatsSkat and VirkSkat1 to VirkSkat4 from the result record, so it must follow the
  // steps above. For a part-year person the business-tax lines are zero by now and stay out of the
  // total.
  SkrivIndkomstskat(a, p, r);

  r.AktieskatHFoerDeling = R(a.AktieskatHoej[p]);
  r.AktieskatH = R(a.AktieskatHoejEfterDeling[p]);
  // Rounded from the unrounded sum, so it can differ from the two separately rounded parts that
  // follow.
  r.AktieskatL = R(a.AktieskatLavI[p] + a.AktieskatLavII[p]);
  r.AktieskatL1 = R(a.AktieskatLavI[p]);
  r.AktieskatL2 = R(a.AktieskatLavII[p]);

  // Before the spouses' netting: the later steps take the netted amount as KapIndkNetto less
  // KapitalIndkomstFlyttetRes.
  r.KapIndkNetto = R(a.KapitalIndkomstNetto[p] + a.KapitalIndkomstFlyttet[p]);
  r.KapIndkNettoKopi = r.KapIndkNetto;
  r.PersIndkGrundlag = R(a.PersonligIndkomstGrundlag[p]);
  r.PersIndkFoerModregning = R(a.PersonligIndkomstFoerModregning[p]);
  r.TopskatTillaegIkkeAnvendt = R(a.TopskatTillaegRest[p]);
  r.NegPersIndk = R(a.NegativPersonligIndkomst[p]);
  r.TopskatBeregningsgrundlag = R(a.TopskatGrundlag[p]);

  // The netting amount comes off before the rounding. PersIndk, KapIndk and LignFradr3 are the
  // inputs of the second pass.
  r.PersIndk = R(g.PersonligIndkomst[p].W - g.Nettoeringsbeloeb[p]);
  r.KapIndk = R(g.KapitalIndkomst[p].W);
  r.KapIndkRest = 0;
  r.LignFradr = R(g.LigningsFradrag[p].W);
  r.LignFradr2 = r.LignFradr;
  r.LignFradr3 = r.LignFradr;

  r.ParOverfoertBeloebDelRes = R(a.ParOverfoertBeloebDel[p]);
  r.ParOverfoertBeloeb = R(a.ParOverfoertBeloeb[p]);
  // Provisional: the second pass takes off the part that the spouse received.
  r.RestPersonfradrag = R(a.RestPersonfradrag[p]);
  r.ModregnetPersIndkRes = R(a.ModregnetPersIndk[p]);
  r.ModregnetPersIndkKopiRes = R(a.ModregnetPersIndkKopi[p]);
  r.PersIndkModregning1Res = R(a.PersIndkModregning1[p]);
  r.PersIndkModregning2Res = R(a.PersIndkModregning2[p]);
  r.PersonligReduktionRes = R(a.PersonligReduktion[p]);
  r.KapReduktion = R(a.KapitalReduktion[p]);
  r.PuljeBrugtPersonligRes = R(a.PuljeBrugtPersonlig[p]);
  r.PuljeBrugtKapitalRes = R(a.PuljeBrugtKapital[p]);
  r.KapitalIndkomstFlyttetRes = R(a.KapitalIndkomstFlyttet[p]);
  r.RestPersonfradragIIIRes = R(a.RestPersonfradragIII[p]);
  r.KapitalTilAegtefaelleRes = R(a.KapitalTilAegtefaelle[p]);
  r.KapIndkModregningRestRes = R(a.KapIndkModregningRest[p]);
  r.SkplIndkReduktion = R(a.UnderskudModtaget[p]);
  r.ModtagetRestfradragIIIRes = R(a.ModtagetRestfradragIII[p]);

  r.SkplIndkHel = R(a.SkattepligtigIndkomstHel[p]);
  r.SkplIndkDel = R(a.SkattepligtigIndkomstDel[p]);
  r.BundskatGrundlagRes = R(a.BundskatGrundlag[p]);
  r.BundskatGrundlag2Res = R(a.BundskatGrundlag2[p]);
  r.MellemGrundlag = R(a.MellemGrundlag[p]);
  r.UdligningGrundlagRes = R(a.UdligningGrundlag[p]);
  // The equalisation line fields are copied without rounding, unlike the amounts around them.
  r.UdligningGrundlagLinje = a.UdligningGrundlagLinje[p];
  r.UdligningIndkomstLinje = a.UdligningIndkomstLinje[p];
  r.UdligningIndkomstTillaegLinje = a.UdligningIndkomstTillaegLinje[p];
  r.UdligningUnderGraenseLinje = a.UdligningUnderGraenseLinje[p];
  r.UdligningOverfoertLinje = a.UdligningOverfoertLinje[p];
  r.UdligningUudnyttetLinje = a.UdligningUudnyttetLinje[p];
  r.UdligningOverfoerselsrumLinje = a.UdligningOverfoerselsrumLinje[p];

  // The run's snapshots: after the proportional taxes, after the set-off of negative taxes, after the
  // couple's transfer steps.
  const KoerselsTrin& trinA = a.KoerselTrinA[p];
  r.BundSkatTrin1 = R(trinA.Bundskat);
  r.UdlignSkatTrin1 = R(trinA.Udligningsskat);
  r.TopSkatTrin1 = R(trinA.Topskat);
  r.AktieskatHTrin1 = R(trinA.AktieskatHoejEfterDeling);
  const KoerselsTrin& trinB = a.KoerselTrinB[p];
  r.BundSkatTrin2 = R(trinB.Bundskat);
  r.UdlignSkatTrin2 = R(trinB.Udligningsskat);
  r.TopSkatTrin2 = R(trinB.Topskat);
  r.AktieskatHTrin2 = R(trinB.AktieskatHoejEfterDeling);
  const KoerselsTrin& trinC = a.KoerselTrinC[p];
  r.BundSkatEfterOverfoersel = R(trinC.Bundskat);
  r.UdlignSkatEfterOverfoersel = R(trinC.Udligningsskat);
  r.TopSkatEfterOverfoersel = R(trinC.Topskat);

  // The sign is turned, so a positive reduction in the working record appears as a negative amount
  // in the result.
  r.SkraaNedslagPI = -R(a.SkraaLoftPI[p]);
  r.SkraaNedslagKI = -R(a.SkraaLoftKI[p]);
  r.PositivNettoKapIndk = a.PositivNettoKapitalIndkomst[p];
  r.KapitalGraenseOverskud = a.UdligningSkattepligtigOverskud[p];

  const TopskatSpecifikation& spec = a.TopskatSpec[p];
  r.TopskatGrundlagPersonRes = spec.Grundlag;
  r.KapitalIndkomstTopskatRes = spec.KapitalGrundlag;
  r.TopskatGrundlagIAltRes = spec.GrundlagIAlt;
  r.TopskatKapitalRes = spec.KapitalSkatFuld;
  r.TopskatKapitalReduceretRes = spec.KapitalSkatReduceret;
  r.TopskatTillaegAnvendtRes = a.TopskatTillaegAnvendt[p];
  // One amount for the couple, written alike to each person's record.
  r.ParTopskatKapitalRes = a.ParTopskatKapital;
  r.TopskatReduceretSatsRes = a.TopskatReduceretSats[p];
  r.TopskatFuldSatsRes = a.TopskatFuldSats[p];

  // A single value for the run, kept in person 1's record only; person 2's field is left
  // untouched.
  if (p == 1) r.Person1FoerstRes = a.Person1Foerst;
  r.KirkeDageRes = a.KirkeDage[p];
}

}  // namespace

// Fills the six lines without regard to part-year status; OverfoerPerson clears them afterwards
// where needed. A caller that changes the lines must run SkrivIndkomstskat again for the total to
// follow.
void BeregnVirksomhedsskatLinjer(const Beregning& b, int person, ResultatPerson& r) {
  const SumKopier& a = b.PersonGrundlag.a[person];
  r.VirkSkat1 = VirkSkatLinje(a, Linje1, 101);
  r.VirkSkat2 = VirkSkatLinje(a, Linje2, 102);
  r.VirkSkat3 = VirkSkatLinje(a, Linje3, 139);
  r.VirkSkat4 = VirkSkatLinje(a, Linje4, 140);
  r.VirkSkat5 = Aktuel(a(33));
  r.VirkSkat6 = Aktuel(a(103));
  r.VirkNettoEfterSkat = VirkNettoEfterSkat(a);
}

void SkrivIndkomstskat(const BeregnArbejdsRec& a, int p, ResultatPerson& r) {
  r.BundSkat = R(a.Bundskat[p]);
  r.SundSkat = R(a.Sundhedsbidrag[p]);
  r.TopSkat = R(a.Topskat[p]);
  r.UdlignSkat = R(a.Udligningsskat[p]);
  // Adds the rounded parts and does not round again, so the total agrees with the parts stored
  // beside it.
  r.StatsSkat = r.BundSkat + r.SundSkat + r.TopSkat + r.UdlignSkat;
  r.KommSkat = R(a.Kommuneskat[p]);
  r.KirkeSkat = R(a.Kirkeskat[p]);
  // VirkSkat5 and VirkSkat6 are not part of this total.
  r.IndkomstSkat =
      r.StatsSkat + r.KommSkat + r.KirkeSkat + r.VirkSkat1 + r.VirkSkat2 + r.VirkSkat3 + r.VirkSkat4 + r.FastSatsSkat;
  r.IndkomstSkatKopi = r.IndkomstSkat;
}

void OverfoerIndkomstskatTilResultat(Beregning& b, ResultatRec& rec) {
  const BeregnArbejdsRec& a = b.Arbejd;
  const PersonGrundlagRec& g = b.PersonGrundlag;
  const int antal = a.AntalPersonerIKoersel;
  for (int p = 1; p <= antal; ++p) OverfoerPerson(b, p, rec[p]);
  const bool slutskat = HentBeregningstype(b) == Slutskat;
  for (int p = 1; p <= antal; ++p) {
    ResultatPerson& r = rec[p];
    const int s = Aegtefaelle(p);
    // With 5000 left and 2000 received by the spouse, 3000 remains; with 1000 left the result
    // stops at 0. The formula below needs this reduced value.
    r.RestPersonfradrag = std::max(0.0, r.RestPersonfradrag - R(a.ModtagetRestfradragIII[s]));
    // The shortfall as a positive amount, or 0 when the income covers the deductions. Incomes of
    // 100 and -40 with a deduction of 90 and the rest zero give -30, hence 30; a remaining
    // allowance of 10 lowers it to 20. NegSkattepligtigDaekket is not set here and must already
    // hold its value.
    r.SkplIndkUnderskud = std::max(0.0, -(r.PersIndk + r.KapIndk - r.LignFradr3 + r.NegSkattepligtigDaekket -
                                          g.Sum44[p] - r.ParOverfoertBeloeb + r.RestPersonfradrag));
    // Leaves out the covered amount and the allowance and has no floor, so it may be negative.
    r.SkplIndkBeregnet = r.PersIndk + r.KapIndk - r.LignFradr3 - g.Sum44[p] - r.ParOverfoertBeloeb;
    // The first pass sets SkplIndkHel anew, so repeating the whole transfer does not add the
    // shortfall twice.
    if (a.SkattepligtigForhoejet == 0) r.SkplIndkHel += r.SkplIndkUnderskud;
    r.Felt2901Beloeb = R(g.Felt2901Grundlag[p]);
    r.Felt2901BeloebII = R(g.Felt2901GrundlagII[p]);
    r.BetaltSkat = r.Felt2901Beloeb;
    // Only a Slutskat calculation takes the second amount; BetaltSkat holds the first for every
    // type.
    r.BetaltIAlt2 = slutskat ? r.Felt2901BeloebII : r.Felt2901Beloeb;

    // These amounts keep their decimals, and the share tax sum below is formed from unrounded
    // parts.
    r.KapitalIndkomstOverGraense = a.KapitalIndkomstOverGraense[p];
    r.KapitalIndkomstTopskat = a.KapitalIndkomstTopskat[p];
    r.OverfoertNegKapital = a.OverfoertNegKapital[p];
    r.KapitalEfterOverfoersel = a.KapitalEfterOverfoersel[p];
    r.AktieskatAndenDel1 = a.AktieskatAndenDel1[p];
    r.AktieskatAndenDel2 = a.AktieskatAndenDel2[p];
    r.AktieskatAndenDel = r.AktieskatAndenDel1 + r.AktieskatAndenDel2;
  }
}

}  // namespace quarel::tax_calc
