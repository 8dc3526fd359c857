#pragma once
// The fuzz targets of the readers. Each target file defines LLVMFuzzerTestOneInput: libFuzzer drives it
// in the fuzz build (QUAREL_FUZZ, clang), and the seed runner runs it over the target's committed seeds
// in the ordinary test build. An input must be read or be refused with one of the suite's own errors;
// anything else (another exception, a crash, a sanitizer's report, a broken promise the target checks)
// is a finding.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "base/exceptions.h"
#include "platform/file.h"
#include "platform/registry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace quarel::fuzz {

// A folder of its own for the process, with the user's folders (profile, settings, temporary files)
// and the program folder pointed into it; made at the first call, removed at the end of the process.
const std::string& WorkFolder();

// The input as a file.
void WriteInput(const std::string& path, const std::uint8_t* data, std::size_t size);

// Runs body; the suite's refusals of a damaged input end it quietly.
template <class F>
void Refused(F&& body) {
  try {
    body();
  } catch (const base::Exception&) {
  } catch (const platform::IoError&) {
  } catch (const platform::RegistryError&) {
  }
}

// A block read from the input, dumped as text as the programs' debug output dumps it.
template <class T>
void Dump(const std::unique_ptr<T>& block) {
  if (!block) return;
  std::ostringstream text;
  block->WriteTxt(text, 0);
}

// A promise of the code that the input broke: reported, and the process ends.
[[noreturn]] void Finding(const std::string& what);

}  // namespace quarel::fuzz
