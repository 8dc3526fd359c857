// The registry store of the current user: the keys its text names, their values, one value written and
// read back, one key deleted.

#include <filesystem>
#include <string>
#include <vector>

#include "fuzz_target.h"
#include "platform/folders.h"
#include "platform/registry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quarel;
  using platform::RegistryRoot;
  fuzz::WorkFolder();  // the user's folders are the process's own
  const std::string file = platform::registryFile(RegistryRoot::CurrentUser);
  platform::ensureFolder(platform::folderOfPath(file));
  fuzz::WriteInput(file, data, size);
  // A damaged input is set aside beside the store: each is the input's own.
  std::filesystem::remove(file + ".beskadiget");
  // The keys of the "[key]" lines, as a reader would ask for them (the escapes left as they stand).
  std::vector<std::string> keys;
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (std::size_t pos = 0; pos < text.size() && keys.size() < 16;) {
    const std::size_t end = text.find('\n', pos);
    const std::string line = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    if (line.size() > 1 && line.front() == '[' && line.find(']') != std::string::npos)
      keys.push_back(line.substr(1, line.find(']') - 1));
    if (end == std::string::npos) break;
    pos = end + 1;
  }
  keys.push_back("Software\\Quarel Dataform");
  fuzz::Refused([&] {
    for (const std::string& key : keys) {
      platform::registryKeyExists(RegistryRoot::CurrentUser, key);
      for (const std::string& name : platform::registryValueNames(RegistryRoot::CurrentUser, key))
        platform::registryReadValue(RegistryRoot::CurrentUser, key, name);
    }
    const auto value = platform::RegistryValue::ofString("ø=[;]%\n");
    platform::registryWriteValue(RegistryRoot::CurrentUser, keys.front(), "Fuzz", value);
    if (platform::registryReadValue(RegistryRoot::CurrentUser, keys.front(), "Fuzz") != value)
      fuzz::Finding("a value written to the registry is not read back");
    platform::registryDeleteKey(RegistryRoot::CurrentUser, keys.front());
  });
  return 0;
}
