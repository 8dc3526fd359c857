// The income bases of the detailed tax calculation: the deficit of personal income from earlier years
// (107), the net capital income (109, 110) and the pension amounts added to the top-tax base (112).
#include "tax_printouts/detaljeret_linjer.h"

#include "tax_calc/core/calc_context.h"

namespace quarel::tax_printouts::detaljeret {
namespace {

using P = tax_calc::ResultatPerson;
using O = tax_calc::ResultatOversigtRec;
using B = Betingelse;
namespace e = efter;

// The part of field 0465 set against field 0455 of earlier years.
constexpr int kFelt465Mod455 = 108;

constexpr LinjeBeskrivelse kAfsnit107[] = {
    {455, Felt(455), false, 2},
    {10080, Sum(kFelt465Mod455), true, 2},
    // The person's pool spent, first on capital income and then on personal income.
    {13133, R2(&P::PuljeBrugtKapitalRes), true, 2},
    {13132, R2(&P::PuljeBrugtPersonligRes), true, 2},
    {13200, IkkeOpgjort(), true, 2},
    {18971, Oversigt2(&O::FremfoertNyt2), false, 2, e::Streg},
    {18961, Oversigt2(&O::Felt961), false, 1, e::DobbeltStreg | e::Tom},
};

double KapitalAfgivet(const tax_calc::Beregning& b, int p) { return tax_calc::KapitalModregnetAfgivet(b.R1[p]); }
double KapitalEgen(const tax_calc::Beregning& b, int p) { return tax_calc::KapitalModregnetEgen(b.R1[p]); }
double KapitalRest(const tax_calc::Beregning& b, int p) { return tax_calc::KapitalModregnetRest(b.R1[p]); }

// The capital income less the pool and what the set-off of negative personal income took of it: given to
// the spouse, set against the person's own, and the spouse's second pass.
constexpr LinjeBeskrivelse kAfsnit109[] = {
    {18927, Oversigt1(&O::KapitalindkomstResultat), false, 1},
    {13082, R1(&P::KapReduktion), true, 2},
    {13164, Beregnet(KapitalAfgivet), true, 2},
    {13153, Beregnet(KapitalEgen), true, 2},
    {13169, Beregnet(KapitalRest), true, 2, e::Streg},
    {18928, Oversigt1(&O::KapitalindkomstNettoResultat), false, 1, e::DobbeltStreg | e::Tom},
    {14, Oversigt2(&O::KapitalindkomstNettoResultat), false, 1, e::DobbeltStreg, B::Delaar},
    {0, {}, false, 7, e::Tom},
};

// Capital income above the threshold that enters the person's top-tax base.
constexpr LinjeBeskrivelse kAfsnit110[] = {
    {18928, Oversigt1(&O::KapitalindkomstNettoResultat), false, 1},
    {9, R1(&P::KapitalIndkomstOverGraense), false, 1, e::DobbeltStreg | e::Tom},
};

// Employer-administered pensions go into the top-tax base as far as the personal income carries them.
constexpr LinjeBeskrivelse kAfsnit112[] = {
    {546, Felt(2546), false, 2},
    {547, Felt(2547), false, 2, e::Streg},
    {12047, Beregnet(TopskatTillaegDelaar), false, 1},
    {13, Beregnet(TopskatTillaegHelaar), false, 1, e::Intet, B::Delaar},
    {13199, R1(&P::TopskatTillaegIkkeAnvendt), true, 2, e::Streg},
    {13347, R1(&P::TopskatTillaegAnvendtRes), false, 1, e::DobbeltStreg | e::Tom},
};

// The steps that move the bottom tax after its base, each the tax before the step and what the step
// changed; written only where a step changed it for either person. The run's tax, the set-off of negative
// taxes, what the run did after it, the first relief pass and the allowance value read the whole-year record.
constexpr TrinBlok kBundskatTrin[] = {
    Fradrag(13286, R1(&P::BundSkatTrin1), 13328, R1(&P::BundSkatDiff12)),
    Fradrag(13250, R1(&P::BundSkatTrin2), 13329, R1(&P::BundSkatDiff2A)),
    Fradrag(13310, R1(&P::BundSkatTrinA), 13334, R1(&P::BundSkatDiffAB)),
    Fradrag(13267, R1(&P::BundSkatFoerPF), 13330, R1(&P::BundSkatDiffBX)),
    AndenLempelse(13601, 13611, &P::BundSkatDiffXE),
    Omregning(13298, R1(&P::BundSkat), &P::BundSkatDelaarsDiff, &P::BundSkatDelaarsTekst),
    DoedsboTrin(13304, R2(&P::BundSkat), 13408, R3(&P::BundSkatDoedsbo)),
    Fradrag(13525, R3(&P::BundSkatTrinE), 13540, R3(&P::BundSkatDiffEF)),
    Fradrag(13531, R3(&P::BundSkatTrinF), 13550, R3(&P::BundSkatDiffFG)),
    Fradrag(13591, R3(&P::BundSkatTrinG), 13335, R3(&P::BundSkatDiffGH)),
};

}  // namespace

const std::span<const TrinBlok> BundskatTrin{kBundskatTrin};

double TopskatTillaegHelaar(const tax_calc::Beregning& b, int p) { return b.PersonGrundlag.TopskatTillaeg[p].W; }
double TopskatTillaegDelaar(const tax_calc::Beregning& b, int p) { return b.PersonGrundlag.TopskatTillaeg[p].P; }

const AfsnitBeskrivelse Afsnit107{107, kAfsnit107};
const AfsnitBeskrivelse Afsnit109{109, kAfsnit109};
const AfsnitBeskrivelse Afsnit110{110, kAfsnit110};
const AfsnitBeskrivelse Afsnit112{112, kAfsnit112};

}  // namespace quarel::tax_printouts::detaljeret
