#pragma once
// Amount blocks: four 12-byte cells (person 1 part 1, person 1 part 2, person 2 part 1, person 2 part 2),
// each an 8-byte double followed by a 4-byte word. The flat tax record and the derived sums keep their
// amounts in such blocks; the foreign-income record keeps the four doubles alone, 32 bytes a block.
// Person is 1 or 2; part 1 is the part-year value, part 2 the whole-year value.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "base/exceptions.h"
#include "customer_data/fixed_record.h"

namespace quarel::customer_data {

inline constexpr std::size_t kBlok48 = 48;
inline constexpr std::size_t kBlok32 = 32;

using Blok48 = std::array<std::uint8_t, kBlok48>;
using Blok32 = std::array<std::uint8_t, kBlok32>;

// Raises run-time error 201 unless person and part are both 1 or 2.
inline void CheckPersonDel(int person, int del) {
  if ((person != 1 && person != 2) || (del != 1 && del != 2)) base::RaiseRunError(201);
}

// Offset of the cell (person, part) inside a 48-byte block.
constexpr std::size_t CelleOffset(int person, int del) {
  return 24 * static_cast<std::size_t>(person - 1) + 12 * static_cast<std::size_t>(del - 1);
}
// Offset of the double (person, part) inside a 32-byte block.
constexpr std::size_t Celle32Offset(int person, int del) {
  return 16 * static_cast<std::size_t>(person - 1) + 8 * static_cast<std::size_t>(del - 1);
}

// A view of 48 bytes laid out as an amount block.
template <class Byte>
class BasicBeloebBlok {
 public:
  explicit BasicBeloebBlok(std::span<Byte, kBlok48> bytes) noexcept : bytes_(bytes) {}
  // A local block.
  explicit BasicBeloebBlok(std::array<std::remove_const_t<Byte>, kBlok48>& blok) noexcept : bytes_(blok) {}
  // A writable view passes where a read-only one is asked for.
  template <class Other>
    requires(std::is_const_v<Byte> && !std::is_const_v<Other>)
  BasicBeloebBlok(const BasicBeloebBlok<Other>& other) noexcept : bytes_(other.Bytes()) {}  // NOLINT

  double Beloeb(int person, int del) const {
    CheckPersonDel(person, del);
    return LoadLE<double>(bytes_.data() + CelleOffset(person, del));
  }
  void SetBeloeb(int person, int del, double value) const
    requires(!std::is_const_v<Byte>)
  {
    CheckPersonDel(person, del);
    StoreLE<double>(bytes_.data() + CelleOffset(person, del), value);
  }

  // The 4-byte word behind the amount.
  std::uint32_t Ord(int person, int del) const {
    CheckPersonDel(person, del);
    return LoadLE<std::uint32_t>(bytes_.data() + CelleOffset(person, del) + 8);
  }
  void SetOrd(int person, int del, std::uint32_t value) const
    requires(!std::is_const_v<Byte>)
  {
    CheckPersonDel(person, del);
    StoreLE<std::uint32_t>(bytes_.data() + CelleOffset(person, del) + 8, value);
  }

  // All twelve bytes of the cell to zero.
  void NulstilCelle(int person, int del) const
    requires(!std::is_const_v<Byte>)
  {
    CheckPersonDel(person, del);
    std::fill_n(bytes_.data() + CelleOffset(person, del), 12, std::uint8_t{0});
  }

  std::span<Byte, kBlok48> Bytes() const noexcept { return bytes_; }

 private:
  std::span<Byte, kBlok48> bytes_;
};

using BeloebBlok = BasicBeloebBlok<std::uint8_t>;
using ConstBeloebBlok = BasicBeloebBlok<const std::uint8_t>;

// Block n of an area laid out as consecutive amount blocks from its first byte (the derived sums).
inline BeloebBlok BlokIOmraade(std::span<std::uint8_t> omraade, std::size_t n) {
  if (n >= omraade.size() / kBlok48) base::RaiseRunError(201);
  return BeloebBlok(omraade.subspan(n * kBlok48).first<kBlok48>());
}
inline ConstBeloebBlok ConstBlokIOmraade(std::span<const std::uint8_t> omraade, std::size_t n) {
  if (n >= omraade.size() / kBlok48) base::RaiseRunError(201);
  return ConstBeloebBlok(omraade.subspan(n * kBlok48).first<kBlok48>());
}

// The four doubles of a 32-byte block into a 48-byte block, whose 4-byte words become 0.
void Blok32TilBlok48(std::span<const std::uint8_t, kBlok32> kilde, std::span<std::uint8_t, kBlok48> maal) noexcept;
// The four doubles of a 48-byte block into a 32-byte block; the 4-byte words are dropped.
void Blok48TilBlok32(std::span<const std::uint8_t, kBlok48> kilde, std::span<std::uint8_t, kBlok32> maal) noexcept;

// The scramble of stored amounts: each of the eight bytes exclusive-or kBeloebScrambleByte. Applied
// twice it gives back the value, bit for bit. Every reader and writer of the tax data uses this byte.
inline constexpr std::uint8_t kBeloebScrambleByte = 0xA5;
double XorDouble(double value) noexcept;

}  // namespace quarel::customer_data
