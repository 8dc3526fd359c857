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

void replaceWholeFile(const std::string& path, const std::string& bytes) {
  ReplacementFile work(path, ".new", std::nullopt);
  if (work.file().write(bytes.data(), static_cast<std::int64_t>(bytes.size())) != static_cast<std::int64_t>(bytes.size()))
    throw IoError("Filen " + path + " kunne ikke skrives.", oserror::kDiskFull);
  work.commit();
}

LockedFileUpdate::LockedFileUpdate(const std::string& path, std::chrono::milliseconds wait) : path_(path) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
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
         ::access(folderOfPath(path_).c_str(), W_OK | X_OK) == 0;
}

void LockedFileUpdate::commit(const std::string& bytes) {
  if (fd_ < 0) throw IoError("write " + path_ + ": the update is already committed", oserror::kInvalidHandle);
  if (!writable()) throw IoError("write " + path_ + ": the file is read-only", oserror::kAccessDenied);
  struct stat st {};
  if (::fstat(fd_, &st) != 0) fail("stat", path_, errno);
  ReplacementFile work(path_, kWorkSuffix, st.st_mode & 07777);
  work.file().write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  work.commit();
  contents_ = bytes;
  // The lock went with the replaced file; a further change needs a new update.
  ::close(fd_);
  fd_ = -1;
}

// ---- ReplacementFile

bool removeLeftoverWorkFile(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;
  // A writer holds its work file exclusively for as long as it runs.
  if (S_ISREG(st.st_mode) && fileIsOpenElsewhere(path)) return false;
  const int rc = removeFile(path);
  return rc == oserror::kOk || rc == oserror::kFileNotFound;
}

ReplacementFile::ReplacementFile(const std::string& target, const std::string& suffix, std::optional<unsigned> mode)
    : target_(target), path_(target + suffix) {
  // A new file is made readable for the owner only until it has its final permissions.
  const unsigned createMode = mode ? 0600 : 0666;
  int rc = oserror::kFileExists;
  for (int attempt = 0; attempt < 3 && rc == oserror::kFileExists; ++attempt) {
    rc = file_.open(path_, FileAccess::ReadWrite, FileShare::Exclusive, FileDisposition::CreateNew, createMode);
    if (rc == oserror::kFileExists && !removeLeftoverWorkFile(path_))
      throw IoError("create " + path_ + ": the work file is in use", oserror::kSharingViolation);
  }
  if (rc != oserror::kOk) throw IoError("create " + path_ + ": error " + std::to_string(rc), rc);
  try {
    if (mode) file_.setMode(*mode);
  } catch (...) {
    file_.close();
    removeFile(path_);
    throw;
  }
}

ReplacementFile::~ReplacementFile() {
  if (committed_) return;
  // Only the file made here is removed: the name may have been taken over in the meantime.
  const bool ours = file_.isNamedBy(path_);
  file_.close();
  if (ours) removeFile(path_);
}

void ReplacementFile::commit() {
  if (committed_) throw IoError("rename " + path_ + ": already renamed", oserror::kInvalidHandle);
  file_.sync();
  if (!file_.isNamedBy(path_))
    throw IoError("rename " + path_ + ": the work file was replaced by another", oserror::kAccessDenied);
  const int rc = renameFile(path_, target_);
  if (rc != oserror::kOk) throw IoError("rename " + path_ + " " + target_ + ": error " + std::to_string(rc), rc);
  committed_ = true;
  file_.close();
  syncFolderOf(target_);
}

}  // namespace quarel::platform
