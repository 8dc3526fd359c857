/*
 * Stores typed settings under a registry root and key, through the platform's registry functions.
 * Reads pass through readTyped, which separates a missing value (the default is used) from one of
 * another kind (an exception). Typed writes become a list for writeAll, which hands it over in one
 * call and decides which failures the caller hears of. Nearly every store access runs inside
 * guarded, so callers have one exception type to handle. The one lasting state here is the flag
 * that limits the disk-full message to once a run.
 */
#include "base/sys_regi.h"

#include <bit>
#include <functional>
#include <optional>

#include "platform/application.h"
#include "platform/file.h"
#include "platform/user_interaction.h"

namespace quarel::base {
namespace {

using platform::RegistryError;
using platform::RegistryRoot;
using platform::RegistryValue;

const std::string kMakerBranch = "Software\\Quarel Dataform\\";

// Runs f; a failure of the store becomes ERegistryException with the prefix in front of its text.
template <typename F>
auto guarded(const std::string& prefix, F&& f) -> decltype(f()) {
  try {
    return f();
  } catch (const ERegistryException&) {
    // Already in the final form, so it passes unchanged; the handler below would otherwise catch
    // it and put the prefix in front of its text.
    throw;
  } catch (const std::exception& e) {
    throw ERegistryException(prefix + e.what());
  }
}

std::optional<RegistryValue> readTyped(std::uint8_t root, const std::string& key, const std::string& name,
                                       RegistryValue::Kind kind) {
  return guarded("", [&]() -> std::optional<RegistryValue> {
    auto value = platform::registryReadValue(NewRegistry(root), key, name);
    // A missing value returns empty and lets the caller use its default, but an existing value of
    // another kind is an error and is never converted.
    if (value && value->kind != kind) throw ERegistryException("Invalid data type for '" + name + "'");
    return value;
  });
}

// A store on a full disk is said once a run: the program goes on with the settings it has, and a later
// write stores them again once there is space.
void tellFullStore(RegistryRoot root) {
  static bool told = false;
  if (told) return;
  // Set before the message is shown, so a further failed write while it is on screen does not
  // bring up a second one.
  told = true;
  const std::string file = platform::registryFile(root);
  platform::userInteraction().showMessage(
      platform::MessageKind::Warning, platform::applicationTitle(),
      "Indstillingerne kan ikke gemmes. " +
          platform::writeFailureText(platform::folderOfPath(file), platform::oserror::kDiskFull) +
          "\r\n\r\nProgrammet arbejder videre, men ændrede indstillinger gemmes ikke, før der er plads.");
}

// The key is made and the values written in one change of the file.
void writeAll(const char* routine, std::uint8_t root, const std::vector<platform::RegistryWrite>& writes) {
  // The inner handler must see the RegistryError first, because guarded keeps only its text and
  // the error code would be lost. A full disk is reported to the user and then counts as written,
  // so the caller gets no exception although nothing new is kept. Other codes are rethrown for
  // guarded to convert.
  const bool written = guarded("", [&] {
    try {
      return platform::registryWriteValues(NewRegistry(root), writes);
    } catch (const RegistryError& e) {
      if (e.code() != platform::oserror::kDiskFull) throw;
      tellFullStore(NewRegistry(root));
      return true;
    }
  });
  // A store that cannot be read was told as it was met: the program goes on with its defaults, unsaved.
  if (!written && !platform::registryStoreUnreadable(NewRegistry(root)))
    throw ERegistryException(std::string("SysRegi.") + routine + ": \"Registry\" not assigned.");
}

void writeTyped(const char* routine, std::uint8_t root, const std::string& key, const std::string& name,
                const RegistryValue& value) {
  writeAll(routine, root, {{key, name, value}});
}

std::string doubleBytes(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  std::string bytes(8, '\0');
  // The lowest byte goes first, whatever the machine's own byte order. 1.0 has the bits
  // 3FF0000000000000 in hex and is stored as 00 00 00 00 00 00 F0 3F.
  for (int i = 0; i < 8; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<char>((bits >> (8 * i)) & 0xFF);
  return bytes;
}

double readDouble(std::uint8_t root, const std::string& key, const std::string& name, double def) {
  const auto value = readTyped(root, key, name, RegistryValue::Kind::Binary);
  if (!value) return def;
  // The kind alone does not settle it: binary data of another length cannot be a double and is
  // refused like a wrong kind.
  if (value->data.size() != 8) throw ERegistryException("Invalid data type for '" + name + "'");
  std::uint64_t bits = 0;
  // Reverses doubleBytes. The step through unsigned char matters: where char is signed, a byte
  // such as F0 would widen to a negative number and set all the higher bits.
  for (int i = 0; i < 8; ++i)
    bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(value->data[static_cast<std::size_t>(i)])) << (8 * i);
  return std::bit_cast<double>(bits);
}

}  // namespace

std::string GetAppRegKey(const std::string& subKey) { return GetRegKey(platform::applicationTitle(), subKey); }

std::string GetRegKey(const std::string& appName, const std::string& subKey) {
  // The separator is added even for an empty subKey, so the result then ends in a backslash.
  return kMakerBranch + appName + "\\" + subKey;
}

// Only 1 selects the machine-wide root; 0, 2 and any other number fall to the current user.
RegistryRoot NewRegistry(std::uint8_t root) { return root == 1 ? RegistryRoot::LocalMachine : RegistryRoot::CurrentUser; }

// Mode 0 creates the key and ignores name; mode 1 requires that the named value exists and creates
// nothing. Any other mode, or a step that does not succeed, gives null, so callers must test the
// result. The caller owns the object.
std::unique_ptr<TRegistry> GetRegDB(std::uint8_t root, const std::string& key, const std::string& name, int mode) {
  return guarded("SysRegi.GetRegDB: ", [&]() -> std::unique_ptr<TRegistry> {
    const RegistryRoot r = NewRegistry(root);
    if (mode == 0) {
      if (!platform::registryCreateKey(r, key)) return nullptr;
    } else if (mode == 1) {
      if (!platform::registryReadValue(r, key, name)) return nullptr;
    } else {
      return nullptr;
    }
    return std::make_unique<TRegistry>(r, key);
  });
}

bool RegDBKeyExists(std::uint8_t root, const std::string& key) {
  return guarded("SysRegi.RegDBKeyExists: ", [&] { return platform::registryKeyExists(NewRegistry(root), key); });
}

bool RegDBValueExists(std::uint8_t root, const std::string& key, const std::string& name) {
  // Tests presence only, so a value of any kind counts, even one the typed reads would refuse.
  return guarded("SysRegi.RegDBValueExists: ",
                 [&] { return platform::registryReadValue(NewRegistry(root), key, name).has_value(); });
}

bool RegDBDeleteKey(std::uint8_t root, const std::string& key) {
  return guarded("", [&] { return platform::registryDeleteKey(NewRegistry(root), key); });
}

bool RegDBDeleteValue(std::uint8_t root, const std::string& key, const std::string& name) {
  return guarded("", [&] { return platform::registryDeleteValue(NewRegistry(root), key, name); });
}

std::vector<std::string> RegDBGetValueNames(std::uint8_t root, const std::string& key) {
  return guarded("", [&] { return platform::registryValueNames(NewRegistry(root), key); });
}

void WriteBoolToRegDB(std::uint8_t root, const std::string& key, const std::string& name, bool value) {
  // Shares the integer kind with WriteIntToRegDB, so ReadIntFromRegDB sees 1 or 0 here.
  writeTyped("WriteBoolToRegDB", root, key, name, RegistryValue::ofInteger(value ? 1 : 0));
}

void WriteIntToRegDB(std::uint8_t root, const std::string& key, const std::string& name, std::int32_t value) {
  writeTyped("WriteIntToRegDB", root, key, name, RegistryValue::ofInteger(value));
}

void WriteFloatToRegDB(std::uint8_t root, const std::string& key, const std::string& name, double value) {
  writeTyped("WriteFloatToRegDB", root, key, name, RegistryValue::ofBinary(doubleBytes(value)));
}

void WriteDateTimeToRegDB(std::uint8_t root, const std::string& key, const std::string& name, double value) {
  // Stored exactly like a float, so nothing in the registry tells the two apart and either read
  // routine accepts the value.
  writeTyped("WriteDateTimeToRegDB", root, key, name, RegistryValue::ofBinary(doubleBytes(value)));
}

void WriteStrToRegDB(std::uint8_t root, const std::string& key, const std::string& name, const std::string& value) {
  writeTyped("WriteStrToRegDB", root, key, name, RegistryValue::ofString(value));
}

void WriteValuesToRegDB(std::uint8_t root, const std::vector<platform::RegistryWrite>& writes) {
  // Values that belong together should go in one list: separate calls could leave some stored and
  // others not.
  writeAll("WriteValuesToRegDB", root, writes);
}

bool ReadBoolFromRegDB(std::uint8_t root, const std::string& key, const std::string& name, bool def) {
  const auto value = readTyped(root, key, name, RegistryValue::Kind::Integer);
  // Any integer other than 0 reads as true, not just the 1 that WriteBoolToRegDB stores.
  return value ? value->integer != 0 : def;
}

std::int32_t ReadIntFromRegDB(std::uint8_t root, const std::string& key, const std::string& name, std::int32_t def) {
  const auto value = readTyped(root, key, name, RegistryValue::Kind::Integer);
  return value ? value->integer : def;
}

double ReadFloatFromRegDB(std::uint8_t root, const std::string& key, const std::string& name, double def) {
  return readDouble(root, key, name, def);
}

double ReadDateTimeFromRegDB(std::uint8_t root, const std::string& key, const std::string& name, double def) {
  return readDouble(root, key, name, def);
}

std::string ReadStrFromRegDB(std::uint8_t root, const std::string& key, const std::string& name,
                             const std::string& def) {
  const auto value = readTyped(root, key, name, RegistryValue::Kind::String);
  // The test is for presence, not content: a stored empty text is returned as such and does not
  // give way to def.
  return value ? value->data : def;
}

}  // namespace quarel::base
