// Printing an income statement whose groups hold 1,000 generated lines in all: every line asks its group for the last
// printing line, and every group counts its printing lines in trial prints first, so the cost of a group must not
// grow with the square of its lines.

#include <benchmark/benchmark.h>

#include "accounting/statements/prn_styles.h"
#include "accounting/statements/stmt_root.h"

namespace {

using namespace quarel::accounting;

void PrintIncomeStatement(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  RebuildPRPrnDf();
  TRootNodeObj filled;
  auto& lig = filled.IncomeStatement->FindNode(2);
  // Most lines in one group, the rest spread over the deduction groups.
  for (int i = 0; i < lines; ++i) {
    auto& group = lig.ChildNode(i < lines / 2 ? 0 : 1 + i % 19);
    group.AddLeaf("Linje " + std::to_string(i), 1000 + i, 900 + i);
  }
  for (std::int32_t g = 0; g < lig.ChildCount(); ++g) lig.ChildNode(g).SumChildren();
  lig.SumChildren();
  for (auto _ : state) {
    state.PauseTiming();
    auto root = quarel::base::CloneAs(filled);
    root->SetLineDefs();
    root->SetParents();
    TNoteListObj notes;
    quarel::print::THiPrintNT writer;
    state.ResumeTiming();
    root->IncomeStatement->Print(writer, notes, true);
    benchmark::DoNotOptimize(writer.BodySections.size());
  }
  state.SetComplexityN(lines);
}
BENCHMARK(PrintIncomeStatement)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
