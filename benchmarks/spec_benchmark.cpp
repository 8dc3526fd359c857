// The statements' notes of a customer with 1,000 bonds and 200 bank accounts: built from the accounts and
// printed into a PDF file; the counter gives milliseconds per page.
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "accounting/calc/shared.h"
#include "accounting/capital_items.h"
#include "accounting/securities.h"
#include "accounting/shell/pr_settings.h"
#include "accounting/statements/spec_ramme.h"
#include "accounting/statements/stmt_env.h"
#include "accounting/statements/stmt_root.h"
#include "print/kw_printer.h"
#include "print/prog_print.h"
#include "print/table_print.h"
#include "print/qt/qt_printer.h"

namespace {

using namespace quarel;
using namespace quarel::accounting;

// The page objects of a PDF file.
int PdfSider(const std::string& fil) {
  std::ifstream in(fil, std::ios::binary);
  // The extra parentheses keep this from being parsed as a function declaration.
  const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int n = 0;
  // The page tree node "/Type /Pages" contains the searched text as well, so it is left out by
  // comparing 12 characters. The count relies on the objects standing uncompressed in the file
  // with exactly this spacing.
  for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
    if (pdf.compare(at, 12, "/Type /Pages") != 0) ++n;
  return n;
}

void NoterTilPdf(benchmark::State& state) {
  TPRSettingContainer settings;
  TAcctDefaults defaults;
  TPRModulFlag flag;
  RegistrerPRSettings(settings, defaults, flag);
  TRKundeObj kunde;
  TAcctContext k(kunde);
  k.Stamdata.SetCivilSt(2);
  k.Stamdata.SetNavn(1, "Anne Hansen");
  // The statement environment is shared by the whole process. It is reset here and again at the
  // end, since it holds pointers to the local settings and k.
  StmtEnv() = TStmtEnv{};
  StmtEnv().Indstillinger = &settings;
  StmtEnv().Kontekst = &k;
  for (int i = 0; i < 200; ++i) {
    auto b = std::make_unique<TBankMlmObj>();
    b->Tekst = "Konto " + std::to_string(i);
    b->Andel1 = 100;
    b->RegNr = 1000 + i;
    b->KontoNr = std::to_string(4000000 + i);
    // Gives negative, zero and positive balances: account 0 gets -2000, account 2 gets 0 and
    // account 6 gets 4000.
    b->SetFormue(2, 1000.0 * (i % 7 - 2));
    b->SetFormue(1, 1500.0 * (i % 5 - 1));
    TilfoejPost(*kunde.BankMlmListe, std::move(b));
  }
  for (int i = 0; i < 1000; ++i) {
    auto o = std::make_unique<TObligationObj>();
    o->Tekst = "Obligation " + std::to_string(i);
    o->Andel1 = 100;
    o->SetNominel(2, 10000 + i);
    o->SetKursValue(2, 9900 + i);
    o->SetNominel(1, 10000 + i);
    o->SetKurs(3, 101.25);
    // For bond 0 this agrees with the nominal value and price above: 10000 at 101.25 is 10125.
    o->SetKursValue(1, 10125 + i);
    o->SetRenteInd(1, 200 + i);
    TilfoejPost(*kunde.ObligationsListe, std::move(o));
  }
  // Prepared once outside the timed loop; the leaf in each pass points to it, so it must outlive
  // them.
  TRootNodeObj root;
  root.SetLineDefs();
  root.SetParents();
  root.ReadSettings();
  root.FillCodes(0);
  // The callback hands out a pointer to k, which is declared earlier and therefore outlives the
  // installation.
  TSpecSiderInstallation installation([&k] { return &k; });

  const std::string mappe =
      (std::filesystem::temp_directory_path() / ("spec-bench-" + std::to_string(::getpid()))).string();
  std::filesystem::create_directories(mappe);
  print::qt::TQtPrinting qt;
  print::TKWPrinter& printer = print::KWPrinter();
  const auto& printere = printer.GetPrinters();
  // Picks the PDF printer by its device name; if none matches, the selected index stays as it was.
  for (std::size_t i = 0; i < printere.size(); ++i)
    if (printere[i].Printer.Device == print::qt::kPdfPrinterName) printer.SetPrinterIndex(static_cast<std::int32_t>(i));
  printer.SetOutputFile(mappe + "/noter.pdf");

  double sider = 0, ms = 0;
  for (auto _ : state) {
    // This clock feeds the time per page and stops before PdfSider reads the file back. The time
    // the framework itself reports includes that reading.
    const auto start = std::chrono::steady_clock::now();
    TNoteListObj noter;
    TLeafObj node;
    node.Root = &root;
    noter.AddSpec("Bankindestående", node, false);
    noter.AddSpec("Obligationer", node, false);
    print::THiPrintNT doc;
    noter.PrintAll(doc);
    // Without printing there are no pages to count, so sider stays 0 and the page counters are
    // left out below.
    if (state.range(0) == 0) {
      benchmark::DoNotOptimize(doc.BodySections.size());
      continue;
    }
    print::TProgPrint p;
    print::TTablePrint tabel;
    p.SetFontName("Times New Roman");
    p.SetTable(&tabel);
    doc.ProgPrint = &p;
    // Print calls this back to have the content written; doc must therefore already point to p,
    // and both live until the pass ends.
    p.OnCreatePrint = [&doc](print::TProgPrint&) { doc.PrintBody(); };
    p.Print();
    ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    sider += PdfSider(mappe + "/noter.pdf");
  }
  // Guards the division by sider, which is 0 for argument 0.
  if (sider > 0) {
    state.counters["sider"] = sider / static_cast<double>(state.iterations());
    state.counters["ms_pr_side"] = ms / sider;
  }
  StmtEnv() = TStmtEnv{};
  std::filesystem::remove_all(mappe);
}
// Argument 0: the notes built into the document only; 1: also printed into the PDF file.
BENCHMARK(NoterTilPdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Set before the application object exists, because Qt chooses its platform plugin there. It
  // replaces any value from the environment, so no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
