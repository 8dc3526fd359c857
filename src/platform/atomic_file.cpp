#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace quarel::platform {
namespace {

[[noreturn]] void fail(const char* op, const std::string& path, int err) {
  throw IoError(std::string(op) + " " + path + ": " + std::strerror(err), osErrorFromErrno(err));
}

void readAll(int fd, const std::string& path, std::string& bytes) {
  bytes.clear();
  char buf[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail("read", path, errno);
    }
    if (n == 0) return;
    bytes.append(buf, static_cast<std::size_t>(n));
  }
}

void writeAll(int fd, const std::string& path, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail("write", path, errno);
    }
    done += static_cast<std::size_t>(n);
  }
}

std::string folderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

}  // namespace

bool readWholeFile(const std::string& path, std::string& bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return false;
    fail("open", path, errno);
  }
  try {
    readAll(fd, path, bytes);
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
  return true;
}

void replaceFileContents(const std::string& path, const std::string& bytes, int mode) {
  const std::string temp = path + ".new";
  ::unlink(temp.c_str());  // a leftover of a failed write; a new file takes the umask
  const int out = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode < 0 ? 0666 : 0600);
  if (out < 0) fail("create", temp, errno);
  try {
    writeAll(out, temp, bytes);
    if (mode >= 0 && ::fchmod(out, static_cast<mode_t>(mode)) != 0) fail("chmod", temp, errno);
    if (::fsync(out) != 0) fail("sync", temp, errno);
  } catch (...) {
    ::close(out);
    ::unlink(temp.c_str());
    throw;
  }
  ::close(out);
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    fail("rename", path, err);
  }
  const int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

LockedFileUpdate::LockedFileUpdate(const std::string& path) : path_(path) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (;;) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == ENOENT) throw IoError("open " + path + ": folder not found", oserror::kPathNotFound);
      fail("open", path, errno);
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      if (errno != EWOULDBLOCK && errno != EINTR) {
        const int err = errno;
        ::close(fd);
        fail("lock", path, err);
      }
      if (std::chrono::steady_clock::now() > deadline) {
        ::close(fd);
        throw IoError("lock " + path + ": held by another program", oserror::kSharingViolation);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The lock counts only while the name still leads to the locked file: another writer may have
    // replaced it while this one waited.
    struct stat locked {}, named {};
    if (::fstat(fd, &locked) == 0 && ::stat(path.c_str(), &named) == 0 && locked.st_ino == named.st_ino &&
        locked.st_dev == named.st_dev) {
      fd_ = fd;
      break;
    }
    ::close(fd);
  }
  try {
    readAll(fd_, path_, contents_);
  } catch (...) {
    ::close(fd_);
    throw;
  }
}

LockedFileUpdate::~LockedFileUpdate() {
  if (fd_ >= 0) ::close(fd_);
}

bool LockedFileUpdate::writable() const {
  struct stat st {};
  // The new file is made beside the old one, so the folder must take it too.
  return fd_ >= 0 && ::fstat(fd_, &st) == 0 && (st.st_mode & 0222) != 0 && ::access(path_.c_str(), W_OK) == 0 &&
         ::access(folderOf(path_).c_str(), W_OK | X_OK) == 0;
}

void LockedFileUpdate::commit(const std::string& bytes) {
  if (fd_ < 0) throw IoError("write " + path_ + ": the update is already committed", oserror::kInvalidHandle);
  if (!writable()) throw IoError("write " + path_ + ": the file is read-only", oserror::kAccessDenied);
  struct stat st {};
  if (::fstat(fd_, &st) != 0) fail("stat", path_, errno);
  replaceFileContents(path_, bytes, static_cast<int>(st.st_mode & 07777));
  contents_ = bytes;
  // The lock went with the replaced file; a further change needs a new update.
  ::close(fd_);
  fd_ = -1;
}

}  // namespace quarel::platform
