/*
 * Texts lie in a fixed slot as one length byte and Windows-1252 bytes, and are converted from and
 * to UTF-8 here.
 */
#include "customer_data/fixed_record.h"

#include <algorithm>

#include "platform/codec.h"

namespace quarel::customer_data {

std::string ReadShortString(std::span<const std::uint8_t> slot, std::size_t maxChars) {
  if (slot.empty()) return {};
  // A length byte of 200 in a 31-byte slot is cut to 30, so nothing beyond the slot is read.
  const std::size_t length = std::min({std::size_t{slot[0]}, maxChars, slot.size() - 1});
  return platform::cp1252ToUtf8(
      std::string_view(reinterpret_cast<const char*>(slot.data() + 1), length));
}

void WriteShortString(std::span<std::uint8_t> slot, std::size_t maxChars, std::string_view text) {
  if (slot.empty()) return;
  maxChars = std::min({maxChars, slot.size() - 1, std::size_t{255}});
  // One Windows-1252 byte per character, so cutting the characters first keeps within the slot.
  const std::string bytes = platform::utf8ToCp1252(platform::utf8Truncate(text, maxChars));
  // Clearing first leaves no tail of a longer earlier text.
  std::fill(slot.begin(), slot.end(), std::uint8_t{0});
  slot[0] = static_cast<std::uint8_t>(bytes.size());
  std::copy(bytes.begin(), bytes.end(), slot.begin() + 1);
}

}  // namespace quarel::customer_data
