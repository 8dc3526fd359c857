/*
 * Answers questions about paths, such as free space, kind of file system, identity, age,
 * readability, owner and absolute name, without opening the files. Nothing is kept between calls,
 * so an answer holds only for the moment it was asked. The space and file-system queries first
 * climb to the nearest existing folder and so also work for a file yet to be created.
 */
#include "platform/file_info.h"

#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

namespace quarel::platform {
namespace {

// File-system magic numbers of the network file systems (as the kernel reports them in f_type).
constexpr unsigned long kNfsMagic = 0x6969;
constexpr unsigned long kSmbMagic = 0x517B;
constexpr unsigned long kCifsMagic = 0xFF534D42;
constexpr unsigned long kSmb2Magic = 0xFE534D42;

// "." and "/" are their own parents, which is what ends the climb in nearestExisting.
std::string parentOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The path itself when it exists, otherwise the nearest existing folder above it.
std::string nearestExisting(const std::string& name) {
  std::string path = name.empty() ? std::string(".") : name;
  struct stat st {};
  // With only /data present, "/data/new/x" becomes "/data/new" and then "/data". Any failure of
  // stat climbs, not just a missing name.
  while (::stat(path.c_str(), &st) != 0) {
    const std::string up = parentOf(path);
    if (up == path) return path;
    path = up;
  }
  return path;
}

}  // namespace

std::int64_t freeDiskSpace(const std::string& path) {
  struct statvfs vfs {};
  if (::statvfs(nearestExisting(path).c_str(), &vfs) != 0) return -1;
  // f_bavail leaves out blocks reserved for the superuser and is counted in units of f_frsize:
  // 1000 blocks of 4096 give 4096000 bytes.
  return static_cast<std::int64_t>(vfs.f_bavail) * static_cast<std::int64_t>(vfs.f_frsize);
}

bool isNetworkFileSystem(const std::string& path) {
  struct statfs fs {};
  if (::statfs(nearestExisting(path).c_str(), &fs) != 0) return false;
  // Where f_type is a signed 32-bit field, widening fills the upper half with ones for values such
  // as kCifsMagic; the mask removes them.
  const auto type = static_cast<unsigned long>(fs.f_type) & 0xFFFFFFFFUL;
  return type == kNfsMagic || type == kSmbMagic || type == kCifsMagic || type == kSmb2Magic;
}

bool sameFileOnDisk(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  // stat follows links, so a link and its target count as the same file.
  if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::int64_t fileModificationTime(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return -1;
  return st.st_mtim.tv_sec;
}

std::string unreadableFileReason(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    // stat also fails for a link whose target is gone; lstat sees the link itself and tells the
    // two cases apart.
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
      return "er en henvisning til en fil, der ikke findes";
    return errno == EACCES ? "kan ikke nås (ingen adgang til mappen)" : "eksisterer ikke";
  }
  if (S_ISDIR(st.st_mode)) return "er en mappe, ikke en fil";
  if (!S_ISREG(st.st_mode)) return "er ikke en almindelig fil (men fx en navngivet pipe)";
  if (::access(path.c_str(), R_OK) != 0) return "kan ikke læses (ingen adgang)";
  return {};
}

bool ownedByAnotherUser(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && st.st_uid != ::geteuid();
}

std::string fullPathName(const std::string& path) {
  std::string absolute = path;
  if (absolute.empty() || absolute.front() != '/') {
    std::vector<char> cwd(PATH_MAX);
    if (::getcwd(cwd.data(), cwd.size())) absolute = std::string(cwd.data()) + "/" + path;
  }
  // Resolve the longest existing head; the rest is cleaned of "." and ".." by hand.
  std::string head = absolute, rest;
  // With only /data present, "/data/new/../x" moves names from head to rest until head is "/data"
  // and rest "new/../x". The parts are then applied in turn: /data/new, /data, /data/x.
  for (;;) {
    if (char* real = ::realpath(head.c_str(), nullptr)) {
      std::string result = real;
      std::free(real);
      std::size_t pos = 0;
      while (pos < rest.size()) {
        auto next = rest.find('/', pos);
        if (next == std::string::npos) next = rest.size();
        const std::string part = rest.substr(pos, next - pos);
        pos = next + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
          result = parentOf(result);
          continue;
        }
        if (result.back() != '/') result += '/';
        result += part;
      }
      return result;
    }
    const auto slash = head.find_last_of('/');
    // No head could be resolved, so the name goes back without its "." and ".." parts being
    // cleaned.
    if (slash == std::string::npos || head == "/") return absolute;
    rest = head.substr(slash + 1) + (rest.empty() ? "" : "/" + rest);
    head = slash == 0 ? "/" : head.substr(0, slash);
  }
}

}  // namespace quarel::platform
