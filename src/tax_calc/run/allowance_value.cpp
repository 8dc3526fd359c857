/*
 * Turns allowance amounts into tax values and spends them on taxes. BeregnPersonfradrag fills the
 * SatsVaerdi amounts that BeregnSkattevaerdiPersonfradrag reads, so it comes first; the latter
 * ends by overwriting them with the amounts used, and a second valuation would start from those.
 * The remaining values and the sums live in the work record and are passed on as references, down
 * to the single set-off in ModregnSkattevaerdi.
 */
#include "tax_calc/run/allowance_value.h"

#include <algorithm>
#include <initializer_list>

#include "tax_calc/run/run_tables.h"

namespace quarel::tax_calc {
namespace {

// The county tax ended and the health contribution began with 2007.
constexpr std::uint16_t FoersteAarMedSundhedsbidrag = 2007;
constexpr double Myndighedsalder = 18.0;

// Binds one remaining value to the two sums that record its use. The members are references, so a
// set-off changes the caller's fields.
struct Vaerdi {
  double& rest;
  double& sum1;
  double& sum2;
};

// The municipal and church tax as one tax: what the values take is shared in proportion to the two
// taxes as they stood before.
void ModregnKommuneOgKirke(BeregnArbejdsRec& a, int p, std::initializer_list<Vaerdi> vaerdier) {
  // For example, 3000 municipal and 1000 church tax against a value of 2000: the joint tax falls
  // to 2000, and the municipal tax loses 1500 and the church tax 500.
  double& komm = a.Kommuneskat[p];
  double& kirke = a.Kirkeskat[p];
  double l = komm + kirke;
  const double andelKomm = l > 0 ? komm / l : 0;
  const double andelKirke = l > 0 ? kirke / l : 0;
  const double foer = l;
  // The values share one running tax, so a later value in the list meets only what the earlier
  // ones left.
  for (const Vaerdi& v : vaerdier) ModregnSkattevaerdi(v.rest, v.sum1, v.sum2, l);
  const double brugt = foer - l;
  komm -= brugt * andelKomm;
  kirke -= brugt * andelKirke;
}

// Hands out references to the work record's rests, so what one set-off uses is gone for the next.
TreVaerdier Rest(BeregnArbejdsRec& a, int p) { return {a.RestVaerdiBund[p], a.RestVaerdiSund[p], a.RestVaerdiKomm[p]}; }

}  // namespace

void ModregnSkattevaerdi(double& rest, double& sum1, double& sum2, double& skat) {
  if (rest <= 0) return;
  const double brugt = std::max(0.0, std::min(skat, rest));
  skat -= brugt;
  sum1 += brugt;
  sum2 += brugt;
  rest -= brugt;
}

void ModregnPersonfradragsvaerdi(BeregnArbejdsRec& a, int person, TreVaerdier rest, TreVaerdier sum1,
                                 TreVaerdier sum2) {
  const Vaerdi rb{rest.Bund, sum1.Bund, sum2.Bund};
  const Vaerdi rs{rest.Sund, sum1.Sund, sum2.Sund};
  const Vaerdi rk{rest.Komm, sum1.Komm, sum2.Komm};
  auto mod = [](const Vaerdi& v, double& skat) { ModregnSkattevaerdi(v.rest, v.sum1, v.sum2, skat); };
  const int p = person;
  // The bottom-tax and health values each meet their own tax before the other value may reach it.
  // Moving a line changes which value runs out first, and so what is left for the spouse.
  mod(rb, a.Bundskat[p]);
  mod(rs, a.Sundhedsbidrag[p]);
  mod(rb, a.Sundhedsbidrag[p]);
  mod(rb, a.Topskat[p]);
  mod(rb, a.Udligningsskat[p]);
  mod(rb, a.AktieskatHoejEfterDeling[p]);
  mod(rs, a.Bundskat[p]);
  mod(rs, a.Topskat[p]);
  mod(rs, a.Udligningsskat[p]);
  mod(rs, a.AktieskatHoejEfterDeling[p]);
  // The municipal value starts on the municipal and church tax and goes on to the state taxes only
  // with what is left.
  ModregnKommuneOgKirke(a, p, {rk});
  mod(rk, a.Bundskat[p]);
  mod(rk, a.Sundhedsbidrag[p]);
  mod(rk, a.Topskat[p]);
  mod(rk, a.Udligningsskat[p]);
  mod(rk, a.AktieskatHoejEfterDeling[p]);
  // The other two values reach the municipal and church tax last, after the municipal value has
  // had its turn.
  ModregnKommuneOgKirke(a, p, {rb, rs});
}

void BeregnPersonfradrag(Beregning& b) {
  const BeregnParamRec& param = b.Param;
  const PersonGrundlagRec& g = b.PersonGrundlag;
  KoerselsSatser& s = b.Koerselssatser;
  const SkatteTabeller& t = Skattetabeller();
  const std::uint8_t y = b.Arbejd.AarIdx;
  const bool par = param.Sambeskatning != 0 || param.Gift != 0 || param.Samboende != 0;
  // For a single customer the loop stops at person 1 and leaves the amounts of person 2 untouched.
  for (int p = 1; p <= (par ? 2 : 1); ++p) {
    if (g.PersonfradragFlag[p] == 0) {
      s.SatsVaerdiBund[p] = s.SatsVaerdiSund[p] = s.SatsVaerdiKomm[p] = 0;
      continue;
    }
    // Also the deceased of an estate that is neither divided nor undivided keeps the allowance.
    s.SatsVaerdiBund[p] = t.PersonfradragStat.VedIndeks(y);
    s.SatsVaerdiSund[p] = t.PersonfradragStat.VedIndeks(y);
    s.SatsVaerdiKomm[p] = t.PersonfradragKommune.VedIndeks(y);
    // Replaces all three amounts just set. Only marriage lifts the age rule, so a cohabiting
    // person under 18 still gets the lower amount.
    if (static_cast<double>(g.AlderUltimoPeriode[p]) < Myndighedsalder && param.Gift == 0) {
      s.SatsVaerdiBund[p] = s.SatsVaerdiSund[p] = s.SatsVaerdiKomm[p] = t.PersonfradragUnder18.VedIndeks(y);
    }
  }
}

void BeregnSkattevaerdiPersonfradrag(Beregning& b, ResultatRec& rec) {
  BeregnArbejdsRec& a = b.Arbejd;
  KoerselsSatser& s = b.Koerselssatser;
  const bool medSundhedsbidrag = IndkomstAar >= FoersteAarMedSundhedsbidrag;
  for (int p = 1; p <= 2; ++p) {
    a.VaerdiSatsBund[p] = Skattetabeller().BundskatSats.VedIndeks(a.AarIdx);
    a.VaerdiSatsSund[p] = medSundhedsbidrag ? s.SundhedsbidragSats[p] : 0;
    // Before 2007 the health value is 0 and the county rate is part of the municipal rate instead.
    a.VaerdiSatsKomm[p] = s.KommuneSkatSats[p] + s.KirkeSkatSatsDage[p] + (medSundhedsbidrag ? 0 : s.AmtsSkatSats[p]);
    a.RestVaerdiBund[p] = s.SatsVaerdiBund[p] * a.VaerdiSatsBund[p];
    a.RestVaerdiSund[p] = s.SatsVaerdiSund[p] * a.VaerdiSatsSund[p];
    a.RestVaerdiKomm[p] = s.SatsVaerdiKomm[p] * a.VaerdiSatsKomm[p];
    // The Rest fields are used up by the set-offs below; these copies keep the full value.
    a.VaerdiBund[p] = a.RestVaerdiBund[p];
    a.VaerdiSund[p] = a.RestVaerdiSund[p];
    a.VaerdiKomm[p] = a.RestVaerdiKomm[p];
    a.VaerdiIAlt[p] = a.VaerdiBund[p] + a.VaerdiSund[p] + a.VaerdiKomm[p];
  }
  // Both persons finish with their own taxes before any transfer, so a spouse's rest never takes
  // tax that the person's own value could have used.
  for (int p = 1; p <= 2; ++p) {
    ModregnPersonfradragsvaerdi(a, p, Rest(a, p), {a.BrugtEgenBund[p], a.BrugtEgenSund[p], a.BrugtEgenKomm[p]},
                                {a.SkatteVaerdiBund1[p], a.SkatteVaerdiSund1[p], a.SkatteVaerdiKomm1[p]});
  }
  if (b.Param.Sambeskatning != 0) {
    for (int r = 1; r <= 2; ++r) {
      const int g = Aegtefaelle(r);
      // Only the giver's scheme is tested here; the receiver's does not stop the transfer.
      if (b.Param.Forskerordning[g] != 0) continue;
      // The giver's rest, restated at the receiver's rates.
      if (a.VaerdiSatsBund[g] > 0)
        a.RestVaerdiBund[g] = a.RestVaerdiBund[g] * a.VaerdiSatsBund[r] / a.VaerdiSatsBund[g];
      // A giver's rate of 0 has already made the rest 0, so skipping the conversion loses nothing
      // and avoids dividing by 0.
      if (a.VaerdiSatsSund[g] > 0)
        a.RestVaerdiSund[g] = a.RestVaerdiSund[g] * a.VaerdiSatsSund[r] / a.VaerdiSatsSund[g];
      // A rest of 2500 at a giver's rate of 0.25 stands for 10000 of allowance and becomes 2400 at
      // a receiver's rate of 0.24.
      if (a.VaerdiSatsKomm[g] > 0)
        a.RestVaerdiKomm[g] = a.RestVaerdiKomm[g] * a.VaerdiSatsKomm[r] / a.VaerdiSatsKomm[g];
      // Each amount is booked twice: as given under the giver and as tax value 2 under the
      // receiver.
      ModregnPersonfradragsvaerdi(a, r, Rest(a, g), {a.AfgivetBund[g], a.AfgivetSund[g], a.AfgivetKomm[g]},
                                  {a.SkatteVaerdiBund2[r], a.SkatteVaerdiSund2[r], a.SkatteVaerdiKomm2[r]});
    }
  }
  for (int p = 1; p <= 2; ++p) {
    // BrugtIAlt follows the person whose allowance was spent, AnvendtIAlt the person whose taxes
    // were lowered.
    a.BrugtIAltBund[p] = a.BrugtEgenBund[p] + a.AfgivetBund[p];
    a.BrugtIAltSund[p] = a.BrugtEgenSund[p] + a.AfgivetSund[p];
    a.BrugtIAltKomm[p] = a.BrugtEgenKomm[p] + a.AfgivetKomm[p];
    a.AnvendtIAltBund[p] = a.SkatteVaerdiBund1[p] + a.SkatteVaerdiBund2[p];
    a.AnvendtIAltSund[p] = a.SkatteVaerdiSund1[p] + a.SkatteVaerdiSund2[p];
    a.AnvendtIAltKomm[p] = a.SkatteVaerdiKomm1[p] + a.SkatteVaerdiKomm2[p];
  }
  const PersonGrundlagRec& grundlag = b.PersonGrundlag;
  const bool uskiftet = b.Param.UskiftetBo != 0;
  for (int p = 1; p <= 2; ++p) {
    const int o = Aegtefaelle(p);
    a.VaerdiBrugtBund[p] = a.BrugtIAltBund[p];
    a.VaerdiBrugtSund[p] = a.BrugtIAltSund[p];
    a.VaerdiBrugtKomm[p] = a.BrugtIAltKomm[p];
    a.VaerdiKoersel[p] = a.VaerdiBrugtBund[p] + a.VaerdiBrugtSund[p] + a.VaerdiBrugtKomm[p];
    const double taeller = uskiftet ? grundlag.AntalMaaneder[p] : grundlag.DageIPerioden[p];
    const double naevner = uskiftet ? grundlag.AntalMaaneder[o] : grundlag.DageIPerioden[o];
    // Scales what came from the spouse by the ratio of the two periods, in months for an undivided
    // estate and otherwise in days. If the spouse's period is 0, the received part drops out.
    const double q = naevner != 0 ? taeller / naevner : 0;
    // Dividing by the rate turns value back into allowance: 1200 used at a rate of 0.12 gives
    // 10000.
    s.SatsVaerdiBund[p] = (a.SkatteVaerdiBund1[p] + a.SkatteVaerdiBund2[p] * q) / a.VaerdiSatsBund[p];
    s.SatsVaerdiSund[p] =
        a.VaerdiSatsSund[p] != 0 ? (a.SkatteVaerdiSund1[p] + a.SkatteVaerdiSund2[p] * q) / a.VaerdiSatsSund[p] : 0;
    s.SatsVaerdiKomm[p] =
        a.VaerdiSatsKomm[p] != 0 ? (a.SkatteVaerdiKomm1[p] + a.SkatteVaerdiKomm2[p] * q) / a.VaerdiSatsKomm[p] : 0;
    // If person 1 gives 800 to person 2, the correction is -800 for person 1 and 800 for person 2.
    rec[p].VaerdiKorrektionKomm = a.AnvendtIAltKomm[p] - a.BrugtIAltKomm[p];
    rec[p].VaerdiKorrektionBund = a.AnvendtIAltBund[p] - a.BrugtIAltBund[p];
    rec[p].VaerdiKorrektionSund = a.AnvendtIAltSund[p] - a.BrugtIAltSund[p];
  }
}

}  // namespace quarel::tax_calc
