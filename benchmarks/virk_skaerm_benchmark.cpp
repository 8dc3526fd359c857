// The business schema screen stepping through a customer's 20 businesses: each
// step stores the page shown, runs the business's sums and every person's
// totals, shows the 70 rows of the next business and fits the rows' heights to
// their labels. And one edit on the VSO screen of a couple: the amount kept,
// both persons' figures stored, their deposit accounts computed and the 43
// rows shown again.

#include <benchmark/benchmark.h>

#include <string>

#include "business/screens/skema_skaerm.h"
#include "business/screens/vso_skaerm.h"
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

// A married couple in the module, the boxes answered without a user.
struct Par {
  Par() {
    hoved.Modul.SkaermTekstFil = testutil::SkaermTekstFil();
    testutil::SaetCivilstand(hoved.Modul, 1, true);
  }
  platform::ScriptedUserInteraction ui;
  platform::ScopedUserInteraction scope{ui};
  shell::VirkHoved hoved{shell::VirkKommandolinje{}, shell::VirkOpsaetning{}};
};

void SkemaTyveVirksomheder(benchmark::State& state) {
  Par par;
  shell::VirkHoved& hoved = par.hoved;
  VirkModul& m = hoved.Modul;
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

void VsoRettelseForPar(benchmark::State& state) {
  Par par;
  shell::VirkHoved& hoved = par.hoved;
  VirkModul& m = hoved.Modul;
  for (int k = 1; k <= 4; ++k) testutil::NyVirk(m, k % 2 == 0 ? 2 : 1, "Virksomhed " + std::to_string(k));
  OpdaterVirkPrPerson(m);
  screens::VsoSkaerm skaerm(hoved, 1, 2);
  skaerm.Opret();
  const int raekke = skaerm.RaekkeForTekst(231);
  double beloeb = 1000;
  for (auto _ : state) {
    beloeb += 1;
    skaerm.Grid().SetAmount(raekke, 1, beloeb);
    skaerm.CelleAendret(raekke, 1);
    benchmark::DoNotOptimize(skaerm.Grid().Amount(raekke, 1));
  }
}
BENCHMARK(VsoRettelseForPar)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
