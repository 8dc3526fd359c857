#pragma once
// How much a benchmark works on. The run that only shows that a benchmark still builds and runs (the
// test build's, one run of each) sets QUAREL_BENCHMARK_KORT and takes the small size.

#include <cstdlib>

namespace quarel::benchmarks {

inline int Omfang(int fuld, int kort) { return std::getenv("QUAREL_BENCHMARK_KORT") ? kort : fuld; }

}  // namespace quarel::benchmarks
