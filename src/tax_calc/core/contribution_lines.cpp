/*
 * Fills the labour-market contribution lines of the three result records from the derived amounts
 * in PersonAfledt, and calculates the CFC tax separately. The lines are built in R3, copied to R1
 * and R2, and for an undivided estate gathered again in R3 on the survivor, with R2 as the source.
 * Base amounts are copied, while the remaining lines are recalculated from them in each record.
 */
#include "tax_calc/core/contribution_lines.h"

#include <algorithm>

#include "tax_calc/core/estate.h"
#include "tax_calc/sums/derived_fields.h"
#include "tax_calc/tables/year_tables.h"

namespace quarel::tax_calc {
namespace {

// The corporation-tax rate, per cent.

// The lines that follow from the amounts of the block itself.
void BeregnRestlinjer(ResultatPerson& r) {
  // Contribution less what was withheld: 8000 against 7500 leaves 500 due, and a negative line
  // means that too much was withheld.
  r.AMRestA = r.AMBidragA - r.AMIndeholdtA;
  r.AMRestB = r.AMBidragB - r.AMIndeholdtB;
  r.AMRestC = r.AMBidragC - r.AMIndeholdtC;
  r.AMRestIAlt = r.ArbejdsmBidr - r.AMIndeholdtIAlt;
  r.AMRestD = r.AMBeloebA - r.AMBeloebB;
  r.BruttoSkatSm = r.ArbejdsmBidr;
  r.BruttoSkatSmBet = r.AMIndeholdtIAlt;
  r.BruttoSkatSmRest = r.AMRestIAlt;
}

// Leaves out the lines that BeregnRestlinjer derives, so a call to that must follow each copy.
void KopierBidrag(ResultatPerson& maal, const ResultatPerson& kilde) {
  maal.AMBidragA = kilde.AMBidragA;
  maal.AMBidragB = kilde.AMBidragB;
  maal.AMBidragC1 = kilde.AMBidragC1;
  maal.AMBidragC2 = kilde.AMBidragC2;
  maal.AMBidragC3 = kilde.AMBidragC3;
  maal.AMBidragC4 = kilde.AMBidragC4;
  maal.AMBidragC = kilde.AMBidragC;
  maal.AMBidrSmBrutto = kilde.AMBidrSmBrutto;
  maal.ArbejdsmBidr = kilde.ArbejdsmBidr;
  maal.AMIndeholdtA = kilde.AMIndeholdtA;
  maal.AMIndeholdtB = kilde.AMIndeholdtB;
  maal.AMIndeholdtC = kilde.AMIndeholdtC;
  maal.AMIndeholdtIAlt = kilde.AMIndeholdtIAlt;
  maal.AMBeloebA = kilde.AMBeloebA;
  maal.AMBeloebB = kilde.AMBeloebB;
}

void NulstilBidrag(ResultatPerson& r) {
  ResultatPerson tom;
  KopierBidrag(r, tom);
  BeregnRestlinjer(r);
}

}  // namespace

void OverfoerAfledteBeloeb(Beregning& b) {
  // Has to run first, since the loop reads its amounts from PersonAfledt.
  BeregnAfledteFelter(b);
  const bool uskiftet = b.Param.UskiftetBo != 0;
  for (int p = 1; p <= 2; ++p) {
    if (b.PersonGrundlag.PersonMedIBeregning[p] == 0) continue;
    const PersonAfledtBlok& pa = b.PersonAfledt[p];
    ResultatPerson& r3 = b.R3[p];
    r3.AMBidragA = pa.AMBidragA;
    r3.AMBidragB = pa.AMBidragB;
    r3.AMBidragC1 = pa.AMBidragC1;
    r3.AMBidragC2 = pa.AMBidragC2;
    r3.AMBidragC3 = pa.AMBidragC3;
    r3.AMBidragC4 = pa.AMBidragC4;
    r3.AMBidragC = pa.AMBidragC;
    r3.AMBidrSmBrutto = pa.AMBidragIAlt;
    // The relief lowers this total but not AMBidrSmBrutto, and must already be in R3. A gross 8000
    // with relief of 1000 gives 7000, which R1 and R2 then take over.
    r3.ArbejdsmBidr = pa.AMBidragIAlt - r3.LempelseAMBidrag;
    r3.AMIndeholdtA = pa.AMIndeholdtA;
    r3.AMIndeholdtB = pa.AMIndeholdtB;
    r3.AMIndeholdtC = pa.AMIndeholdtC;
    r3.AMIndeholdtIAlt = pa.AMIndeholdtIAlt;
    BeregnRestlinjer(r3);
    for (ResultatRec* rec : {&b.R1, &b.R2}) {
      ResultatPerson& r = (*rec)[p];
      KopierBidrag(r, r3);
      BeregnRestlinjer(r);
    }
    // Clearing waits until R2 has its copy and is needed because the lines are added to R3
    // afterwards. With 5000 for the survivor and 3000 for the deceased, R3 ends at 8000; without
    // the clearing it would be 13000.
    if (uskiftet) NulstilBidrag(r3);
  }
  if (uskiftet) LaegSpecifikationTil(b.Param, b.R2, b.R3);
}

void BeregnCFCSkat(Beregning& b, ResultatRec& rec) {
  for (int p = 1; p <= 2; ++p) {
    if (b.PersonGrundlag.PersonMedIBeregning[p] == 0) continue;
    ResultatPerson& r = rec[p];
    r.CFCSkatBeregnet = std::max(0.0, b.Summer(sum::Sum085, p, 1) * SelskabsskatPct / 100);
    // The credit stays between 0 and the calculated tax, so CFCSkat cannot go below zero. A tax of
    // 220 with 300 to credit uses 220 and leaves 0.
    r.CFCSkatModregnelig = std::max(0.0, std::min(r.CFCSkatBeregnet, b.Summer(sum::Sum086, p, 1)));
    r.CFCSkat = r.CFCSkatBeregnet - r.CFCSkatModregnelig;
  }
}

}  // namespace quarel::tax_calc
