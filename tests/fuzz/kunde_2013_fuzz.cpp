// A customer file of 2013, taken into the 2014 customer as the conversion library takes it
// (tidligere_aar_fuzz.h).

#include "tidligere_aar_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static quarel::fuzz::TidligereAar aar(2013);
  aar.Koer(data, size);
  return 0;
}
