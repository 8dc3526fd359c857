// Loading and saving the accounting block of a large customer: the accounting module saves the whole
// block after every change. 4,000 lines with two-line notes, and a customer file that holds another
// block beside it, so that a save replaces the block in place.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "accounting/pr_block.h"
#include "customer_data/prvd_stamdata.h"

namespace {

using namespace quarel::accounting;

constexpr int kLinesPerList = 1000;
constexpr int kLines = 4 * kLinesPerList;

template <class T>
void AddLines(quarel::base::TObjList& list, int count) {
  for (int i = 0; i < count; ++i) {
    auto line = std::make_unique<T>();
    line->Tekst = "Linje " + std::to_string(i) + " med en tekst af almindelig længde";
    line->BilagNr = static_cast<std::uint16_t>(i);
    line->NoteObj->Add("Første linje af noten til bilaget");
    line->NoteObj->Add("Anden linje: afstemt med kontoudtog");
    line->NoteBool = 1;
    list.Add(std::move(line));
  }
}

std::unique_ptr<TPrvdPRKundeObj> LargeCustomer() {
  auto block = std::make_unique<TPrvdPRKundeObj>();
  TRKundeObj& k = block->GetRKunde();
  k.KundeNavn = "Stor kunde";
  AddLines<TVirkTalObj>(*k.VirkTalListe, kLinesPerList);
  AddLines<THenlaeggelseObj>(*k.HenlagtListe, kLinesPerList);
  AddLines<TIndkomstUdligningObj>(*k.IndkUdlignList, kLinesPerList);
  AddLines<TKorrektionObj>(*k.Korrektion214List, kLinesPerList);
  return block;
}

std::string BenchFile() {
  return (std::filesystem::temp_directory_path() / ("acct_bench_" + std::to_string(::getpid()) + ".4D1")).string();
}

void PrepareFile(const std::string& path, const TPrvdPRKundeObj& block) {
  std::filesystem::remove(path);
  quarel::customer_data::TPrvdStamdataObj stamdata;
  quarel::customer_data::GemStamdata(path, stamdata);
  if (!GemPRKundeBlok(path, block)) throw std::runtime_error("the block was not saved");
}

void BM_LaesPRKundeBlok(benchmark::State& state) {
  const std::string path = BenchFile();
  PrepareFile(path, *LargeCustomer());
  for (auto _ : state) {
    std::unique_ptr<TPrvdPRKundeObj> block = LaesPRKundeBlok(path);
    benchmark::DoNotOptimize(block.get());
  }
  state.SetItemsProcessed(state.iterations() * kLines);
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}

void BM_GemPRKundeBlok(benchmark::State& state) {
  const std::string path = BenchFile();
  const std::unique_ptr<TPrvdPRKundeObj> block = LargeCustomer();
  PrepareFile(path, *block);
  for (auto _ : state)
    if (!GemPRKundeBlok(path, *block)) state.SkipWithError("the block was not saved");
  state.SetItemsProcessed(state.iterations() * kLines);
  std::filesystem::remove(path);
}

}  // namespace

BENCHMARK(BM_LaesPRKundeBlok)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GemPRKundeBlok)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
