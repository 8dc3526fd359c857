#pragma once
// A full disk under chosen folders, through the platform layer's file calls: no root and no real disk filled.

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "platform/file.h"

namespace quarel::e2e {

// While it lives, every write below the folders fails as on a full disk (a new, empty file still fits).
class FuldMappe {
 public:
  explicit FuldMappe(std::vector<std::string> mapper) : mapper_(std::move(mapper)) {
    for (std::string& m : mapper_) m += "/";
    forrige_ = platform::setFileCallHook([this](platform::FileCall kald, const std::string& sti) {
      if (kald != platform::FileCall::Write) return 0;
      for (const std::string& m : mapper_)
        if (sti.rfind(m, 0) == 0) return ENOSPC;
      return 0;
    });
  }
  ~FuldMappe() { platform::setFileCallHook(forrige_); }
  FuldMappe(const FuldMappe&) = delete;
  FuldMappe& operator=(const FuldMappe&) = delete;

 private:
  std::vector<std::string> mapper_;
  platform::FileCallHook forrige_;
};

}  // namespace quarel::e2e
