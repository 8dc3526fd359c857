#pragma once
// Where a setting lives: the registry key of a setting is built from its kind, program and section; a
// setting is read from the registry first and from an ini file only when the registry has no value, and
// written to the registry and, when asked, to the ini file, with one warning per action when the ini
// file refuses the change.

#include <cstdint>
#include <string>

namespace quarel::base {

// Kind 0: "Software\Quarel Dataform\Fælles indstillinger\<section>".
std::string CommonSettingsRegKey(const std::string& section);
// "Software\Quarel Dataform\<program>\<section>".
std::string MakerRegKey(const std::string& program, const std::string& section);
// Kind 3: "Software\Quarel Dataform\<program> Fælles indstillinger\<section>".
std::string ProgCommonSettingsRegKey(const std::string& program, const std::string& section);
// Kind 0 the shared key, 1 the running program's title, 2 the program named, 3 that program's shared
// key; any other kind an empty key.
std::string SettingsRegKey(int kind, const std::string& program, const std::string& section);

// Reading. Root 0 the current user, 1 the local machine. The registry value when the key holds it;
// otherwise the ini entry when ini file, section and ident are all given (the default standing in for a
// missing entry); otherwise the default. With deleteFromIni the ini entry is deleted afterwards, and its
// section when that is left empty.
bool ReadBoolSetting(std::uint8_t root, const std::string& program, int kind, const std::string& regSection,
                     const std::string& valueName, const std::string& iniFile, const std::string& iniSection,
                     const std::string& iniIdent, bool deleteFromIni, bool def);
std::int32_t ReadIntSetting(std::uint8_t root, const std::string& program, int kind, const std::string& regSection,
                            const std::string& valueName, const std::string& iniFile, const std::string& iniSection,
                            const std::string& iniIdent, bool deleteFromIni, std::int32_t def);
void ReadStrSetting(std::uint8_t root, const std::string& program, int kind, const std::string& regSection,
                    const std::string& valueName, const std::string& iniFile, const std::string& iniSection,
                    const std::string& iniIdent, bool deleteFromIni, const std::string& def, std::string& result);

// Writing. With writeRegistry the value goes to the registry (a key that cannot be opened raises
// ERegistryException). Unless skipIni, the ini entry (an empty file name: the program's ini file) is
// written when it differs from the value; a refused ini write shows ShowIniWriteDenied unless warnedOnce
// is set, then sets warnedOnce, and clears ok. Callers that write several settings in one action share
// one warnedOnce and one ok.
void WriteBoolSetting(bool writeRegistry, std::uint8_t root, const std::string& program, int kind,
                      const std::string& regSection, const std::string& valueName, bool skipIni,
                      const std::string& iniFile, const std::string& iniSection, const std::string& iniIdent,
                      bool value, bool& warnedOnce, bool& ok);
void WriteIntSetting(bool writeRegistry, std::uint8_t root, const std::string& program, int kind,
                     const std::string& regSection, const std::string& valueName, bool skipIni,
                     const std::string& iniFile, const std::string& iniSection, const std::string& iniIdent,
                     std::int32_t value, bool& warnedOnce, bool& ok);
void WriteStrSetting(bool writeRegistry, std::uint8_t root, const std::string& program, int kind,
                     const std::string& regSection, const std::string& valueName, bool skipIni,
                     const std::string& iniFile, const std::string& iniSection, const std::string& iniIdent,
                     const std::string& value, bool& warnedOnce, bool& ok);

// The warning that an ini file refused a change.
void ShowIniWriteDenied(const std::string& iniFile, const std::string& section, const std::string& ident,
                        const std::string& oldValue, const std::string& newValue);

// RegDBKeyExists(root, "Software\Quarel Dataform\" + subKey).
bool RegIniKeyExists(std::uint8_t root, const std::string& subKey);
// WriteBoolToRegDB under the settings key of kind, program and section.
void RegIniWriteBool(std::uint8_t root, const std::string& program, int kind, const std::string& section,
                     const std::string& name, bool value);

}  // namespace quarel::base
