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
  // process holds it. When no private folder or lock file can be had at all, it is not acquired and
  // error() tells why: a program never runs without its lock.
  explicit SingleInstanceLock(const std::string& name, const std::string& folder = {});

  bool acquired() const { return acquired_; }
  const std::string& path() const { return path_; }
  // Empty, or the Danish reason why no lock could be taken (not that another copy holds it).
  const std::string& error() const { return error_; }

 private:
  File file_;
  std::string path_;
  bool acquired_ = false;
  std::string error_;
};

}  // namespace quarel::platform
