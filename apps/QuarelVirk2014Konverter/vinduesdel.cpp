// The business module's converter build's window part (ui/core/vinduesdel.h): a start with windows runs
// here, as the business module runs them.

#include "business/windows/virksomhedsmodul_start.h"

extern "C" __attribute__((visibility("default"))) int QuarelVinduesprogram(int argc, char** argv,
                                                                          const char* programNavn) {
  return quarel::business::VirkVinduesprogram(argc, argv, programNavn);
}
