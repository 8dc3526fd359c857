// A customer's way through the tax module as the batch converter and an accountant's day take it: the
// customer file opened (chosen, locked, master data and tax data loaded), calculated, saved with its
// master data and exported to XML. One customer over and over, and 200 customer files in a temporary
// folder one after the other. The counters give each step's time per customer (wall clock, and the
// processor time of the thread), so the shares of the steps can be read off.
//
// Everything runs in a fresh temporary folder that stands in for the user's folders; the shipped postal
// data of 2014 give the municipal rates.

#include <benchmark/benchmark.h>

#include "omfang.h"

#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/dates.h"
#include "base/log.h"
#include "base/postal_data.h"
#include "customer_data/kunde_gem.h"
#include "customer_data/kunde_laas.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/skat_felter.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/start_options.h"
#include "customer_data/system_opsaetning.h"
#include "customer_data/work_areas.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "tax_calc/core/calc_context.h"
#include "tax_calc/core/calc_driver.h"
#include "tax_calc/core/program_binding.h"

namespace {

namespace cd = quarel::customer_data;
namespace fs = std::filesystem;

// A fresh folder for the user's folders and the customer files, removed again at the end.
class Arbejdsmappe {
 public:
  Arbejdsmappe() : gamle_{Miljoe("HOME"), Miljoe("XDG_CONFIG_HOME"), Miljoe("TMPDIR")} {
    std::string skabelon = (fs::temp_directory_path() / "quarel-kunde-bench-XXXXXX").string();
    if (::mkdtemp(skabelon.data()) == nullptr) throw std::runtime_error("no temporary folder");
    rod_ = skabelon;
    for (const char* under : {"home", "config", "tmp", "program/Indstillinger", "Data/2014", "Ud"})
      fs::create_directories(rod_ + "/" + under);
    ::setenv("HOME", (rod_ + "/home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (rod_ + "/config").c_str(), 1);
    ::setenv("TMPDIR", (rod_ + "/tmp").c_str(), 1);
    quarel::platform::setProgramFolderOverride(rod_ + "/program");
  }
  ~Arbejdsmappe() {
    quarel::platform::setProgramFolderOverride("");
    const char* navne[] = {"HOME", "XDG_CONFIG_HOME", "TMPDIR"};
    for (int i = 0; i < 3; ++i) {
      if (gamle_[i])
        ::setenv(navne[i], gamle_[i]->c_str(), 1);
      else
        ::unsetenv(navne[i]);
    }
    std::error_code ec;
    fs::remove_all(rod_, ec);
  }
  Arbejdsmappe(const Arbejdsmappe&) = delete;
  Arbejdsmappe& operator=(const Arbejdsmappe&) = delete;

  std::string Data() const { return rod_ + "/Data/2014"; }
  std::string Ud() const { return rod_ + "/Ud"; }

 private:
  static std::optional<std::string> Miljoe(const char* navn) {
    const char* v = std::getenv(navn);
    return v ? std::optional<std::string>(v) : std::nullopt;
  }

  std::optional<std::string> gamle_[3];
  std::string rod_;
};

// A married couple taxed together, both liable the whole of 2014 in municipality 101 (København, whose
// church tax rate of 2014 the shipped data do not have, so neither is a church member): wages, interest
// received and paid, deductions and tax withheld.
cd::StamdataRecType Aegtepar() {
  const quarel::base::DayNo jan1 = quarel::base::DMYToDayNo(1, 1, 2014);
  const quarel::base::DayNo dec31 = quarel::base::DMYToDayNo(31, 12, 2014);
  cd::StamdataRecType r;
  r.SetNavn(1, "Jens Ærø");
  r.SetNavn(2, "Karen Ærø");
  r.SetCprNr(1, quarel::base::StrToCprLong("1505601234"));
  r.SetCprNr(2, quarel::base::StrToCprLong("0203621234"));
  r.SetCivilSt(1);
  r.SetSamlevAegte(true);
  r.SetDodPerson(1);
  r.SetRegnskPerFra(jan1);
  r.SetRegnskPerTil(dec31);
  r.SetErSkatKomNrSat(true);
  for (int p = 1; p <= 2; ++p) {
    r.SetSkplStart(p, jan1);
    r.SetSkplSlut(p, dec31);
    r.SetIndUdMeldtDato(p, jan1);
    r.SetSkatKomNr(p, 101);
    r.SetKommuneNr(p, 101);
  }
  return r;
}

void SaetBeloeb(cd::TPrvdSkatKundeObj& blok, const char* kode, int person, double beloeb) {
  auto* felt = blok.KundeObj().IndObj().FindFeltAs<cd::TSDoubFeltObj>(kode);
  if (felt == nullptr) throw std::runtime_error(std::string("no amount field ") + kode);
  for (int del = 1; del <= 2; ++del) felt->GetSpcFelt(person, del).SetTotal(cd::TSIndObj::XorBeloeb(beloeb));
}

// The customer file as the program writes a new customer: master data, and a tax block reset for both
// persons with final tax as the calculation type and the couple's amounts.
void SkrivKundefil(const std::string& sti) {
  cd::TPrvdStamdataObj stamdata;
  stamdata.Rec = Aegtepar();
  if (!cd::GemStamdata(sti, stamdata)) throw std::runtime_error("master data not written");
  cd::TPrvdSkatKundeObj skat;
  skat.KundeObj().Nulstil(1, 1, true);
  for (int p = 1; p <= 2; ++p)
    for (int del = 1; del <= 2; ++del) skat.KundeObj().Nulstil(p, del, false);
  auto* beregningstype = skat.KundeObj().IndObj().FindFeltAs<cd::TSToggFeltObj>("2901");
  for (int p = 1; p <= 2; ++p) beregningstype->SetValue(p, 255 - 1);  // final tax, held as 255 minus 1
  SaetBeloeb(skat, "1201", 1, 520'000);  // salary
  SaetBeloeb(skat, "1201", 2, 310'000);
  SaetBeloeb(skat, "0233", 1, 14'000);   // interest received
  SaetBeloeb(skat, "0483", 2, 42'000);   // interest paid
  SaetBeloeb(skat, "0448", 1, 9'000);    // deductions
  SaetBeloeb(skat, "0448", 2, 6'500);
  SaetBeloeb(skat, "1131", 1, 160'000);  // tax withheld
  SaetBeloeb(skat, "1131", 2, 85'000);
  if (!cd::GemSkatKundeBlok(sti, skat)) throw std::runtime_error("tax data not written");
}

// The tax program as far as the customer data and the calculation go, in a fresh folder.
class Program {
 public:
  Program() {
    quarel::base::SaetBrugerIndstillingsMappe("");
    cd::FrigivBeregningsomraader();
    cd::OpretBeregningsomraader();
    cd::InitStartupGlobals();
    cd::RTParam = cd::RTParamRec{};
    cd::RTParam.Initialer = "ABC";
    auto& t = cd::KundeTilstand;
    t.DataMappe = mappe_.Data();
    t.DataOmraade = 1;
    t.BackupSuffiks = "2014";
    t.TempKundefil = "KW1234.tmp";
    quarel::base::LoadPostByKomData(QUAREL_SHIPPED_SETTINGS, 2014);
    beregning_ = std::make_unique<quarel::tax_calc::Beregning>(cd::Omraader());
    quarel::tax_calc::ForbindBeregningOgKundedata(*beregning_);
  }
  ~Program() {
    cd::InitStartupGlobals();
    quarel::tax_calc::AfbrydBeregningOgKundedata(*beregning_);
    beregning_.reset();
    quarel::base::InstallPostByKomLinks({});
    cd::FrigivBeregningsomraader();
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  const Arbejdsmappe& Mappe() const { return mappe_; }
  quarel::tax_calc::Beregning& B() { return *beregning_; }

 private:
  Arbejdsmappe mappe_;
  quarel::platform::SilentUserInteraction ui_;
  quarel::platform::ScopedUserInteraction scope_{ui_};
  std::unique_ptr<quarel::tax_calc::Beregning> beregning_;
};

double TraadCpuSekunder() {
  timespec ts{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The time of each step, summed over the iterations.
struct Trintider {
  static constexpr int kAntal = 4;
  static constexpr const char* kNavne[kAntal] = {"aabn", "beregn", "gem", "eksport"};
  double vaeg[kAntal] = {};
  double cpu[kAntal] = {};

  void Tag(int trin, const std::function<void()>& f) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = TraadCpuSekunder();
    f();
    cpu[trin] += TraadCpuSekunder() - cpuStart;
    vaeg[trin] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  // Per customer in microseconds, and each step's share of the wall time in percent.
  void Rapporter(benchmark::State& state, double kunderPrIteration) {
    double ialt = 0;
    for (double v : vaeg) ialt += v;
    const double n = static_cast<double>(state.iterations()) * kunderPrIteration;
    for (int i = 0; i < kAntal; ++i) {
      const std::string navn = kNavne[i];
      state.counters[navn + "_us"] = vaeg[i] / n * 1e6;
      state.counters[navn + "_cpu_us"] = cpu[i] / n * 1e6;
      state.counters[navn + "_pct"] = ialt > 0 ? vaeg[i] / ialt * 100 : 0;
    }
  }
};

// One customer: opened as the main window opens it, calculated, saved with its master data, exported.
void EnKunde(Program& prg, const std::string& navn, const std::string& resultat, Trintider& tider) {
  tider.Tag(0, [&] {
    cd::KundeTilstand.ValgtNavn = navn;
    cd::SaetLaasFilnavn();
    cd::VaelgOgLaasKunde(true);
    cd::AabnAktuelKunde(true);
  });
  tider.Tag(1, [&] {
    if (!quarel::tax_calc::BeregnSkat(prg.B(), false)) throw std::runtime_error("the check chain refused");
  });
  tider.Tag(2, [&] { cd::GemKundeData(true); });
  tider.Tag(3, [&] {
    int kode = -1;
    const std::string kundefil = prg.Mappe().Data() + "/" + navn;
    if (!cd::EksporterKundeTilXml(kundefil, resultat, 0, false, kode, "Quarel:Rada2014", "2.0.3.0"))
      throw std::runtime_error("export failed");
  });
}

void BM_KundeAabnBeregnGemEksporter(benchmark::State& state) {
  Program prg;
  const std::string navn = "1234567.4D1";
  SkrivKundefil(prg.Mappe().Data() + "/" + navn);
  state.counters["kundefil_bytes"] = static_cast<double>(fs::file_size(prg.Mappe().Data() + "/" + navn));
  const std::string resultat = prg.Mappe().Ud() + "/kunde.xml";
  Trintider tider;
  for (auto _ : state) EnKunde(prg, navn, resultat, tider);
  tider.Rapporter(state, 1);
}
BENCHMARK(BM_KundeAabnBeregnGemEksporter)->Unit(benchmark::kMillisecond);

void BM_200Kundefiler(benchmark::State& state) {
  const int kKunder = quarel::benchmarks::Omfang(200, 3);
  Program prg;
  std::vector<std::string> navne;
  for (int i = 0; i < kKunder; ++i) {
    navne.push_back(std::to_string(1'000'000 + i) + ".4D1");
    SkrivKundefil(prg.Mappe().Data() + "/" + navne.back());
  }
  Trintider tider;
  for (auto _ : state) {
    for (const std::string& navn : navne)
      EnKunde(prg, navn, prg.Mappe().Ud() + "/" + navn.substr(0, 7) + ".xml", tider);
  }
  tider.Rapporter(state, kKunder);
}
BENCHMARK(BM_200Kundefiler)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
