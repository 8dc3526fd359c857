// The business module's export run for one customer with 20 businesses, as the
// tax module and the batch converter start it: one process from start to exit
// (command line, gates, settings, opening with its save, the XML of the saved
// data, exit).

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "business/shell/virk_kunde.h"
#include "customer_data/start_options.h"
#include "platform/process.h"

namespace {

namespace fs = std::filesystem;

// A throwaway installation in the temp directory, named after the process id, with the home,
// settings, runtime and temp folders of this process pointed into it. Its destructor deletes the
// whole tree.
struct Installation {
  std::string rod, program, kunder, ud;

  Installation() {
    rod = (fs::temp_directory_path() / ("quarel-virk-bench-" + std::to_string(::getpid()))).string();
    // A tree left by an earlier process with the same id has to go first, since copy_file fails
    // when its target exists.
    fs::remove_all(rod);
    for (const char *mappe : {"home", "config", "tmp", "run", "program", "Kunder/2014", "Ud"})
      fs::create_directories(rod + "/" + mappe);
    // The XDG rules require a runtime directory that its owner alone can access.
    fs::permissions(rod + "/run", fs::perms::owner_all);
    ::setenv("HOME", (rod + "/home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (rod + "/config").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (rod + "/run").c_str(), 1);
    ::setenv("TMPDIR", (rod + "/tmp").c_str(), 1);
    program = rod + "/program/QuarelVirk2014Konverter";
    fs::copy_file(QUAREL_VIRK_KONVERTER, program);
    fs::copy(QUAREL_SHIPPED_SETTINGS, rod + "/program/Indstillinger", fs::copy_options::recursive);
    kunder = rod + "/Kunder/2014";
    ud = rod + "/Ud/virk.xml";
    std::vector<std::string> navne;
    for (int i = 1; i <= 20; ++i) navne.push_back("Virksomhed " + std::to_string(i));
    quarel::business::testutil::SkrivVirkKunde(kunder, "1000001.4D1", navne, 1);
  }
  ~Installation() { fs::remove_all(rod); }
};

void BM_EksportMed20Virksomheder(benchmark::State &state) {
  // Static, because the library may call this function several times while it settles the number
  // of iterations; the installation is then built once and removed at exit.
  static Installation inst;
  const std::vector<std::string> argv = quarel::customer_data::ByggeModulKommandolinje(
      inst.program, "ABC", inst.kunder, "1000001.4D1", "Revisor", "2.00", "2.09", inst.ud);
  // The first element is the program itself, which runProcessAndWait takes as its own argument.
  const std::vector<std::string> args(argv.begin() + 1, argv.end());
  for (auto _ : state) {
    const quarel::platform::ProcessResult r = quarel::platform::runProcessAndWait(inst.program, args, {}, 120'000);
    if (!r.started || r.exitCode != 0) {
      state.SkipWithError("the export run failed");
      break;
    }
  }
}
// The work happens in a child process, whose CPU time this process is not charged for, so
// wall-clock time has to decide both result and iteration count.
BENCHMARK(BM_EksportMed20Virksomheder)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
