// The business module: started by the tax module for one customer
// (business/windows/virksomhedsmodul_start.h).

#include "business/shell/virk_hovedprogram.h"
#include "business/shell/virk_start.h"
#include "business/windows/virksomhedsmodul_start.h"

int main(int argc, char **argv) {
  return quarel::business::shell::VirkHovedprogram(argc, argv, quarel::business::shell::kProgramNavn,
                                                   quarel::business::VirkVinduesprogram);
}
