// The information slips of a person with 50 slips of five lines each (A-income with its taxes, unemployment benefit,
// a free car, a jubilee bonus, a travel allowance): gathering one slip into its record, and scattering the record
// back into the person's lines.

#include <benchmark/benchmark.h>

#include <memory>

#include "accounting/calc/context.h"
#include "accounting/calc/shared.h"
#include "accounting/calc/slips.h"
#include "accounting/capital_items.h"
#include "accounting/customer.h"
#include "accounting/income_items.h"
#include "platform/user_interaction.h"

namespace {

namespace acc = quarel::accounting;

constexpr int kSedler = 50;

template <class T>
T& Linje(quarel::base::TObjList& liste, int nr, int pkt) {
  auto l = std::make_unique<T>();
  l->OplSedNr = static_cast<std::uint16_t>(nr);
  l->OplSedPkt = static_cast<std::uint8_t>(pkt);
  l->Tekst = "Seddel " + std::to_string(nr);
  return acc::TilfoejPost(liste, std::move(l));
}

// The customer with the 50 slips of person 1.
struct Sedler {
  acc::TRKundeObj kunde;
  acc::TAcctContext k{kunde};
  Sedler() {
    acc::TPersonObj& p = kunde.GetPerson(1);
    for (int nr = 1; nr <= kSedler; ++nr) {
      auto& a = Linje<acc::TLonIndkObj>(*p.LonIndkList, nr, 13);
      a.SkNr = 202;
      a.SetIndkomst(1, 300'000 + nr);
      a.SetASkat(1, 90'000);
      a.SetAMBidrag(1, 24'000);
      auto& d = Linje<acc::TLonIndkObj>(*p.LonIndkList, nr, 14);
      d.SkNr = 304;
      d.SetIndkomst(1, 20'000);
      Linje<acc::TPersGoderObj>(*p.PersGoderList, nr, 19).SetIndkomst(1, 60'000);
      Linje<acc::TJubiIndkObj>(*p.JubiIndkListe, nr, 69).SetIndkomst(1, 10'000);
      auto& u = Linje<acc::TUbeskattetObj>(*kunde.UbeskattetListe, nr, 48);
      u.Andel1 = 100;
      u.SetTal(1, 5'000);
    }
  }
};

void BM_HentOplysningsseddel(benchmark::State& state) {
  Sedler s;
  for (auto _ : state) {
    acc::NulstilOplSedImport(s.k);
    acc::HentOplysningsseddel(s.k, s.k.OplSed, 1, kSedler / 2);
    benchmark::DoNotOptimize(s.k.OplSed.Punkter[0].Beloeb[0]);
  }
  state.counters["linjer"] = s.kunde.GetPerson(1).LonIndkList->Count() - 1;
}
BENCHMARK(BM_HentOplysningsseddel)->Unit(benchmark::kMicrosecond);

void BM_GemOplysningsseddel(benchmark::State& state) {
  Sedler s;
  quarel::platform::SilentUserInteraction stille;
  quarel::platform::ScopedUserInteraction scope(stille);
  acc::NulstilOplSedImport(s.k);
  acc::HentOplysningsseddel(s.k, s.k.OplSed, 1, kSedler / 2);
  double beloeb = 1;
  for (auto _ : state) {
    s.k.OplSed.Punkter[0].Beloeb[0] = 300'000 + beloeb;
    acc::GemOplysningsseddel(s.k, s.k.OplSed, 1, kSedler / 2);
    beloeb += 1;
  }
  state.counters["linjer"] = s.kunde.GetPerson(1).LonIndkList->Count() - 1;
}
BENCHMARK(BM_GemOplysningsseddel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
