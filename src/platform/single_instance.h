#pragma once
// One running copy of a program per user: a lock file named after the program's title in the user's
// private channel folder (platform/message_channel.h), held with an exclusive lock for as long as the
// program runs. A copy that ended or crashed leaves no hold behind, so the next start takes it over.

#include <string>

#include "platform/file.h"

namespace quarel::platform {

class SingleInstanceLock {
 public:
  // Takes the lock file folder/name, by default in channelFolder(). acquired() tells whether this
  // process holds it; a folder that cannot be used counts as acquired, so the program still starts.
  explicit SingleInstanceLock(const std::string& name, const std::string& folder = {});

  bool acquired() const { return acquired_; }
  const std::string& path() const { return path_; }

 private:
  File file_;
  std::string path_;
  bool acquired_ = false;
};

}  // namespace quarel::platform
