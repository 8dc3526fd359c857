// The business schema screen stepping through a customer's 20 businesses: each
// step stores the page shown, runs the business's sums and every person's
// totals, shows the 70 rows of the next business and fits the rows' heights to
// their labels.

#include <benchmark/benchmark.h>

#include <string>

#include "business/screens/skema_skaerm.h"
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

void SkemaTyveVirksomheder(benchmark::State& state) {
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope(ui);
  shell::VirkHoved hoved{shell::VirkKommandolinje{}, shell::VirkOpsaetning{}};
  VirkModul& m = hoved.Modul;
  m.SkaermTekstFil = testutil::SkaermTekstFil();
  testutil::SaetCivilstand(m, 1, true);
  for (int k = 1; k <= 20; ++k) {
    VirkRecType& v = testutil::NyVirk(m, k % 2 == 0 ? 2 : 1, "Virksomhed " + std::to_string(k));
    v[VirkRecType::Skema569] = 2;
    for (int e = 1; e <= 66; ++e) v[VirkRecType::S569][screens::Element(e)] = 1000.0 * k + e;
  }
  OpdaterVirkPrPerson(m);
  screens::SkemaSkaerm skaerm(hoved);
  skaerm.Opret();
  for (auto _ : state) {
    for (int k = 1; k <= 20; ++k) {
      skaerm.NaesteSide();
      skaerm.Grid().CalcRowHeights(0, 4, Maal);
    }
    benchmark::DoNotOptimize(skaerm.Grid().Amount(15, 2));
  }
}
BENCHMARK(SkemaTyveVirksomheder)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
