// The test run of a folder of 200 customers as a script runs it: one "QuarelRada2014 /K=<file> /Z=30"
// process per customer, each loading, calculating and comparing its customer with the reference file and
// appending its block to the log; the references are written first by a "/Z=31" run per customer, timed
// the same way.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "batch_converter/konverter_miljoe.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/kunde_liste.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/skat_felter.h"
#include "customer_data/skat_kunde.h"
#include "integration/program_miljoe.h"
#include "omfang.h"

namespace {

namespace cd = quarel::customer_data;
namespace fs = std::filesystem;
const int kKunder = quarel::benchmarks::Omfang(200, 3);

// The integration tests' single person of municipality 101 for the whole of 2014, final tax.
struct Kunde : quarel::integration::ProgramMiljoe {
  using ProgramMiljoe::Enlig;
  using ProgramMiljoe::SaetBeloeb;
};

// That person with a wage that gives taxes, a little different for each customer.
void SkrivKunde(const std::string& sti, int nr) {
  cd::TPrvdStamdataObj stamdata;
  stamdata.Rec = Kunde::Enlig();
  stamdata.Rec.SetNavn(1, "Kunde " + std::to_string(nr));
  if (!cd::GemStamdata(sti, stamdata)) throw std::runtime_error("master data not written: " + sti);
  cd::TPrvdSkatKundeObj skat;
  skat.KundeObj().Nulstil(1, 1, true);
  for (int p = 1; p <= 2; ++p)
    for (int del = 1; del <= 2; ++del) skat.KundeObj().Nulstil(p, del, false);
  auto* type = skat.KundeObj().IndObj().FindFeltAs<cd::TSToggFeltObj>("2901");
  for (int p = 1; p <= 2; ++p) type->SetValue(p, 255 - 1);  // final tax, held as 255 minus 1
  Kunde::SaetBeloeb(skat, "0200", 1, 300'000 + 1'000 * nr);
  if (!cd::GemSkatKundeBlok(sti, skat)) throw std::runtime_error("tax data not written: " + sti);
}

// One installation whose customer list holds the 200 customers of its data folder.
struct Installation {
  std::string rod, program, kunder;

  Installation() {
    rod = (fs::temp_directory_path() / ("quarel-testkoersel-bench-" + std::to_string(::getpid()))).string();
    fs::remove_all(rod);
    for (const char* mappe : {"home", "config", "tmp"}) fs::create_directories(rod + "/" + mappe);
    ::setenv("HOME", (rod + "/home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (rod + "/config").c_str(), 1);
    ::setenv("TMPDIR", (rod + "/tmp").c_str(), 1);
    quarel::testing::InstallerKonverter(rod + "/program", QUAREL_SKAT_PROGRAM, QUAREL_STANDIN_KONVERTER,
                                        QUAREL_SHIPPED_SETTINGS);
    for (const auto& fil : fs::directory_iterator(fs::path(QUAREL_SKAT_PROGRAM).parent_path()))
      if (fil.path().extension() == ".chm")
        fs::copy_file(fil.path(), fs::path(rod + "/program") / fil.path().filename());
    program = rod + "/program/QuarelRada2014";
    kunder = rod + "/home/Quarel/Data/2014";
    fs::create_directories(kunder);
    for (int i = 1; i <= kKunder; ++i) {
      SkrivKunde(Fil(i), i);
      cd::TPrvdKundeBlockObj post;
      post.SetKundeId(Nummer(i));
      post.SetNavn("Kunde " + std::to_string(i));
      post.Year = 2014;
      if (!cd::TPrvdKundeListObj().SaveEntry(rod + "/home/Quarel/Data/" + cd::kLokalKundelisteFil, true, post))
        throw std::runtime_error("list entry not written");
    }
  }
  ~Installation() { fs::remove_all(rod); }

  static std::string Nummer(int i) { return std::to_string(1'000'000 + i); }
  std::string Fil(int i) const { return kunder + "/" + Nummer(i) + ".4D1"; }

  // Every customer once in mode z; the exit codes other than 0 are counted.
  int KoerAlle(const std::string& z) const {
    int fejl = 0;
    for (int i = 1; i <= kKunder; ++i)
      if (quarel::testing::KoerProgram(program, {"/K=" + Fil(i), "/Z=" + z}, 120).kode != 0) ++fejl;
    return fejl;
  }
};

Installation& Inst() {
  static Installation inst;
  return inst;
}

// Mode "31" writes the references, which mode "30" then compares with; registered in that order.
void BM_Koersel200(benchmark::State& state, const char* z) {
  int fejl = 0;
  for (auto _ : state) fejl = Inst().KoerAlle(z);
  state.counters["fejl"] = fejl;
  state.counters["kunder"] = kKunder;
}
BENCHMARK_CAPTURE(BM_Koersel200, referencer_z31, "31")->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Koersel200, test_z30, "30")->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
