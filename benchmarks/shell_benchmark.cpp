// One working cycle of the tax module on a customer whose tax data hold a few hundred itemised lines, as
// the main window runs it: the customer's lock taken, the file opened into the work areas, its working
// copy and backup made; one amount changed; the customer saved (tax data and master data in one step,
// the working copy and backup renewed); the customer closed (working copy and backup removed, lock
// released). The calculation that a save also runs is timed by calc_benchmark.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "base/log.h"
#include "customer_data/felt_kode.h"
#include "customer_data/helaars_omregning.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/linje_lister.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/skat_felter.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/start_options.h"
#include "customer_data/work_areas.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "kunde_miljoe.h"
#include "support/isolated_folders.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/program_binding.h"

namespace {

namespace cd = quarel::customer_data;

constexpr int kLinjer = 300;

// A single person's customer file with kLinjer itemised lines spread over six amount fields; answers the
// number of lines written.
int SkrivKunde(const std::string& sti) {
  int skrevet = 0;
  cd::TPrvdStamdataObj stamdata;
  stamdata.Rec.SetCivilSt(2);
  stamdata.Rec.SetNavn(1, "Jens Ærø");
  cd::GemStamdata(sti, stamdata);
  cd::TPrvdSkatKundeObj skat;
  skat.KundeObj().Nulstil(1, 1, true);
  const char* const felter[] = {"0200", "0241", "0460", "0448", "0233", "0483"};
  for (int i = 0; i < kLinjer; ++i) {
    auto* felt = skat.KundeObj().IndObj().FindFeltAs<cd::TSDoubFeltObj>(felter[i % 6]);
    if (felt == nullptr) continue;
    auto linje = std::make_unique<cd::TSSpcLineObj>();
    linje->SetTekst("Specifikation nr. " + std::to_string(i + 1) + " af udgiften");
    linje->Beloeb[2] = 100.0 + i;
    linje->Beloeb[3] = 100.0 + i;
    felt->GetSpcFelt(1, 1).AddLine(std::move(linje));
    ++skrevet;
  }
  cd::GemSkatKundeBlok(sti, skat);
  return skrevet;
}

void BM_AabnAendrGemLuk(benchmark::State& state) {
  quarel::benchmarks::KundeMiljoe miljoe;
  const std::string& data = miljoe.data;
  auto& t = cd::KundeTilstand;
  cd::RTParam.Initialer = "ABC";
  const int linjer = SkrivKunde(data + "/12345.4D1");

  double beloeb = 1000;
  for (auto _ : state) {
    // Open: the lock before anything is read or written.
    t.ValgtNavn = "12345.4D1";
    cd::SaetLaasFilnavn();
    if (!cd::VaelgOgLaasKunde(true) && !cd::ErKundeValgt()) state.SkipWithError("lock refused");
    cd::AabnAktuelKunde(true);
    cd::LavKundefilBackup(data + "/12345.4D1");
    cd::LavArbejdskopi(data, t.AktuelFilnavn);
    // Change and save.
    cd::Omraader().skatRec.SetBeloeb(cd::FeltKode(213), 1, 1, beloeb += 1);
    if (!cd::GemKundeData(true)) state.SkipWithError("save failed");
    cd::LavArbejdskopi(data, t.AktuelFilnavn);
    cd::SletKundefilBackup();
    cd::LavKundefilBackup(data + "/12345.4D1");
    // Close.
    cd::SletArbejdskopi(data, t.AktuelFilnavn);
    cd::SletKundefilBackup();
    cd::GenvaelgKunde();
  }
  state.counters["linjer"] = linjer;
}
BENCHMARK(BM_AabnAendrGemLuk)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
