#include "base/fixed_record.h"

#include <algorithm>

#include "platform/codec.h"

namespace quarel::base {

void ReadShortStringInto(std::span<const std::uint8_t> slot, std::size_t maxChars, std::string& out) {
  out.clear();
  if (slot.empty()) return;
  const std::size_t length = std::min({std::size_t{slot[0]}, maxChars, slot.size() - 1});
  for (std::size_t i = 1; i <= length; ++i) platform::utf8Append(out, platform::cp1252ToCodePoint(slot[i]));
}

std::string ReadShortString(std::span<const std::uint8_t> slot, std::size_t maxChars) {
  std::string text;
  ReadShortStringInto(slot, maxChars, text);
  return text;
}

void WriteShortString(std::span<std::uint8_t> slot, std::size_t maxChars, std::string_view text) {
  if (slot.empty()) return;
  maxChars = std::min({maxChars, slot.size() - 1, std::size_t{255}});
  // One Windows-1252 byte per character, written straight into the slot.
  std::fill(slot.begin(), slot.end(), std::uint8_t{0});
  std::size_t pos = 0, n = 0;
  while (pos < text.size() && n < maxChars) {
    const int b = platform::codePointToCp1252(platform::utf8Next(text, pos));
    slot[++n] = static_cast<std::uint8_t>(b < 0 ? '?' : b);
  }
  slot[0] = static_cast<std::uint8_t>(n);
}

}  // namespace quarel::base
