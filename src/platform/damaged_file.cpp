#include "platform/damaged_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <set>

#include "platform/application.h"
#include "platform/atomic_file.h"
#include "platform/file.h"

namespace quarel::platform {
namespace {

constexpr const char* kSuffix = ".beskadiget";
// Far more copies than one file is ever damaged in a life: the search for a free name ends.
constexpr int kMostCopies = 1000;

std::string keepCopy(const std::string& path, int& failure) {
  failure = oserror::kOk;
  try {
    // Read past the share locks: whoever set the file aside may hold its lock (the registry's writers do).
    std::string bytes;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
      failure = osErrorFromErrno(errno);
      return {};
    }
    if (!S_ISREG(st.st_mode)) {
      failure = S_ISDIR(st.st_mode) ? oserror::kAccessDenied : oserror::kNotRegularFile;
      return {};
    }
    if (!readWholeFileNotLink(path, bytes)) {
      failure = oserror::kFileNotFound;
      return {};
    }
    for (int n = 1; n <= kMostCopies; ++n) {
      const std::string name = path + kSuffix + (n == 1 ? std::string() : "-" + std::to_string(n));
      // Made where nothing stands, never through a link: an earlier copy is never written over.
      File copy;
      const int rc = copy.open(name, FileAccess::Write, FileShare::Exclusive, FileDisposition::CreateNew, 0600);
      if (rc == oserror::kFileExists) continue;
      if (rc != oserror::kOk) {
        failure = rc;
        return {};
      }
      try {
        copy.setMode(st.st_mode & 07777);
        if (copy.write(bytes.data(), static_cast<std::int64_t>(bytes.size())) != static_cast<std::int64_t>(bytes.size()))
          throw IoError("write " + name + ": short write", oserror::kDiskFull);
        copy.sync();
      } catch (const IoError&) {
        copy.close();
        removeFile(name);
        throw;
      }
      return name;
    }
    failure = oserror::kFileExists;
  } catch (const IoError& e) {
    failure = e.code();
  }
  return {};
}

}  // namespace

std::string keepDamagedCopy(const std::string& path, int* failure) {
  int why = oserror::kOk;
  const std::string name = keepCopy(path, why);
  if (failure != nullptr) *failure = why;
  if (!name.empty()) syncFolderOf(name);
  return name;
}

std::string moveDamagedFileAside(const std::string& path) {
  int why = oserror::kOk;
  const std::string name = keepCopy(path, why);
  if (name.empty()) return {};
  if (removeFile(path) != oserror::kOk) {
    removeFile(name);
    return {};
  }
  syncFolderOf(path);
  return name;
}

std::string moveUnreadableFileAside(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  for (int n = 1; n <= kMostCopies; ++n) {
    const std::string name = path + kSuffix + (n == 1 ? std::string() : "-" + std::to_string(n));
    int rc = ::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE);
    // A file system that cannot rename without replacing gets a second name first, which never replaces.
    if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
      rc = ::link(path.c_str(), name.c_str());
      if (rc == 0 && ::unlink(path.c_str()) != 0) {
        ::unlink(name.c_str());
        return {};
      }
    }
    if (rc != 0 && errno == EEXIST) continue;
    if (rc != 0) return {};
    try {
      syncFolderOf(path);
    } catch (const IoError&) {  // moved all the same; the folder's names reach the disk with its next sync
    }
    return name;
  }
  return {};
}

bool tellOncePerFile(const std::string& path, MessageKind kind, const std::string& text) {
  static std::mutex lock;
  static std::set<std::string> told;
  {
    const std::lock_guard<std::mutex> guard(lock);
    if (!told.insert(path).second) return false;
  }
  userInteraction().showMessage(kind, applicationTitle(), text);
  return true;
}

}  // namespace quarel::platform
