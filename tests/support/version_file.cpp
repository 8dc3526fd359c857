/*
 * Builds a small 64-bit ELF image in a string: a 64-byte header, the section names, the caller's
 * block, then three section headers. The offsets are worked out before the header is written, so
 * the parts have to be appended in exactly this order.
 */
#include "support/version_file.h"

#include <cstdint>

namespace quarel::testing {

std::string elfWithVersion(const std::string& block) {
  const std::string names = std::string("\0.shstrtab\0.quarel_version\0", 27);  // names at 1 and 11
  const auto le = [](std::string& out, std::uint64_t v, int width) {
    for (int i = 0; i < width; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  // A block of 31 bytes gives names at 64, the block at 64 + 27 = 91 and the section headers at
  // 122.
  const std::uint64_t namesAt = 64, blockAt = namesAt + names.size(), headersAt = blockAt + block.size();
  std::string f = std::string("\x7f" "ELF\x02\x01\x01", 7) + std::string(9, '\0');
  le(f, 2, 2);   // type
  le(f, 62, 2);  // machine
  le(f, 1, 4);   // version
  le(f, 0, 8);   // entry
  le(f, 0, 8);   // program headers
  le(f, headersAt, 8);
  le(f, 0, 4);   // flags
  le(f, 64, 2);  // header size
  le(f, 0, 2);
  le(f, 0, 2);
  le(f, 64, 2);  // section header size
  le(f, 3, 2);   // section count
  le(f, 1, 2);   // index of the name table
  f += names + block;
  const auto section = [&](std::uint32_t name, std::uint32_t type, std::uint64_t offset, std::uint64_t size) {
    le(f, name, 4);
    le(f, type, 4);
    le(f, 0, 8);
    le(f, 0, 8);
    le(f, offset, 8);
    le(f, size, 8);
    le(f, 0, 4);
    le(f, 0, 4);
    le(f, 1, 8);
    le(f, 0, 8);
  };
  section(0, 0, 0, 0);
  section(1, 3, namesAt, names.size());
  section(11, 1, blockAt, block.size());
  return f;
}

std::string programFileWithVersion(const std::string& version) {
  // The length 17 keeps the zero byte after the 16-character mark; without it the literal would
  // end at that zero.
  return elfWithVersion(std::string("QUAREL-VERSION-1", 17) + "Fixed=" + version + std::string(1, '\0'));
}

}  // namespace quarel::testing
