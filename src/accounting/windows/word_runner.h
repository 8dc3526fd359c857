#pragma once
// The word processor beside the event loop: the program runs as a QProcess while a message with OK waits
// for it; the message closes when the program ends, or stays until OK when the word control asks.

#include "accounting/statements/word_control.h"

namespace quarel::accounting::windows {

class TQtWordRunner : public TWordRunner {
 public:
  bool RunWaiting(const std::string& program, const std::vector<std::string>& args, const std::string& message,
                  const std::function<bool(std::int64_t ms)>& keepOpen, const std::function<void()>& onEnd) override;
};

}  // namespace quarel::accounting::windows
