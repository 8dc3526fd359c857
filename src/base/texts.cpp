/*
 * Builds new texts from UTF-8 views and leaves the input as it is. Routines that count characters
 * step through the bytes with the platform's UTF-8 functions and turn a character index into a
 * byte offset before cutting, while searches for an ASCII character or a whole part work on the
 * bytes directly. Case changes and comparison go to ICU with one Danish locale. The sort key and
 * the comparison share one collator, built at first use, so both give the same order.
 */
#include "base/texts.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>
#include <unicode/unistr.h>

#include <memory>

#include "base/dansk_sortering.h"
#include "base/exceptions.h"
#include "platform/codec.h"

namespace quarel::base {
namespace {

const icu::Locale& DanishLocale() {
  static const icu::Locale locale("da", "DK");
  return locale;
}

int CharCount(std::string_view s) { return static_cast<int>(platform::utf8Length(s)); }

// Byte offset of the character with the 0-based index n (the end of s when s is shorter).
std::size_t CharOffset(std::string_view s, int n) {
  std::size_t pos = 0;
  for (int i = 0; i < n && pos < s.size(); ++i) platform::utf8Next(s, pos);
  return pos;
}

std::u32string CodePoints(std::string_view s) {
  std::u32string out;
  for (std::size_t pos = 0; pos < s.size();) out.push_back(platform::utf8Next(s, pos));
  return out;
}

// The cast matters where char is signed: bytes of a multi-byte character would be negative there,
// pass as control characters and be trimmed away.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

}  // namespace

std::string Spaces(int n) { return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') : std::string(); }

std::string CharString(char32_t ch, int n) {
  std::string one;
  platform::utf8Append(one, ch);
  std::string out;
  for (int i = 0; i < n; ++i) out += one;
  return out;
}

std::string ZeroPadLeft(std::string_view s, int n) { return PadLeftCh(s, U'0', n); }

std::string PadRight(std::string_view s, int n) { return std::string(s) + Spaces(n - CharCount(s)); }

// A text already longer than n gives a negative count, for which CharString returns nothing, so no
// length test is needed here.
std::string PadLeftCh(std::string_view s, char32_t ch, int n) {
  return CharString(ch, n - CharCount(s)) + std::string(s);
}

std::string ReplaceChar(std::string_view s, char32_t old, char32_t newCh) {
  std::string out;
  for (std::size_t pos = 0; pos < s.size();) {
    const std::size_t start = pos;
    const char32_t cp = platform::utf8Next(s, pos);
    if (cp == old)
      platform::utf8Append(out, newCh);
    else
      out.append(s.substr(start, pos - start));
  }
  return out;
}

std::string OverlayStr(std::string_view s, std::string_view sub, int pos) {
  // A position below 1 counts as 1. Example: "abc" with "XY" at 3 gives start 2, is padded to "abc
  // " and becomes "abXY".
  const int start = pos < 1 ? 0 : pos - 1;
  std::string padded = PadRight(s, start + CharCount(sub));
  const std::size_t from = CharOffset(padded, start);
  const std::size_t to = CharOffset(padded, start + CharCount(sub));
  return padded.replace(from, to - from, sub);
}

std::string IfStr(bool flag, std::string_view a, std::string_view b) { return std::string(flag ? a : b); }

std::string StrBefore(std::string_view s, std::string_view sub) {
  // An empty sub would be found at offset 0 and give an empty result; treating it as absent
  // returns the whole text instead.
  const std::size_t at = sub.empty() ? std::string_view::npos : s.find(sub);
  return std::string(at == std::string_view::npos ? s : s.substr(0, at));
}

std::string StrAfter(std::string_view s, std::string_view sub) {
  const std::size_t at = sub.empty() ? std::string_view::npos : s.find(sub);
  return at == std::string_view::npos ? std::string() : std::string(s.substr(at + sub.size()));
}

std::string TrimLeading(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && IsBlankOrControl(s[i])) ++i;
  return std::string(s.substr(i));
}

std::string TrimTrailing(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && IsBlankOrControl(s[n - 1])) --n;
  return std::string(s.substr(0, n));
}

std::string TrimBlanks(std::string_view s) { return TrimLeading(TrimTrailing(s)); }

std::string RemoveSpaces(std::string_view s) {
  std::string out;
  // The byte 32 does not occur inside a multi-byte UTF-8 character, so comparing bytes is enough.
  // Tabs and other control characters stay.
  for (char c : s)
    if (c != ' ') out += c;
  return out;
}

// The full case mapping can change the length, as when "ß" becomes "SS", so positions in the input
// need not fit the result.
std::string UpperStr(std::string_view s) {
  icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
  std::string out;
  u.toUpper(DanishLocale()).toUTF8String(out);
  return out;
}

std::string LowerStr(std::string_view s) {
  icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
  std::string out;
  u.toLower(DanishLocale()).toUTF8String(out);
  return out;
}

std::string StrBeforeNul(std::string_view s) { return std::string(s.substr(0, s.find('\0'))); }

std::string SidsteTegn(std::string_view s) {
  if (s.empty()) return {};
  return std::string(s.substr(CharOffset(s, CharCount(s) - 1)));
}

std::string FjernEfterSidstePunktum(std::string_view s) {
  const std::size_t at = s.rfind('.');
  // Without a "." the result is empty, whereas FjernEndelse returns the whole text. With several,
  // the last one counts: "a.b.txt" gives "a.b".
  if (at == std::string_view::npos) return {};
  return platform::utf8Truncate(s.substr(0, at), 76);
}

std::string FjernEndelse(std::string_view s) {
  const std::size_t at = s.find('.');
  if (at == std::string_view::npos) return std::string(s);
  // Three characters go whatever the real extension is, fewer if the text ends first: "x.tar.gz"
  // gives "x.gz" and "a.html" gives "al".
  const std::size_t end = at + 1 + CharOffset(s.substr(at + 1), 3);
  return std::string(s.substr(0, at)) + std::string(s.substr(end));
}

std::string UnderscoreTilLinjeskift(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c == '_')
      out += "\r\n";
    else
      out += c;
  }
  return out;
}

bool ErTmpFil(std::string_view name) { return UpperStr(name).find(".TMP") != std::string::npos; }

bool HasWildcards(std::string_view p) {
  const std::string_view text = p.substr(0, p.find('\0'));
  return text.find_first_of("*?") != std::string_view::npos;
}

bool MatchWildcard(std::string_view s, std::string_view mask) {
  // Both sides become code points so that "?" takes one whole character rather than one byte. The
  // length limit applies to the text, not to the mask.
  const std::u32string text = CodePoints(platform::utf8Truncate(s, 255));
  const std::u32string m = CodePoints(mask);
  std::size_t t = 0, k = 0;
  // Where the last "*" stood in the mask and how much of the text it has taken so far.
  std::size_t starMask = std::u32string::npos, starText = 0;
  // Greedy match with one point of return: on a mismatch the last "*" takes one more character and
  // the mask resumes just after it. "aab" against "*ab" matches the first "a", fails on the
  // second, then restarts at text index 1 and succeeds. An earlier "*" need not be revisited,
  // since the latest one can absorb the rest.
  while (t < text.size()) {
    // A "*" in the mask is kept out of the literal comparison, or a "*" in the text would use it
    // up as an ordinary character.
    if (k < m.size() && (m[k] == U'?' || (m[k] != U'*' && m[k] == text[t]))) {
      ++t;
      ++k;
    } else if (k < m.size() && m[k] == U'*') {
      starMask = k++;
      starText = t;
    } else if (starMask != std::u32string::npos) {
      k = starMask + 1;
      t = ++starText;
    } else {
      return false;
    }
  }
  while (k < m.size() && m[k] == U'*') ++k;
  // The text is used up here; what is left of the mask, apart from trailing "*", would need more
  // characters, so "a?" does not match "a".
  return k == m.size();
}

namespace {

// The collator is built and configured once, then shared as const. If the setup throws, the static
// stays uninitialised and the next call tries again.
const icu::Collator& DanishCollator() {
  static const std::unique_ptr<icu::Collator> collator = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(DanishLocale(), status));
    if (U_FAILURE(status) || !c) throw Exception("CompareTextDanish: Danish collation not available");
    // Secondary strength: accents count, case does not.
    c->setStrength(icu::Collator::SECONDARY);
    return c;
  }();
  return *collator;
}

}  // namespace

// Keys compared byte by byte order texts as CompareTextDanish does, which pays off when the same
// text is compared many times. Keys are binary, not readable text.
std::string DanishSortKey(std::string_view text) {
  const icu::UnicodeString u =
      icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  std::string key(64, '\0');
  for (;;) {
    // ICU answers the length it needs, terminator included, even when the buffer is too small. A
    // need of 90 enlarges the 64 bytes to 90, and the second round returns 89.
    const int32_t n = DanishCollator().getSortKey(u, reinterpret_cast<uint8_t*>(key.data()), static_cast<int32_t>(key.size()));
    if (n <= static_cast<int32_t>(key.size())) {
      // The key ends with its terminating zero byte, which is no part of the comparison.
      key.resize(n > 0 ? static_cast<std::size_t>(n - 1) : 0);
      return key;
    }
    key.resize(static_cast<std::size_t>(n));
  }
}

int CompareTextDanish(std::string_view a, std::string_view b) {
  const icu::Collator& collator = DanishCollator();
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult r =
      collator.compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                            icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
  if (U_FAILURE(status)) throw Exception("CompareTextDanish: comparison failed");
  return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

}  // namespace quarel::base
