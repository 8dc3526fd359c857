#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/sums_record.h"
#include "tax_printouts/aktie_summer.h"
#include "tax_printouts/detaljeret_linjer.h"

namespace quarel::tax_printouts::detaljeret {
namespace {

using P = tax_calc::ResultatPerson;
namespace s = tax_calc::sum;
namespace a = aktie;
namespace e = efter;

// ---- the specifications of the share income: what was entered and derived, what the losses of the
// person, of the spouse and of earlier years took, and what is left to tax or to carry forward

constexpr LinjeBeskrivelse kAktie1Dele[] = {
    {10145, Sum(a::SumPost10145), false, 2},
    {10146, Sum(a::SumPost10146), false, 2},
};
constexpr LinjeBeskrivelse kAktie1Poster[] = {
    {10160, Sum(a::SumPost10160), false, 2},
    {10180, Sum(a::SumPost10180), true, 2},
    {10182, Sum(a::SumPost10182), false, 2},
    {10189, Sum(a::SumPost10189), true, 2},
    {10190, Sum(a::SumPost10190), true, 2},
    {10194, Sum(a::SumPost10194), false, 2},
    {10195, Sum(a::SumPost10195), false, 2},
    {10184, Sum(a::SumPost10184), true, 2},
    {10188, Sum(a::SumPost10188), false, 2},
    // The loss on gains takes from the income here and adds to the gains in the next specification.
    {10161, Sum(a::SumPost10161), true, 2},
    {10163, Sum(a::SumPost10163), false, 2},
    // A loss that nothing covered is carried forward, and the income is 0.
    {10235, Sum(a::SumPost10235), false, 2},
};

constexpr LinjeBeskrivelse kAktie2Dele[] = {
    {10148, Sum(a::SumPost10148), false, 2},
    {10149, Sum(a::SumPost10149), false, 2},
};
constexpr LinjeBeskrivelse kAktie2Poster[] = {
    {10183, Sum(a::SumPost10183), true, 2},
    {10186, Sum(a::SumPost10186), false, 2},
    {10161, Sum(a::SumPost10161), false, 2},
    {10164, Sum(a::SumPost10164), false, 2},
    {10162, Sum(a::SumPost10162), false, 2},
};

constexpr LinjeBeskrivelse kTab849Poster[] = {
    {849, Felt(849), false, 1},
    {10180, Sum(a::SumPost10180), true, 2},
    {10181, Sum(a::SumPost10181), true, 2},
    {10235, Sum(a::SumPost10235), false, 2},
};

constexpr LinjeBeskrivelse kTab890Poster[] = {
    {890, Felt(890), false, 1},
    {10183, Sum(a::SumPost10183), true, 2},
    {10184, Sum(a::SumPost10184), true, 2},
    {10185, Sum(a::SumPost10185), true, 2},
    {10187, Sum(a::SumPost10187), true, 2},
};

// ---- the share tax: the base split at the progression limit, then the tax at the high rate stage by
// stage as the calculation changed it, and the taxes at the low and the further rates

constexpr LinjeBeskrivelse kAktieskatGrundlag[] = {
    {10057, Sum(s::AktieGrundlag), false, 1},
    {10114, Sum(s::AktieUnderGraense), true, 1},
    {10115, Sum(s::AktieOverfoertGraense), true, 2, e::Streg},
    {10111, Sum(s::AktieOverGraense), false, 1, e::Tom},
};

// The first relief pass lowers the tax; printed as the change it made.
double AktieLempelse(const tax_calc::Beregning& b, int p) { return -b.R3[p].AktieskatHDiffAB; }
// From the tax before the allowance values, which leave the share tax as it is, to the tax that the
// reduction for negative capital income starts from.
double AktieFoerNedslag(const tax_calc::Beregning& b, int p) {
  return b.R1[p].AktieskatHTrinB - b.R1[p].AktieskatHTrinE;
}
// What the undivided-estate rule did to the tax of the third record.
double LavUskiftetBo(const tax_calc::Beregning& b, int p) { return b.R3[p].AktieskatL - b.R2[p].AktieskatL; }
double AndenDelUskiftetBo(const tax_calc::Beregning& b, int p) {
  return b.R3[p].AktieskatAndenDel - b.R2[p].AktieskatAndenDel;
}

constexpr std::uint8_t kLukket = e::DobbeltStreg | e::Tom;

constexpr TrinBlok kAktieskatBlokke[] = {
    // The set-off of negative taxes in the run, and the steps up to the relief.
    Fradrag(13395, R1(&P::AktieskatHTrin1), 13400, R1(&P::AktieskatHDiff12)),
    Fradrag(13253, R1(&P::AktieskatHTrin2), 13401, R1(&P::AktieskatHDiff2A)),
    {{13397, R3(&P::AktieskatHTrinA)}, {13193, Beregnet(AktieLempelse), false, 1, e::Streg}, BlokTest::Enten,
     Beregnet(AktieLempelse)},
    // Tested on the amount it prints, so that a change is never left out and a zero never printed.
    Fradrag(13274, R1(&P::UdbSkatHighFoerPF), 13402, Beregnet(AktieFoerNedslag)),
    // The reduction for negative capital income and the compensation reduction lower the third record
    // only; the whole-year record keeps the tax before them.
    Fradrag(13530, R3(&P::AktieskatHTrinE), 13545, R3(&P::AktieskatHDiffEF)),
    Fradrag(13536, R3(&P::AktieskatHTrinF), 13555, R3(&P::AktieskatHDiffFG)),
    Doedsbo(13437, R2(&P::AktieskatH), 13414, R3(&P::AktieskatHDoedsbo)),
    Fradrag(13398, R3(&P::AktieskatHTrinG), 13405, R3(&P::AktieskatHDiffGH), e::DobbeltStreg),
    {{13026, R3(&P::AktieskatH), false, 1, kLukket}},
    Doedsbo(13406, R2(&P::AktieskatL), 13192, Beregnet(LavUskiftetBo)),
    {{13019, R3(&P::AktieskatL), false, 1, kLukket}},
    Doedsbo(13396, R2(&P::AktieskatAndenDel), 13173, Beregnet(AndenDelUskiftetBo)),
    {{13025, R3(&P::AktieskatAndenDel), false, 1, kLukket}},
};

}  // namespace

const AktieSpecifikation AktieSpecifikation1{155, kAktie1Dele, {10147, Sum(a::SumPost10147), false, 2, e::Tom},
                                             kAktie1Poster, {10230, Sum(a::SumPost10230), false, 1}};
const AktieSpecifikation AktieSpecifikation2{156, kAktie2Dele, {10150, Sum(a::SumPost10150), false, 2, e::Tom},
                                             kAktie2Poster, {10231, Sum(a::SumPost10231), false, 1}};
const AktieSpecifikation AktieSpecifikation3{157, {}, {}, kTab849Poster, {10232, Sum(a::SumPost10232), false, 1},
                                             false};
const AktieSpecifikation AktieSpecifikation4{158, {}, {}, kTab890Poster, {10233, Sum(a::SumPost10233), false, 1},
                                             false};
const std::span<const LinjeBeskrivelse> AktieskatGrundlag{kAktieskatGrundlag};
const std::span<const TrinBlok> AktieskatBlokke{kAktieskatBlokke};

}  // namespace quarel::tax_printouts::detaljeret
