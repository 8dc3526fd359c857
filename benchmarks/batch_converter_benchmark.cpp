// The batch converter on 1,000 customer files, each with the business and accounting links, so both
// stand-in converters run: one process per file timed as a whole (start, start-up configuration, read,
// export, stand-in converters, log, exit), and beside it the export alone, 1,000 times in one process,
// for the share that starting the program takes.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "batch_converter/skattemodul.h"
#include "batch_converter/konverter_miljoe.h"
#include "customer_data/kunde_gem.h"
#include "platform/application.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "omfang.h"

namespace {

namespace fs = std::filesystem;
const int kFiler = quarel::benchmarks::Omfang(1'000, 3);

// One installation and 1,000 customer files for the whole benchmark, in a folder of its own whose user
// folders the programs use.
struct Installation {
  std::string rod, program, kunder, ud;

  Installation() {
    rod = (fs::temp_directory_path() / ("quarel-konverter-bench-" + std::to_string(::getpid()))).string();
    fs::remove_all(rod);
    for (const char* mappe : {"home", "config", "tmp", "Kunder", "Ud"}) fs::create_directories(rod + "/" + mappe);
    ::setenv("HOME", (rod + "/home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (rod + "/config").c_str(), 1);
    ::setenv("TMPDIR", (rod + "/tmp").c_str(), 1);
    quarel::testing::InstallerKonverter(rod + "/program", QUAREL_KONVERTER_PROGRAM, QUAREL_STANDIN_KONVERTER,
                                        QUAREL_SHIPPED_SETTINGS);
    program = rod + "/program/QuarelKonverter2014";
    kunder = rod + "/Kunder";
    ud = rod + "/Ud";
    for (int i = 0; i < kFiler; ++i) quarel::testing::SkrivKonverterKundefil(Kundefil(i), true, true, true);
  }
  ~Installation() { fs::remove_all(rod); }

  std::string Kundefil(int i) const { return kunder + "/" + std::to_string(1'000'000 + i) + ".4D1"; }
  std::string Resultat(int i) const { return ud + "/" + std::to_string(1'000'000 + i) + ".xml"; }
};

Installation& Faelles() {
  static Installation installation;
  return installation;
}

// Files per second, and the time of one file in seconds.
void TidPerFil(benchmark::State& state) {
  const auto filer = static_cast<double>(state.iterations() * kFiler);
  state.SetItemsProcessed(state.iterations() * kFiler);
  state.counters["tid_per_fil"] = benchmark::Counter(filer, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_EnProcesPerKundefil(benchmark::State& state) {
  Installation& inst = Faelles();
  for (auto _ : state) {
    for (int i = 0; i < kFiler; ++i) {
      const auto k = quarel::testing::KoerProgram(inst.program, {"/Q=" + inst.Resultat(i), "/K=" + inst.Kundefil(i)}, 60);
      if (k.kode != 0) {
        state.SkipWithError(("the converter ended with " + std::to_string(k.kode) + ": " + k.fejltekst).c_str());
        return;
      }
    }
  }
  TidPerFil(state);
}
BENCHMARK(BM_EnProcesPerKundefil)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EksportAleneIEnProces(benchmark::State& state) {
  Installation& inst = Faelles();
  quarel::platform::setProgramFolderOverride(inst.rod + "/program");
  quarel::platform::setApplicationTitle("Quarel:Zori 2014");
  quarel::platform::SilentUserInteraction stille([](const std::string&) {});
  quarel::platform::ScopedUserInteraction brug(stille);
  quarel::batch_converter::Skattemodul modul;
  for (auto _ : state) {
    for (int i = 0; i < kFiler; ++i) {
      int kode = -1;
      quarel::customer_data::EksporterKundeTilXml(inst.Kundefil(i), inst.Resultat(i), 1, true, kode,
                                                  "Morvik Quarel:Zori 2014", "2.03");
      if (kode != 0) {
        state.SkipWithError("the export failed");
        return;
      }
    }
  }
  TidPerFil(state);
  quarel::platform::setProgramFolderOverride("");
}
BENCHMARK(BM_EksportAleneIEnProces)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
