// The wrapping of table rows (WrapCells) over 10,000 rows of five cells, a text and four amounts, on the
// fixed-metric printer and on the Qt PDF printer in Times New Roman (Liberation Serif) 10 points.
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "print/fixed_metric_device.h"
#include "print/kw_printer.h"
#include "print/qt/qt_printer.h"
#include "print/table_obj.h"
#include "print/trans_obj.h"
#include "print/test_document.h"

namespace {

using namespace quarel::print;

constexpr int kRows = 10000;

const char* const kTexts[] = {"Løn", "Renteudgifter til realkreditinstitut",
                              "Fradrag for befordring mellem hjem og arbejde", "Aktieindkomst",
                              "Overskud af virksomhed, jf. virksomhedsordningen", "Ejendomsværdiskat"};

std::vector<std::unique_ptr<TLineObj>> Rows() {
  std::vector<std::unique_ptr<TLineObj>> rows;
  for (int r = 0; r < kRows; ++r) {
    auto row = std::make_unique<TLineObj>();
    for (int col = 0; col < 5; ++col) {
      row->AddCode(std::make_unique<TCodeIntegerObj>(ikBEGINCELL, col));
      const std::string text = col == 0 ? kTexts[r % 6]
                                        : quarel::base::FormatReal(0, 0, true, (r * 7919.0 + col * 104729.0) * (col == 4 ? 13 : 1));
      row->AddCode(std::make_unique<TCodeStrObj>(0, text));
      row->AddCode(std::make_unique<TCodeIntegerObj>(ikENDCELL, col));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// A text column of 5 cm and four amount columns of 2.2 cm.
void WrapRows(benchmark::State& state) {
  TTransObj trans(nullptr);
  testing::TTestDocument docu(trans);
  TTableObj table;
  table.SetTrans(&trans);
  table.GetCell(0).SetWidth(5.0F);
  for (std::uint16_t col = 1; col < 5; ++col) {
    table.GetCell(col).SetWidth(2.2F);
    table.GetCell(col).SetCellTyp(RightCell);
  }
  docu.Table = &table;
  const auto rows = Rows();
  TDivCalcObj calc;
  std::int64_t rebuilt = 0;
  for (auto _ : state) {
    for (const auto& row : rows) {
      bool replaced = false;
      rebuilt += calc.WrapCells(docu, *row, replaced, nullptr) != nullptr;
    }
  }
  state.SetItemsProcessed(state.iterations() * kRows);
  state.counters["rebuilt_rows"] = static_cast<double>(rebuilt) / static_cast<double>(state.iterations());
}

void BM_WrapCellsFixedMetric(benchmark::State& state) {
  TFixedMetricPrinting printing;
  WrapRows(state);
}
BENCHMARK(BM_WrapCellsFixedMetric)->Unit(benchmark::kMillisecond);

void BM_WrapCellsQtPdfPrinter(benchmark::State& state) {
  qt::TQtPrinting printing;
  WrapRows(state);
}
BENCHMARK(BM_WrapCellsQtPdfPrinter)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
