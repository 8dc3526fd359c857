// Loading and saving the accounting block of a large customer: the accounting module saves the whole
// block after every change. 4,000 lines of figures, reserves, equalisation accounts and corrections, and
// 100 lines of every item class of the areas and the persons (properties with rental and sale records,
// loans with their parts, securities with two trades each ...), all with two-line notes, in a customer
// file that holds another block beside it, so that a save replaces the block in place.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>

#include "accounting/asset_items.h"
#include "accounting/capital_items.h"
#include "accounting/loan_items.h"
#include "accounting/pr_block.h"
#include "accounting/property_items.h"
#include "accounting/securities.h"
#include "customer_data/prvd_stamdata.h"

namespace {

using namespace quarel::accounting;

// The base of kLines below: 4 * 1,000 + 21 * 100 = 6,100 lines, which the read and save benchmarks
// turn into a rate per line. A list added to LargeCustomer or taken out of it has to be counted
// there too, or the rate is wrong.
constexpr int kLinesPerList = 1000;
constexpr int kLinesPerClass = 100;
// The lists of figures, reserves, equalisation accounts and corrections; the 14 area lists and the 7 line
// lists of person 1.
constexpr int kLines = 4 * kLinesPerList + (14 + 7) * kLinesPerClass;

// Works for any line class with Tekst, BilagNr, NoteObj and NoteBool. NoteObj is used at once, so
// the constructor of T must have made it. The counter goes into a 16-bit BilagNr, which the
// largest value here, 999, fits.
template <class T>
void Describe(T& line, int i) {
  line.Tekst = "Linje " + std::to_string(i) + " med en tekst af almindelig længde";
  line.BilagNr = static_cast<std::uint16_t>(i);
  line.NoteObj->Add("Første linje af noten til bilaget");
  line.NoteObj->Add("Anden linje: afstemt med kontoudtog");
  line.NoteBool = 1;
}

// The nested records exist only in some classes. A branch of if constexpr that does not apply to T
// is dropped at compile time, so members that T lacks cause no error.
template <class T>
void AddLines(quarel::base::TObjList& list, int count) {
  for (int i = 0; i < count; ++i) {
    auto line = std::make_unique<T>();
    Describe(*line, i);
    // Tests for the base class, so one branch serves every class derived from TVPapirObj. The
    // branches below name one exact class each.
    if constexpr (std::is_base_of_v<TVPapirObj, T>) {
      for (int t = 0; t < 2; ++t) line->TilAfgListe->Add(std::make_unique<TVAktieTilAfgObj>());
    }
    if constexpr (std::is_same_v<T, TEjendomObj>) {
      line->UdlejObj->IndtaegtList->Add(std::make_unique<TUdlejIndtaegtObj>());
      line->UdlejObj->UdgiftList->Add(std::make_unique<TUdlejUdgiftObj>());
      line->AnskSalgObj->TilAfgListe->Add(std::make_unique<TTilAfgObj>());
    }
    if constexpr (std::is_same_v<T, TAktivObj>) line->TilAfgListe->Add(std::make_unique<TTilAfgObj>());
    if constexpr (std::is_same_v<T, TAnpartObj>) line->BevList->Add(std::make_unique<TTilAfgObj>());
    // The move leaves line empty, so all nested records must be added before this.
    list.Add(std::move(line));
  }
}

// The references taken below point into the block on the heap; returning the unique_ptr does not
// move it.
std::unique_ptr<TPrvdPRKundeObj> LargeCustomer() {
  auto block = std::make_unique<TPrvdPRKundeObj>();
  TRKundeObj& k = block->GetRKunde();
  k.KundeNavn = "Stor kunde";
  AddLines<TVirkTalObj>(*k.VirkTalListe, kLinesPerList);
  AddLines<THenlaeggelseObj>(*k.HenlagtListe, kLinesPerList);
  AddLines<TIndkomstUdligningObj>(*k.IndkUdlignList, kLinesPerList);
  AddLines<TKorrektionObj>(*k.Korrektion214List, kLinesPerList);

  AddLines<TEjendomObj>(*k.EjendomsListe, kLinesPerClass);
  AddLines<TBankMlmObj>(*k.BankMlmListe, kLinesPerClass);
  AddLines<TKontantObj>(*k.KontantListe, kLinesPerClass);
  AddLines<TDivKapObj>(*k.DivGaeldListe, kLinesPerClass);
  AddLines<TDivKapObj>(*k.TilgodeListe, kLinesPerClass);
  AddLines<TUbeskattetObj>(*k.UbeskattetListe, kLinesPerClass);
  AddLines<TKontantObj>(*k.ForbrugListe, kLinesPerClass);
  AddLines<TAnpartObj>(*k.AnpartsListe, kLinesPerClass);
  AddLines<TPrioritetObj>(*k.PrioritetsListe, kLinesPerClass);
  AddLines<TObligationObj>(*k.ObligationsListe, kLinesPerClass);
  AddLines<TAktieObj>(*k.AktieListe, kLinesPerClass);
  AddLines<TPanteBrevObj>(*k.PantebrevListe, kLinesPerClass);
  AddLines<TInvesteringObj>(*k.InvesteringsListe, kLinesPerClass);
  AddLines<TAktivObj>(*k.AktivListe, kLinesPerClass);

  // Only person 1 is filled, which is why kLines counts the seven person lists once.
  TPersonObj& p = k.GetPerson(1);
  AddLines<TLonIndkObj>(*p.LonIndkList, kLinesPerClass);
  AddLines<TSoIndkObj>(*p.SoIndkList, kLinesPerClass);
  AddLines<TPersGoderObj>(*p.PersGoderList, kLinesPerClass);
  AddLines<TJubiIndkObj>(*p.JubiIndkListe, kLinesPerClass);
  AddLines<TFradrObj>(*p.LignFradrList, kLinesPerClass);
  AddLines<TFradrObj>(*p.PersFradrList, kLinesPerClass);
  AddLines<TAfskrivningObj>(*p.AfskrivningList, kLinesPerClass);
  return block;
}

// The process id keeps two runs at the same time apart. Both benchmarks of one process get the
// same path, so each starts through PrepareFile and removes the file at its end.
std::string BenchFile() {
  return (std::filesystem::temp_directory_path() / ("acct_bench_" + std::to_string(::getpid()) + ".4D1")).string();
}

// Master data goes in first, so the accounting block is added to a file that already holds another
// block. An old file is removed first, so that nothing from an earlier run affects the size.
void PrepareFile(const std::string& path, const TPrvdPRKundeObj& block) {
  std::filesystem::remove(path);
  quarel::customer_data::TPrvdStamdataObj stamdata;
  quarel::customer_data::GemStamdata(path, stamdata);
  if (!GemPRKundeBlok(path, block)) throw std::runtime_error("the block was not saved");
}

void BM_LaesPRKundeBlok(benchmark::State& state) {
  const std::string path = BenchFile();
  PrepareFile(path, *LargeCustomer());
  // The block is freed at the end of each round, so the time covers both building and destroying
  // the objects.
  for (auto _ : state) {
    std::unique_ptr<TPrvdPRKundeObj> block = LaesPRKundeBlok(path);
    benchmark::DoNotOptimize(block.get());
  }
  state.SetItemsProcessed(state.iterations() * kLines);
  // The size must be read before the file is removed below.
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}

void BM_GemPRKundeBlok(benchmark::State& state) {
  const std::string path = BenchFile();
  const std::unique_ptr<TPrvdPRKundeObj> block = LargeCustomer();
  PrepareFile(path, *block);
  // PrepareFile has already saved this block once, so the first timed save replaces a block just
  // as the later ones do.
  for (auto _ : state)
    if (!GemPRKundeBlok(path, *block)) state.SkipWithError("the block was not saved");
  state.SetItemsProcessed(state.iterations() * kLines);
  std::filesystem::remove(path);
}

}  // namespace

BENCHMARK(BM_LaesPRKundeBlok)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GemPRKundeBlok)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
