#pragma once
// Counts how often a folder itself is opened (to read its names, or to sync it), from the moment the
// counter is made; a look-up of one name in it (stat) is no open.

#include <sys/inotify.h>
#include <unistd.h>

#include <string>

namespace quarel::testing {

class FolderReads {
 public:
  explicit FolderReads(const std::string& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0) ::inotify_add_watch(fd_, folder.c_str(), IN_OPEN | IN_ONLYDIR);
  }
  ~FolderReads() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderReads(const FolderReads&) = delete;
  FolderReads& operator=(const FolderReads&) = delete;

  bool Watching() const { return fd_ >= 0; }

  // The opens of the folder since the last call.
  int Count() {
    int n = 0;
    alignas(inotify_event) char buffer[8192];
    for (;;) {
      const ssize_t len = ::read(fd_, buffer, sizeof buffer);
      if (len <= 0) break;
      for (ssize_t i = 0; i < len;) {
        const auto* e = reinterpret_cast<const inotify_event*>(buffer + i);
        // An event without a name is the folder's own; those of the files in it name them.
        if (e->len == 0 && (e->mask & IN_OPEN) != 0) ++n;
        i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
      }
    }
    return n;
  }

 private:
  int fd_;
};

}  // namespace quarel::testing
