/*
 * Rebuilds the derived values of a calculation from the tax record, the parameters and the master
 * data. BeregnSummer empties the derived records and then runs its steps in a fixed order, since
 * later steps read cells that earlier ones wrote. The foreign-income pass and the derived
 * contribution fields run twice, the second time with what the steps in between have written.
 * Wages are converted to whole-year values except where the user typed them, and the whole-year
 * contribution is corrected after that.
 */
#include "tax_calc/sums/beregn_summer.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "customer_data/felt_katalog.h"
#include "customer_data/udland_rec.h"
#include "tax_calc/foreign/udland_record.h"
#include "tax_calc/foreign/udland_resultat.h"
#include "tax_calc/sums/aktie_grundlag.h"
#include "tax_calc/sums/celler.h"
#include "tax_calc/sums/deficit_offsets.h"
#include "tax_calc/sums/derived_fields.h"
#include "tax_calc/sums/fradrags_lofter.h"
#include "tax_calc/sums/loft_beloeb.h"
#include "tax_calc/sums/person_base.h"
#include "tax_calc/sums/person_kolonne.h"
#include "tax_calc/tables/calc_params.h"
#include "tax_calc/tables/rate_rows.h"

namespace quarel::tax_calc {
namespace {

using namespace sum;

// The derived sum whose whole-year cell gets the contribution of the whole year.
constexpr int AMKorrigeretSum = AMBidrag;

// Offset of the yes/no pair that tells that the whole-year value of field 1164 was typed.
constexpr std::size_t Helaar1164Tastet = 31427;

// Person 1 is present in every calculation, person 2 only when the parameters say married or
// cohabiting.
bool PersonFindes(const Beregning& b, int p) { return p == 1 || b.Param.Gift || b.Param.Samboende; }

// Clears both persons whether present or not, so nothing from an earlier run survives for a person
// 2 who is no longer there.
void Nulstil(Beregning& b) {
  b.Summer.Nulstil();
  b.Underskud = UnderskudRec{};
  b.PersonAfledt = PersonAfledtRec{};
  b.PersonGrundlag = PersonGrundlagRec{};
  for (int p = 1; p <= 2; ++p) {
    b.PersonGrundlag.DageIPerioden[p] = 0;
    b.PersonGrundlag.AntalMaaneder[p] = 0;
  }
}

// The contribution of the person's whole part-year, scaled to the whole year, replaces the unscaled
// part in the whole-year cell.
void HelaarsAMKorrektion(Beregning& b, int p) {
  const int dage = customer_data::PeriodeDageVedOmregning(p, b.Stamdata);
  // A period without days leaves the whole-year cell as it is and avoids the division by zero
  // below.
  if (dage == 0) return;
  const Celler d(b, p, 1);
  double t = std::max(BeregnBidragAfGrundlag(b, p, IndkomstAar, true, d.S(AMGrundlag), true, 2, 3), 0.0);
  // Stored before the share from field 1202 is added, so that share affects the whole-year cell
  // only.
  d.SaetS(AMBidrag, t);
  const bool afdoed = ErAfdoedIUskiftetBo(b.Param, p);
  // The deceased person's share of the contribution withheld on field 1202.
  if (afdoed && d(SkatFelt("1202")) > 0) {
    const double grundlag = b.PersonAfledt[p].AfledtC;
    // With 800 on field 9358, 5000 on field 1202 and a base of 10000, the share is 800 * 5000 /
    // 10000 = 400.
    if (grundlag > 0) t += d(SkatFelt("9358")) * d(SkatFelt("1202")) / grundlag;
  }
  const double helaar = afdoed ? Helaar(b, p, t) : t * 365 / dage;
  // Only the effect of the scaling is added. A contribution of 8000 over 146 days becomes 20000,
  // so a cell of 9000 ends at 9000 - 8000 + 20000 = 21000. A second run on the same cell would add
  // the difference again.
  b.Summer.Saet(AMKorrigeretSum, p, 2, b.Summer(AMKorrigeretSum, p, 2) - t + helaar);
}

// The lambda skriv fills five consecutive sums from each start, so the fifth must be the copy; a
// renumbering that breaks this stops the build instead of overwriting another sum.
static_assert(ForskerAndelKopi == ForskerUnderskud + 4 && ForskerAndel2Kopi == ForskerUnderskud2 + 4);

// Works for a person whose code is 2 and for that person's jointly taxed spouse; for others it
// writes nothing. Two variants are written: one over personal income, capital income and
// deductions, and one over personal income alone.
void Forskerordning(Beregning& b, int p, int k) {
  const BeregnParamRec& param = b.Param;
  if (param.Forskerordning[p] != 2 && !(param.Sambeskatning && param.Forskerordning[Aegtefaelle(p)] == 2)) return;
  const Celler f(b, p, k);
  const double modregnet =
      b.Underskud.ModregnetUnderskudVirkHelaar[p] + b.Underskud.ModregnetUnderskudOevrigHelaar[p];
  const double n2 = f.S(Sum000) - f.S(Sum001) - modregnet;
  const double fradrag438 = f(SkatFelt("0438")) + f(SkatFelt("1438"));
  const double n = n2 + f(SkatFelt("0835")) + f.S(Sum003) - f.S(Sum004) - fradrag438;

  static constexpr auto kPension = SkatFelter<8>("2416 0436 0444 0477 0425 0426 0437 0491");
  // Field 1290 counts only when negative, and then raises the base: -3000 adds 3000.
  const double grundlag2 = f.Sum(kPension) + f.S(Sum097) + f.S(Sum096) - std::min(f(SkatFelt("1290")), 0.0);
  double grundlag = grundlag2 + f.S(Sum007) + f.S(LoftBeloebA) + f.S(LoftGrundlagB) + f.S(LoftGrundlagC) -
                    fradrag438 + f.Sum(SkatFelter<5>("0483 0481 0482 0489 0485"));
  // Every negative capital amount counts as a positive one.
  static constexpr auto kKapital =
      SkatFelter<14>("0233 0327 0328 0249 0247 0217 0254 0218 0239 0330 0214 0346 0298 0285");
  for (const Blok felt : kKapital) grundlag -= std::min(f(felt), 0.0);

  const PersonGrundlagRec& pg = b.PersonGrundlag;
  const auto celle = [k](const HelDel& x) { return k == 1 ? x.P : x.W; };
  const double personlig = celle(pg.PersonligIndkomst[p]);
  const double basis = personlig + celle(pg.KapitalIndkomst[p]) - celle(pg.LigningsFradrag[p]);

  // The deficit, the base, the distribution amount, the share of the deficit that the base takes and
  // its copy, into five consecutive derived sums.
  const auto skriv = [&f](int foerste, double u, double g, double fordeling) {
    // A deficit of 100, a base of 400 and a distribution amount of 100 give 100 - 100 * 100 / 500
    // = 80. Without a positive sum of deficit and base the share is 0, which also avoids dividing
    // by zero.
    const double andel = u + g > 0 ? u - u * fordeling / (u + g) : 0.0;
    const double vaerdier[] = {u, g, fordeling, andel, andel};
    for (int i = 0; i < 5; ++i) f.SaetS(foerste + i, vaerdier[i]);
  };
  // A positive n gives a deficit of 0 and so a share of 0.
  skriv(ForskerUnderskud, -std::min(n, 0.0), grundlag, basis - n + grundlag);
  skriv(ForskerUnderskud2, -std::min(n2, 0.0), grundlag2, personlig - n2 + grundlag2);
}

}  // namespace

void OmregnUdlandKomponenter(const Beregning& b, customer_data::UdlandRecType& rec) {
  using namespace customer_data;
  // The whole-year value of an amount of the record by the conversion rule of a field, from its
  // part-year value.
  const auto omregn = [&](std::uint16_t regel, std::size_t start, int p) {
    BeregnHelaarsBeloebFelt32(regel, rec.Range(start, kBlok32).first<kBlok32>(), b.Stamdata, p);
  };
  for (int k = 1; k <= udland::kAntalKomponenter - 1; ++k) {
    if (!udland::ErLoenKomponent(k) && !udland::ErLandKomponent(k)) continue;
    const UdlandBlok blok = rec.Blok(k);
    for (int p = 1; p <= 2; ++p) {
      if (!UdlandKomponentValgt(rec, k, p)) continue;
      if (udland::ErLoenKomponent(k)) {
        if (blok.PersonByte(loen::kTastetBdrPlLnFr, p) != 0) continue;
        // The net wage must be converted first, since the gross whole-year amount is its result
        // plus the whole-year contribution held in the record.
        omregn(16003, blok.Start() + loen::kBdrPlLnEf, p);
        blok.SetBeloeb(loen::kBdrPlLnFr, p, 2, blok.Beloeb(loen::kBdrPlLnEf, p, 2) + blok.Beloeb(loen::kArbmBdrLn, p, 2));
        continue;
      }
      // The wage and the other contribution-liable income: the contribution stays that of the part-year,
      // the income after it is converted.
      const struct {
        std::size_t beloeb, bidrag, tastet;
        std::uint16_t regel;
      } grupper[] = {{land::kLnBdrPlFr, land::kLnArbmBdr, land::kTastetLnBdrPlFr, 16017},
                     {land::kAndnBdrPlFr, land::kAndnArbmBdr, land::kTastetAndnBdrPlFr, 16131}};
      for (const auto& g : grupper) {
        // Each group has its own flag, so a typed wage does not stop the conversion of the other
        // income.
        if (blok.PersonByte(g.tastet, p) != 0) continue;
        const double bidrag = blok.Beloeb(g.bidrag, p, 1);
        blok.SetBeloeb(g.bidrag, p, 2, bidrag);
        // The conversion works on a whole block, so the net amount passes through a scratch block
        // instead of overwriting an amount in the record.
        Blok48 netto{};
        const BeloebBlok n(netto);
        n.SetBeloeb(p, 1, blok.Beloeb(g.beloeb, p, 1) - bidrag);
        BeregnHelaarsBeloebFelt(g.regel, n, b.Stamdata, p);
        // A gross amount of 10800 with a contribution of 800 is converted as 10000; if that
        // becomes 20000, the whole-year gross amount is 20800.
        blok.SetBeloeb(g.beloeb, p, 2, n.Beloeb(p, 2) + bidrag);
      }
    }
  }
}

void OmregnLoenFelter(Beregning& b) {
  for (int p = 1; p <= 2; ++p) {
    if (!PersonFindes(b, p) || !customer_data::ErHelaarsOmregning(p, b.Stamdata)) continue;
    const double sats = PersonSatsPct(b, p, IndkomstAar, true, true, 1);
    const struct {
      std::uint16_t felt;
      bool tastet;
      void (*gruppe)(int p, double sats);
    } loenFelter[] = {
        {1201, b.SkatRec.JaNej("T201", p) != 0, [](int q, double s) { customer_data::OmregnFelter1201(q, 0, s); }},
        {1207, b.SkatRec.JaNej("T207", p) != 0, [](int q, double) { customer_data::OmregnFelter2207(q); }},
        {1164, b.SkatRec.Get<std::uint8_t>(Helaar1164Tastet + static_cast<std::size_t>(p - 1)) != 0,
         [](int q, double) { customer_data::OmregnFelter2207Afledt(q); }},
        {1311, b.SkatRec.JaNej("T311", p) != 0, [](int q, double) { customer_data::OmregnFelter2311(q); }},
        {1210, b.SkatRec.JaNej("T210", p) != 0, [](int q, double) { customer_data::OmregnFelter2210(q); }},
    };
    for (const auto& l : loenFelter) {
      const customer_data::FeltKode kode(l.felt);
      // An unset AntalLinjer counts as no specification lines. A field skipped here leaves its
      // group unconverted by this loop too.
      if (l.tastet || (b.Kunde.AntalLinjer && b.Kunde.AntalLinjer(kode, p) != 0)) continue;
      customer_data::BeregnHelaarsBeloebFelt(l.felt, b.SkatRec.FeltBlok(kode), b.Stamdata, p);
      l.gruppe(p, sats);
    }
  }
}

void BeregnSummer(Beregning& b) {
  // Must come first: HelaarsAMKorrektion adjusts a cell in place, so old contents would carry over
  // into the new result.
  Nulstil(b);
  BegraensSkattekortDato(b.SkatRec, b.Stamdata);
  BeregnSummerUdland(b);
  for (int k = 1; k <= 2; ++k) BeregnPersonGrundlag(b, k);
  BeregnSamlevendeFradrag(b);
  for (int p = 1; p <= 2; ++p) {
    if (!PersonFindes(b, p)) continue;
    for (int k = 1; k <= 2; ++k) {
      BeregnPersonKolonne(b, p, k);
      BeregnFradragsLofter(b, p, k);
    }
  }
  BeregnAfledteFelter(b);
  BeregnSummerUdland(b);
  // Reads the capital income and business sums of both columns, so these must be complete;
  // Forskerordning later subtracts the offsets.
  BeregnUnderskudsModregning(b);
  OmregnLoenFelter(b);
  // Picks up what the foreign pass and the wage conversion have written since the first run, and
  // gives HelaarsAMKorrektion a current AfledtC to divide by.
  BeregnAfledteFelter(b);
  for (int p = 1; p <= 2; ++p) HelaarsAMKorrektion(b, p);

  BeregnLoftA(b);
  BeregnLoftB(b, false);
  PersonPar<std::uint8_t> enligKvartaler;
  for (int p = 1; p <= 2; ++p) enligKvartaler[p] = b.Stamdata.KvartalerEnligForsoerger(p);
  BeregnLoftC(b, enligKvartaler);

  for (int p = 1; p <= 2; ++p)
    if (PersonFindes(b, p)) BeregnPersonSkat(b, p, p, IndkomstAar, 0, 0, 0.0);
  // Placed after the steps above because it reads the Loft sums, the person bases and the deficit
  // offsets.
  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 2; ++k) Forskerordning(b, p, k);
}

void BeregnSummerUdland(Beregning& b) {
  // The buffer is taken only for a customer with foreign income.
  if (UdlandMarkering(b) == 0 || !UdlandActive(b)) {
    NulstilUdlandFelter(b);
    return;
  }
  const auto buffer = std::make_unique<customer_data::UdlandRecType>();
  // A record that cannot be fetched is treated like no foreign income, so amounts from an earlier
  // pass do not remain.
  if (!HentUdlandRecordFraKunde(b, *buffer)) {
    NulstilUdlandFelter(b);
    return;
  }
  if (!UdlandHarData(*buffer, true, PersonFindes(b, 2), true, true)) return;
  BeregnUdland(b, *buffer);
  OmregnUdlandKomponenter(b, *buffer);
  // Without this setting the converted values are dropped together with the buffer.
  if (b.Omraader.Udgave.GemUdlandRecord) GemUdlandRecordIKunde(b, *buffer);
}

}  // namespace quarel::tax_calc
