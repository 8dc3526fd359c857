#pragma once
// Field codes of the tax return: four characters, the field number with leading zeros ("0200"), the
// first one possibly a variant digit ("1201") or a letter ("T201").

#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "base/exceptions.h"

namespace quarel::customer_data {

class FeltKode {
 public:
  constexpr FeltKode() = default;  // "0000"

  // A code text of exactly four characters: a digit or an upper-case letter, then three digits.
  // Anything else raises base::Exception (and does not compile in a constant expression).
  constexpr FeltKode(std::string_view code) {  // NOLINT: implicit, so "0200" can be passed directly
    if (!Valid(code)) throw base::Exception("FeltKode: invalid field code \"" + std::string(code) + "\"");
    for (std::size_t i = 0; i < 4; ++i) chars_[i] = code[i];
  }
  constexpr FeltKode(const char* code) : FeltKode(std::string_view(code)) {}  // NOLINT

  // The code of a field number 0 to 9999 ("0200" for 200).
  constexpr explicit FeltKode(int number) {
    if (number < 0 || number > 9999) throw base::Exception("FeltKode: field number out of range");
    for (std::size_t i = 4; i-- > 0; number /= 10) chars_[i] = static_cast<char>('0' + number % 10);
  }

  static constexpr std::optional<FeltKode> Parse(std::string_view code) {
    if (!Valid(code)) return std::nullopt;
    return FeltKode(code);
  }

  constexpr std::string_view Tekst() const { return {chars_.data(), 4}; }
  std::string ToString() const { return std::string(Tekst()); }

  // The field number of an all-digit code; nullopt for a code with a letter.
  constexpr std::optional<int> Nummer() const {
    if (chars_[0] < '0' || chars_[0] > '9') return std::nullopt;
    return Digits() + 1000 * (chars_[0] - '0');
  }
  constexpr bool HarBogstav() const { return chars_[0] < '0' || chars_[0] > '9'; }
  constexpr char Foerste() const { return chars_[0]; }
  // The number of the last three characters (201 for "T201").
  constexpr int Digits() const {
    return 100 * (chars_[1] - '0') + 10 * (chars_[2] - '0') + (chars_[3] - '0');
  }

  constexpr bool operator==(const FeltKode&) const = default;
  constexpr auto operator<=>(const FeltKode&) const = default;

 private:
  static constexpr bool Valid(std::string_view code) {
    if (code.size() != 4) return false;
    const char first = code[0];
    if (!((first >= '0' && first <= '9') || (first >= 'A' && first <= 'Z'))) return false;
    for (std::size_t i = 1; i < 4; ++i)
      if (code[i] < '0' || code[i] > '9') return false;
    return true;
  }

  std::array<char, 4> chars_{'0', '0', '0', '0'};
};

}  // namespace quarel::customer_data
