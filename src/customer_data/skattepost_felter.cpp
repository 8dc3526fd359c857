/*
 * Checks the exchange table while compiling: a changed number of amount or text exchanges, or a
 * shifted offset among those tested, stops the build.
 */
#include "customer_data/skattepost_felter.h"

namespace quarel::customer_data {
namespace {

constexpr std::size_t Taellinger(FeltArt art) {
  std::size_t n = 0;
  for (const SkattePostFelt& f : kSkattePostFelter) n += f.art == art ? 1 : 0;
  return n;
}

// The count is of exchanges, so 1125 adds two to it.
static_assert(Taellinger(FeltArt::Beloeb) == 484);
static_assert(Taellinger(FeltArt::Tekst) == 5);
static_assert(SkatBlok("0344").Offset() == 8069 && SkatBlok("0344").nr == 156);
static_assert(SkatBlok("1119").Offset() == 16229 && SkatBlok("1119").nr == 326);
static_assert(FindSkattePostFelt("T638")->offset == 31429 && FindSkattePostFelt(1125)->offset == 16277);

}  // namespace
}  // namespace quarel::customer_data
