// The business part of the batch converter's work per customer file: reading the block "VIRKKUNDE" of a
// customer with 20 businesses and writing its XML export into the result file. And the business module's
// heaviest calculations: a couple's VSO disposition that runs to its last pass, the scheme-choice
// simulation (nine full tax calculations) and the search for the top-tax limit over 0 to 400,000.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "business/virk_beregning.h"
#include "business/virk_blok.h"
#include "business/virk_simulering.h"
#include "business/virk_skatteberegning.h"
#include "business/virk_vso_disp.h"
#include "business/virk_xml.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/skat_rec.h"
#include "platform/user_interaction.h"
#include "tax_calc/core/calc_driver.h"
#include "virk_test_util.h"

namespace {

using namespace quarel::business;
namespace customer_data = quarel::customer_data;
namespace platform = quarel::platform;
namespace tax_calc = quarel::tax_calc;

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

using P = Persontype;
using H = HovedTalType;
using OD = OverDispType;

// A married couple under VSO in the first VSO year, each with one business: person 1 with a surplus of
// 400,000, a basis of 500,000 and withdrawals of 300,000, person 2 with a surplus of 250,000.
void Aegtepar(VirkModul& m) {
  testutil::SaetCivilstand(m, 1, true);
  testutil::GyldigeStamdata(m);
  m.KundeFil = BenchFile("virk_bench_ingen_fil_");
  testutil::VSOPerson(m, 1, 400'000, 500'000, 300'000);
  testutil::VSOPerson(m, 2, 250'000, 0, 0);
  BeregnVSODispFuld(m, 1, 2);
}

// The module's tax calculation, counting its runs.
void TaelBeregninger(VirkModul& m, int& beregninger) {
  m.Kobling.BeregnSkat = [&beregninger](tax_calc::Beregning& b, bool vis) {
    ++beregninger;
    return tax_calc::BeregnSkat(b, vis);
  };
}

// The disposition of the couple as the screen runs it; the passes it takes are reported.
void DisponerAegtepar(benchmark::State& state, VirkModul& m) {
  const VirkData start = m.Data;
  int gennemloeb = 0;
  for (auto _ : state) {
    m.Data = start;
    VSODispData data;
    BeregnVSODisposition(m, 1, 2, data);
    gennemloeb = BeregnVSODispKerne(m, 1, 2, data);
    benchmark::DoNotOptimize(m.Data.KundeRec.Bytes().data());
  }
  state.counters["passes"] = gennemloeb;
}

void BM_VSODispositionAegtepar(benchmark::State& state) {
  platform::SilentUserInteraction stille;
  platform::ScopedUserInteraction scope(stille);
  VirkModul m;
  Aegtepar(m);
  m.Person(1)[P::OverDisp][OD::VPers] = 300'000.0;
  DisponerAegtepar(state, m);
}
BENCHMARK(BM_VSODispositionAegtepar)->Unit(benchmark::kMicrosecond);

// No consistent couple found settles later than some fifty passes; a surplus of 7 x 10^18 kroner, where
// a step of the set-aside is below the spacing of doubles (1,024 there), keeps the set-aside from settling
// until the last pass whatever income is wanted (at 10^18 it depends on the last bit of the wish).
void BM_VSODispositionAegtepar201(benchmark::State& state) {
  platform::SilentUserInteraction stille;
  platform::ScopedUserInteraction scope(stille);
  VirkModul m;
  Aegtepar(m);
  m.Data.Virk(1)[VirkRecType::HovedTal][H::VResOpg1] = 7e18;
  BeregnVirkTotaler(m);
  m.Person(1)[P::OverDisp][OD::VPers] = 4e18;
  DisponerAegtepar(state, m);
}
BENCHMARK(BM_VSODispositionAegtepar201)->Unit(benchmark::kMicrosecond);

void BM_SimulerValgAfOrdning(benchmark::State& state) {
  platform::SilentUserInteraction stille;
  platform::ScopedUserInteraction scope(stille);
  VirkModul m;
  Aegtepar(m);
  int beregninger = 0;
  TaelBeregninger(m, beregninger);
  OrdningsValgTabel t;
  for (auto _ : state) {
    beregninger = 0;
    VirkSkatteOmraader omr(m);
    SimulerValgAfOrdning(m, omr, t);
    benchmark::DoNotOptimize(t.Kolonner.data());
  }
  state.counters["calculations"] = beregninger;
  state.counters["tax person 1"] = t(1, 1);
}
BENCHMARK(BM_SimulerValgAfOrdning)->Unit(benchmark::kMillisecond);

void BM_SoegTopskatGraense(benchmark::State& state) {
  platform::SilentUserInteraction stille;
  platform::ScopedUserInteraction scope(stille);
  VirkModul m;
  Aegtepar(m);
  // Person 2 without withdrawals, so that the personal income from the business can lie anywhere from 0
  // to 400,000, and with wages of 300,000, so that top tax starts inside that interval.
  m.Data.Virk(2)[VirkRecType::HovedTal][H::VResOpg1] = 400'000;
  BeregnVirkTotaler(m);
  BeregnVSODispFuld(m, 1, 2);
  m.KundeFil = BenchFile("virk_bench_topskat_");
  auto rec = std::make_unique<customer_data::SkatRecType>();
  for (int del = 1; del <= 2; ++del) rec->SetBeloeb("0200", 2, del, 300'000);
  customer_data::TPrvdSkatKundeObj blok;
  blok.KundeObj().HentFraSkattePost(*rec);
  std::filesystem::remove(m.KundeFil);
  if (!customer_data::GemSkatKundeBlok(m.KundeFil, blok)) state.SkipWithError("the customer file could not be written");
  int beregninger = 0;
  TaelBeregninger(m, beregninger);
  const VirkData start = m.Data;
  double graense = 0;
  for (auto _ : state) {
    m.Data = start;
    beregninger = 0;
    KoerSimuleringMedVent(m, 2, 2);
    graense = m.Person(2)[P::OverDisp][OD::VPers];
  }
  state.counters["calculations"] = beregninger;
  state.counters["limit"] = graense;
  std::filesystem::remove(m.KundeFil);
}
BENCHMARK(BM_SoegTopskatGraense)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
