#include "platform/single_instance.h"

#include "platform/folders.h"
#include "platform/message_channel.h"

namespace quarel::platform {

SingleInstanceLock::SingleInstanceLock(const std::string& name, const std::string& folder) {
  std::string dir = folder;
  if (dir.empty()) {
    try {
      dir = channelFolder();
    } catch (const ChannelError&) {
      // Without a private folder no lock can be trusted; one copy too many is better than none.
      acquired_ = true;
      return;
    }
  }
  path_ = joinPath(dir, name);
  const int rc = file_.open(path_, FileAccess::ReadWrite, FileShare::Exclusive, FileDisposition::OpenAlways);
  acquired_ = rc != oserror::kSharingViolation;
}

}  // namespace quarel::platform
