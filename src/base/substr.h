#pragma once
// One text seen as a sequence of parts divided by a single separator character, with a guard on the
// length of the joined text (the customer file's header text keeps its fields this way).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/exceptions.h"

namespace quarel::base {

class ESubStrInStr : public EObjError {
 public:
  using EObjError::EObjError;
};

class ESSISTooLong : public ESubStrInStr {
 public:
  using ESubStrInStr::ESubStrInStr;
};

class ESSISIndexError : public ESubStrInStr {
 public:
  using ESubStrInStr::ESubStrInStr;
};

class ESSISCountError : public ESubStrInStr {
 public:
  using ESubStrInStr::ESubStrInStr;
};

class TSubStrInStr {
 public:
  TSubStrInStr(char separator, std::uint8_t maxLen, std::string_view s);

  // Splits s into parts; no length test. A separator at the end gives an empty last part, the empty
  // text no parts.
  void SetString(std::string_view s);
  // The parts joined with the separator between them.
  std::string GetString() const;
  int GetCount() const;

  // Index is 0-based; an index not below GetCount raises ESSISIndexError.
  std::string GetSubStr(int index) const;
  // Raises ESSISTooLong and changes nothing when the joined text would be longer than MaxLen.
  void SetSubStr(int index, std::string_view s);
  // Removes parts from the end or appends empty ones; no length test. N below 0 raises ESSISCountError.
  void SetCount(int n);

 private:
  char Separator;
  std::vector<std::string> Parts;
  std::uint8_t MaxLen;
};

}  // namespace quarel::base
