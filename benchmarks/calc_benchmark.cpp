// One complete calculation (BeregnSkat: parameters, derived sums, checks, core and tax-card figures) of
// a married couple taxed together with wages, interest received and paid, and deductions, as the main
// window's calculation command runs it on the program's work areas.

#include <benchmark/benchmark.h>

#include "base/dates.h"
#include "customer_data/felt_kode.h"
#include "customer_data/work_areas.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/calc_driver.h"
#include "tax_calc/tables/calc_type.h"

namespace {

using quarel::tax_calc::Beregning;

void Aegtepar(Beregning& b) {
  const quarel::base::DayNo jan1 = quarel::base::DMYToDayNo(1, 1, 2014);
  const quarel::base::DayNo dec31 = quarel::base::DMYToDayNo(31, 12, 2014);
  quarel::customer_data::StamdataRecType& sd = b.Stamdata;
  sd.SetCprNr(1, quarel::base::StrToCprLong("1505601234"));
  sd.SetCprNr(2, quarel::base::StrToCprLong("0203621234"));
  sd.SetCivilSt(1);
  sd.SetSamlevAegte(true);
  sd.SetDodPerson(1);
  sd.SetRegnskPerFra(jan1);
  sd.SetRegnskPerTil(dec31);
  for (int p = 1; p <= 2; ++p) {
    sd.SetSkplStart(p, jan1);
    sd.SetSkplSlut(p, dec31);
    sd.SetIndUdMeldtDato(p, jan1);
  }
  sd.SetMedlem(1, true);
  b.GennemsnitsKommune = true;  // the average municipality's rates, no municipal data needed
  quarel::tax_calc::SaetBeregningstype(b, quarel::tax_calc::Slutskat);

  const auto beloeb = [&](int felt, int p, double v) {
    b.SkatRec.SetBeloeb(quarel::customer_data::FeltKode(felt), p, 1, v);
    b.SkatRec.SetBeloeb(quarel::customer_data::FeltKode(felt), p, 2, v);
  };
  beloeb(1201, 1, 520'000);  // salary
  beloeb(1201, 2, 310'000);
  beloeb(233, 1, 14'000);    // interest received
  beloeb(483, 2, 42'000);    // interest paid
  beloeb(448, 1, 9'000);     // deductions
  beloeb(448, 2, 6'500);
  beloeb(1131, 1, 160'000);  // tax withheld
  beloeb(1131, 2, 85'000);
}

void BM_BeregnSkatAegtepar(benchmark::State& state) {
  quarel::customer_data::OpretBeregningsomraader();
  {
    Beregning b(quarel::customer_data::Omraader());
    Aegtepar(b);
    for (auto _ : state) {
      const bool beregnet = quarel::tax_calc::BeregnSkat(b, false);
      if (!beregnet) state.SkipWithError("the check chain refused the customer");
      benchmark::DoNotOptimize(b.R3);
    }
  }
  quarel::customer_data::FrigivBeregningsomraader();
}
BENCHMARK(BM_BeregnSkatAegtepar)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
