/*
 * Starts a cupsd in a folder of its own below /tmp and finds the jobs it printed there. The
 * constructor makes the folder; Start fills it with settings, links to the installed CUPS programs
 * and a backend script, forks the server, waits for its socket and adds the first queue with
 * lpadmin. The backend and Job share a naming rule: the file ud/<queue>-job.<number> is one
 * finished job. A step that fails leaves its reason in grund_ and klar_ false, and the destructor
 * clears up from whichever step was reached.
 */
#include "support/privat_cups.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "support/eget_printersystem.h"

namespace quarel::testing {

namespace fs = std::filesystem;

namespace {

constexpr const char* kServerBin = "/usr/lib/cups";

void Skriv(const std::string& sti, const std::string& indhold) { std::ofstream(sti) << indhold; }

// Runs a program of CUPS with the argument vector; its exit code, -1 when it could not run.
int Koer(const std::vector<std::string>& argv) {
  const pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    std::vector<char*> a;
    for (const std::string& s : argv) a.push_back(const_cast<char*>(s.c_str()));
    a.push_back(nullptr);
    ::execvp(a[0], a.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A program that could not be executed gives 127, from the child's _exit; one ended by a signal
  // gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

PrivatCups::PrivatCups(const std::string& koe) {
  char skabelon[] = "/tmp/quarel-cups-XXXXXX";
  if (::mkdtemp(skabelon) == nullptr) {
    grund_ = "no folder for cupsd";
    return;
  }
  mappe_ = skabelon;
  klar_ = Start(koe);
}

bool PrivatCups::Start(const std::string& koe) {
  if (!fs::exists("/usr/sbin/cupsd") || !fs::exists("/usr/sbin/lpadmin")) {
    grund_ = "cupsd or lpadmin is not installed (Debian packages cups-daemon and cups-client)";
    return false;
  }
  // cupsd runs its backends as "lp" when it runs as root: the folders must be theirs to reach.
  for (const char* under : {"spool", "cache", "state", "log", "run", "ud", "bin/backend"})
    fs::create_directories(mappe_ + "/" + under);
  // mkdtemp makes the folder with mode 0700, which would shut lp out of everything below it.
  fs::permissions(mappe_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  for (const char* under : {"spool", "cache", "state", "log", "run", "ud"}) fs::permissions(mappe_ + "/" + under, fs::perms::all);
  // Everything of the installed server but its backends is linked in, so that bin/backend is a
  // real folder holding only the script below.
  for (const auto& e : fs::directory_iterator(kServerBin))
    if (e.path().filename() != "backend") fs::create_symlink(e.path(), mappe_ + "/bin/" + e.path().filename().string());
  const std::string backend = mappe_ + "/bin/backend/e2e";
  // CUPS runs a backend without arguments to list its devices, and otherwise with the job number
  // as $1 and perhaps a file as $6; without $6 the job comes on standard input. Job 7 of queue "a"
  // is written to ud/a-job.7.tmp and renamed to ud/a-job.7 when complete, so a reader never takes
  // a half-written job.
  Skriv(backend,
        "#!/bin/sh\n"
        "[ $# -eq 0 ] && { echo 'direct e2e \"Unknown\" \"Quarel test\"'; exit 0; }\n"
        "ud=\"${DEVICE_URI#e2e:}\"\n"
        "if [ -n \"$6\" ]; then cat \"$6\" > \"$ud.$1.tmp\"; else cat > \"$ud.$1.tmp\"; fi\n"
        "chmod 0644 \"$ud.$1.tmp\" && mv \"$ud.$1.tmp\" \"$ud.$1\"\n");
  ::chmod(backend.c_str(), 0755);
  for (const char* under : {"", "/bin", "/bin/backend"}) ::chmod((mappe_ + under).c_str(), 0755);

  const bool root = ::geteuid() == 0;
  const std::string sokkel = mappe_ + "/run/cups.sock";
  Skriv(mappe_ + "/cupsd.conf",
        "Listen " + sokkel + "\nLogLevel warn\nWebInterface No\nBrowsing Off\n"
        "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
        "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
        "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n  </Limit>\n</Policy>\n");
  // Only root can change to another user, so User and Group are left out for an ordinary one.
  Skriv(mappe_ + "/cups-files.conf",
        "ServerRoot " + mappe_ + "\nRequestRoot " + mappe_ + "/spool\nCacheDir " + mappe_ + "/cache\nStateDir " +
            mappe_ + "/state\nTempDir " + mappe_ + "/spool\nAccessLog " + mappe_ + "/log/access_log\nErrorLog " +
            mappe_ + "/log/error_log\nPageLog " + mappe_ + "/log/page_log\nServerBin " + mappe_ +
            "/bin\nDataDir /usr/share/cups\n" + (root ? "User lp\nGroup lp\n" : ""));

  pid_ = ::fork();
  if (pid_ < 0) {
    grund_ = "cupsd could not be started";
    return false;
  }
  if (pid_ == 0) {
    // A test that dies takes its server with it.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    const std::string c = mappe_ + "/cupsd.conf", s = mappe_ + "/cups-files.conf";
    ::execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", c.c_str(), "-s", s.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // Set after the fork, so the server itself does not inherit it. GlemCupsServer follows each
  // change of CUPS_SERVER, here and in the destructor.
  server_ = std::make_unique<ScopedEnv>("CUPS_SERVER", sokkel);
  GlemCupsServer();
  // The socket's file is the sign that the server is up; 100 waits of 50 ms give it about 5
  // seconds.
  for (int i = 0; i < 100 && !fs::exists(sokkel); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  if (!fs::exists(sokkel)) {
    grund_ = "cupsd did not start (see " + mappe_ + "/log/error_log)";
    return false;
  }
  // The queue must exist before -d can make it the default.
  if (!TilfoejKoe(koe) || Lpadmin({"-d", koe}) != 0) {
    grund_ = "lpadmin could not make the queue " + koe;
    return false;
  }
  return true;
}

int PrivatCups::Lpadmin(const std::vector<std::string>& argumenter) const {
  // Asked of this server whatever CUPS_SERVER says by now.
  std::vector<std::string> argv{"lpadmin", "-h", mappe_ + "/run/cups.sock"};
  argv.insert(argv.end(), argumenter.begin(), argumenter.end());
  return Koer(argv);
}

bool PrivatCups::TilfoejKoe(const std::string& koe) {
  // After -p, -E enables the queue and lets it accept jobs; raw passes them on unfiltered. Queue
  // "a" gets a device URI ending in /ud/a-job, which the backend extends with the job number.
  return Lpadmin({"-p", koe, "-E", "-v", "e2e:" + mappe_ + "/ud/" + koe + "-job", "-m", "raw"}) == 0;
}

std::vector<std::string> PrivatCups::Job(const std::string& koe) const {
  std::vector<std::pair<int, std::string>> job;
  if (mappe_.empty() || !fs::exists(mappe_ + "/ud")) return {};
  for (const auto& e : fs::directory_iterator(mappe_ + "/ud")) {
    const std::string navn = e.path().filename().string();
    const std::size_t punkt = navn.find("-job.");
    if (punkt == std::string::npos || navn.ends_with(".tmp") || (!koe.empty() && navn.substr(0, punkt) != koe)) continue;
    // The 5 steps over "-job.": in "a-job.12" punkt is 1 and the number starts at 6. Sorting on
    // the number puts job 10 after job 9, where the names would put it first.
    job.emplace_back(std::atoi(navn.c_str() + punkt + 5), e.path().string());
  }
  std::sort(job.begin(), job.end());
  std::vector<std::string> filer;
  for (auto& [nr, sti] : job) filer.push_back(sti);
  return filer;
}

PrivatCups::~PrivatCups() {
  // The server is waited for before its folder is removed, so that it no longer writes there.
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  server_.reset();
  GlemCupsServer();
  std::error_code ec;
  if (!mappe_.empty()) fs::remove_all(mappe_, ec);
}

}  // namespace quarel::testing
