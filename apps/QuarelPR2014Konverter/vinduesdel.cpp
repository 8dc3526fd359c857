// The accounting module's converter build's window part (ui/core/vinduesdel.h): a start with windows runs
// here, as the accounting module runs them.

#include "accounting/windows/regnskabsmodul_start.h"

extern "C" __attribute__((visibility("default"))) int QuarelVinduesprogram(int argc, char** argv,
                                                                          const char* programNavn) {
  return quarel::accounting::windows::PRVinduesprogram(argc, argv, programNavn);
}
