#include "ui/qt/end_signal.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace quarel::ui {

namespace {

int g_par[2] = {-1, -1};
constexpr int kSignaler[] = {SIGTERM, SIGHUP, SIGINT};

void VedSignal(int) {
  const int fejl = errno;
  const char c = 1;
  // Only async-signal-safe work here: the event loop does the rest. The end never blocks: signals that
  // come faster than the loop reads them are one end of the session all the same.
  [[maybe_unused]] const ssize_t n = ::write(g_par[0], &c, 1);
  errno = fejl;
}

}  // namespace

AfslutningsSignal::AfslutningsSignal(std::function<void()> handling, QObject *parent)
    : QObject(parent), handling_(std::move(handling)) {
  if (g_par[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_par) != 0) return;
  notifier_ = new QSocketNotifier(g_par[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    char c[64];
    while (::read(g_par[1], c, sizeof c) > 0) {
    }
    if (handling_) handling_();
  });
  struct sigaction a {};
  a.sa_handler = VedSignal;
  sigemptyset(&a.sa_mask);
  a.sa_flags = SA_RESTART;
  for (int s : kSignaler) ::sigaction(s, &a, nullptr);
}

bool LukModalDialogUbesvaret() {
  QWidget *modal = QApplication::activeModalWidget();
  if (modal == nullptr) return false;
  if (auto *dialog = qobject_cast<QDialog *>(modal))
    dialog->QDialog::done(QDialog::Rejected);
  else
    modal->close();
  return true;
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
