#include "base/file_tests.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "base/shared_file.h"
#include "platform/atomic_file.h"
#include "platform/codec.h"
#include "platform/file.h"
#include "platform/file_info.h"
#include "platform/folders.h"

namespace quarel::base {
namespace {

std::u32string folded(std::string_view name) {
  std::u32string out = platform::utf8ToCodePoints(name);
  for (char32_t& c : out) c = platform::foldNameChar(c);
  return out;
}

bool statOf(const std::string& name, struct stat& st) {
  return !name.empty() && ::stat(platform::resolvePathCase(name).c_str(), &st) == 0;
}

std::string parentFolder(const std::string& path) {
  std::string p = path;
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  const auto slash = p.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : p.substr(0, slash);
}

using Entry = FolderEntry;

// The entries of a folder other than "." and "..", in name order without regard to case.
std::vector<Entry> listFolder(const std::string& folder) {
  struct Keyed {
    std::u32string key;
    Entry entry;
  };
  std::vector<Keyed> keyed;
  const std::string real = platform::resolvePathCase(folder.empty() ? "." : folder);
  DIR* dir = ::opendir(real.c_str());
  if (!dir) return {};
  while (const dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    // The folder entry tells most kinds; a link or an unknown kind is asked of the file it leads to.
    bool isFolder = e->d_type == DT_DIR;
    if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
      struct stat st {};
      isFolder = ::stat(platform::joinPath(real, name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    keyed.push_back({folded(name), {name, isFolder}});
  }
  ::closedir(dir);
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    return a.key != b.key ? a.key < b.key : a.entry.name < b.entry.name;
  });
  std::vector<Entry> entries;
  entries.reserve(keyed.size());
  for (Keyed& k : keyed) entries.push_back(std::move(k.entry));
  return entries;
}

// Adds the matching entries of one folder; false once firstOnly has been served.
bool addMatches(const std::string& folder, const std::string& mask, bool firstOnly, bool fullPath,
                std::vector<std::string>& list) {
  for (const Entry& e : listFolder(folder)) {
    if (!FileNameMatches(e.name, mask)) continue;
    list.push_back(fullPath ? platform::joinPath(folder, e.name) : e.name);
    if (firstOnly) return false;
  }
  return true;
}

bool globMatch(const std::u32string& s, const std::u32string& m) {
  std::size_t si = 0, mi = 0, starM = std::u32string::npos, starS = 0;
  while (si < s.size()) {
    if (mi < m.size() && (m[mi] == U'?' || m[mi] == s[si])) {
      ++si;
      ++mi;
    } else if (mi < m.size() && m[mi] == U'*') {
      starM = mi++;
      starS = si;
    } else if (starM != std::u32string::npos) {
      mi = starM + 1;
      si = ++starS;
    } else {
      return false;
    }
  }
  while (mi < m.size() && m[mi] == U'*') ++mi;
  return mi == m.size();
}

// Whether name may begin with stem without regard to case: the ASCII letters they begin with are compared
// as they stand, so that most names of a large folder are passed over at their first characters.
bool mayBeginWith(std::string_view name, std::string_view stem) {
  for (std::size_t i = 0; i < stem.size(); ++i) {
    if (i >= name.size()) return false;
    const auto a = static_cast<unsigned char>(name[i]), b = static_cast<unsigned char>(stem[i]);
    if (a >= 0x80 || b >= 0x80) return true;
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    if (lower(a) != lower(b)) return false;
  }
  return true;
}

}  // namespace

bool EraseFileOk(const std::string& name) {
  return !name.empty() && platform::eraseFile(platform::resolvePathCase(name)) == platform::oserror::kOk;
}

bool IsDirectory(const std::string& name) {
  struct stat st {};
  return statOf(name, st) && S_ISDIR(st.st_mode);
}

bool MakeDirOk(const std::string& name) {
  struct stat st {};
  if (statOf(name, st)) return S_ISDIR(st.st_mode);
  return !name.empty() && ::mkdir(platform::resolvePathCase(name).c_str(), 0777) == 0;
}

bool RemoveDirOk(const std::string& name) {
  struct stat st {};
  if (!statOf(name, st)) return true;
  return S_ISDIR(st.st_mode) && ::rmdir(platform::resolvePathCase(name).c_str()) == 0;
}

bool CanWriteToDir(const std::string& folder) {
  if (!IsDirectory(folder)) return false;
  const std::string probe = platform::joinPath(platform::resolvePathCase(folder), "$A$B$C$D.TMP");
  SuppressCriticalErrors();
  // A file of a name no one can guess: nothing planted in the folder is touched by the probe.
  bool created = false;
  try {
    platform::ReplacementFile(probe, "", std::nullopt).discard();
    created = true;
  } catch (const platform::IoError&) {
  }
  RestoreErrorMode();
  return created;
}

bool TestFolderWritable(const std::string& folder, const std::string& subFolder) {
  if (IsDirectory(folder)) {
    const std::string sub = platform::joinPath(folder, subFolder);
    if (IsDirectory(sub)) return CanWriteToDir(sub);
    const bool created = MakeDirOk(sub);
    RemoveDirOk(sub);
    return created;
  }
  // A network path needs its share root (//server/share) before anything below it can be made.
  if (folder.size() > 2 && folder.compare(0, 2, "//") == 0 && folder[2] != '/') {
    const auto serverEnd = folder.find('/', 2);
    const auto shareEnd = serverEnd == std::string::npos ? std::string::npos : folder.find('/', serverEnd + 1);
    if (!IsDirectory(folder.substr(0, shareEnd))) return false;
  }
  std::string up = folder;
  while (!FileExistsAny(up)) {
    const std::string next = parentFolder(up);
    if (next == up) return false;
    up = next;
  }
  return CanWriteToDir(up);
}

bool SameFile(const std::string& a, const std::string& b) {
  const std::string ra = platform::resolvePathCase(a), rb = platform::resolvePathCase(b);
  if (platform::sameFileOnDisk(ra, rb)) return true;
  return platform::sameNameIgnoringCase(platform::fullPathName(ra), platform::fullPathName(rb));
}

bool IsNetworkDrive(char /*drive*/) { return false; }

int DriveNumber(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A' + 1;
  if (c >= 'a' && c <= 'z') return c - 'a' + 1;
  return 0;
}

std::uint32_t FileAgeOf(const std::string& name) {
  struct stat st {};
  if (!statOf(name, st)) return 0;
  const std::time_t t = st.st_mtim.tv_sec;
  std::tm local {};
  if (!::localtime_r(&t, &local)) return 0;
  const int year = local.tm_year + 1900;
  if (year < 1980 || year > 2107) return 0;
  const auto date = static_cast<std::uint32_t>(((year - 1980) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
  const auto time = static_cast<std::uint32_t>((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
  return (date << 16) | time;
}

bool FileNameMatches(const std::string& name, const std::string& mask) {
  if (mask == "*.*") return true;
  return globMatch(folded(name), folded(mask));
}

void DeleteFiles(const std::string& folder, const std::string& mask) {
  for (const Entry& e : listFolder(folder))
    if (!e.isFolder && FileNameMatches(e.name, mask)) EraseFileOk(platform::joinPath(folder, e.name));
}

std::vector<FolderEntry> FolderEntries(const std::string& folder) { return listFolder(folder); }

std::string ExistingSpelling(const std::string& folder, const std::vector<std::string>& spellings) {
  const std::string real = platform::resolvePathCase(folder);
  for (const std::string& name : spellings) {
    struct stat st {};
    if (!name.empty() && ::stat(platform::joinPath(real, name).c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) return name;
  }
  return {};
}

void FindFiles(const std::string& folder, const std::string& mask, bool firstOnly, bool fullPath,
               bool inSubFolders, std::vector<std::string>& list) {
  if (firstOnly && !list.empty()) return;
  if (!inSubFolders) {
    addMatches(folder, mask, firstOnly, fullPath, list);
    return;
  }
  for (const Entry& sub : listFolder(folder)) {
    if (!sub.isFolder) continue;
    const std::string path = platform::joinPath(folder, sub.name);
    if (!addMatches(path, mask, firstOnly, fullPath, list)) return;
  }
}

void FindFilesOfStem(const std::string& folder, const std::string& stem, const std::string& mask, bool inSubFolders,
                     std::vector<std::string>& list) {
  const std::u32string wanted = folded(stem);
  const auto addOf = [&](const std::string& dir) {
    struct Keyed {
      std::u32string key;
      std::string name;
    };
    std::vector<Keyed> found;
    const std::string real = platform::resolvePathCase(dir.empty() ? "." : dir);
    DIR* d = ::opendir(real.c_str());
    if (!d) return;
    while (const dirent* e = ::readdir(d)) {
      const std::string_view name(e->d_name);
      if (name == "." || name == ".." || !mayBeginWith(name, stem)) continue;
      std::u32string key = folded(name);
      if (key.compare(0, wanted.size(), wanted) != 0 || !FileNameMatches(std::string(name), mask)) continue;
      if (e->d_type == DT_DIR) continue;
      if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
        struct stat st {};
        if (::stat(platform::joinPath(real, std::string(name)).c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
      }
      found.push_back({std::move(key), std::string(name)});
    }
    ::closedir(d);
    std::sort(found.begin(), found.end(),
              [](const Keyed& a, const Keyed& b) { return a.key != b.key ? a.key < b.key : a.name < b.name; });
    for (const Keyed& k : found) list.push_back(platform::joinPath(dir, k.name));
  };
  if (!inSubFolders) {
    addOf(folder);
    return;
  }
  for (const Entry& sub : listFolder(folder))
    if (sub.isFolder) addOf(platform::joinPath(folder, sub.name));
}

}  // namespace quarel::base
