/*
 * Answers which system the program runs on and which version a program file carries. System
 * queries fill one record from uname, and the classifying functions work on that record alone, so
 * they can also be given Windows values. File versions come from a block of zero-separated texts,
 * taken from the constant in the running program or from a named section of an ELF file, and one
 * parser handles both. An ELF file without the section gives version zeros, while a file that
 * cannot be opened raises an exception, which the text-returning functions turn into "NA".
 */
#include "base/version_info.h"

#include <sys/utsname.h>

#include <fstream>
#include <map>

#include "platform/codec.h"

#ifndef QUAREL_FILE_VERSION
#define QUAREL_FILE_VERSION "0.0.0.0"
#endif

namespace quarel::base {
namespace {

// The running program's version information, kept in a section of its own in the program file.
[[gnu::used, gnu::section(".quarel_version")]] const char kVersionBlock[] =
    "QUAREL-VERSION-1" "\0"
    "Fixed=" QUAREL_FILE_VERSION "\0"
    "StringFileInfo\\040604E4\\CompanyName=Quarel Dataform" "\0"
    "StringFileInfo\\040604E4\\FileDescription=Quarel 2014" "\0"
    "StringFileInfo\\040604E4\\FileVersion=" QUAREL_FILE_VERSION "\0"
    "StringFileInfo\\040604E4\\ProductName=Quarel 2014" "\0"
    "StringFileInfo\\040604E4\\ProductVersion=2014" "\0";

// Must equal the first text of kVersionBlock; parseBlock ignores a block that starts otherwise.
const std::string kMagic = "QUAREL-VERSION-1";
constexpr std::uint64_t kMaxBlock = 65536;

struct VersionData {
  std::uint16_t numbers[4] = {0, 0, 0, 0};
  std::map<std::string, std::string> strings;
};

// Parses "a.b.c.d"; false when it is not four numbers of 16 bits.
bool parseFixed(const std::string& text, std::uint16_t (&numbers)[4]) {
  std::size_t pos = 0;
  // The digit loop stops once v passes 65535, so v stays below 655360 and cannot overflow: "70000"
  // stops at 70000 and is rejected. Too few parts, an empty part or trailing text also fail, and
  // numbers may then be partly filled.
  for (int i = 0; i < 4; ++i) {
    std::uint32_t v = 0;
    const std::size_t start = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && v <= 65535) v = v * 10 + (text[pos++] - '0');
    if (pos == start || v > 65535) return false;
    numbers[i] = static_cast<std::uint16_t>(v);
    if (i < 3 && (pos >= text.size() || text[pos++] != '.')) return false;
  }
  return pos == text.size();
}

VersionData parseBlock(const std::string& block) {
  VersionData data;
  std::vector<std::string> texts;
  std::size_t pos = 0;
  // Splits at the zero bytes. The literal's own terminator adds an empty last text, which the
  // search for "=" below skips.
  while (pos < block.size()) {
    auto end = block.find('\0', pos);
    if (end == std::string::npos) end = block.size();
    texts.push_back(block.substr(pos, end - pos));
    pos = end + 1;
  }
  if (texts.empty() || texts[0] != kMagic) return data;
  for (std::size_t i = 1; i < texts.size(); ++i) {
    const auto eq = texts[i].find('=');
    // The first "=" divides key from value, so a value may itself contain "=". A repeated key
    // keeps its last value.
    if (eq == std::string::npos) continue;
    const std::string key = texts[i].substr(0, eq), value = texts[i].substr(eq + 1);
    if (key == "Fixed") {
      // Parsed into a temporary because parseFixed can fail halfway; the zeros in data then stay
      // whole.
      std::uint16_t numbers[4];
      if (parseFixed(value, numbers)) std::copy(std::begin(numbers), std::end(numbers), data.numbers);
    } else {
      data.strings[key] = value;
    }
  }
  return data;
}

// Puts a little-endian number together byte by byte, whatever the machine's own order: 34 12 (hex)
// gives 0x1234. The caller must make sure that off + width lies inside b.
std::uint64_t le(const std::string& b, std::size_t off, int width) {
  std::uint64_t v = 0;
  for (int i = 0; i < width; ++i)
    v |= static_cast<std::uint64_t>(static_cast<unsigned char>(b[off + static_cast<std::size_t>(i)])) << (8 * i);
  return v;
}

class FileReader {
 public:
  explicit FileReader(const std::string& path) : in_(path, std::ios::binary) {
    if (!in_) throw Exception("GetBuildInfo: cannot open " + path);
    in_.seekg(0, std::ios::end);
    size_ = static_cast<std::uint64_t>(in_.tellg());
  }
  std::uint64_t size() const { return size_; }
  // The bytes [offset, offset + n); false when they do not lie inside the file.
  bool read(std::uint64_t offset, std::uint64_t n, std::string& out) {
    // Written as a subtraction because offset + n could wrap around with values from a damaged
    // file. The test also comes before the allocation, so n is at most the file size.
    if (offset > size_ || n > size_ - offset) return false;
    out.assign(n, '\0');
    in_.seekg(static_cast<std::streamoff>(offset));
    in_.read(out.data(), static_cast<std::streamsize>(n));
    return static_cast<std::uint64_t>(in_.gcount()) == n;
  }

 private:
  std::ifstream in_;
  std::uint64_t size_ = 0;
};

// The version section of a 64-bit little-endian ELF file; empty when the file has none.
std::string readVersionSection(const std::string& path) {
  FileReader file(path);
  std::string eh;
  // Bytes 4 and 5 of the ELF header give the class (2 is 64-bit) and the byte order (1 is
  // little-endian); the fixed offsets below hold for that layout.
  if (!file.read(0, 64, eh) || eh.compare(0, 4, "\x7f" "ELF") != 0 || eh[4] != 2 || eh[5] != 1) return {};
  const std::uint64_t shoff = le(eh, 40, 8), shentsize = le(eh, 58, 2);
  std::uint64_t shnum = le(eh, 60, 2), shstrndx = le(eh, 62, 2);
  if (shoff == 0 || shentsize < 64) return {};
  std::string sh;
  // Section header 0 is read by itself first, because it may hold the count needed to size the
  // whole table.
  if (!file.read(shoff, 64, sh)) return {};
  if (shnum == 0) shnum = le(sh, 32, 8);          // extended numbering keeps the count in section 0
  if (shstrndx == 0xFFFF) shstrndx = le(sh, 40, 4);
  // Dividing the file size keeps shnum * shentsize from overflowing and the table within the
  // file's size. The name section's index must be below shnum, or its header would be read outside
  // the table.
  if (shnum == 0 || shnum > file.size() / shentsize || shstrndx >= shnum) return {};
  std::string table;
  if (!file.read(shoff, shnum * shentsize, table)) return {};
  const auto header = [&](std::uint64_t i) { return i * shentsize; };
  std::string names;
  const std::uint64_t namesSize = le(table, header(shstrndx) + 32, 8);
  if (namesSize > kMaxBlock * 16 || !file.read(le(table, header(shstrndx) + 24, 8), namesSize, names)) return {};
  const std::string wanted = kVersionSectionName;
  for (std::uint64_t i = 0; i < shnum; ++i) {
    const std::uint64_t nameOffset = le(table, header(i), 4);
    // The comparison includes the terminating zero, so a longer section name that merely starts
    // with the wanted one does not match.
    if (nameOffset >= names.size() || names.compare(nameOffset, wanted.size() + 1, wanted.c_str(), wanted.size() + 1) != 0)
      continue;
    const std::uint64_t size = le(table, header(i) + 32, 8);
    std::string block;
    // The first section with the name decides: if it is too large or lies outside the file, the
    // search ends with an empty result.
    if (size > kMaxBlock || !file.read(le(table, header(i) + 24, 8), size, block)) return {};
    return block;
  }
  return {};
}

// The version numbers of a file as text; "NA" when they cannot be read.
template <typename Format>
std::string versionText(const std::string& fileName, Format format) {
  try {
    std::uint16_t major, minor, release, build;
    // No keys are asked for, so the null list is accepted.
    GetBuildInfo(fileName, major, minor, {}, nullptr, release, build);
    return format(major, minor, release, build);
  } catch (const std::exception&) {
    return "NA";
  }
}

}  // namespace

bool GetOSVersionInfo(TOSVersionInfo& info) {
  // Reset before the system is asked, so a failed call leaves default values rather than old ones.
  info = TOSVersionInfo{};
  struct utsname u {};
  if (::uname(&u) != 0) return false;
  info.Size = 156;
  info.PlatformId = VER_PLATFORM_UNIX;
  info.SystemName = u.sysname;
  info.Release = u.release;
  std::uint32_t numbers[3] = {0, 0, 0};
  const std::string release = u.release;
  std::size_t pos = 0;
  // Reads up to three dotted numbers and stops at the first part not followed by ".": "5.15.0-91"
  // gives 5, 15 and 0, and "6.1" leaves the build number 0. The limit on n keeps a long run of
  // digits from overflowing.
  for (auto& n : numbers) {
    while (pos < release.size() && release[pos] >= '0' && release[pos] <= '9' && n < 100000)
      n = n * 10 + static_cast<std::uint32_t>(release[pos++] - '0');
    if (pos >= release.size() || release[pos] != '.') break;
    ++pos;
  }
  info.MajorVersion = numbers[0];
  info.MinorVersion = numbers[1];
  info.BuildNumber = numbers[2];
  info.CSDVersion = platform::utf8Truncate(u.version, 127);
  info.ProductType = VER_NT_WORKSTATION;
  return true;
}

std::uint8_t WinVersionCode(const TOSVersionInfo& info) {
  const auto mm = [&](std::uint32_t major, std::uint32_t minor) {
    return info.MajorVersion == major && info.MinorVersion == minor;
  };
  // The service letter is expected as the second character, as in " B"; a shorter text counts as
  // no letter.
  const char service = info.CSDVersion.size() > 1 ? info.CSDVersion[1] : '\0';
  switch (info.PlatformId) {
    case VER_PLATFORM_WIN32s: return 0;
    case VER_PLATFORM_WIN32_WINDOWS:
      if (mm(4, 0)) return (service == 'B' || service == 'C') ? 2 : 1;
      if (mm(4, 10)) return service == 'A' ? 4 : 3;
      if (mm(4, 90)) return 5;
      return 10;
    case VER_PLATFORM_WIN32_NT:
      if (info.MajorVersion <= 4) return 6;
      if (mm(5, 0)) return 7;
      if (mm(5, 1)) return 8;
      if (mm(5, 2)) return 9;
      return 10;
    // A record from GetOSVersionInfo has the Unix platform and so ends here with 10, the same code
    // as an unlisted Windows version.
    default: return 10;
  }
}

std::uint8_t GetWinVersionEx() {
  TOSVersionInfo info;
  if (!GetOSVersionInfo(info)) throw EWinVersionException("GetWinVersionEx: unable to retrieve Windows version.");
  return WinVersionCode(info);
}

bool IsWinNT() {
  TOSVersionInfo info;
  // Unix counts as NT, so callers take the NT branch on it. A failed query answers false.
  return GetOSVersionInfo(info) &&
         (info.PlatformId == VER_PLATFORM_WIN32_NT || info.PlatformId == VER_PLATFORM_UNIX);
}

bool IsWinXPOrLater() {
  TOSVersionInfo info;
  if (!GetOSVersionInfo(info)) return false;
  if (info.PlatformId == VER_PLATFORM_UNIX) return true;
  // Major and minor are joined into one number for the comparison: 5.1 gives 1281, above 1280,
  // while 5.0 gives exactly 1280 and fails.
  return info.PlatformId == VER_PLATFORM_WIN32_NT && info.MajorVersion * 256 + info.MinorVersion > 5 * 256;
}

void GetWinMajorMinor(std::uint32_t& major, std::uint32_t& minor) {
  TOSVersionInfo info;
  // On failure the arguments keep their values, so the caller should set them beforehand.
  if (!GetOSVersionInfo(info)) return;
  major = info.MajorVersion;
  minor = info.MinorVersion;
}

// Combinations not listed give an empty text. NT 4 is one of them, although WinVersionCode has a
// code for it.
std::string WindowsVersionName(const TOSVersionInfo& info) {
  const auto mm = [&](std::uint32_t major, std::uint32_t minor) {
    return info.MajorVersion == major && info.MinorVersion == minor;
  };
  const char service = info.CSDVersion.size() > 1 ? info.CSDVersion[1] : '\0';
  const bool workstation = info.ProductType == VER_NT_WORKSTATION;
  switch (info.PlatformId) {
    case VER_PLATFORM_WIN32s: return "Windows 3.1";
    case VER_PLATFORM_WIN32_WINDOWS:
      if (mm(4, 0)) return std::string("Windows 95") + ((service == 'B' || service == 'C') ? " OSR2" : "");
      if (mm(4, 10)) return std::string("Windows 98") + (service == 'A' ? " SE" : "");
      if (mm(4, 90)) return "Windows Millennium Edition";
      return {};
    case VER_PLATFORM_WIN32_NT:
      if (mm(5, 0)) return "Windows 2000";
      if (mm(5, 1)) return "Windows XP";
      if (mm(5, 2)) return info.ServerR2 ? "Windows Server 2003 R2" : "Windows Server 2003";
      if (mm(6, 0)) return workstation ? "Windows Vista" : "Windows Server 2008";
      if (mm(6, 1)) return workstation ? "Windows 7" : "Windows Server 2008 R2";
      return {};
    case VER_PLATFORM_UNIX: return info.SystemName + " " + info.Release;
    default: return {};
  }
}

void GetBuildInfo(const std::string& fileName, std::uint16_t& major, std::uint16_t& minor,
                  const std::vector<std::string>& keys, std::vector<std::string>* values, std::uint16_t& release,
                  std::uint16_t& build) {
  // Tested before the file is opened, so the outputs are still untouched when this is raised.
  if (!keys.empty() && !values) throw Exception("String ikke initialiseret i GetBuildInfo!");
  // The explicit size is needed because the block contains zero bytes; built from the pointer
  // alone, the string would end after the first text.
  const std::string block =
      fileName.empty() ? std::string(kVersionBlock, sizeof kVersionBlock) : readVersionSection(fileName);
  const VersionData data = parseBlock(block);
  major = data.numbers[0];
  minor = data.numbers[1];
  release = data.numbers[2];
  build = data.numbers[3];
  // Values are appended to what the list already holds, and a key that is not found adds nothing.
  // With a missing key the results therefore do not line up with keys by index.
  for (const auto& key : keys) {
    const auto it = data.strings.find("StringFileInfo\\040604E4\\" + key);
    if (it != data.strings.end()) values->push_back(it->second);
  }
}

// Minor and release stand together without a dot: 14, 2 and 3 give "14.23", and
// FormatFileVersionBuild with build 5 gives "14.23 build 5".
std::string FormatFileVersion(std::uint16_t major, std::uint16_t minor, std::uint16_t release) {
  return std::to_string(major) + "." + std::to_string(minor) + std::to_string(release);
}

std::string FormatFileVersionBuild(std::uint16_t major, std::uint16_t minor, std::uint16_t release,
                                   std::uint16_t build) {
  return FormatFileVersion(major, minor, release) + " build " + std::to_string(build);
}

std::string GetFileVersionBuildStr(const std::string& fileName) { return versionText(fileName, FormatFileVersionBuild); }

std::string GetFileVersionStr(const std::string& fileName) {
  return versionText(fileName, [](std::uint16_t major, std::uint16_t minor, std::uint16_t release, std::uint16_t) {
    return FormatFileVersion(major, minor, release);
  });
}

}  // namespace quarel::base
