/*
 * Gathers facts about the program and the Linux machine and turns them into rows with Danish
 * labels. SystemFacts::Read makes the system calls and reads the files for the first page, while
 * SystemInfoRows formats what it is handed. ReadMountRows likewise supplies the mount table and a
 * free-space query to MountRows, which does the parsing. The parsers take text, not paths, and a
 * file that cannot be read reaches them as an empty text, which ends in a fallback or an omitted
 * row. ArrangeWindowList stands apart and works on the entries given to it.
 */
#include "ui/core/system_info.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <ctime>
#include <set>
#include <sstream>

#include "base/numbers.h"
#include "base/texts.h"
#include "base/version_info.h"
#include "platform/atomic_file.h"
#include "platform/folders.h"

namespace quarel::ui {

// The preprocessor picks the words when this source is compiled, so they tell of this build and
// not of the machine. The word size comes from the pointer: 8 bytes give "64 bit".
std::string KompilerIndstillinger() {
#ifdef NDEBUG
  std::string s = "Udgivelsesudgave";
#else
  std::string s = "Fejlsøgningsudgave";
#endif
#if defined(__SANITIZE_ADDRESS__)
  s += ", hukommelseskontrol";
#endif
  return s + ", " + std::to_string(sizeof(void*) * 8) + " bit";
}

namespace {

// A failure is not passed on: the text is cleared, so nothing read before it is left, and the
// parsers then find no fields.
std::string ReadText(const std::string& path) {
  std::string text;
  try {
    platform::readWholeFile(path, text);
  } catch (const std::exception&) {
    text.clear();
  }
  return text;
}

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string DateTimeText(std::int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  // The time is shown in the machine's local time zone.
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%d-%m-%Y %H:%M:%S", &local);
  return text;
}

// A value of /etc/os-release, its quotes removed.
std::string OsRelease(const std::string& text, const std::string& key) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // The key must open the line with "=" right behind it, so NAME does not match a line starting
    // with PRETTY_NAME=.
    if (line.rfind(key + "=", 0) != 0) continue;
    std::string value = line.substr(key.size() + 1);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) value = value.substr(1, value.size() - 2);
    return value;
  }
  return {};
}

constexpr double kMegabyte = 1'048'576.0;

}  // namespace

// Failed calls leave a field at its default, which the rows then show or leave out. buildOptions
// is not filled here; a caller who wants that row sets it, for instance from
// KompilerIndstillinger.
SystemFacts SystemFacts::Read(int pixelsPerInch) {
  SystemFacts f;
  f.programPath = platform::programPath();
  struct stat st{};
  // When stat fails programSize stays unset, and the program's row shows "?" in place of name,
  // size and time.
  if (::stat(f.programPath.c_str(), &st) == 0) {
    f.programSize = st.st_size;
    f.programTime = st.st_mtime;
  }
  char cwd[4096];
  if (::getcwd(cwd, sizeof cwd) != nullptr) f.currentFolder = cwd;
  f.windowsFolder = platform::windowsFolder();
  f.systemFolder = platform::settingsFolder();
  f.version = base::GetFileVersionStr();
  utsname un{};
  if (::uname(&un) == 0) {
    std::string name = OsRelease(ReadText("/etc/os-release"), "PRETTY_NAME");
    // The kernel's own name stands in when the distribution gives none, so systemName is set
    // whenever uname succeeds.
    if (name.empty()) name = un.sysname;
    f.systemName = name;
    f.kernelRelease = un.release;
  }
  const std::string cpuinfo = ReadText("/proc/cpuinfo");
  f.processorModel = ProcessorModel(cpuinfo);
  f.processorCount = ProcessorCount(cpuinfo);
  // Without "processor" lines the count comes from sysconf, whose -1 on failure is raised to 0,
  // the count ProcessorText takes as not known.
  if (f.processorCount == 0) f.processorCount = static_cast<int>(std::max(0L, ::sysconf(_SC_NPROCESSORS_ONLN)));
  const std::string meminfo = ReadText("/proc/meminfo");
  f.memTotal = MeminfoBytes(meminfo, "MemTotal").value_or(0);
  // MemAvailable also counts memory the kernel can reclaim, such as caches, and so is preferred;
  // MemFree is the fallback where it is not reported.
  f.memFree = MeminfoBytes(meminfo, "MemAvailable").value_or(MeminfoBytes(meminfo, "MemFree").value_or(0));
  f.swapTotal = MeminfoBytes(meminfo, "SwapTotal").value_or(0);
  f.swapFree = MeminfoBytes(meminfo, "SwapFree").value_or(0);
  f.pixelsPerInch = pixelsPerInch;
  return f;
}

namespace {

// The lines of /proc/cpuinfo as field name and value, the value's blanks run together.
template <class F>
void CpuinfoFields(std::string_view cpuinfo, F&& field) {
  std::size_t at = 0;
  while (at < cpuinfo.size()) {
    std::size_t end = cpuinfo.find('\n', at);
    // A last line without a newline runs to the end of the text.
    if (end == std::string_view::npos) end = cpuinfo.size();
    const std::string_view line = cpuinfo.substr(at, end - at);
    at = end + 1;
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    std::string_view name = line.substr(0, colon);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
    std::string value;
    for (char c : line.substr(colon + 1)) {
      const bool blank = c == ' ' || c == '\t';
      // Drops leading blanks and any blank after another, tabs included. The loop below removes
      // the one that may be left at the end.
      if (blank && (value.empty() || value.back() == ' ')) continue;
      value += blank ? ' ' : c;
    }
    while (!value.empty() && value.back() == ' ') value.pop_back();
    // The callback returns false to end the walk, as ProcessorModel does at its first hit, and
    // true to go on.
    if (!field(name, value)) return;
  }
}

}  // namespace

std::string ProcessorModel(std::string_view cpuinfo) {
  // Each name is sought through the whole text before the next is tried, so "model name" wins over
  // "Model" wherever the two stand. Fields with an empty value are passed over.
  for (const char* key : {"model name", "Model", "Hardware", "cpu model", "cpu"}) {
    std::string found;
    CpuinfoFields(cpuinfo, [&](std::string_view name, const std::string& value) {
      if (name != key || value.empty()) return true;
      found = value;
      return false;
    });
    if (!found.empty()) return found;
  }
  return {};
}

int ProcessorCount(std::string_view cpuinfo) {
  int count = 0;
  CpuinfoFields(cpuinfo, [&](std::string_view name, const std::string&) {
    // The match is exact and case-sensitive, so a field named "Processor" is not counted.
    if (name == "processor") ++count;
    return true;
  });
  return count;
}

std::string ProcessorText(const std::string& model, int count) {
  const std::string cores = std::to_string(count) + (count == 1 ? " kerne" : " kerner");
  // An empty model with a count of 4 gives "4 kerner", and with 0 "Ukendt"; a model with a count
  // of 0 stands alone.
  if (model.empty()) return count > 0 ? cores : "Ukendt";
  return count > 0 ? model + ", " + cores : model;
}

std::optional<double> MeminfoBytes(std::string_view meminfo, std::string_view key) {
  std::size_t at = 0;
  while (at < meminfo.size()) {
    std::size_t end = meminfo.find('\n', at);
    if (end == std::string_view::npos) end = meminfo.size();
    const std::string_view line = meminfo.substr(at, end - at);
    // The colon must follow the key directly, or "Swap" would match the line of "SwapTotal".
    if (line.size() > key.size() && line.substr(0, key.size()) == key && line[key.size()] == ':') {
      std::string_view rest = line.substr(key.size() + 1);
      while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
      std::uint64_t kb = 0;
      // from_chars stops at the first character that is no digit, so the unit is ignored: "16384
      // kB" gives 16384 * 1024 = 16777216 bytes.
      if (std::from_chars(rest.data(), rest.data() + rest.size(), kb).ec == std::errc()) return kb * 1024.0;
      return std::nullopt;
    }
    at = end + 1;
  }
  return std::nullopt;
}

std::string MemoryText(double totalBytes, double freeBytes) {
  return "Total " + base::FormatReal(0, 2, true, totalBytes / kMegabyte) + " MB (" +
         base::FormatReal(0, 2, true, freeBytes / kMegabyte) + " fri)";
}

std::vector<InfoRow> SystemInfoRows(const SystemFacts& f) {
  std::vector<InfoRow> rows;
  rows.push_back({"Program", f.programSize ? BaseName(f.programPath) + "  " +
                                                 base::FormatReal(0, 0, true, static_cast<double>(*f.programSize)) +
                                                 " bytes,  " + DateTimeText(f.programTime)
                                           : "?"});
  rows.push_back({"Programsti", f.programPath});
  rows.push_back({"Nuværende bibliotek", f.currentFolder});
  rows.push_back({"Brugerindstillinger", f.windowsFolder});
  rows.push_back({"Programindstillinger", f.systemFolder});
  rows.push_back({"Version/build", f.version});
  if (!f.buildOptions.empty()) rows.push_back({"Byggeindstillinger", f.buildOptions});
  // An empty row parts the program's rows from the machine's.
  rows.push_back({"", ""});
  if (f.systemName)
    rows.push_back({"Styresystem", *f.systemName + (f.kernelRelease.empty() ? "" : " (Linux " + f.kernelRelease + ")")});
  rows.push_back({"CPU", ProcessorText(f.processorModel, f.processorCount)});
  if (f.memTotal > 0) rows.push_back({"Fysisk hukommelse", MemoryText(f.memTotal, f.memFree)});
  if (f.swapTotal > 0) rows.push_back({"Virtuel hukommelse", MemoryText(f.swapTotal, f.swapFree)});
  rows.push_back({"\"Pixels pr tomme\"", std::to_string(f.pixelsPerInch)});
  return rows;
}

std::vector<MountRow> MountRows(std::string_view mounts,
                                const std::function<std::optional<double>(const std::string&)>& freeBytes) {
  // The kernel's own file systems hold no files of the user.
  static const std::set<std::string> pseudo = {
      "proc",  "sysfs",     "cgroup",     "cgroup2", "devpts",  "mqueue",    "debugfs",     "tracefs", "securityfs",
      "pstore", "bpf",      "autofs",     "configfs", "fusectl", "hugetlbfs", "binfmt_misc", "devtmpfs", "efivarfs",
      "rpc_pipefs", "nsfs", "ramfs",      "selinuxfs"};
  static const std::set<std::string> network = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs", "9p", "afs", "ceph",
                                                "glusterfs", "davfs", "fuse.davfs2"};
  // Mount tables write blanks and other special characters as octal escapes.
  const auto unescape = [](const std::string& field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
      // The third digit stands at i + 3, so this makes sure all three exist. "\040" becomes a
      // blank, as octal 40 is 32; a backslash without three octal digits after it is kept as it
      // is.
      if (field[i] == '\\' && i + 3 < field.size()) {
        const std::string digits = field.substr(i + 1, 3);
        if (digits.size() == 3 && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; })) {
          out += static_cast<char>(std::stoi(digits, nullptr, 8));
          i += 3;
          continue;
        }
      }
      out += field[i];
    }
    return out;
  };
  std::vector<MountRow> rows;
  std::istringstream lines{std::string(mounts)};
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string source, point, type;
    // Blanks inside a field are still escaped here, so splitting must come before unescaping. A
    // line with fewer than three fields is skipped.
    if (!(fields >> source >> point >> type)) continue;
    if (pseudo.count(type) != 0) continue;
    MountRow row;
    row.volume = unescape(point);
    row.fileSystem = type;
    const bool remote = network.count(type) != 0;
    row.network = remote ? "Ja" : "Nej";
    if (remote) row.alias = base::TrimBlanks(unescape(source)).substr(0, 99);
    // Free space is asked for on network mounts, sources under /dev/ and the types named here; any
    // other mount shows "-" without a call to freeBytes.
    const bool fixed = remote || source.rfind("/dev/", 0) == 0 || type == "overlay" || type == "tmpfs" ||
                       type == "ext4" || type == "xfs" || type == "btrfs";
    if (fixed) {
      const auto bytes = freeBytes(row.volume);
      // The cast cuts off decimals: 1,572,864 bytes are 1.5 MB and show as "1 MB".
      row.freeSpace = bytes ? std::to_string(static_cast<long long>(*bytes / kMegabyte)) + " MB" : "Ukendt";
    } else {
      row.freeSpace = "-";
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<MountRow> ReadMountRows() {
  return MountRows(ReadText("/proc/self/mounts"), [](const std::string& point) -> std::optional<double> {
    struct statvfs fs{};
    if (::statvfs(point.c_str(), &fs) != 0) return std::nullopt;
    // f_bavail counts the blocks open to unprivileged users in units of f_frsize, so both are
    // needed. Multiplying as doubles keeps large file systems from overflowing an integer.
    return static_cast<double>(fs.f_bavail) * static_cast<double>(fs.f_frsize);
  });
}

WindowListView ArrangeWindowList(std::vector<WindowEntry> entries, bool zOrder) {
  WindowListView view;
  // The sort is stable, so windows whose captions compare equal keep their window order.
  if (!zOrder)
    std::stable_sort(entries.begin(), entries.end(), [](const WindowEntry& a, const WindowEntry& b) {
      return base::CompareTextDanish(a.caption, b.caption) < 0;
    });
  // Must be worked out before entries is moved into the view, since it depends on their number.
  view.selected = entries.empty() ? -1 : (zOrder && entries.size() > 1 ? 1 : 0);
  view.entries = std::move(entries);
  return view;
}

}  // namespace quarel::ui
