/*
 * Forks, runs the body in the child and turns the way the child ended into one number. Both public
 * functions go through childsCode; the one with a size limit sets it inside the child, so the test
 * process keeps its own limits.
 */
#include "support/child_process.h"

#include <poll.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace quarel::testing {
namespace {

// Without a time limit for maxSeconds < 0.
int childsCode(const std::function<int()>& body, int maxSeconds) {
  const pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    // Stays 255 when the body throws, so no exception leaves the child's branch and carries on
    // with the parent's tests.
    int code = 255;
    try {
      code = body();
    } catch (...) {
    }
    ::_exit(code);
  }
  if (maxSeconds >= 0) {
    const int pidFd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (pidFd >= 0) {
      // The descriptor becomes readable when the child ends; the waitpid below is still needed to
      // collect its status.
      pollfd p{pidFd, POLLIN, 0};
      if (::poll(&p, 1, maxSeconds * 1000) != 1) ::kill(pid, SIGKILL);
      ::close(pidFd);
    }
  }
  int status = 0;
  // A killed child did not exit, so it gives -1. An exit status keeps 8 bits: a body answering 259
  // is seen as 3.
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace

int runInChild(const std::function<int()>& body, int maxSeconds) { return childsCode(body, maxSeconds); }

int runWithFileSizeLimit(std::int64_t maxFileBytes, const std::function<int()>& body) {
  return childsCode(
      [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit lim {};
        lim.rlim_cur = lim.rlim_max = static_cast<rlim_t>(maxFileBytes);
        ::setrlimit(RLIMIT_FSIZE, &lim);
        return body();
      },
      -1);
}

}  // namespace quarel::testing
