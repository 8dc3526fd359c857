#pragma once
// The version of the system the programs run on, and the version information of a program file. The
// system is described in the shape the programs know from Windows: a version record and a version code.
// This system (uname) counts as a later member of the NT family: code 10, NT and "XP or later".
//
// A program's version information is compiled into it (the CMake cache variable QUAREL_FILE_VERSION, four
// numbers) and stored in its own ELF section, so that one program can read another's version from its
// file. A file without that section has the version 0.0.0.0.

#include <cstdint>
#include <string>
#include <vector>

#include "base/exceptions.h"

namespace quarel::base {

class EWinVersionException : public Exception {
 public:
  using Exception::Exception;
};

constexpr std::uint32_t VER_PLATFORM_WIN32s = 0;
constexpr std::uint32_t VER_PLATFORM_WIN32_WINDOWS = 1;
constexpr std::uint32_t VER_PLATFORM_WIN32_NT = 2;
// This system: a Unix kernel, named in SystemName.
constexpr std::uint32_t VER_PLATFORM_UNIX = 0x55;

constexpr std::uint8_t VER_NT_WORKSTATION = 1;

// The extended version record.
struct TOSVersionInfo {
  std::uint32_t Size = 0;  // 0 when the record could not be filled
  std::uint32_t MajorVersion = 0;
  std::uint32_t MinorVersion = 0;
  std::uint32_t BuildNumber = 0;
  std::uint32_t PlatformId = 0;
  std::string CSDVersion;  // the service text
  std::uint8_t ProductType = 0;
  bool ServerR2 = false;   // the system reports the R2 release of its server edition
  std::string SystemName;  // a system outside the Windows line: its name and release text
  std::string Release;
};

// Fills the record from the system; false (and Size 0) when the system does not answer.
bool GetOSVersionInfo(TOSVersionInfo& info);
// The version code of a record: 0 Win32s, 1 Windows 95, 2 95 OSR2, 3 98, 4 98 SE, 5 Me, 6 NT 4 or older,
// 7 2000, 8 XP, 9 version 5.2, 10 anything later (and this system).
std::uint8_t WinVersionCode(const TOSVersionInfo& info);
// The code of the running system; raises EWinVersionException when it cannot be read.
std::uint8_t GetWinVersionEx();
bool IsWinNT();
bool IsWinXPOrLater();
// The major and minor numbers; unchanged when they cannot be read.
void GetWinMajorMinor(std::uint32_t& major, std::uint32_t& minor);
// The edition's name ("Windows XP", ...; this system: its name and release); empty for a version it does
// not know.
std::string WindowsVersionName(const TOSVersionInfo& info);

// Reads a program file's version information (an empty name: the running program): the four numbers,
// and for each key the text stored under "StringFileInfo\040604E4\<key>", appended to values when present.
// Keys without a value list raise Exception "String ikke initialiseret i GetBuildInfo!"; a file that
// cannot be read raises.
void GetBuildInfo(const std::string& fileName, std::uint16_t& major, std::uint16_t& minor,
                  const std::vector<std::string>& keys, std::vector<std::string>* values, std::uint16_t& release,
                  std::uint16_t& build);
// "2.03 build 15" for 2.0.3.15; "NA" when reading raises.
std::string GetFileVersionBuildStr(const std::string& fileName = {});
// "2.03" for 2.0.3.x (minor and release run together: 2.1.10 gives "2.110"); "NA" when reading raises.
std::string GetFileVersionStr(const std::string& fileName = {});

// The texts of four version numbers as the two routines above write them.
std::string FormatFileVersion(std::uint16_t major, std::uint16_t minor, std::uint16_t release);
std::string FormatFileVersionBuild(std::uint16_t major, std::uint16_t minor, std::uint16_t release,
                                   std::uint16_t build);

// The name of the section that holds the version information, and its layout: texts each ended by a
// zero byte, the first "QUAREL-VERSION-1", then "Fixed=<a.b.c.d>", then "<path>=<text>" entries.
inline constexpr const char* kVersionSectionName = ".quarel_version";

}  // namespace quarel::base
