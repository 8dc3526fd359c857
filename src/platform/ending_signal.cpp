#include "platform/ending_signal.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <iterator>
#include <mutex>

namespace quarel::platform {
namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};
constexpr int kMaxCleanups = 8;

std::mutex g_mutex;
std::atomic<void (*)()> g_cleanups[kMaxCleanups];
bool g_installed = false;
// The process whose outcome is final; a child forked after it has its own pid.
std::atomic<pid_t> g_finalIn{0};

void onEndingSignal(int sig) {
  if (g_finalIn.load() == ::getpid()) return;
  for (auto& c : g_cleanups)
    if (void (*cleanup)() = c.load()) cleanup();
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

// The files to remove, for the handler: each slot holds a name and the identity of the file under it, so
// that only that file is removed.
struct FileSlot {
  std::atomic<bool> taken{false};
  std::atomic<bool> ready{false};
  char path[4096];
  dev_t device = 0;
  ino_t inode = 0;
};
FileSlot g_files[32];

// Async-signal-safe.
void removeFilesNow() {
  for (FileSlot& slot : g_files) {
    if (!slot.ready.load()) continue;
    struct stat st {};
    if (::lstat(slot.path, &st) == 0 && st.st_dev == slot.device && st.st_ino == slot.inode) ::unlink(slot.path);
  }
}

// Under g_mutex.
void installHandler() {
  if (g_installed) return;
  g_installed = true;
  for (const int sig : kEndingSignals) {
    struct sigaction old {};
    if (::sigaction(sig, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) continue;
    struct sigaction action {};
    action.sa_handler = onEndingSignal;
    sigemptyset(&action.sa_mask);
    // A signal that a final run lets pass interrupts none of its calls.
    action.sa_flags = SA_RESTART;
    ::sigaction(sig, &action, nullptr);
  }
}

}  // namespace

void runAtEndingSignal(void (*cleanup)()) {
  std::lock_guard<std::mutex> guard(g_mutex);
  for (auto& c : g_cleanups) {
    void (*held)() = c.load();
    if (held == cleanup) break;
    if (held == nullptr) {
      c = cleanup;
      break;
    }
  }
  installHandler();
}

void ignoreEndingSignalsFromNow() {
  std::lock_guard<std::mutex> guard(g_mutex);
  g_finalIn = ::getpid();
  installHandler();
}

EndingSignalsHeld::EndingSignalsHeld() {
  sigset_t ending;
  sigemptyset(&ending);
  for (const int sig : kEndingSignals) sigaddset(&ending, sig);
  ::pthread_sigmask(SIG_BLOCK, &ending, &before_);
}

EndingSignalsHeld::~EndingSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

int removeAtEndingSignal(const std::string& path) {
  struct stat st {};
  if (path.size() >= sizeof g_files[0].path || ::lstat(path.c_str(), &st) != 0) return -1;
  for (int i = 0; i < static_cast<int>(std::size(g_files)); ++i) {
    FileSlot& slot = g_files[i];
    bool free = false;
    if (!slot.taken.compare_exchange_strong(free, true)) continue;
    std::memcpy(slot.path, path.c_str(), path.size() + 1);
    slot.device = st.st_dev;
    slot.inode = st.st_ino;
    slot.ready = true;
    runAtEndingSignal(removeFilesNow);
    return i;
  }
  return -1;
}

void forgetAtEndingSignal(int& slot) {
  if (slot < 0) return;
  g_files[slot].ready = false;
  g_files[slot].taken = false;
  slot = -1;
}

}  // namespace quarel::platform
