#pragma once
// Small text routines shared by every program. Texts are UTF-8; lengths and positions count characters,
// so a multi-byte character is never split.

#include <string>
#include <string_view>

namespace quarel::base {

// n blanks; n copies of ch. Nothing for n below 1.
std::string Spaces(int n);
std::string CharString(char32_t ch, int n);

// s left-padded with "0" to n characters; unchanged when already n or longer.
std::string ZeroPadLeft(std::string_view s, int n);
// Blanks appended up to n characters; ch prepended up to n characters. Never shortened.
std::string PadRight(std::string_view s, int n);
std::string PadLeftCh(std::string_view s, char32_t ch, int n);

// Every character old replaced by newCh.
std::string ReplaceChar(std::string_view s, char32_t old, char32_t newCh);

// s padded with blanks so that sub fits from the 1-based position pos, then sub written over s there.
std::string OverlayStr(std::string_view s, std::string_view sub, int pos);

std::string IfStr(bool flag, std::string_view a, std::string_view b);

// The part before the first sub (s when sub is absent or empty); the part after it (empty when absent).
std::string StrBefore(std::string_view s, std::string_view sub);
std::string StrAfter(std::string_view s, std::string_view sub);

// Remove blanks and control characters (codes up to 32) at the start, the end, or both ends.
std::string TrimLeading(std::string_view s);
std::string TrimTrailing(std::string_view s);
std::string TrimBlanks(std::string_view s);

// Every blank removed.
std::string RemoveSpaces(std::string_view s);

// Upper case by the Danish rules.
std::string UpperStr(std::string_view s);
// Lower case by the Danish rules.
std::string LowerStr(std::string_view s);

// The part before the first character 0.
std::string StrBeforeNul(std::string_view s);

// The last character as a one-character text; empty for an empty text.
std::string SidsteTegn(std::string_view s);

// The text before the last "." (at most 76 characters); empty when there is no ".".
std::string FjernEfterSidstePunktum(std::string_view s);

// The first "." and the three characters after it deleted: a file name loses its extension.
std::string FjernEndelse(std::string_view s);

// Every "_" replaced by a line break (CR LF).
std::string UnderscoreTilLinjeskift(std::string_view s);

// True when the upper-cased name contains ".TMP".
bool ErTmpFil(std::string_view name);

// True when the text (up to a character 0) holds "*" or "?".
bool HasWildcards(std::string_view p);

// Case-sensitive match of s (at most 255 characters) against a mask of "*" (any run, also empty) and
// "?" (exactly one character).
bool MatchWildcard(std::string_view s, std::string_view mask);

// Danish collation without regard to case: æ, ø and å sort after z. Negative, 0 or positive.
int CompareTextDanish(std::string_view a, std::string_view b);

}  // namespace quarel::base
