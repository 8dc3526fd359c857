// The steps that move the top tax after its computation, each the tax before the step and what the step
// changed; written only where a step changed it for either person.
#include "tax_printouts/detaljeret_linjer.h"

namespace quarel::tax_printouts::detaljeret {
namespace {

using P = tax_calc::ResultatPerson;

constexpr TrinGruppe kTopskatFoerDelaar[] = {
    {{13367, R1(&P::TopSkatFoerPF), false, 1}, {13361, R1(&P::TopSkatDiffBX), true, 1}, R1(&P::TopSkatDiffBX)},
};

constexpr TrinGruppe kTopskatEfterDelaar[] = {
    {{13306, R2(&P::TopSkat), false, 1}, {13410, R3(&P::TopSkatDoedsbo), false, 1}, R3(&P::TopSkatDoedsbo)},
    {{13527, R3(&P::TopSkatTrinE), false, 1}, {13542, R3(&P::TopSkatDiffEF), true, 1}, R3(&P::TopSkatDiffEF)},
    {{13533, R3(&P::TopSkatTrinF), false, 1}, {13552, R3(&P::TopSkatDiffFG), true, 1}, R3(&P::TopSkatDiffFG)},
    {{13593, R3(&P::TopSkatTrinG), false, 1}, {13366, R3(&P::TopSkatDiffGH), true, 1}, R3(&P::TopSkatDiffGH)},
};

}  // namespace

const std::span<const TrinGruppe> TopskatTrinFoerDelaar{kTopskatFoerDelaar};
const std::span<const TrinGruppe> TopskatTrinEfterDelaar{kTopskatEfterDelaar};

}  // namespace quarel::tax_printouts::detaljeret
