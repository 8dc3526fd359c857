// The batch converter at an office's scale: a folder of generated customers of the office's mix (55 %
// single, 25 % couples, 10 % with business data, 5 % with accounting data, 5 % with both; every tenth
// with a Danish property) converted one process per customer on N jobs, as a script with `xargs -P`
// runs it; in the same run the same number of bare starts of the program (no result file: it ends at
// once) and of a minimal program linked to the C++ standard library only, and the README's loop over a
// folder. Prints customers per second per core, CPU per customer (user + sys of every process of a
// conversion, the sibling converters included) and the ratios to the bare starts.
//
//   konverter_mix_benchmark [--kunder 10000] [--jobs 8] [--loekke 500] [--programmer <folder>]
//                           [--gem <folder>] [--behold]
//
// --programmer names the folder of the built programs (by default this build's); --gem keeps the result
// files of the first twenty customers (every kind of the mix) and of every hundredth there, to compare two
// builds byte for byte but for the time each was made ("Created"); --behold keeps the work
// folder (customers, results, the user's folders) for a look at it.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "accounting/calc/shared.h"
#include "accounting/income_items.h"
#include "accounting/pr_block.h"
#include "base/dates.h"
#include "business/virk_blok.h"
#include "business/virk_modul.h"
#include "business/virk_rec.h"
#include "customer_data/ejendom.h"
#include "customer_data/prvd_stamdata.h"
#include "customer_data/sind_obj.h"
#include "customer_data/skat_felter.h"
#include "customer_data/skat_kunde.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
namespace cd = quarel::customer_data;
namespace acc = quarel::accounting;
namespace virk = quarel::business;

// ---- the customers

enum class Art { Enlig, Par, Virk, PR, VirkOgPR };

// The office's mix, in twentieths: 11 single, 5 couples, 2 business, 1 accounting, 1 both.
Art ArtAf(int i) {
  const int t = i % 20;
  if (t < 11) return Art::Enlig;
  if (t < 16) return Art::Par;
  if (t < 18) return Art::Virk;
  return t == 18 ? Art::PR : Art::VirkOgPR;
}

const char* kKommuner[] = {"101", "147", "751", "461", "851"};
const std::uint16_t kKommuneNr[] = {101, 147, 751, 461, 851};
const std::int32_t kPostNr[] = {1000, 2000, 8000, 5000, 9000};

void SaetBeloeb(cd::TPrvdSkatKundeObj& skat, const char* kode, int person, double beloeb) {
  auto* felt = skat.KundeObj().IndObj().FindFeltAs<cd::TSDoubFeltObj>(kode);
  if (felt == nullptr) throw std::runtime_error(std::string("no field ") + kode);
  felt->GetSpcFelt(person, 1).SetTotal(cd::TSIndObj::XorBeloeb(beloeb));
}

// One customer: master data and tax data as an accountant enters them, with the blocks of its modules.
void SkrivKunde(const std::string& fil, int i) {
  const Art art = ArtAf(i);
  const bool par = art == Art::Par || ((art == Art::Virk || art == Art::PR || art == Art::VirkOgPR) && i % 2 == 0);
  const int k = i % 5;
  cd::TPrvdStamdataObj stamdata;
  cd::StamdataRecType& sd = stamdata.Rec;
  const quarel::base::DayNo jan1 = quarel::base::DMYToDayNo(1, 1, 2014);
  const quarel::base::DayNo dec31 = quarel::base::DMYToDayNo(31, 12, 2014);
  sd.SetNavn(1, "Jens Ærø " + std::to_string(i));
  sd.SetAdresse1(1, "Vejen " + std::to_string(1 + i % 200));
  sd.SetPostNr(1, kPostNr[k]);
  sd.SetCprNr(1, quarel::base::StrToCprLong("15056" + std::to_string(10000 + i % 9000).substr(1) + "1"));
  sd.SetCivilSt(par ? 1 : 2);
  if (par) {
    sd.SetNavn(2, "Karen Ærø " + std::to_string(i));
    sd.SetCprNr(2, quarel::base::StrToCprLong("16066" + std::to_string(10000 + i % 9000).substr(1) + "2"));
    sd.SetSamlevAegte(true);
    sd.SetSammeAdrSom1(true);
  }
  sd.SetDodPerson(1);
  sd.SetRegnskPerFra(jan1);
  sd.SetRegnskPerTil(dec31);
  sd.SetErSkatKomNrSat(true);
  for (int p = 1; p <= 2; ++p) {
    sd.SetSkplStart(p, jan1);
    sd.SetSkplSlut(p, dec31);
    sd.SetIndUdMeldtDato(p, jan1);
    sd.SetSkatKomNr(p, kKommuneNr[k]);
    sd.SetKommuneNr(p, kKommuneNr[k]);
    sd.SetSKommune(p, kKommuner[k]);
  }
  if (!cd::GemStamdata(fil, stamdata)) throw std::runtime_error("master data not written: " + fil);

  cd::TPrvdSkatKundeObj skat;
  skat.KundeObj().Nulstil(1, 1, true);
  for (int p = 1; p <= 2; ++p)
    for (int del = 1; del <= 2; ++del) skat.KundeObj().Nulstil(p, del, false);
  SaetBeloeb(skat, "0200", 1, 310'000 + 97.0 * (i % 1000));
  SaetBeloeb(skat, "1201", 1, 2'500 + i % 700);
  if (par) SaetBeloeb(skat, "0200", 2, 280'000 + 53.0 * (i % 1000));
  if (i % 10 == 3) {
    auto hus = std::make_unique<cd::TSSpcEjdObj>();
    hus->Record().Set<std::uint8_t>(cd::ejd::EjdType.offset, 2);
    hus->Record().Set<std::uint8_t>(cd::ejd::Dansk.offset, 1);
    hus->Record().Set<std::uint16_t>(cd::ejd::KommuneNr.offset, kKommuneNr[k]);
    hus->Record().Set<double>(cd::ejd::Andel.Nr(1), par ? 50 : 100);
    skat.GetEjendomme().Add(std::move(hus));
  }
  const bool medVirk = art == Art::Virk || art == Art::VirkOgPR;
  const bool medPR = art == Art::PR || art == Art::VirkOgPR;
  skat.KundeObj().VirkActive = medVirk ? 1 : 0;
  skat.PRActive = medPR ? 1 : 0;
  if (!cd::GemSkatKundeBlok(fil, skat)) throw std::runtime_error("tax data not written: " + fil);

  if (medVirk) {
    virk::VirkData data;
    data.KundeRec[virk::VKundeType::Version] = virk::kVirkRecordVersion;
    for (int v = 0; v < 1 + i % 3; ++v) {
      virk::VirkRecType& rec = data.TilfoejVirk();
      virk::InitNyVirk(rec, sd);
      rec[virk::VirkRecType::VirkNavn] = "Virksomhed " + std::to_string(v + 1);
      rec[virk::VirkRecType::SENr] = std::to_string(12345677 + data.Antal());
    }
    data.KundeRec.Person(1)[virk::Persontype::UseVOiAar] = virk::kVSO;
    data.KundeRec.Person(1)[virk::Persontype::UseVOExAar] = virk::kVSO;
    if (!virk::GemVirkArbejdsomraade(fil, data, "ABC")) throw std::runtime_error("business data not written: " + fil);
  }
  if (medPR) {
    acc::TPrvdPRKundeObj blok;
    for (int l = 0; l < 20; ++l) {
      auto loen = std::make_unique<acc::TLonIndkObj>();
      loen->SkNr = 202;
      loen->SetIndkomst(1, 10'000 + 100 * l + i % 100);
      loen->SetIndkomst(2, 9'000 + 100 * l);
      acc::TilfoejPost(*blok.GetRKunde().GetPerson(par ? 1 + l % 2 : 1).LonIndkList, std::move(loen));
    }
    if (!acc::GemPRKundeBlok(fil, blok)) throw std::runtime_error("accounting data not written: " + fil);
  }
}

// ---- the runs

struct Koersel {
  std::string program;
  std::vector<std::string> args;
  std::string ud;  // a result file that must be there after a run that ends with 0; empty for none
  int forventetKode = 0;
};

struct Maaling {
  double vaeg = 0;  // seconds
  double cpu = 0;   // user + sys seconds of the processes and of every process they waited for
  int fejl = 0;
  std::string foersteFejl;
};

double Sekunder(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

pid_t Start(const Koersel& k) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(k.program.c_str()));
  for (const std::string& a : k.args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, k.program.c_str(), &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  if (rc != 0) throw std::runtime_error("cannot start " + k.program + ": " + std::strerror(rc));
  return pid;
}

// The runs on jobs processes at a time, each started as soon as one ends.
Maaling KoerAlle(const std::vector<Koersel>& koersler, int jobs) {
  Maaling m;
  const auto start = std::chrono::steady_clock::now();
  std::map<pid_t, std::size_t> igang;
  std::size_t naeste = 0;
  while (naeste < koersler.size() || !igang.empty()) {
    while (naeste < koersler.size() && static_cast<int>(igang.size()) < jobs) {
      igang[Start(koersler[naeste])] = naeste;
      ++naeste;
    }
    int status = 0;
    rusage ru{};
    const pid_t pid = ::wait4(-1, &status, 0, &ru);
    if (pid < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("wait4 failed");
    }
    const auto it = igang.find(pid);
    if (it == igang.end()) continue;
    const Koersel& k = koersler[it->second];
    igang.erase(it);
    m.cpu += Sekunder(ru.ru_utime) + Sekunder(ru.ru_stime);
    const int kode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::error_code ec;
    if (kode != k.forventetKode || (!k.ud.empty() && !fs::is_regular_file(k.ud, ec))) {
      if (m.fejl++ == 0) m.foersteFejl = k.program + " " + (k.args.empty() ? "" : k.args.back()) + ": " + std::to_string(kode);
    }
  }
  m.vaeg = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return m;
}

std::string Belastning() {
  std::ifstream f("/proc/loadavg");
  std::string a, b, c;
  f >> a >> b >> c;
  return a + " " + b + " " + c;
}

void Linje(const char* hvad, int antal, const Maaling& m, int jobs) {
  std::printf("%-34s %6d runs  %8.2f s wall  %8.2f s cpu  %8.3f ms cpu/run  %7.1f runs/s/core%s\n", hvad, antal,
              m.vaeg, m.cpu, 1000 * m.cpu / antal, antal / m.vaeg / jobs,
              m.fejl ? (" FAILED " + std::to_string(m.fejl) + ", first: " + m.foersteFejl).c_str() : "");
}

struct Valg {
  int kunder = 10'000;
  int jobs = 8;
  int loekke = 500;
  std::string programmer = QUAREL_PROGRAM_FOLDER;
  std::string gem;
  bool behold = false;
};

Valg LaesValg(int argc, char** argv) {
  Valg v;
  for (int i = 1; i < argc; i += 2) {
    const std::string navn = argv[i];
    if (navn == "--behold") {
      v.behold = true;
      --i;
      continue;
    }
    if (i + 1 == argc) throw std::runtime_error("no value for " + navn);
    const std::string vaerdi = argv[i + 1];
    if (navn == "--kunder") v.kunder = std::stoi(vaerdi);
    else if (navn == "--jobs") v.jobs = std::stoi(vaerdi);
    else if (navn == "--loekke") v.loekke = std::stoi(vaerdi);
    else if (navn == "--programmer") v.programmer = vaerdi;
    else if (navn == "--gem") v.gem = vaerdi;
    else throw std::runtime_error("unknown option " + navn);
  }
  return v;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Valg valg = LaesValg(argc, argv);
    const std::string konverter = valg.programmer + "/QuarelKonverter2014";
    const std::string rod = (fs::temp_directory_path() / ("quarel-konverter-mix-" + std::to_string(::getpid()))).string();
    fs::remove_all(rod);
    for (const char* mappe : {"home", "config", "tmp", "run", "Kunder", "Ud", "Loekke/Kunder", "Loekke/Ud"})
      fs::create_directories(rod + "/" + mappe);
    fs::permissions(rod + "/run", fs::perms::owner_all, fs::perm_options::replace);
    // The runs have no user and a home of their own.
    ::setenv("HOME", (rod + "/home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (rod + "/config").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (rod + "/run").c_str(), 1);
    ::setenv("TMPDIR", (rod + "/tmp").c_str(), 1);
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) ::unsetenv(v);

    const auto navn = [](int i) { return std::to_string(1'000'000 + i); };
    std::printf("load before: %s\n", Belastning().c_str());
    const auto genStart = std::chrono::steady_clock::now();
    // Each customer file is saved durably: the jobs write them side by side.
    std::vector<pid_t> skrivere;
    for (int j = 0; j < valg.jobs; ++j) {
      const pid_t pid = ::fork();
      if (pid < 0) throw std::runtime_error("fork failed");
      if (pid == 0) {
        try {
          for (int i = j; i < valg.kunder; i += valg.jobs) SkrivKunde(rod + "/Kunder/" + navn(i) + ".4D1", i);
        } catch (const std::exception& e) {
          std::fprintf(stderr, "konverter_mix_benchmark: %s\n", e.what());
          ::_exit(1);
        }
        ::_exit(0);
      }
      skrivere.push_back(pid);
    }
    for (const pid_t pid : skrivere) {
      int status = 0;
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the customers were not written");
    }
    std::printf("%d customers generated in %.1f s\n", valg.kunder,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - genStart).count());

    // The first conversion makes the user's folders and settings, as an office's first run does.
    KoerAlle({{konverter, {"/Q=" + rod + "/tmp/foerste.xml", "/K=" + rod + "/Kunder/" + navn(0) + ".4D1"}, {}, 0}}, 1);

    std::vector<Koersel> tomme, baere, konverteringer;
    for (int i = 0; i < valg.kunder; ++i) {
      tomme.push_back({QUAREL_TOM_START, {}, {}, 0});
      baere.push_back({konverter, {}, {}, 2});
      const std::string ud = rod + "/Ud/" + navn(i) + ".xml";
      konverteringer.push_back({konverter, {"/Q=" + ud, "/K=" + rod + "/Kunder/" + navn(i) + ".4D1"}, ud, 0});
    }
    const Maaling tom = KoerAlle(tomme, valg.jobs);
    const Maaling bar = KoerAlle(baere, valg.jobs);
    const Maaling konv = KoerAlle(konverteringer, valg.jobs);
    std::printf("load after the conversions: %s\n", Belastning().c_str());

    // The README's loop, one customer after the other, over a folder of its own.
    for (int i = 0; i < std::min(valg.loekke, valg.kunder); ++i)
      fs::copy_file(rod + "/Kunder/" + navn(i) + ".4D1", rod + "/Loekke/Kunder/" + navn(i) + ".4D1");
    const std::string script = rod + "/Loekke/loekke.sh";
    std::ofstream(script) << "cd " << rod << "/Loekke\nPATH=" << valg.programmer << ":$PATH\n"
                          << "for f in Kunder/*.4D1; do QuarelKonverter2014 \"/Q=Ud/$(basename \"$f\" .4D1).xml\" "
                             "\"/K=$f\" || echo \"$f: $?\"; done\n";
    const int iLoekke = std::min(valg.loekke, valg.kunder);
    const Maaling loekke = KoerAlle({{"/bin/bash", {script}, {}, 0}}, 1);
    int loekkeFiler = 0;
    for (const auto& e : fs::directory_iterator(rod + "/Loekke/Ud")) loekkeFiler += e.is_regular_file() ? 1 : 0;

    std::printf("\nprograms: %s\njobs: %d; load now: %s\n\n", valg.programmer.c_str(), valg.jobs, Belastning().c_str());
    Linje("minimal C++ program, bare start", valg.kunder, tom, valg.jobs);
    Linje("QuarelKonverter2014, bare start", valg.kunder, bar, valg.jobs);
    Linje("QuarelKonverter2014, conversions", valg.kunder, konv, valg.jobs);
    std::printf("\n%d customers in %.2f s on %d jobs: %.1f customers per second per core\n", valg.kunder, konv.vaeg,
                valg.jobs, valg.kunder / konv.vaeg / valg.jobs);
    std::printf("cpu per customer %.2f ms = %.1f x a bare start of the program = %.1f x a bare start of a minimal "
                "C++ program (%.3f ms)\n",
                1000 * konv.cpu / valg.kunder, konv.cpu / bar.cpu, konv.cpu / tom.cpu, 1000 * tom.cpu / valg.kunder);
    std::printf("wall: the conversions take %.1f x the time of the bare starts\n", konv.vaeg / bar.vaeg);
    std::printf("README loop over %d customers: %.2f s wall, %.2f s cpu, %.2f ms cpu per customer, %d result files\n",
                iLoekke, loekke.vaeg, loekke.cpu, 1000 * loekke.cpu / std::max(iLoekke, 1), loekkeFiler);

    if (!valg.gem.empty()) {
      fs::create_directories(valg.gem);
      for (int i = 0; i < valg.kunder; i = i < 19 ? i + 1 : (i / 100 + 1) * 100)
        fs::copy_file(rod + "/Ud/" + navn(i) + ".xml", valg.gem + "/" + navn(i) + ".xml",
                      fs::copy_options::overwrite_existing);
    }
    if (valg.behold)
      std::printf("the work folder is kept: %s\n", rod.c_str());
    else
      fs::remove_all(rod);
    return konv.fejl || bar.fejl || tom.fejl || loekke.fejl || loekkeFiler != iLoekke ? 1 : 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "konverter_mix_benchmark: %s\n", e.what());
    return 1;
  }
}
