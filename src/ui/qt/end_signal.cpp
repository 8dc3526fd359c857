#include "ui/qt/end_signal.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

namespace quarel::ui {

namespace {

int g_par[2] = {-1, -1};
constexpr int kSignaler[] = {SIGTERM, SIGHUP, SIGINT};

void VedSignal(int) {
  const char c = 1;
  // Only async-signal-safe work here: the event loop does the rest.
  [[maybe_unused]] const ssize_t n = ::write(g_par[0], &c, 1);
  for (int s : kSignaler) ::signal(s, SIG_DFL);
}

}  // namespace

AfslutningsSignal::AfslutningsSignal(std::function<void()> handling, QObject *parent)
    : QObject(parent), handling_(std::move(handling)) {
  if (g_par[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_par) != 0) return;
  notifier_ = new QSocketNotifier(g_par[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    char c = 0;
    [[maybe_unused]] const ssize_t n = ::read(g_par[1], &c, 1);
    notifier_->setEnabled(false);
    if (handling_) handling_();
  });
  struct sigaction a {};
  a.sa_handler = VedSignal;
  sigemptyset(&a.sa_mask);
  a.sa_flags = SA_RESTART;
  for (int s : kSignaler) ::sigaction(s, &a, nullptr);
}

AfslutningsSignal::~AfslutningsSignal() {
  if (notifier_ == nullptr) return;
  for (int s : kSignaler) ::signal(s, SIG_DFL);
  delete notifier_;
  ::close(g_par[0]);
  ::close(g_par[1]);
  g_par[0] = g_par[1] = -1;
}

}  // namespace quarel::ui
