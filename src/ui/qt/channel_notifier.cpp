#include "ui/qt/channel_notifier.h"

#include <QSocketNotifier>
#include <QTimer>

namespace quarel::ui {

ChannelNotifier::ChannelNotifier(platform::ChannelServer& server, QObject* parent)
    : QObject(parent),
      server_(server),
      notifier_(new QSocketNotifier(server.pollFd(), QSocketNotifier::Read, this)),
      timer_(new QTimer(this)) {
  timer_->setSingleShot(true);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { Poll(); });
  connect(timer_, &QTimer::timeout, this, [this] { Poll(); });
}

ChannelNotifier::~ChannelNotifier() = default;

void ChannelNotifier::Poll() {
  // A handler that opens a dialog runs a loop of its own; the channel waits until it returns.
  notifier_->setEnabled(false);
  struct Enable {
    QSocketNotifier* n;
    ~Enable() { n->setEnabled(true); }
  } enable{notifier_};
  server_.poll();
  const int ms = server_.msUntilNextTimeout();
  if (ms >= 0)
    timer_->start(ms + 1);
  else
    timer_->stop();
}

}  // namespace quarel::ui
