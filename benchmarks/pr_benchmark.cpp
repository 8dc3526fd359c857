// The accounting module on a customer of 3,000 lines: its export run as the tax module and the batch
// converter start it (one process from start to exit: command line, gates, folders, settings, opening, the
// XML, exit), and the close with a stand-in tax module (save, the transfer into the tax data, the request
// answered over the channel, this year's figures kept, save again).

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "accounting/calc/shared.h"
#include "accounting/income_items.h"
#include "accounting/pr_block.h"
#include "accounting/shell/pr_hoved.h"
#include "accounting/shell/pr_kunde.h"
#include "base/sys_ini.h"
#include "customer_data/start_options.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "platform/user_interaction.h"

namespace {

namespace fs = std::filesystem;
namespace acc = quarel::accounting;

// Line i goes to person 1 + i % 2, so each of the two persons gets 1,500 of them.
constexpr int kLinjer = 3000;

// A complete installation in a temporary folder named after the process id: program, settings,
// customer file and output folder. The constructor also points HOME, the XDG folders and TMPDIR
// into that tree for the whole process, so nothing of the user's own is read or written through
// them. The destructor deletes the tree.
struct Installation {
  std::string rod, program, kunder, fil, ud;

  Installation() {
    rod = (fs::temp_directory_path() / ("quarel-pr-bench-" + std::to_string(::getpid()))).string();
    // Process ids are reused, and copy_file below throws when its target already exists, so a
    // leftover tree has to go first.
    fs::remove_all(rod);
    for (const char* mappe : {"home", "config", "tmp", "run", "program", "system", "Kunder/2014", "Ud"})
      fs::create_directories(rod + "/" + mappe);
    // The XDG rules require the runtime folder to be accessible to its owner only.
    fs::permissions(rod + "/run", fs::perms::owner_all);
    ::setenv("HOME", (rod + "/home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (rod + "/config").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (rod + "/run").c_str(), 1);
    ::setenv("TMPDIR", (rod + "/tmp").c_str(), 1);
    program = rod + "/program/QuarelPR2014Konverter";
    fs::copy_file(QUAREL_PR_KONVERTER, program);
    fs::copy(QUAREL_SHIPPED_SETTINGS, rod + "/program/Indstillinger", fs::copy_options::recursive);
    // Written into the copied settings, so the shipped ones stay unchanged.
    quarel::base::IniWriteStr(rod + "/program/Indstillinger/Quarel.INI", "PathSetting", "System", rod + "/system");
    kunder = rod + "/Kunder/2014";
    fil = kunder + "/1000001.4D1";
    ud = rod + "/Ud/pr.xml";
    quarel::accounting::testutil::SkrivPRKunde(fil, 1);
    acc::TPrvdPRKundeObj blok;
    for (int i = 0; i < kLinjer; ++i) {
      auto loen = std::make_unique<acc::TLonIndkObj>();
      loen->SkNr = 202;
      loen->SetIndkomst(1, 1000 + i);
      loen->SetIndkomst(2, 900 + i);
      acc::TilfoejPost(*blok.GetRKunde().GetPerson(1 + i % 2).LonIndkList, std::move(loen));
    }
    acc::GemPRKundeBlok(fil, blok);
  }
  ~Installation() { fs::remove_all(rod); }
};

// Built on the first call and shared by both benchmarks, which fetch it before their loops so that
// the set-up is not timed.
Installation& Inst() {
  static Installation inst;
  return inst;
}

void BM_EksportAf3000Linjer(benchmark::State& state) {
  Installation& inst = Inst();
  const std::vector<std::string> argv = quarel::customer_data::ByggeModulKommandolinje(
      inst.program, "ABC", inst.kunder, "1000001.4D1", "Revisor", "2.00", "2.09", inst.ud);
  // The first element is dropped because the program path is passed to runProcessAndWait
  // separately.
  const std::vector<std::string> args(argv.begin() + 1, argv.end());
  for (auto _ : state) {
    const quarel::platform::ProcessResult r = quarel::platform::runProcessAndWait(inst.program, args, {}, 120'000);
    if (!r.started || r.exitCode != 0) {
      state.SkipWithError("the export run failed");
      break;
    }
  }
}
// The work happens in a child process, whose CPU time is not counted in this one, so the wall
// clock is used.
BENCHMARK(BM_EksportAf3000Linjer)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LukMedSkattemodul(benchmark::State& state) {
  Installation& inst = Inst();
  quarel::platform::SilentUserInteraction ui;
  quarel::platform::ScopedUserInteraction scope(ui);
  quarel::platform::setProgramFolderOverride(inst.rod + "/program");
  quarel::accounting::testutil::SkattemodulAttrap skat(inst.fil,
                                                       quarel::accounting::testutil::SkattemodulAttrap::Svar::Beregnet);
  const acc::PRKommandolinje k =
      acc::LaesPRKommandolinje({"QuarelPR2014", "/W=4", "/M=2.00", "/X=2.09", "/O=ABC", "/K=" + inst.fil});
  for (auto _ : state) {
    // Each pass opens a new PRHoved with the clock stopped. Luk is timed, and so is the
    // destruction of hoved at the end of the pass.
    state.PauseTiming();
    acc::PRHoved hoved(k, acc::InitStier(k));
    hoved.HoldLiv = [&skat] { skat.Poll(); };
    if (hoved.AabnKunde() != 0) {
      state.SkipWithError("the customer did not open");
      break;
    }
    state.ResumeTiming();
    hoved.Luk();
  }
  // A close that skipped the transfer would give a plausible but far too short time; the request
  // count exposes it.
  if (skat.Anmodninger() == 0) state.SkipWithError("the tax module was never asked");
}
BENCHMARK(BM_LukMedSkattemodul)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
