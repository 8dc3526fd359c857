// The VSO disposition screen of a couple: one recalculation cycle after a typed
// choice (write back, the VSO calculation, the refill of both pages' 180 rows),
// and the fit of page 1's row heights to their labels.

#include <benchmark/benchmark.h>

#include <string>

#include "business/dispositions/disp_skaerm.h"
#include "business/virk_beregning.h"
#include "platform/user_interaction.h"
#include "virk_test_util.h"

namespace {

using namespace quarel::business;
namespace platform = quarel::platform;

// A label's height at a width: lines of 7-pixel characters, 17 pixels each.
int Maal(const std::string& tekst, int bredde) {
  const int tegn = std::max(1, bredde / 7);
  return 17 * std::max(1, (static_cast<int>(tekst.size()) + tegn - 1) / tegn);
}

struct Par {
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};
  shell::VirkHoved hoved{shell::VirkKommandolinje{}, shell::VirkOpsaetning{}};
  Par() {
    VirkModul& m = hoved.Modul;
    m.SkaermTekstFil = testutil::SkaermTekstFil();
    testutil::SaetCivilstand(m, 1, true);
    testutil::GyldigeStamdata(m);
    testutil::VSOPerson(m, 1, 400'000, 500'000, 300'000);
    testutil::VSOPerson(m, 2, 250'000, 200'000, 150'000);
  }
};

void GenberegnVSOPar(benchmark::State& state) {
  Par par;
  dispositions::DispSkaerm s(par.hoved, shell::Disposition::VSO, {1, 2});
  quarel::ui::GridModel& g = s.Grid(0);
  int i = 0;
  for (auto _ : state) {
    g.SetAmount(46, 1, 300'000 + (i++ % 2) * 10'000);
    s.Genberegn();
    benchmark::DoNotOptimize(g.Amount(51, 1));
  }
}
BENCHMARK(GenberegnVSOPar)->Unit(benchmark::kMillisecond);

void RaekkehoejderSide1(benchmark::State& state) {
  Par par;
  dispositions::DispSkaerm s(par.hoved, shell::Disposition::VSO, {1, 2});
  quarel::ui::GridModel& g = s.Grid(0);
  int bredde = 300;
  for (auto _ : state) {
    g.SetColumnWidth(0, bredde = bredde == 300 ? 420 : 300);
    g.CalcRowHeights(0, 4, Maal);
    benchmark::DoNotOptimize(g.RowHeight(100));
  }
}
BENCHMARK(RaekkehoejderSide1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
