/*
 * Takes the lock by opening the file exclusively: the open file_ member is the hold itself, and a
 * ChannelError from the folder lookup ends up in error_.
 */
#include "platform/single_instance.h"

#include "platform/folders.h"
#include "platform/message_channel.h"

namespace quarel::platform {

SingleInstanceLock::SingleInstanceLock(const std::string& name, const std::string& folder) {
  std::string dir = folder;
  if (dir.empty()) {
    try {
      dir = channelFolder();
    } catch (const ChannelError& e) {
      error_ = e.what();
      return;
    }
  }
  path_ = joinPath(dir, name);
  // Opened without emptying it and never through a link.
  const int rc = file_.open(path_, FileAccess::ReadWrite, FileShare::Exclusive, FileDisposition::OpenAlways);
  acquired_ = rc == oserror::kOk;
  // A sharing violation leaves error_ empty, so callers can tell a copy already running from a
  // real failure.
  if (rc != oserror::kOk && rc != oserror::kSharingViolation) {
    const std::string refused = refusedFileText(path_, rc);
    error_ = refused.empty() ? "Programmets låsefil " + path_ + " kan ikke oprettes (fejl " + std::to_string(rc) + ")."
                             : refused;
  }
}

}  // namespace quarel::platform
