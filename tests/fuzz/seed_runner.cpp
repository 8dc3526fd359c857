// Runs a fuzz target over committed seeds: every file of the folders (or the files) named on the command
// line, in name order. A seed that crashes the target or lets a foreign error out ends the run; the
// seeds that pass are counted. A folder without seeds is an error, so a lost corpus cannot pass.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_target.h"

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> seeds;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path arg(argv[i]);
    if (!std::filesystem::is_directory(arg)) {
      seeds.push_back(arg);
      continue;
    }
    std::vector<std::filesystem::path> inFolder;
    for (const auto& e : std::filesystem::directory_iterator(arg))
      if (e.is_regular_file()) inFolder.push_back(e.path());
    if (inFolder.empty()) {
      std::fprintf(stderr, "no seeds in %s\n", argv[i]);
      return 1;
    }
    std::sort(inFolder.begin(), inFolder.end());
    seeds.insert(seeds.end(), inFolder.begin(), inFolder.end());
  }
  if (seeds.empty()) {
    std::fprintf(stderr, "usage: %s <seed folder or file>...\n", argv[0]);
    return 1;
  }
  for (const auto& seed : seeds) {
    std::ifstream in(seed, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
      std::fprintf(stderr, "cannot read %s\n", seed.c_str());
      return 1;
    }
    std::fprintf(stderr, "%s (%zu bytes)\n", seed.filename().c_str(), bytes.size());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
  std::printf("%zu seeds read or refused\n", seeds.size());
  return 0;
}
