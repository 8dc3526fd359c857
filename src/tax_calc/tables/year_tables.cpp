/*
 * Builds per-year tables and gives access by year index or stored position; a position outside the
 * layout raises a run-time error.
 */
#include "tax_calc/tables/year_tables.h"

#include <algorithm>

#include "base/exceptions.h"

namespace quarel::tax_calc {
namespace {

constexpr int RangeCheckError = 201;

}  // namespace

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
  // The unused thirteenth slot stays 0, which keeps the defaulted comparison of equal tables true.
  std::fill_n(t.v_.begin(), 12, vaerdi);
  return t;
}


void AarsTabel::SaetVedIndeks(std::uint8_t aarIdx, double vaerdi) { v_[plads(aarIdx)] = vaerdi; }

double AarsTabel::Raekke(std::size_t i) const {
  if (i >= antal_) base::RaiseRunError(RangeCheckError);
  return v_[i];
}

}  // namespace quarel::tax_calc
