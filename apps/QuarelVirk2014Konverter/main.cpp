// The business module's converter build: the same program, which the tax module
// and the batch converter run in export mode ("/Q=") for a customer's business
// data as XML.

#include "business/shell/virk_start.h"
#include "business/windows/virksomhedsmodul_start.h"

int main(int argc, char **argv) {
  return quarel::business::VirkHovedprogram(
      argc, argv, quarel::business::shell::kKonverterNavn);
}
