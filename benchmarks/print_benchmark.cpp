// The wrapping of table rows (WrapCells) over 10,000 rows of five cells, a text and four amounts, and a
// whole printout of 200 pages built, paginated and printed, on the fixed-metric printer and on the Qt PDF
// printer in Times New Roman (Liberation Serif) 10 points.
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include "omfang.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "print/fixed_metric_device.h"
#include "print/kw_printer.h"
#include "print/prog_print.h"
#include "print/qt/qt_canvas.h"
#include "print/qt/qt_printer.h"
#include "print/table_print.h"
#include "print/table_obj.h"
#include "print/trans_obj.h"
#include "print/test_document.h"

namespace {

using namespace quarel::print;

const int kRows = quarel::benchmarks::Omfang(10000, 200);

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

// ---- a printout of 200 pages

const int kPages = quarel::benchmarks::Omfang(200, 4);

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// A statement: a header, a footer with "Side x af y", and sections of a five-column table whose head
// repeats on every page (with a continuation text), the rows in keep-together groups of five.
class TStatement {
 public:
  TStatement() {
    print_.SetTable(&table_);
    print_.SetViewer(&viewer_);
    print_.SetTopMargin(1.0);
    print_.SetBotMargin(1.0);
    print_.SetLeftMargin(1.0);
    print_.OnGetHeader = [](TProgPrint& p, bool) {
      p.SetFontSize(12);
      p.WriteText("#BÅrsopgørelse 2014#b");
      p.NewLine();
      p.SetFontSize(10);
    };
    print_.OnGetFooter = [](TProgPrint& p, bool) {
      p.AddUserCode(false, "Side");
      p.NewLine();
    };
    print_.OnGetUserCode2 = [](TProgPrint&, std::uint8_t, std::uint16_t page, std::uint16_t total, std::string& code) {
      code = "Side " + std::to_string(page) + " af  " + std::to_string(total);
    };
    table_.OnGetTableCode1 = [](TProgPrint&, std::uint8_t, std::string& code) { code += " (fortsat)"; };
    print_.OnCreatePrint = [this](TProgPrint& p) {
      const Clock::time_point start = Clock::now();
      Write(p);
      writing += Clock::now() - start;
    };
  }

  TProgPrint& Print() { return print_; }
  // The canvas the building measures the fonts' heights on (the preview's).
  void UsePreviewCanvas(std::unique_ptr<TPrintCanvas> canvas) { viewer_.Canvas = std::move(canvas); }
  // Builds the document only, as the preview does before its first paint.
  void Build() { print_.Preview(); }
  std::int32_t Pages() const { return viewer_.Pages; }

  Clock::duration writing{};

 private:
  class TBuildOnly : public TViewPrint0 {
   public:
    std::unique_ptr<TPrintCanvas> Canvas;
    std::int32_t Pages = 0;
    std::uint8_t Execute() override {
      Owner->BuildForPreview();
      Pages = Owner->GetPageCount();
      return 1;
    }
    TPrintCanvas* PaintBoxCanvas() override { return Canvas.get(); }
    TDevRect PaintBoxRect() const override { return {0, 0, 800, 600}; }
  };

  void Columns() {
    table_.GetCell(0).SetWidth(6.0);
    for (std::uint16_t col = 0; col < 5; ++col) {
      table_.GetCell(col).SetLMargin(0.1);
      table_.GetCell(col).SetRMargin(0.1);
    }
    for (std::uint16_t col = 1; col < 5; ++col) {
      table_.GetCell(col).SetWidth(2.6);
      table_.GetCell(col).SetCellJust(RightCell);
      table_.GetCell(col).SetLeftLinW(1);
    }
    table_.GetCell(0).SetBotLinW(1);
  }

  // The column heads: in the head definition with the text a continued page adds, on the first page plain.
  void HeadRow(TProgPrint& p, bool repeated) {
    table_.BeginCell(0);
    if (repeated)
      table_.AddTableUserCode(true, "Tekst");
    else
      p.WriteText("Tekst");
    table_.EndCell();
    for (int col = 1; col < 5; ++col) {
      table_.BeginCell(col);
      p.WriteText(std::to_string(2010 + col));
      table_.EndCell();
    }
    p.NewLine();
  }

  void Write(TProgPrint& p) {
    p.SetFontSize(10);
    int row = 0;
    for (int section = 1; p.GetDocument().GetPageCount() < kPages; ++section) {
      p.SetTableOn(false);
      p.WriteText("#BAfsnit " + std::to_string(section) + "#b");
      p.NewLine();
      p.SetTableOn(true);
      table_.BeginTableHead();
      Columns();
      HeadRow(p, true);
      table_.EndTableHead();
      Columns();
      HeadRow(p, false);
      for (int group = 0; group < 20; ++group) {
        p.StartBlock("G" + std::to_string(group), bt_PageProtect);
        for (int k = 0; k < 5; ++k, ++row) {
          table_.BeginCell(0);
          p.WriteText(kTexts[row % 6]);
          table_.EndCell();
          for (int col = 1; col < 5; ++col) {
            table_.BeginCell(col);
            p.WriteText(quarel::base::FormatReal(0, 0, true, (row * 7919.0 + col * 104729.0)));
            table_.EndCell();
          }
          p.NewLine();
        }
        p.EndBlock(bac_PageProtect);
      }
    }
    p.SetTableOn(false);
  }

  TProgPrint print_;
  TTablePrint table_;
  TBuildOnly viewer_;
};

// Building: the writing with the measuring of every line and the page breaks (inside the printout's
// OnCreatePrint), and the end of the document (page codes resolved, neighbouring runs joined).
void BuildStatement(benchmark::State& state, std::unique_ptr<TPrintCanvas> canvas) {
  TStatement statement;
  statement.UsePreviewCanvas(std::move(canvas));
  Clock::duration total{};
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    statement.Build();
    total += Clock::now() - start;
  }
  const double perPage = static_cast<double>(state.iterations()) * statement.Pages();
  state.counters["pages"] = statement.Pages();
  state.counters["ms_per_page_writing"] = Ms(statement.writing) / perPage;
  state.counters["ms_per_page_end"] = Ms(total - statement.writing) / perPage;
}

// Printing: the whole run, building included; the drawing is what it adds to the building.
void PrintStatement(benchmark::State& state) {
  TStatement statement;
  for (auto _ : state) statement.Print().Print();
  state.counters["ms_per_page_all"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kPages, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_BuildStatementFixedMetric(benchmark::State& state) {
  TFixedMetricPrinting printing;
  BuildStatement(state, std::make_unique<TFixedMetricCanvas>(FixedScreenCaps(800, 600)));
}
BENCHMARK(BM_BuildStatementFixedMetric)->Unit(benchmark::kMillisecond);

void BM_PrintStatementFixedMetric(benchmark::State& state) {
  TFixedMetricPrinting printing;
  PrintStatement(state);
}
BENCHMARK(BM_PrintStatementFixedMetric)->Unit(benchmark::kMillisecond);

void BM_BuildStatementQtPdfPrinter(benchmark::State& state) {
  qt::TQtPrinting printing;
  BuildStatement(state, std::make_unique<qt::TQtPainterCanvas>(FixedScreenCaps(800, 600), TDevRect{0, 0, 800, 600}));
}
BENCHMARK(BM_BuildStatementQtPdfPrinter)->Unit(benchmark::kMillisecond);

void BM_PrintStatementQtPdfPrinter(benchmark::State& state) {
  qt::TQtPrinting printing;
  const std::string pdf = (std::filesystem::temp_directory_path() / "quarel-print-benchmark.pdf").string();
  KWPrinter().SetPrinterIndex(-1);
  for (std::size_t i = 0; i < KWPrinter().GetPrinters().size(); ++i)
    if (KWPrinter().GetPrinters()[i].Printer.Device == qt::kPdfPrinterName) KWPrinter().SetPrinterIndex(static_cast<std::int32_t>(i));
  KWPrinter().SetOutputFile(pdf);
  PrintStatement(state);
  std::filesystem::remove(pdf);
}
BENCHMARK(BM_PrintStatementQtPdfPrinter)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
