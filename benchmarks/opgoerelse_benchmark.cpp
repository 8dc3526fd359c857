// The statements of a couple's customer of 2,000 items: each person's income statement, wealth statement and capital
// explanation built as the close builds them (the tax data read from the customer file for every build); and the
// voucher list of a customer of 5,000 items, every voucher number used twice or more.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "accounting/calc/bank.h"
#include "accounting/calc/cash.h"
#include "accounting/calc/deductions.h"
#include "accounting/calc/income.h"
#include "accounting/calc/shared.h"
#include "accounting/capital_items.h"
#include "accounting/income_items.h"
#include "accounting/shell/opgoerelser.h"
#include "accounting/shell/pr_kunde.h"
#include "accounting/statements/bilagsliste.h"
#include "accounting/year_figures.h"
#include "base/dates.h"
#include "base/fixed_record.h"
#include "platform/user_interaction.h"

namespace {

namespace fs = std::filesystem;
using namespace quarel::accounting;
namespace base = quarel::base;
namespace customer_data = quarel::customer_data;
namespace platform = quarel::platform;

// Salary and deduction SK numbers of several of the statements' groups.
constexpr std::uint16_t kLonSkNr[] = {202, 256, 207, 210};
constexpr std::uint16_t kFradragSkNr[] = {458, 417, 449, 411};

template <class T>
T& Ny(base::TObjList& list, int i) {
  auto item = std::make_unique<T>();
  item->Tekst = "Linje " + std::to_string(i);
  item->BilagNr = static_cast<std::uint16_t>(1 + i % 1000);
  return TilfoejPost(list, std::move(item));
}

// n items: of every 20, per person 3 salary lines and 1 deduction, and 4 bank accounts, 3 cash holdings, 2
// receivables, 2 other debts and 1 consumption line of the household.
std::unique_ptr<TRKundeObj> Kunde(int n) {
  auto kunde = std::make_unique<TRKundeObj>();
  for (int i = 0; i < n; ++i) {
    const int slot = i % 20;
    if (slot < 8) {
      TPersonObj& p = kunde->GetPerson(1 + slot / 4);
      if (slot % 4 < 3) {
        auto& l = Ny<TLonIndkObj>(*p.LonIndkList, i);
        l.SkNr = kLonSkNr[i % 4];
        l.SetIndkomst(1, 1000 + i);
        l.SetIndkomst(2, 900 + i);
      } else {
        auto& f = Ny<TFradrObj>(i % 2 == 0 ? *p.LignFradrList : *p.PersFradrList, i);
        f.SkNr = i % 2 == 0 ? kFradragSkNr[i % 4] : 416;
        f.SetIndkomst(1, 50 + i);
      }
    } else if (slot < 12) {
      auto& b = Ny<TBankMlmObj>(*kunde->BankMlmListe, i);
      b.Andel1 = static_cast<std::uint8_t>(i % 2 == 0 ? 100 : 40);
      b.SetFormue(1, i % 3 == 0 ? -500.0 * i : 700.0 * i);
      b.SetFormue(2, 600.0 * i);
      b.SetNettoRente(1, i % 3 == 0 ? -20.0 : 15.0);
    } else {
      base::TObjList& liste = slot < 15   ? *kunde->KontantListe
                              : slot < 17 ? *kunde->TilgodeListe
                              : slot < 19 ? *kunde->DivGaeldListe
                                          : *kunde->ForbrugListe;
      auto& k = slot >= 15 && slot < 19 ? Ny<TDivKapObj>(liste, i) : Ny<TKontantObj>(liste, i);
      k.Andel1 = static_cast<std::uint8_t>(i % 2 == 0 ? 100 : 60);
      k.SetTal(1, 100.0 * i);
      k.SetTal(2, 90.0 * i);
    }
  }
  return kunde;
}

// The customer on a customer file of master data and tax data, its sums recalculated, answers silent.
struct Opsaetning {
  explicit Opsaetning(int n) : kunde(Kunde(n)), ctx(*kunde) {
    fs::create_directories(mappe);
    testutil::SkrivPRKunde(fil, 1);
    customer_data::StamdataRecType sd;
    sd.SetCivilSt(1);
    sd.SetNavn(1, "Jens Ærø");
    sd.SetNavn(2, "Hanne Ærø");
    sd.SetDodPerson(1);
    sd.SetRegnskPerFra(base::DMYToDayNo(1, 1, 2014));
    sd.SetRegnskPerTil(base::DMYToDayNo(31, 12, 2014));
    ctx.SaetStamdata(sd);
    ctx.Globals.KundeFilNavn = fil;
    for (int p = 1; p <= 2; ++p) {
      BeregnSumLonIndk(ctx, p);
      BeregnSumPersFradrag(ctx, p);
      BeregnSumLignFradrag(ctx, p);
    }
    BeregnSumBankMlm(ctx, true);
    BeregnSumKontant(ctx, true);
    BeregnSumTilgode(ctx, true);
    BeregnSumAndenGaeld(ctx, true);
    BeregnSumForbrug(ctx, true);
    // A residual tax and a labour-market contribution for each person.
    for (std::size_t start : {quarel::tax_exchange::kSkatTilPRPerson1, quarel::tax_exchange::kSkatTilPRPerson2}) {
      base::StoreLE<double>(res.data() + start + 392, 12'345);
      base::StoreLE<double>(res.data() + start + 248, 26'000);
    }
  }
  ~Opsaetning() { fs::remove_all(mappe); }

  std::string mappe = (fs::temp_directory_path() / ("quarel-opg-bench-" + std::to_string(::getpid()))).string();
  std::string fil = mappe + "/1000001.4D1";
  platform::SilentUserInteraction silent;
  platform::ScopedUserInteraction scope{silent};
  std::unique_ptr<TRKundeObj> kunde;
  TAcctContext ctx;
  quarel::tax_exchange::SkatTilPRRec res{};
};

void BM_TreOpgoerelserForBeggePersoner(benchmark::State& state) {
  Opsaetning o(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    o.kunde->NuAarTal = std::make_unique<TExAarTalObj>();
    for (int p = 1; p <= 2; ++p) BygOpgoerelser(o.ctx, p, o.res);
    benchmark::DoNotOptimize(o.kunde->NuAarTal->GetTal(1, 41));
  }
}
// The half size beside it shows how the cost grows.
BENCHMARK(BM_TreOpgoerelserForBeggePersoner)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_Bilagsliste(benchmark::State& state) {
  Opsaetning o(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto liste = OpbygBilagsListe(o.ctx, false);
    benchmark::DoNotOptimize(liste.size());
  }
}
BENCHMARK(BM_Bilagsliste)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
