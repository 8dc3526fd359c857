/*
 * Folds letters one code point at a time, decoding with utf8Next, so a byte that is not valid
 * UTF-8 is compared as its Windows-1252 character.
 */
#include "platform/case_fold.h"

#include "platform/codec.h"

namespace quarel::platform {

char32_t foldCase(char32_t cp) {
  if (cp >= 'A' && cp <= 'Z') return cp + 32;
  // D7 is the multiplication sign, a gap among the capitals; C6 (Æ) plus 32 gives E6 (æ).
  if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 32;
  switch (cp) {
    case 0x160: return 0x161;  // Š
    case 0x152: return 0x153;  // Œ
    case 0x17D: return 0x17E;  // Ž
    case 0x178: return 0xFF;   // Ÿ
    default: return cp;
  }
}

std::string foldCase(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    const char32_t cp = utf8Next(text, pos);
    const char32_t folded = foldCase(cp);
    if (folded == cp) {
      out.append(text.substr(start, pos - start));  // keeps bytes that are not valid UTF-8 as they are
    } else {
      utf8Append(out, folded);
    }
  }
  return out;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size())
    if (foldCase(utf8Next(a, i)) != foldCase(utf8Next(b, j))) return false;
  // Both texts must be used up: "ab" against "abc" leaves j at 2 of 3 and is unequal.
  return i == a.size() && j == b.size();
}

}  // namespace quarel::platform
