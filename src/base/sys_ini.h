#pragma once
// The ini-file routines every program uses. Each call names the ini file, the section and the ident; it
// opens the file, does one read or write and closes it again. An empty file name means the program's own
// ini file in the Windows folder. Texts read are at most 100 characters.

#include <cstdint>
#include <string>

#include "base/exceptions.h"

namespace quarel::base {

// A write that the file refuses: "Unable to write to " + the file name.
class EIniFileException : public Exception {
 public:
  using Exception::Exception;
};

// The Windows folder with a trailing separator.
std::string GetWindowsDir();
// The program's file name without folder, its extension changed to ".INI".
std::string GetProgIniName();
// GetWindowsDir + GetProgIniName; the file is created empty when missing; empty when it can neither be
// found nor created.
std::string DefaultIniName();
// iniName when it is not empty; else the program-wide override when one is set; else DefaultIniName.
std::string GetIniFileName(const std::string& iniName);
// Sets the file that GetIniFileName gives for an empty name; an empty text removes the override.
void SetIniFileNameOverride(const std::string& iniName);

// Reads never fail: a missing file, section or ident gives the default.
std::string IniReadStr(const std::string& iniName, const std::string& section, const std::string& ident,
                       const std::string& def);
// The default also when the text is not a whole number.
std::int32_t IniReadInt(const std::string& iniName, const std::string& section, const std::string& ident,
                        std::int32_t def);
// Read with the decimal comma; the default also when the text is not a number.
double IniReadFloat(const std::string& iniName, const std::string& section, const std::string& ident, double def);
// True when the stored integer is not 0; the default when missing or not a number.
bool IniReadBool(const std::string& iniName, const std::string& section, const std::string& ident, bool def);

// Writes create the file, the section and the ident as needed; a refused write raises EIniFileException.
void IniWriteStr(const std::string& iniName, const std::string& section, const std::string& ident,
                 const std::string& value);
void IniWriteInt(const std::string& iniName, const std::string& section, const std::string& ident,
                 std::int32_t value);
void IniWriteFloat(const std::string& iniName, const std::string& section, const std::string& ident, double value);
// "1" or "0".
void IniWriteBool(const std::string& iniName, const std::string& section, const std::string& ident, bool value);

// Removes the section with all its idents; a refused write raises EIniFileException.
void IniEraseSection(const std::string& iniName, const std::string& section);
// Removes the ident when present, and the section too when no ident is left in it; otherwise nothing.
// A refused write is not reported.
void IniDeleteKey(const std::string& iniName, const std::string& section, const std::string& ident);

}  // namespace quarel::base
