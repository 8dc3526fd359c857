/*
 * Reads and writes settings of three value types through two templates, readSetting and
 * writeSetting, which do the work for the typed public functions. An access struct supplies the
 * calls for its type, so the order of registry and ini file is decided in one place for all three.
 * SettingsRegKey builds the registry key for both directions, and a setting is found again only
 * with the same kind, program and section it was written with. Nothing is cached here; the warning
 * and success flags of a write belong to the caller.
 */
#include "base/settings.h"

#include "base/sys_ini.h"
#include "base/sys_regi.h"
#include "platform/application.h"
#include "platform/user_interaction.h"

namespace quarel::base {
namespace {

// Ends in a backslash, so what follows is appended without one. These two texts are part of the
// stored keys: with either changed, values saved earlier would no longer be found.
const std::string kMaker = "Software\\Quarel Dataform\\";
const std::string kCommon = "Fælles indstillinger";

// The three value types of a setting: how each is read and written in the registry and the ini file,
// and how the ini warning shows it.
struct BoolAccess {
  using T = bool;
  // The fixed fallback is not the caller's default. readSetting comes here only after finding the
  // value in the registry, and applies the caller's default itself.
  static T fromRegistry(std::uint8_t r, const std::string& k, const std::string& n) { return ReadBoolFromRegDB(r, k, n, false); }
  static void toRegistry(std::uint8_t r, const std::string& k, const std::string& n, T v) { WriteBoolToRegDB(r, k, n, v); }
  static T fromIni(const std::string& f, const std::string& s, const std::string& i, T def) { return IniReadBool(f, s, i, def); }
  static void toIni(const std::string& f, const std::string& s, const std::string& i, T v) { IniWriteBool(f, s, i, v); }
  // Text for the warning only; it plays no part in how the value is stored.
  static std::string shown(T v) { return v ? "-1" : "0"; }
};

// Offers the same members as the other access structs, because the templates call them by name. A
// further value type needs a struct with T and these five functions.
struct IntAccess {
  using T = std::int32_t;
  static T fromRegistry(std::uint8_t r, const std::string& k, const std::string& n) { return ReadIntFromRegDB(r, k, n, 0); }
  static void toRegistry(std::uint8_t r, const std::string& k, const std::string& n, T v) { WriteIntToRegDB(r, k, n, v); }
  static T fromIni(const std::string& f, const std::string& s, const std::string& i, T def) { return IniReadInt(f, s, i, def); }
  static void toIni(const std::string& f, const std::string& s, const std::string& i, T v) { IniWriteInt(f, s, i, v); }
  static std::string shown(T v) { return std::to_string(v); }
};

struct StrAccess {
  using T = std::string;
  static T fromRegistry(std::uint8_t r, const std::string& k, const std::string& n) { return ReadStrFromRegDB(r, k, n, ""); }
  static void toRegistry(std::uint8_t r, const std::string& k, const std::string& n, const T& v) { WriteStrToRegDB(r, k, n, v); }
  static T fromIni(const std::string& f, const std::string& s, const std::string& i, const T& def) { return IniReadStr(f, s, i, def); }
  static void toIni(const std::string& f, const std::string& s, const std::string& i, const T& v) { IniWriteStr(f, s, i, v); }
  static std::string shown(const T& v) { return v; }
};

// Picks one source and returns its value; the sources are not merged. A registry value wins even
// when the ini file holds a different one. With 5 in the registry and 7 in the ini file the result
// is 5; without the registry value it is 7, and with neither it is def.
template <typename A>
typename A::T readSetting(std::uint8_t root, const std::string& program, int kind, const std::string& regSection,
                          const std::string& valueName, const std::string& iniFile, const std::string& iniSection,
                          const std::string& iniIdent, bool deleteFromIni, const typename A::T& def) {
  const std::string key = SettingsRegKey(kind, program, regSection);
  // All three parts are needed to point at an entry. If one is empty the ini file is neither read
  // nor changed, so here an empty file name means no ini file, unlike in writeSetting.
  const bool iniGiven = !iniFile.empty() && !iniSection.empty() && !iniIdent.empty();
  typename A::T value = def;
  if (RegDBValueExists(root, key, valueName))
    value = A::fromRegistry(root, key, valueName);
  else if (iniGiven)
    value = A::fromIni(iniFile, iniSection, iniIdent, def);
  // Comes after the read, which may need the entry. It also runs when the registry supplied the
  // value, so an outdated ini entry goes too. The value is not copied to the registry here; a
  // caller that wants to keep a value found only in the ini file must write it itself.
  if (deleteFromIni && iniGiven) IniDeleteKey(iniFile, iniSection, iniIdent);
  return value;
}

// The registry and the ini file are written independently, the registry first. ok is only ever
// cleared here, so the caller sets it to true before the first setting of an action and reads it
// after the last.
template <typename A>
void writeSetting(bool writeRegistry, std::uint8_t root, const std::string& program, int kind,
                  const std::string& regSection, const std::string& valueName, bool skipIni,
                  const std::string& iniFile, const std::string& iniSection, const std::string& iniIdent,
                  const typename A::T& value, bool& warnedOnce, bool& ok) {
  // An exception from this call is not caught here and leaves the ini file untouched. A refusal by
  // the ini file further down does not undo this write.
  if (writeRegistry) A::toRegistry(root, SettingsRegKey(kind, program, regSection), valueName, value);
  if (skipIni) return;
  // A missing entry reads as false, 0 or empty text. Writing 0 where there is no entry therefore
  // counts as no change and adds nothing to the file, while writing 3 creates the entry.
  const typename A::T old = A::fromIni(iniFile, iniSection, iniIdent, typename A::T{});
  // Leaving here when nothing changes also means that a write-protected ini file gives no warning
  // for a value it already holds.
  if (old == value) return;
  try {
    A::toIni(iniFile, iniSection, iniIdent, value);
  } catch (const EIniFileException&) {
    // The flag outlives this call, so of several refused settings in one action only the first is
    // named to the user. ok is cleared for each of them.
    if (!warnedOnce) {
      ShowIniWriteDenied(GetIniFileName(iniFile), iniSection, iniIdent, A::shown(old), A::shown(value));
      warnedOnce = true;
    }
    ok = false;
  }
}

}  // namespace

std::string CommonSettingsRegKey(const std::string& section) { return kMaker + kCommon + "\\" + section; }

std::string MakerRegKey(const std::string& program, const std::string& section) {
  return kMaker + program + "\\" + section;
}

std::string ProgCommonSettingsRegKey(const std::string& program, const std::string& section) {
  return kMaker + program + " " + kCommon + "\\" + section;
}

// Kind 1 ignores the program argument and uses the title of the running application. For program
// "X" and section "Y", kind 2 ends in "X\Y" and kind 3 in "X Fælles indstillinger\Y", so a
// program's own and shared settings lie in sibling keys.
std::string SettingsRegKey(int kind, const std::string& program, const std::string& section) {
  switch (kind) {
    case 0: return CommonSettingsRegKey(section);
    case 1: return MakerRegKey(platform::applicationTitle(), section);
    case 2: return MakerRegKey(program, section);
    case 3: return ProgCommonSettingsRegKey(program, section);
    default: return {};
  }
}

bool ReadBoolSetting(std::uint8_t root, const std::string& program, int kind, const std::string& regSection,
                     const std::string& valueName, const std::string& iniFile, const std::string& iniSection,
                     const std::string& iniIdent, bool deleteFromIni, bool def) {
  return readSetting<BoolAccess>(root, program, kind, regSection, valueName, iniFile, iniSection, iniIdent,
                                 deleteFromIni, def);
}

std::int32_t ReadIntSetting(std::uint8_t root, const std::string& program, int kind, const std::string& regSection,
                            const std::string& valueName, const std::string& iniFile, const std::string& iniSection,
                            const std::string& iniIdent, bool deleteFromIni, std::int32_t def) {
  return readSetting<IntAccess>(root, program, kind, regSection, valueName, iniFile, iniSection, iniIdent,
                                deleteFromIni, def);
}

void ReadStrSetting(std::uint8_t root, const std::string& program, int kind, const std::string& regSection,
                    const std::string& valueName, const std::string& iniFile, const std::string& iniSection,
                    const std::string& iniIdent, bool deleteFromIni, const std::string& def, std::string& result) {
  // Assigned only once the read has returned, so result may be the same string as def, and it
  // keeps its old content if the read throws.
  result = readSetting<StrAccess>(root, program, kind, regSection, valueName, iniFile, iniSection, iniIdent,
                                  deleteFromIni, def);
}

void WriteBoolSetting(bool writeRegistry, std::uint8_t root, const std::string& program, int kind,
                      const std::string& regSection, const std::string& valueName, bool skipIni,
                      const std::string& iniFile, const std::string& iniSection, const std::string& iniIdent,
                      bool value, bool& warnedOnce, bool& ok) {
  writeSetting<BoolAccess>(writeRegistry, root, program, kind, regSection, valueName, skipIni, iniFile, iniSection,
                           iniIdent, value, warnedOnce, ok);
}

void WriteIntSetting(bool writeRegistry, std::uint8_t root, const std::string& program, int kind,
                     const std::string& regSection, const std::string& valueName, bool skipIni,
                     const std::string& iniFile, const std::string& iniSection, const std::string& iniIdent,
                     std::int32_t value, bool& warnedOnce, bool& ok) {
  writeSetting<IntAccess>(writeRegistry, root, program, kind, regSection, valueName, skipIni, iniFile, iniSection,
                          iniIdent, value, warnedOnce, ok);
}

void WriteStrSetting(bool writeRegistry, std::uint8_t root, const std::string& program, int kind,
                     const std::string& regSection, const std::string& valueName, bool skipIni,
                     const std::string& iniFile, const std::string& iniSection, const std::string& iniIdent,
                     const std::string& value, bool& warnedOnce, bool& ok) {
  writeSetting<StrAccess>(writeRegistry, root, program, kind, regSection, valueName, skipIni, iniFile, iniSection,
                          iniIdent, value, warnedOnce, ok);
}

void ShowIniWriteDenied(const std::string& iniFile, const std::string& section, const std::string& ident,
                        const std::string& oldValue, const std::string& newValue) {
  const std::string crlf = "\r\n";
  // The old and new values arrive as finished text from the access struct's shown, so a change
  // from 3 to 5 reads "Fra: 3" and "Til: 5".
  const std::string text = "Programmet har forsøgt at ændre" + crlf + crlf + "Feltet: " + ident + crlf +
                           "I section: " + section + crlf + "I filen: " + iniFile + crlf + "Fra: " + oldValue +
                           crlf + "Til: " + newValue + crlf + crlf +
                           "Pga. manglende adgang til filen kunne ændringen ikke gennemføres." + crlf +
                           "Ændringen bør foretages af en bruger med administrator-rettigheder." + crlf;
  platform::userInteraction().showMessage(platform::MessageKind::Warning, platform::applicationTitle(), text);
}

// subKey must not start with a backslash, as the prefix already ends in one.
bool RegIniKeyExists(std::uint8_t root, const std::string& subKey) { return RegDBKeyExists(root, kMaker + subKey); }

// Touches the registry alone: no ini entry is compared or written, and no warning is shown.
void RegIniWriteBool(std::uint8_t root, const std::string& program, int kind, const std::string& section,
                     const std::string& name, bool value) {
  WriteBoolToRegDB(root, SettingsRegKey(kind, program, section), name, value);
}

}  // namespace quarel::base
