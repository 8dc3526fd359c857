#pragma once
// Counts how often a file in a folder is replaced (a new file renamed over it or into its place), from the
// moment the counter is made: every durable save of the suite ends in that rename.

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace quarel::testing {

class FileReplacements {
 public:
  FileReplacements(const std::string& folder, std::string name)
      : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), name_(std::move(name)) {
    if (fd_ >= 0) ::inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO);
  }
  ~FileReplacements() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileReplacements(const FileReplacements&) = delete;
  FileReplacements& operator=(const FileReplacements&) = delete;

  bool Watching() const { return fd_ >= 0; }

  // The replacements of the file since the last call.
  int Count() {
    int n = 0;
    alignas(inotify_event) char buffer[8192];
    for (;;) {
      const ssize_t len = ::read(fd_, buffer, sizeof buffer);
      if (len <= 0) break;
      for (ssize_t i = 0; i < len;) {
        const auto* e = reinterpret_cast<const inotify_event*>(buffer + i);
        if (e->len > 0 && name_ == e->name) ++n;
        i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
      }
    }
    return n;
  }

 private:
  int fd_;
  std::string name_;
};

}  // namespace quarel::testing
