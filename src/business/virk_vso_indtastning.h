#pragma once
// The VSO arithmetic that does not depend on the disposition choices: the deposit account and the
// capital-return basis at the start and end of the year, the total withdrawals, the saved surplus at the
// start of the year after tax, taking amounts out of the rate classes of saved surplus, and the test of a
// negative deposit account against the security provision.
//
// The input computations work on a work record of 37 amounts that mirrors the VSOOpl group, with three
// values the group does not store: the deposit account on entering the scheme, a spare value and
// VKontOgGaver (which belongs to the main figures).

#include <array>
#include <cstddef>

#include "business/virk_modul.h"

namespace quarel::business {

// The amounts of a work record, in the group's order.
enum class VA : std::size_t {
  IndsKtoP1, IndsKtoP2, IndsKtoP3, IndsKtoP4, IndsKtoP5, IndsKtoP6, IndsKtoBerGrP, AfkGrP1, AfkGrP2, AfkastGrP,
  FinAkt, AfkastGrPAegtef, IndktoUExAar, Indgang, KorrEjd, Reserve, IndKonj, IndsKtoFReg, RegNegIndsKto,
  RegIndsKto, VIndskud, VHaevn, VKontOgGaver, VPrvAndel, VHaevnTotal, Sikkerhed10Juni, SikkerhedFra11Juni,
  VAfkast1, VAfkast2, VAfkast3, VAfkast4, VAfkast5, VBeregnGr, VEjendom, VAfkastU, VHensat, FinAktU, Antal
};

struct VSOArbejdsRec {
  std::array<double, static_cast<std::size_t>(VA::Antal)> v{};
  double& operator[](VA i) { return v[static_cast<std::size_t>(i)]; }
  double operator[](VA i) const { return v[static_cast<std::size_t>(i)]; }
};
static_assert(static_cast<std::size_t>(VA::Antal) == 37);

// One work record per business slot; a slot the person does not run stays zero.
using VirkVSOArbejdsRecs = std::array<VSOArbejdsRec, kMaksVirk>;

// ---- the input computations

// Clears SpecVirk of a person without businesses (both persons), then runs BeregnVSOIndtastning for each
// person of foerste..sidste whose input is specified per business.
void BeregnVSOIndtastningPersoner(VirkModul& m, int foerste, int sidste);
// Person p's VSO input: with the input specified per business, the person's values become the sums over
// the businesses the person runs (keeping the person's own VHensat and VKontOgGaver).
void BeregnVSOIndtastning(VirkModul& m, int p);

void HentVSOIndtastning(const VirkModul& m, int p, VSOArbejdsRec& rec);
// The derived values of a work record; the person's UseVOExAar decides. With virk the record is that
// business's and also gets the spouse's share of its basis.
void BeregnVSOFelter(const VirkModul& m, int p, VSOArbejdsRec& rec, const VirkRecType* virk = nullptr);
void GemVSOIndtastning(VirkModul& m, int p, const VSOArbejdsRec& rec);
void HentVirkVSOIndtastning(const VirkModul& m, int p, VirkVSOArbejdsRecs& recs);
void BeregnVirkVSOFelter(const VirkModul& m, int p, const VSOArbejdsRec& personRec, VirkVSOArbejdsRecs& recs,
                         VSOArbejdsRec& total);
void GemVirkVSOIndtastning(VirkModul& m, int p, VSOArbejdsRec& personRec, const VirkVSOArbejdsRecs& recs,
                           const VSOArbejdsRec& total);

// ---- saved surplus by rate class

// After-tax amounts of the eight classes from before-tax ones, with the total.
void OpOvEfterSkat(KonstVisning<OpOvType> foer, Visning<OpOvType> efter);
// Person p's saved surplus at the start of the year after tax: the saved surplus with the business-cycle
// reserves of the same rate joined to it, class 24.5 empty.
void HentOpOvPrimoXSkat(const VirkModul& m, int p, Visning<OpOvType> klasser);

// Taking an amount (0 or more) out of the classes 50 to 25 (class 24.5 is never touched): taget receives
// what was taken per class, each take rounded to whole kroner; klasser are reduced by it. Both totals are
// recomputed.
void ReducerOpOvNyesteFoerst(Visning<OpOvType> taget, Visning<OpOvType> klasser, double beloeb);
void ReducerOpOvAeldsteFoerst(Visning<OpOvType> taget, Visning<OpOvType> klasser, double beloeb);
// In proportion: andel (0..1) of each class, the rounding difference put on class 25 (too little) or
// taken off class 50 (too much).
void ReducerOpOvForholdsmaessigt(Visning<OpOvType> taget, Visning<OpOvType> klasser, double andel, double beloeb);
// As specified: oensket holds the wanted amount per class and receives what was taken; each class gives
// at most its wanted amount and at most beloeb (each class on its own, not summed against beloeb).
void ReducerOpOvSpecificeret(Visning<OpOvType> oensket, Visning<OpOvType> klasser, double beloeb);

// The negative deposit account of the start (VRKorr111A1) or end (VRKorr111A2) of the year against the
// security provision of 10 June: sets SikkerhedNegKto and SikkerhedGraense (1 or 2) of the person's
// disposition and answers whether either is 2.
bool SikkerhedsTest(VirkModul& m, int p);

}  // namespace quarel::business
