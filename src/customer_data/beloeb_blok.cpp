/*
 * Copies amounts between the two block layouts cell by cell, and scrambles single amounts
 * bytewise.
 */
#include "customer_data/beloeb_blok.h"

#include <cstring>

namespace quarel::customer_data {

void Blok32TilBlok48(std::span<const std::uint8_t, kBlok32> kilde, std::span<std::uint8_t, kBlok48> maal) noexcept {
  // Built locally first, so the 4-byte words are 0 and kilde may overlap maal.
  Blok48 blok{};
  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 2; ++k) std::memcpy(&blok[CelleOffset(p, k)], &kilde[Celle32Offset(p, k)], 8);
  std::memcpy(maal.data(), blok.data(), kBlok48);
}

void Blok48TilBlok32(std::span<const std::uint8_t, kBlok48> kilde, std::span<std::uint8_t, kBlok32> maal) noexcept {
  Blok32 blok{};
  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 2; ++k) std::memcpy(&blok[Celle32Offset(p, k)], &kilde[CelleOffset(p, k)], 8);
  std::memcpy(maal.data(), blok.data(), kBlok32);
}

// Works on the bytes, not the number: 0.0 becomes eight bytes of 0xA5.
double XorDouble(double value) noexcept {
  std::uint8_t b[8];
  std::memcpy(b, &value, 8);
  for (std::uint8_t& x : b) x ^= kBeloebScrambleByte;
  std::memcpy(&value, b, 8);
  return value;
}

}  // namespace quarel::customer_data
