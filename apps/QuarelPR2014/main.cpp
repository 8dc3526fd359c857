// The accounting module (accounting/windows/regnskabsmodul_start.h): started by the tax module for one
// customer with private accounts. Its converter build (apps/QuarelPR2014Konverter) is the same program.

#include "accounting/shell/pr_hovedprogram.h"
#include "accounting/shell/pr_start.h"
#include "accounting/windows/regnskabsmodul_start.h"

int main(int argc, char** argv) {
  return quarel::accounting::PRHovedprogram(argc, argv, quarel::accounting::kPRProgramNavn,
                                            quarel::accounting::windows::PRVinduesprogram);
}
