#pragma once
// How near a calculated amount must come to the one expected.

namespace quarel::tax_calc::test {

inline constexpr double Taet = 1e-6;

}  // namespace quarel::tax_calc::test
