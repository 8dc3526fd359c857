#include "platform/temp_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/ending_signal.h"
#include "platform/file.h"
#include "platform/folders.h"

namespace quarel::platform {
namespace {

// The run's lock inside its folder: held for as long as the run lives, so a later run can tell a folder
// of a run that ended from one in use.
constexpr const char* kRunLock = ".run";

std::mutex g_mutex;
std::string g_base;    // the temporary folder the run's folder was made in
std::string g_folder;  // the run's folder

// What the signal handlers and the exit use: no allocation there.
char g_folderPath[4096];
std::atomic<int> g_folderFd{-1};
std::atomic<pid_t> g_owner{0};
int g_lockFd = -1;

[[noreturn]] void fail(const std::string& what, int err) {
  throw IoError(what + ": " + std::strerror(err), osErrorFromErrno(err));
}

std::string prefixOfThisUser() { return "quarel-" + std::to_string(::geteuid()) + "-"; }

// Removes the entries of the open folder fd (one level: the run's files), then nothing else.
// Async-signal-safe: the directory is read with the system call itself.
void removeEntries(int fd) {
  alignas(8) char buf[4096];
  for (int round = 0; round < 64; ++round) {
    ::lseek(fd, 0, SEEK_SET);
    const long n = ::syscall(SYS_getdents64, fd, buf, sizeof buf);
    if (n <= 0) return;
    bool removed = false;
    for (long at = 0; at < n;) {
      // struct linux_dirent64: ino (8), off (8), reclen (2), type (1), name.
      unsigned short reclen = 0;
      std::memcpy(&reclen, buf + at + 16, sizeof reclen);
      const char* name = buf + at + 19;
      if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0 && ::unlinkat(fd, name, 0) == 0) removed = true;
      at += reclen;
    }
    if (!removed) return;
  }
}

void removeFolderOf(int fd, const char* path) {
  removeEntries(fd);
  ::rmdir(path);
}

void removeAtExit() { removeRunTempFolderNow(); }

// The ending signals that nobody else handles remove the folder first.
void installCleanup() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  std::atexit(removeAtExit);
  runAtEndingSignal(removeRunTempFolderNow);
}

// The folders of this user's runs that ended without removing theirs: nobody holds their lock.
void removeAbandonedFolders(const std::string& base) {
  const std::string prefix = prefixOfThisUser();
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(base.c_str())) {
    while (const dirent* e = ::readdir(dir))
      if (std::strncmp(e->d_name, prefix.c_str(), prefix.size()) == 0) names.emplace_back(e->d_name);
    ::closedir(dir);
  }
  for (const std::string& name : names) {
    const std::string path = joinPath(base, name);
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    const int lock = ::openat(fd, kRunLock, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    const bool abandoned = ::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && lock >= 0 &&
                           ::flock(lock, LOCK_EX | LOCK_NB) == 0;
    if (lock >= 0) ::close(lock);
    if (abandoned) removeFolderOf(fd, path.c_str());
    ::close(fd);
  }
}

void forgetFolder() {
  const int fd = g_folderFd.exchange(-1);
  if (fd >= 0) ::close(fd);
  if (g_lockFd >= 0) ::close(g_lockFd);
  g_lockFd = -1;
  g_folder.clear();
  g_base.clear();
  g_folderPath[0] = '\0';
}

bool folderStillThere() {
  struct stat st {};
  return ::lstat(g_folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

void makeFolder(const std::string& base) {
  removeAbandonedFolders(base);
  std::string pattern = joinPath(base, prefixOfThisUser() + std::to_string(::getpid()) + "-XXXXXX");
  if (pattern.size() >= sizeof g_folderPath)
    fail("Den midlertidige mappe har et for langt navn: " + base, ENAMETOOLONG);
  // No signal comes between the folder's making and the cleanup that takes it along.
  const EndingSignalsHeld held;
  // Made by the system with mode 0700 under a name no one can guess.
  if (::mkdtemp(pattern.data()) == nullptr) fail("Der kan ikke oprettes en midlertidig mappe i " + base, errno);
  const int fd = ::open(pattern.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  const int lock = fd < 0 ? -1 : ::openat(fd, kRunLock, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0 || lock < 0 || ::flock(lock, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    if (lock >= 0) ::close(lock);
    if (fd >= 0) {
      removeFolderOf(fd, pattern.c_str());
      ::close(fd);
    }
    fail("Der kan ikke oprettes en midlertidig mappe i " + base, err);
  }
  g_base = base;
  g_folder = pattern;
  std::memcpy(g_folderPath, pattern.c_str(), pattern.size() + 1);
  g_lockFd = lock;
  g_owner = ::getpid();
  g_folderFd = fd;
  installCleanup();
}

}  // namespace

std::string runTempFolder() {
  std::lock_guard<std::mutex> guard(g_mutex);
  const std::string base = tempFolder();
  if (!g_folder.empty() && (g_base != base || g_owner != ::getpid() || !folderStillThere())) {
    if (g_owner == ::getpid()) removeRunTempFolderNow();
    forgetFolder();
  }
  if (g_folder.empty()) makeFolder(base);
  return g_folder;
}

std::string createRunTempFile(const std::string& prefix, const std::string& suffix) {
  std::string pattern = joinPath(runTempFolder(), prefix + "XXXXXX" + suffix);
  const int fd = ::mkstemps(pattern.data(), static_cast<int>(suffix.size()));
  if (fd < 0) fail("Der kan ikke oprettes en midlertidig fil i " + folderOfPath(pattern), errno);
  ::close(fd);
  return pattern;
}

void removeRunTempFolderNow() {
  if (g_owner.load() != ::getpid()) return;
  const int fd = g_folderFd.exchange(-1);
  if (fd < 0) return;
  removeFolderOf(fd, g_folderPath);
  ::close(fd);
}

}  // namespace quarel::platform
