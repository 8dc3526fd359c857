// The grid of the input windows with 2,000 rows of wrapped captions: filling the model, computing the
// row heights from the captions, and one paint pass of the view into an image (offscreen platform).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <memory>
#include <string>

#include "ui/qt/grid_view.h"

namespace {

using namespace quarel::ui;

constexpr int kRows = 2000;
constexpr int kCols = 9;

// Two short and two long captions, repeated by row number modulo 4, so rows 0 and 3 hold short
// ones and rows 1 and 2 long ones.
const char* const kCaptions[] = {
    "Lønindkomst",
    "Renteindtægter af bankindeståender, obligationer og pantebreve, som ikke er indberettet af banken",
    "Fradrag for renteudgifter af gæld til pengeinstitutter, realkreditinstitutter og lignende, herunder "
    "renter af studielån og gæld til det offentlige",
    "Befordringsfradrag",
};

void Fill(GridModel& grid) {
  grid.BeginUpdate();
  // The widths add up to 762, less than the 900 the paint benchmarks give the view. Both arrays
  // need one entry for each of the kCols columns.
  const int widths[kCols] = {300, 32, 15, 90, 90, 15, 90, 90, 40};
  const char* headings[kCols] = {"", " Felt", "", " Person 1", " 1: Helår", "", " Person 2", " 2: Helår", " Rb."};
  for (int c = 0; c < kCols; ++c) {
    grid.SetColumnWidth(c, widths[c]);
    grid.SetHeading(c, headings[c]);
  }
  for (int r = 0; r < kRows; ++r) {
    grid.SetKind(r, 0, CellKind::Caption);
    grid.SetText(r, 0, kCaptions[r % 4]);
    grid.SetLocked(r, 0, true);
    grid.SetColor(r, 0, clSilver);
    grid.SetKind(r, 1, CellKind::FieldNumber);
    grid.SetText(r, 1, std::to_string(200 + r));
    grid.SetLocked(r, 1, true);
    for (int c : {2, 5}) {
      grid.SetKind(r, c, CellKind::SubSpecBox);
      // The state cycles through 0, 1 and 2 by row, so row 4 gets state 1.
      grid.SetBoxState(r, c, r % 3);
      grid.SetColor(r, c, clSilver);
    }
    for (int c : {3, 4, 6, 7}) {
      grid.SetKind(r, c, CellKind::Amount);
      // The amount varies with row and column: row 2, column 3 gives 1234 * 5 = 6170.
      grid.SetAmount(r, c, 1234.0 * (r + c));
    }
    grid.SetKind(r, 8, CellKind::FieldNumber);
    // The number repeats every 100 rows: rows 7 and 107 both give "17", and row 42 gives "142".
    grid.SetText(r, 8, "1" + std::to_string(r % 100));
  }
  grid.EndUpdate();
}

void BM_Fill(benchmark::State& state) {
  for (auto _ : state) {
    GridModel grid(kRows, kCols);
    Fill(grid);
    benchmark::DoNotOptimize(grid.RowCount());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_RowHeights(benchmark::State& state) {
  GridModel grid(kRows, kCols);
  Fill(grid);
  GridView view(grid);
  for (auto _ : state) {
    // The 2,000 resets are kept out of the measured time. Without them, later rounds would start
    // from heights already computed.
    state.PauseTiming();
    grid.BeginUpdate();  // forget the heights of the round before
    for (int r = 0; r < kRows; ++r) grid.SetRowHeight(r, 0);
    grid.EndUpdate();
    state.ResumeTiming();
    grid.CalcRowHeights(0, 4, view.Measure());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_PaintPass(benchmark::State& state) {
  GridModel grid(kRows, kCols);
  Fill(grid);
  GridView view(grid);
  // The view is not shown on a screen, so its size is set by hand. This must come before the image
  // is made, which takes its size from the view.
  view.resize(900, 700);
  // The heights are computed before the timed loop, so that only painting is measured.
  grid.CalcRowHeights(0, 4, view.Measure());
  QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) view.render(&image);
  // The rate counts all rows of the grid, not only those that fit into the 700 pixels of the
  // view's height.
  state.SetItemsProcessed(state.iterations() * kRows);
}

// All three, as a window does it once.
void BM_FillHeightsAndPaint(benchmark::State& state) {
  for (auto _ : state) {
    GridModel grid(kRows, kCols);
    Fill(grid);
    // The order matters: the view measures the captions for the row heights, and those must be in
    // place before the render.
    GridView view(grid);
    view.resize(900, 700);
    grid.CalcRowHeights(0, 4, view.Measure());
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    view.render(&image);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK(BM_Fill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RowHeights)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillHeightsAndPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Set only when the environment names no platform, so another one can be chosen from outside. It
  // must happen before the application object is constructed, which loads the platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // GridView is painted as a widget, which needs a QApplication that outlives the benchmarks.
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
