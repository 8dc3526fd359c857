// The conversion library loaded as the tax module loads it, and one call of each of its two heaviest
// transfers: the whole 2013 record of a couple with several hundred itemised lines and 20 properties
// (read, mapped, post-processed with the whole-year recomputation, written), and all 20 properties.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "conversion/konv_fixtur.h"
#include "conversion/konverterings_dll_api.h"
#include "customer_data/linje_lister.h"
#include "customer_data/skat_felter.h"
#include "platform/shared_library.h"
#include "support/isolated_folders.h"
#include "support/temp_dir.h"

namespace {

namespace ct = quarel::conversion::testutil;
namespace cd = quarel::customer_data;

// Shared between the two persons, 30 lines each; with five fields that makes 300 itemised lines in
// the source.
constexpr int kLinjerPrFelt = 60;
constexpr const char* kFelter[] = {"0200", "0201", "0202", "0206", "0207"};

// A source and a destination file with the same customer number in one temporary folder. The
// member order matters: data must exist before dest and kilde, whose initialisers ask it for their
// paths.
struct Kunder {
  quarel::testing::IsolatedFolders folders;
  quarel::testing::TempDir data;
  std::string dest = data.file("1234567.4D1");
  std::string kilde = data.file("1234567.3D1");

  Kunder() {
    auto sd = ct::HeltAar(2014);
    sd.SetCivilSt(cd::Civilstand::Gift);
    ct::SkrivDestination(dest, sd);
    ct::Kilde2013 k;
    k.stamdata.Rec.SetCivilSt(cd::Civilstand::Gift);
    for (const char* kode : kFelter)
      for (int p = 1; p <= 2; ++p) {
        auto* felt = k.skat.KundeObj().IndObj().FindFeltAs<cd::TSDoubFeltObj>(kode);
        // The field's total is the sum of its lines, so the two agree: amounts 100 to 129 give
        // 3435 for each person and field.
        double sum = 0;
        for (int i = 0; i < kLinjerPrFelt / 2; ++i) {
          auto linje = std::make_unique<cd::TSSpcLineObj>();
          linje->SetTekst("Linje " + std::to_string(i));
          linje->Beloeb[2] = 100.0 + i;
          sum += linje->Beloeb[2];
          // The line is handed over here, so its amount has to be added to the sum before this
          // call.
          felt->GetSpcFelt(p, 1).AddLine(std::move(linje));
        }
        k.SaetBeloeb(kode, p, sum);
      }
    for (int i = 0; i < 20; ++i) k.TilfoejEjendom(2, false, static_cast<std::uint8_t>(i));
    // Written last, once amounts, lines and properties are all in the record.
    k.Skriv(kilde);
  }
};

// Loads the library and looks up its two entry points by name. The pointers are to be used only
// while this object lives, since lib_ holds the library. The casts are unchecked, so the function
// types must match what the library exports.
class Bibliotek {
 public:
  Bibliotek() {
    ct::BeholdQtsHjaelpebibliotek();
    // A constructor has no benchmark state to report to, so a library that cannot be loaded ends
    // the program.
    if (!lib_.open(QUAREL_KONV_DLL)) std::abort();
    singleData = reinterpret_cast<TOverfoerSingleData>(lib_.symbol("OverfoerSingleData"));
    ejendom = reinterpret_cast<TOverfoerEjendom>(lib_.symbol("OverfoerEjendom"));
  }
  TOverfoerSingleData singleData = nullptr;
  TOverfoerEjendom ejendom = nullptr;

 private:
  quarel::platform::SharedLibrary lib_;
};

// Files and library are set up outside the timing. The destination is not rewritten between
// iterations, so from the second one on the transfer meets the result of the one before.
void BM_HeleRecordenMedEjendomme(benchmark::State& state) {
  Kunder k;
  Bibliotek lib;
  std::uint8_t fejl = 0;
  for (auto _ : state)
    if (!lib.singleData("AB", k.dest.c_str(), k.kilde.c_str(), 0, 0, 1, 0, &fejl)) state.SkipWithError("failed");
}
BENCHMARK(BM_HeleRecordenMedEjendomme)->Unit(benchmark::kMillisecond);

// Uses the same full source as the benchmark above, itemised lines included, but calls only the
// property transfer.
void BM_AlleEjendomme(benchmark::State& state) {
  Kunder k;
  Bibliotek lib;
  std::uint8_t fejl = 0;
  for (auto _ : state)
    if (!lib.ejendom("AB", k.dest.c_str(), k.kilde.c_str(), 0, 1, 1, &fejl)) state.SkipWithError("failed");
}
BENCHMARK(BM_AlleEjendomme)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
