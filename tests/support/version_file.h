#pragma once
// Program files with version information of the tests' choosing: a small 64-bit ELF file whose version section
// holds a given block, as the build writes it into every program.

#include <string>

namespace quarel::testing {

// A small 64-bit ELF file with a section-name table and a version section holding block.
std::string elfWithVersion(const std::string& block);
// A program file of the version "a.b.c.d".
std::string programFileWithVersion(const std::string& version);

}  // namespace quarel::testing
