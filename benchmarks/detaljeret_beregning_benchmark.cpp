// The detailed tax calculation of a married couple with wages, capital income, shares, a property and a
// foreign component: built, paginated and rendered to the fixed-metric device and to a PDF file. The
// customer is opened and calculated once; each iteration makes the whole printout.
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "base/postal_data.h"
#include "customer_data/aaben_kunde.h"
#include "customer_data/ejendom.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/udland_rec.h"
#include "kunde_miljoe.h"
#include "print/fixed_metric_device.h"
#include "print/kw_printer.h"
#include "print/qt/qt_printer.h"
#include "tax_calc/core/calc_driver.h"
#include "tax_calc/foreign/udland_record.h"
#include "tax_printouts/detaljeret_beregning.h"
#include "tax_printouts/form_print.h"

namespace {

namespace cd = quarel::customer_data;
namespace tp = quarel::tax_printouts;
namespace tc = quarel::tax_calc;

// The couple of the print-run benchmark with the amounts of the printout's sections added.
bool ForberedKunde(quarel::benchmarks::KundeMiljoe& miljoe) {
  quarel::base::LoadPostByKomData(QUAREL_SHIPPED_SETTINGS, 2014);
  // Only runtime files with "_14." in their names are copied. copy_file throws when the target
  // already exists, so the program folder must not hold these files beforehand; each benchmark
  // therefore prepares a KundeMiljoe of its own and calls this once.
  for (const auto& fil : std::filesystem::directory_iterator(QUAREL_RUNTIME_DIR))
    if (fil.path().filename().string().find("_14.") != std::string::npos)
      std::filesystem::copy_file(fil.path(), miljoe.folders.program() + "/" + fil.path().filename().string());
  std::filesystem::copy_file(QUAREL_KUNDEFIL, miljoe.data + "/par.4D1");
  // The chosen name comes first, then the lock file name, then the lock, and only a locked
  // customer is opened. A refused lock returns false, which the callers report as a skipped
  // benchmark.
  cd::KundeTilstand.ValgtNavn = "par.4D1";
  cd::SaetLaasFilnavn();
  if (!cd::VaelgOgLaasKunde(true)) return false;
  cd::AabnAktuelKunde(true);
  tc::Beregning& b = *miljoe.beregning;
  // Writes the same amount to parts 1 and 2 of the field, so saet("1201", 1, 520'000) stores
  // 520,000 twice for person 1, not split between the parts.
  const auto saet = [&](const char* felt, int p, double v) {
    for (int del = 1; del <= 2; ++del) b.SkatRec.SetBeloeb(cd::SkatRecType::BeloebBlokAf(cd::FeltKode(felt)), p, del, v);
  };
  saet("1201", 1, 520'000);
  saet("1201", 2, 310'000);
  saet("0330", 1, 18'000);
  saet("0330", 2, 6'000);
  saet("0501", 1, 40'000);
  saet("0501", 2, 12'000);

  cd::EjdRecType ejendom;
  ejendom.Set<std::uint8_t>(cd::ejd::EjdType.offset, 2);
  ejendom.Set<std::uint8_t>(cd::ejd::Dansk.offset, 1);
  // The two shares add up to 100, so the property is divided equally between the couple.
  ejendom.Set<double>(cd::ejd::Andel.Nr(1), 50);
  ejendom.Set<double>(cd::ejd::Andel.Nr(2), 50);
  auto obj = std::make_unique<cd::TSSpcEjdObj>();
  obj->SetRecord(ejendom);
  // Ownership passes on here and obj is empty afterwards; the record has to be in place before
  // this.
  cd::TilfoejEjendom(std::move(obj));

  auto udland = std::make_unique<cd::UdlandRecType>();
  udland->SetMarkering(4, 1, 1);
  // The same number 4 is used for the mark and the block, so the country and amounts land in the
  // marked block. They are filled in before the record is stored in the customer below.
  const cd::UdlandBlok blok = udland->Blok(4);
  blok.SetTekst(cd::land::kLand, cd::land::kLandTegn, "Sverige");
  for (int del = 1; del <= 2; ++del) {
    blok.SetBeloeb(cd::land::kLnBdrPlFr, 1, del, 100'000);
    blok.SetBeloeb(cd::land::kSKBtltIndkSkt, 1, del, 30'000);
  }
  cd::KundeDataObj()->SetUdlandActive(1);
  tc::GemUdlandRecordIKunde(b, *udland);
  // Calculated last, when the wages, property and foreign record are all in place. A false result
  // means the calculation did not go through, and the benchmark is then skipped.
  return tc::BeregnSkat(b, false);
}

// Makes one whole printout with a new form and a new print object, so nothing in them carries over
// between iterations. The sections are built against hp first, then the form is given the same hp
// for its section printer, and Print comes last.
void Udskriv(tc::Beregning& b) {
  tp::TFormPrint form;
  tp::TAktuelFormPrint aktuel(form);
  quarel::print::THiPrintNT hp;
  tp::UdskrivDetaljeretSkatteberegningTil(tp::UdskriftsOpgave{b, 1, 0}, hp);
  form.SaetSektionsSkriver(hp);
  form.Print();
}

void DetaljeretBeregningFastMetrik(benchmark::State& state) {
  quarel::benchmarks::KundeMiljoe miljoe;
  if (!ForberedKunde(miljoe)) {
    state.SkipWithError("kunden kan ikke åbnes eller beregnes");
    return;
  }
  // Set up outside the loop, so its cost is not timed, and kept alive until the page count has
  // been read.
  quarel::print::TFixedMetricPrinting printere;
  for (auto _ : state) Udskriv(*miljoe.beregning);
  // Counts the pages of the last job alone, so the figure does not grow with the number of
  // iterations.
  state.counters["sider"] = static_cast<double>(printere.System().LastJobPages().size());
}
BENCHMARK(DetaljeretBeregningFastMetrik)->Unit(benchmark::kMillisecond);

void DetaljeretBeregningPdf(benchmark::State& state) {
  quarel::benchmarks::KundeMiljoe miljoe;
  if (!ForberedKunde(miljoe)) {
    state.SkipWithError("kunden kan ikke åbnes eller beregnes");
    return;
  }
  // Created before the printer list is read, because the loop below searches that list for the Qt
  // PDF printer by name.
  quarel::print::qt::TQtPrinting qt;
  quarel::print::TKWPrinter& printer = quarel::print::KWPrinter();
  const auto& printere = printer.GetPrinters();
  for (std::size_t i = 0; i < printere.size(); ++i)
    if (printere[i].Printer.Device == quarel::print::qt::kPdfPrinterName)
      printer.SetPrinterIndex(static_cast<std::int32_t>(i));
  const std::string pdf = miljoe.folders.root() + "/detaljeret.pdf";
  // Every iteration prints to this one path, so the byte count below is the size of a single
  // printout. The file lies in the environment's folder.
  printer.SetOutputFile(pdf);
  for (auto _ : state) Udskriv(*miljoe.beregning);
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(pdf));
  // To look at the pages: QUAREL_BEHOLD_PDF names where the last one is kept.
  if (const char* behold = std::getenv("QUAREL_BEHOLD_PDF"))
    std::filesystem::copy_file(pdf, behold, std::filesystem::copy_options::overwrite_existing);
}
BENCHMARK(DetaljeretBeregningPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Qt picks its platform plugin when the application object is constructed, so the variable must
  // be set before that. With the offscreen plugin no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Must outlive the benchmarks, since they use Qt's painting; this is why the program has its own
  // main.
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
