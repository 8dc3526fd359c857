// The equalisation tax, the health contribution, the municipal and the church tax of the detailed tax
// calculation. A cascade reads the calculation's stage snapshots: the tax after the first pass of the
// run (stage A), before the personal allowance, after the second foreign-relief pass (the whole-year
// record), the part-year conversion, the undivided estate, the reduction for negative capital income, the
// compensation reduction and the transfer of unused allowance value (stages E to H of the third record).
#include "tax_printouts/detaljeret_linjer.h"

#include <array>

#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/sums_record.h"
#include "tax_calc/tables/year_tables.h"

namespace quarel::tax_printouts {

double IkkeOpgjortBeloeb(const tax_calc::Beregning&, int) { return 0; }

}  // namespace quarel::tax_printouts

namespace quarel::tax_printouts::detaljeret {
namespace {

using P = tax_calc::ResultatPerson;
namespace e = efter;

double SundSats(const tax_calc::Beregning& b, int) {
  return b.Aarstabeller.SundhedsbidragTabel.VedIndeks(tax_calc::AarIndeks(tax_calc::IndkomstAar)) * 100;
}
double KommuneSats(const tax_calc::Beregning& b, int p) { return b.PersonGrundlag.KommunePct[p]; }
double KirkeSats(const tax_calc::Beregning& b, int p) { return b.PersonGrundlag.KirkePct[p]; }
double KirkeDage(const tax_calc::Beregning& b, int p) { return b.R1[p].KirkeDageRes; }

// The stage fields of one tax and the text numbers of its lines.
struct Trinfelter {
  ResultatFelt trinA, diffAB, foerPF, diffBX, diffXE, trinD, delaarsDiff, doedsbo, trinE, diffEF, trinF, diffFG,
      trinG, diffGH;
  TekstFelt delaarsTekst;
};

constexpr std::array<TrinBlok, 8> Trin(const Trinfelter& f, const std::array<std::int32_t, 15>& nr) {
  return {{
      Fradrag(nr[0], R1(f.trinA), nr[1], R1(f.diffAB)),
      Fradrag(nr[2], R1(f.foerPF), nr[3], R1(f.diffBX)),
      AndenLempelse(nr[4], nr[5], f.diffXE),
      Omregning(nr[6], R1(f.trinD), f.delaarsDiff, f.delaarsTekst),
      Doedsbo(nr[7], R2(f.trinD), nr[8], R3(f.doedsbo)),
      Fradrag(nr[9], R3(f.trinE), nr[10], R3(f.diffEF)),
      Fradrag(nr[11], R3(f.trinF), nr[12], R3(f.diffFG)),
      Fradrag(nr[13], R3(f.trinG), nr[14], R3(f.diffGH)),
  }};
}

constexpr auto kSund = Trin({&P::SundSkatTrinA, &P::SundSkatDiffAB, &P::SundSkatFoerPF, &P::SundSkatDiffBX,
                             &P::SundSkatDiffXE, &P::SundSkatTrinD, &P::SundSkatDelaarsDiff, &P::SundSkatDoedsbo,
                             &P::SundSkatTrinE, &P::SundSkatDiffEF, &P::SundSkatTrinF, &P::SundSkatDiffFG,
                             &P::SundSkatTrinG, &P::SundSkatDiffGH, &P::SundSkatDelaarsTekst},
                            {13448, 13462, 13443, 13459, 13602, 13612, 13446, 13447, 13451, 13526, 13541, 13532,
                             13551, 13592, 13463});
constexpr auto kKomm = Trin({&P::KommSkatTrinA, &P::KommSkatDiffAB, &P::KomSkatFoerPF, &P::KommSkatDiffBX,
                             &P::KommSkatDiffXE, &P::KommSkatTrinD, &P::KommSkatDelaarsDiff, &P::KommSkatDoedsbo,
                             &P::KommSkatTrinE, &P::KommSkatDiffEF, &P::KommSkatTrinF, &P::KommSkatDiffFG,
                             &P::KommSkatTrinG, &P::KommSkatDiffGH, &P::KommSkatDelaarsTekst},
                            {13313, 13382, 13270, 13378, 13605, 13615, 13301, 13307, 13411, 13528, 13543, 13534,
                             13553, 13594, 13383});
constexpr auto kKirke = Trin({&P::KirkeSkatTrinA, &P::KirkeSkatDiffAB, &P::KirkeSkatFoerPF, &P::KirkeSkatDiffBX,
                              &P::KirkeSkatDiffXE, &P::KirkeSkatTrinD, &P::KirkeSkatDelaarsDiff,
                              &P::KirkeSkatDoedsbo, &P::KirkeSkatTrinE, &P::KirkeSkatDiffEF, &P::KirkeSkatTrinF,
                              &P::KirkeSkatDiffFG, &P::KirkeSkatTrinG, &P::KirkeSkatDiffGH,
                              &P::KirkeSkatDelaarsTekst},
                             {13315, 13390, 13272, 13386, 13606, 13616, 13303, 13309, 13413, 13529, 13544, 13535,
                              13554, 13595, 13391});

// The pension base as the calculation sums it, from the whole-year amounts: the pensions and other
// personal income, the net of field 0258, less derived sum 237.
constexpr LinjeBeskrivelse kUdligningPension[] = {
    {303, Felt(303, 2), false, 3},
    {307, Felt(307, 2), false, 3},
    {309, Felt(309, 2), false, 3},
    {5311, Felt(5311, 2), false, 3},
    {317, Felt(317, 2), false, 3},
    {223, Felt(223, 2), false, 3},
    {225, Felt(225, 2), false, 3},
    {228, Felt(228, 2), false, 3},
    {290, Felt(290, 2), false, 3},
    {295, Felt(295, 2), false, 3},
    {320, Felt(320, 2), false, 3},
    {8260, Sum(tax_calc::sum::Felt258Netto, 2), false, 3},
    {10265, Sum(tax_calc::sum::Sum237, 2), true, 3, e::Streg},
    {10262, Sum(tax_calc::sum::PensionsUdligningGrundlag, 2), false, 3},
    {13506, IkkeOpgjort(), false, 3},
};

// The base, the threshold and the spouse's threshold used; what is left is taxed.
constexpr LinjeBeskrivelse kUdligningGrundlag[] = {
    {13504, R1(&P::UdligningGrundlagLinje), false, 1},
    {13510, R1(&P::UdligningUnderGraenseLinje), true, 2},
    {13514, R1(&P::UdligningOverfoertLinje), true, 2, e::Streg},
    {13485, R1(&P::KapitalGraenseOverskud), false, 1, e::Tom},
};

constexpr TrinBlok kUdligningBlokke[] = {
    Fradrag(13490, IkkeOpgjort(), 13502, IkkeOpgjort()),
    Fradrag(13487, IkkeOpgjort(), 13503, IkkeOpgjort()),
    // The first relief pass, as for the health contribution.
    Fradrag(13489, R1(&P::UdlignSkatTrinA), 13498, R1(&P::UdlignSkatDiffAB)),
    Omregning(13491, R1(&P::UdlignSkatTrinD), &P::UdlignSkatDelaarsDiff, &P::UdlignSkatDelaarsTekst),
    Doedsbo(13492, R2(&P::UdlignSkatTrinD), 13496, R3(&P::UdlignSkatDoedsbo)),
    Fradrag(13493, R1(&P::UdlignSkatTrin1), 13500, R1(&P::UdlignSkatDiff12)),
    // What the run did after the set-off, as for the share tax.
    Fradrag(13494, R1(&P::UdlignSkatTrin2), 13501, R3(&P::UdlignSkatDiff2A)),
};

}  // namespace

const KaskadeBeskrivelse Sundhedsbidrag{154, 20438, SundSats, {}, kSund, {13450, R3(&P::SundSkatTrinH)}};
const KaskadeBeskrivelse Kommuneskat{119, 12002, KommuneSats, {}, kKomm, {13325, R3(&P::KommSkatTrinH)}};
const KaskadeBeskrivelse Kirkeskat{120, 12003, KirkeSats, {13104, Beregnet(KirkeDage)}, kKirke,
                                   {13327, R3(&P::KirkeSkatTrinH)}};

const std::span<const LinjeBeskrivelse> UdligningPension{kUdligningPension};
const std::span<const LinjeBeskrivelse> UdligningGrundlag{kUdligningGrundlag};
const std::span<const TrinBlok> UdligningBlokke{kUdligningBlokke};
const LinjeBeskrivelse UdligningSlut{13495, R3(&P::UdlignSkatTrinH)};

}  // namespace quarel::tax_printouts::detaljeret
