// The steps that move the top tax after its computation, each the tax before the step and what the step
// changed; written only where a step changed it for either person.
#include "tax_printouts/detaljeret_linjer.h"

namespace quarel::tax_printouts::detaljeret {
namespace {

using P = tax_calc::ResultatPerson;

constexpr TrinBlok kTopskatFoerDelaar[] = {
    Fradrag(13288, R1(&P::TopSkatTrin1), 13359, R1(&P::TopSkatDiff12)),
    Fradrag(13252, R1(&P::TopSkatTrin2), 13360, R1(&P::TopSkatDiff2A)),
    Fradrag(13312, R1(&P::TopSkatTrinA), 13365, R1(&P::TopSkatDiffAB)),
    Fradrag(13367, R1(&P::TopSkatFoerPF), 13361, R1(&P::TopSkatDiffBX)),
    AndenLempelse(13604, 13614, &P::TopSkatDiffXE),
};

constexpr TrinBlok kTopskatEfterDelaar[] = {
    DoedsboTrin(13306, R2(&P::TopSkat), 13410, R3(&P::TopSkatDoedsbo)),
    Fradrag(13527, R3(&P::TopSkatTrinE), 13542, R3(&P::TopSkatDiffEF)),
    Fradrag(13533, R3(&P::TopSkatTrinF), 13552, R3(&P::TopSkatDiffFG)),
    Fradrag(13593, R3(&P::TopSkatTrinG), 13366, R3(&P::TopSkatDiffGH)),
};

}  // namespace

const std::span<const TrinBlok> TopskatTrinFoerDelaar{kTopskatFoerDelaar};
const std::span<const TrinBlok> TopskatTrinEfterDelaar{kTopskatEfterDelaar};

}  // namespace quarel::tax_printouts::detaljeret
