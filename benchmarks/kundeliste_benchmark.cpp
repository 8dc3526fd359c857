// The customer list: loading and sorting a list of 10,000 customers, writing one entry into it, and
// rebuilding a list from 2,000 customer files.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "customer_data/kunde_liste.h"
#include "customer_data/kunde_valg.h"
#include "customer_data/prvd_stamdata.h"
#include "platform/folders.h"

namespace {

namespace cd = quarel::customer_data;
namespace fs = std::filesystem;

constexpr int kKunder = 10000;
constexpr int kKundefiler = 2000;

std::string BenchFolder() {
  const fs::path p = fs::temp_directory_path() / ("kundeliste_bench_" + std::to_string(::getpid()));
  fs::create_directories(p);
  return p.string();
}

// Names that spread over the alphabet, Danish letters too.
std::string Navn(int i) {
  static const char* const kFor[] = {"Anders", "Øjvind", "Bent", "Åse", "Ærbødig", "Zacho", "Mette", "Søren"};
  return std::string(kFor[(i * 7) % 8]) + " " + std::to_string((i * 7919) % 100000);
}

std::string SkrivListe(const std::string& mappe) {
  cd::TPrvdKundeListObj liste;
  for (int i = 0; i < kKunder; ++i) {
    auto e = std::make_unique<cd::TPrvdKundeBlockObj>();
    e->SetKundeId(std::to_string(1000000 + (i * 4999) % kKunder));
    e->SetNavn(Navn(i));
    e->SetOprOpr("ABC");
    e->OprDato = static_cast<std::uint16_t>(40000 + i % 900);
    e->LoebeNr = 1;
    e->Year = 2014;
    liste.Add(std::move(e));
  }
  const std::string fil = mappe + "/KUNDELST.LST";
  liste.SaveAllToFile(fil, true);
  return fil;
}

void BM_LoadAndSortList(benchmark::State& state) {
  const std::string mappe = BenchFolder();
  const std::string fil = SkrivListe(mappe);
  for (auto _ : state) {
    cd::TPrvdKundeListObj liste;
    liste.LoadAllFromFile(fil);
    liste.Sort(2, false);
    benchmark::DoNotOptimize(liste.GetEntry(0));
  }
  state.SetItemsProcessed(state.iterations() * kKunder);
  fs::remove_all(mappe);
}
BENCHMARK(BM_LoadAndSortList)->Unit(benchmark::kMillisecond);

void BM_SaveEntryIntoList(benchmark::State& state) {
  const std::string mappe = BenchFolder();
  const std::string fil = SkrivListe(mappe);
  cd::TPrvdKundeBlockObj e;
  e.SetKundeId("1004711");
  e.SetNavn("Gemt Kunde");
  e.LoebeNr = 1;
  cd::TPrvdKundeListObj liste;
  for (auto _ : state) benchmark::DoNotOptimize(liste.SaveEntry(fil, false, e));
  fs::remove_all(mappe);
}
BENCHMARK(BM_SaveEntryIntoList)->Unit(benchmark::kMillisecond);

void BM_RebuildFromCustomerFiles(benchmark::State& state) {
  const std::string rod = BenchFolder();
  for (const char* aar : {"2013", "2014"}) fs::create_directories(rod + "/" + aar);
  for (int i = 0; i < kKundefiler; ++i) {
    cd::TPrvdStamdataObj sd;
    sd.Rec.SetNavn(1, Navn(i));
    sd.Rec.SetRetDato(static_cast<std::uint16_t>(41000 + i % 300));
    const std::string aar = i % 2 == 0 ? "2014" : "2013";
    cd::GemStamdata(rod + "/" + aar + "/" + std::to_string(2000000 + i / 2) + "." + aar.back() + "D1", sd);
  }
  cd::KundeValgOpsaetning o;
  o.LokalRod = rod;
  o.LokalAarsMappe = rod + "/2014";
  cd::TfKundeValg valg(o);
  valg.Initialiser(cd::TfKundeValg::kLokal, 2014, "4");
  for (auto _ : state) valg.GenopbygKundeliste();
  state.SetItemsProcessed(state.iterations() * kKundefiler);
  fs::remove_all(rod);
}
BENCHMARK(BM_RebuildFromCustomerFiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
