/*
 * Checks a text held as parts between separators: splitting it, changing parts and joining them
 * again. PartsOf reads the parts through the index, while GetString gives the joined text, so both
 * views are compared. ExpectError checks the type and the exact message of an error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/substr.h"

namespace quarel::base {
namespace {

std::vector<std::string> PartsOf(const TSubStrInStr& s) {
  std::vector<std::string> parts;
  for (int i = 0; i < s.GetCount(); ++i) parts.push_back(s.GetSubStr(i));
  return parts;
}

template <typename E, typename F>
void ExpectError(F call, const char* message) {
  // FAIL returns from the function, which must therefore return void. An exception of an unrelated
  // type passes through to the test framework.
  try {
    call();
    FAIL() << "no error";
  } catch (const E& e) {
    EXPECT_STREQ(e.what(), message);
  }
}

TEST(SubStrInStr, SplitsAndRebuildsExactly) {
  const struct {
    // Each separator adds a part, so "||" gives three empty ones, but an empty text gives none
    // instead of one.
    std::string text;
    std::vector<std::string> parts;
  } cases[] = {
      {"A||B", {"A", "", "B"}}, {"|A", {"", "A"}}, {"A|", {"A", ""}}, {"", {}},
      {"|", {"", ""}},          {"ABC", {"ABC"}},  {"||", {"", "", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TSubStrInStr s('|', 255, c.text);
    EXPECT_EQ(PartsOf(s), c.parts);
    EXPECT_EQ(s.GetString(), c.text);
  }
  // The separator is added as a character of its own, since a hex escape would swallow the digits
  // of "2014".
  const std::string header = std::string("KUNDE") + '\x02' + "2014" + '\x02' + "1";
  TSubStrInStr h('\x02', 255, header);
  EXPECT_EQ(PartsOf(h), (std::vector<std::string>{"KUNDE", "2014", "1"}));
}

TEST(SubStrInStr, SetSubStrGuardsTheJoinedLength) {
  TSubStrInStr s('|', 5, "AB|CD");
  s.SetSubStr(0, "XY");
  EXPECT_EQ(s.GetString(), "XY|CD");
  // "XY|CDE" would be 6 characters against a limit of 5, so the call throws and the old part
  // stays.
  ExpectError<ESSISTooLong>([&] { s.SetSubStr(1, "CDE"); }, "SetSubStr:String too long");
  EXPECT_EQ(s.GetString(), "XY|CD");
  s.SetSubStr(1, "");
  EXPECT_EQ(s.GetString(), "XY|");
  // Lengths count characters, as in the single-byte header on disk.
  TSubStrInStr d('|', 5, "AB|CD");
  // Two characters but four bytes in UTF-8: the joined text has 7 bytes and still fits the limit
  // of 5 characters.
  d.SetSubStr(0, "ÆØ");
  EXPECT_EQ(d.GetString(), "ÆØ|CD");
}

TEST(SubStrInStr, SetCountTrimsOrPadsWithoutLengthTest) {
  TSubStrInStr s('|', 3, "A|B|C");
  s.SetCount(0);
  EXPECT_EQ(s.GetCount(), 0);
  EXPECT_EQ(s.GetString(), "");
  s.SetString("A");
  // Four empty parts are added, and the 5 characters of "A||||" pass although the limit is 3.
  s.SetCount(5);
  EXPECT_EQ(s.GetString(), "A||||");
  s.SetCount(2);
  EXPECT_EQ(s.GetString(), "A|");
  ExpectError<ESSISCountError>([&] { s.SetCount(-1); }, "SetCount:Value out of range:-1");
  EXPECT_EQ(s.GetCount(), 2);
}

TEST(SubStrInStr, IndexOutOfRange) {
  TSubStrInStr s('|', 255, "A|B");
  ExpectError<ESSISIndexError>([&] { s.GetSubStr(2); }, "GetSubStr:Index out of range:2");
  ExpectError<ESSISIndexError>([&] { s.SetSubStr(2, "x"); }, "SetSubStr:Index out of range:2");
  TSubStrInStr empty('|', 255, "");
  // An empty text has no part 0, and SetSubStr does not add one; SetCount has to make room first.
  ExpectError<ESSISIndexError>([&] { empty.SetSubStr(0, "x"); }, "SetSubStr:Index out of range:0");
  // The helpers' errors are object errors of the base library.
  EXPECT_THROW(s.GetSubStr(-1), EObjError);
}

}  // namespace
}  // namespace quarel::base
