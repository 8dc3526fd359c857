#pragma once
// The registry routines every program uses: key names under the maker's branch, existence tests,
// deletion, value listing, and typed reads and writes that take the root, the key and the value name on
// every call. Each call is self-contained. Roots: 0 the current user, 1 the local machine; any other value
// the current user.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/exceptions.h"
#include "platform/registry.h"

namespace quarel::base {

class ERegistryException : public Exception {
 public:
  using Exception::Exception;
};

// "Software\Quarel Dataform\" + the application's title + "\" + subKey.
std::string GetAppRegKey(const std::string& subKey);
// "Software\Quarel Dataform\" + appName + "\" + subKey.
std::string GetRegKey(const std::string& appName, const std::string& subKey);

// An open key of a root.
class TRegistry {
 public:
  TRegistry(platform::RegistryRoot root, std::string key) : root_(root), key_(std::move(key)) {}
  platform::RegistryRoot root() const { return root_; }
  const std::string& key() const { return key_; }

 private:
  platform::RegistryRoot root_;
  std::string key_;
};

platform::RegistryRoot NewRegistry(std::uint8_t root);

// Mode 0: the key opened for writing, created when missing; nothing when the root cannot be written.
// Mode 1: the key opened for reading, only when it exists and holds the value name. Other modes: nothing.
// Errors become ERegistryException "SysRegi.GetRegDB: " + message.
std::unique_ptr<TRegistry> GetRegDB(std::uint8_t root, const std::string& key, const std::string& name, int mode);

bool RegDBKeyExists(std::uint8_t root, const std::string& key);
bool RegDBValueExists(std::uint8_t root, const std::string& key, const std::string& name);
// Deletes the key with everything below it; false when it does not exist.
bool RegDBDeleteKey(std::uint8_t root, const std::string& key);
bool RegDBDeleteValue(std::uint8_t root, const std::string& key, const std::string& name);
// The names of the key's values; empty when the key is missing.
std::vector<std::string> RegDBGetValueNames(std::uint8_t root, const std::string& key);

// Writes create the key; a root that cannot be written raises ERegistryException
// "SysRegi.Write<Type>ToRegDB: "Registry" not assigned.". Booleans are integers 0 and 1, floats and
// date-times (days since 30-12-1899) the eight bytes of a double, little-endian.
void WriteBoolToRegDB(std::uint8_t root, const std::string& key, const std::string& name, bool value);
void WriteIntToRegDB(std::uint8_t root, const std::string& key, const std::string& name, std::int32_t value);
void WriteFloatToRegDB(std::uint8_t root, const std::string& key, const std::string& name, double value);
void WriteDateTimeToRegDB(std::uint8_t root, const std::string& key, const std::string& name, double value);
void WriteStrToRegDB(std::uint8_t root, const std::string& key, const std::string& name, const std::string& value);
// Several values in one change of the root's file (the file replaced once at most); a root that cannot be
// written raises ERegistryException "SysRegi.WriteValuesToRegDB: "Registry" not assigned." and nothing is
// written.
void WriteValuesToRegDB(std::uint8_t root, const std::vector<platform::RegistryWrite>& writes);

// Reads answer the default when the key or the value is missing; a value of another type raises
// ERegistryException.
bool ReadBoolFromRegDB(std::uint8_t root, const std::string& key, const std::string& name, bool def);
std::int32_t ReadIntFromRegDB(std::uint8_t root, const std::string& key, const std::string& name, std::int32_t def);
double ReadFloatFromRegDB(std::uint8_t root, const std::string& key, const std::string& name, double def);
double ReadDateTimeFromRegDB(std::uint8_t root, const std::string& key, const std::string& name, double def);
std::string ReadStrFromRegDB(std::uint8_t root, const std::string& key, const std::string& name,
                             const std::string& def);

}  // namespace quarel::base
