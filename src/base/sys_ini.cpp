/*
 * Reads and writes single ini entries as text, with the integer, float and boolean forms converted
 * on top of the text form. Every call first settles its file name through GetIniFileName, so a
 * changed override takes effect at the next call that passes an empty name. Reads turn a file
 * error into the caller's default, writes and section erasure turn it into EIniFileException, and
 * deleting a key swallows it.
 */
#include "base/sys_ini.h"

#include <fcntl.h>
#include <unistd.h>

#include "base/float_text.h"
#include "base/numbers.h"
#include "platform/atomic_file.h"
#include "platform/codec.h"
#include "platform/folders.h"
#include "platform/ini_file.h"

namespace quarel::base {
namespace {

constexpr std::size_t kMaxRead = 100;

// Shared by the whole program and not guarded by a lock; empty means no override is set.
std::string g_override;

std::string readRaw(const std::string& iniName, const std::string& section, const std::string& ident,
                    const std::string& def) {
  try {
    return platform::iniReadString(GetIniFileName(iniName), section, ident).value_or(def);
  } catch (const platform::IoError&) {
    return def;
  }
}

void write(const std::string& iniName, const std::string& section, const std::string& ident,
           const std::string& value) {
  // Resolved before the try block because the error text below needs the name.
  const std::string file = GetIniFileName(iniName);
  try {
    platform::iniWriteString(file, section, ident, value);
  } catch (const platform::IoError&) {
    throw EIniFileException("Unable to write to " + file);
  }
}

}  // namespace

std::string GetWindowsDir() { return platform::windowsFolder() + "/"; }

std::string GetProgIniName() {
  const std::string exe = platform::programPath();
  // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole path is taken as
  // the name.
  const std::string name = exe.substr(exe.rfind('/') + 1);
  // Only the last dot counts: "tool.v2.bin" becomes "tool.v2.INI", and a name without a dot just
  // gets ".INI" appended.
  const auto dot = name.rfind('.');
  return (dot == std::string::npos ? name : name.substr(0, dot)) + ".INI";
}

std::string DefaultIniName() {
  const std::string name = GetWindowsDir() + GetProgIniName();
  // The mapped path serves only the existence test and the creation; callers get the unmapped
  // name.
  const std::string path = platform::iniFilePath(name);
  if (::access(path.c_str(), F_OK) == 0) return name;
  // The folder has to come first, since the file is created inside it.
  if (!platform::ensureOwnFolder(platform::windowsFolder()) || !platform::createFileIfMissing(path)) return {};
  return name;
}

std::string GetIniFileName(const std::string& iniName) {
  if (!iniName.empty()) return iniName;
  if (!g_override.empty()) return g_override;
  return DefaultIniName();
}

void SetIniFileNameOverride(const std::string& iniName) { g_override = iniName; }

std::string IniReadStr(const std::string& iniName, const std::string& section, const std::string& ident,
                       const std::string& def) {
  // The cut comes after the default is filled in, so a long default is shortened too. The numeric
  // reads use the uncut text.
  return platform::utf8Truncate(readRaw(iniName, section, ident, def), kMaxRead);
}

std::int32_t IniReadInt(const std::string& iniName, const std::string& section, const std::string& ident,
                        std::int32_t def) {
  bool ok = false;
  // The empty default makes a missing entry fail the conversion just as a malformed one does, so
  // both end at def.
  const std::int32_t value = StrToLong(readRaw(iniName, section, ident, ""), ok);
  return ok ? value : def;
}

double IniReadFloat(const std::string& iniName, const std::string& section, const std::string& ident, double def) {
  return StrToFloatDef(readRaw(iniName, section, ident, ""), def);
}

bool IniReadBool(const std::string& iniName, const std::string& section, const std::string& ident, bool def) {
  // The default travels as 1 or 0 through the integer read; a stored 2 or -1 counts as true.
  return IniReadInt(iniName, section, ident, def ? 1 : 0) != 0;
}

void IniWriteStr(const std::string& iniName, const std::string& section, const std::string& ident,
                 const std::string& value) {
  write(iniName, section, ident, value);
}

void IniWriteInt(const std::string& iniName, const std::string& section, const std::string& ident,
                 std::int32_t value) {
  write(iniName, section, ident, std::to_string(value));
}

void IniWriteFloat(const std::string& iniName, const std::string& section, const std::string& ident, double value) {
  write(iniName, section, ident, FloatToStr(value));
}

void IniWriteBool(const std::string& iniName, const std::string& section, const std::string& ident, bool value) {
  write(iniName, section, ident, value ? "1" : "0");
}

void IniEraseSection(const std::string& iniName, const std::string& section) {
  const std::string file = GetIniFileName(iniName);
  try {
    platform::iniEraseSection(file, section);
  } catch (const platform::IoError&) {
    throw EIniFileException("Unable to write to " + file);
  }
}

void IniDeleteKey(const std::string& iniName, const std::string& section, const std::string& ident) {
  try {
    platform::iniDeleteKey(GetIniFileName(iniName), section, ident, true);
  } catch (const platform::IoError&) {
    // as the profile routines do, a refused delete goes unreported
  }
}

}  // namespace quarel::base
