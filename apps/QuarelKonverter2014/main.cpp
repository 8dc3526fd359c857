// The batch converter: one customer file to one XML result file, with no user (batch_converter/konverter.h).
// Without "/K=" the customer is chosen through the tax module's open command when a screen is there: that
// run is the window part's (apps/QuarelKonverter2014/vinduesdel.cpp), which only it loads.

#include <string>
#include <vector>

#include "batch_converter/konverter.h"
#include "ui/core/vinduesdel.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv, argv + argc);
  return quarel::batch_converter::KonverterProgram(args, [&] {
    return quarel::ui::KoerVinduesdel(QUAREL_VINDUESDEL, argc, argv, "QuarelKonverter2014",
                                      quarel::batch_converter::kInstallationsfejl);
  });
}
