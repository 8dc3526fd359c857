/*
 * Sets up the state that the tax steps of a run share: the work record b.Arbejd and the rates in
 * b.Koerselssatser. ForberedSkatteberegning wipes the work record first, then turns each person's
 * percentages into fractions and lets BeregnTopskatLoftNedslag decide how much the tax ceiling
 * takes off the top-tax rate. The health contribution rate is read from the run rates and not set
 * here, so it has to be in place before the call. The two clearing functions for taxes reset
 * selected results without touching the rates.
 */
#include "tax_calc/run/tax_rates.h"

#include "tax_calc/run/run_tables.h"

namespace quarel::tax_calc {
namespace {

// The county tax ended with 2006.
constexpr std::uint16_t FoersteAarUdenAmtsskat = 2007;

void NulstilPerson(int p, BeregnArbejdsRec& a) {
  a.Bundskat[p] = 0;
  a.TopskatReduceretSats[p] = 0;
  a.Topskat[p] = 0;
  a.Udligningsskat[p] = 0;
  a.Kommuneskat[p] = 0;
  a.Kirkeskat[p] = 0;
  a.SkatSkattepligtigIndkIAlt[p] = 0;
  a.SkatPersonligIndkIAlt[p] = 0;
  a.SkatIAlt[p] = 0;
}

void NulstilSkattekort(ResultatPerson& r) {
  r.MdlFradr = 0;
  r.UgeFradr = 0;
  r.FjortendagsFradr = 0;
  r.DagFradr = 0;
  r.BSkatRate = 0;
  r.BSkatAntalRater = 0;
  r.TraekPct = 0;
  r.FriKort = 0;
  r.SkatTilUdbetaling = 0;
}

}  // namespace

void NulstilPersonSkatter(int mode, BeregnArbejdsRec& arbejd) {
  switch (mode) {
    case 0:
      NulstilPerson(1, arbejd);
      NulstilPerson(2, arbejd);
      arbejd.SkatIAlt[0] = 0;
      break;
    case 1:
    case 2:
      // The mode doubles as the person index; the couple's total in SkatIAlt[0] is left as it was.
      NulstilPerson(mode, arbejd);
      break;
    default:
      break;
  }
}

void NulstilAktieskatter(BeregnArbejdsRec& arbejd) {
  for (int p = 1; p <= 2; ++p) {
    arbejd.AktieskatHoejEfterDeling[p] = 0;
    arbejd.AktieskatLavI[p] = 0;
    arbejd.AktieskatLavII[p] = 0;
    arbejd.AktieskatLavIalt[p] = 0;
    arbejd.AktieskatAndenDel1[p] = 0;
    arbejd.AktieskatAndenDel2[p] = 0;
  }
}

TopskatLoftNedslag BeregnTopskatLoftNedslag(double amtsSats, double kommuneSats, double sundhedsSats,
                                            std::uint8_t aarIdx) {
  const SkatteTabeller& t = Skattetabeller();
  const double loftPI = t.SkatteloftPI.VedIndeks(aarIdx);
  const double loftKI = t.SkatteloftKI.VedIndeks(aarIdx);
  const double sum =
      amtsSats + kommuneSats + t.BundskatSats.VedIndeks(aarIdx) + sundhedsSats + t.TopskatSats.VedIndeks(aarIdx);
  // With a ceiling of 0.59 and rates adding up to 0.60 the cut is 0.01; at or below the ceiling it
  // is 0.
  return {sum > loftPI ? sum - loftPI : 0, sum > loftKI ? sum - loftKI : 0};
}

void ForberedSkatteberegning(Beregning& b, ResultatRec& rec, std::uint16_t aar) {
  BeregnArbejdsRec& a = b.Arbejd;
  // Everything the run accumulates into starts from 0; the work record holds nothing across runs.
  a = BeregnArbejdsRec{};
  KoerselsSatser& s = b.Koerselssatser;
  s.SatsVaerdiBund = {};
  s.SatsVaerdiSund = {};
  s.SatsVaerdiKomm = {};

  // Has to follow the wipe above, and the table look-ups below depend on it.
  a.AarIdx = AarIndeks(aar);
  a.Person1Foerst = 1;
  a.AntalPersonerIKoersel = b.Param.Sambeskatning != 0 ? 2 : 1;

  const PersonGrundlagRec& g = b.PersonGrundlag;
  const SkatteTabeller& t = Skattetabeller();
  const double topskatSats = t.TopskatSats.VedIndeks(a.AarIdx);
  for (int p = 1; p <= 2; ++p) {
    a.KirkeDage[p] = g.KirkeDage[p];
    s.AmtsSkatSats[p] = aar < FoersteAarUdenAmtsskat ? g.AmtsPct[p] / 100 : 0;
    s.KommuneSkatSats[p] = g.KommunePct[p] / 100;
    s.KirkeSkatSats[p] = g.KirkePct[p] / 100;
    s.KirkeSkatSatsDage[p] = 0;
    if (g.KirkeMedlem[p] != 0) {
      s.KirkeSkatSatsDage[p] = s.KirkeSkatSats[p];
      const std::int32_t dage = a.KirkeDage[p];
      // Part-year membership scales the rate: 73 days at 0.01 give 73 * 0.01 / 365 = 0.002. A day
      // count of 0 or less, or of 365 or more, keeps the full rate.
      if (dage > 0 && dage < 365) s.KirkeSkatSatsDage[p] = dage * s.KirkeSkatSatsDage[p] / 365;
    }
    const TopskatLoftNedslag nedslag =
        BeregnTopskatLoftNedslag(s.AmtsSkatSats[p], s.KommuneSkatSats[p], s.SundhedsbidragSats[p], a.AarIdx);
    s.LoftOverskridelsePI[p] = nedslag.PI;
    s.TopskatSatsPI[p] = topskatSats - s.LoftOverskridelsePI[p];
    s.LoftOverskridelseKI[p] = nedslag.KI;
    s.TopskatSatsKI[p] = topskatSats - s.LoftOverskridelseKI[p];
  }
  NulstilSkattekort(rec[1]);
  NulstilSkattekort(rec[2]);
}

}  // namespace quarel::tax_calc
