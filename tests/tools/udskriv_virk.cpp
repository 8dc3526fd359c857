// Prints the business printouts of a customer file from outside the program, so they can be checked:
// opens the file, reads its business block, optionally recomputes the dispositions, and runs the stored
// print selection, one printout, or a simulation printout, writing a PDF file and, through the
// fixed-metric device, a text file of the pages.
//
//   udskriv_virk <customer file> <output name> [beregn] valgte
//   udskriv_virk <customer file> <output name> [beregn] udskrift <choice 1-10> <person 1|2>
//   udskriv_virk <customer file> <output name> [beregn] ordningsvalg
//   udskriv_virk <customer file> <output name> [beregn] simulering <print kind> <person 1|2>
//
// A single printout (udskrift) runs as the print selection would with only that choice set for the
// person and every business marked. The simulation printouts print a table of the run's own making (the
// comparison: each entry its number; the grid: step n's values n, 10 n, ..., 40 n), since the tables are
// the simulation windows' and the file holds none.
#include <QGuiApplication>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "business/printouts/prn_form.h"
#include "business/printouts/sim_udskrift.h"
#include "business/virk_beregning.h"
#include "business/virk_blok.h"
#include "business/virk_kao.h"
#include "business/virk_vso_disp.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/start_options.h"
#include "customer_data/work_areas.h"
#include "print/fixed_metric_device.h"
#include "print/kw_printer.h"
#include "print/qt/qt_printer.h"
#include "tax_calc/tables/calc_params.h"

namespace b = quarel::business;
namespace bp = quarel::business::printouts;
namespace cd = quarel::customer_data;

namespace {

int Brug() {
  std::cerr << "brug: udskriv_virk <kundefil> <uddatanavn> [beregn] "
               "valgte | udskrift <valg> <person> | ordningsvalg | simulering <art> <person>\n";
  return 2;
}

void Beregn(b::VirkModul& m) {
  b::OpdaterVirkPrPerson(m);
  b::BeregnVirkTotaler(m);
  for (int p = 1; p <= 2; ++p) {
    if (!m.Person(p)[b::Persontype::PersonHarVirks]) continue;
    switch (m.Person(p)[b::Persontype::UseVOiAar]) {
      case b::kVSO: b::BeregnVSODispFuld(m, p, p); break;
      case b::kKAO: b::BeregnKAOFuld(m, p, p); break;
      case b::kPSL: b::BeregnPSLFuld(m, p, p); break;
      default: break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return Brug();
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const std::filesystem::path kundefil = std::filesystem::absolute(argv[1]);
  const std::string ud = argv[2];
  int i = 3;
  const bool beregn = std::string(argv[i]) == "beregn";
  if (beregn) ++i;
  if (i >= argc) return Brug();
  const std::string hvad = argv[i++];
  const auto tal = [&](int n) { return i + n < argc ? std::atoi(argv[i + n]) : 0; };

  try {
    cd::OpretBeregningsomraader();
    cd::InitStartupGlobals();
    cd::KundeTilstand.ValgtNavn = kundefil.filename().string();
    b::VirkModul m;
    const auto stamdata = cd::LaesStamdata(kundefil.string());
    if (!stamdata) throw std::runtime_error("kundens stamdata kan ikke læses: " + kundefil.string());
    m.Stamdata = stamdata->Rec;
    quarel::tax_calc::BeregnParamRec param;
    quarel::tax_calc::SaetCivilstandParametre(param, m.Stamdata);
    b::SaetCivilstandFlag(m, param);
    auto blok = b::LaesVirkKunde(kundefil.string());
    if (!blok) throw std::runtime_error("kunden har ingen virksomhedsdata: " + kundefil.string());
    blok->HentVirkData(m.Data);
    b::OpdaterVirkPrPerson(m);
    if (beregn) Beregn(m);

    b::OrdningsValgTabel valg;
    b::SimTabel sim;
    for (int k = 1; k <= 3; ++k)
      for (int n = 1; n <= 51; ++n) valg(k, n) = 1000 * k + n;
    for (int n = 1; n <= 21; ++n) sim[n] = {double(n), 10.0 * n, 20.0 * n, 30.0 * n, 40.0 * n};
    if (hvad == "udskrift") {
      for (int p = 1; p <= 2; ++p)
        for (int n = 1; n <= 10; ++n) m.Data.KundeRec.PrintBestValg(p, n) = p == tal(1) && n == tal(0);
      for (int v = 1; v <= m.Data.Antal(); ++v) m.Data.KundeRec.PrintVirkValg(v) = 1;
    } else if (hvad != "valgte" && hvad != "ordningsvalg" && hvad != "simulering") {
      return Brug();
    }
    const auto koer = [&] {
      if (hvad == "ordningsvalg") bp::PrintOrdningsValg(m, valg);
      else if (hvad == "simulering") bp::PrintSimTabel(m, tal(0), tal(1) == 2 ? 2 : 1, sim);
      else bp::TfPrnForm(m, 1).PrintPrintBtnClick();
    };
    {
      quarel::print::qt::TQtPrinting qt;
      quarel::print::TKWPrinter& printer = quarel::print::KWPrinter();
      const auto& printere = printer.GetPrinters();
      for (std::size_t j = 0; j < printere.size(); ++j)
        if (printere[j].Printer.Device == quarel::print::qt::kPdfPrinterName)
          printer.SetPrinterIndex(static_cast<std::int32_t>(j));
      printer.SetOutputFile(ud + ".pdf");
      koer();
    }
    quarel::print::TFixedMetricPrinting fast;
    koer();
    std::ofstream txt(ud + ".txt");
    int sider = 0;
    for (const auto& job : fast.System().Jobs) {
      txt << quarel::print::TFixedMetricPrinterSystem::JobText(job);
      sider += static_cast<int>(job.Pages.size());
    }
    std::cout << sider << " side(r)\n";
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
