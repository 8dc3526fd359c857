#pragma once
// The result summary: one result record condensed into 121 lines, each an amount for person 1 and one
// for person 2. The lines give the business section of the return, the business items that count as
// capital income, the income and tax totals, the split of the residual or overpaid tax and the
// carried-forward deficits; a deduction, an expense or an amount given away is shown negated. A window
// that shows a numbered line captions it with the screen text 18000 plus the line's three digits.

#include "tax_calc/core/person_index.h"

namespace quarel::tax_calc {

class Beregning;
struct ResultatRec;
struct ResultatPerson;

// The lines in their order.
#define QUAREL_OVERSIGT_LINJER(X)                                                                       \
  X(Felt101) X(Felt201) X(Beloeb0874) X(Beloeb0221) X(Minus0435) X(Felt003) X(Felt004) X(Felt005)        \
  X(Felt007) X(Beloeb0308) X(Felt008) X(Felt108) X(Felt208) X(VirkResultatDelsum) X(Felt010) X(Felt110)  \
  X(Felt111) X(Felt211) X(Felt311) X(Nul20) X(Felt012) X(Felt713) X(Felt613) X(Felt513) X(Felt413)       \
  X(Felt013) X(OvsFelt313) X(Felt213) X(OvsFelt314) X(Felt414) X(Felt514) X(Felt614) X(Felt714)          \
  X(Felt215) X(Felt315) X(Felt415) X(Felt016) X(Felt017) X(Felt117) X(Felt217) X(Felt019) X(Felt901)     \
  X(Felt902) X(Felt903) X(Felt904) X(Felt905) X(Beloeb0308Kapital) X(Felt020) X(Felt120) X(Felt220)     \
  X(Felt320) X(Felt021) X(Felt221) X(Felt321) X(Felt421) X(Felt022) X(Felt023) X(Felt910) X(Felt911)    \
  X(VirkPersonligNetto) X(VirkKapitalIAlt) X(Felt019Kopi) X(Felt023Kopi) X(PersonligIndkomstOpgjort)     \
  X(KapitalindkomstEfterModregning) X(Felt919) X(Nul67) X(Felt921) X(OverskydendeFoerTillaeg)            \
  X(RestskatFoerTillaeg) X(Nul71) X(Felt925) X(PersonligIndkomstResultat) X(KapitalindkomstResultat)     \
  X(KapitalindkomstNettoResultat) X(Felt929) X(Felt929Kopi) X(Felt931) X(SkplIndkMedPersonfradrag)       \
  X(AktieskatEfter1004) X(Nul81) X(VirkGrundlagNegativ) X(Beloeb1221Positiv) X(Beloeb1221Negativ)        \
  X(Beloeb0481) X(Nul86) X(Nul87) X(Beloeb5304Og1025) X(Felt455RestNetto) X(SatsVaerdiBundKopi)          \
  X(SatsVaerdiKommKopi) X(SkplIndkHelIAlt) X(EndeligSkatIAlt) X(Nul94) X(OverskydendeIAlt)               \
  X(RestskatOverGraense) X(RestskatUnderGraense) X(RenteAfOverskydende) X(TillaegAfRestskat)             \
  X(OverskydendeTilUdbetaling) X(RestskatTilBetaling) X(Nul102) X(Nul103) X(Beloeb5304Netto) X(Felt958)  \
  X(Felt959) X(Felt961) X(Felt963) X(FremfoertIAlt4) X(Felt967) X(FremfoertIAlt6) X(FremfoertNyt1)       \
  X(FremfoertNyt2) X(FremfoertNyt3) X(FremfoertNyt4) X(FremfoertNyt5) X(FremfoertNyt6)                   \
  X(Beloeb0202Netto) X(SatsVaerdiSundKopi) X(Felt978) X(Beloeb5334IAlt)

struct ResultatOversigtRec {
  static constexpr int AntalLinjer = 121;

#define QUAREL_LINJE(navn) PersonPar<double> navn;
  QUAREL_OVERSIGT_LINJER(QUAREL_LINJE)
#undef QUAREL_LINJE

  // Line nr, 1 to 121.
  PersonPar<double>& Linje(int nr);
  const PersonPar<double>& Linje(int nr) const;
  // The line printed under report text tekstNr (18101 to 18979), or nullptr for a text no line has: lines
  // 62 to 106 are texts 18915 to 18959 in order, the others the three digits of their name FeltNNN.
  const PersonPar<double>* Post(int tekstNr) const;

  bool operator==(const ResultatOversigtRec&) const = default;
};

// Fills the summary from the result record for column 1 (part-year) or 2 (whole-year) of the flat tax
// record and the derived sums; everything else comes from the result record and the context's work
// areas, whatever the column.
void UdfyldResultatOversigt(const Beregning& b, ResultatOversigtRec& oversigt, const ResultatRec& res,
                            int kolonne);
// The line Felt019 (the business result) of person p of that summary, without the rest of it.
double ForretningsResultatAf(const Beregning& b, const ResultatRec& res, int kolonne, int p);

// The whole kroner of the person's net capital income that the set-off of negative personal income took:
// given to the spouse's first pass, set against the person's own negative personal income, and the rest
// (the spouse's second pass). The net capital income of the summary is after them.
double KapitalModregnetAfgivet(const ResultatPerson& r);
double KapitalModregnetEgen(const ResultatPerson& r);
double KapitalModregnetRest(const ResultatPerson& r);

}  // namespace quarel::tax_calc
