/*
 * Gives the fuzz targets their shared work folder, the writing of an input to a file, and the one
 * fatal way out, which a failed write takes too.
 */
#include "fuzz_target.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "support/isolated_folders.h"

namespace quarel::fuzz {

const std::string& WorkFolder() {
  static const auto folders = std::make_unique<quarel::testing::IsolatedFolders>();
  return folders->root();
}

void WriteInput(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) Finding("the input could not be written to " + path);
}

void Finding(const std::string& what) {
  std::fprintf(stderr, "FINDING: %s\n", what.c_str());
  // Ends by abort, not by an exception, so Refused cannot swallow it.
  std::abort();
}

}  // namespace quarel::fuzz
