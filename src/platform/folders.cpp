#include "platform/folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstdlib>
#include <optional>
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

namespace {

// Every spelling of the name that sameNameIgnoringCase takes for it, when it has at most eight letters
// with two cases; nothing for a longer one. Both cases of such a letter have the same length in UTF-8.
std::optional<std::vector<std::string>> caseSpellings(std::string_view name) {
  struct Letter {
    std::size_t at, length;
    std::string lower, upper;
  };
  std::vector<Letter> letters;
  for (std::size_t i = 0; i < name.size();) {
    const std::size_t at = i;
    const char32_t c = utf8Next(name, i);
    const char32_t lower = foldNameChar(c);
    const char32_t upper = lower >= 'a' && lower <= 'z' ? lower - 32 : (lower >= 0xE0 && lower <= 0xFE && lower != 0xF7 ? lower - 32 : lower);
    if (lower == upper) continue;
    letters.push_back({at, i - at, codePointsToUtf8(std::u32string(1, lower)), codePointsToUtf8(std::u32string(1, upper))});
    if (letters.size() > 8) return std::nullopt;
  }
  std::vector<std::string> spellings;
  for (std::size_t mask = 0; mask < (std::size_t{1} << letters.size()); ++mask) {
    std::string s(name);
    for (std::size_t k = 0; k < letters.size(); ++k) {
      const std::string& v = (mask >> k) & 1 ? letters[k].upper : letters[k].lower;
      if (v.size() != letters[k].length) return std::nullopt;
      s.replace(letters[k].at, letters[k].length, v);
    }
    spellings.push_back(std::move(s));
  }
  return spellings;
}

}  // namespace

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
      // A name of few letters is asked for in each of its spellings: a folder of tens of thousands of
      // customer files is not read to learn that a lock or work file is not there.
      if (const std::optional<std::vector<std::string>> spellings = caseSpellings(part)) {
        const auto found = std::find_if(spellings->begin(), spellings->end(), [&](const std::string& s) {
          return exists(result.empty() ? s : joinPath(result, s));
        });
        if (found == spellings->end()) return path;
        result = result.empty() ? *found : joinPath(result, *found);
        continue;
      }
      DIR* dir = ::opendir(result.empty() ? "." : result.c_str());
      if (!dir) return path;
      bool found = false;
      while (dirent* e = ::readdir(dir)) {
        if (sameNameIgnoringCase(e->d_name, part)) {
          candidate = result.empty() ? std::string(e->d_name) : joinPath(result, e->d_name);
          found = true;
          break;
        }
      }
      ::closedir(dir);
      if (!found) return path;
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
