/*
 * Converts one field between its per-person object and the flat form, in both directions for
 * amounts and towards the flat form for the small values. Amounts pass through as doubles, with
 * XorDouble applied on request; small values are fetched per person and joined into one word by
 * ParBits.
 */
#include "customer_data/felt_blok.h"

namespace quarel::customer_data {

namespace {

template <class Felt, class Omvend>
std::uint16_t ParBits(const Felt& felt, bool inverter, Omvend omvend) {
  const auto vaerdi = [&](int p) {
    const std::uint8_t b = felt.GetValue(p);
    return static_cast<std::uint16_t>(inverter ? omvend(b) : b);
  };
  // Inverted yes/no bytes 1 and 0 become 0 and 1, which gives 0x0100; inverted toggle bytes 254
  // and 255 give 0x0001.
  return static_cast<std::uint16_t>(vaerdi(1) | vaerdi(2) << 8);
}

std::uint8_t Komplement(std::uint8_t b) { return static_cast<std::uint8_t>(255 - b); }

}  // namespace

void FeltTilSkattePostBlok(const TSDoubFeltObj& felt, bool klar, BeloebBlok blok) {
  Blok48 ny{};
  const BeloebBlok nyBlok(ny);
  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 2; ++k) {
      const double total = felt.GetSpcFelt(p, k).GetTotal();
      nyBlok.SetBeloeb(p, k, klar ? XorDouble(total) : total);
    }
  // Copying the complete local block also overwrites what the target held between the amounts.
  std::copy(ny.begin(), ny.end(), blok.Bytes().begin());
}

void SkattePostBlokTilFelt(ConstBeloebBlok blok, TSDoubFeltObj& felt, bool scramble) {
  for (int p = 1; p <= 2; ++p)
    for (int k = 1; k <= 2; ++k) {
      const double celle = blok.Beloeb(p, k);
      felt.GetSpcFelt(p, k).SetTotal(scramble ? XorDouble(celle) : celle);
    }
}

std::uint16_t BoolFeltBits(const TSBoolFeltObj& felt, bool inverter) {
  return ParBits(felt, inverter, [](std::uint8_t b) { return static_cast<std::uint8_t>(b ^ 1); });
}

std::uint16_t ToggFeltBits(const TSToggFeltObj& felt, bool inverter) { return ParBits(felt, inverter, Komplement); }

std::uint16_t ByteFeltBytes(const TSByteFeltObj& felt, bool inverter) { return ParBits(felt, inverter, Komplement); }

}  // namespace quarel::customer_data
