// The results of a calculation as the windows show them: one tax simulation as the set-up window runs it
// (21 points, 42 core calculations of a married couple with wages and capital income), and rebuilding
// the rows of all four result windows after a calculation.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/dates.h"
#include "customer_data/felt_kode.h"
#include "customer_data/kunde_laas.h"
#include "kunde_miljoe.h"
#include "tax_calc/core/calc_driver.h"
#include "tax_calc/tables/calc_params.h"
#include "tax_calc/tables/calc_type.h"
#include "tax_forms/results/resultat_vinduer.h"
#include "tax_forms/results/simulering.h"

namespace {

namespace cd = quarel::customer_data;
namespace tc = quarel::tax_calc;
namespace tf = quarel::tax_forms;

// A married couple with wages of 420,000 and 280,000 and capital income of 25,000 and 8,000, calculated.
void Par(quarel::benchmarks::KundeMiljoe& k) {
  tc::Beregning& b = *k.beregning;
  cd::StamdataRecType& sd = cd::Omraader().stamdata;
  const quarel::base::DayNo jan1 = quarel::base::DMYToDayNo(1, 1, 2014), dec31 = quarel::base::DMYToDayNo(31, 12, 2014);
  sd.SetCivilSt(1);
  sd.SetDodPerson(1);
  sd.SetRegnskPerFra(jan1);
  sd.SetRegnskPerTil(dec31);
  sd.SetErSkatKomNrSat(true);
  sd.SetCprNr(1, (static_cast<std::uint32_t>(quarel::base::DMYToDayNo(15, 5, 1960)) << 16) | 1234);
  sd.SetCprNr(2, (static_cast<std::uint32_t>(quarel::base::DMYToDayNo(3, 2, 1962)) << 16) | 1236);
  for (int p = 1; p <= 2; ++p) {
    sd.SetSkplStart(p, jan1);
    sd.SetSkplSlut(p, dec31);
    sd.SetIndUdMeldtDato(p, jan1);
    sd.SetSkatKomNr(p, 101);
    sd.SetKommuneNr(p, 101);
  }
  tc::SaetBeregningsParametre(b);
  tc::SaetBeregningstype(b, tc::Slutskat);
  b.SkatRec.SetBeloeb(cd::FeltKode("1201"), 1, 1, 420'000);
  b.SkatRec.SetBeloeb(cd::FeltKode("1201"), 2, 1, 280'000);
  b.SkatRec.SetBeloeb(cd::FeltKode("0214"), 1, 1, 25'000);
  b.SkatRec.SetBeloeb(cd::FeltKode("0214"), 2, 1, 8'000);
  if (!tc::BeregnSkat(b, false)) std::abort();
}

void BM_Simulering(benchmark::State& state) {
  quarel::benchmarks::KundeMiljoe k;
  Par(k);
  tf::SimuleringModel m(*k.beregning);
  m.Valg = 3;  // person 1's income, the couple's tax
  for (auto _ : state) {
    const tf::SimuleringModel::Svar svar = m.Start();
    if (!svar.Liste) std::abort();
    benchmark::DoNotOptimize(m.Punkter());
  }
}
BENCHMARK(BM_Simulering)->Unit(benchmark::kMillisecond);

void BM_ResultatVinduerOpdater(benchmark::State& state) {
  quarel::benchmarks::KundeMiljoe k;
  Par(k);
  tf::ResultatTabelKontekst kontekst;
  kontekst.KontoTekstFil = std::string(QUAREL_RUNTIME_DIR) + "/QuarelRada2014.kto";
  std::array<std::unique_ptr<tf::ResultatVindueModel>, 4> vinduer;
  const std::array arter{tf::ResultatVindueArt::IndkomstBeregning, tf::ResultatVindueArt::Specifikation,
                         tf::ResultatVindueArt::Virksomhed, tf::ResultatVindueArt::Underskud};
  for (std::size_t i = 0; i < arter.size(); ++i)
    vinduer[i] = std::make_unique<tf::ResultatVindueModel>(arter[i], *k.beregning, kontekst);
  for (auto _ : state) {
    for (auto& v : vinduer) v->OpdaterData();
    benchmark::DoNotOptimize(vinduer[0]->SideNr(0).Raekker.data());
  }
}
BENCHMARK(BM_ResultatVinduerOpdater)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
