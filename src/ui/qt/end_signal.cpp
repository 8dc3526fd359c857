#include "ui/qt/end_signal.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <csignal>

#include "platform/user_interaction.h"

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

AfslutningsSignal::AfslutningsSignal(QObject *parent) : QObject(parent) {
  if (g_par[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_par) != 0) return;
  notifier_ = new QSocketNotifier(g_par[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    char c[64];
    while (::read(g_par[1], c, sizeof c) > 0) {
    }
    Modtaget();
  });
  struct sigaction a {};
  a.sa_handler = VedSignal;
  sigemptyset(&a.sa_mask);
  a.sa_flags = SA_RESTART;
  for (int s : kSignaler) ::sigaction(s, &a, nullptr);
}

void AfslutningsSignal::Modtaget() {
  kom_ = true;
  platform::setSessionEnded(true);
  if (handling_) {
    handling_();
    return;
  }
  LukModalDialogUbesvaret();
  if (opstart_ != nullptr) return;
  opstart_ = new QTimer(this);
  opstart_->setInterval(20);
  connect(opstart_, &QTimer::timeout, this, [] { LukModalDialogUbesvaret(); });
  opstart_->start();
}

void AfslutningsSignal::SaetHandling(std::function<void()> handling) {
  handling_ = std::move(handling);
  delete opstart_;
  opstart_ = nullptr;
  if (!kom_) return;
  QTimer::singleShot(0, this, [this] {
    if (handling_) handling_();
  });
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
  if (kom_) platform::setSessionEnded(false);
  if (notifier_ == nullptr) return;
  for (int s : kSignaler) ::signal(s, SIG_DFL);
  delete notifier_;
  ::close(g_par[0]);
  ::close(g_par[1]);
  g_par[0] = g_par[1] = -1;
}

}  // namespace quarel::ui
