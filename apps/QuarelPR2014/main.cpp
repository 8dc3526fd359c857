// The accounting module (accounting/windows/regnskabsmodul_start.h): started by the tax module for one
// customer with private accounts. Its converter build is the same program, which the tax module and the
// batch converter run in export mode ("/Q=") for a customer's accounts as XML.

#include "accounting/windows/regnskabsmodul_start.h"

int main(int argc, char** argv) {
#ifdef QUAREL_PR_KONVERTER
  return quarel::accounting::windows::PRHovedprogram(argc, argv, quarel::accounting::kPRKonverterNavn);
#else
  return quarel::accounting::windows::PRHovedprogram(argc, argv, quarel::accounting::kPRProgramNavn);
#endif
}
