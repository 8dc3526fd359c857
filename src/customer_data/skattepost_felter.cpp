#include "customer_data/skattepost_felter.h"

namespace quarel::customer_data {
namespace {

// Codes of digits index 0 to 9999, codes "T000" to "T999" 10000 onwards; the record holds no code
// with another letter.
constexpr std::size_t kIndeksStoerrelse = 11000;

constexpr std::optional<std::size_t> IndeksAf(FeltKode kode) {
  if (const auto nr = kode.Nummer()) return static_cast<std::size_t>(*nr);
  if (kode.Foerste() == 'T') return 10000 + static_cast<std::size_t>(kode.Digits());
  return std::nullopt;
}

// Position + 1 in the exchange table of the first exchange of each code; 0 for none.
constexpr std::array<std::uint16_t, kIndeksStoerrelse> ByggIndeks() {
  std::array<std::uint16_t, kIndeksStoerrelse> out{};
  for (std::size_t i = 0; i < kSkattePostFelter.size(); ++i) {
    const std::size_t ix = *IndeksAf(kSkattePostFelter[i].kode);
    if (out[ix] == 0) out[ix] = static_cast<std::uint16_t>(i + 1);
  }
  return out;
}

constexpr std::array<std::uint16_t, kIndeksStoerrelse> kIndeks = ByggIndeks();

constexpr std::size_t Taellinger(FeltArt art) {
  std::size_t n = 0;
  for (const SkattePostFelt& f : kSkattePostFelter) n += f.art == art ? 1 : 0;
  return n;
}

static_assert(Taellinger(FeltArt::Beloeb) == 484);
static_assert(Taellinger(FeltArt::Tekst) == 5);
static_assert(SkatBlok("0344").Offset() == 8069 && SkatBlok("0344").nr == 156);
static_assert(SkatBlok("1119").Offset() == 16229 && SkatBlok("1119").nr == 326);

}  // namespace

std::optional<SkattePostFelt> FindSkattePostFelt(FeltKode kode) noexcept {
  const auto ix = IndeksAf(kode);
  if (!ix || kIndeks[*ix] == 0) return std::nullopt;
  return kSkattePostFelter[kIndeks[*ix] - 1];
}

std::optional<SkattePostFelt> FindSkattePostFelt(int feltNr) noexcept {
  if (feltNr < 0 || feltNr > 9999) return std::nullopt;
  return FindSkattePostFelt(FeltKode(feltNr));
}

}  // namespace quarel::customer_data
