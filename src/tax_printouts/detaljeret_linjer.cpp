#include "tax_printouts/detaljeret_linjer.h"

#include <array>

#include "tax_calc/core/calc_context.h"
#include "tax_calc/tables/year_tables.h"

namespace quarel::tax_printouts::detaljeret {
namespace {

using P = tax_calc::ResultatPerson;
using O = tax_calc::ResultatOversigtRec;
using B = Betingelse;
namespace e = efter;

// Personal income plus capital income less deductions, of the second record.
double IndkomstIAlt(const tax_calc::Beregning& b, int p) {
  const P& r = b.R2[p];
  return r.PersIndk + r.KapIndk - r.LignFradr3;
}

constexpr LinjeBeskrivelse kIndkomstopgoerelse[] = {
    {13052, R2(&P::PersIndk), false, 1},
    {13053, R2(&P::KapIndk), false, 1},
    {13054, R2(&P::LignFradr3), true, 1, e::Streg},
    {18919, Beregnet(IndkomstIAlt), false, 1},
    {13058, R2(&P::ParOverfoertBeloebDelRes), true, 1},
    {454, Felt(454), true, 2, e::Streg},
    {13097, R2(&P::SkplIndkBeregnet), false, 1},
    {13111, R2(&P::SkplIndkUnderskud), false, 1},
    {13436, R3(&P::NegSkattepligtigDaekket), false, 2, e::Streg},
    {18959, R2(&P::SkplIndkDel), false, 1, e::DobbeltStreg | e::Tom},
};

double VirksomhedsskatVSO(const tax_calc::Beregning& b, int p) { return b.R3[p].VirkSkat2 + b.R3[p].UdlLempVSOSkat; }
double VirksomhedsskatKAO(const tax_calc::Beregning& b, int p) { return b.R3[p].VirkSkat3 + b.R3[p].UdlLempKAOSkat; }

constexpr LinjeBeskrivelse kSkatteoversigt[] = {
    {13116, R3(&P::AMBidrSmBrutto), false, 1},
    {13322, R3(&P::BundSkat), false, 1},
    {13324, R3(&P::TopSkat), false, 1},
    {13486, R3(&P::UdlignSkat), false, 1},
    {13450, R3(&P::SundSkat), false, 1},
    {13325, R3(&P::KommSkat), false, 1},
    {13327, R3(&P::KirkeSkat), false, 1},
    {13026, R3(&P::AktieskatH), false, 2},
    {13019, R3(&P::AktieskatL), false, 2},
    {13025, R3(&P::AktieskatAndenDel), false, 2},
    {13145, R3(&P::UdbSkatModrUdl), false, 2},
    {13191, R3(&P::EjdSkat), false, 2},
    {13160, R3(&P::CFCSkat), false, 2},
    {13424, Beregnet(VirksomhedsskatVSO), false, 2},
    {13425, Beregnet(VirksomhedsskatKAO), false, 2},
    {13426, R3(&P::VirkSkat4), false, 2},
    {13427, R3(&P::VirkSkat5), false, 2},
    {576, Felt(576), true, 2},
    {13234, R3(&P::NegativVirkSkatRest), false, 2},
    {13130, R3(&P::AktSkatOverf), false, 2},
    {13017, R3(&P::EndeligSkatUdbytte), false, 2},
    {13273, R3(&P::SkraaNedslagPI), false, 2},
    {13285, R3(&P::SkraaNedslagKI), false, 2},
    {13522, R2(&P::KompensationBrugt), true, 2},
    {13015, R3(&P::LempelseIAlt), true, 2},
    {13118, R3(&P::AMIndeholdtIAlt), true, 2},
    {13263, R3(&P::ModregningIAlt), true, 2, e::Streg},
    {18929, R3(&P::SamletSkat), false, 1, e::DobbeltStreg | e::Tom},
};

constexpr LinjeBeskrivelse kAfsnit108[] = {
    {13052, R1(&P::PersIndk), false, 1},
    {355, Felt(355), true, 2},
    {356, Felt(356), true, 2},
    {530, Felt(530), true, 2},
    {533, Felt(533), true, 2, e::Streg},
    {13084, R1(&P::PersIndkGrundlag), false, 1, e::DobbeltStreg | e::Tom},
    {12, R2(&P::PersIndkGrundlag), false, 1, e::DobbeltStreg, B::Delaar},
};

constexpr LinjeBeskrivelse kAfsnit113[] = {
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

constexpr LinjeBeskrivelse kAfsnit124[] = {
    {13123, R3(&P::ArbejdsmBidr), false, 1},
    {13118, R3(&P::AMIndeholdtIAlt), true, 2, e::Streg},
    {13119, R3(&P::AMRestIAlt), false, 1, e::DobbeltStreg | e::Tom},
    {18930, R3(&P::SamletSkat), false, 1, e::Streg},
    {13478, R3(&P::PaaregnetBetalt), true, 1},
    {8888, Felt(8888), true, 1, e::Streg},
    {18931, R3(&P::SamletSkatNetto), false, 1, e::DobbeltStreg | e::Tom},
};

constexpr BetaltLinje kBetaltSkat[] = {
    {{361, Felt(361), false, 1}, true, true},
    {{342, Felt(342), false, 2}, true, true},
    {{1003, Felt(1003), false, 2}, true, true},
    {{1004, Felt(1004), false, 2}, true, true},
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
    {13464, R3(&P::ModtagetFraAegtefaelle), false, 2},
    {13466, R3(&P::OverfoertTilAegtefaelle), true, 2, e::Streg},
    {13035, R3(&P::Rest), false, 1},
    {13036, R3(&P::PctTill), false, 1, e::Streg},
    {13037, R3(&P::RestOverSkat), false, 1, e::DobbeltStreg | e::Tom},
};

// The basis lines of the bottom tax, after its rate line.
constexpr LinjeBeskrivelse kBundskat[] = {
    {13084, R1(&P::PersIndkGrundlag), false, 1},
    {13202, R1(&P::BundskatGrundlagRes), false, 1, e::DobbeltStreg},
};

double SundSats(const tax_calc::Beregning& b, int) {
  return b.Aarstabeller.SundhedsbidragTabel.VedIndeks(tax_calc::AarIndeks(tax_calc::IndkomstAar)) * 100;
}
double KommuneSats(const tax_calc::Beregning& b, int p) { return b.PersonGrundlag.KommunePct[p]; }
double KirkeSats(const tax_calc::Beregning& b, int p) { return b.PersonGrundlag.KirkePct[p]; }

}  // namespace

const AfsnitBeskrivelse Indkomstopgoerelse{103, kIndkomstopgoerelse};
const AfsnitBeskrivelse Skatteoversigt{105, kSkatteoversigt};
const AfsnitBeskrivelse Afsnit108{108, kAfsnit108};
const AfsnitBeskrivelse Afsnit113{103, kAfsnit113};
const AfsnitBeskrivelse CFCSkat{122, kCFCSkat};
const AfsnitBeskrivelse Ejendomsvaerdiskat{123, kEjendomsvaerdiskat};
const AfsnitBeskrivelse Afsnit124{124, kAfsnit124};
const AfsnitBeskrivelse Restskat{128, kRestskat};
const std::span<const BetaltLinje> BetaltSkat{kBetaltSkat};
const std::span<const LinjeBeskrivelse> BundskatLinjer{kBundskat};

const KaskadeBeskrivelse Sundhedsbidrag{154, 20438, SundSats, {13450, R3(&P::SundSkat), false, 1}};
const KaskadeBeskrivelse Kommuneskat{119, 12002, KommuneSats, {13325, R3(&P::KommSkat), false, 1}};
const KaskadeBeskrivelse Kirkeskat{120, 12003, KirkeSats, {13327, R3(&P::KirkeSkat), false, 1}};

}  // namespace quarel::tax_printouts::detaljeret
