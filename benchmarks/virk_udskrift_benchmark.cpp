// The business printouts with every choice for a couple with 20 businesses (ten each, one VSO and one
// KAO person, every business on the business form and marked), the page header and footer definitions
// read for every page: into a PDF file and into the fixed-metric device. Counts pages per second.
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "business/printouts/prn_form.h"
#include "business/virk_beregning.h"
#include "platform/folders.h"
#include "print/fixed_metric_device.h"
#include "print/kw_printer.h"
#include "print/prt_he_fo.h"
#include "print/qt/qt_printer.h"
#include "support/isolated_folders.h"
#include "virk_test_util.h"

namespace {

namespace b = quarel::business;

// A couple ready to print. The folders are declared before the module, so they exist before it is
// built and outlive it; the constructor needs both, as it writes the header and footer files into
// the settings folder.
struct Par {
  Par() {
    quarel::platform::ensureFolder(mapper.settings());
    quarel::business::testutil::SaetCivilstand(m, 1, true);
    m.Stamdata.SetNavn(1, "Jens Ærø");
    m.Stamdata.SetNavn(2, "Karen Ærø");
    for (int i = 1; i <= 20; ++i) {
      b::VirkRecType& v = quarel::business::testutil::NyVirk(m, i <= 10 ? 1 : 2, "Virksomhed " + std::to_string(i));
      v[b::VirkRecType::Skema569] = 2;
      v[b::VirkRecType::SENr] = "12345678";
      v[b::VirkRecType::EjerAdr1] = "Vej " + std::to_string(i);
      // The amounts grow with the number, so no two businesses print alike: number 20 gets 200,000
      // here and an operating result of 1,000,000 on the form.
      v[b::VirkRecType::HovedTal][b::HovedTalType::VResOpg1] = 10'000.0 * i;
      v[b::VirkRecType::S569][b::S569Type::DriftsResultat1] = 50'000.0 * i;
    }
    b::OpdaterVirkPrPerson(m);
    m.Person(1)[b::Persontype::UseVOiAar] = b::kVSO;
    m.Person(2)[b::Persontype::UseVOiAar] = b::kKAO;
    m.Person(1)[b::Persontype::Input][b::InputType::SpecVirk] = true;
    for (int p = 1; p <= 2; ++p)
      for (int n = 1; n <= 10; ++n) m.Data.KundeRec.PrintBestValg(p, n) = true;
    // These marks count through the customer's businesses 1 to 20, while the ones above count 1 to
    // 10 within each person.
    for (int i = 1; i <= 20; ++i) m.Data.KundeRec.PrintVirkValg(i) = 1;
    quarel::print::TPrintHeaderDlg hoved;
    hoved.FileName = quarel::platform::joinPath(mapper.settings(), b::printouts::kHovedFil);
    hoved.IndlaesMedStandardDK();
    quarel::print::TPrintFooterDlg fod;
    fod.FileName = quarel::platform::joinPath(mapper.settings(), b::printouts::kFodFil);
    quarel::print::TPrintDlg::ResetCells(fod.PrtCellsPageOne);
    quarel::print::TPrintDlg::ResetCells(fod.PrtCellsRemainPages);
    fod.IncludeLinePageOne = {true, false, false};
    fod.IncludeLineRemainPages = {true, false, false};
    fod.PrtCellsPageOne[1].Text = "%Kundenavne%";
    fod.PrtCellsRemainPages[1].Text = "Side %Side% af %Sider ialt%";
    fod.SaveToFile();
  }
  // A new form is built for each run, so the measured time includes its construction as well as
  // the printing.
  void Udskriv() {
    b::printouts::TfPrnForm form(m, 1, {}, nullptr, mapper.settings());
    form.PrintPrintBtnClick();
  }
  quarel::testing::IsolatedFolders mapper;
  b::VirkModul m;
};

// Each iteration prints to the same path, so the file read after the loop gives the page count of
// one run, outside the measured time.
void AlleValgTilPdf(benchmark::State& state) {
  Par par;
  quarel::print::qt::TQtPrinting qt;
  quarel::print::TKWPrinter& printer = quarel::print::KWPrinter();
  const auto& printere = printer.GetPrinters();
  // The PDF printer is found by its device name, as its place in the list is not fixed.
  for (std::size_t i = 0; i < printere.size(); ++i)
    if (printere[i].Printer.Device == quarel::print::qt::kPdfPrinterName)
      printer.SetPrinterIndex(static_cast<std::int32_t>(i));
  const std::string pdf = par.mapper.root() + "/virk.pdf";
  printer.SetOutputFile(pdf);
  for (auto _ : state) par.Udskriv();
  std::ifstream f(pdf, std::ios::binary);
  const std::string indhold((std::istreambuf_iterator<char>(f)), {});
  long sider = 0;
  // The search text also matches the page tree nodes, "/Type /Pages"; comparing 12 characters
  // takes in the final "s" and leaves them out of the count.
  for (std::size_t i = indhold.find("/Type /Page"); i != std::string::npos; i = indhold.find("/Type /Page", i + 1))
    if (indhold.compare(i, 12, "/Type /Pages") != 0) ++sider;
  state.counters["sider"] = static_cast<double>(sider);
  // The library divides this total by the measured time: 50 pages in 10 iterations over 2 seconds
  // would show as 250.
  state.counters["sider/s"] = benchmark::Counter(static_cast<double>(sider) * static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
}
BENCHMARK(AlleValgTilPdf)->Unit(benchmark::kMillisecond);

void AlleValgTilFastMetrik(benchmark::State& state) {
  Par par;
  // The device is not passed to Udskriv but takes effect by existing, so it must live through the
  // loop and the reading of its last job.
  quarel::print::TFixedMetricPrinting fast;
  long sider = 0;
  for (auto _ : state) {
    par.Udskriv();
    sider = static_cast<long>(fast.System().LastJobPages().size());
  }
  state.counters["sider"] = static_cast<double>(sider);
  state.counters["sider/s"] = benchmark::Counter(static_cast<double>(sider) * static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
}
BENCHMARK(AlleValgTilFastMetrik)->Unit(benchmark::kMillisecond);

}  // namespace

// Written out because Qt needs an application object before it can handle fonts. The platform must
// be chosen before that object is built, and "offscreen" lets the run do without a display.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
