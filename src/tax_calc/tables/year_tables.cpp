#include "tax_calc/tables/year_tables.h"

#include <algorithm>

#include "base/exceptions.h"

namespace quarel::tax_calc {
namespace {

constexpr std::uint16_t FoersteAar = 2007;
constexpr std::uint16_t SidsteAar = 2019;
constexpr int RangeCheckError = 201;

}  // namespace

std::uint8_t AarIndeks(std::uint16_t aar) {
  if (aar < FoersteAar || aar > SidsteAar) return SidsteAar - FoersteAar;
  return static_cast<std::uint8_t>(aar - FoersteAar);
}

AarsTabel::AarsTabel(std::size_t antal, const double* vaerdier) : antal_(antal) {
  if (vaerdier != nullptr) std::copy_n(vaerdier, antal, v_.begin());
}

AarsTabel AarsTabel::Fast2007(double vaerdi) {
  AarsTabel t(13, nullptr);
  t.v_.fill(vaerdi);
  return t;
}

AarsTabel AarsTabel::Fast2008(double vaerdi) {
  AarsTabel t(12, nullptr);
  std::fill_n(t.v_.begin(), 12, vaerdi);
  return t;
}

std::size_t AarsTabel::plads(std::uint8_t aarIdx) const {
  if (aarIdx > 12 || (antal_ == 12 && aarIdx == 0)) base::RaiseRunError(RangeCheckError);
  return antal_ == 13 ? aarIdx : static_cast<std::size_t>(aarIdx - 1);
}

double AarsTabel::VedIndeks(std::uint8_t aarIdx) const { return v_[plads(aarIdx)]; }

void AarsTabel::SaetVedIndeks(std::uint8_t aarIdx, double vaerdi) { v_[plads(aarIdx)] = vaerdi; }

double AarsTabel::Raekke(std::size_t i) const {
  if (i >= antal_) base::RaiseRunError(RangeCheckError);
  return v_[i];
}

}  // namespace quarel::tax_calc
