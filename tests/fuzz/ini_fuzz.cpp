// An ini file: read as the Windows profile routines read it, one value changed and one removed, and the
// file read again.

#include <string>
#include <string_view>

#include "fuzz_target.h"
#include "platform/codec.h"
#include "platform/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quarel;
  const std::string file = fuzz::WorkFolder() + "/fuzz.ini";
  fuzz::WriteInput(file, data, size);
  fuzz::Refused([&] {
    const platform::IniDocument doc(platform::cp1252ToUtf8(
        std::string_view(reinterpret_cast<const char*>(data), size)));
    // The sections the text names, as a reader would ask for them (a name is one line of text).
    std::string section;
    for (std::size_t i = 0; i < size && i < 4096; ++i) {
      if (data[i] != '[') continue;
      std::size_t end = i + 1;
      while (end < size && data[end] != ']' && data[end] >= 0x20) ++end;
      if (end == size || data[end] != ']') continue;
      section = platform::cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(data) + i + 1, end - i - 1));
      for (const std::string& ident : doc.idents(section)) doc.value(section, ident);
      platform::iniReadSection(file, section);
    }
    platform::iniWriteString(file, section, "Fuzz", "værdi");
    if (platform::iniReadString(file, section, "Fuzz") != "værdi")
      fuzz::Finding("a value written to an ini file is not read back");
    platform::iniDeleteKey(file, section, "Fuzz", true);
    platform::iniEraseSection(file, section);
  });
  return 0;
}
