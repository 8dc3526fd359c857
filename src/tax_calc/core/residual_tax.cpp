/*
 * Settles each person's tax for the year in memory first and then writes the result lines. A first
 * loop turns the result record and the tax fields into an unpaid amount, held as zero or negative,
 * and separate sources that can cover it. The sources are then used in a fixed order: payments
 * against share tax, the person's own set-off amount, the spouse's leftover set-off amount, and
 * last the remaining payments. What is left decides between surcharge and interest. The order
 * matters, because it settles how much set-off amount reaches the spouse and field 1007 and how
 * much payment earns interest.
 */
#include "tax_calc/core/residual_tax.h"

#include <algorithm>

#include "base/numbers.h"
#include "tax_calc/run/run_tables.h"
#include "tax_calc/tables/calc_type.h"

namespace quarel::tax_calc {
namespace {

// The working balance of one person while the sources are used up. Unpaid tax is carried with a
// minus sign and the sources with a plus sign, so covering tax moves both towards zero.
struct Afregning {
  double ikkeBetalt = 0;  // O: the unpaid tax, 0 or negative
  double betaling = 0;    // P: payments not yet used
  double modregning = 0;  // X2: set-off amount not yet used
  // This and the next field are set only in the spouse step. They stay 0 when the couple is not
  // taxed jointly or not living together as married.
  double tilAegtefaelle = 0;
  double fraAegtefaelle = 0;
  // Stays 0 outside the preliminary calculation, where the amount goes into the payments instead.
  double c2 = 0;             // field 0364 when it counts as tax rather than as paid
  double udbetaltAndet = 0;  // payments that earn no interest
};

// Covers unpaid tax with up to beloeb and takes the same amount out of kilde. Callers pass a
// positive beloeb; a negative one would win the minimum and increase the unpaid tax.
void Daek(double& ikkeBetalt, double& kilde, double beloeb) {
  // The unpaid tax is the cap, so it never rises above 0: with -700 unpaid and beloeb 1000, u is
  // 700, the unpaid tax becomes 0 and a source of 1000 keeps 300.
  const double u = std::min(beloeb, -ikkeBetalt);
  ikkeBetalt += u;
  kilde -= u;
}

}  // namespace

// Runs each covering pass for both persons before the next pass begins. The spouse step needs
// this, since it must see what both have left after their own set-off.
void BeregnRestskat(Beregning& b, ResultatRec& rec) {
  const customer_data::SkatRecType& skat = b.SkatRec;
  const bool forskud = HentBeregningstype(b) == Forskudsskat;
  PersonPar<Afregning> af;
  PersonPar<double> aktieskat;
  for (int p = 1; p <= 2; ++p) {
    const ResultatPerson& r = rec[p];
    Afregning& x = af[p];
    // Reads the part-year cell of a field for the current person; the same cell index is used for
    // field 1007 at the end.
    auto felt = [&](const char* kode) { return skat.Beloeb(kode, p, 1); };
    // A negative sum of the first two business-tax lines turned into a positive amount: -300 and
    // 100 give 200, while a positive sum gives 0. It is added both to the tax and to the payments
    // below, so it counts as something paid and not as lower tax.
    const double n = std::max(0.0, -(r.VirkSkat1 + r.VirkSkat2));
    const double t = r.IndkomstSkat + r.EjdSkat + r.CFCSkat + r.AktieskatIAltEfter + r.ArbejdsmBidr + n;
    // The part of the payments reserved for share tax, limited by the share tax that exists and
    // never negative: 500 in field 1004 against share taxes of 300 and 100 gives 400.
    aktieskat[p] = std::max(0.0, std::min(felt("1004"), r.AktieskatL + r.AktieskatAndenDel));
    const double c = felt("0364");
    // Field 0364 is part of the tax for both calculation types; the branches below decide whether
    // it also counts as paid.
    const double s = t + c - r.ModregningIAlt;
    double betalt;
    // The green check counts as paid but must not earn interest, so it is remembered apart from
    // the payments.
    x.udbetaltAndet = r.PaaregnetBetalt;
    if (forskud) {
      // Preliminary tax: field 0364 is tax to pay, and nothing can be set off.
      betalt = r.BetaltSkat + n;
      // The set-off amount keeps its initial 0 here, so the own set-off pass and the spouse step
      // do nothing for a preliminary calculation.
      x.c2 = c;
    } else {
      x.modregning = b.Summer(sum::Felt0825Andel, p, 1) + felt("0945");
      // The set-off amount is taken out of the payments because it is used on its own in the later
      // passes; left in, it would cover tax twice. Field 0364 is added here and in s, so it
      // cancels out.
      betalt = r.BetaltSkat + c + n - x.modregning;
      x.udbetaltAndet += felt("1019") + felt("1016") - felt("1014") + felt("8888");
    }
    // Negative tax is not kept as unpaid tax but becomes a payment on the next line: with s at
    // -200 and 1000 paid, the unpaid tax is 0 and the payments are 1200.
    x.ikkeBetalt = -std::max(s, 0.0);
    x.betaling = betalt - std::min(s, 0.0);
  }
  // Share tax takes its cover from the payments before any set-off amount is used. With 1000
  // unpaid, 200 of it share tax, 900 in set-off and 500 in payments, 800 remains for the set-off,
  // which keeps 100 for the spouse. Without this pass the set-off would be used up.
  for (int p = 1; p <= 2; ++p) {
    if (aktieskat[p] > 0) Daek(af[p].ikkeBetalt, af[p].betaling, aktieskat[p]);
  }
  // The set-off amount goes before the remaining payments, so that what is left of the payments
  // can become overpaid tax with interest.
  for (int p = 1; p <= 2; ++p) {
    if (af[p].modregning > 0) Daek(af[p].ikkeBetalt, af[p].modregning, af[p].modregning);
  }
  // Both conditions must hold, joint taxation and living together as married; otherwise a leftover
  // set-off amount stays with its owner.
  if (b.Param.Sambeskatning != 0 && b.Param.SamlevAegte != 0) {
    for (int p = 1; p <= 2; ++p) {
      Afregning& s = af[Aegtefaelle(p)];
      // A person who still has a set-off amount after the own pass has no unpaid tax left. So
      // money moves in one direction at most, and if both have some left, both transfers are 0.
      if (af[p].modregning <= 0) continue;
      // Limited by the spouse's unpaid tax: 400 left over against 250 unpaid moves 250, and 150
      // stays with the giver.
      const double u = std::min(af[p].modregning, -s.ikkeBetalt);
      s.ikkeBetalt += u;
      af[p].modregning -= u;
      af[p].tilAegtefaelle = u;
      s.fraAegtefaelle = u;
    }
  }
  // The last pass leaves a person with unpaid tax or with unused payments, but not both, so the
  // surcharge and the interest below exclude each other.
  for (int p = 1; p <= 2; ++p) {
    if (af[p].betaling > 0) Daek(af[p].ikkeBetalt, af[p].betaling, af[p].betaling);
  }

  // Both rates are looked up by the income year, not by the calculation type.
  const std::uint8_t y = AarIndeks(IndkomstAar);
  const double renteSats = Skattetabeller().OverskudRenteSats.VedIndeks(y);
  const double tillaegSats = Skattetabeller().RestskatTillaegSats.VedIndeks(y);
  for (int p = 1; p <= 2; ++p) {
    const Afregning& x = af[p];
    ResultatPerson& r = rec[p];
    // Interest is counted only on payments beyond those that earn none, and never below 0: at a
    // rate of 0.02, 1000 left with 300 of the other kind gives 14, and 200 left with 300 gives 0.
    // Unlike the surcharge, it is not rounded here.
    const double rente = x.betaling > 0 ? std::max(0.0, (x.betaling - x.udbetaltAndet) * renteSats) : 0;
    const double tillaeg = x.ikkeBetalt < 0 ? base::RoundByMode(1, -x.ikkeBetalt * tillaegSats) : 0;
    r.OverskudRest = x.modregning;
    r.OverfoertTilAegtefaelle = x.tilAegtefaelle;
    r.ModtagetFraAegtefaelle = x.fraAegtefaelle;
    // Built from the income tax before the business-tax set-off, unlike the total in the first
    // loop, so the negative business tax needs no counter-amount here.
    r.SamletSkat = r.IndkomstSkatFoerModregning + r.CFCSkat + r.EjdSkat + r.AktieskatIAltEfter + r.ArbejdsmBidr;
    // Corrects the payments for set-off amounts that did not go to the person's own tax. With a
    // total tax of 600, 1000 paid entirely as set-off, 250 given to the spouse and 150 left, the
    // correction is 400 and Rest becomes 600 - 1000 + 400 = 0. For the spouse the 250 received is
    // subtracted instead.
    const double aegtefaelle = r.OverskudRest + r.OverfoertTilAegtefaelle - r.ModtagetFraAegtefaelle;
    r.Rest = r.SamletSkat + x.c2 - r.BetaltSkat + aegtefaelle;
    // Uses the second payment total and leaves out both field 0364 and the surcharge, so it can
    // differ from Rest.
    r.RestSkatTilIndbetaling = r.SamletSkat - r.BetaltIAlt2 + aegtefaelle;
    // One signed line for both outcomes: positive for a surcharge, negative for interest, which
    // then makes the overpaid tax in RestOverSkat larger.
    r.PctTill = tillaeg - rente;
    r.RestOverSkat = r.Rest + r.PctTill;
    // Written for both persons even when nothing is left, so an earlier value in the cell is
    // replaced. It changes the same record that skat refers to, which is why it comes after the
    // loop that reads the fields.
    b.SkatRec.SetBeloeb("1007", p, 1, r.OverskudRest);
  }
}

}  // namespace quarel::tax_calc
