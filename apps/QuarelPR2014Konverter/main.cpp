// The accounting module's converter build: the same program as QuarelPR2014, which the tax module and the
// batch converter run in export mode ("/Q=") for a customer's accounts as XML; its windows lie in its window
// part.

#include "accounting/shell/pr_hovedprogram.h"
#include "accounting/shell/pr_start.h"
#include "customer_data/modul_start.h"

int main(int argc, char** argv) {
  return quarel::accounting::PRHovedprogram(
      argc, argv, quarel::accounting::kPRKonverterNavn, [](int n, char** v, const std::string& programNavn) {
        return quarel::ui::KoerVinduesdel(QUAREL_VINDUESDEL, n, v, programNavn, quarel::customer_data::kModulFejlede);
      });
}
