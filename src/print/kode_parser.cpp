/*
 * Replaces print codes in a text, working on code points so that positions and letter case are
 * handled per character and not per UTF-8 byte. ReplaceCodes hands the same string to each code's
 * ReplaceIn in list order, so a later code also sees what earlier ones inserted. The locks in
 * ReplaceIn last for one call and protect a value only from its own code.
 */
#include "print/kode_parser.h"

#include <limits>
#include <vector>

#include "platform/codec.h"
#include "platform/folders.h"

namespace quarel::print {
namespace {

constexpr std::size_t kNotFound = std::u32string::npos;

bool SameChar(char32_t a, char32_t b, bool matchCase) {
  return matchCase ? a == b : platform::foldNameChar(a) == platform::foldNameChar(b);
}

// The first place of code in text whose characters are none of them marked in locked.
std::size_t Find(const std::u32string& text, const std::u32string& code, bool matchCase,
                 const std::vector<bool>& locked) {
  if (code.size() > text.size()) return kNotFound;
  for (std::size_t i = 0; i + code.size() <= text.size(); ++i) {
    bool match = true;
    for (std::size_t k = 0; k < code.size() && match; ++k)
      match = !locked[i + k] && SameChar(text[i + k], code[k], matchCase);
    if (match) return i;
  }
  return kNotFound;
}

// Only a to z change; bytes of letters such as "æ" stay as they are, so RemoveKode tells "æ" from
// "Æ" even without case sensitivity.
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

bool SameAsciiFolded(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  return true;
}

}  // namespace

TCustomKode::TCustomKode(std::string name, std::string codeText, std::string value)
    : name_(std::move(name)), codeText_(std::move(codeText)), value_(std::move(value)) {}

std::uint16_t TCustomKode::ReplaceIn(std::string& text) const {
  const std::u32string code = platform::utf8ToCodePoints(GetCodeText());
  // An empty code would match at every position and keep the loop running up to its limit.
  if (code.empty()) return 0;
  const std::u32string value = platform::utf8ToCodePoints(GetValue());
  std::u32string t = platform::utf8ToCodePoints(text);
  // A value that holds the code text (in any letter case) would be found again and again: its
  // characters are locked once inserted. Any other value is searched like the rest of the text.
  const bool lockInserted = Find(value, code, false, std::vector<bool>(value.size(), false)) != kNotFound;
  std::vector<bool> locked(t.size(), false);
  std::uint16_t count = 0;
  // The limit keeps the count within 16 bits and also bounds the loop if a value and its
  // neighbouring text form the code anew.
  while (count < std::numeric_limits<std::uint16_t>::max()) {
    // An exact match permits the step, but the first match in any case is replaced. For "%Dato%",
    // the text "%dato% %Dato%" has both replaced, while in "%Dato% %dato%" the second stays, since
    // no exact match is left.
    if (Find(t, code, true, locked) == kNotFound) break;
    const std::size_t at = Find(t, code, false, locked);
    t.replace(at, code.size(), value);
    // The flags must stay aligned with the text: replacing three characters by two removes three
    // flags and inserts two.
    locked.erase(locked.begin() + static_cast<std::ptrdiff_t>(at),
                 locked.begin() + static_cast<std::ptrdiff_t>(at + code.size()));
    locked.insert(locked.begin() + static_cast<std::ptrdiff_t>(at), value.size(), lockInserted);
    ++count;
  }
  if (count > 0) text = platform::codePointsToUtf8(t);
  return count;
}

bool TKodeList::RemoveKode(const std::string& name, bool caseSensitive) {
  for (std::int32_t i = 0; i < Count(); ++i) {
    const std::string& n = GetKode(i).GetName();
    if (caseSensitive ? n == name : SameAsciiFolded(n, name)) {
      // Deleting frees the code that n refers to, so the loop must end here.
      Delete(i);
      return true;
    }
  }
  return false;
}

std::string TKodeParser::GetCodeText(const std::string& name) const {
  for (std::int32_t i = 0; i < Codes.Count(); ++i)
    if (Codes.GetKode(i).GetName() == name) return Codes.GetKode(i).GetCodeText();
  return {};
}

std::uint16_t TKodeParser::ReplaceCodes(std::string& text) const {
  std::uint32_t total = 0;
  for (std::int32_t i = 0; i < Codes.Count(); ++i) total += Codes.GetKode(i).ReplaceIn(text);
  return static_cast<std::uint16_t>(total);
}

}  // namespace quarel::print
