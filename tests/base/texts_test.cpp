/*
 * Checks the text helpers and the Danish comparison by plain calls with expected results, without
 * files or state shared between tests. The texts are UTF-8, where æ, ø and å take two bytes each,
 * so many cases include them to show that lengths, columns and wildcards count characters and not
 * bytes. Other cases pin the edges: empty text, a missing separator, text already too long, and an
 * embedded NUL.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/dansk_sortering.h"
#include "base/texts.h"

namespace quarel::base {
namespace {

TEST(Texts, PaddingCountsCharacters) {
  EXPECT_EQ(Spaces(3), "   ");
  EXPECT_EQ(Spaces(-1), "");
  EXPECT_EQ(CharString(U'-', 3), "---");
  EXPECT_EQ(CharString(U'ø', 2), "øø");
  EXPECT_EQ(ZeroPadLeft("42", 5), "00042");
  EXPECT_EQ(ZeroPadLeft("123456", 5), "123456");
  // One character is padded to three with two zeros; counting the two bytes of "å" would give only
  // one.
  EXPECT_EQ(ZeroPadLeft("å", 3), "00å");
  EXPECT_EQ(PadRight("ab", 4), "ab  ");
  EXPECT_EQ(PadRight("abcde", 4), "abcde");
  EXPECT_EQ(PadRight("æø", 4), "æø  ");
  EXPECT_EQ(PadLeftCh("7", U'*', 3), "**7");
}

TEST(Texts, OverlayLaysTextOverColumns) {
  // Columns count from 1. "12" fills columns 1 and 2, blanks fill 3 and 4, and "Count" starts in
  // column 5.
  EXPECT_EQ(OverlayStr("12", "Count", 5), "12  Count");
  EXPECT_EQ(OverlayStr("123456789", "ab", 3), "12ab56789");
  EXPECT_EQ(OverlayStr("", "x", 1), "x");
  EXPECT_EQ(OverlayStr("æøå", "X", 2), "æXå");
}

TEST(Texts, ReplaceRemoveAndTrim) {
  EXPECT_EQ(ReplaceChar("a.b.c", U'.', U','), "a,b,c");
  EXPECT_EQ(ReplaceChar("æble", U'æ', U'a'), "able");
  EXPECT_EQ(RemoveSpaces(" 1 234 5 "), "12345");
  EXPECT_EQ(TrimBlanks(" \t a b \r\n"), "a b");
  EXPECT_EQ(TrimLeading("  x "), "x ");
  // A control character counts as a blank, so \x01 goes along with the space before it.
  EXPECT_EQ(TrimTrailing("  x \x01"), "  x");
  EXPECT_EQ(TrimBlanks(" æ "), "æ");
  EXPECT_EQ(UnderscoreTilLinjeskift("a_b_"), "a\r\nb\r\n");
  EXPECT_EQ(StrBeforeNul(std::string("ab\0cd", 5)), "ab");
  EXPECT_EQ(IfStr(true, "a", "b"), "a");
  EXPECT_EQ(IfStr(false, "a", "b"), "b");
}

// Without the separator, StrBefore gives the whole text and StrAfter gives nothing.
TEST(Texts, BeforeAndAfterTheFirstOccurrence) {
  const struct {
    const char *s, *sub, *before, *after;
  } cases[] = {
      {"A|B|C", "|", "A", "B|C"}, {"ABC", "|", "ABC", ""}, {"|A", "|", "", "A"},
      {"A->B", "->", "A", "B"},   {"", "|", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StrBefore(c.s, c.sub), c.before) << c.s;
    EXPECT_EQ(StrAfter(c.s, c.sub), c.after) << c.s;
  }
}

TEST(Texts, LastCharacterAndExtensions) {
  EXPECT_EQ(SidsteTegn("abc"), "c");
  EXPECT_EQ(SidsteTegn("blå"), "å");
  EXPECT_EQ(SidsteTegn(""), "");
  EXPECT_EQ(FjernEfterSidstePunktum("a.b.c"), "a.b");
  // Without a dot nothing is left, unlike FjernEndelse, which returns such a text unchanged.
  EXPECT_EQ(FjernEfterSidstePunktum("abc"), "");
  // The result is also limited in length: of the 100 characters before the dot, 76 come back.
  EXPECT_EQ(FjernEfterSidstePunktum(std::string(100, 'x') + ".y"), std::string(76, 'x'));
  EXPECT_EQ(FjernEndelse("1234567.4D1"), "1234567");
  // The first extension is the one removed, and what follows it stays.
  EXPECT_EQ(FjernEndelse("KUNDE.TXT.BAK"), "KUNDE.BAK");
  EXPECT_EQ(FjernEndelse("a.b"), "a");
  EXPECT_EQ(FjernEndelse("abc"), "abc");
  EXPECT_TRUE(ErTmpFil("data.tmp"));
  EXPECT_TRUE(ErTmpFil("C:\\TEMP\\X.TMP"));
  EXPECT_FALSE(ErTmpFil("tmp.dat"));
}

TEST(Texts, UpperCaseIsDanish) {
  EXPECT_EQ(UpperStr("æøå abc"), "ÆØÅ ABC");
  EXPECT_EQ(UpperStr("Søren Kierkegård"), "SØREN KIERKEGÅRD");
}

TEST(Texts, Wildcards) {
  EXPECT_TRUE(HasWildcards("*.4D1"));
  EXPECT_TRUE(HasWildcards("a?b"));
  EXPECT_FALSE(HasWildcards("abc"));
  // The text ends at the NUL, so the star after it is not seen.
  EXPECT_FALSE(HasWildcards(std::string("ab\0*", 4)));

  // A question mark takes exactly one character and a star any number, even none; letters must
  // agree in case. For "abab" with "*ab" the star has to take the first "ab", so a matcher that
  // settles for the first fit would fail.
  const struct {
    const char *s, *mask;
    bool match;
  } cases[] = {
      {"1234567.4D1", "*.4D?", true}, {"1234567.4D1", "*.4d?", false}, {"", "", true},
      {"abc", "*", true},             {"", "*", true},                 {"abc", "a?c", true},
      {"ac", "a?c", false},           {"abc", "", false},              {"", "?", false},
      {"aXbXc", "*X*c", true},        {"abcd", "a*d*", true},          {"abc", "ab", false},
      {"blå", "bl?", true},           {"abab", "*ab", true},           {"abac", "*ab", false},
  };
  for (const auto& c : cases) EXPECT_EQ(MatchWildcard(c.s, c.mask), c.match) << c.s << " ~ " << c.mask;
}

// The comparison and the sort keys that long lists are sorted by give the same order.
TEST(Texts, DanishCollationIgnoresCase) {
  // Byte order would go wrong here: "ABD" would come before "abc", and å before æ, while Danish
  // places æ, ø, å after z in that order.
  const char* ordered[] = {"", "abc", "ABD", "Zebra", "æble", "øre", "Ørsted", "Århus"};
  for (std::size_t i = 0; i + 1 < std::size(ordered); ++i) {
    EXPECT_LT(CompareTextDanish(ordered[i], ordered[i + 1]), 0) << ordered[i] << " < " << ordered[i + 1];
    EXPECT_GT(CompareTextDanish(ordered[i + 1], ordered[i]), 0) << ordered[i + 1] << " > " << ordered[i];
    EXPECT_LT(DanishSortKey(ordered[i]), DanishSortKey(ordered[i + 1])) << ordered[i] << " < " << ordered[i + 1];
  }
  EXPECT_EQ(CompareTextDanish("ÆBLE", "æble"), 0);
  EXPECT_EQ(DanishSortKey("ÆBLE"), DanishSortKey("æble"));
  EXPECT_EQ(CompareTextDanish("", ""), 0);
}

}  // namespace
}  // namespace quarel::base
