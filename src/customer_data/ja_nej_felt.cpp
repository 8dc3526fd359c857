#include "customer_data/ja_nej_felt.h"

#include <array>
#include <cstddef>

#include "customer_data/udland_rec.h"

namespace quarel::customer_data {
namespace {

struct SkatKode {
  std::string_view kode;
  FeltKode felt;
};

constexpr std::array<SkatKode, 10> kSkatKoder{{
    {"142", "0142"},
    {"155", "0155"},
    {"343", "0343"},
    {"2106", "2106"},
    {"2107", "2107"},
    {"2108", "2108"},
    {"2109", "2109"},
    {"2113", "2113"},
    {"2116", "2116"},
    {"2117", "2117"},
}};

bool LandeIndgang(int indgang) { return indgang == 1 || indgang == 2; }
bool AndenIndgang(int indgang) { return indgang >= 4 && indgang <= 19; }

// The code's number when it is a yes/no value of a country entry that the entry has a place for.
int UdlandKode(std::string_view kode, int indgang) {
  if (kode == "16106") return LandeIndgang(indgang) ? 16106 : 0;
  if (kode == "16107") return AndenIndgang(indgang) ? 16107 : 0;
  if (kode.size() == 5 && kode.substr(0, 4) == "1400" && kode[4] >= '1' && kode[4] <= '8')
    return LandeIndgang(indgang) || AndenIndgang(indgang) ? 14000 + (kode[4] - '0') : 0;
  return 0;
}

// The per-person byte of each code in a wage entry (1-2) and in a country entry (4-19): 16106 and 16107
// the social-contribution flag, 14001 to 14008 the employer, residence, social-insurance and hired-out
// flags in the order of the foreign income form.
struct UdlandPlads {
  int kode;
  std::size_t loen;
  std::size_t land;
};

constexpr std::array<UdlandPlads, 10> kUdlandPladser{{
    {16106, loen::kSocBidrag, 0},
    {16107, 0, land::kSocBidrag},
    {14001, loen::kPrivatArbejdsgiver, land::kPrivatArbejdsgiver},
    {14002, loen::kOffentligArbejdsgiver, land::kOffentligArbejdsgiver},
    {14003, loen::kDKArbejdsgiver, land::kDKArbejdsgiver},
    {14004, loen::kUdlArbejdsgiver, land::kUdlArbejdsgiver},
    {14005, loen::kHjemmeHoerende, land::kHjemmeHoerende},
    {14006, loen::kFastDriftssted, land::kFastDriftssted},
    {14007, loen::kDKSocSikret, land::kDKSocSikret},
    {14008, loen::kArbejdsudlejet, land::kArbejdsudlejet},
}};

void SaetUdlandJaNej(UdlandRecType& udland, int kode, int person, int indgang, bool ja) {
  for (const UdlandPlads& plads : kUdlandPladser) {
    if (plads.kode != kode) continue;
    const std::size_t felt = LandeIndgang(indgang) ? plads.loen : plads.land;
    udland.Blok(indgang).SetPersonByte(felt, person, ja ? 1 : 0);
    return;
  }
}

}  // namespace

void SaetJaNejFelt(std::string_view kode, std::uint8_t person, std::uint8_t indgang, std::string_view vaerdi,
                   SkatRecType& skat, UdlandRecType* udland, StamdataRecType& stamdata) {
  const bool ja = vaerdi == "JA";
  if (kode == "SAMMEADRESSE") {
    stamdata.SetSammeAdrSom1(ja);
    return;
  }
  if (person != 1 && person != 2) return;
  for (const SkatKode& k : kSkatKoder) {
    if (k.kode == kode) {
      skat.SetJaNej(k.felt, person, ja ? 1 : 0);
      return;
    }
  }
  if (const int udlandKode = UdlandKode(kode, indgang); udlandKode != 0 && udland != nullptr)
    SaetUdlandJaNej(*udland, udlandKode, person, indgang, ja);
}

}  // namespace quarel::customer_data
