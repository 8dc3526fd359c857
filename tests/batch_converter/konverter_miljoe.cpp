#include "konverter_miljoe.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "customer_data/prvd_stamdata.h"
#include "customer_data/sind_obj.h"
#include "customer_data/skat_felter.h"
#include "customer_data/skat_kunde.h"
#include "customer_data/kunde_xml.h"

namespace quarel::testing {

namespace fs = std::filesystem;
namespace cd = customer_data;

void InstallerKonverter(const std::string& programMappe, const std::string& program, const std::string& standin,
                        const std::string& indstillinger) {
  fs::create_directories(programMappe + "/Indstillinger");
  const fs::path kopi = fs::path(programMappe) / fs::path(program).filename();
  std::error_code ec;
  // A link keeps the large sanitizer build from being copied for every test.
  fs::create_hard_link(program, kopi, ec);
  if (ec) fs::copy_file(program, kopi, fs::copy_options::overwrite_existing);
  for (const auto& fil : fs::directory_iterator(indstillinger))
    fs::copy_file(fil.path(), programMappe + "/Indstillinger/" + fil.path().filename().string(),
                  fs::copy_options::overwrite_existing);
  for (const char* navn : {cd::kPRKonverter, cd::kVirkKonverter}) {
    const std::string ud = programMappe + "/" + navn;
    fs::copy_file(standin, ud, fs::copy_options::overwrite_existing);
    fs::permissions(ud, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec, fs::perm_options::replace);
  }
}

ProgramKoersel KoerProgram(const std::string& program, const std::vector<std::string>& argumenter, int maksSekunder) {
  char fejlfil[] = "/tmp/quarel-stderr-XXXXXX";
  const int fejlFd = ::mkstemp(fejlfil);
  if (fejlFd < 0) throw std::runtime_error("no file for standard error");
  std::vector<std::string> alle{program};
  alle.insert(alle.end(), argumenter.begin(), argumenter.end());
  std::vector<char*> argv;
  for (std::string& a : alle) argv.push_back(a.data());
  argv.push_back(nullptr);

  std::vector<char*> miljoe;
  for (char** v = environ; *v != nullptr; ++v) {
    const std::string_view var(*v);
    if (!var.starts_with("DISPLAY=") && !var.starts_with("WAYLAND_DISPLAY=") && !var.starts_with("QT_QPA_PLATFORM="))
      miljoe.push_back(*v);
  }
  miljoe.push_back(nullptr);

  posix_spawn_file_actions_t handlinger;
  ::posix_spawn_file_actions_init(&handlinger);
  ::posix_spawn_file_actions_adddup2(&handlinger, fejlFd, 2);
  pid_t pid = 0;
  const int startet = ::posix_spawn(&pid, program.c_str(), &handlinger, nullptr, argv.data(), miljoe.data());
  ::posix_spawn_file_actions_destroy(&handlinger);
  ProgramKoersel k;
  if (startet != 0) {
    ::close(fejlFd);
    ::unlink(fejlfil);
    return k;
  }
  // Waiting on the process's descriptor wakes at its end at once, so a timing of many runs is not
  // rounded up to a polling interval.
  const int pidFd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  if (pidFd >= 0) {
    pollfd p{pidFd, POLLIN, 0};
    if (::poll(&p, 1, maksSekunder * 1000) != 1) ::kill(pid, SIGKILL);
    ::close(pidFd);
  }
  int status = 0;
  struct rusage forbrug {};
  if (::wait4(pid, &status, 0, &forbrug) == pid && WIFEXITED(status)) k.kode = WEXITSTATUS(status);
  k.maksHukommelseKb = forbrug.ru_maxrss;
  ::close(fejlFd);
  std::ifstream in(fejlfil, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  k.fejltekst = s.str();
  ::unlink(fejlfil);
  return k;
}

void SkrivKonverterKundefil(const std::string& sti, bool medSkat, bool virk, bool pr) {
  cd::TPrvdStamdataObj stamdata;
  stamdata.Rec.SetNavn(1, "Jens Ærø");
  stamdata.Rec.SetCivilSt(2);
  if (!cd::GemStamdata(sti, stamdata)) throw std::runtime_error("master data not written: " + sti);
  if (!medSkat) return;
  cd::TPrvdSkatKundeObj skat;
  skat.KundeObj().Nulstil(1, 1, true);
  for (int p = 1; p <= 2; ++p)
    for (int del = 1; del <= 2; ++del) skat.KundeObj().Nulstil(p, del, false);
  auto* felt = skat.KundeObj().IndObj().FindFeltAs<cd::TSDoubFeltObj>("0200");
  if (felt == nullptr) throw std::runtime_error("no field 0200");
  for (int del = 1; del <= 2; ++del) felt->GetSpcFelt(1, del).SetTotal(cd::TSIndObj::XorBeloeb(1'234));
  skat.KundeObj().VirkActive = virk ? 1 : 0;
  skat.PRActive = pr ? 1 : 0;
  if (!cd::GemSkatKundeBlok(sti, skat)) throw std::runtime_error("tax data not written: " + sti);
}

}  // namespace quarel::testing
