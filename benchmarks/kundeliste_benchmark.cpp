// The customer list at an office's size: data folders of generated customers (one, 1,000, 20,000 and
// 100,000 unless QUAREL_KUNDELISTE_KUNDER names other counts, e.g. "1,200" for a quick run; one and 50 in a
// sanitizer build) and for each the
// steps that touch the list: its load, the list window, the list's update after a save, a choice in the
// window, the rebuild beside reading the first 4 KB of every customer file, and the window's archive and
// delete commands on 1, 100, 2,000 and all customers marked (QUAREL_KUNDELISTE_MARKEREDE names other
// counts; 0 stands for all).
//
// Each step's counters: x1, its time against the same step with one customer; per_kunde_x1000, its time
// per customer against the same at 1,000 customers (1 or less: linear or better); for the rebuild x4kb,
// its time against reading the first 4 KB of every customer file; and for a command ms_per_markeret, its
// time per marked customer, and x1_markeret, its time against the same command on one marked customer.
//
//   QUAREL_KUNDELISTE_KUNDER=1,200 kundeliste_benchmark --benchmark_min_time=0.01

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "customer_data/kunde_liste.h"
#include "customer_data/kunde_valg.h"
#include "customer_data/prvd_small_blocks.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/windows/kunde_valg_vindue.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"
#include "support/isolated_folders.h"

namespace {

namespace cd = quarel::customer_data;
namespace fs = std::filesystem;

// A sanitizer build measures nothing worth having at an office's size: it runs the steps once over small
// folders, so that they cannot rot.
#if defined(__SANITIZE_ADDRESS__)
constexpr const char* kStandardAntal = "1,50";
#else
constexpr const char* kStandardAntal = "1,1000,20000,100000";
#endif

// The counts of a comma-separated list in the environment variable, or of standard.
std::vector<int> Tal(const char* variabel, const char* standard, int mindst) {
  std::vector<int> antal;
  const char* env = std::getenv(variabel);
  std::stringstream in(env != nullptr && *env != '\0' ? env : standard);
  for (std::string del; std::getline(in, del, ',');)
    if (const int n = std::atoi(del.c_str()); n >= mindst && !del.empty()) antal.push_back(n);
  return antal;
}

std::vector<int> Antal() { return Tal("QUAREL_KUNDELISTE_KUNDER", kStandardAntal, 1); }
// The numbers of marked customers; 0 is all of them.
std::vector<int> Markerede() { return Tal("QUAREL_KUNDELISTE_MARKEREDE", "1,100,2000,0", 0); }

// Names that spread over the alphabet, Danish letters too.
std::string Navn(int i) {
  static const char* const kFor[] = {"Anders", "Øjvind", "Bent", "Åse", "Ærbødig", "Zacho", "Mette", "Søren"};
  return std::string(kFor[(i * 7) % 8]) + " " + std::to_string((i * 7919) % 100000);
}

std::string KundeNr(int i) { return std::to_string(1000000 + i); }

std::string LaesFil(const std::string& sti) {
  std::ifstream f(sti, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// One data folder: Data with the list file and Data/2014 with the customer files, a customer's file
// written by the program once per name pattern and copied for the others; and an empty archive beside it.
class Kontor {
  static constexpr int kSkabeloner = 4;

 public:
  explicit Kontor(int n)
      : n_(n), rod_(folders_.root() + "/Data"), aar_(rod_ + "/2014"), arkiv_(folders_.root() + "/Arkiv") {
    quarel::platform::ensureFolder(aar_, 0700);
    quarel::platform::ensureFolder(arkiv_ + "/2014", 0700);
    std::vector<std::string>& skabeloner = skabeloner_;
    for (int k = 0; k < kSkabeloner; ++k) {
      const std::string fil = folders_.root() + "/skabelon.4D1";
      cd::TPrvdStamdataObj sd;
      sd.Rec.SetNavn(1, Navn(k));
      sd.Rec.SetOprOpr("ABC");
      sd.Rec.SetRetDato(static_cast<std::uint16_t>(41000 + k));
      cd::GemStamdata(fil, sd);
      cd::TPrvdLbnrKommentarObj kommentar;
      kommentar.Kommentar.SetValue("Årsopgørelse " + std::to_string(k));
      cd::GemLbnrKommentar(fil, kommentar);
      // The master data saved last stand after the comment, as in a customer file that has been used.
      cd::GemStamdata(fil, sd);
      skabeloner.push_back(LaesFil(fil));
      fs::remove(fil);
    }
    cd::TPrvdKundeListObj liste;
    for (int i = 0; i < n_; ++i) {
      SkrivKunde(i);
      auto e = std::make_unique<cd::TPrvdKundeBlockObj>();
      e->SetKundeId(KundeNr(i));
      e->SetNavn(Navn(i));
      e->SetOprOpr("ABC");
      e->OprDato = static_cast<std::uint16_t>(40000 + i % 900);
      e->LoebeNr = 1;
      e->Year = 2014;
      liste.Add(std::move(e));
    }
    liste.SaveAllToFile(ListeFil(), true);
    listeBytes_ = LaesFil(ListeFil());
  }

  int N() const { return n_; }
  std::string ListeFil() const { return rod_ + "/KUNDELST.LST"; }
  const std::string& Aar() const { return aar_; }

  // Customer i's files as they were made: one løbenummer, and a second for every tenth customer.
  void SkrivKunde(int i) const {
    const std::string stamme = aar_ + "/" + KundeNr(i) + ".4D";
    const std::string& bytes = skabeloner_[static_cast<std::size_t>(i % kSkabeloner)];
    std::ofstream(stamme + "1", std::ios::binary) << bytes;
    if (i % 10 == 0) std::ofstream(stamme + "2", std::ios::binary) << bytes;
  }

  // The office as it was made, after a command moved or deleted the customers of the ids: their files
  // back, the list file as it was, and an empty archive.
  void Genskab(const std::vector<std::string>& ids) const {
    for (const std::string& id : ids) SkrivKunde(std::stoi(id) - 1000000);
    std::ofstream(ListeFil(), std::ios::binary | std::ios::trunc) << listeBytes_;
    fs::remove_all(arkiv_);
    quarel::platform::ensureFolder(arkiv_ + "/2014", 0700);
  }

  std::unique_ptr<cd::TfKundeValg> Valg(bool indlaes, bool medArkiv = false) const {
    cd::KundeValgOpsaetning o;
    o.Operatoer = "ABC";
    o.LokalRod = rod_;
    o.LokalAarsMappe = aar_;
    if (medArkiv) {
      o.ArkivRod = arkiv_;
      o.ArkivAarsMappe = arkiv_ + "/2014";
    }
    auto valg = std::make_unique<cd::TfKundeValg>(o);
    valg->IngenTilbageskrivning = true;
    valg->Initialiser(cd::TfKundeValg::kLokal, 2014, "4", indlaes);
    return valg;
  }

 private:
  quarel::testing::IsolatedFolders folders_;
  int n_;
  std::string rod_;
  std::string aar_;
  std::string arkiv_;
  std::vector<std::string> skabeloner_;
  std::string listeBytes_;
};

// The generated folders, made when a size is first asked for; the one before is removed then.
Kontor& KontorAf(int n) {
  static std::unique_ptr<Kontor> kontor;
  if (!kontor || kontor->N() != n) {
    kontor.reset();
    kontor = std::make_unique<Kontor>(n);
  }
  return *kontor;
}

// Each step's mean time per size, in seconds.
std::map<std::string, std::map<int, double>>& Tider() {
  static std::map<std::string, std::map<int, double>> tider;
  return tider;
}

// The mean time of the step in seconds, each run after an untimed preparation.
template <class Forbered, class Trin>
double Tid(benchmark::State& state, Forbered&& forbered, Trin&& trin) {
  double sum = 0;
  for (auto _ : state) {
    forbered();
    const auto start = std::chrono::steady_clock::now();
    trin();
    const double tid = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(tid);
    sum += tid;
  }
  return sum / static_cast<double>(state.iterations());
}

// Runs the step and reports the counters against the same step with one customer and at 1,000.
template <class Trin>
void Maal(benchmark::State& state, const std::string& navn, Trin&& trin) {
  const int n = static_cast<int>(state.range(0));
  const double tid = Tid(state, [] {}, trin);
  auto& t = Tider()[navn];
  t[n] = tid;
  if (t.count(1) != 0) state.counters["x1"] = tid / t[1];
  if (t.count(1000) != 0 && n >= 1000) state.counters["per_kunde_x1000"] = (tid / n) / (t[1000] / 1000);
  state.counters["kunder"] = n;
}

// The dialogs of the commands: every customer in every year.
struct AlleAar : cd::KundeValgDialoger {
  int SletValg(const std::string&, const std::string&, bool, bool) override { return 0; }
  std::optional<std::string> VaelgLoebenumre(const std::string&, bool, bool,
                                             const std::vector<std::string>&) override {
    return std::nullopt;
  }
};

quarel::platform::ScriptedUserInteraction*& Brugeren() {
  static quarel::platform::ScriptedUserInteraction* ui = nullptr;
  return ui;
}

// A command of the list window on the first m customers of the list marked (all for m 0), the list
// opened beforehand as the window opens it; the office is made as it was again between the runs.
void KommandoPaaMarkerede(benchmark::State& state, int kommando) {
  const int n = static_cast<int>(state.range(0));
  const int m = state.range(1) == 0 ? n : static_cast<int>(state.range(1));
  Kontor& k = KontorAf(n);
  AlleAar dialoger;
  std::unique_ptr<cd::TfKundeValg> valg;
  std::vector<std::string> ids;
  auto& ui = *Brugeren();
  const double tid = Tid(
      state,
      [&] {
        k.Genskab(ids);
        valg = k.Valg(true, true);
        ids.clear();
        for (int r = 0; r < m; ++r) {
          valg->SkiftMaerke(r);
          ids.push_back(valg->Liste().GetEntry(r)->GetKundeId());
        }
        // A delete is answered yes, on several customers "Ja til alle" at the first question.
        ui.shown.clear();
        if (kommando == cd::TfKundeValg::kSlet) ui.queueAnswer(m > 1 ? quarel::platform::Answer::All : quarel::platform::Answer::Yes);
      },
      [&] { valg->UdfoerKommando(kommando, dialoger); });
  for (const auto& s : ui.shown)
    if (s.kind == quarel::platform::MessageKind::Error || kommando == cd::TfKundeValg::kArkiver) {
      state.SkipWithError(("the command told: " + s.text).c_str());
      break;
    }
  k.Genskab(ids);
  auto& t = Tider()["kommando" + std::to_string(kommando) + "_" + std::to_string(n)];
  t[m] = tid;
  state.counters["kunder"] = n;
  state.counters["markerede"] = m;
  state.counters["ms_per_markeret"] = tid * 1000.0 / m;
  if (t.count(1) != 0) state.counters["x1_markeret"] = tid / t[1];
}

void BM_ArkiverMarkerede(benchmark::State& state) { KommandoPaaMarkerede(state, cd::TfKundeValg::kArkiver); }
void BM_SletMarkerede(benchmark::State& state) { KommandoPaaMarkerede(state, cd::TfKundeValg::kSlet); }

void BM_ListensIndlaesning(benchmark::State& state) {
  Kontor& k = KontorAf(static_cast<int>(state.range(0)));
  Maal(state, "indlaesning", [&] {
    cd::TPrvdKundeListObj liste;
    liste.LoadAllFromFile(k.ListeFil());
    benchmark::DoNotOptimize(liste.Count());
  });
}

// "Åben kunde...": the list loaded, sorted by name and shown in the window.
void BM_Listevinduet(benchmark::State& state) {
  Kontor& k = KontorAf(static_cast<int>(state.range(0)));
  Maal(state, "vindue", [&] {
    const auto valg = k.Valg(true);
    cd::TfKundeValgVindue vindue(nullptr, *valg);
    vindue.show();
    QApplication::processEvents();
    vindue.hide();
  });
}

// The list's part of a save: the saved customer's entry written into the list file.
void BM_GemListepost(benchmark::State& state) {
  Kontor& k = KontorAf(static_cast<int>(state.range(0)));
  int i = 0;
  Maal(state, "gem", [&] {
    cd::TPrvdKundeBlockObj post;
    post.SetKundeId(KundeNr(i++ % k.N()));
    post.SetNavn("Gemt Kunde");
    post.LoebeNr = 1;
    post.Year = 2014;
    benchmark::DoNotOptimize(k.Valg(false)->GemListePost(post));
  });
}

// Enter on a customer in the window: the entry read fresh and the customer's løbenumre found.
void BM_Valg(benchmark::State& state) {
  Kontor& k = KontorAf(static_cast<int>(state.range(0)));
  const auto valg = k.Valg(true);
  struct : cd::KundeValgDialoger {
    int SletValg(const std::string&, const std::string&, bool, bool) override { return -1; }
    std::optional<std::string> VaelgLoebenumre(const std::string&, bool, bool,
                                               const std::vector<std::string>& linjer) override {
      return linjer.back().substr(0, 1);
    }
  } dialoger;
  int i = 0;
  Maal(state, "valg", [&] {
    valg->AktuelRaekke = (i++ * 7) % k.N();
    benchmark::DoNotOptimize(valg->VaelgAktuel(dialoger));
  });
}

// The yardstick of the rebuild: the year folder listed and the first 4 KB of every customer file read.
void BM_Foerste4KbAfHverKundefil(benchmark::State& state) {
  Kontor& k = KontorAf(static_cast<int>(state.range(0)));
  std::vector<char> buf(4096);
  Maal(state, "4kb", [&] {
    for (const auto& e : fs::directory_iterator(k.Aar())) {
      const int fd = ::open(e.path().c_str(), O_RDONLY | O_CLOEXEC);
      if (fd < 0) continue;
      benchmark::DoNotOptimize(::read(fd, buf.data(), buf.size()));
      ::close(fd);
    }
  });
}

// System > "Lokal kundeliste": every customer file's master data read and the list written.
void BM_Genopbygning(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Kontor& k = KontorAf(n);
  const auto valg = k.Valg(false);
  Maal(state, "genopbygning", [&] { valg->GenopbygKundeliste(); });
  auto& reference = Tider()["4kb"];
  if (reference.count(n) != 0) state.counters["x4kb"] = Tider()["genopbygning"][n] / reference[n];
}

}  // namespace

int main(int argc, char** argv) {
  // A run without a screen, whatever the environment says; the offscreen platform's notes on what it
  // cannot do are no part of the figures.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && !text.startsWith(QStringLiteral("This plugin does not support")))
      std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  });
  QApplication app(argc, argv);
  quarel::platform::ScriptedUserInteraction ui;
  quarel::platform::ScopedUserInteraction scope(ui);
  Brugeren() = &ui;
  benchmark::Initialize(&argc, argv);
  const std::vector<int> markerede = Markerede();
  for (const int n : Antal()) {
    benchmark::RegisterBenchmark("ListensIndlaesning", BM_ListensIndlaesning)->Arg(n)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Listevinduet", BM_Listevinduet)->Arg(n)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("GemListepost", BM_GemListepost)->Arg(n)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Valg", BM_Valg)->Arg(n)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Foerste4KbAfHverKundefil", BM_Foerste4KbAfHverKundefil)->Arg(n)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Genopbygning", BM_Genopbygning)->Arg(n)->Unit(benchmark::kMillisecond);
    for (const int m : markerede) {
      // All customers marked is measured once.
      if (m > n || (m == n && std::count(markerede.begin(), markerede.end(), 0) != 0)) continue;
      benchmark::RegisterBenchmark("ArkiverMarkerede", BM_ArkiverMarkerede)->Args({n, m})->UseManualTime()->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark("SletMarkerede", BM_SletMarkerede)->Args({n, m})->UseManualTime()->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
