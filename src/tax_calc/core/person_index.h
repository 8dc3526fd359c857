#pragma once
// Arrays indexed the way the calculation speaks: person 1 and person 2, deficit kinds 1 to 6 and so on.
// Index i of a Fra1<T, N> is entry i (1..N), stored first to last, so PersonPar<T>[1] is person 1 and
// PersonPar<T>[2] person 2 everywhere in the calculation. ParOgPersoner<T> adds entry 0 for the couple.

#include <array>
#include <cassert>
#include <cstddef>

namespace quarel::tax_calc {

template <class T, int N>
struct Fra1 {
  std::array<T, N> v{};

  constexpr T& operator[](int i) {
    assert(i >= 1 && i <= N);
    return v[static_cast<std::size_t>(i - 1)];
  }
  constexpr const T& operator[](int i) const {
    assert(i >= 1 && i <= N);
    return v[static_cast<std::size_t>(i - 1)];
  }
  static constexpr int antal() { return N; }
  bool operator==(const Fra1&) const = default;
};

// Per person: [1] person 1, [2] person 2.
template <class T>
using PersonPar = Fra1<T, 2>;

// [0] the couple together, [1] person 1, [2] person 2.
template <class T>
struct ParOgPersoner {
  std::array<T, 3> v{};

  constexpr T& operator[](int i) {
    assert(i >= 0 && i <= 2);
    return v[static_cast<std::size_t>(i)];
  }
  constexpr const T& operator[](int i) const {
    assert(i >= 0 && i <= 2);
    return v[static_cast<std::size_t>(i)];
  }
  bool operator==(const ParOgPersoner&) const = default;
};

// The spouse of person p.
constexpr int Aegtefaelle(int person) { return 3 - person; }

}  // namespace quarel::tax_calc
