/*
 * Converts text between UTF-8 and Windows-1252 by way of single code points. utf8Next decodes and
 * utf8Append encodes; the functions for whole texts loop over them and the code page lookups. A
 * byte that begins no valid UTF-8 sequence is read as its Windows-1252 character, so decoding has
 * no failure to report and every step moves on by at least one byte.
 */
#include "platform/codec.h"

#include <array>

namespace quarel::platform {
namespace {

// Code points of the bytes 80..9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The bytes below 80 are the same characters in both encodings and stand for themselves; most texts
// (field codes, numbers, the XML's tags) are nothing else.
std::size_t asciiPrefix(std::string_view text) {
  // The cast matters where char is signed: a byte of 80 or above would be negative there and pass
  // for ASCII.
  std::size_t n = 0;
  while (n < text.size() && static_cast<unsigned char>(text[n]) < 0x80) ++n;
  return n;
}

}  // namespace

char32_t cp1252ToCodePoint(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
  return byte;
}

int codePointToCp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  // The index gives the byte back: 20AC stands at 0 and becomes 80, 0178 at 31 and becomes 9F.
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == cp) return static_cast<int>(0x80 + i);
  return -1;
}

void utf8Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    // E6 (æ) gives C0 | 3 = C3 here and 80 | 26 = A6 below.
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// The caller keeps pos below text.size(); the lead byte is read without a check.
char32_t utf8Next(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  std::size_t extra = 0;
  char32_t cp = 0;
  // The smallest code point that needs this many bytes; a lower one was encoded too long and is
  // refused below, as C0 80 is for 0.
  char32_t minimum = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07, minimum = 0x10000;
  } else {
    ++pos;
    return cp1252ToCodePoint(lead);
  }
  for (std::size_t i = 1; i <= extra; ++i) {
    if (pos + i >= text.size() || (byte(pos + i) & 0xC0) != 0x80) {
      // Only the lead byte is used up, so the bytes after it are decoded afresh: E6 followed by
      // "b" gives æ, then b.
      ++pos;
      return cp1252ToCodePoint(lead);
    }
    cp = (cp << 6) | (byte(pos + i) & 0x3F);
  }
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return cp1252ToCodePoint(lead);
  }
  pos += extra + 1;
  return cp;
}

std::u32string utf8ToCodePoints(std::string_view text) {
  std::u32string out;
  std::size_t pos = 0;
  while (pos < text.size()) out.push_back(utf8Next(text, pos));
  return out;
}

std::string codePointsToUtf8(std::u32string_view cps) {
  std::string out;
  for (char32_t cp : cps) utf8Append(out, cp);
  return out;
}

std::string cp1252ToUtf8(std::string_view bytes) {
  const std::size_t ascii = asciiPrefix(bytes);
  if (ascii == bytes.size()) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  out.append(bytes.substr(0, ascii));
  for (char c : bytes.substr(ascii)) utf8Append(out, cp1252ToCodePoint(static_cast<unsigned char>(c)));
  return out;
}

std::string utf8ToCp1252(std::string_view text) {
  const std::size_t ascii = asciiPrefix(text);
  if (ascii == text.size()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  out.append(text.substr(0, ascii));
  std::size_t pos = ascii;
  while (pos < text.size()) {
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
      out.push_back(text[pos++]);
      continue;
    }
    // A character outside the code page becomes a single '?', however many bytes it took in UTF-8.
    const int b = codePointToCp1252(utf8Next(text, pos));
    out.push_back(b < 0 ? '?' : static_cast<char>(b));
  }
  return out;
}

std::size_t utf8Length(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < text.size(); ++n) utf8Next(text, pos);
  return n;
}

std::size_t utf8PrefixBytes(std::string_view text, std::size_t maxChars) {
  std::size_t pos = 0;
  // Stops at whichever comes first, the limit or the end: "æøå" with maxChars 2 gives 4 bytes.
  for (std::size_t n = 0; n < maxChars && pos < text.size(); ++n) utf8Next(text, pos);
  return pos;
}

std::string utf8Truncate(std::string_view text, std::size_t maxChars) {
  return std::string(text.substr(0, utf8PrefixBytes(text, maxChars)));
}

std::string externalTextToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  // A lone E6 comes out as C3 A6, while a pair C3 A6 already is valid UTF-8 and stays one æ.
  for (std::size_t pos = 0; pos < bytes.size();) utf8Append(out, utf8Next(bytes, pos));
  return out;
}

}  // namespace quarel::platform
