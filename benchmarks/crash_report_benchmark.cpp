// The crash-report viewer naming a report of 1,000 address lines from the program's DWARF, the debug
// information loaded afresh for each viewing as the viewer does.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/folders.h"
#include "ui/core/crash_report.h"
#include "ui/core/crash_report_viewer.h"

namespace {

namespace crash = quarel::ui::crash;

[[gnu::noinline]] void Deep(int depth) {
  if (depth == 0) throw std::runtime_error("Testfejl");
  Deep(depth - 1);
  benchmark::DoNotOptimize(depth);
}

// Reports of 25 stacks of up to 24 addresses each, until there are 1,000 address lines.
std::string Report() {
  std::string report;
  int lines = 0;
  for (int depth = 0; lines < 1000; depth = (depth + 1) % 30) {
    try {
      Deep(depth);
    } catch (const std::exception& e) {
      const auto stack = crash::StackOf(&e);
      for (std::uintptr_t a : stack->addresses) {
        if (lines == 1000) break;
        report += crash::AddressLine(a) + "\r\n";
        ++lines;
      }
    }
  }
  return report;
}

void BM_NameReport(benchmark::State& state) {
  const std::string report = Report();
  for (auto _ : state) {
    crash::AddressNamer namer(quarel::platform::programPath());
    benchmark::DoNotOptimize(crash::AnnotateReport(report, namer));
  }
}
BENCHMARK(BM_NameReport)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
