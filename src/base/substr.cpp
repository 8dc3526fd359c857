/*
 * Splits a text at a one-character separator into a list of parts and joins that list again on
 * request. The length limit is tested only when a single part is replaced, so splitting or
 * resizing may leave a list whose joined text exceeds it.
 */
#include "base/substr.h"

#include "base/texts.h"
#include "platform/codec.h"

namespace quarel::base {

TSubStrInStr::TSubStrInStr(char separator, std::uint8_t maxLen, std::string_view s)
    : Separator(separator), MaxLen(maxLen) {
  SetString(s);
}

void TSubStrInStr::SetString(std::string_view s) {
  Parts.clear();
  const std::string sep(1, Separator);
  std::string rest(s);
  while (!rest.empty()) {
    Parts.push_back(StrBefore(rest, sep));
    rest = StrAfter(rest, sep);
  }
  // The loop ends once nothing follows the last separator. With ';', "a;b;" yields "a" and "b"
  // there, and this adds the empty third part.
  if (!s.empty() && s.back() == Separator) Parts.emplace_back();
}

std::string TSubStrInStr::GetString() const {
  std::string out;
  for (std::size_t i = 0; i < Parts.size(); ++i) {
    if (i > 0) out += Separator;
    out += Parts[i];
  }
  return out;
}

int TSubStrInStr::GetCount() const { return static_cast<int>(Parts.size()); }

std::string TSubStrInStr::GetSubStr(int index) const {
  if (index < 0 || index >= GetCount())
    throw ESSISIndexError("GetSubStr:Index out of range:" + std::to_string(index));
  return Parts[static_cast<std::size_t>(index)];
}

void TSubStrInStr::SetSubStr(int index, std::string_view s) {
  if (index < 0 || index >= GetCount())
    throw ESSISIndexError("SetSubStr:Index out of range:" + std::to_string(index));
  // Starts with the separators; the index test above ensures at least one part, so this cannot
  // wrap below zero. Replacing "c" by "def" in "ab", "c" gives 1 + 2 + 3 = 6.
  std::size_t joined = Parts.size() - 1;
  for (int i = 0; i < GetCount(); ++i)
    joined += platform::utf8Length(i == index ? s : std::string_view(Parts[static_cast<std::size_t>(i)]));
  if (joined > MaxLen) throw ESSISTooLong("SetSubStr:String too long");
  Parts[static_cast<std::size_t>(index)] = std::string(s);
}

void TSubStrInStr::SetCount(int n) {
  if (n < 0) throw ESSISCountError("SetCount:Value out of range:" + std::to_string(n));
  Parts.resize(static_cast<std::size_t>(n));
}

}  // namespace quarel::base
