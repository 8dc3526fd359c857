#include "platform/windows_path.h"

#include <sys/stat.h>

#include <algorithm>

#include "platform/folders.h"

namespace quarel::platform {
namespace {

bool isDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::string stripLeadingSlashes(const std::string& s) {
  const auto i = s.find_first_not_of('/');
  return i == std::string::npos ? std::string() : s.substr(i);
}

// base with the rest of a path below it.
std::string below(const std::string& base, const std::string& rest) {
  const std::string r = stripLeadingSlashes(rest);
  return r.empty() ? base : joinPath(base, r);
}

std::string mapDrivePath(char drive, const std::string& rest) {
  const std::string trimmed = stripLeadingSlashes(rest);
  const auto slash = trimmed.find('/');
  if (sameNameIgnoringCase(trimmed.substr(0, slash), "WINDOWS"))
    return below(windowsFolder(), slash == std::string::npos ? std::string() : trimmed.substr(slash));
  const char letter = static_cast<char>(drive >= 'a' ? drive - 32 : drive);
  return below(joinPath(defaultDataRoot(), std::string(1, letter)), trimmed);
}

// The path with the case of its existing part as on disk; the missing rest as written.
std::string resolveExistingPart(const std::string& path) {
  const std::string resolved = resolvePathCase(path);
  struct stat st {};
  if (resolved != path || ::stat(path.c_str(), &st) == 0) return resolved;
  const auto slash = path.rfind('/');
  if (slash == std::string::npos || slash == 0) return path;
  return joinPath(resolveExistingPart(path.substr(0, slash)), path.substr(slash + 1));
}

}  // namespace

std::string mapWindowsPath(const std::string& path) {
  if (path.empty()) return path;
  std::string p = path;
  std::replace(p.begin(), p.end(), '\\', '/');
  std::string mapped;
  if (p.size() >= 2 && isDriveLetter(p[0]) && p[1] == ':') {
    mapped = mapDrivePath(p[0], p.substr(2));
  } else if (p == "~" || p.rfind("~/", 0) == 0) {
    mapped = below(userProfileFolder(), p.substr(1));
  } else if (p.front() == '/') {
    mapped = p;
  } else {
    mapped = joinPath(programFolder(), p);
  }
  mapped = resolveExistingPart(mapped);
  // A trailing separator names a folder; keep it.
  if (p.back() == '/' && mapped.back() != '/') mapped += '/';
  return mapped;
}

}  // namespace quarel::platform
