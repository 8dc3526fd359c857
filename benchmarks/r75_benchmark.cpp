// The R75 import of a result with 1,000 field elements (200 sequences of five: wages with withheld
// A-tax and contribution, four other amounts or itemised deductions) into an open customer that already
// holds the lines of the same import, so every run removes them first: the file read and the lines and
// fields recomputed in one process, and beside it the whole import with a stand-in viewer that only
// copies the result into place.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/dates.h"
#include "customer_data/beregning_kobling.h"
#include "customer_data/work_areas.h"
#include "platform/user_interaction.h"
#include "tax_exchange/r75_import.h"

namespace {

namespace cd = quarel::customer_data;
namespace fs = std::filesystem;
namespace tx = quarel::tax_exchange;

// Five elements per sequence make 200 * 5 = 1,000, the number that Resultat checks and both
// counters report; change them together.
constexpr int kSekvenser = 200;

std::string Resultat() {
  static const char* const andre[] = {"0200", "216", "411", "460", "485", "1207", "243", "260"};
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<R75Import>\n";
  int elementer = 0;
  for (int s = 0; s < kSekvenser; ++s) {
    xml += "<Sekvens><SekvensIdentifikation><IdentifikationsText>Arbejdsgiver " + std::to_string(s) +
           "</IdentifikationsText><Identifikationer><Identifikation indeks=\"5200310\" kvalifikator=\"MOD\">"
           "<Identifikator type=\"VirksomhedSENummerIdentifikator\">12345678</Identifikator></Identifikation>"
           "</Identifikationer><Datoer><Dato dato=\"2014-01-01\" slutDato=\"2014-12-31\"/></Datoer>"
           "</SekvensIdentifikation><Felter>\n";
    // Appends one field element and counts it. The amount is passed as text because the sequences
    // use both a point and a comma as decimal sign: sequence 0 has 20000.50 and 500,25.
    const auto felt = [&](const std::string& navn, const std::string& beloeb, const char* tag) {
      xml += "<Felt navn=\"" + navn + "\"><Beloeb beloeb=\"" + beloeb + "\" tag=\"" + tag + "\"/></Felt>\n";
      ++elementer;
    };
    felt("1201", std::to_string(20'000 + s) + ".50", "Beloeb");
    felt("1201", "7000", "Askat");
    felt("1201", "1600", "AM");
    // The two indexes are three apart modulo 8 and so never equal: sequence 6 takes "243" here and
    // "216" on the next line.
    felt(andre[s % 8], std::to_string(1'000 + s), "Beloeb");
    felt(andre[(s + 3) % 8], std::to_string(500 + s) + ",25", "Beloeb");
    xml += "</Felter></Sekvens>\n";
  }
  xml += "</R75Import>\n";
  // Stops the run if the loop no longer yields the number of elements that the counters state.
  if (elementer != 1'000) std::abort();
  return xml;
}

// The files and work areas that both benchmarks use. The constructor writes the result and the
// viewer script, then creates the work areas before it fills in the master data there; the
// destructor frees them and removes the folder.
struct Kunde {
  std::string rod, resultat;
  // Must stay declared before scope, which refers to it: members are built in this order and
  // destroyed in reverse.
  quarel::platform::SilentUserInteraction ui;
  quarel::platform::ScopedUserInteraction scope{ui};

  Kunde() {
    rod = (fs::temp_directory_path() / ("quarel-r75-bench-" + std::to_string(::getpid()))).string();
    fs::remove_all(rod);
    fs::create_directories(rod + "/program/R75Viewer");
    resultat = rod + "/Result.xml";
    std::ofstream(resultat) << Resultat();
    const std::string viewer = rod + "/program/R75Viewer/R75Viewer";
    // The script walks through its arguments and copies the result to the path that follows -out.
    // It stops at one remaining argument, so $2 exists whenever it is used. The temporary stream
    // closes at the end of the statement, so the script is complete before it is made executable.
    std::ofstream(viewer) << "#!/bin/sh\nwhile [ $# -gt 1 ]; do [ \"$1\" = -out ] && cp '" + resultat +
                                 "' \"$2\"; shift; done\n";
    fs::permissions(viewer, fs::perms::owner_all);
    cd::OpretBeregningsomraader();
    auto& sd = cd::Omraader().stamdata;
    const auto jan1 = quarel::base::DMYToDayNo(1, 1, 2014), dec31 = quarel::base::DMYToDayNo(31, 12, 2014);
    sd.SetCivilSt(cd::Civilstand::Ugift);
    sd.SetRegnskPerFra(jan1);
    sd.SetRegnskPerTil(dec31);
    sd.SetSkplStart(1, jan1);
    sd.SetSkplSlut(1, dec31);
    sd.SetCprNr(1, quarel::base::StrToCprLong("1505601234"));
    // Answers 0.08 whatever person number it is asked for.
    cd::Beregningskobling().PersonSatsPct = [](int) { return 0.08; };
  }
  ~Kunde() {
    cd::FrigivBeregningsomraader();
    fs::remove_all(rod);
  }
};

// One customer serves both benchmarks and all passes, which is how an import comes to meet the
// lines of the one before it.
Kunde& K() {
  static Kunde k;
  return k;
}

void BM_R75LaesOgImporter1000(benchmark::State& state) {
  tx::TR75Importer importer(K().rod + "/bruger", K().rod + "/program");
  for (auto _ : state) {
    // A new vector in each pass, so no sequences carry over from the previous read.
    std::vector<tx::R75Sekvens> s;
    if (tx::LaesR75Resultat(K().resultat, s) != tx::R75Resultat::Indlaest) state.SkipWithError("not read");
    benchmark::DoNotOptimize(importer.ImporterSekvenser(1, s));
  }
  state.counters["elementer"] = 1'000;
}
BENCHMARK(BM_R75LaesOgImporter1000)->Unit(benchmark::kMillisecond);

void BM_R75ImportMedViewer1000(benchmark::State& state) {
  tx::TR75Importer importer(K().rod + "/bruger", K().rod + "/program");
  for (auto _ : state)
    if (!importer.Import(1)) state.SkipWithError("no import");
  state.counters["elementer"] = 1'000;
}
// Wall clock, because the viewer script runs as a process of its own; the benchmark above stays in
// this process and uses CPU time.
BENCHMARK(BM_R75ImportMedViewer1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
