#include "tax_calc/core/sums_record.h"

#include <bit>
#include <cassert>
#include <cstring>

namespace quarel::tax_calc {

// The cells hold little-endian doubles; a plain copy is right only on such a machine.
static_assert(std::endian::native == std::endian::little);

std::uint8_t* SummerRec::celle(int gruppe, int person, int kolonne) const {
  assert(gruppe >= 0 && gruppe < AntalGrupper);
  assert(person == 1 || person == 2);
  assert(kolonne == 1 || kolonne == 2);
  return b_ + Offset(gruppe, person, kolonne);
}

double SummerRec::operator()(int gruppe, int person, int kolonne) const {
  double v;
  std::memcpy(&v, celle(gruppe, person, kolonne), sizeof v);
  return v;
}

void SummerRec::Saet(int gruppe, int person, int kolonne, double beloeb) {
  std::memcpy(celle(gruppe, person, kolonne), &beloeb, sizeof beloeb);
}

std::uint32_t SummerRec::Ord(int gruppe, int person, int kolonne) const {
  const std::uint8_t* c = celle(gruppe, person, kolonne) + 8;
  return static_cast<std::uint32_t>(c[0]) | static_cast<std::uint32_t>(c[1]) << 8 |
         static_cast<std::uint32_t>(c[2]) << 16 | static_cast<std::uint32_t>(c[3]) << 24;
}

void SummerRec::SaetOrd(int gruppe, int person, int kolonne, std::uint32_t ord) {
  std::uint8_t* c = celle(gruppe, person, kolonne) + 8;
  for (int i = 0; i < 4; ++i) c[i] = static_cast<std::uint8_t>(ord >> (8 * i));
}

void SummerRec::NulstilCelle(int gruppe, int person, int kolonne) {
  std::memset(celle(gruppe, person, kolonne), 0, CelleBytes);
}

void SummerRec::NulstilGruppe(int gruppe) { std::memset(Gruppe(gruppe).data(), 0, GruppeBytes); }

void SummerRec::Nulstil() { std::memset(b_, 0, Bytes); }

std::span<std::uint8_t, SummerRec::GruppeBytes> SummerRec::Gruppe(int gruppe) {
  assert(gruppe >= 0 && gruppe < AntalGrupper);
  return std::span<std::uint8_t, GruppeBytes>(b_ + GruppeBytes * static_cast<std::size_t>(gruppe),
                                               GruppeBytes);
}

}  // namespace quarel::tax_calc
