#pragma once
// The registry of the suite: a typed key-value store with two roots, the current user's (in the Windows
// folder) and the local machine's (in the settings folder beside the programs). Keys are paths written
// with backslashes ("Software\Quarel Dataform\..."); keys and value names compare case-insensitively and
// keep the spelling they were created with. Every call reads the store; every change is one locked,
// atomic rewrite of the root's file, so programs running side by side keep each other's changes.
//
// On disk each root is one UTF-8 text file "registry.txt": a block per key, a line "[key]" followed by
// one line per value, "name=dword:<signed decimal>", "name=sz:<text>" or "name=hex:<two hex digits a
// byte>". Lines starting with ";" are comments. In keys, names and texts the bytes below 32, 127 and "%"
// are written as "%" and two hex digits; so are "[" and "]" in keys and "=", "[" and ";" in names.
//
// A store file that is damaged (a line of none of these forms) is set aside the first time a program
// meets it (platform/damaged_file.h) and the user is told once where it went: the root then holds no
// settings, and the defaults hold until new ones are written. One that cannot be set aside reads as no
// settings and is never written; so does one that cannot be read at all (a folder in its place, no read
// permission), which is told once too.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarel::platform {

enum class RegistryRoot : std::uint8_t { CurrentUser, LocalMachine };

struct RegistryValue {
  enum class Kind : std::uint8_t { Integer, String, Binary };
  Kind kind = Kind::String;
  std::int32_t integer = 0;
  std::string data;  // the text (UTF-8) or the bytes

  static RegistryValue ofInteger(std::int32_t v) { return {Kind::Integer, v, {}}; }
  static RegistryValue ofString(std::string text) { return {Kind::String, 0, std::move(text)}; }
  static RegistryValue ofBinary(std::string bytes) { return {Kind::Binary, 0, std::move(bytes)}; }
  bool operator==(const RegistryValue&) const = default;
};

// A store that cannot be read or written; code is the Windows-style code of a failed write
// (oserror::kDiskFull for a full disk), else 0.
class RegistryError : public std::runtime_error {
 public:
  explicit RegistryError(const std::string& what, int code = 0) : std::runtime_error(what), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

// The file that holds a root.
std::string registryFile(RegistryRoot root);

// True when something stands under the root's file that cannot be read at all (a folder, a file without
// read permission): the root then holds no settings and refuses every write, and the user is told once.
bool registryStoreUnreadable(RegistryRoot root);

// True when the key exists (created, or a parent of a created key); the empty key always exists.
bool registryKeyExists(RegistryRoot root, const std::string& key);
// The value, or nothing when the key or the value is missing.
std::optional<RegistryValue> registryReadValue(RegistryRoot root, const std::string& key,
                                               const std::string& name);
// The names of the key's values in the order they were created; empty for a missing key.
std::vector<std::string> registryValueNames(RegistryRoot root, const std::string& key);
// The names of the key's direct sub keys in the order they were created; empty for a missing key.
std::vector<std::string> registrySubKeyNames(RegistryRoot root, const std::string& key);

// Creates the key and its parents; false when the root cannot be written (no rights, read-only file,
// folder missing and not creatable, a damaged store that cannot be set aside).
bool registryCreateKey(RegistryRoot root, const std::string& key);
// Writes the value, creating the key; raises RegistryError when the root cannot be written. A value that
// stands as written leaves the file as it is.
void registryWriteValue(RegistryRoot root, const std::string& key, const std::string& name,
                        const RegistryValue& value);

struct RegistryWrite {
  std::string key;
  std::string name;
  RegistryValue value;
};
// Writes the values in one change of the root's file, creating their keys; the file is replaced once, and
// not at all when every value stands as written. False when the root cannot be written (nothing is then
// written).
bool registryWriteValues(RegistryRoot root, const std::vector<RegistryWrite>& writes);
// Deletes one value; false when key or value is missing or the root cannot be written.
bool registryDeleteValue(RegistryRoot root, const std::string& key, const std::string& name);
// Deletes the key with its values and every key below it; false when it does not exist or the root cannot
// be written.
bool registryDeleteKey(RegistryRoot root, const std::string& key);

}  // namespace quarel::platform
