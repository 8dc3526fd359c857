/*
 * Words a list of field numbers for a message, tests a person's amounts in the listed fields and
 * recalculates their whole-year values.
 */
#include "customer_data/virksomhedsmodul_felter.h"

#include <bit>
#include <cstdint>

#include "customer_data/beloeb_blok.h"
#include "customer_data/felt_katalog.h"
#include "customer_data/felt_kode.h"
#include "customer_data/sind_obj.h"
#include "customer_data/skat_felter.h"

namespace quarel::customer_data {

std::string FeltListeTekst(std::span<const int> felter) {
  std::string s;
  const std::size_t n = felter.size();
  for (std::size_t i = 0; i < n; ++i) {
    s += std::to_string(felter[i]);
    // Written as i + 2 against n because n is unsigned and n - 2 would wrap for a single number.
    // With three numbers, i = 0 adds ", ", i = 1 adds " og " and i = 2 nothing; an empty list
    // gives just ".".
    if (i + 2 < n) s += ", ";
    else if (i + 2 == n) s += " og ";
  }
  return s + ".";
}

bool HarBeloebIFeltListe(const TSIndObj& ind, std::span<const int> felter, int person) {
  // The held form of zero is a scrambled bit pattern: compared as bits, not as a number.
  const auto nul = std::bit_cast<std::uint64_t>(ind.XorNul());
  for (int f : felter) {
    const auto* felt = ind.FindFeltAs<TSDoubFeltObj>(FeltKode(f).Tekst());
    if (felt != nullptr && std::bit_cast<std::uint64_t>(felt->GetSpcFelt(person, 1).GetTotal()) != nul) return true;
  }
  return false;
}

void OmregnFelterIListe(TSIndObj& ind, std::span<const int> felter, int person, const StamdataRecType& sd) {
  for (int f : felter) {
    const FeltKode kode(f);
    if (!ind.ErBeloebFelt(kode.Tekst())) continue;
    std::array<std::uint8_t, kBlok48> blok{};
    // The calculation works on a 48-byte block, not on the field object, so the result reaches ind
    // only through the second exchange, FraRecord.
    ind.SkattePostBeloebFelt(kode, blok, SkattePostRetning::TilRecord);
    BeregnHelaarsBeloebFelt(static_cast<std::uint16_t>(f), BeloebBlok(blok), sd, person);
    ind.SkattePostBeloebFelt(kode, blok, SkattePostRetning::FraRecord);
  }
}

}  // namespace quarel::customer_data
