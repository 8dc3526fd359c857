/*
 * Turns a component number into a block offset in the record and answers yes-or-no questions about
 * what the record holds. Markers lie apart from the amounts, so a block may hold amounts that the
 * marker-based questions pass over. Income, business and pension questions share one path: pick
 * the components, drop the unmarked ones, then test a fixed list of amounts in the component's
 * block. Their lists do not overlap, so a component with business amounts alone has no income
 * here.
 */
#include "customer_data/udland_rec.h"

#include <algorithm>
#include <initializer_list>

#include "base/numbers.h"

namespace quarel::customer_data {

// ---- UdlandRecType

std::size_t UdlandRecType::BlokStart(int komponent) {
  using namespace udland;
  // Component 2 starts at 560 + 1915 = 2475, and component 19 at 4390 + 15 * 3720 = 60190. Country
  // blocks count from 4 because component 3 lies after them.
  if (ErLoenKomponent(komponent)) return kLoenBlokke + kLoenBlokBytes * static_cast<std::size_t>(komponent - 1);
  if (ErLandKomponent(komponent)) return kLandBlokke + kLandBlokBytes * static_cast<std::size_t>(komponent - 4);
  if (komponent == 3) return kDisBlok;
  if (komponent == 20) return kKomp20Blok;
  base::RaiseRunError(201);
}

namespace {
// The record offset of a marker, or kUdlandRecBytes when there is none.
std::size_t markeringPlads(int komponent, int person) {
  if (person != 1 && person != 2) return kUdlandRecBytes;
  // Must come before the range test, which would turn 20 away; its two markers lie at 458 and 459,
  // outside the two runs of 19.
  if (komponent == 20) return udland::kKomp20Markering + static_cast<std::size_t>(person - 1);
  if (komponent < 1 || komponent > 19) return kUdlandRecBytes;
  return (person == 1 ? udland::kMarkering1 : udland::kMarkering2) + static_cast<std::size_t>(komponent - 1);
}
}  // namespace

std::uint8_t UdlandRecType::Markering(int komponent, int person) const {
  const std::size_t plads = markeringPlads(komponent, person);
  // The offset equal to the record size means no such marker, so nothing is read past the end.
  return plads < kUdlandRecBytes ? Get<std::uint8_t>(plads) : std::uint8_t{0};
}

void UdlandRecType::SetMarkering(int komponent, int person, std::uint8_t v) {
  const std::size_t plads = markeringPlads(komponent, person);
  if (plads < kUdlandRecBytes) Set(plads, v);
}

// ---- questions

std::uint8_t UdlandKomponentMarkering(const UdlandRecType& rec, int komponent, int person) {
  return rec.Markering(komponent, person);
}

// Looks at markers only; a marked component counts even when all its amounts are 0.
bool UdlandHarData(const UdlandRecType& rec, bool medPerson1, bool medPerson2, bool medKomp3, bool medKomp20) {
  for (int p = 1; p <= 2; ++p) {
    if (!(p == 1 ? medPerson1 : medPerson2)) continue;
    for (int c = 1; c <= udland::kAntalKomponenter; ++c) {
      if ((c == 3 && !medKomp3) || (c == 20 && !medKomp20)) continue;
      if (rec.Markering(c, p) != 0) return true;
    }
  }
  return false;
}

bool UdlandKomponentValgt(const UdlandRecType& rec, int komponent, int person) {
  // Component 0 takes in 3 and 20 unconditionally, unlike UdlandHarData.
  if (komponent != 0) return rec.Markering(komponent, person) != 0;
  for (int c = 1; c <= udland::kAntalKomponenter; ++c)
    if (rec.Markering(c, person) != 0) return true;
  return false;
}

// Compares exactly with 0, so a tiny remainder counts here, and the marker is not consulted.
bool UdlandPersonBlokHarBeloeb(ConstUdlandBlok loenBlok, int person) {
  return loenBlok.Beloeb(loen::kBdrPlLnFr, person, 1) != 0;
}

bool UdlandLandHarBeloeb(ConstUdlandBlok landBlok, int person) {
  return landBlok.Beloeb(land::kLnBdrPlFr, person, 1) != 0 || landBlok.Beloeb(land::kAndnBdrPlFr, person, 1) != 0;
}

namespace {

bool taeller(double x) { return base::ZeroIfTiny(x) != 0; }

// Tests each amount by itself, so 100 in one field and -100 in another still count instead of
// cancelling out.
bool enAfDelAar(ConstUdlandBlok blok, std::initializer_list<std::size_t> felter, int person) {
  return std::any_of(felter.begin(), felter.end(),
                     [&](std::size_t f) { return taeller(blok.Beloeb(f, person, 1)); });
}

// The components a question looks at: the one asked, or all twenty for 0.
template <class F>
bool nogenKomponent(int komponent, F&& f) {
  // The number is passed on unchecked, so f itself must cope with one outside 1..20.
  if (komponent != 0) return f(komponent);
  for (int c = 1; c <= udland::kAntalKomponenter; ++c)
    if (f(c)) return true;
  return false;
}

bool komponentHarIndkomst(const UdlandRecType& rec, int c, int p, bool medDKDepot) {
  // Also guards the calls below: component 21 or person 3 reads as unmarked and leaves here,
  // before Blok or Beloeb would raise a run-time error.
  if (rec.Markering(c, p) == 0) return false;
  const ConstUdlandBlok b = rec.Blok(c);
  using namespace land;
  if (udland::ErLoenKomponent(c))
    return enAfDelAar(b,
                      {loen::kBdrPlLnFr, loen::kArbmBdrLn, loen::kBdrPlLnEf, loen::kBruttLn, loen::kStdFrdr,
                       loen::kForsikr, loen::kAndrFrd, loen::kBundFrd, loen::kKost, loen::kLogi, loen::kBefordr,
                       loen::kOblSocB, loen::kAMBidrIndeh, loen::kReserveret603, loen::kEngangsIndt,
                       loen::kEngangsUdg, loen::kArbAdmKPens},
                      p);
  if (c == 3) return enAfDelAar(b, {dis::kDISIndkomst, dis::kDISFradrag, dis::kDISDage, dis::kDISFelt0519}, p);
  if (c == 20) return enAfDelAar(b, {komp20::kKomp20Felt1025, komp20::kKomp20Felt1026}, p);
  // Only 4 to 19 get this far. The offsets added to kFOFelt671 reach fields 672 to 674, at 1312,
  // 1344 and 1376.
  if (enAfDelAar(b,
                 {kLnBdrPlFr,        kLnArbmBdr,         kLnBdrPlEf,       kPILn,
                  kPIAndnEjBdrPl,    kKIUdbtt,           kKIRntInd,        kKIRntUdg,
                  kPIRlty,           kKIAndn,            kKIAndrFrdr,      kLIStdLn,
                  kLIArbjdsLsh,      kLIAndr,            kSKBtltIndkSkt,   kLIBund,
                  kAKUdbytteNot,     kAKAndenNot,        kAKIndeholdt,     kPIPensionPrivat,
                  kLIKost,           kLILogi,            kLIBefordr,       kKIVrdStgnPens,
                  kFOFelt671,        kFOFelt671 + 32,    kFOFelt671 + 64,  kFOFelt671 + 96,
                  kCFCIndk,          kCFCSelskSkat,      kSKBtltIndkSktUdb, kSKBtltIndkSktRnt,
                  kSKBtltIndkSktRlt, kSKBtltIndkSktKap,  kAndnBdrPlFr,     kAndnArbmBdr,
                  kAKUdbytteUNot,    kAKAndenUNot,       kPIBestHonorarFr, kPIBestHonorarBdr,
                  kPIBestHonorarEf,  kPIPensionSocial,   kPIPensionOffentlig, kKIndkomstFraEjd},
                 p))
    return true;
  // The flag matters only for country components.
  return medDKDepot && enAfDelAar(b, {kAKUdbytteDKDepot, kAKIndeholdtDKDepot}, p);
}

}  // namespace

bool UdlandHarIndkomst(const UdlandRecType& rec, int komponent, int person, bool medDKDepot) {
  return nogenKomponent(komponent, [&](int c) { return komponentHarIndkomst(rec, c, person, medDKDepot); });
}

bool UdlandHarVirksomhedsindkomst(const UdlandRecType& rec, int komponent, int person) {
  return nogenKomponent(komponent, [&](int c) {
    // The country test must precede the reads: in component 3, offset 1408 would land at 63910 +
    // 1408 = 65318, past the record's 64842 bytes.
    if (!udland::ErLandKomponent(c) || rec.Markering(c, person) == 0) return false;
    const ConstUdlandBlok b = rec.Blok(c);
    using namespace land;
    // Both columns are tried, so an amount entered only as whole-year counts here, though not in
    // the income and pension questions.
    for (std::size_t f : {kPIVrkOv, kPIVrkRnt, kPIVrkKnt, kVOKptlAfkst, kVOIndkVrkshsOrd, kVORntKrrktn,
                          kFOVrkFelt671, kFOVrkFelt671 + 32, kFOVrkFelt671 + 64, kFOVrkFelt671 + 96,
                          kSKBtltIndkSktVrk})
      for (int k = 1; k <= 2; ++k)
        if (taeller(b.Beloeb(f, person, k))) return true;
    return false;
  });
}

bool UdlandHarPension(const UdlandRecType& rec, int komponent, int person) {
  return nogenKomponent(komponent, [&](int c) {
    if (!udland::ErLandKomponent(c) || rec.Markering(c, person) == 0) return false;
    return enAfDelAar(rec.Blok(c), {land::kPIPensionSoCredit, land::kPIPensionSoExemption, land::kSKBtltSkatPensionSo},
                      person);
  });
}

}  // namespace quarel::customer_data
