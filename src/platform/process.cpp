#include "platform/process.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "platform/user_interaction.h"

extern char** environ;

namespace quarel::platform {

namespace {

// The program, its arguments and the closing null, as exec takes them; the texts must outlive it.
std::vector<char*> ArgumentVektor(const std::string& program, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  return argv;
}

// How long a program that the session's end was passed on to has to end as its own handling ends it (a
// sibling module saves and closes) before it is stopped outright.
constexpr std::chrono::seconds kEndAtSessionEnd(30);

}  // namespace

ProcessResult runProcessAndWait(const std::string& program, const std::vector<std::string>& args,
                                const std::function<void()>& whileWaiting, int maxWaitMs) {
  ProcessResult result;
  // Nothing new starts once the session has ended: nobody is there to use it.
  if (sessionEnded()) return result;
  std::vector<char*> argv = ArgumentVektor(program, args);
  pid_t pid = 0;
  if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return result;
  result.started = true;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(maxWaitMs, 0));
  // The wait between two turns of the caller's loop ends early when the program ends, so a short
  // program costs its own time, not a whole turn.
  const int pidFd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  int status = 0;
  std::optional<std::chrono::steady_clock::time_point> endBy;
  const auto stop = [&] {
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (pidFd >= 0) ::close(pidFd);
  };
  for (;;) {
    // The caller's turn comes before the look at the program, so that it has one also when the program
    // ended at once: what the caller does while a program works (holding its window off, taking events)
    // never depends on how quickly the program ended.
    if (whileWaiting) whileWaiting();
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid) break;
    if (r < 0 && errno != EINTR) {
      if (pidFd >= 0) ::close(pidFd);
      return result;
    }
    const auto now = std::chrono::steady_clock::now();
    if (maxWaitMs >= 0 && now >= deadline) {
      stop();
      result.timedOut = true;
      return result;
    }
    // The session's end that reached this program (it came in the caller's turn) is passed on to the
    // program it waits for, once, so that the program ends as it ends at a signal and this one with it;
    // neither waits on the other for good, and none is left running behind.
    if (!endBy && sessionEnded()) {
      ::kill(pid, SIGTERM);
      endBy = now + kEndAtSessionEnd;
    }
    if (endBy && now >= *endBy) {
      stop();
      return result;
    }
    pollfd p{pidFd, POLLIN, 0};
    if (pidFd < 0 || ::poll(&p, 1, 100) < 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (pidFd >= 0) ::close(pidFd);
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  return result;
}

int startDetached(const std::string& program, const std::vector<std::string>& args) {
  std::vector<char*> argv = ArgumentVektor(program, args);
  // A session of its own: the program outlives this one and its terminal's hang-up.
  posix_spawnattr_t attr;
  if (const int rc = ::posix_spawnattr_init(&attr); rc != 0) return rc;
  ::posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
  pid_t pid = 0;
  const int rc = ::posix_spawn(&pid, program.c_str(), nullptr, &attr, argv.data(), environ);
  ::posix_spawnattr_destroy(&attr);
  if (rc != 0) return rc;
  // The program is reaped when it ends, whether or not this one still runs; its end is no business of
  // this program's.
  std::thread([pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return 0;
}

std::string findProgramInPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  const std::string all = path != nullptr ? path : "";
  std::size_t from = 0;
  for (;;) {
    const std::size_t colon = all.find(':', from);
    const std::string folder = all.substr(from, colon == std::string::npos ? std::string::npos : colon - from);
    // Only absolute folders: the current folder is never searched.
    if (!folder.empty() && folder.front() == '/') {
      const std::string file = folder + "/" + name;
      if (::access(file.c_str(), X_OK) == 0) return file;
    }
    if (colon == std::string::npos) return {};
    from = colon + 1;
  }
}

}  // namespace quarel::platform
