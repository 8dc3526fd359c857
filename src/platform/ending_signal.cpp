#include "platform/ending_signal.h"

#include <atomic>
#include <csignal>
#include <mutex>

namespace quarel::platform {
namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};
constexpr int kMaxCleanups = 8;

std::mutex g_mutex;
std::atomic<void (*)()> g_cleanups[kMaxCleanups];
bool g_installed = false;

void onEndingSignal(int sig) {
  for (auto& c : g_cleanups)
    if (void (*cleanup)() = c.load()) cleanup();
  ::signal(sig, SIG_DFL);
  ::raise(sig);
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
  if (g_installed) return;
  g_installed = true;
  for (const int sig : kEndingSignals) {
    struct sigaction old {};
    if (::sigaction(sig, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) continue;
    struct sigaction action {};
    action.sa_handler = onEndingSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(sig, &action, nullptr);
  }
}

}  // namespace quarel::platform
