#include "tax_printouts/detaljeret_linjer.h"

#include <array>

#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/sums_record.h"
#include "tax_calc/tables/year_tables.h"
#include "tax_printouts/aktie_summer.h"
#include "tax_printouts/virksomheds_beloeb.h"

namespace quarel::tax_printouts::detaljeret {
namespace {

using P = tax_calc::ResultatPerson;
using O = tax_calc::ResultatOversigtRec;
using B = Betingelse;
namespace e = efter;

constexpr LinjeBeskrivelse kIndkomstopgoerelse[] = {
    {13052, R2(&P::PersIndk), false, 1},
    {13053, R2(&P::KapIndk), false, 1},
    {13054, R2(&P::LignFradr3), true, 1, e::Streg},
    {18919, Oversigt2(&O::Felt919), false, 1},
    {13058, R2(&P::ParOverfoertBeloebDelRes), true, 1},
    {454, Felt(454), true, 2, e::Streg},
    {13097, R2(&P::SkplIndkBeregnet), false, 1},
    {13111, R2(&P::SkplIndkUnderskud), false, 1},
    {13436, R3(&P::NegSkattepligtigDaekket), false, 2, e::Streg},
    {18959, R2(&P::SkplIndkDel), false, 1, e::DobbeltStreg | e::Tom},
};

// The two groups of share income after the offsets, as their specifications end, and the share income
// they are taxed on.
constexpr LinjeBeskrivelse kAktieindkomst[] = {
    {10230, Sum(aktie::SumPost10230), false, 1},
    {10231, Sum(aktie::SumPost10231), false, 1, e::Streg},
    {10234, Sum(aktie::NettoAktieIndkomst), false, 1, e::DobbeltStreg | e::Tom},
};

// The capital income of the first record that the set-off of negative personal income took, as the
// summary's net capital income is after it.
double KapitalModregnetEgen(const tax_calc::Beregning& b, int p) { return tax_calc::KapitalModregnetEgen(b.R1[p]); }

// An amount of the third record as the annual statement's tax summary shows it under the same number.
template <std::int32_t Nr>
double SomAarsopgoerelsen(const tax_calc::Beregning& b, int p) {
  return ResultatVaerdi(b.R3[p], Nr);
}

// The summary starts from the taxes as the run left them, before the foreign relief, the personal
// allowance and the ceiling reductions, which it then takes off line by line with the other reductions,
// so that the column adds up to the total tax.
constexpr LinjeBeskrivelse kSkatteoversigt[] = {
    {13116, R3(&P::AMBidrSmBrutto), false, 1},
    {13322, Beregnet(SomAarsopgoerelsen<13322>), false, 1},
    {13324, Beregnet(SomAarsopgoerelsen<13324>), false, 1},
    {13486, Beregnet(SomAarsopgoerelsen<13490>), false, 1},
    {13450, Beregnet(SomAarsopgoerelsen<13450>), false, 1},
    {13325, Beregnet(SomAarsopgoerelsen<13325>), false, 1},
    {13327, Beregnet(SomAarsopgoerelsen<13327>), false, 1},
    // Each share tax under the caption of its rate, as the share-tax section ends with them.
    {13026, R3(&P::AktieskatH), false, 2},
    {13019, R3(&P::AktieskatL), false, 2},
    {13025, R3(&P::AktieskatAndenDel), false, 2},
    {13145, R3(&P::UdbSkatModrUdl), false, 2},
    {13191, R3(&P::EjdSkat), false, 2},
    {13160, R3(&P::CFCSkat), false, 2},
    // The taxes of the business and the capital-return scheme before the foreign relief, which 13015 holds.
    {13424, Beregnet(SomAarsopgoerelsen<13424>), false, 2},
    {13425, Beregnet(SomAarsopgoerelsen<13425>), false, 2},
    {13426, R3(&P::VirkSkat3), false, 2},
    {13427, R3(&P::VirkSkat4), false, 2},
    {576, Felt(576), true, 2},
    // The part of field 0576 that the debt-relief amount took away, which 576 takes off in full.
    {10096, Sum(tax_calc::sum::SumPost10096), false, 2},
    {13234, R3(&P::NegativVirkSkatRest), false, 2},
    {13130, R3(&P::AktSkatOverf), false, 2},
    {18967, Oversigt3(&O::Felt967), false, 2},
    {13017, R3(&P::EndeligSkatUdbytte), false, 2},
    {13471, R3(&P::FastSatsSkat), false, 2},
    {13273, R3(&P::SkraaNedslagPI), false, 2},
    {13285, R3(&P::SkraaNedslagKI), false, 2},
    // What the part-year conversion took off the whole-year taxes above; the final record holds it with the
    // survivor of an undivided estate, who carries the estate's taxes.
    {13520, R3(&P::DelaarsNedslagStat), true, 2},
    {13521, R3(&P::DelaarsNedslagKomm), true, 2},
    {13275, R3(&P::SkatteVaerdiBund1), true, 2},
    {13455, R3(&P::SkatteVaerdiSund1), true, 2},
    {13276, R3(&P::SkatteVaerdiKomm1), true, 2},
    {13277, R3(&P::SkatteVaerdiBund2), true, 2},
    {13456, R3(&P::SkatteVaerdiSund2), true, 2},
    {13278, R3(&P::SkatteVaerdiKomm2), true, 2},
    {13560, Beregnet(SomAarsopgoerelsen<13560>), true, 2},
    {13571, Beregnet(SomAarsopgoerelsen<13571>), true, 2},
    {13522, R2(&P::KompensationBrugt), true, 2},
    {13015, R3(&P::LempelseIAlt), true, 2},
    // The foreign relief of the contribution, which the total holds net of.
    {13118, R3(&P::LempelseAMBidrag), true, 2},
    {13263, R3(&P::ModregningIAlt), true, 2, e::Streg},
    {18929, Oversigt3(&O::Felt929), false, 1, e::DobbeltStreg | e::Tom},
};

// The taxes as the calculation ended with them, and their total before the set-offs.
constexpr LinjeBeskrivelse kSkatteoversigt2[] = {
    {13116, R3(&P::ArbejdsmBidr), false, 1},
    {13322, R3(&P::BundSkat), false, 1},
    {13324, R3(&P::TopSkat), false, 1},
    {13495, R3(&P::UdlignSkat), false, 1},
    {13450, R3(&P::SundSkat), false, 1},
    {13325, R3(&P::KommSkat), false, 1},
    {13327, R3(&P::KirkeSkat), false, 1},
    {13424, R3(&P::VirkSkat1), false, 2},
    {13425, R3(&P::VirkSkat2), false, 2},
    {13426, R3(&P::VirkSkat3), false, 2},
    {13427, R3(&P::VirkSkat4), false, 2},
    {13471, R3(&P::FastSatsSkat), false, 2},
    {576, Felt(576), true, 2},
    {13234, R3(&P::NegativVirkSkatRest), false, 2},
    // Each share tax under its own caption: the high rate, the low rate and the further share tax.
    {13026, R3(&P::AktieskatH), false, 2},
    {13019, R3(&P::AktieskatL), false, 2},
    {13025, R3(&P::AktieskatAndenDel), false, 2},
    {13130, R3(&P::AktSkatOverf), false, 2},
    {18967, Oversigt3(&O::Felt967), false, 2},
    {13017, R3(&P::EndeligSkatUdbytte), false, 2},
    {13160, R3(&P::CFCSkat), false, 2, e::Streg},
    {18921, Oversigt3(&O::Felt921), false, 1, e::DobbeltStreg | e::Tom},
};

// From the personal income to the base of the bottom and the top tax, in the steps of the income-tax run.
constexpr LinjeBeskrivelse kAfsnit108[] = {
    {13052, R1(&P::PersIndk), false, 1},
    {355, Felt(355), true, 2},
    {356, Felt(356), true, 2},
    {530, Felt(530), true, 2},
    {533, Felt(533), true, 2},
    {12046, Beregnet(TopskatTillaegHelaar), false, 2, e::Streg},
    {13415, R1(&P::PersIndkFoerModregning), false, 1},
    {13080, R1(&P::PersonligReduktionRes), true, 2},
    {13079, R1(&P::ModregnetPersIndkRes), false, 2},
    {13197, R1(&P::PersIndkModregning1Res), false, 2},
    {13162, R1(&P::KapitalTilAegtefaelleRes), true, 2},
    // Negative personal income covered by the person's own capital income, by the spouse's (first pass) and
    // by the debt-relief amount.
    {13153, Beregnet(KapitalModregnetEgen), false, 2},
    {13171, R1(&P::PersIndkKorrektionDel), false, 2},
    {13232, R1(&P::NegPersonligIndkomstDaekket), false, 2},
    {1, R1(&P::TopskatTillaegAnvendtRes), true, 2},
    {13417, R1(&P::NegPersIndk), false, 2, e::Streg},
    {13084, R1(&P::PersIndkGrundlag), false, 1, e::DobbeltStreg | e::Tom},
    {12, R2(&P::PersIndkGrundlag), false, 1, e::DobbeltStreg, B::Delaar},
    {0, {}, false, 7, e::Tom},
};

constexpr LinjeBeskrivelse kAfsnit113[] = {
    {18945, Oversigt1(&O::SkplIndkHelIAlt), false, 1},
    // The deficit received from the spouse, taken off the taxable income.
    {13165, R1(&P::SkplIndkReduktion), true, 2, e::Streg},
    {13180, R1(&P::SkplIndkHel), false, 1},
    {13181, R2(&P::SkplIndkDel), false, 1, e::Intet, B::Delaar},
    {0, {}, false, 7, e::DobbeltStreg | e::Tom},
};

constexpr LinjeBeskrivelse kCFCSkat[] = {
    {13158, R3(&P::CFCSkatBeregnet), false, 1},
    // Stored as the part the corporation tax covers; printed as what it takes off.
    {13159, R3(&P::CFCSkatModregnelig), true, 1, e::Streg},
    {13160, R3(&P::CFCSkat), false, 1, e::DobbeltStreg | e::Tom},
};

constexpr LinjeBeskrivelse kEjendomsvaerdiskat[] = {
    {6, R3(&P::EjdSkat), false, 1, e::DobbeltStreg | e::Tom},
};

constexpr LinjeBeskrivelse kGroenCheck[] = {
    {13472, R3(&P::GroenCheckVoksenBeloeb), false, 1},
    {13474, R3(&P::GroenCheckVoksenReduktion), true, 1},
    {13582, R3(&P::GroenCheckSupplementBeloeb), false, 1, e::Streg},
    {13476, R3(&P::GroenCheckVoksenNetto), false, 1, e::Tom},
    {13473, R3(&P::GroenCheckBoernBeloeb), false, 1},
    {13475, R3(&P::GroenCheckBoernReduktion), true, 1, e::Streg},
    {13477, R3(&P::GroenCheckBoernNetto), false, 1, e::Tom},
    {13478, R3(&P::PaaregnetBetalt), false, 1, e::DobbeltStreg | e::Tom},
};

constexpr LinjeBeskrivelse kForsker[] = {
    {5334, Felt(5334), false, 2},
    {335, Felt(335), false, 2},
    {7336, Felt(7336), false, 2},
    {463, Felt(463), true, 2, e::Streg},
    {18979, Oversigt3(&O::Beloeb5334IAlt), false, 1, e::DobbeltStreg | e::Tom},
};

// The labour-market contribution per income group, less its foreign relief, is the contribution the total
// tax holds; the amount withheld is among the taxes paid. 13123 shows the first group only.
constexpr LinjeBeskrivelse kAfsnit124[] = {
    {13123, R3(&P::AMBidragA), false, 1, e::Intet, B::Altid, 31123},
    {13127, R3(&P::AMBidragB), false, 2},
    {13206, R3(&P::AMBidragC1), false, 2},
    {13205, R3(&P::AMBidragC2), false, 2},
    {13207, R3(&P::AMBidragC3), false, 2},
    {13468, R3(&P::AMBidragC4), false, 2},
    {13118, R3(&P::LempelseAMBidrag), true, 2, e::Streg},
    {13119, R3(&P::ArbejdsmBidr), false, 1, e::DobbeltStreg | e::Tom},
    {18930, Oversigt3(&O::Felt929Kopi), false, 1, e::Streg},
    {13478, R3(&P::PaaregnetBetalt), true, 1},
    {8888, Felt(8888), true, 1, e::Streg},
    {18931, Oversigt3(&O::Felt931), false, 1, e::DobbeltStreg | e::Tom},
};

constexpr BetaltLinje kBetaltSkat[] = {
    {{361, Felt(361), false, 1}, true, true},
    {{342, Felt(342), false, 2}, true, true},
    // The contribution withheld counts as paid.
    {{13135, R3(&P::AMIndeholdtIAlt), false, 2}, true, true},
    {{1003, Felt(1003), false, 2}, true, true},
    {{1004, Felt(1004), false, 2}, true, true},
    {{10238, Sum(tax_calc::sum::Felt0825Andel), false, 2}, false, true},
    {{10239, Sum(tax_calc::sum::Felt0931Andel), false, 2}, false, true},
    {{365, Felt(365), false, 2}, true, false},
    {{2003, Felt(2003), false, 2}, true, false},
    {{232, Felt(232), false, 2}, false, true},
    {{945, Felt(945), false, 2}, true, true},
    {{1006, Felt(1006), false, 2}, false, true},
    {{364, Felt(364), true, 2}, false, true},
    {{13478, R2(&P::PaaregnetBetalt), false, 2}, true, true},
    {{8888, Felt(8888), false, 2}, false, true},
    {{1009, Felt(1009), true, 2}, false, true},
    {{1016, Felt(1016), false, 2}, false, true},
    {{1019, Felt(1019), false, 2}, false, true},
    {{1014, Felt(1014), true, 2}, false, true},
    {{0, {}, false, 7, e::Streg}, true, true},
    {{13034, R2(&P::BetaltSkat), false, 1, e::DobbeltStreg | e::Tom}, true, true},
};

constexpr LinjeBeskrivelse kRestskat[] = {
    {13033, R3(&P::SamletSkat), false, 1},
    {13034, R3(&P::BetaltSkat), true, 1},
    // What goes back onto the residual tax: the set-off amount left unused and the part given to the
    // spouse; what the spouse's set-off amount covered comes off it.
    {13464, R3(&P::OverskudRest), false, 2},
    {13465, R3(&P::OverfoertTilAegtefaelle), false, 2},
    {13466, R3(&P::ModtagetFraAegtefaelle), true, 2, e::Streg},
    {13035, R3(&P::Rest), false, 1},
    {13036, R3(&P::PctTill), false, 1, e::Streg},
    {13037, R3(&P::RestOverSkat), false, 1, e::DobbeltStreg | e::Tom},
};

double Felt0530(const tax_calc::Beregning& b, int p) { return b.PersonGrundlag.Felt0530[p]; }
double Felt0355(const tax_calc::Beregning& b, int p) { return b.PersonGrundlag.Felt0355[p]; }

// The basis lines of the bottom tax after the positive net capital income, which SkrivBundskat writes
// under the heading of the capital-income section that fits the civil status.
constexpr LinjeBeskrivelse kBundskat[] = {
    {12040, Beregnet(Felt0530), false, 2},
    {12087, Beregnet(Felt0355), false, 2},
    {13284, IkkeOpgjort(), true, 2, e::Streg},
    {13202, R1(&P::BundskatGrundlagRes), false, 1, e::DobbeltStreg},
};

}  // namespace

const AfsnitBeskrivelse Indkomstopgoerelse{103, kIndkomstopgoerelse};
const AfsnitBeskrivelse Aktieindkomst{104, kAktieindkomst};
const AfsnitBeskrivelse Skatteoversigt{105, kSkatteoversigt};
const AfsnitBeskrivelse Skatteoversigt2{106, kSkatteoversigt2};
const AfsnitBeskrivelse Afsnit108{108, kAfsnit108};
const AfsnitBeskrivelse Afsnit113{103, kAfsnit113};
const AfsnitBeskrivelse CFCSkat{122, kCFCSkat};
const AfsnitBeskrivelse Ejendomsvaerdiskat{123, kEjendomsvaerdiskat};
const AfsnitBeskrivelse GroenCheck{164, kGroenCheck};
const AfsnitBeskrivelse Afsnit124{124, kAfsnit124};
const AfsnitBeskrivelse Forskerindkomst{163, kForsker};
const AfsnitBeskrivelse Restskat{128, kRestskat};
const std::span<const BetaltLinje> BetaltSkat{kBetaltSkat};
const std::span<const LinjeBeskrivelse> BundskatLinjer{kBundskat};

}  // namespace quarel::tax_printouts::detaljeret

namespace quarel::tax_printouts {

std::int32_t EgetTekstNr(std::int32_t nr) {
  switch (nr) {
    case 559:    // the dividend of a person with limited liability
    case 13015:  // the foreign-income relief in total
    case 13019:  // share tax at the low rate
    case 13025:  // the further share tax
    case 13026:  // share tax at the high rate
    case 13084:  // the personal-income base
    case 13130:  // share tax moved between the spouses, either way
    case 13180:  // the whole-year taxable income
    case 13485:  // the equalisation base above the thresholds
    case 18959:  // the taxable income in total
      return 31000 + nr % 1000;
  }
  return nr;
}

}  // namespace quarel::tax_printouts
