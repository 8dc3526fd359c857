// The section writer on a long statement: 20,000 rows of a five-cell layout, as RTF and printed into the
// fixed-metric printer.
#include <benchmark/benchmark.h>

#include "omfang.h"

#include "print/print_run.h"
#include "print/section_writer.h"

namespace {

using namespace quarel::print;

// Defines the five-cell section once, with one entry per cell in the width list, and adds the rows
// to it. Row 7 reads 7, "Postering nr. 7 – kørsel", 1.234,00, 7,50 and ø.
void FillStatement(THiPrintNT& hp) {
  const THiFont font{"Times New Roman", 10, 0};
  hp.DefineSection("Post", 5, 0, {1.5, 6.0, 2.5, 2.5, 2.5}, {0, 0, 2, 2, 2}, {font}, {false, true, false, false, false},
                   {0}, {1}, {0}, {0});
  for (int i = 0, rows = quarel::benchmarks::Omfang(20000, 400); i < rows; ++i) {
    const std::string n = std::to_string(i);
    // Rows 0 to 39 form one protected block, 40 to 79 the next. Both row counts are multiples of
    // 40, so the last block is closed too.
    if (i % 40 == 0) hp.StartBlockProtect();
    hp.AddSectionForOutput(kOutputBoth, kPlaceBody, "Post", {n, "Postering nr. " + n + " – kørsel", "1.234,00", "#B" + n + ",50#b", "ø"});
    if (i % 40 == 39) hp.StopBlockProtect();
  }
}

void BM_GetRTFText(benchmark::State& state) {
  THiPrintNT hp;
  FillStatement(hp);
  hp.BeginRTF(false, 29.7, 21.0, 2, 2, 2, 2, 1, 1);
  for (auto _ : state) benchmark::DoNotOptimize(hp.GetRTFText());
}
BENCHMARK(BM_GetRTFText)->Unit(benchmark::kMillisecond);

void BM_PrintBody(benchmark::State& state) {
  THiPrintNT hp;
  FillStatement(hp);
  for (auto _ : state) {
    // The run lives for one pass only, so hp.ProgPrint must be set again before each PrintBody.
    testing::TFixedRun run;
    hp.ProgPrint = &run.Print;
    benchmark::DoNotOptimize(run.Pages([&](TProgPrint&) { hp.PrintBody(); }).size());
  }
}
BENCHMARK(BM_PrintBody)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
