// The business module's converter build: the same program, which the tax module and the batch converter run
// in export mode ("/Q=") for a customer's business data as XML; its windows lie in its window part.

#include "business/shell/virk_hovedprogram.h"
#include "business/shell/virk_start.h"

int main(int argc, char** argv) {
  return quarel::business::shell::VirkHovedprogram(
      argc, argv, quarel::business::shell::kKonverterNavn, [](int n, char** v, const std::string& programNavn) {
        return quarel::ui::KoerVinduesdel(QUAREL_VINDUESDEL, n, v, programNavn, quarel::business::shell::kFejlede);
      });
}
