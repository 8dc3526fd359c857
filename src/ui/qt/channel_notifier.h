#pragma once
// Runs a program's message channel (platform/message_channel.h) inside the Qt event loop: the handler of
// the channel is called from the loop whenever a message arrives, and unfinished connections time out
// while the program waits for the user.

#include <QObject>
#include <memory>

#include "platform/message_channel.h"

class QSocketNotifier;
class QTimer;

namespace quarel::ui {

class ChannelNotifier : public QObject {
  Q_OBJECT

 public:
  // Watches server, which must outlive the notifier.
  explicit ChannelNotifier(platform::ChannelServer& server, QObject* parent = nullptr);
  ~ChannelNotifier() override;

 private:
  void Poll();

  platform::ChannelServer& server_;
  QSocketNotifier* notifier_;
  QTimer* timer_;
};

}  // namespace quarel::ui
