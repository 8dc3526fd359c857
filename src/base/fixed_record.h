#pragma once
// Fixed-layout records kept as their exact bytes: little-endian numbers and length-prefixed short strings
// at fixed offsets, read and written through memcpy, never through a struct overlay.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/exceptions.h"

namespace quarel::base {

// Reads a little-endian number from p.
template <class T>
  requires std::is_arithmetic_v<T>
T LoadLE(const std::uint8_t* p) noexcept {
  std::array<std::uint8_t, sizeof(T)> b;
  std::memcpy(b.data(), p, sizeof(T));
  if constexpr (std::endian::native == std::endian::big) std::reverse(b.begin(), b.end());
  T v;
  std::memcpy(&v, b.data(), sizeof(T));
  return v;
}

// Writes v as a little-endian number at p.
template <class T>
  requires std::is_arithmetic_v<T>
void StoreLE(std::uint8_t* p, T v) noexcept {
  std::array<std::uint8_t, sizeof(T)> b;
  std::memcpy(b.data(), &v, sizeof(T));
  if constexpr (std::endian::native == std::endian::big) std::reverse(b.begin(), b.end());
  std::memcpy(p, b.data(), sizeof(T));
}

// A short string of at most maxChars characters: a length byte and the Windows-1252 text. Reading
// gives UTF-8; a length byte above maxChars (a damaged record) is taken as maxChars.
std::string ReadShortString(std::span<const std::uint8_t> slot, std::size_t maxChars);
// The same into out, whose storage is reused (nothing is allocated while it has room).
void ReadShortStringInto(std::span<const std::uint8_t> slot, std::size_t maxChars, std::string& out);
// Writes text cut to maxChars characters; the unused rest of the slot becomes zero so no earlier,
// longer text stays behind in the record. Allocates nothing.
void WriteShortString(std::span<std::uint8_t> slot, std::size_t maxChars, std::string_view text);

// Owns N bytes, zero at the start, with checked access by offset. An access outside the record is a
// programming error and raises run-time error 201 (range check).
template <std::size_t N>
class FixedRecord {
 public:
  static constexpr std::size_t kSize = N;

  std::span<std::uint8_t, N> Bytes() noexcept { return bytes_; }
  std::span<const std::uint8_t, N> Bytes() const noexcept { return bytes_; }

  template <class T>
  T Get(std::size_t offset) const {
    Check(offset, sizeof(T));
    return LoadLE<T>(bytes_.data() + offset);
  }
  template <class T>
  void Set(std::size_t offset, T value) {
    Check(offset, sizeof(T));
    StoreLE<T>(bytes_.data() + offset, value);
  }

  // The slot is maxChars + 1 bytes long.
  std::string GetShortString(std::size_t offset, std::size_t maxChars) const {
    Check(offset, maxChars + 1);
    return ReadShortString(std::span(bytes_).subspan(offset, maxChars + 1), maxChars);
  }
  void GetShortStringInto(std::size_t offset, std::size_t maxChars, std::string& out) const {
    Check(offset, maxChars + 1);
    ReadShortStringInto(std::span(bytes_).subspan(offset, maxChars + 1), maxChars, out);
  }
  void SetShortString(std::size_t offset, std::size_t maxChars, std::string_view text) {
    Check(offset, maxChars + 1);
    WriteShortString(std::span(bytes_).subspan(offset, maxChars + 1), maxChars, text);
  }

  // The bytes [offset, offset + length) as a writable span.
  std::span<std::uint8_t> Range(std::size_t offset, std::size_t length) {
    Check(offset, length);
    return std::span(bytes_).subspan(offset, length);
  }
  std::span<const std::uint8_t> Range(std::size_t offset, std::size_t length) const {
    Check(offset, length);
    return std::span(bytes_).subspan(offset, length);
  }

  void Clear() noexcept { bytes_.fill(0); }

  bool operator==(const FixedRecord&) const = default;

 protected:
  static void Check(std::size_t offset, std::size_t width) {
    if (offset > N || width > N - offset) RaiseRunError(201);
  }

  std::array<std::uint8_t, N> bytes_{};
};

}  // namespace quarel::base
