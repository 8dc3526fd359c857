/*
 * Small helpers for the print engine: tests and escaping that look at characters alone, a warning
 * box, and the path and writing of debug dumps. WriteDebugText writes to the path it is given, so
 * a caller that wants the name mapped calls DebugFilePath first.
 */
#include "print/prt_glo.h"

#include <algorithm>

#include "base/text_output.h"
#include "platform/atomic_file.h"
#include "platform/codec.h"
#include "platform/folders.h"
#include "platform/user_interaction.h"

namespace quarel::print {

bool IsNumberText(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= '0' && c <= '9') || c == '%' || c == '+' || c == ',' || c == '-' || c == '.';
  });
}

std::string EscapeCodes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out += c;
    if (c == '#') out += '#';
  }
  return out;
}

void ShowPrtWarning(const std::string& text) {
  platform::userInteraction().showMessage(platform::MessageKind::Warning, "Advarsel", text);
}

std::string DebugFilePath(const std::string& name) {
  const bool drive =
      name.size() >= 2 && name[1] == ':' && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
  if (!drive && name.find('\\') == std::string::npos) return name;
  // Only the part after the last separator counts: "c:\logs\run.txt" gives "run.txt", while
  // "c:\logs\" leaves nothing and becomes "debug.txt".
  const std::size_t last = name.find_last_of("\\/:");
  const std::string leaf = last == std::string::npos ? name : name.substr(last + 1);
  platform::ensureOwnFolder(platform::windowsFolder());
  return platform::joinPath(platform::windowsFolder(), leaf.empty() ? "debug.txt" : leaf);
}

void WriteDebugText(const std::string& path, const std::string& text) {
  base::WriteTextOutput([&] { platform::replaceWholeFile(path, platform::utf8ToCp1252(text), 0600); });
}

}  // namespace quarel::print
