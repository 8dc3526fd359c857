// Prints a customer file from outside the program, so printouts can be checked: opens the file, calculates
// it, runs one printout routine (by its number) or the whole print selection, and writes each printout to
// a PDF file and, through the fixed-metric device, to a text file.
//
//   udskriv_kunde <customer file> <printout number | alle> <output name> [engelsk] [person 2]
//
// Output: <output name>-<n>-<routine>.pdf and .txt per printout made, in the order made.
#include <QGuiApplication>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "base/postal_data.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/start_options.h"
#include "customer_data/work_areas.h"
#include "platform/folders.h"
#include "print/engine_context.h"
#include "print/fixed_metric_device.h"
#include "print/kw_printer.h"
#include "print/qt/qt_printer.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/calc_driver.h"
#include "tax_calc/core/program_binding.h"
#include "tax_printouts/udskriftsvalg.h"
#include "tax_printouts/udskriv_valgte.h"

namespace cd = quarel::customer_data;
namespace tp = quarel::tax_printouts;

namespace {

int Brug() {
  std::cerr << "brug: udskriv_kunde <kundefil> <udskriftsnummer | alle> <uddatanavn> [engelsk] [person 2]\n";
  return 2;
}

// Runs the printouts once on the printer system in place; name gives each printout's file name.
void Koer(quarel::tax_calc::Beregning& b, int nummer, std::uint8_t person, std::uint8_t sprog) {
  if (nummer < 0) {
    tp::Udskriftsvalg& valg = tp::AktueltUdskriftsvalg();
    tp::SaetUdskriftsArt(b, valg);
    tp::HentUdskriftsvalg(b, valg, true, b.Stamdata.ToPersoner(), b.SkatRec.Toggle("2901", 1));
    valg.Engelsk = sprog == 1;
    tp::UdskrivValgte(b, true);
    return;
  }
  // The first entry with the wanted number runs and ends the search; falling out of the loop means
  // no entry has it.
  for (const tp::UdskriftsIndgang& indgang : tp::UdskriftsTabel())
    if (indgang.Nummer == nummer) {
      tp::Udskriv(indgang.Id, b, person, sprog, true);
      return;
    }
  throw std::runtime_error("ukendt udskriftsnummer " + std::to_string(nummer));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return Brug();
  // Must come before QGuiApplication is made, since Qt picks its platform plugin there; a value
  // already in the environment wins over offscreen.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // Made absolute so that a bare file name also has a folder: kunde.dat started from /data gives
  // DataMappe /data and ValgtNavn kunde.dat further down.
  const std::filesystem::path kundefil = std::filesystem::absolute(argv[1]);
  const int nummer = std::string(argv[2]) == "alle" ? -1 : std::atoi(argv[2]);
  const std::string ud = argv[3];
  std::uint8_t sprog = 0, person = 1;
  for (int i = 4; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "engelsk") sprog = 1;
    // ++i takes the number along with the word, so it is not read as an option; "person" as the
    // last argument is skipped and person stays 1.
    if (a == "person" && i + 1 < argc) person = static_cast<std::uint8_t>(std::atoi(argv[++i]));
  }

  cd::OpretBeregningsomraader();
  cd::InitStartupGlobals();
  // The path goes in through shared state: SaetLaasFilnavn, VaelgOgLaasKunde and AabnAktuelKunde
  // are given no file name, so these fields must be set before them.
  cd::KundeTilstand.DataMappe = kundefil.parent_path().string();
  cd::KundeTilstand.DataOmraade = 1;
  cd::KundeTilstand.ValgtNavn = kundefil.filename().string();
  quarel::tax_calc::Beregning b(cd::Omraader());
  quarel::tax_calc::ForbindBeregningOgKundedata(b);
  try {
    quarel::base::LoadPostByKomData(quarel::platform::programFolder() + "/Indstillinger", 2014);
    cd::SaetLaasFilnavn();
    if (!cd::VaelgOgLaasKunde(true)) throw std::runtime_error("kunden kan ikke åbnes: " + kundefil.string());
    cd::AabnAktuelKunde(true);
    if (!quarel::tax_calc::BeregnSkat(b, false)) throw std::runtime_error("skatteberegningen fejlede");

    int n = 0;
    std::string navn;
    // For a single printout the file name is built here, where the counter and the routine's name
    // are known: output x and a first routine R give x-1-R.pdf. For "alle" it only counts, leaving
    // the name set before Koer.
    tp::UdskriftsKoersel().UdskriftLaves = [&](tp::Udskrift u, std::uint8_t, std::uint8_t) {
      ++n;
      if (nummer < 0) return;
      navn = ud + "-" + std::to_string(n) + "-" + tp::Indgang(u).Navn;
      quarel::print::KWPrinter().SetOutputFile(navn + ".pdf");
    };
    {
      // qt ends with this block, before the fixed-metric printing below is made, so the two are
      // not in place together.
      quarel::print::qt::TQtPrinting qt;
      quarel::print::TKWPrinter& printer = quarel::print::KWPrinter();
      const auto& printere = printer.GetPrinters();
      for (std::size_t i = 0; i < printere.size(); ++i)
        if (printere[i].Printer.Device == quarel::print::qt::kPdfPrinterName)
          printer.SetPrinterIndex(static_cast<std::int32_t>(i));
      if (nummer < 0) printer.SetOutputFile(ud + ".pdf");
      Koer(b, nummer, person, sprog);
    }
    // Both passes use the same callback; without the reset a single printout would get x-1-R.pdf
    // but x-2-R.txt, and the count printed last would cover both passes.
    n = 0;
    {
      quarel::print::TFixedMetricPrinting fast;
      if (nummer < 0) quarel::print::KWPrinter().SetOutputFile(ud + ".pdf");
      Koer(b, nummer, person, sprog);
      // A job's text file is named after its output file, so x-1-R.pdf gives x-1-R.txt; a job
      // without one falls back to the bare output name.
      for (std::size_t j = 0; j < fast.System().Jobs.size(); ++j) {
        std::ofstream txt(
            fast.System().Jobs[j].OutputFile.empty()
                ? ud + ".txt"
                : std::filesystem::path(fast.System().Jobs[j].OutputFile).replace_extension(".txt").string());
        txt << quarel::print::TFixedMetricPrinterSystem::JobText(fast.System().Jobs[j]);
      }
    }
    std::cout << n << " udskrift(er)\n";
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
