/*
 * Feeds bytes and texts through the Windows-1252 and UTF-8 conversions and compares the results
 * byte for byte, then checks that length and truncation count characters.
 */
#include "platform/codec.h"

#include <gtest/gtest.h>

namespace quarel::platform {
namespace {

TEST(Codec, AllBytesRoundTripThroughUtf8) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const std::string utf8 = cp1252ToUtf8(all);
  // Each byte must give one character of its own, the codes that Windows-1252 leaves undefined
  // included.
  EXPECT_EQ(utf8Length(utf8), 256u);
  EXPECT_EQ(utf8ToCp1252(utf8), all);
}

TEST(Codec, DanishLettersAndEuro) {
  EXPECT_EQ(cp1252ToUtf8("\xC6\xD8\xC5\xE6\xF8\xE5"), "ÆØÅæøå");
  EXPECT_EQ(utf8ToCp1252("DØDSBO"), std::string("\x44\xD8\x44\x53\x42\x4F"));
  EXPECT_EQ(utf8ToCp1252("€"), "\x80");
  EXPECT_EQ(cp1252ToUtf8("\x80"), "€");
}

TEST(Codec, UnmappableAndInvalidInput) {
  EXPECT_EQ(utf8ToCp1252("日"), "?");
  // A stray Windows-1252 byte in a UTF-8 text is kept as that byte.
  EXPECT_EQ(utf8ToCp1252("a\xE6z"), "a\xE6z");
  EXPECT_EQ(utf8ToCp1252("\xC3"), "\xC3");
}

TEST(Codec, OutsideTextInEitherEncoding) {
  // The literal is split because b is a hex digit and would otherwise be read as part of the
  // escape.
  EXPECT_EQ(externalTextToUtf8("\xC6" "blegaard"), "Æblegaard");
  EXPECT_EQ(externalTextToUtf8("Æblegaard"), "Æblegaard");
  EXPECT_EQ(externalTextToUtf8("\x80 og €"), "€ og €");
}

TEST(Codec, TruncateCountsCharacters) {
  EXPECT_EQ(utf8Truncate("æøåabc", 2), "æø");
  EXPECT_EQ(utf8Truncate("abc", 10), "abc");
  EXPECT_EQ(utf8Truncate("abc", 0), "");
  EXPECT_EQ(utf8Length("Søren"), 5u);
}

}  // namespace
}  // namespace quarel::platform
