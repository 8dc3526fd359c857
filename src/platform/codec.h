#pragma once
// Conversion between the suite's in-memory text (UTF-8) and its on-disk code page (Windows-1252).
// This is the only place where text is converted; nothing else converts by hand.

#include <cstddef>
#include <string>
#include <string_view>

namespace quarel::platform {

// Windows-1252 bytes to UTF-8. Every byte maps to one code point, the five bytes the code page leaves
// undefined (81, 8D, 8F, 90, 9D) to the C1 control of the same value, so all 256 bytes round-trip.
std::string cp1252ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252. A code point the code page cannot hold becomes '?'; a byte that is not valid
// UTF-8 is taken as the Windows-1252 byte it is, so text that was never converted survives.
std::string utf8ToCp1252(std::string_view text);

// Text read from outside the suite, accepted in UTF-8 and in Windows-1252: each valid UTF-8 sequence is
// kept, every other byte is taken as the Windows-1252 character it is.
std::string externalTextToUtf8(std::string_view bytes);

// One code point as Windows-1252, or -1 when the code page has no byte for it.
int codePointToCp1252(char32_t cp);
char32_t cp1252ToCodePoint(unsigned char byte);

// Number of characters (code points) of a UTF-8 text.
std::size_t utf8Length(std::string_view text);

// The text cut to at most maxChars characters, at a character boundary.
std::string utf8Truncate(std::string_view text, std::size_t maxChars);
// The bytes of that cut text, without making it.
std::size_t utf8PrefixBytes(std::string_view text, std::size_t maxChars);

// Decodes the code point at text[pos] and advances pos; an invalid byte is returned as its
// Windows-1252 code point and pos advances by one.
char32_t utf8Next(std::string_view text, std::size_t& pos);
void utf8Append(std::string& out, char32_t cp);

// The code points of a UTF-8 text, and back.
std::u32string utf8ToCodePoints(std::string_view text);
std::string codePointsToUtf8(std::u32string_view cps);

}  // namespace quarel::platform
