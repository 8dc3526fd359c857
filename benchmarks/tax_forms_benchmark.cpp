// The input windows' model: one edit cycle (the change taken in, written back, the derived amounts
// recomputed, every row reloaded and every cell's look and access asked again) on a window of 4 pages of
// 57 rows and on the personal-income and paid-taxes windows of a couple; and opening an account-text file
// of 3,000 texts and looking up every number.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/dates.h"
#include "base/konto_tekster.h"
#include "customer_data/skattepost_felter.h"
#include "customer_data/work_areas.h"
#include "platform/process.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/tables/calc_params.h"
#include "tax_calc/tables/calc_type.h"
#include "customer_data/prvd_stamdata.h"
#include "tax_forms/estate/skiftet_bo.h"
#include "tax_forms/estate/skiftet_bo_vindue.h"
#include "tax_forms/foreign/land_underform.h"
#include "tax_forms/income/firma_ind.h"
#include "tax_forms/income/indkomst_vinduer.h"
#include "tax_forms/input/input_vindue.h"
#include "tax_forms/liability/betalte_skatter.h"

namespace {

namespace cd = quarel::customer_data;
namespace tf = quarel::tax_forms;

constexpr int kSider = 4;
constexpr int kRaekker = 57;
constexpr int kTekster = 3000;

// The amount fields of the flat tax record that have a number, in exchange order.
std::vector<int> BeloebsFelter() {
  std::vector<int> felter;
  for (const cd::SkattePostFelt& f : cd::kSkattePostFelter) {
    const std::optional<int> nr = f.kode.Nummer();
    if (f.art == cd::FeltArt::Beloeb && nr && std::find(felter.begin(), felter.end(), *nr) == felter.end())
      felter.push_back(*nr);
  }
  return felter;
}

// 3,000 captions written by the build's own tool: every amount field's number, then 1, 2, ... for the rest.
const std::string& KontoTekstFil() {
  static const std::string fil = [] {
    const std::filesystem::path mappe = std::filesystem::temp_directory_path() / "quarel_tax_forms_benchmark";
    std::filesystem::create_directories(mappe);
    std::vector<int> numre = BeloebsFelter();
    for (int nr = 1; static_cast<int>(numre.size()) < kTekster; ++nr)
      if (std::find(numre.begin(), numre.end(), nr) == numre.end()) numre.push_back(nr);
    {
      std::ofstream tabel(mappe / "tekster.txt", std::ios::binary);
      for (int nr : numre) tabel << nr << "\tFradrag og indkomst nummer " << nr << " til ejendomsværdiskat\n";
    }
    const std::string kto = (mappe / "Bench.kto").string();
    const auto r = quarel::platform::runProcessAndWait(QUAREL_KTO_SKRIVER, {(mappe / "tekster.txt").string(), kto});
    if (r.exitCode != 0) std::abort();
    return kto;
  }();
  return fil;
}

void BM_KontoTekstAabnOgSlaaAlleOp(benchmark::State& state) {
  const std::string& fil = KontoTekstFil();
  std::string tekst;
  for (auto _ : state) {
    quarel::base::KtRec kt(fil);
    if (!quarel::base::AabnKontoTekstFil(kt)) std::abort();
    int fundet = 0;
    for (int nr = 1; nr <= 9999; ++nr) fundet += quarel::base::LaesKontoTekst(kt, nr, tekst) ? 1 : 0;
    quarel::base::LukKontoTekstFil(kt);
    benchmark::DoNotOptimize(fundet);
  }
}
BENCHMARK(BM_KontoTekstAabnOgSlaaAlleOp)->Unit(benchmark::kMillisecond);

// A couple liable all year, final tax, average municipal rates.
void Kunde(quarel::tax_calc::Beregning& b) {
  const quarel::base::DayNo jan1 = quarel::base::DMYToDayNo(1, 1, 2014), dec31 = quarel::base::DMYToDayNo(31, 12, 2014);
  b.GennemsnitsKommune = true;
  b.Stamdata.Clear();
  b.Stamdata.SetCivilSt(1);
  b.Stamdata.SetDodPerson(1);
  b.Stamdata.SetRegnskPerFra(jan1);
  b.Stamdata.SetRegnskPerTil(dec31);
  for (int p = 1; p <= 2; ++p) {
    b.Stamdata.SetSkplStart(p, jan1);
    b.Stamdata.SetSkplSlut(p, dec31);
  }
  quarel::tax_calc::SaetBeregningsParametre(b);
  quarel::tax_calc::SaetBeregningstype(b, quarel::tax_calc::Slutskat);
}

tf::InputVindueDefinition StorVindue() {
  tf::InputVindueDefinition d;
  d.Titel = "Indtastning";
  d.Kapacitet = kRaekker;
  d.SideTitler = {"1", "2", "3", "4"};
  d.Raekker = [](const tf::InputVindue&) {
    const std::vector<int> felter = BeloebsFelter();
    std::vector<std::vector<tf::RaekkeDef>> sider(kSider);
    for (int i = 0; i < kSider * kRaekker; ++i) {
      const int nr = felter.at(static_cast<std::size_t>(i));
      sider[static_cast<std::size_t>(i / kRaekker)].push_back(
          {.Noegle = static_cast<std::int16_t>(nr), .FeltTekst = std::to_string(nr), .Blok = tf::FeltBlok(cd::FeltKode(nr))});
    }
    return sider;
  };
  return d;
}

// Every cell's look asked again, as the grids do after an edit: the read-only cells.
int LaasteCeller(const tf::InputVindue& m) {
  int celler = 0;
  for (int side = 0; side < m.AntalSider(); ++side)
    for (int r = 0; r < static_cast<int>(m.Side(side).size()); ++r)
      for (int k = 0; k < tf::kInputKolonner; ++k) celler += m.Udseende(side, r, k).Skrivebeskyttet ? 1 : 0;
  return celler;
}

void BM_RedigeringsCyklus(benchmark::State& state) {
  // The program's work areas, which the window's rows and the calculation share.
  cd::OpretBeregningsomraader();
  quarel::tax_calc::Beregning b(cd::Omraader());
  Kunde(b);
  tf::InputVindue m(StorVindue(), b, {}, 0);
  m.KontoTekstFil = KontoTekstFil();
  m.AlwaysValid = false;
  if (!m.Opret()) std::abort();
  double beloeb = 1000;
  int celler = 0;
  for (auto _ : state) {
    beloeb += 1000;
    if (!m.Rediger(1, 20, tf::kKolP1Del, beloeb)) std::abort();
    for (int side = 0; side < m.AntalSider(); ++side)
      for (int r = 0; r < static_cast<int>(m.Side(side).size()); ++r)
        for (int k = 0; k < tf::kInputKolonner; ++k) {
          celler += m.Udseende(side, r, k).Skrivebeskyttet ? 1 : 0;
          celler += m.BoksVist(side, r, k) ? 1 : 0;
        }
  }
  benchmark::DoNotOptimize(celler);
  cd::FrigivBeregningsomraader();
}
BENCHMARK(BM_RedigeringsCyklus)->Unit(benchmark::kMillisecond);

// The path of every keystroke in an input window of a couple: the amount typed in person 2's cell of the
// row taken in, written back, the derived amounts recomputed (BeregnSummer: the per-person column sums
// and ceilings), the pages reloaded, every cell's look asked again.
void VinduesRedigering(benchmark::State& state, tf::InputVindueDefinition def, std::int16_t noegle) {
  cd::OpretBeregningsomraader();
  quarel::tax_calc::Beregning b(cd::Omraader());
  Kunde(b);
  tf::InputVindue m(std::move(def), b, {}, 0);
  m.KontoTekstFil = std::string(QUAREL_RUNTIME_DIR) + "/QuarelRada2014.kto";
  m.AlwaysValid = false;
  if (!m.Opret()) std::abort();
  const std::optional<tf::RaekkePlads> plads = m.FindRaekke(noegle);
  if (!plads) std::abort();
  double beloeb = 1000;
  int celler = 0;
  for (auto _ : state) {
    beloeb += 1000;
    if (!m.Rediger(plads->Side, plads->Raekke, tf::kKolP2Del, beloeb)) std::abort();
    celler += LaasteCeller(m);
  }
  benchmark::DoNotOptimize(celler);
  cd::FrigivBeregningsomraader();
}

void BM_PersonligIndkomstRedigering(benchmark::State& state) { VinduesRedigering(state, tf::PersIndDefinition(), 212); }
BENCHMARK(BM_PersonligIndkomstRedigering)->Unit(benchmark::kMicrosecond);

// The paid-taxes window: other A-tax withheld (1131), which feeds the A-tax total and the taxes paid.
void BM_BetalteSkatterRedigering(benchmark::State& state) {
  VinduesRedigering(state, tf::BetSkatIndDefinition(), 1131);
}
BENCHMARK(BM_BetalteSkatterRedigering)->Unit(benchmark::kMicrosecond);

// One finished cell of the estate input window: the wage typed, written back into the working record
// and the estate block, the statement computed (its foreign-relief step on a customer without a
// foreign-income object, which only an opened customer file has), the six pages reloaded and every
// cell's look asked again. Person 1 died 31.03.2014 with a divided,
// taxable estate.
void BM_SkiftetBoRedigering(benchmark::State& state) {
  // The customer file in folders of its own, as the tests make them.
  quarel::testing::IsolatedFolders mapper;
  // Any box the estate shows is answered without a screen.
  quarel::platform::ScriptedUserInteraction ui;
  quarel::platform::ScopedUserInteraction uiScope{ui};
  const std::string fil = mapper.root() + "/bo.4D1";
  cd::TPrvdStamdataObj stamdata;
  if (!cd::GemStamdata(fil, stamdata)) std::abort();
  cd::OpretBeregningsomraader();
  quarel::tax_calc::Beregning b(cd::Omraader());
  Kunde(b);
  b.Stamdata.SetDodPerson(2);
  b.Stamdata.SetDodSkifte(1);
  b.Stamdata.SetSkiftetBoArt(1);
  b.Stamdata.SetDoedDato(1, quarel::base::DMYToDayNo(31, 3, 2014));
  b.Stamdata.SetSkaeringsDato(1, quarel::base::DMYToDayNo(30, 6, 2014));
  tf::SkiftetBo bo(b);
  bo.HentSkiftetBoData(fil);
  tf::InputVindue m(tf::SkiftetBoDefinition(bo, 1, {}), b, tf::SkiftetBoMiljoe({}, bo, 1), 2);
  m.KontoTekstFil = std::string(QUAREL_RUNTIME_DIR) + "/QuarelRada2014.kto";
  m.AlwaysValid = false;
  if (!m.Opret()) std::abort();
  double beloeb = 100'000;
  int celler = 0;
  for (auto _ : state) {
    beloeb += 1000;
    if (!m.Rediger(0, 0, tf::kKolP1Del, beloeb)) std::abort();
    celler += LaasteCeller(m);
  }
  benchmark::DoNotOptimize(celler);
  cd::FrigivBeregningsomraader();
}
BENCHMARK(BM_SkiftetBoRedigering)->Unit(benchmark::kMicrosecond);

// One finished cell of a treaty country's form for a couple: the dividend typed, the 109 rows written
// back into the record copy, the contributions, the creditable and the paid dividend tax recomputed,
// the rows reloaded, every cell's lock and amount read as the grid shows them.
void BM_LandUnderformRedigering(benchmark::State& state) {
  quarel::platform::ScriptedUserInteraction ui;
  quarel::platform::ScopedUserInteraction scope(ui);
  cd::OpretBeregningsomraader();
  quarel::tax_calc::Beregning b(cd::Omraader());
  Kunde(b);
  cd::TSUdlandObj kunde;
  cd::UdlandRecType rec;
  rec.Blok(5).SetHeltal(cd::land::kLandId, 29);
  rec.Blok(5).SetByte(cd::land::kIndkLempelse, 3);
  rec.Blok(5).SetHeltal(cd::land::kMxUdbtt, 15);
  tf::LandUnderform form(b, kunde, false, 5, rec, 0, 2, 32, false);
  const int raekke = form.Raekke5(42);
  double beloeb = 1000;
  double sum = 0;
  for (auto _ : state) {
    beloeb += 1000;
    form.Rediger(raekke, 6, beloeb);
    for (const tf::UdlandRaekke& r : form.Raekker())
      for (std::size_t c = 0; c < 4; ++c) sum += r.Laast[c] ? 0 : r.Beloeb[c];
  }
  benchmark::DoNotOptimize(sum);
  cd::FrigivBeregningsomraader();
}
BENCHMARK(BM_LandUnderformRedigering)->Unit(benchmark::kMicrosecond);

// The business-amounts window of a couple, prepared by forbered; each iteration runs trin and asks every
// cell's look again, as the grids do afterwards.
void FirmaVindue(benchmark::State& state, const std::function<void(tf::FirmaInd&)>& forbered,
                 const std::function<void(tf::FirmaInd&)>& trin) {
  // A question would be answered without a screen.
  quarel::platform::ScriptedUserInteraction ui;
  quarel::platform::ScopedUserInteraction uiScope{ui};
  cd::OpretBeregningsomraader();
  {
    quarel::tax_calc::Beregning b(cd::Omraader());
    Kunde(b);
    tf::FirmaInd f(b, {}, 0);
    f.Model().KontoTekstFil = std::string(QUAREL_RUNTIME_DIR) + "/QuarelRada2014.kto";
    f.Model().AlwaysValid = false;
    if (!f.Opret()) std::abort();
    forbered(f);
    int celler = 0;
    for (auto _ : state) {
      trin(f);
      celler += LaasteCeller(f.Model());
    }
    benchmark::DoNotOptimize(celler);
  }
  cd::FrigivBeregningsomraader();
}

// Person 1's scheme changed on page 2 between VSO and KAO, as the grid reports the choice: the
// write-back, BeregnSummer, the scheme not chosen cleared, the reload of all four pages with the scheme
// and sheet locks.
void BM_FirmaOrdningsskift(benchmark::State& state) {
  int valg = 0;
  FirmaVindue(
      state, [](tf::FirmaInd&) {},
      [&valg](tf::FirmaInd& f) {
        tf::InputVindue& m = f.Model();
        const std::optional<tf::RaekkePlads> plads = m.FindRaekke(184);
        if (!plads) std::abort();
        valg = 1 - valg;
        m.SaetAktivCelle(plads->Side, plads->Raekke, tf::kKolP1Del);
        m.SaetVistValg(plads->Side, plads->Raekke, 1, valg);
        m.CelleRedigeret(plads->Side, plads->Raekke, tf::kKolP1Del);
        if (m.Beregning().SkatRec.Toggle("0184", 1) != valg + 1) std::abort();
      });
}
BENCHMARK(BM_FirmaOrdningsskift)->Unit(benchmark::kMicrosecond);

// "&Næste" on the accounts page of a customer with 20 business sheets, each with its turnover: the page
// written back into the sheet left, the next sheet loaded into the work record, the pages reloaded with
// the locks.
void BM_FirmaRegnskabsskift(benchmark::State& state) {
  FirmaVindue(
      state,
      [](tf::FirmaInd& f) {
        tf::InputVindue& m = f.Model();
        const std::optional<tf::RaekkePlads> omsaetning = m.FindRaekke(641);
        if (!omsaetning) std::abort();
        for (int i = 0; i < 20; ++i) {
          if (i > 0) f.Indsaet();
          if (!m.Rediger(omsaetning->Side, omsaetning->Raekke, tf::kKolP1Del, 100'000.0 * (i + 1))) std::abort();
        }
        if (f.AntalRegnskaber() != 20) std::abort();
      },
      [](tf::FirmaInd& f) { f.Naeste(); });
}
BENCHMARK(BM_FirmaRegnskabsskift)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
