// The business part of the batch converter's work per customer file: reading the block "VIRKKUNDE" of a
// customer with 20 businesses and writing its XML export into the result file.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "business/virk_blok.h"
#include "business/virk_xml.h"

namespace {

using namespace quarel::business;

std::string BenchFile(const char* navn) {
  return (std::filesystem::temp_directory_path() / (std::string(navn) + std::to_string(::getpid()))).string();
}

// A customer with 20 businesses whose every amount is filled, half of them on the business form.
VirkData Kunde() {
  VirkData d;
  d.KundeRec[VKundeType::Version] = 100;
  d.KundeRec.SaetKundeNavn("Jens & Hanne Hansen");
  for (int p = 1; p <= 2; ++p) {
    auto person = d.KundeRec.Person(p);
    person[Persontype::AntalVirk] = 10;
    for (std::size_t i = 0; i < Persontype::kStoerrelse; i += 8) person.Bytes()[i] = static_cast<std::uint8_t>(i);
    person[Persontype::Input][InputType::SpecVirk] = p == 1;
  }
  for (int i = 1; i <= kMaksVirk; ++i) {
    VirkRecType& v = d.TilfoejVirk();
    for (const FeltInfo& f : VirkRecType::kFelter)
      if (f.art == FeltArt::Double) v[DoubleFelt{f.off}] = 1234.5 * i;
    v[VirkRecType::VirkNavn] = "Virksomhed nr. " + std::to_string(i);
    v[VirkRecType::Driftleder] = static_cast<std::uint8_t>(1 + i % 2);
    v[VirkRecType::Skema569] = static_cast<std::uint8_t>(1 + i % 2);
    for (int n = 1; n <= 3; ++n) v.Ejendom(n)[EjdType::VEjd1] = 100.0 * n;
  }
  return d;
}

void BM_LaesOgEksporterVirk(benchmark::State& state) {
  const std::string kundeFil = BenchFile("virk_bench_kunde_");
  const std::string xmlFil = BenchFile("virk_bench_xml_");
  std::filesystem::remove(kundeFil);
  VirkData data = Kunde();
  if (!GemVirkArbejdsomraade(kundeFil, data, "BEN")) state.SkipWithError("the customer file could not be written");
  std::vector<std::string> linjer;
  for (auto _ : state) {
    std::filesystem::remove(xmlFil);
    VirkData laest;
    LaesVirkKunde(kundeFil)->HentVirkData(laest);
    SkrivVirkXml(linjer, laest);
    GemXmlListe(xmlFil, linjer);
    benchmark::DoNotOptimize(linjer.data());
  }
  state.counters["lines"] = static_cast<double>(linjer.size());
  std::filesystem::remove(kundeFil);
  std::filesystem::remove(xmlFil);
}
BENCHMARK(BM_LaesOgEksporterVirk)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
