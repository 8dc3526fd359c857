/*
 * Runs a program as a child process and gathers how it ended, what it wrote and its peak memory.
 * runProgram prepares the environment, arguments and output descriptors before the fork, leaving
 * the child little more than to put them in place and execute. The parent then waits on a pidfd,
 * where the signal and the time limit are handled, reaps the child and reads its output from
 * temporary files or record sockets. DeadDisplay stands apart: it holds a port that a run can be
 * given as its display.
 */
#include "support/program_run.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <tuple>

#include "support/file_rights.h"
#include "support/temp_dir.h"

extern char** environ;

namespace quarel::testing {
namespace {

bool named(std::string_view entry, const std::string& name) {
  // The '=' must follow at once: DISPLAY matches "DISPLAY=:0" but not "DISPLAYS=1". The size test
  // comes first to keep the index within the entry.
  return entry.size() > name.size() && entry.substr(0, name.size()) == name && entry[name.size()] == '=';
}

// mkstemp creates the file and fills in its name; the caller opens it again by that name and
// unlinks it.
std::string tempFile(const char* what) {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/quarel-" + what + "-XXXXXX";
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) throw std::runtime_error("no file for the program's " + std::string(what));
  ::close(fd);
  return pattern;
}

}  // namespace

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const RunEnvironment& environment, int maxSeconds) {
  std::vector<std::string> unset = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
  unset.insert(unset.end(), environment.unset.begin(), environment.unset.end());
  // A variable the case sets is first dropped from the inherited ones, or the run would have it
  // twice. As the new values are added after the filter, set wins over unset for the same name.
  for (const auto& [name, value] : environment.set) unset.push_back(name);
  std::vector<std::string> variables;
  for (char** v = environ; *v != nullptr; ++v) {
    bool keep = true;
    for (const std::string& name : unset) keep = keep && !named(*v, name);
    if (keep) variables.emplace_back(*v);
  }
  for (const auto& [name, value] : environment.set) variables.push_back(name + "=" + value);
  std::vector<char*> envp;
  // envp points into the strings of variables, as argv does into those of all, so neither vector
  // may change from here until the fork.
  for (std::string& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);
  std::vector<std::string> all{program};
  all.insert(all.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);

  const std::string errFile = tempFile("stderr"), outFile = tempFile("stdout");
  // Close-on-exec keeps these descriptors from the program, which gets only the copies dup2 makes
  // as 1 and 2.
  int errFd = ::open(errFile.c_str(), O_WRONLY | O_CLOEXEC), outFd = ::open(outFile.c_str(), O_WRONLY | O_CLOEXEC);
  // A socket of records keeps each write apart; the program's end leaves them to be read.
  int outRecords[2] = {-1, -1}, errRecords[2] = {-1, -1};
  // The records are read only after the program has ended, so its output must fit in the socket's
  // buffer; a write beyond that blocks until the time limit.
  if (environment.writesApart) {
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, outRecords) != 0 ||
        ::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, errRecords) != 0)
      throw std::runtime_error("no sockets for the program's output");
    // Reading must stop when the records run out, even if a process the program started still
    // holds the other end.
    for (const int fd : {outRecords[0], errRecords[0]}) ::fcntl(fd, F_SETFL, O_NONBLOCK);
    ::close(outFd);
    ::close(errFd);
    outFd = outRecords[1];
    errFd = errRecords[1];
  }
  // A program that cannot be executed shows as exit code 127.
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Only what is safe between fork and exec.
    ::dup2(outFd, 1);
    ::dup2(errFd, 2);
    ::close(0);
    if (environment.umask) ::umask(*environment.umask);
    if (environment.ordinaryFileRights && !dropFileOverrideRights()) ::_exit(kNoOrdinaryFileRights);
    ::execve(program.c_str(), argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(errFd);
  ::close(outFd);
  ProgramRun run;
  if (pid > 0) {
    const int pidFd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (pidFd >= 0) {
      // A pidfd becomes readable when its process ends, which allows a wait with a limit that does
      // not reap the child.
      pollfd p{pidFd, POLLIN, 0};
      if (environment.signal != 0) {
        const auto after = environment.signalAfter.count();
        // Whole seconds and the rest in nanoseconds: 1,500,000 microseconds become 1 s and
        // 500,000,000 ns.
        const timespec wait{static_cast<time_t>(after / 1'000'000), static_cast<long>(after % 1'000'000) * 1000};
        // 0 means the time passed with the program still running. The child is not reaped yet, so
        // its pid cannot belong to another process.
        if (::ppoll(&p, 1, &wait, nullptr) == 0) ::kill(pid, environment.signal);
      }
      // The limit counts from here, after any wait for the signal.
      if (::poll(&p, 1, maxSeconds * 1000) != 1) {
        ::kill(pid, SIGKILL);
        run.timedOut = true;
      }
      ::close(pidFd);
    }
    int status = 0;
    struct rusage usage {};
    if (::wait4(pid, &status, 0, &usage) == pid) {
      // A run killed at the limit keeps code -1, even if it managed to exit just before the kill.
      if (WIFEXITED(status) && !run.timedOut) run.code = WEXITSTATUS(status);
      if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    }
    run.maxResidentKb = usage.ru_maxrss;
  }
  run.err = readFileBytes(errFile);
  run.out = readFileBytes(outFile);
  if (environment.writesApart) {
    // The files stayed empty here, so out and err become the records joined in order.
    for (const auto& [fd, writes, whole] : {std::tuple(outRecords[0], &run.outWrites, &run.out),
                                          std::tuple(errRecords[0], &run.errWrites, &run.err)}) {
      char record[65536];
      for (ssize_t n; (n = ::recv(fd, record, sizeof record, 0)) > 0;) {
        writes->emplace_back(record, static_cast<std::size_t>(n));
        *whole += writes->back();
      }
      ::close(fd);
    }
  }
  ::unlink(errFile.c_str());
  ::unlink(outFile.c_str());
  return run;
}

DeadDisplay::DeadDisplay() {
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd_ < 0) throw std::runtime_error("no socket for a display");
  // Display numbers far above those of real servers; the first whose port is free is taken.
  for (int n = 4000; n < 4100; ++n) {
    // Display n of X11 is TCP port 6000 + n, so the first try, display 4000, is port 10000. A
    // failed bind leaves the socket free for the next try.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(6000 + n));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd_, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0) {
      display_ = "127.0.0.1:" + std::to_string(n);
      return;
    }
  }
  ::close(fd_);
  // No destructor runs when a constructor throws, hence the close before it.
  throw std::runtime_error("no free port for a display");
}

DeadDisplay::~DeadDisplay() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace quarel::testing
