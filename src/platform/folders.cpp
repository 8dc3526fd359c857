#include "platform/folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/codec.h"

namespace quarel::platform {
namespace {

std::string g_programFolderOverride;

std::string envOr(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  return (v && *v) ? std::string(v) : fallback;
}

std::string stripTrailingSlash(std::string p) {
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

bool exists(const std::string& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0;
}

}  // namespace

char32_t foldNameChar(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  return c;
}

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size())
    if (foldNameChar(utf8Next(a, i)) != foldNameChar(utf8Next(b, j))) return false;
  return i == a.size() && j == b.size();
}

std::string programPath() {
  std::vector<char> buf(4096);
  const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return {};
  return std::string(buf.data(), static_cast<std::size_t>(n));
}

std::string programFolder() {
  if (!g_programFolderOverride.empty()) return g_programFolderOverride;
  const std::string exe = programPath();
  const auto slash = exe.rfind('/');
  return slash == std::string::npos ? std::string(".") : (slash == 0 ? std::string("/") : exe.substr(0, slash));
}

void setProgramFolderOverride(const std::string& folder) { g_programFolderOverride = stripTrailingSlash(folder); }

std::string settingsFolder() { return joinPath(programFolder(), "Indstillinger"); }

std::string userProfileFolder() { return stripTrailingSlash(envOr("HOME", "/tmp")); }

std::string windowsFolder() {
  return joinPath(stripTrailingSlash(envOr("XDG_CONFIG_HOME", joinPath(userProfileFolder(), ".config"))), "quarel");
}

std::string tempFolder() { return stripTrailingSlash(envOr("TMPDIR", "/tmp")); }

std::string defaultDataRoot() { return joinPath(userProfileFolder(), "Quarel"); }

std::string joinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (name.empty()) return folder;
  const bool a = folder.back() == '/';
  const bool b = name.front() == '/';
  if (a && b) return folder + name.substr(1);
  if (a || b) return folder + name;
  return folder + "/" + name;
}

namespace {

// A name folded letter by letter, as sameNameIgnoringCase compares it.
std::u32string foldedName(std::string_view name) {
  std::u32string folded;
  folded.reserve(name.size());
  for (std::size_t i = 0; i < name.size();) folded.push_back(foldNameChar(utf8Next(name, i)));
  return folded;
}

bool sameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// A folder's names as one read of it found them, by their folded spelling. Kept while the folder's times
// show it unchanged, so that the probes of lock, work and settings files beside the customers of a large
// folder read it once, not at every probe.
struct FolderNames {
  dev_t device = 0;
  ino_t inode = 0;
  timespec modified{}, changed{};
  std::unordered_map<std::u32string, std::string> names;  // the first name of each folded spelling
};

// How long before a read the folder must have been left alone for its times to tell any later change:
// a file system's clock runs in steps, and a change in the step of the read would leave them as they were.
constexpr std::int64_t kSettledNanoseconds = 2'000'000'000;

std::int64_t nanoseconds(const timespec& t) { return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; }

std::mutex g_folderNamesMutex;
std::unordered_map<std::string, FolderNames>& folderNamesCache() {
  static std::unordered_map<std::string, FolderNames> cache;
  return cache;
}

// The name on disk that the folder holds for name in any case of its letters; empty when there is none.
std::string nameInFolder(const std::string& folder, std::string_view name) {
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return {};
  const std::u32string wanted = foldedName(name);
  const std::lock_guard<std::mutex> lock(g_folderNamesMutex);
  auto& cache = folderNamesCache();
  if (const auto it = cache.find(folder); it != cache.end()) {
    const FolderNames& f = it->second;
    if (f.device == st.st_dev && f.inode == st.st_ino && sameTime(f.modified, st.st_mtim) &&
        sameTime(f.changed, st.st_ctim)) {
      const auto found = f.names.find(wanted);
      return found == f.names.end() ? std::string() : found->second;
    }
    cache.erase(it);
  }
  timespec readAt{};
  ::clock_gettime(CLOCK_REALTIME, &readAt);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return {};
  FolderNames f;
  f.device = st.st_dev;
  f.inode = st.st_ino;
  f.modified = st.st_mtim;
  f.changed = st.st_ctim;
  while (const dirent* e = ::readdir(dir)) {
    const std::string_view entry(e->d_name);
    if (entry == "." || entry == "..") continue;
    f.names.emplace(foldedName(entry), std::string(entry));
  }
  ::closedir(dir);
  const auto found = f.names.find(wanted);
  std::string answer = found == f.names.end() ? std::string() : found->second;
  const std::int64_t lastChange = std::max(nanoseconds(st.st_mtim), nanoseconds(st.st_ctim));
  if (lastChange < nanoseconds(readAt) - kSettledNanoseconds) {
    // A program that looks into many folders keeps the latest few.
    if (cache.size() >= 32) cache.clear();
    cache.emplace(folder, std::move(f));
  }
  return answer;
}

}  // namespace

std::string resolvePathCase(const std::string& path) {
  if (path.empty() || exists(path)) return path;
  std::string result = path.front() == '/' ? "/" : "";
  std::size_t pos = path.front() == '/' ? 1 : 0;
  while (pos <= path.size()) {
    const auto next = path.find('/', pos);
    const std::string part = path.substr(pos, next == std::string::npos ? std::string::npos : next - pos);
    pos = next == std::string::npos ? path.size() + 1 : next + 1;
    if (part.empty()) continue;
    std::string candidate = result.empty() ? part : joinPath(result, part);
    if (!exists(candidate)) {
      // One read of the folder answers for every spelling of the name.
      const std::string onDisk = nameInFolder(result.empty() ? "." : result, part);
      if (onDisk.empty()) return path;
      candidate = result.empty() ? onDisk : joinPath(result, onDisk);
    }
    result = candidate;
  }
  return result;
}

bool ensureFolder(const std::string& folder, unsigned mode) {
  if (folder.empty()) return false;
  struct stat st {};
  if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  const auto slash = folder.find_last_of('/');
  if (slash != std::string::npos && slash > 0) ensureFolder(folder.substr(0, slash), mode);
  return ::mkdir(folder.c_str(), static_cast<mode_t>(mode)) == 0 ||
         (errno == EEXIST && ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
}

bool ensureOwnFolder(const std::string& folder, unsigned mode) {
  if (folder.empty()) return false;
  struct stat st {};
  if (::lstat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  if (errno != ENOENT) return false;
  const auto slash = folder.find_last_of('/');
  if (slash != std::string::npos && slash > 0) ensureFolder(folder.substr(0, slash));
  if (::mkdir(folder.c_str(), static_cast<mode_t>(mode)) == 0) return true;
  return errno == EEXIST && ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int makePrivateFolder(const std::string& folder) {
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return errno;
  // Opened without following a link, so that what is checked is what is tightened.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return errno == ELOOP ? ENOTDIR : errno;
  struct stat st {};
  int result = 0;
  if (::fstat(fd, &st) != 0)
    result = errno;
  else if (st.st_uid != ::geteuid())
    result = EPERM;
  else if ((st.st_mode & 07777) != 0700 && ::fchmod(fd, 0700) != 0)
    result = errno;
  ::close(fd);
  return result;
}

bool ensurePrivateFolderTree(const std::string& folder) {
  if (folder.empty()) return false;
  const auto slash = folder.find_last_of('/');
  struct stat st {};
  if (slash != std::string::npos && slash > 0 && ::lstat(folder.substr(0, slash).c_str(), &st) != 0 &&
      !ensurePrivateFolderTree(folder.substr(0, slash)))
    return false;
  return makePrivateFolder(folder) == 0;
}

}  // namespace quarel::platform
