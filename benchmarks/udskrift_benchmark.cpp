// The print run with every choice for a married couple into a PDF file: a customer file opened and
// calculated once, then UdskrivValgte over the whole selection per iteration.
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <filesystem>

#include "base/postal_data.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/kunde_laas.h"
#include "kunde_miljoe.h"
#include "print/kw_printer.h"
#include "print/qt/qt_printer.h"
#include "tax_calc/core/calc_driver.h"
#include "tax_printouts/udskriftsvalg.h"
#include "tax_printouts/udskriv_valgte.h"

namespace {

namespace tp = quarel::tax_printouts;

void UdskrivValgteParTilPdf(benchmark::State& state) {
  quarel::benchmarks::KundeMiljoe miljoe;
  // The municipalities' names of the printouts.
  quarel::base::LoadPostByKomData(QUAREL_SHIPPED_SETTINGS, 2014);
  // Only runtime files with "_14." in their names are copied: "abc_14.dat" would be taken,
  // "abc_13.dat" not.
  for (const auto& fil : std::filesystem::directory_iterator(QUAREL_RUNTIME_DIR))
    if (fil.path().filename().string().find("_14.") != std::string::npos)
      std::filesystem::copy_file(fil.path(), miljoe.folders.program() + "/" + fil.path().filename().string());
  std::filesystem::copy_file(QUAREL_KUNDEFIL, miljoe.data + "/par.4D1");
  // The selection is shared state, and the calls after it take no file name, so it must be set
  // before them, and the copy must already be in the data folder.
  quarel::customer_data::KundeTilstand.ValgtNavn = "par.4D1";
  quarel::customer_data::SaetLaasFilnavn();
  if (!quarel::customer_data::VaelgOgLaasKunde(true)) {
    // Returning before the loop reports the benchmark as failed instead of timing a print run
    // without a customer.
    state.SkipWithError("kunden kan ikke åbnes");
    return;
  }
  quarel::customer_data::AabnAktuelKunde(true);
  quarel::tax_calc::Beregning& b = *miljoe.beregning;
  if (!quarel::tax_calc::BeregnSkat(b, false)) {
    state.SkipWithError("skatteberegningen fejlede");
    return;
  }
  tp::Udskriftsvalg& valg = tp::AktueltUdskriftsvalg();
  tp::SaetUdskriftsArt(b, valg);
  tp::HentUdskriftsvalg(b, valg, true, true, b.SkatRec.Toggle("2901", 1));

  // A local of the whole function, so it stays alive through every print run below.
  quarel::print::qt::TQtPrinting qt;
  quarel::print::TKWPrinter& printer = quarel::print::KWPrinter();
  const auto& printere = printer.GetPrinters();
  // The PDF printer is found by its device name, because its place in the list is not fixed here.
  // If no name matches, the index is left as it was.
  for (std::size_t i = 0; i < printere.size(); ++i)
    if (printere[i].Printer.Device == quarel::print::qt::kPdfPrinterName)
      printer.SetPrinterIndex(static_cast<std::int32_t>(i));
  printer.SetOutputFile(miljoe.folders.root() + "/udskrift.pdf");
  for (auto _ : state) tp::UdskrivValgte(b, true);
}
BENCHMARK(UdskrivValgteParTilPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Qt reads the platform when the application object is constructed, so this has to come first.
  // It replaces a value already set in the environment.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
