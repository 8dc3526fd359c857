/*
 * Cuts and pads texts, checks and completes file names, and answers the temporary folder and
 * files, mostly by plain work on the characters. Nothing is kept between calls, so the functions
 * may be used in any order. ReplaceProgramFilesPath also reads the registry, and turns a failure
 * there into the unchanged path.
 */
#include "base/str_routines.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "base/file_copy.h"
#include "base/numbers.h"
#include "base/sys_regi.h"
#include "base/texts.h"
#include "platform/folders.h"

namespace quarel::base {
namespace {

constexpr const char* kCurrentVersionKey = "SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\";
constexpr std::uint8_t kLocalMachine = 1;

bool IsFolderSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

// head must be another string than s, because s is changed after head is filled. Repeated calls
// walk a list: "a;b;c" with ";" gives head "a" and leaves "b;c". An empty s ends such a walk, so
// "a;" yields just "a".
void CutFirst(std::string& s, std::string_view sep, std::string& head) {
  const std::size_t at = sep.empty() ? std::string::npos : s.find(sep);
  if (at == std::string::npos) {
    head = s;
    s.clear();
    return;
  }
  head = s.substr(0, at);
  s.erase(0, at + sep.size());
}

std::string PadLeft(std::string_view s, int n) { return PadLeftCh(s, U' ', n); }

double ZeroIfTinyStd(double x) { return ZeroIfTiny(x); }

bool CharPos(const char* p, char ch, std::int32_t& pos) {
  if (p == nullptr) return false;
  const char* found = std::strchr(p, ch);
  if (found == nullptr) return false;
  pos = static_cast<std::int32_t>(found - p);
  return true;
}

bool IsValidFileName(std::string_view name) {
  if (name.empty() || name.find_first_of("<>|+?*,") != std::string_view::npos ||
      name.find("\\\\") != std::string_view::npos)
    return false;
  std::string drive;
  std::string rest(name);
  if (const std::size_t colon = rest.find(':'); colon != std::string::npos) {
    // At most three characters are kept, enough for the size test below to refuse a longer drive:
    // "C:" passes with two, "AB:" fails with three.
    drive = rest.substr(0, colon + 1).substr(0, 3);
    rest.erase(0, colon + 1);
  }
  for (std::size_t i = rest.size(); i-- > 0;) {
    if (IsFolderSeparator(rest[i])) {
      rest.erase(0, i + 1);
      break;
    }
  }
  // The extension is the text from the last dot when something follows it; a trailing dot stays.
  const std::size_t dot = rest.rfind('.');
  // ".txt" becomes empty here and is refused, while "a." keeps its dot and passes.
  if (dot != std::string::npos && dot + 1 < rest.size()) rest.erase(dot);
  const bool driveOk = drive.empty() || (drive.size() <= 2 && ((drive[0] >= 'A' && drive[0] <= 'Z') ||
                                                               (drive[0] >= 'a' && drive[0] <= 'z')));
  return driveOk && !rest.empty();
}

std::string ForceFileExt(std::string_view fileName, std::string_view ext) {
  if (fileName.empty()) return {};
  const std::size_t dot = fileName.rfind('.');
  const bool hasExt = dot != std::string_view::npos &&
                      std::none_of(fileName.begin() + static_cast<std::ptrdiff_t>(dot), fileName.end(),
                                   IsFolderSeparator);
  if (hasExt) return std::string(fileName.substr(0, dot + 1)) + std::string(ext);
  return std::string(fileName) + "." + std::string(ext);
}

std::string GetTempDir() { return platform::tempFolder() + "/"; }

std::string NewTempFileName() { return CreateUniqueTempFile("QV_", ".tmp"); }

std::string GetShortPath(const std::string& path) { return path; }

std::string ReplaceProgramFilesPath(const std::string& path) {
  try {
    if (!RegDBValueExists(kLocalMachine, kCurrentVersionKey, "PROGRAMFILESPATH")) return path;
    const std::string placeholder = ReadStrFromRegDB(kLocalMachine, kCurrentVersionKey, "PROGRAMFILESPATH", "");
    // An empty placeholder would be found at offset 0 and put the folder in front of the path, so
    // it counts as not found. Only the first occurrence is replaced.
    const std::size_t at = placeholder.empty() ? std::string::npos : path.find(placeholder);
    if (at == std::string::npos) return path;
    std::string result = path;
    result.erase(at, placeholder.size());
    if (RegDBValueExists(kLocalMachine, kCurrentVersionKey, "PROGRAMFILESDIR"))
      result.insert(at, ReadStrFromRegDB(kLocalMachine, kCurrentVersionKey, "PROGRAMFILESDIR", ""));
    return result;
  } catch (const std::exception&) {
    return path;
  }
}

}  // namespace quarel::base
